/*
 * The stress read-out: labels on a sunken panel give the section coordinates of the mouse point
 * and the stress there. SetSezione copies the view, combination, point and both profiles, clears
 * the values, sets the caption and, for views 11-16 only, computes. CalcolaValori interpolates the
 * induced profile (and, in vertical views, the geostatic one) or, in bulb views, asks
 * TensioneInPunto; it then marks the result valid and writes it through ScriviValori.
 * FinestraVisValue tracks the one window. RegistraLetturaTensioni installs the hook that opens it
 * (op 1), closes it (op 0) or re-targets it at the mouse point (any other op).
 */
#include "drawings/FrmVisValue.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <algorithm>

#include "compute/StressProfiles.h"
#include "controls/OpenWindows.h"
#include "core/Units.h"
#include "graphics/FinestreLaterali.h"
#include "graphics/FrmGrafica.h"
#include "graphics/ModelloGrafica.h"
#include "graphics/PittoriGrafica.h"
#include "platform/MouseWindows.h"
#include "platform/SymbolFace.h"

namespace {
// Reads 0x00BBGGRR, with red in the low byte.
QColor Colore(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// A label sized to its text at (x, y) on the panel, with the font size in pixels.
QLabel* Etichetta(QWidget* parent, int x, int y, const char* testo, const char* famiglia, int px, QColor colore) {
    auto* l = new QLabel(QString::fromUtf8(testo), parent);
    QFont f(QString::fromLatin1(famiglia));
    f.setPixelSize(px);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colore);
    l->setPalette(pal);
    l->move(x, y);
    l->adjustSize();
    return l;
}

std::string Coordinata(const char* prefisso, double v) {
    return prefisso + FormatValue(v, LUNG1, 2) + " " + UnitName(LUNG1);
}
// Starts with '=' because the symbol labels to its left name the quantity.
std::string Tensione(double v) { return "= " + FormatValue(v, PRESS1, 4) + " " + UnitName(PRESS1); }
// Resized after each text so that longer values are not cut off.
void Scrivi(QLabel* l, const std::string& t) {
    l->setText(QString::fromStdString(t));
    l->adjustSize();
}
}  // namespace

TfrmVisValue*& FinestraVisValue() {
    static TfrmVisValue* finestra = nullptr;
    return finestra;
}

TfrmVisValue::TfrmVisValue(Progetto& p, int v, int c, const cPoligono& indotto, const cPoligono& geostatico,
                           QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint), vista(v), combinazione(c), poligonoTensioni(indotto),
      poligonoGeostatico(geostatico), P(p) {
    setObjectName("frmVisValue");
    setWindowTitle("frmVisValue");
    setAttribute(Qt::WA_DeleteOnClose);
    // It follows the mouse in the view: the keys stay with the view.
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(208, 144);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);
    setAutoFillBackground(true);
    auto* pannello = pannello_ = new QFrame(this);
    pannello->setObjectName("Panel1");
    pannello->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pannello->setGeometry(0, 0, 208, 144);
    QPalette pp = pannello->palette();
    pp.setColor(QPalette::Window, Colore(14155735));
    pannello->setPalette(pp);
    pannello->setAutoFillBackground(true);
    const QColor navy(0, 0, 128), maroon(128, 0, 0);
    const std::string s = SymbolTextToUnicode("s"), ds = SymbolTextToUnicode("Ds");
    Label1 = Etichetta(pannello, 9, 4, "Label1", "Arial", 11, navy);
    Label2 = Etichetta(pannello, 9, 25, "Label2", "Arial", 11, navy);
    Label3 = Etichetta(pannello, 9, 46, "Label3", "Arial", 11, navy);
    Label4 = Etichetta(pannello, 10, 72, s.c_str(), "Symbol", 16, maroon);
    Label5 = Etichetta(pannello, 20, 78, "v", "MS Sans Serif", 11, maroon);
    Label6 = Etichetta(pannello, 46, 76, "=Label6", "Arial", 11, maroon);
    Label7 = Etichetta(pannello, 10, 93, s.c_str(), "Symbol", 16, maroon);
    Label8 = Etichetta(pannello, 18, 99, "v0", "MS Sans Serif", 11, maroon);
    Label9 = Etichetta(pannello, 46, 97, "=Label9", "Arial", 11, maroon);
    Label10 = Etichetta(pannello, 11, 113, ds.c_str(), "Symbol", 16, maroon);
    Label11 = Etichetta(pannello, 31, 119, "v", "MS Sans Serif", 11, maroon);
    Label12 = Etichetta(pannello, 46, 117, "=Label12", "Arial", 11, maroon);
    // Clears the designer texts and hides the vertical-only rows for the starting view.
    AzzeraValori();
    // Its caption from the start: the window opens wide enough for it.
    Titolo();
}

TfrmVisValue::~TfrmVisValue() {
    if (FinestraVisValue() == this) FinestraVisValue() = nullptr;
}

void TfrmVisValue::SetSezione(int v, int c, cPointR punto, const cPoligono& indotto, const cPoligono& geostatico) {
    vista = v;
    puntoMouse = punto;
    poligonoTensioni = indotto;
    poligonoGeostatico = geostatico;
    combinazione = c;
    AzzeraValori();
    // Outside views 11-16 nothing is computed and the values stay cleared.
    if (!Titolo()) return;
    CalcolaValori();
}

bool TfrmVisValue::Titolo() {
    const char* titolo = nullptr;
    if (vista == 11 || vista == 12) titolo = "Tensioni verticali";
    else if (vista == 13 || vista == 14) titolo = "Tensioni orizzontali";
    else if (vista == 15 || vista == 16) titolo = "Bulbo tensioni";
    if (!titolo) return false;
    setWindowTitle(titolo);
    // The title bar shows the whole caption; the panel fills the window.
    AllargaPerTitolo(this);
    // AllargaPerTitolo may widen the window; the panel follows it and is never narrower than 208.
    pannello_->resize(std::max(208, width()), pannello_->height());
    return true;
}

void TfrmVisValue::AzzeraValori() {
    // The induced stress too: no value of an earlier point, nor the
    // designer's placeholder, stays beside the emptied ones.
    for (QLabel* l : {Label1, Label2, Label3, Label6, Label9, Label12}) l->clear();
    // Labels 7, 8, 10, 11 and 12 show only in views 11 and 12.
    const bool verticale = vista == 11 || vista == 12;
    for (QLabel* l : {Label7, Label8, Label10, Label11, Label12}) l->setVisible(verticale);
}

void TfrmVisValue::CalcolaValori() {
    const double x = puntoMouse.x, y = puntoMouse.y;
    const cPoligono& v = poligonoTensioni;
    const cPoligono& g = poligonoGeostatico;
    const int n = v.GetCount();
    auto V = [&](int i) { return *v.GetVertex(i); };
    // The geostatic value at the same index (0 where that profile is shorter).
    auto G = [&](int i) { return g.GetVertex(i) ? *g.GetVertex(i) : cPointR(0, 0); };
    // Invalid until a branch computes, so a short profile or another view writes nothing.
    valido_ = false;
    if (vista == 11 || vista == 12) {
        // Vertices 2 .. n - 1 hold (stress, elevation), the elevation growing.
        if (n < 3) return;
        // Strictly inside the profile: the segment with V(i).y <= y < V(i + 1).y is searched from
        // 2, stopping at n - 2, then interpolated linearly. E.g. V(3) = (2000, -5), V(4) = (3000,
        // -3), y = -4 gives 2000 + 1000 / 2 · 1 = 2500, which is 0.25 after the division by 10000.
        if (V(2).y < y && y < V(n - 1).y) {
            int i = 2;
            while (i < n - 2 && !(V(i).y <= y && y < V(i + 1).y)) ++i;
            const cPointR a = V(i), b = V(i + 1);
            tensione = a.x + (b.x - a.x) / (b.y - a.y) * (y - a.y);
            const cPointR ga = G(i), gb = G(i + 1);
            // Equal elevations in the geostatic profile give its first value instead of dividing
            // by zero.
            tensioneGeostatica = gb.y != ga.y ? ga.x + (gb.x - ga.x) / (gb.y - ga.y) * (y - ga.y) : ga.x;
        } else if (y <= V(2).y) {
            tensione = V(2).x;
            tensioneGeostatica = G(2).x;
        } else {
            tensione = V(n - 1).x;
            tensioneGeostatica = G(n - 1).x;
        }
        // Both stresses go from per m2 to per cm2; the induced one is divided below, together with
        // the other views.
        tensioneGeostatica /= 10000.0;
    } else if (vista == 13 || vista == 14) {
        // Vertices 1 .. n - 2 hold (abscissa, stress), the abscissa growing.
        if (n < 3) return;
        // The same search along the abscissa, over vertices 1 .. n - 2; there is no geostatic
        // value here.
        if (V(1).x < x && x < V(n - 2).x) {
            int i = 1;
            while (i < n - 3 && !(V(i).x <= x && x < V(i + 1).x)) ++i;
            const cPointR a = V(i), b = V(i + 1);
            tensione = a.y + (b.y - a.y) / (b.x - a.x) * (x - a.x);
        } else if (x <= V(1).x) {
            tensione = V(1).y;
        } else {
            tensione = V(n - 2).y;
        }
    } else if (vista == 15 || vista == 16) {
        const cPoint3D& s = StatoVista().PuntoSezione3D;
        // Depth from the elevation; a point above y = 0 gets 0.
        const double z = y <= 0 ? -y : 0;
        // View 15 runs the section along X at the section point's Y; view 16 runs it along Y at
        // its X.
        const cPoint3D q = vista == 15 ? cPoint3D(x, s.y, z) : cPoint3D(s.x, x, z);
        tensione = TensioneInPunto(P, q, combinazione, nullptr, cPointR(s.x, s.y));
    } else {
        return;
    }
    tensione /= 10000.0;
    valido_ = true;
    ScriviValori();
}

void TfrmVisValue::ScriviValori() {
    // Nothing is written after a failed computation, so the cleared labels stay empty.
    if (!valido_) return;
    const cPoint3D& s = StatoVista().PuntoSezione3D;
    const double x = puntoMouse.x, y = puntoMouse.y;
    switch (vista) {
    case 11:
    case 12:
        Scrivi(Label1, Coordinata("X = ", s.x));
        Scrivi(Label2, Coordinata("Y = ", s.y));
        Scrivi(Label3, Coordinata("Z = ", y));
        break;
    case 13:
        Scrivi(Label1, Coordinata("Y = ", s.y));
        Scrivi(Label2, Coordinata("Z = ", s.z));
        Scrivi(Label3, Coordinata("X = ", x));
        break;
    case 14:
        Scrivi(Label1, Coordinata("X = ", s.x));
        Scrivi(Label2, Coordinata("Z = ", s.z));
        Scrivi(Label3, Coordinata("Y = ", x));
        break;
    case 15:
        Scrivi(Label1, Coordinata("Y  ", s.y));
        Scrivi(Label2, Coordinata("Z = ", y));
        Scrivi(Label3, Coordinata("X = ", x));
        break;
    case 16:
        Scrivi(Label1, Coordinata("X = ", s.x));
        Scrivi(Label2, Coordinata("Z = ", y));
        Scrivi(Label3, Coordinata("Y = ", x));
        break;
    default: return;
    }
    if (vista == 11 || vista == 12) {
        // Total (induced + geostatic), then geostatic, then induced.
        Scrivi(Label6, Tensione(tensione + tensioneGeostatica));
        Scrivi(Label9, Tensione(tensioneGeostatica));
        Scrivi(Label12, Tensione(tensione));
    } else {
        Scrivi(Label6, Tensione(tensione));
    }
}

void RegistraLetturaTensioni() {
    // Op 0 closes the window. Op 1 creates it once on the graphics window and shows it, without
    // computing anything. Any other op re-targets an open window at the mouse point.
    Pittori().letturaTensioni = [](ModelloGrafica& m, int op, cPointR punto) {
        TfrmVisValue*& f = FinestraVisValue();
        if (op == 0) {
            if (f) f->close();
            return;
        }
        if (op == 1) {
            // The graphics window owns it: it opens centred on that window,
            // beside the stress points when that list is showing.
            if (!f) {
                f = new TfrmVisValue(m.P, m.Vista(), m.Combinazione, m.PoligonoTensioni, m.PoligonoTensioni0,
                                     FinestraAperta(Finestra::Grafica));
                PosizionaFinestraLaterale(f);
            }
            MostraSenzaFuoco(f);
            return;
        }
        if (f) f->SetSezione(m.Vista(), m.Combinazione, punto, m.PoligonoTensioni, m.PoligonoTensioni0);
    };
    RegistraFinestraCollegata([] {
        if (FinestraVisValue()) FinestraVisValue()->close();
    });
}
