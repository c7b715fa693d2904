#include "graphics/PaginaLayout.h"

#include "graphics/Impaginatore.h"
#include "graphics/ModelloGrafica.h"
#include "platform/Canvas.h"

int DisegnaPaginaLayout(ModelloGrafica&, Canvas&, IMPAGINATORE&, int, int) { return 0; }
