/*
 * Sends every event delivery through Protetto, which catches any exception thrown while an event
 * is handled, shows its text in an error box and reports the event as not handled.
 */
#include "app/Application.h"

#include <exception>

#include "core/Sinks.h"

bool ApplicazioneZorq::notify(QObject* receiver, QEvent* event) {
    return Protetto([&] { return QApplication::notify(receiver, event); });
}

bool ApplicazioneZorq::Protetto(const std::function<bool()>& consegna) {
    try {
        return consegna();
    } catch (const std::exception& e) {
        MostraEccezione(e.what());
    } catch (...) {
        MostraEccezione(std::string());
    }
    return false;
}

void ApplicazioneZorq::MostraEccezione(const std::string& testo) {
    MessageBoxApp(testo.empty() ? std::string("Errore imprevisto.") : testo, MB_OK | MB_ICONERROR);
}
