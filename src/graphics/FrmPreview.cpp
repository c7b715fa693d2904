#include "graphics/FrmPreview.h"

#include "graphics/FrmGrafica.h"

int MostraAnteprima(TfrmGrafica&) { return 0; }
