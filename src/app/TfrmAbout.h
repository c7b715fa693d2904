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

// The maker's addresses behind the box's links. The program takes them from
// its build settings (ZORQ_SITO_WEB, ZORQ_EMAIL, ZORQ_PAGINA_AGGIORNAMENTI),
// empty unless the build names them; a link without an address is plain text.
struct CollegamentiAbout {
    std::string sitoWeb;        // the web site, shown by Label5
    std::string email;          // the e-mail address, shown by Label6
    std::string aggiornamenti;  // the page of releases behind Label4
};
CollegamentiAbout CollegamentiProgramma();

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* owner = nullptr) : TfrmAbout(owner, CollegamentiProgramma()) {}
    TfrmAbout(QWidget* owner, const CollegamentiAbout& collegamenti);

    QLabel* Image1 = nullptr;
    QLabel* Label2 = nullptr;            // name and version
    QLabel* Label3 = nullptr;            // descriptive title
    LabelCliccabile* Label9 = nullptr;   // release line
    LabelCliccabile* Label5 = nullptr;   // the maker's web address
    LabelCliccabile* Label6 = nullptr;   // the maker's e-mail address
    LabelCliccabile* Label4 = nullptr;   // "Controlla aggiornamenti"
    QPushButton* Button1 = nullptr;      // "&Chiudi"

    void Label9Click();
    // Open the web site, an e-mail to the maker, the page of releases; each
    // does nothing without its address.
    void Label5Click();
    void Label6Click();
    void Label4Click();

private:
    CollegamentiAbout collegamenti_;
};
