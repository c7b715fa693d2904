#pragma once
// The commands of the result windows of shallow foundations and of the
// embankment: "Risultati portanza fondazione superficiale" and "Risultati
// cedimenti fondazione superficiale".
void RegistraComandiRisultatiSup();
