// The graphics window itself: its toolbars, menus and layout, the enabling
// of its buttons, the painting of the view with the outlines of what is
// dragged, the view commands of the right-hand toolbar, the combination
// scroll, the captions, and the routing of the mouse to the picks of the
// views (section point, footing, caption, soil label, chart title, stress
// cursor). Navigation, output, the stress options, the pile toolbar and the
// pile sheet live beside it in FrmGrafica*.cpp.
// This file is long because the window builds some ninety controls and
// routes the commands and the picks of every view, parts that share the
// window's private state.
#include "graphics/FrmGrafica.h"

#include <QApplication>
#include <QCloseEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>
#include <cmath>

#include "compute/StressProfiles.h"
#include "controls/Commands.h"
#include "controls/MessageWindows.h"
#include "controls/OpenWindows.h"
#include "core/Sinks.h"
#include "core/Units.h"
#include "core/Utility.h"
#include "graphics/CaptionDialog.h"
#include "graphics/CaptionListWindow.h"
#include "graphics/Captions.h"
#include "graphics/CombinationDetails.h"
#include "graphics/DiagrammaC.h"
#include "graphics/DrawUtility.h"
#include "graphics/DrawingOptionDialogs.h"
#include "graphics/FailureMechanism.h"
#include "graphics/PittoriGrafica.h"
#include "graphics/QzDxf.h"
#include "graphics/ViewExtents.h"
#include "graphics/VisteGrafica.h"
#include "model/CombinationFactors.h"
#include "model/Project.h"
#include "platform/ActiveWindow.h"
#include "platform/FileDialogs.h"
#include "platform/QtCanvas.h"
#include "platform/RecordingCanvas.h"

namespace {
// Adds a checkable or plain tool button that shows text only. The hint becomes the tooltip and,
// with surrounding spaces trimmed, also the text ("Pianta " shows as "Pianta"). Callers that want
// a shorter label set the text again afterwards, as with "Car." and "Opz.". The object name is the
// one the rest of the window uses to find the button.
QToolButton* Bottone(QToolBar* bar, const char* nome, const QString& hint, bool checkable = false) {
    auto* b = new QToolButton(bar);
    b->setObjectName(nome);
    b->setToolTip(hint);
    b->setText(hint.trimmed());
    b->setCheckable(checkable);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addWidget(b);
    return b;
}

// Shows or hides a button of a toolbar. The toolbar lays its items out by
// their actions and shows or hides the widgets itself (those that find no
// room go to its overflow), so the button's own visibility is never set: a
// widget shown or hidden behind the toolbar's back is undone at its next
// layout, which would ask for the next one without end. The layout runs at
// once, so the button reads as shown or hidden on return.
void MostraInBarra(QWidget* w, bool visibile) {
    // The toolbar places its items by action, so the action that carries `w` has to be found
    // before anything is shown or hidden.
    auto* bar = qobject_cast<QToolBar*>(w->parentWidget());
    QAction* azione = nullptr;
    if (bar)
        for (QAction* a : bar->actions())
            if (bar->widgetForAction(a) == w) {
                azione = a;
                break;
            }
    // If `w` is not on a toolbar, or no action of the toolbar carries it, its own visibility is
    // set. This happens only when the visibility relative to its parent differs, so no show or
    // hide event is sent for nothing.
    if (!azione) {
        if (w->isVisibleTo(w->parentWidget()) != visibile) w->setVisible(visibile);
        return;
    }
    // If the visibility is already what was asked for, the function returns before any relayout is
    // requested.
    if (azione->isVisible() == visibile) return;
    azione->setVisible(visibile);
    if (bar->layout()) bar->layout()->activate();
}

// Adds a named menu entry, optionally checkable; the window keeps the returned action where it
// needs to show, hide or check it.
QAction* Voce(QMenu* menu, const char* nome, const QString& testo, bool checkable = false) {
    QAction* a = menu->addAction(testo);
    a->setObjectName(nome);
    a->setCheckable(checkable);
    return a;
}

// Default texts of the first caption of a view.
std::string TestoDidascaliaVista(int vista, int numero) {
    // View numbers 9 and 10 share one text, as do 22 and 23. Any number not listed falls back to
    // "Disegno " plus `numero`. btDidaClick passes the caption count plus one, so with four
    // captions already in the list an unlisted view starts as "Disegno 5".
    switch (vista) {
    case 0: return "Pianta";
    case 1: return "Stratigrafia";
    case 2: return "Diagramma Qult-B (L)";
    case 3: return "Diagramma Qult-B (D)";
    case 4: return "Diagramma Qult-D (L/B)";
    case 5: return "Diagramma Ced-N (B)";
    case 6: return "Diagramma Ced-N (L)";
    case 7: return "Diagramma Ced-N (L/B)";
    case 8: return "Cuneo di rottura";
    case 9:
    case 10: return "Solido delle pressioni";
    case 11: return "Andamento delle tensioni verticali - Sez X-X";
    case 12: return "Andamento delle tensioni verticali - Sez Y-Y";
    case 13: return "Andamento delle tensioni orizzontali - Sez X-X";
    case 14: return "Andamento delle tensioni orizzontali - Sez Y-Y";
    case 15: return "Bulbo delle tensioni - Sez X-X ";
    case 16: return "Bulbo delle tensioni - Sez Y-Y";
    case 17: return "Cedimenti";
    case 20: return "Sollecitazioni limite palo";
    case 21: return "Sollecitazioni esercizio palo";
    case 22:
    case 23: return "Diagramma carico-cedimento palo";
    case 24: return "Armature palo";
    default: return "Disegno " + std::to_string(numero);
    }
}

// The first caption of the view under (x, y) shown in every combination or
// in the given one; -1 none.
int DidascaliaInPunto(const Lista<DIDASCALIA>& list, int x, int y, int vista, int combinazione) {
    // The list is searched in order, so where boxes overlap the earlier caption wins. Null entries
    // are skipped. A caption whose combination is -1 matches every combination.
    for (int i = 0; i < list.Count(); ++i) {
        const DIDASCALIA* d = list.Get(i);
        if (d && d->vista == vista && (d->combinazione == -1 || d->combinazione == combinazione) &&
            d->box.Contains(x, y))
            return i;
    }
    return -1;
}

}  // namespace

// Returns a reference to a function-local static, so the editor that btDidaClick calls can be
// replaced from outside. The default opens the caption dialog and returns its result; btDidaClick
// adds the caption only when that result is 1.
std::function<int(DIDASCALIA*)>& EditorNuovaDidascalia() {
    static std::function<int(DIDASCALIA*)> editor = [](DIDASCALIA* d) {
        int flag = 0;
        return EditCaptionDialog(d, 78, &flag, 0);
    };
    return editor;
}

void RegistraFinestraCollegata(std::function<void()> chiudi) {
    // Empty functions are not stored, so ChiudiFinestreCollegate can call every entry without
    // checking it first.
    if (chiudi) Pittori().finestreCollegate.push_back(std::move(chiudi));
}

void ChiudiFinestreCollegate() {
    // The loop runs over a copy, so it does not depend on the close callbacks leaving
    // Pittori().finestreCollegate unchanged while they run.
    const auto chiusure = Pittori().finestreCollegate;
    for (const auto& chiudi : chiusure) chiudi();
    // The combination details window is not in the registered list and is closed here on its own.
    if (frmDettagliCombinazione) frmDettagliCombinazione->close();
}

TfrmGrafica::TfrmGrafica(Progetto& p, QWidget* owner) : QWidget(owner, Qt::Window), M(p) {
    // The frames of the views the model fits.
    RegistraVisteGrafica();
    // The window frees itself when closed; the destructor then unhooks the data-change reset and
    // closes the side windows it owns.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("TfrmGrafica");
    setWindowTitle("Grafica");
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    // With mouse tracking on, mouseMoveEvent also arrives with no button pressed. That feeds the
    // coordinate read-out in Panel1 and the live stress reading.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);

    // The right-hand bar is used outside pile mode. It is placed by hand in Disponi, not by a
    // layout, so its width is read from its size hint.
    TBRight = new QToolBar(this);
    TBRight->setObjectName("TBRight");
    TBRight->setOrientation(Qt::Vertical);
    sbPiantaSup = Bottone(TBRight, "sbPiantaSup", "Pianta", true);
    sbSezioneSup = Bottone(TBRight, "sbSezioneSup", "Stratigrafia", true);
    sbpuntis = Bottone(TBRight, "sbpuntis", "Pianta sondaggi", true);
    sbstrati = Bottone(TBRight, "sbstrati", "Stratigrafia", true);
    sbsezy = Bottone(TBRight, "sbsezy", "Sez X", true);
    sbsezx = Bottone(TBRight, "sbsezx", "Sez Y", true);
    TBRight->addSeparator();
    sbCuneoRottura = Bottone(TBRight, "sbCuneoRottura", "Cuneo", true);
    sbSolidoPress = Bottone(TBRight, "sbSolidoPress", "Solido pressioni", true);
    sbTensVert = Bottone(TBRight, "sbTensVert", "Tensioni verticali", true);
    sbTensOriz = Bottone(TBRight, "sbTensOriz", "Tensioni orizzontali", true);
    sbBulbo = Bottone(TBRight, "sbBulbo", "Bulbo", true);
    sbCedimenti = Bottone(TBRight, "sbCedimenti", "Cedimenti", true);
    sbAbachi = Bottone(TBRight, "sbAbachi", "Abachi", true);
    sbTensSezX = Bottone(TBRight, "sbTensSezX", "Sezione");
    sbTensTabella = Bottone(TBRight, "sbTensTabella", "Elenco valori");
    sbScorriCedim = Bottone(TBRight, "sbScorriCedim", "Scorri fondazione");
    sbScorriAbachi = Bottone(TBRight, "sbScorriAbachi", "Scorri abachi");

    // The pile bar takes the same place as TBRight; the constructor shows only one of the two,
    // chosen by the mode.
    TBPalo = new QToolBar(this);
    TBPalo->setObjectName("TBPalo");
    TBPalo->setOrientation(Qt::Vertical);
    sbSezionePali = Bottone(TBPalo, "sbSezionePali", "Sezione palo", true);
    sbStratigrafiaPali = Bottone(TBPalo, "sbStratigrafiaPali", "Pianta ", true);
    sbpuntispalo = Bottone(TBPalo, "sbpuntispalo", "Pianta sondaggi", true);
    sbstratipalo = Bottone(TBPalo, "sbstratipalo", "Stratigrafia", true);
    sbsezxpalo = Bottone(TBPalo, "sbsezxpalo", "Sez X", true);
    sbsezypalo = Bottone(TBPalo, "sbsezypalo", "Sez Y", true);
    TBPalo->addSeparator();
    btpalilim = Bottone(TBPalo, "btpalilim", "Diagrammi limite", true);
    btpalies = Bottone(TBPalo, "btpalies", "Diagrammi esercizio", true);
    btpalipv = Bottone(TBPalo, "btpalipv", "Tensioni", true);
    btpaliarm = Bottone(TBPalo, "btpaliarm", "Armatura palo", true);
    btpalicarced = Bottone(TBPalo, "btpalicarced", "Diagramma carico-cedimento V");
    sbtaglia = Bottone(TBPalo, "sbtaglia", "Taglia armatura ");
    btDominio = Bottone(TBPalo, "btDominio", "Dominio rottura");
    sbinfo = Bottone(TBPalo, "sbinfo", "Info palo");
    // The second "Armatura palo" chooses what the sheet shows: its caption
    // says so, to tell it from the view button above.
    sbdiaarm = Bottone(TBPalo, "sbdiaarm", "Armatura palo: scelta diagrammi");
    sbdiaarm->setText("Scelta diagrammi");
    sbtab = Bottone(TBPalo, "sbtab", "Tabella");

    // The bottom bar holds navigation, the option dialogs, the combination scroll and the
    // coordinate read-out, across the full window width.
    TBDown = new QToolBar(this);
    TBDown->setObjectName("TBDown");
    btZoom = Bottone(TBDown, "btZoom", "Zoom");
    btMuovi = Bottone(TBDown, "btMuovi", "Sposta");
    btPan = Bottone(TBDown, "btPan", "Pan", true);
    PopupMenuZoom = new QMenu(this);
    Zoomp = Voce(PopupMenuZoom, "Zoomp", "Zoom +", true);
    Zoomm = Voce(PopupMenuZoom, "Zoomm", "Zoom -", true);
    Zoomf = Voce(PopupMenuZoom, "Zoomf", "Zoom finestra", true);
    ZoomD1 = Voce(PopupMenuZoom, "ZoomD1", "Zoom dinamico", true);
    Zoomt = Voce(PopupMenuZoom, "Zoomt", "Zoom tutto", true);
    PopupMenuMuovi = new QMenu(this);
    Left = Voce(PopupMenuMuovi, "Left", "Sinistra", true);
    Right = Voce(PopupMenuMuovi, "Right", "Destra", true);
    Up = Voce(PopupMenuMuovi, "Up", "Su", true);
    Down = Voce(PopupMenuMuovi, "Down", "Giù", true);
    // One entry of each popup starts checked; the checked entries are the state the popups begin
    // with.
    Zoomp->setChecked(true);
    Left->setChecked(true);
    btZoom->setMenu(PopupMenuZoom);
    // With MenuButtonPopup, a click on the body of the button triggers it, while its arrow opens
    // the menu.
    btZoom->setPopupMode(QToolButton::MenuButtonPopup);
    btMuovi->setMenu(PopupMenuMuovi);
    btMuovi->setPopupMode(QToolButton::MenuButtonPopup);
    TBDown->addSeparator();
    btChar = Bottone(TBDown, "btChar", "Caratteri");
    btChar->setText("Car.");
    btDida = Bottone(TBDown, "btDida", "Didascalia");
    btDida->setText("Did.");
    btOpz = Bottone(TBDown, "btOpz", "Opzioni visualizzazione");
    btOpz->setText("Opz.");
    btOpz2 = Bottone(TBDown, "btOpz2", "Opzioni viste");
    btOpz2->setText("Viste");
    btDxf = Bottone(TBDown, "btDxf", "Esporta");
    ToolButton1 = Bottone(TBDown, "ToolButton1", "Opzioni impaginatore");
    ToolButton1->setText("Impag.");
    btPreview = Bottone(TBDown, "btPreview", "Preview");
    btColor = Bottone(TBDown, "btColor", "Colore");
    TBDown->addSeparator();
    btprec = Bottone(TBDown, "btprec", "Scorri combinazione");
    btprec->setText("<");
    // PC shows the current combination. A QLabel sends no click signal, so the event filter turns
    // a press on it into PCClick.
    PC = new QLabel(TBDown);
    PC->setObjectName("PC");
    PC->setMinimumWidth(110);
    PC->setAlignment(Qt::AlignCenter);
    PC->installEventFilter(this);
    TBDown->addWidget(PC);
    btsucc = Bottone(TBDown, "btsucc", "Scorri combinazione");
    btsucc->setText(">");
    btInviluppo = Bottone(TBDown, "btInviluppo", "Inviluppo", true);
    TBDown->addSeparator();
    // Panel1 receives the logical cursor coordinates on every mouse move.
    Panel1 = new QLabel(TBDown);
    Panel1->setObjectName("Panel1");
    Panel1->setMinimumWidth(190);
    TBDown->addWidget(Panel1);
    // This context menu opens on a right click. PreparaPopup chooses which entries are visible for
    // the current view.
    PopupMenu1 = new QMenu(this);
    CopiaImmagine = Voce(PopupMenu1, "CopiaImmagine", "Copia immagine ");
    Didascalie = Voce(PopupMenu1, "Didascalie", "Didascalie");
    Voce(PopupMenu1, "ImpaginaDisegno", "Impagina disegno");
    DisegnaElemento = Voce(PopupMenu1, "DisegnaElemento", "Disegna elemento", true);
    DisegnaNodo = Voce(PopupMenu1, "DisegnaNodo", "Disegna nodo", true);
    VisualizzaAssi = Voce(PopupMenu1, "VisualizzaAssi", "Visualizza assi", true);
    OpzioniDiagramma = Voce(PopupMenu1, "OpzioniDiagramma", "Opzioni diagramma");
    ScalaLogaritmica = Voce(PopupMenu1, "ScalaLogaritmica", "Scala logaritmica", true);
    PressioneLimitePalo = Voce(PopupMenu1, "PressioneLimitePalo", "Pressione Limite Palo");

    // Only the direct view and combination buttons are connected here; the navigation, output,
    // stress and pile controls are connected by the Collega* calls further down.
    connect(sbPiantaSup, &QToolButton::clicked, this, &TfrmGrafica::sbPiantaSupClick);
    connect(sbSezioneSup, &QToolButton::clicked, this, &TfrmGrafica::sbSezioneSupClick);
    connect(sbpuntis, &QToolButton::clicked, this, &TfrmGrafica::sbpuntisClick);
    connect(sbstrati, &QToolButton::clicked, this, &TfrmGrafica::sbstratiClick);
    connect(sbsezy, &QToolButton::clicked, this, &TfrmGrafica::sbsezyClick);
    connect(sbsezx, &QToolButton::clicked, this, &TfrmGrafica::sbsezxClick);
    // The pile sub-view buttons reuse the slots of the right-hand bar, crossed on purpose:
    // sbsezxpalo ("Sez X") runs sbsezyClick (sub-view 3) and sbsezypalo runs sbsezxClick (sub-view
    // 4). This matches how sbsezy is labelled "Sez X" and how AggiornaPulsanti checks these
    // buttons.
    connect(sbpuntispalo, &QToolButton::clicked, this, &TfrmGrafica::sbpuntisClick);
    connect(sbstratipalo, &QToolButton::clicked, this, &TfrmGrafica::sbstratiClick);
    connect(sbsezxpalo, &QToolButton::clicked, this, &TfrmGrafica::sbsezyClick);
    connect(sbsezypalo, &QToolButton::clicked, this, &TfrmGrafica::sbsezxClick);
    connect(sbSezionePali, &QToolButton::clicked, this, &TfrmGrafica::sbSezionePaliClick);
    connect(sbStratigrafiaPali, &QToolButton::clicked, this, &TfrmGrafica::sbStratigrafiaPaliClick);
    connect(btprec, &QToolButton::clicked, this, &TfrmGrafica::btprecClick);
    connect(btsucc, &QToolButton::clicked, this, &TfrmGrafica::btsuccClick);
    connect(btInviluppo, &QToolButton::clicked, this, &TfrmGrafica::btInviluppoClick);
    connect(sbCuneoRottura, &QToolButton::clicked, this, &TfrmGrafica::sbCuneoRotturaClick);
    connect(sbSolidoPress, &QToolButton::clicked, this, &TfrmGrafica::sbSolidoPressClick);
    connect(sbTensVert, &QToolButton::clicked, this, &TfrmGrafica::sbTensVertClick);
    connect(sbTensOriz, &QToolButton::clicked, this, &TfrmGrafica::sbTensOrizClick);
    connect(sbBulbo, &QToolButton::clicked, this, &TfrmGrafica::sbBulboClick);
    connect(sbTensSezX, &QToolButton::clicked, this, &TfrmGrafica::sbTensSezXClick);
    connect(sbTensTabella, &QToolButton::clicked, this, &TfrmGrafica::sbTensTabellaClick);
    connect(sbCedimenti, &QToolButton::clicked, this, &TfrmGrafica::sbCedimentiClick);
    connect(sbScorriCedim, &QToolButton::clicked, this, &TfrmGrafica::sbScorriCedimClick);
    connect(sbAbachi, &QToolButton::clicked, this, &TfrmGrafica::sbAbachiClick);
    connect(sbScorriAbachi, &QToolButton::clicked, this, &TfrmGrafica::sbScorriAbachiClick);
    connect(btColor, &QToolButton::clicked, this, &TfrmGrafica::btColorClick);
    connect(btDida, &QToolButton::clicked, this, &TfrmGrafica::btDidaClick);
    connect(btChar, &QToolButton::clicked, this, &TfrmGrafica::btCharClick);
    connect(btOpz, &QToolButton::clicked, this, &TfrmGrafica::btOpzClick);
    connect(OpzioniDiagramma, &QAction::triggered, this, &TfrmGrafica::OpzioniDiagrammaClick);
    connect(CopiaImmagine, &QAction::triggered, this, [this] { EseguiComando("Copia immagine ", this); });
    connect(Didascalie, &QAction::triggered, this, [this] {
        // The result of new is not kept. Afterwards the code tests and brings forward
        // frmElencoDida, so a second click reuses the window that is already open.
        if (!frmElencoDida)
            new TfrmElencoDida(this, 0, 0, &M.P.opzGrafica.impostazioneDidascalie, &M.ChiaviViste, &M.P.didascalie);
        PortaAvanti(frmElencoDida);
    });
    connect(DisegnaElemento, &QAction::triggered, this, [this](bool on) {
        // The drawing flags are stored in the model as 0 or 1; the repaint shows the change at
        // once.
        M.DisegnaElemento = on ? 1 : 0;
        update();
    });
    connect(DisegnaNodo, &QAction::triggered, this, [this](bool on) {
        M.DisegnaNodo = on ? 1 : 0;
        update();
    });
    connect(VisualizzaAssi, &QAction::triggered, this, [this](bool on) {
        StatoVista().AssiVisibili = on ? 1 : 0;
        update();
    });
    // The load axis of the load-settlement chart: the flag of the pile
    // diagram options, then the chart when it is open.
    connect(ScalaLogaritmica, &QAction::triggered, this, [this](bool on) {
        // The flag is written before the command runs, so an open load-settlement chart reads the
        // new scale.
        M.P.opzDiagrammiPalo.scalaLogaritmica = on ? 1 : 0;
        EseguiComando("Scala logaritmica", this);
        update();
    });
    connect(PressioneLimitePalo, &QAction::triggered, this,
            [this] { EseguiComando("Pressione Limite Palo", this); });
    connect(btpalicarced, &QToolButton::clicked, this, [this] { EseguiComando("Diagramma carico-cedimento V", this); });

    // The mode decides which vertical bar is visible; LarghezzaDestra picks the same bar, so the
    // drawing area and the layout agree.
    const bool pali = M.Modo() == MODO_PALO;
    TBRight->setVisible(!pali);
    TBPalo->setVisible(pali);
    resize(900, 600);
    // The model is built before PC is filled, because the combination text comes from the built
    // model.
    M.Costruisci();
    PC->setText(QString::fromStdString(M.TestoCombinazione()));
    // costruito_ is set only here. AggiornaPulsanti returns early until then, although event()
    // calls it on every message that arrives while the controls and the model are still being set
    // up.
    costruito_ = true;
    // The remaining toolbars and views are connected once the model exists, then the title, the
    // layout and the button states are set from it.
    CollegaNavigazione();
    CollegaOutput();
    CollegaTensioni();
    CollegaPalo();
    CollegaFoglioPalo();
    AggiornaTitoloGrafica();
    Disponi();
    AggiornaPulsanti();
    // The newest graphics window follows the data changes; the reset is its
    // own, so the window it replaces, freed later, leaves it in place.
    SetResetGrafica([this] { ResetAfterDataChange(); }, this);
}

TfrmGrafica::~TfrmGrafica() {
    // The data-change hook is removed first, so a change that arrives during teardown no longer
    // reaches this window.
    TogliResetGrafica(this);
    // Its own side windows only: those of a window opened since stay.
    if (frmDettagliCombinazione && frmDettagliCombinazione->parentWidget() == this) frmDettagliCombinazione->close();
    if (frmMsg && frmMsg->parentWidget() == this) frmMsg->close();
    // The polygons and the pile points the window holds.
    M.CursoreSezione.Clear();
    M.ContornoCalcolo.Clear();
    M.Chiudi();
}

int TfrmGrafica::LarghezzaDestra() const {
    const QToolBar* bar = M.Modo() == MODO_PALO ? TBPalo : TBRight;
    // isVisibleTo(this) gives the right answer before the window is first shown. A hidden bar
    // counts as width 0, which gives the drawing the full width.
    return bar->isVisibleTo(this) ? bar->sizeHint().width() : 0;
}

int TfrmGrafica::AltezzaBasso() const { return TBDown->sizeHint().height(); }

void TfrmGrafica::Disponi() {
    const int w = LarghezzaDestra();
    const int h = AltezzaBasso();
    // Both vertical bars get the same rectangle, since only one is visible. At 900x600 with a bar
    // 120 wide and a bottom bar 30 high, the side bars take (780, 0, 120, 570) and the bottom bar
    // takes (0, 570, 900, 30).
    for (QToolBar* bar : {TBRight, TBPalo}) bar->setGeometry(width() - w, 0, w, height() - h);
    TBDown->setGeometry(0, height() - h, width(), h);
}

void TfrmGrafica::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Disponi();
    // A resize recentres the drawing and keeps the zoom.
    M.Zoom.PanX = M.Zoom.PanY = 0;
    update();
}

void TfrmGrafica::AggiornaTitoloGrafica() {
    // The model builds the title from the current one, so it is called again after every view or
    // combination change.
    setWindowTitle(QString::fromStdString(M.Titolo(windowTitle().toStdString())));
}

void TfrmGrafica::AggiornaPulsanti() {
    // aggiornando_ guards against re-entry: setEnabled, setChecked and MostraInBarra send events
    // that reach event(), which would call this function again while it is still running.
    if (aggiornando_ || !costruito_) return;
    aggiornando_ = true;
    const AbilitazioniGrafica a = M.Abilitazioni();
    sbTensSezX->setEnabled(a.sbTensSezX);
    sbTensTabella->setEnabled(a.sbTensTabella);
    sbSolidoPress->setEnabled(a.sbSolidoPress);
    sbTensVert->setEnabled(a.sbTensVert);
    sbTensOriz->setEnabled(a.sbTensOriz);
    sbBulbo->setEnabled(a.sbBulbo);
    sbCuneoRottura->setEnabled(a.sbCuneoRottura);
    sbAbachi->setEnabled(a.sbAbachi);
    sbScorriAbachi->setEnabled(a.sbScorriAbachi);
    sbCedimenti->setEnabled(a.sbCedimenti);
    sbScorriCedim->setEnabled(a.sbScorriCedim);
    // These sub-view buttons are shown or hidden through their toolbar actions, not disabled, so
    // they disappear when the model says the sub-views don't apply.
    for (QToolButton* b : {sbpuntis, sbstrati, sbsezy, sbsezx}) MostraInBarra(b, a.sottoVisteVisibili);
    for (QWidget* w : {static_cast<QWidget*>(PC), static_cast<QWidget*>(btprec), static_cast<QWidget*>(btsucc)})
        w->setEnabled(a.combinazioni);
    btOpz2->setEnabled(a.btOpz2);
    for (QToolButton* b : {btpalilim, btpalies, btpalipv, btpaliarm}) b->setEnabled(a.paliRisultati);
    btpalicarced->setEnabled(a.btpalicarced);
    for (QToolButton* b : {sbtaglia, sbinfo, sbdiaarm, btDominio}) b->setEnabled(a.foglioPalo);
    sbtab->setEnabled(a.sbtab);
    for (QToolButton* b : {sbpuntispalo, sbstratipalo, sbsezypalo, sbsezxpalo})
        MostraInBarra(b, a.sottoVistePaloVisibili);
    btInviluppo->setEnabled(a.btInviluppo);
    // The checked states are recomputed from the view number every time. This undoes the toggle a
    // click puts on a button that did not change the view. For example, v 12 checks sbTensVert,
    // and any v from 2 to 7 checks sbAbachi.
    const int v = M.Vista();
    const int sotto = StatoVista().SottoVistaStratigrafia;
    sbPiantaSup->setChecked(v == 0);
    sbSezioneSup->setChecked(v == 1);
    sbCuneoRottura->setChecked(v == 8);
    sbSolidoPress->setChecked(v == 9 || v == 10);
    sbTensVert->setChecked(v == 11 || v == 12);
    sbTensOriz->setChecked(v == 13 || v == 14);
    sbBulbo->setChecked(v == 15 || v == 16);
    sbAbachi->setChecked(v >= 2 && v <= 7);
    sbCedimenti->setChecked(v == 17);
    sbpuntis->setChecked(v == 1 && sotto == 1);
    sbstrati->setChecked(v == 1 && sotto == 2);
    sbsezy->setChecked(v == 1 && sotto == 3);
    sbsezx->setChecked(v == 1 && sotto == 4);
    // In view 1, SezionePaloAttiva picks between the pile section button (1) and the pile
    // stratigraphy button (0).
    sbSezionePali->setChecked(v == 1 && StatoVista().SezionePaloAttiva == 1);
    sbStratigrafiaPali->setChecked(v == 1 && StatoVista().SezionePaloAttiva == 0);
    btpalilim->setChecked(v == 20);
    btpalies->setChecked(v == 21);
    btpaliarm->setChecked(v == 24);
    btpalipv->setChecked(v == 25);
    sbpuntispalo->setChecked(v == 1 && sotto == 1);
    sbstratipalo->setChecked(v == 1 && sotto == 2);
    // The pile bar's "Sez X" button is checked for sub-view 3, matching the crossed connection to
    // sbsezyClick.
    sbsezxpalo->setChecked(v == 1 && sotto == 3);
    sbsezypalo->setChecked(v == 1 && sotto == 4);
    aggiornando_ = false;
}

bool TfrmGrafica::event(QEvent* e) {
    // The buttons follow the view and the project on every message.
    if (e->type() != QEvent::Paint && e->type() != QEvent::DeferredDelete) AggiornaPulsanti();
    return QWidget::event(e);
}

bool TfrmGrafica::eventFilter(QObject* o, QEvent* e) {
    // A press on PC is consumed here and never reaches the label.
    if (o == PC && e->type() == QEvent::MouseButtonPress) {
        PCClick();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void TfrmGrafica::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int w = width() - LarghezzaDestra();
    const int h = height() - AltezzaBasso();
    // Drawing is clipped to the area left of the vertical bar and above the bottom bar, so nothing
    // is painted under the toolbars.
    painter.setClipRect(0, 0, w, h);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QtCanvas canvas(&painter);
    SetMapping(canvas);
    QZ_Dxf dev(&canvas);
    // The view is drawn through the DXF-style device over a Qt canvas, with the same mapping that
    // Logico and Dispositivo use.
    DrawVista(M, &dev);

    // The outlines of what is being dragged (dotted, over the drawing).
    const bool finestra = M.Zoom.FinestraAttiva != 0;
    const DIDASCALIA* dida = M.TrascinaDidascalia ? M.P.didascalie.Get(M.DidascaliaSelezionata) : nullptr;
    const cPointR* etichetta = M.EtichettaSel >= 0 ? M.P.puntiStrati.Get(M.EtichettaSel) : nullptr;
    // The dotted outlines come after the view is drawn. The function returns early when no zoom
    // window is being drawn and no caption, soil label or chart title is being dragged.
    if (!finestra && !dida && !etichetta && !M.TrascinaTitolo) return;
    SetPen(&dev, clBlack, psDot, 0, 1);
    // A clear brush draws the outlines without filling over the view. The previous brush and pen
    // are restored at the end.
    SetBrush(&dev, clWhite, bsClear, 1);
    if (finestra) {
        const TPoint a = M.Zoom.InizioFinestra, b = M.Zoom.FineFinestra;
        dev.Rectangle(a.x, a.y, b.x, b.y);
    }
    if (dida) {
        const TQzRect& r = dida->box;
        dev.Rectangle(RoundToInt(r.left), RoundToInt(r.top), RoundToInt(r.right), RoundToInt(r.bottom));
    }
    if (etichetta) {
        const int x = RoundToInt(etichetta->x), y = RoundToInt(etichetta->y);
        // A soil label's outline is a fixed box, 200 by 100 logical units, anchored at the label's
        // point.
        dev.Rectangle(x, y, x + 200, y - 100);
    }
    if (M.TrascinaTitolo) {
        const TQzRect& r = M.RettangoloTitolo;
        dev.Rectangle(RoundToInt(r.left), RoundToInt(r.top), RoundToInt(r.right), RoundToInt(r.bottom));
    }
    RestoreBrushPen(&dev, 1, 1);
}

void TfrmGrafica::SetMapping(Canvas& canvas) const {
    // The mapping is given the full window size together with the bar sizes, so it can work out
    // the drawing area itself.
    M.SetMapping(canvas, width(), height(), LarghezzaDestra(), AltezzaBasso());
}

TPoint TfrmGrafica::Logico(TPoint d) const {
    // Logico builds a canvas that records only, gives it the same mapping as painting, and
    // converts device points to logical points with nothing drawn; it runs on every mouse event.
    RecordingCanvas c;
    SetMapping(c);
    return c.DPtoLP(d);
}

TPoint TfrmGrafica::Dispositivo(TPoint l) const {
    RecordingCanvas c;
    SetMapping(c);
    return c.LPtoDP(l);
}

void TfrmGrafica::MostraAvviso(const std::string& testo) {
    if (!frmMsg) {
        // The result of new is not kept. The code goes on through frmMsg, and it is moved to the
        // corner only when this window is visible, so that mapToGlobal gives a real screen
        // position.
        new TfrmMsg(this, testo);
        // At the top-left corner of the drawing, off the middle where the
        // user is asked to click.
        if (isVisible()) frmMsg->move(mapToGlobal(QPoint(12, 12)));
    } else {
        // On reuse, only the label text changes, padded with two spaces on each side; adjustSize
        // then fits the window to the new text.
        frmMsg->Label1->setText("  " + QString::fromStdString(testo) + "  ");
    }
    frmMsg->adjustSize();
    frmMsg->show();
}

void TfrmGrafica::ChiudiAvviso() {
    if (frmMsg) frmMsg->close();
}

// DopoComando is the common tail after a command: section icon, title, button states and a
// repaint.
void TfrmGrafica::DopoComando() {
    AggiornaIconaSezione();
    AggiornaTitoloGrafica();
    AggiornaPulsanti();
    update();
}

void TfrmGrafica::NuovaVista() {
    // The side windows (stress points and read-out, combination details, the
    // pile's tables) show the view that is left: they close with it.
    ChiudiFinestreCollegate();
    DopoComando();
}

// DopoScelta runs after a point is picked in a view. It closes the hint, fits the view and its
// fonts to the new data, and then refreshes.
void TfrmGrafica::DopoScelta() {
    ChiudiAvviso();
    M.ComputeViewExtents();
    M.SelectFontsVista();
    update();
    AggiornaTitoloGrafica();
    AggiornaPulsanti();
}

// ---- view commands ----

void TfrmGrafica::sbPiantaSupClick() {
    // The hint closes after NuovaVista here and before it in sbSezioneSupClick; in both cases no
    // hint is left showing.
    M.VistaPianta();
    NuovaVista();
    ChiudiAvviso();
}

void TfrmGrafica::sbSezioneSupClick() {
    ChiudiAvviso();
    M.VistaStratigrafia();
    NuovaVista();
}

void TfrmGrafica::sbpuntisClick() {
    M.SottoVista(1);
    DopoComando();
}

void TfrmGrafica::sbstratiClick() {
    M.SottoVista(2);
    DopoComando();
}

void TfrmGrafica::sbsezyClick() {
    // Sub-views 3 and 4 ask for a section point. MouseDown accepts it while SottoVistaStratigrafia
    // is above 2 and FaseSezione is still 0.
    M.SottoVista(3);
    DopoComando();
    MostraAvviso("Individuare con il mouse di punto di sezione (all'interno dell' ingombro tratteggiato)");
}

void TfrmGrafica::sbsezxClick() {
    M.SottoVista(4);
    DopoComando();
    MostraAvviso("Individuare con il mouse di punto di sezione (all'interno dell'ingombro tratteggiato)");
}

void TfrmGrafica::sbSezionePaliClick() {
    M.VistaSezionePalo();
    DopoComando();
}

void TfrmGrafica::sbStratigrafiaPaliClick() {
    // FaseSezione goes back to 0, so a section point chosen earlier is dropped and a later section
    // sub-view asks for one again.
    StatoVista().SezionePaloAttiva = 0;
    StatoVista().FaseSezione = 0;
    M.SottoVista(0);
    DopoComando();
    ChiudiAvviso();
}

void TfrmGrafica::sbCuneoRotturaClick() {
    M.VistaCuneo();
    NuovaVista();
    ChiudiAvviso();
    // ChiudiAvviso and then MostraAvviso replaces any earlier hint with this one; the same happens
    // for the stress views and settlements.
    MostraAvviso("Cliccare sulla fondazione desiderata per conoscere il cuneo di rottura");
}

void TfrmGrafica::VistaCoppia(int prima, bool) {
    // `prima` is the first view number of a pair: 9 for the pressure solid, 11 for vertical and 13
    // for horizontal stresses, 15 for the bulb.
    M.VistaCoppia(prima);
    // Also when the same view starts again: its point is asked anew.
    NuovaVista();
    ChiudiAvviso();
    MostraAvviso("Individuare con il mouse di punto di sezione (all'interno dell' ingombro tratteggiato)");
}

void TfrmGrafica::sbSolidoPressClick() { VistaCoppia(9, true); }
void TfrmGrafica::sbTensVertClick() { VistaCoppia(11, false); }
void TfrmGrafica::sbTensOrizClick() { VistaCoppia(13, false); }
void TfrmGrafica::sbBulboClick() { VistaCoppia(15, true); }

void TfrmGrafica::sbTensSezXClick() {
    // Only when CambiaSezione reports a change: views up to 14 recompute the stress profiles and
    // refit the view, while the bulb views (15 and 16) recompute the bulb instead.
    if (M.CambiaSezione()) {
        if (M.Vista() <= 14) {
            CalcolaTensioni(true);
        } else if (Pittori().calcolaBulbo) {
            Pittori().calcolaBulbo(M);
        }
    }
    DopoComando();
    // The stress point window is refreshed with argument 2, the same value DopoCombinazione and
    // FineCursore pass.
    if (Pittori().puntiTensione) Pittori().puntiTensione(M, 2);
}

void TfrmGrafica::sbTensTabellaClick() {
    // The table button passes 1 to the same callback that the section button passes 2 to.
    if (Pittori().puntiTensione) Pittori().puntiTensione(M, 1);
}

void TfrmGrafica::sbCedimentiClick() {
    M.VistaCedimenti();
    NuovaVista();
    ChiudiAvviso();
    MostraAvviso("Cliccare sulla fondazione desiderata per conoscere le specifiche sui cedimenti");
}

void TfrmGrafica::sbScorriCedimClick() {
    M.ScorriFondazione();
    DopoComando();
}

void TfrmGrafica::sbAbachiClick() {
    // If Abachi fails, only the button states are refreshed; the view, its title and the abacus
    // are left as they were.
    if (!M.Abachi()) {
        AggiornaPulsanti();
        return;
    }
    AggiornaTitoloGrafica();
    if (Pittori().creaAbaco) Pittori().creaAbaco(M);
    NuovaVista();
    ChiudiAvviso();
}

void TfrmGrafica::sbScorriAbachiClick() {
    M.ScorriAbachi();
    AggiornaTitoloGrafica();
    // Scrolling rebuilds the abacus before NuovaVista closes the side windows and repaints.
    if (Pittori().creaAbaco) Pittori().creaAbaco(M);
    NuovaVista();
}

void TfrmGrafica::btColorClick() {
    TColor c = M.Zoom.ColoreSfondo;
    if (Dialoghi().ScegliColore(this, c)) {
        M.Zoom.ColoreSfondo = c;
        coloreScelto_ = true;
    }
    // Before any colour was chosen the stored one is black: Annulla keeps
    // the background the window has.
    if (!coloreScelto_) return;
    QPalette pal = palette();
    const TColor k = M.Zoom.ColoreSfondo;
    // TColor keeps red in the low byte, then green, then blue. For example 0x00FF8000 gives red
    // 0x00, green 0x80 and blue 0xFF.
    pal.setColor(QPalette::Window, QColor(k & 0xFF, (k >> 8) & 0xFF, (k >> 16) & 0xFF));
    setPalette(pal);
    // One pixel wider and back: the whole window repaints.
    resize(width() + 1, height());
    resize(width() - 1, height());
    update();
}

// ---- combinations ----

void TfrmGrafica::AggiornaCombinazione() {
    // In pile mode, the only thing that follows a combination change is the pile sheet.
    if (M.Modo() == MODO_PALO && Pittori().combinazioneFoglioPalo) Pittori().combinazioneFoglioPalo(M);
    if (M.Modo() == MODO_PALO) return;
    // The stress results follow the combination only once a section point is chosen (FaseSezione
    // 1). The profiles are recomputed without a refit, so the zoom is kept; the bulb is recomputed
    // for views 15 and 16.
    if (StatoVista().FaseSezione != 1) return;
    const int v = M.Vista();
    if (v >= 11 && v <= 14) CalcolaTensioni(false);
    if ((v == 15 || v == 16) && Pittori().calcolaBulbo) Pittori().calcolaBulbo(M);
}

void TfrmGrafica::CalcolaTensioni(bool adatta) {
    // With adatta set, the whole view is fitted again, as when a new point is picked. Without it,
    // only the stress limits are updated, as for a combination change or a cursor drop.
    if (!Pittori().calcolaTensioni) return;
    Pittori().calcolaTensioni(M);
    // The diagram's size follows the stresses of the new profile.
    if (adatta) M.ComputeViewExtents();
    else M.AggiornaLimitiVista();
}

namespace {
void DopoCombinazione(TfrmGrafica* w) {
    ModelloGrafica& M = w->M;
    // Stepping to a combination always leaves the envelope, so the envelope button is unchecked to
    // match.
    M.Inviluppo = 0;
    w->btInviluppo->setChecked(false);
    w->PC->setText(QString::fromStdString(M.TestoCombinazione()));
    w->AggiornaCombinazione();
    if (Pittori().puntiTensione) Pittori().puntiTensione(M, 2);
    if (M.Vista() == 17) M.ComputeViewExtents();
    if (frmDettagliCombinazione) frmDettagliCombinazione->SetCombinazione(M.Combinazione);
    // Every registered follower is called with the model after the built-in updates.
    for (const auto& segui : Pittori().dopoCombinazione) segui(M);
    w->update();
}
}  // namespace

void TfrmGrafica::btprecClick() {
    // A negative index, as left by the envelope (-1), is brought to 0 before stepping back;
    // btsuccClick brings any negative index to -1 before stepping forward.
    if (M.Combinazione < 0) M.Combinazione = 0;
    M.CombinazionePrecedente();
    DopoCombinazione(this);
}

void TfrmGrafica::btsuccClick() {
    if (M.Combinazione < 0) M.Combinazione = -1;
    M.CombinazioneSuccessiva();
    DopoCombinazione(this);
}

void TfrmGrafica::btInviluppoClick() {
    // Checked means the envelope: Inviluppo 1, combination -1 and "INV" in PC. Unchecked goes back
    // to combination 0. The details window closes because it shows a single combination.
    const bool giu = btInviluppo->isChecked();
    M.Inviluppo = giu ? 1 : 0;
    M.Combinazione = giu ? -1 : 0;
    PC->setText(giu ? QString("INV") : QString::fromStdString(M.TestoCombinazione()));
    if (frmDettagliCombinazione) frmDettagliCombinazione->close();
    AggiornaTitoloGrafica();
    AggiornaCombinazione();
    update();
}

void TfrmGrafica::PCClick() {
    // Nothing happens without combinations or while PC is disabled. The index shown is at least 0,
    // so under the envelope (-1) the details open on the first combination.
    if (M.NumCombinazioni() < 1 || !PC->isEnabled()) return;
    const int indice = std::max(0, M.Combinazione);
    if (!frmDettagliCombinazione) {
        // A new details window opens at the screen position of the envelope button, next to PC.
        const QPoint q = btInviluppo->mapToGlobal(QPoint(0, 0));
        new TfrmDettagliCombinazione(this, M.P, q.x(), q.y(), indice);
    }
    frmDettagliCombinazione->SetCombinazione(indice);
    // Shown again, from minimised too, and brought forward.
    PortaAvanti(frmDettagliCombinazione);
}

void TfrmGrafica::ResetAfterDataChange() {
    M.ResetAfterDataChange();
    // Without results, PC shows "---" instead of a combination text.
    PC->setText(M.HaRisultati() ? QString::fromStdString(M.TestoCombinazione()) : QString("---"));
    // The pile sheet goes back to the first combination with the panel; a
    // project without results has no sheet and no selected pile.
    if (M.HaRisultati()) {
        AggiornaCombinazione();
        // Fitted again on the diagram of the new stress profiles.
        if (M.Modo() != MODO_PALO) M.ZoomAll();
    } else {
        // With no results, the pile sheet and the selected pile are dropped, and the side windows
        // showing them are closed.
        M.FoglioPalo.reset();
        M.PaloSel = nullptr;
        ChiudiFinestreCollegate();
        if (M.Modo() == MODO_SUPERFICIALI) ChiudiAvviso();
    }
    DopoComando();
}

void TfrmGrafica::closeEvent(QCloseEvent* e) {
    // Closing does the same cleanup as the destructor, ahead of it, and also unhooks the
    // data-change reset at once.
    ChiudiFinestreCollegate();
    ChiudiAvviso();
    M.Chiudi();
    TogliResetGrafica(this);
    QWidget::closeEvent(e);
}

// ---- mouse ----

void TfrmGrafica::mousePressEvent(QMouseEvent* e) {
    const QPoint q = e->position().toPoint();
    // A press and a double click both go through MouseDown; only the doppio flag tells them apart.
    MouseDown(e->button(), TPoint{q.x(), q.y()}, false, e->modifiers() & Qt::ShiftModifier);
}

void TfrmGrafica::mouseDoubleClickEvent(QMouseEvent* e) {
    const QPoint q = e->position().toPoint();
    MouseDown(e->button(), TPoint{q.x(), q.y()}, true, e->modifiers() & Qt::ShiftModifier);
}

void TfrmGrafica::MouseDown(Qt::MouseButton b, TPoint d, bool doppio, bool shift) {
    const TPoint l = Logico(d);
    StatoVistaGrafica& s = StatoVista();
    Progetto& p = M.P;
    const int v = M.Vista();
    // The order of picks: navigation (zoom, pan), the right-button popup, captions while caption
    // editing is on, the stratigraphy section point, soil labels, the view picks that need
    // results, and last the chart title.
    if (NavigazioneMouseDown(b, d, l)) return;
    if (b == Qt::RightButton) {
        PreparaPopup();
        PopupMenu1->popup(mapToGlobal(QPoint(d.x, d.y)));
        return;
    }
    if (b != Qt::LeftButton) return;
    if (p.opzGrafica.impostazioneDidascalie) {
        // The selection is recomputed on every left press while caption editing is on, so a press
        // on empty space deselects (-1).
        M.DidascaliaSelezionata = DidascaliaInPunto(p.didascalie, l.x, l.y, v, M.Combinazione);
        if (M.DidascaliaSelezionata >= 0 && doppio) {
            EditCaption(p.didascalie, &M.DidascaliaSelezionata, 78, M.Combinazione, 0);
            update();
            return;
        }
        // UltimoMouse is set even when no caption is hit, because soil-label dragging measures
        // from it too.
        M.UltimoMouse = l;
        if (M.DidascaliaSelezionata >= 0) {
            M.TrascinaDidascalia = 1;
            return;
        }
    }
    // The world point is the logical point divided by ScalaGrafica; the containment tests and
    // section points use it, while the caption and label picks use the logical point.
    const cPointR w(l.x / ScalaGrafica, l.y / ScalaGrafica);
    // In section sub-views 3 and 4, before any point is chosen, the press itself becomes the
    // section point, but only inside the contour.
    if (v == 1 && s.SottoVistaStratigrafia > 2 && s.FaseSezione == 0) {
        if (!PuntoInContorno(M, w)) {
            ShowMessage("Selezionare un punto all'interno del contorno");
            return;
        }
        s.PuntoSezione = w;
        s.PuntoSezione3D.x = w.x;
        s.PuntoSezione3D.y = w.y;
        s.FaseSezione = 1;
        DopoScelta();
        return;
    }
    if (v == 1) {
        const double massimo = 100;
        // The label nearest the press within 100 logical units is selected; mouseMoveEvent then
        // drags it from UltimoMouse.
        M.EtichettaSel = p.puntiStrati.FindNearest(cPointR(l.x, l.y), &massimo);
        if (M.EtichettaSel >= 0) {
            M.UltimoMouse = l;
            return;
        }
    }
    // The picks below need computed results; without them a press does nothing more.
    if (!M.HaRisultati()) return;
    if (M.Modo() == MODO_PALO) {
        // Shift state: 1 Shift held, 2 a double click.
        if (Pittori().paloMouseDown) Pittori().paloMouseDown(M, l, (shift ? 1 : 0) | (doppio ? 2 : 0));
        ChiudiAvviso();
        update();
        return;
    }
    const bool rilevato = M.Modo() == MODO_RILEVATO;
    const bool scelto = s.FaseSezione == 1;
    cPoint3D& t = s.PuntoSezione3D;
    // cima is a reference, so each read takes the top of the stress limits as it is at that
    // moment, including after an extents computation.
    double& cima = StatoTensioniCorrente().LimitiVistaTensioni[2].x;
    auto fuoriContorno = [&](cPointR q) {
        if (M.ContornoCalcolo.IsInside(q, 1)) return false;
        ShowMessage("Selezionare un punto all'interno del contorno");
        return true;
    };
    if (v == 8 || v == 17) {
        // In the wedge and settlement views, a point already chosen ignores further presses until
        // the view restarts.
        if (scelto) return;
        cPointR q = w;
        // For MODO_RILEVATO the wedge test uses y 0, while the stored point keeps the y that was
        // clicked.
        if (rilevato && v == 8) q.y = 0;
        if (FondazioneInPunto(p, q) < 0) {
            ShowMessage("Selezionare un punto all'interno della fondazione");
            return;
        }
        if (v == 8) s.PuntoSezione = w;
        else t = cPoint3D(w.x, w.y, 0);
        s.FaseSezione = 1;
        DopoScelta();
        return;
    }
    if (v == 9 || v == 10) {
        if (scelto) return;
        cPointR q = w;
        if (rilevato) q.y = 0;
        if (fuoriContorno(q)) return;
        t = cPoint3D(q.x, q.y, 0);
        s.FaseSezione = 1;
        DopoScelta();
        // z is set after DopoScelta, so it takes the top as the fitting left it.
        t.z = cima;
        return;
    }
    if (v >= 11 && v <= 16) {
        if (scelto) {
            // Once a point is chosen in views 11 to 14, a press inside the cursor polygon starts
            // dragging it and a press elsewhere reads the stress there (mode 1). The bulb views
            // only read.
            if (v <= 14 && M.CursoreSezione.GetCount() > 0 && M.CursoreSezione.IsInside(w, 1)) {
                M.PuntoTrascina = l;
                M.TrascinaCursore = 1;
                if (Pittori().letturaTensioni) Pittori().letturaTensioni(M, 0, cPointR());
            } else if (Pittori().letturaTensioni) {
                Pittori().letturaTensioni(M, 1, w);
            }
            return;
        }
        if (fuoriContorno(w)) return;
        cPointR q = w;
        if (rilevato) q.y = 0;
        else if (v <= 14) DimensioniFondazioneVista(M, q, v);
        t = cPoint3D(q.x, q.y, 0);
        if (v <= 14) t.z = cima;
        s.FaseSezione = 1;
        ChiudiAvviso();
        M.ComputeViewExtents();
        M.SelectFontsVista();
        // z is written again after ComputeViewExtents, which may move the top that cima refers to.
        t.z = cima;
        if (v <= 14) CalcolaTensioni(true);
        if (v >= 15 && Pittori().calcolaBulbo) Pittori().calcolaBulbo(M);
        update();
        AggiornaTitoloGrafica();
        AggiornaPulsanti();
        return;
    }
    // Presses that match no pick above try the chart title.
    SelezionaTitolo(l.x, l.y);
}

void TfrmGrafica::SelezionaTitolo(int x, int y) {
    M.TitoloSel = -1;
    cDiagrammaC* d = M.Diagramma.get();
    if (!d) return;
    // The text's extent in the text font, in logical units of the mapping.
    QImage img(std::max(1, width()), std::max(1, height()), QImage::Format_ARGB32);
    QPainter painter(&img);
    QtCanvas c(&painter);
    SetMapping(c);
    SetCanvasFont(&c, 0, &M.FontTesto);
    const TSize e = c.TextExtent(d->titolo.Str());
    const cPointR& pt = d->posTitolo;
    // The box is 1.2 text widths wide, centred on posTitolo, and 1.1 heights tall above it. With
    // the title at (1000, 500) and an extent of 400x100, it spans x 760 to 1240 and y 500 to 610.
    const TQzRect box(pt.x - 0.6 * e.cx, pt.y + 1.1 * e.cy, pt.x + 0.6 * e.cx, pt.y);
    // A title of zero width can never be picked, even when the point falls on the box.
    if (!box.Contains(x, y) || e.cx <= 0) return;
    M.TitoloSel = 0;
    M.TrascinaTitolo = 1;
    M.PuntoTrascina = TPoint{x, y};
    M.RettangoloTitolo = box;
    update();
}

void TfrmGrafica::mouseMoveEvent(QMouseEvent* e) {
    const QPoint q = e->position().toPoint();
    const TPoint d{q.x(), q.y()};
    const TPoint l = Logico(d);
    // The coordinates are divided by 100 before formatting, so a logical x of 1250 is formatted
    // from 12.5.
    Panel1->setText(QString::fromStdString("X = " + FormatValue(l.x / 100.0, LUNG1, 2) +
                                           ";  Y = " + FormatValue(l.y / 100.0, LUNG1, 2)));
    // The order follows MouseDown: navigation, caption drag, label drag, pile handler, title drag,
    // cursor drag, and otherwise the live stress reading (mode 2).
    if (NavigazioneMouseMove(d, l)) return;
    if (M.TrascinaDidascalia) {
        if (DIDASCALIA* dd = M.P.didascalie.Get(M.DidascaliaSelezionata))
            dd->box.Move(l.x - M.UltimoMouse.x, l.y - M.UltimoMouse.y);
        M.UltimoMouse = l;
        update();
        return;
    }
    if (M.Vista() == 1 && M.EtichettaSel >= 0) {
        if (cPointR* pe = M.P.puntiStrati.Get(M.EtichettaSel)) {
            pe->x += l.x - M.UltimoMouse.x;
            pe->y += l.y - M.UltimoMouse.y;
        }
        M.UltimoMouse = l;
        update();
        return;
    }
    // UltimoMouse follows the cursor even when nothing is dragged, so a drag starting later
    // measures from here.
    M.UltimoMouse = l;
    if (M.Modo() == MODO_PALO) {
        if (Pittori().paloMouseMove) Pittori().paloMouseMove(M, l);
        return;
    }
    if (M.TrascinaTitolo) {
        const int dx = l.x - M.PuntoTrascina.x, dy = l.y - M.PuntoTrascina.y;
        if (M.Diagramma) M.Diagramma->posTitolo = M.Diagramma->posTitolo + cPointR(dx, dy);
        M.RettangoloTitolo.Move(dx, dy);
        M.PuntoTrascina = l;
        update();
        return;
    }
    if (M.TrascinaCursore) {
        const int v = M.Vista();
        // In views 11 and 12 the cursor moves only sideways, elsewhere only up and down. The
        // logical change is divided by 100, so a move of 250 units shifts it by 2.5.
        if (v == 11 || v == 12)
            M.CursoreSezione.Translate(cPointR((l.x - M.PuntoTrascina.x) / 100.0, 0));
        else
            M.CursoreSezione.Translate(cPointR(0, (l.y - M.PuntoTrascina.y) / 100.0));
        M.PuntoTrascina = l;
        update();
        return;
    }
    if (Pittori().letturaTensioni) Pittori().letturaTensioni(M, 2, cPointR(l.x / 100.0, l.y / 100.0));
}

void TfrmGrafica::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint q = e->position().toPoint();
    const TPoint l = Logico(TPoint{q.x(), q.y()});
    if (NavigazioneMouseUp(l)) return;
    if (M.TrascinaDidascalia) {
        // On release the last change is applied, and then the caption is dropped and the list
        // window refreshed with its new box.
        if (DIDASCALIA* dd = M.P.didascalie.Get(M.DidascaliaSelezionata))
            dd->box.Move(l.x - M.UltimoMouse.x, l.y - M.UltimoMouse.y);
        M.DidascaliaSelezionata = -1;
        M.TrascinaDidascalia = 0;
        update();
        if (frmElencoDida) frmElencoDida->Refresh();
        return;
    }
    if (M.Vista() == 1 && M.EtichettaSel >= 0) {
        if (cPointR* pe = M.P.puntiStrati.Get(M.EtichettaSel)) {
            pe->x += l.x - M.UltimoMouse.x;
            pe->y += l.y - M.UltimoMouse.y;
        }
        M.EtichettaSel = -1;
        update();
        return;
    }
    // Only view 24 lets the pile handler take the release. If it reports a moved block, the
    // project is marked modified and the view refitted.
    if (M.Vista() == 24 && Pittori().paloMouseUp && Pittori().paloMouseUp(M, l)) {
        // A block of the pile sheet moved: the layout is project data.
        M.P.datiModificati = 1;
        M.ZoomAll();
        update();
        return;
    }
    if (M.TrascinaTitolo) {
        M.TitoloSel = -1;
        M.TrascinaTitolo = 0;
        // The title rectangle is cleared, so paintEvent draws no outline for it any more.
        M.RettangoloTitolo = TQzRect();
        update();
        return;
    }
    if (M.TrascinaCursore) FineCursore();
}

void TfrmGrafica::FineCursore() {
    M.TrascinaCursore = 0;
    // Vertex 2 of the cursor polygon is where the cursor points; if it is missing, only the drag
    // flag is cleared.
    cPointR* c = M.CursoreSezione.GetVertex(2);
    if (!c) return;
    const int v = M.Vista();
    const IntervalliTensioni& lim = StatoTensioniCorrente().LimitiVistaTensioni;
    cPoint3D& t = StatoVista().PuntoSezione3D;
    if (v == 11 || v == 12) {
        const cPointR r = lim[v == 11 ? 0 : 1];
        // The cursor is brought back within the limits of the view. With limits 0 to 10, a vertex
        // at 12.3 moves by -2.3, to 10.
        if (c->x < r.x) M.CursoreSezione.Translate(cPointR(r.x - c->x, 0));
        else if (c->x > r.y) M.CursoreSezione.Translate(cPointR(r.y - c->x, 0));
        // The vertex is read again, so the section coordinate takes the limited position. View 11
        // sets x and view 12 sets y.
        c = M.CursoreSezione.GetVertex(2);
        if (v == 11) t.x = c->x;
        else t.y = c->x;
        DimensioniFondazioneVista(M, cPointR(t.x, t.y), v);
        t.z = lim[2].x;
    } else if (v == 13 || v == 14) {
        const double cima = lim[2].x, fondo = lim[2].y;
        // In views 13 and 14, y is a negative depth kept between -cima and -fondo. With cima 0 and
        // fondo 20, y 3 becomes 0 (z 0) and y -25 becomes -20 (z 20).
        if (c->y > -cima) M.CursoreSezione.Translate(cPointR(0, -cima - c->y));
        else if (c->y < -fondo) M.CursoreSezione.Translate(cPointR(0, -fondo - c->y));
        c = M.CursoreSezione.GetVertex(2);
        t.z = -c->y;
    }
    // The profiles are recomputed for the new point without a refit, so the cursor stays where it
    // was dropped on screen.
    CalcolaTensioni(false);
    update();
    AggiornaTitoloGrafica();
    if (Pittori().puntiTensione) Pittori().puntiTensione(M, 2);
}

// ---- popup menu, captions, fonts, options ----

void TfrmGrafica::PreparaPopup() {
    const int v = M.Vista();
    // Each entry shows only in the views it acts on; the checks are read from the model each time,
    // because other windows can change them.
    DisegnaElemento->setVisible(v == 15 || v == 16);
    DisegnaNodo->setVisible(v == 15 || v == 16);
    VisualizzaAssi->setVisible(v == 0 || v == 1);
    OpzioniDiagramma->setVisible(v >= 2 && v <= 7);
    PressioneLimitePalo->setVisible(v == 20);
    // The flag belongs to the pile diagram options: pile projects only.
    ScalaLogaritmica->setVisible(M.Modo() == MODO_PALO);
    ScalaLogaritmica->setChecked(M.P.opzDiagrammiPalo.scalaLogaritmica != 0);
    VisualizzaAssi->setChecked(StatoVista().AssiVisibili == 1);
    DisegnaElemento->setChecked(M.DisegnaElemento != 0);
    DisegnaNodo->setChecked(M.DisegnaNodo != 0);
}

void TfrmGrafica::btDidaClick() {
    Lista<DIDASCALIA>& lista = M.P.didascalie;
    const int v = M.Vista();
    DIDASCALIA d;
    d.visibile = 1;
    const DIDASCALIA* ultima = nullptr;
    // The search runs backwards, so the newest caption of the view becomes the model for the new
    // one.
    for (int i = lista.Count() - 1; i >= 0 && !ultima; --i)
        if (lista.Get(i) && lista.Get(i)->vista == v) ultima = lista.Get(i);
    if (!ultima) {
        d.testo.Set(TestoDidascaliaVista(v, lista.Count() + 1));
        d.vista = v;
        LogFont lf;
        GetLogFont(&lf, M.FontTesto, 0);
        SetCaptionLogFont(d, lf);
        d.colore = 0;
        d.angolo = 0;
        d.combinazione = 0;
    } else {
        d = *ultima;
        // A copy of the last caption is moved by its own width and height, so it does not open on
        // top of the original.
        d.box.Move(d.box.Width(), d.box.Height());
    }
    // Nothing is added unless the editor returns 1 and the text is not empty.
    if (EditorNuovaDidascalia()(&d) != 1 || d.testo.Empty()) return;
    d.box.angle = d.angolo;
    lista.Add(d);
    update();
    if (frmElencoDida) frmElencoDida->Refresh();
}

void TfrmGrafica::btCharClick() {
    // The fonts change only if the font dialog is confirmed; then the view is refitted, because
    // text sizes affect its extents.
    if (!EseguiFontVista(this, M.P, M.Vista(), M.CalcolaIndiceFontVista())) return;
    M.ZoomAll();
    M.SelectFontsVista();
    // An existing pile sheet writes its tables and dimensions in them too.
    if (Pittori().fontFoglioPalo) Pittori().fontFoglioPalo(M);
    update();
}

void TfrmGrafica::OpzioniDiagrammaClick() {
    // The chart options of the view edit its style; the chart takes it.
    EseguiComando("Opzioni diagramma", this);
    const int v = M.Vista();
    // The view number indexes opzDiagrammi; a view outside the vector leaves the chart's style as
    // it is.
    if (M.Diagramma && v >= 0 && v < static_cast<int>(M.P.opzDiagrammi.size())) {
        M.Diagramma->SetStyle(M.P.opzDiagrammi[static_cast<size_t>(v)]);
        M.Diagramma->CreateFonts();
    }
    update();
}

void TfrmGrafica::btOpzClick() {
    const int v = M.Vista();
    // The options depend on the view: stratigraphy, charts, surface stress diagrams and pile
    // diagrams. Other views do nothing.
    if (v == 1) {
        OpzioniStratigrafiaClick();
        return;
    }
    if (v >= 2 && v <= 7) {
        OpzioniDiagrammaClick();
    } else if (v >= 11 && v <= 14) {
        EseguiColorDiaSup(this, M.P);
        update();
    } else if (v == 20 || v == 21 || v == 25) {
        EseguiColorDia(this, M.P);
        // The limit pressure widens view 20, the limit curves view 21: new
        // scales and a fit.
        if (v == 20 || v == 21) M.ComputeViewExtents();
        update();
    }
}
