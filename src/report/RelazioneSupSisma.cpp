// Seismic analysis settings of the shallow report.
#include <string>

#include "model/Project.h"
#include "model/SeismicData.h"
#include "model/SeismicSite.h"
#include "report/RelazioneSup.h"
#include "report/RtfText.h"

namespace {

// Index 0 to 2 picks the construction type text, and the flag switches to the NTC18 wording; any
// other index returns an empty string, so the report line after the label stays blank.
const char* TipoOperaTesto(int tipo, bool englishNtc18) {
    static const char* const Testi[3] = {"Opera provvisoria", "Opera ordinaria", "Opera di importanza strategica"};
    static const char* const Testi18[3] = {"Costruzioni temporanee e provvisorie",
                                           "Costruzioni con livelli di prestazioni ordinari",
                                           "Costruzioni con livelli di prestazioni elevati"};
    if (tipo < 0 || tipo > 2) return "";
    return englishNtc18 ? Testi18[tipo] : Testi[tipo];
}

// Use classes 0 to 3 map to their Roman-numbered text, so 2 gives the "III - ..." line; any other
// value yields an empty string.
const char* ClasseUsoTesto(int classe) {
    static const char* const Testi[4] = {"I - Presenza occasionale di persone",
                                         "II - Normali affollamenti e industrie non pericolose",
                                         "III - Affollamenti significativi e industrie non pericolose",
                                         "IV - Opere strategiche ed industrie molto pericolose"};
    return (classe >= 0 && classe <= 3) ? Testi[classe] : "";
}

}  // namespace

// Writes the level-1 heading, then either the single legacy coefficient or the optional site block
// followed by the spectrum parameters and the derived intensity coefficient.
void RelazioneZORQ::WriteImpostazioniSisma() {
    const Progetto& p = progetto;
    const DATISISMA& s = p.sisma;
    const int normativa = p.datiProgetto.normativa;
    WriteHeading(english ? "Seismic analysis settings" : "Impostazioni analisi sismica", 1);
    // The allowable-stress and 1996 limit-state standards print only the DM96 coefficient and
    // return before the site data, the spectrum list and their tab stops.
    if (normativa == NORMATIVA_TA || normativa == NORMATIVA_SLU96) {
        Printf(english ? "\\par Seismic intensity coefficient (percent) %.2f"
                       : "\\par Coefficiente di intensità sismica (percento) %.2f",
               s.coeffIntensitaDM96);
        return;
    }

    const cKorbata& sito = Korbata();
    // The site block appears only when both coordinates exceed 1.0; a site left at 0, 0 goes
    // straight to the spectrum parameters.
    if (sito.latitudine > 1.0 && sito.longitudine > 1.0) {
        // Only the Italian branch opens tab stops here, and only the !english check at the end of
        // the block closes them, so both checks must change together.
        if (english) {
            Write("\\par \\par {\\b Identificazione del sito }");
        } else {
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
        // Entries equal to -1 are skipped, and a dash follows only indices 0 to 2, so four points
        // p0..p3 print as "p0 - p1 - p2 - p3 ".
        for (size_t i = 0; i < sito.puntiReticolo.size(); ++i) {
            if (sito.puntiReticolo[i] == -1) continue;
            Printf("%d ", sito.puntiReticolo[i]);
            if (i < 3) Write("- ");
        }
        Write("\\par ");
        Write("\\par \\par {\\b Tipo di opera }");
        Write("\\par Tipo di costruzione \\tab ");
        // The NTC18 wording is used only for English reports under NTC18; every other case gets
        // the first text set.
        Write(TipoOperaTesto(sito.tipoOpera, english && normativa == NORMATIVA_NTC18));
        Printf("\\par Vita nominale\\tab %d anni", sito.vitaNominale);
        Write("\\par Classe d'uso \\tab ");
        Write(ClasseUsoTesto(sito.classeUso));
        Printf("\\par Vita di riferimento\\tab %d anni", sito.vitaRiferimento);
        if (!english) EndTabStops();
    }

    static const char* const Sottosuolo[5] = {"A", "B", "C", "D", "E"};
    // Subsoil categories 0 to 4 print as the letters A to E, so 2 prints "C"; any other value
    // prints "--".
    const char* tipo = (s.categoriaSuolo >= 0 && s.categoriaSuolo <= 4) ? Sottosuolo[s.categoriaSuolo] : "--";
    // The horizontal coefficient is derived here from the seismic and project data rather than
    // read from a field.
    const double kh = CoeffSismicoOrizzontale(s, p.datiProgetto);
    // The EndTabStops after both language branches closes these stops.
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
