#pragma once
// What the desktop tests of the program's windows share: waiting for the
// desktop, the X window of a widget, and the test that needs the desktop.
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <functional>

#include "DesktopTest.h"
#include "Scrivania.h"
#include "support/Readers.h"

// A test that needs the desktop: a failure under CI, a skip elsewhere.
#define RICHIEDI_SCRIVANIA()                                                                    \
    do {                                                                                        \
        if (!ScrivaniaMancante().empty()) {                                                     \
            if (InCi()) FAIL() << ScrivaniaMancante() << " (CI: the desktop is part of the set-up)"; \
            GTEST_SKIP() << ScrivaniaMancante();                                                \
        }                                                                                       \
    } while (0)

inline bool Attendi(const std::function<bool()>& condizione, int ms = 3000) {
    return QTest::qWaitFor(condizione, ms);
}

// Until the keyboard has stayed with one window for a while: every request
// to activate a window has been served (a user's next action comes later
// than a test's).
inline void FinoACalma(Scrivania& s) {
    IdFinestra attiva = 0;
    int ferma = 0;
    Attendi([&] {
        const IdFinestra ora = s.Attiva();
        ferma = ora == attiva ? ferma + 1 : 0;
        attiva = ora;
        QTest::qWait(40);
        return ferma >= 4;
    });
}

// The X window of a top-level widget now: Qt makes it anew when its native
// flags change, which the widget's own id does not follow.
inline IdFinestra Id(const QWidget* w) {
    return static_cast<IdFinestra>(w->windowHandle() ? w->windowHandle()->winId() : w->winId());
}
