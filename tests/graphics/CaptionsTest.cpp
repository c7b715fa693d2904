/*
 * Tests caption records: their fixed-size binary round trip, token expansion, and drawing and hit
 * testing filtered by view, phase and visibility. It also drives the modal caption editor and the
 * caption list window. Make builds captions with a fixed font so that sizes and escapements are
 * predictable, and Bytes serialises a caption so whole records can be compared. OnModal queues a
 * callback that acts on the editor from inside its modal loop. DataChangedSpy temporarily takes
 * over the data-changed receiver to record every notification's WParam.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstring>

#include "graphics/CaptionDialog.h"
#include "graphics/CaptionListWindow.h"
#include "graphics/Captions.h"
#include "graphics/DrawUtility.h"
#include "platform/DataChangedEvent.h"
#include "platform/RecordingCanvas.h"

namespace {
// Every caption starts from InitDidascalia defaults and gets a font of height -10, which the
// round-trip test reads back.
DIDASCALIA Make(const std::string& text, int view = 0, int phase = -1) {
    DIDASCALIA d{};
    InitDidascalia(&d);
    d.testo.Set(text);
    d.vista = view;
    d.combinazione = phase;
    QzFont f;
    f.height = -10;
    LogFont lf;
    GetLogFont(&lf, f, 0);
    SetCaptionLogFont(d, lf);
    return d;
}
// Comparing two of these vectors compares every written field of the records at once.
std::vector<uint8_t> Bytes(const DIDASCALIA& d) {
    BinaryWriter w;
    d.Write(w);
    return w.Take();
}
// Runs fn on the modal dialog once it is up.
template <typename F>
void OnModal(F fn) {
    // A zero-delay timer fires only once an event loop runs, and the first loop is the editor's
    // own modal loop, so fn sees the open dialog. If no TfrmDidascalia is the active modal widget,
    // fn is skipped and the later expectations fail instead.
    QTimer::singleShot(0, [fn] {
        if (auto* dlg = qobject_cast<TfrmDidascalia*>(QApplication::activeModalWidget())) fn(dlg);
    });
}
// Stands for the main window: records the data-changed messages.
struct DataChangedSpy : QObject {
    std::vector<int> bits;
    QObject* previous;
    // The previous receiver is kept so the destructor can restore it. Spies therefore have to be
    // destroyed in the reverse order of their creation.
    DataChangedSpy() { previous = SetDataChangedReceiver(this); }
    ~DataChangedSpy() override { SetDataChangedReceiver(previous); }
    // Only data-changed events are consumed, and their WParam values are kept in arrival order.
    // Every other event goes to QObject.
    bool event(QEvent* e) override {
        if (e->type() != DataChangedEventType) return QObject::event(e);
        bits.push_back(static_cast<DataChangedEvent*>(e)->WParam());
        return true;
    }
};
} // namespace

// The record is given text, a view, a phase, a box with a negative coordinate, an angle and a
// colour. It must serialise to exactly 280 bytes, and writing it again after reading must
// reproduce the same bytes and font height.
TEST(CaptionsTest, RecordRoundTripsIn280Bytes) {
    DIDASCALIA d = Make("Pianta __Pscala__P _SCALA", 3, 4);
    d.box.Set(10.5, 20.25, 30, -4);
    d.box.angle = 15;
    d.colore = clRed;
    auto b = Bytes(d);
    ASSERT_EQ(b.size(), 280u);
    DIDASCALIA r{};
    BinaryReader rd(b);
    r.Read(rd);
    EXPECT_EQ(Bytes(r), b);
    EXPECT_EQ(CaptionLogFont(r).lfHeight, -10);
}

// The cases show the rules: 12.5 prints as 1:12.5 while 100.05 prints as 1:100. Every occurrence
// of a token is replaced. _PLINTO always expands, even for -2, whereas _PALO stays literal while
// the pile is -1.
TEST(CaptionsTest, TokenExpansion) {
    struct Case {
        const char* text;
        int comb;
        double scale;
        int pile, plinth;
        const char* expect;
    } cases[] = {
        {"Comb. _COMB", 3, 100, -1, -2, "Comb. 3"},
        {"_COMB _FASE", 3, 100, -1, -2, "3 _FASE"},
        {"_COMB _FASE _SCALA", 3, 100, -1, -2, "3 3 1:100"},
        {"Fase _FASE", 7, 100, -1, -2, "Fase 7"},
        {"Scala _SCALA", 1, 12.5, -1, -2, "Scala 1:12.5"},
        {"Scala _SCALA", 1, 100.05, -1, -2, "Scala 1:100"},
        {"_SCALA e _SCALA", 1, 50, -1, -2, "1:50 e 1:50"},
        {"Plinto _PLINTO", 1, 100, -1, -2, "Plinto -2"},
        {"Palo _PALO", 1, 100, -1, -2, "Palo _PALO"},
        {"Palo _PALO", 1, 100, 4, -2, "Palo 4"},
    };
    for (const auto& k : cases) {
        DIDASCALIA d = Make(k.text);
        EXPECT_EQ(ExpandDidascalia(d, k.comb, k.scale, k.pile, k.plinth), k.expect) << k.text;
    }
    // A long expansion is whole in memory and cut to the field when stored.
    DIDASCALIA d = Make(std::string(120, 'x') + "_SCALA");
    EXPECT_EQ(ExpandDidascalia(d, 1, 12345.5, -1, -2).size(), 120u + 9u);
    FixedText<128> out;
    ExpandDidascalia(&d, 1, &out, 12345.5, -1, -2);
    EXPECT_EQ(out.Str().size(), 127u);
}

// The list holds a target caption in view 2 with phase 4, one in view 3, and a hidden one in view
// 2. Phases -1 and 4 draw only the target, and phase 3 draws nothing. The 30-degree angle becomes
// escapement -300, so the sign flips and the value is in tenths.
TEST(CaptionsTest, DrawingSelectsByViewPhaseAndVisibilityAndSetsBoxes) {
    Lista<DIDASCALIA> list;
    DIDASCALIA a = Make("Comb. _COMB", 2, 4);
    a.box.Set(100, 200, 100, 200);
    a.angolo = 30;
    list.Add(a);
    list.Add(Make("altra vista", 3, -1));
    DIDASCALIA hidden = Make("nascosta", 2, -1);
    hidden.visibile = 0;
    list.Add(hidden);
    RecordingCanvas c;
    QZ_Dxf d(&c);
    for (int phase : {-1, 4, 3}) {
        c.items.clear();
        DrawCaptions(&d, list, 2, 3, nullptr, phase, -1, -2);
        auto t = c.Texts();
        if (phase == 3) {
            EXPECT_TRUE(t.empty());
            continue;
        }
        ASSERT_EQ(t.size(), 1u) << phase;
        EXPECT_EQ(t[0]->text, "Comb. 3");
        EXPECT_EQ(t[0]->points[0], (TPoint{100, 200}));
        EXPECT_EQ(t[0]->font.escapement, -300);
        EXPECT_EQ(t[0]->align, TA_LEFT | TA_TOP);
    }
    const DIDASCALIA* b = list.Get(0);
    // Drawing rewrites the box from the expanded text: the right edge becomes 135 and the bottom
    // drops by 10 to 190.
    EXPECT_DOUBLE_EQ(b->box.right, 100 + 7 * 5); // "Comb. 3": 7 bytes x 5
    EXPECT_DOUBLE_EQ(b->box.bottom, 190);
}

// Caption a sits in phase 4, and caption b sits in phase -1, turned 90 degrees. Point (50,-10)
// hits a only when phase 4 is asked for. Point (10,50) hits b in view 1 but not in view 2, and an
// empty list gives -1.
TEST(CaptionsTest, HitTestingRespectsViewPhaseAndRotation) {
    Lista<DIDASCALIA> list;
    DIDASCALIA a = Make("a", 1, 4);
    a.box.Set(0, 0, 100, -20);
    list.Add(a);
    DIDASCALIA b = Make("b", 1, -1);
    b.box.Set(0, 0, 100, -20);
    b.box.angle = 90; // turned counter-clockwise about the top-left: x 0..20, y 0..100
    list.Add(b);
    EXPECT_EQ(HitCaption(50, -10, 1, list, 4), 0);
    EXPECT_EQ(HitCaption(50, -10, 1, list, -1), -1); // only phase -1 captions for -1
    EXPECT_EQ(HitCaption(10, 50, 1, list, -1), 1);
    EXPECT_EQ(HitCaption(10, 50, 2, list, -1), -1);
    Lista<DIDASCALIA> empty;
    EXPECT_EQ(HitCaption(0, 0, 1, empty, -1), -1);
}

// Annulla returns 0, sets the index to -1 and leaves the record and the notices untouched. Accetta
// after one spinner step down stores -5 in both angle fields, takes phase 6 and sends flag 2.
// Accetta with empty text deletes the caption and sends a second notice.
TEST(CaptionEditorTest, AnnullaChangesNothingAndAccettaOfEmptyTextDeletes) {
    DataChangedSpy spy;
    Lista<DIDASCALIA> list;
    list.Add(Make("Pianta", 0, 4));
    const auto before = Bytes(*list.Get(0));
    int index = 0;
    OnModal([](TfrmDidascalia* dlg) {
        dlg->edDidascalia->setText("cambiata");
        emit dlg->edDidascalia->textEdited("cambiata");
        dlg->UpDown1ChangingEx(true);
        dlg->QzCheck1->setChecked(false);
        dlg->btnAnnulla->click();
    });
    EXPECT_EQ(EditCaption(list, &index, 78, -1, 0), 0);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(Bytes(*list.Get(0)), before);
    EXPECT_TRUE(spy.bits.empty());

    index = 0;
    OnModal([](TfrmDidascalia* dlg) {
        EXPECT_TRUE(dlg->QzCheck1->isChecked()); // the caption belongs to a phase
        dlg->UpDown1ChangingEx(false);
        dlg->btnAccetta->click();
    });
    EXPECT_EQ(EditCaption(list, &index, 78, 6, 0), 1);
    EXPECT_EQ(list.Get(0)->angolo, -5);
    EXPECT_EQ(list.Get(0)->box.angle, -5);
    EXPECT_EQ(list.Get(0)->combinazione, 6);
    EXPECT_EQ(spy.bits, std::vector<int>{2});

    index = 0;
    OnModal([](TfrmDidascalia* dlg) {
        dlg->edDidascalia->clear();
        emit dlg->edDidascalia->textEdited("");
        dlg->btnAccetta->click();
    });
    EXPECT_EQ(EditCaption(list, &index, 78, -1, 0), 1);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(spy.bits.size(), 2u);
}

// Without a phase the phase check box stays hidden. The spinner steps by 5 and wraps by one turn,
// so 360 up gives 5 and -360 down gives -5, and the edit box shows the new angle.
TEST(CaptionEditorTest, RotationSpinnerWrapsByOneTurn) {
    DIDASCALIA d = Make("x");
    TfrmDidascalia dlg(nullptr, 78, nullptr, &d);
    EXPECT_FALSE(dlg.QzCheck1->isVisibleTo(&dlg));
    d.angolo = 360;
    dlg.UpDown1ChangingEx(true);
    EXPECT_EQ(d.angolo, 5);
    d.angolo = -360;
    dlg.UpDown1ChangingEx(false);
    EXPECT_EQ(d.angolo, -5);
    EXPECT_EQ(dlg.QzEdit1->text(), "-5");
}

TEST(CaptionListWindowTest, ListsAddsDeletesAndEditsInPlace) {
    DataChangedSpy spy;
    Lista<DIDASCALIA> list;
    list.Add(Make("Prima", 1));
    DIDASCALIA hidden = Make("Nascosta", 2);
    hidden.visibile = 0;
    QzFont f;
    f.name = "Courier New";
    f.height = -20;
    LogFont lf;
    GetLogFont(&lf, f, 0);
    SetCaptionLogFont(hidden, lf);
    hidden.colore = clBlue;
    list.Add(hidden);
    int active = 1;
    std::vector<std::string> views = {"Pianta", "Stratigrafia", "Sezione"};
    // While the window is open it is stored in frmElencoDida, and closing or deleting it clears
    // that pointer. Row 1 shows the hidden caption and a view combo whose text comes from views by
    // index (2 gives "Sezione").
    auto* w = new TfrmElencoDida(nullptr, 0, 79, &active, &views, &list);
    w->show();
    EXPECT_EQ(frmElencoDida, w);
    EXPECT_EQ(w->windowTitle(), "Elenco Didascalie");
    ASSERT_EQ(w->QzGrid1->rowCount(), 2);
    EXPECT_EQ(w->QzGrid1->item(1, 1)->text(), "Nascosta");
    EXPECT_EQ(qobject_cast<QComboBox*>(w->QzGrid1->cellWidget(1, 0))->currentText(), "Sezione");

    // The new caption is named after the new count ("Disegno 3") and placed in view 0. It copies
    // the colour and font of the last caption in the list.
    w->btnAggiungi->click();
    ASSERT_EQ(list.Count(), 3);
    const DIDASCALIA* added = list.Get(2);
    EXPECT_EQ(added->testo.Str(), "Disegno 3");
    EXPECT_EQ(added->vista, 0);
    EXPECT_EQ(added->colore, clBlue); // font and colour of the last caption
    EXPECT_EQ(CaptionLogFont(*added).FaceName(), "Courier New");

    // Grid edits write straight into the list. Text is cut to 100 characters, and column 4 sets
    // both angle fields unless the value falls outside 0..360.
    w->QzGrid1->item(0, 1)->setText(QString(150, 'y'));
    EXPECT_EQ(list.Get(0)->testo.Str(), std::string(100, 'y'));
    w->QzGrid1->item(0, 4)->setText("45");
    EXPECT_EQ(list.Get(0)->angolo, 45);
    EXPECT_EQ(list.Get(0)->box.angle, 45);
    w->QzGrid1->item(0, 4)->setText("400"); // out of 0..360: kept
    EXPECT_EQ(list.Get(0)->angolo, 45);

    // Unchecking the box writes 0 to the shared active flag and sends one notice with flag 1.
    w->QzCheck1->setChecked(false);
    EXPECT_EQ(active, 0);
    EXPECT_EQ(spy.bits, std::vector<int>{1});

    // Deleting current row 1 removes "Nascosta", so the added caption moves up to index 1.
    w->QzGrid1->setCurrentCell(1, 1);
    w->btnElimina->click();
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Get(1)->testo.Str(), "Disegno 3");
    w->close();
    QApplication::processEvents();
    EXPECT_EQ(frmElencoDida, nullptr);

    Lista<DIDASCALIA> empty;
    // With 1 as the second argument the title is in English. An empty list disables Elimina, and
    // adding then uses a default Arial font of height -37.
    auto* e = new TfrmElencoDida(nullptr, 1, 79, &active, &views, &empty);
    EXPECT_EQ(e->windowTitle(), "Caption list");
    EXPECT_FALSE(e->btnElimina->isEnabled());
    e->btnAggiungi->click();
    EXPECT_EQ(CaptionLogFont(*empty.Get(0)).lfHeight, -37);
    EXPECT_EQ(CaptionLogFont(*empty.Get(0)).FaceName(), "Arial");
    delete e;
    EXPECT_EQ(frmElencoDida, nullptr);
}
