#pragma once
// The main window as the program starts it: the commands registered as at
// start-up ("Informazioni" answered by nothing), a fresh project, and the
// first screen answered as the user answers it.
#include <QApplication>
#include <QElapsedTimer>
#include <functional>
#include <memory>

#include "AppFixture.h"
#include "app/MainWindow.h"
#include "app/ProjectWindows.h"
#include "main/Registrazioni.h"
#include "model/Project.h"

// Runs the event loop until `fatto` holds or `ms` milliseconds pass; whether
// it holds.
inline bool Attendi(const std::function<bool()>& fatto, int ms = 5000) {
    QElapsedTimer t;
    t.start();
    while (!fatto() && t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return fatto();
}

// A main window of 1200 x 800 on a fresh project, not shown yet.
inline std::unique_ptr<TfrmMain> FinestraPrincipaleNuova() {
    Comandi().Svuota();
    RegistraComandi();
    Comandi().Registra("Informazioni", [](QWidget*) {});
    ProgettoCorrente() = Progetto();
    auto main = std::make_unique<TfrmMain>(ProgettoCorrente());
    main->resize(1200, 800);
    return main;
}

// Shows `main` and answers its first screen with `scelta` (a button of it
// clicked); true when the first screen came and went within five seconds.
inline bool MostraEScegli(TfrmMain& main, std::function<void(TfrmNuovo*)> scelta) {
    QuandoApre<TfrmNuovo> nuovo(std::move(scelta));
    main.show();
    Attendi([&] { return nuovo.Aperta() && !QApplication::activeModalWidget(); });
    return nuovo.Aperta();
}
