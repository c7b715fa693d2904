#pragma once
// Small projects for the graphics window and its painters, built in code:
// footings, three borehole columns, soils and strata, load conditions and
// calculation combinations. The view state and the display units start from
// their defaults in every test.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/DisplayNumber.h"
#include "core/Units.h"
#include "graphics/ModelloGrafica.h"
#include "graphics/PittoriGrafica.h"
#include "graphics/QzDxf.h"
#include "graphics/VisteGrafica.h"
#include "model/Project.h"
#include "platform/QtText.h"
#include "platform/RecordingCanvas.h"

namespace grafica {

inline cCarico Carico(double N, double ex, double ey, int k = 0) {
    cCarico c;
    c.Init();
    c.condizione = k;
    c.N = N;
    c.My = N * ex;
    c.Mx = -N * ey;
    c.CalcolaRisultanti();
    return c;
}

inline cGeometriaSup Plinto(double X, double Y, double B, double L, int forma = FORMA_RETTANGOLARE) {
    cGeometriaSup f;
    f.forma = forma;
    f.posizione = cPointR(X, Y);
    f.B = B;
    f.L = L;
    f.D = 1.0;
    return f;
}

// Mode `modo`, the default subsoil replaced by two soils in two strata
// (bottoms -2/-2.5/-3 and -6 at the three columns), columns at (0, 0),
// (3, 4), (3, 10), one variable condition and `nComb` combinations taking it
// with coefficient 1; no footings.
inline std::unique_ptr<Progetto> Nuovo(int modo = MODO_SUPERFICIALI, int nComb = 1) {
    auto p = std::make_unique<Progetto>();
    ClearProgetto(*p, 1);
    ResetProgetto(*p, modo, 1);
    p->fondazioni.clear();
    p->datiProgetto.nFondazioni = modo == MODO_SUPERFICIALI ? 0 : 1;
    TERRENOBASE a = p->terreni[0];
    a.nome.Set("Sabbia");
    a.peso = 1800;
    a.pesoSaturo = 2000;
    a.phi = 30;
    a.delta = 20;
    a.coesione = 0.1;
    a.colore = 0x80C0FF;
    a.riempimento = bsSolid;
    TERRENOBASE b = a;
    b.nome.Set("Argilla");
    b.phi = 24;
    b.colore = 0xC0FFC0;
    p->terreni.Clear();
    p->terreni.Add(a);
    p->terreni.Add(b);
    STRATO s = p->strati[0];
    s.terreno = 0;
    p->strati.Clear();
    p->strati.Add(s);
    s.terreno = 1;
    p->strati.Add(s);
    p->puntiStrati.Clear();
    p->puntiStrati.Add(cPointR(1e10, 1e10));
    p->puntiStrati.Add(cPointR(1e10, 1e10));
    const double fondi[3] = {-2.0, -2.5, -3.0};
    const cPointR pos[3] = {{0, 0}, {3, 4}, {3, 10}};
    for (size_t j = 0; j < 3; ++j) {
        p->colonne[j].x = pos[j].x;
        p->colonne[j].y = pos[j].y;
        p->colonne[j].quote = {fondi[j], -6.0};
    }
    if (p->condizioni.Count() == 0) {
        CONDIZIONE c;
        c.nome.Set("Condizione");
        p->condizioni.Add(c);
    }
    p->combinazioniCalcolo.clear();
    for (int i = 0; i < nComb; ++i) {
        COMBINAZIONE comb;
        comb.tipo = COMB_TAMM;
        comb.AddCondizione(0, 1.0);
        p->combinazioniCalcolo.push_back(comb);
    }
    p->datiProgetto.nCombinazioniCalcolo = nComb;
    AggiornaPianiStrati(*p);
    return p;
}

inline void AggiungiPlinto(Progetto& p, const cGeometriaSup& f) {
    p.fondazioni.push_back(f);
    p.datiProgetto.nFondazioni = static_cast<int32_t>(p.fondazioni.size());
}

// Three footings of the rendered window.
inline void TrePlinti(Progetto& p) {
    AggiungiPlinto(p, Plinto(2, 2, 1.5, 1.5));
    AggiungiPlinto(p, Plinto(6, 2, 2.0, 3.0));
    AggiungiPlinto(p, Plinto(4, 7, 3.0, 2.0));
    for (auto& f : p.fondazioni) f.carichi.Add(Carico(20000, 0.1, 0.05));
}

class GraficaTest : public ::testing::Test {
protected:
    void SetUp() override {
        units_ = DisplayUnitIndex;
        DisplayUnitIndex = DefaultDisplayUnits;
        SetDecimalSeparator(".");
        ResetStatoGrafica();
        AzzeraRegistrazioniGrafica();
        RegistraVisteGrafica();
    }
    void TearDown() override {
        DisplayUnitIndex = units_;
        ResetStatoGrafica();
        AzzeraRegistrazioniGrafica();
    }

private:
    DisplayUnitArray units_{};
};

// The painters' tests: a recording canvas behind the drawing device.
class PittoriTest : public GraficaTest {
protected:
    RecordingCanvas c;
    QZ_Dxf dev{&c};

    // A model on p with its fonts set (10-point text and dimension fonts).
    std::unique_ptr<ModelloGrafica> Modello(Progetto& p) {
        auto m = std::make_unique<ModelloGrafica>(p);
        m->Costruisci();
        m->FontTesto.height = -20;
        m->FontQuote.height = -16;
        return m;
    }
    std::vector<const CanvasItem*> Di(CanvasItem::Kind k) const {
        std::vector<const CanvasItem*> v;
        for (const CanvasItem& i : c.items)
            if (i.kind == k) v.push_back(&i);
        return v;
    }
};

// A recording canvas that measures texts as the screen and the printer do.
class MisuraQtCanvas : public RecordingCanvas {
public:
    TSize TextExtent(const std::string& text) override { return QtTextExtent(Font(), text); }
};

// The box (logical units, y up) of a recorded text from its alignment and
// its extent in its own font: x0, y0, x1, y1. A text turned a quarter
// (escapement -900) reads upwards, its top to the left.
inline std::array<double, 4> RiquadroTesto(const CanvasItem& i) {
    const TSize t = QtTextExtent(i.font, i.text);
    const TPoint q = i.points[0];
    if (i.font.escapement == -900) {
        double y0 = q.y, x0 = q.x;
        if ((i.align & TA_CENTER) == TA_CENTER) y0 -= t.cx / 2.0;
        else if (i.align & TA_RIGHT) y0 -= t.cx;
        if ((i.align & TA_BASELINE) == TA_BASELINE) x0 -= 3 * t.cy / 4.0;
        else if (i.align & TA_BOTTOM) x0 -= t.cy;  // top: the text stands right of its point
        return {x0, y0, x0 + t.cy, y0 + t.cx};
    }
    double x0 = q.x, y0 = q.y;
    if ((i.align & TA_CENTER) == TA_CENTER) x0 -= t.cx / 2.0;
    else if (i.align & TA_RIGHT) x0 -= t.cx;
    if ((i.align & TA_BASELINE) == TA_BASELINE) y0 -= t.cy / 4.0;
    else if (!(i.align & TA_BOTTOM)) y0 -= t.cy;  // top: the text hangs below
    return {x0, y0, x0 + t.cx, y0 + t.cy};
}

// The unturned texts recorded on `c` whose boxes leave the limits x min,
// x max, y min, y max (with where they are, to read a failure).
inline std::vector<std::string> TestiFuoriDai(const RecordingCanvas& c, const std::array<int32_t, 4>& l) {
    std::vector<std::string> fuori;
    for (const CanvasItem& i : c.items) {
        if (i.kind != CanvasItem::Text || i.font.escapement != 0 || i.text.empty()) continue;
        const std::array<double, 4> r = RiquadroTesto(i);
        if (r[0] < l[0] || r[2] > l[1] || r[1] < l[2] || r[3] > l[3])
            fuori.push_back(i.text + " (" + std::to_string(static_cast<int>(r[0])) + ", " +
                            std::to_string(static_cast<int>(r[1])) + ")-(" + std::to_string(static_cast<int>(r[2])) +
                            ", " + std::to_string(static_cast<int>(r[3])) + ")");
    }
    return fuori;
}

// The pairs of recorded texts whose boxes overlap (RiquadroTesto), each
// named with its two texts: empty when every text stands clear of the others.
inline std::vector<std::string> TestiSovrapposti(const std::vector<const CanvasItem*>& testi) {
    std::vector<std::string> coppie;
    for (size_t a = 0; a < testi.size(); ++a)
        for (size_t b = a + 1; b < testi.size(); ++b) {
            const std::array<double, 4> ra = RiquadroTesto(*testi[a]), rb = RiquadroTesto(*testi[b]);
            if (ra[0] < rb[2] && rb[0] < ra[2] && ra[1] < rb[3] && rb[1] < ra[3])
                coppie.push_back("'" + testi[a]->text + "' over '" + testi[b]->text + "'");
        }
    return coppie;
}

// How a scale reads, from the values it wrote: the index of the grid line
// each stands on (LeggiScala), in order.
struct ScalaLetta {
    std::vector<long> posizioni;
    std::vector<std::string> testi;
    // The first and the last value written.
    std::string Primo() const { return testi.empty() ? "" : testi.front(); }
    std::string Ultimo() const { return testi.empty() ? "" : testi.back(); }
    // The values a regular sequence: one step between them all but the
    // gap at one end of the scale, where the step does not divide it (the
    // sequence runs from the scale's first end, whichever way the axis
    // points).
    bool Regolare() const {
        const size_t n = posizioni.size();
        if (n < 4) return true;
        auto passi = [&](size_t da, size_t a) {
            for (size_t j = da + 1; j < a; ++j)
                if (posizioni[j + 1] - posizioni[j] != posizioni[da + 1] - posizioni[da]) return false;
            return true;
        };
        return passi(0, n - 2) || passi(1, n - 1);
    }
    // The step between the written values does not divide the scale: the
    // gaps are not all one.
    bool UltimoPassoDiverso() const {
        const size_t n = posizioni.size();
        for (size_t j = 1; j + 1 < n; ++j)
            if (posizioni[j + 1] - posizioni[j] != posizioni[1] - posizioni[0]) return true;
        return false;
    }
    std::string Elenco() const {
        std::string e;
        for (size_t j = 0; j < testi.size(); ++j) e += (j ? " " : "") + testi[j] + "@" + std::to_string(posizioni[j]);
        return e;
    }
};
// The written values of a scale read on its grid (the coordinates of its
// lines along the axis, in order): the index of the line nearest to the
// centre of each value's box, moved by `scarto` for values that do not
// stand centred on their line.
inline ScalaLetta LeggiScala(const std::vector<const CanvasItem*>& testi, bool lungoX, const std::vector<double>& g,
                             const std::function<double(const CanvasItem&)>& scarto = {}) {
    std::vector<std::pair<long, std::string>> v;
    for (const CanvasItem* t : testi) {
        const std::array<double, 4> r = RiquadroTesto(*t);
        const double centro = (lungoX ? (r[0] + r[2]) / 2 : (r[1] + r[3]) / 2) + (scarto ? scarto(*t) : 0.0);
        long k = 0;
        for (size_t j = 1; j < g.size(); ++j)
            if (std::fabs(g[j] - centro) < std::fabs(g[static_cast<size_t>(k)] - centro)) k = static_cast<long>(j);
        v.push_back({k, t->text});
    }
    std::sort(v.begin(), v.end());
    ScalaLetta s;
    for (const auto& [k, t] : v) {
        s.posizioni.push_back(k);
        s.testi.push_back(t);
    }
    return s;
}

// A scale read on its grid of n lines: both ends written, a regular
// sequence between them, one value a line. A scale too short to hold its
// two end values apart writes the last alone: the lowest of one that runs
// down (`scende`), else the rightmost or highest.
inline void ControllaScala(const std::string& nome, const ScalaLetta& s, const std::vector<double>& griglia,
                           const std::vector<const CanvasItem*>& testi, bool lungoX, bool scende = false) {
    SCOPED_TRACE(nome + ": " + s.Elenco());
    const size_t n = griglia.size();
    ASSERT_GT(n, 0u);
    ASSERT_FALSE(s.posizioni.empty());
    const long primo = scende ? static_cast<long>(n) - 1 : 0, ultimo = scende ? 0 : static_cast<long>(n) - 1;
    EXPECT_EQ(scende ? s.posizioni.front() : s.posizioni.back(), ultimo);
    if (s.posizioni.size() == 1 && n > 1) {
        const std::array<double, 4> r = RiquadroTesto(*testi[0]);
        const double lungo = lungoX ? r[2] - r[0] : r[3] - r[1];
        const double alto = std::min(r[2] - r[0], r[3] - r[1]);
        EXPECT_LT(std::fabs(griglia.back() - griglia.front()), lungo + alto / 4);
        return;
    }
    EXPECT_EQ(scende ? s.posizioni.back() : s.posizioni.front(), primo);
    EXPECT_TRUE(s.Regolare());
    for (size_t j = 1; j < s.posizioni.size(); ++j) EXPECT_LT(s.posizioni[j - 1], s.posizioni[j]);
}

}  // namespace grafica
