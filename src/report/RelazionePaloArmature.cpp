// Reinforcement of the pile report: the method the sections are verified by
// and, pile by pile, the bars and stirrups of its stretches or the tube.
#include <memory>
#include <string>

#include "core/Units.h"
#include "model/Project.h"
#include "report/RelazionePalo.h"

namespace {

// Bar counts and diameters are printed as held (millimetres, no unit).
std::string Intero(double v) { return FormatValue(v, UDIM, 0); }

}  // namespace

// Writes one level-1 chapter; opzSlu.flag zero selects the admissible stress wording, any other
// value the ultimate limit states wording.
void RelazionePaloZORQ::WriteArmature() {
    WriteHeading(english ? "Reinforcement description" : "Descrizione armature", 1);
    const bool tensioniAmmissibili = progetto.opzSlu.flag == 0;

    // A generic section gets only the sentence on the verification method and returns before any
    // per-pile description.
    if (progetto.opzTipoPalo.ulteriore == SEZIONE_GENERICA) {
        if (tensioniAmmissibili)
            Write(english ? "\\par Section verification was done using the admissible stress method.\\par"
                          : "\\par La verifica delle sezioni è stata effettuata con il metodo delle tensioni "
                            "ammissibili.\\par");
        else
            Write(english ? "\\par Section verification was done using the ultimate limit states method.\\par"
                          : "\\par La verifica delle sezioni è stata effettuata con il metodo degli stati limite "
                            "ultimi.\\par");
        return;
    }

    // For the other pile types the sentence speaks of design and verification of the
    // reinforcement, and each pile's bars follow.
    if (tensioniAmmissibili)
        Write(english ? "Reinforcement design and verification was done using the admissible stress method.\\par"
                      : "Il progetto e la verifica delle armature sono stati effettuati con il metodo delle tensioni "
                        "ammissibili.\\par");
    else
        Write(english ? "\\par Reinforcement design and verification was done using the ultimate limit states "
                        "method.\\par"
                      : "\\par Il progetto e la verifica delle armature sono stati effettuati con il metodo degli "
                        "stati limite ultimi.\\par");

    // Unit labels are read once and shared by every pile.
    const std::string unitaQuota = UnitLabel(LUNG1);
    const std::string unitaPasso = UnitLabel(LUNG2);
    const OPZIONI_ARMATURA_PALO& tubo = progetto.opzArmaturaPalo;
    // One paragraph per pile held in the results; null entries are skipped.
    for (const std::shared_ptr<cWorkPalo>& palo : progetto.risultati.pali) {
        if (!palo) continue;
        const ARMATURA_PALO& a = palo->armatura;
        // With reinforcement type 3 the pile is described as a tube whose diameter and thickness
        // come from the project-wide options, so every pile repeats the same values.
        if (progetto.opzTipoPalo.armatura == 3) {
            const std::string unita = UnitLabel(LUNG3);
            Write(english ? "\\par Tubular reinforcement:" : "\\par L'armatura è costituita da un tubolare:");
            // Tube sizes use LUNG3 units with two decimals.
            Printf(english ? "\\par Tubular diameter : D = %s %s" : "\\par Diametro tubolare: D = %s %s",
                   FormatValue(tubo.diametroTubo, LUNG3, 2).c_str(), unita.c_str());
            Printf(english ? "\\par Tubular thickness: s = %s %s" : "\\par Spessore tubolare: s = %s %s",
                   FormatValue(tubo.spessoreTubo, LUNG3, 2).c_str(), unita.c_str());
        } else if (a.profonditaCambio > 0) {
            // Formatted once with two decimals, so both sentences print the same depth.
            const std::string quota = FormatValue(a.profonditaCambio, LUNG1, 2);
            Printf(english ? "\\par In the first %s %s the longitudinal reinforcements consist of %s  {\\f1 f}%s "
                             "while the transversal reinforcement consist of {\\f1 f}%s / %s %s."
                           : "\\par Nei primi %s %s l'armatura longitudinale è costituita da %s  {\\f1 f}%s mentre "
                             "l'armatura trasversale è costituita da staffe {\\f1 f}%s / %s %s.",
                   quota.c_str(), unitaQuota.c_str(), Intero(a.nFerriSup).c_str(), Intero(a.diametroFerriSup).c_str(),
                   Intero(a.diametroStaffeSup).c_str(), FormatValue(a.passoStaffeSup, LUNG2, 0).c_str(),
                   unitaPasso.c_str());
            Printf(english ? "\\par From abscissa %s %s longitudinal reinforcements consist of %s  {\\f1 f}%s while "
                             "transversal reinforcement consists of {\\f1 f}%s / %s %s."
                           : "\\par A partire dalla quota di %s %s l'armatura longitudinale è costituita da %s  "
                             "{\\f1 f}%s mentre l'armatura trasversale è costituita da staffe {\\f1 f}%s / %s %s.",
                   quota.c_str(), unitaQuota.c_str(), Intero(a.nFerriInf).c_str(), Intero(a.diametroFerriInf).c_str(),
                   Intero(a.diametroStaffeInf).c_str(), FormatValue(a.passoStaffeInf, LUNG2, 0).c_str(),
                   unitaPasso.c_str());
        } else {
            // A zero or negative change depth gives one stretch, described by the upper-stretch
            // values alone.
            Printf(english ? "\\par Longitudinal reinforcement consists of %s  {\\f1 f}%s while transversal "
                             "reinforcement consists of {\\f1 f}%s / %s %s."
                           : "\\par L'armatura longitudinale è costituita da %s  {\\f1 f}%s mentre l'armatura "
                             "trasversale è costituita da staffe {\\f1 f}%s / %s %s.",
                   Intero(a.nFerriSup).c_str(), Intero(a.diametroFerriSup).c_str(),
                   Intero(a.diametroStaffeSup).c_str(), FormatValue(a.passoStaffeSup, LUNG2, 0).c_str(),
                   unitaPasso.c_str());
        }
        // Closes each pile's paragraph, so consecutive piles stay apart.
        Write("\\par");
    }
}
