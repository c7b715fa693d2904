/*
 * Builds the eleven-line check panel as tagged labels on a sunken frame; SetVerifica addresses
 * each line by its tag. FinestraVerifiche keeps the one open panel: the constructor registers it
 * and the destructor clears it, so MostraFinestraVerifiche creates a panel only when none is open.
 * Colours travel as integers laid out 0x00BBGGRR and are turned into QColor and back.
 */
#include "drawings/FrmVerifiche.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPalette>

#include "platform/DataChangedEvent.h"
#include "platform/MouseWindows.h"

namespace {
// The low byte is red, then green, then blue; ABgr packs them back the same way.
QColor DaBgr(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
int ABgr(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

constexpr int Nero = 0x000000, Rosso = 0x0000FF, Blu = 0x800000, Marrone = 0x000080;

void ColoreEtichetta(QLabel* l, int bgr) {
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, DaBgr(bgr));
    l->setPalette(pal);
}
}  // namespace

TfrmVerifiche*& FinestraVerifiche() {
    static TfrmVerifiche* finestra = nullptr;
    return finestra;
}

TfrmVerifiche::TfrmVerifiche(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName("frmVerifiche");
    setWindowTitle("Verifiche");
    setAttribute(Qt::WA_DeleteOnClose);
    resize(205, 253);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, DaBgr(14024703));
    setPalette(pal);
    setAutoFillBackground(true);
    auto* pannello = new QFrame(this);
    pannello->setObjectName("Panel1");
    pannello->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pannello->setGeometry(0, 0, 205, 253);
    QPalette pp = pannello->palette();
    pp.setColor(QPalette::Window, DaBgr(14483417));
    pannello->setPalette(pp);
    pannello->setAutoFillBackground(true);
    // The top edge of each of the eleven lines in the frame.
    static const int y[NumeroRighe] = {9, 38, 58, 79, 99, 125, 145, 165, 185, 205, 225};
    for (int i = 0; i < NumeroRighe; ++i) {
        auto* l = new QLabel(pannello);
        l->setObjectName(QString("Label%1").arg(i + 1));
        // The tag, equal to the index here, is what SetVerifica matches.
        l->setProperty("tag", i);
        QFont f("Arial");
        f.setPointSize(9);
        l->setFont(f);
        l->setGeometry(7, y[i], 195, 17);
        ColoreEtichetta(l, i == 0 ? Blu : i <= 4 ? Nero : Marrone);
        l->setText(QString());
        Label[static_cast<size_t>(i)] = l;
    }
    for (int i : {2, 3, 4}) ColoreEtichetta(Label[static_cast<size_t>(i)], Nero);
    // Registered at once, so MostraFinestraVerifiche finds the panel right after new.
    FinestraVerifiche() = this;
}

TfrmVerifiche::~TfrmVerifiche() {
    if (FinestraVerifiche() == this) FinestraVerifiche() = nullptr;
}

void TfrmVerifiche::SetVerifica(int indice, const std::string& testo, int stato) {
    for (QLabel* l : Label) {
        if (!l || l->property("tag").toInt() != indice) continue;
        // State 2 keeps the line's colour; 1 turns it black; 0 turns it black, then red.
        if (stato != 2) ColoreEtichetta(l, Nero);
        l->setText(QString::fromStdString(testo));
        if (stato == 0) ColoreEtichetta(l, Rosso);
    }
}

std::string TfrmVerifiche::Testo(int indice) const {
    // An index outside 0 .. 10 gives an empty text here and -1 for the colour.
    if (indice < 0 || indice >= NumeroRighe) return std::string();
    return Label[static_cast<size_t>(indice)]->text().toStdString();
}

int TfrmVerifiche::Colore(int indice) const {
    if (indice < 0 || indice >= NumeroRighe) return -1;
    return ABgr(Label[static_cast<size_t>(indice)]->palette().color(QPalette::WindowText));
}

TfrmVerifiche* MostraFinestraVerifiche() {
    // The owner is the data-change receiver when that is a widget, otherwise null.
    if (!FinestraVerifiche()) new TfrmVerifiche(qobject_cast<QWidget*>(DataChangedReceiver()));
    TfrmVerifiche* w = FinestraVerifiche();
    MostraSenzaFuoco(w);
    return w;
}
