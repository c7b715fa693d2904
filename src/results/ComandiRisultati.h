#pragma once
// The result windows in the program's command table ("Risultati portanza",
// "Risultati cedimenti", "Risultati palo", ...).
void RegistraComandiRisultati();
