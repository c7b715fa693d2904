/*
 * Edits in place the reinforcement of a reinforced-concrete pile: the split check, the split depth
 * and the four values of each stretch are bound straight to the pile's ARMATURA_PALO block. The
 * arrow buttons change that block directly, then refresh the matching edit and the area labels.
 * Bar limits come from NumeroMassimoFerri on the section diameter at the relevant depth; they are
 * checked on each upward arrow step and again in ChiusuraConsentita when the dialog is accepted.
 * done zeroes the split depth of an unsplit pile. ModificaArmaturePalo wraps the whole edit and
 * restores a copy of the block unless the dialog is accepted; tube and generic sections get only a
 * read-only summary.
 */
#include "results/TfrmInfoPalo.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "compute/CircularBars.h"
#include "controls/PanelColor.h"
#include "controls/QzCheck.h"
#include "core/DisplayNumber.h"
#include "core/Sinks.h"
#include "core/Units.h"
#include "model/PileLimits.h"
#include "model/WorkPalo.h"
#include "platform/QtText.h"
#include "platform/Shell.h"

namespace {

constexpr TColor ColorePannelloQuota = 14614242;
constexpr TColor ColorePannelloTratto = 16056294;
constexpr TColor ColoreGruppoGen = 15269864;
constexpr int HelpInfoPalo = 95;
// pi/4, so QuartoPi·D² is the area of a circle of diameter D.
constexpr double QuartoPi = 0.785398163397448;

// Besides the palette, the colour is stored as the property colore, so it can be read back from
// the label.
void ColoreTesto(QLabel* l, TColor c) {
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, ToQColor(c));
    l->setPalette(pal);
    l->setProperty("colore", static_cast<int>(c));
}

// One line of text with the steel area and its percentage, each at two decimals.
QString TestoAree(double af, double percentuale) {
    return QString::fromStdString("Af(cmq)=" + FormatValue(af, UDIM, 2) + "    Af/Acls(%)=" +
                                  FormatValue(percentuale, UDIM, 2));
}

// The minimum steel percentage of the pile: the double of the reinforcement
// block that follows the cover.
double PercentualeMinima(const cWorkPalo& p) { return p.armatura.riservato400; }

}  // namespace

TfrmInfoPalo::TfrmInfoPalo(QWidget* owner, cWorkPalo* palo)
    : TDialogoModale(owner,
                     QString::fromStdString("Modifica armature palo [Palo nr. " + std::to_string(palo->numero + 1) +
                                            "]"),
                     HelpInfoPalo),
      palo_(palo) {
    setObjectName("frmInfoPalo");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // A positive split depth means the pile already has two stretches, so the check starts ticked.
    spezzato_ = palo->armatura.profonditaCambio > 0 ? 1 : 0;
    ARMATURA_PALO& a = palo->armatura;

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(6, 6, 6, 6);

    // Top panel: the split.
    auto* alto = new TPanelColor(this);
    alto->SetColor(ColorePannelloQuota);
    auto* ga = new QGridLayout(alto);
    QzCheck1 = new TQzCheck("Spezza armatura palo", alto);
    QzCheck1->setObjectName("QzCheck1");
    ga->addWidget(QzCheck1, 0, 0);
    // Column 1 of the top row; this edit gets its name and its binding to the split depth only
    // after both stretches are built.
    QzEdit[1] = EditNumerico(alto, ga, 0, 1, "Quota", limiti_palo::QuotaCambioTratto, 2);
    v->addWidget(alto);

    // Edits of one stretch: count and diameter, pitch and stirrup diameter,
    // each with its arrows.
    auto tratto = [&](const char* titolo, int primo, const int frecce[4], int32_t* n, double* d, double* s,
                      double* t, QLabel*& aree, const char* nomeAree) {
        // Creates edits primo to primo+3 and the arrow pairs listed in frecce. aree is a
        // reference, so the member label passed in is set here, which AggiornaAree needs before it
        // runs.
        auto* l = new QLabel(titolo, this);
        ColoreTesto(l, clMaroon);
        v->addWidget(l);
        auto* pan = new TPanelColor(this);
        pan->SetColor(ColorePannelloTratto);
        auto* g = new QGridLayout(pan);
        struct Campo {
            const CampoLimitato& campo;
            int decimali;
        };
        const Campo campi[4] = {{limiti_palo::NumeroFerriTratto, 0},
                                {limiti_palo::DiametroFerriTratto, 2},
                                {limiti_palo::PassoStaffeTratto, 2},
                                {limiti_palo::DiametroStaffeTratto, 2}};
        for (int k = 0; k < 4; ++k) {
            // Two edits per row: k 0..3 gives rows 0,0,1,1 and columns 0,3,0,3, with the arrows
            // two columns to the right. For example, k 3 lands at row 1, column 3, with its arrows
            // in column 5.
            const int riga = k / 2, col = (k % 2) * 3;
            TQzEdit* e = EditNumerico(pan, g, riga, col, campi[k].campo.nome, campi[k].campo, campi[k].decimali);
            e->setObjectName(QString("QzEdit%1").arg(primo + k));
            QzEdit[primo + k] = e;
            auto* frecceBox = new QVBoxLayout;
            frecceBox->setSpacing(0);
            const int u = frecce[k];
            for (int verso = 0; verso < 2; ++verso) {
                auto* b = new QToolButton(pan);
                b->setArrowType(verso == 0 ? Qt::UpArrow : Qt::DownArrow);
                b->setObjectName(QString("UpDown%1%2").arg(u).arg(verso == 0 ? "Up" : "Down"));
                b->setFixedSize(16, 11);
                // Each button passes its arrow number u and its direction, so the handler tells
                // stretch and value from u alone.
                connect(b, &QToolButton::clicked, this, [this, u, verso] { UpDownChangingEx(u, verso == 0); });
                UpDown[u][verso] = b;
                frecceBox->addWidget(b);
            }
            g->addLayout(frecceBox, riga, col + 2);
        }
        // The binding follows the order of campi: count, bar diameter, pitch, stirrup diameter.
        QzEdit[primo]->SetVar(n, nullptr, nullptr, 1);
        QzEdit[primo + 1]->SetVar(d, nullptr, nullptr, 1);
        QzEdit[primo + 2]->SetVar(s, nullptr, nullptr, 1);
        QzEdit[primo + 3]->SetVar(t, nullptr, nullptr, 1);
        aree = new QLabel(pan);
        aree->setObjectName(nomeAree);
        // The area text spans all six columns under both edit pairs.
        g->addWidget(aree, 2, 0, 1, 6);
        v->addWidget(pan);
    };
    // Arrows by edit: count, diameter, pitch, stirrup diameter.
    const int frecceSup[4] = {1, 3, 2, 4};
    const int frecceInf[4] = {5, 7, 6, 8};
    // The upper stretch uses edits 2 to 5 and arrows 1 to 4; the lower uses edits 6 to 9 and
    // arrows 5 to 8. AbilitaTrattoInferiore and UpDownChangingEx rely on these ranges.
    tratto("Tratto superiore", 2, frecceSup, &a.nFerriSup, &a.diametroFerriSup, &a.passoStaffeSup,
           &a.diametroStaffeSup, Label13, "Label13");
    tratto("Tratto inferiore", 6, frecceInf, &a.nFerriInf, &a.diametroFerriInf, &a.passoStaffeInf,
           &a.diametroStaffeInf, Label15, "Label15");
    QzEdit[1]->setObjectName("QzEdit1");
    QzEdit[1]->SetVar(&a.profonditaCambio, nullptr, nullptr, 1);

    v->addLayout(Pulsanti());
    // Bound to the local flag, not to the pile, so the split depth itself is cleared only in done.
    QzCheck1->SetVar(&spezzato_, 1);
    QzCheck1->OnClick = [this](TQzCheck*) { QzCheck1Click(); };

    // Both need every edit and both labels in place, so they run after the stretches are built.
    AbilitaTrattoInferiore();
    AggiornaAree();
    setFixedSize(sizeHint().expandedTo(QSize(332, 254)));
}

double TfrmInfoPalo::DiametroAQuota(double z) const { return palo_->DiametroAQuota(z); }

int TfrmInfoPalo::LimiteFerri(double diametroSezione, double diametroFerri, double diametroStaffe) const {
    return NumeroMassimoFerri(diametroSezione, diametroFerri, diametroStaffe, palo_->armatura.copriferro);
}

// Section diameter at the split depth.
double TfrmInfoPalo::DiametroSuperiore() const { return DiametroAQuota(100 * palo_->armatura.profonditaCambio); }

void TfrmInfoPalo::AggiornaAree() {
    const cWorkPalo& p = *palo_;
    // Concrete area from the head diameter, used for both stretches; a zero or negative area
    // yields a percentage of 0 instead of a division.
    const double acls = QuartoPi * p.diametroTesta * p.diametroTesta;
    const double minimo = PercentualeMinima(p);
    // A minimum that is no percentage (a damaged number) is no requirement a
    // section can meet: red, never a pass.
    const bool minimoValido = limiti_palo::PercentualeMinima.Contiene(minimo);
    auto scrivi = [&](QLabel* l, double af) {
        const double perc = acls > 0 ? af / acls * 100 : 0;
        l->setText(TestoAree(af, perc));
        ColoreTesto(l, minimoValido && Raggiunge(perc, minimo) ? clBlack : clRed);
    };
    // The upper stretch area comes from the pile record; the lower one is computed here from its
    // edits.
    scrivi(Label13, p.AreaArmatura(0));
    // Emptied first, so an unsplit pile shows no lower-stretch area.
    Label15->clear();
    if (spezzato_) {
        const ARMATURA_PALO& a = p.armatura;
        // Bar diameters are scaled by 0.1 before squaring. For example, 12 bars of 20 give
        // 0.785398·2²·12 ≈ 37.70; against an Acls of 2827.4 (head diameter 60) that is about 1.33
        // percent.
        scrivi(Label15, QuartoPi * (0.1 * a.diametroFerriInf) * (0.1 * a.diametroFerriInf) * a.nFerriInf);
    }
}

void TfrmInfoPalo::AbilitaTrattoInferiore() {
    const bool on = spezzato_ != 0;
    QzEdit[1]->SetEnabled(on);
    // Edits 6 to 9 and arrows 5 to 8 are the lower stretch; the split-depth edit follows the same
    // switch.
    for (int k = 6; k <= 9; ++k) QzEdit[k]->SetEnabled(on);
    for (int u = 5; u <= 8; ++u)
        for (QToolButton* b : UpDown[u]) b->setEnabled(on);
}

void TfrmInfoPalo::QzCheck1Click() {
    // Takes the new state from the check itself, then enables the lower stretch and refreshes the
    // areas to match.
    spezzato_ = QzCheck1->isChecked() ? 1 : 0;
    AbilitaTrattoInferiore();
    AggiornaAree();
}

void TfrmInfoPalo::UpDownChangingEx(int k, bool su) {
    // A value still being typed counts first.
    ConfermaEditDigitati(this);
    ARMATURA_PALO& a = palo_->armatura;
    const bool inferiore = k >= 5;
    // The lower stretch is limited at the toe depth and the upper at the split depth. Both depths
    // are scaled by 100 into the centimetres that DiametroAQuota takes.
    const double D = inferiore ? DiametroAQuota(100 * palo_->lunghezza) : DiametroSuperiore();
    int32_t& n = inferiore ? a.nFerriInf : a.nFerriSup;
    double& d = inferiore ? a.diametroFerriInf : a.diametroFerriSup;
    double& s = inferiore ? a.passoStaffeInf : a.passoStaffeSup;
    double& t = inferiore ? a.diametroStaffeInf : a.diametroStaffeSup;
    int edit = 0;
    bool aree = false;
    // Arrows 5 to 8 fold onto 1 to 4, which follow frecceSup: 1 count, 2 pitch, 3 bar diameter, 4
    // stirrup diameter.
    switch (inferiore ? k - 4 : k) {
    case 1:  // bar count
        if (su) {
            // A bar is added only if one more still fits; going down stops at 2, so a count of 2
            // stays 2.
            if (LimiteFerri(D, d, t) >= n + 1) ++n;
        } else {
            n = std::max(n - 1, 2);
        }
        edit = inferiore ? 6 : 2;
        aree = true;
        break;
    case 3:  // bar diameter
        if (su) {
            // Steps by 2, and up only while within the field's maximum and while the present count
            // still fits with the larger bar. Down stops at 6, so 7 goes to 6.
            if (d + 2 <= limiti_palo::DiametroFerri.massimo && LimiteFerri(D, d + 2, t) >= n) d += 2;
        } else {
            d = std::max(d - 2, 6.0);
        }
        edit = inferiore ? 7 : 3;
        aree = true;
        break;
    case 2:  // stirrup pitch
        // Pitch moves by 1 between 6 and the field's maximum; it changes no area.
        s = su ? std::min(s + 1, limiti_palo::PassoStaffe.massimo) : std::max(s - 1, 6.0);
        edit = inferiore ? 8 : 4;
        break;
    case 4:  // stirrup diameter
        if (su) {
            if (t + 2 <= limiti_palo::DiametroStaffe.massimo && LimiteFerri(D, d, t + 2) >= n) t += 2;
        } else {
            t = std::max(t - 2, 6.0);
        }
        edit = inferiore ? 9 : 5;
        break;
    default: return;
    }
    // Only the touched edit is reloaded from the block; the area labels are refreshed only when
    // the count or the bar diameter moved.
    QzEdit[edit]->Aggiorna();
    if (aree) AggiornaAree();
}

void TfrmInfoPalo::HelpClick() { ShowContextHelp(HelpInfoPalo); }

bool TfrmInfoPalo::ChiusuraConsentita() {
    ARMATURA_PALO& a = palo_->armatura;
    // An unsplit pile is checked at the toe diameter, as UpDownChangingEx does for the lower
    // stretch.
    const double Dsup = spezzato_ ? DiametroSuperiore() : DiametroAQuota(100 * palo_->lunghezza);
    const int mSup = LimiteFerri(Dsup, a.diametroFerriSup, a.diametroStaffeSup);
    if (a.nFerriSup > mSup) {
        // The count is trimmed to the limit and the close is refused, so the user sees the trimmed
        // value. A later Accetta re-checks and passes unless the other stretch is also over.
        a.nFerriSup = mSup;
        const std::string tratto = spezzato_ ? "nel tratto superiore" : "nel tratto";
        MessageBoxApp("Il numero massimo di ferri longitudinali " + tratto + " non può superare le " +
                          std::to_string(mSup) + " unità.\nI ferri in più verranno eliminati.",
                      MB_OK | MB_ICONINFORMATION);
        QzEdit[2]->Aggiorna();
        AggiornaAree();
        return false;
    }
    if (spezzato_) {
        // The lower stretch is checked only when split, at the toe diameter.
        const int mInf = LimiteFerri(DiametroAQuota(100 * palo_->lunghezza), a.diametroFerriInf, a.diametroStaffeInf);
        if (a.nFerriInf > mInf) {
            a.nFerriInf = mInf;
            MessageBoxApp("Il numero massimo di ferri longitudinali nel tratto inferiore non può superare le " +
                              std::to_string(mInf) + " unità.\nI ferri in più verranno eliminati.",
                          MB_OK | MB_ICONINFORMATION);
            QzEdit[6]->Aggiorna();
            AggiornaAree();
            return false;
        }
    }
    return true;
}

// The depth is zeroed after the base class has handled the close, and only when the dialog was not
// rejected.
void TfrmInfoPalo::done(int r) {
    TDialogoModale::done(r);
    // One stretch only: no split depth.
    if (r != QDialog::Rejected && !Trattenuto() && !spezzato_) palo_->armatura.profonditaCambio = 0;
}

// ---- section information ----------------------------------------------------

TfrmInfoPaloGen::TfrmInfoPaloGen(QWidget* owner, const cWorkPalo& palo) : QDialog(owner) {
    setObjectName("frmInfoPaloGen");
    setWindowTitle("Informazioni palo");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    auto* v = new QVBoxLayout(this);
    auto* g = new QGroupBox(this);
    g->setObjectName("GroupBox1");
    g->setAutoFillBackground(true);
    QPalette pal = g->palette();
    pal.setColor(QPalette::Window, ToQColor(ColoreGruppoGen));
    g->setPalette(pal);
    auto* gl = new QVBoxLayout(g);
    for (int i = 1; i <= 4; ++i) {
        Label[i] = new QLabel(g);
        Label[i]->setObjectName(QString("Label%1").arg(i));
        ColoreTesto(Label[i], clMaroon);
        gl->addWidget(Label[i]);
    }
    auto riga = [](const char* nome, double v, TipoUnita k) {
        return QString::fromStdString(nome + FormatValue(v, k, 2) + " " + UnitLabel(k));
    };
    if (palo.tipoSezione == SEZIONE_TUBO) {
        g->setTitle("Armatura tubolare");
        Label[1]->setText(riga("Diametro = ", palo.diametroTesta, LUNG2));
        Label[2]->setText(riga("Diametro esterno tubolare = ", palo.armatura.diametroTubo, LUNG3));
        Label[3]->setText(riga("Spessore tubolare = ", palo.armatura.spessoreTubo, LUNG3));
        Label[4]->setText(" ");
    } else {
        g->setTitle("Sezione generica");
        Label[1]->setText(riga("Diametro = ", palo.diametroTesta, LUNG2));
        Label[2]->setText(riga("Area = ", palo.area, AREA));
        Label[3]->setText(riga("Inerzia = ", palo.inerzia, INERZIA));
        Label[4]->setText(riga("Modulo di resistenza = ", palo.moduloResistenza, WRES));
    }
    v->addWidget(g);
    auto* ok = new QPushButton("Ok", this);
    ok->setObjectName("btOk");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { done(1); });
    auto* h = new QHBoxLayout;
    h->addStretch(1);
    h->addWidget(ok);
    h->addStretch(1);
    v->addLayout(h);
    setMinimumSize(229, 152);
}

// ---- the edit ----------------------------------------------------------------

int ModificaArmaturePalo(QWidget* owner, cWorkPalo* palo) {
    // No pile: reported as Annulla.
    if (!palo) return 2;
    if (palo->tipoSezione == SEZIONE_TUBO || palo->tipoSezione == SEZIONE_GENERICA) {
        // Read-only section summary, always reported as accepted.
        TfrmInfoPaloGen f(owner, *palo);
        EseguiModale(f);
        return 1;
    }
    // Snapshot taken before the dialog binds any edit to the block.
    const ARMATURA_PALO copia = palo->armatura;
    int esito = 2;
    {
        TfrmInfoPalo f(owner, palo);
        // The inner scope destroys the dialog before the restore below.
        esito = EseguiModale(f) == QDialog::Accepted ? 1 : 2;
    }
    // After the dialog is gone: an edit that stores its text on going away
    // cannot change the block once it is back.
    if (esito != 1) palo->armatura = copia;
    return esito;
}
