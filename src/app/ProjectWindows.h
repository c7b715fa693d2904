#pragma once
// The small windows of the project commands: the new-project dialog, the
// recent-files list, the file-reading options, the general data and the
// choice of the foundation type.
#include <QDialog>
#include <array>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class TQzEdit;
class TRadioG;
struct DATIGENERALI;

// The six captions of the general data.
extern const std::array<const char*, 6> EtichetteDatiGenerali;

// "Nuovo Lavoro": the general data of the new project, its display units and
// the way in. Results: 1 "Crea Nuovo Lavoro", 6 "Apri Lavoro Esistente",
// 2 "Annulla" or the close box, 7 "Apri Ultimo Lavoro", 4 "Apri Lavoro
// Recente ... " (both on when a recent project exists).
class TfrmNuovo : public QDialog {
    Q_OBJECT
public:
    enum Risultato { CREA = 1, ANNULLA = 2, RECENTE = 4, ESISTENTE = 6, ULTIMO = 7 };
    TfrmNuovo(QWidget* owner, DATIGENERALI& dati, const std::string& ultimo, bool recenti);

    // Rewrites the three unit texts from the display units.
    void AggiornaUnita();

    std::array<TQzEdit*, 6> edits{};
    QLabel* lbLunghezze = nullptr;
    QLabel* lbForze = nullptr;
    QLabel* lbPressioni = nullptr;
    QLabel* Label10 = nullptr;
    QPushButton* btCrea = nullptr;
    QPushButton* btApri = nullptr;
    QPushButton* btAnnulla = nullptr;
    QPushButton* btUltimo = nullptr;
    QPushButton* btRecente = nullptr;
    QPushButton* btOpzioni = nullptr;
    QPushButton* btUnitaMis = nullptr;
    QPushButton* btHelp = nullptr;

    void done(int r) override;

private:
    void btUnitaMisClick();
};

// "File Recenti ": the recent projects; index receives the chosen row or -1.
class TfrmFileRecenti : public QDialog {
    Q_OBJECT
public:
    TfrmFileRecenti(QWidget* owner, const std::vector<std::string>& voci, int& index);
    QListWidget* ListBox1 = nullptr;
    QPushButton* btApri = nullptr;
    QPushButton* btEsci = nullptr;
    QWidget* PanelBasso = nullptr;
    bool Ingrandita() const { return ingrandita_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int& index_;
    bool ingrandita_ = false;
};

// "Opzioni lettura file": three options that apply at once.
class TfrmOpzLettura : public QDialog {
    Q_OBJECT
public:
    explicit TfrmOpzLettura(QWidget* owner);
};

// "Dati generali": modeless, on top, on the project's general data. An edit
// here does not mark the project modified.
class TfrmDatiGen : public QDialog {
    Q_OBJECT
public:
    TfrmDatiGen(QWidget* owner, DATIGENERALI& dati);
    std::array<TQzEdit*, 6> edits{};
    // Shows the record again (after another project was opened).
    void Aggiorna();

protected:
    void closeEvent(QCloseEvent* e) override;
};

// "Tipologia": the foundation type. The chosen item (0..2, anything else 0)
// is in Tipo() once the window has closed, however it closed.
class TfrmTipologia : public QDialog {
    Q_OBJECT
public:
    TfrmTipologia(QWidget* owner, int modo);
    TRadioG* RadioG1 = nullptr;
    int Tipo() const;
    int32_t valore = 0;
};
