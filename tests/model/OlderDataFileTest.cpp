// Data files of older versions. Every fixture is written here section by
// section in the layout the older versions used, field by field, with
// distinct non-zero values, so that a field read from a wrong offset shows.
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
#include "support/TempDir.h"

namespace {

using Bytes = std::vector<uint8_t>;

void PutI32(Bytes& b, size_t off, int32_t v) { std::memcpy(b.data() + off, &v, 4); }
void PutD(Bytes& b, size_t off, double v) { std::memcpy(b.data() + off, &v, 8); }
void PutText(Bytes& b, size_t off, const std::string& s, size_t campo) {
    std::fill(b.begin() + static_cast<long>(off), b.begin() + static_cast<long>(off + campo), 0);
    std::memcpy(b.data() + off, s.data(), s.size());
}
void Append(Bytes& b, const Bytes& x) { b.insert(b.end(), x.begin(), x.end()); }
void AppendI32(Bytes& b, int32_t v) {
    const size_t n = b.size();
    b.resize(n + 4);
    PutI32(b, n, v);
}
void AppendD(Bytes& b, double v) {
    const size_t n = b.size();
    b.resize(n + 8);
    PutD(b, n, v);
}
Bytes Take(const Bytes& b, size_t n) { return Bytes(b.begin(), b.begin() + static_cast<long>(n)); }

// A record of n bytes whose every 8-byte slot holds the double base + its
// offset: non-zero, distinct, and naming the offset it was written at.
Bytes Doppi(size_t n, double base) {
    Bytes b(n, 0x5A);
    for (size_t off = 0; off + 8 <= n; off += 8) PutD(b, off, base + static_cast<double>(off));
    return b;
}

Progetto& Nuovo() {
    static Progetto p;
    static bool fatto = false;
    if (!fatto) {
        ResetProgetto(p, MODO_SUPERFICIALI, 1);
        fatto = true;
    }
    return p;
}

// ---- the older sections ----

// The general record of formats 9 and 10: the 80-byte layout, of which the
// file holds 80 - q bytes.
struct Generale {
    int32_t normativa = 1, tipoVecchio = 0, nFondazioni = 1, nPali = 1, nCalcolo = 0, falda = 0;
    int32_t nTerreni = 0, nStrati = 0, nSpt = 0, nCpt = 0, tipoDatiCpt = 1;
    uint8_t analisi = 0;
    int32_t nCarichi = 0, nCondizioni = 0, nErrori = 0;
    uint8_t modo = 0, modoVecchio = 0;
    int32_t nBase = 0, tipoMateriale = 2, classeCls = 7, condComeComb = 1;

    Bytes Vecchio(int formato, int32_t data) const {
        Bytes b(80, 0);
        const int32_t primi[] = {normativa, tipoVecchio, nFondazioni, nPali, nCalcolo, falda,
                                 nTerreni,  nStrati,     nSpt,        nCpt,  tipoDatiCpt};
        for (size_t i = 0; i < 11; ++i) PutI32(b, 4 * i, primi[i]);
        b[44] = analisi;
        PutI32(b, 48, nCarichi);
        PutI32(b, 52, nCondizioni);
        PutI32(b, 56, nErrori);
        b[60] = modo;
        b[61] = modoVecchio;
        PutI32(b, 64, nBase);
        PutI32(b, 68, tipoMateriale);
        PutI32(b, 72, classeCls);
        PutI32(b, 76, condComeComb);
        size_t q = (data < 20080107 ? 4 : 0) + (formato < 10 ? 8 : 0) + (data < 20090824 ? 8 : 0);
        return Take(b, 80 - q);
    }
    // Format 12: 81 bytes, 85 after 20180314.
    Bytes Corrente(int32_t data) const {
        Bytes b;
        for (int32_t v : {normativa, tipoVecchio, nFondazioni, nPali, nCalcolo, falda, nTerreni, nStrati, nSpt, nCpt,
                          tipoDatiCpt})
            AppendI32(b, v);
        b.push_back(analisi);
        for (int32_t v : {nCarichi, nCondizioni, nErrori, static_cast<int32_t>(modo),
                          static_cast<int32_t>(modoVecchio), nBase, tipoMateriale, classeCls, condComeComb})
            AppendI32(b, v);
        if (data > 20180314) AppendI32(b, 0);
        return b;
    }
};

size_t DimTerreno(int formato, int32_t data) { return formato >= 10 ? 872 : data > 20080228 ? 360 : 232; }

Bytes TerrenoVecchio(int formato, int32_t data, const std::string& nome, double base) {
    if (formato >= 10) {
        Bytes b = Doppi(872, base);
        PutText(b, 0, nome, 64);
        return b;
    }
    Bytes b = Doppi(DimTerreno(formato, data), base);
    PutText(b, 0, nome, 64);
    PutI32(b, 200, 41);
    PutI32(b, 224, 0x123456);  // colour
    b[228] = 3;                // fill
    return b;
}

// The 184-byte stratum of formats 9 and 10.
Bytes StratoVecchio(int32_t terreno, double base, const std::array<double, 3>& bd = {0.5, 0.25, 0.125}) {
    Bytes b = Doppi(184, base);
    PutI32(b, 0, terreno);
    PutI32(b, 136, 22);
    PutD(b, 160, bd[0]);
    PutD(b, 168, bd[1]);
    PutD(b, 176, bd[2]);
    return b;
}

Bytes Stratum264(int32_t terreno, double base) {
    Bytes b = Doppi(264, base);
    PutI32(b, 0, terreno);
    PutI32(b, 4, 0);
    PutI32(b, 216, 17);  // blow count
    PutI32(b, 220, 2);   // settlement method
    return b;
}

Bytes Condizione72(int32_t tipo, const std::string& nome) {
    Bytes b = Doppi(72, 7000);
    PutI32(b, 0, tipo);
    PutText(b, 8, nome, 64);
    return b;
}

Bytes Condizione112(int32_t tipo, const std::string& nome, double psi) {
    Bytes b = Doppi(112, 8000);
    PutI32(b, 0, tipo);
    PutText(b, 4, nome, 64);
    PutD(b, 72, psi);
    PutD(b, 80, psi / 2);
    PutD(b, 88, psi / 4);
    PutI32(b, 96, 3);
    PutI32(b, 100, 1);
    PutI32(b, 104, 2);
    PutI32(b, 108, 99);
    return b;
}

Bytes CaricoVecchio(int32_t fondazione, int32_t condizione, double N) {
    Bytes b = Doppi(120, 9000);
    PutI32(b, 0, fondazione);
    PutI32(b, 4, condizione);
    PutD(b, 8, N);
    return b;
}

Bytes FondazioneVecchia(const std::string& nome, int32_t forma, double base) {
    Bytes b = Doppi(152, base);
    PutText(b, 0, nome, 64);
    PutI32(b, 80, forma);
    PutI32(b, 84, 0);
    return b;
}

// A foundation in the form of formats 10 and 12 (no load list up to 20140525).
Bytes Fondazione(int32_t data, const std::string& nome, int32_t forma, int32_t elementi = 0) {
    Bytes b(64, 0);
    PutText(b, 0, nome, 64);
    for (double v : {1.5, 2.5}) AppendD(b, v);
    AppendI32(b, forma);
    for (double v : {1.2, 6.0, 1.0, 0.0, 0.0, 1.0, 0.5, 0.4}) AppendD(b, v);
    if (data > 20140525) AppendI32(b, 0);
    AppendI32(b, elementi);
    for (int32_t i = 0; i < elementi; ++i)
        for (double v : {0.5, 0.5, 0.0, 0.2, 0.2, 40.0}) AppendD(b, v);
    return b;
}

Bytes Rilevato(int32_t data) {
    Bytes b(64, 0);
    PutText(b, 0, "Argine", 64);
    for (double v : {0.0, 0.0}) AppendD(b, v);
    AppendI32(b, 0);
    for (double v : {12.0, 1.0}) AppendD(b, v);
    if (data > 20100208) AppendD(b, 3.5);
    for (double v : {0.0, 0.0, 0.0, 2.0, 2.0}) AppendD(b, v);
    AppendI32(b, 0);  // soil
    if (data > 20140525) AppendI32(b, 0);
    AppendI32(b, 0);
    if (data > 20140525) {
        AppendI32(b, 0);
        AppendD(b, 0.0);
    }
    return b;
}

Bytes PaloVecchio(const std::string& nome, double base) {
    Bytes b = Doppi(184, base);
    PutText(b, 0, nome, 64);
    PutI32(b, 128, 1);
    return b;
}

Bytes Palo(int32_t data) {
    Bytes b(64, 0);
    PutText(b, 0, "Palo", 64);
    for (double v : {0.0, 0.0, 15.0, 80.0, 0.0, 80.0, 40.0}) AppendD(b, v);
    AppendI32(b, 0);
    for (double v : {0.0, 0.0, 120.0, 1100.0, 110.0, 5100.0}) AppendD(b, v);
    if (data > 20160523) AppendD(b, 95.0);
    AppendI32(b, 0);  // loads
    if (data >= 20221123) {
        AppendI32(b, 0);
        AppendI32(b, 0);
    }
    return b;
}

Bytes MaterialeVecchio(double rck, int32_t acciaio) {
    Bytes b = Doppi(144, 100);
    PutD(b, 8, rck);
    PutI32(b, 104, acciaio);
    PutI32(b, 108, 0);
    return b;
}

Bytes AcciaiVecchi(int32_t data) {
    const size_t righe = data < 20090824 ? 11 : data < 20140526 ? 13 : 17;
    Bytes b;
    for (int t = 0; t < 3; ++t)
        for (size_t k = 0; k < righe; ++k) {
            Bytes riga = Doppi(40, 1000.0 * (t + 1) + static_cast<double>(k));
            PutText(riga, 0, "Acc" + std::to_string(t) + "_" + std::to_string(k), 16);
            Append(b, riga);
        }
    return b;
}

// A data file of an older version, written section by section.
struct FileVecchio {
    int formato;
    int32_t data;
    Generale g;
    std::vector<Bytes> spt, cpt, terreni, strati, fondazioni, pali, carichi, condizioni, combBase, combCalcolo;
    bool condizioni72 = false;
    std::array<std::vector<double>, 3> quote;
    Bytes falda, rilevato, portanza, cedimenti, tensioni, diagrammiPalo, opzPalo, armatura, tipoPalo, materiale1,
        materiale2, sle, acciai, fattori, grafica, font, condAnalisi, risultati, abachi;
    std::vector<Bytes> didascalie;
    int32_t combinazioni9 = 0;
    mutable size_t inizioFont = 0, fineFont = 0;  // where Scrivi put the font table

    FileVecchio(int f, int32_t d, int modo) : formato(f), data(d) {
        g.modo = static_cast<uint8_t>(modo);
        g.tipoVecchio = modo == MODO_PALO ? 3 : 0;
        g.normativa = f < 10 ? 1 : 2;
        spt.push_back(BytesOf(PROVASPT{3.0, 12, {}}));
        cpt.push_back(BytesOf(PROVACPT{1.0, 0.2, 40.0, 1.5}));
        if (f < 12) {
            terreni.push_back(TerrenoVecchio(f, d, "Ghiaia", 1000));
            strati.push_back(StratoVecchio(0, 3000));
        } else {
            TERRENOBASE t;
            t.nome.Set("Ghiaia");
            terreni.push_back(BytesOf(t));
            strati.push_back(d < 20180326 ? Stratum264(0, 3000) : BytesOf(STRATO{}));
        }
        for (auto& q : quote) q = {-6.0};
        if (modo == MODO_SUPERFICIALI)
            fondazioni.push_back(f < 10 ? FondazioneVecchia("Plinto 1", 1, 5000) : Fondazione(d, "Plinto 1", 1));
        if (modo == MODO_RILEVATO) rilevato = Rilevato(d);
        if (f < 12) {
            portanza = Doppi(d < 20091020 ? 104 : 120, 200);
            for (size_t off : {0, 16, 24, 28, 48, 52, 56, 60, 64}) PutI32(portanza, off, static_cast<int32_t>(off % 3));
            PutI32(portanza, 20, 1);
            cedimenti = Doppi(f < 10 ? 64 : 72, 300);
            for (size_t off : {0, 8, 48, 52, 56}) PutI32(cedimenti, off, 0);
            PutI32(cedimenti, 0, 1);
            PutI32(cedimenti, 4, 1);
            PutI32(cedimenti, 56, 12);
            cedimenti[60] = 1;
            if (f >= 10) PutI32(cedimenti, 64, 1);
            tensioni = Doppi(80, 400);
            PutI32(tensioni, 4, 1);
            PutI32(tensioni, 16, 0);
            PutI32(tensioni, 48, 8);
            PutI32(tensioni, 52, 9);
        } else {
            portanza = BytesOf(OPZPORTANZA{});
            cedimenti = BytesOf(OPZCEDIMENTI{});
            tensioni = BytesOf(OPZTENSIONI{});
        }
        if (modo == MODO_PALO) {
            if (f < 12)
                pali.push_back(PaloVecchio("Palo A", 6000));
            else
                pali.push_back(Palo(d));
            OPZDIAGRAMMIPALO dp;
            dp.InitNuovoProgetto();
            diagrammiPalo = f < 10 ? Doppi(60, 0) : Take(BytesOf(dp), f < 12 ? 104 : 112);
            if (f < 10)
                for (size_t off = 0; off < 60; off += 4) PutI32(diagrammiPalo, off, static_cast<int32_t>(100 + off));
            size_t manca = (f < 10 ? 8 : 0) + (f < 12 ? 8 : 0) + (d < 20170912 ? 8 : 0);
            OPZIONI_PALO op;
            op.metodoVerticale = 1;
            opzPalo = Take(BytesOf(op), 232 - manca);
            OPZIONI_ARMATURA_PALO ap;
            ap.InitNuovoProgetto();
            armatura = Take(BytesOf(ap), f < 12 ? 72 : 96);
            OPZIONI_TIPO_PALO tp;
            tp.geometria = 1;
            tipoPalo = BytesOf(tp);
            materiale1 = d < 20180315 ? MaterialeVecchio(400, 3) : BytesOf(Nuovo().materiali[0]);
            if (f >= 10) {
                materiale2 = d < 20180315 ? MaterialeVecchio(300, 4) : BytesOf(Nuovo().materiali[1]);
                OPZIONI_SLE s;
                s.InitNuovoProgetto(2);
                sle = Take(BytesOf(s), 112 - (d < 20151113 ? 48 : 0) - (d < 20200720 ? 8 : 0));
            }
            acciai = d < 20221213 ? AcciaiVecchi(d) : BytesOf(Nuovo().acciai);
        }
        if (f < 12) {
            condizioni72 = true;
            condizioni = {Condizione72(0, "Permanenti"), Condizione72(1, "Neve")};
        } else if (d < 20190606) {
            condizioni = {Condizione112(0, "Permanenti", 0.8)};
        } else {
            condizioni = {BytesOf(CONDIZIONE{})};
        }
        if (f < 10)
            fattori = Doppi(400, 11000);
        else if (f < 12 || d < 20221123)
            fattori = Doppi(168 * 2 + 96, 12000);
        else
            fattori = Doppi(184 * 2 + 96, 12000);
        OPZGRAFICA og;
        grafica = BytesOf(og);
        DIDASCALIA cap;
        cap.testo.Set("Pianta");
        cap.box.Set(1, 5, 4, 2);
        cap.vista = 2;
        cap.combinazione = 7;
        didascalie.push_back(BytesOf(cap));
        font = Pattern(FONTVISTE::FileSize, 3);
        OPZABACHI ab;
        ab.Init();
        abachi = BytesOf(ab);
        CONDIZIONEANALISI ca;
        ca.condizione = 1;
        condAnalisi = BytesOf(ca);
    }

    std::string Firma() const {
        return formato < 10 ? "MM QUARN ZORQ 9.10" : formato < 12 ? "MM QUARN ZORQ 10.0" : "MM QUARN ZORQ 14.0";
    }
    int Modo() const { return data < 20080107 ? ModoDaTipoFondazioneVecchio(g.tipoVecchio) : g.modo; }

    // The bytes of the file; `sezioni` receives where the results start.
    Bytes Scrivi(size_t* sezioni = nullptr) const {
        const bool vecchio = formato < 12;
        Generale gg = g;
        gg.nTerreni = vecchio ? static_cast<int32_t>(terreni.size()) : 0;
        gg.nStrati = vecchio ? static_cast<int32_t>(strati.size()) : 0;
        gg.nSpt = vecchio ? static_cast<int32_t>(spt.size()) : 0;
        gg.nCpt = vecchio ? static_cast<int32_t>(cpt.size()) : 0;
        gg.nCarichi = vecchio ? static_cast<int32_t>(carichi.size()) : 0;
        gg.nCondizioni = condizioni72 ? static_cast<int32_t>(condizioni.size()) : 0;
        if (Modo() == MODO_SUPERFICIALI) gg.nFondazioni = static_cast<int32_t>(fondazioni.size());
        if (Modo() == MODO_PALO && vecchio) gg.nPali = static_cast<int32_t>(pali.size());
        gg.nBase = static_cast<int32_t>(combBase.size());
        gg.nCalcolo = formato < 10 ? combinazioni9 : static_cast<int32_t>(combCalcolo.size());
        gg.falda = falda.empty() ? 0 : 1;

        Bytes b(20, 0);
        const std::string firma = Firma();
        std::memcpy(b.data(), firma.data(), firma.size());
        AppendI32(b, data);
        const size_t testata = 32 - (vecchio ? 4 : 0) - (data <= 20080114 ? 4 : 0);
        if (testata >= 28) AppendI32(b, 20081030);
        if (testata == 32) AppendI32(b, 77);
        Bytes generali(192, 0);
        PutText(generali, 0, "Viadotto", 32);
        Append(b, generali);
        for (int32_t u : {0, 1, 0, 1, 0, 1, 0, 1}) AppendI32(b, u);
        Append(b, vecchio ? gg.Vecchio(formato, data) : gg.Corrente(data));
        Append(b, Doppi(72, 20000));
        if (formato < 10) Append(b, Doppi(32, 21000));
        auto lista = [&b](const std::vector<Bytes>& v) {
            AppendI32(b, static_cast<int32_t>(v.size()));
            for (const Bytes& x : v) Append(b, x);
        };
        auto righe = [&b](const std::vector<Bytes>& v) {
            for (const Bytes& x : v) Append(b, x);
        };
        if (vecchio) {
            righe(spt);
            righe(cpt);
            righe(terreni);
            Bytes colonne = Doppi(72, 0);
            for (size_t c = 0; c < 3; ++c) {
                PutD(colonne, 24 * c, 3.0 * static_cast<double>(c));
                PutD(colonne, 24 * c + 8, 1.0);
            }
            Append(b, colonne);
            for (const auto& q : quote)
                for (double v : q) AppendD(b, v);
            righe(strati);
            if (!falda.empty()) Append(b, falda);
        } else {
            lista(spt);
            lista(cpt);
            lista(terreni);
            lista(strati);
            AppendI32(b, static_cast<int32_t>(strati.size()));
            for (size_t i = 0; i < strati.size(); ++i) {
                AppendD(b, 1e10);
                AppendD(b, 1e10);
            }
            for (size_t c = 0; c < 3; ++c) {
                AppendD(b, 3.0 * static_cast<double>(c));
                AppendD(b, 1.0);
                for (double v : quote[c]) AppendD(b, v);
            }
            if (!falda.empty()) Append(b, falda);
            Append(b, BytesOf(DATISISMA{}));
        }
        const int modo = Modo();
        if (modo == MODO_PALO) {
            if (vecchio)
                righe(pali);
            else
                Append(b, pali.at(0));
            righe(carichi);
            Append(b, diagrammiPalo);
            Append(b, opzPalo);
            Append(b, armatura);
            Append(b, tipoPalo);
            if (!vecchio) {
                AppendI32(b, 1);
                Append(b, BytesOf(cPressioneLimitePalo{}));
            }
            Append(b, materiale1);
            if (formato >= 10) {
                Append(b, materiale2);
                Append(b, sle);
            }
            Append(b, acciai);
            OPZSLU slu;
            slu.InitNuovoProgetto();
            Append(b, BytesOf(slu));
        } else {
            if (modo == MODO_SUPERFICIALI)
                righe(fondazioni);
            else
                Append(b, rilevato);
            righe(carichi);
            Append(b, portanza);
            Append(b, cedimenti);
            Append(b, tensioni);
            OPZBULBO bulbo;
            bulbo.Init();
            Append(b, BytesOf(bulbo));
            Append(b, abachi);
        }
        if (condizioni72)
            righe(condizioni);  // their count is in the general record
        else
            lista(condizioni);
        if (formato < 10) {
            for (int32_t i = 0; i < combinazioni9; ++i) {
                AppendI32(b, 2);
                AppendI32(b, 0);
                AppendI32(b, 1);
                for (int32_t k : {0, 1}) AppendI32(b, k);
                for (double c : {1.3, 1.5}) AppendD(b, c);
            }
        } else {
            righe(combBase);
            righe(combCalcolo);
        }
        Append(b, BytesOf(COEFFRIDUZIONEPALI::Default()));
        Append(b, BytesOf(COEFFRESISTENZAPALI::Default()));
        Append(b, fattori);
        if (vecchio)
            for (double psi : {0.7, 0.5, 0.3}) AppendD(b, psi);
        const bool fine = data < 20070119 || (modo == MODO_PALO && data < 20070216);
        if (!fine) {
            Bytes gr = grafica;
            if (data < 20150228) PutI32(gr, 4, static_cast<int32_t>(didascalie.size()));
            Append(b, gr);
            if (data < 20150228)
                righe(didascalie);
            else
                lista(didascalie);
            if (formato >= 10) {
                inizioFont = b.size();
                Append(b, font);
                fineFont = b.size();
                Append(b, condAnalisi);
            }
            if (!vecchio) {
                DATIPROGETTO dp;
                dp.nCombinazioniCalcolo = gg.nCalcolo;
                dp.nCombinazioniBase = gg.nBase;
                cRelFond rf;
                rf.InitOpzRelazione();
                BinaryWriter w;
                rf.Write(w, dp);
                cRelPalo().Write(w, dp);
                Append(b, w.Take());
            }
        }
        if (sezioni) *sezioni = b.size();
        Append(b, risultati);
        return b;
    }
};

// A project folder holding a data file.
struct Cartella {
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
    int Apri(Progetto& p, const Bytes& b) {
        WriteFileBytes(Dati(), b);
        int32_t vecchio = 0;
        return ReadDati(p, sf, zrq, vecchio);
    }
};

} // namespace

class OlderDataFileTest : public DataFileStateTest {};

namespace {

// Parses the first n bytes as the reader does once the header is accepted:
// the sections, then the results when the gate lets them through. Throws on
// a damaged file; returns where the reader stopped.
size_t Analizza(const Bytes& b, size_t n, Progetto& p) {
    FixedText<20> firma;
    std::memcpy(firma.bytes.data(), b.data(), 20);
    const int formato = FormatoDaFirma(firma);
    BinaryReader r(b.data(), n);
    TESTATA_DATI t = TestataDati();
    t.ReadVersione(r, formato);
    r.Seek(0);
    TestataDati() = t;
    ClearProgetto(p, 1);
    ResetProgetto(p, MODO_SUPERFICIALI, 1);
    DisplayUnitArray u{};
    ElencoErrori errori;
    if (LeggiSezioniVecchie(r, p, u, formato, 0)) LeggiRisultatiFile(r, p, errori, t.dataVersione);
    return r.Position();
}

Bytes CombinazioneVecchia(int32_t sismica, int32_t tipo, int32_t favorevole, int32_t base,
                          const std::vector<int32_t>& condizioni, const std::vector<double>& coeff) {
    Bytes b;
    for (int32_t v : {static_cast<int32_t>(condizioni.size()), sismica, tipo, favorevole, base, 5, 1}) AppendI32(b, v);
    for (int32_t c : condizioni) AppendI32(b, c);
    for (double c : coeff) AppendD(b, c);
    return b;
}

struct Mappa {
    size_t vecchio, nuovo, n;
};

} // namespace

TEST_F(OlderDataFileTest, OldSoilsMovedIntoTheCurrentRecord) {
    const Mappa comuni[] = {{0, 0, 64},    {64, 64, 48},  {112, 368, 88}, {200, 464, 4},
                            {208, 192, 8}, {216, 176, 8}, {224, 576, 4},  {228, 580, 1}};
    const Mappa solo360[] = {{232, 112, 64}, {296, 456, 8}};
    struct Caso {
        int formato;
        int32_t data;
    };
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
            if (vecchio.size() == 232) {
                EXPECT_TRUE(std::equal(letto.begin() + 112, letto.begin() + 176, modello.begin() + 112));
                EXPECT_TRUE(std::equal(letto.begin() + 456, letto.begin() + 464, modello.begin() + 456));
            }
        }
        EXPECT_EQ(p.terreni[1].nome.Str(), "Argilla");
        EXPECT_TRUE(msg.asked.empty()) << msg.Texts();
    }
}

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
        EXPECT_EQ(dp.modoVecchio, c.data < 20080107 || c.generale < 62 ? 0 : 5);
        EXPECT_EQ(dp.tipoMaterialePalo, c.formato == 10 && c.generale >= 72 ? 2 : 0);
        EXPECT_EQ(dp.classeCls, c.generale >= 76 ? 7 : 0);
        EXPECT_EQ(dp.condizioniComeCombinazioni, 0);
        EXPECT_EQ(TestataDati().riservato, 0);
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
        EXPECT_EQ(p.strati[1].coeffSpinta, 41008.0);
        EXPECT_EQ(p.strati[1].nspt, 22);
        EXPECT_EQ(p.strati[1].sbulbatura, 41152.0);
        EXPECT_EQ(p.strati[1].kc, c.formato == 10 ? 0.5 : 0.0);
        EXPECT_EQ(p.puntiStrati.Count(), 2);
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
    EXPECT_EQ(st.coeffSpinta, 3008.0);
    EXPECT_EQ(st.winkler, 3016.0);
    EXPECT_EQ(st.kh, 0.0);
    EXPECT_EQ(st.nspt, 17);
    EXPECT_EQ(st.metodoCedimento, 2);
    EXPECT_EQ(st.sbulbatura, 3232.0);
    EXPECT_EQ(st.kc, 3240.0);
    EXPECT_EQ(st.adesione, 3248.0);
    EXPECT_EQ(st.tauLimite, 3256.0);
    EXPECT_EQ(st.riservatiD, (std::array<double, 3>{}));
    EXPECT_EQ(st.riservatiI, (std::array<int32_t, 2>{}));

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
    EXPECT_EQ(p.coeffStatici.permFavA1, 12000.0);
    EXPECT_EQ(p.coeffStatici.slu96Var, 12160.0);
    EXPECT_EQ(p.coeffSismici.permFavA1, 12168.0);
    EXPECT_EQ(p.coeffSismici.slu96Var, 12328.0);
    EXPECT_EQ(p.coeffStatici.fattoreConfidenza, Nuovo().coeffStatici.fattoreConfidenza);
    EXPECT_EQ(p.coeffSismici.livelloConoscenza, Nuovo().coeffSismici.livelloConoscenza);
    EXPECT_EQ(p.coeffResistenza.portanzaR1, 12336.0);
    EXPECT_EQ(p.coeffResistenza.portanzaR3, 12368.0);
    EXPECT_EQ(p.coeffResistenza.lateraleR3, 1.3);
    EXPECT_EQ(p.coeffResistenza.portanzaSismicaR3, 1.8);
}

TEST_F(OlderDataFileTest, OldLoadsGoToTheirFoundationPileOrEmbankment) {
    {
        SCOPED_TRACE("formato 9, fondazioni");
        ScriptedMessageSink msg;
        FileVecchio f(9, 20090901, MODO_SUPERFICIALI);
        f.fondazioni = {FondazioneVecchia("Plinto A", 1, 5000), FondazioneVecchia("Plinto B", 2, 15000)};
        f.carichi = {CaricoVecchio(1, 0, 10.0), CaricoVecchio(0, 1, 20.0), CaricoVecchio(1, 1, 30.0)};
        Cartella cart;
        Progetto p;
        ASSERT_EQ(cart.Apri(p, f.Scrivi()), 1) << msg.Texts();
        ASSERT_EQ(p.fondazioni.size(), 2u);
        const cGeometriaSup& a = p.fondazioni[0];
        EXPECT_EQ(a.nome.Str(), "Plinto A");
        EXPECT_EQ(a.posizione.x, 5064.0);
        EXPECT_EQ(a.posizione.y, 5072.0);
        EXPECT_EQ(a.forma, 1);
        EXPECT_EQ(a.B, 5088.0);
        EXPECT_EQ(a.spessoreAla, 5144.0);
        EXPECT_EQ(p.fondazioni[1].forma, 2);
        EXPECT_TRUE(a.elementi.empty());
        ASSERT_EQ(a.carichi.Count(), 1);
        EXPECT_EQ(a.carichi[0].N, 20.0);
        EXPECT_EQ(a.carichi[0].condizione, 1);
        ASSERT_EQ(p.fondazioni[1].carichi.Count(), 2);
        EXPECT_EQ(p.fondazioni[1].carichi[0].N, 10.0);
        EXPECT_EQ(p.fondazioni[1].carichi[1].N, 30.0);
        const cCarico& k = p.fondazioni[1].carichi[1];
        EXPECT_EQ(k.Mx, 9016.0);
        EXPECT_EQ(k.ey, 9096.0);
        EXPECT_EQ(k.inclinazione, 90.0);  // not in the old record
        EXPECT_EQ(k.T, 9112.0);
        EXPECT_EQ(k.generato, 0);
        // A load naming a foundation the file does not have.
        f.carichi.push_back(CaricoVecchio(2, 0, 40.0));
        Progetto aperto;
        const Bytes prima = ScriviSezioni(aperto, ErroriAnalisi(), DisplayUnitIndex);
        msg.asked.clear();
        EXPECT_EQ(cart.Apri(aperto, f.Scrivi()), 0);
        EXPECT_TRUE(msg.Saw("File dati non valido!!"));
        EXPECT_EQ(ScriviSezioni(aperto, ErroriAnalisi(), DisplayUnitIndex), prima);
    }
    {
        SCOPED_TRACE("formato 10, rilevato");
        ScriptedMessageSink msg;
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
        FileVecchio f(9, 20090901, MODO_PALO);
        f.pali = {PaloVecchio("Primo", 6000), PaloVecchio("Secondo", 7000), PaloVecchio("Terzo", 8000)};
        f.carichi = {CaricoVecchio(0, 0, 10.0), CaricoVecchio(3, 1, 20.0)};
        Cartella cart;
        Progetto p;
        ASSERT_EQ(cart.Apri(p, f.Scrivi()), 1) << msg.Texts();
        const cGeometriaPalo& palo = p.palo;
        EXPECT_EQ(palo.nome.Str(), "Primo");
        EXPECT_EQ(palo.posizione.x, 6064.0);
        EXPECT_EQ(palo.lunghezza, 6080.0);
        EXPECT_EQ(palo.quotaTesta, 6096.0);
        EXPECT_EQ(palo.diametroTesta, 6112.0);
        EXPECT_EQ(palo.diametroBase, 6120.0);
        EXPECT_EQ(palo.rastremato, 1);
        EXPECT_EQ(palo.riservato1, 6136.0);
        EXPECT_EQ(palo.area, 6152.0);
        EXPECT_EQ(palo.momentoUltimo, 6176.0);
        EXPECT_EQ(palo.areaTaglio, 6152.0);  // the area, before 20160524
        ASSERT_EQ(palo.carichi.Count(), 2);
        EXPECT_EQ(palo.carichi[1].N, 20.0);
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
        EXPECT_EQ(m.gammaC, 212.0);
        EXPECT_EQ(m.alphaCC, 236.0);
        EXPECT_EQ(m.coeffFormaVecchia, 1.05);
        EXPECT_EQ(p.materiali[1].tipo, 2);
        EXPECT_EQ(p.materiali[1].rck, 300.0);
        // The second table of the 13-row steel tables into both current tables.
        EXPECT_EQ(p.acciai.tabelle[0][12].nome.Str(), "Acc1_12");
        EXPECT_EQ(p.acciai.tabelle[1][0].resistenza2, 2024.0);
        EXPECT_EQ(DoubleAt(BytesOf(p.acciai.tabelle[1][0]), 40), 2024.0);
        EXPECT_EQ(p.acciai.tabelle[0][13], Nuovo().acciai.tabelle[0][13]);
        EXPECT_EQ(p.opzSle.resistenzaTrazione, 1);
    }
}

TEST_F(OlderDataFileTest, DamagedOlderFilesAreRefusedWhole) {
    struct Caso {
        const char* nome;
        FileVecchio f;
        size_t offset;  // of an int32 of the general record to damage, 0 none
        int32_t valore;
    };
    FileVecchio termine(10, 20090901, MODO_SUPERFICIALI);
    termine.combBase = {CombinazioneVecchia(0, 1, 1, 0, {0, 2}, {1.3, 1.5})};  // two conditions only
    FileVecchio carico(10, 20090901, MODO_SUPERFICIALI);
    carico.carichi = {CaricoVecchio(-1, 0, 5.0)};
    FileVecchio base(10, 20090901, MODO_SUPERFICIALI);
    const size_t g = 28 + 192 + 32;  // the general record of a format-10 file of 2009
    const Caso casi[] = {
        {"termine senza condizione", termine, 0, 0},
        {"carico senza fondazione", carico, 0, 0},
        {"terreni", base, g + 24, 0x7FFFFFFF},
        {"strati negativi", base, g + 28, -2},
        {"strati enormi", base, g + 28, 0x10000000},
        {"prove SPT", base, g + 32, 1 << 29},
        {"prove CPT", base, g + 36, -1},
        {"carichi", base, g + 48, 0x7FFFFFF0},
        {"condizioni", base, g + 52, 100000},
        {"fondazioni", base, g + 8, -1},
        {"combinazioni", base, g + 16, 1 << 30},
        {"modo", base, g + 60, 9},
    };
    Cartella cart;
    Progetto aperto;
    const Bytes prima = ScriviSezioni(aperto, ErroriAnalisi(), DisplayUnitIndex);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Bytes b = c.f.Scrivi();
        if (c.offset) {
            if (std::string(c.nome) == "modo")
                b[c.offset] = static_cast<uint8_t>(c.valore);
            else
                PutI32(b, c.offset, c.valore);
        }
        ScriptedMessageSink msg;
        EXPECT_EQ(cart.Apri(aperto, b), 0);
        ASSERT_EQ(msg.asked.size(), 1u) << msg.Texts();
        EXPECT_EQ(msg.asked[0].text, "File dati non valido!!");
        EXPECT_EQ(ScriviSezioni(aperto, ErroriAnalisi(), DisplayUnitIndex), prima);
    }
}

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
            EXPECT_EQ(p.strati[0].sbulbatura, 3152.0);
        } else {
            EXPECT_TRUE(msg.asked.empty()) << msg.Texts();
            for (const STRATO& s : p.strati) EXPECT_EQ(s.sbulbatura, 1.0);
            EXPECT_EQ(p.strati[1].terreno, 0);
        }
    }
}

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
    EXPECT_EQ(BytesOf(p.fontViste), f.font);
    // Old settlement options: method 1 becomes 2; the byte at 60 the compensated flag.
    EXPECT_EQ(p.opzCedimenti.metodo, 2);
    EXPECT_EQ(p.opzCedimenti.nStrisce, 12);
    EXPECT_EQ(p.opzCedimenti.compensata, 1);
    EXPECT_EQ(p.opzCedimenti.puntiCalcolo, 1);
    EXPECT_EQ(p.opzCedimenti.h, 316.0);
    EXPECT_EQ(p.opzPortanza.fsPortanza, 272.0);
    EXPECT_EQ(p.opzPortanza.spintaPassiva, 288.0);
    EXPECT_EQ(p.opzPortanza.coeffSismaSLU, 1.0);  // the 104-byte form, before 20091020
    EXPECT_EQ(p.opzPortanza.coeffSismaSLE, 1.0);
    EXPECT_EQ(p.opzTensioni.metodo, 1);
    EXPECT_EQ(p.opzTensioni.estensioneZ, Nuovo().opzTensioni.estensioneZ);
    EXPECT_EQ(p.opzTensioni.scala, 464.0);
    EXPECT_EQ(p.opzTensioni.nL, 9);

    // Format 9: fixed drawing options, the analysis condition 0.
    FileVecchio g(9, 20090901, MODO_SUPERFICIALI);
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
        EXPECT_FALSE(LeggiSezioniVecchie(r, p, u, 12, 0));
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
        f.falda = Doppi(120, 90000);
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
        const auto diverso = std::mismatch(ancora.begin(), ancora.end(), salvato.begin());
        EXPECT_TRUE(diverso.first == ancora.end()) << "offset " << (diverso.first - ancora.begin());
    }
}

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
        for (size_t n = 32; n < b.size(); n += 211) {
            msg.asked.clear();
            const int esito = cart.Apri(aperto, Take(b, n));
            if (esito == 0) {
                ASSERT_EQ(ScriviSezioni(aperto, ErroriAnalisi(), DisplayUnitIndex), prima) << n;
                ASSERT_TRUE(msg.Saw("File dati non valido!!")) << n;
            } else {
                ASSERT_GE(n, sezioni) << n;
                ASSERT_EQ(aperto.datiProgetto.analisiEseguita, 0) << n;
                ClearProgetto(aperto, 1);
                ResetProgetto(aperto, MODO_SUPERFICIALI, 1);
            }
        }
    }
}
