#pragma once
// What the dialog tests share: a project of their own, the data-file bytes
// to compare, a stand-in main window, the scripted message box and a script
// that plays the user's role in a modal dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QDialog>
#include <QDir>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <functional>
#include <memory>
#include <vector>

#include "controls/QzEdit.h"
#include "controls/QzGrid.h"
#include "core/DisplayNumber.h"
#include "core/Units.h"
#include "dialogs/DialogBase.h"
#include "model/DataFile.h"
#include "model/ErrorList.h"
#include "model/Project.h"
#include "support/FakeSinks.h"
#include "support/qt/DataChangedRecorder.h"
#include "support/qt/RenderWindow.h"
#include "support/qt/ScriptedDialogs.h"

namespace dlgtest {

inline void Key(QWidget* w, int key, const QString& text = QString()) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

// The user enters an edit, replaces its text and leaves it.
inline void Retype(TQzEdit* e, const QString& text) {
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(e, &in);
    e->selectAll();
    for (QChar c : text) Key(e, c.toUpper().unicode(), QString(c));
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(e, &out);
}

// The user types in an edit and stays in it (the text is pending).
inline void TypeOnly(TQzEdit* e, const QString& text) {
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(e, &in);
    e->selectAll();
    for (QChar c : text) Key(e, c.toUpper().unicode(), QString(c));
}

inline void ClickCell(QzGrid* g, int col, int row, QPoint offset = QPoint()) {
    QPoint p = g->CellRect(col, row).center() + offset;
    QMouseEvent press(QEvent::MouseButtonPress, p, g->viewport()->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, p, g->viewport()->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &release);
}

// Types a value into a table cell: go to it, open the edit, replace, Enter.
inline void EditCell(QzGrid* g, int col, int row, const QString& text) {
    ClickCell(g, col, row);
    if (!g->EditOpen()) Key(g, Qt::Key_F2);
    ASSERT_TRUE(g->EditOpen());
    g->InplaceEdit()->setText(text);
    Key(g->InplaceEdit(), Qt::Key_Return);
}

// Picks item `index` of a choice-list cell.
inline void PickCell(QzGrid* g, int col, int row, int index) {
    ClickCell(g, col, row);
    if (!g->ListBox()->isVisible()) ClickCell(g, col, row);
    g->ListBox()->setCurrentIndex(index);
    emit g->ListBox()->activated(index);
}

// While alive, modal dialogs run this script instead of exec(); each
// opening takes the next step (the last one repeats). A step returns the
// dialog's result.
class ScriptModale {
public:
    using Passo = std::function<int(QDialog&)>;
    explicit ScriptModale(std::vector<Passo> passi) : passi_(std::move(passi)) {
        previous_ = SetEsecutoreModale([this](QDialog& d) {
            ++aperture;
            titoli.push_back(d.windowTitle());
            Passo& p = passi_[std::min(next_, passi_.size() - 1)];
            ++next_;
            return p(d);
        });
    }
    ~ScriptModale() { SetEsecutoreModale(previous_); }
    int aperture = 0;
    std::vector<QString> titoli;

private:
    std::vector<Passo> passi_;
    size_t next_ = 0;
    EsecutoreModale previous_;
};

// Clicks a button of a dialog and returns its result.
inline int Accetta(QDialog& d) {
    auto* b = static_cast<TDialogoModale&>(d).btAccetta;
    b->click();
    return d.result();
}
inline int Annulla(QDialog& d) {
    static_cast<TDialogoModale&>(d).btAnnulla->click();
    return d.result();
}

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedUnits_ = DisplayUnitIndex;
        DisplayUnitIndex = DefaultDisplayUnits;
        SetDecimalSeparator(".");
        NuovoProgetto(0);
    }
    void TearDown() override {
        DisplayUnitIndex = savedUnits_;
        SetDecimalSeparator(".");
    }
    void NuovoProgetto(int modo) {
        ClearProgetto(p, 1);
        ResetProgetto(p, modo, 1);
        AggiornaPianiStrati(p);
    }
    std::vector<uint8_t> Bytes() { return ScriviSezioni(p, ErroriAnalisi(), DisplayUnitIndex); }
    std::vector<int> Sent() const { return main.Sent(); }
    // Saves a window's picture for a look.
    static QImage Render(QWidget* w, const QString& name) { return RenderWindow(w, name); }

    Progetto p;
    ScriptedMessageSink messages;
    DataChangedRecorder main;
    DisplayUnitArray savedUnits_{};
};

} // namespace dlgtest
