// Section checks of the pile report: the symbols, then the check tables of
// every printed combination, the shear tables of the ultimate ones and the
// envelope. The tables themselves are in RelazionePaloTabelleVerifiche.cpp.
#include <memory>
#include <string>

#include "core/Units.h"
#include "model/CombinationGenerator.h"
#include "model/Project.h"
#include "report/RelazionePalo.h"
#include "report/RelazionePaloRisultati.h"

namespace {

// The first pile, whose checks the chapter prints; null when there is none.
const cWorkPalo* PrimoPalo(const Progetto& p) {
    // Returns the raw pointer of the first element of risultati.pali. It stays valid only while
    // that list keeps the element.
    return p.risultati.pali.empty() ? nullptr : p.risultati.pali.front().get();
}

}  // namespace

// Prints the symbol legend, then, as opzioniRisultati allows, the per-combination check tables,
// the shear tables and the envelope.
void RelazionePaloZORQ::WriteVerificheSezioni() {
    WriteHeading(english ? "Pile reinforcement verification" : "Verifica armature pali", 1);

    // ulteriore picks the section kind, among them SEZIONE_CA, SEZIONE_GENERICA and SEZIONE_TUBO.
    // It drives both the legend and the check writers.
    const int tipoSezione = progetto.opzTipoPalo.ulteriore;
    // opzSlu.flag 0 selects the allowable-stress legend.
    const bool tensioniAmmissibili = progetto.opzSlu.flag == 0;
    // sle and nonSle are independent. A project with both kinds of combination sets both, and the
    // Italian legend then lists stress and strength symbols together.
    const bool sle = HasCombinazioniSLE(progetto);
    const bool nonSle = HasCombinazioniNonSLE(progetto);
    const int normativa = progetto.datiProgetto.normativa;
    // Printf with the unit label of k filling the single %s of formato.
    auto riga = [this](const char* formato, TipoUnita k) { Printf(formato, UnitLabel(k).c_str()); };
    // The Italian symbols of the strength checks that steel and concrete
    // sections share; the resistant shears follow.
    auto resistenze = [&] {
        Write("\\par CS\\tab coefficiente di sicurezza");
        riga("\\par M\\tab momento agente, espresso in %s", MOMENTO);
        riga("\\par N\\tab sforzo normale agente, espresso in %s", FORZA1);
        riga("\\par Mu\\tab momento ultimo, espresso in %s", MOMENTO);
        riga("\\par Nu\\tab sforzo normale ultimo, espresso in %s", FORZA1);
        riga("\\par T\\tab taglio agente, espresso in %s", FORZA1);
    };

    // Symbols.
    if (english) {
        BeginLegend(false);
        riga("\\par Y\\tab section ordinate, from the pile top downwards, in %s", LUNG1);
        // The English legend shows either the stress symbols or the strength symbols, never both.
        // For non-CA sections, tensioniAmmissibili alone decides which.
        if (tipoSezione == SEZIONE_CA) {
            if (tensioniAmmissibili || sle) {
                riga("\\par A{\\sub f}\\tab reinforcement area in %s", AREA);
                riga("\\par {\\f1 s}{\\sub c}\\tab concrete stress in %s", PRESS1);
                riga("\\par {\\f1 s}{\\sub f}\\tab reinforcement stress in %s", PRESS1);
                riga("\\par {\\f1 t}{\\sub c}\\tab concrete tangential stress in %s", PRESS1);
                riga("\\par {\\f1 s}{\\sub st}\\tab Transversal reinforcement stress in %s", PRESS1);
            } else {
                Write("\\par CS\\tab Safety coefficient");
                riga("\\par Mu\\tab Ultimate moment in %s", MOMENTO);
                riga("\\par Nu\\tab Axial force in %s", FORZA1);
                riga("\\par Tu\\tab Ultimate shear force in %s", FORZA1);
            }
        } else if (tensioniAmmissibili) {
            riga("\\par {\\f1 s}{\\sub f}\\tab reinforcement normal stress in %s", PRESS1);
            riga("\\par {\\f1 s}{\\sub id}\\tab reinforcement ideal stress in %s", PRESS1);
            riga("\\par {\\f1 t}{\\sub f}\\tab reinforcement tangential stress in %s", PRESS1);
        } else {
            Write("\\par CS\\tab Safety coefficient");
            riga("\\par Mu\\tab ultimate moment in %s", MOMENTO);
            riga("\\par Nu\\tab axial force in %s", FORZA1);
            riga("\\par Tu\\tab ultimate shear force in %s", FORZA1);
        }
        EndLegend();
    } else {
        BeginLegend(true);
        riga("\\par Y\\tab ordinata della sezione a partire dalla testa positiva verso il basso espressa in %s", LUNG1);
        // The Italian branch tests the section kind in reverse order. Its stress and strength
        // blocks are separate ifs, so both can print.
        if (tipoSezione != SEZIONE_CA) {
            if (tensioniAmmissibili || sle) {
                riga("\\par {\\f1 s}{\\sub f}\\tab tensione normale nell'acciaio espressa in %s", PRESS1);
                riga("\\par {\\f1 s}{\\sub id}\\tab tensione ideale nell'acciaio espressa in %s", PRESS1);
                riga("\\par {\\f1 t}{\\sub f}\\tab tensione tangenziale nell'acciaio espressa in %s", PRESS1);
            }
            // For example, with tensioniAmmissibili false and both sle and nonSle true, the steel
            // stresses and the strength symbols are both listed.
            if (!tensioniAmmissibili || nonSle) {
                resistenze();
                riga("\\par V{\\sub Rd}\\tab taglio resistente, espresso in %s", FORZA1);
            }
        } else {
            if (tensioniAmmissibili || sle) {
                riga("\\par A{\\sub f}\\tab area di armatura espressa in %s", AREA);
                riga("\\par {\\f1 s}{\\sub c}\\tab tensione nel calcestruzzo espressa in %s", PRESS1);
                riga("\\par {\\f1 s}{\\sub f}\\tab tensione nell'acciaio espressa in %s", PRESS1);
                // The shear-stress symbols appear only for codes ordered at or before
                // NORMATIVA_SLU96.
                if (normativa <= NORMATIVA_SLU96) {
                    riga("\\par {\\f1 t}{\\sub c}\\tab tensione tangenziale nel calcestruzzo espressa in %s", PRESS1);
                    riga("\\par {\\f1 s}{\\sub st}\\tab tensione nelle staffe espressa in %s", PRESS1);
                }
                // The cracking symbols match the WriteFessurazione tables, which are written for
                // serviceability combinations.
                if (sle) {
                    riga("\\par As\\tab Area di armatura all'interno dell'area efficace, espresso in %s", AREA);
                    riga("\\par Ac\\tab Area dei ferri tesi, espresso in %s", AREA);
                    riga("\\par Mpf\\tab Momento di prima fessurazione, espresso in %s", MOMENTO);
                    riga("\\par Npf\\tab Sforzo normale di prima fessurazione, espresso in %s", FORZA1);
                    // Write rather than Printf, so the literal "%" is not read as a format.
                    Write("\\par Eps\\tab Deformazione unitaria media, espresso in [%]");
                    riga("\\par sm\\tab Distanza tra le fessure, espressa in %s", LUNG3);
                    riga("\\par wm\\tab Ampiezza della fessura, espressa in %s", LUNG3);
                }
            }
            if (!tensioniAmmissibili || nonSle) {
                resistenze();
                riga("\\par V{\\sub Rcd}\\tab resistenza di calcolo a taglio-compressione, espresso in %s", FORZA1);
                riga("\\par V{\\sub Rsd}\\tab resistenza di calcolo a taglio-trazione, espresso in %s", FORZA1);
                riga("\\par V{\\sub Rd}\\tab taglio resistente, espresso in %s", FORZA1);
            }
        }
        EndLegend();
    }
    Write("\\par");

    // Without a pile or a combination there is nothing to check.
    const int nc = static_cast<int>(progetto.combinazioniCalcolo.size());
    // The legend has already been written; only the tables depend on a pile and at least one
    // combination.
    if (!PrimoPalo(progetto) || nc == 0) return;

    const cRelPalo& rel = progetto.relPalo;
    // Entry 10 gates the per-combination and shear tables, and entry 11 gates the envelope. They
    // are independent.
    if (rel.opzioniRisultati[10] != 0) {
        WriteHeading(tipoSezione == SEZIONE_GENERICA ? "Verifiche presso-flessione e taglio"
                                                     : "Verifiche a presso-flessione",
                     2, true);
        for (int c = 0; c < nc; ++c) {
            // combinazioniStampa(c) selects the printed combinations of every limit state.
            if (!rel.combinazioniStampa(c)) continue;
            WriteVerificheCombinazione(c);
            // A stop request ends the whole chapter, skipping the shear tables and the envelope.
            if (Fermata()) return;
        }
        // Generic sections get their shear in the table of WritePressoFlessioneTaglioAcciaio, so
        // they have no separate shear heading.
        if (tipoSezione != SEZIONE_GENERICA && nonSle) {
            // The heading stands even when no combination is an ultimate one.
            WriteHeading("Verifiche a taglio", 2, true);
            for (int c = 0; c < nc; ++c) {
                // With true, only ultimate combinations pass, as soloSLU does in the transverse
                // table.
                if (!relazione_palo::CombinazioneStampata(progetto, c, true)) continue;
                WriteVerificaTaglio(c);
                if (Fermata()) return;
            }
        }
    }
    if (rel.opzioniRisultati[11] != 0) {
        WriteHeading("Inviluppo verifiche", 2, true);
        // c = -1 selects the envelope branch of WriteVerificheCombinazione.
        WriteVerificheCombinazione(-1);
    }
}

// Writes the check tables of combination c. With c < 0, it writes the envelope instead. In both
// cases the sub-heading comes first.
void RelazionePaloZORQ::WriteVerificheCombinazione(int c) {
    // The sub-heading is written before the pile test, so it appears even when there is no pile.
    WriteIntestazioneCombinazione(c, 0);
    const cWorkPalo* palo = PrimoPalo(progetto);
    if (!palo) return;

    if (c < 0) {
        // Under NORMATIVA_TA, only the stress envelope exists.
        if (progetto.datiProgetto.normativa == NORMATIVA_TA) {
            WriteInviluppoTensioni();
            return;
        }
        // Otherwise the strength envelope covers the non-serviceability combinations and the
        // stress envelope covers the serviceability ones. A mixed project gets both.
        if (HasCombinazioniNonSLE(progetto)) {
            WriteInviluppoResistenze();
            if (Fermata()) return;
        }
        if (HasCombinazioniSLE(progetto)) WriteInviluppoTensioni();
        return;
    }

    // statoLimite 0 selects the stress tables. Any other value is passed on to the strength
    // writers.
    const int a = palo->Descrittore(c).statoLimite;
    switch (progetto.opzTipoPalo.ulteriore) {
    case SEZIONE_CA:
        if (a != 0) {
            WritePressoFlessione(c, a);
        } else {
            WriteTensioniCA(c, 0);
            if (Fermata()) return;
            // Cracking is checked only for concrete sections, and only after their stress table.
            WriteFessurazione(c, 0);
        }
        break;
    case SEZIONE_GENERICA:
        if (a != 0) WritePressoFlessioneTaglioAcciaio(c, a);
        else WriteTensioniAcciaio(c, 0);
        break;
    case SEZIONE_TUBO:
        if (a != 0) WritePressoFlessione(c, a);
        else WriteTensioniTubolare(c, 0);
        break;
    default:
        break;  // the sub-heading alone
    }
}

// Only concrete and tube sections have a shear table; other kinds print the sub-heading alone.
void RelazionePaloZORQ::WriteVerificaTaglio(int c) {
    WriteIntestazioneCombinazione(c, 0);
    const cWorkPalo* palo = PrimoPalo(progetto);
    // c < 0 is refused here because Descrittore needs a real combination index.
    if (!palo || c < 0) return;
    const int a = palo->Descrittore(c).statoLimite;
    switch (progetto.opzTipoPalo.ulteriore) {
    case SEZIONE_CA: WriteTaglioCA(c, a); break;
    case SEZIONE_TUBO: WriteTaglioTubolare(c, a); break;
    default: break;
    }
}
