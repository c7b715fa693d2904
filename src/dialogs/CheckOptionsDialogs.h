#pragma once
// The options of the structural checks of the pile: TfrmOpzArmPali
// ("Opzioni armature pali"), TfrmVerificaSLE ("Verifiche Stati Limite
// Esercizio") and TfrmVerificaSLU ("Opzioni verifiche SLU").
#include <array>
#include <cstdint>

#include "dialogs/DialogBase.h"
#include "model/PileOptions.h"

class QLabel;
class QTabWidget;
class TQzCheck;
class TRadioG;
struct Progetto;

class TfrmOpzArmPali : public TDialogoModale {
    Q_OBJECT
public:
    TfrmOpzArmPali(QWidget* owner, Progetto& p);

    TRadioG* rgArmatura = nullptr;
    TQzCheck *chkMinimi = nullptr, *chkGerarchia = nullptr;
    TQzEdit *edDiametroFerri = nullptr, *edCopriferro = nullptr, *edStaffe = nullptr, *edNFerri = nullptr,
            *edPercentuale = nullptr, *edPasso = nullptr;
    QLabel* lbStaffe = nullptr;
    TRadioG* rgCotTheta = nullptr;
    TQzEdit* edCotTheta = nullptr;
    TQzEdit *edDiametroTubo = nullptr, *edSpessoreTubo = nullptr;

    void AggiornaControlli();
    void MinimiClick();

protected:
    bool ChiusuraConsentita() override;

private:
    bool SezioneCA() const;
    Progetto& p_;
};

// The reference of the serviceability dialog (the limits of its group for
// the current environment), kept for the program's life.
OPZIONI_SLE& RiferimentoSLE();

class TfrmVerificaSLE : public TDialogoModale {
    Q_OBJECT
public:
    TfrmVerificaSLE(QWidget* owner, Progetto& p);

    TRadioG* rgAmbiente = nullptr;
    TQzCheck* chkAderenza = nullptr;
    QTabWidget* PageControl1 = nullptr;
    TRadioG *rgSensibilita = nullptr, *rgLimiteRara = nullptr, *rgMetodo = nullptr, *rgMomento = nullptr,
            *rgTrazione = nullptr;
    TQzEdit *edW1 = nullptr, *edW2 = nullptr, *edW3 = nullptr;
    // Rows rare, quasi-permanent, frequent; columns concrete, steel.
    std::array<std::array<TQzEdit*, 2>, 3> edTensioni{};
    QPushButton* btImposta = nullptr;  // "Imposta coeff"

    void ImpostaClick();

protected:
    bool ChiusuraConsentita() override;

private:
    int Gruppo() const;
    void Riferimento();
    void Aggiorna();
    Progetto& p_;
};

// The reference concrete factor of the ultimate-check dialog (0 at start).
double& RiferimentoGammaC();

class TfrmVerificaSLU : public TDialogoModale {
    Q_OBJECT
public:
    TfrmVerificaSLU(QWidget* owner, Progetto& p);

    TQzEdit *edGammaC = nullptr, *edRapporto = nullptr, *edAlphaCC = nullptr, *edGammaS = nullptr;
    TQzEdit *edProfilati = nullptr, *edSezione = nullptr;
    TRadioG* rgDominio = nullptr;
    QPushButton* btImposta = nullptr;  // "Imposta valori"

    void ImpostaClick();

protected:
    bool ChiusuraConsentita() override;

private:
    void Riferimento();
    Progetto& p_;
};

// The commands "Armature fondazione profonda", "Opzioni verifiche SLE" and
// "Opzioni verifiche SLU": each dialog under the copies of its records; a
// change is announced with every bit.
EsitoDialogo ComandoArmature(QWidget* owner, Progetto& p);
EsitoDialogo ComandoVerificheSLE(QWidget* owner, Progetto& p);
EsitoDialogo ComandoVerificheSLU(QWidget* owner, Progetto& p);
