#pragma once
// "Dettagli risultati palo": the stored results of one pile in one
// calculation combination (vertical and transverse bearing capacity,
// bearing-capacity factors, geometry, reinforcement of the two stretches,
// settlements), with two buttons that step through the combinations. The
// window computes nothing: it formats the pile's result records.
#include <QDialog>
#include <array>
#include <memory>
#include <string>

#include "controls/PileResultsOpener.h"
#include "core/DrawDevice.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;
class cWorkPalo;

class TfrmDettagliPalo : public QDialog {
public:
    // `classe`: 0 for design codes 0 and 1, 1 for codes 2 and 3, 2 for code 4.
    TfrmDettagliPalo(QWidget* owner, int help, const cWorkPalo& palo, int metodo, int nCombinazioni,
                     const std::array<double, 3>& gammaT, int classe);

    // The text after the title for the current combination.
    std::string SuffissoTipo() const;
    void SetTitolo();
    void SetRisultati();
    void sbcombsuccClick();
    void sbcombprecClick();
    void bt_HelpClick();

    int Combinazione() const { return corrente_; }
    // Keeps the pile alive while the window shows it.
    void Trattieni(std::shared_ptr<const cWorkPalo> palo) { trattenuto_ = std::move(palo); }

private:
    QLabel* Etichetta(QWidget* parent, const char* nome, const QString& testo, int x, int y, bool valore = false,
                      int larghezza = 38);
    QGroupBox* Gruppo(const char* nome, const QString& titolo, int top, int altezza, TColor colore, TColor sfondo);
    void SetColoreTitolo(QGroupBox* g, TColor colore);
    QLabel* L(const char* nome) const;

    const cWorkPalo& palo_;
    std::shared_ptr<const cWorkPalo> trattenuto_;
    int help_ = 0;
    int corrente_ = 0;
    int nComb_ = 0;
    int classe_ = 0;
    double divisore_ = 1.0;
    std::array<double, 3> gammaT_{};
    int metodo_ = 0;

    QGroupBox* GroupBox2 = nullptr;
    QGroupBox* GroupBox5 = nullptr;
    QGroupBox* GroupBox6 = nullptr;
    QWidget* pcomb = nullptr;
    QLabel* pcombCaption = nullptr;
    QToolButton* sbcombprec = nullptr;
    QToolButton* sbcombsucc = nullptr;
    QPushButton* bt_Help = nullptr;
};

// The opener that "Risultati palo" calls: the window for the current
// project's pile, or null when it holds no pile results.
QWidget* ApriDettagliPalo(QWidget* owner, const RichiestaDettagliPalo& richiesta);
// Installs the opener (called once at start-up).
void InstallaDettagliPalo();
