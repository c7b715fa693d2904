#include "model/OptionCodes.h"

#include <cstdint>
#include <new>
#include <stdexcept>

#include "model/Combination.h"
#include "model/DataFileReasons.h"
#include "model/Project.h"
#include "model/WorkPalo.h"

namespace {

// A code in [minimo, massimo] stays; any other takes `predefinito`.
class Codici {
public:
    void Entro(int32_t& codice, int32_t minimo, int32_t massimo, int32_t predefinito) {
        if (codice >= minimo && codice <= massimo) return;
        codice = predefinito;
        ++cambiati_;
    }
    // A switch of a window's check box: the box shows any value but 0
    // ticked, and every reader of it takes it so; it is stored as 1.
    void Casella(int32_t& codice) {
        if (codice == 0 || codice == 1) return;
        codice = 1;
        ++cambiati_;
    }
    template <class... T>
    void Caselle(T&... codici) {
        (Casella(codici), ...);
    }
    int Cambiati() const { return cambiati_; }

private:
    int cambiati_ = 0;
};

void CodiciProgetto(DATIPROGETTO& d, Codici& c) {
    // The design-code window shows NTC 2018 for a code it does not know.
    c.Entro(d.normativa, NORMATIVA_TA, NORMATIVA_NTC18, d.NormativaValida());
    c.Entro(d.classeCls, 0, NumClassiCls - 1, 0);
    c.Entro(d.tipoDatiCpt, 0, 1, 0);
    c.Caselle(d.falda, d.condizioniComeCombinazioni);
}

// The switches of the records that describe the project (their kinds and
// choices are ranged numbers: model/RangedFields.h).
void CaselleDati(Progetto& p, Codici& c) {
    for (int i = 0; i < p.condizioni.Count(); ++i) c.Casella(p.condizioni[i].inerziaRilevato);
    for (auto* v : {&p.combinazioniBase, &p.combinazioniCalcolo})
        for (COMBINAZIONE& k : *v) c.Casella(k.sismica);
    c.Caselle(p.palo.esistente, p.palo.rastremato);
    // A soil's Bustamante-Doix class and injection: the window shows "not
    // chosen" for one it does not know (13 classes, IRS or IGU).
    for (int i = 0; i < p.terreni.Count(); ++i) {
        c.Entro(p.terreni[i].tipoTerrenoBD, -1, 12, -1);
        c.Entro(p.terreni[i].tipoIniezione, -1, 1, -1);
    }
}

void CodiciSle(OPZIONI_SLE& o, int32_t normativa, Codici& c) {
    const OPZIONI_SLE predefinite;
    c.Entro(o.classeAmbiente, 0, 2, predefinite.classeAmbiente);
    c.Entro(o.sensibilita, 0, 1, predefinite.sensibilita);
    c.Entro(o.aderenzaMigliorata, 0, 1, predefinite.aderenzaMigliorata);
    // The rule the serviceability window sets for the design code.
    c.Entro(o.metodoFessure, 0, 2, normativa == NORMATIVA_NTC18 ? 2 : 0);
    c.Entro(o.limiteRara, 0, 3, predefinite.limiteRara);
    c.Entro(o.resistenzaTrazione, 0, 1, predefinite.resistenzaTrazione);
    c.Entro(o.momentoFessurazione, 0, 1, predefinite.momentoFessurazione);
}

void CodiciPalo(Progetto& p, Codici& c) {
    const OPZIONI_TIPO_PALO tipo;
    c.Entro(p.opzTipoPalo.geometria, 1, 2, tipo.geometria);
    c.Entro(p.opzTipoPalo.vincoloTesta, 1, 2, tipo.vincoloTesta);
    c.Entro(p.opzTipoPalo.portanza, 1, 3, tipo.portanza);
    c.Entro(p.opzTipoPalo.tipologia, 0, 1, tipo.tipologia);
    c.Entro(p.opzTipoPalo.armatura, 1, 3, tipo.armatura);
    // The section kind the checks and the report follow, and the material
    // selector: as the pile geometry and reinforcement give them (a generic
    // section, a tube, else reinforced concrete; the geometry window's
    // selector for the section).
    const int32_t sezione = p.opzTipoPalo.geometria == SEZIONE_GENERICA ? SEZIONE_GENERICA
                            : p.opzTipoPalo.armatura == 3                ? SEZIONE_TUBO
                                                                         : SEZIONE_CA;
    c.Entro(p.opzTipoPalo.ulteriore, SEZIONE_CA, SEZIONE_TUBO, sezione);
    c.Entro(p.datiProgetto.tipoMaterialePalo, 0, 2, p.opzTipoPalo.geometria == 1 ? 0 : 1);

    const OPZIONI_ARMATURA_PALO armatura;
    c.Entro(p.opzArmaturaPalo.cotThetaCalcolata, 0, 1, armatura.cotThetaCalcolata);
    c.Caselle(p.opzArmaturaPalo.minimiNTC, p.opzArmaturaPalo.gerarchia);

    const OPZIONI_PALO palo;
    OPZIONI_PALO& o = p.opzPalo;
    // -1: no method chosen yet (a new project); then the nine of the window.
    c.Entro(o.metodoVerticale, -1, 8, palo.metodoVerticale);
    c.Caselle(o.leggeAncheLaterale, o.spostamentoLimite, o.paloElastico, o.correzioneAttrito,
              o.fattoreAzioniPesoProprio, o.fattoriCorrelazione);
    c.Entro(p.opzPalo.leggePressione, 0, 2, palo.leggePressione);
    c.Entro(p.opzPalo.winklerOrizzontale, 0, 2, palo.winklerOrizzontale);
    c.Entro(p.opzPalo.pressioneLimite, 0, 2, palo.pressioneLimite);
    c.Entro(p.opzPalo.metodoPl, 0, 4, palo.metodoPl);
    const cPressioneLimitePalo riga;
    for (cPressioneLimitePalo& r : p.pressioniLimite) c.Entro(r.metodo, 0, 4, riga.metodo);

    const OPZSLU slu;
    c.Entro(p.opzSlu.dominio, 0, 1, slu.dominio);
}

void CodiciSuperficiali(Progetto& p, Codici& c) {
    const OPZPORTANZA portanza;
    OPZPORTANZA& o = p.opzPortanza;
    c.Entro(o.altezzaCuneo, 0, 1, portanza.altezzaCuneo);
    c.Entro(o.stratoEquivalente, 0, 2, portanza.stratoEquivalente);
    c.Entro(o.metodo, 0, 9, portanza.metodo);
    c.Entro(o.riduzioneSismica, 0, 2, portanza.riduzioneSismica);
    c.Entro(o.riduzioneEccentricita, 0, 2, portanza.riduzioneEccentricita);
    c.Entro(o.riduzioneRotturaLocale, 0, 2, portanza.riduzioneRotturaLocale);
    c.Caselle(o.calcoloPortanza, o.punzonamentoFalda, o.comportamentoPiastra, o.fattoriFormaInclinato);

    const OPZCEDIMENTI cedimenti;
    OPZCEDIMENTI& s = p.opzCedimenti;
    c.Entro(s.metodo, 0, 5, cedimenti.metodo);
    c.Entro(s.profonditaMassima, 0, 1, cedimenti.profonditaMassima);
    c.Entro(s.azioneCarichi, OPZCEDIMENTI::STATICI, OPZCEDIMENTI::DINAMICI, cedimenti.azioneCarichi);
    c.Entro(s.puntiCalcolo, 0, 1, cedimenti.puntiCalcolo);
    c.Caselle(s.calcoloCedimenti, s.compensata, s.metodoPerStrato);

    c.Entro(p.condizioneAnalisi.condizione, CONDIZIONEANALISI::NESSUNA, CONDIZIONEANALISI::NON_DRENATE,
            CONDIZIONEANALISI::NESSUNA);
    c.Entro(p.opzAbachi.forma, 0, 2, OPZABACHI().forma);
    c.Casella(p.opzAbachi.calcola);

    const OPZTENSIONI tensioni;
    c.Entro(p.opzTensioni.metodo, 0, 2, tensioni.metodo);
    c.Entro(p.opzTensioni.modoEstensioneZ, 0, 1, tensioni.modoEstensioneZ);
}

// The drawing options of the graphics window and of the pile diagrams.
void CodiciDisegni(Progetto& p, Codici& c) {
    OPZGRAFICA& g = p.opzGrafica;
    c.Entro(g.valoriProfiloPalo, 0, 1, 0);
    c.Caselle(g.quotaDiagrammi, g.tensioneGeostatica, g.quotaPalo, g.quotaStrati, g.descrizioneTerreni);
    OPZDIAGRAMMIPALO& d = p.opzDiagrammiPalo;
    c.Caselle(d.quotaDiagrammi, d.lineeDiagrammi, d.descrizioni, d.scalaLogaritmica);
}

// The report options: the chapter switches, the lists of combinations and
// foundations, the parts of the settlements and the charts; for the pile
// report, the sections of each group of results (0 all, 1 one every n) and
// its two kinds.
void CodiciRelazione(Progetto& p, Codici& c) {
    cRelFond& f = p.relFond;
    for (size_t k = 0; k < f.flag.size(); ++k) {
        const bool righe = k >= static_cast<size_t>(cRelFond::FlagTabella(0)) &&
                           k < static_cast<size_t>(cRelFond::FlagTabella(cRelFond::NumTabelle)) && k % 2 == 1;
        if (k <= cRelFond::soloCombSLUSLE && !righe) c.Casella(f.flag[k]);
    }
    auto elenco = [&](auto& v) {
        if (v)
            for (int32_t& x : *v) c.Casella(x);
    };
    elenco(f.combinazioni);
    elenco(f.fondazioni);
    elenco(f.opzioniCedimenti);
    elenco(f.opzioniAbachi);
    cRelPalo& r = p.relPalo;
    for (size_t k = 0; k <= cRelPalo::soloCombSLUSLE; ++k)
        if (k != 18) c.Casella(r.flag[k]);
    elenco(r.combinazioni);
    for (size_t k = 0; k < r.opzioniRisultati.size(); k += 4) {
        c.Entro(r.opzioniRisultati[k], 0, 1, cRelPalo::OpzioniRisultatiIniziali[k]);
        c.Caselle(r.opzioniRisultati[k + 2], r.opzioniRisultati[k + 3]);
    }
}

void CodiciFattori(Progetto& p, Codici& c) {
    for (COEFFPARZIALI* f : {&p.coeffStatici, &p.coeffSismici}) c.Entro(f->livelloConoscenza, 0, 2, 0);
    COEFFRIDUZIONEPALI& r = p.coeffRiduzionePali;
    c.Entro(r.indiceVerticali, 0, 6, r.IndiceVerticaliValido());
    c.Entro(p.sisma.categoriaSuolo, SUOLO_A, SUOLO_E, SUOLO_A);
    c.Entro(p.sisma.categoriaTopografica, 0, 3, 0);
}

// The type of a load condition decides its factors, that of a combination
// the factors and the checks it gets: no type can stand in for another. The
// refusal names the record, its field "Tipo" and the types the reader
// takes, with the names the windows give them (a combination's as the
// combination windows show them for this project).
void VerificaTipi(const Progetto& p) {
    for (int i = 0; i < p.condizioni.Count(); ++i) {
        const CONDIZIONE& c = p.condizioni[i];
        if (c.tipo == CONDIZIONE_PERMANENTE || c.tipo == CONDIZIONE_VARIABILE) continue;
        const NomeRecord record = NomeRecord("Condizione di carico", int64_t{i} + 1).Nome(c.nome);
        throw CodiceNonValido(RifiutoFile(MessaggioCodiceFuori(
            record.Testo(), "Tipo", c.tipo,
            {{CONDIZIONE_PERMANENTE, "Permanente"}, {CONDIZIONE_VARIABILE, "Variabile"}})));
    }
    auto combinazioni = [&p](const std::vector<COMBINAZIONE>& v, const char* nome) {
        for (size_t i = 0; i < v.size(); ++i) {
            if (v[i].tipo >= COMB_TAMM && v[i].tipo <= COMB_A1M1R3) continue;
            std::vector<CodiceAmmesso> tipi;
            COMBINAZIONE tipo;
            tipo.sismica = v[i].sismica;
            for (int32_t t = COMB_TAMM; t <= COMB_A1M1R3; ++t) {
                tipo.tipo = t;
                std::string s = tipo.GetNomeTipo(p.datiProgetto, false);
                s.erase(0, s.find_first_not_of(' '));
                tipi.push_back({t, s});
            }
            const NomeRecord record(nome, static_cast<int64_t>(i) + 1);
            throw CodiceNonValido(RifiutoFile(MessaggioCodiceFuori(record.Testo(), "Tipo", v[i].tipo, tipi)));
        }
    };
    combinazioni(p.combinazioniBase, "Combinazione di base");
    combinazioni(p.combinazioniCalcolo, "Combinazione di calcolo");
}

}  // namespace

int NormalizzaCodiciOpzioni(Progetto& p) {
    VerificaTipi(p);
    Codici c;
    CodiciProgetto(p.datiProgetto, c);
    CodiciSle(p.opzSle, p.datiProgetto.normativa, c);
    CodiciPalo(p, c);
    CodiciSuperficiali(p, c);
    CodiciFattori(p, c);
    CaselleDati(p, c);
    CodiciDisegni(p, c);
    CodiciRelazione(p, c);
    return c.Cambiati();
}

std::string MessaggioFileNonValido(const std::exception& e) {
    if (dynamic_cast<const CodiceNonValido*>(&e)) return e.what();
    // The reader names the section of any other damage (model/DataFileReasons.h):
    // what comes here was met outside a section.
    if (dynamic_cast<const std::bad_alloc*>(&e) || dynamic_cast<const std::length_error*>(&e))
        return RifiutoFile("Memoria insufficiente per leggere il file.");
    std::string motivo = e.what();
    if (dynamic_cast<const ReadError*>(&e) && !motivo.empty() && motivo[0] >= 'a' && motivo[0] <= 'z') {
        motivo[0] = static_cast<char>(motivo[0] - 'a' + 'A');
        motivo += ".";
    }
    return RifiutoFile(motivo);
}
