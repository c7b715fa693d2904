// Seismic settings, bearing capacity and sliding results of the shallow report.
#include <cmath>
#include <string>

#include "model/CombinationFactors.h"
#include "model/Project.h"
#include "model/SeismicData.h"
#include "model/SeismicSite.h"
#include "report/RtfText.h"
#include "report/CFormat.h"
#include "report/RelazioneSup.h"
#include "report/RelazioneSupRisultati.h"
#include "report/Table.h"

namespace {

// The cell of a safety ratio: marked in the style of failed checks where the
// check fails (RISULTATO_PORTANZA::PortanzaVerificata, ScorrimentoVerificato,
// as the results window colours it).
std::string CellaVerifica(const GeneratoreRelazione& g, double eta, bool verificata) {
    // The braces limit the Codice(19) style to this one number. A passed check gets an empty code,
    // so eta 1.234 becomes "{ 1.23}" and only the failing cell is marked.
    return FormatC("{%s %.2f}", verificata ? "" : g.Codice(19).c_str(), eta);
}

// The factors combination c requires of the bearing and sliding ratios.
struct Richiesti {
    // Both ratios start at 1.0. The constructor hands both to CoefficientiCombinazione by
    // reference for combination c.
    double portanza = 1.0, scorrimento = 1.0;
    Richiesti(const Progetto& p, int c) { CoefficientiCombinazione(p, c, portanza, scorrimento); }
};

// A results chapter is written only when three things hold: its own report flag is on, the bearing
// calculation was run, and GateSLU accepts the soloCombSLUSLE setting.
bool SezioneRisultati(const Progetto& p, cRelFond::Flag interruttore) {
    const cRelFond& rel = p.relFond;
    return rel.flag[interruttore] != 0 && p.opzPortanza.calcoloPortanza != 0 &&
           GateSLU(p, rel.flag[cRelFond::soloCombSLUSLE]);
}

// Kept as a const char*, so it can sit in the same conditional as a .c_str() pointer inside one
// FormatC call.
const char* const Trattini = "--";

// Each row gives the English text, the Italian text and an optional unit kind for ConUnita to put
// into the %s. The rows follow the columns of table B, from Cmb to the critical stiffness index.
const RigaLegenda LegendaB[] = {
    {"\\par {\\i Cmb}\\tab Combination index", "\\par {\\i Cmb}\\tab Indice della combinazione"},
    {"\\par {\\i Fnd}\\tab Fondation index", "\\par {\\i Fnd}\\tab Indice della fondazione"},
    {"\\par {\\i H}\\tab Layer thickness, in %s", "\\par {\\i H}\\tab Altezza del cuneo di rottura, espressa in %s",
     LUNG1},
    {"\\par {\\i \\f1 g}\\tab Soil volume weight in %s", "\\par {\\i \\f1 g}\\tab Peso di volume, espressa in %s", PESO},
    {"\\par {\\i \\f1 f}\\tab Friction angle in [°]", "\\par {\\i \\f1 f}\\tab Angolo di attrito, espressa in [°]"},
    {"\\par {\\i c}\\tab Cohesion in %s", "\\par {\\i c}\\tab Coesione, espressa in %s", PRESS1},
    {"\\par {\\i G}\\tab Shear modulus in %s", "\\par {\\i G}\\tab Modulo di taglio, espresso in %s", PRESS1},
    {"\\par {\\i B'}\\tab Effective base (B'=B-2e{\\sub x}), espressa in %s",
     "\\par {\\i B'}\\tab Base ridotta per effetto dell'eccentricità del carico (B'=B-2e{\\sub x}), espressa in %s", LUNG1},
    {"\\par {\\i L'}\\tab Effective length (L'=L-2e{\\sub y}), espressa in %s",
     "\\par {\\i L'}\\tab Lunghezza ridotta per effetto dell'eccentricità del carico (L'=L-2e{\\sub y}), espressa in %s",
     LUNG1},
    {"\\par {\\i R{\\sub ex}}\\tab Reduction factor for load eccentricity along X",
     "\\par {\\i R{\\sub ex}}\\tab Fattore di riduzione per carico eccentrico lungo X"},
    {"\\par {\\i R{\\sub ey}}\\tab Reduction factor for load eccentricity along Y",
     "\\par {\\i R{\\sub ey}}\\tab Fattore di riduzione per carico eccentrico lungo Y"},
    {"\\par {\\i I{\\sub R}}\\tab Stiffness indexes", "\\par {\\i I{\\sub R}}\\tab Indice di rigidezza"},
    {"\\par {\\i I{\\sub RC}}\\tab Stiffness indexes critic", "\\par {\\i I{\\sub RC}}\\tab Indice di rigidezza critico"},
};

}  // namespace

// Writes three parts, each over the printed ultimate-limit-state combinations. Part A lists every
// foundation up to nf; parts B and C list only printed foundations. At every stop check the open
// table is closed before returning.
void RelazioneZORQ::WritePortanza() {
    const Progetto& p = progetto;
    if (!SezioneRisultati(p, cRelFond::risultatiPortanza)) return;
    const int nc = CombinazioniRelazione(p);
    const int nf = FondazioniRelazione(p);

    // A: the verification, every foundation of each printed combination.
    WriteHeading(english ? "Vertical loads bearing capacity verification" : "Verifica della portanza per carichi verticali",
                 1);
    // The legend of part A is written only in Italian. The English report gets the table with no
    // legend.
    if (!english) {
        BeginLegend(true);
        Write("\\par {\\i Cmb}\\tab Indice della combinazione");
        Write("\\par {\\i Fnd}\\tab Indice della fondazione");
        Write("\\par {\\i PF}\\tab Rottura per punzonamento in presenza di falda");
        Write(ConUnita("\\par {\\i q{\\sub u}}\\tab Portanza ultima, espressa in %s", PRESS1));
        Write(ConUnita("\\par {\\i q{\\sub d}}\\tab Portanza di progetto, espressa in %s", PRESS1));
        Write(ConUnita("\\par {\\i P{\\sub u}}\\tab Portanza ultima, espressa in %s", FORZA1));
        Write(ConUnita("\\par {\\i P{\\sub d}}\\tab Portanza di progetto, espressa in %s", FORZA1));
        Write(ConUnita("\\par {\\i V}\\tab Carico ortogonale al piano di posa, espresso in %s", FORZA1));
        Write("\\par {\\i\\f1 h}\\tab Fattore di sicurezza a carico limite ({\\f1 h}=P{\\sub d}/V)");
        EndLegend();
    }
    Write("\\par ");
    TABLE t;
    t.SetColumns(9, "CCCCCCCCC", "CCCRRRRRR");
    t.SetWidths({10, 10, 10, 15, 15, 25, 25, 25, 15});
    t.WriteHeaderRow(*this, "Cmb#Fnd#PF#q{\\sub u}#q{\\sub d}#P{\\sub u}#P{\\sub d}#V#{\\f1 h}");
    // Cmb, Fnd, PF and the safety factor have no unit, so their cells are blank.
    t.WriteUnitsRow(*this, FormatC(" # # #%s#%s#%s#%s#%s# ", UnitLabel(PRESS1).c_str(), UnitLabel(PRESS1).c_str(),
                                   UnitLabel(FORZA1).c_str(), UnitLabel(FORZA1).c_str(), UnitLabel(FORZA1).c_str()));
    for (int c = 0; c < nc; ++c) {
        if (!CombinazioneStampataSLU(p, c)) continue;
        for (int f = 0; f < nf; ++f) {
            const RISULTATO_PORTANZA* r = PortanzaFondazione(p, c, f);
            // With no results record, the row keeps its two indices and puts "--" in all seven
            // value cells, so the column count still matches.
            if (!r) {
                t.WriteRow(*this, FormatC("%d#%d#--#--#--#--#--#--#--", c + 1, f + 1));
                continue;
            }
            // A fresh Richiesti is built for each row. The check compares against the bearing
            // factor that combination c requires.
            const std::string eta =
                CellaVerifica(*this, r->FsPortanza(), r->PortanzaVerificata(Richiesti(p, c).portanza));
            // Pressures are shown with 2 decimals and forces with none. PF reads "SI" or "NO" in
            // both languages.
            t.WriteRow(*this, FormatC("%d#%d#%s#%s#%s#%s#%s#%s#%s", c + 1, f + 1, r->punzonamentoFalda ? "SI" : "NO",
                                      Valore(r->qu, PRESS1, 2).c_str(), Valore(r->qd, PRESS1, 2).c_str(),
                                      Valore(r->Pu, FORZA1, 0).c_str(), Valore(r->Pd, FORZA1, 0).c_str(),
                                      Valore(r->V, FORZA1, 0).c_str(), eta.c_str()));
        }
        // The stop is checked once per combination, after all its foundations.
        if (RelazioneFermata()) {
            t.WriteEnd(*this);
            return;
        }
    }
    t.WriteEnd(*this);

    // B: the design soil and foundation, printed foundations only.
    WriteHeading(english ? "Soil and fondation design" : "Caratteristiche terreno e fondazione di progetto", 2);
    // The legend keeps the Italian title in both languages.
    Write("\\par {\\i Simbologia adottata}{");
    Write(Codice(15));
    for (const RigaLegenda& r : LegendaB) Write(ConUnita(english ? r.en : r.it, r.unita));
    EndLegend();
    Write("\\par ");
    // Uses the same codes as the eccentricity reductions in the options chapter. 1 (Meyerhof)
    // shows B' and L'. 2 (Bowles) shows Rex and Rey. Any other value puts dashes in all four
    // cells.
    const int ridu = p.opzPortanza.riduzioneEccentricita;
    // The same TABLE is reused with a thirteen-column layout once part A has been closed.
    t.SetColumns(13, "CCCCCCCCCCCCC", "CCRRRRRRRRRRR");
    t.SetWidths({10, 10, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12});
    t.WriteHeaderRow(*this, "Cmb#Fnd#H#{\\f1 g}#{\\f1 f}#c#G#B'#L'#Rex#Rey#I{\\sub C}#I{\\sub RC}");
    t.WriteUnitsRow(*this, FormatC(" # #%s#%s#[°]#%s#%s#%s#%s# # # # ", UnitLabel(LUNG1).c_str(),
                                   UnitLabel(PESO).c_str(), UnitLabel(PRESS1).c_str(), UnitLabel(PRESS1).c_str(),
                                   UnitLabel(LUNG1).c_str(), UnitLabel(LUNG1).c_str()));
    for (int c = 0; c < nc; ++c) {
        if (!CombinazioneStampataSLU(p, c)) continue;
        for (int f = 0; f < nf; ++f) {
            if (!FondazioneStampata(p, f)) continue;
            const RISULTATO_PORTANZA* r = PortanzaFondazione(p, c, f);
            if (!r) {
                t.WriteRow(*this, FormatC("%d#%d#--#--#--#--#--#--#--#--#--#--#--", c + 1, f + 1));
            } else {
                const bool meyerhof = ridu == 1, bowles = ridu == 2;
                // Each .c_str() comes from a temporary that lives until the end of the full
                // expression. So every pointer passed to FormatC stays valid for the whole call.
                t.WriteRow(*this,
                           FormatC("%d#%d#%s#%s#%s#%s#%s#%s#%s#%s#%s#%s#%s", c + 1, f + 1,
                                   Valore(r->altezzaCuneo, LUNG1, 2).c_str(), Valore(r->pesoEquivalente, PESO, 2).c_str(),
                                   Numero(r->phiEquivalente).c_str(), Valore(r->coesioneEquivalente, PRESS1, 2).c_str(),
                                   Valore(r->moduloTaglio, PRESS1, 2).c_str(),
                                   meyerhof ? Valore(r->B1, LUNG1, 2).c_str() : Trattini,
                                   meyerhof ? Valore(r->L1, LUNG1, 2).c_str() : Trattini,
                                   bowles ? Valore(r->Rex, UDIM, 2).c_str() : Trattini,
                                   bowles ? Valore(r->Rey, UDIM, 2).c_str() : Trattini, Numero(r->Ir).c_str(),
                                   Numero(r->IrCrit).c_str()));
            }
            // Here the stop is checked after each foundation, not after each combination as in
            // part A.
            if (RelazioneFermata()) {
                t.WriteEnd(*this);
                return;
            }
        }
    }
    t.WriteEnd(*this);

    // C: the correction factors, in Italian in both languages.
    WriteHeading("Fattori correttivi verifica capacità portante", 2);
    // Indexes the method list of the options chapter. 1 to 7 add load-inclination and depth
    // factors; 2 to 7 add base and slope factors; 7 adds seismic factors; 9 adds Paolucci-Pecker
    // factors; 8 adds Cascone factors. Example: metodo 0 shows only the first three rows.
    const int metodo = p.opzPortanza.metodo;
    // Depends only on the seismic and project data, so it is computed once for all combinations.
    const double kh = CoeffSismicoOrizzontale(p.sisma, p.datiProgetto);
    for (int c = 0; c < nc; ++c) {
        if (!CombinazioneStampataSLU(p, c)) continue;
        Printf("\\par {\\b Combinazione n° %d}\\par ", c + 1);
        for (int f = 0; f < nf; ++f) {
            if (!FondazioneStampata(p, f)) continue;
            Printf("\\par {\\b Fondazione n° %d}\\par ", f + 1);
            // Each foundation gets its own four-column table with no header row.
            TABLE tc;
            tc.SetColumns(4, "CCCC", "LCCC");
            tc.SetWidths({50, 20, 20, 20});
            const RISULTATO_PORTANZA* r = PortanzaFondazione(p, c, f);
            // A missing record gives a single dashed row. The table is still closed and the stop
            // still checked before moving on.
            if (!r) {
                tc.WriteRow(*this, "Fattori di capacità portante#--#--#--");
                tc.WriteEnd(*this);
                if (RelazioneFermata()) return;
                continue;
            }
            // Writes a label cell followed by three "name = value" cells.
            auto riga = [&](const char* testo, const char* s1, double a, const char* s2, double b, const char* s3,
                            double d) {
                tc.WriteRow(*this, std::string(testo) + "#" + s1 + " = " + Numero(a) + "#" + s2 + " = " + Numero(b) +
                                       "#" + s3 + " = " + Numero(d));
            };
            riga("Fattori di capacità portante", "Nc", r->Nc, "Nq", r->Nq, "N{\\f1 g}", r->Ngamma);
            riga("Fattori di forma", "Sc", r->sc, "Sq", r->sq, "S{\\f1 g}", r->sgamma);
            riga("Fattori per effetto del punzonamento", "{\\f1 Y}{\\sub c}", r->psic, "{\\f1 Y}{\\sub q}", r->psiq,
                 "{\\f1 Y}{\\sub\\f1 g}", r->psigamma);
            if (metodo >= 1 && metodo <= 7) {
                riga("Fattori di inclinazione del carico", "Ic", r->ic, "Iq", r->iq, "I{\\f1 g}", r->igamma);
                riga("Fattori di profondità", "Dc", r->dc, "Dq", r->dq, "Q{\\f1 g}", r->dgamma);
            }
            if (metodo >= 2 && metodo <= 7) {
                riga("Fattori di inclinazione del piano di posa", "Bc", r->bc, "Bq", r->bq, "B{\\f1 g}", r->bgamma);
                riga("Fattori di inclinazione del pendio", "Gc", r->gc, "Gq", r->gq, "G{\\f1 g}", r->ggamma);
            }
            if (metodo == 7)
                riga("Fattori per effetto del sisma", "Hcf", r->Hcf, "Hqf", r->Hqf, "H{\\f1 g}f", r->Hgf);
            if (metodo == 9) {
                // The factors only: the stored N gamma of the record stays as read.
                double nuh = 0, nue = 0, nui = 0, ngamma = 0;
                // The foundation width is taken from the geometry and passed with kh to compute
                // the Paolucci-Pecker factors.
                const double B = GeometriaFondazione(p, f).B;
                CoeffSismiciPaolucciPecker(*r, B, kh, nuh, nue, nui, ngamma);
                riga("Fattori moltiplicativi della portanza in condizioni statiche", "{\\f1 n}{\\sub h}", nuh,
                     "{\\f1 n}{\\sub e}", nue, "{\\f1 n}{\\sub i}", nui);
            }
            if (metodo == 8) {
                double egk = 0, egi = 0;
                CoeffSismiciCascone(*r, kh, egk, egi);
                // The Cascone row leaves the two middle cells blank and puts both factors together
                // in the last cell.
                tc.WriteRow(*this, "Fattori moltiplicativi del coeff. N{\\sub\\f1 g}# # #e{\\sub {\\f1 g}k} = " +
                                       Numero(egk) + " - e{\\sub {\\f1 g}i} = " + Numero(egi));
            }
            tc.WriteEnd(*this);
            if (RelazioneFermata()) return;
        }
    }
}

// Writes one table per printed foundation, with rows for each printed ultimate-limit-state
// combination. This is the reverse of the nesting in the bearing tables. The stop is checked after
// each table.
void RelazioneZORQ::WriteScorrimento() {
    const Progetto& p = progetto;
    if (!SezioneRisultati(p, cRelFond::risultatiScorrimento)) return;
    const int nc = CombinazioniRelazione(p);
    const int nf = FondazioniRelazione(p);
    // For NTC18 shallow foundations, lateral resistance R_ult3 is added. It gets a legend line in
    // Italian only, and a ninth column for rectangular foundations.
    const bool laterale = p.datiProgetto.normativa == NORMATIVA_NTC18 && p.datiProgetto.modoFondazione == MODO_SUPERFICIALI;

    WriteHeading(english ? "Sliding verification" : "Verifica allo scorrimento", 1);
    BeginLegend(true);
    if (english) {
        Write("\\par {\\i Cmb}\\tab Combination identification number");
        Write(ConUnita("\\par {\\i R{\\sub ult1}}\\tab Resistance at foundation level (friction and adhesion) in %s",
                       FORZA1));
        Write(ConUnita("\\par {\\i R{\\sub ult2}}\\tab Passive resistance at foundation level in %s", FORZA1));
        Write("\\par {\\i R}\\tab Sum of {\\i R{\\sub ult1}} and {\\i R{\\sub ult2}}");
        Write(ConUnita("\\par {\\i R{\\sub d}}\\tab Design sliding resistance in %s", FORZA1));
        Write(ConUnita("\\par {\\i H}\\tab Shear force acting on the foundation level in %s", FORZA1));
        Write("\\par {\\f1 h}\\tab Sliding safety coefficient ({\\f1 h}=Rd/H)");
    } else {
        Write("\\par {\\i Cmb}\\tab Identificativo della combinazione");
        Write(ConUnita("\\par {\\i R{\\sub ult1}}\\tab Resistenza offerta dal piano di posa per attrito ed adesione "
                       "espressa in %s",
                       FORZA1));
        Write(ConUnita("\\par {\\i R{\\sub ult2}}\\tab Resistenza passiva offerta dall'affondamento del piano di posa "
                       "espressa in %s",
                       FORZA1));
        if (laterale)
            Write(ConUnita("\\par {\\i R{\\sub ult3}}\\tab Resistenza offerta dalle superfici laterali espressa in %s",
                           FORZA1));
        Write("\\par {\\i R}\\tab Somma di {\\i R{\\sub ult1}} e {\\i R{\\sub ult2}}");
        Write(ConUnita("\\par {\\i R{\\sub d}}\\tab Resistenza di progetto allo scorrimento espressa in %s", FORZA1));
        Write(ConUnita("\\par {\\i H}\\tab Forza di taglio agente al piano di posa espresso in %s", FORZA1));
        Write("\\par {\\f1 h}\\tab Coeff. di sicurezza allo scorrimento ({\\f1 h}=Rd/H)");
    }
    EndLegend();
    Write("\\par ");

    const std::string F = UnitLabel(FORZA1);
    for (int f = 0; f < nf; ++f) {
        if (!FondazioneStampata(p, f)) continue;
        // Also needs f to fall inside the foundation list. A foundation outside it gets the
        // eight-column layout.
        const bool nove = laterale && f < static_cast<int>(p.fondazioni.size()) &&
                          p.fondazioni[static_cast<size_t>(f)].forma == FORMA_RETTANGOLARE;
        TABLE t;
        if (nove) {
            t.SetColumns(9, "CCCCCCCCC", "CCRRRRRRR");
            t.SetWidths({10, 10, 20, 20, 20, 20, 20, 15, 20});
            t.WriteHeaderRow(*this, "Cmb#Fnd#R{\\sub ult1}#R{\\sub ult2}#R{\\sub ult3}#R#R{\\sub amm}#H#{\\f1 h}");
            t.WriteUnitsRow(*this, FormatC(" # #%s#%s#%s#%s#%s#%s# ", F.c_str(), F.c_str(), F.c_str(), F.c_str(),
                                           F.c_str(), F.c_str()));
        } else {
            t.SetColumns(8, "CCCCCCCC", "CCRRRRRR");
            t.SetWidths({10, 10, 20, 20, 20, 20, 20, 15});
            t.WriteHeaderRow(*this, "Cmb#Fnd#R{\\sub ult1}#R{\\sub ult2}#R#R{\\sub amm}#H#{\\f1 h}");
            t.WriteUnitsRow(*this,
                            FormatC(" # #%s#%s#%s#%s#%s# ", F.c_str(), F.c_str(), F.c_str(), F.c_str(), F.c_str()));
        }
        for (int c = 0; c < nc; ++c) {
            if (!CombinazioneStampataSLU(p, c)) continue;
            const RISULTATO_PORTANZA* r = PortanzaFondazione(p, c, f);
            if (!r) {
                // The dash count follows the layout: seven value cells in nine columns, six in
                // eight.
                t.WriteRow(*this, nove ? FormatC("%d#%d#--#--#--#--#--#--#--", c + 1, f + 1)
                                       : FormatC("%d#%d#--#--#--#--#--#--", c + 1, f + 1));
                continue;
            }
            const std::string eta =
                CellaVerifica(*this, r->FsScorrimento(), r->ScorrimentoVerificato(Richiesti(p, c).scorrimento));
            // R is the sum of the ultimate resistances shown in the row. Example: Rult1 = 120,
            // Rult2 = 30 and Rult3 = 10 give R = 160 in nine columns, or 150 in eight without
            // Rult3.
            if (nove)
                t.WriteRow(*this, FormatC("%d#%d#%s#%s#%s#%s#%s#%s#%s", c + 1, f + 1, Valore(r->Rult1, FORZA1, 0).c_str(),
                                          Valore(r->Rult2, FORZA1, 0).c_str(), Valore(r->Rult3, FORZA1, 0).c_str(),
                                          Valore(r->Rult1 + r->Rult2 + r->Rult3, FORZA1, 0).c_str(),
                                          Valore(r->Rd, FORZA1, 0).c_str(), Valore(r->forzaOrizzontale, FORZA1, 0).c_str(),
                                          eta.c_str()));
            else
                t.WriteRow(*this, FormatC("%d#%d#%s#%s#%s#%s#%s#%s", c + 1, f + 1, Valore(r->Rult1, FORZA1, 0).c_str(),
                                          Valore(r->Rult2, FORZA1, 0).c_str(),
                                          Valore(r->Rult1 + r->Rult2, FORZA1, 0).c_str(),
                                          Valore(r->Rd, FORZA1, 0).c_str(), Valore(r->forzaOrizzontale, FORZA1, 0).c_str(),
                                          eta.c_str()));
        }
        t.WriteEnd(*this);
        if (RelazioneFermata()) return;
    }
}

// ---- seismic analysis settings ----

namespace {

// tipo from 0 to 2 picks a text, and anything else gives "". The second set of texts is used only
// when the caller passes true, which it does for English under NTC18.
const char* TipoOperaTesto(int tipo, bool englishNtc18) {
    static const char* const Testi[3] = {"Opera provvisoria", "Opera ordinaria", "Opera di importanza strategica"};
    static const char* const Testi18[3] = {"Costruzioni temporanee e provvisorie",
                                           "Costruzioni con livelli di prestazioni ordinari",
                                           "Costruzioni con livelli di prestazioni elevati"};
    if (tipo < 0 || tipo > 2) return "";
    return englishNtc18 ? Testi18[tipo] : Testi[tipo];
}

const char* ClasseUsoTesto(int classe) {
    static const char* const Testi[4] = {"I - Presenza occasionale di persone",
                                         "II - Normali affollamenti e industrie non pericolose",
                                         "III - Affollamenti significativi e industrie non pericolose",
                                         "IV - Opere strategiche ed industrie molto pericolose"};
    return (classe >= 0 && classe <= 3) ? Testi[classe] : "";
}

}  // namespace

// TA and SLU96 print only the DM96 intensity coefficient and return. The other standards print the
// site block when coordinates are present, then the spectral parameters inside one tab-stop group.
void RelazioneZORQ::WriteImpostazioniSisma() {
    const Progetto& p = progetto;
    const DATISISMA& s = p.sisma;
    const int normativa = p.datiProgetto.normativa;
    WriteHeading(english ? "Seismic analysis settings" : "Impostazioni analisi sismica", 1);
    if (normativa == NORMATIVA_TA || normativa == NORMATIVA_SLU96) {
        Printf(english ? "\\par Seismic intensity coefficient (percent) %.2f"
                       : "\\par Coefficiente di intensità sismica (percento) %.2f",
               s.coeffIntensitaDM96);
        return;
    }

    const cKorbata& sito = Korbata();
    // Both coordinates must exceed 1.0 for the site to count as set. Otherwise the whole site and
    // construction-type block is skipped.
    if (sito.latitudine > 1.0 && sito.longitudine > 1.0) {
        if (english) {
            Write("\\par \\par {\\b Identificazione del sito }");
        } else {
            // Only the Italian text opens a tab group of its own for the site block, and it closes
            // it before the group that starts at BeginTabStops(2, ...).
            BeginTabStops(0, {50});
            Write("{\\b Identificazione del sito }");
        }
        Printf("\\par Latitudine\\tab %.6f", sito.latitudine);
        Printf("\\par Longitudine\\tab %.6f", sito.longitudine);
        Printf("\\par Comune\\tab %s", EscapeRtf(sito.comune.Str()).c_str());
        Printf("\\par Provincia\\tab %s", EscapeRtf(sito.provincia.Str()).c_str());
        Printf("\\par Regione\\tab %s", EscapeRtf(sito.regione.Str()).c_str());
        Write("\\par ");
        Write("\\par Punti di interpolazione del reticolo\\tab ");
        // Entries equal to -1 are skipped along with their separator. A "- " follows any of the
        // first three positions that is printed. Example: {10, -1, 12, 13} gives "10 - 12 - 13 ".
        for (size_t i = 0; i < sito.puntiReticolo.size(); ++i) {
            if (sito.puntiReticolo[i] == -1) continue;
            Printf("%d ", sito.puntiReticolo[i]);
            if (i < 3) Write("- ");
        }
        Write("\\par ");
        Write("\\par \\par {\\b Tipo di opera }");
        Write("\\par Tipo di costruzione \\tab ");
        Write(TipoOperaTesto(sito.tipoOpera, english && normativa == NORMATIVA_NTC18));
        Printf("\\par Vita nominale\\tab %d anni", sito.vitaNominale);
        Write("\\par Classe d'uso \\tab ");
        Write(ClasseUsoTesto(sito.classeUso));
        Printf("\\par Vita di riferimento\\tab %d anni", sito.vitaRiferimento);
        if (!english) EndTabStops();
    }

    static const char* const Sottosuolo[5] = {"A", "B", "C", "D", "E"};
    // Categories 0 to 4 map to A to E, and any other value shows "--".
    const char* tipo = (s.categoriaSuolo >= 0 && s.categoriaSuolo <= 4) ? Sottosuolo[s.categoriaSuolo] : "--";
    const double kh = CoeffSismicoOrizzontale(s, p.datiProgetto);
    // This group covers both languages and is closed by the EndTabStops at the end.
    BeginTabStops(2, {150});
    if (english) {
        Printf("\\par Peak Ground Acceleration [m/s^2]\\tab %.3f", s.ag);
        Printf("\\par Maximum amplification factor and horizontal spectrum F{\\sub 0}\\tab %.3f", s.f0);
        Printf("\\par Constant velocity starting point Tc*\\tab %.3f", s.tcStar);
        Printf("\\par Topographical amplification coefficient (St)\\tab %.3f", s.st);
        Printf("\\par Subsoil type\\tab %s", tipo);
        Printf("\\par Amplification coefficient for subsoil type (Ss)\\tab %.3f", s.ss);
        Write("\\par ");
        Printf("\\par Seismic intensity coefficient (percent)\\tab %.3f", kh);
        Printf("\\par Vertical/horizontal seismic intensity ratio (kv) \\tab %.2f", s.rapportoVerticale);
        Write("\\par ");
        Printf("\\par Reduction coefficient for Overall stability({\\f1 b}{\\sub s})\\tab %.3f", s.betaS);
    } else {
        Printf("\\par Accelerazione al suolo [m/s^2]\\tab %.3f", s.ag);
        Printf("\\par Massimo fattore amplificazione spettro orizzontale F{\\sub 0}\\tab %.3f", s.f0);
        Write("\\par Valore di riferimento per la determinazione del periodo di inizio del tratto a velocità costante");
        Printf("\\par dello spettro in accelerazione  Tc* [sec]\\tab %.3f", s.tcStar);
        Printf("\\par Coefficiente di amplificazione topografica (St)\\tab %.3f", s.st);
        Printf("\\par Tipo di sottosuolo\\tab %s", tipo);
        Printf("\\par Coefficiente di amplificazione per tipo di sottosuolo (Ss)\\tab %.3f", s.ss);
        Write("\\par ");
        Printf("\\par Coefficiente di intensità sismica [%%]\\tab %.3f", kh);
        Printf("\\par Rapporto intensità sismica verticale/orizzontale (kv)\\tab %.2f", s.rapportoVerticale);
        Write("\\par ");
        Printf("\\par Coefficiente di riduzione ({\\f1 b}{\\sub s})\\tab %.3f", s.betaS);
        Write("\\par ");
    }
    EndTabStops();
}
