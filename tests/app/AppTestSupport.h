#pragma once
// Helpers of the shell's window tests: answering a modal dialog once it runs,
// recording what would leave the program, and
// saving a window as an image to look at.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/Shell.h"
#include "support/qt/ScriptedDialogs.h"

// Runs `act` on the modal dialog of type T as soon as it is shown (the
// dialog's exec() is running then).
template <class T>
void QuandoModale(std::function<void(T*)> act, int tentativi = 200) {
    QTimer::singleShot(0, [act, tentativi] {
        if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget())) {
            act(d);
        } else if (tentativi > 0) {
            QuandoModale<T>(act, tentativi - 1);
        }
    });
}

class RecordingShell : public ShellServices {
public:
    RecordingShell() { previous_ = SetShellServices(this); }
    ~RecordingShell() override { SetShellServices(previous_); }
    bool OpenHelp(int context, const std::string& page) override {
        helps.push_back({context, page});
        return true;
    }
    bool OpenDocument(const std::string& path) override {
        documents.push_back(path);
        return true;
    }
    bool OpenUrl(const std::string& url) override {
        urls.push_back(url);
        return true;
    }
    bool StartProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::string& folder) override {
        programs.push_back(program);
        arguments = args;
        workingFolder = folder;
        return true;
    }
    std::vector<std::pair<int, std::string>> helps;
    std::vector<std::string> documents, urls, programs, arguments;
    std::string workingFolder;

private:
    ShellServices* previous_ = nullptr;
};

// Saves the window as a PNG in the temporary folder; returns the path.
inline QString SalvaImmagine(QWidget* w, const QString& nome) {
    w->show();
    QApplication::processEvents();
    const QString path = QDir::temp().filePath("zorq_" + nome + ".png");
    w->grab().toImage().save(path);
    return path;
}
