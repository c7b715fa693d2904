#pragma once
// What the main window's tests share: a temporary configuration folder (the
// XDG configuration home), the program's state back to its start values, and
// a way to answer the modal dialogs that a command opens, as a user would.
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>

#include "support/TempDir.h"
#include "app/Settings.h"
#include "controls/Commands.h"
#include "core/Units.h"
#include "model/DataFile.h"
#include "model/StatusFile.h"

class AmbienteApp {
public:
    explicit AmbienteApp(const std::string& nome) : dir(nome) {
        xdgPrima_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((dir.Path() / "config").string()));
        SetCartellaImpostazioni(QString());
        ImpostaColoriDefault();
        DisplayUnitIndex = DefaultDisplayUnits;
        ListaFileRecenti = {};
        FileLavoro.clear();
        EstensioneDisattivata = 0;
        ApriGrafica = 1;
        LeggiRisultati() = 1;
        StatusFileProgetto() = StatusFile();
    }
    ~AmbienteApp() {
        if (xdgPrima_.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", xdgPrima_);
        ListaFileRecenti = {};
        FileLavoro.clear();
        DisplayUnitIndex = DefaultDisplayUnits;
        Comandi().Svuota();
    }
    std::string Config(const std::string& file) const { return (dir.Path() / "config" / "test_app" / file).string(); }
    TempDir dir;

private:
    QByteArray xdgPrima_;
};

// Runs `azione` on the first modal window of type T that opens (checked at
// every turn of the event loop, also inside a modal dialog's own loop), as
// long as the object lives; Aperta() tells whether it came.
template <class T>
class QuandoApre {
public:
    explicit QuandoApre(std::function<void(T*)> azione) : timer_(new QTimer()) {
        timer_->setInterval(0);
        QObject::connect(timer_, &QTimer::timeout, [this, azione] {
            if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
                timer_->stop();
                aperta_ = true;
                azione(w);
            }
        });
        timer_->start();
    }
    ~QuandoApre() { delete timer_; }
    QuandoApre(const QuandoApre&) = delete;
    QuandoApre& operator=(const QuandoApre&) = delete;
    bool Aperta() const { return aperta_; }

private:
    QTimer* timer_;
    bool aperta_ = false;
};

// The push button of a window with a given text.
inline QPushButton* BottoneTesto(QWidget* w, const QString& testo) {
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text() == testo) return b;
    return nullptr;
}
