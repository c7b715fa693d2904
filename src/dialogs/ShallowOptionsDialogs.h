#pragma once
// The analysis options of shallow foundations and of the embankment:
// TfrmOpzSup ("Opzioni Analisi"), its two sub-dialogs TfrmOpzSupPortanza
// ("Opzioni calcolo portanza") and TfrmOpzSupCedimenti ("Opzioni calcolo
// cedimenti e tensioni"), and the settlement method specifics
// TfrmSpecificheCed ("Specifiche metodo calcolo cedimenti").
#include <array>
#include <cstdint>
#include <vector>

#include "core/DrawDevice.h"
#include "dialogs/DialogBase.h"

class QCheckBox;
class QLabel;
class QTabWidget;
class TQzCheck;
class TRadioG;
class QzGrid;
struct Progetto;

class TfrmOpzSupPortanza : public TDialogoModale {
    Q_OBJECT
public:
    TfrmOpzSupPortanza(QWidget* owner, Progetto& p, QPoint posizione);

    TQzCheck *chkFattoriForma = nullptr, *chkPunzonamento = nullptr, *chkPiastra = nullptr;
    TQzEdit* edSpintaPassiva = nullptr;
    TRadioG* rgAltezzaCuneo = nullptr;
    TQzEdit* edH = nullptr;
    TRadioG* rgStratoEquivalente = nullptr;
    TRadioG* rgMetodo = nullptr;
    TRadioG* rgRiduzioneSismica = nullptr;
    TQzEdit *edVesic = nullptr, *edSano = nullptr;
    TQzEdit *edSismaSLU = nullptr, *edSismaSLE = nullptr;
    TRadioG* rgEccentricita = nullptr;
    TRadioG* rgRotturaLocale = nullptr;

    void Abilita();

protected:
    void done(int r) override;

private:
    Progetto& p_;
    // The six choices, stored on Accetta.
    int32_t altezzaCuneo_, stratoEquivalente_, metodo_, riduzioneSismica_, eccentricita_, rotturaLocale_;
};

class TfrmSpecificheCed : public TDialogoModale {
    Q_OBJECT
public:
    TfrmSpecificheCed(QWidget* owner, Progetto& p);

    enum Pagina { MODULO = 0, CURVA = 1, ELASTICITA = 2, SKEMPTON = 3, SCHMERTMANN = 4, BURLAND = 5, DA_STRATO = 6 };

    QTabWidget* PageControl1 = nullptr;
    std::array<QzGrid*, 7> griglie{};
    TQzEdit *edTempoSchmertmann = nullptr, *edTempoBurland = nullptr;
    TRadioG* rgAzione = nullptr;

    // The page shown (the only visible one).
    int PaginaVisibile() const;
    void RicaricaTabelle();

protected:
    bool ChiusuraConsentita() override;

private:
    void TabellaStrati(int pagina);
    void FineEdit(int pagina, int col, int row, const QString& testo);
    QString Sommario(int strato) const;

    Progetto& p_;
    int32_t azione_ = 0;
    TColor colore_ = 0;
};

class TfrmOpzSupCedimenti : public TDialogoModale {
    Q_OBJECT
public:
    TfrmOpzSupCedimenti(QWidget* owner, Progetto& p, QPoint posizione);

    TRadioG* rgProfondita = nullptr;
    TQzEdit *edH = nullptr, *edPercentuale = nullptr;
    TRadioG* rgMetodo = nullptr;
    QLabel* lbStrisce = nullptr;
    TQzEdit* edStrisce = nullptr;
    QPushButton* btSpecifiche = nullptr;  // "Specifiche metodo  >>"
    TQzCheck* chkPerStrato = nullptr;
    TRadioG* rgPunti = nullptr;
    TQzCheck* chkCompensata = nullptr;
    TRadioG* rgTensioni = nullptr;
    TQzEdit* edAngolo = nullptr;
    TQzEdit *edNB = nullptr, *edNL = nullptr;

    void Abilita();
    void btSpecificheClick();

protected:
    // The load grid of every footing within MaxElementiGriglia elements (nB x
    // nL when the project holds a rectangle or a circle).
    bool ChiusuraConsentita() override;
    void done(int r) override;

private:
    Progetto& p_;
    int32_t profondita_, punti_, tensioni_;
};

class TfrmOpzSup : public TDialogoModale {
    Q_OBJECT
public:
    TfrmOpzSup(QWidget* owner, Progetto& p);

    TRadioG* RadioG10 = nullptr;
    TQzCheck *chkPortanza = nullptr, *chkCedimenti = nullptr;
    QPushButton *Button1 = nullptr, *Button4 = nullptr;

    void Button1Click();
    void Button4Click();

private:
    Progetto& p_;
};

// The copy of every record the shallow options and their sub-dialogs can
// change (options, soils, strata), to put back on a nested Annulla.
std::vector<CopiaRecord> CopieOpzioniSuperficiali(Progetto& p);

// The command "Opzioni fondazione superficiale" (in pile mode the pile
// options): the dialog under the copies of everything it and its
// sub-dialogs can change; after Accetta a change is announced with every
// bit, and a change of the stress options discards the element grids.
EsitoDialogo ComandoOpzioniSuperficiali(QWidget* owner, Progetto& p);
