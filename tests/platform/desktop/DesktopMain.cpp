// Entry of the desktop tests. With no argument, or "--gestore=NAME": starts a
// desktop of its own (an X server and the window manager NAME: openbox, the
// default, xfwm4, icewm or fluxbox) and runs the tests on it, the program's
// windows on the X11 platform. With "--altro-programma": another program beside
// ours, one plain window. With "--programma-semplice": the control, a plain
// Qt program with a main window and a plain modal dialog over it, without any
// rule of ours; with "--programma-semplice-strumento", the control of the
// windows kept on top, its main window maximised and a plain tool window
// over it.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <cstring>
#include <iostream>
#include <gtest/gtest.h>

#include "DesktopTest.h"
#include "Passi.h"
#include "Scrivania.h"

namespace {

int AltroProgramma(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget finestra;
    finestra.setWindowTitle(kTitoloAltro);
    finestra.move(kAltro.topLeft());
    finestra.resize(kAltro.size());
    finestra.show();
    return app.exec();
}

int ProgrammaSemplice(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget principale;
    principale.setWindowTitle(kTitoloSemplice);
    principale.move(0, 0);
    principale.resize(760, 660);
    principale.show();
    QTimer::singleShot(0, &principale, [&principale] {
        QDialog dialogo(&principale);
        dialogo.setWindowTitle(kTitoloDialogoSemplice);
        dialogo.resize(320, 160);
        auto* campo = new QLineEdit(&dialogo);
        (new QVBoxLayout(&dialogo))->addWidget(campo);
        dialogo.exec();
    });
    return app.exec();
}

int ProgrammaSempliceConStrumento(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget principale;
    principale.setWindowTitle(kTitoloSemplice);
    principale.showMaximized();
    QWidget strumento(&principale, Qt::Tool);
    strumento.setWindowTitle(kTitoloStrumentoSemplice);
    strumento.move(kSempreSopra.topLeft());
    strumento.resize(kSempreSopra.size());
    // Opened by the user over the main window on the screen.
    QTimer::singleShot(500, &strumento, &QWidget::show);
    return app.exec();
}

}  // namespace

// Under the leak checker: Qt's X11 platform talks to the session bus through
// libdbus, which keeps a buffer of its own to the end.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

std::string& ScrivaniaMancante() {
    static std::string motivo;
    return motivo;
}

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--altro-programma") == 0) return AltroProgramma(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--programma-semplice") == 0) return ProgrammaSemplice(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--programma-semplice-strumento") == 0)
        return ProgrammaSempliceConStrumento(argc, argv);
    std::string gestore = "openbox";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--gestore=", 10) == 0) gestore = argv[i] + 10;
    ScrivaniaMancante() = AvviaScrivania(gestore);
    // The programs started from here inherit the platform.
    qputenv("QT_QPA_PLATFORM", ScrivaniaMancante().empty() ? "xcb" : "offscreen");
    int risultato = 0;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        risultato = RUN_ALL_TESTS();
        if (ScrivaniaMancante().empty()) std::cout << Tabella(gestore);
    }
    FermaScrivania();
    return risultato;
}
