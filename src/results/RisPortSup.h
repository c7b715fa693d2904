#pragma once
// TfrmRisPortSup: "Risultati portanza", the stored bearing-capacity and
// sliding results of one shallow foundation (or of the embankment) in one
// calculation combination, on three tabs: the summary with the two safety
// ratios against the required factors, the factors of the bearing formula,
// the equivalent soil and foundation. The foundation shown is the project's
// selected foundation, shared with the graphics window and the settlement
// window. At most one is open (frmRisPortSup).
#include <QWidget>

struct Progetto;
class QLabel;
class QGroupBox;
class QPushButton;
class QTabWidget;

class TfrmRisPortSup : public QWidget {
    Q_OBJECT
public:
    TfrmRisPortSup(QWidget* owner, Progetto& p);
    ~TfrmRisPortSup() override;

    void SetTitolo();
    void SetRisultati();
    void SetPediciProgetto();

    void sbfondprecClick();
    void sbfondsuccClick();
    void sbcombprecClick();
    void sbcombsuccClick();

    int Combinazione() const { return combinazione; }
    // The foundation shown (the selected one when valid).
    int Fondazione() const;
    // A label of the window by its name ("Label32", "Lb29p", ...); null when none.
    QLabel* Etichetta(const QString& nome) const;

    QTabWidget* PageControl1;
    QLabel* panelfond;
    QLabel* panelcomb;
    QPushButton* sbfondprec;
    QPushButton* sbfondsucc;
    QPushButton* sbcombprec;
    QPushButton* sbcombsucc;
    QPushButton* Button1;
    QPushButton* btHelp;
    QGroupBox* GroupBox16;

    int combinazione = 0;
    double fsPortanzaRichiesto = 1.0;
    double fsScorrimentoRichiesto = 1.0;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Pannelli();
    // After a step of foundation (back to the first combination) or of combination.
    void DopoFondazione();
    void DopoCombinazione();
    Progetto& p_;
    int fondazione_ = 0;
};

extern TfrmRisPortSup* frmRisPortSup;
