#include "graphics/FrmGrafica.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>

#include "controls/OpenWindows.h"
#include "graphics/CombinationDetails.h"
#include "graphics/DrawUtility.h"
#include "graphics/PittoriGrafica.h"
#include "graphics/QzDxf.h"
#include "model/Project.h"
#include "platform/QtCanvas.h"

namespace {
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
}  // namespace

void RegistraFinestraCollegata(std::function<void()> chiudi) {
    if (chiudi) Pittori().finestreCollegate.push_back(std::move(chiudi));
}

void ChiudiFinestreCollegate() {
    const auto chiusure = Pittori().finestreCollegate;
    for (const auto& chiudi : chiusure) chiudi();
    if (frmDettagliCombinazione) frmDettagliCombinazione->close();
}

TfrmGrafica::TfrmGrafica(Progetto& p, QWidget* owner) : QWidget(owner, Qt::Window), M(p) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("TfrmGrafica");
    setWindowTitle("Grafica");
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setMouseTracking(true);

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
    sbdiaarm = Bottone(TBPalo, "sbdiaarm", "Armatura palo");
    sbtab = Bottone(TBPalo, "sbtab", "Tabella");

    TBDown = new QToolBar(this);
    TBDown->setObjectName("TBDown");
    btZoom = Bottone(TBDown, "btZoom", "Zoom");
    btMuovi = Bottone(TBDown, "btMuovi", "Sposta");
    btPan = Bottone(TBDown, "btPan", "Pan");
    PopupMenuZoom = new QMenu(this);
    for (const char* n : {"Zoomp", "Zoomm", "Zoomf", "ZoomD1", "Zoomt"}) PopupMenuZoom->addAction(n)->setObjectName(n);
    PopupMenuMuovi = new QMenu(this);
    for (const char* n : {"Left", "Right", "Up", "Down"}) PopupMenuMuovi->addAction(n)->setObjectName(n);
    btZoom->setMenu(PopupMenuZoom);
    btMuovi->setMenu(PopupMenuMuovi);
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
    PC = new QLabel(TBDown);
    PC->setObjectName("PC");
    PC->setMinimumWidth(110);
    PC->setAlignment(Qt::AlignCenter);
    TBDown->addWidget(PC);
    btsucc = Bottone(TBDown, "btsucc", "Scorri combinazione");
    btsucc->setText(">");
    btInviluppo = Bottone(TBDown, "btInviluppo", "Inviluppo", true);
    PopupMenu1 = new QMenu(this);
    for (const char* n : {"Copia immagine ", "Didascalie", "Impagina disegno", "Disegna elemento", "Disegna nodo",
                          "Visualizza assi", "Opzioni diagramma", "Scala logaritmica", "Pressione Limite Palo"})
        PopupMenu1->addAction(n);

    connect(sbPiantaSup, &QToolButton::clicked, this, &TfrmGrafica::sbPiantaSupClick);
    connect(sbSezioneSup, &QToolButton::clicked, this, &TfrmGrafica::sbSezioneSupClick);
    connect(sbpuntis, &QToolButton::clicked, this, &TfrmGrafica::sbpuntisClick);
    connect(sbstrati, &QToolButton::clicked, this, &TfrmGrafica::sbstratiClick);
    connect(sbsezy, &QToolButton::clicked, this, &TfrmGrafica::sbsezyClick);
    connect(sbsezx, &QToolButton::clicked, this, &TfrmGrafica::sbsezxClick);
    connect(sbpuntispalo, &QToolButton::clicked, this, &TfrmGrafica::sbpuntisClick);
    connect(sbstratipalo, &QToolButton::clicked, this, &TfrmGrafica::sbstratiClick);
    connect(sbsezxpalo, &QToolButton::clicked, this, &TfrmGrafica::sbsezyClick);
    connect(sbsezypalo, &QToolButton::clicked, this, &TfrmGrafica::sbsezxClick);
    connect(sbSezionePali, &QToolButton::clicked, this, &TfrmGrafica::sbSezionePaliClick);
    connect(sbStratigrafiaPali, &QToolButton::clicked, this, &TfrmGrafica::sbStratigrafiaPaliClick);
    connect(btprec, &QToolButton::clicked, this, &TfrmGrafica::btprecClick);
    connect(btsucc, &QToolButton::clicked, this, &TfrmGrafica::btsuccClick);

    const bool pali = M.Modo() == MODO_PALO;
    TBRight->setVisible(!pali);
    TBPalo->setVisible(pali);
    resize(900, 600);
    M.Costruisci();
    PC->setText(QString::fromStdString(M.TestoCombinazione()));
    costruito_ = true;
    AggiornaTitoloGrafica();
    Disponi();
    AggiornaPulsanti();
}

TfrmGrafica::~TfrmGrafica() {
    if (frmDettagliCombinazione) frmDettagliCombinazione->close();
    SetResetGrafica({});
}

int TfrmGrafica::LarghezzaDestra() const {
    const QToolBar* bar = M.Modo() == MODO_PALO ? TBPalo : TBRight;
    return bar->isVisibleTo(this) ? bar->sizeHint().width() : 0;
}

int TfrmGrafica::AltezzaBasso() const { return TBDown->sizeHint().height(); }

void TfrmGrafica::Disponi() {
    const int w = LarghezzaDestra();
    const int h = AltezzaBasso();
    for (QToolBar* bar : {TBRight, TBPalo}) bar->setGeometry(width() - w, 0, w, height() - h);
    TBDown->setGeometry(0, height() - h, width(), h);
}

void TfrmGrafica::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Disponi();
}

void TfrmGrafica::AggiornaTitoloGrafica() {
    setWindowTitle(QString::fromStdString(M.Titolo(windowTitle().toStdString())));
}

void TfrmGrafica::AggiornaPulsanti() {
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
    for (QToolButton* b : {sbpuntis, sbstrati, sbsezy, sbsezx}) b->setVisible(a.sottoVisteVisibili);
    for (QWidget* w : {static_cast<QWidget*>(PC), static_cast<QWidget*>(btprec), static_cast<QWidget*>(btsucc)})
        w->setEnabled(a.combinazioni);
    btOpz2->setEnabled(a.btOpz2);
    for (QToolButton* b : {btpalilim, btpalies, btpalipv, btpaliarm}) b->setEnabled(a.paliRisultati);
    btpalicarced->setEnabled(a.btpalicarced);
    for (QToolButton* b : {sbtaglia, sbinfo, sbdiaarm, btDominio}) b->setEnabled(a.foglioPalo);
    sbtab->setEnabled(a.sbtab);
    for (QToolButton* b : {sbpuntispalo, sbstratipalo, sbsezypalo, sbsezxpalo}) b->setVisible(a.sottoVistePaloVisibili);
    btInviluppo->setEnabled(a.btInviluppo);
    const int v = M.Vista();
    const int sotto = StatoVista().SottoVistaStratigrafia;
    sbPiantaSup->setChecked(v == 0);
    sbSezioneSup->setChecked(v == 1);
    sbAbachi->setChecked(v >= 2 && v <= 7);
    sbCedimenti->setChecked(v == 17);
    sbpuntis->setChecked(v == 1 && sotto == 1);
    sbstrati->setChecked(v == 1 && sotto == 2);
    sbsezy->setChecked(v == 1 && sotto == 3);
    sbsezx->setChecked(v == 1 && sotto == 4);
    sbSezionePali->setChecked(v == 1 && StatoVista().SezionePaloAttiva == 1);
    sbStratigrafiaPali->setChecked(v == 1 && StatoVista().SezionePaloAttiva == 0);
    sbpuntispalo->setChecked(v == 1 && sotto == 1);
    sbstratipalo->setChecked(v == 1 && sotto == 2);
    sbsezxpalo->setChecked(v == 1 && sotto == 3);
    sbsezypalo->setChecked(v == 1 && sotto == 4);
    aggiornando_ = false;
}

bool TfrmGrafica::event(QEvent* e) {
    // The buttons follow the view and the project on every message.
    if (e->type() != QEvent::Paint && e->type() != QEvent::DeferredDelete) AggiornaPulsanti();
    return QWidget::event(e);
}

void TfrmGrafica::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int w = width() - LarghezzaDestra();
    const int h = height() - AltezzaBasso();
    painter.setClipRect(0, 0, w, h);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QtCanvas canvas(&painter);
    SetMapping(canvas);
    QZ_Dxf dev(&canvas);
    DrawVista(M, &dev);
}

void TfrmGrafica::SetMapping(Canvas& canvas) const {
    M.SetMapping(canvas, width(), height(), LarghezzaDestra(), AltezzaBasso());
}

void TfrmGrafica::DopoComando() {
    AggiornaTitoloGrafica();
    AggiornaPulsanti();
    update();
}

void TfrmGrafica::sbPiantaSupClick() {
    M.VistaPianta();
    DopoComando();
}

void TfrmGrafica::sbSezioneSupClick() {
    M.VistaStratigrafia();
    DopoComando();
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
    M.SottoVista(3);
    DopoComando();
}

void TfrmGrafica::sbsezxClick() {
    M.SottoVista(4);
    DopoComando();
}

void TfrmGrafica::sbSezionePaliClick() {
    M.VistaSezionePalo();
    DopoComando();
}

void TfrmGrafica::sbStratigrafiaPaliClick() {
    StatoVista().SezionePaloAttiva = 0;
    M.SottoVista(0);
    DopoComando();
}

void TfrmGrafica::btprecClick() {
    M.CombinazionePrecedente();
    PC->setText(QString::fromStdString(M.TestoCombinazione()));
    if (frmDettagliCombinazione) frmDettagliCombinazione->SetCombinazione(M.Combinazione);
    update();
}

void TfrmGrafica::btsuccClick() {
    M.CombinazioneSuccessiva();
    PC->setText(QString::fromStdString(M.TestoCombinazione()));
    if (frmDettagliCombinazione) frmDettagliCombinazione->SetCombinazione(M.Combinazione);
    update();
}

void TfrmGrafica::ResetAfterDataChange() {
    M.ResetAfterDataChange();
    PC->setText(M.HaRisultati() ? QString::fromStdString(M.TestoCombinazione()) : QString("---"));
    if (!M.HaRisultati()) ChiudiFinestreCollegate();
    DopoComando();
}

void TfrmGrafica::closeEvent(QCloseEvent* e) {
    ChiudiFinestreCollegate();
    M.Chiudi();
    SetResetGrafica({});
    QWidget::closeEvent(e);
}
