#pragma once
// What the result windows of shallow foundations and of the embankment share:
// the foundation they show (the project's selected foundation, kept valid),
// the foundation and combination counts, the texts of values and the colour
// of a label.
#include <QString>
#include <string>

#include "core/DrawDevice.h"
#include "core/Units.h"

class QFrame;
class QLabel;
class QPushButton;
class QWidget;
struct Progetto;
struct RISULTATI_SUP;

namespace risultati_sup {

// Footings in mode 0, the embankment (one) in the other modes.
int NumeroFondazioni(const Progetto& p);
// Calculation combinations of the project.
int NumeroCombinazioni(const Progetto& p);
// The footing's name in mode 0, else the embankment's; empty outside the list.
QString NomeFondazione(const Progetto& p, int f);
// The selected foundation when it is one of the project's; otherwise
// `propria` (the window's own last valid one) brought within the list.
// Never below 0 while there is a foundation.
int FondazioneValida(const Progetto& p, int propria);
// Step of a foundation or a combination, wrapping at both ends.
int Precedente(int i, int n);
int Successiva(int i, int n);
// The results of combination k, or null.
const RISULTATI_SUP* Risultati(const Progetto& p, int k);
// The type label of combination k without brackets.
std::string NomeTipo(const Progetto& p, int k);

// FormatValue, and FormatValue with one blank and the unit name.
QString Val(double v, TipoUnita kind, int decimals);
QString ValU(double v, TipoUnita kind, int decimals);
// The text colour of a label.
void ColoreTesto(QLabel* l, TColor c);
TColor ColoreTesto(const QLabel* l);
// The start every result window shares: its object name, freed when closed,
// the font of the forms (MS Sans Serif 8).
void PreparaFinestra(QWidget* w, const char* nome);
// A sunken panel of larghezza x altezza on `parent` holding "<<", a bold caption in `colore`
// and ">>" (the browsing of foundations or combinations); `margine` around them, buttons
// 35 x altezzaBottoni. Named after `chiave` ("fond", "comb"): caption "panel<chiave>",
// buttons "sb<chiave>prec" and "sb<chiave>succ".
QFrame* PannelloScorrimento(QWidget* parent, QLabel*& caption, QPushButton*& prec, QPushButton*& succ,
                            const char* chiave, TColor colore, int larghezza, int altezza, int margine,
                            int altezzaBottoni);
// Both browsing buttons enabled when there is more than one of `n`.
void AbilitaScorrimento(QPushButton* prec, QPushButton* succ, int n);

}  // namespace risultati_sup
