#pragma once
// The painters' tests of the stress views: the views' state kept and put
// back around each test, the calculation area set by hand.
#include <memory>
#include <string>

#include "compute/StressProfiles.h"
#include "graphics/GraficaFixture.h"

namespace grafica {

class TensioniTest : public PittoriTest {
protected:
    void SetUp() override {
        PittoriTest::SetUp();
        limiti_ = StatoTensioniCorrente();
    }
    void TearDown() override {
        StatoTensioniCorrente() = limiti_;
        PittoriTest::TearDown();
    }
    // Calculation area x 0-12, y 0-8, depth zt-zb; section point (x, y, zt).
    static void AreaCalcolo(double zt, double zb, double x, double y) {
        IntervalliTensioni& l = StatoTensioniCorrente().LimitiVistaTensioni;
        l = {cPointR(0, 12), cPointR(0, 8), cPointR(zt, zb)};
        StatoVista().PuntoSezione3D = cPoint3D(x, y, zt);
    }
    // A model of view v on p over the calculation area's outline.
    std::unique_ptr<ModelloGrafica> VistaTensioni(Progetto& p, int v) {
        auto m = Modello(p);
        m->Zoom.Vista = v;
        m->ContornoCalcolo = cPoligono(cPointR(0, 0), cPointR(12, 8));
        return m;
    }
    const CanvasItem* Testo(const std::string& t) const {
        for (const CanvasItem& i : c.items)
            if (i.kind == CanvasItem::Text && i.text == t) return &i;
        return nullptr;
    }

private:
    StatoVisteTensioni limiti_;
};

}  // namespace grafica
