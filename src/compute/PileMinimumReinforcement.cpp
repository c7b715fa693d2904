// Minimum reinforcement rules of a pile.
#include "compute/PileMinimumReinforcement.h"

#include <cmath>

#include "core/Sinks.h"
#include "model/GeneralRecord.h"
#include "model/WorkPalo.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// a < b beyond the rounding of the two computations: a value equal to the
// limit on paper passes.
bool Minore(double a, double b) { return a < b - 1e-12 * std::fabs(b); }

// A function-local static holds the installed callback; it starts null until SetMostraRilievi sets
// it.
MostraRilievi& Mostra() {
    static MostraRilievi mostra = nullptr;
    return mostra;
}

}  // namespace

int CheckArmaturaMinima(const ARMATURA_MINIMA_PALO& p, int& percentuale, int& diametroStaffe, int& passoStaffe) {
    // All outputs are reset, so a section type other than 1, or code 1, reports no breach.
    percentuale = diametroStaffe = passoStaffe = 0;
    if (p.tipoSezione != 1 || p.normativa == 1) return 0;
    // Bar diameters are given in mm and converted to cm, so As is in cm².
    const double As = p.nFerri * kPi * (p.diametroFerri / 10) * (p.diametroFerri / 10) / 4;
    // Example: D 60 gives a gross area of 2827.4 and a minimum of 8.48. Six 12 mm bars give 6.79,
    // which is a breach.
    const double minimo = 0.3 * 0.01 * kPi * p.diametro * p.diametro / 4;
    percentuale = Minore(As, minimo) ? 1 : 0;
    // Code 2 checks only the percentage rule.
    if (p.normativa == 2) return percentuale;
    diametroStaffe = Minore(p.diametroStaffe, 8.0) ? 1 : 0;
    // Example: 16 mm bars limit the spacing to 12.8, so a spacing of 15 counts as a breach.
    passoStaffe = Minore(8 * p.diametroFerri / 10, p.passoStaffe) ? 1 : 0;
    return percentuale + diametroStaffe + passoStaffe;
}

std::vector<std::string> MessaggiArmaturaMinima(int percentuale, int diametroStaffe, int passoStaffe) {
    std::vector<std::string> righe{"Le armature del palo non soddisfano i minimi richiesti dalla normativa adottata:",
                                   " "};
    if (percentuale) righe.emplace_back("- percentuale di armatura inferiore allo 0.3%");
    if (diametroStaffe) righe.emplace_back("- diametro delle staffe inferiore a 8 mm");
    if (passoStaffe)
        righe.emplace_back("- passo delle staffe maggiore di 8 volte il diametro delle barre logitudinali");
    return righe;
}

int ControllaArmaturePalo(const DATIPROGETTO& progetto, const ARMATURA_MINIMA_PALO& palo) {
    // Without analysis results nothing is checked or shown.
    if (progetto.analisiEseguita == 0) return 0;
    int p = 0, d = 0, s = 0;
    const int n = CheckArmaturaMinima(palo, p, d, s);
    if (n == 0) return 0;
    const std::vector<std::string> righe = MessaggiArmaturaMinima(p, d, s);
    if (Mostra()) {
        Mostra()("Check palo", righe);
        return n;
    }
    // With no callback installed, the lines are joined with newlines into one warning box.
    std::string testo;
    for (const std::string& riga : righe) {
        if (!testo.empty()) testo += '\n';
        testo += riga;
    }
    MessageBoxApp(testo, MB_OK | MB_ICONWARNING, "Check palo");
    return n;
}

void SetMostraRilievi(MostraRilievi mostra) { Mostra() = mostra; }

// Only the head diameter and the upper stretch are copied, so the lower stretch is never checked.
ARMATURA_MINIMA_PALO ArmaturaMinima(const cWorkPalo& palo) {
    ARMATURA_MINIMA_PALO p;
    p.tipoSezione = palo.tipoSezione;
    p.normativa = palo.gruppoNormativa;
    p.diametro = palo.diametroTesta;
    p.nFerri = palo.armatura.nFerriSup;
    p.diametroFerri = palo.armatura.diametroFerriSup;
    p.diametroStaffe = palo.armatura.diametroStaffeSup;
    p.passoStaffe = palo.armatura.passoStaffeSup;
    return p;
}

int ControllaArmaturePalo(const DATIPROGETTO& progetto, const cWorkPalo* primoPalo) {
    if (primoPalo == nullptr) return 0;
    return ControllaArmaturePalo(progetto, ArmaturaMinima(*primoPalo));
}
