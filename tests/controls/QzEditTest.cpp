#include <gtest/gtest.h>

#include <QLabel>
#include <QVBoxLayout>
#include <cstring>
#include <memory>

#include "WidgetInput.h"
#include "controls/QzEdit.h"
#include "core/DisplayNumber.h"
#include "core/Units.h"
#include "support/FakeSinks.h"
#include "support/qt/DataChangedRecorder.h"

namespace {
// Display units pinned for each test: lengths L1 in cm, separator as given.
class QzEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedUnits_ = DisplayUnitIndex;
        DisplayUnitIndex = DefaultDisplayUnits;
        SetDecimalSeparator(",");
    }
    void TearDown() override {
        DisplayUnitIndex = savedUnits_;
        SetDecimalSeparator(".");
    }
    // A form with one edit (and its caption label).
    TQzEdit* MakeEdit() {
        form_ = std::make_unique<RecordingForm>();
        label_ = new QLabel("Spessore", form_.get());
        auto* edit = new TQzEdit(form_.get());
        auto* other = new QLabel(form_.get());
        (void)other;
        return edit;
    }
    // Enter the field, select all, type, leave with Tab.
    static void Retype(TQzEdit* e, const QString& text) {
        FocusIn(e);
        e->selectAll();
        Type(e, text);
        FocusOut(e);
    }
    std::unique_ptr<RecordingForm> form_;
    QLabel* label_ = nullptr;
    DisplayUnitArray savedUnits_{};
};
} // namespace

TEST_F(QzEditTest, LengthInCentimetresStoresChecksAndNotifies) {
    DisplayUnitIndex[DU_L1] = 1;  // cm
    DataChangedRecorder main;
    ScriptedMessageSink messages;
    double var = 2.5;
    TQzEdit* e = MakeEdit();
    e->tipomsg = MsgSet({MSG_GRAPH, MSG_DATACNG});
    e->Tag = 12;
    e->VLabelAss = label_;
    e->SetVar(&var, nullptr, nullptr, 1);
    EXPECT_EQ(e->text(), "250");  // 2 decimals in m become 0 in cm
    EXPECT_EQ(e->VNumDec(), 0);
    EXPECT_EQ(label_->text(), "Spessore [cm]");

    Retype(e, "300");
    EXPECT_DOUBLE_EQ(var, 3.0);
    ASSERT_EQ(main.messages.size(), 1u);
    EXPECT_EQ(main.messages[0].wParam, 3);
    EXPECT_EQ(main.messages[0].lParam, 12);
    EXPECT_TRUE(messages.asked.empty());

    // Above the maximum (100 m): the message, the value kept, nothing sent.
    var = 2.5;
    e->Aggiorna();
    EXPECT_EQ(e->text(), "250");
    Retype(e, "99999");
    ASSERT_EQ(messages.asked.size(), 1u);
    EXPECT_EQ(messages.asked[0].text, "Valore fuori dai limiti ammessi [0,0..100,0]");
    EXPECT_DOUBLE_EQ(var, 2.5);
    EXPECT_EQ(e->text(), "250");
    EXPECT_EQ(main.messages.size(), 1u);

    // Leaving without typing stores nothing and sends nothing.
    FocusIn(e);
    FocusOut(e);
    EXPECT_EQ(main.messages.size(), 1u);
}

TEST_F(QzEditTest, ChangeWithinTheShownDecimalsIsIgnored) {
    DataChangedRecorder main;
    double var = 1.0;
    TQzEdit* e = MakeEdit();
    e->tipomsg = MsgSet({MSG_DATACNG});
    e->SetVar(&var, nullptr, nullptr, 1);
    EXPECT_EQ(e->text(), "1,00");
    Retype(e, "1,004");
    EXPECT_DOUBLE_EQ(var, 1.0);
    EXPECT_TRUE(main.messages.empty());
    EXPECT_EQ(e->text(), "1,00");
    Retype(e, "1,02");
    EXPECT_DOUBLE_EQ(var, 1.02);
    EXPECT_EQ(main.messages.size(), 1u);
    // One unit of the last shown decimal is a change, also from zero.
    Retype(e, "1,03");
    EXPECT_DOUBLE_EQ(var, 1.03);
    double small = 0.0;
    TQzEdit* e3 = MakeEdit();
    e3->Setndec(3);
    e3->SetVar(&small, nullptr, nullptr, 1);
    Retype(e3, "0,001");
    EXPECT_DOUBLE_EQ(small, 0.001);
}

TEST_F(QzEditTest, KeyFilter) {
    double var = 0;
    int32_t ivar = 0;
    TQzEdit* e = MakeEdit();
    e->SetVar(&var);
    EXPECT_EQ(e->text(), "0,00");

    // "-" refused at the start with minimum 0, accepted after a trailing "E".
    FocusIn(e);
    e->setText("");
    Type(e, "-");
    EXPECT_EQ(e->text(), "");
    Type(e, "12e");
    EXPECT_EQ(e->text(), "12E");
    Type(e, "-3");
    EXPECT_EQ(e->text(), "12E-3");
    Type(e, "e.,x");  // second E, separator after E, a letter: all refused
    EXPECT_EQ(e->text(), "12E-3");

    // "." becomes the display separator; a second one is refused.
    e->setText("");
    Type(e, "3.5.");
    EXPECT_EQ(e->text(), "3,5");

    // With a negative minimum "-" is accepted on an empty or wholly selected text.
    e->SetVmin(-1e20);
    e->setText("");
    Type(e, "-");
    EXPECT_EQ(e->text(), "-");
    e->selectAll();
    Type(e, "-");
    EXPECT_EQ(e->text(), "-");

    // Int edits refuse the separator and the exponent.
    TQzEdit* ie = new TQzEdit(form_.get());
    ie->SetVar(&ivar);
    FocusIn(ie);
    ie->setText("");
    Type(ie, "4,e2");
    EXPECT_EQ(ie->text(), "42");
    // Clipboard keys are refused in numeric edits.
    Key(ie, Qt::Key_V, QString(QChar(22)), Qt::ControlModifier);
    EXPECT_EQ(ie->text(), "42");
    // The edits still hold typed text, which they store when they go: they
    // go while the variables they are bound to still exist.
    form_.reset();
}

TEST_F(QzEditTest, InvalidTextIsRestoredWithTheMessage) {
    DataChangedRecorder main;
    ScriptedMessageSink messages;
    double var = 2.0;
    TQzEdit* e = MakeEdit();
    e->tipomsg = MsgSet({MSG_DATACNG});
    e->SetVar(&var, nullptr, nullptr, 1);
    for (const char* bad : {"1E", "1e999", "abc", "1,2,3"}) {
        FocusIn(e);
        Type(e, "1");  // a typed key, then the text pasted over it
        e->setText(QString::fromUtf8(bad));
        FocusOut(e);
        EXPECT_DOUBLE_EQ(var, 2.0) << bad;
        EXPECT_EQ(e->text(), "2,00") << bad;
    }
    EXPECT_EQ(messages.asked.size(), 4u);
    EXPECT_TRUE(messages.Saw("Valore fuori dai limiti ammessi"));
    EXPECT_TRUE(main.messages.empty());

    // An empty text or a lone "-" restores silently.
    FocusIn(e);
    e->selectAll();
    Key(e, Qt::Key_Delete);
    e->setText("");
    FocusOut(e);
    EXPECT_DOUBLE_EQ(var, 2.0);
    EXPECT_EQ(e->text(), "2,00");
    EXPECT_EQ(messages.asked.size(), 4u);
}

TEST_F(QzEditTest, NotationIntsAndFloats) {
    double tiny = 0.00001, zero = 0;
    TQzEdit* e = MakeEdit();
    e->SetVar(&tiny);
    EXPECT_EQ(e->VNotaz, _ESPONENZIALE);
    EXPECT_EQ(e->text(), "1,0E-05");
    TQzEdit* z = new TQzEdit(form_.get());
    z->SetVar(&zero);
    EXPECT_EQ(z->text(), "0,00");

    // An int count with limits from the record; store truncates.
    DataChangedRecorder main;
    ScriptedMessageSink messages;
    int32_t n = 6;
    double lo = 6, hi = 100;
    TQzEdit* ie = new TQzEdit(form_.get());
    ie->SetVuni(UDIM);
    ie->tipomsg = MsgSet({MSG_DATACNG});
    ie->SetVar(&n, &lo, &hi, 1);
    EXPECT_EQ(ie->text(), "6");
    Retype(ie, "12");
    EXPECT_EQ(n, 12);
    Retype(ie, "5");
    EXPECT_EQ(n, 12);
    EXPECT_EQ(ie->text(), "12");
    EXPECT_TRUE(messages.Saw("Valore fuori dai limiti ammessi [6,0..100,0]"));
    EXPECT_EQ(main.messages.size(), 1u);

    float f = 1.5f;
    TQzEdit* fe = new TQzEdit(form_.get());
    fe->SetVuni(UDIM);
    fe->SetVar(&f);
    Retype(fe, "2,25");
    EXPECT_FLOAT_EQ(f, 2.25f);
}

TEST_F(QzEditTest, TextBufferKeepsItsSizeAndTerminator) {
    DataChangedRecorder main;
    FixedText<8> field;
    std::memset(field.bytes.data(), 'Z', 8);
    field.bytes[3] = '\0';  // "ZZZ", then carried bytes
    TQzEdit* e = MakeEdit();
    e->tipomsg = MsgSet({MSG_DATACNG});
    e->SetVar(field, 1);
    EXPECT_EQ(e->text(), "ZZZ");
    EXPECT_EQ(e->maxLength(), 7);
    FocusIn(e);
    e->selectAll();
    Type(e, "caffè ok!");  // 9 characters: cut to 7
    FocusOut(e);
    EXPECT_EQ(std::string(field.bytes.data(), 7), std::string("caff\xE8 o", 7));
    EXPECT_EQ(field.bytes[7], '\0');
    EXPECT_EQ(field.Str(), "caffè o");
    EXPECT_EQ(main.messages.size(), 1u);

    // A buffer too short for the text set by code is still cut and terminated.
    char small[4] = {'a', 'b', 'c', '\0'};
    TQzEdit* s = new TQzEdit(form_.get());
    s->SetVar(small);  // the size comes with the array
    EXPECT_EQ(s->maxLength(), 3);
    s->setMaxLength(32767);
    FocusIn(s);
    Type(s, "x");
    s->setText("lunghissimo");
    FocusOut(s);
    EXPECT_STREQ(small, "lun");
}

TEST_F(QzEditTest, PendingValueStoredOnEnterAndOnDestruction) {
    DataChangedRecorder main;
    double var = 1.0;
    TQzEdit* e = MakeEdit();
    e->tipomsg = MsgSet({MSG_DATACNG});
    e->SetVar(&var, nullptr, nullptr, 1);
    FocusIn(e);
    e->selectAll();
    Type(e, "7");
    Key(e, Qt::Key_Return, "\r");
    EXPECT_DOUBLE_EQ(var, 7.0);
    EXPECT_EQ(main.messages.size(), 1u);
    FocusOut(e);  // already stored: no second message
    EXPECT_EQ(main.messages.size(), 1u);

    FocusIn(e);
    e->selectAll();
    Type(e, "8");
    form_.reset();  // the dialog goes away with the focus still in the field
    EXPECT_DOUBLE_EQ(var, 8.0);
    EXPECT_EQ(main.messages.size(), 2u);
}

TEST_F(QzEditTest, TargetZeroNotifiesTheForm) {
    double var = 1.0;
    TQzEdit* e = MakeEdit();
    e->tipomsg = MsgSet({MSG_GRAPH, MSG_AZZERAMODELLO});
    e->Tag = 4;
    e->SetVar(&var);
    Retype(e, "2");
    ASSERT_EQ(form_->messages.size(), 1u);
    EXPECT_EQ(form_->messages[0].wParam, 1);  // the modello bit never travels
    EXPECT_EQ(form_->messages[0].lParam, 4);
}

TEST_F(QzEditTest, CaptionLabelsAndColours) {
    double var = 1;
    TQzEdit* e = MakeEdit();
    label_->setText("Label12");
    e->VLabelAss = label_;
    e->SetVar(&var);
    EXPECT_EQ(label_->text(), "[m]");
    TQzEdit* u = new TQzEdit(form_.get());
    auto* l2 = new QLabel("Spessore", form_.get());
    u->VLabelAss = l2;
    u->SetVuni(UDIM);
    u->SetVar(&var);
    EXPECT_EQ(l2->text(), "Spessore ");

    e->SetEnabled(false);
    EXPECT_FALSE(e->isEnabled());
    EXPECT_EQ(e->palette().color(QPalette::Disabled, QPalette::Base), QColor(230, 240, 240));
    e->SetEnabled(true);
    EXPECT_EQ(e->palette().color(QPalette::Active, QPalette::Base), QColor(255, 255, 255));

    DisplayUnitIndex[DU_F1] = 2;  // kN
    DisplayUnitIndex[DU_L1] = 0;  // m
    TQzLabel ql("q ");
    ql.VUnita = QAREA;
    ql.SetLabel(0);
    EXPECT_EQ(ql.text(), "q [kN/mq]");
    TQzLabel bound;
    double d = 2.5;
    bound.VUnita = LUNG1;
    DisplayUnitIndex[DU_L1] = 1;
    bound.SetVar(&d, 2);
    EXPECT_EQ(bound.text(), "250");
    bound.SetLabel(0);  // bound: unchanged
    EXPECT_EQ(bound.text(), "250");
}

TEST_F(QzEditTest, UpAndDownMoveBetweenFields) {
    double a = 1, b = 2;
    form_ = std::make_unique<RecordingForm>();
    auto* layout = new QVBoxLayout(form_.get());
    auto* e1 = new TQzEdit(form_.get());
    auto* e2 = new TQzEdit(form_.get());
    layout->addWidget(e1);
    layout->addWidget(e2);
    e1->SetVar(&a);
    e2->SetVar(&b);
    form_->show();
    form_->activateWindow();
    e1->setFocus();
    QApplication::processEvents();
    Key(e1, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_TRUE(e2->hasFocus());
    e2->SetSposta(0);
    Key(e2, Qt::Key_Up);
    QApplication::processEvents();
    EXPECT_TRUE(e2->hasFocus());
}

TEST_F(QzEditTest, GetValueStoresWhatTheFieldShows) {
    double a = 1;
    TQzEdit* e = MakeEdit();
    e->SetVar(&a);
    e->setText("6");  // placed by code, no key typed
    e->GetValue();
    EXPECT_DOUBLE_EQ(a, 6.0);
    // Reached by name too, as the dialogs' commit of their edits does.
    e->setText("7");
    EXPECT_TRUE(QMetaObject::invokeMethod(e, "GetValue"));
    EXPECT_DOUBLE_EQ(a, 7.0);
}

TEST_F(QzEditTest, AnotherWindowTakingTheFocusDoesNotEndTheVisit) {
    DataChangedRecorder main;
    double var = 1.0;
    TQzEdit* e = MakeEdit();
    e->tipomsg = MsgSet({MSG_DATACNG});
    e->SetVar(&var, nullptr, nullptr, 1);
    FocusIn(e, Qt::ActiveWindowFocusReason);  // the dialog opens with the focus here
    e->selectAll();
    Type(e, "4");
    FocusOut(e, Qt::ActiveWindowFocusReason);  // another window comes forward
    EXPECT_DOUBLE_EQ(var, 1.0);
    FocusIn(e, Qt::ActiveWindowFocusReason);  // and goes away again
    EXPECT_TRUE(e->Typed());
    FocusOut(e, Qt::MouseFocusReason);  // the user clicks another field
    EXPECT_DOUBLE_EQ(var, 4.0);
    EXPECT_EQ(main.messages.size(), 1u);
}

TEST_F(QzEditTest, KeyboardSelectsTheWholeValueSoTypingReplacesIt) {
    double var = 1800;
    TQzEdit* e = MakeEdit();
    e->SetVuni(UDIM);
    e->SetVmax(100000);
    e->Setndec(1);
    e->SetVar(&var);
    const QString shown = e->text();

    // Reached by Tab or Shift+Tab: the whole text is selected.
    for (Qt::FocusReason r : {Qt::TabFocusReason, Qt::BacktabFocusReason}) {
        FocusIn(e, r);
        EXPECT_EQ(e->selectedText(), shown) << r;
        FocusOut(e);
    }
    // A click places the cursor, as in any field.
    FocusIn(e, Qt::MouseFocusReason);
    EXPECT_FALSE(e->hasSelectedText());
    // Ctrl+A selects everything; what is typed then replaces the value.
    e->setCursorPosition(0);
    Key(e, Qt::Key_A, QString(QChar(1)), Qt::ControlModifier);
    EXPECT_EQ(e->selectedText(), shown);
    Type(e, "1900");
    EXPECT_EQ(e->text(), "1900");
    FocusOut(e);
    EXPECT_DOUBLE_EQ(var, 1900.0);
}
