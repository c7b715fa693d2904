// The navigation of the graphics window: the zoom steps, the zoom window,
// the dynamic zoom, "Zoom tutto", the moves and the pan of the bottom
// toolbar and of its menus, the wheel, the keys, and what the mouse does
// while one of them runs (the rubber band of the zoom window, the pan drag,
// the dynamic zoom drag). The mouse events of the window hand it each event
// first.
#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

#include "controls/Commands.h"
#include "graphics/FrmGrafica.h"

// Directions are numbered 0 left, 1 right, 2 up, 3 down here, the same order as the action arrays
// in MuoviClick and btMuoviClick and the arrow keys in keyPressEvent.
void TfrmGrafica::CollegaNavigazione() {
    connect(Zoomp, &QAction::triggered, this, &TfrmGrafica::ZoompClick);
    connect(Zoomm, &QAction::triggered, this, &TfrmGrafica::ZoommClick);
    connect(Zoomf, &QAction::triggered, this, &TfrmGrafica::ZoomfClick);
    connect(ZoomD1, &QAction::triggered, this, &TfrmGrafica::ZoomD1Click);
    connect(Zoomt, &QAction::triggered, this, &TfrmGrafica::ZoomtClick);
    connect(btZoom, &QToolButton::clicked, this, &TfrmGrafica::btZoomClick);
    connect(Left, &QAction::triggered, this, [this] { MuoviClick(0); });
    connect(Right, &QAction::triggered, this, [this] { MuoviClick(1); });
    connect(Up, &QAction::triggered, this, [this] { MuoviClick(2); });
    connect(Down, &QAction::triggered, this, [this] { MuoviClick(3); });
    connect(btMuovi, &QToolButton::clicked, this, &TfrmGrafica::btMuoviClick);
    connect(btPan, &QToolButton::clicked, this, &TfrmGrafica::btPanClick);
}

// Leaves only the chosen item checked and puts its text on btZoom, so btZoomClick can repeat that
// choice later.
void TfrmGrafica::ScegliZoom(QAction* a) {
    for (QAction* x : {Zoomp, Zoomm, Zoomf, ZoomD1, Zoomt}) x->setChecked(x == a);
    btZoom->setText(a->text());
}

void TfrmGrafica::ZoompClick() {
    ScegliZoom(Zoomp);
    if (M.ZoomPiu()) update();
}

void TfrmGrafica::ZoommClick() {
    ScegliZoom(Zoomm);
    if (M.ZoomMeno()) update();
}

// Only arms the zoom window: the rectangle is drawn by the mouse handlers below and applied on
// release, which also disarms it again.
void TfrmGrafica::ZoomfClick() {
    ScegliZoom(Zoomf);
    M.Zoom.ModoPan = 0;
    M.Zoom.ZoomDinamico = 0;
    M.Zoom.ZoomFinestra = 1;
}

void TfrmGrafica::ZoomD1Click() {
    ScegliZoom(ZoomD1);
    M.Zoom.ModoPan = 0;
    M.Zoom.ZoomFinestra = 0;
    M.Zoom.ZoomDinamico = 1;
}

// The pan offsets are zeroed after ZoomAll so the full drawing is shown with no leftover shift.
void TfrmGrafica::ZoomtClick() {
    ScegliZoom(Zoomt);
    M.ZoomAll();
    M.Zoom.PanX = M.Zoom.PanY = 0;
    update();
}

// Repeats whichever zoom item is checked; if none is checked the click does nothing.
void TfrmGrafica::btZoomClick() {
    if (Zoomp->isChecked()) ZoompClick();
    else if (Zoomm->isChecked()) ZoommClick();
    else if (Zoomf->isChecked()) ZoomfClick();
    else if (ZoomD1->isChecked()) ZoomD1Click();
    else if (Zoomt->isChecked()) ZoomtClick();
}

void TfrmGrafica::ScegliMuovi(QAction* a) {
    for (QAction* x : {Left, Right, Up, Down}) x->setChecked(x == a);
    btMuovi->setText(a->text());
}

// The clamp only keeps the menu index inside the four-entry array; M.Sposta receives the direction
// as given.
void TfrmGrafica::MuoviClick(int direzione) {
    QAction* voci[4] = {Left, Right, Up, Down};
    ScegliMuovi(voci[std::clamp(direzione, 0, 3)]);
    M.Sposta(direzione);
    update();
}

// Repeats the checked move, checking the items in Left, Right, Up, Down order; with none checked
// nothing moves.
void TfrmGrafica::btMuoviClick() {
    QAction* voci[4] = {Left, Right, Up, Down};
    for (int i = 0; i < 4; ++i)
        if (voci[i]->isChecked()) {
            MuoviClick(i);
            return;
        }
}

// Turning pan on drops dynamic zoom, and the cursor follows the button state.
void TfrmGrafica::btPanClick() {
    M.Zoom.ZoomDinamico = 0;
    M.Zoom.ModoPan = btPan->isChecked() ? 1 : 0;
    setCursor(btPan->isChecked() ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

// Rolling the wheel toward the user (negative delta) zooms in, away zooms out; repaint only when
// the model reports a change.
void TfrmGrafica::wheelEvent(QWheelEvent* e) {
    const bool cambiato = e->angleDelta().y() < 0 ? M.ZoomPiu() : M.ZoomMeno();
    if (cambiato) update();
    e->accept();
}

// Plus and minus act only from the numeric keypad, and Insert only with Ctrl; other keys go to
// QWidget and return before the accept.
void TfrmGrafica::keyPressEvent(QKeyEvent* e) {
    const bool tastierino = e->modifiers() & Qt::KeypadModifier;
    switch (e->key()) {
    case Qt::Key_Home: ZoomtClick(); break;
    case Qt::Key_Left: MuoviClick(0); break;
    case Qt::Key_Right: MuoviClick(1); break;
    case Qt::Key_Up: MuoviClick(2); break;
    case Qt::Key_Down: MuoviClick(3); break;
    case Qt::Key_Insert:
        if (e->modifiers() & Qt::ControlModifier) EseguiComando("Copia immagine ", this);
        break;
    case Qt::Key_Plus:
        if (tastierino) ZoompClick();
        break;
    case Qt::Key_Minus:
        if (tastierino) ZoommClick();
        break;
    default: QWidget::keyPressEvent(e); return;
    }
    e->accept();
}

// ---- the mouse while zooming or panning ----

bool TfrmGrafica::NavigazioneMouseDown(Qt::MouseButton b, TPoint d, TPoint l) {
    // The middle button switches on pan for this drag even when the pan button is off; the release
    // handler switches it back off. An armed zoom window takes priority over both drags.
    DEFGRAFICA& z = M.Zoom;
    if (b == Qt::MiddleButton) z.ModoPan = 1;
    if (z.ZoomFinestra) {
        z.FinestraAttiva = 1;
        z.InizioFinestra = z.FineFinestra = l;
        return true;
    }
    if (z.ModoPan || z.ZoomDinamico) {
        M.UltimoMouse = d;
        z.TipoTrascinamento = z.ModoPan ? 1 : 2;
        return true;
    }
    return false;
}

// Pan maps the previous device point with the current mapping, so the shift is in logical units.
// Dynamic zoom steps once per 20 device pixels: from y=100 to y=75, dy=-25 zooms in and the anchor
// becomes 75; smaller moves are consumed unchanged.
bool TfrmGrafica::NavigazioneMouseMove(TPoint d, TPoint l) {
    DEFGRAFICA& z = M.Zoom;
    if (z.FinestraAttiva) {
        z.FineFinestra = l;
        update();
        return true;
    }
    if (z.TipoTrascinamento == 1) {
        const TPoint prima = Logico(M.UltimoMouse);
        z.PanX += l.x - prima.x;
        z.PanY += l.y - prima.y;
        M.UltimoMouse = d;
        update();
        return true;
    }
    if (z.TipoTrascinamento == 2) {
        const int dy = d.y - M.UltimoMouse.y;
        if (std::abs(dy) < 20) return true;
        if (dy < 0) ZoompClick();
        else ZoommClick();
        M.UltimoMouse.y = d.y;
        return true;
    }
    return false;
}

// Pan and dynamic-zoom drags end first; the window case clears ZoomFinestra, so each window zoom
// needs a new ZoomfClick, and M.FineZoomFinestra gets the final corner.
bool TfrmGrafica::NavigazioneMouseUp(TPoint l) {
    DEFGRAFICA& z = M.Zoom;
    if (z.TipoTrascinamento == 1) {
        z.TipoTrascinamento = 0;
        if (!btPan->isChecked()) z.ModoPan = 0;
        update();
        return true;
    }
    if (z.TipoTrascinamento == 2) {
        z.TipoTrascinamento = 0;
        update();
        return true;
    }
    if (z.FinestraAttiva) {
        z.ZoomFinestra = 0;
        setCursor(Qt::ArrowCursor);
        z.FineFinestra = l;
        M.FineZoomFinestra();
        update();
        return true;
    }
    return false;
}
