// Calculation options of the pile report.
#include <array>
#include <string>

#include "core/Units.h"
#include "model/Project.h"
#include "report/CFormat.h"
#include "report/RelazionePalo.h"
#include "report/Table.h"

namespace {

// Indexed by opzPalo.metodoVerticale, 0 to 8. Each entry starts with a space because it follows a
// tab. Index 7 is the method whose base aliquot is printed further down.
constexpr std::array<const char*, 9> MetodiPortanza = {
    " Terzaghi.", " Meyerhof.", " Hansen.", " Vesic.", " Berezantzev.", " Berezantzev ridotto.", " Wright-Reese.",
    " Bustamante-Doix.", " Bustamante-Gianeselli.",
};

// An Italian and an English label for the same entry.
struct Nome {
    const char* it;
    const char* en;
};
// Indexed by a stratum's limit-pressure metodo. The order follows the metodoPl cases 0–4 of the
// single limit-pressure description.
constexpr std::array<Nome, 5> MetodiPressioneLimite{{
    {"Costante", "Constant"},
    {"Binomia pl=A+B*z^n", "Binomial pl=A+B*z^n"},
    {"Brinch Hansen", "Brinch Hansen"},
    {"Passiva", "Passive pressure"},
    {"Costante con moltiplicatore", "Constant within the layers with undrained cohesion"},
}};

// Unlike the tab-separated helper of the geometry file, this one joins value and unit with a
// space, for inline sentences. Each helper lives in its own anonymous namespace, so they do not
// clash.
std::string ValoreUnita(double v, TipoUnita kind) { return FormatValue(v, kind, 2) + " " + UnitLabel(kind); }

}  // namespace

// The heading is in Italian in both languages. The drainage line is followed by the vertical,
// transverse and settlement subsections, in that order.
void RelazionePaloZORQ::WriteOpzioniCalcolo() {
    WriteHeading("Opzioni di calcolo", 1);
    // Only the value 1 means undrained; any other value prints the drained text.
    const bool nonDrenate = progetto.condizioneAnalisi.condizione == 1;
    if (english)
        Write(nonDrenate ? "\\par {\\b Pile analysis in undrained conditions}\\par "
                         : "\\par {\\b Pile analysis in drained conditions}\\par ");
    else
        Write(nonDrenate ? "\\par {\\b Analisi in condizioni non drenate}\\par "
                         : "\\par {\\b Analisi in condizioni drenate}\\par ");
    WriteOpzioniPortanzaVerticale();
    WriteOpzioniPortanzaTrasversale();
    WriteOpzioniCedimenti();
}

void RelazionePaloZORQ::WriteOpzioniPortanzaVerticale() {
    const OPZIONI_PALO& o = progetto.opzPalo;
    WriteHeading(english ? "Axial bearing capacity verification" : "Verifica della portanza assiale", 2);
    Write(english ? "The method used in the computation of pile bearing resistance is:\\tab"
                  : "Il metodo utilizzato per il calcolo della portanza verticale è:\\tab");
    // A method index outside the table leaves the sentence ending at its tab.
    if (o.metodoVerticale >= 0 && o.metodoVerticale < static_cast<int>(MetodiPortanza.size()))
        Write(MetodiPortanza[static_cast<size_t>(o.metodoVerticale)]);
    if (o.correzioneAttrito)
        Write(english ? "\\par Friction angle was modified relating to the pile type (Bored/Driven)."
                      : "\\par E' stato richiesto di correggere l'angolo di attrito in funzione del tipo di palo "
                        "(Trivellato/Infisso).");
    // The ground-level pressure line appears only for a strictly positive value.
    if (o.pressionePianoCampagna > 0)
        Printf(english ? "\\par A pressure value was imposed at foundation level , equal to %s"
                       : "\\par E' stata impostata una pressione a piano campagna pari a %s",
               ValoreUnita(o.pressionePianoCampagna, PRESS1).c_str());
    Write(english ? "\\par The {\\f1 s}{\\sub V} vertical pressure trend, for the base bearing capacity, was defined "
                    "as: \\tab"
                  : "\\par L'andamento della pressione verticale {\\f1 s}{\\sub V} con la profondità, per il calcolo "
                    "della portanza di punta, è stata definita come: \\tab");
    // Zc is formatted once. Case 1 puts it inside the sentence, case 2 on its own line, and any
    // other law prints neither the law nor Zc.
    const std::string zc = ValoreUnita(o.zc, LUNG1);
    switch (o.leggePressione) {
    case 0: Write(english ? " Geostatic pressure." : " Pressione geostatica."); break;
    case 1:
        Printf(english ? " Geostatic pressure until depth Z=Zc and then constant, with Zc = %s."
                       : " Pressione geostatica fino alla profondità Z=Zc e poi costante con Zc = %s.",
               zc.c_str());
        break;
    case 2:
        Write(english ? " Geostatic pressure until depth Z=Zc and then constant, with Zc=f(D, phi)."
                      : " Pressione geostatica fino alla profondità Z=Zc e poi costante con Zc=f(D, phi).");
        Printf("\\par Zc = %s", zc.c_str());
        break;
    default: break;
    }
    if (o.leggeAncheLaterale)
        Write(english ? "\\par Vertical pressure trend was used for lateral bearing resistance also"
                      : "\\par L'andamento della pressione verticale è stata utilizzata anche per il calcolo della "
                        "portanza laterale.");
    // Method 7 also prints the base aliquot as a percentage, with %% giving a literal percent
    // sign.
    if (o.metodoVerticale == 7)
        Printf(english ? "\\par Base bearin resistance aliquot ({\\i i}) = %s %%"
                       : "\\par Aliquota portanza di punta ({\\i i}) = %s %%",
               FormatValue(o.percentualePunta, UDIM, 2).c_str());
    // Only the Italian text closes the subsection with an empty paragraph.
    if (!english) Write("\\par ");
}

void RelazionePaloZORQ::WriteOpzioniPortanzaTrasversale() {
    const OPZIONI_PALO& o = progetto.opzPalo;
    WriteHeading(english ? "Transversal bearing capacity verification" : "Verifica della portanza trasversale", 2);
    Write(english ? "Defined horizontal Winkler constant " : "Costante di Winkler orizzontale definita ");
    // 0 means per-layer values and 1 and 2 print their coefficients. These are formatted with %.2f
    // under a fixed unit label rather than through FormatValue.
    switch (o.winklerOrizzontale) {
    case 0: Write(english ? "defined within the LAYERS" : "da STRATO"); break;
    case 1:
        Write(english ? "CONSTANT" : "COSTANTE");
        Printf("\\par K{\\sub h} = %.2f [kg/cmq/cm]", o.khCostante);
        break;
    case 2:
        Write(english ? "BINOMIAL (K{\\sub h} = A + B × z{\\super n})" : "BINOMIA (K{\\sub h} = A + B × z{\\super n})");
        Printf("\\par K{\\sub h} = %.2f + %.2f × z{\\super %.2f} [kg/cmq/cm]", o.khA, o.khB, o.khN);
        break;
    default: break;
    }
    Write(english ? "\\par Pile-soil fracture criterion:\\tab" : "\\par Criterio di rottura palo-terreno:\\tab");
    // The limit-displacement and limit-pressure criteria are tested separately, so both can be
    // printed one after the other.
    if (o.spostamentoLimite) {
        Write(english ? " Limit displacement." : " Spostamento limite.");
        Printf("\\par w{\\sub lim} = %s", ValoreUnita(o.wLim, LUNG2).c_str());
    }
    bool perStrato = false;
    if (o.pressioneLimite) {
        Write(english ? " Limit pressure" : " Pressione limite");
        // The value 2 defers to the per-stratum table below. Any other nonzero value prints one
        // method chosen by metodoPl.
        if (o.pressioneLimite == 2) {
            // This wording is Italian in both languages.
            Write(" (Variabile con gli strati)\\par ");
            perStrato = true;
        } else {
            switch (o.metodoPl) {
            case 0:
                Printf(english ? " (Constant:\\tab p{\\sub lim} = %s)" : " (Costante:\\tab p{\\sub lim} = %s)",
                       ValoreUnita(o.pl, PRESS2).c_str());
                break;
            case 1:
                Printf(english ? " (Binomial:\\tab p{\\sub lim} = A + B × z{\\super n} = %.2f + %.2f × z{\\super %.2f})"
                               : " (Binomia:\\tab p{\\sub lim} = A + B × z{\\super n} = %.2f + %.2f × z{\\super %.2f})",
                       o.plA, o.plB, o.plN);
                break;
            case 2: Write(" (Brinch-Hansen)"); break;
            case 3:
                Printf(english ? " (Passive pressure with multiplier = %.2f)"
                               : " (Pressione passiva con moltiplicatore = %.2f)",
                       o.moltiplicatorePassiva);
                break;
            case 4:
                Printf(english ? " (Constant within the layers with undrained cohesion multiplier = %.2f)"
                               : " (Costante nello strato con motiplicatore della coesione non drenata = %.2f)",
                       o.moltiplicatoreCu);
                break;
            default: break;
            }
        }
    }
    if (perStrato) {
        const std::string p1 = UnitLabel(PRESS1);
        if (english) {
            Write("\\par {\\i Adopted simbols}");
            Printf("{%s", Codice(15).c_str());
            Write("\\par Is\\tab Indice dello strato");
            Write("\\par Soil\\tab Terreno assegnato allo strato");
            Write("\\par Metod\\tab Metodo di calcolo della pressione limite");
            Printf("\\par pl\\tab Const limit pressure, in %s", p1.c_str());
            Write("\\par A, B ed n\\tab Binomial coefficient");
            Write("\\par mp\\tab Multiplier passive pressure");
            Write("\\par mcu\\tab Multiplier undrained cohesion");
        } else {
            Write("\\par {\\i Simbologia adottata}");
            Printf("{%s", Codice(15).c_str());
            Write("\\par Is\\tab Indice dello strato");
            Write("\\par Terreno\\tab Terreno assegnato allo strato");
            Write("\\par Metodo\\tab Metodo di calcolo della pressione limite");
            Printf("\\par pl\\tab Pressione limite costante, espresso in %s", p1.c_str());
            Write("\\par A, B ed n\\tab Coeff. della formulazione binomia");
            Write("\\par mp\\tab Moltiplicatore della pressione passiva");
            Write("\\par mcu\\tab Moltiplicatore coesione non drenata");
        }
        Write("}\\par");

        TABLE t;
        // Nine columns: stratum index, soil, method, then pl, A, B, n, mp and mcu.
        t.SetColumns(9, "CCCCCCCCC", "CLRRRRRRR");
        t.SetWidths({10, 30, 15, 15, 15, 15, 15, 15, 15});
        t.WriteHeaderRow(*this, english ? "Is#Soil#Metod#pl#A#B#n#mp#mcu" : "Is#Terreno#Metodo#pl#A#B#n#mp#mcu");
        // Only pl and A carry a pressure unit, as they are the two cells the rows format with
        // PRESS1.
        t.WriteUnitsRow(*this, Celle{" ", " ", " ", p1, p1, " ", " ", " ", " "});
        for (int i = 0; i < progetto.strati.Count(); ++i) {
            // A stratum whose soil is not found prints "--" for its soil name.
            const TERRENOBASE* terreno = progetto.strati[i].Terreno(progetto.terreni);
            Celle c{std::to_string(i + 1), terreno ? EscapeRtf(terreno->nome.Str()) : "--"};
            // A stratum without its row, or a row of an unknown method, leaves
            // the limit-pressure cells empty.
            const cPressioneLimitePalo* r = progetto.pressioniLimite.Get(i);
            if (r && r->metodo >= 0 && r->metodo < static_cast<int>(MetodiPressioneLimite.size())) {
                const Nome& m = MetodiPressioneLimite[static_cast<size_t>(r->metodo)];
                // Appends the seven method cells to the index and soil, giving nine.
                c.insert(c.end(), {english ? m.en : m.it, FormatValue(r->pl, PRESS1, 2), FormatValue(r->a, PRESS1, 2),
                                   FormatC("%.2f", r->b), FormatC("%.2f", r->n), FormatC("%.2f", r->mp),
                                   FormatC("%.2f", r->mcu)});
            } else {
                // Pads to nine blank cells so every row fills the table.
                c.resize(9, " ");
            }
            t.WriteRow(*this, c);
        }
        t.WriteEnd(*this);
    }
    // The elastic-pile remark is appended after the criterion text or the table, whichever was
    // written last.
    if (o.paloElastico) Write(english ? " Infinitely elastic pile." : " Palo infinitamente elastico.");
    if (!english) Write("\\par ");
}

// bloccaSpostamenti 0 selects finite elements with the two limit displacements. Any other value
// selects Meyerhof without them. The English branch returns early and writes no trailing
// paragraph.
void RelazionePaloZORQ::WriteOpzioniCedimenti() {
    const OPZIONI_PALO& o = progetto.opzPalo;
    WriteHeading(english ? "Vertical settlement at the pile top" : "Cedimento verticale in testa ai pali", 2);
    // Both limits are formatted before the branch but printed only in the finite-element case.
    const std::string laterale = ValoreUnita(o.spostLimLaterale, LUNG2);
    const std::string punta = ValoreUnita(o.spostLimPunta, LUNG2);
    if (english) {
        if (o.bloccaSpostamenti == 0) {
            Write("For the settlements calculation the Finite Element Method is used.");
            Printf("\\par Limit displacement (lateral friction) : %s", laterale.c_str());
            Printf("\\par Limit displacement (base) : %s", punta.c_str());
        } else {
            Write(" For the settlements calculation the Meyerhof method is used.");
        }
        return;
    }
    Write("Per il calcolo dei cedimenti è stato utilizzato il metodo");
    if (o.bloccaSpostamenti != 0) {
        Write(" di Meyerhof.");
    } else {
        Write(" degli Elementi Finiti.");
        Printf("\\par Spostamento limite attrito laterale: %s", laterale.c_str());
        Printf("\\par Spostamento limite punta: %s", punta.c_str());
    }
    Write("\\par ");
}
