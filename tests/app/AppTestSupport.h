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
#include "support/qt/RecordingShell.h"
#include "support/qt/ScriptedDialogs.h"
#include "support/TestImages.h"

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

// Saves the window as a PNG among the test pictures; returns the path.
inline QString SalvaImmagine(QWidget* w, const QString& nome) {
    w->show();
    QApplication::processEvents();
    const QString path =
        QString::fromStdString((CartellaImmagini() / ("zorq_" + nome.toStdString() + ".png")).string());
    w->grab().toImage().save(path);
    return path;
}
