// Schmertmann and Burland-Burbidge settlement results of the shallow report.
#include <algorithm>
#include <string>

#include "core/Utility.h"
#include "model/CombinationFactors.h"
#include "model/Project.h"
#include "report/CFormat.h"
#include "report/RelazioneSup.h"
#include "report/RelazioneSupRisultati.h"
#include "report/RtfText.h"
#include "report/Table.h"

namespace {

// The constants and the per-row columns of the Schmertmann record.
using S = RISCED_SCHMERTMANN;

// Uses the pointer-to-member to pick one per-foundation vector (schmertmann or burland) from the
// results of combination j. Returns null when the combination has no results or f is outside that
// vector, so the callers below can print a dashed row instead.
template <typename T>
const T* Record(const Progetto& p, std::vector<T> RISULTATI_SUP::*slot, int j, int f) {
    const RISULTATI_SUP* r = RisultatiCombinazione(p, j);
    if (!r || f < 0 || static_cast<size_t>(f) >= (r->*slot).size()) return nullptr;
    return &(r->*slot)[static_cast<size_t>(f)];
}

std::string ColonnaCpt(const RISCED_SCHMERTMANN& s, size_t colonna, int k, TipoUnita kind) {
    const std::vector<double>& v = s.colonne[colonna];
    // A row index beyond this column's length gives "--", so columns of unequal length never read
    // past their end. A non-finite value also gives "--" through Valore.
    if (k < 0 || static_cast<size_t>(k) >= v.size()) return "--";
    return Valore(v[static_cast<size_t>(k)], kind, 2);
}

// A constant of the record, "--" when the record does not hold it (one read
// from a data file).
std::string CostanteCpt(const RISCED_SCHMERTMANN& s, S::IndiceCostante k, TipoUnita kind) {
    // Costante reports through its return value whether v was filled. On a false return "--" is
    // printed, so this initial zero never shows.
    double v = 0;
    return s.Costante(k, v) ? Valore(v, kind, 2) : std::string("--");
}
// Same as CostanteCpt but without a unit, as a plain number with two decimals. It is used for the
// ξ and C1 cells.
std::string NumeroCpt(const RISCED_SCHMERTMANN& s, S::IndiceCostante k) {
    double v = 0;
    return s.Costante(k, v) ? Numero(v) : std::string("--");
}

}  // namespace

// For each printed foundation, writes its name, then the method data read from combination 0.
// Then, for each combination that passes the SLE filter, it writes two tables: a summary row, and
// one row per CPT row with depth, qc, Iz, E and settlement. The legend is written once, before the
// first foundation.
void RelazioneZORQ::WriteCedimentiSchmertmann() {
    const Progetto& p = progetto;
    // Any mode other than MODO_SUPERFICIALI takes the levee wording for the B', L' and C1 legend
    // lines.
    const bool rilevato = p.datiProgetto.modoFondazione != MODO_SUPERFICIALI;
    WriteHeading(english ? "Single layer settlements details" : "Dettagli sui cedimenti dei singoli strati", 2, true);
    const RigaLegenda Bf{"\\par B'\\tab effective foundation base (with reduction) in %s",
                         "\\par B'\\tab base della fondazione ridotta espresso in %s", LUNG1};
    const RigaLegenda Lf{"\\par L'\\tab effective foundation length (with reduction) in %s",
                         "\\par L'\\tab lunghezza della fondazione ridotta espresso in %s", LUNG1};
    const RigaLegenda Br{"\\par B'\\tab effective levee base (with reduction) in %s",
                         "\\par B'\\tab base del rilevato ridotta espresso in %s", LUNG1};
    const RigaLegenda Lr{"\\par L'\\tab effective levee length (with reduction) in %s",
                         "\\par L'\\tab lunghezza del rilevato ridotta espresso in %s", LUNG1};
    const RigaLegenda C1f{"\\par C{\\sub 1}\\tab coefficient which depends on the foundation depth",
                          "\\par C{\\sub 1}\\tab coeff. che tiene conto dell'affondamento relativo della fondazione"};
    const RigaLegenda C1r{"\\par C{\\sub 1}\\tab coefficient which depends on the levee foundation depth",
                          "\\par C{\\sub 1}\\tab coeff. che tiene conto dell'affondamento relativo del rilevato"};
    ScriviLegenda(
        *this,
        {{"\\par cmb\\tab combination identification number", "\\par cmb\\tab numero d'ordine della combinazione"},
         {"\\par w{\\sub i}\\tab initial settlement in %s", "\\par w{\\sub i}\\tab cedimento iniziale espresso in %s",
          LUNG2},
         {"\\par w{\\sub f}\\tab final settlement in %s", "\\par w{\\sub f}\\tab cedimento finale espresso in %s", LUNG2},
         rilevato ? Br : Bf,
         rilevato ? Lr : Lf,
         {"\\par H\\tab compressible layer thickness in %s", "\\par H\\tab spessore strato compressibile espresso in %s",
          LUNG1},
         {"\\par {\\f1 s}{\\sub vi}\\tab effective vertical stress at maximum influence factor depth %s",
          "\\par {\\f1 s}{\\sub vi}\\tab tensione verticale efficace alla profondità del massimo fattore di influenza "
          "espressa in %s",
          PRESS1},
         {"\\par q\\tab pressure at foundation level in %s", "\\par q\\tab pressione al piano di posa espressa in %s",
          PRESS1},
         {"\\par q'\\tab effective net pressure at foundation level in %s",
          "\\par q'\\tab pressione efficace netta espresso in %s", PRESS1},
         {"\\par {\\f1 x}\\tab shape coefficient", "\\par {\\f1 x}\\tab Coefficiente di forma"},
         rilevato ? C1r : C1f,
         {"\\par f{\\sub s}\\tab Shape correction factor", "\\par f{\\sub s}\\tab fattore correttivo della forma"}});

    const OPZCEDIMENTI& opz = p.opzCedimenti;
    // Both counts are already clamped to what the project holds, so the loops never exceed the
    // stored combinations.
    const int nf = FondazioniRelazione(p), nc = CombinazioniRelazione(p);
    for (int i = 0; i < nf; ++i) {
        if (!FondazioneStampata(p, i)) continue;
        // The geometry gives the printed name and the depth D used below for H.
        const cGeometriaSup G = GeometriaFondazione(p, i);
        Printf("{\\b %s}\\par ", EscapeRtf(G.nome.Str()).c_str());
        // The method data come from the first calculation combination.
        const RISCED_SCHMERTMANN* r0 = Record(p, &RISULTATI_SUP::schmertmann, 0, i);
        // When combination 0 has no record for this foundation, or the record lacks a constant,
        // "--" is printed and the header still appears.
        const std::string sv0 = r0 ? CostanteCpt(*r0, S::SIGMAV0, PRESS1) : std::string("--");
        const std::string c2 = r0 ? CostanteCpt(*r0, S::C2, UDIM) : std::string("--");
        if (english) {
            // The time is printed straight from the options with two decimals, with no unit
            // conversion.
            Printf("\\par Long life settlement was computed at:\\tab t = %.2f [years]", opz.tempoSchmertmann);
            Printf("\\par Geostatic pressure at foundation level:\\tab \\tab {\\f1 s}{\\sub v0} = %s %s", sv0.c_str(),
                   UnitLabel(PRESS1).c_str());
            Printf("\\par Second settlement coefficient:\\tab C{\\sub 2} = %s\\par", c2.c_str());
        } else {
            Printf("\\par I cedimenti a lungo termine sono calcolati a:\\tab t = %.2f [anni]", opz.tempoSchmertmann);
            Printf("\\par La pressione geostatica al piano di posa è:\\tab \\tab {\\f1 s}{\\sub v0} = %s %s",
                   sv0.c_str(), UnitLabel(PRESS1).c_str());
            Printf("\\par Coefficiente che tiene conto del cedimento secondario:\\tab C{\\sub 2} = %s\\par",
                   c2.c_str());
        }
        Write("\\par ");
        // Each printed combination gets its own pair of tables. With three printed combinations, a
        // foundation gets six tables.
        for (int j = 0; j < nc; ++j) {
            if (!CombinazioneStampataSLE(p, j)) continue;
            const RISCED_SCHMERTMANN* r = Record(p, &RISULTATI_SUP::schmertmann, j, i);
            TABLE t;
            // Each of the two strings has one letter per column, so both must stay 11 letters long
            // while there are 11 columns.
            t.SetColumns(11, "CCCCCCCCCCC", "CRRRRRRRRRR");
            t.SetWidths({10, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12});
            // Cells are separated by '#'. This header has 11 cells, matching the column count.
            t.WriteHeaderRow(*this, "cmb#w{\\sub i}#w{\\sub f}#B'#L'#H#{\\f1 s}{\\sub vi}#q#q'#{\\f1 x}#C{\\sub 1}");
            // The cmb, ξ and C1 cells carry no unit and are left blank.
            t.WriteUnitsRow(*this, FormatC(" #%s#%s#%s#%s#%s#%s#%s#%s# # ", UnitLabel(LUNG2).c_str(),
                                           UnitLabel(LUNG2).c_str(), UnitLabel(LUNG1).c_str(),
                                           UnitLabel(LUNG1).c_str(), UnitLabel(LUNG1).c_str(),
                                           UnitLabel(PRESS1).c_str(), UnitLabel(PRESS1).c_str(),
                                           UnitLabel(PRESS1).c_str()));
            if (r) {
                // The depth the influence diagram reaches, or the assigned
                // depth under the foundation plane when that is deeper.
                double H = 0;
                std::string h = "--";
                if (r->Costante(S::IZ2_Z, H)) {
                    // With profonditaMassima zero, an IZ2_Z of 3.0, D of 1.0 and h of 2.5 give H =
                    // max(3.0, 1.0 + 2.5) = 3.5.
                    if (opz.profonditaMassima == 0) H = MaxDouble(H, G.D + opz.h);
                    h = Valore(H, LUNG1, 2);
                }
                // Combinations are numbered from 1 in the report, so index j prints as j + 1.
                t.WriteRow(*this, FormatC("%d#%s#%s#%s#%s#%s#%s#%s#%s#%s#%s", j + 1,
                                          Valore(r->CedimentoIniziale(), LUNG2, 2).c_str(),
                                          Valore(r->CedimentoFinale(), LUNG2, 2).c_str(),
                                          CostanteCpt(*r, S::B, LUNG1).c_str(), CostanteCpt(*r, S::L, LUNG1).c_str(),
                                          h.c_str(), CostanteCpt(*r, S::SIGMAVI, PRESS1).c_str(),
                                          CostanteCpt(*r, S::Q, PRESS1).c_str(),
                                          CostanteCpt(*r, S::QNETTA, PRESS1).c_str(), NumeroCpt(*r, S::XI).c_str(),
                                          NumeroCpt(*r, S::C1).c_str()));
            } else {
                // A combination without a record still gets a dashed row, so its number appears in
                // the report.
                t.WriteRow(*this, FormatC("%d#--#--#--#--#--#--#--#--#--#--", j + 1));
            }
            // The table is closed here because the same TABLE object is set up again below with
            // seven columns.
            t.WriteEnd(*this);

            t.SetColumns(7, "CCCCCCC", "CRRRRRR");
            t.SetWidths({10, 12, 12, 12, 12, 12, 12});
            t.WriteHeaderRow(*this, "n°#{\\f1 D}z#q{\\sub c}#z#Iz#E#{\\f1 D}w");
            t.WriteUnitsRow(*this, FormatC(" #%s#%s#%s# #%s#%s", UnitLabel(LUNG1).c_str(), UnitLabel(PRESS1).c_str(),
                                           UnitLabel(LUNG1).c_str(), UnitLabel(PRESS1).c_str(),
                                           UnitLabel(LUNG2).c_str()));
            // One row per CPT row, as far as the stored columns reach.
            int righe = p.cpt.Count();
            // The row count is the smallest of the CPT row count and every stored column length.
            // For example, 40 CPT rows with columns of 38 values give 38 rows. With no record,
            // only the header and units rows are written.
            if (r)
                for (const auto& col : r->colonne) righe = std::min(righe, static_cast<int>(col.size()));
            else
                righe = 0;
            for (int k = 0; k < righe; ++k) {
                double dz = 0;
                // DeltaZ reports through its return value whether dz was filled from the CPT data.
                // A false return prints "--".
                const std::string Dz = r->DeltaZ(k, p.cpt, dz) ? Valore(dz, LUNG1, 2) : std::string("--");
                t.WriteRow(*this, FormatC("%d#%s#%s#%s#%s#%s#%s", k + 1, Dz.c_str(),
                                          ColonnaCpt(*r, S::QC, k, PRESS1).c_str(),
                                          ColonnaCpt(*r, S::ZETA, k, LUNG1).c_str(),
                                          ColonnaCpt(*r, S::IZ, k, UDIM).c_str(), ColonnaCpt(*r, S::E, k, PRESS1).c_str(),
                                          ColonnaCpt(*r, S::W, k, LUNG2).c_str()));
            }
            t.WriteEnd(*this);
        }
        // The stop window is polled once per foundation, after all of its combinations. A stop
        // returns at once and leaves the chapter cut short.
        if (RelazioneFermata()) return;
    }
}

// Writes the Burland results for each printed foundation: a header with the method data read from
// combination 0, then one table with one row per printed SLE combination. Unlike the Schmertmann
// chapter, it writes no per-row detail table.
void RelazioneZORQ::WriteCedimentiBurland() {
    const Progetto& p = progetto;
    WriteHeading(english ? "Single layer settlements details" : "Dettagli sui cedimenti dei singoli strati", 2, true);
    Write(english ? "\\par Settlement calculation was done with the Burland method."
                  : "\\par Il calcolo dei cedimenti è stato eseguito con il metodo di Burland.");
    ScriviLegenda(
        *this,
        {{"\\par cmb\\tab Combination identification number", "\\par cmb\\tab numero d'ordine della combinazione"},
         {"\\par w{\\sub i}\\tab Initial settlement in %s", "\\par w{\\sub i}\\tab cedimento iniziale espresso in %s",
          LUNG2},
         {"\\par w{\\sub f}\\tab Final settlement in %s", "\\par w{\\sub f}\\tab cedimento finale espresso in %s", LUNG2},
         {"\\par B'\\tab Effective foundation base in %s", "\\par B'\\tab base della fondazione ridotta espresso in %s",
          LUNG1},
         {"\\par L'\\tab Effective foundation length in %s",
          "\\par L'\\tab lunghezza della fondazione ridotta espresso in %s", LUNG1},
         {"\\par H\\tab compressible layer thickness in %s", "\\par H\\tab spessore strato compressibile espresso in %s",
          LUNG1},
         {"\\par N{\\sub AV}\\tab average value of N{\\sub SPT}", "\\par N{\\sub AV}\\tab media dei valori N{\\sub SPT}"},
         {"\\par I{\\sub C}\\tab compressibility index", "\\par I{\\sub C}\\tab indice di compressibilità"},
         {"\\par Z{\\sub i}\\tab Depth of interest in %s", "\\par Z{\\sub i}\\tab profondità significativa espresso in %s",
          LUNG1},
         {"\\par q'\\tab effective pressure in %s", "\\par q'\\tab pressione efficace lorda espresso in %s", PRESS1},
         {"\\par f{\\sub H}\\tab compressible thickness correction factor",
          "\\par f{\\sub H}\\tab fattore correttivo dello spessore compressibile"},
         {"\\par f{\\sub s}\\tab Shape correction factor", "\\par f{\\sub s}\\tab fattore correttivo della forma"}});

    const OPZCEDIMENTI& opz = p.opzCedimenti;
    const int nf = FondazioniRelazione(p), nc = CombinazioniRelazione(p);
    for (int i = 0; i < nf; ++i) {
        if (!FondazioneStampata(p, i)) continue;
        const cGeometriaSup G = GeometriaFondazione(p, i);
        Printf("{\\b %s}", EscapeRtf(G.nome.Str()).c_str());
        Write("\\par");
        // As in the Schmertmann chapter, the header values come from combination 0. A missing
        // record prints "--".
        const RISCED_BURLAND* r0 = Record(p, &RISULTATI_SUP::burland, 0, i);
        const std::string sv0 = r0 ? Valore(r0->sigmaIniziale, PRESS1, 2) : std::string("--");
        const std::string ft = r0 ? Valore(r0->ft, UDIM, 2) : std::string("--");
        // Any load action other than STATICI takes the dynamic wording.
        const bool statici = opz.azioneCarichi == OPZCEDIMENTI::STATICI;
        if (english) {
            Printf("\\par Long life settlement are computed at :\\tab t = %.2f [years]", opz.tempoBurland);
            Write(statici ? "\\par Load conditions are STATICS, con:\\tab \\tab "
                          : "\\par Load conditions are DINAMICS, con:\\tab \\tab ");
            // R and R3 come from the settlement options, not from the stored record, so they are
            // the same for every foundation.
            Printf("R = %.2f\\tab R{\\sub 3} = %.2f", opz.CoeffRt(), opz.CoeffR3());
            Printf("\\par Geostatic pressure at foundation level is :\\tab \\tab {\\f1 s}{\\sub v0} = %s %s",
                   sv0.c_str(), UnitLabel(PRESS1).c_str());
            Printf("\\par Viscous settlement correction factor :\\tab f{\\sub t} = %s\\par", ft.c_str());
        } else {
            Printf("\\par I cedimenti a lungo termine sono calcolati a:\\tab t = %.2f [anni]", opz.tempoBurland);
            Write(statici ? "\\par I carichi sono CARICHI STATICI, con:\\tab \\tab "
                          : "\\par I carichi sono CARICHI DINAMICI, con:\\tab \\tab ");
            Printf("R = %.2f\\tab R{\\sub 3} = %.2f", opz.CoeffRt(), opz.CoeffR3());
            Printf("\\par La pressione geostatica al piano di posa è:\\tab \\tab {\\f1 s}{\\sub v0} = %s %s",
                   sv0.c_str(), UnitLabel(PRESS1).c_str());
            Printf("\\par Il fattore correttivo che tiene conto della componente viscosa dei cedimenti è:\\tab "
                   "f{\\sub t} = %s\\par",
                   ft.c_str());
        }
        Write("\\par ");
        // A single table per foundation collects every printed combination as one row.
        TABLE t;
        t.SetColumns(12, "CCCCCCCCCCCC", "CRRRRRRRRRRR");
        t.SetWidths({10, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12});
        t.WriteHeaderRow(*this,
                         "cmb#w{\\sub i}#w{\\sub f}#B'#L'#H#N{\\sub AV}#I{\\sub C}#Z{\\sub i}#q'#f{\\sub H}#f{\\sub s}");
        // H, B', L' and Z_i take length units and q' a pressure unit. The remaining cells carry no
        // unit and stay blank, giving 12 cells to match the header.
        t.WriteUnitsRow(*this, FormatC(" #%s#%s#%s#%s#%s# # #%s#%s# # ", UnitLabel(LUNG2).c_str(),
                                       UnitLabel(LUNG2).c_str(), UnitLabel(LUNG1).c_str(), UnitLabel(LUNG1).c_str(),
                                       UnitLabel(LUNG1).c_str(), UnitLabel(LUNG1).c_str(), UnitLabel(PRESS1).c_str()));
        for (int j = 0; j < nc; ++j) {
            if (!CombinazioneStampataSLE(p, j)) continue;
            const RISCED_BURLAND* r = Record(p, &RISULTATI_SUP::burland, j, i);
            // A missing record gives a row of eleven dashed cells and moves on to the next
            // combination.
            if (!r) {
                t.WriteRow(*this, FormatC("%d#--#--#--#--#--#--#--#--#--#--#--", j + 1));
                continue;
            }
            // H is printed as the depth span of the record. For example, a zmax of 6.0 and a zmin
            // of 1.5 print 4.5. Ic is printed with four decimals, and the other unitless values
            // with two.
            t.WriteRow(*this, FormatC("%d#%s#%s#%s#%s#%s#%s#%s#%s#%s#%s#%s", j + 1, Valore(r->Wi, LUNG2, 2).c_str(),
                                      Valore(r->Wf, LUNG2, 2).c_str(), Valore(r->B, LUNG1, 2).c_str(),
                                      Valore(r->L, LUNG1, 2).c_str(), Valore(r->zmax - r->zmin, LUNG1, 2).c_str(),
                                      Numero(r->Nav).c_str(), Numero(r->Ic, 4).c_str(), Valore(r->zi, LUNG1, 2).c_str(),
                                      Valore(r->qp, PRESS1, 2).c_str(), Numero(r->fH).c_str(), Numero(r->fs).c_str()));
        }
        // The table is closed once, after every combination, before the stop poll.
        t.WriteEnd(*this);
        // Polled once per foundation. A stop returns at once and leaves the chapter cut short.
        if (RelazioneFermata()) return;
    }
}
