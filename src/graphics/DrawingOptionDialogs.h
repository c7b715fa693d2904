#pragma once
// The small option windows of the drawings: colours and flags of the pile
// diagrams (TfrmColorDia) and of the stress diagrams (TfrmColorDiaSup), the
// two fonts of a view (TfrmFont) and the parameters of the design charts
// (TfrmCostruzioneAbachi). Their controls write the project in place; the
// Esegui... openers below run them under the dialog convention (Annulla puts
// the records back, OK announces a change).
#include <QDialog>
#include <array>

#include "core/DrawDevice.h"
#include "core/LogFont.h"

struct Progetto;
class QHBoxLayout;
class QLabel;
class QPushButton;
class TQzCheck;
class TQzEdit;
class TRadioG;

class TfrmColorDia : public QDialog {
    Q_OBJECT
public:
    TfrmColorDia(QWidget* owner, Progetto& p);
    QPushButton* btAccetta;
    QPushButton* btAnnulla;
    QPushButton* btHelp;
    TQzCheck *QzCheck1, *QzCheck2, *QzCheck3, *QzCheck4, *QzCheck5;
    // The colour buttons by Tag (0..5, 7), background then diagram group.
    std::array<QPushButton*, 8> btSfondo{};
    std::array<QPushButton*, 8> btColore{};

protected:
    void done(int r) override;

private:
    Progetto& p_;
};

class TfrmColorDiaSup : public QDialog {
    Q_OBJECT
public:
    TfrmColorDiaSup(QWidget* owner, Progetto& p);
    TQzCheck *QzCheck1, *QzCheck2;
    QPushButton *btSfondo, *btTensione, *btGeostatica;
    QPushButton *btAccetta, *btAnnulla, *btHelp;
};

class TfrmFont : public QDialog {
    Q_OBJECT
public:
    // The dimension-text font (colour, LOGFONT) and the text font.
    TfrmFont(QWidget* owner, TColor* colore2, LogFont* font2, TColor* colore1, LogFont* font1);
    QPushButton *btQuotature, *btTesto, *btAccetta, *btAnnulla, *btHelp;

private:
    void Scegli(TColor* colore, LogFont* font);
};

class TfrmCostruzioneAbachi : public QDialog {
    Q_OBJECT
public:
    TfrmCostruzioneAbachi(QWidget* owner, Progetto& p);
    // Initial value, step and interval edits of B, L, D, L/B, N.
    std::array<TQzEdit*, 5> edIniziale{}, edPasso{}, edIntervalli{};
    std::array<QLabel*, 5> lbFinale{};
    std::array<TQzEdit*, 6> edFissi{};  // ex, ey, Tx, Ty, alfa, omega
    TRadioG* RadioG1;
    TQzCheck* QzCheck1;
    QPushButton *btAccetta, *btAnnulla, *btHelp;
    // Writes the five final values.
    void AggiornaFinali();

protected:
    void done(int r) override;

private:
    Progetto& p_;
};

// Openers: the dialog on the live records under the convention. They return
// true when the dialog ended with OK.
bool EseguiColorDia(QWidget* owner, Progetto& p);
bool EseguiColorDiaSup(QWidget* owner, Progetto& p);
bool EseguiCostruzioneAbachi(QWidget* owner, Progetto& p);
// The two fonts of entry (view, slot) of the project's font table.
bool EseguiFontVista(QWidget* owner, Progetto& p, int vista, int slot);

// Accetta, Annulla and Help in a row at the bottom of an option dialog, named
// btAccetta, btAnnulla and btHelp: Accetta accepts, Annulla rejects, Help
// shows the help page `contesto` (none when 0).
QHBoxLayout* RigaAccettaAnnullaHelp(QDialog* d, QPushButton*& ok, QPushButton*& annulla, QPushButton*& help,
                                    int contesto);
