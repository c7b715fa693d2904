// The bearing-capacity recall of the shallow-foundation report: the frame,
// the recalls of Terzaghi, Meyerhof, Maugeri-Novità, Cascone and
// Paolucci-Pecker, and the seismic note.
#include "model/Project.h"
#include "report/Richiami.h"
#include "report/RichiamiSup.h"

namespace richiami_sup {

using namespace richiami;

namespace {

// ---- frame ----

const Richiamo VerificaIt = {
    H(1, "Verifica al carico limite"),
    W(R"(\par Il rapporto tra il carico limite della fondazione e la componente normale della risultante dei )"
      R"(carichi trasmessi al terreno di fondazione deve essere superiore a {\f1 h}{\sub q}. Detti Q{\sub u} )"
      R"(il carico limite e R la risultante verticale dei carichi, deve quindi risultare:\par)"),
    C(R"( Q{\sub u} / R >= {\f1 h}{\sub q})"),
};

// English counterpart of VerificaIt, chosen when g.english is set. It states the check that the
// limit load Q_u divided by the vertical resultant R must reach the required ratio printed as {\f1
// h}{\sub q}.
const Richiamo VerificaEn = {
    H(1, "Bearing capacity verification"),
    W(R"(\par The ratio between the foundation limit load and the normal component of the resultant of the )"
      R"(loads acting on the foundation soil must be greater than {\f1 h}{\sub q}. With Q{\sub u} the limit )"
      R"(load and R the vertical resultant of the loads it must be:\par)"),
    C(R"( Q{\sub u} / R >= {\f1 h}{\sub q})"),
};

// ---- seismic note ----

const Richiamo VesicSismaIt = {
    W(R"(\par Per tenere conto dell'azione sismica l'angolo di attrito del terreno può essere ridotto secondo )"
      R"(il criterio di Vesic; il valore proposto è d{\f1 f} = 2,00°, che può comunque variare in base )"
      R"(all'esperienza.\par )"),
};

// Fixed friction-angle reduction, written when riduzioneSismica is 1. Unlike the Sano note, there
// is no formula: a constant d{\f1 f} = 2,00° is printed, with a comma decimal in both languages.
const Richiamo VesicSismaEn = {
    W(R"(\par To take the earthquake into account the soil friction angle may be reduced according to the )"
      R"(Vesic criterion; the proposed value is d{\f1 f} = 2,00°, which may vary according to the case.\par )"),
};

// Sano reduction, written when riduzioneSismica is 2. For example, A_max = 0.2 gives arctan(0.2 /
// 1.414) = arctan(0.1414), about 8.05°.
const Richiamo SanoIt = {
    W(R"(\par Per tenere conto dell'azione sismica l'angolo di attrito del terreno può essere ridotto secondo )"
      R"(il criterio di Sano, con la relazione:\par)"),
    C(R"( d{\f1 f} = arctan ( A{\sub max} / 2{\super 0.5} ))"),
    W(R"(dove A{\sub max} rappresenta la massima accelerazione orizzontale.\par)"),
};

// English Sano note. Its formula line is identical to SanoIt, so a change to the formula must be
// made in both.
const Richiamo SanoEn = {
    W(R"(\par To take the earthquake into account the soil friction angle may be reduced according to the )"
      R"(Sano criterion, by the relation:\par)"),
    C(R"( d{\f1 f} = arctan ( A{\sub max} / 2{\super 0.5} ))"),
    W(R"(where A{\sub max} is the maximum horizontal acceleration.\par)"),
};

// ---- base soil legend ----

const Richiamo LegendaIt = {
    W(R"(\par c \tab coesione del terreno in fondazione;)"),
    W(R"(\par {\f1 f} \tab angolo di attrito del terreno in fondazione;)"),
    W(R"(\par {\f1 g} \tab peso di volume del terreno in fondazione;)"),
    W(R"(\par B \tab larghezza della fondazione;)"),
    W(R"(\par D \tab profondità del piano di posa;)"),
    W(R"(\par q \tab pressione geostatica alla quota del piano di posa.\par)"),
};

// Symbol legend shared by TerzaghiEn and, through Sub, by nothing else in English. Its entries
// follow the same order as LegendaIt: c, friction angle, volume weight, B, D, q.
const Richiamo LegendaEn = {
    W(R"(\par c \tab foundation soil cohesion;)"),
    W(R"(\par {\f1 f} \tab foundation soil friction angle;)"),
    W(R"(\par {\f1 g} \tab foundation soil volume weight;)"),
    W(R"(\par B \tab foundation width;)"),
    W(R"(\par D \tab laying surface depth;)"),
    W(R"(\par q \tab geostatic pressure at laying surface height.\par)"),
};

// Legend used only by MeyerhofEn. It differs from LegendaEn only in the last entry, which reads
// "depth" instead of "height", so both must be edited if the symbol list changes.
const Richiamo LegendaMeyerhofEn = {
    W(R"(\par c \tab foundation soil cohesion;)"),
    W(R"(\par {\f1 f} \tab foundation soil friction angle;)"),
    W(R"(\par {\f1 g} \tab foundation soil volume weight;)"),
    W(R"(\par B \tab foundation width;)"),
    W(R"(\par D \tab laying surface depth;)"),
    W(R"(\par q \tab geostatic pressure at laying surface depth.\par)"),
};

// ---- Terzaghi ----

const Richiamo TerzaghiIt = {
    W(R"(\par {\i Terzaghi} ha proposto per il carico limite di una fondazione superficiale la seguente )"
      R"(espressione:\par\par)"),
    C(R"( q{\sub u} = cN{\sub c}s{\sub c} + qN{\sub q} + 0.5B{\f1 g}N{\sub\f1 g}s{\sub\f1 g}\par)"),
    W(R"(\par La simbologia adottata è la seguente:\par)"),
    Sub(LegendaIt),
    W(R"(\par I fattori di capacità portante sono espressi dalle seguenti relazioni:\par)"),
    F({}, R"(              e{\super 2(0.75{\f1 p}-{\f1 f}/2)tg({\f1 f})})",
          R"(\line N{\sub q} = –––––––––––––––––)",
          R"(\line         2cos{\super 2}(45 + {\f1 f}/2)\par)"),
    L(R"(N{\sub c} = (N{\sub q} - 1)ctg{\f1 f}\par)"),
    LT({10, 30}, {R"(\tab tg{\f1 f}\tab K{\sub p{\f1 g}})",
                  R"(\line N{\sub {\f1 g}} = ––––– ( ––––––––– - 1 ))",
                  R"(\line \tab 2\tab cos{\super 2}{\f1 f})"}),
    W(R"(\par\par I fattori di forma s{\sub c} e s{\sub {\f1 g}} dipendono dalla forma della fondazione: )"
      R"(valgono 1 per le fondazioni nastriformi o rettangolari allungate, rispettivamente 1.3 e 0.8 per le )"
      R"(fondazioni quadrate.\par\par\par)"),
    W({R"(\par Il termine K{\sub p{\f1 g}} che compare nell'espressione di N{\sub {\f1 g}} non ha )"
       R"(un'espressione analitica,)",
       R"( pertanto per N{\sub {\f1 g}} si adotta)",
       R"( l'espressione proposta da Vesic:\par)"}),
    W(R"(\par N{\sub \f1 g} = 2(N{\sub q} + 1)tg{\f1 f} \par\par)"),
};

// English Terzaghi recall, laid out step for step like TerzaghiIt. The N_q fraction is built from
// three \line-separated strings: numerator, dash bar, denominator. Worked at {\f1 f} = 30°:
// exponent 2(2.356 - 0.262)(0.577) = 2.418, numerator e^2.418 = 11.22, denominator 2cos²(60°) =
// 0.5, so N_q = 22.46. Then N_c = 21.46 × 1.732 = 37.16 and the Vesic N_γ = 2 × 23.46 × 0.577 =
// 27.09. Shape factors are 1 for strips and 1.3/0.8 for squares.
const Richiamo TerzaghiEn = {
    W(R"(\par {\i Terzaghi} proposed the following expression for the bearing capacity of a shallow )"
      R"(foundation:\par\par)"),
    C(R"( q{\sub u} = cN{\sub c}s{\sub c} + qN{\sub q} + 0.5B{\f1 g}N{\sub\f1 g}s{\sub\f1 g}\par)"),
    W(R"(\par Adopted symbols are as follows:\par)"),
    Sub(LegendaEn),
    W(R"(\par Bearing capacity factors are expressed by the following relations:\par)"),
    F({}, R"(              e{\super 2(0.75{\f1 p}-{\f1 f}/2)tg({\f1 f})})",
          R"(\line N{\sub q} = –––––––––––––––––)",
          R"(\line         2cos{\super 2}(45 + {\f1 f}/2)\par)"),
    L(R"(N{\sub c} = (N{\sub q} - 1)ctg{\f1 f}\par)"),
    LT({10, 30}, {R"(\tab tg{\f1 f}\tab K{\sub p{\f1 g}})",
                  R"(\line N{\sub {\f1 g}} = ––––– ( ––––––––– - 1 ))",
                  R"(\line \tab 2\tab cos{\super 2}{\f1 f})"}),
    W(R"(\par\par The shape factors s{\sub c} and s{\sub {\f1 g}} depend on the foundation shape: they are 1 )"
      R"(for strip or elongated rectangular foundations, 1.3 and 0.8 respectively for square )"
      R"(foundations.\par\par\par)"),
    W({R"(\par The term K{\sub p{\f1 g}} of N{\sub {\f1 g}} has no analytical expression,)",
       R"( therefore the expression proposed by Vesic)",
       R"( is used for N{\sub {\f1 g}}:\par)"}),
    W(R"(\par N{\sub \f1 g} = 2(N{\sub q} + 1)tg{\f1 f} \par\par)"),
};

// ---- Meyerhof ----

const Richiamo MeyerhofIt = {
    W(R"(\par Per il calcolo del carico limite della fondazione si adotta il metodo di MEYERHOF.)"),
    W(R"(\par L'espressione del carico ultimo è data dalla relazione:\par)"),
    C(R"( Q{\sub u} = c N{\sub c} d{\sub c} i{\sub c} + q N{\sub q} d{\sub q} i{\sub q} + 0.5 {\f1 g} B N{\sub\f1 g} d{\sub\f1 g} i{\sub\f1 g})"),
    W(R"(\par In questa espressione:\par)"),
    Sub(LegendaIt),
    W(R"(\par I vari fattori che compaiono nella formula sono dati da:\par)"),
    W({R"(\par A = e{\super {\f1 p} tg {\f1 f}}\par)",
       R"(\par N{\sub q} = A tg{\super 2}(45°+{\f1 f}/2)\par)",
       R"(\par N{\sub c} = (N{\sub q} - 1) ctg {\f1 f}\par)",
       R"(\par N{\sub {\f1 g}} = (N{\sub q} - 1) tg (1.4{\f1 f})\par)"}),
    W(R"(\par Con K{\sub p} si indica il coefficiente di spinta passiva espresso da:)"),
    W(R"(\par K{\sub p} = tg{\super 2}(45°+{\f1 f}/2)\par)"),
    W(R"(\par I fattori {\i d} e {\i i} che compaiono nella formula sono rispettivamente i fattori di )"
      R"(profondità e i fattori di inclinazione del carico, espressi dalle seguenti relazioni:)"),
    W(R"(\par {\ul Fattori di profondità}\par)"),
    L(R"( d{\sub q} = 1 + 0.2 ( D / B ) K{\sub p}{\super 0.5})"),
    T({60}),
    L(R"( d{\sub q} = d{\sub\f1 g} = 1 \tab per   {\f1 f} = 0)"),
    L(R"( d{\sub q} = d{\sub\f1 g} = 1 + 0.1 ( D / B ) K{\sub p}{\super 0.5}\tab per   {\f1 f} > 0 )"),
    W(R"(\par {\ul Fattori di inclinazione}\par )"),
    W(R"(\par Indicando con {\f1 q} l'angolo (in gradi) che la risultante dei carichi forma con la verticale )"
      R"(e con {\f1 f} l'angolo di attrito del terreno di fondazione, si ha:\par)"),
    L(R"( i{\sub c} = i{\sub q} = (1 - {\f1 q}°/90){\super 2})"),
    L(R"( i{\sub {\f1 g}} = [1 - ( {\f1 q}° / {\f1 f}° ) ]{\super 2}\tab per  {\f1 f} > 0)"),
    L(R"( i{\sub {\f1 g}} = 0\tab per  {\f1 f} = 0 )"),
    FineT(),
};

const Richiamo MeyerhofEn = {
    W(R"(\par The MEYERHOF method is adopted for the calculation of the foundation limit load.)"),
    W(R"(\par The ultimate load expression is given by the relation:\par)"),
    C(R"( Q{\sub u} = c N{\sub c} d{\sub c} i{\sub c} + q N{\sub q} d{\sub q} i{\sub q} + 0.5 {\f1 g} B N{\sub\f1 g} d{\sub\f1 g} i{\sub\f1 g})"),
    W(R"(\par In this expression:\par)"),
    Sub(LegendaMeyerhofEn),
    W(R"(\par The various factors of the formula are given by:\par)"),
    W({R"(\par A = e{\super {\f1 p} tg {\f1 f}}\par)",
       R"(\par N{\sub q} = A tg{\super 2}(45°+{\f1 f}/2)\par)",
       R"(\par N{\sub c} = (N{\sub q} - 1) ctg {\f1 f}\par)",
       R"(\par N{\sub {\f1 g}} = (N{\sub q} - 1) tg (1.4{\f1 f})\par)"}),
    W(R"(\par K{\sub p} denotes the passive thrust coefficient, expressed by:)"),
    W(R"(\par K{\sub p} = tg{\super 2}(45°+{\f1 f}/2)\par)"),
    W(R"(\par The {\i d} and {\i i} factors of the formula are the depth factors and the load inclination )"
      R"(factors respectively, given by the following relations:)"),
    W(R"(\par {\ul Depth factors}\par)"),
    L(R"( d{\sub q} = 1 + 0.2 ( D / B ) K{\sub p}{\super 0.5})"),
    T({60}),
    L(R"( d{\sub q} = d{\sub\f1 g} = 1 \tab if   {\f1 f} = 0)"),
    L(R"( d{\sub q} = d{\sub\f1 g} = 1 + 0.1 ( D / B ) K{\sub p}{\super 0.5}\tab if   {\f1 f} > 0 )"),
    W(R"(\par {\ul Inclination factors}\par )"),
    W(R"(\par With {\f1 q} the angle (in degrees) between the load resultant and the vertical and {\f1 f} )"
      R"(the friction angle of the foundation soil, we have:\par)"),
    L(R"( i{\sub c} = i{\sub q} = (1 - {\f1 q}°/90){\super 2})"),
    L(R"( i{\sub {\f1 g}} = [1 - ( {\f1 q}° / {\f1 f}° ) ]{\super 2}\tab if  {\f1 f} > 0)"),
    L(R"( i{\sub {\f1 g}} = 0\tab if  {\f1 f} = 0 )"),
    FineT(),
};

// ---- Maugeri-Novità ----

const Richiamo MaugeriFormule = {
    // The conditions of validity, the same in both languages.
    C({R"( H < Vtan{\f1 d} + A{\sub f}c{\sub a}\par )", R"({\f1 b} <= {\f1 f}\par )",
       R"(i{\sub q}, i{\sub {\f1 g}} > 0\par )", R"({\f1 b} + {\f1 h} <= 90°\par )", R"(K{\sub h} < 0.4\par )"}),
};

const Richiamo MaugeriCoefficienti = {
    W({R"(\par B = -31.10(tan{\f1 f}){\super 3}+86.60(tan{\f1 f}){\super 2}-74.40(tan{\f1 f})+24.80\par )",
       R"(\par C = 12.90(tan{\f1 f}){\super 3}-35.07(tan{\f1 f}){\super 2}+30.28(tan{\f1 f})-12.48\par )",
       R"(\par D = 70.06(tan{\f1 f}){\super 3}-173.00(tan{\f1 f}){\super 2}+129.00(tan{\f1 f})-29.61\par )",
       R"(\par E = 1.27(tan{\f1 f})-1.07\par )",
       R"(\par H = 63.96(tan{\f1 f}){\super 3}-155.14(tan{\f1 f}){\super 2}+116.00(tan{\f1 f})-25.99\par )",
       R"(\par I = 4.48(tan{\f1 f}){\super 3}-10.57(tan{\f1 f}){\super 2}+8.50(tan{\f1 f})-0.23\par )"}),
};

// Italian Maugeri-Novità recall, written in this order: expression, factor list, then a seven-row
// Tab4 table. Each table string holds four '#'-separated fields: the row title, then the c, q and
// γ formulas. After the table come K_p, m and k, the load terms, the shared coefficients and
// finally the validity conditions. Worked values: m = (2+1)/(1+1) = 1.5 for a square (B/L = 1) and
// tends to 2 for a strip. k = 0.5 for D/B = 0.5, and arctg(2) for D/B = 2.
const Richiamo MaugeriNovitaIt = {
    W(R"(\par L'espressione del carico limite secondo {\b Maugeri-Novità} è la seguente:)"),
    C(R"( q{\sub u} = cN{\sub c}s{\sub c}d{\sub c}i{\sub c}g{\sub c}b{\sub c}h{\sub cf} + qN{\sub q}s{\sub q}d{\sub q}i{\sub q}g{\sub q}b{\sub q}h{\sub qf} + 0.5B{\f1 g}N{\sub\f1 g}s{\sub\f1 g}d{\sub\f1 g}i{\sub\f1 g}g{\sub\f1 g}b{\sub\f1 g}h{\sub {\f1 g}f} )"),
    W(R"(\par dove:)"),
    W({R"(\par - N{\sub c}, N{\sub q}, N{\sub {\f1 g}}, sono i fattori di capacità portante;)",
       R"(\par - d{\sub c}, d{\sub q}, d{\sub {\f1 g}}, sono i fattori di profondità;)",
       R"(\par - s{\sub c}, s{\sub q}, s{\sub {\f1 g}}, sono i fattori di forma;)",
       R"(\par - i{\sub c}, i{\sub q}, i{\sub {\f1 g}}, sono i fattori di inclinazione del carico;)",
       R"(\par - b{\sub c}, b{\sub q}, b{\sub {\f1 g}}, sono i fattori di inclinazione del piano di posa;)",
       R"(\par - g{\sub c}, g{\sub q}, g{\sub {\f1 g}}, sono i fattori di inclinazione del pendio;)",
       R"(\par - h{\sub cf}, h{\sub qf}, h{\sub {\f1 g}f}, sono i fattori correttivi per l'azione del sisma.\par \par )"}),
    Tab4({R"(Fattori di capacità portante#N{\sub c} = (N{\sub q} - 1)ctg{\f1 f}#N{\sub q} = e{\super{\f1 p}tan{\f1 f}}K{\sub p}#N{\sub\f1 g} = 2.0(N{\sub q} - 1)tan{\f1 f})",
          R"(Fattori di forma#s{\sub c} = 1 + 0.2 K{\sub p} B/L#s{\sub q} = 1 + 0.1 K{\sub p} B/L#s{\sub\f1 g} = s{\sub q})",
          R"(Fattori di profondità del piano di posa#d{\sub c} = d{\sub q} - (1 - d{\sub q})/(N{\sub c} tan{\f1 f})#d{\sub q} = 1 + 2 tan{\f1 f} (1-sin{\f1 f}){\super 2} k#d{\sub\f1 g} = 1)",
          R"(Fattori di inclinazione del carico#i{\sub c} = i{\sub q} - (1 - i{\sub q})/(N{\sub q} - 1)#i{\sub q} = (1 - H/(V + A{\sub f} c{\sub a} ctg{\f1 f})){\super m}#i{\sub\f1 g} = (1 - H/(V + A{\sub f} c{\sub a} ctg{\f1 f})){\super m+1})",
          R"(Fattori di inclinazione del piano di posa#b{\sub c} = b{\sub q} - (1 - b{\sub q})/(N{\sub c} tan{\f1 f})#b{\sub q} = (1 - {\f1 h} tan{\f1 f}){\super 2}#b{\sub\f1 g} = b{\sub q})",
          R"(Fattori di inclinazione del pendio#g{\sub c} = g{\sub q} - (1 - g{\sub q})/(N{\sub c} tan{\f1 f})#g{\sub q} = (1 - tan{\f1 b}){\super 2}#g{\sub\f1 g} = g{\sub q})",
          R"(Fattori correttivi in condizioni sismiche#h{\sub cf} = D k{\sub h}{\super 2} + E k{\sub h} + 1#h{\sub qf} = H k{\sub h}{\super 2} + I k{\sub h} + 1#h{\sub {\f1 g}f} = B k{\sub h}{\super 2} + C k{\sub h} + 1)"}),
    W(R"(\par i coeff. presenti nelle formule hanno il seguente significato:\par )"),
    C({R"( K{\sub p} = tan{\super 2}(45+{\f1 f}/2)\par )", R"( m = (2+B/L)/(1+B/L)\par )",
       R"( k = D/B     per D/B <= 1.0\par )", R"( k = arctg(D/B)     per D/B > 1.0\par )"}),
    W(R"(\par - {\b K{\sub p}} coeff. di spinta passiva)"),
    W({R"(\par - {\b V} componente del carico perpendicolare alla base)",
       R"(\par - {\b H} componente del carico parallela alla base)",
       R"(\par - {\b A{\sub f}} area efficace della fondazione A{\sub f} = B'xL', dove B' e L' sono legate alle )"
       R"(dimensioni della fondazione {\i B}, {\i L} e alle eccentricità del carico e{\sub B}, e{\sub L} dalle )"
       R"(relazioni B' = B - 2e{\sub B} e L' = L - 2e{\sub L})",
       R"(\par - {\f1 h} angolo di inclinazione della fondazione espresso in gradi ({\f1 h} = 0 per fondazioni )"
       R"(orizzontali)\par )"}),
    Sub(MaugeriCoefficienti),
    W(R"(\par Per applicare la formula di Maugeri-Novità devono essere verificate le seguenti condizioni:\par )"),
    Sub(MaugeriFormule),
};

// English Maugeri-Novità recall. It keeps the same section order and seven table rows as
// MaugeriNovitaIt, and reuses MaugeriCoefficienti and MaugeriFormule unchanged, so row or
// condition edits must stay in step across both languages.
const Richiamo MaugeriNovitaEn = {
    W(R"(\par The Maugeri-Novità bearing capacity expression is as follows:)"),
    C(R"( q{\sub u} = cN{\sub c}s{\sub c}d{\sub c}i{\sub c}g{\sub c}b{\sub c}h{\sub cf} + qN{\sub q}s{\sub q}d{\sub q}i{\sub q}g{\sub q}b{\sub q}h{\sub qf} + 0.5B{\f1 g}N{\sub\f1 g}s{\sub\f1 g}d{\sub\f1 g}i{\sub\f1 g}g{\sub\f1 g}b{\sub\f1 g}h{\sub {\f1 g}f}\par )"),
    W(R"(\par in which:)"),
    W({R"(\par - N{\sub c}, N{\sub q}, N{\sub {\f1 g}}, are bearing capacity factors;)",
       R"(\par - d{\sub c}, d{\sub q}, d{\sub {\f1 g}}, are depth factors;)",
       R"(\par - s{\sub c}, s{\sub q}, s{\sub {\f1 g}}, are shape factors;)",
       R"(\par - i{\sub c}, i{\sub q}, i{\sub {\f1 g}}, are load inclination factors;)",
       R"(\par - b{\sub c}, b{\sub q}, b{\sub {\f1 g}}, are laying surface inclination factors;)",
       R"(\par - g{\sub c}, g{\sub q}, g{\sub {\f1 g}}, are factors which take into account the fact that the foundation is placed on sloping land;)",
       R"(\par - h{\sub cf}, h{\sub qf}, h{\sub {\f1 g}f}, are siesmic factors.\par )"}),
    Tab4({R"(Bearing capacity factors#N{\sub c} = (N{\sub q} - 1)ctg{\f1 f}#N{\sub q} = e{\super{\f1 p}tan{\f1 f}}K{\sub p}#N{\sub\f1 g} = 2.0(N{\sub q} - 1)tan{\f1 f})",
          R"(Shape factors#s{\sub c} = 1 + 0.2 K{\sub p} B/L#s{\sub q} = 1 + 0.1 K{\sub p} B/L#s{\sub\f1 g} = s{\sub q})",
          R"(Depth factors#d{\sub c} = d{\sub q} - (1 - d{\sub q})/(N{\sub c} tan{\f1 f})#d{\sub q} = 1 + 2 tan{\f1 f} (1-sin{\f1 f}){\super 2} k#d{\sub\f1 g} = 1)",
          R"(Load inclination factors#i{\sub c} = i{\sub q} - (1 - i{\sub q})/(N{\sub q} - 1)#i{\sub q} = (1 - H/(V + A{\sub f} c{\sub a} ctg{\f1 f})){\super m}#i{\sub\f1 g} = (1 - H/(V + A{\sub f} c{\sub a} ctg{\f1 f})){\super m+1})",
          R"(Laying surface inclination factors#b{\sub c} = b{\sub q} - (1 - b{\sub q})/(N{\sub c} tan{\f1 f})#b{\sub q} = (1 - {\f1 h} tan{\f1 f}){\super 2}#b{\sub\f1 g} = b{\sub q})",
          R"(Factors which take into account the fact that the foundation is placed on sloping land#g{\sub c} = g{\sub q} - (1 - g{\sub q})/(N{\sub c} tan{\f1 f})#g{\sub q} = (1 - tan{\f1 b}){\super 2}#g{\sub\f1 g} = g{\sub q})",
          R"(Siesmic factors#h{\sub cf} = D k{\sub h}{\super 2} + E k{\sub h} + 1#h{\sub qf} = H k{\sub h}{\super 2} + I k{\sub h} + 1#h{\sub {\f1 g}f} = B k{\sub h}{\super 2} + C k{\sub h} + 1)"}),
    W(R"(\par in which:\par )"),
    C({R"( K{\sub p} = tan{\super 2}(45+{\f1 f}/2)\par )", R"( m = (2+B/L)/(1+B/L)\par )",
       R"( k = D/B     per D/B <= 1.0\par )", R"( k = arctg(D/B)     per D/B > 1.0\par )"}),
    W(R"(\par - {\b K{\sub p}} coeff. di spinta passiva)"),
    W({R"(\par - {\b V} load components perpendicular to the base)",
       R"(\par - {\b H} load components parallel to the base)",
       R"(\par - {\b A{\sub f}} effective foundation area A{\sub f} = B'xL', where B' and L' are linked to the )"
       R"(foundation dimensions {\i B}, {\i L} and to the load eccentricities e{\sub B}, e{\sub L} by the )"
       R"(relations B' = B - 2e{\sub B} and L' = L - 2e{\sub L})",
       R"(\par - {\f1 h} foundation slope angle in degrees ({\f1 h} = 0 for horizontal foundations)\par )"}),
    Sub(MaugeriCoefficienti),
    W(R"(\par The following conditions must hold to apply the Maugeri-Novità formula:\par )"),
    Sub(MaugeriFormule),
};

// ---- Cascone and Paolucci-Pecker (Italian only) ----

const Richiamo SimbologiaIt = {
    W(R"(\par La simbologia adottata è la seguente:\par)"),
    Sub(LegendaIt),
};

// Factor table shared by CasconeIt and PaolucciPeckerIt. It ends on the sentence that introduces
// the Vesic expression without giving the formula. Each includer must therefore write its own N_γ
// line immediately after Sub(FattoriCasconeIt), or the sentence is left dangling.
const Richiamo FattoriCasconeIt = {
    Tab4({R"(Fattori di capacità portante#N{\sub c} = (N{\sub q} - 1)ctg{\f1 f}#N{\sub q} = e{\super 2(0.75{\f1 p}-{\f1 f}/2)tg({\f1 f})} / (2 cos{\super 2}(45 + {\f1 f}/2))#N{\sub\f1 g} = (tg{\f1 f} K{\sub p{\f1 g}}) / (2 cos{\super 2}{\f1 f}))",
          R"(Fattori di forma#s{\sub c} = 1 + 0.2 K{\sub p} B/L#s{\sub q} = 1 + 0.1 K{\sub p} B/L#s{\sub\f1 g} = s{\sub q})"}),
    W(R"(\par I fattori di forma s{\sub c} e s{\sub {\f1 g}} dipendono dalla forma della fondazione: valgono )"
      R"(1 per le fondazioni nastriformi o rettangolari allungate, rispettivamente 1.3 e 0.8 per le )"
      R"(fondazioni quadrate.)"),
    W({R"(\par Il termine K{\sub p{\f1 g}} che compare nell'espressione di N{\sub {\f1 g}} non ha )"
       R"(un'espressione analitica,)",
       R"( pertanto per N{\sub {\f1 g}} si adotta)",
       R"( l'espressione proposta da Vesic:\par)"}),
};

// Cascone recall, Italian only, used in both languages because WriteTeoriaCascone ignores
// g.english. The γ term uses N_γE, which is N_γ times a kinematic and an inertial correction. With
// {\f1 f} = 30° and K_hk = K_hi = 0.1: e_γk = (1 - 0.1/0.577)^0.45 = 0.827^0.45 ≈ 0.918, and e_γi
// = (1 - 0.07/0.577)^0.5 = 0.879^0.5 ≈ 0.937. That gives N_γE ≈ 0.860 N_γ.
const Richiamo CasconeIt = {
    W(R"(\par {\i Cascone} ha proposto per il carico limite di una fondazione superficiale la seguente )"
      R"(espressione:\par\par)"),
    C(R"( q{\sub u} = cN{\sub c}s{\sub c} + qN{\sub q} + 0.5B{\f1 g}N{\sub{\f1 g}E}s{\sub\f1 g}\par)"),
    Sub(SimbologiaIt),
    W(R"(\par I fattori di capacità portante sono espressi dalle seguenti relazioni:\par)"),
    Sub(FattoriCasconeIt),
    W(R"(\par N{\sub \f1 g} = 2(N{\sub q} + 1)tg{\f1 f} \par\par)"),
    W(R"(\par N{\sub {\f1 g}E} = N{\sub \f1 g} e{\sub {\f1 g}k} e{\sub {\f1 g}i}\par )"),
    W(R"(\par dove:)"),
    W(R"(\par e{\sub {\f1 g}k} è un coeff. correttivo che tiene conto dell'effetto cinematico)"),
    W(R"(\par e{\sub {\f1 g}i} è un coeff. correttivo che tiene conto dell'effetto inerziale )"),
    L({R"(\par e{\sub {\f1 g}k} = (1 - K{\sub hk}/tan{\f1 f}){\super 0.45}\par )",
       R"(\par e{\sub {\f1 g}i} = (1 - 0.7 K{\sub hi}/tan{\f1 f}){\super 0.5}\par )",
       R"(\par K{\sub hk} è il valore del coeff. di accelerazione sismica orizzontale del terreno)",
       R"(\par K{\sub hi} è il valore del coeff. di accelerazione sismica orizzontale della struttura)"}),
};

// Paolucci-Pecker recall, Italian only. The three ν factors multiply the whole static sum, not
// just the γ term. With T/N = 0.17, ν_h = (1 - 0.2)³ = 0.512. With e = 0.05B, ν_e = 0.9^1.8 ≈
// 0.827. With k_h = 0.1 and {\f1 f} = 30°, ν_i = 0.827^0.35 ≈ 0.936.
const Richiamo PaolucciPeckerIt = {
    W(R"(\par {\i Paolucci-Pecker} hanno proposto per il carico limite di una fondazione superficiale la )"
      R"(seguente espressione:\par\par)"),
    C(R"( q{\sub u} = ( cN{\sub c}s{\sub c} + qN{\sub q} + 0.5B{\f1 g}N{\sub\f1 g}s{\sub\f1 g} ) {\f1 n}{\sub h} {\f1 n}{\sub e} {\f1 n}{\sub i}\par)"),
    Sub(SimbologiaIt),
    W(R"(\par I fattori di capacità portante sono espressi dalle seguenti relazioni:\par )"),
    Sub(FattoriCasconeIt),
    W(R"(\par N{\sub \f1 g} = 2(N{\sub q} - 1)tg{\f1 f}\par )"),
    W({R"(\par Con i seguenti coefficienti)",
       R"(\par forza orizzontale {\f1 n}{\sub h} = ( 1 - T/(0.85 N) ){\super 3})",
       R"(\par eccentricità del carico {\f1 n}{\sub e} = ( 1 - e/(0.50 B) ){\super 1.8})",
       R"(\par inerzia del terreno {\f1 n}{\sub i} = ( 1 - k{\sub h}/tan{\f1 f} ){\super 0.35}\par )"}),
};

}  // namespace

// Writes the whole bearing-capacity recall in a fixed order: the verification frame, then the
// method-specific theory chosen by p.opzPortanza.metodo, then the optional seismic friction-angle
// note.
void WriteTeoriaPortanza(GeneratoreRelazione& g, const Progetto& p) {
    // The frame comes first so that every method text follows the Q_u / R statement. Language is
    // picked per block from g.english.
    Scrivi(g, g.english ? VerificaEn : VerificaIt);
    // Values 0 to 9 select a method writer. Any other value, including negatives, falls to
    // default, and the report then has only the frame and the seismic note.
    switch (p.opzPortanza.metodo) {
    case 0: WriteTeoriaTerzaghi(g); break;
    case 1: WriteTeoriaMeyerhof(g); break;
    case 2: WriteTeoriaHansen(g); break;
    case 3: WriteTeoriaVesic(g); break;
    case 4: WriteTeoriaBrinchHansen(g); break;
    // Values 5 and 6 both produce the same EC7 text; nothing here distinguishes them.
    case 5:
    case 6: WriteTeoriaEC7(g); break;
    case 7: WriteTeoriaMaugeriNovita(g); break;
    case 8: WriteTeoriaCascone(g); break;
    case 9: WriteTeoriaPaolucciPecker(g); break;
    // An unknown method writes no theory but does not stop the seismic note below.
    default: break;
    }
    // Always called, even for unknown methods. It writes nothing unless riduzioneSismica is 1 or
    // 2.
    WriteTeoriaRiduzioneSismica(g, p);
}

// Language choice is made here rather than by the caller, so each theory writer can also be called
// on its own.
void WriteTeoriaTerzaghi(GeneratoreRelazione& g) { Scrivi(g, g.english ? TerzaghiEn : TerzaghiIt); }

// Picks MeyerhofEn, which carries its own legend, or MeyerhofIt, which uses the shared LegendaIt.
void WriteTeoriaMeyerhof(GeneratoreRelazione& g) { Scrivi(g, g.english ? MeyerhofEn : MeyerhofIt); }

// Both language variants include the same coefficient and condition blocks, so only the
// surrounding prose changes with g.english.
void WriteTeoriaMaugeriNovita(GeneratoreRelazione& g) {
    Scrivi(g, g.english ? MaugeriNovitaEn : MaugeriNovitaIt);
}

// Ignores g.english: only the Italian text exists, so English reports get the Italian Cascone
// recall.
void WriteTeoriaCascone(GeneratoreRelazione& g) { Scrivi(g, CasconeIt); }

// Ignores g.english as well; the Italian Paolucci-Pecker text is written in both languages.
void WriteTeoriaPaolucciPecker(GeneratoreRelazione& g) { Scrivi(g, PaolucciPeckerIt); }

// Adds the friction-angle reduction note after the method theory, selected by
// p.opzPortanza.riduzioneSismica.
void WriteTeoriaRiduzioneSismica(GeneratoreRelazione& g, const Progetto& p) {
    // 1 selects the constant 2,00° reduction, 2 selects the Sano arctan relation, and any other
    // value, including 0, writes nothing.
    switch (p.opzPortanza.riduzioneSismica) {
    case 1: Scrivi(g, g.english ? VesicSismaEn : VesicSismaIt); break;
    case 2: Scrivi(g, g.english ? SanoEn : SanoIt); break;
    default: break;
    }
}

}  // namespace richiami_sup
