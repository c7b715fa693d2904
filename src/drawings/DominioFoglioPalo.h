#pragma once
// What the pile sheet hands to the chart windows when the user asks for the
// M-N domain of the section at a depth ("Dominio rottura"): the chart
// windows live with the result windows, which install the hook at start-up.
#include <functional>
#include <vector>

#include "core/Point.h"

class QWidget;

struct DOMINIO_FOGLIO_PALO {
    std::vector<cPointR> dominio;        // (N, M), not closed
    std::vector<cPointR> nonConfinato;   // (N, M), empty when none
    bool conPunto = false;               // a single combination is shown:
    cPointR punto;                       // its (N, M) at the node pressed
    bool conCurvatura = false;           // Shift held: the moment-curvature chart too
    std::vector<cPointR> momentoCurvatura;  // (curvature, moment)
};

// Fills and shows the domain chart (and the moment-curvature one); empty:
// nothing is shown.
std::function<void(QWidget* owner, const DOMINIO_FOGLIO_PALO&)>& GraficiDominioPalo();
