// The pile sheet under the mouse: the check panel "Verifiche", the presses
// (columns, pile, blocks, double click), the block and split drags on the
// real graphics window, the reinforcement edit (Annulla, hoops only, bars),
// the check read-out of a combination and of the envelope, the neutral axis
// and the M-N domain, and the pile toolbar's commands of the sheet.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include "controls/Commands.h"
#include "core/DxfHeader.h"
#include "drawings/ComandiDisegni.h"
#include "drawings/DisegnoPalo.h"
#include "drawings/DominioFoglioPalo.h"
#include "drawings/FinestreFoglioPalo.h"
#include "drawings/FrmVerifiche.h"
#include "drawings/PileSheet.h"
#include "graphics/DrawUtility.h"
#include "graphics/DrawingOptionDialogs.h"
#include "graphics/FrmGrafica.h"
#include "graphics/GraficaFixture.h"
#include "graphics/QzDxf.h"
#include "model/ErrorList.h"
#include "platform/QtCanvas.h"
#include "graphics/DxfOutput.h"
#include "support/qt/DataChangedRecorder.h"
#include "support/FakeSinks.h"
#include "support/FileContents.h"
#include "support/PileSheetFixtures.h"
#include "support/Ezdxf.h"
#include "support/TempDir.h"

using namespace grafica;

namespace {

int ErroriSezione() {
    int n = 0;
    for (int i = 0; i < ErroriAnalisi().Count(); ++i)
        if (ErroriAnalisi().Get(i)->codice == ERR_SEZIONE_PALO) ++n;
    return n;
}

int Conta(const ScriptedMessageSink& s, const std::string& frammento) {
    int n = 0;
    for (const AskedMessage& a : s.asked)
        if (a.text.find(frammento) != std::string::npos) ++n;
    return n;
}

class FoglioInterazioneTest : public PittoriTest {
protected:
    void SetUp() override {
        PittoriTest::SetUp();
        modo_ = DrawOutputMode;
        DrawOutputMode = 0;
        ClearErrori();
        finestre_ = FinestrePaloFoglio();
        dominio_ = GraficiDominioPalo();
    }
    void TearDown() override {
        w_.reset();
        if (FinestraVerifiche()) delete FinestraVerifiche();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FinestrePaloFoglio() = finestre_;
        GraficiDominioPalo() = dominio_;
        ClearErrori();
        DrawOutputMode = modo_;
        PittoriTest::TearDown();
    }
    std::unique_ptr<ModelloGrafica> Vista24(Progetto& p, int combinazione = 0) {
        auto m = Modello(p);
        m->Zoom.Vista = 24;
        m->Combinazione = combinazione;
        CostruisciFoglioPalo(*m, 1);
        return m;
    }

    // ---- the real window ----
    // The window on p, its pile toolbar wired as the program wires it: the
    // sheet's slots and commands, and the pile views' press and paint that
    // hand view 24 to the sheet.
    TfrmGrafica* Finestra(Progetto& p) {
        RegistraComandiDisegni();
        Pittori().paloMouseDown = [](ModelloGrafica& m, TPoint q, int shift) {
            if (m.Vista() == 24 && Pittori().foglioMouseDown) Pittori().foglioMouseDown(m, q, shift);
        };
        Pittori().pali = [](ModelloGrafica& m, QZ_Dxf* d) {
            if (m.Vista() == 24 && Pittori().foglioPalo) Pittori().foglioPalo(m, d);
        };
        w_ = std::make_unique<TfrmGrafica>(p);
        w_->resize(1000, 700);
        w_->show();
        QApplication::processEvents();
        return w_.get();
    }
    // One logical unit per pixel, the sheet's point (x, y) at the centre.
    void UnoAUno(int x, int y) {
        ModelloGrafica& M = w_->M;
        M.Zoom.EstensioneX = w_->width() - w_->LarghezzaDestra();
        M.Zoom.EstensioneY = w_->height() - w_->AltezzaBasso();
        const std::array<int32_t, 4>& l = DrawingLimits();
        M.Zoom.PanX = (l[0] + l[1]) / 2 - x;
        M.Zoom.PanY = (l[2] + l[3]) / 2 - y;
    }
    QPoint D(int x, int y) const {
        const TPoint d = w_->Dispositivo(TPoint{x, y});
        return QPoint(d.x, d.y);
    }
    std::unique_ptr<TfrmGrafica> w_;
    FinestreFoglioPalo finestre_;
    std::function<void(QWidget*, const DOMINIO_FOGLIO_PALO&)> dominio_;
    int modo_ = 0;
};

// ---- the check panel ----

TEST_F(FoglioInterazioneTest, CheckPanelLinesAndStates) {
    TfrmVerifiche* w = MostraFinestraVerifiche();
    ASSERT_EQ(FinestraVerifiche(), w);
    EXPECT_EQ(w->windowTitle().toStdString(), "Verifiche");
    EXPECT_EQ(MostraFinestraVerifiche(), w);  // one at a time
    const int navy = 0x800000, maroon = 0x000080, nero = 0, rosso = 0x0000FF;
    EXPECT_EQ(w->Colore(0), navy);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(w->Colore(i), nero);
    for (int i = 5; i <= 10; ++i) EXPECT_EQ(w->Colore(i), maroon);
    for (int i = 0; i < TfrmVerifiche::NumeroRighe; ++i) EXPECT_EQ(w->Testo(i), "");
    w->SetVerifica(1, "CS = 0.80", 0);
    EXPECT_EQ(w->Testo(1), "CS = 0.80");
    EXPECT_EQ(w->Colore(1), rosso);
    w->SetVerifica(1, "CS = 0.81", 2);  // state 2 keeps the red
    EXPECT_EQ(w->Colore(1), rosso);
    w->SetVerifica(1, "CS = 1.20", 1);  // state 1 turns it black
    EXPECT_EQ(w->Colore(1), nero);
    w->SetVerifica(6, "T = 5", 2);      // designed colour kept
    EXPECT_EQ(w->Colore(6), maroon);
    w->SetVerifica(11, "nessuna", 0);   // no label carries 11
    w->SetVerifica(-1, "nessuna", 0);
    for (int i = 0; i < TfrmVerifiche::NumeroRighe; ++i) EXPECT_NE(w->Testo(i), "nessuna");
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FinestraVerifiche(), nullptr);
}

// ---- presses ----

TEST_F(FoglioInterazioneTest, PressOnColumnsPileBlocksAndDoubleClick) {
    auto p = ProgettoFoglioPaloFixture();
    auto m = Vista24(*p);
    DisegnoPalo& f = *m->FoglioPalo;
    int editor = 0;
    FinestrePaloFoglio().modificaArmature = [&](QWidget*, std::shared_ptr<cWorkPalo>) {
        ++editor;
        return 2;
    };
    // Moment column 800-1000: inside opens the check window; 30 outside it
    // is the block to drag.
    EXPECT_EQ(f.MouseDown(nullptr, 0, 900, -500), -1);
    EXPECT_NE(FinestraVerifiche(), nullptr);
    EXPECT_EQ(f.MouseDown(nullptr, 0, 770, -500), DisegnoPalo::BloccoMomento);
    EXPECT_EQ(f.MouseDown(nullptr, 0, 900, 45), DisegnoPalo::BloccoMomento);
    EXPECT_EQ(f.MouseDown(nullptr, 0, 900, 55), -1);  // beyond the 50 units: nothing
    // The shear twin of the utilisation column (1610-1710) is a column too.
    delete FinestraVerifiche();
    EXPECT_EQ(f.MouseDown(nullptr, 0, 1650, -300), -1);
    EXPECT_NE(FinestraVerifiche(), nullptr);
    EXPECT_EQ(f.MouseDown(nullptr, 0, 40, -500), -3);  // the pile
    EXPECT_EQ(f.MouseDown(nullptr, 0, 300, -80), DisegnoPalo::BloccoSezSup);
    EXPECT_EQ(f.MouseDown(nullptr, 0, 260, -300), DisegnoPalo::BloccoTabella);
    // A double click anywhere returns -2; only on a section it edits.
    EXPECT_EQ(f.MouseDown(nullptr, DisegnoPalo::ShiftDoppio, 900, -500), -2);
    EXPECT_EQ(editor, 0);
    EXPECT_EQ(f.MouseDown(nullptr, DisegnoPalo::ShiftDoppio, 300, -80), -2);
    EXPECT_EQ(editor, 1);
    // With the three columns off a press there goes on to the blocks.
    opzDisegnoPalo.momento = opzDisegnoPalo.taglio = opzDisegnoPalo.impegno = 0;
    delete FinestraVerifiche();
    EXPECT_EQ(f.MouseDown(nullptr, 0, 900, -500), DisegnoPalo::BloccoMomento);
    EXPECT_EQ(FinestraVerifiche(), nullptr);
}

TEST_F(FoglioInterazioneTest, BlockDragsMoveTheLayout) {
    auto p = ProgettoFoglioPaloFixture();
    auto m = Vista24(*p);
    DisegnoPalo& f = *m->FoglioPalo;
    const struct {
        int blocco;
        double dx, dy;
    } casi[] = {{DisegnoPalo::BloccoImpegno, 40, -70},
                {DisegnoPalo::BloccoMomento, -100, 30},
                {DisegnoPalo::BloccoTaglio, 25, 25},
                {DisegnoPalo::BloccoTabella, 60, -40},
                {DisegnoPalo::BloccoSezSup, -20, 35}};
    for (const auto& k : casi) {
        SCOPED_TRACE(k.blocco);
        f.SetBlocchi();
        const TQzRect prima = *f.GetBlocco(k.blocco);
        const double x0 = prima.left + 5, y0 = prima.top - 5;
        double x = x0, y = y0;
        f.DragBlock(k.blocco, x0 + k.dx / 2, y0 + k.dy / 2, x, y);
        f.DragBlock(k.blocco, x0 + k.dx, y0 + k.dy, x, y);
        EXPECT_EQ(x, x0 + k.dx);
        EXPECT_EQ(f.bloccoTrascinato, k.blocco);
        int b = k.blocco;
        EXPECT_EQ(f.EndDrag(b), 1);
        EXPECT_EQ(b, -1);
        f.SetBlocchi();
        const TQzRect dopo = *f.GetBlocco(k.blocco);
        // Columns move horizontally only.
        const bool colonna = k.blocco <= DisegnoPalo::BloccoTaglio;
        EXPECT_EQ(dopo.left, prima.left + k.dx);
        EXPECT_EQ(dopo.top, colonna ? prima.top : prima.top + k.dy);
    }
    EXPECT_EQ(opzDisegnoPalo.xImpegno, 1500);
    EXPECT_EQ(opzDisegnoPalo.xMomento, 700);
    EXPECT_EQ(opzDisegnoPalo.origineSezSup.x, 220);
    EXPECT_EQ(opzDisegnoPalo.origineSezSup.y, 35);
    // The moment diagram follows its column.
    EXPECT_EQ(f.puntiM[100].x, 800);
}

// ---- the split dragged on the real window ----

TEST_F(FoglioInterazioneTest, SplitDraggedToFourMetres) {
    auto p = ProgettoFoglioPaloFixture();
    cWorkPalo& palo = *p->risultati.pali[0];
    palo.armatura.profonditaCambio = 3;
    palo.armatura.nFerriInf = 8;
    // A moment that no section carries: the bending check fails.
    AzioniCostanti(palo, 0, 900000, 4000, 90000);
    palo.valoriNodi.assign(101, 7.5);
    ScriptedMessageSink msg;
    ScriptedStopSink stop;
    RecordingProgressSink prog;
    TfrmGrafica* w = Finestra(*p);
    w->btpaliarm->click();
    ASSERT_EQ(w->M.Vista(), 24);
    EXPECT_EQ(w->windowTitle().toStdString(), "Armature pali");
    ASSERT_TRUE(w->M.FoglioPalo);
    DisegnoPalo& f = *w->M.FoglioPalo;
    EXPECT_FALSE(f.Verifiche().empty());
    UnoAUno(0, -400);
    w->update();
    QApplication::processEvents();
    const TQzRect b7 = *f.GetBlocco(DisegnoPalo::BloccoCambio);
    EXPECT_EQ(b7.top, -290);
    msg.asked.clear();
    ClearErrori();
    DataChangedRecorder principale;
    QTest::mousePress(w, Qt::LeftButton, {}, D(-200, -300));
    EXPECT_EQ(w->M.ElementoFoglio, DisegnoPalo::BloccoCambio);
    QTest::mouseMove(w, D(-150, -350));
    QTest::mouseMove(w, D(-120, -400));
    // The outline follows the mouse vertically only.
    EXPECT_EQ(f.rettangoloTrascinato.left, -210);
    EXPECT_EQ(f.rettangoloTrascinato.top, -390);
    QTest::mouseRelease(w, Qt::LeftButton, {}, D(-120, -400));
    EXPECT_DOUBLE_EQ(palo.armatura.profonditaCambio, 4.0);
    EXPECT_EQ(w->M.ElementoFoglio, -1);
    EXPECT_EQ(f.bloccoTrascinato, -1);
    EXPECT_EQ(p->datiModificati, 1);
    ASSERT_NE(f.GetBlocco(DisegnoPalo::BloccoSezInf), nullptr);
    ASSERT_NE(f.GetBlocco(DisegnoPalo::BloccoCambio), nullptr);
    EXPECT_EQ(f.GetBlocco(DisegnoPalo::BloccoCambio)->top, -390);
    // The analysis is not here: said once, the actions and the limit
    // pressures kept.
    EXPECT_EQ(Conta(msg, "non è disponibile"), 1) << msg.Texts();
    EXPECT_DOUBLE_EQ(palo.risultati[0].nodi.Valore(0, 0, 50), 900000);
    ASSERT_EQ(palo.valoriNodi.size(), 101u);
    EXPECT_DOUBLE_EQ(palo.valoriNodi[50], 7.5);
    EXPECT_EQ(ErroriSezione(), 1);
    ASSERT_EQ(principale.Sent(), (std::vector<int>{16}));
    // The chain and the marker on the recording canvas, on screen.
    f.SetBlocchi();
    DrawVistaArmaturaPalo(w->M, &dev);
    bool quattro = false, sei = false;
    int rossi = 0;
    for (const CanvasItem& i : c.items) {
        if (i.kind == CanvasItem::Text && i.text == "4.00") quattro = true;
        if (i.kind == CanvasItem::Text && i.text == "6.00") sei = true;
        if (i.kind == CanvasItem::Rectangle && i.brush.style == bsSolid && i.brush.color == clRed &&
            i.points[0] == (TPoint{-210, -390}))
            ++rossi;
    }
    EXPECT_TRUE(quattro && sei);
    EXPECT_EQ(rossi, 1);
    // In the preview the marker is not drawn.
    c.items.clear();
    DrawOutputMode = 1;
    DrawVistaArmaturaPalo(w->M, &dev);
    DrawOutputMode = 0;
    rossi = 0;
    for (const CanvasItem& i : c.items)
        if (i.kind == CanvasItem::Rectangle && i.brush.color == clRed && i.points[0] == (TPoint{-210, -390})) ++rossi;
    EXPECT_EQ(rossi, 0);
    // And in the DXF: the marker's outline at 3.90-4.10 m left of the pile.
    TempDir d("foglio_palo_cambio");
    const std::string file = d / "cambio.dxf";
    RecordingCanvas c2;
    QZ_Dxf dxf(&c2);
    ASSERT_TRUE(DisegnaInDxf(&dxf, file, [&] { DrawVistaArmaturaPalo(w->M, &dxf); }));
    RICHIEDI_LETTORE(MotivoSenzaEzdxf());
    const std::string corpo = "doc, auditor = recover.readfile(sys.argv[1])\n"
                              "with open(sys.argv[2], 'w', encoding='utf-8') as f:\n"
                              "    for e in doc.modelspace():\n"
                              "        t = e.dxftype()\n"
                              "        if t == 'LINE':\n"
                              "            f.write('LINE %g %g %g %g\\n' % (e.dxf.start.x, e.dxf.start.y, e.dxf.end.x, "
                              "e.dxf.end.y))\n"
                              "        elif t in ('LWPOLYLINE', 'SOLID', 'POLYLINE'):\n"
                              "            pts = [p for p in (e.get_points() if t == 'LWPOLYLINE' else "
                              "(e.vertices() if t == 'SOLID' else [v.dxf.location for v in e.vertices]))]\n"
                              "            f.write('%s %s\\n' % (t, ' '.join('%g,%g' % (p[0], p[1]) for p in pts)))\n"
                              "        elif t == 'TEXT':\n"
                              "            f.write('TEXT %s\\n' % e.dxf.text)\n";
    std::string testo;
    ASSERT_TRUE(LeggiDxfConEzdxf(d, file, corpo, testo));
    EXPECT_NE(testo.find("TEXT 4.00\n"), std::string::npos);
    EXPECT_NE(testo.find("TEXT 6.00\n"), std::string::npos);
    const bool marcatore = testo.find("-210,-390") != std::string::npos || testo.find("-210 -390") != std::string::npos;
    EXPECT_TRUE(marcatore) << testo.substr(0, 2000);
}

TEST_F(FoglioInterazioneTest, SplitReleasedWhereItWasPressedStaysAndNothingIsRecomputed) {
    auto p = ProgettoFoglioPaloFixture();
    p->risultati.pali[0]->armatura.profonditaCambio = 3;
    ScriptedMessageSink msg;
    auto m = Vista24(*p);
    DataChangedRecorder principale;
    DisegnoPalo& f = *m->FoglioPalo;
    m->ElementoFoglio = f.MouseDown(nullptr, 0, -200, -300);
    ASSERT_EQ(m->ElementoFoglio, DisegnoPalo::BloccoCambio);
    f.puntoTrascinaPalo = cPointR(-200, -300);
    EXPECT_TRUE(FineTrascinamentoFoglio(*m, TPoint{-200, -300}));
    EXPECT_DOUBLE_EQ(p->risultati.pali[0]->armatura.profonditaCambio, 3.0);
    EXPECT_TRUE(principale.Sent().empty());
    EXPECT_TRUE(msg.asked.empty());
    EXPECT_EQ(p->datiModificati, 0);
    // A release without a block pressed is not the sheet's.
    EXPECT_FALSE(FineTrascinamentoFoglio(*m, TPoint{0, 0}));
}

// The split moved on the sheet itself (without the window around it): the
// stored split changes, so the project asks to be saved; the results stay.
TEST_F(FoglioInterazioneTest, SplitMovedOnTheSheetMarksTheProjectModified) {
    auto p = ProgettoFoglioPaloFixture();
    p->risultati.pali[0]->armatura.profonditaCambio = 3;
    p->risultati.pali[0]->armatura.nFerriInf = 8;
    ScriptedMessageSink msg;
    ScriptedStopSink stop;
    auto m = Vista24(*p);
    DataChangedRecorder principale;
    DisegnoPalo& f = *m->FoglioPalo;
    m->ElementoFoglio = f.MouseDown(nullptr, 0, -200, -300);
    ASSERT_EQ(m->ElementoFoglio, DisegnoPalo::BloccoCambio);
    f.puntoTrascinaPalo = cPointR(-200, -300);
    ASSERT_TRUE(MovimentoFoglioPalo(*m, TPoint{-200, -500}));
    EXPECT_TRUE(FineTrascinamentoFoglio(*m, TPoint{-200, -500}));
    EXPECT_DOUBLE_EQ(p->risultati.pali[0]->armatura.profonditaCambio, 5.0);
    EXPECT_EQ(p->datiModificati, 1);
    EXPECT_EQ(principale.Sent(), (std::vector<int>{16}));  // never the discard of the results
    EXPECT_EQ(p->risultati.pali.size(), 1u);
}

// ---- reinforcement edit ----

// Accetta marks the project modified exactly when the stored block differs
// from the one before (any byte of it); Annulla and an unchanged Accetta do
// not. No message ever discards the results.
TEST_F(FoglioInterazioneTest, AnEditMarksTheProjectOnlyWhenTheBlockChanged) {
    const struct {
        const char* nome;
        std::function<void(ARMATURA_PALO&)> modifica;
        int esito;        // of the editor: 1 Accetta, 2 Annulla
        int modificato;   // the project's flag afterwards
    } casi[] = {
        {"Accetta, nothing changed", [](ARMATURA_PALO&) {}, 1, 0},
        {"Accetta, bar diameter 20 -> 8", [](ARMATURA_PALO& a) { a.diametroFerriSup = 8; }, 1, 1},
        {"Accetta, hoop pitch only", [](ARMATURA_PALO& a) { a.passoStaffeSup = 15; }, 1, 1},
        {"Accetta, a stored reserved value", [](ARMATURA_PALO& a) { a.riservato444 = 3; }, 1, 1},
        {"Annulla after changes", [](ARMATURA_PALO& a) { a.nFerriSup = 16; a.diametroFerriSup = 8; }, 2, 0},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        auto p = ProgettoFoglioPaloFixture();
        p->datiProgetto.analisiEseguita = 1;
        auto m = Vista24(*p);
        ScriptedMessageSink msg;
        ScriptedStopSink stop;
        RecordingProgressSink prog;
        DataChangedRecorder principale;
        FinestrePaloFoglio().modificaArmature = [&](QWidget*, std::shared_ptr<cWorkPalo> q) {
            k.modifica(q->armatura);
            return k.esito;
        };
        m->FoglioPalo->EditArmatura(nullptr);
        EXPECT_EQ(p->datiModificati, k.modificato);
        for (int bits : principale.Sent()) EXPECT_EQ(bits & MsgBit(MSG_AZZERAANA), 0) << bits;
        EXPECT_EQ(p->datiProgetto.analisiEseguita, 1);
        EXPECT_EQ(p->risultati.pali.size(), 1u);
    }
}

TEST_F(FoglioInterazioneTest, EditorAnnullaRestoresTheBlockByteForByte) {
    auto p = ProgettoFoglioPaloFixture();
    auto m = Vista24(*p);
    cWorkPalo& palo = *p->risultati.pali[0];
    palo.armatura.riservato400 = 1.25;
    palo.armatura.riservato444 = 7;
    BinaryWriter prima;
    palo.armatura.Write(prima);
    DataChangedRecorder principale;
    FinestrePaloFoglio().modificaArmature = [](QWidget*, std::shared_ptr<cWorkPalo> q) {
        ARMATURA_PALO& a = q->armatura;
        a.nFerriSup = 20;
        a.diametroFerriSup = 26;
        a.profonditaCambio = 5;
        a.copriferro = 8;
        a.gerarchia = 1;
        a.riservato400 = 9;
        return 2;
    };
    m->FoglioPalo->EditArmatura(nullptr);
    BinaryWriter dopo;
    palo.armatura.Write(dopo);
    EXPECT_EQ(prima.Bytes(), dopo.Bytes());
    EXPECT_TRUE(principale.Sent().empty());
    EXPECT_EQ(m->FoglioPalo->GetBlocco(DisegnoPalo::BloccoSezInf), nullptr);
}

TEST_F(FoglioInterazioneTest, EditorAccettaRecomputesByKind) {
    const struct {
        const char* nome;
        std::function<void(ARMATURA_PALO&)> modifica;
        bool barre;  // kind 1
    } casi[] = {
        {"staffe", [](ARMATURA_PALO& a) { a.passoStaffeSup = 15; a.diametroStaffeSup = 12; }, false},
        {"copriferro", [](ARMATURA_PALO& a) { a.copriferro = 5; }, false},
        {"ferri", [](ARMATURA_PALO& a) { a.nFerriSup = 16; }, true},
        {"diametro", [](ARMATURA_PALO& a) { a.diametroFerriSup = 24; }, true},
        {"cambio", [](ARMATURA_PALO& a) { a.profonditaCambio = 6; a.nFerriInf = 8; }, true},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        auto p = ProgettoFoglioPaloFixture();
        cWorkPalo& palo = *p->risultati.pali[0];
        palo.valoriNodi.assign(101, 3.0);
        auto m = Vista24(*p);
        ScriptedMessageSink msg;
        ScriptedStopSink stop;
        RecordingProgressSink prog;
        DataChangedRecorder principale;
        FinestrePaloFoglio().modificaArmature = [&](QWidget*, std::shared_ptr<cWorkPalo> q) {
            k.modifica(q->armatura);
            return 1;
        };
        const size_t righe = m->FoglioPalo->Verifiche().size();
        m->FoglioPalo->EditArmatura(nullptr);
        EXPECT_EQ(principale.Sent(), (std::vector<int>{16}));
        EXPECT_EQ(m->FoglioPalo->Verifiche().size(), righe);
        bool ricalcolo = false;
        for (const std::string& c : stop.captions)
            if (c.rfind("Ricalcolo palo", 0) == 0) ricalcolo = true;
        EXPECT_EQ(ricalcolo, k.barre);
        EXPECT_EQ(Conta(msg, "non è disponibile"), k.barre ? 1 : 0) << msg.Texts();
        // Limit pressures go only with a real re-analysis.
        ASSERT_EQ(palo.valoriNodi.size(), 101u);
        EXPECT_DOUBLE_EQ(palo.valoriNodi[10], 3.0);
        EXPECT_EQ(m->FoglioPalo->GetBlocco(DisegnoPalo::BloccoSezInf) != nullptr, palo.armatura.profonditaCambio > 0);
        EXPECT_EQ(ErroriSezione(), 0);
    }
}

TEST_F(FoglioInterazioneTest, EditorOnATubeOrGenericSectionOnlyShowsTheWindow) {
    for (int tipo : {SEZIONE_TUBO, SEZIONE_GENERICA}) {
        auto p = ProgettoFoglioPaloFixture();
        p->risultati.pali[0]->tipoSezione = tipo;
        auto m = Vista24(*p);
        DataChangedRecorder principale;
        int aperto = 0;
        FinestrePaloFoglio().modificaArmature = [&](QWidget*, std::shared_ptr<cWorkPalo> q) {
            ++aperto;
            q->armatura.nFerriSup = 3;
            return 1;
        };
        m->FoglioPalo->EditArmatura(nullptr);
        EXPECT_EQ(aperto, 1);
        EXPECT_TRUE(principale.Sent().empty());
        EXPECT_EQ(p->risultati.pali[0]->armatura.nFerriSup, 3);
    }
}

TEST_F(FoglioInterazioneTest, PlasticHingeAfterAnEditIsReported) {
    auto p = ProgettoFoglioPaloFixture();
    AzioniCostanti(*p->risultati.pali[0], 0, 900000, 4000, 90000);
    auto m = Vista24(*p);
    ScriptedMessageSink msg;
    ScriptedStopSink stop;
    FinestrePaloFoglio().modificaArmature = [](QWidget*, std::shared_ptr<cWorkPalo> q) {
        q->armatura.gerarchia = 1;
        q->armatura.passoStaffeSup = 20;
        return 1;
    };
    m->FoglioPalo->EditArmatura(nullptr);
    EXPECT_EQ(Conta(msg, "Superata capacità resistente palo (formazione cerniera plastica)!"), 1) << msg.Texts();
    EXPECT_EQ(ErroriSezione(), 1);
    EXPECT_EQ(p->risultati.pali[0]->armatura.gerarchia, 1);  // the edit stays
}

TEST_F(FoglioInterazioneTest, DoubleClickOnTheSectionOfTheWindowRunsTheEditorAndTheMinimumCheck) {
    auto p = ProgettoFoglioPaloFixture();
    ScriptedMessageSink msg;
    TfrmGrafica* w = Finestra(*p);
    w->btpaliarm->click();
    ASSERT_TRUE(w->M.FoglioPalo);
    UnoAUno(320, -80);
    w->update();
    QApplication::processEvents();
    int editor = 0;
    FinestrePaloFoglio().modificaArmature = [&](QWidget* owner, std::shared_ptr<cWorkPalo> q) {
        EXPECT_EQ(owner, w);
        EXPECT_EQ(q.get(), p->risultati.pali[0].get());
        ++editor;
        return 2;
    };
    msg.asked.clear();
    QTest::mouseDClick(w, Qt::LeftButton, {}, D(320, -80));
    EXPECT_EQ(editor, 1);
    EXPECT_EQ(w->M.ElementoFoglio, -2);
    QTest::mouseRelease(w, Qt::LeftButton, {}, D(320, -80));
    EXPECT_EQ(w->M.ElementoFoglio, -1);  // released: no drag going on
    EXPECT_EQ(opzDisegnoPalo.origineSezSup.x, 240);  // the section did not move
    // The hoops every 25 cm break the 8-diameter rule: the check reports it.
    EXPECT_GE(Conta(msg, ""), 1);
    // "Info palo" opens it too and releases "Dominio rottura".
    w->btDominio->click();
    EXPECT_EQ(w->M.MostraDominio, 1);
    w->sbinfo->click();
    EXPECT_EQ(editor, 2);
    EXPECT_EQ(w->M.MostraDominio, 0);
    EXPECT_FALSE(w->btDominio->isChecked());
}

// ---- check read-out ----

TEST_F(FoglioInterazioneTest, ReadOutOfASingleCombination) {
    auto p = ProgettoFoglioPaloFixture();
    auto m = Vista24(*p);
    DisegnoPalo& f = *m->FoglioPalo;
    EXPECT_EQ(f.MouseDown(nullptr, 0, 900, -500), -1);
    TfrmVerifiche* w = FinestraVerifiche();
    ASSERT_NE(w, nullptr);
    const cPointR q(900, -500);
    f.ShowSollecitazioni(&q);
    EXPECT_EQ(w->windowTitle().toStdString(), "Sollecitazioni palo");
    EXPECT_EQ(w->Testo(0), "Y = 5.00 " + UnitName(LUNG1));
    const VERIFICA_NODO v = f.Verifiche()[50];
    EXPECT_EQ(w->Testo(1), "CS = " + FormatValueUnit(v.cs, UDIM, 2));
    EXPECT_EQ(w->Colore(1), 0);
    EXPECT_EQ(w->Testo(2), "Mu = " + FormatValueUnit(v.mu, MOMENTO, 2));
    EXPECT_EQ(w->Testo(4), "VRd = " + FormatValueUnit(v.vrd, FORZA1, 2));
    EXPECT_EQ(w->Colore(4), 0);
    EXPECT_EQ(w->Testo(5), "N = " + FormatValueUnit(90000, FORZA1, 0));
    EXPECT_EQ(w->Testo(6), "T = " + FormatValueUnit(6000, FORZA1, 0));
    EXPECT_EQ(w->Testo(7), "M = " + FormatValueUnit(9000, MOMENTO, 0));
    // Below the required factor CS is red.
    f.csSezione = v.cs + 0.01;
    f.ShowSollecitazioni(nullptr);
    EXPECT_EQ(w->Colore(1), 0x0000FF);
    // A shear of -2 VRd fails whatever its sign; half VRd passes.
    cWorkPalo& palo = *p->risultati.pali[0];
    palo.risultati[0].nodi.Valore(1, 0, 50) = -2 * v.vrd;
    f.ShowSollecitazioni(nullptr);
    EXPECT_EQ(w->Colore(4), 0x0000FF);
    palo.risultati[0].nodi.Valore(1, 0, 50) = 0.5 * v.vrd;
    f.ShowSollecitazioni(nullptr);
    EXPECT_EQ(w->Colore(4), 0);
    // Above the head node 0, below the tip the last node.
    const cPointR sopra(900, 80), sotto(900, -1300);
    f.ShowSollecitazioni(&sopra);
    EXPECT_EQ(w->Testo(0), "Y = 0.00 " + UnitName(LUNG1));
    f.ShowSollecitazioni(&sotto);
    EXPECT_EQ(w->Testo(0), "Y = 10.00 " + UnitName(LUNG1));
    EXPECT_EQ(w->Testo(7), "M = " + FormatValueUnit(0, MOMENTO, 0));
    // Stirrups that carry no shear: no resistance was computed, and the line
    // is neither red nor a value that passes.
    palo.armatura.taglioStaffe = 0;
    f.SetCombinazione(0, 1);
    f.ShowSollecitazioni(nullptr);
    EXPECT_EQ(w->Testo(4), "VRd = --");
    EXPECT_EQ(w->Colore(4), 0);
}

TEST_F(FoglioInterazioneTest, ReadOutOfAServiceCombinationByStresses) {
    auto p = ProgettoFoglioPaloFixture();
    auto m = Vista24(*p, 1);  // the rare combination
    DisegnoPalo& f = *m->FoglioPalo;
    TfrmVerifiche* w = MostraFinestraVerifiche();
    const cPointR q(900, -200);
    f.ShowSollecitazioni(&q);
    const VERIFICA_NODO v = f.Verifiche()[20];
    EXPECT_EQ(w->Testo(1), "sigmac = " + FormatValueUnit(v.sigmaC, PRESS1, 2));
    EXPECT_EQ(w->Testo(2), "sigmaf = " + FormatValueUnit(v.sigmaS, PRESS1, 2));
    EXPECT_EQ(w->Testo(3), "");  // limit states: no tauc, no sigmast
    EXPECT_EQ(w->Testo(7), "M = " + FormatValueUnit(12000 * 0.8, MOMENTO, 0));
}

// A concrete strength the material window would refuse: the sheet fails the
// section and the read-out's stress, factor and shear lines are red, never a
// pass; with the strength as it was they are black.
TEST_F(FoglioInterazioneTest, ReadOutOfAMaterialOutOfItsRangeIsNeverAPass) {
    constexpr int rosso = 0x0000FF, nero = 0;
    const double inf = std::numeric_limits<double>::infinity();
    // The first case keeps the fixture's strength.
    for (double rck : {-1.0, inf, 1e308, std::numeric_limits<double>::quiet_NaN(), 29.99}) {
        SCOPED_TRACE(rck);
        const bool sano = rck == -1.0;
        auto p = ProgettoFoglioPaloFixture();
        if (!sano) p->materiali[0].rck = rck;
        const cPointR q(900, -200);
        auto servizio = Vista24(*p, 1);  // the rare combination
        TfrmVerifiche* w = MostraFinestraVerifiche();
        servizio->FoglioPalo->ShowSollecitazioni(&q);
        EXPECT_EQ(servizio->FoglioPalo->sezioneVerificata, sano ? 1 : 0);
        if (!sano) {
            EXPECT_EQ(w->Testo(1), "sigmac = -- " + UnitName(PRESS1));
        }
        for (int riga : {1, 2}) EXPECT_EQ(w->Colore(riga), sano ? nero : rosso) << riga;
        auto ultima = Vista24(*p, 0);
        ultima->FoglioPalo->ShowSollecitazioni(&q);
        for (int riga : {1, 4}) EXPECT_EQ(w->Colore(riga), sano ? nero : rosso) << riga;
        // No domain: no capacity, never one of 0.
        if (!sano) {
            EXPECT_EQ(w->Testo(2), "Mu = -- " + UnitName(MOMENTO));
            EXPECT_EQ(w->Testo(3), "Nu = -- " + UnitName(FORZA1));
        }
    }
}

TEST_F(FoglioInterazioneTest, EnvelopeReadOutNumbersItsLinesFromOneAndKeepsTheActions) {
    OpzioniFoglioPalo o;
    o.combinazioni = {COMB_A1, COMB_A1};
    auto p = ProgettoFoglioPaloFixture(o);
    auto m = Vista24(*p);
    DisegnoPalo& f = *m->FoglioPalo;
    TfrmVerifiche* w = MostraFinestraVerifiche();
    const cPointR q(900, -500);
    f.ShowSollecitazioni(&q);
    const std::string n = w->Testo(5), t = w->Testo(6), mm = w->Testo(7);
    ASSERT_FALSE(n.empty());
    ScriptedStopSink stop;
    m->Combinazione = -1;
    CombinazioneFoglioPalo(*m);
    EXPECT_EQ(f.combinazione, -1);
    ASSERT_FALSE(stop.captions.empty());
    EXPECT_EQ(stop.captions.front(), "Inviluppo verifiche");
    EXPECT_GT(stop.polls, 0);
    const VERIFICA_NODO v = f.Verifiche()[50];
    EXPECT_EQ(w->Testo(0), "Y = 5.00 " + UnitName(LUNG1));
    EXPECT_EQ(w->Testo(1), "CS = " + FormatValueUnit(v.cs, UDIM, 2));
    EXPECT_EQ(w->Testo(4), "VRd = " + FormatValueUnit(v.vrd, FORZA1, 2));
    EXPECT_EQ(w->Testo(5), n);
    EXPECT_EQ(w->Testo(6), t);
    EXPECT_EQ(w->Testo(7), mm);
    // The largest shear of all combinations decides, whatever its sign.
    p->risultati.pali[0]->risultati[1].nodi.Valore(1, 0, 90) = -2 * v.vrd;
    f.ShowSollecitazioni(nullptr);
    EXPECT_EQ(w->Colore(4), 0x0000FF);
}

TEST_F(FoglioInterazioneTest, MovesReadTheChecksOnlyWhileTheWindowIsOpen) {
    auto p = ProgettoFoglioPaloFixture();
    auto m = Vista24(*p);
    EXPECT_FALSE(MovimentoFoglioPalo(*m, TPoint{900, -300}));
    TfrmVerifiche* w = MostraFinestraVerifiche();
    EXPECT_FALSE(MovimentoFoglioPalo(*m, TPoint{900, -300}));
    EXPECT_EQ(w->Testo(0), "Y = 3.00 " + UnitName(LUNG1));
    // A combination change refreshes the read-out at the same depth.
    m->Combinazione = 1;
    CombinazioneFoglioPalo(*m);
    EXPECT_EQ(m->FoglioPalo->combinazione, 1);
    EXPECT_EQ(w->Testo(1).rfind("sigmac = ", 0), 0u);
}

// ---- neutral axis and domain ----

TEST_F(FoglioInterazioneTest, ShiftClickInThePileDrawsTheNeutralAxisOfAServiceCombination) {
    auto p = ProgettoFoglioPaloFixture();
    for (int combinazione : {1, 0, -1}) {
        SCOPED_TRACE(combinazione);
        auto m = Vista24(*p, combinazione);
        EXPECT_TRUE(PressioneFoglioPalo(*m, TPoint{40, -200}, DisegnoPalo::ShiftMaiuscolo));
        EXPECT_EQ(m->ElementoFoglio, -3);
        EXPECT_EQ(m->FoglioPalo->asseNeutro, combinazione == 1);
        c.items.clear();
        DrawVistaArmaturaPalo(*m, &dev);
        int linee = 0, tratteggi = 0;
        for (const CanvasItem& i : c.items) {
            if (i.kind == CanvasItem::Line && i.pen.color == RGB(128, 0, 0)) ++linee;
            if (i.kind == CanvasItem::Polygon && i.brush.color == RGB(128, 0, 0) && i.brush.style == bsBDiagonal)
                ++tratteggi;
        }
        EXPECT_EQ(linee, combinazione == 1 ? 1 : 0);
        EXPECT_EQ(tratteggi, combinazione == 1 ? 1 : 0);
        if (combinazione == 1) {
            // Across the upper section, left to right.
            EXPECT_EQ(m->FoglioPalo->asseNeutroBlocco, DisegnoPalo::BloccoSezSup);
            EXPECT_DOUBLE_EQ(std::min(m->FoglioPalo->asseNeutroP0.x, m->FoglioPalo->asseNeutroP1.x), 240);
            EXPECT_DOUBLE_EQ(std::max(m->FoglioPalo->asseNeutroP0.x, m->FoglioPalo->asseNeutroP1.x), 400);
            // Inside the section's height: 9600 kg m on 60000 kg part the
            // section, the axis runs across it.
            for (const cPointR& q : {m->FoglioPalo->asseNeutroP0, m->FoglioPalo->asseNeutroP1}) {
                EXPECT_GE(q.y, -160);
                EXPECT_LE(q.y, 0);
            }
            // Not on paper, and gone at the next press.
            c.items.clear();
            DrawOutputMode = 1;
            DrawVistaArmaturaPalo(*m, &dev);
            DrawOutputMode = 0;
            for (const CanvasItem& i : c.items) EXPECT_NE(i.pen.color, RGB(128, 0, 0));
            PressioneFoglioPalo(*m, TPoint{40, -200}, 0);
            EXPECT_FALSE(m->FoglioPalo->asseNeutro);
        }
    }
}

TEST_F(FoglioInterazioneTest, DomainModeFillsTheChartsInsideThePileOnly) {
    auto p = ProgettoFoglioPaloFixture();
    auto m = Vista24(*p);
    m->MostraDominio = 1;
    std::vector<DOMINIO_FOGLIO_PALO> mostrati;
    GraficiDominioPalo() = [&](QWidget*, const DOMINIO_FOGLIO_PALO& d) { mostrati.push_back(d); };
    EXPECT_TRUE(PressioneFoglioPalo(*m, TPoint{40, -500}, 0));
    ASSERT_EQ(mostrati.size(), 1u);
    const DOMINIO_FOGLIO_PALO& d = mostrati[0];
    EXPECT_GT(d.dominio.size(), 10u);
    EXPECT_TRUE(d.conPunto);
    EXPECT_DOUBLE_EQ(d.punto.x, 90000);  // N at node 50 of A1
    EXPECT_DOUBLE_EQ(d.punto.y, 9000);   // M
    EXPECT_FALSE(d.conCurvatura);
    EXPECT_EQ(m->ElementoFoglio, -1);  // the press went no further (drag state untouched)
    // Shift: the moment-curvature points too.
    EXPECT_EQ(MostraDominioPalo(*m, nullptr, DisegnoPalo::ShiftMaiuscolo, 40, -500), 1);
    ASSERT_EQ(mostrati.size(), 2u);
    EXPECT_TRUE(mostrati[1].conCurvatura);
    EXPECT_GE(mostrati[1].momentoCurvatura.size(), 2u);
    // Outside the pile: an ordinary press (a column opens the check window).
    EXPECT_EQ(MostraDominioPalo(*m, nullptr, 0, 900, -500), 0);
    EXPECT_TRUE(PressioneFoglioPalo(*m, TPoint{900, -500}, 0));
    EXPECT_EQ(mostrati.size(), 2u);
    EXPECT_NE(FinestraVerifiche(), nullptr);
    // The envelope has no acting point.
    m->FoglioPalo->combinazione = -1;
    m->Combinazione = -1;
    EXPECT_EQ(MostraDominioPalo(*m, nullptr, 0, 40, -500), 1);
    EXPECT_FALSE(mostrati.back().conPunto);
    // A tube has no domain here.
    p->risultati.pali[0]->tipoSezione = SEZIONE_TUBO;
    EXPECT_EQ(MostraDominioPalo(*m, nullptr, 0, 40, -500), 0);
}

// ---- commands of the pile toolbar ----

TEST_F(FoglioInterazioneTest, ArmaturaPaloBuildsTheSheetOnceAndTheButtonsFollow) {
    auto p = ProgettoFoglioPaloFixture();
    ScriptedMessageSink msg;
    TfrmGrafica* w = Finestra(*p);
    p->fondazioneSelezionata = -1;
    w->M.MostraDominio = 1;
    w->btDominio->setChecked(true);
    w->btpaliarm->click();
    EXPECT_EQ(w->M.Vista(), 24);
    EXPECT_EQ(p->fondazioneSelezionata, 0);
    EXPECT_EQ(w->M.MostraDominio, 0);
    EXPECT_FALSE(w->btDominio->isChecked());
    ASSERT_TRUE(w->M.FoglioPalo);
    EXPECT_EQ(w->M.PaloSel, p->risultati.pali[0].get());
    EXPECT_EQ(w->M.FoglioPalo->Verifiche().size(), 101u);
    EXPECT_EQ(DrawingLimits(), (std::array<int32_t, 4>{-100, 1640, -1200, 100}));
    // Pressed again in view 24: nothing changes.
    opzDisegnoPalo.dxDiagrammi = 250;
    const DisegnoPalo* primo = w->M.FoglioPalo.get();
    w->btpaliarm->click();
    EXPECT_EQ(w->M.FoglioPalo.get(), primo);
    EXPECT_EQ(opzDisegnoPalo.dxDiagrammi, 250);
    // The sheet's buttons are enabled in view 24.
    QApplication::processEvents();
    EXPECT_TRUE(w->sbinfo->isEnabled());
    EXPECT_TRUE(w->btDominio->isEnabled());
    // "Dominio rottura" and "Taglia armatura " follow their buttons.
    w->btDominio->click();
    EXPECT_EQ(w->M.MostraDominio, 1);
    w->sbtaglia->click();
    EXPECT_EQ(w->M.TagliaArmatura, 1);
    w->sbtaglia->click();
    EXPECT_EQ(w->M.TagliaArmatura, 0);
    // The diagram choice and the check tables go to their windows.
    int scelta = 0, tabelle = 0, op = 0, comb = -5;
    FinestrePaloFoglio().sceltaDiagrammi = [&](QWidget*) { ++scelta; };
    FinestrePaloFoglio().tabelleVerifiche = [&](QWidget*, int o, std::shared_ptr<cWorkPalo>, int c,
                                                const std::vector<VERIFICA_NODO>& r) {
        ++tabelle;
        op = o;
        comb = c;
        EXPECT_EQ(r.size(), 101u);
    };
    w->sbdiaarm->click();
    EXPECT_EQ(scelta, 1);
    w->sbtab->click();
    EXPECT_EQ(tabelle, 1);
    EXPECT_EQ(op, 1);
    EXPECT_EQ(comb, 0);
    // The next combination: the sheet and the open tables follow.
    w->btsucc->click();
    EXPECT_EQ(w->M.FoglioPalo->combinazione, 1);
    EXPECT_EQ(tabelle, 2);
    EXPECT_EQ(op, 2);
    EXPECT_EQ(comb, 1);
    // The check window closes with the window's side windows.
    MostraFinestraVerifiche();
    ChiudiFinestreCollegate();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FinestraVerifiche(), nullptr);
}

TEST_F(FoglioInterazioneTest, EveryNewCheckTableOfTheSheetGoesToTheOpenTables) {
    auto p = ProgettoFoglioPaloFixture();
    cWorkPalo& palo = *p->risultati.pali[0];
    palo.armatura.profonditaCambio = 3;
    palo.armatura.nFerriInf = 8;
    ScriptedMessageSink msg;
    ScriptedStopSink stop;
    RecordingProgressSink prog;
    auto m = Vista24(*p);
    DisegnoPalo& f = *m->FoglioPalo;
    struct Avviso {
        int op, combinazione;
        size_t righe;
        const cWorkPalo* palo;
    };
    std::vector<Avviso> avvisi;
    FinestrePaloFoglio().tabelleVerifiche = [&](QWidget*, int op, std::shared_ptr<cWorkPalo> q, int c,
                                                const std::vector<VERIFICA_NODO>& r) {
        avvisi.push_back({op, c, r.size(), q.get()});
        EXPECT_EQ(&r, &f.Verifiche());  // the sheet's own rows, as they are now
    };
    // The check window reads the new checks too.
    MostraFinestraVerifiche();
    const cPointR quota(0, -450);
    f.ShowSollecitazioni(&quota);
    const std::string cs8 = FinestraVerifiche()->Testo(1);
    struct Caso {
        const char* nome;
        std::function<void()> fai;
        int combinazione;
        size_t righe;
    };
    const Caso casi[] = {
        {"next combination", [&] { f.SetCombinazione(1, 1); }, 1, 101},
        {"envelope", [&] { f.SetCombinazione(-1, 1); }, -1, 101},
        {"back to the first", [&] { f.SetCombinazione(0, 1); }, 0, 101},
        {"split moved to 5 m", [&] { f.Ricalcola(5.0, 1); }, 0, 101},
        {"hoops edited", [&] { f.Ricalcola(f.ProfonditaCambio(), 2); }, 0, 101},
        {"the pile set again", [&] { f.SetPalo(p->risultati.pali[0]); }, 0, 101},
        // A diagram view steps on: the rows of the combination left go.
        {"another combination without checks", [&] { f.SetCombinazione(1, 0); }, 1, 0},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        avvisi.clear();
        k.fai();
        ASSERT_EQ(avvisi.size(), 1u);
        EXPECT_EQ(avvisi[0].op, 2);
        EXPECT_EQ(avvisi[0].combinazione, k.combinazione);
        EXPECT_EQ(avvisi[0].righe, k.righe);
        EXPECT_EQ(avvisi[0].palo, &palo);
        EXPECT_EQ(f.Verifiche().size(), k.righe);
        if (std::string(k.nome) == "split moved to 5 m") {
            // 4.5 m deep: 8 bars before, 12 now.
            EXPECT_NE(FinestraVerifiche()->Testo(1), cs8);
        }
    }
    // Nothing new, nothing told.
    avvisi.clear();
    f.SetCombinazione(1, 0);
    EXPECT_TRUE(avvisi.empty());
    // The sheet going closes the windows that show it.
    int chiusure = 0;
    const auto chiusura = DisegnoPalo::ChiusuraFinestreFoglio();
    DisegnoPalo::ChiusuraFinestreFoglio() = [&] { ++chiusure; };
    m->FoglioPalo.reset();
    EXPECT_EQ(chiusure, 1);
    EXPECT_TRUE(avvisi.empty());
    DisegnoPalo::ChiusuraFinestreFoglio() = chiusura;
}

TEST_F(FoglioInterazioneTest, CaratteriHandsTheNewFontsToTheExistingSheet) {
    auto p = ProgettoFoglioPaloFixture();
    ScriptedMessageSink msg;
    TfrmGrafica* w = Finestra(*p);
    w->btpaliarm->click();
    ASSERT_TRUE(w->M.FoglioPalo);
    const DisegnoPalo* foglio = w->M.FoglioPalo.get();
    FONTVISTE::Voce* voce = p->fontViste.Get(24, w->M.CalcolaIndiceFontVista());
    ASSERT_NE(voce, nullptr);
    const int32_t testo = voce->font1.lfHeight - 7, quote = voce->font2.lfHeight - 5;
    // The user picks larger fonts in "Caratteri" and accepts (then, once more,
    // changes them again and gives up).
    auto rispondi = [&](bool accetta, int32_t hTesto, int32_t hQuote) {
        QTimer::singleShot(0, [=] {
            auto* f = qobject_cast<TfrmFont*>(QApplication::activeModalWidget());
            if (!f) return;
            voce->font1.lfHeight = hTesto;
            voce->font2.lfHeight = hQuote;
            (accetta ? f->btAccetta : f->btAnnulla)->click();
        });
    };
    rispondi(true, testo, quote);
    w->btChar->click();
    ASSERT_EQ(w->M.FoglioPalo.get(), foglio);  // the same sheet, not rebuilt
    EXPECT_EQ(w->M.FoglioPalo->fontTabella, w->M.FontTesto);
    EXPECT_EQ(w->M.FoglioPalo->fontEtichette, w->M.FontQuote);
    EXPECT_EQ(w->M.FoglioPalo->fontTabella.height, testo);
    EXPECT_EQ(w->M.FoglioPalo->fontEtichette.height, quote);
    rispondi(false, testo - 20, quote - 20);
    w->btChar->click();
    EXPECT_EQ(w->M.FoglioPalo->fontTabella.height, testo);
    EXPECT_EQ(w->M.FoglioPalo->fontEtichette.height, quote);
}

TEST_F(FoglioInterazioneTest, ColumnClickOnTheWindowOpensVerificheAndMovesReadTheDepth) {
    auto p = ProgettoFoglioPaloFixture();
    ScriptedMessageSink msg;
    TfrmGrafica* w = Finestra(*p);
    w->btpaliarm->click();
    UnoAUno(900, -400);
    w->update();
    QApplication::processEvents();
    QTest::mouseClick(w, Qt::LeftButton, {}, D(900, -500));
    ASSERT_NE(FinestraVerifiche(), nullptr);
    EXPECT_EQ(w->M.ElementoFoglio, -1);
    QTest::mouseMove(w, D(900, -300));
    EXPECT_EQ(FinestraVerifiche()->Testo(0), "Y = 3.00 " + UnitName(LUNG1));
    // 50 units left of the column: a drag of the moment column.
    QTest::mousePress(w, Qt::LeftButton, {}, D(760, -500));
    EXPECT_EQ(w->M.ElementoFoglio, DisegnoPalo::BloccoMomento);
    QTest::mouseMove(w, D(700, -450));
    QTest::mouseRelease(w, Qt::LeftButton, {}, D(700, -450));
    EXPECT_EQ(opzDisegnoPalo.xMomento, 740);
    // The sheet painted on the window, for a look.
    if (const char* cartella = std::getenv("ZORQ_SCREENSHOTS")) {
        w->M.ComputeViewExtents();
        IngombroDisegnoPalo(w->M);
        w->M.ZoomAll();
        w->M.FoglioPalo->CalcolaAsseNeutro(40, -200);
        w->repaint();
        w->grab().save(QString::fromStdString(std::string(cartella) + "/foglio_palo_finestra.png"));
    }
}

}  // namespace
