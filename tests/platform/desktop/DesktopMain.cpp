// Entry of the desktop tests. With no argument, or "--gestore=NAME": starts a
// desktop of its own (an X server and the window manager NAME: openbox, the
// default, xfwm4, icewm, fluxbox or metacity) and runs the tests on it, the
// program's windows on the X11 platform. With "--altro-programma": another
// program beside ours, one plain window. With "--programma-semplice=SCENA":
// the control of a scene, a plain Qt program with the program's windows and
// the same chain of modal windows, without any rule of ours.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <cstring>
#include <functional>
#include <iostream>
#include <string>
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

// The control of a scene: a plain Qt program with the program's windows and
// the chain of modal windows `scena` names: its first letter, the window the
// chain opens over ('p' the main window, 's' the window kept on top), or 'm'
// for a maximised main window whose windows kept on top open once it has the
// keyboard, with no modal window; then one letter per modal window, from the
// outermost: 'D' a dialog, 'Q' a question, 'F' a file dialog.
int ProgrammaSemplice(int argc, char** argv, const std::string& scena) {
    QApplication app(argc, argv);
    QWidget principale;
    principale.setWindowTitle(kTitoloSemplice);
    const bool massimizzata = !scena.empty() && scena[0] == 'm';
    // The windows kept on top as the window manager is told of the
    // program's: tied to the main window, in no layer above other programs
    // (Qt puts a window with its hint in the manager's layer above every
    // program, which the program keeps its windows out of). Plain Qt ties a
    // dialog and a tool window to the window of their parent.
    auto* sopra = new QWidget(&principale, Qt::Dialog);
    sopra->setWindowTitle(kTitoloSopraSemplice);
    sopra->move(kSempreSopra.topLeft());
    sopra->resize(kSempreSopra.size());
    auto* strumento = new QWidget(&principale, Qt::Tool);
    strumento->setWindowTitle(kTitoloStrumentoSemplice);
    strumento->move(massimizzata ? kStrumentoInBasso : kStrumento.topLeft());
    strumento->resize(kStrumento.size());
    if (massimizzata) {
        principale.showMaximized();
        // Opened by the user over the main window once it has the keyboard.
        QObject::connect(&app, &QGuiApplication::focusWindowChanged, &principale, [&](QWindow* w) {
            if (!w || w != principale.windowHandle() || sopra->isVisible()) return;
            sopra->show();
            strumento->show();
        });
        return app.exec();
    }
    principale.move(kPrincipale.topLeft());
    principale.resize(kPrincipale.size());
    principale.show();
    sopra->show();
    strumento->show();
    const std::string catena = scena.size() > 1 ? scena.substr(1) : std::string("D");
    QWidget* base = !scena.empty() && scena[0] == 's' ? sopra : &principale;
    // Each modal window of the chain over the one before.
    std::function<void(QWidget*, size_t)> apri = [&](QWidget* sotto, size_t i) {
        if (i >= catena.size()) return;
        if (catena[i] == 'Q') {
            QMessageBox domanda(QMessageBox::Question, kTitoloDomandaSemplice, "Azzerare l'analisi?",
                                QMessageBox::Ok, sotto);
            domanda.exec();
        } else if (catena[i] == 'F') {
            QFileDialog file(sotto, kTitoloFileSemplice, QDir::tempPath(), "*.zrq");
            file.setOption(QFileDialog::DontUseNativeDialog);
            file.exec();
        } else {
            QDialog dialogo(sotto);
            dialogo.setWindowTitle(QString("%1 %2").arg(kTitoloDialogoSemplice).arg(i + 1));
            dialogo.resize(320, 160);
            auto* campo = new QLineEdit(&dialogo);
            (new QVBoxLayout(&dialogo))->addWidget(campo);
            campo->setFocus();
            QTimer::singleShot(0, &dialogo, [&apri, &dialogo, i] { apri(&dialogo, i + 1); });
            dialogo.exec();
        }
    };
    // The user works in the window the chain opens over, then opens it.
    QObject::connect(&app, &QGuiApplication::focusWindowChanged, &principale, [&](QWindow* w) {
        static bool aperta = false;
        if (aperta || !w || w != base->windowHandle()) return;
        aperta = true;
        QTimer::singleShot(0, &principale, [&] { apri(base, 0); });
    });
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
    if (argc > 1 && std::strncmp(argv[1], "--programma-semplice=", 21) == 0)
        return ProgrammaSemplice(argc, argv, argv[1] + 21);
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
