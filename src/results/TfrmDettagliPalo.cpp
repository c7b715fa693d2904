/*
 * Builds and fills a fixed-size, non-modal tool window that shows the results of one pile for one
 * load combination at a time: geometry, vertical and transverse bearing capacity, bearing-capacity
 * coefficients, reinforcement and settlements. The constructor lays out group boxes of caption and
 * value labels at fixed pixel positions and names each value label. SetRisultati then finds those
 * labels by name and fills them for the combination in corrente_. The two arrow buttons step
 * corrente_ cyclically and refresh both the title and the values. ApriDettagliPalo takes a pile
 * index from the current project's results and opens this window for it, and InstallaDettagliPalo
 * registers it as the opener.
 */
#include "results/TfrmDettagliPalo.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "core/DisplayNumber.h"
#include "core/Units.h"
#include "model/Combination.h"
#include "model/PileOptions.h"
#include "model/Project.h"
#include "model/WorkPalo.h"
#include "platform/QtText.h"
#include "platform/Shell.h"
#include "platform/SymbolFace.h"

namespace {

// Left x of the caption labels in the three columns of every group; kValori holds the matching x
// of each column's value label.
constexpr int kColonne[3] = {10, 150, 305};
constexpr int kValori[3] = {80, 230, 375};
// x of the ratio value in the third column, which sits left of kValori[2] because its caption is
// shorter.
constexpr int kEta = 335;

QString Testo(const std::string& s) { return QString::fromStdString(s); }
QString Forza(double v) { return Testo(FormatValueUnit(v, FORZA1, 0)); }
QString Rapporto(double v) { return Testo(FormatValue(v, UDIM, 2)); }

QString NomeColore(TColor c) { return ToQColor(c).name(); }

// The colour is also stored as an int property on the label, so it can be read back later; the
// style sheet is what actually paints the text.
void SetColore(QLabel* l, TColor c) {
    l->setProperty("colore", static_cast<int>(c));
    l->setStyleSheet(QString("color: %1;").arg(NomeColore(c)));
}

// The number as the user typed it: 16 shows as 16, 12.5 as 12.5.
QString Numero(double v) { return NumeroMostrabile(v) ? QString::number(v, 'g', 10) : QString(TestoNonFinito); }

// The negative skin friction of the pile: the double that follows its weight
// in the record image.
double AttritoNegativo(const cWorkPalo& p) { return p.riservato200[0]; }

}  // namespace

// Value labels are right-aligned and widened, starting 18 px left of x and 28 px wider than
// larghezza. This lets a long number grow leftwards toward its caption. Caption labels are a fixed
// 70x15 at (x, y).
QLabel* TfrmDettagliPalo::Etichetta(QWidget* parent, const char* nome, const QString& testo, int x, int y,
                                    bool valore, int larghezza) {
    auto* l = new QLabel(testo, parent);
    if (nome) l->setObjectName(nome);
    if (valore) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setGeometry(x - 18, y, larghezza + 28, 15);
    } else {
        l->setGeometry(x, y, 70, 15);
    }
    return l;
}

// The style sheet needs the background too, so it reads the "sfondo" property that Gruppo sets; a
// box greyed later keeps its background. The "#name" selector limits the rule to this box, so it
// does not spread to child widgets.
void TfrmDettagliPalo::SetColoreTitolo(QGroupBox* g, TColor colore) {
    g->setProperty("coloreTitolo", static_cast<int>(colore));
    const TColor sfondo = static_cast<TColor>(g->property("sfondo").toInt());
    g->setStyleSheet(QString("QGroupBox#%1 { background-color: %2; border: 1px solid #a0a0a0; margin-top: 0px; "
                             "font-weight: bold; }"
                             "QGroupBox#%1::title { color: %3; subcontrol-origin: padding; left: 6px; top: 1px; }")
                         .arg(g->objectName(), NomeColore(sfondo), NomeColore(colore)));
}

// "sfondo" must be set before SetColoreTitolo runs, because that function reads the property back
// to build the style sheet.
QGroupBox* TfrmDettagliPalo::Gruppo(const char* nome, const QString& titolo, int top, int altezza, TColor colore,
                                    TColor sfondo) {
    auto* g = new QGroupBox(titolo, this);
    g->setObjectName(nome);
    g->setGeometry(0, top, 428, altezza);
    g->setProperty("sfondo", static_cast<int>(sfondo));
    SetColoreTitolo(g, colore);
    return g;
}

// findChild searches recursively by default, so labels parented to a group box are found from the
// dialog. It returns null for a name no label carries.
QLabel* TfrmDettagliPalo::L(const char* nome) const { return findChild<QLabel*>(nome); }

TfrmDettagliPalo::TfrmDettagliPalo(QWidget* owner, int help, const cWorkPalo& palo, int metodo, int nCombinazioni,
                                   const std::array<double, 3>& gammaT, int classe)
    : QDialog(owner), palo_(palo), help_(help), nComb_(nCombinazioni), classe_(classe), gammaT_(gammaT),
      metodo_(metodo) {
    // With WA_DeleteOnClose, closing the window makes Qt delete it, so callers must not keep the
    // pointer after the window closes.
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    // The 11-pixel font is set before any label is created, so every child inherits it.
    QFont f = font();
    f.setPixelSize(11);
    setFont(f);
    setFixedSize(428, 403);

    const QString eta = Testo(SymbolTextToUnicode("h ="));
    const QString phi = Testo(SymbolTextToUnicode("f"));
    // Rows are spaced 20 px apart inside each group, with the first row 16 px below the box top.
    const int r1 = 16, r2 = 36, r3 = 56, r4 = 76;

    auto* g4 = Gruppo("GroupBox4", " Geometria palo ", 0, 37, clMaroon, 14474495);
    Etichetta(g4, nullptr, "L =", kColonne[0], r1);
    Etichetta(g4, "Label30", "", kValori[0], r1, true);
    Etichetta(g4, "Label12", "D =", kColonne[1], r1);
    Etichetta(g4, "Label31", "", kValori[1], r1, true);
    Etichetta(g4, "Label56", "Dmin =", kColonne[2], r1);
    Etichetta(g4, "Label57", "", kValori[2], r1, true);

    auto* g1 = Gruppo("GroupBox1", " Portanza verticale ", 37, 100, clMaroon, 15663069);
    Etichetta(g1, "Label1", "", kColonne[0], r1);
    Etichetta(g1, "Label32", "", kValori[0], r1, true);
    Etichetta(g1, "Label2", "", kColonne[1], r1);
    Etichetta(g1, "Label36", "", kValori[1], r1, true);
    Etichetta(g1, "Label3", "", kColonne[0], r2);
    Etichetta(g1, "Label33", "", kValori[0], r2, true);
    Etichetta(g1, "Label4", "", kColonne[1], r2);
    Etichetta(g1, "Label37", "", kValori[1], r2, true);
    Etichetta(g1, "Label5", "Wp =", kColonne[0], r3);
    Etichetta(g1, "Label34", "", kValori[0], r3, true);
    Etichetta(g1, "Label6", "Pt =", kColonne[1], r3);
    Etichetta(g1, "Label38", "", kValori[1], r3, true);
    SetColore(Etichetta(g1, "Label9", "A neg =", kColonne[2], r3), clMaroon);
    SetColore(Etichetta(g1, "Label40", "", kValori[2], r3, true), clMaroon);
    Etichetta(g1, "Label7", "", kColonne[0], r4);
    Etichetta(g1, "Label35", "", kValori[0], r4, true);
    Etichetta(g1, "Label8", "N =", kColonne[1], r4);
    Etichetta(g1, "Label39", "", kValori[1], r4, true);
    Etichetta(g1, "Label10", eta, kColonne[2], r4);
    Etichetta(g1, "Label41", "", kEta, r4, true);

    GroupBox2 = Gruppo("GroupBox2", " Coefficienti di capacità portante ", 137, 60, clMaroon, 15663069);
    Etichetta(GroupBox2, nullptr, "Nc =", kColonne[0], r1);
    Etichetta(GroupBox2, "Label42", "", kValori[0], r1, true);
    Etichetta(GroupBox2, nullptr, "Nq =", kColonne[1], r1);
    Etichetta(GroupBox2, "Label44", "", kValori[1], r1, true);
    Etichetta(GroupBox2, nullptr, "N'c =", kColonne[0], r2);
    Etichetta(GroupBox2, "Label43", "", kValori[0], r2, true);
    Etichetta(GroupBox2, nullptr, "N'q =", kColonne[1], r2);
    Etichetta(GroupBox2, "Label45", "", kValori[1], r2, true);

    auto* g3 = Gruppo("GroupBox3", " Portanza trasversale ", 197, 60, clMaroon, 15131135);
    Etichetta(g3, nullptr, "Td =", kColonne[0], r1)->setToolTip("Portanza trasversale di progetto");
    Etichetta(g3, "Label46", "", kValori[0], r1, true);
    Etichetta(g3, nullptr, "T =", kColonne[1], r1)->setToolTip("Taglio agente");
    Etichetta(g3, "Label48", "", kValori[1], r1, true);
    Etichetta(g3, "Label17", eta, kColonne[2], r1)->setToolTip("Rapporto Td/T");
    Etichetta(g3, "Label49", "", kEta, r1, true);
    Etichetta(g3, "lb_Mu", "Mu =", kColonne[0], r2);
    Etichetta(g3, "Label47", "", kValori[0], r2, true);

    const int ra = 18;
    // One row of a reinforcement group: "Armatura:", bars, diameter symbol, diameter, area and MuSez,
    // the labels named in that order.
    auto armatura = [&](QGroupBox* g, const std::array<const char*, 8>& n) {
        Etichetta(g, n[0], "Armatura:", kColonne[0], ra);
        Etichetta(g, n[1], "", 68, ra, true, 20)->setGeometry(68, ra, 18, 15);
        Etichetta(g, n[2], phi, 89, ra)->setGeometry(89, ra, 10, 15);
        Etichetta(g, n[3], "", 100, ra)->setGeometry(100, ra, 30, 15);
        Etichetta(g, n[4], "A =", kColonne[1], ra);
        Etichetta(g, n[5], "", kValori[1], ra, true);
        Etichetta(g, n[6], "MuSez =", kColonne[2], ra);
        Etichetta(g, n[7], "", kValori[2], ra, true);
    };
    GroupBox5 = Gruppo("GroupBox5", " Armatura palo (primo tratto) ", 257, 40, clNavy, 15532031);
    armatura(GroupBox5, {"Label22", "Label23", "Label24", "Label25", "lb_area", "Label50", "lb_MuSez", "Label51"});
    GroupBox6 = Gruppo("GroupBox6", " Armatura palo (secondo tratto)  - y = ", 297, 40, clNavy, 15532031);
    armatura(GroupBox6, {"Label18", "Label19", "Label20", "Label21", "Label26", "Label52", "Label27", "Label53"});

    auto* g7 = Gruppo("GroupBox7", " Cedimenti ", 337, 40, clGreen, 14155775);
    Etichetta(g7, "lb_w", "w =", kColonne[0], ra);
    Etichetta(g7, "Label54", "", kValori[0], ra, true);
    Etichetta(g7, "lb_u", "u =", kColonne[1], ra);
    Etichetta(g7, "Label55", "", kValori[1], ra, true);

    // The combination navigator: "<<" and ">>" around a bold counter that shows corrente_+1. It is
    // hidden when there is only one combination.
    pcomb = new QWidget(this);
    pcomb->setObjectName("pcomb");
    pcomb->setGeometry(10, 379, 163, 24);
    sbcombprec = new QToolButton(pcomb);
    sbcombprec->setObjectName("sbcombprec");
    sbcombprec->setText("<<");
    sbcombprec->setGeometry(0, 1, 30, 22);
    pcombCaption = new QLabel("1", pcomb);
    pcombCaption->setObjectName("pcombCaption");
    pcombCaption->setAlignment(Qt::AlignCenter);
    pcombCaption->setGeometry(30, 1, 103, 22);
    QFont fb = pcombCaption->font();
    fb.setBold(true);
    pcombCaption->setFont(fb);
    SetColore(pcombCaption, clMaroon);
    sbcombsucc = new QToolButton(pcomb);
    sbcombsucc->setObjectName("sbcombsucc");
    sbcombsucc->setText(">>");
    sbcombsucc->setGeometry(133, 1, 30, 22);
    connect(sbcombprec, &QToolButton::clicked, this, [this] { sbcombprecClick(); });
    connect(sbcombsucc, &QToolButton::clicked, this, [this] { sbcombsuccClick(); });

    bt_Help = new QPushButton("Help", this);
    bt_Help->setObjectName("bt_Help");
    bt_Help->setGeometry(343, 379, 75, 23);
    connect(bt_Help, &QPushButton::clicked, this, [this] { bt_HelpClick(); });

    // The values are filled before the title is set. Both read corrente_, so it must be set first.
    corrente_ = 0;
    SetRisultati();
    pcomb->setVisible(nComb_ > 1);
    SetTitolo();
}

// The limit-state suffix comes from the type of the current combination's descriptor; classe_ 0
// never gets one. Type 7 reads differently when classe_ is 2, and unknown types give no suffix.
std::string TfrmDettagliPalo::SuffissoTipo() const {
    if (classe_ == 0) return {};
    switch (palo_.Descrittore(corrente_).tipo) {
    case 1: return " SLU - A1-M1";
    case 2: return " SLU - A2-M1";
    case 3: return " SLE - Quasi Permanente";
    case 4: return " SLE - Frequente";
    case 5: return " SLE - Rara";
    case 6: return " SLU";
    case 7: return classe_ == 2 ? " SLU A1-M1-R3" : " SLU - Approccio 2";
    default: return {};
    }
}

void TfrmDettagliPalo::SetTitolo() {
    setWindowTitle(Testo("Dettagli risultati palo [comb " + std::to_string(corrente_ + 1) + "]" + SuffissoTipo()));
}

void TfrmDettagliPalo::SetRisultati() {
    const size_t c = static_cast<size_t>(corrente_);
    // Both results vectors must hold an entry for the combination. Otherwise only the value labels
    // are reset, and captions and the other values keep whatever they showed before.
    if (corrente_ < 0 || c >= palo_.risultati.size() || c >= palo_.risultatiTerreno.size()) {
        // A combination the pile holds no results for: its values read "---".
        for (const char* n : {"Label32", "Label33", "Label35", "Label36", "Label37", "Label38", "Label39", "Label41",
                              "Label46", "Label47", "Label48", "Label49", "Label54", "Label55"}) {
            L(n)->setText("---");
            SetColore(L(n), clBlack);
        }
        return;
    }
    double N = 0;
    cPointR T1, T2;
    palo_.GetAzioni(corrente_, N, T1, T2);
    const RISULTATO_PALO& s = palo_.risultati[c];
    const RISULTATO_PALO_TERRENO& g = palo_.risultatiTerreno[c];
    // coppie[0] holds the shaft (Pl) values and coppie[1] the base (Pp) values. Index 0 is the
    // mean and, when classe_ > 0, index 1 is the minimum.
    const auto& pl = s.coppie[0];
    const auto& pp = s.coppie[1];
    const double portanza = s.PortanzaProgetto();

    L("Label39")->setText(Forza(N));
    L("Label34")->setText(Forza(palo_.peso));
    L("Label38")->setText(Forza(pp[0] + pl[0]));
    L("Label7")->setText(classe_ > 0 ? "Pd =" : "Pa =");
    L("Label35")->setText(Forza(portanza));

    const double attrito = AttritoNegativo(palo_);
    L("Label9")->setText(attrito > 0 ? "Aneg =" : "");
    L("Label40")->setText(attrito > 0 ? Forza(attrito) : "");

    // With classe_ 0 the window shows a single Pp/Pl pair plus their sum Pt. Otherwise it shows
    // mean and minimum pairs in two columns and hides Pt.
    if (classe_ == 0) {
        for (const char* n : {"Label2", "Label4", "Label36", "Label37"}) L(n)->hide();
        L("Label6")->show();
        L("Label38")->show();
        L("Label1")->setText("Pp =");
        L("Label32")->setText(Forza(pp[0]));
        L("Label3")->setText("Pl =");
        L("Label33")->setText(Forza(pl[0]));
    } else {
        for (const char* n : {"Label2", "Label4", "Label36", "Label37"}) L(n)->show();
        L("Label6")->hide();
        L("Label38")->hide();
        L("Label2")->setText("Pp med =");
        L("Label36")->setText(Forza(pp[0]));
        L("Label4")->setText("Pl med =");
        L("Label37")->setText(Forza(pl[0]));
        L("Label1")->setText("Pp min =");
        L("Label32")->setText(Forza(pp[1]));
        L("Label3")->setText("Pl min =");
        L("Label33")->setText(Forza(pl[1]));
    }

    // Safety ratio of bearing capacity over axial load. For example, portanza 500 with N = -250
    // gives 2.00; with N = 0 it shows 100. Its colour follows PortanzaVerificata, not the ratio
    // itself.
    const double r = std::fabs(N) > 0 ? portanza / std::fabs(N) : 100.0;
    L("Label41")->setText(Rapporto(std::fabs(r)));
    SetColore(L("Label41"), s.PortanzaVerificata() ? clBlack : clRed);

    // For metodo_ above 5 the coefficients are not shown and the group title turns grey. metodo_
    // is fixed for the window's life, so this never has to be undone.
    if (metodo_ > 5) {
        for (const char* n : {"Label42", "Label43", "Label44", "Label45"}) L(n)->setText("--");
        SetColoreTitolo(GroupBox2, clGray);
    } else {
        L("Label42")->setText(Rapporto(palo_.Nc[0]));
        L("Label43")->setText(Rapporto(palo_.Nc[1]));
        L("Label44")->setText(Rapporto(palo_.Nq[0]));
        L("Label45")->setText(Rapporto(palo_.Nq[1]));
    }

    L("Label30")->setText(Testo(FormatValueUnit(palo_.lunghezza, LUNG1, 2)));
    // Dmin is hidden by default and shown only for a pile whose head and base diameters differ. In
    // that case the head diameter's caption becomes "Dmax = ".
    L("Label56")->hide();
    L("Label57")->hide();
    if (palo_.diametroTesta != palo_.diametroBase) {
        L("Label56")->show();
        L("Label57")->show();
        L("Label57")->setText(Testo(FormatValueUnit(palo_.diametroBase, LUNG2, 2)));
        L("Label12")->setText("Dmax = ");
    }
    L("Label31")->setText(Testo(FormatValueUnit(palo_.diametroTesta, LUNG2, 2)));

    // The transverse capacity divisor: with classe_ 0 it is the pile options' fsTrasversale, or
    // the default options' value when the pile has none. Otherwise it is the gammaT entry for
    // combination types 1, 2 and 7, and 1 for every other type.
    if (classe_ == 0) {
        divisore_ = palo_.opzPalo ? palo_.opzPalo->fsTrasversale : OPZIONI_PALO{}.fsTrasversale;
    } else {
        divisore_ = 1.0;
        switch (palo_.Descrittore(corrente_).tipo) {
        case 1: divisore_ = gammaT_[0]; break;
        case 2: divisore_ = gammaT_[1]; break;
        case 7: divisore_ = gammaT_[2]; break;
        default: break;
        }
    }
    // Only the resultant of T1's two components is used. For example, 30 and 40 give T = 50.
    const double T = std::hypot(T1.x, T1.y);
    L("Label48")->setText(Forza(T));
    const VERIFICA_TRASVERSALE v = EsitoTrasversale(g.capacita1, divisore_, T);
    if (v.fatta) {
        L("Label46")->setText(Forza(v.resistenza));
        L("Label49")->setText(Rapporto(v.rapporto));
        // The ratio is black when Raggiunge reports that it reaches 1, and red otherwise.
        SetColore(L("Label49"), Raggiunge(v.rapporto, 1) ? clBlack : clRed);
    } else {
        // A check not done is neither passed nor failed.
        L("Label46")->setText("--");
        L("Label49")->setText("--");
        SetColore(L("Label49"), clBlack);
    }
    L("Label47")->setText(Testo(FormatValueUnit(g.capacita2, MOMENTO, 0)));

    const ARMATURA_PALO& a = palo_.armatura;
    if (palo_.tipoSezione == SEZIONE_CA) {
        L("Label23")->setText(QString::number(a.nFerriSup));
        L("Label25")->setText(Numero(a.diametroFerriSup));
        L("Label19")->setText(QString::number(a.nFerriInf));
        L("Label21")->setText(Numero(a.diametroFerriInf));
        // A zero change depth means one reinforcement stretch only. The second group is then
        // greyed and its values blanked; otherwise its title is rewritten with that depth.
        if (a.profonditaCambio != 0) {
            L("Label52")->setText(Testo(FormatValueUnit(palo_.AreaArmaturaTratto(true), AREA, 2)));
            L("Label53")->setText(Testo(FormatValueUnit(palo_.momentoInf, MOMENTO, 0)));
            GroupBox6->setTitle(Testo("Armatura palo (secondo tratto)  - y = " +
                                      FormatValue(a.profonditaCambio, LUNG1, 2) + " "));
        } else {
            SetColoreTitolo(GroupBox6, clGray);
            SetColore(L("Label20"), clGray);
            for (const char* n : {"Label52", "Label53", "Label19", "Label21"}) L(n)->setText("");
        }
    } else {
        // For a section other than SEZIONE_CA, all bar labels are hidden and both reinforcement
        // groups are disabled and greyed. The first stretch's area and moment below are still set,
        // but stay hidden.
        for (int i = 18; i <= 27; ++i) {
            if (QLabel* l = L(("Label" + std::to_string(i)).c_str())) l->hide();
        }
        for (const char* n : {"Label50", "Label51", "Label52", "Label53", "lb_area", "lb_MuSez"}) L(n)->hide();
        GroupBox5->setEnabled(false);
        GroupBox6->setEnabled(false);
        SetColoreTitolo(GroupBox5, clGray);
        SetColoreTitolo(GroupBox6, clGray);
    }
    L("Label50")->setText(Testo(FormatValueUnit(palo_.AreaArmaturaTratto(false), AREA, 2)));
    L("Label51")->setText(Testo(FormatValueUnit(palo_.momentoSup, MOMENTO, 0)));

    L("Label54")->setText(Testo(FormatValueUnit(s.w, LUNG2, 3)));
    // The displacement u is the first value of nodal slot 4, and reads "---" when that slot holds
    // no values.
    const auto& spostamenti = s.nodi.slot[4];
    L("Label55")->setText(spostamenti.empty() ? "---" : Testo(FormatValueUnit(s.nodi.Valore(4, 0, 0), LUNG2, 3)));
}

// Steps forward and wraps around. For example, with nComb_ = 3, combination index 2 goes to 0 and
// the counter reads 1. Without any combinations, nothing happens.
void TfrmDettagliPalo::sbcombsuccClick() {
    if (nComb_ <= 0) return;
    corrente_ = (corrente_ + 1) % nComb_;
    pcombCaption->setText(QString::number(corrente_ + 1));
    SetTitolo();
    SetRisultati();
}

// Steps back, wrapping from the first combination to the last (nComb_ - 1).
void TfrmDettagliPalo::sbcombprecClick() {
    if (nComb_ <= 0) return;
    --corrente_;
    if (corrente_ < 0) corrente_ = nComb_ - 1;
    pcombCaption->setText(QString::number(corrente_ + 1));
    SetTitolo();
    SetRisultati();
}

void TfrmDettagliPalo::bt_HelpClick() { ShowContextHelp(help_); }

// Returns null for a pile index outside the project's results or for an empty slot; otherwise it
// returns the window, not yet shown. The request's tipoRisultato becomes the window's classe_.
QWidget* ApriDettagliPalo(QWidget* owner, const RichiestaDettagliPalo& richiesta) {
    Progetto& p = ProgettoCorrente();
    if (richiesta.palo < 0 || static_cast<size_t>(richiesta.palo) >= p.risultati.pali.size()) return nullptr;
    const std::shared_ptr<cWorkPalo>& palo = p.risultati.pali[static_cast<size_t>(richiesta.palo)];
    if (!palo) return nullptr;
    auto* w = new TfrmDettagliPalo(owner, richiesta.help, *palo, richiesta.metodo, richiesta.nCombinazioni,
                                   richiesta.gammaT, richiesta.tipoRisultato);
    // The window is also handed the shared pointer to the pile it was built from.
    w->Trattieni(palo);
    return w;
}

// Registers ApriDettagliPalo as the function used to open pile details.
void InstallaDettagliPalo() { SetApriDettagliPalo(ApriDettagliPalo); }
