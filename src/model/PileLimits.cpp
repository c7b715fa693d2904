#include "model/PileLimits.h"

#include "model/WorkPalo.h"

bool MisureAmmesse(const cWorkPalo& p) {
    using namespace limiti_palo;
    if (!Diametro.Contiene(p.diametroTesta) || !Diametro.Contiene(p.diametroBase) || !Lunghezza.Contiene(p.lunghezza))
        return false;
    const ARMATURA_PALO& a = p.armatura;
    for (int32_t n : {a.nFerriSup, a.nFerriInf})
        if (n < 0 || n > MaxFerri) return false;
    // A tube or a generic section places no bars.
    if (p.tipoSezione == SEZIONE_TUBO || p.tipoSezione == SEZIONE_GENERICA) return true;
    constexpr Intervallo ferri = Unione(DiametroFerri, DiametroFerriOpzioni);
    constexpr Intervallo staffe = Unione(DiametroStaffe, DiametroStaffeOpzioni);
    constexpr Intervallo passo = Unione(PassoStaffe, PassoMaxStaffe);
    for (double d : {a.diametroFerriSup, a.diametroFerriInf})
        if (!ferri.ContieneOZero(d)) return false;
    for (double d : {a.diametroStaffeSup, a.diametroStaffeInf})
        if (!staffe.ContieneOZero(d)) return false;
    for (double s : {a.passoStaffeSup, a.passoStaffeInf})
        if (!passo.ContieneOZero(s)) return false;
    // The spacing the capacities may set from the largest one (NTC minimums)
    // must be one the reader takes back.
    return Copriferro.ContieneOZero(a.copriferro) && QuotaCambio.Contiene(a.profonditaCambio) &&
           PassoMaxStaffe.ContieneOZero(a.passoMaxStaffe);
}
