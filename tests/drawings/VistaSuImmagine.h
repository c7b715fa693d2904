#pragma once
// The current view of a graphics model painted on an image, the way the
// window paints it, so that tests can look at the pixels.
#include <QImage>
#include <QPainter>
#include <functional>

#include "graphics/ModelloGrafica.h"
#include "graphics/PittoriGrafica.h"
#include "graphics/QzDxf.h"
#include "graphics/VisteGrafica.h"
#include "platform/QtCanvas.h"

// Fills `img` with white, fits the model's view to it and paints it.
// `esamina`, when given, runs before the painter closes, with the canvas whose
// mapping turns drawing points into pixels.
inline void DisegnaSuImmagine(ModelloGrafica& m, QImage& img,
                              const std::function<void(QtCanvas&)>& esamina = {}) {
    img.fill(Qt::white);
    QPainter painter(&img);
    QtCanvas canvas(&painter);
    m.SetMapping(canvas, img.width(), img.height(), 0, 0);
    QZ_Dxf d(&canvas);
    DrawVista(m, &d);
    if (esamina) esamina(canvas);
}
