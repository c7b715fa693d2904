// A message raised while a dialog runs belongs to that dialog: it is modal to
// it and shown on top of it, never behind it under the main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include "WidgetInput.h"
#include "controls/QzEdit.h"
#include "core/DisplayNumber.h"
#include "platform/QtSinks.h"

namespace {
// What the box showed when it came up.
struct BoxSeen {
    bool shown = false;
    QString text;
    QWidget* parent = nullptr;
    bool activeModal = false;
};

// Closes the message box once it is up, noting its parent.
void PressOkLater(BoxSeen& seen) {
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        seen.shown = true;
        seen.text = box->text();
        seen.parent = box->parentWidget();
        seen.activeModal = QApplication::activeModalWidget() == box;
        box->accept();
    });
}

class InstalledQtSink {
public:
    explicit InstalledQtSink(QWidget* main) : sink_(main) { previous_ = SetMessageSink(&sink_); }
    ~InstalledQtSink() { SetMessageSink(previous_); }

private:
    QtMessageSink sink_;
    MessageSink* previous_ = nullptr;
};
} // namespace

TEST(MessageOwnerTest, RangeMessageOfANestedDialogIsModalToThatDialog) {
    SetDecimalSeparator(".");
    QWidget main;
    main.show();
    InstalledQtSink sink(&main);  // the program names the main window

    double peso = 1800;
    QDialog outer(&main);
    outer.setWindowTitle("Descrizione terreni");
    QDialog inner(&outer);
    inner.setWindowTitle("Terreno n° 1");
    auto* layout = new QVBoxLayout(&inner);
    auto* edit = new TQzEdit(&inner);
    auto* next = new QLineEdit(&inner);
    layout->addWidget(edit);
    layout->addWidget(next);
    edit->SetVuni(UDIM);
    const double massimo = 2000;
    edit->SetVar(&peso, nullptr, &massimo);

    BoxSeen seen;
    QWidget* modalBefore = nullptr;
    QTimer::singleShot(0, &outer, [&] {
        QTimer::singleShot(0, &inner, [&] {
            modalBefore = QApplication::activeModalWidget();
            inner.activateWindow();
            edit->setFocus(Qt::TabFocusReason);
            FocusIn(edit);
            edit->selectAll();
            Type(edit, "99999");
            PressOkLater(seen);
            FocusOut(edit);  // Tab to the next field
            inner.reject();
        });
        inner.exec();
        outer.reject();
    });
    outer.exec();

    EXPECT_EQ(modalBefore, &inner);
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.text, "Valore fuori dai limiti ammessi [0.0..2000.0]");
    EXPECT_EQ(seen.parent, &inner);
    EXPECT_TRUE(seen.activeModal);
    EXPECT_DOUBLE_EQ(peso, 1800.0);
}
