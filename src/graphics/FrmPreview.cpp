/*
 * The print preview of the page layout: a dialog with two toolbars around a grey area that holds a
 * white panel shaped like the paper and, inside it, a graphic panel shaped like the printable
 * area. PannelloGrafico hands its paint and mouse events to TfrmPreview. Aggiorna renders the
 * current page into a cached image under the preview output mode, and PaintPanel draws that image
 * and then overlays the outlines of pickable drawings and any dragged caption. Mouse points become
 * page units through MappaturaPagina on a RecordingCanvas. The layout's OnDelete hook keeps the
 * selected and cut indexes in step. MostraAnteprima runs the dialog modally and returns 1 after
 * "Stampa".
 */
#include "graphics/FrmPreview.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/Sinks.h"
#include "core/Utility.h"
#include "graphics/CaptionDialog.h"
#include "graphics/Captions.h"
#include "graphics/ComposerDialogs.h"
#include "graphics/ComposerList.h"
#include "graphics/FrmGrafica.h"
#include "graphics/Impaginatore.h"
#include "graphics/ModelloGrafica.h"
#include "graphics/PaginaLayout.h"
#include "graphics/QzDxf.h"
#include "platform/ActiveWindow.h"
#include "platform/PrintDialogs.h"
#include "platform/QtCanvas.h"
#include "platform/RecordingCanvas.h"
#include "platform/Shell.h"

// Scale denominators stepped through by the - and + buttons: "-" moves to the next larger
// denominator, which makes the drawing smaller on the page, and "+" moves back.
const double TabellaScale[NumScale] = {50, 100, 200, 250, 400, 500, 750, 800, 1000, 2000};

// A function-local static, so the chosen position survives between openings of the preview; it
// starts at 1, the 1:100 entry.
int& IndiceScala() {
    static int indice = 1;
    return indice;
}

// Tenths of a millimetre times the scale, rounded, then scaled by ScalaGrafica/100 and truncated;
// 190 mm at 1:100 gives 1900 before the ScalaGrafica factor.
int UnitaPagina(int mm, double scala) {
    return static_cast<int>(RoundToInt(mm * 0.1 * scala) * ScalaGrafica / 100.0);
}

namespace {
// The drawing device's output mode for one paint: printer/preview while it
// lives, screen again afterwards (also when the paint throws).
struct ModoAnteprima {
    ModoAnteprima() { DrawOutputMode = 1; }
    ~ModoAnteprima() { DrawOutputMode = 0; }
    ModoAnteprima(const ModoAnteprima&) = delete;
    ModoAnteprima& operator=(const ModoAnteprima&) = delete;
};

// The tooltip trims the text because some labels are padded with spaces, such as " - " and "
// SNAP   ".
QToolButton* Bottone(QToolBar* tb, const char* nome, const QString& testo, bool check = false) {
    auto* b = new QToolButton(tb);
    b->setObjectName(nome);
    b->setText(testo);
    b->setToolTip(testo.trimmed());
    b->setCheckable(check);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tb->addWidget(b);
    return b;
}

// A sunken, centred read-out label whose text colour comes in as a CSS colour string.
QLabel* Etichetta(QToolBar* tb, const char* nome, const char* colore, int larghezza) {
    auto* l = new QLabel(tb);
    l->setObjectName(nome);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(larghezza);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QString("QLabel { color: %1; font-family: Arial; }").arg(colore));
    tb->addWidget(l);
    return l;
}

// Up to 15 significant digits with no trailing zeros, so a scale of 250 reads "250".
QString Decimale(double v) { return QString::number(v, 'g', 15); }

QPoint Punto(QMouseEvent* e) { return e->position().toPoint(); }
}  // namespace

// ---------------------------------------------------------------------------

PannelloGrafico::PannelloGrafico(TfrmPreview* preview, QWidget* parent) : TPanelColor(parent), preview_(preview) {
    // Mouse tracking makes moves reach MouseMove with no button held, so the X/Y read-out follows
    // the cursor.
    setFrameShape(QFrame::NoFrame);
    SetColor(clWhite);
    setMouseTracking(true);
}

void PannelloGrafico::paintEvent(QPaintEvent*) {
    // All drawing belongs to the preview, which works in this panel's pixel coordinates.
    QPainter painter(this);
    preview_->PaintPanel(painter);
}

void PannelloGrafico::mousePressEvent(QMouseEvent* e) {
    const QPoint q = Punto(e);
    preview_->MouseDown(e->button(), TPoint{q.x(), q.y()}, false);
}

void PannelloGrafico::mouseDoubleClickEvent(QMouseEvent* e) {
    // The double click passes doppio as true, which is what opens a caption for editing.
    const QPoint q = Punto(e);
    preview_->MouseDown(e->button(), TPoint{q.x(), q.y()}, true);
}

void PannelloGrafico::mouseMoveEvent(QMouseEvent* e) {
    const QPoint q = Punto(e);
    preview_->MouseMove(TPoint{q.x(), q.y()});
}

void PannelloGrafico::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint q = Punto(e);
    preview_->MouseUp(TPoint{q.x(), q.y()});
}

// ---------------------------------------------------------------------------

TfrmPreview::TfrmPreview(QWidget* owner, int* richiesta, ModelloGrafica& m, IMPAGINATORE* composer,
                         QPrinter* printer)
    : QDialog(owner),
      richiestaStampa(richiesta),
      M(m),
      imp(composer ? *composer : Impaginatore()),
      stampante(printer ? printer : &StampanteApplicazione()) {
    setObjectName("TfrmPreview");
    setWindowTitle("Anteprima di stampa");
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    // The grey area gets the stretch factor, so the toolbars keep their height and the page fills
    // the remaining space.
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);

    TBUp = new QToolBar(this);
    TBUp->setObjectName("TBUp");
    btCentraH = Bottone(TBUp, "btCentraH", "Centra H");
    btCentraV = Bottone(TBUp, "btCentraV", "Centra V");
    TBUp->addSeparator();
    btM = Bottone(TBUp, "btM", " - ");
    btM->setToolTip("Decrementa scala");
    PanelScala = Etichetta(TBUp, "PanelScala", "#000080", 100);
    btP = Bottone(TBUp, "btP", " + ");
    btP->setToolTip("Incrementa scala");
    btscala = Bottone(TBUp, "btscala", "Opzioni");
    TBUp->addSeparator();
    btStampa = Bottone(TBUp, "btStampa", "Stampa");
    btSetup = Bottone(TBUp, "btSetup", "Setup stampante");
    ToolButton1 = Bottone(TBUp, "ToolButton1", "?");
    ToolButton1->setToolTip("Help");
    main->addWidget(TBUp);

    area_ = new QWidget(this);
    area_->setObjectName("areaPagina");
    area_->setAutoFillBackground(true);
    QPalette pal = area_->palette();
    pal.setColor(QPalette::Window, QColor(128, 128, 128));
    area_->setPalette(pal);
    // The filter catches resizes of the area, so the page can be fitted again (see eventFilter).
    area_->installEventFilter(this);
    PanelPagina = new TPanelColor(area_);
    PanelPagina->setObjectName("PanelPagina");
    PanelPagina->setFrameShape(QFrame::Box);
    PanelPagina->setFrameShadow(QFrame::Plain);
    PanelPagina->SetColor(clWhite);
    // The graphic panel is a child of the paper panel; DimensionaPagina centres it there at the
    // size of the printable area.
    PanelGrph = new PannelloGrafico(this, PanelPagina);
    PanelGrph->setObjectName("PanelGrph");
    main->addWidget(area_, 1);

    TBDown = new QToolBar(this);
    TBDown->setObjectName("TBDown");
    btPan = Bottone(TBDown, "btPan", "Sposta", true);
    Panel1 = Etichetta(TBDown, "Panel1", "#800000", 150);
    btsnap = Bottone(TBDown, "btsnap", "   SNAP   ", true);
    btsnap->setChecked(true);
    TBDown->addSeparator();
    btSelez = Bottone(TBDown, "btSelez", "Seleziona singolo disegno", true);
    btDelS = Bottone(TBDown, "btDelS", "Elimina singolo disegno");
    btDel = Bottone(TBDown, "btDel", "Cancella tutti");
    btElenco = Bottone(TBDown, "btElenco", "Elenco disegni");
    Panel3 = Etichetta(TBDown, "Panel3", "#000000", 180);
    TBDown->addSeparator();
    pageprec = Bottone(TBDown, "pageprec", " < ");
    pageprec->setToolTip("Pagina precedente");
    PanelPage = Etichetta(TBDown, "PanelPage", "#000000", 40);
    pagesucc = Bottone(TBDown, "pagesucc", " > ");
    pagesucc->setToolTip("Pagina successiva");
    main->addWidget(TBDown);

    PopupMenu1 = new QMenu(this);
    Taglia = PopupMenu1->addAction("Taglia");
    Incolla = PopupMenu1->addAction("Incolla");
    // Incolla stays disabled until a drawing has been cut.
    Incolla->setEnabled(false);

    connect(btPan, &QToolButton::clicked, this, &TfrmPreview::btPanClick);
    connect(btSelez, &QToolButton::clicked, this, &TfrmPreview::btSelezClick);
    connect(btDelS, &QToolButton::clicked, this, &TfrmPreview::btDelSClick);
    connect(btDel, &QToolButton::clicked, this, &TfrmPreview::btDelClick);
    connect(btElenco, &QToolButton::clicked, this, &TfrmPreview::btElencoClick);
    connect(pageprec, &QToolButton::clicked, this, &TfrmPreview::pageprecClick);
    connect(pagesucc, &QToolButton::clicked, this, &TfrmPreview::pagesuccClick);
    connect(btCentraH, &QToolButton::clicked, this, &TfrmPreview::btCentraHClick);
    connect(btCentraV, &QToolButton::clicked, this, &TfrmPreview::btCentraVClick);
    connect(btM, &QToolButton::clicked, this, &TfrmPreview::btMClick);
    connect(btP, &QToolButton::clicked, this, &TfrmPreview::btPClick);
    connect(btscala, &QToolButton::clicked, this, &TfrmPreview::btscalaClick);
    connect(btStampa, &QToolButton::clicked, this, &TfrmPreview::btStampaClick);
    connect(btSetup, &QToolButton::clicked, this, &TfrmPreview::btSetupClick);
    connect(ToolButton1, &QToolButton::clicked, this, [] { ShowContextHelp(75); });
    connect(Taglia, &QAction::triggered, this, &TfrmPreview::TagliaClick);
    connect(Incolla, &QAction::triggered, this, &TfrmPreview::IncollaClick);

    // Indexes into the drawings follow every deletion, wherever it comes from.
    imp.OnDelete = [this](int i) { DopoCancellazione(i); };

    // resize and activate run first so area_ has its real size when DimensionaPagina measures it.
    // LeggiStampante must come before AggiornaUnitaPagina, which needs the millimetres. attiva is
    // set before Aggiorna because Aggiorna and PaintPanel do nothing while it is zero.
    resize(1000, 760);
    main->activate();
    LeggiStampante();
    margine = height() / 40;
    AggiornaUnitaPagina();
    attiva = 1;
    ScriviScala();
    DimensionaPagina();
    Aggiorna();
    Panel3->setText(QString("N\u00B0 disegni %1 * N\u00B0 pagine %2").arg(imp.Count()).arg(imp.NumeroPagine));
    ScriviPagina();
    if (imp.CentraVerticale) {
        // btCentraVClick works on the current page only, so pagina is stepped through every page
        // and then reset to the first page.
        for (pagina = 0; pagina < imp.NumeroPagine; ++pagina) btCentraVClick();
        pagina = 0;
        ScriviPagina();
        Aggiorna();
    }
}

TfrmPreview::~TfrmPreview() {
    // The layout can outlive the dialog, so its delete hook and the list window's callback are
    // cleared before anything they capture is destroyed.
    imp.OnDelete = nullptr;
    if (frmElencoDisegni) {
        frmElencoDisegni->OnModificato = nullptr;
        delete frmElencoDisegni;
    }
}

void TfrmPreview::done(int r) {
    // The drawing list window is closed however the dialog ends, whether it is accepted or
    // rejected.
    if (frmElencoDisegni) frmElencoDisegni->close();
    QDialog::done(r);
}

void TfrmPreview::LeggiStampante() {
    // The printable area, not the full sheet, in whole millimetres rounded to the nearest; the
    // page units and the ticks are based on it.
    const QRectF area = stampante->pageLayout().paintRect(QPageLayout::Millimeter);
    larghezzaMm = static_cast<int>(std::lround(area.width()));
    altezzaMm = static_cast<int>(std::lround(area.height()));
}

void TfrmPreview::ScriviScala() { PanelScala->setText("Scala 1:" + Decimale(imp.Scala)); }

void TfrmPreview::ScriviPagina() { PanelPage->setText(QString::number(pagina + 1)); }

void TfrmPreview::AggiornaElenco() {
    if (frmElencoDisegni) frmElencoDisegni->Refresh();
}

void TfrmPreview::DopoCancellazione(int deleted) {
    disegnoSel = IMPAGINATORE::IndexAfterDelete(disegnoSel, deleted);
    disegnoTagliato = IMPAGINATORE::IndexAfterDelete(disegnoTagliato, deleted);
    // Paste is offered only while the cut drawing's index is still valid after the shift.
    Incolla->setEnabled(disegnoTagliato >= 0);
}

void TfrmPreview::AggiornaUnitaPagina() {
    larghezzaPagina = UnitaPagina(larghezzaMm, imp.Scala);
    altezzaPagina = UnitaPagina(altezzaMm, imp.Scala);
}

void TfrmPreview::MappaturaPagina(Canvas& c) {
    // The page units are recomputed first, so every mapping follows the current scale.
    AggiornaUnitaPagina();
    c.SetMapMode(MM_ISOTROPIC);
    // Page units go onto panel pixels with the same ratio on both axes. The negative viewport
    // height makes page y run negative from the top-left origin downwards, which is why drawings
    // and ticks use y below 0. The minimum of 1 keeps every extent non-zero.
    c.SetWindowExt(std::max(1, larghezzaPagina), std::max(1, altezzaPagina));
    c.SetViewportExt(std::max(1, PanelGrph->width()), -std::max(1, PanelGrph->height()));
    c.SetViewportOrg(0, 0);
}

TPoint TfrmPreview::PuntoPagina(TPoint d) {
    // A RecordingCanvas takes the mapping without painting anything, so device and page points
    // convert with exactly the transform used to draw.
    RecordingCanvas c;
    MappaturaPagina(c);
    return c.DPtoLP(d);
}

TPoint TfrmPreview::PuntoDispositivo(cPointR p) {
    RecordingCanvas c;
    MappaturaPagina(c);
    return c.LPtoDP(TPoint{RoundToInt(p.x), RoundToInt(p.y)});
}

void TfrmPreview::DimensionaPagina() {
    // The full sheet sets the paper panel's shape. m is height over width, so A4 portrait gives
    // 297/210, about 1.414.
    const QRectF carta = stampante->pageLayout().fullRect(QPageLayout::Millimeter);
    const double Hp = carta.height(), Wp = carta.width();
    if (!(Hp > 0) || !(Wp > 0)) return;
    const double m = Hp / Wp;
    margine = height() / 40;
    int o = area_->width() - 2 * margine;
    const int r = area_->height() - 2 * margine;
    // If the sheet at the full room width would be too tall, the width shrinks to fit the height.
    // With 962 px by 662 px of room and m of about 1.414, 1360 ≥ 662, so o becomes 468.
    if (m * o >= r) o = static_cast<int>(r / m);
    int w, h, top;
    if (Hp > Wp) {
        // Portrait: the height of the room, unless the width would not fit.
        h = std::min(r, static_cast<int>(m * o));
        // Portrait sits at the top margin; landscape is centred vertically.
        w = static_cast<int>(h / m);
        top = margine;
    } else {
        w = o;
        h = static_cast<int>(m * o);
        top = (area_->height() - h) / 2;
    }
    w = std::max(w, 1);
    h = std::max(h, 1);
    PanelPagina->setGeometry((area_->width() - w) / 2, top, w, h);
    // The printable area is scaled by paper-panel pixels per sheet millimetre and centred, which
    // places the page margins symmetrically.
    const int gh = static_cast<int>(altezzaMm * h / Hp);
    const int gw = static_cast<int>(larghezzaMm * w / Wp);
    PanelGrph->setGeometry((w - gw) / 2, (h - gh) / 2, std::max(gw, 1), std::max(gh, 1));
}

void TfrmPreview::PaintPage(Canvas& c) {
    MappaturaPagina(c);
    const int W = larghezzaPagina, H = altezzaPagina;
    const QzPen penna = c.Pen();
    c.SetPen(QzPen{clBlack, psSolid, 0});
    // The ticks run down both side edges and along the top and bottom edges in steps of 0.5·Scala
    // page units. Even steps get the long tick L and odd steps half of it; at 1:100 a 1900-unit
    // page has steps of 50 and a long tick of 15.
    const int L = W / 120;
    for (int i = 0; i <= altezzaMm * 2 / 10; ++i) {
        const int y = static_cast<int>(-i * imp.Scala * 0.5);
        const int l = i % 2 == 0 ? L : L / 2;
        c.MoveTo(0, y);
        c.LineTo(l, y);
        c.MoveTo(W, y);
        c.LineTo(W - l, y);
    }
    for (int i = 0; i <= larghezzaMm * 2 / 10; ++i) {
        const int x = static_cast<int>(i * imp.Scala * 0.5);
        const int l = i % 2 == 0 ? L : L / 2;
        c.MoveTo(x, 0);
        c.LineTo(x, -l);
        c.MoveTo(x, -H);
        c.LineTo(x, l - H);
    }
    // The caller's pen is restored so the layout pass starts from it rather than from the tick
    // pen.
    c.SetPen(penna);
    DisegnaPaginaLayout(M, c, imp, pagina, 1);
    // The page pass puts the screen mode back; the preview's paint goes on.
    DrawOutputMode = 1;
}

void TfrmPreview::Aggiorna() {
    if (!attiva) return;
    ModoAnteprima modo;
    // The first render places every drawing that has no page yet.
    if (!impaginato) ImpaginaAutomatica();
    QImage img(std::max(1, PanelGrph->width()), std::max(1, PanelGrph->height()), QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter painter(&img);
        painter.setRenderHint(QPainter::Antialiasing, true);
        QtCanvas c(&painter);
        PaintPage(c);
    }
    pagina_ = img;
    PanelGrph->update();
}

void TfrmPreview::PaintPanel(QPainter& painter) {
    if (!attiva) return;
    // A panel resized since the last render gets a fresh image before it is drawn.
    if (pagina_.size() != PanelGrph->size()) Aggiorna();
    painter.drawImage(0, 0, pagina_);
    // The overlay is painted live on each paint event, so dragging only repaints the panel and
    // does not render the page again.
    ModoAnteprima modo;
    QtCanvas c(&painter);
    MappaturaPagina(c);
    c.SetBrush(QzBrush{clWhite, bsClear});
    // The outlines of the drawings that can be picked, the selected one in
    // red, with the insertion point.
    if (modoSposta || modoSeleziona) {
        for (int i = 0; i < imp.Count(); ++i) {
            const PlacedDrawing* d = imp.Get(i);
            if (d->page != pagina) continue;
            c.SetPen(QzPen{i == disegnoSel ? clRed : clBlack, psSolid, i == disegnoSel ? 2 : 0});
            const double x = d->position.x, y = d->position.y;
            c.Rectangle(RoundToInt(x + d->box.left), RoundToInt(y + d->box.top), RoundToInt(x + d->box.right),
                        RoundToInt(y + d->box.bottom));
            // The insertion point is marked at the drawing's x and box top, with a radius of 1/50
            // of the box height.
            const int raggio = static_cast<int>(d->box.Height() / 50);
            const int cx = RoundToInt(x), cy = RoundToInt(y + d->box.top);
            c.Ellipse(cx - raggio, cy + raggio, cx + raggio, cy - raggio);
        }
    }
    // The caption being dragged, where it would land.
    if (const DIDASCALIA* dida = imp.Didascalie.Get(didascaliaSel); dida && trascinaDidascalia) {
        c.SetPen(QzPen{clBlack, psDot, 0});
        const TQzRect& r = dida->box;
        const double dx = spostamentoDidascalia_.x, dy = spostamentoDidascalia_.y;
        c.Rectangle(RoundToInt(r.left + dx), RoundToInt(r.top + dy), RoundToInt(r.right + dx),
                    RoundToInt(r.bottom + dy));
    }
}

void TfrmPreview::ImpaginaAutomatica() {
    AggiornaUnitaPagina();
    // Only the drawings without a page are placed; the flag stops this from running on each
    // render.
    imp.PlaceUnplaced(larghezzaPagina, altezzaPagina);
    impaginato = 1;
}

int TfrmPreview::DisegnoInPunto(double x, double y) const { return imp.DrawingAt(x, y, pagina); }

void TfrmPreview::EliminaDisegno(int i) {
    if (!imp.Get(i)) return;
    // Delete fires OnDelete, which shifts the indexes; the selection is cleared afterwards anyway.
    imp.Delete(i);
    disegnoSel = -1;
    AggiornaConteggio();
    Aggiorna();
    AggiornaElenco();
}

void TfrmPreview::AggiornaConteggio() {
    imp.CountPages();
    Panel3->setText(QString("N\u00B0 disegni %1 * N\u00B0 pagine %2").arg(imp.Count()).arg(imp.NumeroPagine));
}

int TfrmPreview::DidascaliaInPunto(int x, int y) const {
    // The first visible caption on the current page whose box holds the point wins, since a
    // caption's vista holds its page; the result is -1 when none matches.
    for (int i = 0; i < imp.Didascalie.Count(); ++i) {
        const DIDASCALIA* d = imp.Didascalie.Get(i);
        if (d && d->vista == pagina && d->visibile && d->box.Contains(x, y)) return i;
    }
    return -1;
}

// ---------------------------------------------------------------------------
// Mouse

void TfrmPreview::MouseDown(Qt::MouseButton b, TPoint d, bool doppio) {
    // The paste point is kept in device pixels and converted only when Incolla runs, under the
    // mapping of that moment.
    if (b == Qt::RightButton) puntoIncolla = d;
    const TPoint l = PuntoPagina(d);
    // In move mode a hit starts a drag; in select mode a hit toggles the selection. A click on
    // empty space clears the selection and falls through to the caption handling.
    if (imp.Count() > 0 && b == Qt::LeftButton && (modoSposta || modoSeleziona)) {
        const int colpito = DisegnoInPunto(l.x, l.y);
        if (colpito >= 0) {
            if (modoSposta) {
                disegnoSel = colpito;
                puntoPrecedente = cPointR(l.x, l.y);
                trascinaDisegno = 1;
                PanelGrph->update();
            } else if (colpito == disegnoSel) {
                disegnoSel = -1;
                Aggiorna();
            } else {
                disegnoSel = colpito;
                PanelGrph->update();
            }
            return;
        }
        disegnoSel = -1;
        PanelGrph->update();
    }
    if (b == Qt::RightButton) {
        // The popup opens at the click; Incolla is enabled only when the cut index still names a
        // drawing.
        Incolla->setEnabled(imp.Get(disegnoTagliato) != nullptr);
        PopupMenu1->popup(PanelGrph->mapToGlobal(QPoint(d.x, d.y)));
        return;
    }
    if (b != Qt::LeftButton || imp.Didascalie.Count() == 0) return;
    didascaliaSel = DidascaliaInPunto(l.x, l.y);
    // A double click on a caption opens its editor instead of starting a drag.
    if (didascaliaSel >= 0 && doppio) {
        EditCaption(imp.Didascalie, &didascaliaSel, 78, -1, 0);
        trascinaDidascalia = 0;
        Aggiorna();
        return;
    }
    puntoDidascalia = cPointR(l.x, l.y);
    spostamentoDidascalia_ = cPointR(0, 0);
    if (didascaliaSel >= 0) {
        trascinaDidascalia = 1;
        PanelGrph->update();
    }
}

void TfrmPreview::MouseMove(TPoint d) {
    const TPoint l = PuntoPagina(d);
    const double s = imp.Scala;
    if (trascinaDisegno) {
        PlacedDrawing* p = imp.Get(disegnoSel);
        if (!p) {
            trascinaDisegno = 0;
            return;
        }
        // The drawing moves by the change since the last event, in page units. The read-out
        // divides by the scale and negates the box top, so it shows a positive distance from the
        // page top.
        p->position.x += l.x - puntoPrecedente.x;
        p->position.y += l.y - puntoPrecedente.y;
        puntoPrecedente = cPointR(l.x, l.y);
        Panel1->setText("X= " + QString::number(p->position.x / s, 'f', 2) +
                        "   Y= " + QString::number(-(p->position.y + p->box.top) / s, 'f', 2));
        PanelGrph->update();
        return;
    }
    // With no drag, the read-out shows the cursor position, with y negated for the same reason.
    Panel1->setText("X= " + QString::number(l.x / s, 'f', 2) + "   Y= " + QString::number(-l.y / s, 'f', 2));
    if (didascaliaSel >= 0 && trascinaDidascalia && imp.Didascalie.Get(didascaliaSel)) {
        spostamentoDidascalia_.x += l.x - puntoDidascalia.x;
        spostamentoDidascalia_.y += l.y - puntoDidascalia.y;
        puntoDidascalia = cPointR(l.x, l.y);
        PanelGrph->update();
    }
}

void TfrmPreview::MouseUp(TPoint) {
    if (trascinaDisegno) {
        trascinaDisegno = 0;
        // Snapping happens only on release, so the drawing follows the mouse freely while it is
        // dragged.
        if (imp.SnapAttivo) imp.Snap(disegnoSel);
        Aggiorna();
        AggiornaElenco();
        return;
    }
    if (didascaliaSel >= 0 && trascinaDidascalia) {
        if (DIDASCALIA* dida = imp.Didascalie.Get(didascaliaSel))
            dida->box.Move(spostamentoDidascalia_.x, spostamentoDidascalia_.y);
        spostamentoDidascalia_ = cPointR(0, 0);
        didascaliaSel = -1;
        trascinaDidascalia = 0;
        Aggiorna();
    }
}

// ---------------------------------------------------------------------------
// Commands

void TfrmPreview::btPanClick() {
    // Move and select modes exclude each other: each command unchecks the other button.
    modoSeleziona = 0;
    btSelez->setChecked(false);
    disegnoSel = -1;
    modoSposta = btPan->isChecked() ? 1 : 0;
    PanelGrph->update();
}

void TfrmPreview::btSelezClick() {
    modoSposta = 0;
    btPan->setChecked(false);
    modoSeleziona = btSelez->isChecked() ? 1 : 0;
    disegnoSel = -1;
    Aggiorna();
}

void TfrmPreview::btDelSClick() {
    if (!imp.Get(disegnoSel)) return;
    if (MessageBoxAppNo("Cancellare il disegno selezionato? ", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    EliminaDisegno(disegnoSel);
}

void TfrmPreview::btDelClick() {
    if (imp.Count() == 0) return;
    if (MessageBoxAppNo("Cancellare i disegni impaginati? ", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    imp.ClearDrawings();
    Aggiorna();
    Panel3->setText(QString("N\u00B0 disegni %1 * N\u00B0 pagine %2").arg(imp.Count()).arg(imp.NumeroPagine));
    AggiornaElenco();
}

void TfrmPreview::btElencoClick() {
    if (!frmElencoDisegni) new TfrmElencoDisegni(this, 0, 77, imp, &M.ChiaviViste);
    // The callback is set again on each click, so the list window refreshes the count and the page
    // after its own edits.
    frmElencoDisegni->OnModificato = [this] {
        AggiornaConteggio();
        Aggiorna();
    };
    PortaAvanti(frmElencoDisegni);
}

void TfrmPreview::pageprecClick() {
    if (pagina <= 0) return;
    --pagina;
    ScriviPagina();
    Aggiorna();
}

void TfrmPreview::pagesuccClick() {
    // The page after the last one is empty and can receive a pasted drawing.
    if (pagina >= imp.NumeroPagine) return;
    ++pagina;
    ScriviPagina();
    Aggiorna();
}

void TfrmPreview::btCentraHClick() {
    AggiornaUnitaPagina();
    imp.CentreHorizontally(larghezzaPagina, pagina);
    Aggiorna();
    AggiornaElenco();
}

void TfrmPreview::btCentraVClick() {
    if (imp.Count() == 0) return;
    AggiornaUnitaPagina();
    imp.CentreVertically(altezzaPagina, pagina);
    Aggiorna();
    AggiornaElenco();
}

void TfrmPreview::btMClick() {
    int& k = IndiceScala();
    // Nothing happens past the last entry. A coarser scale is refused when either page dimension
    // would exceed MassimoUnitaPagina, checked with UnitaPagina before the index moves.
    if (k >= NumScale - 1) return;
    const double n = TabellaScale[k + 1];
    if (UnitaPagina(larghezzaMm, n) > MassimoUnitaPagina || UnitaPagina(altezzaMm, n) > MassimoUnitaPagina) return;
    ++k;
    imp.Scala = n;
    ScriviScala();
    Aggiorna();
}

void TfrmPreview::btPClick() {
    int& k = IndiceScala();
    // Going finer only shrinks the page units, so just the first entry is a limit here.
    if (k <= 0) return;
    --k;
    imp.Scala = TabellaScale[k];
    ScriviScala();
    Aggiorna();
}

void TfrmPreview::btscalaClick() {
    // The three settings are saved so that a cancelled dialog leaves the layout as it was.
    const double scala = imp.Scala, distanza = imp.Distanza;
    const int riposiziona = imp.Riposiziona;
    if (!EseguiScala(this, 0, 76, imp)) {
        imp.Scala = scala;
        imp.Distanza = distanza;
        imp.Riposiziona = riposiziona;
        return;
    }
    ScriviScala();
    if (imp.Riposiziona || imp.Distanza != distanza) {
        // Every drawing is placed again, the cut one too.
        imp.Unplace();
        disegnoTagliato = -1;
        Incolla->setEnabled(false);
        ImpaginaAutomatica();
    }
    AggiornaConteggio();
    Aggiorna();
    AggiornaElenco();
}

void TfrmPreview::btStampaClick() {
    // MostraAnteprima reads this flag to learn that printing was asked for.
    if (richiestaStampa) *richiestaStampa = 1;
    accept();
}

void TfrmPreview::btSetupClick() {
    // After a new printer setup the millimetres, the page units and both panels are recomputed
    // before rendering.
    if (!DialoghiStampa().ImpostaStampante(this, *stampante)) return;
    LeggiStampante();
    AggiornaUnitaPagina();
    DimensionaPagina();
    Aggiorna();
}

void TfrmPreview::TagliaClick() {
    if (!imp.Get(disegnoSel)) return;
    // The cut drawing keeps its index, so Incolla can still find it with Get.
    disegnoTagliato = disegnoSel;
    imp.Cut(disegnoTagliato);
    Incolla->setEnabled(true);
    AggiornaConteggio();
    Aggiorna();
    AggiornaElenco();
}

void TfrmPreview::IncollaClick() {
    if (!imp.Get(disegnoTagliato)) return;
    // The right-click position is converted with the current mapping; the drawing lands on the
    // page now shown.
    const TPoint l = PuntoPagina(puntoIncolla);
    imp.Paste(disegnoTagliato, pagina, cPointR(l.x, l.y));
    Aggiorna();
    disegnoTagliato = -1;
    Incolla->setEnabled(false);
    AggiornaConteggio();
    AggiornaElenco();
}

// ---------------------------------------------------------------------------

bool TfrmPreview::eventFilter(QObject* o, QEvent* e) {
    // Resizes that arrive before attiva is set, during construction, are ignored.
    if (o == area_ && e->type() == QEvent::Resize && attiva) {
        DimensionaPagina();
        Aggiorna();
    }
    return QDialog::eventFilter(o, e);
}

int MostraAnteprima(TfrmGrafica& finestra) {
    int richiesta = 0;
    // The dialog is created on the stack with the constructor's defaults for the layout and the
    // printer, and it is shown maximised.
    TfrmPreview anteprima(&finestra, &richiesta, finestra.M);
    anteprima.setWindowState(anteprima.windowState() | Qt::WindowMaximized);
    anteprima.exec();
    return richiesta;
}
