#pragma once
// What the desktop tests of the program's windows share: waiting for the
// desktop, the X window of a widget, and the test that needs the desktop.
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

#include "DesktopTest.h"
#include "Scrivania.h"
#include "platform/ActiveWindow.h"
#include "platform/WindowPlacement.h"
#include "support/Readers.h"

// A test that needs the desktop: a failure under CI, a skip elsewhere.
#define RICHIEDI_SCRIVANIA()                                                                    \
    do {                                                                                        \
        if (!ScrivaniaMancante().empty()) {                                                     \
            if (InCi()) FAIL() << ScrivaniaMancante() << " (CI: the desktop is part of the set-up)"; \
            GTEST_SKIP() << ScrivaniaMancante();                                                \
        }                                                                                       \
    } while (0)

// Until `condizione` holds, the program answering meanwhile; a generous
// limit, for a machine busy with other work.
inline bool Attendi(const std::function<bool()>& condizione, int ms = kLimiteScrivaniaMs) {
    return QTest::qWaitFor(condizione, ms);
}

// Until the desktop has answered every request to activate or raise a
// window (a user's next action comes later than a test's).
inline void FinoACalma(Scrivania& s) { s.Quieta(); }

// The X window of a top-level widget now: Qt makes it anew when its native
// flags change, which the widget's own id does not follow.
inline IdFinestra Id(const QWidget* w) {
    return static_cast<IdFinestra>(w->windowHandle() ? w->windowHandle()->winId() : w->winId());
}

// The rules the program's start-up installs for its windows.
inline void InstallaRegoleFinestre() {
    InstallaPosizionamentoFinestre();
    InstallaFuocoNuoveFinestre();
    InstallaModaliSopraOgniFinestra();
}

// The tests of the program's windows beside another program, which the
// tests of a suite share: started by the suite, ended with it.
class AccantoAUnAltroProgramma : public ::testing::Test {
protected:
    static void AvviaAltro() {
        if (ScrivaniaMancante().empty()) altroPid_ = AvviaAltroProcesso({"--altro-programma"});
    }
    // Whether the other program runs, for a failure's message.
    static std::string StatoAltro() { return "the other program: " + StatoProcesso(altroPid_); }
    static void TearDownTestSuite() {
        if (altroPid_ > 0) FermaProcesso(altroPid_);
        altroPid_ = -1;
    }
    static inline int altroPid_ = -1;
};
