#pragma once
// The stop window of long computations. The program has no worker threads: a
// long loop shows this window, lets the user interface run between its steps
// through PollInterrompi and leaves the loop when the user pressed
// "Interrompi". While the window is open the other windows of the program are
// disabled, so that nothing can change the project under the computation; only
// the stop button acts.
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Sinks.h"

class QPushButton;

// Stop flag: set by the stop button, cleared by ShowInterrompi; it keeps its
// value after the window closes.
extern int32_t InterruzioneRichiesta;

class TfrmInterrompi : public QWidget {
    Q_OBJECT
public:
    TfrmInterrompi(QWidget* owner, int english, int noStop, int noPause);
    ~TfrmInterrompi() override;

    QPushButton* BitBtn1 = nullptr;  // "Interrompi"
    QPushButton* Button1 = nullptr;  // "< sospendi >"
    int32_t pausa = 0;               // pause request
    int32_t inglese = 0;

    void BitBtn1Click();
    void Button1Click();
    // Disables the other visible windows until this one closes.
    void DisableOthers();
    void EnableOthers();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::vector<QPointer<QWidget>> disabled_;
};

// The open stop window, null when closed.
extern TfrmInterrompi* frmInterrompi;

void ShowInterrompi(int noPause, const std::string& caption = std::string(), int noStop = 0, int english = 0);
void SetInterrompiCaption(const std::string& text);
void CloseInterrompi();
// Lets the user interface process its pending events; hands back (and clears)
// the pause request when asked and the window is open; 1 when the stop flag is
// set, else 0.
int PollInterrompi(int* pause = nullptr);

// The stop window behind the StopSink of the computations.
class QtStopSink : public StopSink {
public:
    void Show(const std::string& caption) override { ShowInterrompi(1, caption); }
    void SetCaption(const std::string& caption) override { SetInterrompiCaption(caption); }
    int Poll() override { return PollInterrompi(nullptr); }
    void Close() override { CloseInterrompi(); }
    void Azzera() override { InterruzioneRichiesta = 0; }
};
