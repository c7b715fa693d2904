#include "platform/WindowTitles.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMainWindow>
#include <QMessageBox>
#include <algorithm>

namespace {
// Room for the window icon and the close, minimise and maximise buttons.
constexpr int kCornice = 130;

int LarghezzaTesto(const QString& testo) {
    QFont f = QApplication::font();
    f.setBold(true);  // title bars are usually drawn bold
    return QFontMetrics(f).horizontalAdvance(testo);
}

class Allargatore : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Show || !o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (!w->isWindow() || w->windowTitle().isEmpty()) return false;
        // Only windows with a title bar of their own: no menus, tips or
        // frameless boxes; the main window shortens its path instead, and
        // message boxes size themselves when shown (the sink gives them room).
        const Qt::WindowType tipo = w->windowType();
        if (tipo != Qt::Window && tipo != Qt::Dialog && tipo != Qt::Tool) return false;
        if (w->windowFlags() & Qt::FramelessWindowHint) return false;
        if (qobject_cast<QMessageBox*>(w) || qobject_cast<QMainWindow*>(w)) return false;
        const int voluta = std::min(LarghezzaPerTitolo(w->windowTitle()), w->maximumWidth());
        if (w->width() < voluta) w->resize(voluta, w->height());
        return false;
    }
};
} // namespace

int LarghezzaPerTitolo(const QString& titolo) { return LarghezzaTesto(titolo) + kCornice; }

QString TitoloConPercorso(const QString& programma, const QString& percorso, int larghezza) {
    const QString intero = programma + " - [" + percorso + "]";
    if (percorso.isEmpty() || LarghezzaPerTitolo(intero) <= larghezza) return intero;
    QFont f = QApplication::font();
    f.setBold(true);
    const QFontMetrics fm(f);
    const int fisso = LarghezzaPerTitolo(programma + " - []");
    // The file name is the part worth keeping: the folders give way first.
    const int separatore = static_cast<int>(std::max(percorso.lastIndexOf('/'), percorso.lastIndexOf('\\')));
    const QString nome = separatore >= 0 ? percorso.mid(separatore) : percorso;
    const QString cartelle = separatore >= 0 ? percorso.left(separatore) : QString();
    const int spazio = larghezza - fisso - fm.horizontalAdvance(nome);
    const QString corte = spazio > 0 ? fm.elidedText(cartelle, Qt::ElideMiddle, spazio) : QStringLiteral("…");
    return programma + " - [" + (corte.isEmpty() ? QStringLiteral("…") : corte) + nome + "]";
}

void InstallaLarghezzaTitoli(QApplication& app) { app.installEventFilter(new Allargatore(&app)); }
