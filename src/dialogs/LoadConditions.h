#pragma once
// The load conditions and their loads:
// - TfrmElencoCondizioniSup / TfrmElencoCondizioniPalo, the modeless lists
//   that show one condition at a time with its load on every foundation (or
//   on the embankment, or on the pile), move between conditions, create a
//   new one after the last and carry "Condizioni da combinazioni";
// - TfrmCondizione, one condition; TfrmCoeffPsi, "Coefficienti Psi", the
//   table of the categories of variable actions;
// - TfrmCaricoSup and TfrmCaricoPalo, one load of one condition.
// The lists edit the project in place; the four modal dialogs run under
// the caller's copy of their record.
#include <QLabel>
#include <QPushButton>
#include <array>

#include "core/Lista.h"
#include "core/Point.h"
#include "dialogs/DialogBase.h"
#include "model/LoadCondition.h"

class QTabWidget;
class QGroupBox;
class QzGrid;
class TQzCheck;
class TRadioG;
class cGeometriaSup;
struct cCarico;
struct Progetto;

// A small picture of the load convention: 0 strip (or embankment),
// 1 rectangle, 2 circle, 3 pile.
class TFiguraCarico : public QWidget {
    Q_OBJECT
public:
    TFiguraCarico(int forma, QWidget* parent = nullptr);
    int Forma() const { return forma_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int forma_;
};

// What the two list windows share.
class TfrmElencoCondizioni : public TFinestraTabella {
    Q_OBJECT
public:
    TQzCheck* QzCheck1 = nullptr;   // "Condizioni da combinazioni"
    QzGrid* QzGrid1 = nullptr;
    QLabel* Label1 = nullptr;       // the current condition
    QPushButton* sbcprec = nullptr; // "<<"
    QPushButton* sbcsucc = nullptr; // ">>"
    QPushButton* btdett = nullptr;  // "Dettagli >>"
    QPushButton* btModifica = nullptr;
    QPushButton* btHelp = nullptr;

    int Corrente() const { return corrente_; }
    void sbcprecClick();
    void sbcsuccClick();
    void btdettClick();
    void btModificaClick();
    void QzCheck1Click();
    // Row count, values, the description of the current condition and the
    // enabling of "Modifica".
    virtual void Aggiorna();

protected:
    TfrmElencoCondizioni(QWidget* owner, Progetto& p, const QString& caption, int helpContext);
    // Lays out the controls once the columns are defined.
    void Costruisci();
    virtual int Righe() const = 0;
    // The load of the current condition in row `riga` (from 1); null for none.
    virtual cCarico* CaricoRiga(int riga) = 0;
    // Appends a zero load of condition k wherever this window shows loads.
    virtual void AggiungiCarichiZero(int32_t k) = 0;
    // Opens the load dialog on a load; true on Accetta.
    virtual bool DialogoCarico(cCarico& c, int riga) = 0;
    void MostraDescrizione();

    Progetto& p_;
    int corrente_ = 0;
    int32_t gestito_ = 0;  // the value of "Condizioni da combinazioni" last handled
};

class TfrmElencoCondizioniSup : public TfrmElencoCondizioni {
    Q_OBJECT
public:
    TfrmElencoCondizioniSup(QWidget* owner, Progetto& p);
    void Aggiorna() override;

protected:
    int Righe() const override;
    cCarico* CaricoRiga(int riga) override;
    void AggiungiCarichiZero(int32_t k) override;
    bool DialogoCarico(cCarico& c, int riga) override;
};

class TfrmElencoCondizioniPalo : public TfrmElencoCondizioni {
    Q_OBJECT
public:
    TfrmElencoCondizioniPalo(QWidget* owner, Progetto& p);
    QPushButton* SpeedButton1 = nullptr;  // "Dettagli >>"

protected:
    int Righe() const override;
    cCarico* CaricoRiga(int riga) override;
    void AggiungiCarichiZero(int32_t k) override;
    bool DialogoCarico(cCarico& c, int riga) override;
};

class TfrmCondizione : public TDialogoModale {
    Q_OBJECT
public:
    // index: the condition's position (the caption shows index + 1).
    TfrmCondizione(QWidget* owner, Progetto& p, int index, CONDIZIONE* c);

    TQzEdit* QzEdit1 = nullptr;          // "Nome condizione"
    QWidget* PanelInerzia = nullptr;
    TQzCheck* QzCheck2 = nullptr;        // "Considera inerzia peso proprio rilevato"
    QTabWidget* PageControl1 = nullptr;
    QWidget* PaginaCondizione = nullptr; // while conditions are not combinations
    QWidget* PaginaCombinazione = nullptr;
    TRadioG* RadioG1 = nullptr;          // " Tipo ": "Permanente", "Variabile"
    TQzEdit* QzEdit2 = nullptr;          // "Gruppo di appartenenza"
    TQzEdit* QzEdit45 = nullptr;         // psi0
    TQzEdit* QzEdit46 = nullptr;         // psi1
    TQzEdit* QzEdit47 = nullptr;         // psi2
    QPushButton* Button4 = nullptr;      // "Imposta >>"
    TRadioG* RadioG2 = nullptr;          // " Tipo " of the combination
    TRadioG* RadioG3 = nullptr;          // " Sisma "

    void Button4Click();

private:
    void RadioG1Click();
    Progetto& p_;
    CONDIZIONE* c_;
    int32_t tipo_ = 0;
};

class TfrmCoeffPsi : public TDialogoModale {
    Q_OBJECT
public:
    // psi: the caller's psi0, psi1, psi2, which take the selected row when
    // the dialog closes (also on Annulla: the caller uses them after Imposta).
    TfrmCoeffPsi(QWidget* owner, Lista<cPoint3D>& tabella, double* psi);
    QzGrid* QzGrid1 = nullptr;

protected:
    void done(int r) override;

private:
    Lista<cPoint3D>& tabella_;
    double* psi_;
};

class TfrmCaricoSup : public TDialogoModale {
    Q_OBJECT
public:
    // rilevato: the load of the embankment; f: the foundation (null for the
    // embankment).
    TfrmCaricoSup(QWidget* owner, bool rilevato, const cGeometriaSup* f, cCarico* c);

    // N, Mx, My, Tx, Ty, h, foundation weight.
    std::array<TQzEdit*, 7> edits{};
    // N', Mx', My', ex, ey, inclination, T as shown.
    std::array<QLabel*, 7> totali{};
    QTabWidget* PageControl1 = nullptr;

    void CalcolaTotali();

protected:
    bool ChiusuraConsentita() override;

private:
    cCarico* c_;
    bool striscia_;
};

class TfrmCaricoPalo : public TDialogoModale {
    Q_OBJECT
public:
    TfrmCaricoPalo(QWidget* owner, cCarico* c);
    TQzEdit *QzEdit1 = nullptr, *QzEdit3 = nullptr, *QzEdit4 = nullptr, *QzEdit6 = nullptr;
    void CalcolaTotali();

protected:
    bool ChiusuraConsentita() override;

private:
    cCarico* c_;
};
