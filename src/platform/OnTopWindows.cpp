#include "platform/OnTopWindows.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "platform/WindowRelations.h"

namespace {

// As it shows (its native window exists, not yet on the screen): a window
// kept on top is not put in the window manager's layer above every program.
// Qt ties a tool window or a dialog to the window of its parent as it shows,
// the rules of the minimised windows an ordinary one at the same moment
// (MinimisedWindows.h): the manager knows both before it maps the window.
class SopraIlProgramma : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        QWidget* w = FinestraDelProgramma(o, e, QEvent::Show);
        if (!w || !Decorata(w) || !w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) return false;
        if (QWindow* nativa = w->windowHandle(); nativa && nativa->flags().testFlag(Qt::WindowStaysOnTopHint))
            nativa->setFlags(nativa->flags() & ~Qt::WindowStaysOnTopHint);
        return false;
    }
};

}  // namespace

void InstallaFinestreSopraIlProgramma() { InstallaUnaVolta<SopraIlProgramma>(); }
