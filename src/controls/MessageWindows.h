#pragma once
// The findings window (lines appended one by one, e.g. by the pile
// reinforcement check) and the small always-on-top hint window of the
// graphics window.
#include <QDialog>
#include <QWidget>
#include <string>
#include <vector>

class QPlainTextEdit;
class QPushButton;
class QLabel;

class TfrmMessaggi : public QDialog {
    Q_OBJECT
public:
    // position: left and top (two ints) or null. With a position the window
    // goes to left, top + half its height.
    TfrmMessaggi(QWidget* owner, const int* position, const std::string& caption);
    TfrmMessaggi(QWidget* owner, const std::string& caption) : TfrmMessaggi(owner, nullptr, caption) {}
    ~TfrmMessaggi() override;

    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Button1 = nullptr;  // "Chiudi"
};

// The open message window, null when closed.
extern TfrmMessaggi* frmMessaggi;

// Appends a line to the open message window; nothing when it is closed.
void AddMessaggio(const std::string& text);

// Findings shown as the program shows them: a message window with the
// caption, one line each (AddMessaggio), modal to the window the user works
// in, freed when closed.
void MostraFinestraMessaggi(const std::string& caption, const std::vector<std::string>& righe);

class TfrmMsg : public QWidget {
    Q_OBJECT
public:
    TfrmMsg(QWidget* owner, const std::string& text);
    ~TfrmMsg() override;
    QLabel* Label1 = nullptr;
};

// The hint window, null when closed.
extern TfrmMsg* frmMsg;
