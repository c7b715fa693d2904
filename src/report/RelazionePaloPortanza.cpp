// Axial bearing capacity results of the pile report.
#include "model/Project.h"
#include "report/RelazionePalo.h"
#include "report/RelazionePaloRisultati.h"
#include "report/Table.h"

using namespace relazione_palo;

// The legend is always written. The factor table and the bearing table follow only when results
// exist, chosen by method and code.
void RelazionePaloZORQ::WritePortanzaVerticale() {
    WriteHeading(english ? "Axial bearing capacity verification" : "Verifica della portanza assiale", 1);

    const int metodo = progetto.opzPalo.metodoVerticale;
    // Methods 0–5 list Nc and Nq, and methods 1–3 also list the corrected factors. Methods 6–8 get
    // neither the legend lines nor a factor table.
    const bool fattori = metodo >= 0 && metodo <= 5;
    const bool fattoriCorretti = metodo >= 1 && metodo <= 3;
    // Codes before NORMATIVA_NTC08_A1 show lateral, base and admissible capacity. Later codes show
    // minimum and mean values plus the design capacity.
    const bool ammissibile = progetto.datiProgetto.normativa < NORMATIVA_NTC08_A1;
    const std::string f = UnitLabel(FORZA1);
    // fu points into f, which lives for the whole function.
    const char* fu = f.c_str();

    BeginLegend(!english);
    if (english) {
        Write("\\par Comb\\tab ID number of the combination");
        if (fattori) Write("\\par Nc, Nq\\tab Bearing capacity factor");
        if (fattoriCorretti) {
            Write("\\par N'c = f(Nc, sc, dc)");
            Write("\\par N'q = f(Nq, sq, dq)");
            Write("\\par \\tab where:");
            Write("\\par \\tab sc, sq\\tab Shape factors");
            Write("\\par \\tab dc, dq\\tab Depth factors");
        }
        if (ammissibile) {
            Printf("\\par Pl\\tab Lateral bearing resistance in %s", fu);
            Printf("\\par Pp\\tab Base bearing resistance in %s", fu);
            Printf("\\par Pa\\tab Admissible resistance in %s", fu);
        } else {
            Printf("\\par Pl{\\sub min}, Pl{\\sub med}\\tab Minimum and average lateral bearing resistance in %s", fu);
            Printf("\\par Pp{\\sub min}, Pp{\\sub med}\\tab Minimum and average base bearing resistance in %s", fu);
            Printf("\\par Pd\\tab Design bearing resistance in %s", fu);
        }
        Printf("\\par N\\tab Vertical load at the pile top in %s", fu);
        Write("\\par {\\f1 h}\\tab Safety coefficient for vertical loads");
    } else {
        Write("\\par cmb\\tab Identificativo della combinazione");
        if (fattori) Write("\\par Nc, Nq\\tab Fattori di capacità portante");
        if (fattoriCorretti) {
            Write("\\par N'c = f(Nc, sc, dc)");
            Write("\\par N'q = f(Nq, sq, dq)");
            Write("\\par \\tab dove:");
            Write("\\par \\tab sc, sq\\tab Fattori di forma");
            Write("\\par \\tab dc, dq\\tab Fattori di profondità");
        }
        if (ammissibile) {
            Printf("\\par Pl\\tab Portanza laterale espressa in %s", fu);
            Printf("\\par Pp\\tab Portanza di punta espressa in %s", fu);
            Printf("\\par Pa\\tab Portanza ammissibile espressa in %s", fu);
        } else {
            Printf("\\par Pl{\\sub min}, Pl{\\sub med}\\tab Portanza laterale minima e media espressa in %s", fu);
            Printf("\\par Pp{\\sub min}, Pp{\\sub med}\\tab Portanza di punta minima e media espressa in %s", fu);
            Printf("\\par Pd\\tab Portanza di progetto espressa in %s", fu);
        }
        Printf("\\par N\\tab Scarico verticale in testa al palo espresso in %s", fu);
        Write("\\par {\\f1 h}\\tab Coeff. di sicurezza per carichi verticali");
    }
    EndLegend();
    Write("\\par");

    // Without a pile or a calculation combination there is nothing to list.
    if (!RisultatiPresenti(progetto)) return;
    // The table chosen matches the legend: corrected factors for 1–3 and plain Nc, Nq for 0, 4 and
    // 5.
    if (metodo == 1 || metodo == 2 || metodo == 3)
        WriteFattoriPortanza();
    else if (metodo == 0 || metodo == 4 || metodo == 5)
        WriteFattoriPortanzaNcNq();
    WriteTabellaPortanzaVerticale();
}

namespace {

// Every (combination, pile) pair of the bearing tables, combination first:
// the combinations marked for printing (ultimate ones only under the N.T.C.
// codes with the switch on) and, for each, every pile holding its record.
template <typename F>
void PerCombinazioneEPalo(const Progetto& p, F&& riga) {
    // Computed once so every combination is filtered the same way.
    const bool soloSLU = FiltroSoloSLU(p);
    const auto pali = PaliLetti(p);
    const int nc = NumeroCombinazioni(p);
    for (int i = 0; i < nc; ++i) {
        if (!CombinazioneStampata(p, i, soloSLU)) continue;
        // A pile with no record for the combination is skipped. With several piles, one
        // combination gives several rows with the same number.
        for (const cWorkPalo* palo : pali)
            if (const RISULTATO_PALO* r = Risultato(*palo, i)) riga(i, *palo, *r);
    }
}

}  // namespace

void RelazionePaloZORQ::WriteFattoriPortanza() {
    TABLE t;
    t.SetColumns(5, "CCCCC", "CRRRR");
    t.SetWidths({10, 15, 15, 15, 15});
    t.WriteHeaderRow(*this, "cmb#Nc#Nq#N'c#N'q");
    PerCombinazioneEPalo(progetto, [&](int i, const cWorkPalo& palo, const RISULTATO_PALO&) {
        // The combination number is one-based, followed by four two-decimal factors.
        t.WriteRow(*this, FormatC("%d#%.2f#%.2f#%.2f#%.2f", i + 1, fattoreNc(palo), fattoreNq(palo),
                                  fattoreNcCorretto(palo), fattoreNqCorretto(palo)));
    });
    t.WriteEnd(*this);
}

void RelazionePaloZORQ::WriteFattoriPortanzaNcNq() {
    TABLE t;
    t.SetColumns(3, "CCC", "CRR");
    t.SetWidths({10, 15, 15});
    t.WriteHeaderRow(*this, "cmb#Nc#Nq");
    PerCombinazioneEPalo(progetto, [&](int i, const cWorkPalo& palo, const RISULTATO_PALO&) {
        t.WriteRow(*this, FormatC("%d#%.2f#%.2f", i + 1, fattoreNc(palo), fattoreNq(palo)));
    });
    t.WriteEnd(*this);
}

void RelazionePaloZORQ::WriteTabellaPortanzaVerticale() {
    const bool ammissibile = progetto.datiProgetto.normativa < NORMATIVA_NTC08_A1;
    const std::string f = UnitLabel(FORZA1);
    const char* fu = f.c_str();
    // Forces are printed with no decimals.
    auto forza = [](double v) { return FormatValue(v, FORZA1, 0); };

    TABLE t;
    if (ammissibile) {
        t.SetColumns(7, "CCCCCCC", "CRRRRRR");
        t.SetWidths({10, 15, 15, 15, 15, 15, 15});
        // The Pa column holds PortanzaProgetto, and Wp holds the pile weight.
        t.WriteHeaderRow(*this, "cmb#Pl#Pp#Pa#Wp#N#{\\f1 h}");
        t.WriteUnitsRow(*this, FormatC(" #%s#%s#%s#%s#%s# ", fu, fu, fu, fu, fu));
    } else {
        t.SetColumns(9, "CCCCCCCCC", "CRRRRRRRR");
        t.SetWidths({10, 15, 15, 15, 15, 15, 15, 15, 15});
        t.WriteHeaderRow(*this, "cmb#Pl{\\sub med}#Pp{\\sub med}#Pl{\\sub min}#Pp{\\sub min}#Wp#Pd#N#{\\f1 h}");
        t.WriteUnitsRow(*this, FormatC(" #%s#%s#%s#%s#%s#%s#%s# ", fu, fu, fu, fu, fu, fu, fu));
    }
    PerCombinazioneEPalo(progetto, [&](int i, const cWorkPalo& palo, const RISULTATO_PALO& r) {
        const double eta = r.FattoreSicurezza();
        // A failed check in the failed-check style, as the details window
        // shows it; the ratio always with a point.
        const std::string stile = r.PortanzaVerificata() ? std::string() : Codice(19);
        if (ammissibile)
            t.WriteRow(*this, FormatC("%d#%s#%s#%s#%s#%s#{%s %.3f}", i + 1, forza(portanzaLateraleMedia(r)).c_str(),
                                      forza(portanzaPuntaMedia(r)).c_str(), forza(r.PortanzaProgetto()).c_str(),
                                      forza(pesoPalo(palo)).c_str(), forza(scaricoVerticale(r)).c_str(),
                                      stile.c_str(), eta));
        else
            t.WriteRow(*this, FormatC("%d#%s#%s#%s#%s#%s#%s#%s#{%s %.3f}", i + 1,
                                      forza(portanzaLateraleMedia(r)).c_str(), forza(portanzaPuntaMedia(r)).c_str(),
                                      forza(portanzaLateraleMinima(r)).c_str(),
                                      forza(portanzaPuntaMinima(r)).c_str(), forza(pesoPalo(palo)).c_str(),
                                      forza(r.PortanzaProgetto()).c_str(), forza(scaricoVerticale(r)).c_str(),
                                      stile.c_str(), eta));
    });
    t.WriteEnd(*this);
}

// A negative index prints the envelope heading. Otherwise it prints "Combination n° index+1",
// followed by "- type" only when conTipo is nonzero and the index is within the stored
// combinations; for example, index 2 gives n° 3.
void RelazionePaloZORQ::WriteIntestazioneCombinazione(int indice, int conTipo) {
    if (indice < 0) {
        Write(english ? "\\par {\\ul Envelope}\\par " : "\\par {\\ul Inviluppo}\\par ");
        Write("\\par ");
        return;
    }
    std::string suffisso = " ";
    const auto& comb = progetto.combinazioniCalcolo;
    if (conTipo != 0 && indice < static_cast<int>(comb.size()))
        suffisso = "- " + comb[static_cast<size_t>(indice)].GetNomeTipo(progetto.datiProgetto, false);
    Printf(english ? "\\par {\\ul Combination n° %d %s}\\par " : "\\par {\\ul Combinazione n° %d %s}\\par ",
           indice + 1, EscapeRtf(suffisso).c_str());
    Write("\\par ");
}
