/*
 * The program's main window: a menu bar and a wrapping toolbar, both built from command captions,
 * with a painted child-window area and a status bar with a progress meter. Each menu item and each
 * button passes its caption to Esegui. Esegui runs the project commands itself (new, open, save,
 * mode and type changes) and hands the rest to the shared command table; afterwards it refreshes
 * the design-code label, saves changed settings and calls Abilita. Abilita recomputes which items
 * are enabled from the foundation mode and the analysis state. The constructor registers the
 * window in several process-wide hooks, and the destructor removes only those still pointing at
 * it. Data-changed events carry a bit mask that GestisciMessaggio turns into flags, cleared
 * analyses and recomputed envelopes.
 */
#include "app/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstdio>
#include <limits>

#include "app/Background.h"
#include "app/FlowLayout.h"
#include "app/ProjectWindows.h"
#include "app/Settings.h"
#include "controls/Commands.h"
#include "controls/OpenWindows.h"
#include "core/Sinks.h"
#include "model/AnalysisResults.h"
#include "model/DataFile.h"
#include "model/ErrorList.h"
#include "model/PileEnvelope.h"
#include "model/Project.h"
#include "model/SeismicSite.h"
#include "model/StatusFile.h"
#include "model/WorkPalo.h"
#include "platform/DataChangedEvent.h"
#include "platform/FileDialogs.h"
#include "platform/PathHelpers.h"
#include "platform/QtSinks.h"
#include "platform/Shell.h"
#include "platform/WindowTitles.h"

namespace {

// Used by both the open dialog and the save-as dialog.
const char* const FiltroZrq = "Dati ZORQ|*.zrq|Tutti i files|*.*";
const char* const DomandaSalvataggio = "Vuoi salvare i dati su file ?";
const char* const DomandaArchivi = "Vuoi mantenere gli archivi dei terreni e della stratigrafia ?";

// The commands the main window runs itself.
const QStringList CommandiPropri = {"Nuovo", "Apri", "File recenti >>", "Salva", "Salva con nome ...",
                                    "Opzioni lettura file", "Esci", "Dati generali", "Tipologia"};

// The toolbar: its buttons flow onto more rows when the window is narrow;
// painted with a gradient.
class BarraStrumenti : public QWidget {
public:
    explicit BarraStrumenti(QWidget* parent) : QWidget(parent) {
        setObjectName("ToolBarMenu");
        // Without an automatic background fill, the gradient painted in paintEvent is the
        // toolbar's only background.
        setAutoFillBackground(false);
    }
    // Designed: white to silver, top to bottom.
    int32_t da = 0xFFFFFF, a = 0xC0C0C0, direzione = 1;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        DisegnaGradiente(p, rect(), da, a, direzione);
    }
};

// The area of the child windows with the painted background.
class AreaSfondo : public QMdiArea {
public:
    explicit AreaSfondo(QWidget* parent) : QMdiArea(parent) { setObjectName("AreaFigli"); }
    // A one-shot hook. It is moved out and cleared before it runs, so it runs once even if its own
    // work causes another paint.
    std::function<void()> primoDisegno;
    std::function<void()> shiftClick;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(viewport());
        DisegnaSfondo(p, viewport()->rect(), Gradiente, ColoreFinestra);
        if (primoDisegno) {
            auto f = std::move(primoDisegno);
            primoDisegno = nullptr;
            f();
        }
    }
    // Shift + left click opens the colour dialog and is not passed on. Every other press goes to
    // QMdiArea as usual.
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && (e->modifiers() & Qt::ShiftModifier) && shiftClick) {
            shiftClick();
            return;
        }
        QMdiArea::mousePressEvent(e);
    }
};

// The pictures of the three foundation-mode buttons.
QIcon IconaModo(int modo) {
    // Mode 0 (the shallow-foundation button) draws a block on a wide slab, mode 1 (the pile
    // button) a cap on two shafts, and any other value (the embankment button) a soil trapezoid.
    // All three stand on the same ground strip.
    QPixmap pm(28, 28);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor terreno(181, 137, 88), cls(150, 150, 150);
    p.fillRect(QRect(0, 12, 28, 16), terreno.lighter(130));
    p.setPen(QPen(terreno.darker(150), 1));
    p.drawLine(0, 12, 28, 12);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(cls);
    if (modo == 0) {
        p.drawRect(QRect(9, 6, 10, 8));
        p.drawRect(QRect(4, 14, 20, 5));
    } else if (modo == 1) {
        p.drawRect(QRect(6, 6, 16, 5));
        p.drawRect(QRect(8, 11, 4, 16));
        p.drawRect(QRect(16, 11, 4, 16));
    } else {
        p.setBrush(terreno);
        QPainterPath path;
        path.moveTo(1, 12);
        path.lineTo(9, 3);
        path.lineTo(19, 3);
        path.lineTo(27, 12);
        path.closeSubpath();
        p.drawPath(path);
    }
    return QIcon(pm);
}

// The caption of a button on at most two lines (the hint keeps the whole text).
QString DueRighe(const QString& testo) {
    static const QMap<QString, QString> brevi = {
        {"Geometria fondazione superficiale", "Fondazione\nsuperficiale"},
        {"Combinazioni di carico", "Combinazioni\ndi carico"},
    };
    // The two long captions use fixed splits. Otherwise a text of at most 12 characters, or one
    // without a blank, stays as it is. Example: "Unità misura" has 12 characters and stays on one
    // line.
    if (brevi.contains(testo)) return brevi.value(testo);
    if (testo.size() <= 12 || !testo.contains(' ')) return testo;
    const int meta = static_cast<int>(testo.size()) / 2;
    int migliore = -1;
    for (int i = 0; i < testo.size(); ++i)
        if (testo[i] == ' ' && (migliore < 0 || std::abs(i - meta) < std::abs(migliore - meta))) migliore = i;
    QString r = testo;
    r[migliore] = '\n';
    return r;
}

}  // namespace

TfrmMain::TfrmMain(Progetto& p, QWidget* parent) : QMainWindow(parent), progetto(p) {
    setObjectName("frmMain");
    QFont f("Tahoma");
    f.setPointSize(8);
    setFont(f);

    auto* centro = new QWidget(this);
    auto* layout = new QVBoxLayout(centro);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setCentralWidget(centro);

    // CreaStato must run before the progress sink is given Meter and LabelM below, and CreaToolbar
    // before ToolBarMenu is added to the layout.
    CreaMenu();
    CreaToolbar();
    layout->addWidget(ToolBarMenu);
    auto* area = new AreaSfondo(centro);
    Area = area;
    layout->addWidget(Area, 1);
    CreaStato();
    layout->addWidget(Panel1);
    // The first paint only schedules PrimoDisegno through a zero timer. The About box and the
    // new-project dialog therefore open after the paint has finished, not from inside paintEvent.
    area->primoDisegno = [this] { QTimer::singleShot(0, this, [this] { PrimoDisegno(); }); };
    area->shiftClick = [this] { Colori(); };

    SetAreaFigli(Area);
    SetProprietarioComandi(this);
    SetOsservatoreFinestre([this] { QTimer::singleShot(0, this, [this] { Abilita(); }); }, this);
    // The receiver that was registered before is kept so the destructor can put it back.
    ricevitorePrecedente_ = SetDataChangedReceiver(this);
    progress_ = new QtProgressSink();
    progress_->SetControls(Meter, LabelM);
    SetProgressSink(progress_);

    // The constructor's order: program code, extension flag, progress hidden,
    // title, a new shallow-foundation project, design-code label, colours.
    TipoProgramma = 1;
    EstensioneDisattivata = 0;
    Meter->hide();
    LabelM->hide();
    ImpostaTitolo();
    // The project is first cleared with its archives, then reset to shallow-foundation mode,
    // before the design-code label reads its normativa.
    ClearProgetto(progetto, 1);
    ResetProgetto(progetto, MODO_SUPERFICIALI, 1);
    AggiornaNormativa();
    ImpostaColoriDefault();

    // The settings, and the recent list only beside them.
    if (LeggiImpostazioni()) LeggiFileRecenti();
    // Runs after the settings are read, so a stored toolbar gradient takes effect from the start.
    ApplicaGradienteToolbar();
    AggiornaTitolo();
    Abilita();
}

// Each hook is cleared only while it still points at this window, so a registration made by
// another owner is not undone.
TfrmMain::~TfrmMain() {
    TogliOsservatoreFinestre(this);
    if (DataChangedReceiver() == this) SetDataChangedReceiver(ricevitorePrecedente_.data());
    if (ProprietarioComandi() == this) SetProprietarioComandi(nullptr);
    if (AreaFigli() == Area) SetAreaFigli(nullptr);
    if (&Progress() == progress_) SetProgressSink(nullptr);
    delete progress_;
}

// ---- construction ----

QAction* TfrmMain::AggiungiVoce(QMenu* menu, const QString& caption) {
    QAction* a = menu->addAction(caption);
    // Captions are the keys of voci_, which Abilita walks through. A caption used twice would
    // leave the earlier item outside Abilita's reach.
    voci_[caption] = a;
    connect(a, &QAction::triggered, this, [this, caption] { Esegui(caption); });
    return a;
}

void TfrmMain::CreaMenu() {
    // The entry "-" becomes a separator, and every other entry becomes an item whose caption is
    // also its command.
    const std::vector<std::pair<QString, QStringList>> struttura = {
        {"&File", {"Nuovo", "Apri", "File recenti >>", "Salva", "Salva con nome ...", "Opzioni lettura file", "-", "Esci"}},
        {"&Dati",
         {"Dati generali", "NORMATIVA", "Materiali fondazione profonda", "Importa profilato", "-", "Terreni",
          "Stratigrafia", "Falda", "Prova S.P.T.", "Prova C.P.T.", "-", "Unità di misura"}},
        {"&Geometria",
         {"Tipologia", "Importa geometria e carichi file txt", "-", "Geometria fondazione superficiale",
          "Geometria fondazione profonda"}},
        {"Carichi", {"Condizioni di carico", "Importa carichi file txt", "-", "Combinazioni di carico", "Elenco combinazioni"}},
        {"Analisi",
         {"Avvia analisi", "-", "Importa Parametri Sismici", "Impostazione sisma", "-", "Opzioni fondazione superficiale",
          "Abachi fondazione superficiale", "Opzioni fondazione profonda", "Armature fondazione profonda",
          "Opzioni verifiche SLU", "Opzioni verifiche SLE", "-", "Azzera analisi"}},
        {"Risultati",
         {"Visualizza risultati", "-", "Risultati portanza fondazione superficiale",
          "Risultati cedimenti fondazione superficiale", "Risultati palo", "-", "Visualizza errori", "-", "Chiudi tutto"}},
        {"Relazione", {"Genera relazione", "Formato relazione"}},
        {"Window", {"Grafica", "Temi"}},
        {"&Help",
         {"Indice", "Manuale PDF", "Esempi di validazione", "Messaggi di Errore", "-", "Conversioni unità di misura", "-",
          "Informazioni"}},
    };
    for (const auto& [titolo, voci] : struttura) {
        QMenu* m = menuBar()->addMenu(titolo);
        menu_.push_back(m);
        for (const QString& v : voci) {
            if (v == "-")
                m->addSeparator();
            else
                AggiungiVoce(m, v);
        }
        // Enabled states are recomputed just before a menu drops down, so they reflect the current
        // project.
        connect(m, &QMenu::aboutToShow, this, [this] { Abilita(); });
    }
}

QToolButton* TfrmMain::AggiungiBottone(const QString& nome, const QString& hint, const QString& comando) {
    auto* b = new QToolButton(ToolBarMenu);
    b->setObjectName(nome);
    b->setToolTip(hint);
    b->setAutoRaise(true);
    b->setFixedSize(111, 34);
    b->setIconSize(QSize(28, 28));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The hint keeps the full text, while the caption may be split onto two lines by DueRighe.
    b->setText(DueRighe(hint));
    ToolBarMenu->layout()->addWidget(b);
    bottoni_.push_back({b, comando});
    // A button with an empty command calls Esegui(""), which returns at once. The mode buttons
    // below replace this connection.
    connect(b, &QToolButton::clicked, this, [this, comando] { Esegui(comando); });
    return b;
}

void TfrmMain::Separatore() {
    auto* s = new QFrame(ToolBarMenu);
    s->setFrameShape(QFrame::VLine);
    s->setFrameShadow(QFrame::Sunken);
    s->setFixedSize(6, 34);
    ToolBarMenu->layout()->addWidget(s);
}

void TfrmMain::CreaToolbar() {
    ToolBarMenu = new BarraStrumenti(this);
    // The layout is installed on the toolbar by taking it as its parent. AggiungiBottone adds to
    // ToolBarMenu->layout(), so this must come before the first button.
    new FlowLayout(ToolBarMenu, 2);
    QStyle* st = style();
    btNuovo = AggiungiBottone("btNuovo", "Nuovo", "Nuovo");
    btNuovo->setIcon(st->standardIcon(QStyle::SP_FileIcon));
    btApri = AggiungiBottone("btApri", "Apri", "Apri");
    btApri->setIcon(st->standardIcon(QStyle::SP_DialogOpenButton));
    btSalva = AggiungiBottone("btSalva", "Salva", "Salva");
    btSalva->setIcon(st->standardIcon(QStyle::SP_DialogSaveButton));
    btSalvaCome = AggiungiBottone("btSalvaCome", "Salva con nome", "Salva con nome ...");
    btSalvaCome->setIcon(st->standardIcon(QStyle::SP_DriveFDIcon));
    Separatore();
    btUnitaMisura = AggiungiBottone("btUnitaMisura", "Unità misura", "Unità di misura");
    btNorm = AggiungiBottone("btNorm", "Normativa", "NORMATIVA");
    PanelNorm = new QLabel(ToolBarMenu);
    PanelNorm->setObjectName("PanelNorm");
    PanelNorm->setFixedSize(216, 34);
    PanelNorm->setAlignment(Qt::AlignCenter);
    PanelNorm->setFrameShape(QFrame::Panel);
    PanelNorm->setFrameShadow(QFrame::Sunken);
    PanelNorm->setStyleSheet("QLabel#PanelNorm { background: white; color: #800000; }");
    PanelNorm->setToolTip("Normativa");
    // A click on the label is caught in eventFilter and runs "NORMATIVA".
    PanelNorm->installEventFilter(this);
    ToolBarMenu->layout()->addWidget(PanelNorm);
    btGeomSup = AggiungiBottone("btGeomSup", "Geometria fondazione superficiale", "Geometria fondazione superficiale");
    btGeomPalo = AggiungiBottone("btGeomPalo", "Geometria palo", "Geometria fondazione profonda");
    btMateriali = AggiungiBottone("btMateriali", "Materiali", "Materiali fondazione profonda");
    Separatore();
    btTerreni = AggiungiBottone("btTerreni", "Terreni", "Terreni");
    btStrati = AggiungiBottone("btStrati", "Stratigrafia", "Stratigrafia");
    btFalda = AggiungiBottone("btFalda", "Falda", "Falda");
    Separatore();
    btCondizioni = AggiungiBottone("btCondizioni", "Carichi", "Condizioni di carico");
    btCombinazioni = AggiungiBottone("btCombinazioni", "Combinazioni di carico", "Combinazioni di carico");
    Separatore();
    btOpzAna = AggiungiBottone("btOpzAna", "Opzioni analisi", "Opzioni fondazione superficiale");
    btAna = AggiungiBottone("btAna", "Analisi", "Avvia analisi");
    btAzzeraAna = AggiungiBottone("btAzzeraAna", "Azzera analisi", "Azzera analisi");
    Separatore();
    btGenRel = AggiungiBottone("btGenRel", "Relazione", "Genera relazione");
    btHelp = AggiungiBottone("btHelp", "Help", "Indice");
    Separatore();
    btGrafica = AggiungiBottone("btGrafica", "Risultati grafici", "Grafica");
    btGrafica->setText("Grafica");
    btGrafica->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Abilita sets the checked state to whether the graphics window is open, so a click's own
    // toggle does not last.
    btGrafica->setCheckable(true);
    Separatore();
    btFndSup = AggiungiBottone("btFndSup", "Fondazioni superficiali", "");
    btFndPro = AggiungiBottone("btFndPro", "Fondazione profonda", "");
    btRileva = AggiungiBottone("btRileva", "Rilevato", "");
    int modo = 0;
    for (QToolButton* b : {btFndSup, btFndPro, btRileva}) {
        b->setText(QString());
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setIcon(IconaModo(modo));
        b->setCheckable(true);
        // This drops the Esegui("") connection made by AggiungiBottone. The mode is captured by
        // value, so the buttons get modes 0, 1 and 2 in that order.
        b->disconnect(this);
        connect(b, &QToolButton::clicked, this, [this, modo] { SceltaModo(modo); });
        ++modo;
    }
    // The button of the graphics window shows whether it is open.
    btGrafica->disconnect(this);
    connect(btGrafica, &QToolButton::clicked, this, [this] { Esegui("Grafica"); });
}

void TfrmMain::CreaStato() {
    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFixedHeight(24);
    auto* l = new QHBoxLayout(Panel1);
    l->setContentsMargins(4, 1, 4, 1);
    Panel2 = new QLabel(QString::fromUtf8(TitoloProgrammaTesto), Panel1);
    Panel2->setObjectName("Panel2");
    Panel2->setFrameShape(QFrame::Panel);
    Panel2->setFrameShadow(QFrame::Sunken);
    l->addWidget(Panel2, 1);
    Panel3 = new QWidget(Panel1);
    Panel3->setObjectName("Panel3");
    Panel3->setFixedWidth(380);
    auto* l3 = new QHBoxLayout(Panel3);
    l3->setContentsMargins(0, 0, 0, 0);
    LabelM = new QLabel("Elaborazione 9999", Panel3);
    LabelM->setObjectName("LabelM");
    Meter = new QProgressBar(Panel3);
    Meter->setObjectName("Meter");
    Meter->setTextVisible(false);
    Meter->setStyleSheet("QProgressBar::chunk { background: #0080FF; }");
    l3->addWidget(LabelM);
    l3->addWidget(Meter, 1);
    l->addWidget(Panel3);
}

// An unknown caption gives nullptr, which callers test before use.
QAction* TfrmMain::Voce(const QString& caption) const { return voci_.value(caption, nullptr); }

bool TfrmMain::Proprio(const QString& caption) const { return CommandiPropri.contains(caption); }

// ---- title, label, colours ----

void TfrmMain::ImpostaTitolo() {
    // Until AggiornaTitolo runs, resize and show events leave the plain program title alone.
    titoloConPercorso_ = false;
    TitoloProgramma = TitoloProgrammaTesto;
    setWindowTitle(QString::fromStdString(TitoloProgramma));
    if (QAction* a = Voce("Esempi di validazione")) a->setVisible(false);
    if (QAction* a = Voce("Importa profilato")) a->setEnabled(false);
    // The help pages are beside the program, never in the current folder.
    SetHelpFile(CartellaProgramma() + "/doc/ZORQ.chm");
}

void TfrmMain::AggiornaTitolo() {
    titoloConPercorso_ = true;
    // On screen a long path gives way in its middle, so the title bar keeps
    // the program's name and the file name.
    const int larghezza = isVisible() ? width() : std::numeric_limits<int>::max();
    setWindowTitle(TitoloConPercorso(QString::fromStdString(TitoloProgramma), QString::fromStdString(FileLavoro),
                                     larghezza));
    // A project just opened or saved: the file dialogs start in its folder.
    if (!FileLavoro.empty() && FileLavoro != percorsoDialoghi_) SetCartellaDialoghi(FileLavoro);
    percorsoDialoghi_ = FileLavoro;
}

void TfrmMain::AggiornaNormativa() {
    static const char* const testi[] = {"DM 88 + DM 96 Tensioni Amm.", "DM 88 + DM 96 Stati Limite",
                                        "NORME TECNICHE 2008 - AP 1", "NORME TECNICHE 2008 - AP 2",
                                        "NORME TECNICHE 2018"};
    const int n = progetto.datiProgetto.normativa;
    // A value outside 0..4 leaves the previous text on the label.
    if (n >= 0 && n <= 4) PanelNorm->setText(testi[n]);
}

void TfrmMain::ApplicaGradienteToolbar() {
    auto* barra = static_cast<BarraStrumenti*>(ToolBarMenu);
    // A set toolbar flag takes the window gradient. Otherwise, once the colours have been changed,
    // the toolbar takes the stored defaults; before any change it keeps its white-to-silver
    // design.
    if (Gradiente.toolbar) {
        barra->da = Gradiente.coloreInizio;
        barra->a = Gradiente.coloreFine;
        barra->direzione = Gradiente.direzione;
    } else if (gradienteToolbarModificato_) {
        barra->da = ToolbarInizioDefault;
        barra->a = ToolbarFineDefault;
        barra->direzione = ToolbarDirezioneDefault;
    } else {
        barra->da = 0xFFFFFF;
        barra->a = 0xC0C0C0;
        barra->direzione = 1;
    }
    ToolBarMenu->update();
}

void TfrmMain::Colori() {
    // The copy is compared after the dialog, so only a real change clamps the band count, repaints
    // and saves.
    const GRADIENTE copia = Gradiente;
    if (!EseguiComando("Colori finestra principale", this)) return;
    // The dialog puts the copy back itself when cancelled; nothing changed then.
    if (Gradiente == copia) return;
    Gradiente.bande = std::clamp(Gradiente.bande, 1, GRADIENTE::MaxBande);
    gradienteToolbarModificato_ = true;
    Area->viewport()->update();
    ApplicaGradienteToolbar();
    SalvaImpostazioniSeCambiate();
}

QImage TfrmMain::Immagine() { return grab().toImage(); }

// ---- dispatch ----

void TfrmMain::Esegui(const QString& c) {
    // An empty command, the mode buttons' command, does nothing.
    if (c.isEmpty()) return;
    if (c == "Nuovo") Nuovo();
    else if (c == "Apri") Apri();
    else if (c == "File recenti >>") FileRecenti();
    else if (c == "Salva") Salva();
    else if (c == "Salva con nome ...") SalvaConNome();
    else if (c == "Opzioni lettura file") OpzioniLettura();
    else if (c == "Esci") close();
    else if (c == "Dati generali") DatiGenerali();
    else if (c == "Tipologia") Tipologia();
    else EseguiComando(c, this);
    // "Esci" may have closed the window and cleared the project. After that nothing is refreshed
    // or saved again.
    if (chiuso_) return;
    AggiornaNormativa();
    SalvaImpostazioniSeCambiate();
    Abilita();
}

bool TfrmMain::eventFilter(QObject* o, QEvent* e) {
    // A release on the label is consumed even when the label is disabled. It then runs nothing.
    if (o == PanelNorm && e->type() == QEvent::MouseButtonRelease) {
        if (PanelNorm->isEnabled()) Esegui("NORMATIVA");
        return true;
    }
    return QMainWindow::eventFilter(o, e);
}

// ---- the data-changed message ----

bool TfrmMain::event(QEvent* e) {
    if (e->type() == DataChangedEventType) {
        GestisciMessaggio(static_cast<DataChangedEvent*>(e)->WParam());
        return true;
    }
    const bool r = QMainWindow::event(e);
    if (e->type() == QEvent::WindowActivate) Abilita();
    // Resize and show refit the title to the new width, but only once a path title is in use.
    if ((e->type() == QEvent::Resize || e->type() == QEvent::Show) && titoloConPercorso_) AggiornaTitolo();
    return r;
}

void TfrmMain::GestisciMessaggio(int bits) {
    Progetto& p = progetto;
    if (bits & MsgBit(MSG_DATACNG)) p.datiModificati = 1;
    if (bits & MsgBit(MSG_AZZERAANA)) {
        p.datiModificati = 1;
        // Result windows of the current mode are closed before the analysis they show is cleared.
        ChiudiRisultati(p.datiProgetto.modoFondazione);
        AzzeraAnalisi(p);
        ResetGraficaSeAperta();
    }
    if (bits & MsgBit(MSG_GRAPH)) ResetGraficaSeAperta();
    if ((bits & MsgBit(MSG_AZZERAMODELLO)) && p.datiProgetto.nPali != 0 && !p.risultati.pali.empty()) {
        // The envelope is computed over the piles that have results. Example: nPali 4 with 3
        // results gives 3.
        const int n = std::min<int>(p.datiProgetto.nPali, static_cast<int>(p.risultati.pali.size()));
        AnalisiPalificata analisi(n, &p.risultati.pali);
        analisi.CalcolaInviluppo(p.risultati.inviluppo.inviluppo);
    }
    Abilita();
}

void TfrmMain::Abilita() {
    const Progetto& p = progetto;
    const int m = p.datiProgetto.modoFondazione;
    const bool A = p.datiProgetto.analisiEseguita != 0;
    // Modes follow the toolbar buttons: 0 shallow foundation, 1 pile, 2 embankment. A is true once
    // an analysis has been run.
    const bool sezioneGenerica = p.opzTipoPalo.geometria == SEZIONE_GENERICA;
    btFndSup->setChecked(m == 0);
    btFndPro->setChecked(m == 1);
    btRileva->setChecked(m == 2);
    btGrafica->setChecked(FinestraAperta(Finestra::Grafica) != nullptr);

    auto regola = [&](const QString& c) -> bool {
        if (c == "Importa carichi file txt") return m != 2;
        if (c == "Importa geometria e carichi file txt") return m == 0;
        if (c == "Azzera analisi" || c == "Visualizza risultati" || c == "Chiudi tutto") return A;
        if (c == "Risultati portanza fondazione superficiale") return m != 1 && p.opzPortanza.calcoloPortanza && A;
        if (c == "Risultati cedimenti fondazione superficiale") return m != 1 && p.opzCedimenti.calcoloCedimenti && A;
        if (c == "Risultati palo") return m == 1 && A;
        if (c == "Prova S.P.T." || c == "Geometria fondazione superficiale" || c == "Opzioni fondazione superficiale" ||
            c == "Impostazione sisma" || c == "Importa Parametri Sismici")
            return m == 0 || m == 2;
        if (c == "Abachi fondazione superficiale") return m == 0;
        if (c == "Geometria fondazione profonda" || c == "Materiali fondazione profonda" || c == "Importa profilato" ||
            c == "Opzioni fondazione profonda" || c == "Opzioni verifiche SLU")
            return m == 1;
        if (c == "Armature fondazione profonda" || c == "Opzioni verifiche SLE") return m == 1 && !sezioneGenerica;
        if (c == "Elenco combinazioni") return p.datiProgetto.nCombinazioniCalcolo != 0;
        return true;
    };
    // An item is enabled when its mode rule allows it and, for commands not run by this window,
    // when the command table enables it. This window's own commands skip the table.
    auto abilitato = [&](const QString& c) { return regola(c) && (Proprio(c) || Comandi().Abilitato(c)); };
    for (auto it = voci_.begin(); it != voci_.end(); ++it) it.value()->setEnabled(abilitato(it.key()));
    for (const Bottone& b : bottoni_) {
        // The mode buttons carry no command and keep their enabled state.
        if (b.comando.isEmpty()) continue;
        // "Opzioni analisi" runs the pile options in pile mode, so it follows
        // that command there.
        const bool opzioniPalo = b.bottone == btOpzAna && m == 1;
        b.bottone->setEnabled(abilitato(opzioniPalo ? QStringLiteral("Opzioni fondazione profonda") : b.comando));
    }
    PanelNorm->setEnabled(abilitato("NORMATIVA"));
}

// ---- first paint, closing ----

void TfrmMain::PrimoDisegno() {
    // Runs once, even if several first paints were scheduled. It then opens the About box and
    // starts a new job that keeps no archives.
    if (primoDisegno_) return;
    primoDisegno_ = true;
    if (qEnvironmentVariableIsSet("ZORQ_TRACCIA")) fprintf(stderr, "zorq: finestra principale aperta\n");
    EseguiComando("Informazioni", this);
    NuovoLavoro(false);
}

void TfrmMain::Chiudi() {
    // This flag makes the next close skip the save question.
    chiusuraSenzaDomanda_ = true;
    close();
}

void TfrmMain::closeEvent(QCloseEvent* e) {
    // A second close of an already closed window is accepted without repeating the cleanup.
    if (chiuso_) {
        e->accept();
        return;
    }
    if (!chiusuraSenzaDomanda_ && !ChiediSalvataggio(TitoloProgramma)) {
        e->ignore();
        return;
    }
    chiusuraSenzaDomanda_ = false;
    // The order is: windows closed, recent list and settings saved, analysis and project cleared,
    // then Chiusa emitted last.
    ChiudiFinestre(progetto.datiProgetto.modoFondazione);
    SalvaFileRecenti();
    SalvaImpostazioni();
    AzzeraAnalisi(progetto);
    ClearProgetto(progetto, 1);
    chiuso_ = true;
    e->accept();
    emit Chiusa();
}

// ---- project commands ----

bool TfrmMain::ChiediSalvataggio(const std::string& caption) {
    // Returns true when the caller may go on. Yes goes on only if the save succeeded, No goes on
    // without saving, and Cancel stops.
    if (!progetto.datiModificati) return true;
    const int r = MessageBoxApp(DomandaSalvataggio, MB_YESNOCANCEL | MB_ICONQUESTION, caption);
    if (r == IDCANCEL) return false;
    if (r == IDYES) return Salva();
    return true;
}

void TfrmMain::Nuovo() {
    if (MessageBoxApp("Avviare un nuovo lavoro ?", MB_YESNO | MB_ICONQUESTION, TitoloProgramma) != IDYES) return;
    if (!ChiediSalvataggio(TitoloProgramma)) return;
    NuovoLavoro(true);
}

void TfrmMain::NuovoLavoro(bool ask) {
    Progetto& p = progetto;
    ChiudiFinestre(p.datiProgetto.modoFondazione);
    SendDataChanged(MsgTutti, 0);
    bool keep = false;
    // The second argument of ClearProgetto and ResetProgetto is 0 when the archives are kept and 1
    // when they are cleared. Without a question, as at startup, they are always cleared.
    if (ask) keep = MessageBoxApp(DomandaArchivi, MB_YESNO | MB_ICONQUESTION, TitoloProgramma) == IDYES;
    ClearProgetto(p, keep ? 0 : 1);
    ResetProgetto(p, MODO_SUPERFICIALI, keep ? 0 : 1);
    FileLavoro.clear();
    StatusFileProgetto().SetCartella(std::string());
    AggiornaNormativa();
    AggiornaTitolo();
    Abilita();

    const std::string ultimo = UltimoFileRecente();
    int risultato = TfrmNuovo::ANNULLA;
    {
        // The dialog lives in its own block, so it is destroyed before the chosen follow-up opens
        // other windows.
        TfrmNuovo dlg(this, p.datiGenerali, ultimo, !ultimo.empty());
        if (qEnvironmentVariableIsSet("ZORQ_TRACCIA"))
            QTimer::singleShot(0, &dlg, [] { fprintf(stderr, "zorq: Nuovo Lavoro\n"); });
        risultato = dlg.exec();
    }
    FileLavoro.clear();
    // The fresh project counts as unchanged whatever the dialog did, so the next command asks
    // nothing.
    p.datiModificati = 0;
    switch (risultato) {
    case TfrmNuovo::RECENTE:
        if (ListaFileRecenti.presente) FileRecenti();
        break;
    case TfrmNuovo::CREA: EseguiComando("Grafica", this); break;
    case TfrmNuovo::ESISTENTE: Apri(); break;
    case TfrmNuovo::ULTIMO:
        if (!ultimo.empty())
            ApriLavoro(ultimo);
        else
            Chiudi();
        break;
    // Cancelling, or picking the last file when none is known, closes the program without the save
    // question.
    default: Chiudi(); break;
    }
    Abilita();
}

void TfrmMain::Apri() {
    if (!ChiediSalvataggio("Apertura file")) return;
    const std::string scelto = Dialoghi().ApriFile(this, "Apri", FiltroZrq);
    if (scelto.empty()) return;
    ApriLavoro(scelto);
}

bool TfrmMain::ApriLavoro(const std::string& path) {
    Progetto& p = progetto;
    ChiudiFinestre(p.datiProgetto.modoFondazione);
    // A failed read leaves the open project, its name, folder and caption.
    StatusFile sf = StatusFileProgetto();
    sf.Read(path);
    int32_t vecchio = 0;
    if (!ReadDati(p, sf, path, vecchio)) {
        Abilita();
        return false;
    }
    StatusFileProgetto() = sf;
    FileLavoro = path;
    if (vecchio) {
        // An old single-file project becomes a project folder beside it.
        FileLavoro = StatusFile::AddToFileName(path, "_16", 1);
        if (SalvaLavoroCome(false, false)) {
            ScriviKorbat(StatusFileProgetto().Cartella(), Korbata());
        } else {
            // Not converted: the project stays open without a name, to be saved.
            FileLavoro.clear();
            StatusFileProgetto().SetCartella(std::string());
            p.datiModificati = 1;
            AggiornaTitolo();
            AggiornaNormativa();
            Abilita();
            // The conversion failed, yet the opened data stays. The result is true, the project is
            // unnamed and marked modified, and the recent list is not updated.
            return true;
        }
    } else {
        StatusFileProgetto().CheckSubDirs(1);
    }
    AggiornaTitolo();
    AggiornaNormativa();
    AggiornaFileRecenti(FileLavoro);
    if (auto* dg = qobject_cast<TfrmDatiGen*>(FinestraAperta(Finestra::DatiGen))) dg->Aggiorna();
    Abilita();
    if (ApriGrafica) EseguiComando("Grafica", this);
    return true;
}

bool TfrmMain::Salva() {
    if (FileLavoro.empty()) return SalvaLavoroCome(true, true);
    // Only a return value of exactly 1 from WriteDati counts as saved.
    return WriteDati(progetto, StatusFileProgetto()) == 1;
}

bool TfrmMain::SalvaLavoroCome(bool copia, bool ask) {
    std::string nome = FileLavoro;
    if (ask) {
        // When EstensioneDisattivata is set, no default extension is passed to the dialog.
        nome = Dialoghi().SalvaFile(this, "Salva con nome", FiltroZrq, EstensioneDisattivata ? "" : "zrq", FileLavoro);
        if (nome.empty()) return false;
    }
    // Without a dialog, a project that has no name cannot be saved.
    if (nome.empty()) return false;
    // The new folder and status file on a copy; the project takes its new
    // folder, name and caption only once its data file is written there.
    // What was made for it goes again when that fails (a status file would
    // name a project that cannot be opened, a folder would be "già esiste"
    // to the next try); what the chosen folder held before stays.
    StatusFile nuovo = StatusFileProgetto();
    CreazioniSalvaConNome creati;
    if (!PreparaSalvaConNome(nuovo, nome, copia ? 1 : 0, &creati)) return false;
    if (WriteDati(progetto, nuovo) != 1) {
        RimuoviCreazioni(creati);
        return false;
    }
    StatusFileProgetto() = nuovo;
    FileLavoro = nome;
    AggiornaTitolo();
    AggiornaFileRecenti(FileLavoro);
    return true;
}

void TfrmMain::FileRecenti() {
    if (!ListaFileRecenti.presente) return;
    int index = -1;
    {
        TfrmFileRecenti dlg(this, ListaFileRecenti.voci, index);
        dlg.exec();
    }
    // The index set by the dialog is checked, so a cancelled or out-of-range choice opens nothing.
    if (index < 0 || index >= static_cast<int>(ListaFileRecenti.voci.size())) return;
    const std::string path = ListaFileRecenti.voci[static_cast<size_t>(index)];
    // The save question comes after the choice, so cancelling it leaves the open project as it
    // was.
    if (!ChiediSalvataggio(TitoloProgramma)) return;
    ApriLavoro(path);
}

void TfrmMain::OpzioniLettura() {
    TfrmOpzLettura dlg(this);
    dlg.exec();
    SalvaImpostazioniSeCambiate();
}

void TfrmMain::DatiGenerali() {
    MostraFinestra(Finestra::DatiGen, [this]() -> QWidget* { return new TfrmDatiGen(this, progetto.datiGenerali); });
}

// ---- foundation mode ----

void TfrmMain::SceltaModo(int modo) {
    DATIPROGETTO& dp = progetto.datiProgetto;
    const int precedente = dp.modoFondazione;
    if (precedente != modo) {
        // If the save question is cancelled the mode stays. Abilita then unchecks the clicked
        // button again.
        if (ChiediSalvataggio(TitoloProgramma)) {
            dp.modoFondazione = modo;
            CambiaTipologia(precedente);
            // CambiaTipologia sets tipoDatiCpt to 0, so the pile value must be written after it.
            progetto.datiProgetto.tipoDatiCpt = modo == MODO_PALO ? 1 : 0;
        }
    }
    AggiornaNormativa();
    Abilita();
}

void TfrmMain::Tipologia() {
    DATIPROGETTO& dp = progetto.datiProgetto;
    const int precedente = dp.modoFondazione;
    int scelto = precedente;
    int risultato = QDialog::Rejected;
    {
        TfrmTipologia dlg(this, precedente);
        risultato = dlg.exec();
        // The chosen type is read while the dialog still exists.
        scelto = dlg.Tipo();
    }
    if (risultato == QDialog::Rejected) return;
    if (scelto != precedente) {
        if (!ChiediSalvataggio(TitoloProgramma)) return;
        progetto.datiProgetto.modoFondazione = scelto;
        CambiaTipologia(precedente);
    }
    // This also runs when pile mode was kept, setting tipoDatiCpt to 1 again.
    if (scelto == MODO_PALO) progetto.datiProgetto.tipoDatiCpt = 1;
    Abilita();
}

void TfrmMain::CambiaTipologia(int modoPrecedente) {
    Progetto& p = progetto;
    const int modo = p.datiProgetto.modoFondazione;
    // Windows of the previous mode are closed, because the new mode may not have them.
    ChiudiFinestre(modoPrecedente);
    SendDataChanged(MsgTutti, 0);
    const bool keep = MessageBoxApp(DomandaArchivi, MB_YESNO | MB_ICONQUESTION, TitoloProgramma) == IDYES;
    ClearProgetto(p, keep ? 0 : 1);
    ResetProgetto(p, modo, keep ? 0 : 1);
    if (keep)
        for (STRATO& s : p.strati) s.coeffSpinta = 0;
    if (modo == MODO_PALO) ResetPressioniLimite(p);
    p.datiProgetto.tipoDatiCpt = 0;
    AggiornaNormativa();
}
