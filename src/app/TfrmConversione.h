#pragma once
// "Conversione unità di misura": a stand-alone calculator converting one
// number between units of force, pressure, unit weight, length, area, volume
// and angle, with the slope of an angle in percent. It works on its own
// values, which outlive the window, and never touches the project.
#include <QDialog>
#include <array>

#include "app/ConversionTables.h"

class QLabel;
class QPushButton;
class QTabWidget;
class TQzEdit;
class GruppoOpzioni;

// The seven values of the tool (one per page), 1.0 at program start; they keep
// the last numbers used while the program runs.
std::array<double, PC_NUMERO>& ValoriConversione();

class TfrmConversione : public QDialog {
    Q_OBJECT
public:
    explicit TfrmConversione(QWidget* owner = nullptr);
    ~TfrmConversione() override;

    QTabWidget* pgConv = nullptr;
    GruppoOpzioni *rgFDa = nullptr, *rgFa = nullptr;
    GruppoOpzioni *rgPressDa = nullptr, *rgPressA = nullptr;
    GruppoOpzioni *rgPesiDa = nullptr, *rgPesiA = nullptr;
    GruppoOpzioni *rgLda = nullptr, *rgLa = nullptr;
    GruppoOpzioni *rgAda = nullptr, *rgAa = nullptr;
    GruppoOpzioni *rgVda = nullptr, *rgVa = nullptr;
    GruppoOpzioni *rgAngDa = nullptr, *rgAngA = nullptr;
    std::array<TQzEdit*, PC_NUMERO> edit{};     // QzEdit1 .. QzEdit7
    std::array<QLabel*, PC_NUMERO> risultato{};  // stF, stPress, stPesi, stL, stA, stVol, stAng
    QLabel* stPend = nullptr;
    QPushButton* btnEsci = nullptr;

    GruppoOpzioni* Da(PaginaConversione p) const { return da_[static_cast<size_t>(p)]; }
    GruppoOpzioni* A(PaginaConversione p) const { return a_[static_cast<size_t>(p)]; }

    // Recomputes the result of a page (the angle page also its slope).
    void Aggiorna(PaginaConversione pagina);

private:
    std::array<GruppoOpzioni*, PC_NUMERO> da_{}, a_{};
};

// The last tool window opened (null when it was closed).
extern TfrmConversione* frmConversione;
