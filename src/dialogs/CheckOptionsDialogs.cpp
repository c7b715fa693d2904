/*
 * Builds the three modal option dialogs of the pile checks (reinforcement, serviceability,
 * ultimate) and the commands that run them. Each dialog binds its controls straight to fields of
 * the project's records, so edits land in the project as they are made. Each command wraps its
 * dialog with images of the records that dialog edits. The serviceability and ultimate dialogs
 * keep a reference in a function-local static shared by every instance, rebuilt from the design
 * code; on closing they compare the entered values with it and ask before leaving on a mismatch.
 * The reinforcement dialog instead enables its controls by section, reinforcement type and design
 * code.
 */
#include "dialogs/CheckOptionsDialogs.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "controls/QzCheck.h"
#include "controls/RadioG.h"
#include "core/Sinks.h"
#include "model/PileLimits.h"
#include "model/Project.h"

namespace {
// A choice outside a list (from a damaged or foreign file) shows, and takes, the default.
void Valido(int32_t& v, int32_t minimo, int32_t massimo, int32_t predefinito) {
    // Bounds are inclusive. With 0..2 and default 0, a stored 5 or -1 becomes 0 while 2 stays.
    if (v < minimo || v > massimo) v = predefinito;
}

QString Unita(TipoUnita u) { return QString::fromStdString(UnitLabel(u)); }
} // namespace

// ---- reinforcement ------------------------------------------------------------------------------

TfrmOpzArmPali::TfrmOpzArmPali(QWidget* owner, Progetto& p)
    : TDialogoModale(owner, "Opzioni armature pali", 38), p_(p) {
    // Both records are edited in place through the bound controls. The reinforcement type lives in
    // the pile-type record, which is why ComandoArmature images both.
    OPZIONI_ARMATURA_PALO& a = p_.opzArmaturaPalo;
    OPZIONI_TIPO_PALO& tp = p_.opzTipoPalo;
    // A type outside the list shows (and takes) bars and stirrups.
    Valido(tp.armatura, 1, 3, 1);
    // AggiornaControlli reads this field as 0 for a given cot theta and nonzero for a computed
    // one, so it is brought into 0..1 before the radio group is bound to it.
    Valido(a.cotThetaCalcolata, 0, 1, 0);
    auto* g = new QGridLayout(this);
    rgArmatura = new TRadioG("Armatura", this);
    rgArmatura->SetItems({"Ferri longitudinali + staffe", "Ferri longitudinali + spirale", "Armatura tubolare"});
    rgArmatura->SetInitItem(1);
    rgArmatura->SetVar(&tp.armatura, 1);
    g->addWidget(rgArmatura, 0, 0, 1, 2);
    chkMinimi = new TQzCheck("Applica minimi NTC 2008 / 2018", this);
    chkMinimi->setToolTip("%armatura long - passo e diametro staffe");
    chkMinimi->SetVar(&a.minimiNTC, 1);
    g->addWidget(chkMinimi, 1, 0, 1, 2);
    chkGerarchia = new TQzCheck("Disponi armatura per raggiungimento capacità (NTC cap. 7.2.5) ", this);
    chkGerarchia->SetVar(&a.gerarchia, 1);
    g->addWidget(chkGerarchia, 2, 0, 1, 2);
    auto* ge = new QGridLayout;
    // Each double edit goes into the inner grid ge at column 0 and is bound to its field with the
    // given limits.
    auto edit = [&](int riga, const char* testo, double* campo, const CampoLimitato& limiti) {
        return EditDouble(this, ge, riga, 0, testo, campo, limiti);
    };
    using namespace limiti_palo;
    edDiametroFerri = edit(0, "Diametro ferri", &a.diametroFerri, DiametroFerriArmatura);
    edCopriferro = edit(1, "Copriferro", &a.copriferro, CopriferroArmatura);
    edStaffe = edit(2, "Diametro staffe", &a.diametroStaffe, DiametroStaffeArmatura);
    // The caption label of the stirrup edit is kept so AggiornaControlli can rename it to spiral
    // for type 2.
    lbStaffe = edStaffe->VLabelAss;
    edNFerri = EditNumerico(this, ge, 3, 0, "Numero ferri minimo", NumeroMinimoFerriArmatura, 0);
    edNFerri->SetVar(&a.nMinimoFerri, nullptr, nullptr, 1);
    edPercentuale = edit(4, "Percentuale minima di armatura", &a.percentualeMinima, PercentualeMinimaArmatura);
    edPasso = edit(5, "Passo max staffe", &a.passoMaxStaffe, PassoMaxStaffeArmatura);
    edDiametroTubo = edit(6, "Diametro esterno tubolare", &a.diametroTubo, DiametroTuboArmatura);
    edSpessoreTubo = edit(7, "Spessore tubolare", &a.spessoreTubo, SpessoreTuboArmatura);
    g->addLayout(ge, 3, 0);
    auto* ct = new QGroupBox(" Specifiche  armatura taglio NTC08 - cotg(teta) ", this);
    auto* gc = new QGridLayout(ct);
    rgCotTheta = new TRadioG(ct);
    rgCotTheta->SetItems({"Definita", "Calcolata"});
    rgCotTheta->SetVar(&a.cotThetaCalcolata, 1);
    gc->addWidget(rgCotTheta, 0, 0);
    // The cot theta edit gets no caption and no grid, and is placed by hand next to its radio
    // group.
    edCotTheta = EditNumerico(ct, nullptr, 0, 0, QString(), CotThetaArmatura);
    edCotTheta->SetVar(&a.cotTheta, nullptr, nullptr, 1);
    gc->addWidget(edCotTheta, 0, 1, Qt::AlignTop);
    g->addWidget(ct, 3, 1, Qt::AlignTop);
    g->addLayout(Pulsanti(), 4, 0, 1, 2);

    // Handlers are attached only after every control exists, since AggiornaControlli touches all
    // of them.
    rgArmatura->OnClick = [this](TRadioG*) { AggiornaControlli(); };
    rgCotTheta->OnClick = [this](TRadioG*) { AggiornaControlli(); };
    chkMinimi->OnClick = [this](TQzCheck*) { MinimiClick(); };
    // With the NTC minimums already ticked, opening reloads them into the record, overwriting what
    // the file held. A stored 0.5 percent, for example, becomes 0.3.
    if (a.minimiNTC) MinimiClick();
    AggiornaControlli();
}

// The section counts as reinforced concrete only for geometry 1. Any other geometry disables the
// bar edits and the reinforcement choice.
bool TfrmOpzArmPali::SezioneCA() const { return p_.opzTipoPalo.geometria == 1; }

// Recomputes every enable state from the project, so it runs after each change of reinforcement
// type or cot theta mode. Example: geometry 1, type 2, code 3 gives a spiral label, bar edits on,
// tube edits off and the NTC controls on.
void TfrmOpzArmPali::AggiornaControlli() {
    const int tipo = p_.opzTipoPalo.armatura;
    const int n = p_.datiProgetto.normativa;
    lbStaffe->setText(QString(tipo == 2 ? "Diametro spirale " : "Diametro staffe ") + Unita(LUNG3));
    const bool barre = SezioneCA() && tipo != 3;
    for (TQzEdit* e : {edDiametroFerri, edCopriferro, edStaffe, edNFerri, edPercentuale, edPasso}) e->SetEnabled(barre);
    // The tube edits follow type 3 alone, without the section test used for the bars.
    edDiametroTubo->SetEnabled(tipo == 3);
    edSpessoreTubo->SetEnabled(tipo == 3);
    rgArmatura->setEnabled(SezioneCA());
    // On a tapered pile, buttons 1 and 2 of the reinforcement choice are disabled. A type already
    // stored is left as it is.
    const bool rastremato = p_.palo.rastremato != 0;
    rgArmatura->Button(1)->setEnabled(!rastremato);
    rgArmatura->Button(2)->setEnabled(!rastremato);
    // The NTC-only controls need a bar-reinforced section and a design code from 2 to 4.
    const bool ntc = barre && n >= 2 && n <= 4;
    chkMinimi->setEnabled(ntc);
    chkGerarchia->setEnabled(ntc);
    rgCotTheta->setEnabled(ntc);
    // The given cot theta is editable only while item 0, "Definita", is chosen.
    edCotTheta->SetEnabled(ntc && p_.opzArmaturaPalo.cotThetaCalcolata == 0);
}

// Runs on every click of the box, whatever its new state. It writes 0.3 as the minimum percentage
// and, only under code 4, 8 as the stirrup diameter. The two edits are refreshed because their
// fields change behind them.
void TfrmOpzArmPali::MinimiClick() {
    OPZIONI_ARMATURA_PALO& a = p_.opzArmaturaPalo;
    a.percentualeMinima = 0.3;
    if (p_.datiProgetto.normativa == 4) a.diametroStaffe = 8;
    edPercentuale->Aggiorna();
    edStaffe->Aggiorna();
}

// Returning false keeps the dialog open. The minimums are checked only for codes 2 to 4 with a
// reinforced-concrete section, a non-tubular type and the box ticked; anything else closes at
// once. Example: code 4, 0.3 percent and stirrups 6 ask only the stirrup question, and No keeps
// the dialog open.
bool TfrmOpzArmPali::ChiusuraConsentita() {
    const OPZIONI_ARMATURA_PALO& a = p_.opzArmaturaPalo;
    const int n = p_.datiProgetto.normativa;
    if (n < 2 || n > 4 || !SezioneCA() || p_.opzTipoPalo.armatura == 3 || !a.minimiNTC) return true;
    // The comparison is exact, so only the value MinimiClick writes, 0.3, passes without a
    // question.
    if (a.percentualeMinima != 0.3 &&
        MessageBoxApp("Valore percentuale minimi armatura diverso dai minimi imposta dalle NTC. Continuare ?",
                      MB_YESNO | MB_ICONQUESTION) == IDNO)
        return false;
    if (n == 4 && a.diametroStaffe < 8 &&
        MessageBoxApp("Diametro staffe inferiore al valore imposto dalle NTC 2018. Continuare ?",
                      MB_YESNO | MB_ICONQUESTION) == IDNO)
        return false;
    return true;
}

// ---- serviceability --------------------------------------------------------------------------------

OPZIONI_SLE& RiferimentoSLE() {
    // Created on first call and shared by every serviceability dialog for the rest of the run. It
    // holds the code's limits that the entered values are compared with.
    static OPZIONI_SLE riferimento;
    return riferimento;
}

TfrmVerificaSLE::TfrmVerificaSLE(QWidget* owner, Progetto& p)
    : TDialogoModale(owner, "Verifiche Stati Limite Esercizio", 42), p_(p) {
    OPZIONI_SLE& o = p_.opzSle;
    // Each radio-bound choice is brought inside its list before binding. Sensitivity and cracking
    // moment default to item 1, the rest to 0.
    Valido(o.classeAmbiente, 0, 2, 0);
    Valido(o.sensibilita, 0, 1, 1);
    Valido(o.limiteRara, 0, 3, 0);
    Valido(o.metodoFessure, 0, 2, 0);
    Valido(o.momentoFessurazione, 0, 1, 1);
    Valido(o.resistenzaTrazione, 0, 1, 0);
    const int n = p_.datiProgetto.normativa;
    auto* v = new QVBoxLayout(this);
    rgAmbiente = new TRadioG(" Condizioni ambientali ", this);
    // Codes 2 and 3 use their own environment captions; the stored values stay 0..2 either way.
    if (n == 2 || n == 3)
        rgAmbiente->SetItems({"(a)  Ordinarie", "(b)  Aggressive", "(c)  Molto aggressive"});
    else
        rgAmbiente->SetItems({"(a)  Poco aggressive", "(b)  Moder. aggressive", "(c)  Molto aggressive"});
    rgAmbiente->SetVar(&o.classeAmbiente, 1);
    v->addWidget(rgAmbiente);
    chkAderenza = new TQzCheck("Armatura ad aderenza migliorata", this);
    chkAderenza->SetVar(&o.aderenzaMigliorata, 1);
    v->addWidget(chkAderenza);
    PageControl1 = new QTabWidget(this);
    v->addWidget(PageControl1, 1);
    {
        auto* pg = new QWidget;
        auto* g = new QGridLayout(pg);
        rgSensibilita = new TRadioG(" Sensibilità delle armature ", pg);
        rgSensibilita->SetItems({"Sensibile", "Poco sensibile"});
        rgSensibilita->SetVar(&o.sensibilita, 1);
        g->addWidget(rgSensibilita, 0, 0);
        rgLimiteRara = new TRadioG(" Limite apertura fessure combinazione RARA ", pg);
        rgLimiteRara->SetItems({"Nessuno", "w1", "w2", "w3"});
        rgLimiteRara->SetVar(&o.limiteRara, 1);
        g->addWidget(rgLimiteRara, 0, 1);
        rgMetodo = new TRadioG("Metodo di calcolo aperture delle fessure", pg);
        rgMetodo->SetItems({"Circ. Min. 252 (15/10/96) - NTC 2008 I Formulazione",
                            "Eurocodice 2 (Ed. 2004) -  NTC 2008 II Formulazione", "NTC 2018 - C4.1.2.2.4.5"});
        rgMetodo->SetVar(&o.metodoFessure, 1);
        g->addWidget(rgMetodo, 1, 0, 1, 2);
        rgMomento = new TRadioG("Calcolo Momento fessurazione ... ", pg);
        rgMomento->setToolTip("Riduzione fctm o meno");
        rgMomento->SetItems({"Formazione", "Apertura"});
        rgMomento->SetVar(&o.momentoFessurazione, 1);
        g->addWidget(rgMomento, 2, 0);
        rgTrazione = new TRadioG(" Resistenza a trazione per ... ", pg);
        rgTrazione->SetItems({"Flessione", "Trazione"});
        rgTrazione->SetVar(&o.resistenzaTrazione, 1);
        g->addWidget(rgTrazione, 2, 1);
        auto* box = new QGroupBox(" Valori limite delle aperture fessure ", pg);
        auto* gb = new QGridLayout(box);
        edW1 = EditDouble(box, gb, 0, 0, "w1", &o.w1, OPZIONI_SLE::W);
        edW2 = EditDouble(box, gb, 0, 2, "w2", &o.w2, OPZIONI_SLE::W);
        edW3 = EditDouble(box, gb, 0, 4, "w3", &o.w3, OPZIONI_SLE::W);
        g->addWidget(box, 3, 0, 1, 2);
        PageControl1->addTab(pg, "Verifica Fessurazione");
    }
    {
        auto* pg = new QWidget;
        auto* pv = new QVBoxLayout(pg);
        auto* box = new QGroupBox("Combinazione di carico", pg);
        auto* g = new QGridLayout(box);
        g->addWidget(new QLabel("σc < k fck", box), 0, 1);
        g->addWidget(new QLabel("σf < k fyk", box), 0, 2);
        const char* righe[3] = {"Rara", "Quasi permanente", "Frequente"};
        // Rows run rare, quasi-permanent, frequent and columns concrete then steel, matching the
        // captions and the layout of edTensioni.
        double* campi[3][2] = {{&o.raraCls, &o.raraAcciaio}, {&o.qpCls, &o.qpAcciaio},
                               {&o.frequenteCls, &o.frequenteAcciaio}};
        for (int r = 0; r < 3; ++r) {
            g->addWidget(new QLabel(righe[r], box), r + 1, 0);
            for (int c = 0; c < 2; ++c) {
                TQzEdit* e = EditNumerico(box, nullptr, 0, 0, QString(), OPZIONI_SLE::K);
                e->SetVar(campi[r][c], nullptr, nullptr, 1);
                g->addWidget(e, r + 1, c + 1);
                edTensioni[static_cast<size_t>(r)][static_cast<size_t>(c)] = e;
            }
        }
        pv->addWidget(box);
        pv->addStretch(1);
        PageControl1->addTab(pg, "Verifica delle Tensioni");
    }
    auto* row = Pulsanti();
    // The button goes at the start of the standard row. With autoDefault off, having focus does
    // not make it answer Enter.
    btImposta = new QPushButton("Imposta coeff", this);
    btImposta->setAutoDefault(false);
    row->insertWidget(0, btImposta);
    v->addLayout(row);
    PageControl1->setCurrentIndex(0);
    connect(btImposta, &QPushButton::clicked, this, [this] { ImpostaClick(); });
    // Each change of environment rebuilds the reference, since the limits depend on it. The call
    // below builds it once, so closing has something to compare with.
    rgAmbiente->OnClick = [this](TRadioG*) { Riferimento(); };
    Riferimento();
}

// The group comes from the design code alone, through OPZIONI_SLE.
int TfrmVerificaSLE::Gruppo() const { return OPZIONI_SLE::GruppoFinestra(p_.datiProgetto.normativa); }

// Only the environment class is copied into the shared reference; SetLimiti then fills the
// reference for the code's group.
void TfrmVerificaSLE::Riferimento() {
    OPZIONI_SLE& r = RiferimentoSLE();
    r.classeAmbiente = p_.opzSle.classeAmbiente;
    r.SetLimiti(Gruppo());
}

// SetLimiti writes the record's fields directly, so every limit edit and the crack-method choice
// are re-read from it here.
void TfrmVerificaSLE::Aggiorna() {
    for (TQzEdit* e : {edW1, edW2, edW3}) e->Aggiorna();
    for (auto& r : edTensioni)
        for (TQzEdit* e : r) e->Aggiorna();
    rgMetodo->SetItemIndex(p_.opzSle.metodoFessure);
}

// The reference is refreshed first, then the same group's limits are written into the project.
// Both records thus go through SetLimiti with the same group and environment class.
void TfrmVerificaSLE::ImpostaClick() {
    Riferimento();
    p_.opzSle.SetLimiti(Gruppo());
    Aggiorna();
}

// Asks two questions in turn, and No to either keeps the dialog open. The first comes when any of
// w1, w2, w3 equals 0. The second comes when any of the nine limits differs exactly from the
// reference built for the current environment.
bool TfrmVerificaSLE::ChiusuraConsentita() {
    const OPZIONI_SLE& o = p_.opzSle;
    const OPZIONI_SLE& r = RiferimentoSLE();
    if ((o.w1 == 0 || o.w2 == 0 || o.w3 == 0) &&
        MessageBoxApp("Attenzione! Ci sono alcuni valori limite delle aperture delle fessure nulli.\nVuoi continuare ?",
                      MB_YESNO | MB_ICONQUESTION) == IDNO)
        return false;
    const bool diversi = o.raraCls != r.raraCls || o.raraAcciaio != r.raraAcciaio || o.qpCls != r.qpCls ||
                         o.qpAcciaio != r.qpAcciaio || o.frequenteCls != r.frequenteCls ||
                         o.frequenteAcciaio != r.frequenteAcciaio || o.w1 != r.w1 || o.w2 != r.w2 || o.w3 != r.w3;
    if (diversi && MessageBoxApp("Attenzione! I coefficienti impostati non coincidono con quelli previsti dalla "
                                 "normativa prescelta.\nVuoi continuare ?",
                                 MB_YESNO | MB_ICONQUESTION) == IDNO)
        return false;
    return true;
}

// ---- ultimate states ----------------------------------------------------------------------------------

double& RiferimentoGammaC() {
    // Starts at 0 and is shared by every ultimate-check dialog for the rest of the run.
    static double riferimento = 0;
    return riferimento;
}

TfrmVerificaSLU::TfrmVerificaSLU(QWidget* owner, Progetto& p) : TDialogoModale(owner, "Opzioni verifiche SLU", 41), p_(p) {
    OPZSLU& o = p_.opzSlu;
    auto* v = new QVBoxLayout(this);
    auto* ca = new QGroupBox(" C.A. ", this);
    auto* g = new QGridLayout(ca);
    auto edit = [](QWidget* box, QGridLayout* g, int riga, const char* testo, double* campo,
                   const CampoLimitato& limiti) { return EditDouble(box, g, riga, 0, testo, campo, limiti); };
    edGammaC = edit(ca, g, 0, "Coefficiente di sicurezza calcestruzzo", &o.gammaC, OPZSLU::GammaCampo);
    edRapporto =
        edit(ca, g, 1, "Fattore riduzione da resistenza cubica a cilindrica", &o.rapporto, OPZSLU::RiduzioneCampo);
    edAlphaCC = edit(ca, g, 2, "Fattore di riduzione per carichi di lungo periodo", &o.alphaCC, OPZSLU::RiduzioneCampo);
    edGammaS = edit(ca, g, 3, "Coefficiente di sicurezza acciaio", &o.gammaS, OPZSLU::GammaCampo);
    v->addWidget(ca);
    auto* ac = new QGroupBox(" ACCIAIO ", this);
    auto* ga = new QGridLayout(ac);
    edProfilati = edit(ac, ga, 0, "Coefficiente di sicurezza", &o.sicurezzaProfilati, OPZSLU::GammaCampo);
    v->addWidget(ac);
    auto* gs = new QGridLayout;
    edSezione = edit(this, gs, 0, "Coefficiente di sicurezza sezione", &o.sicurezzaSezione, OPZSLU::SezioneCampo);
    v->addLayout(gs);
    rgDominio = new TRadioG(" Costruzione DOMINIO ", this);
    rgDominio->SetItems({"Rapporto   Sforzo Normale/Momento costante", "Sforzo Normale costante"});
    Valido(o.dominio, 0, 1, 0);
    rgDominio->SetVar(&o.dominio, 1);
    v->addWidget(rgDominio);
    auto* row = Pulsanti();
    btImposta = new QPushButton("Imposta valori", this);
    btImposta->setAutoDefault(false);
    row->insertWidget(0, btImposta);
    v->addLayout(row);
    connect(btImposta, &QPushButton::clicked, this, [this] { ImpostaClick(); });
    Riferimento();
}

// Builds a throwaway record with the code's defaults just to read its concrete factor, leaving the
// project untouched. Codes outside 1..4 keep the previous reference, 0 if none was set.
void TfrmVerificaSLU::Riferimento() {
    const int n = p_.datiProgetto.normativa;
    if (n < 1 || n > 4) return;
    OPZSLU riferimento;
    riferimento.ImpostaValori(n);
    RiferimentoGammaC() = riferimento.gammaC;
}

// Overwrites the project's factors with the code defaults, then refreshes the six edits that show
// them. The reference is refreshed last, so it matches what was just written.
void TfrmVerificaSLU::ImpostaClick() {
    const int n = p_.datiProgetto.normativa;
    if (n < 1 || n > 4) return;
    p_.opzSlu.ImpostaValori(n);
    for (TQzEdit* e : {edGammaC, edRapporto, edAlphaCC, edGammaS, edProfilati, edSezione}) e->Aggiorna();
    Riferimento();
}

bool TfrmVerificaSLU::ChiusuraConsentita() {
    const int n = p_.datiProgetto.normativa;
    // Only the concrete factor is compared, exactly; the other five factors may differ without a
    // question. Codes outside 1..4 always close. Example: code 3 with gammaC edited away from the
    // default asks, and only Yes closes.
    if (n < 1 || n > 4 || p_.opzSlu.gammaC == RiferimentoGammaC()) return true;
    return MessageBoxApp("Attenzione! I coefficienti impostati sui materiali non coincidono con quelli previsti dalla "
                         "normativa prescelta.\nVuoi continuare ?",
                         MB_YESNO | MB_ICONQUESTION, "Controllo dati") == IDYES;
}

// ---- commands -------------------------------------------------------------------------------------------

EsitoDialogo ComandoArmature(QWidget* owner, Progetto& p) {
    // The dialog is built and destroyed inside the lambda. EseguiConConvenzione receives it
    // together with the images of the records it edits and MsgTutti.
    return EseguiConConvenzione(
        [&] {
            TfrmOpzArmPali dlg(owner, p);
            return EseguiModale(dlg);
        },
        {CopiaImmagine(p.opzArmaturaPalo), CopiaImmagine(p.opzTipoPalo)}, MsgTutti);
}

EsitoDialogo ComandoVerificheSLE(QWidget* owner, Progetto& p) {
    // Same pattern, with only the serviceability record imaged.
    return EseguiConConvenzione(
        [&] {
            TfrmVerificaSLE dlg(owner, p);
            return EseguiModale(dlg);
        },
        {CopiaImmagine(p.opzSle)}, MsgTutti);
}

EsitoDialogo ComandoVerificheSLU(QWidget* owner, Progetto& p) {
    // Same pattern, with only the ultimate-check record imaged.
    return EseguiConConvenzione(
        [&] {
            TfrmVerificaSLU dlg(owner, p);
            return EseguiModale(dlg);
        },
        {CopiaImmagine(p.opzSlu)}, MsgTutti);
}
