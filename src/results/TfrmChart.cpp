/*
 * Non-modal tool dialog that draws up to NumeroSerie XY series on a QChart in one of three roles:
 * M-N domain, moment-curvature or load-settlement. The role is told apart only by which of the
 * slots frmChartD, frmChartMC and frmChartCC holds the window, so a caller stores the window first
 * and then calls Imposta. Points go in with AddPunto and AddPunti, or, for load-settlement, with
 * SetCurve followed by RadioGroup1Click. They are kept in punti_, sorted by descending Y where
 * ordinaY_ asks for it and with optional per-point colours. Mostra copies them into the series,
 * dropping non-positive loads while the logarithmic axis is active, and AdattaAssi then sets the
 * axis ranges and the legend from what the series show. Closing the window also closes the
 * numeric-values window and clears the slot.
 */
#include "results/TfrmChart.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMenu>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScatterSeries>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Sinks.h"
#include "core/Units.h"
#include "platform/ActiveWindow.h"
#include "platform/PrintDialogs.h"
#include "platform/QtText.h"
#include "results/TfrmValoriPalo.h"

namespace {

QString Testo(const std::string& s) { return QString::fromStdString(s); }

// Nessuna is the role of a window held by none of the three slots.
enum class Istanza { Nessuna, Dominio, MomentoCurvatura, CaricoCedimento };

}  // namespace

// Each accessor returns a reference to a function-local static that starts null, so callers both
// read and assign the slot through it.
TfrmChart*& frmChartD() {
    static TfrmChart* p = nullptr;
    return p;
}
TfrmChart*& frmChartMC() {
    static TfrmChart* p = nullptr;
    return p;
}
TfrmChart*& frmChartCC() {
    static TfrmChart* p = nullptr;
    return p;
}

namespace {
// The role comes from pointer identity alone; a window not yet stored in a slot is Nessuna.
Istanza Di(const TfrmChart* w) {
    if (w == frmChartD()) return Istanza::Dominio;
    if (w == frmChartMC()) return Istanza::MomentoCurvatura;
    if (w == frmChartCC()) return Istanza::CaricoCedimento;
    return Istanza::Nessuna;
}
}  // namespace

TfrmChart::TfrmChart(QWidget* owner) : QDialog(owner) {
    setWindowTitle("Diagramma");
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    resize(817, 585);

    chart_ = new QChart();
    // In bounding-box mode 0 and 1 span the chart's own height, so the background fades from white
    // at the top to pale green at the bottom whatever the window size.
    QLinearGradient sfondo(0, 0, 0, 1);
    sfondo.setCoordinateMode(QGradient::ObjectBoundingMode);
    sfondo.setColorAt(0, Qt::white);
    sfondo.setColorAt(1, QColor(187, 255, 221));
    chart_->setBackgroundBrush(sfondo);
    chart_->setPlotAreaBackgroundVisible(false);
    QFont ft = chart_->titleFont();
    ft.setBold(true);
    chart_->setTitleFont(ft);
    chart_->setTitle("DOMINIO");
    chart_->legend()->setAlignment(Qt::AlignBottom);

    asseX_ = new QValueAxis();
    asseY_ = new QValueAxis();
    asseX_->setLabelFormat("%.0f");
    asseY_->setLabelFormat("%.0f");
    asseX_->setMinorTickCount(1);
    asseX_->setMinorGridLinePen(QPen(Qt::gray, 0, Qt::DotLine));
    chart_->addAxis(asseX_, Qt::AlignBottom);
    chart_->addAxis(asseY_, Qt::AlignLeft);
    // The logarithmic axis is added hidden; series start on the linear axes, and
    // SetScalaLogaritmica moves them across.
    asseLog_ = new QLogValueAxis();
    asseLog_->setLabelFormat("%.0f");
    asseLog_->setBase(10);
    // The minor grid marks 2 to 9 times each decade.
    asseLog_->setMinorTickCount(8);
    asseLog_->setMinorGridLinePen(QPen(Qt::gray, 0, Qt::DotLine));
    chart_->addAxis(asseLog_, Qt::AlignLeft);
    asseLog_->setVisible(false);

    struct Disegno {
        bool linea;
        TColor colore;
        const char* titolo;
    };
    // Entries 0, 2 and 5 are lines with small markers, and 1, 3 and 4 are square scatter points
    // labelled with their coordinates; Imposta replaces several of these default names for each
    // role.
    const Disegno progetto[NumeroSerie] = {
        {true, static_cast<TColor>(RGB(255, 128, 64)), "Punti dominio"},
        {false, clRed, "Sollecitazione"},
        {true, static_cast<TColor>(RGB(0, 128, 255)), "Punti dominio"},
        {false, clBlue, "Sollecitazione"},
        {false, clGreen, "Sollecitazione"},
        {true, static_cast<TColor>(RGB(255, 197, 168)), "Punti dominio"},
    };
    for (int i = 0; i < NumeroSerie; ++i) {
        const Disegno& d = progetto[i];
        QXYSeries* s = nullptr;
        if (d.linea) {
            auto* l = new QLineSeries();
            l->setPointsVisible(true);
            l->setMarkerSize(2);
            s = l;
        } else {
            auto* sc = new QScatterSeries();
            sc->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
            sc->setMarkerSize(8);
            sc->setPointLabelsFormat("(@xPoint; @yPoint)");
            sc->setPointLabelsVisible(true);
            s = sc;
        }
        s->setName(d.titolo);
        s->setColor(ToQColor(d.colore));
        // The colour is kept in coloreSerie_ next to the series' own colour.
        coloreSerie_[static_cast<size_t>(i)] = d.colore;
        chart_->addSeries(s);
        s->attachAxis(asseX_);
        s->attachAxis(asseY_);
        serie_[static_cast<size_t>(i)] = s;
        // Qt reports the clicked position, which can lie on a line between two points; the stored
        // points are compared in screen coordinates, so the nearest one is found in pixels
        // whatever the axis scales.
        connect(s, &QXYSeries::clicked, this, [this, s](const QPointF& p) {
            // The point of the series nearest to the click.
            const QList<QPointF> punti = s->points();
            QPointF scelto = p;
            double migliore = std::numeric_limits<double>::max();
            for (const QPointF& q : punti) {
                const QPointF a = chart_->mapToPosition(q, s), b = chart_->mapToPosition(p, s);
                const double d2 = (a.x() - b.x()) * (a.x() - b.x()) + (a.y() - b.y()) * (a.y() - b.y());
                if (d2 < migliore) {
                    migliore = d2;
                    scelto = q;
                }
            }
            // The reading label gets the stored point's values and is placed at the click,
            // converted to the view's coordinates because Label1 is a child of Chart1.
            Chart1ClickSeries(scelto, Chart1->mapFromScene(chart_->mapToPosition(p, s)));
        });
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Chart1 = new QChartView(chart_, this);
    Chart1->setRenderHint(QPainter::Antialiasing);
    // A custom menu lets PopupMenu1Popup bring the check of "Evidenzia punti" in line with the
    // state before the menu appears.
    Chart1->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(Chart1, 1);

    // Label1 floats over the chart and shows the reading of "Interroga"; it stays hidden until a
    // click on a series.
    Label1 = new QLabel(Chart1);
    Label1->setObjectName("Label1");
    Label1->setAutoFillBackground(true);
    QPalette pl = Label1->palette();
    pl.setColor(QPalette::Window, QColor(255, 245, 236));
    Label1->setPalette(pl);
    Label1->setFont(QFont("Arial", 12));
    Label1->hide();

    // The load-settlement panel (direction choice, working point, numeric values) stays hidden
    // until Imposta shows it for that role.
    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFixedHeight(46);
    auto* pannello = new QHBoxLayout(Panel1);
    pannello->setContentsMargins(4, 0, 4, 2);
    auto* gruppo = new QGroupBox(" Diagramma carico - cedimento .... ", Panel1);
    auto* gl = new QHBoxLayout(gruppo);
    gl->setContentsMargins(6, 0, 6, 0);
    orizzontale_ = new QRadioButton("Orizzontale", gruppo);
    verticale_ = new QRadioButton("Verticale", gruppo);
    orizzontale_->setChecked(true);
    gl->addWidget(orizzontale_);
    gl->addWidget(verticale_);
    pannello->addWidget(gruppo);
    Label2 = new QLabel(Panel1);
    Label2->setObjectName("Label2");
    Label2->setFont(QFont("Arial", 12));
    Label2->setStyleSheet("color: #000080;");
    pannello->addWidget(Label2, 1);
    Button1 = new QPushButton("Valori numerici >> ", Panel1);
    pannello->addWidget(Button1);
    layout->addWidget(Panel1);
    connect(orizzontale_, &QRadioButton::clicked, this, [this] { RadioGroup1Click(0); });
    connect(verticale_, &QRadioButton::clicked, this, [this] { RadioGroup1Click(1); });
    connect(Button1, &QPushButton::clicked, this, [this] { Valorinumerici1Click(); });

    PopupMenu1 = new QMenu(this);
    Interroga1 = PopupMenu1->addAction("Interroga");
    Interroga1->setCheckable(true);
    Valorinumerici1 = PopupMenu1->addAction("Valori numerici");
    Evidenziapunti1 = PopupMenu1->addAction("Evidenzia punti");
    Evidenziapunti1->setCheckable(true);
    Evidenziapunti1->setChecked(true);
    PopupMenu1->addSeparator();
    Stampa1 = PopupMenu1->addAction("Esporta pdf diagramma");
    connect(Valorinumerici1, &QAction::triggered, this, [this] { Valorinumerici1Click(); });
    connect(Evidenziapunti1, &QAction::triggered, this, [this] { Evidenziapunti1Click(); });
    connect(Stampa1, &QAction::triggered, this, [this] { Stampa1Click(); });
    connect(Chart1, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        PopupMenu1Popup();
        PopupMenu1->popup(Chart1->mapToGlobal(pos));
    });

    // With no points AdattaAssi gives the linear axes 0..1 widened by 0.05 on each side and the
    // log axis 1..10.
    Svuota();
    // The defaults are the horizontal curve with points highlighted; the panel and two menu
    // entries stay hidden until Imposta enables them for a role.
    verticale = 0;
    evidenziaPunti = 1;
    Panel1->hide();
    Valorinumerici1->setVisible(false);
    Evidenziapunti1->setVisible(false);
}

// The slot is also cleared here for a window destroyed without a close event.
TfrmChart::~TfrmChart() { Dimentica(); }

void TfrmChart::closeEvent(QCloseEvent* e) {
    // The numeric-values window is closed together with the chart.
    if (frmValueDiaCedPalo()) frmValueDiaCedPalo()->close();
    Dimentica();
    e->accept();
}

// Only the slot that holds this window is cleared; a slot holding another window is left as it is.
void TfrmChart::Dimentica() {
    for (TfrmChart** istanza : {&frmChartD(), &frmChartMC(), &frmChartCC()})
        if (*istanza == this) *istanza = nullptr;
}

// The window must already be in its slot; for Nessuna nothing changes.
void TfrmChart::Imposta() {
    const Istanza istanza = Di(this);
    auto serie = [this](int i) { return serie_[static_cast<size_t>(i)]; };
    switch (istanza) {
    case Istanza::Dominio:
        chart_->setTitle("Dominio M-N");
        asseX_->setTitleText("N");
        asseY_->setTitleText("M");
        asseX_->setLabelFormat("%.0f");
        serie(0)->setName("Dominio");
        serie(1)->setName("Punto sollecitazione");
        serie(2)->setName("Dominio non confinato");
        // In the domain role the stress point (series 1) is shown only while points are
        // highlighted.
        SetSerieVisibile(1, evidenziaPunti != 0);
        Evidenziapunti1->setVisible(true);
        break;
    case Istanza::MomentoCurvatura:
        chart_->setTitle("Diagramma momento-curvatura");
        asseX_->setTitleText("Curvatura");
        asseY_->setTitleText("Momento");
        // Curvatures are small numbers, so the X labels use exponent format.
        asseX_->setLabelFormat("%.0e");
        serie(0)->setName("Diagramma");
        serie(1)->setName("Snervamento acciaio");
        serie(3)->setName("Snervamento cls");
        serie(4)->setName("Rottura cls");
        SetSerieVisibile(1, true);
        SetSerieVisibile(3, true);
        SetSerieVisibile(4, true);
        SetSerieVisibile(2, false);
        break;
    case Istanza::CaricoCedimento:
        chart_->setTitle("Diagramma carico-cedimento");
        asseX_->setTitleText("cedimento [cm]");
        asseY_->setTitleText("Carico  [kg]");
        asseLog_->setTitleText("Carico  [kg]");
        asseX_->setLabelFormat("%.4g");
        asseY_->setLabelFormat("%.0f");
        serie(0)->setName("Punti diagramma");
        // In this role series 0 is the curve, 1 the working point and 2 the computed points, as
        // RiempiSerie fills them.
        for (int i = 0; i < 3; ++i) SetSerieVisibile(i, true);
        // The curve is kept sorted by descending load as points arrive, while series 2 keeps its
        // input order; the flags affect only later Aggiungi calls.
        ordinaY_[0] = true;
        // Curve labels show the settlement only, and they are visible while points are
        // highlighted.
        serie(0)->setPointLabelsFormat("@xPoint");
        serie(0)->setPointLabelsVisible(evidenziaPunti != 0);
        ordinaY_[2] = false;
        serie(2)->setPointLabelsVisible(false);
        // These three series are kept out of the legend.
        for (int i = 0; i < 3; ++i) senzaLegenda_[static_cast<size_t>(i)] = true;
        AdattaAssi();
        Panel1->show();
        Valorinumerici1->setVisible(true);
        Evidenziapunti1->setVisible(true);
        break;
    case Istanza::Nessuna: break;
    }
}

void TfrmChart::SetScalaLogaritmica(bool attiva) {
    // A call that does not change the scale does nothing, so the axes are never swapped twice.
    if (attiva == logaritmica_) return;
    logaritmica_ = attiva;
    QAbstractAxis* vecchio = attiva ? static_cast<QAbstractAxis*>(asseY_) : asseLog_;
    QAbstractAxis* nuovo = attiva ? static_cast<QAbstractAxis*>(asseLog_) : asseY_;
    // A series never holds a point the axis it is drawn on cannot place:
    // onto the logarithmic axis the points go first, off it they come back
    // once the series is on the linear one.
    for (int i = 0; i < NumeroSerie; ++i) {
        QXYSeries* s = serie_[static_cast<size_t>(i)];
        if (attiva) Mostra(i);
        s->detachAxis(vecchio);
        s->attachAxis(nuovo);
        if (!attiva) Mostra(i);
    }
    // Only the axis carrying the series is visible; AdattaAssi then also sets the log range from
    // the points now shown.
    vecchio->setVisible(false);
    nuovo->setVisible(true);
    AdattaAssi();
}

void TfrmChart::SetTitoloGrafico(const QString& titolo) { chart_->setTitle(titolo); }

// Both the stored points and the drawn ones are emptied; the ordering and legend flags are left
// unchanged.
void TfrmChart::Svuota() {
    for (QXYSeries* s : serie_) s->clear();
    for (auto& v : punti_) v.clear();
    AdattaAssi();
}

void TfrmChart::SetSerieVisibile(int indice, bool attiva) {
    // An index outside the series is ignored.
    if (indice < 0 || indice >= NumeroSerie) return;
    serie_[static_cast<size_t>(indice)]->setVisible(attiva);
}

void TfrmChart::Aggiungi(int indice, double x, double y, const TColor* colore) {
    std::vector<PuntoSerie>& v = punti_[static_cast<size_t>(indice)];
    // A null colour leaves the point in the series colour; colorato records whether one was given.
    PuntoSerie nuovo{QPointF(x, y), colore != nullptr, colore ? *colore : TColor{}};
    if (!ordinaY_[static_cast<size_t>(indice)]) {
        v.push_back(nuovo);
        return;
    }
    // Sorted by descending Y; equal values keep the order they came in.
    size_t i = 0;
    while (i < v.size() && v[i].p.y() >= y) ++i;
    // Example: stored Y values 5, 3, 3 and a new Y of 3 give the insertion index 3, after both
    // existing 3s.
    v.insert(v.begin() + static_cast<std::ptrdiff_t>(i), nuovo);
}

// The whole series is rebuilt from punti_; colours are keyed by position in the visible list, so
// they stay with their points when the log axis drops some.
void TfrmChart::Mostra(int indice) {
    QXYSeries* s = serie_[static_cast<size_t>(indice)];
    QList<QPointF> visibili;
    std::vector<std::pair<qsizetype, TColor>> colori;
    for (const PuntoSerie& q : punti_[static_cast<size_t>(indice)]) {
        // A logarithmic axis has no place for a load of zero or below.
        if (logaritmica_ && !(q.p.y() > 0)) continue;
        // The index is taken before the append, so it is this point's position among the visible
        // ones.
        if (q.colorato) colori.emplace_back(visibili.size(), q.colore);
        visibili.append(q.p);
    }
    // Old per-point colours are cleared first; otherwise they would remain at indices now held by
    // other points.
    s->clearPointsConfiguration();
    s->replace(visibili);
    for (const auto& [i, c] : colori) s->setPointConfiguration(i, QXYSeries::PointConfiguration::Color, ToQColor(c));
}

// Each call rebuilds the whole series and the axes, so AddPunti is the one for many points; its
// points carry no colour of their own.
void TfrmChart::AddPunto(int indice, const TColor* colore, double x, double y) {
    if (indice < 0 || indice >= NumeroSerie) return;
    Aggiungi(indice, x, y, colore);
    Mostra(indice);
    AdattaAssi();
}

void TfrmChart::AddPunti(const LPointR& lista, int indice) {
    if (indice < 0 || indice >= NumeroSerie) return;
    for (const cPointR& p : lista) Aggiungi(indice, p.x, p.y);
    Mostra(indice);
    AdattaAssi();
}

// The curves and points of both directions are stored, but only the working-point text is
// refreshed; the series stay as they are until RadioGroup1Click refills them.
void TfrmChart::SetCurve(const LPointR& co, const LPointR& cv, const LPointR& po, const LPointR& pv) {
    curvaOrizzontale = co;
    curvaVerticale = cv;
    puntiOrizzontale = po;
    puntiVerticale = pv;
    ShowPuntoLavoro();
}

// Series 0 gets the current direction's curve, series 1 only the point Get(1) returns (the one
// ShowPuntoLavoro labels), and series 2 all the points; any other index is just emptied.
void TfrmChart::RiempiSerie(int indice) {
    if (indice < 0 || indice >= NumeroSerie) return;
    punti_[static_cast<size_t>(indice)].clear();
    const LPointR& curva = verticale ? curvaVerticale : curvaOrizzontale;
    const LPointR& punti = verticale ? puntiVerticale : puntiOrizzontale;
    if (indice == 0) {
        for (const cPointR& p : curva) Aggiungi(0, p.x, p.y);
    } else if (indice == 1) {
        if (const cPointR* p = punti.Get(1)) Aggiungi(1, p->x, p->y);
    } else if (indice == 2) {
        for (const cPointR& p : punti) Aggiungi(2, p.x, p.y);
    }
    Mostra(indice);
    AdattaAssi();
}

void TfrmChart::ShowPuntoLavoro() {
    const LPointR& punti = verticale ? puntiVerticale : puntiOrizzontale;
    const cPointR* p = punti.Get(1);
    if (!p) {
        // No working point: nothing of an earlier curve stays on show.
        Label2->clear();
        return;
    }
    // Y is the load (FORZA1, 2 decimals) and X the displacement (LUNG2, 5 decimals), named T and u
    // for horizontal and N and w for vertical.
    Label2->setText(Testo((verticale ? "N = " : "T = ") + FormatValue(p->y, FORZA1, 2) + " " + UnitLabel(FORZA1) +
                          (verticale ? "       w = " : "       u = ") + FormatValue(p->x, LUNG2, 5) + " " +
                          UnitLabel(LUNG2)));
}

// Index 0 is horizontal and 1 vertical; the matching radio button is checked here too, so a call
// from code keeps the buttons in step.
void TfrmChart::RadioGroup1Click(int indice) {
    verticale = indice;
    (indice ? verticale_ : orizzontale_)->setChecked(true);
    chart_->setTitle(verticale ? "Diagramma carico-cedimento verticale" : "Diagramma carico-cedimento orizzontale");
    for (int i = 0; i < 3; ++i) RiempiSerie(i);
    ShowPuntoLavoro();
}

void TfrmChart::Chart1ClickSeries(QPointF punto, QPoint mouse) {
    Label1->hide();
    // The label is hidden on every click and shown again only while "Interroga" is checked.
    if (!Interroga1->isChecked()) return;
    Label1->move(mouse);
    Label1->setText(Testo("  X: " + FormatValue(punto.x(), UDIM, 0) + "   Y: " + FormatValue(punto.y(), UDIM, 0)));
    Label1->adjustSize();
    Label1->show();
}

void TfrmChart::Valorinumerici1Click() {
    // Only one numeric-values window exists at a time; it is built from the curve of the direction
    // current at that moment, and when it is already open it is only brought forward.
    if (!frmValueDiaCedPalo())
        frmValueDiaCedPalo() = new TfrmValueDiaCedPalo(this, verticale ? curvaVerticale : curvaOrizzontale, verticale);
    PortaAvanti(frmValueDiaCedPalo());
}

bool TfrmChart::StampaSu(QPagedPaintDevice& pagina) {
    QPainter painter;
    if (!painter.begin(&pagina)) return false;
    const QRect area = painter.viewport();
    // Margins of 15 per cent of the page left and right, 20 top and bottom.
    const int mx = area.width() * 15 / 100, my = area.height() * 20 / 100;
    // The visible part of the view is rendered scaled into the area inside the margins.
    Chart1->render(&painter, area.adjusted(mx, my, -mx, -my), Chart1->viewport()->rect());
    return painter.end();
}

bool TfrmChart::EsportaPdf(const std::string& percorso) {
    QPdfWriter pdf(QString::fromStdString(percorso));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Landscape);
    pdf.setResolution(150);
    return StampaSu(pdf);
}

bool TfrmChart::Stampa1Click() {
    // The print dialog of the platform: a printer, or a PDF file.
    QPrinter& printer = StampanteApplicazione();
    // The chart is always printed as one page, 1 to 1.
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(1, 1);
    if (!DialoghiStampa().Stampa(this, printer, 1, 1)) return false;
    // Printing counts as failed when the painter cannot begin or end, or when the printer ends in
    // an error state; a message is then shown.
    if (StampaSu(printer) && printer.printerState() != QPrinter::Error) return true;
    MessageBoxAppOk("Stampa non riuscita");
    return false;
}

void TfrmChart::Evidenziapunti1Click() {
    // Imposta reapplies the role with the toggled flag; it resets the title to a generic one, so
    // outside the domain role the direction title is put back after it.
    evidenziaPunti = !evidenziaPunti;
    Imposta();
    if (Di(this) != Istanza::Dominio)
        chart_->setTitle(verticale ? "Diagramma carico-cedimento verticale" : "Diagramma carico-cedimento orizzontale");
}

// The check mark follows evidenziaPunti, which Evidenziapunti1Click changes.
void TfrmChart::PopupMenu1Popup() { Evidenziapunti1->setChecked(evidenziaPunti != 0); }

void TfrmChart::AdattaAssi() {
    // The ranges come from the points the series display, not from punti_, so loads dropped from
    // the log axis do not count.
    double x0 = std::numeric_limits<double>::max(), x1 = -x0, y0 = x0, y1 = -x0, positivo = x0;
    for (QXYSeries* s : serie_) {
        for (const QPointF& p : s->points()) {
            x0 = std::min(x0, p.x());
            x1 = std::max(x1, p.x());
            y0 = std::min(y0, p.y());
            y1 = std::max(y1, p.y());
            if (p.y() > 0) positivo = std::min(positivo, p.y());
        }
    }
    // A logarithmic axis shows the positive loads only: it runs from the
    // decade at or below the smallest of them to the decade at or above the
    // largest, so that both ends are labelled.
    if (positivo < std::numeric_limits<double>::max()) {
        // Example: smallest positive load 35 and largest 4200 give a log range of 10 to 10000.
        const double inizio = std::pow(10.0, std::floor(std::log10(positivo)));
        double fine = std::pow(10.0, std::ceil(std::log10(y1)));
        // When every load is the same power of ten, e.g. all 100, the range becomes 100 to 1000.
        if (!(fine > inizio)) fine = inizio * 10;
        asseLog_->setRange(inizio, fine);
    } else {
        asseLog_->setRange(1, 10);
    }
    // With no points at all the linear range falls back to 0..1.
    if (x0 > x1) {
        x0 = y0 = 0;
        x1 = y1 = 1;
    }
    // A 5 per cent margin on each side, e.g. X from 0 to 20 gives -1 to 21; a zero span gets a
    // margin of 1.
    const double mx = x1 > x0 ? (x1 - x0) * 0.05 : 1, my = y1 > y0 ? (y1 - y0) * 0.05 : 1;
    asseX_->setRange(x0 - mx, x1 + mx);
    // The legend names the series that hold points; with none to name it
    // leaves its room to the plot.
    bool voci = false;
    for (size_t i = 0; i < serie_.size(); ++i) {
        const bool voce = serie_[i]->count() > 0 && !senzaLegenda_[i];
        for (QLegendMarker* m : chart_->legend()->markers(serie_[i])) m->setVisible(voce);
        voci = voci || voce;
    }
    chart_->legend()->setVisible(voci);
    // The linear load axis gets its range even while the logarithmic one is shown.
    asseY_->setRange(y0 - my, y1 + my);
}

QString TfrmChart::TitoloGrafico() const { return chart_->title(); }
// The vertical title comes from whichever load axis is on show, while FormatoAsse always reads the
// linear one.
QString TfrmChart::TitoloAsse(bool verticaleAsse) const {
    if (verticaleAsse) return logaritmica_ ? asseLog_->titleText() : asseY_->titleText();
    return asseX_->titleText();
}
QString TfrmChart::FormatoAsse(bool verticaleAsse) const {
    return verticaleAsse ? asseY_->labelFormat() : asseX_->labelFormat();
}
std::pair<double, double> TfrmChart::LimitiAsseCarichi() const {
    if (logaritmica_) return {asseLog_->min(), asseLog_->max()};
    return {asseY_->min(), asseY_->max()};
}
// These accessors do not check the index; callers pass a valid series and point.
QString TfrmChart::TitoloSerie(int i) const { return serie_[static_cast<size_t>(i)]->name(); }
bool TfrmChart::SerieAttiva(int i) const { return serie_[static_cast<size_t>(i)]->isVisible(); }
bool TfrmChart::EtichettePunti(int i) const { return serie_[static_cast<size_t>(i)]->pointLabelsVisible(); }
int TfrmChart::NumeroPunti(int i) const { return static_cast<int>(serie_[static_cast<size_t>(i)]->count()); }
QPointF TfrmChart::Punto(int i, int k) const { return serie_[static_cast<size_t>(i)]->at(k); }
QColor TfrmChart::ColorePunto(int indice, int i) const {
    const QXYSeries* s = serie_[static_cast<size_t>(indice)];
    const auto c = s->pointConfiguration(i);
    const auto colore = c.find(QXYSeries::PointConfiguration::Color);
    // A point without its own colour reports the series colour.
    return colore != c.end() ? colore->value<QColor>() : s->color();
}
QString TfrmChart::PuntoLavoro() const { return Label2->text(); }
QString TfrmChart::Lettura() const { return Label1->text(); }
bool TfrmChart::LetturaVisibile() const { return !Label1->isHidden(); }
bool TfrmChart::PannelloVisibile() const { return !Panel1->isHidden(); }
QAction* TfrmChart::Azione(const char* testo) const {
    // The action is matched on its exact menu text; null when none matches.
    for (QAction* a : PopupMenu1->actions())
        if (a->text() == testo) return a;
    return nullptr;
}
