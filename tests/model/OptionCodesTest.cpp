// The enumerated codes of a data file: a code outside its range is read as
// the value its options window uses, a load condition or combination of an
// unknown type refuses the file, with its reason and the open project kept.
// The limits and factors the checks take: a number damaged on disk (not
// finite, or outside its window's range) is read as the value the window's
// reset gives for the design code; the legal ones, the edges of the ranges
// included, stay.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "model/DataFile.h"
#include "model/OptionCodes.h"
#include "model/Project.h"
#include "model/StatusFile.h"
#include "model/WorkPalo.h"
#include "support/DamagedDataFile.h"
#include "support/DataFileState.h"
#include "support/FakeSinks.h"
#include "support/TempDir.h"

namespace {

class OptionCodesTest : public DataFileStateTest {};

// A project of mode `modo` with two conditions and one combination of each
// list: enough for every code below to be written and read.
void Progetto_(Progetto& p, int modo) {
    // The project is emptied first and then reset to the defaults of `modo`, so what is written
    // below starts from those defaults and nothing left over from the caller.
    ClearProgetto(p, 1);
    ResetProgetto(p, modo, 1);
    // Condition 0 is permanent and condition 1 variable, so both condition type codes go into the
    // file and the refusal test can damage either one.
    for (int k = 0; k < 2; ++k) {
        CONDIZIONE c;
        c.SetTipo(k == 0 ? CONDIZIONE_PERMANENTE : CONDIZIONE_VARIABILE);
        p.condizioni.Add(c);
    }
    // One combination is built here and reused for both lists below; its two entries point at
    // conditions 0 and 1, so both conditions must already exist, with factors 1.3 and 1.5.
    COMBINAZIONE cb;
    cb.AddCondizione(0, 1.3);
    cb.AddCondizione(1, 1.5);
    cb.tipo = COMB_A1M1R3;
    p.combinazioniBase.assign(1, cb);
    // Each list's count in datiProgetto is kept equal to its vector's size, one base combination
    // and two calculation ones.
    p.datiProgetto.nCombinazioniBase = 1;
    cb.tipo = COMB_SLER;
    // Two calculation combinations are needed because the "combinazione sismica" row and the
    // refusal test both index combinazioniCalcolo[1].
    p.combinazioniCalcolo.assign(2, cb);
    p.datiProgetto.nCombinazioniCalcolo = 2;
    // Only a pile gets a length and reset limit pressures; the "pl per strato" row writes
    // pressioniLimite[0], which is filled here only in pile mode.
    if (modo == MODO_PALO) {
        p.palo.lunghezza = 12.0;
        ResetPressioniLimite(p);
    } else {
        // The other modes get one default foundation, with its count set to match.
        p.fondazioni.emplace_back();
        p.datiProgetto.nFondazioni = 1;
    }
}

// Serialises a project with an empty error list and the display unit index; two projects count as
// equal in these tests when these bytes match.
std::vector<uint8_t> Scrivi(Progetto& p) { return ScriviSezioni(p, ErroriAnalisi(), DisplayUnitIndex); }

}  // namespace

// Each row writes one integer code into a project, saves it, reads it back and expects the value
// the options window would use; an in-range row checks that legal codes stay as written. For
// example, classe ambiente 5 and -1 both read 0, while 2 stays 2.
TEST_F(OptionCodesTest, CodesOutOfRangeAreReadAsTheValueTheirWindowUses) {
    using Campo = std::function<int32_t&(Progetto&)>;
    // The fields used by several rows share one accessor. Because Campo returns a reference, the
    // same accessor writes the damaged code, reads the loaded one and sets the expected value.
    const Campo normativa = [](Progetto& p) -> int32_t& { return p.datiProgetto.normativa; };
    const Campo ambiente = [](Progetto& p) -> int32_t& { return p.opzSle.classeAmbiente; };
    const Campo metodo = [](Progetto& p) -> int32_t& { return p.opzSle.metodoFessure; };
    struct Caso {
        const char* nome;
        int modo;
        Campo campo;
        // `scritto` is the code put into the file; `letto` is the value the reader must give back.
        int32_t scritto, letto;
        std::function<void(Progetto&)> prima;  // another field set beforehand
    };
    // With NTC08 as the design code, an out-of-range crack method reads 0: the row writing 7
    // expects 0, while 3 and -1 under the default code read 2.
    const auto ntc08 = [](Progetto& p) { p.datiProgetto.normativa = NORMATIVA_NTC08_A1; };
    const Caso casi[] = {
        {"normativa", MODO_PALO, normativa, 9, NORMATIVA_NTC18, {}},
        {"normativa", MODO_SUPERFICIALI, normativa, -3, NORMATIVA_NTC18, {}},
        {"normativa", MODO_PALO, normativa, NORMATIVA_SLU96, NORMATIVA_SLU96, {}},
        {"classe ambiente", MODO_PALO, ambiente, 5, 0, {}},
        {"classe ambiente", MODO_PALO, ambiente, -1, 0, {}},
        {"classe ambiente", MODO_PALO, ambiente, 2, 2, {}},
        // The rule the serviceability window sets for the design code.
        {"metodo fessure", MODO_PALO, metodo, 3, 2, {}},
        {"metodo fessure", MODO_PALO, metodo, 7, 0, ntc08},
        {"metodo fessure", MODO_PALO, metodo, -1, 2, {}},
        {"metodo fessure", MODO_PALO, metodo, 1, 1, {}},
        {"metodo fessure e normativa", MODO_PALO, metodo, 3, 2,
         [](Progetto& p) { p.datiProgetto.normativa = 12; }},
        {"sensibilita", MODO_PALO, [](Progetto& p) -> int32_t& { return p.opzSle.sensibilita; }, 2, 1, {}},
        {"limite rara", MODO_PALO, [](Progetto& p) -> int32_t& { return p.opzSle.limiteRara; }, 4, 0, {}},
        {"limite rara", MODO_PALO, [](Progetto& p) -> int32_t& { return p.opzSle.limiteRara; }, 3, 3, {}},
        {"aderenza", MODO_PALO, [](Progetto& p) -> int32_t& { return p.opzSle.aderenzaMigliorata; }, -2, 1, {}},
        {"momento fessurazione", MODO_PALO,
         [](Progetto& p) -> int32_t& { return p.opzSle.momentoFessurazione; }, 2, 1, {}},
        {"resistenza trazione", MODO_PALO,
         [](Progetto& p) -> int32_t& { return p.opzSle.resistenzaTrazione; }, 9, 0, {}},
        {"dominio", MODO_PALO, [](Progetto& p) -> int32_t& { return p.opzSlu.dominio; }, 2, 0, {}},
        {"armatura", MODO_PALO, [](Progetto& p) -> int32_t& { return p.opzTipoPalo.armatura; }, 0, 1, {}},
        {"geometria", MODO_PALO, [](Progetto& p) -> int32_t& { return p.opzTipoPalo.geometria; }, 3, 1, {}},
        {"sezione", MODO_PALO, [](Progetto& p) -> int32_t& { return p.opzTipoPalo.ulteriore; }, 7, SEZIONE_CA, {}},
        {"sezione tubo", MODO_PALO, [](Progetto& p) -> int32_t& { return p.opzTipoPalo.ulteriore; }, 0,
         SEZIONE_TUBO, [](Progetto& p) { p.opzTipoPalo.armatura = 3; }},
        {"sezione generica", MODO_PALO, [](Progetto& p) -> int32_t& { return p.opzTipoPalo.ulteriore; }, -4,
         SEZIONE_GENERICA, [](Progetto& p) { p.opzTipoPalo.geometria = 2; }},
        {"materiale palo", MODO_PALO, [](Progetto& p) -> int32_t& { return p.datiProgetto.tipoMaterialePalo; }, 3,
         1, [](Progetto& p) { p.opzTipoPalo.geometria = 2; }},
        {"materiale palo", MODO_PALO, [](Progetto& p) -> int32_t& { return p.datiProgetto.tipoMaterialePalo; }, 5,
         0, {}},
        {"cot theta", MODO_PALO,
         [](Progetto& p) -> int32_t& { return p.opzArmaturaPalo.cotThetaCalcolata; }, 2, 0, {}},
        {"metodo pl", MODO_PALO, [](Progetto& p) -> int32_t& { return p.opzPalo.metodoPl; }, 9, 3, {}},
        {"pl per strato", MODO_PALO, [](Progetto& p) -> int32_t& { return p.pressioniLimite[0].metodo; }, -1, 3, {}},
        {"classe cls", MODO_PALO, [](Progetto& p) -> int32_t& { return p.datiProgetto.classeCls; }, 17, 0, {}},
        {"metodo portanza", MODO_SUPERFICIALI, [](Progetto& p) -> int32_t& { return p.opzPortanza.metodo; }, 10, 1,
         {}},
        {"metodo cedimenti", MODO_SUPERFICIALI, [](Progetto& p) -> int32_t& { return p.opzCedimenti.metodo; }, 6,
         0, {}},
        {"metodo tensioni", MODO_SUPERFICIALI, [](Progetto& p) -> int32_t& { return p.opzTensioni.metodo; }, 3, 0,
         {}},
        {"categoria suolo", MODO_SUPERFICIALI, [](Progetto& p) -> int32_t& { return p.sisma.categoriaSuolo; }, 5, 0,
         {}},
        {"livello conoscenza", MODO_PALO,
         [](Progetto& p) -> int32_t& { return p.coeffStatici.livelloConoscenza; }, 3, 0, {}},
        // No method chosen yet (-1) is a code of a new project.
        {"metodo verticale", MODO_PALO, [](Progetto& p) -> int32_t& { return p.opzPalo.metodoVerticale; }, 9, -1,
         {}},
        {"metodo verticale", MODO_PALO, [](Progetto& p) -> int32_t& { return p.opzPalo.metodoVerticale; }, 8, 8, {}},
        {"valori profilo palo", MODO_PALO, [](Progetto& p) -> int32_t& { return p.opzGrafica.valoriProfiloPalo; },
         2, 0, {}},
        {"sezioni relazione palo", MODO_PALO,
         [](Progetto& p) -> int32_t& { return p.relPalo.opzioniRisultati[4]; }, 3, 0, {}},
        // A soil's Bustamante-Doix class and injection the window does not
        // offer: "not chosen".
        {"classe Bustamante-Doix", MODO_PALO, [](Progetto& p) -> int32_t& { return p.terreni[0].tipoTerrenoBD; }, 13,
         -1, [](Progetto& p) { p.terreni.Add(TERRENOBASE()); }},
        {"classe Bustamante-Doix", MODO_PALO, [](Progetto& p) -> int32_t& { return p.terreni[0].tipoTerrenoBD; }, 12,
         12, [](Progetto& p) { p.terreni.Add(TERRENOBASE()); }},
        {"iniezione", MODO_PALO, [](Progetto& p) -> int32_t& { return p.terreni[0].tipoIniezione; }, -2, -1,
         [](Progetto& p) { p.terreni.Add(TERRENOBASE()); }},
        {"iniezione", MODO_PALO, [](Progetto& p) -> int32_t& { return p.terreni[0].tipoIniezione; }, 1, 1,
         [](Progetto& p) { p.terreni.Add(TERRENOBASE()); }},
        // A check box shows every value but 0 ticked: it is read as ticked.
        {"falda", MODO_SUPERFICIALI, [](Progetto& p) -> int32_t& { return p.datiProgetto.falda; }, 7, 1, {}},
        {"calcolo portanza", MODO_SUPERFICIALI,
         [](Progetto& p) -> int32_t& { return p.opzPortanza.calcoloPortanza; }, -1, 1, {}},
        {"calcola abachi", MODO_SUPERFICIALI, [](Progetto& p) -> int32_t& { return p.opzAbachi.calcola; }, 2, 1, {}},
        {"compensata", MODO_SUPERFICIALI, [](Progetto& p) -> int32_t& { return p.opzCedimenti.compensata; }, 0, 0,
         {}},
        {"palo esistente", MODO_PALO, [](Progetto& p) -> int32_t& { return p.palo.esistente; }, 5, 1, {}},
        {"palo elastico", MODO_PALO, [](Progetto& p) -> int32_t& { return p.opzPalo.paloElastico; }, 3, 1, {}},
        {"inerzia rilevato", MODO_RILEVATO, [](Progetto& p) -> int32_t& { return p.condizioni[0].inerziaRilevato; },
         4, 1, {}},
        {"combinazione sismica", MODO_PALO,
         [](Progetto& p) -> int32_t& { return p.combinazioniCalcolo[1].sismica; }, -7, 1, {}},
        {"capitolo relazione", MODO_SUPERFICIALI,
         [](Progetto& p) -> int32_t& { return p.relFond.flag[cRelFond::datiTerreno]; }, 9, 1, {}},
        {"capitolo relazione palo", MODO_PALO,
         [](Progetto& p) -> int32_t& { return p.relPalo.flag[cRelPalo::risultatiArmature]; }, 2, 1, {}},
    };
    // A failed ASSERT inside this loop returns from the whole test, so a refused file stops the
    // rows after it too.
    for (const Caso& k : casi) {
        // Several rows share a name, so the trace adds the written code to tell them apart.
        SCOPED_TRACE(std::string(k.nome) + " " + std::to_string(k.scritto));
        Progetto p;
        // The order matters: `prima` runs after the defaults and before the code is written. This
        // lets it set a field the reading depends on (armatura 3 for a tube). For the soil rows,
        // it adds the soil that `campo` then indexes; without it, terreni[0] would not exist.
        Progetto_(p, k.modo);
        if (k.prima) k.prima(p);
        k.campo(p) = k.scritto;
        // These are the bytes of the project carrying the out-of-range code.
        const std::vector<uint8_t> dati = Scrivi(p);
        // The sink collects anything the reader would tell the user; the last check needs it
        // empty.
        ScriptedMessageSink msg;
        Progetto letto;
        // A return of 1 means the file was accepted; the row prints whatever messages were
        // collected if it was not.
        ASSERT_EQ(LeggiDatiDaMemoria(letto, dati.data(), dati.size(), 0), 1) << msg.Texts();
        EXPECT_EQ(k.campo(letto), k.letto);
        // Nothing else of the project moves, and nothing is said.
        k.campo(p) = k.letto;
        // Copying the read design code covers the row whose `prima` writes normativa 12, which the
        // reader replaces as well; it expects metodo 2, as under the default code. For normativa
        // rows this repeats what the line above set.
        p.datiProgetto.normativa = letto.datiProgetto.normativa;
        // The reread project and the corrected one must serialise to the same bytes, so the
        // correction touches only the one field.
        EXPECT_EQ(Scrivi(letto), Scrivi(p));
        // Out-of-range codes are corrected silently: no question or warning reaches the sink.
        EXPECT_TRUE(msg.asked.empty()) << msg.Texts();
    }
}

// The refusal names the record, its field and the types the reader takes,
// a combination's with the names the combination windows give them in the
// project (the GEO combination is A2-M1 for a pile, A2-M2 for footings).
TEST_F(OptionCodesTest, ConditionsAndCombinationsOfAnUnknownTypeRefuseTheFile) {
    // `danneggia` puts an unknown type into one record of a valid project; `messaggio` is the
    // reason expected after the fixed prefix.
    struct Caso {
        std::function<void(Progetto&)> danneggia;
        std::string messaggio;  // "<GEO>" stands for the name of code 2
    };
    // Both condition messages end with this list of accepted codes.
    const std::string condizioni = " fuori dai codici ammessi [0 \"Permanente\", 1 \"Variabile\"].";
    // The combination list names code 2 with a placeholder that is filled in per mode before the
    // comparison.
    const std::string combinazioni = " fuori dai codici ammessi [0 \"TAMM\", 1 \"STR - A1-M1-R1\", 2 \"<GEO>\", "
                                     "3 \"SLEQ\", 4 \"SLEF\", 5 \"SLER\", 6 \"SLU96\", 7 \"A1-M1-R3\"].";
    // Records are numbered from 1 in the message, while the vectors are indexed from 0:
    // condizioni[1] is reported as "Condizione di carico 2".
    const Caso casi[] = {
        {[](Progetto& p) { p.condizioni[1].tipo = 2; },
         "Condizione di carico 2 \"Vento\": Tipo = 2" + condizioni},
        {[](Progetto& p) { p.condizioni[0].tipo = -1; },
         "Condizione di carico 1 \"Peso proprio\": Tipo = -1" + condizioni},
        {[](Progetto& p) { p.combinazioniBase[0].tipo = 8; }, "Combinazione di base 1: Tipo = 8" + combinazioni},
        {[](Progetto& p) { p.combinazioniCalcolo[1].tipo = 11; },
         "Combinazione di calcolo 2: Tipo = 11" + combinazioni},
        {[](Progetto& p) { p.combinazioniCalcolo[0].tipo = -1; },
         "Combinazione di calcolo 1: Tipo = -1" + combinazioni},
    };
    // Every row runs in both modes, because code 2 has a different name for a pile and for
    // footings.
    for (int modo : {MODO_PALO, MODO_SUPERFICIALI}) {
        for (const Caso& k : casi) {
            std::string messaggio = k.messaggio;
            // The 5 characters of "<GEO>" are replaced with the name for the current mode.
            if (const size_t geo = messaggio.find("<GEO>"); geo != std::string::npos)
                messaggio.replace(geo, 5, modo == MODO_PALO ? "GEO - A2-M1-R2" : "GEO - A2-M2-R2");
            SCOPED_TRACE(messaggio);
            // Each row gets its own temporary directory, so no file from an earlier row is read.
            TempDir d{"codici"};
            StatusFile sf;
            // The status file is pointed at zrq and its subdirectory is made before anything is
            // written there; ReadDati later opens the same path.
            const std::string zrq = d / "danneggiato.zrq";
            sf.SetPath(zrq);
            sf.CreateSubDir(-1);
            Progetto p;
            Progetto_(p, modo);
            // These names appear in the expected messages, for example "Condizione di carico 2
            // \"Vento\"".
            p.condizioni[0].nome.Set("Peso proprio");
            p.condizioni[1].nome.Set("Vento");
            k.danneggia(p);
            // The status file is written first, then the damaged project's data through it.
            ASSERT_TRUE(sf.Write(zrq));
            ScriviDatiSenzaRilettura(p, sf);

            // The open project stays as it was.
            Progetto aperto;
            // The open project is a pile of length 31.5, unlike the file's 12, so any part of the
            // file copied into it would change its bytes.
            Progetto_(aperto, MODO_PALO);
            aperto.palo.lunghezza = 31.5;
            // These are the bytes of the open project before the read attempt, for the comparison
            // at the end.
            const std::vector<uint8_t> prima = Scrivi(aperto);
            ScriptedMessageSink msg;
            int32_t vecchio = 0;
            StatusFile corrente;
            // A return of 0 means the file was refused.
            EXPECT_EQ(ReadDati(aperto, corrente, zrq, vecchio), 0);
            // Exactly one message must be asked, and it carries the whole reason.
            ASSERT_EQ(msg.asked.size(), 1u) << msg.Texts();
            // The message is the fixed "File dati non valido!!" line followed by the record, its
            // field, the bad value and the accepted codes.
            EXPECT_EQ(msg.asked[0].text, "File dati non valido!!\n" + messaggio);
            // A refused file leaves the open project byte for byte as it was.
            EXPECT_EQ(Scrivi(aperto), prima);
        }
    }
}

// Each row saves a project with one floating-point field damaged on disk and expects, on reading,
// either the reset value of that field's window or, for a legal value, the value unchanged.
TEST_F(OptionCodesTest, DamagedLimitsAndFactorsAreReadAsTheResetOfTheirWindow) {
    using Campo = std::function<double&(Progetto&)>;
    // Infinity, minus infinity and NaN stand for numbers damaged on disk; none of them ever
    // appears as an expected value, since NaN never compares equal.
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Campo w1 = [](Progetto& p) -> double& { return p.opzSle.w1; };
    const Campo w3 = [](Progetto& p) -> double& { return p.opzSle.w3; };
    const Campo qpCls = [](Progetto& p) -> double& { return p.opzSle.qpCls; };
    const Campo qpAcciaio = [](Progetto& p) -> double& { return p.opzSle.qpAcciaio; };
    const Campo raraAcciaio = [](Progetto& p) -> double& { return p.opzSle.raraAcciaio; };
    const Campo gammaC = [](Progetto& p) -> double& { return p.opzSlu.gammaC; };
    struct Caso {
        const char* nome;
        int32_t normativa;
        Campo campo;
        double scritto, letto;
        // The mode defaults to pile, so only the footing factor rows name MODO_SUPERFICIALI.
        int modo = MODO_PALO;
    };
    // The range edges are inclusive. For w1, 0 and 10 stay, while -0.001 and 11 read 0.2. For
    // gamma c, 1 and 100 stay, while 0.5 and 100.5 read 1.5 under NTC18. A value like 1e-300 is
    // finite but below a floor of 1, so R3 portanza reads 2.3.
    const Caso casi[] = {
        // Crack widths, 0 to 10 mm; "Imposta coeff" gives 0.2, 0.3, 0.4.
        {"w1", NORMATIVA_NTC18, w1, inf, 0.2},
        {"w1", NORMATIVA_NTC18, w1, -inf, 0.2},
        {"w1", NORMATIVA_NTC18, w1, nan, 0.2},
        {"w1", NORMATIVA_NTC18, w1, 11, 0.2},
        {"w1", NORMATIVA_NTC18, w1, 1e308, 0.2},
        {"w1", NORMATIVA_NTC18, w1, -0.001, 0.2},
        {"w1", NORMATIVA_NTC18, w1, 10, 10},
        {"w1", NORMATIVA_NTC18, w1, 0, 0},
        {"w1", NORMATIVA_NTC18, w1, 0.15, 0.15},
        {"w1", NORMATIVA_SLU96, w1, inf, 0.2},
        {"w2", NORMATIVA_NTC18, [](Progetto& p) -> double& { return p.opzSle.w2; }, inf, 0.3},
        {"w3", NORMATIVA_NTC08_A1, w3, 10.5, 0.4},
        // Stress coefficients, 0.01 to 1.
        {"qp cls", NORMATIVA_NTC18, qpCls, inf, 0.45},
        {"qp cls", NORMATIVA_NTC18, qpCls, 1e308, 0.45},
        {"qp cls", NORMATIVA_NTC18, qpCls, 5, 0.45},
        {"qp cls", NORMATIVA_NTC18, qpCls, nan, 0.45},
        {"qp cls", NORMATIVA_NTC18, qpCls, 0, 0.45},
        {"qp cls", NORMATIVA_NTC18, qpCls, 0.005, 0.45},
        {"qp cls", NORMATIVA_NTC18, qpCls, 0.01, 0.01},
        {"qp cls", NORMATIVA_NTC18, qpCls, 1, 1},
        {"qp acciaio", NORMATIVA_NTC18, qpAcciaio, 5, 1.0},
        {"qp acciaio", NORMATIVA_NTC18, qpAcciaio, -inf, 1.0},
        {"rara acciaio", NORMATIVA_NTC18, raraAcciaio, 1.01, 0.8},
        {"rara cls", NORMATIVA_NTC18, [](Progetto& p) -> double& { return p.opzSle.raraCls; }, inf, 0.6},
        {"frequente cls", NORMATIVA_NTC18, [](Progetto& p) -> double& { return p.opzSle.frequenteCls; }, 0, 1.0},
        {"frequente acciaio", NORMATIVA_NTC18, [](Progetto& p) -> double& { return p.opzSle.frequenteAcciaio; },
         nan, 1.0},
        // Ultimate-state window: "Imposta valori" gives gamma_c 1.5 from NTC
        // 2008 on, 1.6 before.
        {"gamma c", NORMATIVA_NTC18, gammaC, inf, 1.5},
        {"gamma c", NORMATIVA_NTC18, gammaC, 0.5, 1.5},
        {"gamma c", NORMATIVA_SLU96, gammaC, nan, 1.6},
        {"gamma c", NORMATIVA_TA, gammaC, -inf, 1.6},
        {"gamma c", NORMATIVA_NTC18, gammaC, 1, 1},
        {"gamma c", NORMATIVA_NTC18, gammaC, 100, 100},
        {"gamma c", NORMATIVA_NTC18, gammaC, 100.5, 1.5},
        {"gamma s", NORMATIVA_NTC18, [](Progetto& p) -> double& { return p.opzSlu.gammaS; }, 1e308, 1.15},
        {"rapporto", NORMATIVA_NTC18, [](Progetto& p) -> double& { return p.opzSlu.rapporto; }, -1, 0.83},
        {"rapporto", NORMATIVA_NTC18, [](Progetto& p) -> double& { return p.opzSlu.rapporto; }, 0, 0},
        {"alpha cc", NORMATIVA_NTC18, [](Progetto& p) -> double& { return p.opzSlu.alphaCC; }, inf, 0.85},
        {"profilati", NORMATIVA_NTC18, [](Progetto& p) -> double& { return p.opzSlu.sicurezzaProfilati; }, 0.9,
         1.05},
        {"sezione", NORMATIVA_NTC18, [](Progetto& p) -> double& { return p.opzSlu.sicurezzaSezione; }, nan, 1.0},
        {"sezione", NORMATIVA_NTC18, [](Progetto& p) -> double& { return p.opzSlu.sicurezzaSezione; }, 0, 0},
        // The section factors of the pile material the checks divide by.
        {"materiale gamma c", NORMATIVA_NTC18, [](Progetto& p) -> double& { return p.materiali[0].gammaC; }, 1e308,
         OPZSLU::GammaCNuovo},
        {"materiale gamma s", NORMATIVA_NTC18, [](Progetto& p) -> double& { return p.materiali[0].gammaS; }, 0.5,
         OPZSLU::GammaSNuovo},
        {"materiale alpha", NORMATIVA_NTC18, [](Progetto& p) -> double& { return p.materiali[1].alphaCC; }, inf,
         OPZSLU::AlphaCCNuovo},
        // The given cot theta of the reinforcement options, 1 to 2.5.
        {"cot theta", NORMATIVA_NTC18, [](Progetto& p) -> double& { return p.opzArmaturaPalo.cotTheta; }, 3, 2.5},
        {"cot theta", NORMATIVA_NTC18, [](Progetto& p) -> double& { return p.opzArmaturaPalo.cotTheta; }, nan, 2.5},
        {"cot theta", NORMATIVA_NTC18, [](Progetto& p) -> double& { return p.opzArmaturaPalo.cotTheta; }, 1, 1},
        // Design-code window: actions 0 to 100, every other factor 1 to 100.
        {"A1 permanenti sfav.", NORMATIVA_NTC18, [](Progetto& p) -> double& { return p.coeffStatici.permSfavA1; },
         inf, 1.3},
        {"A1 variabili fav.", NORMATIVA_NTC18, [](Progetto& p) -> double& { return p.coeffStatici.varFavA1; }, 0, 0},
        {"A1 variabili sfav. sismici", NORMATIVA_NTC18,
         [](Progetto& p) -> double& { return p.coeffSismici.varSfavA1; }, nan, 1.0},
        {"M2 tan phi", NORMATIVA_NTC18, [](Progetto& p) -> double& { return p.coeffStatici.tanPhiM2; }, 0.5, 1.25},
        {"FC", NORMATIVA_NTC18, [](Progetto& p) -> double& { return p.coeffStatici.fattoreConfidenza; }, 0.5, 1.35},
        {"R3 portanza", NORMATIVA_NTC18, [](Progetto& p) -> double& { return p.coeffResistenza.portanzaR3; },
         1e-300, 2.3},
        {"pali R1 punta", NORMATIVA_NTC18, [](Progetto& p) -> double& { return p.coeffResistenzaPali.valori[0]; },
         inf, 1.0},
        {"gammaT R3", NORMATIVA_NTC18, [](Progetto& p) -> double& { return p.coeffResistenzaPali.valori[38]; },
         0.2, COEFFRESISTENZAPALI::Default().valori[38]},
        {"xi3", NORMATIVA_NTC18, [](Progetto& p) -> double& { return p.coeffRiduzionePali.xi3; }, 0, 1.7},
        {"fs portanza", NORMATIVA_TA, [](Progetto& p) -> double& { return p.opzPortanza.fsPortanza; }, 0.5, 3.0,
         MODO_SUPERFICIALI},
        {"fs scorrimento", NORMATIVA_TA, [](Progetto& p) -> double& { return p.opzPortanza.fsScorrimento; }, inf,
         2.0, MODO_SUPERFICIALI},
        {"fs trasversale", NORMATIVA_TA, [](Progetto& p) -> double& { return p.opzPalo.fsTrasversale; }, inf, 2.0},
        {"fs punta", NORMATIVA_TA, [](Progetto& p) -> double& { return p.opzPalo.fsPunta; }, 100, 100},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::string(k.nome) + " " + std::to_string(k.scritto) + " normativa " +
                     std::to_string(k.normativa));
        Progetto p;
        Progetto_(p, k.modo);
        // The design code is set before the project is saved, because the reset value can depend
        // on it: gamma c NaN reads 1.6 under SLU96 but infinity reads 1.5 under NTC18.
        p.datiProgetto.normativa = k.normativa;
        // Each row gets a fresh temporary directory for the damaged file.
        TempDir d{"numeri"};
        ScriptedMessageSink msg;
        Progetto letto;
        // The helper is given the field by reference, the value to put there and a directory, and
        // fills `letto`; a return of 1 means the file was accepted.
        ASSERT_EQ(LeggiConNumeroDanneggiato(p, k.campo(p), k.scritto, d.Path().string(), letto), 1) << msg.Texts();
        EXPECT_EQ(k.campo(letto), k.letto);
        // Nothing else of the project moves, and nothing is said.
        k.campo(p) = k.letto;
        // The rest of the project must serialise the same as before, and the correction must
        // happen without any message.
        EXPECT_EQ(Scrivi(letto), Scrivi(p));
        EXPECT_TRUE(msg.asked.empty()) << msg.Texts();
    }
}
