#pragma once
// TfrmRisCedSup: "Risultati cedimenti", the stored settlement results of one
// shallow foundation (or of the embankment) in one calculation combination:
// one tab per settlement method in use with its summary values, its grid of
// strips (or of CPT readings) and the total settlement W. Its toggle opens the
// differential-settlement window (TfrmCedDiff) and keeps it on the
// combination and foundation shown. The foundation shown is the project's
// selected foundation. At most one is open (frmRisCedSup).
#include <QPoint>
#include <QWidget>
#include <optional>

#include "controls/QzGrid.h"
#include "core/Lista.h"

struct Progetto;
struct RISCED_BASE;
class QLabel;
class QPushButton;
class QTabWidget;

class TfrmRisCedSup : public QWidget {
    Q_OBJECT
public:
    TfrmRisCedSup(QWidget* owner, Progetto& p);
    ~TfrmRisCedSup() override;

    void SetTitolo();
    void SetRisultati();
    void SetGrigliaEdometrico();
    void SetGrigliaEdoCurva();
    void SetGrigliaElastico();
    void SetGrigliaSkempton();
    void SetGrigliaSchmertmann();

    void sbfondprecClick();
    void sbfondsuccClick();
    void sbcombprecClick();
    void sbcombsuccClick();
    void sbCedDiffClick();

    int Combinazione() const { return combinazione; }
    int Fondazione() const;
    QLabel* Etichetta(const QString& nome) const;

    QTabWidget* PageControl1;
    QzGrid* QzGrid1;  // Schmertmann
    QzGrid* QzGrid2;  // oedometric (modulus)
    QzGrid* QzGrid3;  // elastic
    QzGrid* QzGrid4;  // Skempton
    QzGrid* QzGrid5;  // oedometric (curve)
    QLabel* Label110;
    QLabel* panelfond;
    QLabel* panelcomb;
    QPushButton* sbfondprec;
    QPushButton* sbfondsucc;
    QPushButton* sbcombprec;
    QPushButton* sbcombsucc;
    QPushButton* sbCedDiff;
    QPushButton* btChiudi;
    QPushButton* btHelp;

    cCarFont fontTestata{"Arial", 8, clMaroon, fsBold};
    cCarFont fontCelle{"Arial", 8, clBlack, 0};
    int combinazione = 0;
    // Where the differential window was last closed from the toggle; until
    // then it opens just below this window.
    std::optional<QPoint> posCedDiff;
    Lista<int> metodiUsati;
    const RISCED_BASE* baseCorrente = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    // Restored from minimised, the differential window minimised with it
    // comes back too.
    void changeEvent(QEvent* e) override;

private:
    void DopoFondazione();
    void DopoCombinazione();
    void CellaStriscia(QzGrid* g, int metodo, int col, int row, QVariant& value);
    bool Usato(int m) const;
    Progetto& p_;
    int fondazione_ = 0;
    TColor colore_ = clWhite;
};

extern TfrmRisCedSup* frmRisCedSup;
