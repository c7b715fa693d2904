#pragma once
// TfrmNormativa, "Coefficienti parziali e di combinazione": the design code
// of the project and every factor it brings (partial factors of actions and
// soil parameters, resistance factors of shallow foundations and piles, the
// correlation factors by number of investigated verticals, the allowable-
// stress safety factors and the confidence factor of existing structures).
#include <array>
#include <cstdint>
#include <vector>

#include "dialogs/DialogBase.h"
#include "model/DesignFactors.h"

class QTabWidget;
class TRadioG;
class TQzCombo;
struct Progetto;
struct COEFFRIDUZIONEPALI;


class TfrmNormativa : public TDialogoModale {
    Q_OBJECT
public:
    TfrmNormativa(QWidget* owner, Progetto& p);

    enum Pagina { AZIONI = 0, PARAMETRI = 1, AZIONI96 = 2, FONDAZIONE = 3, PALI96 = 4, PALI = 5, ALTRO = 6 };

    TRadioG* RadioG1 = nullptr;      // design code
    QTabWidget* PageControl1 = nullptr;
    std::array<QWidget*, 7> pagine{};
    // Page 0: [row][column] rows perm. fav., perm. unfav., var. fav., var.
    // unfav.; columns static A1, A2, seismic A1, A2.
    std::array<std::array<TQzEdit*, 4>, 4> edAzioni{};
    // Page 1: rows tan phi, c', cu, unit weight; columns static M1, M2, seismic M1, M2.
    std::array<std::array<TQzEdit*, 4>, 4> edParametri{};
    // Page 2: rows perm. fav., perm. unfav., variable; columns static, seismic.
    std::array<std::array<TQzEdit*, 2>, 3> edAzioni96{};
    // Page 3.
    TQzEdit *edPortanzaR1 = nullptr, *edPortanzaR2 = nullptr, *edPortanzaR3 = nullptr, *edPortanzaSismicaR3 = nullptr;
    TQzEdit *edScorrimentoR1 = nullptr, *edScorrimentoR2 = nullptr, *edScorrimentoR3 = nullptr;
    TQzEdit* edLateraleR3 = nullptr;
    TQzEdit *edFsPortanza = nullptr, *edFsScorrimento = nullptr;
    // Page 4.
    TQzEdit *edFsPunta = nullptr, *edFsLaterale = nullptr, *edFsTrasversale = nullptr;
    // Page 5: the 45 pile factors by index (36..38 gammaT; the spares null).
    std::array<TQzEdit*, 45> edPali{};
    TQzCombo* QzCombo1 = nullptr;    // number of investigated verticals
    TQzEdit *edXi3 = nullptr, *edXi4 = nullptr;
    // Page 6.
    TRadioG* RadioG2 = nullptr;      // knowledge level
    TQzEdit* edFC = nullptr;
    QPushButton* SpeedButton1 = nullptr;  // "&Imposta coefficienti"

    void AggiornaNormativa();
    void SpeedButton1Click();

protected:
    bool ChiusuraConsentita() override;

private:
    void SetVariabili();
    void DisabilitaElicaContinua();
    void Aggiorna();
    void RadioG2Click();
    void QzCombo1Change();
    std::vector<TQzEdit*> Edits() const;

    Progetto& p_;
    int livelloRicordato_ = 0;
};

// The command "NORMATIVA": the dialog under the copies of every record it
// can change; after Accetta the SLU-check flag follows the design code and a
// change is announced with every bit.
EsitoDialogo ComandoNormativa(QWidget* owner, Progetto& p);
