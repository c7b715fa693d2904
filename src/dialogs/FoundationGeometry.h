#pragma once
// The geometry of the foundations:
// - TfrmElencoGeometriaSup, "Elenco Fondazioni Superficiali", the modeless
//   list of the shallow foundations (add, edit, delete);
// - TfrmGeometriaSup, one shallow foundation;
// - TfrmGeomRilevato, "Geometria rilevato", the embankment;
// - TfrmGeometriaPalo, the pile, with the import of a steel profile.
// And the main-window commands that run the three modal dialogs under the
// caller's copy of their records.
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <string>

#include "controls/DialogConvention.h"
#include "dialogs/DialogBase.h"

class QzGrid;
class TQzCheck;
class TQzCombo;
class TRadioG;
class cGeometriaSup;
class cGeometriaRilevato;
class cGeometriaPalo;
struct Progetto;

// A label that reacts to a double click (the automatic descriptions).
// The refusals of the geometry dialogs beyond those of their edits.
extern const std::string MsgBMaggioreDiL;       // a rectangle with B > L
extern const char* const MsgDiametroPaloNullo;  // a pile diameter of 0
extern const char* const MsgLunghezzaPaloNulla; // a pile length of 0
extern const char* const MsgRilevatoSenzaTerreno; // an embankment in a project without soils

class TLabelDescrizione : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    std::function<void()> OnDblClick;

protected:
    void mouseDoubleClickEvent(QMouseEvent*) override;
};

class TfrmElencoGeometriaSup : public TFinestraTabella {
    Q_OBJECT
public:
    TfrmElencoGeometriaSup(QWidget* owner, Progetto& p);

    QzGrid* QzGrid1 = nullptr;
    QPushButton* btAggiungi = nullptr;
    QPushButton* btModifica = nullptr;
    QPushButton* btElimina = nullptr;
    QPushButton* btHelp = nullptr;

    void btAggiungiClick();
    void btModificaClick();
    void btEliminaClick();
    // Row count, values and the enabling of the buttons.
    void Aggiorna();

private:
    // The list of the load conditions, when open, follows the foundations.
    void AggiornaCondizioni();
    Progetto& p_;
};

class TfrmGeometriaSup : public TDialogoModale {
    Q_OBJECT
public:
    TfrmGeometriaSup(QWidget* owner, cGeometriaSup* f);

    TRadioG* RadioG1 = nullptr;  // "Forma fondazione superficiale"
    TQzEdit *QzEdit1 = nullptr, *QzEdit2 = nullptr, *QzEdit3 = nullptr;  // B, L, D
    TQzEdit *QzEdit5 = nullptr, *QzEdit6 = nullptr;                      // X, Y
    TQzEdit *QzEdit4 = nullptr, *QzEdit12 = nullptr;                     // alpha, omega
    TQzEdit *QzEdit13 = nullptr, *QzEdit15 = nullptr, *QzEdit14 = nullptr;  // height, web, flange
    TQzEdit* QzEdit7 = nullptr;  // "Descrizione"
    QLabel* LabelB = nullptr;
    TLabelDescrizione* Label7 = nullptr;

    void AggiornaForma();
    void Label7DblClick();

protected:
    bool ChiusuraConsentita() override;

private:
    cGeometriaSup* f_;
};

class TfrmGeomRilevato : public TDialogoModale {
    Q_OBJECT
public:
    TfrmGeomRilevato(QWidget* owner, Progetto& p);

    TQzEdit* QzEdit6 = nullptr;  // "Descrizione"
    TQzEdit *QzEdit1 = nullptr, *QzEdit2 = nullptr, *QzEdit3 = nullptr, *QzEdit4 = nullptr, *QzEdit5 = nullptr;
    TQzCombo* QzCombo1 = nullptr;  // "Terreno"
    TRadioG* RadioG11 = nullptr;   // " Angolo diffusione carico "
    TQzEdit* QzEdit7 = nullptr;    // spread angle

    void RadioG11Click();

protected:
    // A section that cannot exist (cGeometriaRilevato::ErroreGeometria) and a
    // project without soils, whose embankment would weigh nothing, are
    // refused; the dialog stays open.
    bool ChiusuraConsentita() override;

private:
    Progetto& p_;
    cGeometriaRilevato& r_;
};

class TfrmGeometriaPalo : public TDialogoModale {
    Q_OBJECT
public:
    // cartella: the project folder, where the profile file is looked for.
    TfrmGeometriaPalo(QWidget* owner, Progetto& p, std::string cartella);

    TRadioG* RadioG4 = nullptr;   // "Geometria"
    TQzCheck* QzCheck1 = nullptr; // "Palo esistente"
    TQzCheck* QzCheck2 = nullptr; // "Palo rastremato"
    TQzEdit *QzEdit7 = nullptr, *QzEdit8 = nullptr;  // X, Y
    TQzEdit *QzEdit1 = nullptr, *QzEdit2 = nullptr;  // D, L
    TQzEdit *QzEdit5 = nullptr, *QzEdit6 = nullptr;  // Dmax, Dmin
    TQzEdit *QzEdit10 = nullptr, *QzEdit11 = nullptr, *QzEdit12 = nullptr, *QzEdit13 = nullptr;  // A, I, W, Mu
    TQzEdit* QzEdit3 = nullptr;   // shear area
    QPushButton* Button4 = nullptr;  // "C"
    QPushButton* Button3 = nullptr;  // "Elemento da sagomario >>"
    TQzEdit* QzEdit9 = nullptr;   // "Descrizione"
    TLabelDescrizione* Label9 = nullptr;

    void AggiornaControlli();
    void Label9DblClick();
    void Button4Click();
    void Button3Click();

protected:
    bool ChiusuraConsentita() override;

private:
    Progetto& p_;
    std::string cartella_;
};

// "Geometria rilevato" under the caller's copy of the embankment: after
// Accetta the self-weight load is brought up to date; a changed geometry
// discards the elements and sends 31, a new name alone sends 2.
EsitoDialogo ComandoGeometriaRilevato(QWidget* owner, Progetto& p);
// The pile dialog under the copies of the pile (with its loads) and of the
// pile type; a changed section kind sets the material kind (and the moduli).
EsitoDialogo ComandoGeometriaPalo(QWidget* owner, Progetto& p, const std::string& cartella);
