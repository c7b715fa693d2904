#pragma once
// The program's application object: an exception that reaches the message
// loop from an event handler is shown to the user, and the program goes on.
#include <QApplication>
#include <functional>

class ApplicazioneZorq : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;

    // Runs the delivery of an event; an exception escaping it is shown
    // ("Errore imprevisto." when it carries no text) and gives false.
    static bool Protetto(const std::function<bool()>& consegna);
    static void MostraEccezione(const std::string& testo);
};
