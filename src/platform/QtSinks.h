#pragma once
// The Qt side of the sinks: modal message boxes with the Windows flags and
// answers, and the progress bar with its label on the main window's status
// line.
#include <QPointer>
#include <string>

#include "core/Sinks.h"

class QProgressBar;
class QLabel;
class QWidget;

class QtMessageSink : public MessageSink {
public:
    // parent: the window the boxes belong to when no dialog is running
    // (may be null); see FinestraProprietaria.
    explicit QtMessageSink(QWidget* parent = nullptr) : parent_(parent) {}
    int MessageBox(const std::string& text, int flags, const std::string& caption) override;

private:
    QPointer<QWidget> parent_;
};

// The progress bar and its label; silent while no controls are set.
class QtProgressSink : public ProgressSink {
public:
    void SetControls(QProgressBar* bar, QLabel* label);
    void ClearControls() { SetControls(nullptr, nullptr); }
    bool HasControls() const { return bar_ || label_; }

    // Shows bar and label at the position; the maximum too when not 0.
    void ShowAt(int maximum, int position);
    // Moves the bar (the maximum too when not 0) and sets the label to
    // "Elaborazione n" ("Elaboration n" in English), n = position + 1.
    void StepTo(int position, int maximum, bool english);
    void Show(int maximum) override { ShowAt(maximum, 0); }
    void Step(int position) override { StepTo(position, 0, false); }
    void Hide() override;

private:
    QPointer<QProgressBar> bar_;
    QPointer<QLabel> label_;
};
