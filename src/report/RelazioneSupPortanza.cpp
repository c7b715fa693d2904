// Bearing capacity and sliding results of the shallow report.
#include <cmath>
#include <string>

#include "model/CombinationFactors.h"
#include "model/Project.h"
#include "model/SeismicData.h"
#include "report/CFormat.h"
#include "report/RelazioneSup.h"
#include "report/RelazioneSupRisultati.h"
#include "report/Table.h"

namespace {

// The cell of a safety ratio: marked in the style of failed checks below 1.
std::string CellaVerifica(const GeneratoreRelazione& g, double eta) {
    const char* codice = (std::isfinite(eta) && eta >= 1.0) ? "" : g.Codice(19).c_str();
    return FormatC("{%s %.2f}", codice, eta);
}

bool SezioneRisultati(const Progetto& p, cRelFond::Flag interruttore) {
    const cRelFond& rel = p.relFond;
    return rel.flag[interruttore] != 0 && p.opzPortanza.calcoloPortanza != 0 &&
           GateSLU(p, rel.flag[cRelFond::soloCombSLUSLE]);
}

const char* const Trattini = "--";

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

void RelazioneZORQ::WritePortanza() {
    const Progetto& p = progetto;
    if (!SezioneRisultati(p, cRelFond::risultatiPortanza)) return;
    const int nc = CombinazioniRelazione(p);
    const int nf = FondazioniRelazione(p);

    // A: the verification, every foundation of each printed combination.
    WriteHeading(english ? "Vertical loads bearing capacity verification" : "Verifica della portanza per carichi verticali",
                 1);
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
    t.WriteUnitsRow(*this, FormatC(" # # #%s#%s#%s#%s#%s# ", UnitLabel(PRESS1).c_str(), UnitLabel(PRESS1).c_str(),
                                   UnitLabel(FORZA1).c_str(), UnitLabel(FORZA1).c_str(), UnitLabel(FORZA1).c_str()));
    for (int c = 0; c < nc; ++c) {
        if (!CombinazioneStampataSLU(p, c)) continue;
        for (int f = 0; f < nf; ++f) {
            const RISULTATO_PORTANZA* r = PortanzaFondazione(p, c, f);
            if (!r) {
                t.WriteRow(*this, FormatC("%d#%d#--#--#--#--#--#--#--", c + 1, f + 1));
                continue;
            }
            t.WriteRow(*this, FormatC("%d#%d#%s#%s#%s#%s#%s#%s#%s", c + 1, f + 1, r->punzonamentoFalda ? "SI" : "NO",
                                      Valore(r->qu, PRESS1, 2).c_str(), Valore(r->qd, PRESS1, 2).c_str(),
                                      Valore(r->Pu, FORZA1, 0).c_str(), Valore(r->Pd, FORZA1, 0).c_str(),
                                      Valore(r->V, FORZA1, 0).c_str(), CellaVerifica(*this, r->FsPortanza()).c_str()));
        }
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
    const int ridu = p.opzPortanza.riduzioneEccentricita;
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
            if (RelazioneFermata()) {
                t.WriteEnd(*this);
                return;
            }
        }
    }
    t.WriteEnd(*this);

    // C: the correction factors, in Italian in both languages.
    WriteHeading("Fattori correttivi verifica capacità portante", 2);
    const int metodo = p.opzPortanza.metodo;
    const double kh = CoeffSismicoOrizzontale(p.sisma, p.datiProgetto);
    for (int c = 0; c < nc; ++c) {
        if (!CombinazioneStampataSLU(p, c)) continue;
        Printf("\\par {\\b Combinazione n° %d}\\par ", c + 1);
        for (int f = 0; f < nf; ++f) {
            if (!FondazioneStampata(p, f)) continue;
            Printf("\\par {\\b Fondazione n° %d}\\par ", f + 1);
            TABLE tc;
            tc.SetColumns(4, "CCCC", "LCCC");
            tc.SetWidths({50, 20, 20, 20});
            const RISULTATO_PORTANZA* r = PortanzaFondazione(p, c, f);
            if (!r) {
                tc.WriteRow(*this, "Fattori di capacità portante#--#--#--");
                tc.WriteEnd(*this);
                if (RelazioneFermata()) return;
                continue;
            }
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
                const double B = GeometriaFondazione(p, f).B;
                CoeffSismiciPaolucciPecker(*r, B, kh, nuh, nue, nui, ngamma);
                riga("Fattori moltiplicativi della portanza in condizioni statiche", "{\\f1 n}{\\sub h}", nuh,
                     "{\\f1 n}{\\sub e}", nue, "{\\f1 n}{\\sub i}", nui);
            }
            if (metodo == 8) {
                double egk = 0, egi = 0;
                CoeffSismiciCascone(*r, kh, egk, egi);
                tc.WriteRow(*this, "Fattori moltiplicativi del coeff. N{\\sub\\f1 g}# # #e{\\sub {\\f1 g}k} = " +
                                       Numero(egk) + " - e{\\sub {\\f1 g}i} = " + Numero(egi));
            }
            tc.WriteEnd(*this);
            if (RelazioneFermata()) return;
        }
    }
}

void RelazioneZORQ::WriteScorrimento() {
    const Progetto& p = progetto;
    if (!SezioneRisultati(p, cRelFond::risultatiScorrimento)) return;
    const int nc = CombinazioniRelazione(p);
    const int nf = FondazioniRelazione(p);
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
                t.WriteRow(*this, nove ? FormatC("%d#%d#--#--#--#--#--#--#--", c + 1, f + 1)
                                       : FormatC("%d#%d#--#--#--#--#--#--", c + 1, f + 1));
                continue;
            }
            const std::string eta = CellaVerifica(*this, r->FsScorrimento());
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
