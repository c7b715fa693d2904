#pragma once
// The editors of the load combinations:
// - TfrmCombinazioniUtente, "Combinazioni di carico di base": the base
//   combinations built term by term or generated, and the generation of the
//   calculation combinations;
// - TfrmOpzGenerazione, "Opzioni Generazione", the options shown before a
//   generation;
// - TfrmPartecipazione, the participation coefficients of the terms of one
//   base combination (modeless).
// They keep no copy: every change goes to the project's combination arrays
// at once and is announced at once.
#include <QDialog>
#include <QPointer>

#include "dialogs/DialogBase.h"
#include "model/CombinationGenerator.h"

class QLabel;
class QListWidget;
class QMenuBar;
class QAction;
class QzGrid;
class TQzCheck;
class TRadioG;
struct Progetto;

class TfrmPartecipazione : public QWidget {
    Q_OBJECT
public:
    // index: the base combination shown (read through the index each time).
    TfrmPartecipazione(QWidget* owner, Progetto& p, int index);
    QzGrid* QzGrid1 = nullptr;
    int Indice() const { return indice_; }
    void SetCombinazione(int index);

private:
    COMBINAZIONE* Combinazione();
    Progetto& p_;
    int indice_;
};

class TfrmOpzGenerazione : public TDialogoModale {
    Q_OBJECT
public:
    // pagina: 0 base generation, 1 calculation generation.
    TfrmOpzGenerazione(QWidget* owner, int pagina, OPZGENERAZIONE& opz, const DATIPROGETTO& dp);

    QWidget* Pagina0 = nullptr;   // "Generazione combinazioni di base"
    QWidget* Pagina1 = nullptr;   // "Generazione combinazioni di calcolo"
    TQzCheck* QzCheck2 = nullptr; // "Considera condizioni come combinazioni" (page 0)
    TQzCheck* QzCheck6 = nullptr; // the same on page 1
    TQzCheck* QzCheck7 = nullptr; // "Combina solo condizioni con uguale gruppo"
    TQzCheck* QzCheck1 = nullptr; // "Genera anche combinazioni sismiche"
    TRadioG* RadioG2 = nullptr;   // "Metodo di generazione"
    TQzEdit* QzEdit1 = nullptr;   // static coefficient
    TQzEdit* QzEdit2 = nullptr;   // seismic coefficient
    TQzCheck* QzCheck4 = nullptr; // "Genera combinazioni SLE da combinazioni SLU"
    TQzCheck* QzCheck3 = nullptr; // "Genera combinazioni SLE (Rare, Frequenti, Quasi permanenti)"
    TQzCheck* QzCheck5 = nullptr; // "Inserisci sisma nelle condizioni di esercizio"
    QLabel* LabelA1M1 = nullptr;
    QLabel* LabelA2M2 = nullptr;
    QLabel* ImmagineA1M1 = nullptr;
    QLabel* ImmagineA2M2 = nullptr;

    void QzCheck2Click();
    void RadioG2Click();

private:
    int normativa_;
};

class TfrmCombinazioniUtente : public QDialog {
    Q_OBJECT
public:
    TfrmCombinazioniUtente(QWidget* owner, Progetto& p);
    ~TfrmCombinazioniUtente() override;

    QListWidget* Lcond = nullptr;       // "Condizioni definite"
    QListWidget* Lcomb = nullptr;       // terms of the current combination
    QPushButton* btAggiungi = nullptr;  // "Aggiungi >>"
    QPushButton* btRimuovi = nullptr;   // "<<Rimuovi"
    TQzCheck* ChSism = nullptr;         // "Sisma"
    QPushButton* Button3 = nullptr;     // "<<"
    QPushButton* Button4 = nullptr;     // ">>"
    QLabel* Panel2 = nullptr;           // "Comb n° ..."
    QPushButton* Button2 = nullptr;     // "Genera"
    QPushButton* btAddComb = nullptr;   // "Aggiungi combinazione"
    QPushButton* btPartec = nullptr;    // "Partecipazione"
    QPushButton* btGen = nullptr;       // "&Genera combinazioni di calcolo"
    QPushButton* Button5 = nullptr;     // "Chiudi"
    QPushButton* SpeedButton1 = nullptr;// "Help"
    QMenuBar* MainMenu1 = nullptr;
    QAction* Genera1 = nullptr;
    QAction* Aggiungicombinazione1 = nullptr;
    QAction* Cancellacombinazione1 = nullptr;
    QAction* Cancellatutto1 = nullptr;
    QAction* Chiudi1 = nullptr;

    int Corrente() const { return corrente_; }
    bool Modificato() const { return modificato_; }
    OPZGENERAZIONE& Opzioni() { return opz_; }
    TfrmPartecipazione* Partecipazione() const { return partecipazione_.data(); }

    void btAggiungiClick();
    void btRimuoviClick();
    void ChSismClick();
    void Button3Click();
    void Button4Click();
    void Genera2Click();
    void btAddCombClick();
    void btPartecClick();
    void Cancellacombinazione1Click();
    void Cancellatutto1Click();
    void btGenClick();

protected:
    // The close query runs on every way of closing.
    void done(int r) override;

private:
    int NumeroBase() const;
    void MostraCombinazione();
    void AggiornaComandi();
    void CambiaCombinazione();
    void AbilitaGenerazione();
    void ChiudiPartecipazione();
    // The calculation generation; false when it stopped before generating.
    bool GeneraCalcolo();
    bool ChiusuraConsentita();

    Progetto& p_;
    int corrente_ = 0;
    bool modificato_ = false;
    bool mostrando_ = false;
    bool chiudendo_ = false;
    OPZGENERAZIONE opz_;
    QPointer<TfrmPartecipazione> partecipazione_;
};
