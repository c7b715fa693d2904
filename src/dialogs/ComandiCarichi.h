#pragma once
// The main-window commands of the foundation geometry, the load conditions
// and the load combinations:
// "Geometria fondazione superficiale" (the list of the shallow foundations,
// or the embankment dialog in embankment mode), "Geometria fondazione
// profonda", "Combinazioni di carico", "Elenco combinazioni", and the two
// load-condition lists that "Condizioni di carico" opens after preparing the
// loads: "Elenco condizioni di carico superficiali" and "Elenco condizioni
// di carico palo".
class QWidget;
struct Progetto;

void RegistraComandiDialoghiCarichi();

// "Combinazioni di carico": in embankment mode the self-weight load first;
// the base-combination editor; then the list of the calculation
// combinations when there are any.
void ComandoCombinazioni(QWidget* owner, Progetto& p);
// "Elenco combinazioni".
void ComandoElencoCombinazioni(QWidget* owner, Progetto& p);
