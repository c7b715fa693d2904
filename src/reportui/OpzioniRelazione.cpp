// The small option dialogs of the reports: pile results, the combinations and
// foundations lists, settlement tables and design charts.
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/QzCheck.h"
#include "controls/QzEdit.h"
#include "controls/RadioG.h"
#include "model/CombinationFactors.h"
#include "model/Project.h"
#include "reportui/DialoghiRelazione.h"

// ---- "Risultati pali" -----------------------------------------------------------

TfrmRelOpzPali::TfrmRelOpzPali(QWidget* owner, int32_t* opzioni) : TDialogoModale(owner, "Risultati pali", 624) {
    // Three group boxes, one per result kind. The opzioni array is read as three blocks of four
    // int32 values: mode, section interval, first check and second check. The caller's array must
    // therefore hold at least 12 entries.
    auto* v = new QVBoxLayout(this);
    static const char* const gruppi[3] = {" Sollecitazioni ", " Spostamenti e pressioni ", " Verifiche "};
    static const char* const caselle[6] = {"Esercizio", "Limiti", "Esercizio", "Limiti", "Combinazioni", "Inviluppo"};
    for (size_t k = 0; k < 3; ++k) {
        // Block k starts at offset 4k. For k = 2 ("Verifiche"), the widgets bind opzioni[8] to
        // opzioni[11].
        int32_t* g = opzioni + 4 * k;
        auto* box = new QGroupBox(gruppi[k], this);
        auto* l = new QGridLayout(box);
        sezioni[k] = new TRadioG(box);
        sezioni[k]->SetItems({"Tutte le sezioni", "Una sezione ogni"});
        sezioni[k]->SetVar(&g[0]);
        l->addWidget(sezioni[k], 0, 0, 2, 1);
        // The interval edit sits in the second row, beside "Una sezione ogni". The radio group
        // spans both rows of column 0.
        ogni[k] = EditNumerico(box, nullptr, 0, 0, QString(), limiti_relazione::SezioneOgni, 0);
        ogni[k]->SetVar(&g[1]);
        l->addWidget(ogni[k], 1, 1);
        // Each group owns two consecutive check boxes, tipi[2k] and tipi[2k + 1], bound to the
        // last two values of its block.
        tipi[2 * k] = new TQzCheck(caselle[2 * k], box);
        tipi[2 * k]->SetVar(&g[2]);
        tipi[2 * k + 1] = new TQzCheck(caselle[2 * k + 1], box);
        tipi[2 * k + 1]->SetVar(&g[3]);
        l->addWidget(tipi[2 * k], 0, 2);
        l->addWidget(tipi[2 * k + 1], 1, 2);
        v->addWidget(box);
    }
    v->addLayout(Pulsanti());
}

// ---- the lists of combinations and foundations ----------------------------------

TfrmRelElenco::TfrmRelElenco(QWidget* owner, const QString& caption, const QString& gruppo, const QString& riga,
                             int righe, std::optional<std::vector<int32_t>>* target)
    : TDialogoModale(owner, caption, -1), righe_(std::max(righe, 0)), target_(target) {
    auto* v = new QVBoxLayout(this);
    scelta = new TRadioG(gruppo, this);
    scelta->SetItems({"Tutte", "Seleziona"});
    scelta->SetVar(&modo_);
    scelta->OnClick = [this](TRadioG*) { RadioGroup2Click(); };
    v->addWidget(scelta);
    lista = new QListWidget(this);
    // Items are numbered from 1 on screen but stored at list index k - 1, which is the position
    // done() reads back. A negative row count was already clamped to 0, so no items are added
    // then.
    for (int k = 1; k <= righe_; ++k) {
        auto* item = new QListWidgetItem(riga + QString::number(k), lista);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(Qt::Unchecked);
    }
    lista->setMinimumHeight(160);
    v->addWidget(lista);
    v->addLayout(Pulsanti());
    // Run once here so the list's enabled state and colour match the initial modo_.
    RadioGroup2Click();
}

void TfrmRelElenco::RadioGroup2Click() {
    // Only the second choice, "Seleziona", lets the user tick rows. With "Tutte" the list is
    // disabled and painted with the Button colour, so it reads as inactive.
    const bool seleziona = modo_ == 1;
    lista->setEnabled(seleziona);
    QPalette pal = lista->palette();
    pal.setColor(QPalette::Base, palette().color(seleziona ? QPalette::Base : QPalette::Button));
    lista->setPalette(pal);
}

// On any result other than Rejected, the target receives one flag per row: every flag is 1 for
// "Tutte", otherwise 1 for each checked row. With 3 rows, "Seleziona" chosen and rows 1 and 3
// ticked, the target becomes {1, 0, 1}. Cancelling, or a null target, leaves the stored value
// untouched.
void TfrmRelElenco::done(int r) {
    if (r != QDialog::Rejected && target_) {
        std::vector<int32_t> v(static_cast<size_t>(righe_), 1);
        if (modo_ == 1)
            for (int k = 0; k < righe_; ++k)
                v[static_cast<size_t>(k)] = lista->item(k)->checkState() == Qt::Checked ? 1 : 0;
        *target_ = std::move(v);
    }
    TDialogoModale::done(r);
}

namespace {
// In pile mode the choice of combinations is kept in the pile report settings; in any other mode
// it is kept in the foundation report settings.
std::optional<std::vector<int32_t>>* CombinazioniDelModo(Progetto& p) {
    return p.datiProgetto.modoFondazione == MODO_PALO ? &p.relPalo.combinazioni : &p.relFond.combinazioni;
}
}  // namespace

TfrmRelOpzComb::TfrmRelOpzComb(QWidget* owner, Progetto& p)
    : TfrmRelElenco(owner, "Combinazioni", "Combinazioni da stampare", "Combinazione n° ",
                    p.datiProgetto.nCombinazioniCalcolo, CombinazioniDelModo(p)) {}

TfrmRelEleFond::TfrmRelEleFond(QWidget* owner, Progetto& p)
    : TfrmRelElenco(owner, "Fondazioni", "Fondazioni da stampare", "Fondazione n° ", FondazioniTenute(p),
                    &p.relFond.fondazioni) {}

// ---- "Opzioni cedimenti" and "Abachi" ---------------------------------------------

TfrmRelOpzCed::TfrmRelOpzCed(QWidget* owner, int32_t* parti, int nFondazioni)
    : TDialogoModale(owner, "Opzioni cedimenti", 621) {
    auto* v = new QVBoxLayout(this);
    auto* box = new QGroupBox("Opzioni cedimenti", this);
    auto* l = new QVBoxLayout(box);
    static const char* const caption[4] = {"Cedimento complessivo", "Cedimenti dei singoli strati",
                                           "Dettagli sui cedimenti dei singoli strati", "Cedimenti differenziali"};
    // parti must hold four flags, one per check box, in caption order.
    for (size_t k = 0; k < 4; ++k) {
        parte[k] = new TQzCheck(caption[k], box);
        parte[k]->SetVar(&parti[k]);
        l->addWidget(parte[k]);
    }
    // Differential settlements compare foundations, so that option is enabled only with more than
    // one foundation.
    parte[3]->setEnabled(nFondazioni > 1);
    v->addWidget(box);
    v->addLayout(Pulsanti());
}

TfrmRelOpzAbachi::TfrmRelOpzAbachi(QWidget* owner, int32_t* abachi, bool portanza, bool cedimenti)
    : TDialogoModale(owner, "Abachi", 623) {
    auto* v = new QVBoxLayout(this);
    auto* box = new QGroupBox("Abachi da stampare", this);
    auto* l = new QVBoxLayout(box);
    static const char* const caption[6] = {"Qamm - B (Parametrico L)",       "Qamm - B (Parametrico D)",
                                           "Qamm - D (Parametrico L/B)",     "Cedimento - N (Parametrico B)",
                                           "Cedimento - N (Parametrico L)", "Cedimento - N (Parametrico L/B)"};
    // abachi must hold six flags. The first three charts are enabled by portanza and the last
    // three by cedimenti, whatever their stored value.
    for (size_t k = 0; k < 6; ++k) {
        abaco[k] = new TQzCheck(caption[k], box);
        abaco[k]->SetVar(&abachi[k]);
        abaco[k]->setEnabled(k < 3 ? portanza : cedimenti);
        l->addWidget(abaco[k]);
    }
    v->addWidget(box);
    v->addLayout(Pulsanti());
}
