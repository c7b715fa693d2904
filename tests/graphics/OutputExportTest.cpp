// "Esporta" of the graphics window (DXF, WMF, BMP, JPEG of the plan of the
// 3 x 4 m footing, read back with ezdxf, wmf2svg and QImage), the picture on
// the clipboard, the insertion into the page layout and the layout windows
// the window opens.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <deque>
#include <fstream>
#include <stdexcept>

#include "OutputFixture.h"
#include "controls/Commands.h"
#include "graphics/ComandiGrafica.h"
#include "support/FakeSinks.h"
#include "support/FileContents.h"
#include "support/Readers.h"
#include "support/qt/ScriptedDialogs.h"

namespace fs = std::filesystem;
using namespace output;

namespace {

// The save dialog answered with a name and the filter the user left selected.
class SaveAnswers : public ScriptedDialogs {
public:
    std::string SalvaFileInCartella(QWidget*, const std::string& title, const std::string& filter,
                                    const std::string& folder, int& filterIndex) override {
        titles.push_back(title);
        filters.push_back(filter);
        folders.push_back(folder);
        filterIndex = 0;
        if (answers.empty()) return std::string();
        auto [name, index] = answers.front();
        answers.pop_front();
        filterIndex = index;
        return name;
    }
    std::deque<std::pair<std::string, int>> answers;  // empty name: Annulla
    std::vector<std::string> folders;
};

std::string Header(const std::string& path, size_t n) {
    std::ifstream f(path, std::ios::binary);
    std::string s(n, '\0');
    f.read(s.data(), static_cast<std::streamsize>(n));
    s.resize(static_cast<size_t>(f.gcount()));
    return s;
}

using ExportTest = OutputTest;

// The drawing limits and the closed polylines of a DXF file as ezdxf reads
// them: "min x y", "max x y", then "closed x,y x,y ..." a polyline a line.
std::string LimitiEPoligoniChiusi(const fs::path& dxf) {
    TempDir t("output_ezdxf");
    const std::string script = t / "leggi.py", out = t / "out.txt";
    std::ofstream(script) << "import sys, ezdxf\n"
                             "doc = ezdxf.readfile(sys.argv[1])\n"
                             "with open(sys.argv[2], 'w') as f:\n"
                             "    f.write('min %g %g\\n' % tuple(doc.header['$LIMMIN'])[:2])\n"
                             "    f.write('max %g %g\\n' % tuple(doc.header['$LIMMAX'])[:2])\n"
                             "    for e in doc.modelspace().query('POLYLINE'):\n"
                             "        if e.is_closed:\n"
                             "            f.write('closed ' + ' '.join('%g,%g' % (v.dxf.location.x, "
                             "v.dxf.location.y) for v in e.vertices) + '\\n')\n";
    const std::string comando = "/usr/bin/python3 '" + script + "' '" + dxf.string() + "' '" + out + "'";
    if (std::system(comando.c_str()) != 0) return "ezdxf non ha letto " + dxf.string();
    return ReadFileText(out);
}

}  // namespace

TEST_F(ExportTest, EveryFormatByItsExtensionFromTheProjectImagesFolder) {
    RICHIEDI_LETTORE(MotivoSenzaEzdxf());
    RICHIEDI_LETTORE(MotivoSenzaWmf2svg());
    Apri();
    TempDir progetto("output_export");
    StatusFileProgetto().SetPath((progetto.Path() / "lavoro.zrq").string());
    StatusFileProgetto().CreateSubDir(-1);
    const fs::path immagini = progetto.Path() / "lavoro" / "_immagini";
    TfrmGrafica* w = Finestra();
    ASSERT_EQ(w->M.Vista(), 0);
    SaveAnswers dlg;
    const char* nomi[] = {"p.dxf", "P.DXF", "p.wmf", "p.bmp", "p.jpg", "p.jpeg"};
    for (const char* n : nomi) dlg.answers.push_back({(immagini / n).string(), 3});
    ScriptedMessageSink msg;
    for (size_t i = 0; i < std::size(nomi); ++i) {
        w->btDxf->click();
        EXPECT_EQ(DrawOutputMode, 0) << nomi[i];
    }
    EXPECT_TRUE(msg.asked.empty()) << msg.Texts();
    ASSERT_EQ(dlg.folders.size(), std::size(nomi));
    EXPECT_EQ(dlg.folders[0], StatusFileProgetto().GetPath(5));
    EXPECT_EQ(dlg.filters[0], "File DXF|*.dxf|File BMP|*.bmp|Windows Metafile|*.wmf|Immagine JPEG|*.jpg");

    // DXF: both spellings, limits and the footing's closed outline, CR LF.
    for (const char* n : {"p.dxf", "P.DXF"}) {
        const std::string dxf = (immagini / n).string();
        const std::string testo = ReadFileText(dxf);
        ASSERT_FALSE(testo.empty()) << n;
        for (size_t p = testo.find('\n'); p != std::string::npos; p = testo.find('\n', p + 1))
            ASSERT_TRUE(p > 0 && testo[p - 1] == '\r') << n << " at byte " << p;
    }
    {
        const std::string r = LimitiEPoligoniChiusi(immagini / "P.DXF");
        EXPECT_NE(r.find("min -650 -650\n"), std::string::npos) << r;
        EXPECT_NE(r.find("max 1300 1250\n"), std::string::npos) << r;
        EXPECT_NE(r.find("closed 350,200 650,200 650,600 350,600"), std::string::npos) << r;
    }

    // WMF: a placeable metafile whose SVG holds the footing filled in silver.
    const std::string wmf = (immagini / "p.wmf").string();
    EXPECT_EQ(Header(wmf, 4), std::string("\xD7\xCD\xC6\x9A", 4));
    {
        TempDir t("output_svg");
        const std::string svg = t / "p.svg";
        ASSERT_EQ(std::system(("wmf2svg -o '" + svg + "' '" + wmf + "' >/dev/null 2>&1").c_str()), 0);
        const std::string s = ReadFileText(svg);
        const size_t rect = s.find("<rect ");
        ASSERT_NE(rect, std::string::npos) << s;
        EXPECT_NE(s.find("fill:silver", rect), std::string::npos) << s;
    }

    // BMP and JPEG: client size, silver at the footing's centre (5, 4) m.
    const QPoint centro = D(420, 300);
    for (const char* n : {"p.bmp", "p.jpg", "p.jpeg"}) {
        const std::string f = (immagini / n).string();
        const bool bmp = std::string(n) == "p.bmp";
        EXPECT_EQ(Header(f, 2), bmp ? std::string("BM") : std::string("\xFF\xD8", 2)) << n;
        QImage img;
        ASSERT_TRUE(img.load(QString::fromStdString(f))) << n;
        EXPECT_EQ(img.size(), w->size()) << n;
        EXPECT_TRUE(Argento(img.pixel(centro), bmp ? 0 : 6)) << n << " " << std::hex << img.pixel(centro);
        // Outside the footing the window's white.
        EXPECT_FALSE(Argento(img.pixel(D(-300, -300)), 6)) << n;
    }
    std::error_code ec;
    EXPECT_EQ(std::distance(fs::directory_iterator(immagini, ec), fs::directory_iterator()), 6);
}

TEST_F(ExportTest, RectangleWiderThanLongKeepsTheFrameThatHoldsItInTheDxfLimits) {
    RICHIEDI_LETTORE(MotivoSenzaEzdxf());
    Apri();
    // 4 x 3 m at (8, 5): the plan frame is that of the 3 x 4 rectangle the
    // frame counts, box (0, 0)-(9.5, 7) grown by 6 m, plus the world margin.
    cGeometriaSup& f = ProgettoCorrente().fondazioni[0];
    f.forma = FORMA_RETTANGOLARE;
    f.B = 4;
    f.L = 3;
    f.posizione = cPointR(8, 5);
    TfrmGrafica* w = Finestra();
    ASSERT_EQ(w->M.Vista(), 0);
    EXPECT_EQ(DrawingLimits(), (std::array<int32_t, 4>{-650, 1600, -650, 1350}));
    TempDir d("output_rettangolo");
    SaveAnswers dlg;
    dlg.answers.push_back({d / "r.dxf", 0});
    w->btDxf->click();
    const std::string r = LimitiEPoligoniChiusi(d / "r.dxf");
    EXPECT_NE(r.find("min -650 -650\n"), std::string::npos) << r;
    EXPECT_NE(r.find("max 1600 1350\n"), std::string::npos) << r;
    // The footing as drawn, 4 m along x, inside those limits.
    EXPECT_NE(r.find("closed 600,350 1000,350 1000,650 600,650"), std::string::npos) << r;
}

TEST_F(ExportTest, BitmapOfTheStratigraphySectionHoldsTheSoilLegendWhole) {
    Apri();
    ProgettoCorrente().opzGrafica.descrizioneTerreni = 1;
    TfrmGrafica* w = Finestra();
    w->M.SottoVista(3);
    StatoVistaGrafica& s = StatoVista();
    s.FaseSezione = 1;
    s.DirezioneSezione = 1;
    s.PuntoSezione = cPointR(5, 4);
    s.PuntoSezione3D = cPoint3D(5, 4, 0);
    w->M.ComputeViewExtents();
    w->M.SelectFontsVista();
    TempDir d("output_sezione");
    SaveAnswers dlg;
    dlg.answers.push_back({d / "s.bmp", 1});
    w->btDxf->click();
    QImage img;
    ASSERT_TRUE(img.load(QString::fromStdString(d / "s.bmp")));
    img.save(QString::fromStdString((fs::temp_directory_path() / "zorq_sezione_bmp.png").string()));
    // The drawing area: the client less the side and bottom tool bars. The
    // legend is drawn right of the section's right end, and nothing reaches
    // the area's right edge.
    const int destra = img.width() - w->LarghezzaDestra(), basso = img.height() - w->AltezzaBasso();
    const int fine = D(static_cast<int>(100 * w->M.EstremiSezione[1].x), 0).x();
    int legenda = 0;
    for (int y = 0; y < basso; ++y) {
        for (int x = fine + 3; x < destra; ++x) legenda += qGray(img.pixel(x, y)) < 128;
        for (int x = destra - 4; x < destra; ++x) EXPECT_GT(qGray(img.pixel(x, y)), 200) << x << "," << y;
    }
    EXPECT_GT(legenda, 100);
}

TEST_F(ExportTest, BareNameTakesTheChosenFilterAndCancelWritesNothing) {
    Apri();
    TfrmGrafica* w = Finestra();
    TempDir d("output_nomi");
    SaveAnswers dlg;
    dlg.answers.push_back({d / "p", 1});
    dlg.answers.push_back({d / "q", 2});
    dlg.answers.push_back({d / "r", 0});
    dlg.answers.push_back({"", 3});  // Annulla
    for (int i = 0; i < 4; ++i) w->btDxf->click();
    EXPECT_EQ(Header(d / "p.bmp", 2), "BM");
    EXPECT_EQ(Header(d / "q.wmf", 4), std::string("\xD7\xCD\xC6\x9A", 4));
    EXPECT_NE(ReadFileText(d / "r.dxf").find("SECTION"), std::string::npos);
    std::error_code ec;
    EXPECT_EQ(std::distance(fs::directory_iterator(d.Path(), ec), fs::directory_iterator()), 3);
    // An unsaved project has no images folder: the dialog's own folder.
    EXPECT_EQ(dlg.folders.back(), "");
    EXPECT_EQ(DrawOutputMode, 0);
}

TEST_F(ExportTest, AnExportThatCannotBeWrittenIsReportedAndLeavesNoFile) {
    Apri();
    TfrmGrafica* w = Finestra();
    TempDir d("output_errore");
    // A "folder" that is a file: nothing can be made inside it.
    std::ofstream(d / "file") << "x";
    for (const char* n : {"p.dxf", "p.wmf", "p.bmp", "p.jpg"}) {
        SaveAnswers dlg;
        dlg.answers.push_back({d / ("file/" + std::string(n)), 0});
        ScriptedMessageSink msg;
        w->btDxf->click();
        EXPECT_EQ(msg.asked.size(), 1u) << n;
        EXPECT_EQ(DrawOutputMode, 0) << n;
    }
    // A drawing that fails half way: reported, no file of any format.
    RegistraPittoreVista(0, [](ModelloGrafica&, QZ_Dxf* dev) {
        dev->Line(0, 0, 100, 100);
        throw std::runtime_error("disegno");
    });
    for (const char* n : {"q.dxf", "q.wmf", "q.bmp"}) {
        SaveAnswers dlg;
        dlg.answers.push_back({d / n, 0});
        ScriptedMessageSink msg;
        w->btDxf->click();
        EXPECT_TRUE(msg.Saw("Esportazione non riuscita")) << n << msg.Texts();
        EXPECT_EQ(DrawOutputMode, 0) << n;
    }
    std::error_code ec;
    EXPECT_EQ(std::distance(fs::directory_iterator(d.Path(), ec), fs::directory_iterator()), 1);
}

TEST_F(ExportTest, ClipboardCopyFromTheKeyAndThePopupAndItsFailure) {
    Apri();
    RegistraComandiGrafica();
    TfrmGrafica* w = Finestra();
    QClipboard* appunti = QGuiApplication::clipboard();
    ASSERT_NE(appunti, nullptr);
    ScriptedMessageSink msg;
    const QPoint centro = D(420, 300);
    auto controlla = [&](const char* come) {
        const QImage img = appunti->image();
        ASSERT_FALSE(img.isNull()) << come;
        EXPECT_EQ(img.size(), w->size()) << come;
        EXPECT_TRUE(Argento(img.pixel(centro), 0)) << come;
        EXPECT_EQ(DrawOutputMode, 0) << come;
    };
    appunti->clear();
    QTest::keyClick(w, Qt::Key_Insert, Qt::ControlModifier);
    controlla("Ctrl+Insert");
    appunti->clear();
    w->CopiaImmagine->trigger();
    controlla("Copia immagine");
    EXPECT_TRUE(msg.asked.empty()) << msg.Texts();

    // A drawing that fails: the message, and the mode back to 0.
    RegistraPittoreVista(0, [](ModelloGrafica&, QZ_Dxf*) { throw std::runtime_error("disegno"); });
    w->CopiaImmagine->trigger();
    EXPECT_TRUE(msg.Saw("Copiatura negli Appunti fallita!")) << msg.Texts();
    EXPECT_EQ(DrawOutputMode, 0);
    Comandi().Rimuovi("Copia immagine ");
    Comandi().Rimuovi("Grafica");
    Comandi().Rimuovi("Abachi fondazione superficiale");
    Comandi().Rimuovi("Opzioni diagramma");
}

TEST_F(ExportTest, InsertionRecordAndTheModeThatRefusesADuplicate) {
    Apri();
    TfrmGrafica* w = Finestra();
    IMPAGINATORE& imp = Impaginatore();
    QAction* impagina = w->PopupMenu1->findChild<QAction*>("ImpaginaDisegno");
    ASSERT_NE(impagina, nullptr);
    ScriptedMessageSink msg;

    imp.ModoInserimento = 2;
    impagina->trigger();
    ASSERT_EQ(imp.Count(), 1);
    const PlacedDrawing& d = *imp.Get(0);
    EXPECT_EQ(d.view, 0);
    EXPECT_EQ(d.combination, 0);
    EXPECT_EQ(d.box.left, -650);
    EXPECT_EQ(d.box.top, 1250);
    EXPECT_EQ(d.box.right, 1300);
    EXPECT_EQ(d.box.bottom, -650);
    EXPECT_EQ(d.page, -1);
    EXPECT_EQ(d.live, 1);
    EXPECT_EQ(d.subView, -1);
    EXPECT_EQ(d.position.x, 0);
    EXPECT_EQ(d.position.y, 0);
    impagina->trigger();
    EXPECT_EQ(imp.Count(), 1);
    EXPECT_TRUE(msg.Saw("Disegno già inserito")) << msg.Texts();

    // Another view is welcome; view 1 keeps its sub-view and combination.
    w->sbSezioneSup->click();
    w->sbstrati->click();
    w->btsucc->click();
    ASSERT_EQ(w->M.Vista(), 1);
    ASSERT_EQ(w->M.Combinazione, 1);
    impagina->trigger();
    ASSERT_EQ(imp.Count(), 2);
    EXPECT_EQ(imp.Get(1)->view, 1);
    EXPECT_EQ(imp.Get(1)->subView, 2);
    EXPECT_EQ(imp.Get(1)->combination, 1);

    // Modes 0 and 1 keep every copy.
    msg.asked.clear();
    for (int modo : {0, 1}) {
        imp.ModoInserimento = modo;
        impagina->trigger();
    }
    EXPECT_EQ(imp.Count(), 4);
    EXPECT_TRUE(msg.asked.empty()) << msg.Texts();
}

TEST_F(ExportTest, PreviewOfAnEmptyLayoutInsertsTheViewFirstAndOptionsOpenModal) {
    Apri();
    TfrmGrafica* w = Finestra();
    IMPAGINATORE& imp = Impaginatore();
    auto chiudi = [](QWidget* m) {
        if (auto* d = qobject_cast<QDialog*>(m)) d->reject();
        else m->close();
    };
    ConModale([&] { w->btPreview->click(); }, chiudi);
    ASSERT_EQ(imp.Count(), 1);
    EXPECT_EQ(imp.Get(0)->view, 0);
    // A layout that holds a drawing opens as it is.
    ConModale([&] { w->btPreview->click(); }, chiudi);
    EXPECT_EQ(imp.Count(), 1);

    // "Opzioni impaginatore": the layout options, modal; Annulla keeps them.
    imp.Scala = 250;
    std::string aperta;
    ConModale([&] { w->ToolButton1->click(); },
              [&](QWidget* m) {
                  aperta = m->objectName().toStdString();
                  chiudi(m);
              });
    EXPECT_EQ(aperta, "TfrmOpzImpaginatore");
    EXPECT_EQ(imp.Scala, 250);
}
