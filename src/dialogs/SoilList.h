#pragma once
// TfrmTerreni, "Descrizione terreni": the modeless list of the project's
// soils, with adding, editing and deleting.
#include <QPushButton>

#include "core/DrawDevice.h"
#include "dialogs/DialogBase.h"

class QzGrid;
struct Progetto;

// Deletes soil k when no layer (nor, in embankment mode, the embankment)
// uses it: the higher soil indexes of the layers and of the embankment move
// down by one; an embankment left on the deleted soil (modes 0 and 1) moves
// to soil 0; the embankment's self-weight follows its soil. False, with
// nothing changed, for a soil in use or a k that names no soil.
bool EliminaTerreno(Progetto& p, int k);

class TfrmTerreni : public TFinestraTabella {
    Q_OBJECT
public:
    TfrmTerreni(QWidget* owner, Progetto& p);

    QzGrid* QzGrid1 = nullptr;
    QPushButton* btaggiungi = nullptr;
    QPushButton* btmodifica = nullptr;
    QPushButton* btelimina = nullptr;
    QPushButton* btHelp = nullptr;

    void btaggiungiClick();
    void btmodificaClick();
    void bteliminaClick();
    // Row count, values and the enabling of the buttons again.
    void Ricarica();

private:
    Progetto& p_;
    TColor colore_ = 0;
};
