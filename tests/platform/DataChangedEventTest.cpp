#include <gtest/gtest.h>

#include <QLineEdit>

#include "platform/DataChangedEvent.h"
#include "support/qt/DataChangedRecorder.h"

TEST(DataChangedEvent, SetsAndBits) {
    EXPECT_EQ(MsgSet({MSG_GRAPH, MSG_DATACNG}), 3);
    EXPECT_EQ(MsgSet({MSG_AZZERAMODELLO}), 16);
    EXPECT_EQ(MsgBit(MSG_AZZERAANA), 4);
    EXPECT_EQ(static_cast<int>(DataChangedEventType), 1425);
}

TEST(DataChangedEvent, SentSynchronouslyToTheRegisteredMainWindow) {
    EXPECT_FALSE(SendDataChanged(31));  // nobody registered yet
    DataChangedRecorder main;
    EXPECT_TRUE(SendDataChanged(31, 0));
    ASSERT_EQ(main.messages.size(), 1u);  // handled before the call returned
    EXPECT_EQ(main.messages[0].wParam, 31);
    EXPECT_EQ(main.messages[0].lParam, 0);
}

TEST(DataChangedEvent, ControlMessageKeepsFourBitsAndGoesToItsTarget) {
    DataChangedRecorder main;
    RecordingForm form;
    auto* edit = new QLineEdit(&form);

    // Empty set: nothing at all.
    EXPECT_FALSE(SendControlMessage(edit, 0, 7, 1));
    // Target 1: the main window, the modello bit never travels.
    EXPECT_TRUE(SendControlMessage(edit, MsgSet({MSG_GRAPH, MSG_DATACNG, MSG_AZZERAMODELLO}), 7, 1));
    ASSERT_EQ(main.messages.size(), 1u);
    EXPECT_EQ(main.messages[0].wParam, 3);
    EXPECT_EQ(main.messages[0].lParam, 7);
    // Target 0: the form that holds the control.
    EXPECT_TRUE(SendControlMessage(edit, MsgSet({MSG_AZZERAANA}), 9, 0));
    ASSERT_EQ(form.messages.size(), 1u);
    EXPECT_EQ(form.messages[0].wParam, 4);
    EXPECT_EQ(form.messages[0].lParam, 9);
    // A control without a form: nothing.
    QLineEdit lone;
    EXPECT_FALSE(SendControlMessage(&lone, MsgSet({MSG_GRAPH}), 0, 0));
    EXPECT_EQ(main.messages.size(), 1u);
}
