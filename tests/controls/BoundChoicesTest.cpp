#include <gtest/gtest.h>

#include <QRadioButton>
#include <cstring>

#include "WidgetInput.h"
#include "controls/PanelColor.h"
#include "controls/QzCheck.h"
#include "controls/QzCombo.h"
#include "controls/RadioG.h"
#include "support/qt/DataChangedRecorder.h"

TEST(QzCheck, BitOfAnInt) {
    DataChangedRecorder main;
    RecordingForm form;
    int32_t flags = 5;
    auto* c = new TQzCheck("Bit", &form);
    int clicks = 0;
    c->OnClick = [&](TQzCheck*) { ++clicks; };
    c->SetVarBit(&flags, 2, 1);
    EXPECT_TRUE(c->isChecked());
    EXPECT_EQ(clicks, 1);  // the state changed while still unbound: only the event
    EXPECT_EQ(flags, 5);
    c->click();
    EXPECT_EQ(flags, 1);
    c->click();
    EXPECT_EQ(flags, 5);
    EXPECT_EQ(clicks, 3);
    EXPECT_TRUE(main.messages.empty());  // no message set
}

TEST(QzCheck, ByteAndIntWritesAndMessages) {
    DataChangedRecorder main;
    RecordingForm form;
    uint8_t bytes[3] = {0xAA, 0, 0xBB};
    auto* b = new TQzCheck(&form);
    b->SetVar(&bytes[1], 1);
    EXPECT_FALSE(b->isChecked());
    b->click();
    EXPECT_EQ(bytes[0], 0xAA);
    EXPECT_EQ(bytes[1], 1);
    EXPECT_EQ(bytes[2], 0xBB);

    int32_t v = 0;
    auto* c = new TQzCheck(&form);
    c->tipomsg = MsgSet({MSG_GRAPH, MSG_DATACNG, MSG_AZZERAMODELLO});
    c->SetVar(&v, 1);
    c->click();
    EXPECT_EQ(v, 1);
    ASSERT_EQ(main.messages.size(), 1u);
    EXPECT_EQ(main.messages[0].wParam, 3);
    EXPECT_EQ(main.messages[0].lParam, 0);

    // Rebinding changes the state with the previous binding still in place.
    int32_t w = 0;
    c->SetVar(&w, 0);
    EXPECT_EQ(v, 0);  // the old variable got the new state
    EXPECT_EQ(main.messages.size(), 2u);
    EXPECT_EQ(w, 0);
}

TEST(RadioG, InitItemOffsetsTheValue) {
    DataChangedRecorder main;
    RecordingForm form;
    auto* r = new TRadioG("Tipo", &form);
    r->SetItems({"uno", "due", "tre"});
    r->SetInitItem(1);
    r->tipomsg = MsgSet({MSG_DATACNG});
    int32_t v = 3;
    r->SetVar(&v, 1);
    EXPECT_EQ(r->ItemIndex(), 2);
    EXPECT_TRUE(r->Button(2)->isChecked());
    // Selected while binding: the unchanged value written back, the form (previous target 0) told.
    EXPECT_EQ(v, 3);
    EXPECT_EQ(form.messages.size(), 1u);
    EXPECT_TRUE(main.messages.empty());

    r->Button(0)->click();
    EXPECT_EQ(v, 1);
    ASSERT_EQ(main.messages.size(), 1u);
    EXPECT_EQ(main.messages[0].wParam, 2);
    // Out of range by code: clamped.
    r->SetItemIndex(7);
    EXPECT_EQ(r->ItemIndex(), 2);
    EXPECT_EQ(v, 3);
}

TEST(QzCombo, UserChoiceWritesAndNotifies) {
    DataChangedRecorder main;
    RecordingForm form;
    auto* c = new TQzCombo(&form);
    c->addItems({"Combinatorio", "Probabilistico", "Altro"});
    c->tipomsg = MsgSet({MSG_GRAPH, MSG_DATACNG});
    int changes = 0;
    c->OnChange = [&](TQzCombo*) { ++changes; };
    int32_t v = 2;
    c->SetVar(&v, 1);
    EXPECT_EQ(c->currentIndex(), 2);
    EXPECT_TRUE(main.messages.empty());  // binding never notifies
    EXPECT_EQ(changes, 0);

    Key(c, Qt::Key_Home);  // the user picks the first item
    EXPECT_EQ(v, 0);
    ASSERT_EQ(main.messages.size(), 1u);
    EXPECT_EQ(main.messages[0].wParam, 3);
    EXPECT_EQ(main.messages[0].lParam, 0);
    EXPECT_EQ(changes, 1);

    // Empty set: written, no message, event raised.
    c->tipomsg = 0;
    Key(c, Qt::Key_End);
    EXPECT_EQ(v, 2);
    EXPECT_EQ(main.messages.size(), 1u);
    EXPECT_EQ(changes, 2);

    int32_t outside = 9;
    c->SetVar(&outside);
    EXPECT_EQ(c->currentIndex(), -1);
}

TEST(PanelColor, Background) {
    TPanelColor p;
    p.SetColor(RGB(10, 20, 30));
    EXPECT_EQ(p.palette().color(QPalette::Window), QColor(10, 20, 30));
}
