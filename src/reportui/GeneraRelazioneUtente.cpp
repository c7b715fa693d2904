// Writing the report from the running program: the hourglass, the stop window
// around the chapters, the outcome told to the user and the finished report
// opened with the desktop's program.
#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>

#include "controls/StopWindow.h"
#include "core/Sinks.h"
#include "model/Project.h"
#include "platform/Shell.h"
#include "report/GeneraRelazione.h"
#include "reportui/DialoghiRelazione.h"

namespace {

// The hourglass while the report is written; the cursor comes back however
// the writing ends.
class Clessidra {
public:
    Clessidra() {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            QGuiApplication::setOverrideCursor(Qt::WaitCursor), attiva_ = true;
    }
    ~Clessidra() {
        if (attiva_) QGuiApplication::restoreOverrideCursor();
    }
    Clessidra(const Clessidra&) = delete;
    Clessidra& operator=(const Clessidra&) = delete;

private:
    bool attiva_ = false;
};

}  // namespace

std::unique_ptr<StopSink> StopRelazione::NuovoStopFinestra() { return std::make_unique<QtStopSink>(); }

StopRelazione::StopRelazione(const std::string& caption) : caption_(caption) {
    previous_ = SetStopSink(this);
    esterno_ = previous_ ? previous_ : qt_.get();
    InterruzioneRichiesta = 0;  // a stop of an earlier computation is not this report's
    esterno_->Show(caption_);
}

StopRelazione::~StopRelazione() {
    SetStopSink(previous_);
    esterno_->Close();
}

void StopRelazione::Show(const std::string& caption) { esterno_->SetCaption(caption.empty() ? caption_ : caption); }
void StopRelazione::SetCaption(const std::string& caption) { esterno_->SetCaption(caption); }
int StopRelazione::Poll() { return esterno_->Poll(); }
void StopRelazione::Close() { esterno_->SetCaption(caption_); }
void StopRelazione::Azzera() { esterno_->Azzera(); }

RisultatoRelazione GeneraRelazioneUtente(Progetto& p, const std::string& cartellaProgetto, bool english,
                                         std::string* percorso) {
    std::string path;
    RisultatoRelazione r;
    const bool palo = p.datiProgetto.modoFondazione == MODO_PALO;
    if (cartellaProgetto.empty()) {
        // A project never saved has no folder to hold its report.
        MessageBoxApp("Salvare il lavoro prima di generare la relazione.", MB_OK | MB_ICONWARNING,
                      palo ? "ZORQ" : "");
        return r;
    }
    {
        Clessidra clessidra;
        StopRelazione stop(english ? "Report" : "Generazione relazione");
        r = GeneraRelazione(p, cartellaProgetto, english, &path);
        Progress().Hide();
    }
    if (percorso) *percorso = path;
    switch (r.esito) {
    case EsitoRelazione::Scritta:
        MessageBoxApp("Relazione generata nel file " + path, MB_OK, palo ? "ZORQ" : "");
        if (!ApriDocumento(path) && QFileInfo::exists(QString::fromStdString(path)))
            MessageBoxApp("Impossibile aprire la relazione con il programma associato ai file RTF:\n" + path,
                          MB_OK | MB_ICONWARNING, palo ? "ZORQ" : "");
        break;
    case EsitoRelazione::Interrotta:
        MessageBoxApp("Generazione della relazione interrotta.", MB_OK | MB_ICONWARNING, palo ? "ZORQ" : "");
        break;
    case EsitoRelazione::Fallita:
        break;  // the writer has told the user why
    }
    return r;
}
