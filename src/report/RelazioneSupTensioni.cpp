// Induced-stress tables of the shallow report: the vertical stress the
// foundations induce along the lines, verticals and vertical planes the user
// set in the stress output options. Everything is computed while the report
// is written, with the stress engine of the graphics window.
#include <algorithm>
#include <cmath>
#include <string>

#include "compute/StressProfiles.h"
#include "core/Sinks.h"
#include "core/Units.h"
#include "core/Utility.h"
#include "model/CombinationFactors.h"
#include "model/Project.h"
#include "report/RelazioneSup.h"
#include "report/Table.h"

namespace {

// The five families of rows, in the order of the chapter.
enum Famiglia { XX = 0, YY = 1, VERTICALE = 2, PIANO_XZ = 3, PIANO_YZ = 4 };

struct Riga {
    const char* testo;     // with "%s" for the value (and its unit label)
    const char* english;
    int colonna;           // the row value it prints
    bool lunghezza;        // a length (value and unit label) or a count
};

struct DescrizioneFamiglia {
    const char* titolo;
    const char* title;
    Riga righe[6];
    int nRighe;
};

const DescrizioneFamiglia Famiglie[cRelFond::NumTabelle] = {
    {"Andamento delle tensioni lungo la direzione X-X (alla profondità Z)", "Stresses along X-X direction (depth = Z)",
     {{"\\par Ordinata della sezione\\tab Y = %s\\tab %s", "\\par Section ordinate\\tab Y = %s\\tab %s", 1, true},
      {"\\par Profondita della sezione\\tab Z = %s\\tab %s", "\\par Section depth\\tab Z = %s\\tab %s", 2, true},
      {"\\par Ascissa minima della sezione\\tab X{\\sub min} = %s\\tab %s",
       "\\par Section minimum abscissa \\tab X{\\sub min} = %s\\tab %s", 3, true},
      {"\\par Passo nella direzione X\\tab dX = %s\\tab %s", "\\par Step in X direction \\tab dX = %s\\tab %s", 4,
       true},
      {"\\par Numero di dunti nella direzione X\\tab npX = %s", "\\par Number of points in X direction\\tab npX = %s",
       5, false}},
     5},
    {"Andamento delle tensioni lungo la direzione Y-Y (alla profondità Z)", "Stresses along Y-Y direction (depth = Z)",
     {{"\\par Ascissa della sezione\\tab X = %s\\tab %s", "\\par Section abscissa \\tab X = %s\\tab %s", 1, true},
      {"\\par Profondita della sezione\\tab Z = %s\\tab %s", "\\par Section depth \\tab Z = %s\\tab %s", 2, true},
      {"\\par Ordinata minima della sezione\\tab Y{\\sub min} = %s\\tab %s",
       "\\par Section minimum ordinate \\tab Y{\\sub min} = %s\\tab %s", 3, true},
      {"\\par Passo nella direzione Y\\tab dY = %s\\tab %s", "\\par Step in Y direction \\tab dY = %s\\tab %s", 4,
       true},
      {"\\par Numero di punti nella direzione Y\\tab npY = %s",
       "\\par Number of points in Y direction \\tab npY = %s", 5, false}},
     5},
    {"Andamento delle tensioni lungo la verticale (nel punto X-Y)", "Stress along the vertical (at point X-Y)",
     {{"\\par Ascissa nel punto\\tab X = %s\\tab %s", "\\par Abscissa at point\\tab X = %s\\tab %s", 1, true},
      {"\\par Ordinata del punto\\tab Y = %s\\tab %s", "\\par Ordinate at point\\tab Y = %s\\tab %s", 2, true},
      {"\\par Passo nella direzione Z\\tab dZ = %s\\tab %s", "\\par Step in Z direction\\tab dZ = %s\\tab %s", 3, true},
      {"\\par Numero di punti nella direzione Z\\tab npZ = %s", "\\par Number of points in Z direction\\tab npZ = %s",
       4, false}},
     4},
    {"Andamento delle tensioni nel piano X-Z", "Stresses in the X-Z plane",
     {{"\\par Ordinata della sezione\\tab Y = %s\\tab %s", "\\par Section ordinate \\tab Y = %s\\tab %s", 1, true},
      {"\\par Ascissa minima della sezione\\tab X{\\sub min} = %s\\tab %s",
       "\\par Section minimum abscissa\\tab X{\\sub min} = %s\\tab %s", 2, true},
      {"\\par Passo in direzione X\\tab dX = %s\\tab %s", "\\par Step in X direction\\tab dX = %s\\tab %s", 3, true},
      {"\\par Numero di punti in direzione X\\tab npX = %s", "\\par Number of points in X direction\\tab npX = %s", 4,
       false},
      {"\\par Passo in direzione Z\\tab dZ = %s\\tab %s", "\\par Step in Z direction\\tab dZ = %s\\tab %s", 5, true},
      {"\\par Numero di punti in direzione Z\\tab npZ = %s", "\\par Number of points in Z direction\\tab npZ = %s", 6,
       false}},
     6},
    {"Andamento delle tensioni nel piano Y-Z", "Stresses along the Y-Z plane",
     {{"\\par Ascissa della sezione\\tab X = %s\\tab %s", "\\par Section abscissa \\tab X = %s\\tab %s", 1, true},
      {"\\par Ordinata minima della sezione\\tab Y{\\sub min} = %s\\tab %s",
       "\\par Section minimum ordinate \\tab Y{\\sub min} = %s\\tab %s", 2, true},
      {"\\par Passo in direzione Y\\tab dY = %s\\tab %s", "\\par Step in Y direction\\tab dY = %s\\tab %s", 3, true},
      {"\\par Numero di dunti in direzione Y\\tab npY = %s", "\\par Number of points in Y direction\\tab npY = %s", 4,
       false},
      {"\\par Passo in direzione Z\\tab dZ = %s\\tab %s", "\\par Step in Z direction\\tab dZ = %s\\tab %s", 5, true},
      {"\\par Numero di dunti in direzione Z\\tab npZ = %s", "\\par Number of points in Z direction\\tab npZ = %s", 6,
       false}},
     6},
};

// The ranges the stress options dialog allows for the counts of points.
constexpr double PassiMassimi = 1000;

std::string Lunghezza(double v) { return FormatValue(v, LUNG1, 2); }
std::string Sigma(double s) { return FormatValue(s / 10000.0, PRESS1, 4); }

double Valore(const std::vector<double>& riga, int k) {
    return k >= 0 && static_cast<size_t>(k) < riga.size() ? riga[static_cast<size_t>(k)] : std::nan("");
}

bool PassoValido(double passo) { return std::isfinite(passo) && passo > 0; }
bool ConteggioValido(double n) { return std::isfinite(n) && n >= 1 && n <= PassiMassimi; }

// Whether a row can be computed: its combination one of the calculation
// combinations, its steps positive and its counts within the dialog's range.
bool RigaValida(const Progetto& p, int famiglia, const std::vector<double>& r) {
    const double cmb = Valore(r, 0);
    if (!std::isfinite(cmb) || cmb < 1 || std::trunc(cmb - 1) >= p.datiProgetto.nCombinazioniCalcolo ||
        std::trunc(cmb - 1) >= static_cast<double>(p.combinazioniCalcolo.size()))
        return false;
    switch (famiglia) {
    case XX:
    case YY:
        return std::isfinite(Valore(r, 1)) && std::isfinite(Valore(r, 2)) && std::isfinite(Valore(r, 3)) &&
               PassoValido(Valore(r, 4)) && ConteggioValido(Valore(r, 5));
    case VERTICALE:
        return std::isfinite(Valore(r, 1)) && std::isfinite(Valore(r, 2)) && PassoValido(Valore(r, 3)) &&
               ConteggioValido(Valore(r, 4));
    default:
        return std::isfinite(Valore(r, 1)) && std::isfinite(Valore(r, 2)) && PassoValido(Valore(r, 3)) &&
               ConteggioValido(Valore(r, 4)) && PassoValido(Valore(r, 5)) && ConteggioValido(Valore(r, 6));
    }
}

}  // namespace

// The start depth of the verticals and planes: the deepest of the stress
// diagram's start and the foundation planes. It becomes the diagram's start.
double RelazioneZORQ::ProfonditaInizialeTensioni() {
    double& inizio = StatoTensioniCorrente().LimitiVistaTensioni[2].x;
    double z0 = inizio;
    const int n = NumeroFondazioniTensioni(progetto);
    for (int i = 0; i < n; ++i) z0 = std::max(z0, GeometriaFondazione(progetto, i).D);
    if (z0 != inizio) {
        inizio = z0;
        SegnaProgettoModificato();
    }
    return z0;
}

void RelazioneZORQ::WriteTensioni() {
    WriteHeading(english ? "Stresses" : "Tensioni", 1);
    const cRelFond& rel = progetto.relFond;

    int righeTotali = 0;
    for (int k = 0; k < cRelFond::NumTabelle; ++k)
        if (rel.flag[static_cast<size_t>(cRelFond::FlagTabella(k))] != 0)
            righeTotali += static_cast<int>(rel.tabelle[static_cast<size_t>(k)].size());

    // One stop window for the whole chapter; its stop ends the chapter and
    // is forgotten afterwards, so the rest of the report is written.
    Stopper().Show("Calcolo tensioni");
    Progress().Show(righeTotali);
    int riga = 0;
    bool fermato = false;
    for (int k = 0; k < cRelFond::NumTabelle && !fermato; ++k) {
        if (rel.flag[static_cast<size_t>(cRelFond::FlagTabella(k))] == 0) continue;
        const DescrizioneFamiglia& d = Famiglie[k];
        WriteHeading(english ? d.title : d.titolo, 2);
        const auto& righe = rel.tabelle[static_cast<size_t>(k)];
        for (size_t i = 0; i < righe.size() && !fermato; ++i) {
            Progress().Step(riga++);
            const std::vector<double>& r = righe[i];
            // The parameter block.
            BeginTabStops(0, {70, 100});
            Printf(english ? "\\par {\\ul Combination n° %s}" : "\\par {\\ul Combinazione n° %s}",
                   FormatValue(Valore(r, 0), UDIM, 0).c_str());
            for (int l = 0; l < d.nRighe; ++l) {
                const Riga& x = d.righe[l];
                const double v = Valore(r, x.colonna);
                if (x.lunghezza)
                    Printf(english ? x.english : x.testo, Lunghezza(v).c_str(), UnitLabel(LUNG1).c_str());
                else
                    Printf(english ? x.english : x.testo, FormatValue(v, UDIM, 0).c_str());
            }
            EndTabStops();

            if (!RigaValida(progetto, k, r)) {
                Write(english ? "\\par Row not computed: data out of range."
                              : "\\par Riga non calcolata: dati fuori dai limiti ammessi.");
                continue;
            }
            if (k == PIANO_XZ || k == PIANO_YZ)
                fermato = !WriteTensioniPiano(static_cast<int>(i), k == PIANO_XZ ? 0 : 1);
            else
                fermato = !WriteTensioniLinea(k, r);
        }
    }
    Progress().Hide();
    Stopper().Close();
    if (fermato) {
        Write(english ? "\\par Stress calculation stopped: tables incomplete."
                      : "\\par Calcolo delle tensioni interrotto: tabelle incomplete.");
        Stopper().Azzera();
    }
}

// A line or vertical row: its profile as a two-column table. False when the
// user stopped the computation (the points computed so far are written).
bool RelazioneZORQ::WriteTensioniLinea(int famiglia, const std::vector<double>& r) {
    const int c = static_cast<int>(std::trunc(r[0] - 1));
    cPoint3D pt;
    int asse = 0;
    double inizio = 0, passo = 0, n = 0;
    switch (famiglia) {
    case XX:
        pt = cPoint3D(r[3], r[1], r[2]);
        asse = 0, inizio = r[3], passo = r[4], n = r[5];
        break;
    case YY:
        pt = cPoint3D(r[1], r[3], r[2]);
        asse = 1, inizio = r[3], passo = r[4], n = r[5];
        break;
    default: {
        const double z0 = ProfonditaInizialeTensioni();
        pt = cPoint3D(r[1], r[2], z0);
        asse = 2, inizio = z0, passo = r[3], n = r[4];
        break;
    }
    }
    const CampoTensioni campo(progetto, c);
    const ColonnaStrati colonna = ColonnaTerreno(progetto, pt.x, pt.y);
    bool fermato = false;
    const cPoligono profilo =
        ProfiloTensioni(campo, colonna, pt, asse, inizio, inizio + n * passo, passo, false, &fermato);

    static const char* const Testate[] = {"X#{\\f1 s}{\\sub v}", "Y#{\\f1 s}{\\sub v}", "Z#{\\f1 s}{\\sub v}"};
    TABLE t(0);
    t.SetColumns(2, "CC", "RR");
    t.SetWidths({20, 20});
    t.WriteHeaderRow(*this, Testate[asse]);
    t.WriteUnitsRow(*this, UnitLabel(LUNG1) + "#" + UnitLabel(PRESS1));
    for (int v = 0; v < profilo.GetCount(); ++v) {
        const cPointR q = *profilo.GetVertex(v);
        // Lines: (coordinate, sigma); the vertical: (sigma, -depth).
        const std::string riga = asse == 2 ? Lunghezza(q.y) + "#" + Sigma(q.x) : Lunghezza(q.x) + "#" + Sigma(q.y);
        t.WriteRow(*this, riga);
    }
    t.WriteEnd(*this);
    Write("\\par");
    return !fermato;
}

// A vertical plane row: the stress grid in blocks of five positions, one
// line per depth from the start depth down. The stress field of the row is
// built once. False when the user stopped the computation.
bool RelazioneZORQ::WriteTensioniPiano(int indice, int piano) {
    const auto& righe = progetto.relFond.tabelle[static_cast<size_t>(piano == 0 ? PIANO_XZ : PIANO_YZ)];
    if (indice < 0 || static_cast<size_t>(indice) >= righe.size()) return true;
    const std::vector<double>& r = righe[static_cast<size_t>(indice)];
    const int c = static_cast<int>(std::trunc(r[0] - 1));
    const double fisso = r[1], s0 = r[2], ds = r[3], np = r[4], dz = r[5], npz = r[6];

    const double z0 = ProfonditaInizialeTensioni();
    const CampoTensioni campo(progetto, c);
    const ColonnaStrati colonna =
        piano == 0 ? ColonnaTerreno(progetto, s0, fisso) : ColonnaTerreno(progetto, fisso, s0);

    BeginTabStops(2, {40, 70, 100, 130, 160});
    const int n = RoundToInt(np + 1);
    const int pieni = n / 5;
    const int ultimo = n % 5;
    double x0 = s0;
    bool fermato = false;
    for (int b = 0; b <= pieni && !fermato; ++b) {
        const int m = b < pieni ? 5 : ultimo;
        if (m == 0) break;
        Write("\\par {\\b Z}");
        for (int k = 0; k < m; ++k)
            Printf(piano == 0 ? "\\tab {\\b X=%s}" : "\\tab {\\b Y=%s}", Lunghezza(x0 + k * ds).c_str());
        for (int k = 0; k < npz + 1 && !fermato; ++k) {
            const double z = z0 + k * dz;
            const cPoint3D pt = piano == 0 ? cPoint3D(s0, fisso, z) : cPoint3D(fisso, s0, z);
            const cPoligono linea =
                ProfiloTensioni(campo, colonna, pt, piano == 0 ? 0 : 1, x0, x0 + (m - 1) * ds, ds, false, &fermato);
            Printf("\\par %s", Lunghezza(z).c_str());
            for (int v = 0; v < linea.GetCount(); ++v) Printf("\\tab %s", Sigma(linea.GetVertex(v)->y).c_str());
            // Between depth lines too: the last point of a line is not polled.
            if (!fermato && Stopper().Poll()) fermato = true;
        }
        if (b < pieni) Write("\\par");
        x0 += m * ds;
    }
    EndTabStops();
    return !fermato;
}
