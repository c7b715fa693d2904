// What the graphics window puts out: the export of the current view to a
// DXF, WMF, BMP or JPEG file, the picture copied to the clipboard, the
// insertion of the view into the page layout, the page preview and the
// printing of the layout. Every path paints through DrawVista with the
// drawing device's output mode raised for the pass and put back to 0.
#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QToolButton>
#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/BinaryIO.h"
#include "core/Sinks.h"
#include "core/Utility.h"
#include "graphics/ComposerDialogs.h"
#include "graphics/DrawUtility.h"
#include "graphics/FrmGrafica.h"
#include "graphics/FrmPreview.h"
#include "graphics/Impaginatore.h"
#include "graphics/PaginaLayout.h"
#include "graphics/PittoriGrafica.h"
#include "graphics/QzDxf.h"
#include "graphics/VisteGrafica.h"
#include "model/Caption.h"
#include "model/StatusFile.h"
#include "platform/FileDialogs.h"
#include "platform/PrintDialogs.h"
#include "platform/QtCanvas.h"
#include "platform/WmfCanvas.h"

namespace {
const char* const FiltroEsporta = "File DXF|*.dxf|File BMP|*.bmp|Windows Metafile|*.wmf|Immagine JPEG|*.jpg";
// The extension each filter of the save dialog gives a name typed without one.
const char* const EstensioniFiltro[] = {".dxf", ".bmp", ".wmf", ".jpg"};

// The output mode of one pass, back to 0 however the pass ends.
class ModoOutput {
public:
    explicit ModoOutput(int modo) { DrawOutputMode = modo; }
    ~ModoOutput() { DrawOutputMode = 0; }
    ModoOutput(const ModoOutput&) = delete;
    ModoOutput& operator=(const ModoOutput&) = delete;
};

std::string Maiuscola(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::filesystem::path Percorso(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Estensione(const std::string& path) {
    const std::u8string e = Percorso(path).extension().u8string();
    return Maiuscola(std::string(e.begin(), e.end()));
}

// The first live drawing of the view in the layout; -1 none.
int DisegnoDellaVista(const IMPAGINATORE& imp, int vista) {
    for (int i = 0; i < imp.Count(); ++i) {
        const PlacedDrawing* d = imp.Get(i);
        if (d && d->view == vista && d->live == 1) return i;
    }
    return -1;
}

// The visible captions of a page of the layout.
int DidascaliePagina(const IMPAGINATORE& imp, int pagina) {
    int n = 0;
    for (int i = 0; i < imp.Didascalie.Count(); ++i) {
        const DIDASCALIA* d = imp.Didascalie.Get(i);
        if (d && d->vista == pagina && d->visibile) ++n;
    }
    return n;
}
}  // namespace

void TfrmGrafica::CollegaOutput() {
    connect(btDxf, &QToolButton::clicked, this, &TfrmGrafica::ExportDisegno);
    connect(btPreview, &QToolButton::clicked, this, &TfrmGrafica::btPreviewClick);
    connect(ToolButton1, &QToolButton::clicked, this, &TfrmGrafica::OpzioniImpaginatoreClick);
    if (QAction* impagina = PopupMenu1->findChild<QAction*>("ImpaginaDisegno"))
        connect(impagina, &QAction::triggered, this, [this] { InsertInImpaginatore(); });
}

bool TfrmGrafica::PassoSchermo(Canvas& canvas, const std::string& dxf) {
    SetMapping(canvas);
    QZ_Dxf dev(&canvas);
    const bool conDxf = DrawOutputMode == 2 && !dxf.empty();
    const bool aperto = conDxf && OpenDxf(&dev, dxf);
    DrawVista(M, &dev);
    if (!conDxf) return true;
    return aperto && CloseDxf(&dev);
}

QImage TfrmGrafica::ImmagineClient() {
    QImage img(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    img.fill(palette().color(QPalette::Window));
    QPainter painter(&img);
    painter.setClipRect(0, 0, width() - LarghezzaDestra(), height() - AltezzaBasso());
    painter.setRenderHint(QPainter::Antialiasing, true);
    QtCanvas canvas(&painter);
    PassoSchermo(canvas);
    return img;
}

void TfrmGrafica::CopyToClipboard() {
    bool copiata = false;
    try {
        QImage img;
        {
            ModoOutput modo(3);
            img = ImmagineClient();
        }
        if (QClipboard* appunti = QGuiApplication::clipboard(); appunti && !img.isNull()) {
            appunti->setImage(img);
            copiata = !appunti->image().isNull();
        }
    } catch (const std::exception&) {
        copiata = false;
    }
    if (!copiata) MessageBoxAppOk("Copiatura negli Appunti fallita!");
}

void TfrmGrafica::ExportDisegno() {
    const StatusFile& sf = StatusFileProgetto();
    const std::string cartella = sf.Cartella().empty() ? std::string() : sf.GetPath(5);
    int filtro = 0;
    std::string nome = Dialoghi().SalvaFileInCartella(this, "Esporta", FiltroEsporta, cartella, filtro);
    if (nome.empty()) return;
    // A name typed without an extension takes the one of the chosen filter.
    if (Percorso(nome).extension().empty()) nome += EstensioniFiltro[std::clamp(filtro, 0, 3)];
    try {
        EsportaDisegno(nome);
    } catch (const std::exception& e) {
        // A drawing that fails leaves no file: each format is written whole.
        MessageBoxAppOk("Esportazione non riuscita: " + nome + "\n" + e.what());
    }
    update();
}

bool TfrmGrafica::EsportaDisegno(const std::string& path) {
    const std::string ext = Estensione(path);
    if (ext == ".DXF") {
        // A pass over a picture of the window writes the file as it draws.
        QImage img(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter painter(&img);
        QtCanvas canvas(&painter);
        ModoOutput modo(2);
        return PassoSchermo(canvas, path);
    }
    if (ext == ".WMF") {
        WmfCanvas wmf(std::max(1, width()), std::max(1, height()));
        {
            ModoOutput modo(3);
            PassoSchermo(wmf);
        }
        return wmf.Save(path);
    }
    QImage img;
    {
        ModoOutput modo(3);
        img = ImmagineClient();
    }
    QByteArray byte;
    QBuffer buffer(&byte);
    buffer.open(QIODevice::WriteOnly);
    if (!img.save(&buffer, ext == ".BMP" ? "BMP" : "JPEG")) {
        MessageBoxAppOk("Impossibile creare l'immagine " + path);
        return false;
    }
    std::string errore;
    if (!WriteFileAtomic(path, std::string_view(byte.constData(), static_cast<size_t>(byte.size())), &errore)) {
        MessageBoxAppOk("Impossibile scrivere il file " + path + (errore.empty() ? "" : "\n" + errore));
        return false;
    }
    return true;
}

bool TfrmGrafica::InsertInImpaginatore() {
    IMPAGINATORE& imp = Impaginatore();
    const int vista = M.Vista();
    if (imp.ModoInserimento == 2 && DisegnoDellaVista(imp, vista) >= 0) {
        MessageBoxAppOk("Disegno già inserito");
        return false;
    }
    PlacedDrawing d;
    d.view = vista;
    d.combination = M.Combinazione;
    // The world box of the view: x min, y max, x max, y min.
    const std::array<int32_t, 4>& l = DrawingLimits();
    d.box = TQzRect(static_cast<double>(l[0]), static_cast<double>(l[3]), static_cast<double>(l[1]),
                    static_cast<double>(l[2]));
    d.position = cPointR(0, 0);
    d.page = -1;
    d.live = 1;
    d.subView = vista == 1 ? StatoVista().SottoVistaStratigrafia : -1;
    imp.Add(d);
    return true;
}

void TfrmGrafica::btPreviewClick() {
    // The preview never opens on an empty layout.
    if (Impaginatore().Count() == 0) InsertInImpaginatore();
    if (MostraAnteprima(*this) == 1) PrintImpaginazione(Impaginatore());
    update();
}

void TfrmGrafica::OpzioniImpaginatoreClick() {
    EseguiOpzImpaginatore(this, 74, Impaginatore());
    update();
}

int TfrmGrafica::PrintImpaginazione(IMPAGINATORE& imp) { return PrintImpaginazione(imp, StampanteApplicazione()); }

int TfrmGrafica::PrintImpaginazione(IMPAGINATORE& imp, QPrinter& printer) {
    const int pagine = imp.NumeroPagine;
    if (pagine <= 0) return 0;
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(1, pagine);
    if (!DialoghiStampa().Stampa(this, printer, 1, pagine)) return 0;
    int prima = 0, ultima = pagine;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        prima = std::clamp(printer.fromPage() - 1, 0, pagine - 1);
        ultima = std::clamp(printer.toPage() > 0 ? printer.toPage() : pagine, prima + 1, pagine);
    }
    // The printable area in millimetres and in printer pixels.
    const QPageLayout layout = printer.pageLayout();
    const QRectF mm = layout.paintRect(QPageLayout::Millimeter);
    const QRect px = layout.paintRectPixels(printer.resolution());
    const int larghezzaMm = RoundToInt(mm.width()), altezzaMm = RoundToInt(mm.height());

    // The document starts with the first page that prints something and a
    // new sheet is taken only for such a page: empty pages, at either end of
    // the range or between, take none, and the count is the sheets made.
    QPainter painter;
    const int totale = ultima - prima;
    ShowProgress(totale, 0);
    Stopper().Show("Stampa");
    int fogli = 0;
    bool avviata = false, fallita = false;
    try {
        for (int p = prima; p < ultima; ++p) {
            if (DisegniPaginaLayout(imp, p) > 0 || DidascaliePagina(imp, p) > 0) {
                if (!avviata) {
                    avviata = true;
                    if (!painter.begin(&printer)) {
                        fallita = true;
                        break;
                    }
                } else if (!printer.newPage()) {
                    MessageBoxAppOk("Stampa interrotta: impossibile iniziare un nuovo foglio");
                    break;
                }
                ++fogli;
                QtCanvas canvas(&painter, &printer);
                canvas.SetMapMode(MM_ISOTROPIC);
                canvas.SetWindowExt(RoundToInt(larghezzaMm * 0.1 * imp.Scala),
                                    RoundToInt(altezzaMm * 0.1 * imp.Scala));
                canvas.SetViewportExt(px.width(), -px.height());
                canvas.SetViewportOrg(0, 0);
                DisegnaPaginaLayout(M, canvas, imp, p, 1);
            }
            StepProgress(p - prima + 1, 0, 0);
            // A stop ends the document after the page in hand.
            if (p + 1 < ultima && Stopper().Poll()) break;
        }
    } catch (const std::exception& e) {
        MessageBoxAppOk(std::string("Stampa interrotta: ") + e.what());
    }
    const bool chiuso = !painter.isActive() || painter.end();
    Stopper().Close();
    HideProgress();
    if (fallita) {
        MessageBoxAppOk("Impossibile avviare la stampa");
        fogli = 0;
    } else if (!chiuso || (avviata && printer.printerState() == QPrinter::Error)) {
        MessageBoxAppOk("Stampa non riuscita");
    }
    update();
    return fogli;
}
