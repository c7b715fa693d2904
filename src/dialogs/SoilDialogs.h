#pragma once
// The soil dialogs: TfrmDefTerreno (shallow foundations and embankment) and
// TfrmDefTerrenoPalo (piles), both titled "Terreno n° <n>"; the small dialogs
// they open: TfrmCalcG ("Calcolo modulo G") and TfrmColoreTerreno
// ("Fillatura terreno"); the shape that shows a soil's fill.
#include <QWidget>
#include <array>
#include <cstdint>

#include "dialogs/DialogBase.h"
#include "model/Soil.h"

class QTabWidget;
class QGroupBox;
class TRadioG;
struct Progetto;

// The fill of a soil drawn in its colour (brush styles 0..7 of the drawings:
// solid, clear, horizontal, vertical, forward and backward diagonal, cross,
// diagonal cross). A click raises OnClick.
class TShapeTerreno : public QWidget {
    Q_OBJECT
public:
    explicit TShapeTerreno(QWidget* parent = nullptr);
    void Imposta(int fill, TColor colour);
    void SetBordo(TColor colour) { bordo_ = colour; update(); }
    int Riempimento() const { return fill_; }
    TColor Colore() const { return colour_; }
    std::function<void(TShapeTerreno*)> OnClick;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    int fill_ = 0;
    TColor colour_ = 0;
    TColor bordo_ = clBlack;
};

// G from Young's modulus and Poisson's ratio (kg/cm2), and from the unit
// weight (kg/m3) and the shear-wave velocity (m/s).
double ModuloGDaElastico(double E, double nu);
double ModuloGDaVs(double gamma, double vs);

class TfrmCalcG : public TDialogoModale {
    Q_OBJECT
public:
    // metodo: set to 0 by the caller before every opening.
    TfrmCalcG(QWidget* owner, int32_t* metodo);
    TRadioG* RadioGroup1 = nullptr;
};

class TfrmColoreTerreno : public TDialogoModale {
    Q_OBJECT
public:
    TfrmColoreTerreno(QWidget* owner, uint8_t* fill, int32_t* colour);
    std::array<TShapeTerreno*, 8> Shapes{};
    QPushButton* btColore = nullptr;  // "Colore>>"
    void ShapeClick(int style);
    void btColoreClick();

protected:
    void done(int r) override;

private:
    void Ridisegna();
    uint8_t* fill_;
    int32_t* colour_;
    uint8_t fillIniziale_;
    int32_t colourIniziale_;
};

// The fill and colour of a soil through "Fillatura terreno" (modal); then the
// shape shows the record again.
void ScegliFillatura(QWidget* owner, TERRENOBASE* t, TShapeTerreno* shape);

class TfrmDefTerreno : public TDialogoModale {
    Q_OBJECT
public:
    // index: the soil's position in the list (the caption shows index + 1);
    // modo: the foundation mode (the second page only in modes 0 and 2).
    TfrmDefTerreno(QWidget* owner, int index, TERRENOBASE* t, int modo);

    QTabWidget* PageControl1 = nullptr;
    TQzEdit *edDescrizione = nullptr, *edGamma = nullptr, *edGammaSat = nullptr;
    TQzEdit *edPhi = nullptr, *edDelta = nullptr, *edC = nullptr, *edCa = nullptr;
    TQzEdit *edPhiU = nullptr, *edDeltaU = nullptr, *edCu = nullptr, *edCau = nullptr;
    TQzEdit *edE = nullptr, *edNu = nullptr, *edEu = nullptr, *edA = nullptr, *edEd = nullptr;
    TQzEdit *edRR = nullptr, *edCR = nullptr, *edOCR = nullptr, *edG = nullptr, *edVs = nullptr;
    QPushButton* btC = nullptr;
    TShapeTerreno* Shape1 = nullptr;

    void btCClick();

protected:
    bool ChiusuraConsentita() override;

private:
    void AbilitaRR();
    TERRENOBASE* t_;
    int32_t metodoG_ = 0;
};

class TfrmDefTerrenoPalo : public TDialogoModale {
    Q_OBJECT
public:
    TfrmDefTerrenoPalo(QWidget* owner, int index, TERRENOBASE* t, int normativa);

    QTabWidget* PageControl1 = nullptr;
    TQzEdit *edDescrizione = nullptr, *edGamma = nullptr, *edGammaSat = nullptr;
    // Per page (0 effective, 1 total): friction, soil-pile friction,
    // cohesion, adhesion; characteristic, minimum, mean.
    std::array<std::array<TQzEdit*, 3>, 4> efficaci{}, totali{};
    TQzEdit* edAlpha = nullptr;
    TQzEdit *edFsK = nullptr, *edFsMin = nullptr, *edFsMed = nullptr;
    QPushButton* btCalcola = nullptr;
    TShapeTerreno* Shape1 = nullptr;

    void btCalcolaClick();

protected:
    bool ChiusuraConsentita() override;

private:
    TERRENOBASE* t_;
    int normativa_;
};

// Opens the soil dialog of the foundation mode (TfrmDefTerrenoPalo in mode 1,
// TfrmDefTerreno otherwise) on a soil record, modally; true on "Accetta".
bool DialogoTerreno(QWidget* owner, const Progetto& p, int index, TERRENOBASE& t);
