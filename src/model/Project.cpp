/*
 * Creates, clears and resets the records of a Progetto. ProgettoCorrente holds the single
 * process-wide instance, while every other function works on whatever project it is given.
 * ClearProgetto empties the lists and vectors. ResetProgetto sets the DXF layer table and then
 * runs ResetRecordProgetto, which reinitialises every record in a fixed order. In that order the
 * general record comes first, because the foundation mode and design code it holds are read
 * further down by the default foundations, the concrete modulus and the serviceability options.
 */
#include "model/Project.h"

#include <algorithm>

#include "core/DxfHeader.h"
#include "core/Plane.h"
#include "model/PsiTable.h"

Progetto::Progetto() {
    condizioneAnalisi.riservato1 = 0;
    condizioneAnalisi.riservato2 = 0;
    condizioneAnalisi.condizione = CONDIZIONEANALISI::NESSUNA;
}

// Any i below 0 or at or beyond size gives null, so with one foundation Fondazione(1) is null. The
// pointer is only good until fondazioni is reassigned or swapped.
cGeometriaSup* Progetto::Fondazione(int i) {
    return (i >= 0 && static_cast<size_t>(i) < fondazioni.size()) ? &fondazioni[static_cast<size_t>(i)] : nullptr;
}

// A function-local static, so it is built on the first call and the same object is returned every
// time after that.
Progetto& ProgettoCorrente() {
    static Progetto progetto;
    return progetto;
}

void ClearCombinazioni(int32_t& n, std::vector<COMBINAZIONE>& v) {
    for (COMBINAZIONE& c : v) c.Clear();
    // Swapping with an empty temporary releases the capacity, which clear() alone would keep.
    // Setting n to 0 keeps the count in step with the now empty vector.
    std::vector<COMBINAZIONE>().swap(v);
    n = 0;
}

void ClearCombinazioniTutte(Progetto& p) {
    ClearCombinazioni(p.datiProgetto.nCombinazioniCalcolo, p.combinazioniCalcolo);
    ClearCombinazioni(p.datiProgetto.nCombinazioniBase, p.combinazioniBase);
}

void ClearProgetto(Progetto& p, int stratigrafia) {
    if (stratigrafia) {
        p.terreni.Clear();
        p.strati.Clear();
        p.puntiStrati.Clear();  // one point per stratum: they go together
        FreeQuoteColonne(p.colonne);
    }
    for (cGeometriaSup& f : p.fondazioni) f.Clear();
    std::vector<cGeometriaSup>().swap(p.fondazioni);
    p.rilevato.Clear();
    p.palo.ClearCarichi();
    p.spt.Clear();
    p.cpt.Clear();
    p.condizioni.Clear();
    ClearCombinazioniTutte(p);
    p.tabellaPsi.Clear();
    p.pressioniLimite.Clear();
    p.relFond.Clear();
    p.didascalie.Clear();
    // An empty std::function is skipped, because calling one would throw.
    for (const auto& f : p.allaPulizia)
        if (f) f();
    // The deleter calls its elimina function only when both the pointer and the function are set.
    p.tensione.reset();
    p.relPalo.LiberaCombinazioni();
    FreeDxfLayers();
}

void CreaStratigrafiaDefault(Progetto& p) {
    // The template itself is changed here, so soils added later start with these cu values; the
    // list gets a copy of it.
    TERRENOBASE& t = p.terrenoDefault;
    t.colore = 0x00C800;
    t.cu = t.cuMin = t.cuMed = 0.4;
    p.terreni.Add(t);

    const double quota = -5.0;
    const cPointR posizioni[3] = {cPointR(0, 0), cPointR(3.0, 0), cPointR(0, 3.0)};
    for (size_t c = 0; c < 3; ++c) {
        p.colonne[c].x = posizioni[c].x;
        p.colonne[c].y = posizioni[c].y;
        p.colonne[c].quote.assign(1, quota);
    }

    STRATO s;
    s.terreno = 0;
    // All three points lie at -5.0, so the stratum bottom is a horizontal plane through the three
    // column positions.
    s.piano = cPiano(cPoint3D(0, 0, quota), cPoint3D(3, 0, quota), cPoint3D(0, 3, quota));
    p.strati.Add(s);
    p.puntiStrati.Add(cPointR(1e10, 1e10));

    // The water table is switched off here, but it still keeps a depth of 1.5 for when it is
    // turned on.
    p.datiProgetto.falda = 0;
    p.falda.profondita = 1.5;
}

void CreaRilevatoDefault(Progetto& p) {
    CONDIZIONE c;
    c.SetTipo(CONDIZIONE_PERMANENTE);
    c.nome.Set("Peso proprio rilevato");
    p.condizioni.Add(c);
    cCarico peso;
    // Index 0 is the self-weight condition added above, but only when the condition list was empty
    // before the Add.
    peso.condizione = 0;
    peso.generato = 1;
    p.rilevato.carichi.Add(peso);
    p.rilevato.AggiornaPesoProprio(p.terreni);
}

void CreaFondazioniDefault(Progetto& p, int modo) {
    // Pile mode matches neither branch, so it leaves nFondazioni and fondazioni untouched.
    if (modo == MODO_SUPERFICIALI) {
        p.datiProgetto.nFondazioni = 1;
        p.fondazioni.assign(1, cGeometriaSup{});
    } else if (modo == MODO_RILEVATO) {
        p.datiProgetto.nFondazioni = 1;
        CreaRilevatoDefault(p);
    }
}

void ResetPressioniLimite(Progetto& p) {
    p.pressioniLimite.Clear();
    const cPressioneLimitePalo r = p.opzPalo.RigaPressioneLimite();
    // Every stratum gets an identical copy of the same row, so three strata give three equal rows.
    for (int i = 0; i < p.strati.Count(); ++i) p.pressioniLimite.Add(r);
}

int AllineaTerreni(Progetto& p) {
    // Strata already on soil 0 are never checked. For example, an embankment soil brought back
    // into range plus two strata naming missing soils returns 3.
    int cambiati = p.rilevato.RiportaTerreno(p.terreni) ? 1 : 0;
    for (STRATO& s : p.strati)
        if (s.terreno != 0 && !s.Terreno(p.terreni)) {
            s.terreno = 0;
            ++cambiati;
        }
    if (p.datiProgetto.modoFondazione == MODO_RILEVATO && !p.rilevato.carichi.IsEmpty())
        p.rilevato.AggiornaPesoProprio(p.terreni);
    return cambiati;
}

void AggiornaPianiStrati(Progetto& p) { AggiornaPianiStrati(p.strati, p.colonne, p.falda); }

bool GrigliaCaricoSoloStrisce(const Progetto& p) {
    if (p.datiProgetto.modoFondazione == MODO_RILEVATO) return true;
    // all_of on an empty vector is true, so a project with no foundations also counts as strips
    // only.
    return std::all_of(p.fondazioni.begin(), p.fondazioni.end(),
                       [](const cGeometriaSup& f) { return f.forma == FORMA_NASTRIFORME; });
}

void ResetProgetto(Progetto& p, int modo, int stratigrafia) {
    SetDxfLayers();
    ResetRecordProgetto(p, modo, stratigrafia);
}

void ResetRecordProgetto(Progetto& p, int modo, int stratigrafia) {
    p.datiModificati = 0;
    p.fondazioneSelezionata = 0;
    p.statoTensioni = StatoVisteTensioni();
    p.condizioneAnalisi.InitNuovoProgetto();
    p.datiProgetto.Init();
    p.datiProgetto.modoFondazione = modo;
    InitMateriali(p.materiali[0], p.materiali[1]);
    // The strata must exist before AllineaTerreni, and the soil list must be filled before
    // CreaFondazioniDefault computes the embankment's self-weight from it.
    if (stratigrafia) CreaStratigrafiaDefault(p);
    // The embankment keeps its geometry from the previous project, but its
    // soil must be one of these (before its self-weight is computed below).
    AllineaTerreni(p);
    // In pile mode this adds one default row, whatever the number of strata.
    if (modo == MODO_PALO) p.pressioniLimite.Add(cPressioneLimitePalo{});
    p.datiProve.Init();
    p.acciai.InitAcciai();
    CreaFondazioniDefault(p, modo);
    p.opzPortanza.Init();
    p.opzCedimenti.Init();
    p.opzTensioni.Init();
    p.opzBulbo.Init();
    InitTabellaPsi(p.tabellaPsi);
    p.coeffStatici.InitStatici();
    p.coeffSismici.InitSismici();
    p.coeffResistenza.Init();
    p.coeffResistenzaPali.Init();
    p.coeffRiduzionePali.Init();
    ModuloElasticoCls(p.materiali[0], p.datiProgetto, p.opzSlu);
    InitOpzDiagrammi(p.opzDiagrammi);
    p.opzAbachi.Init();
    p.opzGrafica.Init();
    p.opzSlu.InitNuovoProgetto();
    // This reads normativa, so it must come after datiProgetto.Init.
    p.opzSle.InitNuovoProgetto(p.datiProgetto.normativa);
    p.datiProgetto.nPali = 1;
    p.palo.Init();
    p.opzPalo.Init();
    p.opzTipoPalo.Init();
    p.opzArmaturaPalo.InitNuovoProgetto();
    p.opzDiagrammiPalo.InitNuovoProgetto();
    p.relFond.InitOpzRelazione();
    p.metodoCedimentiLetto = -1;
    p.fontViste.AzzeraFontViste();
    // The planes of the strata and of the water table as the editors compute
    // them, so a dialog closed without a change finds nothing changed.
    AggiornaPianiStrati(p);
}
