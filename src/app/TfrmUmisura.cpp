/*
 * Builds the dialog that picks the display unit for each of eight positions of a DisplayUnitArray.
 * A table of entries places one TRadioG per position on one of three tab pages, binds it to its
 * slot of the array and stores it in gruppi_ by position. The buttons only end the dialog, with
 * Accepted or Rejected. The choices already live in the bound array, so the caller decides what to
 * keep.
 */
#include "app/TfrmUmisura.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "controls/RadioG.h"
#include "platform/Shell.h"

namespace {
// Function-local statics are built on first call and shared by every group of one quantity: the
// three lengths use one list, the two forces another, the two pressures a third.
const QStringList& Lunghezze() {
    static const QStringList l = {"METRI [m]",   "CENTIMETRI [cm]", "MILLIMETRI[mm]",
                                  "YARD [Yrd]",  "PIEDI [ft]",      "POLLICI [inch]"};
    return l;
}
const QStringList& Forze() {
    static const QStringList l = {"KILOGRAMMI [kg]", "TONNELLATE [T]", "kiloNewton [kN] ", "Newton [N]",
                                  "MegaNewton [MN] ", "libbre [lb]",   "Kilolibbre [Kips]"};
    return l;
}
const QStringList& Angoli() {
    static const QStringList l = {"Gradi", "Radianti", "Pendenze %"};
    return l;
}
const QStringList& Pressioni() {
    static const QStringList l = {"Kg/cmq ",
                                  "Kg/mq ",
                                  "Tonn/mq",
                                  "N/cmq",
                                  "Newton/mmq [N/mmq]",
                                  "Pascal  [Pa]",
                                  "kiloPascal [kPa]       (kN/mq)",
                                  "MegaPascal [MPa]  (MN/mq)",
                                  "libbre/pollice quadro [lb/inchq]",
                                  "libbre/piede quadro [lb/ftq]"};
    return l;
}
}  // namespace

TfrmUmisura::TfrmUmisura(QWidget* owner, DisplayUnitArray& unita) : QDialog(owner) {
    setWindowTitle("Unità di misura");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    auto* layout = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    layout->addWidget(PageControl1);

    // One entry per unit position: its caption, its list of choices and the tab, 0 to 2, that it
    // goes on.
    struct Voce {
        DisplayUnitPos pos;
        const char* caption;
        const QStringList* items;
        int pagina;
    };
    const Voce voci[] = {
        {DU_L1, "Lunghezza 1", &Lunghezze(), 0}, {DU_L2, "Lunghezza 2", &Lunghezze(), 0},
        {DU_L3, "Lunghezza 3", &Lunghezze(), 0}, {DU_F1, "Forze 1", &Forze(), 1},
        {DU_F2, "Forze 2", &Forze(), 1},         {DU_ANG, "Angoli", &Angoli(), 1},
        {DU_P1, "Pressioni 1", &Pressioni(), 2}, {DU_P2, "Pressioni 2", &Pressioni(), 2},
    };
    const char* titoli[] = {"Lunghezze", "Forze ed Angoli", "Pressioni e Tensioni"};
    // One horizontal row per page, so the groups on a page stand side by side and are aligned at
    // the top.
    QHBoxLayout* righe[3];
    for (int i = 0; i < 3; ++i) {
        auto* page = new QWidget(PageControl1);
        righe[i] = new QHBoxLayout(page);
        PageControl1->addTab(page, titoli[i]);
    }
    for (const Voce& v : voci) {
        // The page index of each entry must be 0, 1 or 2, since only three pages and three rows
        // are made.
        QWidget* page = PageControl1->widget(v.pagina);
        auto* g = new TRadioG(v.caption, page);
        g->SetItems(*v.items);
        g->tipomsg = 0;
        // Binds the group to the array slot of its position; with the default argument that slot
        // is in DisplayUnitIndex.
        g->SetVar(&unita[static_cast<size_t>(v.pos)], 1);
        righe[v.pagina]->addWidget(g, 0, Qt::AlignTop);
        gruppi_[static_cast<size_t>(v.pos)] = g;
    }
    // The named members are read back from gruppi_, so both ways of reaching a group give the same
    // widget.
    RgL1 = Gruppo(DU_L1), RgL2 = Gruppo(DU_L2), RgL3 = Gruppo(DU_L3);
    RgF1 = Gruppo(DU_F1), RgF2 = Gruppo(DU_F2), RgAng = Gruppo(DU_ANG);
    RgP1 = Gruppo(DU_P1), RgP2 = Gruppo(DU_P2);

    auto* buttons = new QHBoxLayout;
    Button1 = new QPushButton("Accetta", this);
    Button2 = new QPushButton("Annulla", this);
    Button3 = new QPushButton("Help", this);
    Button1->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    buttons->addWidget(Button3);
    layout->addLayout(buttons);
    // Accetta is the default button and closes with Accepted; Annulla closes with Rejected and
    // undoes nothing itself.
    connect(Button1, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(Button2, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(Button3, &QPushButton::clicked, this, [] { ShowContextHelp(100); });
    // Opens on the lengths page.
    PageControl1->setCurrentIndex(0);
}
