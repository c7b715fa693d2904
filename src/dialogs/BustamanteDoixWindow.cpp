/*
 * A modal dialog that edits the Bustamante and Doix data of one soil record in place. The type
 * combo and the injection radio group write into indiceTipo_ and iniezione_. A change to either
 * runs QzCombo1Change, which copies them to the soil, sets the three alphas and clears the three
 * fs. The Calcola button derives each fs from its Plim and keeps it only within the soil window's
 * range; closing stores the type.
 */
#include "dialogs/BustamanteDoixWindow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "compute/BustamanteDoix.h"
#include "controls/QzCombo.h"
#include "controls/RadioG.h"
#include "core/Sinks.h"
#include "model/RangedFields.h"

// Answers false when fs lies outside the field's limits, after showing the out-of-range message
// built with the current display units.
bool FsBDAmmessa(double fs, const CampoLimitato& campo, const char* colonna) {
    if (campo.limiti.Contiene(fs)) return true;
    MessageBoxAppOk(MessaggioFuoriLimiti(colonna, campo, fs, campo.limiti, DisplayUnitIndex));
    return false;
}

TfrmCalcoloBD::TfrmCalcoloBD(QWidget* owner, TERRENOBASE* t)
    : TDialogoModale(owner, "Metodo di Bustamante e Doix", -1), t_(t) {
    // A type or an injection out of range (from a file) counts as not chosen.
    indiceTipo_ = TipoTerrenoBDValido(t->tipoTerrenoBD) ? t->tipoTerrenoBD + 1 : 0;
    iniezione_ = TipoIniezioneBDValido(t->tipoIniezione) ? t->tipoIniezione : -1;

    auto* v = new QVBoxLayout(this);
    auto* tipo = new QGroupBox(" Tipo di terreno ", this);
    auto* lt = new QHBoxLayout(tipo);
    QzCombo1 = new TQzCombo(tipo);
    // Row 0 is "---", so row i + 1 holds type i. That is why indiceTipo_ is the type plus one and
    // 0 means no type.
    QzCombo1->addItem("---");
    for (const TIPO_TERRENO& tt : TipiTerrenoBD()) QzCombo1->addItem(QString::fromUtf8(tt.nome.data(), tt.nome.size()));
    QzCombo1->SetVar(&indiceTipo_, 1);
    // Both the combo and the radio group end in QzCombo1Change, so changing either resets the
    // alphas and clears the fs.
    QzCombo1->OnChange = [this](TQzCombo*) { QzCombo1Change(); };
    lt->addWidget(QzCombo1);
    v->addWidget(tipo);

    RadioGroup1 = new TRadioG(" Tipo di iniezione ", this);
    RadioGroup1->SetItems({"IRS (Iniezione Ripetuta Selettiva)", "IGU (Iniezione Globale Unica)"});
    RadioGroup1->SetVar(&iniezione_, 1);
    RadioGroup1->OnClick = [this](TRadioG*) { QzCombo1Change(); };
    v->addWidget(RadioGroup1);

    auto* valori = new QFrame(this);
    auto* g = new QGridLayout(valori);
    // The soil's alpha, with the range of the soil window.
    edAlpha = EditDouble(valori, g, 0, 0, QString::fromUtf8("α"), &t->bdCaratteristico.alpha, limiti_terreno::AlphaBD);
    g->addWidget(new QLabel("Caratteristici", valori), 1, 1);
    g->addWidget(new QLabel("Minimi", valori), 1, 2);
    g->addWidget(new QLabel("Medi", valori), 1, 3);
    // The three Plim are entered; the three fs computed from them are only shown.
    auto riga = [&](int row, const QString& caption, double* k, double* mn, double* md, int decimals,
                    bool readOnly) -> std::array<TQzEdit*, 3> {
        std::array<TQzEdit*, 3> e{};
        double* vars[3] = {k, mn, md};
        const CampoLimitato* campi[3] = {&limiti_terreno::Plim, &limiti_terreno::PlimMin, &limiti_terreno::PlimMed};
        for (int c = 0; c < 3; ++c) {
            const QString testo = c == 0 ? caption : QString();
            // Each row has three columns: characteristic, minimum and mean. Read-only rows use the
            // PRESS1 unit with range 0 to 999999, and entered rows use the Plim ranges. Only
            // column 0 carries the caption, and its label goes to grid column 0.
            e[static_cast<size_t>(c)] = readOnly
                                            ? EditNumerico(valori, nullptr, 0, 0, testo, PRESS1, 0, 999999, decimals)
                                            : EditNumerico(valori, nullptr, 0, 0, testo, *campi[c], decimals);
            e[static_cast<size_t>(c)]->SetVar(vars[c], nullptr, nullptr, 1);
            e[static_cast<size_t>(c)]->setReadOnly(readOnly);
            if (readOnly) e[static_cast<size_t>(c)]->SetEnabled(false);
            g->addWidget(e[static_cast<size_t>(c)], row, c + 1);
        }
        g->addWidget(e[0]->VLabelAss, row, 0);
        return e;
    };
    auto plim = riga(2, "Plim", &t->plimCaratteristico, &t->plimMinimo, &t->plimMedio, 2, false);
    edPlimK = plim[0];
    edPlimMin = plim[1];
    edPlimMed = plim[2];
    auto fs = riga(3, "fs", &t->fsBDCaratteristico, &t->fsBDMinimo, &t->fsBDMedio, 3, true);
    edFsK = fs[0];
    edFsMin = fs[1];
    edFsMed = fs[2];
    v->addWidget(valori);

    auto* row = new QHBoxLayout;
    row->addStretch(1);
    btCalcola = new QPushButton("Calcola fs", this);
    btChiudi = new QPushButton("Chiudi", this);
    btCalcola->setAutoDefault(false);
    btChiudi->setAutoDefault(false);
    // Neither button becomes default when it takes focus, while Calcola stays the default, so
    // Return computes instead of closing.
    btCalcola->setDefault(true);
    connect(btCalcola, &QPushButton::clicked, this, [this] { btCalcolaClick(); });
    // Accepting goes through done, which stores the type.
    connect(btChiudi, &QPushButton::clicked, this, &QDialog::accept);
    row->addWidget(btCalcola);
    row->addWidget(btChiudi);
    v->addLayout(row);
}

void TfrmCalcoloBD::MostraValori() {
    // Only the alpha and fs edits are refreshed, because those are the values this window writes
    // itself.
    for (TQzEdit* e : {edAlpha, edFsK, edFsMin, edFsMed}) e->Aggiorna();
}

void TfrmCalcoloBD::QzCombo1Change() {
    t_->tipoTerrenoBD = indiceTipo_ - 1;
    t_->tipoIniezione = iniezione_;
    // IRS takes the type's IRS alpha, anything else its IGU alpha; without a
    // type alpha goes back to 1.0, the value of a new soil.
    const double alpha = TipoTerrenoBDValido(t_->tipoTerrenoBD)
                             ? AlphaBustamanteDoix(t_->tipoTerrenoBD, iniezione_ == INIEZIONE_IRS ? INIEZIONE_IRS
                                                                                                 : INIEZIONE_IGU)
                             : 1.0;
    t_->bdCaratteristico.alpha = alpha;
    t_->bdMedio.alpha = alpha;
    t_->bdMinimo.alpha = alpha;
    // fs values computed for the previous type or injection no longer apply, so they are cleared.
    t_->fsBDCaratteristico = 0;
    t_->fsBDMinimo = 0;
    t_->fsBDMedio = 0;
    MostraValori();
}

void TfrmCalcoloBD::btCalcolaClick() {
    ConfermaEditDigitati(this);
    const int32_t tipo = indiceTipo_ - 1;
    // A missing type or injection stops with a message and leaves every fs as it was.
    if (!TipoTerrenoBDValido(tipo)) {
        MessageBoxAppOk("Non è stato definito il tipo di terreno.");
        return;
    }
    if (!TipoIniezioneBDValido(iniezione_)) {
        MessageBoxAppOk("Non è stato definito il tipo di iniezione.");
        return;
    }
    // An fs beyond what the soil window takes (a Plim far outside the curves,
    // gone on with) is not kept: 0, as when the user does not go on.
    const struct {
        double plim;
        double& fs;
        const CampoLimitato& campo;
        const char* colonna;
    } colonne[] = {{t_->plimCaratteristico, t_->fsBDCaratteristico, limiti_terreno::FsBD, "Caratteristici"},
                   {t_->plimMinimo, t_->fsBDMinimo, limiti_terreno::FsBDMin, "Minimi"},
                   {t_->plimMedio, t_->fsBDMedio, limiti_terreno::FsBDMed, "Medi"}};
    for (const auto& c : colonne) {
        const double fs = CurvaBustamanteDoix(c.plim, tipo, iniezione_);
        // fs is a reference member into the soil, so assigning through the const entry writes into
        // t_ directly.
        c.fs = FsBDAmmessa(fs, c.campo, c.colonna) ? fs : 0.0;
    }
    MostraValori();
}

void TfrmCalcoloBD::done(int r) {
    // The choice of the list is the soil's type, however the window closes.
    t_->tipoTerrenoBD = indiceTipo_ - 1;
    // The type is stored whether the dialog is accepted or rejected; the injection reaches the
    // soil only through QzCombo1Change.
    TDialogoModale::done(r);
}
