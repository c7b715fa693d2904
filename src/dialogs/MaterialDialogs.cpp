/*
 * Builds the dialogs that edit the pile material: TfrmMateriale, with C.A., Acciaio and Generico
 * tabs, and TfrmDefAcciaio, which edits one row of a steel table. TfrmMateriale binds its controls
 * directly to p.materiali[0], p.materiali[1], the project data and the steel tables, so typed
 * values land in the project at once. ComandoMateriali snapshots those records before opening the
 * dialog, restores them on Annulla, and otherwise sends a change message chosen by what differs.
 * Steel rows are edited on a copy that ModificaAcciaio writes back only on acceptance, and the
 * concrete moduli are recomputed through Moduli.
 */
#include "dialogs/MaterialDialogs.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "controls/QzCombo.h"
#include "controls/RadioG.h"
#include "model/ConcreteClasses.h"
#include "model/Project.h"

// Seventeen concrete classes, each pairing the name at index i of classiCalcestruzzo with the Rck
// at the same index of rckClassiCalcestruzzo. The table is built once at static initialisation and
// feeds both the class combo and the rck set on a class change.
const std::array<ClasseCalcestruzzo, 17> ClassiCalcestruzzo = [] {
    std::array<ClasseCalcestruzzo, 17> t{};
    for (size_t i = 0; i < t.size(); ++i) t[i] = {classiCalcestruzzo[i].data(), rckClassiCalcestruzzo[i]};
    return t;
}();

// ---- one steel row ------------------------------------------------------------

TfrmDefAcciaio::TfrmDefAcciaio(QWidget* owner, TIPOMETALLO* riga, int indice)
    : TDialogoModale(owner, "Definizione materiale acciaio", 141), riga_(riga), nome_(riga->nome.Str()),
      media_(TensioneMedia(*riga)) {
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel("Nome materiale", this), 0, 0);
    edNome = new TQzEdit(this);
    edNome->setMaxLength(11);
    // The stored name is cut to the 11 characters the edit accepts, so nome_ and the edit start
    // out holding the same text.
    if (nome_.size() > 11) nome_.resize(11);
    edNome->SetVar(&nome_, 1);
    g->addWidget(edNome, 0, 1);
    using namespace limiti_acciaio;
    // The three stresses are bound straight into the row, so only the name and the mean stress are
    // left for done to write back.
    edAmmissibile = EditDouble(this, g, 1, 0, "Tens. ammissibile", &riga->resistenza1, Ammissibile);
    edSnervamento = EditDouble(this, g, 2, 0, "Tens. caratteristica di snervamento", &riga->resistenza2, Snervamento);
    edRottura = EditDouble(this, g, 3, 0, "Tens. caratteristica di rottura", &riga->resistenza3, Rottura);
    // media_ is a local value read through TensioneMedia and stored only through SetTensioneMedia
    // in done.
    edMedia = EditDouble(this, g, 4, 0, "Tensione media", &media_, Media);
    edMedia->setToolTip("Palo esistente");
    // The allowable stress is editable only for rows 0 to 10; for later rows ModificaAcciaio
    // overwrites it with the yield stress.
    edAmmissibile->SetEnabled(indice <= 10);
    v->addLayout(g);
    v->addLayout(Pulsanti());
}

void TfrmDefAcciaio::done(int r) {
    TDialogoModale::done(r);
    // Nothing is written if the base class held the dialog open or the dialog was cancelled.
    if (Trattenuto() || r == QDialog::Rejected) return;
    riga_->nome.Set(nome_);
    SetTensioneMedia(*riga_, media_);
}

// ---- the pile material ----------------------------------------------------------------

TfrmMateriale::TfrmMateriale(QWidget* owner, Progetto& p) : TDialogoModale(owner, "Materiale", 14), p_(p) {
    MATERIALE& cls = p_.materiali[0];
    MATERIALE& gen = p_.materiali[1];
    DATIPROGETTO& d = p_.datiProgetto;
    // A class or a steel grade outside the tables shows (and takes) the default.
    d.classeCls = d.ClasseClsValida();
    // An out-of-range steel grade is replaced by AcciaioB450C, so both steel combos have a valid
    // index to show.
    if (cls.tipoAcciaio < 0 || cls.tipoAcciaio >= NumTipiAcciaio) cls.tipoAcciaio = AcciaioB450C;
    // diagramma_ maps the breaking law to the radio index: 1 for Kent & Park, 0 otherwise. done
    // maps it back.
    diagramma_ = cls.LeggeKentPark() ? 1 : 0;

    auto* v = new QVBoxLayout(this);
    RadioG1 = new TRadioG(" Materiale ", this);
    RadioG1->SetItems({"Acciaio", "Generico"});
    RadioG1->SetInitItem(1);
    v->addWidget(RadioG1);
    PageControl1 = new QTabWidget(this);
    v->addWidget(PageControl1, 1);

    // C.A.
    {
        auto* pg = new QWidget;
        auto* g = new QGridLayout(pg);
        lbRck = new QLabel("Rbk", pg);
        g->addWidget(lbRck, 0, 0);
        QzCombo3 = new TQzCombo(pg);
        for (const ClasseCalcestruzzo& c : ClassiCalcestruzzo) QzCombo3->addItem(c.nome);
        g->addWidget(QzCombo3, 0, 1);
        using namespace limiti_materiale;
        QzEdit7 = EditNumerico(pg, nullptr, 0, 0, QString(), Rck);
        g->addWidget(QzEdit7, 0, 2);
        QzEdit7->SetVar(&cls.rck, nullptr, nullptr, 1);
        QzEdit14 = EditNumerico(pg, nullptr, 0, 0, QString(), Fcm);
        auto* lf = new QLabel("Resistenza caratteristica media (fcm)", pg);
        lf->setToolTip("Per palo esistente");
        QzEdit14->VLabelAss = lf;
        g->addWidget(lf, 1, 0, 1, 2);
        g->addWidget(QzEdit14, 1, 2);
        QzEdit14->SetVar(&cls.fcm, nullptr, nullptr, 1);
        edPeso = EditNumerico(pg, nullptr, 0, 0, QString(), PesoSpecifico);
        auto* lp = new QLabel("Peso specifico", pg);
        edPeso->VLabelAss = lp;
        g->addWidget(lp, 2, 0, 1, 2);
        g->addWidget(edPeso, 2, 2);
        edPeso->SetVar(&cls.pesoSpecifico, nullptr, nullptr, 1);
        // Lays out one labelled row: the label spans columns 0 and 1, the edit goes in column 2,
        // and an optional narrow "C" button goes in column 3. The button has autoDefault off so
        // that Enter does not press it.
        auto riga = [&](int r, const QString& caption, TQzEdit* e, QPushButton* b) {
            auto* l = new QLabel(caption, pg);
            e->VLabelAss = l;
            g->addWidget(l, r, 0, 1, 2);
            g->addWidget(e, r, 2);
            if (b) {
                b->setAutoDefault(false);
                b->setMaximumWidth(30);
                g->addWidget(b, r, 3);
            }
        };
        edE = EditNumerico(pg, nullptr, 0, 0, QString(), E);
        btEPALI = new QPushButton("C", pg);
        riga(3, "Modulo Elastico (E)", edE, btEPALI);
        edE->SetVar(&cls.moduloElastico, nullptr, nullptr, 1);
        edEfcm = EditNumerico(pg, nullptr, 0, 0, QString(), Efcm);
        Button6 = new QPushButton("C", pg);
        riga(4, "Modulo Elastico  E(fcm)", edEfcm, Button6);
        edEfcm->SetVar(&cls.moduloElasticoFcm, nullptr, nullptr, 1);
        edN = EditNumerico(pg, nullptr, 0, 0, QString(), CoeffOmogeneizzazione);
        riga(5, "Coeff. omogeneizzazione ", edN, nullptr);
        edN->SetVar(&cls.coeffOmogeneizzazione, nullptr, nullptr, 1);
        auto* box = new QGroupBox(" Tipo acciaio ", pg);
        auto* gb = new QHBoxLayout(box);
        QzCombo2 = new TQzCombo(box);
        Button3 = new QPushButton("Modifica", box);
        Button3->setAutoDefault(false);
        gb->addWidget(QzCombo2, 1);
        gb->addWidget(Button3);
        g->addWidget(box, 6, 0, 1, 4);
        RadioG2 = new TRadioG(" Diagramma rottura ", pg);
        RadioG2->SetItems({"Parabola-Rettangolo", "Kent && Park"});
        g->addWidget(RadioG2, 7, 0, 1, 4);
        g->addWidget(new QLabel("Per materiale esistente occorre definire i valori di fcm e Rck", pg), 8, 0, 1, 4);
        g->setRowStretch(9, 1);
        PageControl1->addTab(pg, "C.A.");
    }
    // Acciaio.
    {
        auto* pg = new QWidget;
        auto* g = new QGridLayout(pg);
        g->addWidget(new QLabel("Tipo acciaio", pg), 0, 0);
        QzCombo1 = new TQzCombo(pg);
        Button4 = new QPushButton("Modifica", pg);
        Button4->setAutoDefault(false);
        g->addWidget(QzCombo1, 0, 1);
        g->addWidget(Button4, 0, 2);
        g->setRowStretch(1, 1);
        g->setColumnStretch(1, 1);
        PageControl1->addTab(pg, "Acciaio");
    }
    // Generico.
    {
        auto* pg = new QWidget;
        auto* g = new QGridLayout(pg);
        using namespace limiti_materiale;
        edPesoG = EditDouble(pg, g, 0, 0, "Peso specifico", &gen.pesoSpecifico, PesoSpecificoGenerico);
        edEG = EditDouble(pg, g, 1, 0, "Modulo elastico (E)", &gen.moduloElastico, EGenerico);
        edSnervamentoG =
            EditDouble(pg, g, 2, 0, "Tensione di snervamento", &gen.tensioneSnervamento, TensioneSnervamento);
        edAmmissibileG =
            EditDouble(pg, g, 3, 0, "Tensione ammissibile", &gen.tensioneAmmissibile, TensioneAmmissibile);
        g->setRowStretch(4, 1);
        PageControl1->addTab(pg, "Generico");
    }
    v->addLayout(Pulsanti());

    // The combos are filled before they are bound, so the bound grade index selects an existing
    // item.
    RiempiAcciai(QzCombo2, 0);
    RiempiAcciai(QzCombo1, 1);
    QzCombo3->SetVar(&d.classeCls, 1);
    QzCombo2->SetVar(&cls.tipoAcciaio, 1);
    QzCombo1->SetVar(&cls.tipoAcciaio, 1);
    RadioG2->SetVar(&diagramma_, 1);
    // Both steel combos show the one grade.
    QzCombo2->OnChange = [this](TQzCombo*) { QzCombo1->setCurrentIndex(QzCombo2->currentIndex()); };
    QzCombo1->OnChange = [this](TQzCombo*) { QzCombo2->setCurrentIndex(QzCombo1->currentIndex()); };

    // The material kind decides which tabs exist. C.A. shows only its own tab and locks the radio.
    // Any other value is forced to 1 or 2, which is also the tab index; for example, kind 2 opens
    // tab 2, Generico.
    const int kind = d.tipoMaterialePalo;
    if (kind == MATERIALE_CA) {
        PageControl1->setTabVisible(ACCIAIO, false);
        PageControl1->setTabVisible(GENERICO, false);
        PageControl1->setCurrentIndex(CA);
        RadioG1->setEnabled(false);
    } else {
        if (kind != 1 && kind != 2) d.tipoMaterialePalo = 1;
        RadioG1->SetVar(&d.tipoMaterialePalo, 1);
        PageControl1->setTabVisible(CA, false);
        PageControl1->setCurrentIndex(d.tipoMaterialePalo);
        RadioG1->OnClick = [this](TRadioG*) {
            const int k = p_.datiProgetto.tipoMaterialePalo;
            if (k == 1 || k == 2) PageControl1->setCurrentIndex(k);
        };
    }
    // From normativa 2 on, the Rck label carries the pressure unit.
    if (d.normativa >= 2) lbRck->setText("Rck " + QString::fromStdString(UnitLabel(PRESS1)));

    QzEdit7->OnExit = [this](TQzEdit*) { Moduli(); };
    QzEdit14->OnExit = [this](TQzEdit*) { Moduli(); };
    connect(btEPALI, &QPushButton::clicked, this, [this] { Moduli(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Moduli(); });
    // On a class change, rck is taken from the table at the validated class index, its edit is
    // refreshed, and the moduli are recomputed.
    QzCombo3->OnChange = [this](TQzCombo*) {
        p_.materiali[0].rck = ClassiCalcestruzzo[static_cast<size_t>(p_.datiProgetto.ClasseClsValida())].rck;
        QzEdit7->Aggiorna();
        Moduli();
    };
    connect(Button3, &QPushButton::clicked, this, [this] { ModificaAcciaio(0); });
    connect(Button4, &QPushButton::clicked, this, [this] { ModificaAcciaio(1); });
}

void TfrmMateriale::Moduli() {
    // Values typed but not yet committed are confirmed first, so ModuloElasticoCls works on what
    // is on screen; then the two modulus edits are refreshed.
    ConfermaEditDigitati(this);
    ModuloElasticoCls(p_.materiali[0], p_.datiProgetto, p_.opzSlu);
    edE->Aggiorna();
    edEfcm->Aggiorna();
}

// Each entry shows the name, resistenza1 and resistenza2, with the stresses in PRESS1 units and no
// decimals. The previous selection index is restored after the refill.
void TfrmMateriale::RiempiAcciai(TQzCombo* combo, int tabella) {
    const int sel = combo->currentIndex();
    combo->clear();
    for (const TIPOMETALLO& t : p_.acciai.tabelle[static_cast<size_t>(tabella)])
        combo->addItem(QString::fromStdString(t.nome.Str()) + "   " +
                       QString::fromStdString(FormatValue(t.resistenza1, PRESS1, 0)) + "  " +
                       QString::fromStdString(FormatValue(t.resistenza2, PRESS1, 0)));
    if (sel >= 0) combo->setCurrentIndex(sel);
}

void TfrmMateriale::ModificaAcciaio(int tabella) {
    const int i = p_.materiali[0].tipoAcciaio;
    // An invalid grade index leaves the tables untouched.
    if (i < 0 || i >= NumTipiAcciaio) return;
    TIPOMETALLO& riga = p_.acciai.tabelle[static_cast<size_t>(tabella)][static_cast<size_t>(i)];
    // TfrmDefAcciaio edits a copy, so cancelling that dialog leaves the table row as it was.
    TIPOMETALLO copia = riga;
    TfrmDefAcciaio dlg(this, &copia, i);
    if (EseguiModale(dlg) == QDialog::Rejected) return;
    if (i > 10) copia.resistenza1 = copia.resistenza2;
    riga = copia;
    // Only the combo that lists the edited table is rebuilt.
    RiempiAcciai(tabella == 0 ? QzCombo2 : QzCombo1, tabella);
}

void TfrmMateriale::done(int r) {
    TDialogoModale::done(r);
    // This runs on Annulla too; ComandoMateriali then restores the snapshot of materiali[0], which
    // undoes it.
    if (Trattenuto()) return;
    p_.materiali[0].diagrammaRottura = diagramma_ == 1 ? MATERIALE::DiagrammaKentPark : 0;
}

EsitoDialogo ComandoMateriali(QWidget* owner, Progetto& p) {
    // intero compares the two int32 values of a Copia snapshot.
    auto intero = [](int32_t a, int32_t b) { return a == b; };
    std::vector<CopiaRecord> materiali = {CopiaImmagine(p.materiali[0]), CopiaImmagine(p.materiali[1]),
                                          Copia(p.datiProgetto.tipoMaterialePalo, intero)};
    CopiaRecord classe = Copia(p.datiProgetto.classeCls, intero);
    CopiaRecord acciai = CopiaImmagine(p.acciai);
    EsitoDialogo esito;
    TfrmMateriale dlg(owner, p);
    if (EseguiModale(dlg) == QDialog::Rejected) {
        // Every snapshotted record is put back, because the dialog edited the project in place.
        for (const CopiaRecord& c : materiali) c.ripristina();
        classe.ripristina();
        acciai.ripristina();
        return esito;
    }
    esito.ok = true;
    bool cambiati = false;
    // A class change counts here only through its effect on the material records, since classe is
    // not in this list.
    for (const CopiaRecord& c : materiali) cambiati = cambiati || c.diverso();
    // A changed steel table sends MsgTutti. Otherwise a changed material record or material kind
    // sends MsgGraficaDatiAna, and no change sends nothing.
    const int bits = acciai.diverso() ? MsgTutti : cambiati ? MsgGraficaDatiAna : 0;
    if (bits) {
        SendDataChanged(bits, 0);
        esito.inviato = true;
    }
    return esito;
}
