/*
 * Edits the analysis options of shallow foundations. The main dialog holds the drained or
 * undrained choice and two checks, and each check has a button that opens a sub-dialog: bearing
 * capacity, or settlements and stresses. The settlements sub-dialog can in turn open the method
 * specifics, which edit soil parameters per layer. Checks and numeric edits are bound straight to
 * the project records. Radio choices wait in members until done() copies them back on acceptance,
 * except the settlement method, which is written at once. Each opener snapshots the records it
 * exposes and restores them if its dialog is rejected, so cancelling at any level undoes the edits
 * made inside it.
 */
#include "dialogs/ShallowOptionsDialogs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "controls/QzCheck.h"
#include "controls/QzGrid.h"
#include "controls/RadioG.h"
#include "core/DisplayNumber.h"
#include "core/Sinks.h"
#include "dialogs/PileOptionsDialogs.h"
#include "model/Project.h"

namespace {
// A copy of a list of records, compared record by record through their file images.
template <class T>
CopiaRecord CopiaLista(Lista<T>& live) {
    // The comparator treats two lists as equal only when their counts match and the records at
    // each index have identical file images. A reordered list therefore counts as changed.
    return Copia(live, [](const Lista<T>& a, const Lista<T>& b) {
        if (a.Count() != b.Count()) return false;
        for (int i = 0; i < a.Count(); ++i)
            if (ImmagineRecord(*a.Get(i)) != ImmagineRecord(*b.Get(i))) return false;
        return true;
    });
}

void Ripristina(const std::vector<CopiaRecord>& copie) {
    // Restores the copies in vector order, each back into the record it was taken from.
    for (const CopiaRecord& c : copie) c.ripristina();
}

TQzEdit* EditIntero(QWidget* parent, QGridLayout* g, int row, int col, const QString& caption, int32_t* var,
                    const CampoLimitato& campo) {
    // Zero decimals, and SetVar binds the edit to the caller's int32, so the typed value goes into
    // the project field.
    TQzEdit* e = EditNumerico(parent, g, row, col, caption, campo, 0);
    e->SetVar(var, nullptr, nullptr, 1);
    return e;
}

// A choice outside a list (from a damaged or foreign file) shows, and takes, the default.
int32_t Valido(int32_t v, int count, int32_t predefinito) { return v >= 0 && v < count ? v : predefinito; }

// The length unit label, appended to captions that name a length such as h.
QString Lung() { return QString::fromStdString(UnitLabel(LUNG1)); }
} // namespace

std::vector<CopiaRecord> CopieOpzioniSuperficiali(Progetto& p) {
    // The analysis condition is compared as a plain integer. The three option records are compared
    // by file image, and soils and layers by CopiaLista, so one set of copies covers everything
    // the main dialog and its sub-dialogs can touch.
    return {Copia(p.condizioneAnalisi.condizione, [](int32_t a, int32_t b) { return a == b; }),
            CopiaImmagine(p.opzPortanza), CopiaImmagine(p.opzCedimenti), CopiaImmagine(p.opzTensioni),
            CopiaLista(p.terreni), CopiaLista(p.strati)};
}

// ---- bearing capacity ---------------------------------------------------------------

TfrmOpzSupPortanza::TfrmOpzSupPortanza(QWidget* owner, Progetto& p, QPoint posizione)
    : TDialogoModale(owner, "Opzioni calcolo portanza", 302), p_(p) {
    OPZPORTANZA& o = p_.opzPortanza;
    // Each radio index is validated against its item count before display. For example, a stored
    // method of 12 with 10 items becomes 1 (Meyerhof). These members, not the record, take the
    // clicks until done().
    altezzaCuneo_ = Valido(o.altezzaCuneo, 2, 0);
    stratoEquivalente_ = Valido(o.stratoEquivalente, 3, 0);
    metodo_ = Valido(o.metodo, 10, 1);
    riduzioneSismica_ = Valido(o.riduzioneSismica, 3, 0);
    eccentricita_ = Valido(o.riduzioneEccentricita, 3, 1);
    rotturaLocale_ = Valido(o.riduzioneRotturaLocale, 3, 0);

    auto* g = new QGridLayout(this);
    chkFattoriForma = new TQzCheck("Considera i fattori di forma anche in presenza di carico inclinato (T>0)", this);
    // Checks and numeric edits write straight into the live record. Button1Click undoes them on
    // rejection by restoring its copy.
    chkFattoriForma->SetVar(&o.fattoriFormaInclinato, 1);
    chkPunzonamento = new TQzCheck("Meccanismo di punzonamento in presenza di falda", this);
    chkPunzonamento->SetVar(&o.punzonamentoFalda, 1);
    chkPiastra = new TQzCheck("Riduzione per comportamento a piastra  (B>2 m)", this);
    chkPiastra->SetVar(&o.comportamentoPiastra, 1);
    g->addWidget(chkFattoriForma, 0, 0, 1, 2);
    g->addWidget(chkPunzonamento, 1, 0, 1, 2);
    g->addWidget(chkPiastra, 2, 0, 1, 2);

    auto* scorr = new QGroupBox(" Scorrimento ", this);
    auto* gs = new QGridLayout(scorr);
    using namespace limiti_opzioni_sup;
    edSpintaPassiva = EditDouble(scorr, gs, 0, 0, "Partecipazione Spinta Passiva (%)", &o.spintaPassiva, SpintaPassiva);
    g->addWidget(scorr, 3, 0);

    auto* strato = new QGroupBox(" Strato Equivalente ", this);
    auto* gq = new QGridLayout(strato);
    rgAltezzaCuneo = new TRadioG(" Altezza del cuneo di rottura dal piano campagna ", strato);
    rgAltezzaCuneo->SetItems({"Automatica", "Assegnata   h " + Lung()});
    gq->addWidget(rgAltezzaCuneo, 0, 0);
    // Created without a grid and added beside the radio group by hand, so it lines up with the
    // "Assegnata" item.
    edH = EditNumerico(strato, nullptr, 0, 0, QString(), HCuneo);
    edH->SetVar(&o.hCuneo, nullptr, nullptr, 1);
    gq->addWidget(edH, 0, 1, Qt::AlignBottom);
    rgStratoEquivalente = new TRadioG(strato);
    rgStratoEquivalente->SetItems({"Media Aritmetica", "Media Pesata", "Criterio di Meyerhof"});
    gq->addWidget(rgStratoEquivalente, 1, 0, 1, 2);
    g->addWidget(strato, 4, 0, 2, 1);

    rgMetodo = new TRadioG(" Metodo di calcolo portanza ", this);
    rgMetodo->SetItems({"Terzaghi", "Meyerhof", "Hansen", "Vesic", "Brinch-Hansen", "EC-7  (Ed 1997)",
                        "EC-7  (Ed 2007)", "Maugeri && Novità (2004)", "Cascone (2006)", "Paolucci && Pecker(1997)"});
    g->addWidget(rgMetodo, 3, 1, 3, 1);

    auto* sis = new QGroupBox(this);
    auto* gz = new QGridLayout(sis);
    rgRiduzioneSismica = new TRadioG(" Riduzione sismica ", sis);
    rgRiduzioneSismica->SetItems(
        {"Nessuna", "Vesic  Riduzione angolo attrito (°)", "Sano   Coeff. intensità sismica (%)"});
    gz->addWidget(rgRiduzioneSismica, 0, 0, 3, 1);
    // The Vesic and Sano edits sit in rows 1 and 2, next to radio items 1 and 2, which enable
    // them.
    edVesic = EditNumerico(sis, nullptr, 0, 0, QString(), RiduzioneVesic);
    edVesic->SetVar(&o.riduzioneVesic, nullptr, nullptr, 1);
    edSano = EditNumerico(sis, nullptr, 0, 0, QString(), CoeffSano);
    edSano->SetVar(&o.coeffSano, nullptr, nullptr, 1);
    gz->addWidget(edVesic, 1, 1);
    gz->addWidget(edSano, 2, 1);
    edSismaSLU = EditDouble(sis, gz, 3, 0, "Coefficiente correttivo per l’effetto del sisma (SLU)", &o.coeffSismaSLU,
                            CoeffSismaSLU);
    edSismaSLE = EditDouble(sis, gz, 4, 0, "Coefficiente correttivo per l’effetto del sisma (SLE)", &o.coeffSismaSLE,
                            CoeffSismaSLE);
    g->addWidget(sis, 6, 0, 1, 2);

    rgEccentricita = new TRadioG(" Riduzione per eccentricità ", this);
    rgEccentricita->SetItems({"Nessuna", "Meyerhof", "Bowles"});
    g->addWidget(rgEccentricita, 7, 0);
    rgRotturaLocale = new TRadioG(" Riduzione per rottura locale o punzonamento del terreno ", this);
    rgRotturaLocale->SetItems({"Nessuna", "Terzaghi", "Vesic"});
    g->addWidget(rgRotturaLocale, 7, 1);
    g->addLayout(Pulsanti(), 8, 0, 1, 2);

    const std::pair<TRadioG*, int32_t*> radio[] = {{rgAltezzaCuneo, &altezzaCuneo_},
                                                   {rgStratoEquivalente, &stratoEquivalente_},
                                                   {rgMetodo, &metodo_},
                                                   {rgRiduzioneSismica, &riduzioneSismica_},
                                                   {rgEccentricita, &eccentricita_},
                                                   {rgRotturaLocale, &rotturaLocale_}};
    // Every radio group shows its member's value, and each click stores the new index and re-runs
    // Abilita(), because several edits depend on the chosen item.
    for (const auto& [rg, var] : radio) {
        rg->SetItemIndex(*var);
        rg->OnClick = [this, v = var](TRadioG* r) {
            *v = r->ItemIndex();
            Abilita();
        };
    }
    Abilita();
    adjustSize();
    move(posizione);
}

void TfrmOpzSupPortanza::Abilita() {
    // Whether bearing capacity is computed comes from the parent dialog's check, so it stays fixed
    // while this dialog is open.
    const bool on = p_.opzPortanza.calcoloPortanza != 0;
    for (QWidget* w : std::initializer_list<QWidget*>{chkFattoriForma, chkPunzonamento, chkPiastra, rgAltezzaCuneo,
                                                      rgStratoEquivalente, rgMetodo, rgRiduzioneSismica,
                                                      rgEccentricita, rgRotturaLocale})
        w->setEnabled(on);
    edSpintaPassiva->SetEnabled(on);
    // h can be edited only when the wedge height is "Assegnata" (index 1). Likewise Vesic needs
    // reduction 1 and Sano needs reduction 2.
    edH->SetEnabled(on && altezzaCuneo_ == 1);
    edVesic->SetEnabled(on && riduzioneSismica_ == 1);
    edSano->SetEnabled(on && riduzioneSismica_ == 2);
    // The two seismic correction coefficients stay editable even when bearing capacity is off.
    edSismaSLU->SetEnabled(true);
    edSismaSLE->SetEnabled(true);
}

void TfrmOpzSupPortanza::done(int r) {
    // The base runs first. If it reports Trattenuto() or the dialog was rejected, the radio
    // members are dropped and the record keeps its earlier choices.
    TDialogoModale::done(r);
    if (Trattenuto() || r == QDialog::Rejected) return;
    OPZPORTANZA& o = p_.opzPortanza;
    o.altezzaCuneo = altezzaCuneo_;
    o.stratoEquivalente = stratoEquivalente_;
    o.metodo = metodo_;
    o.riduzioneSismica = riduzioneSismica_;
    o.riduzioneEccentricita = eccentricita_;
    o.riduzioneRotturaLocale = rotturaLocale_;
}

// ---- settlement method specifics ------------------------------------------------------

namespace {
// The soil fields a page edits, each with the range of its column (wider
// than the soil window's but for A).
struct ColonnaSuolo {
    // Column caption; the hint is the longer description passed to SetColHeader.
    const char* header;
    const char* hint;
    int decimals;
    // Reference to the range object that ColonnaCampo applies to the column.
    const CampoLimitato& limiti;
    // Pointer to the TERRENOBASE member the column reads and writes, used as t->*campo in both
    // cell loading and editing.
    double TERRENOBASE::* campo;
};
// Returns the field columns of pages 0 to 3. Any other index, including a negative one, yields the
// static empty list, so callers loop over nothing instead of indexing out of range.
const std::vector<ColonnaSuolo>& ColonnePagina(int pagina) {
    using namespace limiti_terreno;
    static const std::vector<ColonnaSuolo> pagine[4] = {
        {{"Eed ", "Modulo edometrico", 2, EdTabella, &TERRENOBASE::Ed}},
        {{"RR", "Rapporto di ricompressione", 3, RRTabella, &TERRENOBASE::RR},
         {"RC", "Rapporto di compressione", 3, CRTabella, &TERRENOBASE::CR},
         {"OCR", "Grado di sovraconsolidazione", 2, OCRTabella, &TERRENOBASE::OCR}},
        {{"E ", "Modulo elastico", 2, ETabella, &TERRENOBASE::E}},
        {{"A", "Parametro pressioni interstiziali", 2, ATabella, &TERRENOBASE::A},
         {"Eu ", "Modulo elastico non drenato", 2, EuTabella, &TERRENOBASE::Eu},
         {"Eed ", "Modulo edometrico", 2, EdTabella, &TERRENOBASE::Ed}},
    };
    static const std::vector<ColonnaSuolo> nessuna;
    return pagina >= 0 && pagina < 4 ? pagine[pagina] : nessuna;
}
// Names of the per-layer methods. The per-layer choice column numbers its items from 1, so item k
// shows entry k-1.
const char* MetodiStrato[4] = {"Modulo edometrico", "Curva edometrica", "Elastico", "Skempton"};
} // namespace

TfrmSpecificheCed::TfrmSpecificheCed(QWidget* owner, Progetto& p)
    : TDialogoModale(owner, "Specifiche metodo calcolo cedimenti", 305), p_(p) {
    OPZCEDIMENTI& o = p_.opzCedimenti;
    auto* v = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    v->addWidget(PageControl1, 1);
    const char* titoli[7] = {"Edometrico (modulo)", "Edometrico (curva)", "Elasticità", "Skempton",
                             "Schmertmann", "Burland e Burbidge", "da Strato"};
    for (int k = 0; k < 7; ++k) {
        auto* pg = new QWidget;
        auto* pv = new QVBoxLayout(pg);
        auto* grid = new QzGrid(pg);
        // The grids array is indexed by page, and the page constants below index it directly.
        griglie[static_cast<size_t>(k)] = grid;
        pv->addWidget(grid, 1);
        // Only the Schmertmann and Burland pages get a long-term time edit. Each binds to its own
        // field and is stored in its own member.
        if (k == SCHMERTMANN || k == BURLAND) {
            auto* box = new QGroupBox("Cedimento lungo termine", pg);
            auto* gb = new QGridLayout(box);
            const CampoLimitato& tempo =
                k == BURLAND ? limiti_opzioni_sup::TempoBurland : limiti_opzioni_sup::TempoSchmertmann;
            TQzEdit* e = EditNumerico(box, gb, 0, 0, "Tempo  [anni]", tempo);
            e->SetVar(k == BURLAND ? &o.tempoBurland : &o.tempoSchmertmann, nullptr, nullptr, 1);
            gb->setColumnStretch(2, 1);
            pv->addWidget(box);
            (k == BURLAND ? edTempoBurland : edTempoSchmertmann) = e;
            if (k == BURLAND) {
                rgAzione = new TRadioG("Azione dei carichi sulla fondazione", pg);
                rgAzione->SetItems({"Statici", "Dinamici"});
                pv->addWidget(rgAzione);
            }
        }
        PageControl1->addTab(pg, titoli[k]);
    }
    v->addLayout(Pulsanti());

    // Builds the layer tables for the four method pages and the per-layer page. The two test pages
    // are built by hand below.
    for (int k : {MODULO, CURVA, ELASTICITA, SKEMPTON, DA_STRATO}) TabellaStrati(k);
    // The test tables (read-only).
    {
        QzGrid* g = griglie[SCHMERTMANN];
        g->SetVarCol(1, TINT, UDIM, 0, 0.0, 100.0);
        g->SetColHeader(1, "n°", taCenter);
        g->SetVarCol(2, TDOUBLE, LUNG1, 2, 0.0, 1e9);
        g->SetColHeader(2, "dz ", "Spessore strato qc costante", taCenter);
        g->SetVarCol(3, TDOUBLE, PRESS1, 2, 0.0, 1e9);
        g->SetColHeader(3, "qc ", "Pressione alla punta", taCenter);
        g->OnCellLoaded = [this](QzGrid*, int col, int row, QVariant& value) {
            // Grid rows are 1-based: row r shows test r-1, and a row with no test leaves the cell
            // empty. Column 1 shows the row number itself.
            const PROVACPT* c = p_.cpt.Get(row - 1);
            if (!c) return;
            value = col == 1 ? QVariant(row) : col == 2 ? QVariant(c->spessore) : QVariant(c->qc);
        };
        // The row count is set once from the current tests; RicaricaTabelle only refreshes these
        // two grids.
        g->SetDataRowCount(p_.cpt.Count());
    }
    {
        QzGrid* g = griglie[BURLAND];
        g->SetVarCol(1, TINT, UDIM, 0, 0.0, 100.0);
        g->SetColHeader(1, "n°", taCenter);
        g->SetVarCol(2, TDOUBLE, LUNG1, 2, 0.0, 1e9);
        g->SetColHeader(2, "z ", "Quota valore Nspt", taCenter);
        g->SetVarCol(3, TINT, UDIM, 0, 0.0, 1e9);
        g->SetColHeader(3, "Nspt", "Numero di colpi", taCenter);
        g->OnCellLoaded = [this](QzGrid*, int col, int row, QVariant& value) {
            const PROVASPT* s = p_.spt.Get(row - 1);
            if (!s) return;
            value = col == 1 ? QVariant(row) : col == 2 ? QVariant(s->quota) : QVariant(s->nspt);
        };
        g->SetDataRowCount(p_.spt.Count());
    }
    for (int k : {SCHMERTMANN, BURLAND}) {
        QzGrid* g = griglie[static_cast<size_t>(k)];
        g->SetWidthCol(1, 40);
        g->SetWidthCol(2, 80);
        g->SetWidthCol(3, 80);
        // The test tables are for reference only: every column is disabled and the grid is
        // read-only.
        for (int c = 1; c <= 3; ++c) g->SetColEnabled(c, false);
        g->SetReadOnly(true);
        FontTabella(g);
    }

    // Any stored value other than DINAMICI shows as "Statici". ChiusuraConsentita writes the
    // choice back.
    azione_ = o.azioneCarichi == OPZCEDIMENTI::DINAMICI ? 1 : 0;
    rgAzione->SetVar(&azione_, 1);

    // Only one page is ever shown. With the per-layer option set it is DA_STRATO. Otherwise it is
    // the page whose index equals the method, so method 4 shows "Schmertmann" and method 9 falls
    // back to MODULO.
    for (int k = 0; k < 7; ++k) PageControl1->setTabVisible(k, false);
    // A method outside the list shows the first page.
    const int pagina = o.metodoPerStrato ? DA_STRATO : (o.metodo >= 0 && o.metodo <= 5 ? o.metodo : MODULO);
    PageControl1->setTabVisible(pagina, true);
    PageControl1->setCurrentIndex(pagina);
    // Sets the layer row counts and fills every grid once before display.
    RicaricaTabelle();
    resize(620, 380);
}

void TfrmSpecificheCed::TabellaStrati(int pagina) {
    // Columns 1 and 2 (layer index and soil name) are the same on every layer page and cannot be
    // edited.
    QzGrid* g = griglie[static_cast<size_t>(pagina)];
    g->SetVarCol(1, TINT, UDIM, 0, 0.0, 100.0);
    g->SetColHeader(1, "n°", "Indice dello strato", taCenter);
    g->SetColEnabled(1, false);
    g->SetWidthCol(1, 40);
    g->SetVarCol(2, TSTRING, UDIM, 0, 0.0, 100.0);
    g->SetColHeader(2, "Terreno", taCenter);
    g->SetColEnabled(2, false);
    g->SetWidthCol(2, 120);
    // The per-layer page edits no soil field. It offers a four-item method choice in column 3 and
    // a read-only summary of that method's parameters in column 4.
    if (pagina == DA_STRATO) {
        g->SetVarCol(3, TINT, UDIM, 0, 0.0, 3.0);
        g->SetColHeader(3, "Metodo", "Metodo calcolo cedimento", taCenter);
        g->SetTipoCol(3, ctCombo);
        g->SetWidthCol(3, 120);
        g->SetVarCol(4, TSTRING, UDIM, 0, 0.0, 100.0);
        g->SetColHeader(4, "Parametri", "Parametri del metodo utilizzato", taCenter);
        g->SetColEnabled(4, false);
        g->SetWidthCol(4, 250);
        g->OnComboDropDown = [](QzGrid*, int, int, QVariant& count) { count = 4; };
        g->OnComboInit = [](QzGrid*, QComboBox* box, int, int) {
            if (box) box->setMaxVisibleItems(4);
        };
        g->OnComboCellLoaded = [](QzGrid*, QComboBox*, int, int item, QVariant& text) {
            if (item >= 1 && item <= 4) text = QString(MetodiStrato[item - 1]);
        };
    } else {
        const auto& colonne = ColonnePagina(pagina);
        // Field columns start at column 3. On the curve page, for example, RR, CR and OCR land in
        // columns 3, 4 and 5.
        for (size_t c = 0; c < colonne.size(); ++c) {
            const int n = static_cast<int>(c) + 3;
            ColonnaCampo(g, n, TDOUBLE, colonne[c].limiti, colonne[c].decimals);
            g->SetColHeader(n, colonne[c].header, colonne[c].hint, taCenter);
            g->SetWidthCol(n, 80);
        }
    }
    FontTabella(g);
    g->OnCellLoaded = [this, pagina, g](QzGrid*, int col, int row, QVariant& value) {
        // Row r shows layer r-1. The soil comes from the layer's Terreno() and may be missing, in
        // which case the field cells stay empty.
        const STRATO* s = p_.strati.Get(row - 1);
        if (!s) return;
        const TERRENOBASE* t = s->Terreno(p_.terreni);
        switch (col) {
        case 1:
            // The soil colour is masked to its low 24 bits and kept in the member colore_, whose
            // address goes to the grid with the cell. Each loaded row overwrites it. White marks a
            // layer without a soil.
            colore_ = t ? (t->colore & 0xFFFFFF) : clWhite;
            g->SetDataCol(1, row, value, &colore_);
            return;
        case 2: value = t ? QString::fromStdString(t->nome.Str()) : QString(); return;
        default: break;
        }
        if (pagina == DA_STRATO) {
            // A method outside 0..3 shows as 0.
            if (col == 3) value = (s->metodoCedimento >= 0 && s->metodoCedimento <= 3) ? s->metodoCedimento : 0;
            if (col == 4) value = Sommario(row - 1);
            return;
        }
        const auto& colonne = ColonnePagina(pagina);
        // Maps the column back to its field. On the curve page column 5 gives c = 2, which is OCR.
        // Columns beyond the list, or a missing soil, leave the cell unset.
        const size_t c = static_cast<size_t>(col - 3);
        if (t && c < colonne.size()) value = t->*(colonne[c].campo);
    };
    g->OnEndCellEdit = [this, pagina](QzGrid*, int col, int row, const QString& testo) {
        FineEdit(pagina, col, row, testo);
    };
}

// Builds the text of the summary column from the method stored on the layer. An unknown method
// falls to the default and shows Ed. A missing layer or soil gives an empty string.
QString TfrmSpecificheCed::Sommario(int strato) const {
    const STRATO* s = p_.strati.Get(strato);
    const TERRENOBASE* t = s ? s->Terreno(p_.terreni) : nullptr;
    if (!t) return QString();
    auto pr = [](double v) {
        return QString::fromStdString(FormatValue(v, PRESS1, 2)) + " " + QString::fromStdString(UnitLabel(PRESS1));
    };
    switch (s->metodoCedimento) {
    case CED_CURVA_EDOMETRICA:
        return QString::fromStdString("RR=" + FormatFixed(t->RR, 4) + " - CR=" + FormatFixed(t->CR, 4) +
                                      " - OCR=" + FormatFixed(t->OCR, 2));
    case CED_ELASTICO: return "E=" + pr(t->E);
    case CED_SKEMPTON:
        return QString::fromStdString("A=" + FormatFixed(t->A, 2) + " - Ed=") + pr(t->Ed) + " - Eu=" + pr(t->Eu);
    default: return "Ed=" + pr(t->Ed);
    }
}

void TfrmSpecificheCed::FineEdit(int pagina, int col, int row, const QString& testo) {
    STRATO* s = p_.strati.Get(row - 1);
    if (!s) return;
    QzGrid* g = griglie[static_cast<size_t>(pagina)];
    if (pagina == DA_STRATO) {
        // Only the method column is editable here. An unparsable text or an index outside 0..3
        // leaves the layer unchanged.
        if (col != 3) return;
        // A choice-list cell hands over the index of the chosen item.
        bool ok = false;
        const int m = testo.toInt(&ok);
        if (ok && m >= 0 && m <= 3) s->metodoCedimento = m;
        // Reloads every table, so the summary column follows the new method even when the edit was
        // rejected.
        RicaricaTabelle();
        return;
    }
    // The soil is looked up by the layer's index into the soil list, and the new value is written
    // into that shared soil record, so every layer using it changes.
    TERRENOBASE* t = p_.terreni.Get(s->terreno);
    const auto& colonne = ColonnePagina(pagina);
    const size_t c = static_cast<size_t>(col - 3);
    if (!t || c >= colonne.size()) return;
    g->GetDataCol(col, &(t->*(colonne[c].campo)));
    // Layers sharing the soil show the new value too.
    g->RefreshData();
}

void TfrmSpecificheCed::RicaricaTabelle() {
    // Row counts follow the current layer list. The test tables keep the counts set in the
    // constructor and are only refreshed.
    for (int k : {MODULO, CURVA, ELASTICITA, SKEMPTON, DA_STRATO}) {
        griglie[static_cast<size_t>(k)]->SetDataRowCount(p_.strati.Count());
        griglie[static_cast<size_t>(k)]->RefreshData();
    }
    griglie[SCHMERTMANN]->RefreshData();
    griglie[BURLAND]->RefreshData();
}

int TfrmSpecificheCed::PaginaVisibile() const {
    // The first visible tab. Since the constructor shows exactly one, this is the page of the
    // method; -1 only if every tab is hidden.
    for (int k = 0; k < 7; ++k)
        if (PageControl1->isTabVisible(k)) return k;
    return -1;
}

bool TfrmSpecificheCed::ChiusuraConsentita() {
    OPZCEDIMENTI& o = p_.opzCedimenti;
    // The load action is stored before any check, even when settlements are not computed. If the
    // caller rejects the dialog, its copy of the record undoes this.
    o.azioneCarichi = azione_ == 1 ? OPZCEDIMENTI::DINAMICI : OPZCEDIMENTI::STATICI;
    if (!o.calcoloCedimenti) return true;
    // The time checks follow the stored method, not the visible page. For example, method 5 with
    // tempoBurland 2.5 shows the message and keeps the dialog open; 3 or more passes.
    if (o.metodo == 5 && o.tempoBurland < 3) {
        MessageBoxAppOk("Nel metodo di Burland il fattore tempo deve essere maggiore di 3 anni.");
        return false;
    }
    if (o.metodo == 4 && o.tempoSchmertmann < 0.1) {
        MessageBoxAppOk("Nel metodo di Schmertmann il fattore tempo deve essere maggiore di 0.1 anni.");
        return false;
    }
    return true;
}

// ---- settlements and stresses -------------------------------------------------------------

TfrmOpzSupCedimenti::TfrmOpzSupCedimenti(QWidget* owner, Progetto& p, QPoint posizione)
    : TDialogoModale(owner, "Opzioni calcolo cedimenti e tensioni", 304), p_(p) {
    OPZCEDIMENTI& o = p_.opzCedimenti;
    OPZTENSIONI& t = p_.opzTensioni;
    // An invalid depth choice defaults to 1 ("Percentuale tensionale"), the points choice to 0 and
    // the stress method to 0.
    profondita_ = Valido(o.profonditaMassima, 2, 1);
    punti_ = Valido(o.puntiCalcolo, 2, 0);
    tensioni_ = Valido(t.metodo, 3, 0);
    // The method is validated in the live record itself, since rgMetodo and the specifics dialog
    // both read it there.
    o.metodo = Valido(o.metodo, 6, 0);

    auto* g = new QGridLayout(this);
    auto* prof = new QGroupBox("Profondità massima per il calcolo dei cedimenti", this);
    auto* gp = new QGridLayout(prof);
    rgProfondita = new TRadioG(prof);
    rgProfondita->SetItems({"Assegnato pari a  h  " + Lung(), "Percentuale tensionale"});
    gp->addWidget(rgProfondita, 0, 0, 2, 1);
    using namespace limiti_opzioni_sup;
    // Like edPercentuale, it is created without a grid and placed next to its radio item, which
    // enables it.
    edH = EditNumerico(prof, nullptr, 0, 0, QString(), H);
    edH->SetVar(&o.h, nullptr, nullptr, 1);
    edPercentuale = EditNumerico(prof, nullptr, 0, 0, QString(), Percentuale, 3);
    edPercentuale->SetVar(&o.percentuale, nullptr, nullptr, 1);
    gp->addWidget(edH, 0, 1);
    gp->addWidget(edPercentuale, 1, 1);
    g->addWidget(prof, 0, 0, 1, 2);

    rgMetodo = new TRadioG(" Metodo Calcolo Cedimenti ", this);
    rgMetodo->SetItems({"Edometrico Lineare", "Edometrico non  Lineare", "Elasticità", "Skempton",
                        "Schmertmann (qc)", "Burland (Nspt)"});
    g->addWidget(rgMetodo, 1, 0, 3, 1);
    auto* gs = new QGridLayout;
    lbStrisce = new QLabel("Numero di strisce:", this);
    edStrisce = EditNumerico(this, nullptr, 0, 0, QString(), NStrisce, 0);
    edStrisce->SetVar(&o.nStrisce, nullptr, nullptr, 1);
    gs->addWidget(lbStrisce, 0, 0);
    gs->addWidget(edStrisce, 0, 1);
    g->addLayout(gs, 1, 1);
    btSpecifiche = new QPushButton("Specifiche metodo  >>", this);
    btSpecifiche->setAutoDefault(false);
    g->addWidget(btSpecifiche, 2, 1);
    chkPerStrato = new TQzCheck("Imposta metodo per ogni strato", this);
    chkPerStrato->SetVar(&o.metodoPerStrato, 1);
    g->addWidget(chkPerStrato, 3, 1);

    rgPunti = new TRadioG(" Punti di calcolo ", this);
    rgPunti->SetItems({"Baricentro fondazione", "Baricentro fondazione e vertici"});
    g->addWidget(rgPunti, 4, 0);
    chkCompensata = new TQzCheck("Fondazione Compensata", this);
    chkCompensata->SetVar(&o.compensata, 1);
    g->addWidget(chkCompensata, 4, 1);

    auto* ten = new QGroupBox(this);
    auto* gt = new QGridLayout(ten);
    rgTensioni = new TRadioG("Calcolo tensioni", ten);
    rgTensioni->SetItems({"Boussinesq", "Westergaard",
                          "Diffusione imposta    Angolo rispetto alla verticale " +
                              QString::fromStdString(UnitLabel(ANGOLI))});
    gt->addWidget(rgTensioni, 0, 0, 2, 1);
    edAngolo = EditNumerico(ten, nullptr, 0, 0, QString(), AngoloTensioni, 1);
    edAngolo->SetVar(&t.angolo, nullptr, nullptr, 1);
    gt->addWidget(edAngolo, 1, 1);
    auto* disc = new QGroupBox("Discretizzazione griglia di carico ", ten);
    auto* gd = new QGridLayout(disc);
    // nB and nL are bound straight to the stress options as integers. Their product is checked
    // only on closing.
    edNB = EditIntero(disc, gd, 0, 0, "nB =", &t.nB, NB);
    edNL = EditIntero(disc, gd, 1, 0, "nL =", &t.nL, NL);
    gt->addWidget(disc, 0, 2, 2, 1);
    g->addWidget(ten, 5, 0, 1, 2);
    g->addLayout(Pulsanti(), 6, 0, 1, 2);

    rgProfondita->SetItemIndex(profondita_);
    rgProfondita->OnClick = [this](TRadioG* r) {
        profondita_ = r->ItemIndex();
        Abilita();
    };
    rgPunti->SetItemIndex(punti_);
    rgPunti->OnClick = [this](TRadioG* r) { punti_ = r->ItemIndex(); };
    rgTensioni->SetItemIndex(tensioni_);
    rgTensioni->OnClick = [this](TRadioG* r) {
        tensioni_ = r->ItemIndex();
        Abilita();
    };
    // The method is stored at once (the specifics show its page).
    rgMetodo->SetItemIndex(o.metodo);
    // A click with no selection (index below 0) leaves the stored method unchanged but still
    // re-applies the enabling.
    rgMetodo->OnClick = [this](TRadioG* r) {
        if (r->ItemIndex() >= 0) p_.opzCedimenti.metodo = r->ItemIndex();
        Abilita();
    };
    chkPerStrato->OnClick = [this](TQzCheck*) { Abilita(); };
    connect(btSpecifiche, &QPushButton::clicked, this, [this] { btSpecificheClick(); });
    Abilita();
    adjustSize();
    move(posizione);
}

void TfrmOpzSupCedimenti::Abilita() {
    const OPZCEDIMENTI& o = p_.opzCedimenti;
    // Whether settlements are computed comes from the parent dialog's check and cannot change
    // while this dialog is open.
    const bool on = o.calcoloCedimenti != 0;
    for (QWidget* w : std::initializer_list<QWidget*>{rgProfondita, rgMetodo, rgPunti, lbStrisce, btSpecifiche})
        w->setEnabled(on);
    edStrisce->SetEnabled(on);
    edH->SetEnabled(on && profondita_ == 0);
    edPercentuale->SetEnabled(on && profondita_ == 1);
    // The compensated foundation applies only to methods 0 to 3, and the per-layer option is
    // disabled for methods 4 and 5.
    chkCompensata->setEnabled(on && o.metodo >= 0 && o.metodo <= 3);
    // The angle edit depends only on the stress method being imposed diffusion (index 2), not on
    // the settlements check.
    edAngolo->SetEnabled(tensioni_ == 2);
    chkPerStrato->setEnabled(o.metodo != 4 && o.metodo != 5);
    const bool perStrato = o.metodoPerStrato != 0;
    // With per-layer methods on, Schmertmann and Burland cannot be chosen. The mirror rule above
    // keeps the per-layer check from being set while one of them is chosen.
    rgMetodo->Button(4)->setEnabled(!perStrato);
    rgMetodo->Button(5)->setEnabled(!perStrato);
}

void TfrmOpzSupCedimenti::btSpecificheClick() {
    // The specifics can change the settlement options, the soil parameters and the layers'
    // methods, so all three are copied and restored together if the specifics are cancelled.
    const std::vector<CopiaRecord> copie = {CopiaImmagine(p_.opzCedimenti), CopiaLista(p_.terreni),
                                            CopiaLista(p_.strati)};
    TfrmSpecificheCed dlg(this, p_);
    if (EseguiModale(dlg) == QDialog::Rejected) Ripristina(copie);
}

bool TfrmOpzSupCedimenti::ChiusuraConsentita() {
    // nB x nL bounds the grid of a rectangle or a circle; a strip takes nB
    // elements, which its own edit keeps within the bound.
    const OPZTENSIONI& t = p_.opzTensioni;
    // The product is taken in 64 bits, so large entries such as nB = nL = 100000 (1e10) are
    // compared correctly instead of overflowing int32. A grid of strips only skips the check.
    if (GrigliaCaricoSoloStrisce(p_) || int64_t{t.nB} * t.nL <= MaxElementiGriglia) return true;
    MessageBoxAppOk("Griglia di carico fuori dai limiti ammessi [nB x nL = 1.." + std::to_string(MaxElementiGriglia) +
                    "]");
    // Focus goes to nB so the user can correct the grid at once.
    edNB->setFocus();
    return false;
}

void TfrmOpzSupCedimenti::done(int r) {
    // As in the bearing dialog, the radio members reach the record only when the base does not
    // report Trattenuto() and the dialog was accepted.
    TDialogoModale::done(r);
    if (Trattenuto() || r == QDialog::Rejected) return;
    p_.opzCedimenti.profonditaMassima = profondita_;
    p_.opzCedimenti.puntiCalcolo = punti_;
    p_.opzTensioni.metodo = tensioni_;
}

// ---- the options ------------------------------------------------------------------------------

TfrmOpzSup::TfrmOpzSup(QWidget* owner, Progetto& p) : TDialogoModale(owner, "Opzioni Analisi", 30), p_(p) {
    auto* g = new QGridLayout(this);
    RadioG10 = new TRadioG(" Tipo Analisi ", this);
    RadioG10->SetItems({"Condizioni drenate", "Condizioni non drenate"});
    int32_t& tipo = p_.condizioneAnalisi.condizione;
    // Shifting by one lets Valido accept -1, 0 and 1. For example, 1 → Valido(2) → 1, while 5 →
    // Valido(6) → 0 → -1, which means no condition chosen.
    tipo = Valido(tipo + 1, 3, 0) - 1;  // -1 (none chosen), 0 or 1
    // The radio group and both checks are bound straight to the project records. The command's
    // copies restore them if this dialog is rejected.
    RadioG10->SetVar(&tipo, 1);
    g->addWidget(RadioG10, 0, 0, 1, 2);
    chkPortanza = new TQzCheck("Calcolo Portanza", this);
    chkPortanza->SetVar(&p_.opzPortanza.calcoloPortanza, 1);
    Button1 = new QPushButton("Imposta >>", this);
    chkCedimenti = new TQzCheck("Calcolo Cedimenti", this);
    chkCedimenti->SetVar(&p_.opzCedimenti.calcoloCedimenti, 1);
    Button4 = new QPushButton("Imposta >>", this);
    g->addWidget(chkPortanza, 1, 0);
    g->addWidget(Button1, 1, 1);
    g->addWidget(chkCedimenti, 2, 0);
    g->addWidget(Button4, 2, 1);
    // Without autoDefault, pressing Enter in the dialog reaches the dialog's own buttons instead
    // of opening a sub-dialog.
    for (QPushButton* b : {Button1, Button4}) b->setAutoDefault(false);
    g->addLayout(Pulsanti(), 3, 0, 1, 2);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
}

void TfrmOpzSup::Button1Click() {
    const CopiaRecord copia = CopiaImmagine(p_.opzPortanza);
    // The sub-dialog opens beside this one, at its top-right corner.
    TfrmOpzSupPortanza dlg(this, p_, frameGeometry().topRight());
    if (EseguiModale(dlg) == QDialog::Rejected) copia.ripristina();
}

void TfrmOpzSup::Button4Click() {
    // The stress options are copied together with the settlement ones because the same dialog
    // edits both. Soils and layers are copied because its specifics can change them.
    const std::vector<CopiaRecord> copie = {CopiaImmagine(p_.opzCedimenti), CopiaImmagine(p_.opzTensioni),
                                            CopiaLista(p_.terreni), CopiaLista(p_.strati)};
    TfrmOpzSupCedimenti dlg(this, p_, frameGeometry().topRight());
    if (EseguiModale(dlg) == QDialog::Rejected) Ripristina(copie);
}

EsitoDialogo ComandoOpzioniSuperficiali(QWidget* owner, Progetto& p) {
    // In pile mode the pile options are edited instead, and none of the copies below are taken.
    if (p.datiProgetto.modoFondazione == MODO_PALO) {
        return ComandoOpzioniPalo(owner, p);
    }
    // The stress options are copied by value before the dialog, so the final lambda can tell
    // whether they changed.
    const OPZTENSIONI tensioni = p.opzTensioni;
    return EseguiConConvenzione(
        [&] {
            TfrmOpzSup dlg(owner, p);
            return EseguiModale(dlg);
        },
        CopieOpzioniSuperficiali(p), MsgTutti, [&p, tensioni] {
            // Nothing is cleared when the stress options are unchanged. Otherwise the element
            // grids of the current foundation mode are cleared: every shallow foundation, or the
            // embankment.
            if (p.opzTensioni.IsEqual(tensioni)) return;
            // The element grids follow the new subdivisions when next built.
            if (p.datiProgetto.modoFondazione == MODO_SUPERFICIALI)
                for (cGeometriaSup& f : p.fondazioni) f.ClearElementi();
            else if (p.datiProgetto.modoFondazione == MODO_RILEVATO)
                p.rilevato.ClearElementi();
        });
}
