/*
 * Writes the theory sections of a pile report, choosing between Italian and English lists by
 * g.english and handing each chosen Richiamo to Scrivi. The lists are constants built from the
 * richiami builders; the introduction pair lives in function-local statics.
 * WriteTeoriaPortanzaVerticale writes, in order, the introduction, the general capacity
 * expression, a coefficient section chosen by DM, and then a method section chosen by
 * opzPalo.metodoVerticale. The settlement section is picked from a method code. Only the
 * finite-element text takes a value, the lateral limit displacement, which fills its V element.
 */
#include "report/RichiamiPalo.h"

#include "model/Project.h"
#include "report/Richiami.h"

namespace richiami_palo {

using namespace richiami;

namespace {

// True when the project's normativa sorts before NORMATIVA_NTC08_A1. WriteTeoriaPortanzaVerticale
// computes it once and uses it both for the introduction and for the coefficient section, so the
// two always take the same branch: admissible load when true, partial coefficients when false.
bool DM(const Progetto& p) { return p.datiProgetto.normativa < NORMATIVA_NTC08_A1; }

// ---- bearing capacity: the general part ----

const Richiamo& PortanzaIntroIt(bool dm) {
    // Both variants are function-local statics, built on the first call and kept for the life of
    // the program. The reference returned therefore stays valid for every later Scrivi. The two
    // share their heading and differ only in the paragraph.
    static const Richiamo ammissibile = {
        H(1, "Determinazione della capacità portante"),
        W(R"(\par Il carico verticale agente sul palo viene confrontato con il carico ammissibile del palo, )"
          R"(ricavato dalla capacità portante mediante opportuni coefficienti di sicurezza.)"),
    };
    // Chosen when dm is false: the load is compared with a design resistance obtained through
    // partial coefficients.
    static const Richiamo progetto = {
        H(1, "Determinazione della capacità portante"),
        W(R"(\par Il carico verticale agente sul palo viene confrontato con il valore di progetto della )"
          R"(resistenza verticale del palo, ricavato dalla capacità portante mediante coefficienti parziali di sicurezza.)"),
    };
    // dm true gives the admissible-load wording; false gives the design-resistance wording.
    return dm ? ammissibile : progetto;
}

// English counterpart, built and chosen the same way. WriteTeoriaPortanzaVerticale picks between
// the two functions by g.english.
const Richiamo& PortanzaIntroEn(bool dm) {
    static const Richiamo ammissibile = {
        H(1, "Bearing capacity determination"),
        W(R"(\par The vertical load acting on the pile is compared with the pile admissible load, obtained )"
          R"(from the bearing capacity by means of suitable safety coefficients.)"),
    };
    static const Richiamo progetto = {
        H(1, "Bearing capacity determination"),
        W(R"(\par The vertical load acting on the pile is compared with the design value of the pile vertical )"
          R"(resistance, obtained from the bearing capacity by means of partial safety coefficients.)"),
    };
    return dm ? ammissibile : progetto;
}

// Has no heading of its own; it follows the level-1 heading written by the introduction. W texts
// carry their own \par marks because Testo opens no paragraph. Each formula goes through C, which
// puts it in a centred paragraph of its own. The first formula covers compression and the second
// covers tension.
const Richiamo PortanzaIt = {
    W(R"(\par La capacità portante del palo è data dalla somma di un contributo di base (punta) e di un )"
      R"(contributo per attrito laterale lungo il fusto. Cioè si assume valida l'espressione:\par )"),
    C(R"( Q{\sub T} = Q{\sub P} + Q{\sub L} - W{\sub P})"),
    W(R"(\par dove:)"),
    W(R"(\par Q{\sub T}\tab Portanza totale del palo;)"),
    W(R"(\par Q{\sub P}\tab Portanza di base del palo;)"),
    W(R"(\par Q{\sub L}\tab Portanza per attrito laterale del palo;)"),
    W(R"(\par W{\sub P}\tab Peso proprio del palo.)"),
    W(R"(\par I due contributi vengono calcolati indipendentemente l'uno dall'altro: solo in poche situazioni )"
      R"(è possibile stabilire quale parte del carico venga trasmessa per attrito laterale e quale alla base.)"),
    W(R"(\par Per un palo soggetto a trazione la resistenza allo sfilamento vale:\par )"),
    C(R"( Q{\sub T} = Q{\sub L} + W{\sub P})"),
};

// Same structure as the Italian list, but the list items start with "- ". One of the two is
// written for every vertical-capacity section, whatever the method.
const Richiamo PortanzaEn = {
    W(R"(\par The pile bearing capacity is the sum of a base contribution and of a lateral friction )"
      R"(contribution along the shaft. The following expression is considered:\par )"),
    C(R"( Q{\sub T} = Q{\sub P} + Q{\sub L} - W{\sub P})"),
    W(R"(\par where:)"),
    W(R"(\par - Q{\sub T}\tab Total bearing capacity;)"),
    W(R"(\par - Q{\sub P}\tab Base bearing capacity;)"),
    W(R"(\par - Q{\sub L}\tab Lateral friction bearing capacity;)"),
    W(R"(\par - W{\sub P}\tab Pile weight.)"),
    W(R"(\par The two contributions are computed independently of each other: only few situations allow )"
      R"(to tell how much of the load is carried by lateral friction and how much by the base.)"),
    W(R"(\par For a pile in tension the pull-out resistance is:\par )"),
    C(R"( Q{\sub T} = Q{\sub L} + W{\sub P})"),
};

// Written only when DM is true, right after the general expression. Formulas are RTF markup: {\sub
// ...} sets subscripts and {\f1 ...} switches single letters to font 1 of the document's font
// table.
const Richiamo AmmissibileIt = {
    W(R"(\par Il carico ammissibile Q{\sub A} si ricava dalla capacità portante mediante i coefficienti di )"
      R"(sicurezza {\f1 h}{\sub p} e {\f1 h}{\sub l}.)"),
    W(R"(\par {\f1 h}{\sub p} e {\f1 h}{\sub l} sono rispettivamente i coefficienti di sicurezza della )"
      R"(portanza di base e della portanza laterale.)"),
    W(R"(\par Per i pali compressi:\par )"),
    C(R"( Q{\sub A} = Q{\sub p}/{\f1 h}{\sub p}+Q{\sub l}/{\f1 h}{\sub l}-W{\sub P} )"),
    W(R"(\par Per i pali soggetti a trazione:\par )"),
    C(R"( Q{\sub A} = Q{\sub l}/{\f1 h}{\sub l}+W{\sub P} )"),
};

// English counterpart, in the same order: definition, meaning of the two coefficients, formula for
// compressed piles, formula for piles in tension.
const Richiamo AmmissibileEn = {
    W(R"(\par The admissible load Q{\sub A} follows from the bearing capacity through the safety )"
      R"(coefficients {\f1 h}{\sub p} and {\f1 h}{\sub l}.)"),
    W(R"(\par {\f1 h}{\sub p} and {\f1 h}{\sub l} are the safety coefficients of the base bearing )"
      R"(capacity and of the lateral bearing capacity respectively.)"),
    W(R"(\par For compressed piles:\par )"),
    C(R"( Q{\sub A} = Q{\sub p}/{\f1 h}{\sub p}+Q{\sub l}/{\f1 h}{\sub l}-W{\sub P} )"),
    W(R"(\par For piles in tension:\par )"),
    C(R"( Q{\sub A} = Q{\sub l}/{\f1 h}{\sub l}+W{\sub P} )"),
};

// Written when DM is false. It has the same layout as the admissible-load lists, with partial
// coefficients in place of safety coefficients.
const Richiamo ProgettoIt = {
    W(R"(\par Il valore di progetto Q{\sub A} della resistenza si ricava dalla capacità portante mediante i )"
      R"(coefficienti parziali {\f1 g}{\sub b} e {\f1 g}{\sub s}.)"),
    W(R"(\par {\f1 g}{\sub b} e {\f1 g}{\sub s} sono rispettivamente i coefficienti parziali della )"
      R"(portanza di base e della portanza laterale.)"),
    W(R"(\par Per i pali compressi:\par )"),
    C(R"( Q{\sub A} = Q{\sub p}/{\f1 g}{\sub b}+Q{\sub l}/{\f1 g}{\sub s}-W{\sub P})"),
    W(R"(\par Per i pali soggetti a trazione:\par )"),
    C(R"( Q{\sub A} = Q{\sub l}/{\f1 g}{\sub s}+W{\sub P})"),
};

// English counterpart of the design-resistance list. Its formulas end with a trailing space, as in
// AmmissibileIt, while those of ProgettoIt do not.
const Richiamo ProgettoEn = {
    W(R"(\par The design resistance Q{\sub A} follows from the bearing capacity through the partial )"
      R"(coefficients {\f1 g}{\sub b} and {\f1 g}{\sub s}.)"),
    W(R"(\par {\f1 g}{\sub b} and {\f1 g}{\sub s} are the partial coefficients of the base bearing )"
      R"(capacity and of the lateral bearing capacity respectively.)"),
    W(R"(\par For compressed piles:\par )"),
    C(R"( Q{\sub A} = Q{\sub p}/{\f1 g}{\sub b}+Q{\sub l}/{\f1 g}{\sub s}-W{\sub P} )"),
    W(R"(\par For piles in tension:\par )"),
    C(R"( Q{\sub A} = Q{\sub l}/{\f1 g}{\sub s}+W{\sub P} )"),
};

// ---- the general methods: base and lateral capacity ----

const Richiamo PuntaLateraleIt = {
    H(2, "Capacità portante di punta"),
    W(R"(\par La capacità portante di base del palo viene calcolata con l'espressione:\par )"),
    C(R"( Q{\sub P} = A{\sub P} (c N{\sub c} + q{\sub b} N{\sub q}) )"),
    W(R"(\par dove A{\sub P} è l'area efficace della base del palo, c la coesione, q{\sub b} la pressione del )"
      R"(terreno alla quota della base, N{\sub c} e N{\sub q} i fattori di capacità portante corretti per )"
      R"(tenere conto della profondità.)"),
    W(R"(\par I fattori di capacità portante dipendono dalla geometria del palo, dall'angolo di attrito )"
      R"({\f1 f} e dalla coesione c; in letteratura si trovano formulazioni diverse.)"),
    W(R"(\par Per le argille in condizioni non drenate si assume N{\sub c} = 9 (Skempton) e N{\sub q} = 1; )"
      R"(i valori proposti da altri autori differiscono di poco.)"),
    W(R"(\par I valori di N{\sub q} proposti dai diversi autori sono invece molto discordi tra loro.)"),
    W(R"(\par Le prove su pali in terreni non coesivi mostrano che la resistenza di punta non cresce )"
      R"(indefinitamente con la profondità ma tende a stabilizzarsi; Vesic spiega il fenomeno con un )"
      R"(effetto arco nel terreno attorno alla punta.)"),
    W(R"(\par Per tenerne conto si adotta un diagramma modificato della pressione verticale: {\f1 s}{\sub v} )"
      R"(cresce con legge geostatica fino alla profondità critica z{\sub c} e resta pari a {\f1 s}{\sub c} al )"
      R"(di sotto di essa (diagramma bilineare).)"),
    W(R"(\par La profondità critica z{\sub c} dipende dal diametro D del palo, dalla tecnologia di )"
      R"(esecuzione e dall'angolo di attrito {\f1 f}, che si ricava dall'angolo di attrito prima )"
      R"(dell'installazione {\f1 f}' con le relazioni:)"),
    W(R"(\par Per pali infissi       {\f1 f} = 3/4 {\f1 f}' + 10)"),
    W(R"(\par Per pali trivellati    {\f1 f} = {\f1 f}' - 3)"),
    W(R"(\par A parità di diametro la resistenza di punta cresce con la densità relativa D{\sub r} del terreno.)"),
    W(R"(\par Le relazioni adottate per N{\sub c} e N{\sub q} sono riportate nel paragrafo seguente.)"),
    H(2, "Capacità portante per attrito laterale"),
    W(R"(\par La capacità portante per attrito laterale è data dall'integrale, esteso alla superficie )"
      R"(laterale del palo, delle tensioni tangenziali limite all'interfaccia palo-terreno:\par )"),
    C(R"( Q{\sub L} = Int({\f1 t}{\sub a})dS )"),
    W(R"(\par dove {\f1 t}{\sub a} è data dalla relazione di Coulomb:\par )"),
    C(R"( {\f1 t}{\sub a} = c{\sub a} + {\f1 s}{\sub h} tg {\f1 d})"),
    W(R"(\par in cui c{\sub a} è l'adesione palo-terreno, {\f1 d} l'angolo di attrito palo-terreno e )"
      R"({\f1 s}{\sub h} la tensione orizzontale alla profondità z, legata alla pressione verticale tramite )"
      R"(il coefficiente di spinta K{\sub s}:\par )"),
    C(R"( {\f1 s}{\sub h} = K{\sub s}{\f1 s}{\sub v} )"),
    W(R"(\par Detti C il perimetro e L la lunghezza del palo, la portanza laterale vale:\par )"),
    C(R"( Int{\super L}(C(c{\sub a} + K{\sub s}{\f1 s}{\sub v} tg {\f1 d})dz) )"),
};

// Written for metodoVerticale 0 to 5 and by WriteTeoriaPuntaLaterale. In both languages the list
// holds two level-2 headings, base capacity and then lateral friction. In this English list the
// \par before each formula sits at the start of the C text, inside the centred paragraph. The
// Italian list instead ends the preceding W text with it.
const Richiamo PuntaLateraleEn = {
    H(2, "Base bearing capacity"),
    W(R"(\par The pile base bearing capacity is computed by the expression:)"),
    C(R"(\par Q{\sub P} = A{\sub P} (c N{\sub c} + q{\sub b} N{\sub q}) )"),
    W(R"(\par where A{\sub P} is the effective base area, c the cohesion, q{\sub b} the soil pressure at the )"
      R"(base level, N{\sub c} and N{\sub q} the bearing capacity factors corrected for depth.)"),
    W(R"(\par The bearing capacity factors depend on the pile geometry, on the friction angle {\f1 f} and )"
      R"(on the cohesion c; the literature offers different formulas.)"),
    W(R"(\par For clays in undrained conditions N{\sub c} = 9 (Skempton) and N{\sub q} = 1 are taken; the )"
      R"(values of other authors differ little.)"),
    W(R"(\par The values of N{\sub q} proposed by the various authors disagree widely.)"),
    W(R"(\par Tests on piles in non-cohesive soils show that the base resistance does not grow )"
      R"(indefinitely with depth but levels off; Vesic explains it with an arch effect in the soil around )"
      R"(the pile point.)"),
    W(R"(\par This is accounted for by a modified vertical pressure diagram: {\f1 s}{\sub v} grows )"
      R"(geostatically down to the critical depth z{\sub c} and stays equal to {\f1 s}{\sub c} below it (a )"
      R"(bilinear diagram).)"),
    W(R"(\par The critical depth z{\sub c} depends on the pile diameter D, on the installation technology )"
      R"(and on the friction angle {\f1 f}, which follows from the friction angle before installation )"
      R"({\f1 f}' by the relations:)"),
    W(R"(\par For driving piles {\f1 f} = 3/4 {\f1 f}' + 10)"),
    W(R"(\par For bored piles   {\f1 f} = {\f1 f}' - 3)"),
    W(R"(\par At equal diameter the base resistance grows with the relative density D{\sub r} of the soil.)"),
    W(R"(\par The relations adopted for N{\sub c} and N{\sub q} are given in the next section.)"),
    H(2, "Bearing capacity for lateral friction"),
    W(R"(\par The lateral friction bearing capacity is the integral, over the pile shaft, of the limit )"
      R"(shear stresses at the pile-soil interface:)"),
    C(R"(\par Q{\sub L} = Int({\f1 t}{\sub a})dS )"),
    W(R"(\par where {\f1 t}{\sub a} is given by the Coulomb relation:)"),
    C(R"(\par {\f1 t}{\sub a} = c{\sub a} + {\f1 s}{\sub h} tg {\f1 d})"),
    W(R"(\par in which c{\sub a} is the pile-soil adhesion, {\f1 d} the pile-soil friction angle and )"
      R"({\f1 s}{\sub h} the horizontal stress at depth z, tied to the vertical pressure by the earth )"
      R"(pressure coefficient K{\sub s}:)"),
    C(R"(\par {\f1 s}{\sub h} = K{\sub s}{\f1 s}{\sub v})"),
    W(R"(\par With C the pile perimeter and L the pile length the lateral bearing capacity is:)"),
    C(R"(\par Int{\super L}(C(c{\sub a} + K{\sub s}{\f1 s}{\sub v} tg {\f1 d})dz) )"),
};

// ---- Wright-Reese ----

const Richiamo WrightReeseIt = {
    H(2, "Metodo di Wright-Reese"),
    W(R"(\par Secondo Wright e Reese la {\b portanza di punta} del palo vale:\par )"),
    C(R"( Q{\sub P} = ({\f1 p}*D{\super 2}/4)*p{\sub lim})"),
    W(R"(\par D=diametro palo)"),
    W(R"(\par p{\sub lim} è la resistenza alla punta mobilitata per un cedimento pari al 5% del diametro, )"
      R"(data in funzione dei valori di Nspt)"),
    W(R"(\par Secondo gli stessi autori la {\b portanza laterale} del palo vale:\par )"),
    C(R"( Q{\sub L} = {\f1 p}*D*Int{\super L}[s*dz] )"),
    W(R"(\par dove:)"),
    W(R"(\par - D è il diametro del palo)"),
    W(R"(\par - s = 0.7 * tan({\f1 f}') * {\f1 s}{\sub vz})"),
    W(R"(\par - {\f1 s}{\sub vz} è la tensione litostatica alla profondità z.\par)"),
};

// Written for metodoVerticale 6 under one level-2 heading: the base formula first, then the
// lateral integral with its terms. {\super ...} sets superscripts. The last text ends with \par,
// so the next section starts on a new paragraph.
const Richiamo WrightReeseEn = {
    H(2, "Wright-Reese method"),
    W(R"(\par According to Wright and Reese the pile base bearing capacity is:\par )"),
    C(R"( Q{\sub P} = ({\f1 p}*D{\super 2}/4)*p{\sub lim})"),
    W(R"(\par - Dis the pile diameter)"),
    W(R"(\par - p{\sub lim} is the base resistance developed at a settlement of 5% of the diameter, given )"
      R"(against the Nspt values)"),
    W(R"(\par According to the same authors the pile lateral bearing capacity is:\par )"),
    C(R"( Q{\sub L} = {\f1 p}*D*Int{\super L}[s*dz] )"),
    W(R"(\par where:)"),
    W(R"(\par - D is the pile diameter)"),
    W(R"(\par - s = 0.7 * tan({\f1 f}') * {\f1 s}{\sub vz})"),
    W(R"(\par - {\f1 s}{\sub vz} is lithostatic stress at z depth.\par)"),
};

// ---- Bustamante-Doix ----

const Richiamo BustamanteDoixIt = {
    H(2, "Metodo di Bustamante e Doix"),
    W(R"(\par Per i micropali la portanza laterale viene calcolata secondo le raccomandazioni di Bustamante )"
      R"(e Doix (1985), che richiedono la pressione limite orizzontale p{\sub lim} misurata con il )"
      R"(pressiometro Ménard o ricavata da una prova SPT. Gli altri parametri sono:)"),
    W(R"(\par - la tensione tangenziale unitaria lungo il fusto {\f1 t} = a{\sub 1}+a{\sub 2} p{\sub lim}, con )"
      R"(a{\sub 1} e a{\sub 2} dipendenti dal tipo di terreno e dalla modalità di iniezione (unica o ripetuta);)"),
    W(R"(\par - il diametro di perforazione d{\sub perf};)"),
    W(R"(\par - il diametro iniettato d{\sub in} = {\f1 a}d{\sub perf}, con {\f1 a} dipendente dal tipo di )"
      R"(terreno e dalla modalità di iniezione;)"),
    W(R"(\par - la lunghezza iniettata L{\sub in}.)"),
    W(R"(\par Detti D il diametro e L la lunghezza, la portanza laterale vale:\par )"),
    C(R"( Q{\sub L} = Int{\super L}[{\f1 p} D (a{\sub 1}+a{\sub 2} p{\sub lim})dz] )"),
    W(R"(\par La portanza di base del micropalo si assume pari ad un'aliquota ({\i i}) della portanza )"
      R"(laterale:\par )"),
    C(R"( Q{\sub P} = {\i i} Q{\sub L} )"),
};

// Written for metodoVerticale 7. This English list joins the three parameter lines into one W
// through adjacent raw literals, while the Italian uses separate W elements. Testo writes texts
// back to back, so the output order is the same either way.
const Richiamo BustamanteDoixEn = {
    H(2, "Bustamante-Doix method"),
    W(R"(\par For micropiles the lateral bearing capacity follows the recommendations of Bustamante and )"
      R"(Doix (1985), which need the horizontal limit pressure p{\sub lim} measured by a Ménard )"
      R"(pressuremeter or derived from an SPT test. The other parameters are:)"),
    W(R"(\par - the unit shaft shear stress {\f1 t} = a{\sub 1}+a{\sub 2} p{\sub lim}, with a{\sub 1} and )"
      R"(a{\sub 2} depending on the soil and on the injection method (single or repeated);)"
      R"(\par - the drilling diameter d{\sub perf};)"
      R"(\par - the injected diameter d{\sub in} = {\f1 a}d{\sub perf}, with {\f1 a} depending on the soil )"
      R"(and on the injection method;)"
      R"(\par - the injected length L{\sub in}.)"),
    W(R"(\par With D the diameter and L the length the lateral bearing capacity is:\par )"),
    C(R"( Q{\sub L} = Int{\super L}[{\f1 p} D (a{\sub 1}+a{\sub 2} p{\sub lim})dz] )"),
    W(R"(\par The base bearing capacity of a micropile is taken as a share ({\i i}) of the lateral bearing )"
      R"(capacity:\par )"),
    C(R"( Q{\sub P} = {\i i} Q{\sub L} )"),
};

// ---- Bustamante-Gianeselli ----

const Richiamo BustamanteGianeselliIt = {
    H(2, "Metodo di Bustamante-Gianeselli"),
    W(R"(\par Il metodo si basa sui risultati di 197 prove di carico su pali in terreni diversi ed è noto )"
      R"(anche come metodo LCPC.)"),
    W(R"(\par La resistenza di punta media equivalente q{\sub ca} della prova CPT si valuta su una lunghezza )"
      R"(2a attorno alla punta del palo, con a = 1.5 D, da +a sopra la punta a -a sotto di essa.)"),
    W(R"(\par q{\sub ca} si ricava in tre passi: q'{\sub ca} è la media dei valori di q{\sub c} tra -a e +a; )"
      R"(si scartano i valori maggiori di 1.3 q'{\sub ca} su tutta la lunghezza e quelli minori di )"
      R"(0.7 q'{\sub ca} nel tratto -a; q{\sub ca} è la media dei valori rimasti.)"),
    W(R"(\par La portanza unitaria di punta q{\sub l} è pari a q{\sub ca} moltiplicata per il fattore di )"
      R"(portanza k{\sub c}:\par )"),
    C(R"( q{\sub l} = k{\sub c} × q{\sub ca})"),
    W(R"(\par La resistenza laterale unitaria limite {\f1 t}{\sub l} è pari a q{\sub c} diviso per un )"
      R"(coefficiente di adesione {\f1 a}{\sub LCPC}:\par )"),
    C(R"( {\f1 t}l = q{\sub c} /{\f1 a}{\sub LCPC})"),
    W(R"(\par Il metodo limita superiormente {\f1 t}{\sub l} in funzione del tipo di terreno e del tipo di palo.)"),
};

// Written for metodoVerticale 8. The multiplication sign in the base formula is a non-ASCII
// character in the literal, not RTF markup. Both languages list the three steps for q_ca in one
// paragraph.
const Richiamo BustamanteGianeselliEn = {
    H(2, "Bustamante-Gianeselli method"),
    W(R"(\par The method rests on 197 load tests on piles in different soils and is also known as the LCPC )"
      R"(method.)"),
    W(R"(\par The equivalent mean CPT base resistance q{\sub ca} is taken over a length 2a around the pile )"
      R"(point, with a = 1.5 D, from +a above the point to -a below it.)"),
    W(R"(\par q{\sub ca} is found in three steps: q'{\sub ca} is the mean of q{\sub c} between -a and +a; the )"
      R"(values above 1.3 q'{\sub ca} over the whole length and those below 0.7 q'{\sub ca} over the -a part )"
      R"(are discarded; q{\sub ca} is the mean of the remaining values.)"),
    W(R"(\par The unit base bearing capacity q{\sub l} is q{\sub ca} times a bearing factor k{\sub c}:\par )"),
    C(R"( q{\sub l} = k{\sub c} × q{\sub ca})"),
    W(R"(\par The unit limit shaft resistance {\f1 t}{\sub l} is q{\sub c} divided by an adhesion )"
      R"(coefficient {\f1 a}{\sub LCPC}:\par )"),
    C(R"( {\f1 t}l = q{\sub c} /{\f1 a}{\sub LCPC})"),
    W(R"(\par The method bounds {\f1 t}{\sub l} from above according to the soil and to the pile type.)"),
};

// ---- transverse bearing capacity ----

const Richiamo TrasversaleIt = {
    H(1, "Analisi del palo soggetto a forze orizzontali (Portanza trasversale)"),
    W(R"( La resistenza limite trasversale del palo è la minore tra il carico che porta a rottura il )"
      R"(terreno lungo il fusto e il carico che porta allo snervamento il palo: il meccanismo di palo corto )"
      R"(si ha per pali molto rigidi in terreni poco resistenti, altrimenti si ha il meccanismo di palo lungo )"
      R"(o intermedio. Nel modello di Winkler il terreno è schematizzato come un letto di molle elastiche )"
      R"(indipendenti di rigidezza K{\sub h}, espressa in Kg/cm{\super 2}/cm, pari alla pressione che )"
      R"(produce uno spostamento di 1 cm; essa si determina con prove di carico su piastra o con metodi )"
      R"(analitici. K{\sub h} è costante con la profondità nei terreni coesivi in condizioni non drenate e )"
      R"(cresce linearmente nei terreni incoerenti; in generale si assume una legge binomia:\par )"),
    C(R"( K{\sub h}(z) = A + B z {\super n})"),
    W(R"(\par Il palo caricato trasversalmente è schematizzato con un numero (100) di elementi trave aventi )"
      R"(l'area e l'inerzia della sezione del palo. In ogni nodo è posta una molla orizzontale )"
      R"(elasto-plastica che reagisce fino ad uno spostamento o ad una reazione limite e oltre non offre )"
      R"(ulteriore resistenza. Detti dy{\sub e} la lunghezza di influenza della molla e D il diametro, la )"
      R"(rigidezza della molla vale:\par )"),
    C(R"( K{\sub m} = dy{\sub e}  D  K{\sub k})"),
    W(R"(\par La resistenza limite del terreno p{\sub u}(z) dipende dal tipo di terreno e dalla geometria del )"
      R"(palo. Nei terreni puramente coesivi cresce da 0 in sommità fino ad un valore limite, raggiunto a )"
      R"(circa 3 diametri, compreso tra 8 e 12 c{\sub u}; nei terreni dotati di attrito e coesione segue la )"
      R"(formulazione di Brinch Hansen:\par )"),
    C(R"( P{\sub u} = q K{\sub pq}+c K{\sub pc})"),
    W(R"(\par dove:)"),
    W(R"(\par D diametro del palo)"),
    W(R"(\par q pressione geostatica alla profondità z)"),
    W(R"(\par c coesione alla profondità z)"),
    W(R"(\par K{\sub pq}, K{\sub pc} coefficienti funzione di {\f1 f} e del rapporto z/D)"),
    W(R"(\par Broms ha analizzato sia il palo impedito di ruotare in testa sia il palo libero in un mezzo )"
      R"(omogeneo.)"),
    W(R"(\par Nei terreni coesivi assume nulla la resistenza fino alla profondità 1.5 D e poi costante e )"
      R"(pari a 9 c{\sub u} D.)"),
    W(R"(\par Nei terreni incoerenti la resistenza cresce da 0 in sommità fino a 3 {\f1 s}{\sub v} K{\sub p} )"
      R"(D, con K{\sub p} = tan{\super 2}(45° + {\f1 f}/2).\par )"),
};

// Written by WriteTeoriaPortanzaTrasversale under its own level-1 heading. The first text has no
// leading \par, so it follows straight after the heading. This English list puts the cohesive and
// cohesionless limits in one W with no \par between them, while the Italian splits them into two
// paragraphs.
const Richiamo TrasversaleEn = {
    H(1, "Pile subject to horizontal forces analysis (transversal bearing capacity)"),
    W(R"( The transverse limit resistance of the pile is the lesser of the load that brings the soil along )"
      R"(the shaft to collapse and the load that yields the pile: the short pile mechanism occurs for very )"
      R"(stiff piles in weak soils, otherwise the long or intermediate pile mechanism. In the Winkler model )"
      R"(the soil is a bed of independent elastic springs of stiffness K{\sub h}, in Kg/cm{\super 2}/cm, the )"
      R"(pressure that gives a displacement of 1 cm; it is found by load tests or by analytical methods. )"
      R"(K{\sub h} is constant with depth in cohesive soils in undrained conditions and grows linearly in )"
      R"(cohesionless soils; in general a binomial law is taken:\par )"),
    C(R"( K{\sub h}(z) = A + B z {\super n})"),
    W(R"(\par The transversely loaded pile is modelled by a number (100) of beam elements with the area and )"
      R"(the inertia of the pile section. At each node a horizontal elasto-plastic spring reacts up to a )"
      R"(limit displacement or reaction and then offers no further resistance. With dy{\sub e} the length of )"
      R"(influence of the spring and D the diameter, the spring stiffness is:\par )"),
    C(R"( K{\sub m} = dy{\sub e}  D  K{\sub k})"),
    W(R"(\par The soil limit resistance p{\sub u}(z) depends on the soil and on the pile geometry. In purely )"
      R"(cohesive soils it grows from 0 at the top to a limit value, reached at about 3 diameters, between )"
      R"(8 and 12 c{\sub u}; in soils with friction and cohesion it follows Brinch Hansen:\par )"),
    C(R"( P{\sub u} = q K{\sub pq}+c K{\sub pc})"),
    W(R"(\par where:)"),
    W(R"(\par D pile diameter)"),
    W(R"(\par q geostatic pressure at z depth)"),
    W(R"(\par c cohesion at z depth)"),
    W(R"(\par K{\sub pq}, K{\sub pc} coefficients depending on {\f1 f} and on the ratio z/D)"),
    W(R"(\par Broms analysed both the pile restrained at the head and the free pile in a homogeneous medium.)"),
    W(R"(\par In cohesive soils he takes no resistance down to 1.5 D and then a constant 9 c{\sub u} D; in )"
      R"(cohesionless soils the resistance grows from 0 at the top to 3 {\f1 s}{\sub v} K{\sub p} D, with )"
      R"(K{\sub p} = tan{\super 2}(45° + {\f1 f}/2).\par )"),
};

// ---- settlements ----

const Richiamo ElementiFinitiIt = {
    H(1, "Calcolo dei cedimenti verticali dei pali"),
    W(R"(Il calcolo dei cedimenti viene condotto con il metodo degli elementi finiti.)"),
    W(R"(\par Note le portanze laterale e di base, il palo viene suddiviso in n elementi trave di lunghezza )"
      R"({\i l}{\sub e} con l'area e l'inerzia della sezione; lungo il fusto è posta una molla per ogni )"
      R"(elemento, coassiale al palo, e un'ulteriore molla è posta alla base. Le molle sono )"
      R"(elasto-plastiche: quelle del fusto reagiscono linearmente fino al limite di adesione palo-terreno e )"
      R"(oltre non offrono ulteriore resistenza, quella di base fino alla portanza di base.)"),
    V(R"(\par Per la determinazione delle rigidezze delle molle si assume uno spostamento di riferimento pari a {\f1 D}Y=%.3f.)", 0),
    W(R"(\par La rigidezza della generica molla, posta a profondità {\i z} rispetto al piano campagna sarà data da \par )"),
    C({R"((c{\sub a} + {\f1 s}{\sub h}K{\sub s}tg{\f1 d}){\f1 p}D l{\sub e})",
       R"(\line R{\sub l} = ––––––––––––––––––)",
       R"(\line {\f1 D}Y)"}),
    W(R"(\par dove c{\sub a} è l'adesione palo-terreno, {\f1 s}{\sub h} la pressione orizzontale alla )"
      R"(profondità z, {\f1 d} l'angolo di attrito palo-terreno, {\i K}{\sub s} il coefficiente di spinta e )"
      R"({\i D} il diametro del palo.\par )"),
    W(R"(Detta {\i Q}{\sub p} la portanza di base, la rigidezza della molla di base vale:\par )"),
    C({R"(        Q{\sub p})", R"(\line R{\sub p} = ––––––)", R"(\line        {\f1 D}Y)"}),
    W(R"(\par La soluzione è iterativa: a partire da un carico iniziale {\i N}{\sub 0} si ricavano gli )"
      R"(spostamenti assiali e le reazioni delle molle; le reazioni vengono corrette per tenere conto della )"
      R"(plasticizzazione mantenendo l'equilibrio ad ogni passo di carico, quindi il carico cresce di un )"
      R"(passo {\f1 D}N. Il procedimento termina quando tutte le molle sono plasticizzate.\par )"),
};

const Richiamo ElementiFinitiEn = {
    H(1, "Pile vertical settlements calculation"),
    W(R"( Settlements  calculation is conducted with the finite element method.)"),
    W(R"(\par Once the lateral and base bearing capacities are known, the pile is divided into n beam )"
      R"(elements of length {\i l}{\sub e} with the area and the inertia of the section; along the shaft one )"
      R"(spring per element is placed, coaxial with the pile. The springs are elasto-plastic: the shaft )"
      R"(springs react linearly up to the pile-soil adhesion limit and then offer no further resistance, the )"
      R"(base spring up to the base bearing capacity.)"),
    V(R"(\par For the determination of spring stiffness a standard displacement equal to {\f1 D}Y=%.3f.)", 0),
    W(R"(\par Generic spring stiffness, placed at z depth will be given by \par )"),
    C({R"((c{\sub a} + {\f1 s}{\sub h}K{\sub s}tg{\f1 d}){\f1 p}D l{\sub e})",
       R"(\line R{\sub l} = ––––––––––––––––––)",
       R"(\line {\f1 D}Y)"}),
    W(R"(\par where c{\sub a} is the pile-soil adhesion, {\f1 s}{\sub h} the horizontal pressure at depth z, )"
      R"({\f1 d} the pile-soil friction angle, {\i K}{\sub s} the earth pressure coefficient and {\i D} the )"
      R"(pile diameter.)"),
    W(R"(\par With {\i Q}{\sub p} the base bearing capacity, the base spring stiffness is:\par )"),
    C({R"(        Q{\sub p})", R"(\line R{\sub p} = ––––––)", R"(\line        {\f1 D}Y)"}),
    W(R"(\par The solution is iterative: from an initial load {\i N}{\sub 0} the axial displacements and the )"
      R"(spring reactions follow; the reactions are corrected for yielding keeping the equilibrium at each )"
      R"(load step, then the load grows by a step {\f1 D}N. The process ends when every spring has yielded.)"),
};

// Written when the settlement code is 1. It has no V element, so WriteTeoriaCedimenti calls Scrivi
// without values.
const Richiamo MeyerhofIt = {
    H(1, "Calcolo dei cedimenti verticali dei pali"),
    W(R"( Il cedimento del singolo palo viene calcolato tramite la relazione di Meyerhof.\par )"),
    C({R"(        N D)", R"(\line {\f1 d} = ––––––––)", R"(\line        30 Q{\sub t})"}),
    W(R"(\par)"),
    W(R"( dove N è il carico gravante sul palo, D il diametro, e Q{\sub t} è la portanza totale del palo.\par )"),
};

// English counterpart. Every settlement list opens with the same level-1 heading, so each code
// gives a section under the same title.
const Richiamo MeyerhofEn = {
    H(1, "Pile vertical settlements calculation"),
    W(R"( Single pile settlements is calculated by means of the Meyerhof relation.\par )"),
    C({R"(        N D)", R"(\line {\f1 d} = ––––––––)", R"(\line        30 Q{\sub t})"}),
    W(R"(\par)"),
    W(R"( where N is the load acting on the pile, D the diameter, and Q{\sub t} is the pile total bearing capacity.\par )"),
};

// For any settlement code other than 0 or 1, only this level-1 heading is written, with no theory
// text.
const Richiamo SoloTitoloCedimentiIt = {H(1, "Calcolo dei cedimenti verticali dei pali")};
const Richiamo SoloTitoloCedimentiEn = {H(1, "Pile vertical settlements calculation")};

}  // namespace

// For example, with metodoVerticale 3 and DM false the output is the introduction, the general
// expression, the design-resistance section, and then the base and lateral section. With 9 or -1
// the method section is left out and the first three parts are still written.
void WriteTeoriaPortanzaVerticale(GeneratoreRelazione& g, const Progetto& p) {
    // Both flags are read once, so all parts of the section use the same language and the same
    // normative branch.
    const bool en = g.english, dm = DM(p);
    Scrivi(g, en ? PortanzaIntroEn(dm) : PortanzaIntroIt(dm));
    // The general expression goes between the introduction and the coefficients because the
    // coefficient formulas refer to its terms.
    Scrivi(g, en ? PortanzaEn : PortanzaIt);
    if (dm) Scrivi(g, en ? AmmissibileEn : AmmissibileIt);
    else Scrivi(g, en ? ProgettoEn : ProgettoIt);
    // Values 0 to 5 share the general base and lateral text; 6, 7 and 8 each have their own list.
    const int metodo = p.opzPalo.metodoVerticale;
    if (metodo >= 0 && metodo <= 5) WriteTeoriaPuntaLaterale(g);
    else if (metodo == 6) WriteTeoriaWrightReese(g);
    else if (metodo == 7) WriteTeoriaBustamanteDoix(g);
    else if (metodo == 8) WriteTeoriaBustamanteGianeselli(g);
}

// Each method writer can also be called on its own. It writes only its list, with no introduction
// or coefficient section.
void WriteTeoriaPuntaLaterale(GeneratoreRelazione& g) { Scrivi(g, g.english ? PuntaLateraleEn : PuntaLateraleIt); }

void WriteTeoriaWrightReese(GeneratoreRelazione& g) { Scrivi(g, g.english ? WrightReeseEn : WrightReeseIt); }

void WriteTeoriaBustamanteDoix(GeneratoreRelazione& g) {
    Scrivi(g, g.english ? BustamanteDoixEn : BustamanteDoixIt);
}

void WriteTeoriaBustamanteGianeselli(GeneratoreRelazione& g) {
    Scrivi(g, g.english ? BustamanteGianeselliEn : BustamanteGianeselliIt);
}

// Writes the transverse section alone. No values are passed, since the list has no V element.
void WriteTeoriaPortanzaTrasversale(GeneratoreRelazione& g, const Progetto&) {
    Scrivi(g, g.english ? TrasversaleEn : TrasversaleIt);
}

// The settlement code is the stored bloccaSpostamenti value, used as it is: 0 selects finite
// elements, 1 Meyerhof, and any other value the heading only.
int MetodoCedimentiPalo(const OPZIONI_PALO& o) { return o.bloccaSpostamenti; }

void WriteTeoriaCedimenti(GeneratoreRelazione& g, const Progetto& p) {
    // Passes spostLimLaterale along even when the chosen code does not print it.
    WriteTeoriaCedimenti(g, MetodoCedimentiPalo(p.opzPalo), p.opzPalo.spostLimLaterale);
}

// Only code 0 passes a value to Scrivi: {spostamentoLimiteLaterale} feeds the V(..., 0) of the
// finite-element list. For example, code 2 writes just the heading and ignores the displacement.
void WriteTeoriaCedimenti(GeneratoreRelazione& g, int metodoCedimenti, double spostamentoLimiteLaterale) {
    const bool en = g.english;
    if (metodoCedimenti == 0) Scrivi(g, en ? ElementiFinitiEn : ElementiFinitiIt, {spostamentoLimiteLaterale});
    else if (metodoCedimenti == 1) Scrivi(g, en ? MeyerhofEn : MeyerhofIt);
    else Scrivi(g, en ? SoloTitoloCedimentiEn : SoloTitoloCedimentiIt);
}

}  // namespace richiami_palo
