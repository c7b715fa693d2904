/*
 * Reads an older data file into a project, section by section, in a fixed order: header, general
 * data, units, general record, tests, soils, stratigraphy, seismic data, then the pile block or
 * the shallow/embankment block, conditions, combinations, coefficients, display options and
 * reports. One Lettura carries the reader, the project, the format and the build date through
 * every step. It also holds two things that pass from one section to a later one: the per-stratum
 * values of format 9 and the count of format-9 calculation combinations. List counts from the
 * general record go through Conta against the bytes left before anything is allocated. The results
 * gate at the end decides whether stored results follow.
 */
#include "model/DataFileOlder.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/Sinks.h"
#include "model/DataFile.h"
#include "model/DataFileReasons.h"
#include "model/DataHeader.h"
#include "model/OlderBlocks.h"

namespace {

// Build dates at which the layout of a section changed (a file built before
// the date has the older form).
constexpr int32_t DataTipoFondazione = 20080107;      // mode from the old foundation kind
// Every date here is tested through Lettura::Prima with a strict less-than, so a file built on the
// date itself already has the newer form.
constexpr int32_t DataFineVecchia = 20070119;         // nothing after the factor blocks
constexpr int32_t DataFineVecchiaPali = 20070216;     // the same for pile files
constexpr int32_t DataModuloCls = 20091020;           // concrete modulus from Rck
constexpr int32_t DataAltezzaRilevatoOk = 20100209;
constexpr int32_t DataFondazioniCircolari = 20110910;
constexpr int32_t DataDidascalie = 20150228;
constexpr int32_t DataSle64 = 20151113;
constexpr int32_t DataAbachi = 20160426;
constexpr int32_t DataAreaTaglio = 20160524;
constexpr int32_t DataOpzPalo232 = 20170912;
constexpr int32_t DataBDNeiTerreni = 20180315;        // soils, materials, SLU and resistance factors
constexpr int32_t DataStrati296 = 20180326;
constexpr int32_t DataNTC18Pali = 20180411;
constexpr int32_t DataCondizioni = 20190606;
constexpr int32_t DataResistenzaSismica = 20190611;
constexpr int32_t DataCedimentiCircolari = 20191114;
constexpr int32_t DataFessurazione = 20200720;
constexpr int32_t DataStrumentoBD = 20201217;
constexpr int32_t DataCoeffParziali184 = 20221123;
constexpr int32_t DataAcciai64 = 20221213;

// One older file being read: its format, build date and what the conversion
// keeps between sections.
struct Lettura {
    // Shared by every step, so each section starts where the previous one stopped; the order of
    // the calls in LeggiSezioniVecchie is the order of the bytes.
    BinaryReader& r;
    Progetto& p;
    // Only compared against 10 and 12, so any value below 10 is read as format 9.
    int formato;
    // The build date from the header (testata.dataVersione), compared with the constants above
    // through Prima.
    int32_t data;
    AvvisiLettura& avvisi;            // shown once the whole file is read and taken
    // Filled by LeggiStratigrafia, one slot per stratum in stratum order. It is moved into the
    // soils only for format-9 pile files with vertical method 7, and cleared after the foundation
    // block in every case.
    std::vector<ValoriBD> bdStrati;   // format 9: the Bustamante-Doix values of each stratum
    int32_t combinazioniVecchie = 0;  // format 9: the calculation combinations set aside

    // For example, data 20071231 against DataFineVecchia gives false, so the display sections are
    // read.
    bool Prima(int32_t d) const { return data < d; }
};

// A count `campo` of the general record, which must fit in the bytes left,
// each item taking `minimo` bytes.
int32_t Conta(int32_t n, const BinaryReader& r, size_t minimo, const char* campo) {
    // Returns n unchanged when 0 <= n <= r.Capienza(minimo); otherwise it throws CodiceNonValido
    // naming the record "Progetto" and this field.
    return ConteggioAmmesso(n, r, minimo, "Progetto", campo);
}

// Codes other than 2, 3 and 4 give an empty name.
std::string NomeNormativaVecchia(int32_t normativa) {
    switch (normativa) {
    case 2: return "OPCM_3274 - DA1";
    case 3: return "OPCM_3274 - DA2";
    case 4: return "NTC_2005";
    default: return "";
    }
}

// Old layouts (below 12) go through LeggiDatiProgettoVecchio and always get
// condizioniComeCombinazioni = 0; format 12 uses the current reader with the build date.
void LeggiGenerale(Lettura& l) {
    DATIPROGETTO& dp = l.p.datiProgetto;
    LeggiSezione(NomeRecord("Progetto"), [&] {
        if (l.formato < 12) {
            LeggiDatiProgettoVecchio(l.r, dp, l.formato, l.data);
            dp.condizioniComeCombinazioni = 0;
        } else {
            dp.Read(l.r, l.data);
        }
    });
    if (l.formato < 10) {
        dp.tipoMaterialePalo = 0;
        if (dp.normativa > NORMATIVA_SLU96) {
            // The name is built before normativa is overwritten at the next step, so the warning
            // names the standard the file used.
            l.avvisi.push_back({"Il file è stato analizzato con la normativa " + NomeNormativaVecchia(dp.normativa) +
                                    ".\nReimpostare la normativa con i relativi coefficienti parziali sulle azioni "
                                    "e sui parametri geotecnici.",
                                MB_OK | MB_ICONWARNING});
            dp.normativa = NORMATIVA_TA;
        }
        // Saved before being zeroed because LeggiCombinazioni still needs this count to skip the
        // format-9 combinations in the stream; the zeroed counts and analisiEseguita make the
        // combinations and results be produced anew.
        l.combinazioniVecchie = dp.nCombinazioniCalcolo;
        dp.nCombinazioniCalcolo = 0;
        dp.nCombinazioniBase = 0;
        dp.analisiEseguita = 0;
    }
    // Before this date only the old foundation kind is stored, so the mode is derived from it.
    if (l.Prima(DataTipoFondazione)) {
        dp.modoFondazione = ModoDaTipoFondazioneVecchio(dp.tipoFondazioneVecchio);
        dp.modoVecchio = 0;
    }
    // Must hold before LeggiSezioniVecchie picks the pile or shallow block by modoFondazione; an
    // out-of-range mode becomes a refusal here.
    VerificaModoFondazione(dp.modoFondazione);
}

// Format 12 stores each test with its own count. Older formats take the counts from the general
// record, checked against the bytes left.
void LeggiProve(Lettura& l) {
    Progetto& p = l.p;
    const DATIPROGETTO& dp = p.datiProgetto;
    if (l.formato >= 12) {
        LeggiSezione(NomeRecord("Prova S.P.T."), [&] { p.spt.Read(l.r, "numero di righe"); });
        LeggiSezione(NomeRecord("Prova C.P.T."), [&] { p.cpt.Read(l.r, "numero di righe"); });
        return;
    }
    const int32_t nSpt = Conta(dp.nSptVecchio, l.r, PROVASPT::FileSize, "Numero di righe della prova S.P.T.");
    // Both lists are built locally and moved in only after both reads succeed, so a failure
    // partway leaves p.spt and p.cpt untouched.
    Lista<PROVASPT> spt(nSpt);
    for (PROVASPT& s : spt) s.Read(l.r);
    const int32_t nCpt = Conta(dp.nCptVecchio, l.r, PROVACPT::FileSize, "Numero di righe della prova C.P.T.");
    Lista<PROVACPT> cpt(nCpt);
    for (PROVACPT& c : cpt) c.Read(l.r);
    p.spt = std::move(spt);
    p.cpt = std::move(cpt);
}

// An old file with a zero soil count falls to the counted read, like format 12. After the read,
// each soil is adjusted by build date.
void LeggiTerreni(Lettura& l) {
    Progetto& p = l.p;
    const int32_t nVecchi = p.datiProgetto.nTerreniVecchio;
    if (l.formato < 12 && nVecchi != 0) {
        const int32_t n = Conta(nVecchi, l.r, DimensioneTerrenoVecchio(l.formato, l.data), "Numero di terreni");
        Lista<TERRENOBASE> terreni;
        for (int32_t i = 0; i < n; ++i) terreni.Add(LeggiTerrenoVecchio(l.r, p.terrenoDefault, l.formato, l.data));
        p.terreni = std::move(terreni);
    } else {
        p.terreni.Read(l.r, "numero di terreni");
    }
    for (TERRENOBASE& t : p.terreni) {
        // Only format-12 files are compacted; format 9 and 10 soils come from LeggiTerrenoVecchio
        // instead.
        if (l.formato == 12 && l.Prima(DataBDNeiTerreni)) CompattaGradientiTerreno(t);
        if (l.Prima(DataStrumentoBD)) CompletaTerrenoBD(t);
    }
}

void LeggiStratigrafia(Lettura& l) {
    Progetto& p = l.p;
    // Clears the depths of the columns before either layout refills them.
    FreeQuoteColonne(p.colonne);
    if (l.formato < 12) {
        const BinaryReader& r = l.r;
        // Each stratum takes three depths and its 184-byte record.
        const int32_t n = Conta(p.datiProgetto.nStratiVecchio, r, 3 * 8 + 184, "Numero di strati");
        // The 72-byte record holds x and y of three columns as doubles 24 bytes apart; for
        // example, column 2 takes x at offset 48 and y at 56.
        const RecordVecchio colonne(l.r, 72);
        for (size_t c = 0; c < 3; ++c) {
            p.colonne[c].x = colonne.D(24 * c);
            p.colonne[c].y = colonne.D(24 * c + 8);
        }
        // Each column then takes n depths, one per stratum, in file order.
        for (cColonnaStrati& c : p.colonne) {
            c.quote.assign(static_cast<size_t>(n), 0.0);
            for (double& q : c.quote) q = l.r.ReadDouble();
        }
        Lista<STRATO> strati;
        // Sized to n before the strata are read so that each LeggiStratoVecchio writes the slot of
        // its own stratum.
        l.bdStrati.assign(static_cast<size_t>(n), ValoriBD{});
        for (int32_t i = 0; i < n; ++i) strati.Add(LeggiStratoVecchio(l.r, l.formato, l.bdStrati[static_cast<size_t>(i)]));
        p.strati = std::move(strati);
        p.puntiStrati.Clear();
        // Each old stratum gets one point with both coordinates 1e10, so puntiStrati has exactly n
        // entries like the strata.
        for (int32_t i = 0; i < n; ++i) p.puntiStrati.Add(cPointR(1e10, 1e10));
    } else {
        if (l.Prima(DataStrati296)) {
            // Before DataStrati296, strata are 264-byte records read by LeggiStrato264 after a
            // count checked against that size.
            const int32_t n = l.r.ReadCount(264, "numero di strati");
            Lista<STRATO> strati;
            for (int32_t i = 0; i < n; ++i) strati.Add(LeggiStrato264(l.r));
            p.strati = std::move(strati);
        } else {
            p.strati.Read(l.r, "numero di strati");
        }
        p.puntiStrati.Read(l.r, "numero di punti");
        // The columns need the strata count, so they are read after the strata.
        for (cColonnaStrati& c : p.colonne) c.Read(l.r, p.strati.Count());
    }
    if (p.datiProgetto.falda) {
        LeggiSezione(NomeRecord("Falda"), [&] {
            if (l.formato < 12) {
                // Of the old 120-byte water-table record, only the depth at offset 0 is kept.
                const RecordVecchio falda(l.r, 120);
                p.falda.profondita = falda.D(0);
            } else {
                p.falda.Read(l.r);
            }
        });
    }
    // Runs last, once strata, columns and water table are all in place.
    AggiornaPianiStrati(p);
}

// The old load records of formats 9 and 10, given to the foundations, the
// pile or the embankment.
void LeggiCarichiVecchi(Lettura& l) {
    Progetto& p = l.p;
    DATIPROGETTO& dp = p.datiProgetto;
    // With no old loads (or in format 12), the loads already held by the foundations, pile or
    // embankment are left as they are.
    if (l.formato >= 12 || dp.nCarichiVecchio == 0) return;
    // Each old load takes at least 120 bytes.
    const int32_t n = Conta(dp.nCarichiVecchio, l.r, 120, "Numero di carichi");
    if (dp.modoFondazione == MODO_SUPERFICIALI)
        for (cGeometriaSup& f : p.fondazioni) f.carichi.Clear();
    if (dp.modoFondazione == MODO_PALO) p.palo.carichi.Clear();
    for (int32_t i = 0; i < n; ++i) {
        const NomeRecord carico("Carico", int64_t{i} + 1);
        // Set by LeggiCaricoVecchio to the zero-based foundation the load belongs to.
        int32_t fondazione = 0;
        cCarico c;
        LeggiSezione(carico, [&] { c = LeggiCaricoVecchio(l.r, fondazione); });
        if (dp.modoFondazione == MODO_SUPERFICIALI) {
            cGeometriaSup* f = p.Fondazione(fondazione);
            // An index with no foundation is refused; MessaggioNumeroFuori shows it one-based, so
            // index 3 with 2 foundations reads "Fondazione = 4 fuori dai limiti ammessi [1..2]".
            if (!f)
                throw CodiceNonValido(RifiutoFile(MessaggioNumeroFuori(carico.Testo(), "Fondazione", fondazione,
                                                                       static_cast<int64_t>(p.fondazioni.size()))));
            f->carichi.Add(c);
        } else if (dp.modoFondazione == MODO_PALO) {
            p.palo.carichi.Add(c);
        } else {
            // Embankment loads are marked generated, and each one overwrites entry 0, so of
            // several old loads only the last remains there.
            c.generato = 1;
            if (p.rilevato.carichi.IsEmpty())
                p.rilevato.carichi.Add(c);
            else
                p.rilevato.carichi[0] = c;
        }
    }
    // The embankment's first load is its self-weight, computed from its soil
    // as after every read of the embankment.
    if (dp.modoFondazione == MODO_RILEVATO) p.rilevato.AggiornaPesoProprio(p.terreni);
}

void LeggiBloccoSupVecchio(Lettura& l) {
    Progetto& p = l.p;
    DATIPROGETTO& dp = p.datiProgetto;
    if (dp.modoFondazione == MODO_SUPERFICIALI) {
        // Foundations are read into a local vector and moved in only after all of them and the
        // circular check succeed.
        const int32_t n = Conta(dp.nFondazioni, l.r, cGeometriaSup::FileSizeMinimo, "Numero di fondazioni");
        std::vector<cGeometriaSup> fondazioni;
        for (int32_t i = 0; i < n; ++i) {
            LeggiSezione(NomeRecord("Fondazione", int64_t{i} + 1), [&] {
                if (l.formato < 10) {
                    fondazioni.push_back(LeggiFondazioneVecchia(l.r));
                } else {
                    fondazioni.emplace_back();
                    fondazioni.back().Read(l.r, l.data);
                }
            });
        }
        // Before this date, a single circular foundation clears every foundation and marks the
        // analysis as not done.
        if (l.Prima(DataFondazioniCircolari)) {
            bool circolare = false;
            for (const cGeometriaSup& f : fondazioni) circolare = circolare || f.forma == FORMA_CIRCOLARE;
            if (circolare) {
                for (cGeometriaSup& f : fondazioni) f.Clear();
                dp.analisiEseguita = 0;
            }
        }
        p.fondazioni = std::move(fondazioni);
    } else {
        // The build date is passed for both date arguments of the embankment reader.
        LeggiSezione(NomeRecord("Rilevato"), [&] { p.rilevato.Read(l.r, p.terreni, l.data, l.data); });
        // Files before this date get a message asking to check the embankment height.
        if (l.Prima(DataAltezzaRilevatoOk))
            l.avvisi.push_back({"Controllare il valore dell'altezza del rilevato.", MB_OK});
    }
    // The old loads follow the foundations or embankment, because the foundation indexes they
    // carry must already exist.
    LeggiCarichiVecchi(l);
    LeggiSezione(NomeRecord("Opzioni fondazione superficiale"), [&] {
        if (l.formato < 12) {
            LeggiOpzPortanzaVecchia(l.r, p.opzPortanza, l.data);
            LeggiOpzCedimentiVecchia(l.r, p.opzCedimenti, l.formato);
            LeggiOpzTensioniVecchia(l.r, p.opzTensioni);
        } else {
            p.opzPortanza.Read(l.r);
            p.opzCedimenti.Read(l.r);
            p.opzTensioni.Read(l.r);
        }
    });
    // The stress object is dropped and made anew once the options it depends on are read.
    p.tensione.reset();
    p.tensione = NuovaTensione();
    LeggiSezione(NomeRecord("Opzioni fondazione superficiale"), [&] { p.opzBulbo.Read(l.r); });
    // Both option records are clamped after reading, whatever their layout.
    p.opzTensioni.Limita();
    p.opzBulbo.Limita();
    LeggiSezione(NomeRecord("Abachi"), [&] { p.opzAbachi.Read(l.r); });
    // For example, an old file with forma 0 and l = 1.5 gets l = 1.0, and the analysis is marked
    // as not done.
    if (l.Prima(DataAbachi) && p.opzAbachi.forma == 0 && p.opzAbachi.l > 1.0) {
        p.opzAbachi.l = 1.0;
        dp.analisiEseguita = 0;
    }
}

void LeggiBloccoPaliVecchio(Lettura& l) {
    Progetto& p = l.p;
    DATIPROGETTO& dp = p.datiProgetto;
    if (l.formato < 12) {
        // Only the first pile is kept; the others are skipped.
        const int32_t n = Conta(dp.nPali, l.r, 184, "Numero di pali");
        LeggiSezione(NomeRecord("Palo"), [&] {
            for (int32_t i = 0; i < n; ++i) {
                if (i == 0)
                    LeggiPaloVecchio(l.r, p.palo);
                else
                    l.r.Skip(184);
            }
        });
    } else {
        LeggiSezione(NomeRecord("Palo"), [&] { p.palo.Read(l.r, l.data); });
    }
    // Files before this date have no separate shear area, so it is set to the section area.
    if (l.Prima(DataAreaTaglio)) p.palo.areaTaglio = p.palo.area;
    // Old loads follow the pile, as in the shallow block.
    LeggiCarichiVecchi(l);

    LeggiSezione(NomeRecord("Opzioni diagrammi pali"), [&] {
        if (l.formato < 12)
            LeggiOpzDiagrammiPaloVecchia(l.r, p.opzDiagrammiPalo, l.formato);
        else
            p.opzDiagrammiPalo.Read(l.r);
    });

    // Each older layout lacks 8 bytes at the end of the pile options; for example, a format-10
    // file built before DataOpzPalo232 gives manca = 16, and only the first FileSize - 16 bytes
    // are read.
    size_t manca = 0;
    if (l.formato < 10) manca += 8;
    if (l.formato < 12) manca += 8;
    if (l.Prima(DataOpzPalo232)) manca += 8;
    LeggiSezione(NomeRecord("Opzioni palo"), [&] { LeggiInizio(l.r, p.opzPalo, OPZIONI_PALO::FileSize - manca); });
    if (l.formato < 10) {
        p.opzPalo.pressionePianoCampagna = 0.0;  // the int32 at 208 and 212
    }
    if (l.Prima(DataOpzPalo232)) p.opzPalo.riservato224 = 0;
    // Files before this date stored the correlation factors and the expansion coefficient
    // elsewhere; with vertical method 7 the user is warned.
    if (l.Prima(DataBDNeiTerreni)) {
        p.opzPalo.fattoriCorrelazione = 0;
        if (p.opzPalo.metodoVerticale == 7)
            l.avvisi.push_back({"Controllare il coeff. di espansione laterale di Bustamante-Doix definito nei dati "
                                "terreno.\nQuesto dato nella versione precedente era definito nella stratigrafia.",
                                MB_OK});
    }

    LeggiSezione(NomeRecord("Opzioni palo"), [&] {
        if (l.formato < 12) {
            // Old files hold only the first 72 bytes of the reinforcement options; the stirrup
            // spacing is then set to 25.0.
            LeggiInizio(l.r, p.opzArmaturaPalo, 72);
            p.opzArmaturaPalo.passoMaxStaffe = 25.0;
        } else {
            p.opzArmaturaPalo.Read(l.r);
        }
        p.opzTipoPalo.Read(l.r);
    });
    if (l.formato < 12)
        ResetPressioniLimite(p);
    else
        LeggiSezione(NomeRecord("Pressione limite"), [&] { p.pressioniLimite.Read(l.r, "numero di strati"); });
    // Format-9 piles with geometry 2 take material type 1.
    if (l.formato < 10 && p.opzTipoPalo.geometria == 2) dp.tipoMaterialePalo = 1;

    MATERIALE& primo = p.materiali[0];
    LeggiSezione(NomeRecord("Materiale del palo (C.A.)"), [&] {
        if (l.Prima(DataBDNeiTerreni))
            LeggiMaterialeVecchio(l.r, primo, 0);
        else
            primo.Read(l.r);
    });
    // For example, geometry other than 2 with rck = 250 gives 18000 × 15.81 ≈ 284605.
    if (l.Prima(DataModuloCls))
        primo.moduloElastico = p.opzTipoPalo.geometria == 2 ? 2100000.0 : 18000.0 * std::sqrt(primo.rck);

    if (l.formato >= 10) {
        LeggiSezione(NomeRecord("Materiale del palo (Generico)"), [&] {
            if (l.Prima(DataBDNeiTerreni))
                LeggiMaterialeVecchio(l.r, p.materiali[1], 1);
            else
                p.materiali[1].Read(l.r);
        });
        // A file before both dates lacks 56 bytes of the SLE options; a file only before
        // DataFessurazione lacks 8, and then resistenzaTrazione is set to 1.
        size_t mancaSle = 0;
        if (l.Prima(DataSle64)) mancaSle += 48;
        if (l.Prima(DataFessurazione)) mancaSle += 8;
        LeggiSezione(NomeRecord("Opzioni verifiche SLE"),
                     [&] { LeggiInizio(l.r, p.opzSle, OPZIONI_SLE::FileSize - mancaSle); });
        if (l.Prima(DataFessurazione)) p.opzSle.resistenzaTrazione = 1;
    }
    // Runs after the modulus fix above, so the copied value is the recomputed one.
    if (l.Prima(DataFormatoCorrente)) primo.moduloElasticoFcm = primo.moduloElastico;

    LeggiSezione(NomeRecord("Acciaio per armature e per profilati"), [&] {
        if (l.Prima(DataAcciai64))
            LeggiAcciaiVecchi(l.r, p.acciai, l.data);
        else
            p.acciai.Read(l.r);
    });
    LeggiSezione(NomeRecord("Opzioni verifiche SLU"), [&] { p.opzSlu.Read(l.r); });
    // Files before this date get the profile safety factor 1.05.
    if (l.Prima(DataBDNeiTerreni)) p.opzSlu.sicurezzaProfilati = 1.05;
}

// Three layouts: 72-byte records counted by the general record, 112-byte records with their own
// count (old files with a zero count, or format 12 before DataCondizioni), and current records.
void LeggiCondizioni(Lettura& l) {
    Progetto& p = l.p;
    const DATIPROGETTO& dp = p.datiProgetto;
    Lista<CONDIZIONE> condizioni;
    if (l.formato < 12 && dp.nCondizioniVecchio != 0) {
        const int32_t n = Conta(dp.nCondizioniVecchio, l.r, 72, "Numero di condizioni di carico");
        for (int32_t i = 0; i < n; ++i) condizioni.Add(LeggiCondizione72(l.r));
    } else if (l.formato < 12 || l.Prima(DataCondizioni)) {
        const int32_t n = l.r.ReadCount(112, "numero di condizioni");
        for (int32_t i = 0; i < n; ++i) condizioni.Add(LeggiCondizione112(l.r));
    } else {
        const int32_t n = l.r.ReadCount(CONDIZIONE::FileSize, "numero di condizioni");
        condizioni.Resize(n);
        for (CONDIZIONE& c : condizioni) c.Read(l.r);
    }
    // Moved in only after all conditions are read; LeggiCombinazioni checks the old terms against
    // this list.
    p.condizioni = std::move(condizioni);
}

void LeggiCombinazioni(Lettura& l) {
    Progetto& p = l.p;
    DATIPROGETTO& dp = p.datiProgetto;
    // In format 9 the count saved by LeggiGenerale is used, because the general count was already
    // zeroed.
    if (l.formato < 10) {
        // Combinations of format 9 are not converted: they are generated anew.
        // Each takes at least its term count and two int32 (no terms).
        const int32_t n = Conta(l.combinazioniVecchie, l.r, 12, "Numero di combinazioni di calcolo");
        for (int32_t i = 0; i < n; ++i)
            LeggiSezione(NomeRecord("Combinazione di calcolo", int64_t{i} + 1), [&] { SaltaCombinazioneVecchia(l.r); });
        return;
    }
    // The combinations of the kind `genere` ("di base", "di calcolo").
    auto leggi = [&l](int32_t conta, std::vector<COMBINAZIONE>& v, const char* campo, const char* genere) {
        // Old combinations take at least 28 bytes each, current ones their fixed part.
        const size_t minimo = l.formato < 12 ? 28 : COMBINAZIONE::FileSizeFissa;
        const int32_t n = Conta(conta, l.r, minimo, campo);
        const std::string nome = std::string("Combinazione ") + genere;
        std::vector<COMBINAZIONE> lette;
        lette.reserve(static_cast<size_t>(n));
        for (int32_t i = 0; i < n; ++i) {
            LeggiSezione(NomeRecord(nome.c_str(), int64_t{i} + 1), [&] {
                if (l.formato < 12) {
                    lette.push_back(LeggiCombinazioneVecchia(l.r));
                } else {
                    lette.emplace_back();
                    lette.back().Read(l.r);
                }
            });
        }
        v = std::move(lette);
    };
    leggi(dp.nCombinazioniBase, p.combinazioniBase, "Numero di combinazioni di base", "di base");
    leggi(dp.nCombinazioniCalcolo, p.combinazioniCalcolo, "Numero di combinazioni di calcolo", "di calcolo");
    // Needs the conditions read first; the first term whose condition p.condizioni.Get does not
    // find refuses the file, naming the combination and term one-based.
    if (l.formato < 12) {
        // The terms of an old combination name conditions of this file.
        const struct {
            const std::vector<COMBINAZIONE>& v;
            const char* nome;
        } elenchi[] = {{p.combinazioniBase, "Combinazione di base"},
                       {p.combinazioniCalcolo, "Combinazione di calcolo"}};
        for (const auto& e : elenchi)
            for (size_t i = 0; i < e.v.size(); ++i)
                for (int k = 0; k < e.v[i].termini.Count(); ++k) {
                    const int32_t condizione = e.v[i].termini[k].x;
                    if (p.condizioni.Get(condizione)) continue;
                    const NomeRecord termine =
                        NomeRecord(e.nome, static_cast<int64_t>(i) + 1).Parte("termine", int64_t{k} + 1);
                    throw CodiceNonValido(RifiutoFile(MessaggioNumeroFuori(termine.Testo(), "Condizione di carico",
                                                                           condizione, p.condizioni.Count())));
                }
    }
}

void LeggiCoefficienti(Lettura& l) {
    Progetto& p = l.p;
    p.coeffRiduzionePali.Read(l.r);
    p.coeffResistenzaPali.Read(l.r);
    // Format 9 has two 200-byte partial-coefficient records that are skipped, keeping the current
    // ones.
    if (l.formato < 10) {
        l.r.Skip(2 * 200);
    } else if (l.formato < 12 || l.Prima(DataCoeffParziali184)) {
        LeggiCoeffParziali168(l.r, p.coeffStatici);
        LeggiCoeffParziali168(l.r, p.coeffSismici);
        p.coeffResistenza.Read(l.r);
    } else {
        p.coeffStatici.Read(l.r);
        p.coeffSismici.Read(l.r);
        p.coeffResistenza.Read(l.r);
    }
    // Values absent from files before these dates are set to 1.3 and 1.8.
    if (l.Prima(DataBDNeiTerreni)) p.coeffResistenza.lateraleR3 = 1.3;
    if (l.Prima(DataResistenzaSismica)) p.coeffResistenza.portanzaSismicaR3 = 1.8;
}

} // namespace

// For example, a format-12 file dated before DataFormatoCorrente gives true, as does any format 9
// or 10.
bool FormaVecchia(int formato, int32_t dataFile) { return formato < 12 || dataFile < DataFormatoCorrente; }

bool RisultatiScadutiPerData(const Progetto& p, int32_t dataFile) {
    const DATIPROGETTO& dp = p.datiProgetto;
    // The first circular foundation gives true for shallow foundations with settlements by method
    // 4 or 5 before DataCedimentiCircolari; otherwise only the pile test below decides.
    if (dp.modoFondazione == MODO_SUPERFICIALI && dataFile < DataCedimentiCircolari &&
        p.opzCedimenti.calcoloCedimenti != 0 && (p.opzCedimenti.metodo == 4 || p.opzCedimenti.metodo == 5)) {
        for (const cGeometriaSup& f : p.fondazioni)
            if (f.forma == FORMA_CIRCOLARE) return true;
    }
    return dp.normativa == NORMATIVA_NTC18 && dataFile < DataNTC18Pali && dp.modoFondazione == MODO_PALO;
}

bool LeggiSezioniVecchie(BinaryReader& r, Progetto& p, DisplayUnitArray& unita, int formato, int32_t vecchioFile,
                         AvvisiLettura& avvisi) {
    TESTATA_DATI testata = TestataDati();
    // The header comes first because its build date selects every layout that follows.
    LeggiSezione(NomeRecord("Intestazione"), [&] { testata.ReadVersione(r, formato); });
    Lettura l{r, p, formato, testata.dataVersione, avvisi, {}, 0};
    DATIPROGETTO& dp = p.datiProgetto;

    LeggiSezione(NomeRecord("Dati generali"), [&] { p.datiGenerali.Read(r); });
    DisplayUnitArray u{};
    LeggiSezione(NomeRecord("Unità di misura"), [&] {
        for (int32_t& v : u) v = r.ReadInt32();
    });
    // Units are read into a local array and only the validated result reaches the caller.
    unita = ValidaUnita(u);
    LeggiGenerale(l);

    LeggiSezione(NomeRecord("Prova S.P.T."), [&] {
        p.datiProve.Read(r);
        // Format 9 has 32 more bytes after the test data, which are skipped.
        if (formato < 10) r.Skip(32);
    });
    LeggiProve(l);
    LeggiSezione(NomeRecord("Terreni"), [&] { LeggiTerreni(l); });
    LeggiSezione(NomeRecord("Stratigrafia"), [&] { LeggiStratigrafia(l); });
    if (formato >= 12) LeggiSezione(NomeRecord("Dati sismici"), [&] { p.sisma.Read(r); });

    // Relies on VerificaModoFondazione in LeggiGenerale: any mode other than the pile goes to the
    // shallow/embankment block.
    if (dp.modoFondazione == MODO_PALO)
        LeggiBloccoPaliVecchio(l);
    else
        LeggiBloccoSupVecchio(l);
    // Runs after the pile block because it needs the soils, the strata and
    // opzPalo.metodoVerticale, all read by then.
    if (formato < 10 && dp.modoFondazione == MODO_PALO) {
        if (p.opzPalo.metodoVerticale == 7) {
            SpostaValoriBDNeiTerreni(p.terreni, p.strati, l.bdStrati);
        } else {
            for (STRATO& s : p.strati) s.sbulbatura = 1.0;
        }
    }
    l.bdStrati.clear();

    LeggiSezione(NomeRecord("Condizioni di carico"), [&] { LeggiCondizioni(l); });
    LeggiCombinazioni(l);
    LeggiSezione(NomeRecord("Coefficienti parziali"), [&] { LeggiCoefficienti(l); });
    // In old files three psi values follow the coefficients; each is given to every condition
    // already read.
    if (formato < 12) {
        double psi[3] = {};
        LeggiSezione(NomeRecord("Condizioni di carico"), [&] {
            for (double& v : psi) v = r.ReadDouble();
        });
        for (CONDIZIONE& c : p.condizioni) {
            c.psi0 = psi[0];
            c.psi1 = psi[1];
            c.psi2 = psi[2];
        }
    }

    // Files built before these dates end after the coefficients, so the display sections are not
    // read and the analysis is marked as not done.
    bool fine = l.Prima(DataFineVecchia) || (dp.modoFondazione == MODO_PALO && l.Prima(DataFineVecchiaPali));
    if (!fine) {
        LeggiSezione(NomeRecord("Opzioni visualizzazione"), [&] { p.opzGrafica.Read(r); });
        if (formato < 10) {
            OPZGRAFICA& g = p.opzGrafica;
            // After the read, format 9 overwrites these display fields with fixed values.
            g.quotaPalo = g.quotaStrati = g.descrizioneTerreni = 1;
            g.valoriProfiloPalo = 0;
            g.offset = {50.0, 50.0};
            g.quotaDiagrammi = g.tensioneGeostatica = 1;
            g.coloreGeostatica = 15522990;
            g.coloreTensione = 65535;
        }
        LeggiSezione(NomeRecord("Didascalie"), [&] {
            // The old caption count comes from the display options, so they must be read first.
            if (l.Prima(DataDidascalie))
                LeggiDidascalieVecchie(r, p.didascalie, p.opzGrafica.nDidascalieVecchie);
            else
                p.didascalie.Read(r, "numero di didascalie");
        });
        if (formato < 10) {
            p.condizioneAnalisi.condizione = 0;
        } else {
            LeggiSezione(NomeRecord("Caratteri"), [&] { p.fontViste.Read(r); });
            LeggiSezione(NomeRecord("Opzioni di calcolo"), [&] { p.condizioneAnalisi.Read(r); });
        }
        if (formato >= 12) {
            LeggiSezione(NomeRecord("Relazione"), [&] { p.relFond.Read(r, dp); });
            LeggiSezione(NomeRecord("Relazione palo"), [&] { p.relPalo.Read(r, dp); });
        }
    }
    // A nonzero vecchioFile sets the first text of both reports to fixed names, after any report
    // read above.
    if (vecchioFile) {
        p.relFond.testi[0].Set("relfondazione");
        p.relPalo.testi[0].Set("relpalo");
    }

    // Every section is read: after the messages of the conversion, the rules
    // on the stored results.
    if (fine) dp.analisiEseguita = 0;
    // ControllaRisultati and UnaFondazioneRilevato may add their messages after those of the
    // conversion; a false result clears analisiEseguita and nErrori and tells the caller not to
    // read results.
    const bool leggi =
        UnaFondazioneRilevato(p, ControllaRisultati(p, formato, l.data, LeggiRisultati(), avvisi), avvisi);
    if (!leggi) {
        dp.analisiEseguita = 0;
        dp.nErrori = 0;
    }
    return leggi;
}
