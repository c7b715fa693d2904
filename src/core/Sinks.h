#pragma once
// The few places where code below the user interface must tell the user
// something, ask a question, show progress or let a long computation be
// stopped go through these interfaces. The user interface installs its own
// implementations at start-up; tests install scripted fakes. Without an
// installed sink the defaults print to standard error and answer IDOK/IDYES.
#include <string>

// Message-box buttons and answers, with their Windows values (files and
// callers rely on them).
enum MessageBoxFlags : int {
    MB_OK = 0,
    MB_OKCANCEL = 1,
    MB_YESNOCANCEL = 3,
    MB_YESNO = 4,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
    MB_DEFBUTTON2 = 0x100,  // the second button (No, or Annulla) answers Return
};
enum MessageBoxAnswer : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // A modal message box: text, Windows flags, caption (empty: the program's
    // title). Returns the button pressed.
    virtual int MessageBox(const std::string& text, int flags, const std::string& caption) = 0;
    // A plain message with an OK button.
    virtual void ShowMessage(const std::string& text) { MessageBox(text, MB_OK, std::string()); }
};

// The stop/pause window of long computations.
class StopSink {
public:
    virtual ~StopSink() = default;
    virtual void Show(const std::string& caption) = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    // 0 to go on, 1 when the user asked to stop. Lets the user interface run.
    virtual int Poll() = 0;
    virtual void Close() = 0;
    // Forgets a stop the user asked for: a computation run inside a longer
    // one that took the stop as its own, so the longer one goes on.
    virtual void Azzera() {}
};

// The progress bar of the main window's status line.
class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    virtual void Show(int maximum) = 0;
    virtual void Step(int position) = 0;
    virtual void Hide() = 0;
};

// The current sinks (never null: defaults when none is installed).
MessageSink& Messages();
StopSink& Stopper();
ProgressSink& Progress();

// Installs a sink (null restores the default); returns the previous one.
MessageSink* SetMessageSink(MessageSink* sink);
StopSink* SetStopSink(StopSink* sink);
ProgressSink* SetProgressSink(ProgressSink* sink);

// Shorthands used throughout the program.
inline int MessageBoxApp(const std::string& text, int flags, const std::string& caption = std::string()) {
    return Messages().MessageBox(text, flags, caption);
}
// A question whose "Sì" throws away results or data: "No" is its default
// button, so Return keeps what is there.
inline int MessageBoxAppNo(const std::string& text, int flags, const std::string& caption = std::string()) {
    return Messages().MessageBox(text, flags | MB_DEFBUTTON2, caption);
}
inline void MessageBoxAppOk(const std::string& text, const std::string& caption = std::string()) {
    Messages().MessageBox(text, MB_OK, caption);
}
inline void ShowMessage(const std::string& text) { Messages().ShowMessage(text); }
