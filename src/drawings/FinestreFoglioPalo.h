#pragma once
// Windows of the pile sheet that live with the result windows: the sheet and
// the graphics window reach them through these hooks, installed at start-up by
// the library that builds them. An empty hook does nothing (returns 0).
#include <functional>
#include <memory>
#include <vector>

#include "compute/PileChecks.h"

class QWidget;
class cWorkPalo;

struct FinestreFoglioPalo {
    // "Modifica armature palo" (reinforced concrete) or "Informazioni palo"
    // (tube, generic section), modal on `pile`: 1 Accetta, 2 Annulla.
    std::function<int(QWidget* owner, std::shared_ptr<cWorkPalo> pile)> modificaArmature;
    // "Seleziona": created once and shown, modeless.
    std::function<void(QWidget* owner)> sceltaDiagrammi;
    // "Verifiche strutturali": created once and shown (op 1), or re-targeted
    // when open (op 2), on `pile`, combination (-1 the envelope) and rows.
    std::function<void(QWidget* owner, int op, std::shared_ptr<cWorkPalo> pile, int combinazione,
                       const std::vector<VERIFICA_NODO>& righe)>
        tabelleVerifiche;
    // Closes every one of them that is open.
    std::function<void()> chiudi;
};
FinestreFoglioPalo& FinestrePaloFoglio();
