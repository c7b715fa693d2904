#pragma once
// "Informazioni": the program's name, its release and build width. A click on
// the release line tells the build date of the data file last read or
// written and that of the program.
#include <QDialog>
#include <QLabel>
#include <string>

class QPushButton;

// The text of the release line: "vers. " + release + "  [64 bit]" (the width
// of this build).
std::string TestoVersione();
// The release information: "release file: <date> * release software: <date>".
std::string TestoRelease();

class LabelCliccabile : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* owner = nullptr);

    QLabel* Image1 = nullptr;
    QLabel* Label2 = nullptr;            // name and version
    QLabel* Label3 = nullptr;            // descriptive title
    LabelCliccabile* Label9 = nullptr;   // release line
    QPushButton* Button1 = nullptr;      // "&Chiudi"

    void Label9Click();
};
