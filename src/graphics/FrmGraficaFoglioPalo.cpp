// The pile sheet's buttons of the pile toolbar ("Armatura palo", "Taglia
// armatura ", "Dominio rottura", "Info palo", the diagram choice and the
// check tables of view 24) and the mouse moves of view 24, which the sheet
// follows. The sheet itself lives with the drawings: the buttons run its
// commands and the moves go to its slot of the dispatcher.
#include <QEvent>
#include <QMouseEvent>
#include <QToolButton>

#include "controls/Commands.h"
#include "graphics/FrmGrafica.h"
#include "graphics/PittoriGrafica.h"
#include "model/Project.h"

namespace {
// The moves of view 24 to the sheet, before the window's own handling.
class FiltroFoglioPalo : public QObject {
public:
    explicit FiltroFoglioPalo(TfrmGrafica* w) : QObject(w), w_(w) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != w_ || e->type() != QEvent::MouseMove) return false;
        ModelloGrafica& M = w_->M;
        if (M.Vista() != 24 || M.Modo() != MODO_PALO || !Pittori().foglioMouseMove) return false;
        const QPoint q = static_cast<QMouseEvent*>(e)->position().toPoint();
        if (Pittori().foglioMouseMove(M, w_->Logico(TPoint{q.x(), q.y()}))) w_->update();
        return false;
    }

private:
    TfrmGrafica* w_;
};
}  // namespace

void TfrmGrafica::CollegaFoglioPalo() {
    sbtaglia->setCheckable(true);
    btDominio->setCheckable(true);
    connect(btpaliarm, &QToolButton::clicked, this, [this] { EseguiComando("Armatura palo", this); });
    connect(sbtaglia, &QToolButton::clicked, this, [this](bool giu) {
        // Only a reinforced-concrete pile with bars can be cut.
        const OPZIONI_TIPO_PALO& t = M.P.opzTipoPalo;
        if (t.geometria == 1 && t.armatura != 3) M.TagliaArmatura = giu ? 1 : 0;
    });
    connect(btDominio, &QToolButton::clicked, this, [this](bool giu) { M.MostraDominio = giu ? 1 : 0; });
    connect(sbinfo, &QToolButton::clicked, this, [this] { EseguiComando("Info palo", this); });
    connect(sbdiaarm, &QToolButton::clicked, this, [this] { EseguiComando("Scelta diagrammi palo", this); });
    connect(sbtab, &QToolButton::clicked, this, [this] {
        if (M.Vista() == 24) EseguiComando("Tabella verifiche palo", this);
    });
    installEventFilter(new FiltroFoglioPalo(this));
}
