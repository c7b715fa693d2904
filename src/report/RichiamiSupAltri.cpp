// The sliding, settlement and induced-stress recalls of the shallow-foundation
// report.
#include "model/Project.h"
#include "model/ShallowResults.h"
#include "report/Richiami.h"
#include "report/RichiamiSup.h"

namespace richiami_sup {

using namespace richiami;

namespace {

// ---- sliding ----

const Richiamo ScorrimentoEn = {
    W(R"(\par)"),
    H(1, "Sliding verification"),
    W(R"(\par Along the foundation plane the sum of the forces parallel to the base that push the foundation )"
      R"(must be smaller, by a safety factor, than the sum of the resisting forces parallel to the sliding )"
      R"(plane: the check is satisfied when the ratio between the resisting forces F{\sub r} and the sliding )"
      R"(forces F{\sub s} is greater than {\f1 h}{\sub s}.\par )"),
};

const Richiamo ScorrimentoIt = {
    W(R"(\par)"),
    H(1, "Verifica allo scorrimento"),
    W(R"(\par Lungo il piano di fondazione la somma delle forze parallele alla base che tendono a far scorrere )"
      R"(la fondazione deve essere minore, secondo un coefficiente di sicurezza, della somma delle forze )"
      R"(resistenti parallele al piano di scorrimento: la verifica è soddisfatta quando il rapporto tra le )"
      R"(forze resistenti F{\sub r} e le forze di scorrimento F{\sub s} è superiore a {\f1 h}{\sub s}.\par )"),
};

const Richiamo EurocodiciEn = {W(R"(Using Eurocodes the coefficient {\f1 h}{\sub s}>=1.0 can be set \par)")};
const Richiamo DM88En = {W(R"(Italian Regulation (D.M. 1988) establishes that {\f1 h}{\sub s}>=1.3 \par)")};

const Richiamo ScorrimentoSeguitoEn = {
    C({R"( F{\sub r})", R"(\line           ––––– >= {\f1 h}{\sub s})", R"(\line F{\sub s})"}),
    W(R"(\par The forces in F{\sub s} are the component of the thrust and the component of the inertia forces )"
      R"(parallel to the foundation plane.)"),
    W(R"(\par The resisting force is given by the friction and by the adhesion along the foundation base; with )"
      R"(N the normal component of the total load, {\f1 d}{\sub f} the soil-foundation friction angle, )"
      R"(c{\sub a} the adhesion and B{\sub r} the width of the reacting foundation it is:\par)"),
    C(R"( F{\sub r} = N tg {\f1 d}{\sub f} + c{\sub a}B{\sub r})"),
    W(R"(\par The regulation allows a share of the passive thrust of the soil on the downstream side to be )"
      R"(counted among the resisting forces, with a suitably increased safety factor; that share cannot )"
      R"(exceed 30%.)"),
    W(R"(\par For {\f1 d}{\sub f} several authors suggest the friction angle of the foundation soil.)"),
    W(R"(\par)"),
};

const Richiamo ScorrimentoSeguitoIt = {
    C({R"( F{\sub r})", R"(\line           ––––– >= {\f1 h}{\sub s})", R"(\line F{\sub s})"}),
    W(R"(\par Le forze che compaiono in F{\sub s} sono la componente della spinta e la componente delle forze )"
      R"(d'inerzia parallele al piano di fondazione.)"),
    W(R"(\par La forza resistente è data dall'attrito e dall'adesione lungo la base della fondazione; detti N )"
      R"(la componente normale del carico totale, {\f1 d}{\sub f} l'angolo di attrito terreno-fondazione, )"
      R"(c{\sub a} l'adesione e B{\sub r} la larghezza della fondazione reagente, essa vale:\par)"),
    C(R"( F{\sub r} = N tg {\f1 d}{\sub f} + c{\sub a}B{\sub r})"),
    W(R"(\par La normativa consente di mettere in conto tra le forze resistenti un'aliquota della spinta )"
      R"(passiva del terreno a valle, adottando un coefficiente di sicurezza opportunamente maggiorato; tale )"
      R"(aliquota non può superare il 30%.)"),
    W(R"(\par Per {\f1 d}{\sub f} diversi autori suggeriscono di assumere l'angolo di attrito del terreno di )"
      R"(fondazione.)"),
    W(R"(\par )"),
};

// ---- settlements: oedometric method ----

const Richiamo EdometricoEn = {
    H(2, "Edometric method"),
    W({R"(\par The oedometric method is the classic procedure for the settlements of fine-grained soils, )"
       R"(proposed by Terzaghi in the 1920s.)",
       R"( The oedometric hypothesis holds the better, the smaller the ratio between the compressible )"
       R"(thickness and the plan size of the foundation;)",
       R"( the method stays a good approximation also for thick deformable layers.\par)"}),
    W(R"(\par The method is implemented by the following expression:)"),
    W(R"(\par )"),
};

const Richiamo EdometricoIt = {
    H(2, "Metodo Edometrico"),
    W({R"(\par Il metodo edometrico è il procedimento classico per il calcolo dei cedimenti dei terreni a )"
       R"(grana fine, proposto da Terzaghi negli anni '20.)",
       R"( L'ipotesi edometrica è tanto più verificata quanto più piccolo è il rapporto tra lo spessore )"
       R"(compressibile e le dimensioni in pianta della fondazione;)",
       R"( il metodo resta comunque una buona approssimazione anche per strati deformabili di grande )"
       R"(spessore.\par)"}),
    W(R"(\par Il metodo viene implementato mediante la seguente espressione:)"),
    W(R"(\par )"),
};

const Richiamo EdometricoLineareEn = {
    C({R"(      n     {\f1 Ds}{\sub i})", R"(\line      {\f1 D}H = {\f1 S} ––––––– {\f1 D}z{\sub i})",
       R"(\line     i=1   E{\sub ed,i}\par )"}),
    W(R"(where:)"),
    W(R"(\par {\f1 Ds}\tab induced stress at depth z due to the contact pressure;)"),
    W(R"(\par E{\sub ed}\tab elastic modulus of layer i from the oedometer test;)"),
    W(R"(\par {\f1 D}z\tab thickness of layer i of the subdivided compressible layer, whose modulus is known.)"),
    W(R"(\par )"),
};

const Richiamo EdometricoLineareIt = {
    C({R"(      n     {\f1 Ds}{\sub i})", R"(\line      {\f1 D}H = {\f1 S} ––––––– {\f1 D}z{\sub i})",
       R"(\line     i=1   E{\sub ed,i}\par )"}),
    W(R"(dove:)"),
    W(R"(\par {\f1 Ds}\tab tensione indotta alla profondità z dalla pressione di contatto;)"),
    W(R"(\par E{\sub ed}\tab modulo elastico dello strato i ricavato dalla prova edometrica;)"),
    W(R"(\par {\f1 D}z\tab spessore dello strato i in cui è suddiviso lo strato compressibile, di cui è noto il )"
      R"(modulo.)"),
    W(R"(\par )"),
};

const Richiamo EdometricoCurvaEn = {
    C(R"({\f1 D}H = H{\sub 0} × [RR × log ({\f1 s}'{\sub p}/{\f1 s}'{\sub V0}) + CR × log (({\f1 s}'{\sub V0} + {\f1 Ds}{\sub V})/{\f1 s}'{\sub p})])"),
    W(R"(\par where:)"),
    W({R"(\par {\f1 D}H\tab is the H{\sub 0} thickness settlement;)", R"(\par RR\tab is the recompression ratio;)",
       R"(\par CR\tab is the compression ratio;)", R"(\par {\f1 s}'{\sub p}\tab is the preconsolidation ratio;)",
       R"(\par {\f1 s}'{\sub V0}\tab is the effective geostatic pressure;)",
       R"(\par {\f1 Ds}\tab is the load induced stress.)"}),
    W(R"(\par When the stress with the increment {\f1 Ds} stays below {\f1 s}'{\sub p} the following relation )"
      R"(is used:)"),
    W(R"(\par )"),
    C(R"({\f1 D}H = H{\sub 0} × [RR × log (({\f1 s}'{\sub V0} + {\f1 Ds}{\sub V})/{\f1 s}'{\sub V0})])"),
    W(R"(\par For a normally consolidated soil the following relation is used:)"),
    W(R"(\par )"),
    C(R"({\f1 D}H = H{\sub 0} × [CR × log (({\f1 s}'{\sub V0} + {\f1 Ds}{\sub V})/{\f1 s}'{\sub V0})])"),
};

const Richiamo EdometricoCurvaIt = {
    C(R"({\f1 D}H = H{\sub 0} × [RR × log ({\f1 s}'{\sub p}/{\f1 s}'{\sub V0}) + CR × log (({\f1 s}'{\sub V0} + {\f1 Ds}{\sub V})/{\f1 s}'{\sub p})])"),
    W(R"(\par dove:)"),
    W({R"(\par {\f1 D}H\tab rappresenta il cedimento delle strato di spessore H{\sub 0};)",
       R"(\par RR\tab è il rapporto di ricompressione;)", R"(\par CR\tab è il rapporto di compressione;)",
       R"(\par {\f1 s}'{\sub p}\tab è la pressione di preconsolidazione;)",
       R"(\par {\f1 s}'{\sub V0}\tab è la pressione geostatica efficace;)",
       R"(\par {\f1 Ds}\tab è la tensione indotta dal carico.)"}),
    W(R"(\par Quando la tensione, con l'incremento {\f1 Ds}, resta inferiore a {\f1 s}'{\sub p} si utilizza la )"
      R"(seguente relazione:)"),
    W(R"(\par )"),
    C(R"({\f1 D}H = H{\sub 0} × [RR × log (({\f1 s}'{\sub V0} + {\f1 Ds}{\sub V})/{\f1 s}'{\sub V0})])"),
    W(R"(\par Per un terreno normalmente consolidato si utilizza la seguente relazione:)"),
    W(R"(\par )"),
    C(R"({\f1 D}H = H{\sub 0} × [CR × log (({\f1 s}'{\sub V0} + {\f1 Ds}{\sub V})/{\f1 s}'{\sub V0})])"),
};

// ---- settlements: elasticity ----

const Richiamo ElasticoEn = {
    H(2, "Elasticity method"),
    W(R"(\par The elasticity method, as implemented, gives two settlement values:\par)"),
    W(R"( - one for prevented lateral deformation ({\b w{\sub imp}})\par)"),
    W(R"( - one in free lateral deformation conditions ({\b w{\sub lib}}) \par)"),
    W(R"( {\b w{\sub imp}} expression is the following:\par)"),
    C({R"(       n    {\f1 Ds}{\sub i}  (1 - {\f1 n} - 2 {\f1 n}{\super 2}))",
       R"(\line   {\f1 D}H = {\f1 S} ––––––––––––– {\f1 D}z{\sub i})",
       R"(\line  i=1    E{\sub i}   (1 - {\f1 n})\par )"}),
    W(R"(where\par)"),
    W({R"({\b {\f1 Ds}}\tab stress induced at depth z by the contact pressure;\par)",
       R"({\b E}\tab elastic modulus of layer i;\par)",
       R"({\b {\f1 D}z}\tab thickness of layer i)", R"( of the subdivided compressible layer;\par)",
       R"({\b {\f1 n}}\tab Poisson coefficient.\par)"}),
    W(R"({\b w{\sub lib}} expression is the following:\par)"),
    C({R"(     n     {\f1 Ds}{\sub i})", R"(\line  {\f1 D}H = {\f1 S} ––––– {\f1 D}z{\sub i})",
       R"(\line  i=1   E{\sub i}\par )"}),
    W(R"(where the terms have already been described above.\par )"),
    W(R"(The compressible layer thickness considered in settlements analysis )"),
};

const Richiamo ElasticoIt = {
    H(2, "Metodo Elastico"),
    W(R"(\par Il metodo elastico, così come implementato, fornisce due valori del cedimento:\par)"),
    W(R"( - uno per deformazione laterale impedita ({\b w{\sub imp}})\par)"),
    W(R"( - uno in condizioni di deformazione laterale libera ({\b w{\sub lib}}) \par)"),
    W(R"( L'espressione di {\b w{\sub imp}} è la seguente:\par)"),
    C({R"(       n    {\f1 Ds}{\sub i}  (1 - {\f1 n} - 2 {\f1 n}{\super 2}))",
       R"(\line   {\f1 D}H = {\f1 S} ––––––––––––– {\f1 D}z{\sub i})",
       R"(\line  i=1    E{\sub i}   (1 - {\f1 n})\par )"}),
    W(R"(dove\par)"),
    W({R"({\b {\f1 Ds}}\tab tensione indotta alla profondità z dalla pressione di contatto;\par)",
       R"({\b E}\tab modulo elastico dello strato i;\par)",
       R"({\b {\f1 D}z}\tab spessore dello strato i)", R"( in cui è suddiviso lo strato compressibile;\par)",
       R"({\b {\f1 n}}\tab coefficiente di Poisson.\par)"}),
    W(R"( L'espressione di {\b w{\sub lib}} è la seguente:\par)"),
    C({R"(     n     {\f1 Ds}{\sub i})", R"(\line  {\f1 D}H = {\f1 S} ––––– {\f1 D}z{\sub i})",
       R"(\line  i=1   E{\sub i}\par )"}),
    W(R"(dove i termini sono stati già descritti sopra.\par )"),
    W(R"(Lo spessore dello strato compressibile considerato nell'analisi dei cedimenti )"),
};

const Richiamo SpessoreFissoEn = {V(R"(was set at the value {\b H{\sub s}} = %.2f. \par)", 0)};
const Richiamo SpessoreFissoIt = {V(R"(è stato impostato al valore {\b H{\sub s}} = %.2f. \par)", 0)};
const Richiamo SpessoreCalcolatoEn = {W(R"(was computed depending on the contact stress percentage.)")};
const Richiamo SpessoreCalcolatoIt = {
    W(R"(è stato determinato in funzione della percentuale della tensione di contatto.)")};

const Richiamo ElasticoFineEn = {
    W({R"(\par The two relations give a minimum value {\b w{\sub imp}} and a maximum value {\b w{\sub lib}})",
       R"( of the elastic settlement.\par)"}),
};

const Richiamo ElasticoFineIt = {
    W({R"(\par Le due relazioni forniscono un valore minimo {\b w{\sub imp}} e un valore massimo )"
       R"({\b w{\sub lib}})",
       R"( del cedimento elastico.\par)"}),
};

// ---- settlements: Skempton ----

const Richiamo RapportoIntegrali = {
    CApri(),
    Fs(), W({R"( H)", R"(}\par)", R"(         {\f1 ò} {\f1 Ds}{\sub 3}\par )"}),
    Fs(), W({R"( 0)", R"(})", R"(\line    {\f1 a} =  –––––––––\par )"}),
    Fs(), W({R"( H)", R"(})", R"(\line       {\f1 ò} {\f1 Ds}{\sub 1}\par )"}),
    Fs(), W({R"( 0)", R"(})"}),
    CChiudi(),
};

const Richiamo SkemptonEn = {
    H(2, "Skempton Method"),
    W(R"(\par {\b Skempton and Bjerrum} compute the immediate settlement and the consolidation settlement as )"
      R"(shares of the oedometric settlement; for the consolidation settlement they correct the oedometric )"
      R"(assumption that the overload equals the excess pore pressure. For a saturated soil the correction )"
      R"(is:\par )"),
    C(R"({\f1 D}u = {\f1 Ds}{\sub 3} + A ({\f1 Ds}{\sub 1} - {\f1 Ds}{\sub 3}))"),
    W(R"(\par The consolidation settlement is then:\par)"),
    C(R"({\b w{\sub c} = {\f1 m}w{\sub ed}})"),
    W(R"(where:\par)"),
    C(R"({\b {\f1 m} = A + {\f1 a}(1 - A)})"),
    W(R"(and\par)"),
    Sub(RapportoIntegrali),
    W(R"(\par In {\f1 m} the coefficient A is the pore pressure parameter.)"),
    W(R"(\par The immediate (undrained) settlement is computed by the theory of elasticity.\par )"),
    W(R"(\par The soil has a Poisson coefficient {\f1 n} = 0.5 and one or more undrained moduli E{\sub u}.\par )"),
    W(R"(\par The settlement of a uniformly loaded area of width B on a layer of thickness H is:\par)"),
    C({R"(       q B)", R"(\line  w{\sub 0} =  –––––– I{\sub 1} I{\sub 2})", R"(\line      E{\sub u}\par )"}),
    W(R"(\par {\b I{\sub 1}} accounts for the foundation depth, {\b I{\sub 2}} for the thickness of the )"
      R"(deformable layer.\par )"),
    W(R"(In the case of stratified soil, the equation becomes:\par )"),
    C({R"(                 n    I{\sub 1} I{\sub 2}(H{\sub i}) - I{\sub 1} I{\sub 2}(H{\sub i-1}))",
       R"(\line  w{\sub 0} = q B {\f1 S}–––––––––––––––––– )", R"(\line     i=1             E{\sub u, i}\par )"}),
    W(R"(where {\b H} represents the i-th layer base depth.\par )"),
};

const Richiamo SkemptonIt = {
    H(2, "Metodo di Skempton"),
    W(R"(\par {\b Skempton e Bjerrum} calcolano il cedimento immediato e il cedimento di consolidazione come )"
      R"(aliquote del cedimento edometrico; per il cedimento di consolidazione correggono l'ipotesi )"
      R"(edometrica secondo cui il sovraccarico è pari alla sovrappressione interstiziale. Per un terreno )"
      R"(saturo la correzione vale:\par )"),
    C(R"({\f1 D}u = {\f1 Ds}{\sub 3} + A ({\f1 Ds}{\sub 1} - {\f1 Ds}{\sub 3}))"),
    W(R"(\par Il cedimento di consolidazione risulta quindi:\par)"),
    C(R"({\b w{\sub c} = {\f1 m}w{\sub ed}})"),
    W(R"(dove:\par)"),
    C(R"({\b {\f1 m} = A + {\f1 a}(1 - A)})"),
    W(R"(e\par)"),
    Sub(RapportoIntegrali),
    W(R"(\par In {\f1 m} il coefficiente A è il parametro delle pressioni interstiziali.)"),
    W(R"(\par Il cedimento immediato (non drenato) si calcola con la teoria dell'elasticità.\par )"),
    W(R"(\par Il terreno ha coefficiente di Poisson {\f1 n} = 0.5 e uno o più moduli non drenati )"
      R"(E{\sub u}.\par )"),
    W(R"(\par Il cedimento di un'area di larghezza B uniformemente caricata, su uno strato di spessore H, )"
      R"(vale:\par)"),
    C({R"(       q B)", R"(\line  w{\sub 0} =  –––––– I{\sub 1} I{\sub 2})", R"(\line      E{\sub u}\par )"}),
    W(R"(\par {\b I{\sub 1}} tiene conto della profondità della fondazione, {\b I{\sub 2}} dello spessore )"
      R"(dello strato deformabile.\par )"),
    W(R"(Nel caso di terreno stratificato l'equazione diventa:\par )"),
    C({R"(                 n    I{\sub 1} I{\sub 2}(H{\sub i}) - I{\sub 1} I{\sub 2}(H{\sub i-1}))",
       R"(\line  w{\sub 0} = q B {\f1 S}–––––––––––––––––– )", R"(\line     i=1             E{\sub u, i}\par )"}),
    W(R"(dove {\b H} rappresenta la quota della base dello strato {\b i-esimo}.\par )"),
};

// ---- settlements: Schmertmann ----

const Richiamo SchmertmannEn = {
    H(2, "Schmertmann method"),
    W(R"(\par Schmertmann studied the distribution of the strains with depth below a foundation by small )"
      R"(scale tests on cohesionless soils and by finite element analyses: the strains are nil or very )"
      R"(small at the surface and reach their maximum between B/2 and B. From these results he derived a )"
      R"(method for the settlement that uses the results of cone penetration tests.)"),
    W(R"(\par The settlement is expressed by:\par)"),
    C({R"(          {\b  n    I{\sub zi}})", R"(\line  {\b w = C{\sub 1} C{\sub 2} q {\f1 S} ––––––– {\f1 D}{\sub zi}})",
       R"(\line        {\b  i=1    E{\sub i}}\par)"}),
    W(R"(in which:\par)"),
    W({R"(\tab {\b q} is the net load on the foundation;\par)",
       R"(\tab {\b I{\sub z}} is a deformation factor, nil at depth 2B for circular or square foundations and )"
       R"(at depth 4B for strip foundations; its maximum is at depth B/2 (circular or square foundations) and )"
       R"(B (strip foundations) and is 0.5 plus a term tied to the effective vertical stress at that depth:\par)"}),
    C(R"({\b I{\sub zmax} = 0.5 + 0.1 ( q / {\f1 s}{\sub v,p}{\super '} ){\super 0.5}}\par )"),
    W({R"(\tab {\b E{\sub i}} is the deformability modulus of layer i;\par )",
       R"(\tab {\b {\f1 D}{\sub zi}} is the thickness of layer i;\par )",
       R"(\tab {\b C{\sub 1}} and {\b C{\sub 2}} are two corrective coefficients.\par )"}),
    W(R"(\par E is taken as 2.5 q{\sub c} for circular or square foundations and as 3.5 q{\sub c} for strip )"
      R"(foundations, interpolating on L/B in between; q{\sub c} is the cone resistance of the CPT test.)"),
    W(R"(\par The expressions of C{\sub 1} and C{\sub 2} are:\par )"),
    C(R"({\b C{\sub 1} = 1 - 0.5 ( {\f1 s}{\sub v,0}{\super '}/q )}\tab\tab >= 0.5\par )"),
    W(R"(\par It accounts for the foundation depth.\par )"),
    C(R"({\b C{\sub 2} = 1 + 0.2 log t/q )}\par )"),
    W(R"(\par It accounts for the time dependent deformations due to secondary effects.\par )"),
    W(R"(\par t is the time, in years after the end of construction, at which the settlement is computed.\par )"),
};

const Richiamo SchmertmannIt = {
    H(2, "Metodo di Schmertmann"),
    W(R"(\par Schmertmann ha studiato la distribuzione delle deformazioni con la profondità al di sotto di una )"
      R"(fondazione mediante prove in piccola scala su terreni incoerenti e analisi agli elementi finiti: le )"
      R"(deformazioni sono nulle o molto piccole in superficie e raggiungono il massimo tra B/2 e B. Da questi )"
      R"(risultati ha ricavato un metodo per il calcolo del cedimento che utilizza i risultati delle prove )"
      R"(penetrometriche statiche.)"),
    W(R"(\par Il cedimento è espresso da:\par)"),
    C({R"(          {\b  n    I{\sub zi}})", R"(\line  {\b w = C{\sub 1} C{\sub 2} q {\f1 S} ––––––– {\f1 D}{\sub zi}})",
       R"(\line        {\b  i=1    E{\sub i}}\par)"}),
    W(R"(nella quale:\par)"),
    W({R"(\tab {\b q} è il carico netto sulla fondazione;\par)",
       R"(\tab {\b I{\sub z}} è un fattore di deformazione, nullo alla profondità 2B per fondazioni circolari o )"
       R"(quadrate e alla profondità 4B per fondazioni nastriformi; il suo massimo si ha alla profondità B/2 )"
       R"((fondazioni circolari o quadrate) e B (fondazioni nastriformi) e vale 0.5 più un termine legato alla )"
       R"(tensione verticale efficace a quella profondità:\par)"}),
    C(R"({\b I{\sub zmax} = 0.5 + 0.1 ( q / {\f1 s}{\sub v,p}{\super '} ){\super 0.5}}\par )"),
    W({R"(\tab {\b E{\sub i}} è il modulo di deformabilità dello strato i;\par )",
       R"(\tab {\b {\f1 D}{\sub zi}} è lo spessore dello strato i;\par )",
       R"(\tab {\b C{\sub 1}} e {\b C{\sub 2}} sono due coefficienti correttivi.\par )"}),
    W(R"(\par E si assume pari a 2.5 q{\sub c} per fondazioni circolari o quadrate e a 3.5 q{\sub c} per )"
      R"(fondazioni nastriformi, interpolando in funzione di L/B nei casi intermedi; q{\sub c} è la resistenza )"
      R"(alla punta della prova penetrometrica statica.)"),
    W(R"(\par Le espressioni di C{\sub 1} e C{\sub 2} sono:\par )"),
    C(R"({\b C{\sub 1} = 1 - 0.5 ( {\f1 s}{\sub v,0}{\super '}/q )}\tab\tab >= 0.5\par )"),
    W(R"(\par Tiene conto della profondità della fondazione.\par )"),
    C(R"({\b C{\sub 2} = 1 + 0.2 log t/q )}\par )"),
    W(R"(\par Tiene conto delle deformazioni differite nel tempo dovute agli effetti secondari.\par )"),
    W(R"(\par t è il tempo, in anni dalla fine della costruzione, a cui si calcola il cedimento.\par )"),
};

// ---- settlements: Burland and Burbidge ----

const Richiamo BurlandEn = {
    H(2, "Burland method"),
    W(R"(\par {\b Burland and Burbidge} developed the method from the results of {\b SPT} tests and from the )"
      R"(observation of full scale works.)"),
    W(R"(\par The settlement is given by:\par )"),
    C(R"({\b w = C{\sub 1} C{\sub 2} C{\sub 3} [ (q - 2/3 {\f1 s}{\sub v,0}{\super '}) B {\super 0.7} I{\sub c}]}\par )"),
    W(R"(\par The symbols have the following meaning:\par )"),
    W({R"(\tab {\b q} is the total load on the foundation;\par )",
       R"(\tab {\b {\f1 s}{\sub v,0}{\super '}} is the effective vertical stress at the foundation level;\par )",
       R"(\tab {\b B} is the foundation width;\par )", R"(\tab {\b C{\sub 1}} is the shape coefficient;\par )",
       R"(\tab {\b C{\sub 2}} is the coefficient of the deformable thickness;\par )",
       R"(\tab {\b C{\sub 3}} is the time coefficient;\par )", R"(\tab {\b I{\sub c}} is a compressibility index.\par )"}),
    W(R"(\par I{\sub c} is tied to the SPT results by:\par )"),
    C({R"(        {\b  1.706})", R"(\line  {\b I{\sub c} = ––––––– })", R"(\line      {\b  N{\sub av}{\super 1.4}}\par)"}),
    W(R"(\par N{\sub av} is the mean of the N values of the SPT test within the depth of influence Z, which )"
      R"(depends on the width B.)"),
    W(R"(\par The shape coefficient is:\par )"),
    C({R"(        {\b  1.25 L/B})", R"(\line  {\b C{\sub 1} = ( –––––––––––– ){\super 2}})",
       R"(\line        {\b  L/B + 0.25}\par)"}),
    W(R"(\par The coefficient for the thickness H of the deformable layer is:\par )"),
    C({R"(           {\b  H              H})", R"(\line       {\b C{\sub 2} = –––– ( 2 - –––– )})",
       R"(\line          {\b   Z              Z}\par)"}),
    W(R"(and is applied only for {\b H < Z}.\par )"),
    W(R"(\par The coefficient for the secondary effect is:\par )"),
    C(R"({\b C{\sub 3} = 1 + R{\sub 3} + R{\sub 1} log (t/3)}\par )"),
    W(R"(in which:\par )"),
    W({R"(\tab {\b t >= 3} is the time in years after the end of construction;\par )",
       R"(\tab {\b R{\sub 3}} is equal to {\b 0.3} for static load, and to {\b 0.7} for dynamic loads;\par )",
       R"(\tab {\b R{\sub 1}} is equal to {\b 0.2} for static load, and to {\b 0.8} for dynamic loads.\par )"}),
};

const Richiamo BurlandIt = {
    H(2, "Metodo di Burland"),
    W(R"(\par {\b Burland e Burbidge} hanno sviluppato il metodo a partire dai risultati di prove {\b SPT} e )"
      R"(dall'osservazione di opere in vera grandezza.)"),
    W(R"(\par Il cedimento è dato da:\par )"),
    C(R"({\b w = C{\sub 1} C{\sub 2} C{\sub 3} [ (q - 2/3 {\f1 s}{\sub v,0}{\super '}) B {\super 0.7} I{\sub c}]}\par )"),
    W(R"(\par I simboli hanno il seguente significato:\par )"),
    W({R"(\tab {\b q} è il carico totale sulla fondazione;\par )",
       R"(\tab {\b {\f1 s}{\sub v,0}{\super '}} è la tensione verticale efficace alla quota della fondazione;\par )",
       R"(\tab {\b B} è la larghezza della fondazione;\par )", R"(\tab {\b C{\sub 1}} è il coefficiente di forma;\par )",
       R"(\tab {\b C{\sub 2}} è il coefficiente dello spessore deformabile;\par )",
       R"(\tab {\b C{\sub 3}} è il coefficiente di tempo;\par )", R"(\tab {\b I{\sub c}} è un indice di compressibilità.\par )"}),
    W(R"(\par I{\sub c} è legato ai risultati della prova SPT dalla relazione:\par )"),
    C({R"(        {\b  1.706})", R"(\line  {\b I{\sub c} = ––––––– })", R"(\line      {\b  N{\sub av}{\super 1.4}}\par)"}),
    W(R"(\par N{\sub av} è la media dei valori di N della prova SPT entro la profondità di influenza Z, che )"
      R"(dipende dalla larghezza B.)"),
    W(R"(\par Il coefficiente di forma vale:\par )"),
    C({R"(        {\b  1.25 L/B})", R"(\line  {\b C{\sub 1} = ( –––––––––––– ){\super 2}})",
       R"(\line        {\b  L/B + 0.25}\par)"}),
    W(R"(\par Il coefficiente relativo allo spessore H dello strato deformabile vale:\par )"),
    C({R"(           {\b  H              H})", R"(\line       {\b C{\sub 2} = –––– ( 2 - –––– )})",
       R"(\line          {\b   Z              Z}\par)"}),
    W(R"(e si applica solo per {\b H < Z}.\par )"),
    W(R"(\par Il coefficiente relativo all'effetto secondario vale:\par )"),
    C(R"({\b C{\sub 3} = 1 + R{\sub 3} + R{\sub 1} log (t/3)}\par )"),
    W(R"(nella quale:\par )"),
    W({R"(\tab {\b t >= 3} è il tempo in anni dalla fine della costruzione;\par )",
       R"(\tab {\b R{\sub 3}} è pari a {\b 0.3} per carichi statici ed a {\b 0.7} per carichi dinamici;\par )",
       R"(\tab {\b R{\sub 1}} è pari a {\b 0.2} per carichi statici ed a {\b 0.8} per carichi dinamici.\par )"}),
};

// ---- induced stresses ----

const Richiamo TensioniTitoloEn = {H(1, "Stress increase calculation")};
const Richiamo TensioniTitoloIt = {H(1, "Calcolo delle tensioni indotte")};

const Richiamo BoussinesqEn = {
    H(2, "Boussinesq method"),
    W(R"(\par Boussinesq treats the soil as a homogeneous, isotropic elastic medium; for a concentrated load )"
      R"(Q applied at the surface the vertical stress at a point P(x,y,z) at depth z is:\par )"),
    C({R"(        3Qz{\super 3})", R"(\line q{\sub v} =  –––––––)", R"(\line        2{\f1 p}R{\super 5}\par )"}),
    W(R"(\par where:\tab R = (x{\super 2} + y{\super 2} + z{\super 2}){\super 1/2};)"),
    W(R"(\par For a distributed load the expression is integrated over the loaded area. Since the analytical )"
      R"(integration is complex, a numerical solution is used: the contact pressure diagram under the )"
      R"(foundation is computed, the loaded area is divided into many small rectangles, each carrying a load )"
      R"(dQ, and the stress at P is the sum of their contributions given by the Boussinesq formula.)"),
};

const Richiamo BoussinesqIt = {
    H(2, "Metodo di Boussinesq"),
    W(R"(\par Boussinesq schematizza il terreno come un mezzo elastico omogeneo e isotropo; per un carico )"
      R"(concentrato Q applicato in superficie la tensione verticale in un punto P(x,y,z) alla profondità z )"
      R"(vale:)"),
    W(R"(\par )"),
    C({R"(        3Qz{\super 3})", R"(\line q{\sub v} =  –––––––)", R"(\line        2{\f1 p}R{\super 5}\par )"}),
    W(R"(\par dove:\tab R = (x{\super 2} + y{\super 2} + z{\super 2}){\super 1/2};)"),
    W(R"(\par Per un carico distribuito l'espressione va integrata sull'area caricata. Poiché l'integrazione )"
      R"(analitica è complessa, si adotta una soluzione numerica: si calcola il diagramma delle pressioni di )"
      R"(contatto sotto la fondazione, si suddivide l'area caricata in tanti piccoli rettangoli, ciascuno )"
      R"(con un carico dQ, e la tensione in P è la somma dei loro contributi dati dalla formula di )"
      R"(Boussinesq.)"),
    W(R"(\par )"),
};

const Richiamo WestergaardEn = {
    H(2, "Westergaard method"),
    W(R"(\par Westergaard treats the soil as a homogeneous, isotropic elastic medium and, unlike Boussinesq, )"
      R"(takes the Poisson coefficient {\f1 n} into account; for a concentrated load Q applied at the )"
      R"(surface the vertical stress at a point P(x,y,z) at depth z is:)"),
    C({R"( Q a{\super 1/2})", R"(\line q{\sub v} =  ––––––––––––––)",
       R"(\line         2{\f1 p}z{\super 2}(a+(r/z){\super 2}){\super 3/2}\par )"}),
    W(R"(\par where:\tab r = (x{\super 2} + y{\super 2}){\super 1/2})"),
    W(R"(\par \tab a = (1 - 2{\f1 n})/(2 - 2{\f1 n}).)"),
    W(R"(\par For a distributed load the expression is integrated numerically over the loaded area: the )"
      R"(contact pressure diagram under the foundation is computed, the loaded area is divided into many )"
      R"(small rectangles, each carrying a load dQ, and the stress at P is the sum of their contributions )"
      R"(given by the Westergaard formula.)"),
};

const Richiamo WestergaardIt = {
    H(2, "Metodo di Westergaard"),
    W(R"(\par Westergaard schematizza il terreno come un mezzo elastico omogeneo e isotropo e, a differenza di )"
      R"(Boussinesq, tiene conto del coefficiente di Poisson {\f1 n}; per un carico concentrato Q applicato )"
      R"(in superficie la tensione verticale in un punto P(x,y,z) alla profondità z vale:)"),
    C({R"( Q a{\super 1/2})", R"(\line q{\sub v} =  ––––––––––––––)",
       R"(\line         2{\f1 p}z{\super 2}(a+(r/z){\super 2}){\super 3/2}\par )"}),
    W(R"(\par dove:\tab r = (x{\super 2} + y{\super 2}){\super 1/2})"),
    W(R"(\par \tab a = (1 - 2{\f1 n})/(2 - 2{\f1 n}).)"),
    W(R"(\par Per un carico distribuito l'espressione viene integrata numericamente sull'area caricata: si )"
      R"(calcola il diagramma delle pressioni di contatto sotto la fondazione, si suddivide l'area caricata )"
      R"(in tanti piccoli rettangoli, ciascuno con un carico dQ, e la tensione in P è la somma dei loro )"
      R"(contributi dati dalla formula di Westergaard.)"),
    W(R"(\par )"),
};

const Richiamo DiffusioneEn = {
    H(2, "Diffusion method"),
    W(R"(\par The load spreads with depth along lines of prescribed slope {\f1 a}; for a concentrated load Q )"
      R"(on a rectangular foundation B × L, at depth z the induced stress is:\par )"),
    C({R"( Q)", R"(\line q{\sub v} =  ––––––––––––––––––)", R"(\line (B+2ztg{\f1 a})(L+2ztg{\f1 a})\par )"}),
    W(R"(At {\i z} depth, pressure is considered uniformly distributed.)"),
    W(R"(\par)"),
};

const Richiamo DiffusioneIt = {
    H(2, "Metodo della diffusione"),
    W(R"(\par Il carico si diffonde con la profondità secondo rette di pendenza assegnata {\f1 a}; per un )"
      R"(carico concentrato Q su una fondazione rettangolare B × L, alla profondità z la tensione indotta )"
      R"(vale:)"),
    W(R"(\par )"),
    C({R"( Q)", R"(\line q{\sub v} =  ––––––––––––––––––)", R"(\line (B+2ztg{\f1 a})(L+2ztg{\f1 a})\par )"}),
    W(R"(Alla profondità {\i z} considerata la pressione si considera uniformemente distribuita.)"),
    W(R"(\par)"),
};

bool InUso(const OPZCEDIMENTI& o, const Lista<int>& usati, int k) {
    const int* n = usati.Get(k);
    return o.metodo == k || (n && *n != 0);
}

}  // namespace

void WriteTeoriaScorrimento(GeneratoreRelazione& g, const Progetto& p) {
    if (g.english) {
        Scrivi(g, ScorrimentoEn);
        Scrivi(g, p.datiProgetto.normativa > NORMATIVA_SLU96 ? EurocodiciEn : DM88En);
        Scrivi(g, ScorrimentoSeguitoEn);
    } else {
        Scrivi(g, ScorrimentoIt);
        Scrivi(g, ScorrimentoSeguitoIt);
    }
}

void WriteTeoriaCedimenti(GeneratoreRelazione& g, const Progetto& p) {
    const bool en = g.english;
    const OPZCEDIMENTI& o = p.opzCedimenti;
    const Lista<int> usati = MetodiCedimentoUsati(o, p.strati);
    if (p.datiProgetto.modoFondazione == MODO_SUPERFICIALI)
        g.WriteHeading(en ? "Foundation settlements" : "Cedimenti della fondazione", 1, true);
    else
        g.WriteHeading(en ? "Levee settlements" : "Cedimenti del rilevato", 1, true);

    const bool lineare = InUso(o, usati, CEDIMENTO_EDOMETRICO), curva = InUso(o, usati, CEDIMENTO_EDOCURVA);
    if (lineare || curva) {
        Scrivi(g, en ? EdometricoEn : EdometricoIt);
        if (lineare) Scrivi(g, en ? EdometricoLineareEn : EdometricoLineareIt);
        if (curva) Scrivi(g, en ? EdometricoCurvaEn : EdometricoCurvaIt);
    }
    if (InUso(o, usati, CEDIMENTO_ELASTICO)) {
        Scrivi(g, en ? ElasticoEn : ElasticoIt);
        // The fixed thickness is held in metres and printed as held.
        if (o.profonditaMassima == 0) Scrivi(g, en ? SpessoreFissoEn : SpessoreFissoIt, {o.h});
        else Scrivi(g, en ? SpessoreCalcolatoEn : SpessoreCalcolatoIt);
        Scrivi(g, en ? ElasticoFineEn : ElasticoFineIt);
    }
    if (InUso(o, usati, CEDIMENTO_SKEMPTON)) Scrivi(g, en ? SkemptonEn : SkemptonIt);
    if (InUso(o, usati, CEDIMENTO_SCHMERTMANN)) Scrivi(g, en ? SchmertmannEn : SchmertmannIt);
    if (InUso(o, usati, CEDIMENTO_BURLAND)) Scrivi(g, en ? BurlandEn : BurlandIt);
}

void WriteTeoriaTensioni(GeneratoreRelazione& g, const Progetto& p) {
    const bool en = g.english;
    Scrivi(g, en ? TensioniTitoloEn : TensioniTitoloIt);
    switch (p.opzTensioni.metodo) {
    case 0: Scrivi(g, en ? BoussinesqEn : BoussinesqIt); break;
    case 1: Scrivi(g, en ? WestergaardEn : WestergaardIt); break;
    case 2: Scrivi(g, en ? DiffusioneEn : DiffusioneIt); break;
    default: break;
    }
}

}  // namespace richiami_sup
