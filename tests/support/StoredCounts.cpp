/*
 * Lists the stored counts of a project as ConteggioSalvato entries and lets a test alter one of
 * them in the written data file. ConteggiGenerali, ConteggiRecord and ConteggiRisultati gather
 * pointers to counts in the header record, the ranged fields, the report switches, the
 * combinations, and the first settlement and pile results. DatiConConteggio writes a marker into
 * one entry's field, writes the sections, finds the marker and overwrites the count at its offset.
 * ProgettiConteggi holds the projects the tests run this over.
 */
#include "support/StoredCounts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "model/CombinationFactors.h"
#include "model/DataFile.h"
#include "model/Project.h"
#include "model/RangedFields.h"
#include "model/WorkPalo.h"
#include "support/PileReportFixtures.h"
#include "support/ResultProjects.h"
#include "support/ShallowResultFixtures.h"

namespace {
// Hands out a writable pointer to the field's storage; callers use it only after checking that the
// value is an integer.
int32_t* Intero(const NumeroLimitato& n) { return static_cast<int32_t*>(const_cast<void*>(n.valore.Indirizzo())); }
}  // namespace

std::vector<ConteggioSalvato> ConteggiGenerali(Progetto& p) {
    DATIPROGETTO& d = p.datiProgetto;
    // Every entry locates its count from the marker written into tipoFondazioneVecchio. scarto is
    // the byte offset of the count after the marker, and scritto is the field whose value must
    // already sit there.
    const struct {
        const char* nome;
        size_t scarto;
        const int32_t* scritto;
    } campi[] = {
        {"nFondazioni", 4, &d.nFondazioni},
        {"nPali", 8, &d.nPali},
        {"nCombinazioniCalcolo", 12, &d.nCombinazioniCalcolo},
        {"nTerreniVecchio", 20, &d.nTerreniVecchio},
        {"nStratiVecchio", 24, &d.nStratiVecchio},
        {"nSptVecchio", 28, &d.nSptVecchio},
        {"nCptVecchio", 32, &d.nCptVecchio},
        {"nCarichiVecchio", 41, &d.nCarichiVecchio},
        {"nCondizioniVecchio", 45, &d.nCondizioniVecchio},
        {"nErrori", 49, nullptr},  // the count of the error list, whatever the record holds
        {"nCombinazioniBase", 61, &d.nCombinazioniBase},
    };
    std::vector<ConteggioSalvato> v;
    for (const auto& c : campi)
        v.push_back({std::string("datiProgetto.") + c.nome, &d.tipoFondazioneVecchio, c.scarto, c.scritto, true});
    return v;
}

std::vector<ConteggioSalvato> ConteggiRecord(Progetto& p) {
    std::vector<ConteggioSalvato> v;
    int k = 0;
    // k numbers every ranged field, integer or not, so a field's number does not shift when
    // non-integer fields are skipped.
    PerNumeriLimitati(p, [&](NumeroLimitato& n) {
        ++k;
        if (n.valore.Intero()) v.push_back({"numero " + std::to_string(k) + ": " + n.campo->nome, Intero(n)});
    });
    v.push_back({"opzPalo.nElementi", &p.opzPalo.nElementi});
    v.push_back({"opzGrafica.nDidascalieVecchie", &p.opzGrafica.nDidascalieVecchie, 0, nullptr, true});
    // The row count of each stress table of the report follows its switch.
    for (int k = 0; k < cRelFond::NumTabelle; ++k) {
        const size_t f = static_cast<size_t>(cRelFond::FlagTabella(k));
        // The marker goes into the table's switch flag, and the count sits four bytes on as the
        // next flag, the one TuttiICapitoliSup sets to 1.
        v.push_back({"relFond, righe della tabella " + std::to_string(k + 1), &p.relFond.flag[f], 4,
                     &p.relFond.flag[f + 1], true});
    }
    // Only the first two combinations at most are listed.
    for (size_t i = 0; i < p.combinazioniCalcolo.size() && i < 2; ++i)
        v.push_back({"combinazione " + std::to_string(i + 1) + ", nTermini", &p.combinazioniCalcolo[i].nTermini});
    for (ConteggioSalvato& c : ConteggiRisultati(p)) v.push_back(c);
    return v;
}

std::vector<ConteggioSalvato> ConteggiRisultati(Progetto& p) {
    std::vector<ConteggioSalvato> v;
    // The first settlement vertical of the first foundation that has one.
    for (RISULTATI_SUP& r : p.risultati.sup) {
        for (RISCED_BASE& b : r.base) {
            if (b.nv <= 0 || b.nStrati.empty() || b.strato.empty() || b.strato[0].empty()) continue;
            v.push_back({"cedimenti, strati attraversati", &b.nStrati[0]});
            v.push_back({"cedimenti, primo strato", &b.strato[0][0]});
            break;
        }
        // The outer break stops after the first combination, whether or not it had a usable
        // vertical.
        break;
    }
    if (!p.risultati.pali.empty()) {
        cWorkPalo& palo = *p.risultati.pali.front();
        v.push_back({"palo, strati", &palo.nStrati});
        v.push_back({"palo, strisce", &palo.nStrisce});
        v.push_back({"palo, combinazione corrente", &palo.combinazioneCorrente});
        v.push_back({"palo, numero", &palo.numero});
        PerMisurePalo(palo, [&](NumeroLimitato& n) {
            if (n.valore.Intero()) v.push_back({std::string("palo: ") + n.campo->nome, Intero(n)});
        });
    }
    return v;
}

std::vector<uint8_t> DatiConConteggio(Progetto& p, const ConteggioSalvato& c, int32_t valore) {
    // A marker no record holds by chance.
    constexpr int32_t Marcatore = 0x5A3C96E1;
    // The field is restored right after writing, so the project is left unchanged and only the
    // returned bytes carry valore.
    const int32_t prima = *c.campo;
    *c.campo = Marcatore;
    std::vector<uint8_t> b = ScriviSezioni(p, ErroriAnalisi(), DisplayUnitIndex);
    *c.campo = prima;
    uint8_t m[4];
    std::memcpy(m, &Marcatore, 4);
    const auto at = std::search(b.begin(), b.end(), m, m + 4);
    if (at == b.end()) {
        EXPECT_FALSE(c.sempre) << c.nome << ": not in the data file";
        return {};
    }
    // A second match, or too few bytes after the marker for the count, returns empty, because the
    // offset would then be ambiguous or out of bounds.
    if (std::search(at + 1, b.end(), m, m + 4) != b.end() || static_cast<size_t>(b.end() - at) < c.scarto + 4) {
        ADD_FAILURE() << c.nome << ": the marker is in the data file more than once";
        return {};
    }
    uint8_t* conteggio = &*(at + static_cast<std::ptrdiff_t>(c.scarto));
    // When scritto is set, the bytes at the offset must already equal that field, which confirms
    // the offset before the overwrite.
    if (c.scritto) {
        int32_t v = 0;
        std::memcpy(&v, conteggio, 4);
        EXPECT_EQ(v, *c.scritto) << c.nome << ": not where the count is written";
    }
    std::memcpy(conteggio, &valore, 4);
    return b;
}

// Turns on every switch except soloCombSLUSLE and gives each stress table one row built around the
// first footing's position. It then sets the flag after each table's switch to 1.
void TuttiICapitoliSup(Progetto& p) {
    cRelFond& r = p.relFond;
    r.flag.fill(1);
    r.flag[cRelFond::soloCombSLUSLE] = 0;
    r.opzioniAbachi = std::array<int32_t, 6>{1, 1, 1, 1, 1, 1};
    r.opzioniCedimenti = std::array<int32_t, 4>{1, 1, 1, 1};
    const cPointR c = GeometriaFondazione(p, 0).posizione;
    const std::vector<double> righe[cRelFond::NumTabelle] = {
        {1, c.y, 2, c.x - 2, 1, 5},    {1, c.x, 2, c.y - 2, 1, 5},    {1, c.x, c.y, 1, 5},
        {1, c.y, c.x - 2, 1, 5, 1, 4}, {1, c.x, c.y - 2, 1, 5, 1, 4},
    };
    for (int k = 0; k < cRelFond::NumTabelle; ++k) {
        r.tabelle[static_cast<size_t>(k)] = {righe[k]};
        r.flag[static_cast<size_t>(cRelFond::FlagTabella(k) + 1)] = 1;
    }
}

// The list is built once, on the first call. The two pile projects skip TuttiICapitoliSup.
const std::vector<ProgettoConteggi>& ProgettiConteggi() {
    auto tutti = [](std::unique_ptr<Progetto> p) {
        TuttiICapitoliSup(*p);
        return p;
    };
    static const std::vector<ProgettoConteggi> progetti = {
        {"plinti", [=] { return tutti(ProgettoFondazioniRisultati(FondazioniTipo())); }},
        {"cedimenti per strato",
         [=] {
             return tutti(ProgettoCedimentiFixture({.nFondazioni = 2,
                                                    .combinazioni = {COMB_A1, COMB_SLER},
                                                    .perStrato = true,
                                                    .metodiStrati = {CEDIMENTO_EDOMETRICO, CEDIMENTO_ELASTICO},
                                                    .verticali = 5}));
         }},
        {"rilevato", [=] { return tutti(ProgettoRilevatoRisultati()); }},
        {"palo", [] { return ProgettoPaloRisultati(true); }},
        {"pali", [] { return ProgettoPaliRelazione(); }},
    };
    return progetti;
}
