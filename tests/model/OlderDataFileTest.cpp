// Data files of older versions. Every fixture is written section by section
// in the layout the older versions used (support/OlderDataFiles.h), field by
// field, with distinct non-zero values, so that a field read from a wrong
// offset shows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "RoundTrip.h"
#include "model/DataFile.h"
#include "model/DataFileOlder.h"
#include "model/StatusFile.h"
#include "support/DataFileState.h"
#include "support/FakeSinks.h"
#include "support/FileContents.h"
#include "support/OlderDataFiles.h"
#include "support/Refusals.h"
#include "support/TempDir.h"

namespace {

using namespace file_vecchi;

// A project folder holding a data file.
struct Cartella {
    // Each folder is a fresh temporary directory holding a written status file and its
    // subdirectory −1. Dati() points into that subdirectory through sf.GetPath(-1).
    TempDir d{"model"};
    StatusFile sf;
    std::string zrq;
    Cartella() {
        zrq = d / "vecchio.zrq";
        sf.SetPath(zrq);
        sf.CreateSubDir(-1);
        EXPECT_TRUE(sf.Write(zrq));
    }
    std::string Dati() const { return sf.GetPath(-1) + "dati.dat"; }
    // Apri replaces the data file with b and runs the full reader on it. The tests below take 1 as
    // a file accepted and 0 as one refused.
    int Apri(Progetto& p, const Bytes& b) {
        WriteFileBytes(Dati(), b);
        int32_t vecchio = 0;
        return ReadDati(p, sf, zrq, vecchio);
    }
};

} // namespace

// Every test here runs with the set-up of DataFileStateTest.
class OlderDataFileTest : public DataFileStateTest {};

namespace {

// Parses the first n bytes as the reader does once the header is accepted:
// the sections, then the results when the gate lets them through. Throws on
// a damaged file; returns where the reader stopped.
size_t Analizza(const Bytes& b, size_t n, Progetto& p) {
    // The format always comes from the first 20 bytes of the whole buffer, while the reader is
    // limited to n bytes. A cut file therefore still parses with its own format.
    FixedText<20> firma;
    std::memcpy(firma.bytes.data(), b.data(), 20);
    const int formato = FormatoDaFirma(firma);
    BinaryReader r(b.data(), n);
    TESTATA_DATI t = TestataDati();
    // The version header is read into a copy, the reader is rewound to 0 and the copy is installed
    // globally. The global header then carries this file's version while the sections are read
    // from the start.
    t.ReadVersione(r, formato);
    r.Seek(0);
    TestataDati() = t;
    // Clearing and resetting to shallow mode makes each call start from the same state, even on a
    // project reused across cuts.
    ClearProgetto(p, 1);
    ResetProgetto(p, MODO_SUPERFICIALI, 1);
    DisplayUnitArray u{};
    ElencoErrori errori;
    AvvisiLettura avvisi;
    // The results are read, with the header's date, only when LeggiSezioniVecchie returns true.
    if (LeggiSezioniVecchie(r, p, u, formato, 0, avvisi)) LeggiRisultatiFile(r, p, errori, t.dataVersione);
    return r.Position();
}

// A Mappa copies n bytes from offset vecchio of an old soil record to offset nuovo of the current
// one.
struct Mappa {
    size_t vecchio, nuovo, n;
};

} // namespace

TEST_F(OlderDataFileTest, OldSoilsMovedIntoTheCurrentRecord) {
    // Format 9 soils are rebuilt on the default soil of a new project. The common ranges come from
    // every old record, the solo360 ranges only from 360-byte records, and every other byte keeps
    // its default. Format 10 soils are expected byte for byte as written.
    const Mappa comuni[] = {{0, 0, 64},    {64, 64, 48},  {112, 368, 88}, {200, 464, 4},
                            {208, 192, 8}, {216, 176, 8}, {224, 576, 4},  {228, 580, 1}};
    const Mappa solo360[] = {{232, 112, 64}, {296, 456, 8}};
    struct Caso {
        int formato;
        int32_t data;
    };
    // The three format/date pairs give the soil record lengths TerrenoVecchio writes for them, so
    // both format 9 record lengths are reached.
    for (const Caso c : {Caso{10, 20090901}, Caso{9, 20080301}, Caso{9, 20080228}}) {
        SCOPED_TRACE(c.data);
        ScriptedMessageSink msg;
        FileVecchio f(c.formato, c.data, MODO_SUPERFICIALI);
        f.terreni = {TerrenoVecchio(c.formato, c.data, "Limo", 1000), TerrenoVecchio(c.formato, c.data, "Argilla", 50000)};
        Cartella cart;
        Progetto p;
        ASSERT_EQ(cart.Apri(p, f.Scrivi()), 1) << msg.Texts();
        ASSERT_EQ(p.terreni.Count(), 2);
        const Bytes modello = BytesOf(Nuovo().terrenoDefault);
        for (int i = 0; i < 2; ++i) {
            const Bytes& vecchio = f.terreni[static_cast<size_t>(i)];
            Bytes atteso = c.formato == 10 ? vecchio : modello;
            if (c.formato == 9) {
                for (const Mappa& m : comuni) std::memcpy(atteso.data() + m.nuovo, vecchio.data() + m.vecchio, m.n);
                if (vecchio.size() == 360)
                    for (const Mappa& m : solo360)
                        std::memcpy(atteso.data() + m.nuovo, vecchio.data() + m.vecchio, m.n);
            }
            // Files before 20201217: the values of the Bustamante-Doix tool from the soil's own.
            std::memcpy(atteso.data() + 584, atteso.data() + 280, 8);
            std::memcpy(atteso.data() + 592, atteso.data() + 312, 8);
            std::memcpy(atteso.data() + 600, atteso.data() + 344, 8);
            PutI32(atteso, 784, -1);
            PutI32(atteso, 788, -1);
            const Bytes letto = BytesOf(p.terreni[i]);
            EXPECT_EQ(letto, atteso);
            // A 232-byte record has no solo360 part, so those two ranges must equal the default
            // soil.
            if (vecchio.size() == 232) {
                EXPECT_TRUE(std::equal(letto.begin() + 112, letto.begin() + 176, modello.begin() + 112));
                EXPECT_TRUE(std::equal(letto.begin() + 456, letto.begin() + 464, modello.begin() + 456));
            }
        }
        EXPECT_EQ(p.terreni[1].nome.Str(), "Argilla");
        // None of these soil conversions asks or warns.
        EXPECT_TRUE(msg.asked.empty()) << msg.Texts();
    }
}

// Each case gives the header and old general-record lengths for a format and date. The same
// project content is written in each layout, so every count and field checked below must come out
// the same whatever the lengths.
TEST_F(OlderDataFileTest, GeneralRecordOfEachHeaderAndRecordLength) {
    struct Caso {
        int formato;
        int32_t data;
        size_t testata, generale;  // bytes of the header and of the old general record
    };
    const Caso casi[] = {
        {10, 20090901, 28, 80}, {10, 20090101, 28, 72}, {9, 20090901, 28, 72}, {9, 20080601, 28, 64},
        {9, 20080110, 24, 64},  {10, 20080105, 24, 68}, {9, 20080105, 24, 60},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.formato) + " " + std::to_string(c.data));
        ScriptedMessageSink msg;
        FileVecchio f(c.formato, c.data, MODO_SUPERFICIALI);
        f.spt.push_back(BytesOf(PROVASPT{6.0, 25, {}}));
        f.terreni.push_back(TerrenoVecchio(c.formato, c.data, "Sabbia", 40000));
        f.strati.push_back(StratoVecchio(1, 41000));
        for (auto& q : f.quote) q = {-3.0, -9.0};
        f.condizioni.push_back(Condizione72(1, "Vento"));
        f.fondazioni.push_back(c.formato < 10 ? FondazioneVecchia("Plinto 2", 0, 42000) : Fondazione(c.data, "Plinto 2", 0));
        f.carichi = {CaricoVecchio(1, 2, 50.0), CaricoVecchio(0, 1, 60.0)};
        f.g.modoVecchio = 5;
        const Bytes b = f.Scrivi();
        // The general record starts after a header of the stated length, the general texts and the units.
        EXPECT_EQ(Int32At(b, c.testata + 192 + 32 + 8), 2);

        Progetto p;
        EXPECT_EQ(Analizza(b, b.size(), p), b.size());  // every byte read, none left
        const DATIPROGETTO& dp = p.datiProgetto;
        EXPECT_EQ(dp.nSptVecchio, 2);
        EXPECT_EQ(dp.nCptVecchio, 1);
        EXPECT_EQ(dp.nTerreniVecchio, 2);
        EXPECT_EQ(dp.nStratiVecchio, 2);
        EXPECT_EQ(dp.nCondizioniVecchio, 3);
        EXPECT_EQ(dp.nCarichiVecchio, 2);
        EXPECT_EQ(dp.nFondazioni, 2);
        EXPECT_EQ(dp.tipoDatiCpt, 1);
        EXPECT_EQ(dp.modoFondazione, MODO_SUPERFICIALI);
        // Some fields exist only in longer or later records. The old mode needs a date from
        // 20080107 and at least 62 bytes. The pile material type needs format 10 and at least 72
        // bytes. The concrete class needs at least 76 bytes. Shorter records leave 0.
        EXPECT_EQ(dp.modoVecchio, c.data < 20080107 || c.generale < 62 ? 0 : 5);
        EXPECT_EQ(dp.tipoMaterialePalo, c.formato == 10 && c.generale >= 72 ? 2 : 0);
        EXPECT_EQ(dp.classeCls, c.generale >= 76 ? 7 : 0);
        EXPECT_EQ(dp.condizioniComeCombinazioni, 0);
        EXPECT_EQ(TestataDati().riservato, 0);
        // The reader sets the pile-results date itself: 20061005 before 20080107, and 20081030 for
        // later files with a 28-byte header. Later files with 24-byte headers are not checked.
        if (c.data < 20080107) {
            EXPECT_EQ(TestataDati().dataRisultatiPali, 20061005);
        } else if (c.testata == 28) {
            EXPECT_EQ(TestataDati().dataRisultatiPali, 20081030);
        }
        // What the counts name is there.
        EXPECT_EQ(p.spt.Count(), 2);
        EXPECT_EQ(p.spt[1].nspt, 25);
        EXPECT_EQ(p.cpt[0].qc, 40.0);
        EXPECT_EQ(p.strati.Count(), 2);
        EXPECT_EQ(p.strati[1].terreno, 1);
        EXPECT_EQ(p.strati[1].coeffSpinta, DoubleAt(f.strati[1], 8));
        EXPECT_EQ(p.strati[1].nspt, 22);
        EXPECT_EQ(p.strati[1].sbulbatura, DoubleAt(f.strati[1], 152));
        // Only format 10 strata carry kc; format 9 leaves it at 0.
        EXPECT_EQ(p.strati[1].kc, c.formato == 10 ? 0.5 : 0.0);
        EXPECT_EQ(p.puntiStrati.Count(), 2);
        // The columns take their levels from f.quote, set to −3 and −9 above.
        EXPECT_EQ(p.colonne[1].x, 3.0);
        EXPECT_EQ(p.colonne[2].quote, (std::vector<double>{-3.0, -9.0}));
        ASSERT_EQ(p.condizioni.Count(), 3);
        EXPECT_EQ(p.condizioni[2].nome.Str(), "Vento");
        EXPECT_EQ(p.condizioni[0].tipo, 0);
        EXPECT_EQ(p.condizioni[0].psi1, 0.5);  // the one triple of the file
    }

    // Before 20080107 the mode comes from the old foundation kind.
    for (int32_t tipo : {2, 3}) {
        ScriptedMessageSink msg;
        // Old kind 3 gives pile mode and kind 2 shallow mode. The mode byte is set to the opposite
        // so that reading it would show.
        FileVecchio f(10, 20080105, tipo == 3 ? MODO_PALO : MODO_SUPERFICIALI);
        f.g.tipoVecchio = tipo;
        f.g.modo = tipo == 3 ? 0 : 1;  // the mode byte is not what counts
        Progetto p;
        const Bytes b = f.Scrivi();
        EXPECT_EQ(Analizza(b, b.size(), p), b.size());
        EXPECT_EQ(p.datiProgetto.modoFondazione, tipo == 3 ? MODO_PALO : MODO_SUPERFICIALI);
        EXPECT_EQ(p.datiProgetto.modoVecchio, 0);
    }
}

TEST_F(OlderDataFileTest, Format9DesignCodeIsResetWithAWarning) {
    struct Caso {
        int32_t normativa;
        const char* nome;
        int32_t dopo;
    };
    // In format 9, code 1 is kept silently. Codes 2, 3 and 4 become 0, and one message names the
    // code the file was analysed with and asks for the code and its partial factors to be set
    // again.
    const Caso casi[] = {{1, nullptr, 1}, {2, "OPCM_3274 - DA1", 0}, {3, "OPCM_3274 - DA2", 0}, {4, "NTC_2005", 0}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.normativa);
        ScriptedMessageSink msg;
        FileVecchio f(9, 20090901, MODO_SUPERFICIALI);
        f.g.normativa = c.normativa;
        Cartella cart;
        Progetto p;
        ASSERT_EQ(cart.Apri(p, f.Scrivi()), 1);
        EXPECT_EQ(p.datiProgetto.normativa, c.dopo);
        if (c.nome) {
            ASSERT_EQ(msg.asked.size(), 1u) << msg.Texts();
            EXPECT_EQ(msg.asked[0].text, std::string("Il file è stato analizzato con la normativa ") + c.nome +
                                             ".\nReimpostare la normativa con i relativi coefficienti parziali "
                                             "sulle azioni e sui parametri geotecnici.");
        } else {
            EXPECT_TRUE(msg.asked.empty()) << msg.Texts();
        }
    }
}

// A 2018 format-12 file is opened without any message. Its soil triples, its Stratum264 stratum,
// its condition and its factor block are converted.
TEST_F(OlderDataFileTest, Format12Of2018ConvertsSoilsStrataConditionsAndFactors) {
    ScriptedMessageSink msg;
    FileVecchio f(12, 20180314, MODO_SUPERFICIALI);
    TERRENOBASE t;
    t.bdCaratteristico = {7.0, 2.0, 0.5, 3.0};
    t.bdMedio = {7.0, 1.0, 2.0, 4.0};
    t.bdMinimo = {7.0, 0.5, 1.0, 1.0};
    t.tipoIniezione = 1;
    f.terreni = {BytesOf(t)};
    f.strati = {Stratum264(0, 3000)};
    Cartella cart;
    Progetto p;
    ASSERT_EQ(cart.Apri(p, f.Scrivi()), 1) << msg.Texts();
    EXPECT_TRUE(msg.asked.empty()) << msg.Texts();

    const Bytes s = BytesOf(p.terreni[0]);
    // The expected doubles follow from the three triples of t. The Bustamante-Doix copies at 584,
    // 592 and 600 repeat 280, 312 and 344, as for older soils, and the ints at 784 and 788 become
    // −1.
    EXPECT_EQ(DoubleAt(s, 280), 3.5);
    EXPECT_EQ(DoubleAt(s, 312), 9.0);
    EXPECT_EQ(DoubleAt(s, 344), 1.5);
    for (size_t off : {288, 296, 320, 328, 352, 360}) EXPECT_EQ(DoubleAt(s, off), 0.0) << off;
    EXPECT_EQ(DoubleAt(s, 272), 1.0);
    EXPECT_EQ(DoubleAt(s, 304), 7.0);
    EXPECT_EQ(DoubleAt(s, 584), 3.5);
    EXPECT_EQ(DoubleAt(s, 592), 9.0);
    EXPECT_EQ(DoubleAt(s, 600), 1.5);
    EXPECT_EQ(Int32At(s, 784), -1);
    EXPECT_EQ(Int32At(s, 788), -1);

    const STRATO& st = p.strati[0];
    const Bytes& vecchio = f.strati[0];
    // Most stratum fields come from the old record's offsets. kh and the reserved fields are zero.
    EXPECT_EQ(st.coeffSpinta, DoubleAt(vecchio, 8));
    EXPECT_EQ(st.winkler, DoubleAt(vecchio, 16));
    EXPECT_EQ(st.kh, 0.0);
    EXPECT_EQ(st.nspt, 17);
    EXPECT_EQ(st.metodoCedimento, 2);
    EXPECT_EQ(st.sbulbatura, DoubleAt(vecchio, 232));
    EXPECT_EQ(st.kc, DoubleAt(vecchio, 240));
    EXPECT_EQ(st.adesione, DoubleAt(vecchio, 248));
    EXPECT_EQ(st.tauLimite, DoubleAt(vecchio, 256));
    EXPECT_EQ(st.riservatiD, (std::array<double, 3>{}));
    EXPECT_EQ(st.riservatiI, (std::array<int32_t, 2>{}));

    // The file's single condition keeps its name, psi triple, group, seismic flag and combination
    // type. inerziaRilevato and riservato are 0.
    ASSERT_EQ(p.condizioni.Count(), 1);
    const CONDIZIONE& c = p.condizioni[0];
    EXPECT_EQ(c.nome.Str(), "Permanenti");
    EXPECT_EQ(c.tipo, 0);
    EXPECT_EQ(c.psi0, 0.8);
    EXPECT_EQ(c.psi1, 0.4);
    EXPECT_EQ(c.psi2, 0.2);
    EXPECT_EQ(c.gruppo, 3);
    EXPECT_EQ(c.sisma, 1);
    EXPECT_EQ(c.tipoCombinazione, 2);
    EXPECT_EQ(c.inerziaRilevato, 0);
    EXPECT_EQ(c.riservato, 0);

    // Two COEFFPARZIALI of 21 doubles, then COEFFRESISTENZA.
    EXPECT_EQ(p.coeffStatici.permFavA1, ValoreFattore(12, 0));
    // ValoreFattore(12, off) is the fixture value at offset off of the factor block. The static
    // set spans 0 to 160, the seismic set 168 to 328, and the resistance factors start at 336.
    EXPECT_EQ(p.coeffStatici.slu96Var, ValoreFattore(12, 160));
    EXPECT_EQ(p.coeffSismici.permFavA1, ValoreFattore(12, 168));
    EXPECT_EQ(p.coeffSismici.slu96Var, ValoreFattore(12, 328));
    // Fields absent from the old block keep the new project's values. lateraleR3 and
    // portanzaSismicaR3 take the fixed values 1.3 and 1.8.
    EXPECT_EQ(p.coeffStatici.fattoreConfidenza, Nuovo().coeffStatici.fattoreConfidenza);
    EXPECT_EQ(p.coeffSismici.livelloConoscenza, Nuovo().coeffSismici.livelloConoscenza);
    EXPECT_EQ(p.coeffResistenza.portanzaR1, ValoreFattore(12, 336));
    EXPECT_EQ(p.coeffResistenza.portanzaR3, ValoreFattore(12, 368));
    EXPECT_EQ(p.coeffResistenza.lateraleR3, 1.3);
    EXPECT_EQ(p.coeffResistenza.portanzaSismicaR3, 1.8);
}

TEST_F(OlderDataFileTest, OldLoadsGoToTheirFoundationPileOrEmbankment) {
    {
        SCOPED_TRACE("formato 9, fondazioni");
        ScriptedMessageSink msg;
        // The first int of an old load names its foundation, counted from 0, and the second names
        // its condition. Plinto A therefore gets the one load with foundation 0, and Plinto B gets
        // the other two in file order.
        FileVecchio f(9, 20090901, MODO_SUPERFICIALI);
        f.fondazioni = {FondazioneVecchia("Plinto A", 1, 5000), FondazioneVecchia("Plinto B", 2, 15000)};
        f.carichi = {CaricoVecchio(1, 0, 10.0), CaricoVecchio(0, 1, 20.0), CaricoVecchio(1, 1, 30.0)};
        Cartella cart;
        Progetto p;
        ASSERT_EQ(cart.Apri(p, f.Scrivi()), 1) << msg.Texts();
        ASSERT_EQ(p.fondazioni.size(), 2u);
        // Foundation fields come from the old record's offsets. An old foundation brings no
        // elements.
        const cGeometriaSup& a = p.fondazioni[0];
        EXPECT_EQ(a.nome.Str(), "Plinto A");
        const Bytes& vecchia = f.fondazioni[0];
        EXPECT_EQ(a.posizione.x, DoubleAt(vecchia, 64));
        EXPECT_EQ(a.posizione.y, DoubleAt(vecchia, 72));
        EXPECT_EQ(a.forma, 1);
        EXPECT_EQ(a.B, DoubleAt(vecchia, 88));
        EXPECT_EQ(a.spessoreAla, DoubleAt(vecchia, 144));
        EXPECT_EQ(p.fondazioni[1].forma, 2);
        EXPECT_TRUE(a.elementi.empty());
        ASSERT_EQ(a.carichi.Count(), 1);
        EXPECT_EQ(a.carichi[0].N, 20.0);
        EXPECT_EQ(a.carichi[0].condizione, 1);
        ASSERT_EQ(p.fondazioni[1].carichi.Count(), 2);
        EXPECT_EQ(p.fondazioni[1].carichi[0].N, 10.0);
        EXPECT_EQ(p.fondazioni[1].carichi[1].N, 30.0);
        const cCarico& k = p.fondazioni[1].carichi[1];
        // The remaining load fields are the fixture's distinct values, so a shifted offset would
        // show. generato stays 0 for a load read from the file.
        EXPECT_EQ(k.Mx, 9016.0);
        EXPECT_EQ(k.ey, 9096.0);
        EXPECT_EQ(k.inclinazione, 90.0);  // not in the old record
        EXPECT_EQ(k.T, 9112.0);
        EXPECT_EQ(k.generato, 0);
        // A load naming a foundation the file does not have.
        f.carichi.push_back(CaricoVecchio(2, 0, 40.0));
        // The open project's sections are written before the refused open and compared after it,
        // so anything the failed read touched would show.
        Progetto aperto;
        const Bytes prima = ScriviSezioni(aperto, ErroriAnalisi(), DisplayUnitIndex);
        msg.asked.clear();
        // Foundation index 2 in a file with two foundations refuses the whole file.
        EXPECT_EQ(cart.Apri(aperto, f.Scrivi()), 0);
        EXPECT_TRUE(msg.Saw("File dati non valido!!"));
        EXPECT_EQ(ScriviSezioni(aperto, ErroriAnalisi(), DisplayUnitIndex), prima);
    }
    {
        SCOPED_TRACE("formato 10, rilevato");
        ScriptedMessageSink msg;
        // In embankment mode only the load with condition 2 remains on the embankment. Its int32
        // at 120 is set to 1 and its N is replaced by the section's self-weight.
        FileVecchio f(10, 20090901, MODO_RILEVATO);
        f.carichi = {CaricoVecchio(0, 0, 10.0), CaricoVecchio(0, 1, 20.0), CaricoVecchio(0, 2, 30.0)};
        Cartella cart;
        Progetto p;
        ASSERT_EQ(cart.Apri(p, f.Scrivi()), 1) << msg.Texts();
        ASSERT_EQ(p.rilevato.carichi.Count(), 1);
        EXPECT_EQ(p.rilevato.carichi[0].condizione, 2);
        EXPECT_EQ(p.rilevato.carichi[0].Ty, 9040.0);
        // Its vertical force is the self-weight of the embankment's section.
        cGeometriaRilevato r = p.rilevato;
        EXPECT_EQ(p.rilevato.carichi[0].N, r.AggiornaPesoProprio(p.terreni).N);
        EXPECT_EQ(Int32At(BytesOf(p.rilevato.carichi[0]), 120), 1);
        EXPECT_EQ(p.rilevato.H, 3.0);  // not in files before 20100209
        EXPECT_TRUE(msg.Saw("Controllare il valore dell'altezza del rilevato.")) << msg.Texts();
    }
    {
        SCOPED_TRACE("formato 9, tre pali");
        ScriptedMessageSink msg;
        // In pile mode only the first of the three old piles becomes the project's pile. Both
        // loads go to it, including one whose foundation field is 3.
        FileVecchio f(9, 20090901, MODO_PALO);
        f.pali = {PaloVecchio("Primo", 6000), PaloVecchio("Secondo", 7000), PaloVecchio("Terzo", 8000)};
        f.carichi = {CaricoVecchio(0, 0, 10.0), CaricoVecchio(3, 1, 20.0)};
        Cartella cart;
        Progetto p;
        ASSERT_EQ(cart.Apri(p, f.Scrivi()), 1) << msg.Texts();
        const cGeometriaPalo& palo = p.palo;
        EXPECT_EQ(palo.nome.Str(), "Primo");
        const Bytes& vecchio = f.pali[0];
        EXPECT_EQ(palo.posizione.x, DoubleAt(vecchio, 64));
        EXPECT_EQ(palo.lunghezza, DoubleAt(vecchio, 80));
        // quotaTesta and riservato1 are the fixture's values at their old offsets.
        EXPECT_EQ(palo.quotaTesta, 6096.0);
        EXPECT_EQ(palo.diametroTesta, DoubleAt(vecchio, 112));
        EXPECT_EQ(palo.diametroBase, DoubleAt(vecchio, 120));
        EXPECT_EQ(palo.rastremato, 1);
        EXPECT_EQ(palo.riservato1, 6136.0);
        EXPECT_EQ(palo.area, DoubleAt(vecchio, 152));
        EXPECT_EQ(palo.momentoUltimo, DoubleAt(vecchio, 176));
        EXPECT_EQ(palo.areaTaglio, palo.area);  // the area, before 20160524
        ASSERT_EQ(palo.carichi.Count(), 2);
        EXPECT_EQ(palo.carichi[1].N, 20.0);
        // One limit pressure is made for each stratum. The diagram colours, backgrounds and
        // direction, the stirrup spacing and the profile safety factor take fixed values.
        EXPECT_EQ(p.pressioniLimite.Count(), p.strati.Count());
        EXPECT_EQ(p.opzDiagrammiPalo.colori[1], 104);
        EXPECT_EQ(p.opzDiagrammiPalo.colori[6], 100);
        EXPECT_EQ(p.opzDiagrammiPalo.colori[7], 38655);
        EXPECT_EQ(p.opzDiagrammiPalo.sfondi[7], 200);
        EXPECT_EQ(p.opzDiagrammiPalo.sfondi[9], 120);
        EXPECT_EQ(p.opzDiagrammiPalo.direzione, 156);
        EXPECT_EQ(p.opzDiagrammiPalo.limitiInEsercizio, 1);
        EXPECT_EQ(p.opzArmaturaPalo.passoMaxStaffe, 25.0);
        EXPECT_EQ(p.opzSlu.sicurezzaProfilati, 1.05);
    }
    // Before 20091020 the concrete modulus comes from Rck, or is that of steel.
    for (int32_t geometria : {1, 2}) {
        SCOPED_TRACE(geometria);
        ScriptedMessageSink msg;
        FileVecchio f(10, 20090901, MODO_PALO);
        // The int32 at 0 of the pile-type record is the geometry: 2 gives the steel modulus
        // 2100000, 1 gives 360000.
        PutI32(f.tipoPalo, 0, geometria);
        Cartella cart;
        Progetto p;
        ASSERT_EQ(cart.Apri(p, f.Scrivi()), 1) << msg.Texts();
        const MATERIALE& m = p.materiali[0];
        EXPECT_EQ(m.moduloElastico, geometria == 2 ? 2100000.0 : 360000.0);
        EXPECT_EQ(m.moduloElasticoFcm, m.moduloElastico);
        EXPECT_EQ(m.tipo, 0);
        EXPECT_EQ(m.tipoAcciaio, 3);
        EXPECT_EQ(m.pesoSpecifico, 100.0);
        EXPECT_EQ(m.riservato3, 180.0);
        EXPECT_EQ(m.aggiuntivi, (std::array<double, 3>{}));
        EXPECT_EQ(m.gammaC, ValoreFattore(1, 112));
        EXPECT_EQ(m.alphaCC, ValoreFattore(1, 136));
        EXPECT_EQ(m.coeffFormaVecchia, 1.05);
        EXPECT_EQ(p.materiali[1].tipo, 2);
        EXPECT_EQ(p.materiali[1].rck, 300.0);
        // The second table of the 13-row steel tables into both current tables.
        EXPECT_EQ(p.acciai.tabelle[0][12].nome.Str(), "Acc1_12");
        EXPECT_EQ(p.acciai.tabelle[1][0].resistenza2, 2024.0);
        EXPECT_EQ(DoubleAt(BytesOf(p.acciai.tabelle[1][0]), 40), 2024.0);
        // Row 13, beyond the old tables' 13 rows, keeps the new project's default.
        EXPECT_EQ(p.acciai.tabelle[0][13], Nuovo().acciai.tabelle[0][13]);
        EXPECT_EQ(p.opzSle.resistenzaTrazione, 1);
    }
}

// A damaged older file is refused whole, with its reason: an old
// combination's term or an old load that names what the file does not
// hold, the counts of the general record beyond what the rest of the file
// holds, a foundation mode no window knows.
TEST_F(OlderDataFileTest, DamagedOlderFilesAreRefusedWhole) {
    // Each case either builds a file whose record names an item the file lacks, or damages one
    // int32 of a valid format-10 general record. salvato keeps the original value so the check can
    // compare both.
    struct Caso {
        const char* nome;
        FileVecchio f;
        size_t offset;  // of an int32 of the general record to damage, 0 none
        int32_t valore;
        const char* motivo;  // the whole reason; for a count, its field with its record
    };
    FileVecchio termine(10, 20090901, MODO_SUPERFICIALI);
    termine.combBase = {CombinazioneVecchia(0, 1, 1, 0, {0, 2}, {1.3, 1.5})};  // two conditions only
    FileVecchio carico(10, 20090901, MODO_SUPERFICIALI);
    carico.carichi = {CaricoVecchio(-1, 0, 5.0)};
    FileVecchio base(10, 20090901, MODO_SUPERFICIALI);
    const size_t g = 28 + 192 + 32;  // the general record of a format-10 file of 2009
    const Caso casi[] = {
        {"termine senza condizione", termine, 0, 0,
         "Combinazione di base 1, termine 2: Condizione di carico = 3 fuori dai limiti ammessi [1..2]."},
        {"carico senza fondazione", carico, 0, 0, "Carico 1: Fondazione = 0 fuori dai limiti ammessi [1..1]."},
        {"terreni", base, g + 24, 0x7FFFFFFF, "Progetto: Numero di terreni"},
        {"strati negativi", base, g + 28, -2, "Progetto: Numero di strati"},
        {"strati enormi", base, g + 28, 0x10000000, "Progetto: Numero di strati"},
        {"prove SPT", base, g + 32, 1 << 29, "Progetto: Numero di righe della prova S.P.T."},
        {"prove CPT", base, g + 36, -1, "Progetto: Numero di righe della prova C.P.T."},
        {"carichi", base, g + 48, 0x7FFFFFF0, "Progetto: Numero di carichi"},
        {"condizioni", base, g + 52, 100000, "Progetto: Numero di condizioni di carico"},
        {"fondazioni", base, g + 8, -1, "Progetto: Numero di fondazioni"},
        {"combinazioni", base, g + 16, 1 << 30, "Progetto: Numero di combinazioni di calcolo"},
        {"modo", base, g + 60, 9,
         "Tipologia: Tipo Fondazione = 9 fuori dai codici ammessi [0 \"Superficiale\", 1 \"Profonda\", 2 "
         "\"Rilevato\"]."},
    };
    Cartella cart;
    Progetto aperto;
    const Bytes prima = ScriviSezioni(aperto, ErroriAnalisi(), DisplayUnitIndex);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Bytes b = c.f.Scrivi();
        // The format-10 mode is a single byte, so this case overwrites one byte instead of an
        // int32.
        const bool modo = std::string(c.nome) == "modo";
        int32_t salvato = 0;
        if (c.offset) {
            if (modo) {
                b[c.offset] = static_cast<uint8_t>(c.valore);
            } else {
                salvato = Int32At(b, c.offset);
                PutI32(b, c.offset, c.valore);
            }
        }
        ScriptedMessageSink msg;
        // Every case must be refused with exactly one message and leave the open project's
        // sections unchanged. Count refusals go to RifiutoDiUnConteggio with the field, the bad
        // value, the stored value and the file length.
        EXPECT_EQ(cart.Apri(aperto, b), 0);
        ASSERT_EQ(msg.asked.size(), 1u) << msg.Texts();
        if (c.offset && !modo)
            EXPECT_TRUE(RifiutoDiUnConteggio(msg.asked[0].text, c.motivo, c.valore, salvato, b.size()));
        else
            EXPECT_EQ(msg.asked[0].text, std::string("File dati non valido!!\n") + c.motivo);
        EXPECT_EQ(ScriviSezioni(aperto, ErroriAnalisi(), DisplayUnitIndex), prima);
    }
}

// The counts of the general record that size what follows them in an older
// file (the base and the calculation combinations in every mode, the
// foundations in the mode of shallow foundations) and the foundation mode,
// at the ends of what the file stores them in (an int32; the mode of
// format 10 is one byte): the file is refused with the field, the value and
// what the reader takes.
TEST_F(OlderDataFileTest, DamagedCountsOfTheGeneralRecordSayWhy) {
    // Format 10 keeps the base-combination count at 64 of the general record and the mode as a
    // byte at 60. Format 12 keeps them at 65 and 57, with the mode as an int32.
    struct Forma {
        int formato;
        int32_t data;
        size_t generale;         // where the general record starts
        size_t base, modo;       // the base-combination count and the mode in it
        bool modoIntero;         // an int32, else a byte
    };
    const Forma forme[] = {
        {10, 20090901, 28 + 192 + 32, 64, 60, false},
        {12, 20180314, 32 + 192 + 32, 65, 57, true},
    };
    struct Campo {
        const char* nome;
        size_t offset;  // in the general record; 0: that of the form
        bool soloSuperficiali;
    };
    const Campo conteggi[] = {
        {"Progetto: Numero di fondazioni", 8, true},
        {"Progetto: Numero di combinazioni di calcolo", 16, false},
        {"Progetto: Numero di combinazioni di base", 0, false},
    };
    Cartella cart;
    Progetto aperto;
    const Bytes prima = ScriviSezioni(aperto, ErroriAnalisi(), DisplayUnitIndex);
    for (const Forma& f : forme) {
        for (int modo : {MODO_SUPERFICIALI, MODO_PALO, MODO_RILEVATO}) {
            FileVecchio file(f.formato, f.data, modo);
            // Format 12 stores combinations in the current record form, so its base combination is
            // written with COMBINAZIONE::Write.
            if (f.formato < 12) {
                file.combBase = {CombinazioneVecchia(0, 1, 1, 0, {0}, {1.3})};
            } else {
                BinaryWriter w;
                COMBINAZIONE().Write(w);
                file.combBase = {w.Take()};
            }
            const Bytes valido = file.Scrivi();
            // prova opens b, requires a refusal that leaves the open project unchanged, and
            // returns the single message. When there is not exactly one message it returns all of
            // them, so the mismatch shows.
            auto prova = [&](const std::string& caso, const Bytes& b) {
                SCOPED_TRACE(std::to_string(f.formato) + ", modo " + std::to_string(modo) + ": " + caso);
                ScriptedMessageSink msg;
                EXPECT_EQ(cart.Apri(aperto, b), 0);
                EXPECT_EQ(ScriviSezioni(aperto, ErroriAnalisi(), DisplayUnitIndex), prima);
                return msg.asked.size() == 1 ? msg.asked[0].text : msg.Texts();
            };
            for (const Campo& c : conteggi) {
                // The foundation count sizes a section only in shallow mode, so it is damaged only
                // there.
                if (c.soloSuperficiali && modo != MODO_SUPERFICIALI) continue;
                const size_t offset = f.generale + (c.offset ? c.offset : f.base);
                const int32_t salvato = Int32At(valido, offset);
                // INT32_MIN, −1 and INT32_MAX cover both ends of the int32 range and the first
                // negative value.
                for (int32_t v : {INT32_MIN, -1, INT32_MAX}) {
                    Bytes b = valido;
                    PutI32(b, offset, v);
                    EXPECT_TRUE(RifiutoDiUnConteggio(prova(c.nome, b), c.nome, v, salvato, b.size()));
                }
            }
            // A byte mode cannot be negative, so 3, the first unknown code, and 255 cover it.
            const std::vector<int32_t> modi = f.modoIntero ? std::vector<int32_t>{INT32_MIN, -1, 3, INT32_MAX}
                                                           : std::vector<int32_t>{3, 255};
            // Reading the written mode back at its offset first confirms the offset before it is
            // damaged.
            ASSERT_EQ(f.modoIntero ? Int32At(valido, f.generale + f.modo) : valido[f.generale + f.modo], modo);
            for (int32_t v : modi) {
                Bytes b = valido;
                if (f.modoIntero)
                    PutI32(b, f.generale + f.modo, v);
                else
                    b[f.generale + f.modo] = static_cast<uint8_t>(v);
                EXPECT_EQ(prova("modo " + std::to_string(v), b),
                          "File dati non valido!!\nTipologia: Tipo Fondazione = " + std::to_string(v) +
                              " fuori dai codici ammessi [0 \"Superficiale\", 1 \"Profonda\", 2 \"Rilevato\"].");
            }
        }
    }
}

// With method 7, the int32 at 4 of the old pile options, each stratum's Bustamante-Doix triple
// moves into a soil. A stratum whose triple differs from its soil's gets a new soil with the same
// name, while equal triples share one soil, and a message asks for a check. Method 1 warns nothing
// and sets every sbulbatura to 1.0.
TEST_F(OlderDataFileTest, Format9BustamanteDoixValuesMoveToTheSoils) {
    struct Caso {
        int32_t metodo;
        std::array<double, 3> secondo;
        int terreni;
    };
    const Caso casi[] = {{7, {4.0, 5.0, 6.0}, 2}, {7, {1.0, 2.0, 3.0}, 1}, {1, {4.0, 5.0, 6.0}, 1}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.metodo);
        ScriptedMessageSink msg;
        FileVecchio f(9, 20090901, MODO_PALO);
        PutI32(f.opzPalo, 4, c.metodo);
        f.strati = {StratoVecchio(0, 3000, {1.0, 2.0, 3.0}), StratoVecchio(0, 4000, c.secondo)};
        for (auto& q : f.quote) q = {-3.0, -9.0};
        Cartella cart;
        Progetto p;
        ASSERT_EQ(cart.Apri(p, f.Scrivi()), 1) << msg.Texts();
        ASSERT_EQ(p.terreni.Count(), c.terreni);
        auto valori = [](const TERRENOBASE& t) {
            return std::array<double, 3>{t.bdCaratteristico.fs, t.bdCaratteristico.valore2, t.bdCaratteristico.valore3};
        };
        if (c.metodo == 7) {
            EXPECT_TRUE(msg.Saw("Controllare il coeff. di espansione laterale di Bustamante-Doix")) << msg.Texts();
            EXPECT_EQ(valori(p.terreni[0]), (std::array<double, 3>{1.0, 2.0, 3.0}));
            EXPECT_EQ(p.strati[1].terreno, c.terreni - 1);
            EXPECT_EQ(valori(p.terreni[c.terreni - 1]), c.secondo);
            EXPECT_EQ(p.terreni[c.terreni - 1].nome, p.terreni[0].nome);
            EXPECT_EQ(p.strati[0].sbulbatura, DoubleAt(f.strati[0], 152));
        } else {
            EXPECT_TRUE(msg.asked.empty()) << msg.Texts();
            for (const STRATO& s : p.strati) EXPECT_EQ(s.sbulbatura, 1.0);
            EXPECT_EQ(p.strati[1].terreno, 0);
        }
    }
}

// Files of early 2007 end after the factors. The analysis flag set in the file is dropped without
// a message. The drawing options, fonts, captions and analysis condition stay as a new project has
// them. Analizza must still consume every byte.
TEST_F(OlderDataFileTest, FilesOfEarly2007EndAfterTheFactors) {
    struct Caso {
        int formato;
        int32_t data;
        int modo;
    };
    for (const Caso c : {Caso{9, 20070118, MODO_SUPERFICIALI}, Caso{10, 20070215, MODO_PALO}}) {
        SCOPED_TRACE(c.data);
        ScriptedMessageSink msg;
        FileVecchio f(c.formato, c.data, c.modo);
        f.g.analisi = 1;
        const Bytes b = f.Scrivi();
        Progetto p;
        EXPECT_EQ(Analizza(b, b.size(), p), b.size());
        Cartella cart;
        Progetto q;
        ASSERT_EQ(cart.Apri(q, b), 1) << msg.Texts();
        EXPECT_EQ(q.datiProgetto.analisiEseguita, 0);
        EXPECT_EQ(q.datiProgetto.modoFondazione, c.modo);
        EXPECT_EQ(q.opzGrafica, Nuovo().opzGrafica);
        EXPECT_EQ(q.didascalie.Count(), 0);
        EXPECT_EQ(q.fontViste, Nuovo().fontViste);
        EXPECT_EQ(q.condizioneAnalisi.condizione, CONDIZIONEANALISI::NESSUNA);
        EXPECT_TRUE(msg.asked.empty()) << msg.Texts();
    }
}

// The old combinations keep their terms, flags and coefficients, and the leading condition becomes
// −1. The calculation combination keeps its seismic flag, and the empty one keeps zero terms.
TEST_F(OlderDataFileTest, DrawingOptionsCaptionsAndCombinationsOfOlderFiles) {
    ScriptedMessageSink msg;
    FileVecchio f(10, 20090901, MODO_SUPERFICIALI);
    f.combBase = {CombinazioneVecchia(0, 1, 1, 0, {0, 1}, {1.3, 1.5})};
    f.combCalcolo = {CombinazioneVecchia(1, 2, 0, 0, {1}, {1.0}), CombinazioneVecchia(0, 3, 0, 0, {}, {})};
    Cartella cart;
    Progetto p;
    ASSERT_EQ(cart.Apri(p, f.Scrivi()), 1) << msg.Texts();
    ASSERT_EQ(p.combinazioniBase.size(), 1u);
    const COMBINAZIONE& b = p.combinazioniBase[0];
    EXPECT_EQ(b.nTermini, 2);
    EXPECT_EQ(b.tipo, 1);
    EXPECT_EQ(b.termini[1].x, 1);
    EXPECT_EQ(b.termini[1].y, 1);
    EXPECT_EQ(b.coefficienti[1], 1.5);
    EXPECT_EQ(b.condizionePrincipale, -1);
    EXPECT_EQ(b.riservato, 5);
    EXPECT_EQ(b.condizioneComeCombinazione, 1);
    ASSERT_EQ(p.combinazioniCalcolo.size(), 2u);
    EXPECT_EQ(p.combinazioniCalcolo[0].sismica, 1);
    EXPECT_EQ(p.combinazioniCalcolo[0].termini[0].y, 0);
    EXPECT_EQ(p.combinazioniCalcolo[1].nTermini, 0);

    // The single caption keeps its text, view, combination and box edges.
    ASSERT_EQ(p.didascalie.Count(), 1);
    const DIDASCALIA& d = p.didascalie[0];
    EXPECT_EQ(d.testo.Str(), "Pianta");
    EXPECT_EQ(d.vista, 2);
    EXPECT_EQ(d.combinazione, 0);
    EXPECT_EQ(d.box.left, 1.0);
    EXPECT_EQ(d.box.top, 5.0);
    EXPECT_EQ(d.box.right, 4.0);
    EXPECT_EQ(d.box.bottom, 2.0);
    EXPECT_EQ(p.condizioneAnalisi.condizione, 1);
    // The font block is carried over byte for byte.
    EXPECT_EQ(BytesOf(p.fontViste), f.font);
    // Old settlement options: method 1 becomes 2; the byte at 60 the compensated flag.
    EXPECT_EQ(p.opzCedimenti.metodo, 2);
    EXPECT_EQ(p.opzCedimenti.nStrisce, 12);
    EXPECT_EQ(p.opzCedimenti.compensata, 1);
    EXPECT_EQ(p.opzCedimenti.puntiCalcolo, 1);
    EXPECT_EQ(p.opzCedimenti.h, DoubleAt(f.cedimenti, 16));
    EXPECT_EQ(p.opzPortanza.fsPortanza, ValoreFattore(1, 72));
    EXPECT_EQ(p.opzPortanza.spintaPassiva, DoubleAt(f.portanza, 88));
    EXPECT_EQ(p.opzPortanza.coeffSismaSLU, 1.0);  // the 104-byte form, before 20091020
    EXPECT_EQ(p.opzPortanza.coeffSismaSLE, 1.0);
    EXPECT_EQ(p.opzTensioni.metodo, 1);
    EXPECT_EQ(p.opzTensioni.estensioneZ, Nuovo().opzTensioni.estensioneZ);
    // scala and nL come from the file; estensioneZ is absent there and keeps the default.
    EXPECT_EQ(p.opzTensioni.scala, 464.0);
    EXPECT_EQ(p.opzTensioni.nL, 9);

    // Format 9: fixed drawing options, the analysis condition 0.
    FileVecchio g(9, 20090901, MODO_SUPERFICIALI);
    // This format-9 file stores two calculation combinations, yet none is kept and their count is
    // 0. Its static factors are the new project's.
    g.combinazioni9 = 2;
    Progetto q;
    ASSERT_EQ(cart.Apri(q, g.Scrivi()), 1);
    EXPECT_EQ(q.opzGrafica.quotaPalo, 1);
    EXPECT_EQ(q.opzGrafica.offset[1], 50.0);
    EXPECT_EQ(q.opzGrafica.coloreGeostatica, 15522990);
    EXPECT_EQ(q.opzGrafica.coloreTensione, 65535);
    EXPECT_EQ(q.condizioneAnalisi.condizione, 0);
    EXPECT_TRUE(q.combinazioniCalcolo.empty());
    EXPECT_EQ(q.datiProgetto.nCombinazioniCalcolo, 0);
    EXPECT_EQ(q.opzCedimenti.puntiCalcolo, 0);
    EXPECT_EQ(q.coeffStatici, Nuovo().coeffStatici);
}

// The messages of an older file that opens (its conversion, then its results
// dropped) are shown in that order once the file is taken; the same file
// with a damaged record shows its refusal alone, and the open project stays.
TEST_F(OlderDataFileTest, AFileRefusedShowsNoneOfTheMessagesOfAFileThatOpens) {
    // These are the full texts of the conversion and results messages, in the order each case
    // expects them.
    const std::string normativa =
        "Il file è stato analizzato con la normativa OPCM_3274 - DA1.\nReimpostare la normativa con i relativi "
        "coefficienti parziali sulle azioni e sui parametri geotecnici.";
    const std::string rilevato = "Controllare il valore dell'altezza del rilevato.";
    const std::string bd =
        "Controllare il coeff. di espansione laterale di Bustamante-Doix definito nei dati terreno.\nQuesto dato "
        "nella versione precedente era definito nella stratigrafia.";
    const std::string versione = "File analizzato con la versione precedente.\nL'analisi verrà azzerata.";
    struct Caso {
        const char* nome;
        FileVecchio f;
        std::vector<std::string> messaggi;
    };
    std::vector<Caso> casi;
    {
        FileVecchio f(9, 20090901, MODO_SUPERFICIALI);
        f.g.normativa = 2;
        casi.push_back({"normativa del formato 9", f, {normativa}});
    }
    {
        FileVecchio f(10, 20090901, MODO_RILEVATO);
        f.g.analisi = 1;
        casi.push_back({"rilevato analizzato del formato 10", f, {rilevato, versione}});
    }
    {
        FileVecchio f(9, 20090901, MODO_PALO);
        f.g.normativa = 3;
        PutI32(f.opzPalo, 4, 7);
        casi.push_back({"palo Bustamante-Doix del formato 9", f, {normativa, bd}});
        // Code 3 gives the same message with DA2 in place of DA1.
        casi.back().messaggi[0].replace(casi.back().messaggi[0].find("DA1"), 3, "DA2");
    }
    // Each case first opens cleanly and shows its messages in order. The same file with a
    // condition of type 5 must then show only its refusal, none of the conversion messages, and
    // leave the open project unchanged.
    for (Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        {
            ScriptedMessageSink msg;
            Cartella cart;
            Progetto p;
            ASSERT_EQ(cart.Apri(p, c.f.Scrivi()), 1) << msg.Texts();
            std::vector<std::string> visti;
            for (const AskedMessage& m : msg.asked) visti.push_back(m.text);
            EXPECT_EQ(visti, c.messaggi);
        }
        // A load condition of a type no window knows.
        c.f.condizioni = {Condizione72(0, "Permanenti"), Condizione72(5, "Neve")};
        ScriptedMessageSink msg;
        Cartella cart;
        Progetto aperto;
        const Bytes prima = ScriviSezioni(aperto, ErroriAnalisi(), DisplayUnitIndex);
        EXPECT_EQ(cart.Apri(aperto, c.f.Scrivi()), 0);
        ASSERT_EQ(msg.asked.size(), 1u) << msg.Texts();
        // The condition is reported by its position counted from 1 and by its name.
        EXPECT_EQ(msg.asked[0].text,
                  "File dati non valido!!\nCondizione di carico 2 \"Neve\": Tipo = 5 fuori dai codici ammessi [0 "
                  "\"Permanente\", 1 \"Variabile\"].");
        EXPECT_EQ(ScriviSezioni(aperto, ErroriAnalisi(), DisplayUnitIndex), prima);
    }
}

// Format 10 results are dropped with the single previous-version message. The analysis flag is
// cleared and the project is marked modified.
TEST_F(OlderDataFileTest, ResultsGateOnOlderFiles) {
    {
        SCOPED_TRACE("formato 10");
        ScriptedMessageSink msg;
        FileVecchio f(10, 20090901, MODO_SUPERFICIALI);
        f.g.analisi = 1;
        Cartella cart;
        Progetto p;
        ASSERT_EQ(cart.Apri(p, f.Scrivi()), 1);
        EXPECT_EQ(msg.Texts().find("File analizzato con la versione precedente.\nL'analisi verrà azzerata.") !=
                      std::string::npos,
                  true)
            << msg.Texts();
        EXPECT_EQ(msg.asked.size(), 1u);
        EXPECT_EQ(p.datiModificati, 1);
        EXPECT_EQ(p.datiProgetto.analisiEseguita, 0);
    }
    {
        // A 2013 file with settlements computed at points loses its analysis with the settlement
        // message alone. LeggiRisultati() reports 1, and the project is not marked modified.
        SCOPED_TRACE("cedimenti 20130109");
        ScriptedMessageSink msg;
        FileVecchio f(12, 20130109, MODO_SUPERFICIALI);
        f.g.analisi = 1;
        OPZCEDIMENTI c;
        c.calcoloCedimenti = 1;
        c.puntiCalcolo = 1;
        c.metodo = 2;
        f.cedimenti = BytesOf(c);
        Cartella cart;
        Progetto p;
        ASSERT_EQ(cart.Apri(p, f.Scrivi()), 1);
        ASSERT_EQ(msg.asked.size(), 1u) << msg.Texts();
        EXPECT_EQ(msg.asked[0].text, "E' stato modificato il calcolo dei cedimenti.\nL'analisi verrà azzerata.");
        EXPECT_EQ(p.datiProgetto.analisiEseguita, 0);
        EXPECT_EQ(LeggiRisultati(), 1);
        EXPECT_EQ(p.datiModificati, 0);
    }
    // Pile results under NTC18 are kept only from 20180411. The earlier date drops them silently;
    // the later keeps the analysis and its one error.
    for (int32_t data : {20180410, 20180411}) {
        SCOPED_TRACE(data);
        ScriptedMessageSink msg;
        FileVecchio f(12, data, MODO_PALO);
        f.g.normativa = NORMATIVA_NTC18;
        f.g.analisi = 1;
        f.g.nPali = 0;
        f.g.nErrori = 1;
        ElencoErrori e;
        e.AddErrore(1158, TIPO_ERRORE_VERIFICA, 0, 1);
        BinaryWriter w;
        e.WriteFile(w);
        f.risultati = w.Take();
        Cartella cart;
        Progetto p;
        ASSERT_EQ(cart.Apri(p, f.Scrivi()), 1);
        EXPECT_TRUE(msg.asked.empty()) << msg.Texts();
        EXPECT_EQ(p.datiProgetto.analisiEseguita, data == 20180411 ? 1 : 0);
        EXPECT_EQ(ErroriAnalisi().Count(), data == 20180411 ? 1 : 0);
    }
}

TEST_F(OlderDataFileTest, ShallowBlockRulesOfOlderBuilds) {
    struct Caso {
        const char* nome;
        int32_t data;
        int forma;
        int32_t formaAbachi;
        double lAbachi;
        size_t elementi;  // kept by the first foundation
        double lLetto;
    };
    // Each case gives a date, the second foundation's shape, the chart form and the stored chart
    // width. The expected values are the number of elements left on the first foundation and the
    // width read. Only a circular second foundation before 20110910 leaves the first one without
    // elements. Before 20160426, strip charts (form 0) read the width as 1.0 instead of 2.5.
    const Caso casi[] = {
        {"cerchio prima del 20110910", 20110909, FORMA_CIRCOLARE, 1, 3.0, 0, 3.0},
        {"cerchio dal 20110910", 20110910, FORMA_CIRCOLARE, 1, 3.0, 2, 3.0},
        {"rettangolo prima del 20110910", 20110909, FORMA_RETTANGOLARE, 1, 3.0, 2, 3.0},
        {"abachi nastriformi prima del 20160426", 20160425, FORMA_RETTANGOLARE, 0, 2.5, 2, 1.0},
        {"abachi rettangolari prima del 20160426", 20160425, FORMA_RETTANGOLARE, 1, 2.5, 2, 2.5},
        {"abachi nastriformi dal 20160426", 20160426, FORMA_RETTANGOLARE, 0, 2.5, 2, 2.5},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        FileVecchio f(12, c.data, MODO_SUPERFICIALI);
        f.fondazioni = {Fondazione(c.data, "Plinto", FORMA_RETTANGOLARE, 2), Fondazione(c.data, "Pozzo", c.forma)};
        f.g.analisi = 1;
        PutI32(f.abachi, 4, c.formaAbachi);
        PutD(f.abachi, 16, c.lAbachi);
        const Bytes b = f.Scrivi();
        ScriptedMessageSink msg;
        BinaryReader r(b);
        TESTATA_DATI t = TestataDati();
        t.ReadVersione(r, 12);
        r.Seek(0);
        TestataDati() = t;
        Progetto p;
        ResetProgetto(p, MODO_SUPERFICIALI, 1);
        DisplayUnitArray u{};
        // Shallow results of these builds are dropped by the gate anyway; the
        // block's own rule shows in what it frees and in the chart options.
        AvvisiLettura avvisi;
        // The gate drops shallow results of these files, so LeggiSezioniVecchie returns false and
        // collects no warnings.
        EXPECT_FALSE(LeggiSezioniVecchie(r, p, u, 12, 0, avvisi));
        EXPECT_TRUE(avvisi.empty());
        EXPECT_EQ(p.opzAbachi.l, c.lLetto);
        ASSERT_EQ(p.fondazioni.size(), 2u);
        EXPECT_EQ(p.fondazioni[1].forma, c.forma);
        EXPECT_EQ(p.fondazioni[0].elementi.size(), c.elementi);
        EXPECT_EQ(p.datiProgetto.analisiEseguita, 0);
        EXPECT_TRUE(msg.asked.empty()) << msg.Texts();
    }
}

namespace {

struct Fixture {
    std::string nome;
    FileVecchio f;
};

// These fixtures cover formats 9, 10 and 12 in each foundation mode. They add results, design-code
// warnings, Bustamante-Doix moves and early files that end after the factors, so the round-trip
// and cut tests below pass through each conversion.
std::vector<Fixture> Fixtures() {
    std::vector<Fixture> v;
    {
        FileVecchio f(9, 20090901, MODO_SUPERFICIALI);
        f.fondazioni.push_back(FondazioneVecchia("Plinto B", 0, 15000));
        f.carichi = {CaricoVecchio(1, 0, 10.0), CaricoVecchio(0, 1, 20.0)};
        f.combinazioni9 = 2;
        f.g.normativa = 3;
        v.push_back({"formato 9 superficiali", f});
    }
    {
        FileVecchio f(9, 20080105, MODO_PALO);
        f.pali.push_back(PaloVecchio("Secondo", 7000));
        f.carichi = {CaricoVecchio(0, 0, 10.0)};
        PutI32(f.opzPalo, 4, 7);
        v.push_back({"formato 9 pali 2008", f});
    }
    {
        FileVecchio f(10, 20090901, MODO_RILEVATO);
        f.carichi = {CaricoVecchio(0, 0, 10.0), CaricoVecchio(0, 0, 20.0)};
        f.combBase = {CombinazioneVecchia(0, 1, 1, 0, {0, 1}, {1.3, 1.5})};
        f.combCalcolo = {CombinazioneVecchia(1, 2, 0, 0, {1}, {1.0})};
        // Every water-table double gets a distinct value, and the one at 0 is then put within the
        // QuotaFalda limits so the file stays acceptable.
        f.falda = Doppi(120, 90000);
        PutEntro(f.falda, 0, limiti_strato::QuotaFalda, 90000);
        f.g.analisi = 1;
        v.push_back({"formato 10 rilevato", f});
    }
    v.push_back({"formato 10 pali 2007", FileVecchio(10, 20070215, MODO_PALO)});
    v.push_back({"formato 9 del 2007", FileVecchio(9, 20070118, MODO_SUPERFICIALI)});
    {
        FileVecchio f(12, 20180314, MODO_SUPERFICIALI);
        f.fondazioni.push_back(Fondazione(20180314, "Circolare", 2));
        v.push_back({"formato 12 2018", f});
    }
    {
        FileVecchio f(12, 20130109, MODO_SUPERFICIALI);
        f.g.analisi = 1;
        v.push_back({"formato 12 2013", f});
    }
    {
        FileVecchio f(12, 20180411, MODO_PALO);
        f.g.normativa = NORMATIVA_NTC18;
        f.g.analisi = 1;
        f.g.nPali = 0;
        f.g.nErrori = 1;
        ElencoErrori e;
        e.AddErrore(1158, TIPO_ERRORE_VERIFICA, 0, 1);
        BinaryWriter w;
        e.WriteFile(w);
        f.risultati = w.Take();
        v.push_back({"formato 12 pali con risultati", f});
    }
    v.push_back({"formato 12 pali 2022", FileVecchio(12, 20221122, MODO_PALO)});
    v.push_back({"formato 12 pali 2015", FileVecchio(12, 20150101, MODO_PALO)});
    v.push_back({"formato 12 rilevato 2010", FileVecchio(12, 20100101, MODO_RILEVATO)});
    v.push_back({"formato 12 2023", FileVecchio(12, 20230703, MODO_SUPERFICIALI)});
    return v;
}

} // namespace

// Each fixture must be parsed to its last byte and opened. It is then saved with the current
// signature and version date, reopened without messages and saved again identical byte for byte.
TEST_F(OlderDataFileTest, EveryFixtureIsSavedInTheCurrentFormat) {
    for (const Fixture& x : Fixtures()) {
        SCOPED_TRACE(x.nome);
        const Bytes b = x.f.Scrivi();
        Progetto analizzato;
        {
            ScriptedMessageSink msg;
            EXPECT_EQ(Analizza(b, b.size(), analizzato), b.size());  // ends on the last byte
        }
        ScriptedMessageSink msg;
        Cartella cart;
        Progetto p;
        ASSERT_EQ(cart.Apri(p, b), 1) << msg.Texts();
        ASSERT_EQ(WriteDati(p, cart.sf), 1);
        // Saving clears the modified flag, even where opening set it.
        EXPECT_EQ(p.datiModificati, 0);
        const Bytes salvato = ReadFileBytes(cart.Dati());
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(salvato.data())), "MM QUARN ZORQ 16.0");
        EXPECT_EQ(Int32At(salvato, 20), DataVersioneProgramma);
        msg.asked.clear();
        Progetto riletto;
        int32_t vecchio = 0;
        ASSERT_EQ(ReadDati(riletto, cart.sf, cart.zrq, vecchio), 1);
        EXPECT_TRUE(msg.asked.empty()) << msg.Texts();
        ASSERT_EQ(WriteDati(riletto, cart.sf), 1);
        const Bytes ancora = ReadFileBytes(cart.Dati());
        ASSERT_EQ(ancora.size(), salvato.size());
        // The first differing byte is reported by its offset.
        const auto diverso = std::mismatch(ancora.begin(), ancora.end(), salvato.begin());
        EXPECT_TRUE(diverso.first == ancora.end()) << "offset " << (diverso.first - ancora.begin());
    }
}

// Scrivi also reports where the sections end. Every cut is parsed: it must either throw, or lie at
// or past the end of the sections with no analysis kept. A truncated file therefore never keeps
// results.
TEST_F(OlderDataFileTest, EveryCutOfAnOlderFileIsRefusedOrLosesOnlyItsResults) {
    for (const Fixture& x : Fixtures()) {
        SCOPED_TRACE(x.nome);
        size_t sezioni = 0;
        const Bytes b = x.f.Scrivi(&sezioni);
        ScriptedMessageSink msg;
        Progetto p;
        for (size_t n = 0; n < b.size(); ++n) {
            // Inside the raw font table one cut stands for its neighbours.
            if (n > x.f.inizioFont + 16 && n + 16 < x.f.fineFont && n % 61 != 0) continue;
            bool letto = false;
            try {
                Analizza(b, n, p);
                letto = true;
            } catch (const std::exception&) {
            }
            if (letto) {
                ASSERT_GE(n, sezioni) << n;
                ASSERT_EQ(p.datiProgetto.analisiEseguita, 0) << n;
            }
        }
        // Through the reader: a refused file leaves the open project as it was.
        Cartella cart;
        Progetto aperto;
        const Bytes prima = ScriviSezioni(aperto, ErroriAnalisi(), DisplayUnitIndex);
        // Through the reader, every 211th cut from 32 on is opened into the same project. A
        // refusal must leave it unchanged with one cut message. An accepted cut must lie past the
        // sections with no analysis, and the project is then cleared and reset so later refusals
        // are compared against the state prima recorded.
        for (size_t n = 32; n < b.size(); n += 211) {
            msg.asked.clear();
            const int esito = cart.Apri(aperto, Take(b, n));
            if (esito == 0) {
                ASSERT_EQ(ScriviSezioni(aperto, ErroriAnalisi(), DisplayUnitIndex), prima) << n;
                ASSERT_EQ(msg.asked.size(), 1u) << n;
                ASSERT_TRUE(RifiutoDiUnTaglio(msg.asked[0].text)) << n;
            } else {
                ASSERT_GE(n, sezioni) << n;
                ASSERT_EQ(aperto.datiProgetto.analisiEseguita, 0) << n;
                ClearProgetto(aperto, 1);
                ResetProgetto(aperto, MODO_SUPERFICIALI, 1);
            }
        }
    }
}
