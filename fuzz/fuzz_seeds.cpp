// Writes the seed corpora of the fuzz targets with the program's own writers:
// projects of every foundation mode with and without results (every
// settlement method, the pile sections and options that change the pile
// records), the result projects of the tests, data files of the older
// formats (9, 10 and the early format-12 layouts, written section by section
// as the tests of the older readers write them), status files, the exchange
// records, import texts, report texts and caption lists.
//   fuzz_seeds <folder>   (one subfolder per target)
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "compute/PileDepth.h"
#include "core/BinaryIO.h"
#include "model/Caption.h"
#include "model/DataFile.h"
#include "model/Project.h"
#include "model/SeismicSite.h"
#include "model/StatusFile.h"
#include "model/SteelProfile.h"
#include "model/WorkPalo.h"
#include "support/OlderDataFiles.h"
#include "support/ResultProjects.h"

namespace fs = std::filesystem;

namespace {

// Root folder from the command line; each target gets its own subfolder under it.
fs::path radice;
// Shared by every target, so names are unique over the whole run: the third seed written, to any
// folder, is "seme2".
int contatore = 0;

// Creates the target folder when missing and writes the bytes raw; the counter advances on each
// call.
void Seme(const std::string& target, const std::vector<uint8_t>& bytes) {
    const fs::path d = radice / target;
    fs::create_directories(d);
    std::ofstream f(d / ("seme" + std::to_string(contatore++)), std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Prepends the selector byte that fuzz_exchange and fuzz_textimport read first: for text import, 6
// (2 | 4) gives tipo 6 % 3 = 0 and cancella (6 >> 2) & 1 = 1.
void Seme(const std::string& target, const std::string& testo, uint8_t primo) {
    std::vector<uint8_t> b{primo};
    b.insert(b.end(), testo.begin(), testo.end());
    Seme(target, b);
}

// What a seed project varies beyond its mode.
struct Variante {
    // With the defaults a project has a reinforced-concrete section, settlement method 1, and a
    // new, untapered pile with no limit pressure and one direction.
    int metodoCedimenti = 1;
    int32_t sezione = SEZIONE_CA;
    bool rastremato = false;
    bool esistente = false;
    int32_t pressioneLimite = 0;
    int32_t dueDirezioni = 0;
};

// Clears and resets the project to the mode, then adds two conditions, one base combination with
// factors 1.3 and 1.5 copied into two calculation combinations, and one caption; mode data follow,
// and results only when asked.
void Progetto_(Progetto& p, int modo, bool risultati, const Variante& v = {}) {
    ClearProgetto(p, 1);
    ResetProgetto(p, modo, 1);
    p.datiGenerali.testi[DATIGENERALI::PROGETTO].Set("Ponte sul fiume");
    for (int k = 0; k < 2; ++k) {
        CONDIZIONE c;
        // The first condition is permanent, the second gets type 1.
        c.SetTipo(k == 0 ? CONDIZIONE_PERMANENTE : 1);
        c.nome.Set("Condizione " + std::to_string(k));
        p.condizioni.Add(c);
    }
    COMBINAZIONE cb;
    cb.AddCondizione(0, 1.3);
    cb.AddCondizione(1, 1.5);
    p.combinazioniBase.assign(1, cb);
    // The counts in datiProgetto are set by hand so they match the sizes of the vectors just
    // filled.
    p.datiProgetto.nCombinazioniBase = 1;
    p.combinazioniCalcolo.assign(2, cb);
    p.datiProgetto.nCombinazioniCalcolo = 2;
    DIDASCALIA d;
    d.testo.Set("Sezione _SCALA");
    d.vista = 0;
    p.didascalie.Add(d);
    DATIPROGETTO& dp = p.datiProgetto;
    if (modo == MODO_SUPERFICIALI) {
        cGeometriaSup f;
        f.B = 2.0;
        cCarico car;
        f.carichi.Add(car);
        p.fondazioni.push_back(f);
        dp.nFondazioni = 1;
    } else if (modo == MODO_PALO) {
        p.palo.lunghezza = 12.0;
        p.palo.esistente = v.esistente ? 1 : 0;
        p.opzPalo.pressioneLimite = v.pressioneLimite;
        p.opzPalo.dueDirezioni = v.dueDirezioni;
        ResetPressioniLimite(p);
    }
    // Without results the project ends here, with analisiEseguita left as the reset set it.
    if (!risultati) return;
    dp.analisiEseguita = 1;
    if (modo == MODO_PALO) {
        p.opzPalo.nElementi = 4;
        dp.nPali = 1;
        // The pile result holds pointers into p's own options, materials, soils, layers, columns
        // and water table, and it is stored in p, so it lives as long as the project.
        auto palo = std::make_shared<cWorkPalo>(dp.normativa, &p.opzSle, &p.opzPalo, &p.materiali[0], &p.terreni,
                                                &p.strati, p.colonne.data(), &p.falda);
        palo->nCombinazioni = dp.nCombinazioniCalcolo;
        // Allocated after nCombinazioni is set, for four elements and the direction option of the
        // variant.
        palo->AllocaRisultati(p.opzPalo.dueDirezioni, p.opzPalo.nElementi);
        // One descriptor for each calculation combination, two here.
        palo->descrittori.assign(static_cast<size_t>(dp.nCombinazioniCalcolo), {COMB_A1, 1, 0});
        palo->diametroTesta = 60;
        // A tapered pile narrows from 60 at the head to 40 at the base, with profonditaCambio at
        // 6, half the length of 12.
        palo->diametroBase = v.rastremato ? 40 : 60;
        palo->lunghezza = 12;
        palo->tipoSezione = v.sezione;
        palo->armatura.diametroTubo = 600;
        palo->armatura.spessoreTubo = 10;
        palo->armatura.profonditaCambio = v.rastremato ? 6 : 0;
        palo->armatura.passoStaffeSup = palo->armatura.passoStaffeInf = 20;
        // Five node values, one more than the four elements, only for the limit-pressure variant.
        if (v.pressioneLimite) palo->valoriNodi.assign(5, 1.5);
        palo->armatura.nFerriSup = palo->armatura.nFerriInf = 12;
        palo->armatura.diametroFerriSup = palo->armatura.diametroFerriInf = 16;
        palo->armatura.diametroStaffeSup = palo->armatura.diametroStaffeInf = 8;
        palo->armatura.copriferro = 5;
        p.risultati.pali.push_back(palo);
        p.risultati.nPaliLetti = 1;
    } else {
        p.opzPortanza.calcoloPortanza = 1;
        p.opzCedimenti.calcoloCedimenti = 1;
        p.opzCedimenti.metodo = v.metodoCedimenti;
        p.opzAbachi.calcola = 1;
        p.opzAbachi.intervalliB = p.opzAbachi.intervalliL = 2;
        p.opzAbachi.intervalliD = p.opzAbachi.intervalliLSuB = p.opzAbachi.intervalliN = 1;
        p.risultati.AllocaSup(dp.nCombinazioniCalcolo, 1, 1, 1);
        // One bearing entry per foundation for each combination; a negative count is clamped to
        // zero.
        for (auto& c : p.risultati.sup) c.portanza.assign(static_cast<size_t>(std::max(dp.nFondazioni, 0)), {});
        // Settlement results are sized for the methods MetodiCedimentoUsati picks from the options
        // and layers, and for the number of CPT tests.
        AllocaCedimenti(p.risultati.sup, dp.nFondazioni, 1, MetodiCedimentoUsati(p.opzCedimenti, p.strati),
                        p.cpt.Count());
        p.risultati.abachi.Alloca(p.opzAbachi, true, true);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "uso: fuzz_seeds <cartella>\n");
        return 2;
    }
    radice = argv[1];
    // Set before any project is built or written.
    TipoProgramma = 1;

    // Every project seed goes to "datafile", written by ScriviSezioni with the current error list
    // and display units.
    auto dati = [](Progetto& p) { Seme("datafile", ScriviSezioni(p, ErroriAnalisi(), DisplayUnitIndex)); };
    // Three modes, each with and without results: six seeds.
    for (int modo : {MODO_SUPERFICIALI, MODO_PALO, MODO_RILEVATO})
        for (bool risultati : {false, true}) {
            Progetto p;
            Progetto_(p, modo, risultati);
            dati(p);
        }
    // Every method from CEDIMENTO_EDOMETRICO to CEDIMENTO_BURLAND inclusive, for both modes
    // without a pile, all with results.
    for (int metodo = CEDIMENTO_EDOMETRICO; metodo <= CEDIMENTO_BURLAND; ++metodo)
        for (int modo : {MODO_SUPERFICIALI, MODO_RILEVATO}) {
            Variante v;
            v.metodoCedimenti = metodo;
            Progetto p;
            Progetto_(p, modo, true, v);
            dati(p);
        }
    {
        // Five variants each change one default; the last combines two directions with an
        // existing, tapered pile.
        std::vector<Variante> pali(6);
        pali[0].sezione = SEZIONE_TUBO;
        pali[1].sezione = SEZIONE_GENERICA;
        pali[2].rastremato = true;
        pali[3].esistente = true;
        pali[4].pressioneLimite = 1;
        pali[5].dueDirezioni = 1;
        pali[5].esistente = pali[5].rastremato = true;
        for (const Variante& v : pali) {
            Progetto p;
            Progetto_(p, MODO_PALO, true, v);
            dati(p);
        }
    }
    // The result projects of the result windows' tests.
    dati(*ProgettoFondazioniRisultati(FondazioniTipo(), 3, true));
    dati(*ProgettoFondazioniRisultati(FondazioniTipo(), 1, false));
    dati(*ProgettoRilevatoRisultati());
    dati(*ProgettoPaloRisultati(false));
    dati(*ProgettoPaloRisultati(true));
    // Older formats, with and without results.
    {
        struct Vecchio {
            int formato;
            int32_t data;
        };
        // Twelve format and date pairs, times three modes and two analysis flags, give 72 seeds.
        const Vecchio vecchi[] = {{9, 20070118},  {9, 20090901},  {10, 20070215}, {10, 20080105}, {10, 20090901},
                                  {12, 20130109}, {12, 20141211}, {12, 20180314}, {12, 20180410}, {12, 20180411},
                                  {12, 20200719}, {12, 20230703}};
        for (const Vecchio& v : vecchi)
            for (int modo : {MODO_SUPERFICIALI, MODO_PALO, MODO_RILEVATO})
                for (uint8_t analisi : {0, 1}) {
                    file_vecchi::FileVecchio f(v.formato, v.data, modo);
                    f.g.analisi = analisi;
                    Seme("datafile", f.Scrivi());
                }
    }

    // A plain path, one with an accented letter and a blank, and a one-character name.
    for (const char* nome : {"/lavori/Ponte.zrq", "/lavori/Città/progetto lungo.zrq", "x"}) {
        StatusFile sf;
        sf.SetPath(nome);
        sf.status = 3;
        // The status file goes through a temporary file whose bytes become the seed; it is removed
        // whether or not Write succeeded.
        const fs::path file = radice / "stato.tmp";
        if (sf.Write(file.string())) {
            std::ifstream f(file, std::ios::binary);
            std::vector<uint8_t> b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
            Seme("statusfile", b);
        }
        fs::remove(file);
    }

    {
        cKorbata k;
        k.latitudine = 44.1;
        k.longitudine = 9.2;
        k.comune.Set("Genova");
        k.statiLimite[2].valori = {0, 0, 1.962, 2.5, 0.28};
        BinaryWriter w;
        // The leading 1 is odd, so fuzz_exchange reads the rest as a seismic site; the 0 before
        // the profile selects the steel profile.
        w.WriteByte(1);
        k.Write(w);
        Seme("exchange", w.Take());
        cProfilato pr;
        pr.nome.Set("HEB 200");
        // The values 100, 101, 102 and so on are distinct and finite.
        for (size_t i = 0; i < pr.valori.size(); ++i) pr.valori[i] = 100.0 + static_cast<double>(i);
        BinaryWriter w2;
        w2.WriteByte(0);
        pr.Write(w2);
        Seme("exchange", w2.Take());
    }

    const char* testi[] = {
        "condizioni\n2 2\nKN\tCM\nC 0 0 150 200 100\nx 300 -50.5 150 150 1e2\n1 1 100 0 0 100 0 0\n2 2 50 10 0 0 0 "
        "50\n",
        "COMBINAZIONI 2 2 T M\nN 0 0 1 10 1.5\nR 5 0 2 2 1\nsleq 1\n1 1 10 0 0 0 0 0\n2 1 12 0 0 0 0 0\n",
    };
    // Selector 0: geometry and loads, with cancella 0.
    for (const char* t : testi) Seme("textimport", t, 0);
    // Selector 1: loads of the existing foundations, present loads kept; the next seed's 2 selects
    // the pile loads.
    Seme("textimport", "CONDIZIONI 2 3 LB FT\n1 3 1000 0 0 0 10 1\n2 2 2000 0 0 0 0 0\n", 1);
    Seme("textimport", "combinazioni 2 KIPS INCH\nSLER 0 100 10 50 12\nSLU96 1\n200 20 -50 0\n", 2);
    Seme("textimport", "CONDIZIONI 1 KN M 5 0 0 0", 2 | 4);

    // No selector byte: the whole input is the text; these mix braces, a backslash, a percent
    // sign, "#" cell separators, a tab, CR LF and accented letters.
    for (const char* t : {"Relazione {di} calcolo \\ 100% #1#2", "Unità\tà\r\nriga", "a#b#c#d"}) {
        const std::string s(t);
        Seme("rtf", std::vector<uint8_t>(s.begin(), s.end()));
    }

    // Each caption seed is four doubles followed by a list of two captions with the same text, one
    // in view 0 and one in view 1 at angle 90.
    for (const char* t : {"riga 1\nriga 2", "\r", "a\r\nb", "con\ttab _COMB _PALO", "Sezione _SCALA"}) {
        BinaryWriter w;
        for (double v : {10.0, 20.0, 300.0, -40.0}) w.WriteDouble(v);
        Lista<DIDASCALIA> l;
        DIDASCALIA d;
        d.testo.Set(t);
        d.vista = 0;
        d.box.Set(100, 200, 300, 150);
        l.Add(d);
        d.vista = 1;
        d.angolo = 90;
        l.Add(d);
        l.Write(w);
        Seme("dxf", w.Take());
    }
    return 0;
}
