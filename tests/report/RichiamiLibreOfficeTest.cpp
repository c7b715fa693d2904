// A word processor reads the theory recalls: a pile report and a shallow
// report holding every recall section are converted by LibreOffice (headless,
// private profile) to text and to PDF.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ReportFixture.h"
#include "model/Project.h"
#include "report/GeneratoreRelazione.h"
#include "report/RichiamiPalo.h"
#include "report/RichiamiSup.h"
#include "support/FakeSinks.h"
#include "support/LibreOffice.h"

using RichiamiLibreOfficeTest = ReportTest;

TEST_F(RichiamiLibreOfficeTest, ReaderShowsEveryRecall) {
    RICHIEDI_LETTORE(MotivoSenzaLibreOffice());
    RICHIEDI_LETTORE(MotivoSenzaPoppler());
    ScriptedMessageSink messages;
    Progetto p;
    // The project settings that steer which variants of the pile recalls are written.
    p.datiProgetto.normativa = 4;
    p.opzPalo.metodoVerticale = 0;
    p.opzPalo.spostLimLaterale = 0.5;
    const auto palo = dir / "palo.rtf";
    {
        bool ok = false;
        GeneratoreRelazione g(ok, palo.string(), "ZORQ", false);
        ASSERT_TRUE(ok);
        g.WriteHeading("Richiami teorici", 0, true);
        richiami_palo::WriteTeoriaPortanzaVerticale(g, p);
        richiami_palo::WriteTeoriaWrightReese(g);
        richiami_palo::WriteTeoriaBustamanteDoix(g);
        richiami_palo::WriteTeoriaBustamanteGianeselli(g);
        richiami_palo::WriteTeoriaPortanzaTrasversale(g, p);
        richiami_palo::WriteTeoriaCedimenti(g, p);
        // The second overload of the settlement recall is called with explicit arguments, adding
        // its text to the same file.
        richiami_palo::WriteTeoriaCedimenti(g, 1, 0.5);
        ASSERT_TRUE(g.Finish());
    }
    const auto sup = dir / "fondazione.rtf";
    {
        bool ok = false;
        GeneratoreRelazione g(ok, sup.string(), "ZORQ", false);
        ASSERT_TRUE(ok);
        g.WriteHeading("Richiami teorici", 0, true);
        p.opzPortanza.metodo = 0;
        p.opzPortanza.riduzioneSismica = 2;
        richiami_sup::WriteTeoriaPortanza(g, p);
        // Each function in the list takes only the generator, so all of them can be called through
        // one loop variable.
        for (auto writer : {richiami_sup::WriteTeoriaMeyerhof, richiami_sup::WriteTeoriaHansen, richiami_sup::WriteTeoriaVesic,
                            richiami_sup::WriteTeoriaBrinchHansen, richiami_sup::WriteTeoriaEC7,
                            richiami_sup::WriteTeoriaMaugeriNovita, richiami_sup::WriteTeoriaCascone,
                            richiami_sup::WriteTeoriaPaolucciPecker})
            writer(g);
        p.opzPortanza.riduzioneSismica = 1;
        richiami_sup::WriteTeoriaRiduzioneSismica(g, p);
        richiami_sup::WriteTeoriaScorrimento(g, p);
        // Every settlement method: four by stratum, Schmertmann as the method, then Burland.
        p.opzCedimenti.metodoPerStrato = 1;
        p.opzCedimenti.metodo = 4;
        p.opzCedimenti.profonditaMassima = 0;  // the thickness is given
        p.opzCedimenti.h = 2.5;
        p.strati.Clear();
        // One stratum is added for each per-stratum settlement method from 0 to 3, so each of
        // those methods is written.
        for (int m = 0; m <= 3; ++m) {
            STRATO s;
            s.metodoCedimento = m;
            p.strati.Add(s);
        }
        richiami_sup::WriteTeoriaCedimenti(g, p);
        p.opzCedimenti.metodoPerStrato = 0;
        p.opzCedimenti.metodo = 5;
        richiami_sup::WriteTeoriaCedimenti(g, p);
        // Each stress method from 0 to 2 writes its own recall into the same file.
        for (int m = 0; m <= 2; ++m) {
            p.opzTensioni.metodo = m;
            richiami_sup::WriteTeoriaTensioni(g, p);
        }
        ASSERT_TRUE(g.Finish());
    }
    // Writing both reports must not have asked the user anything.
    EXPECT_TRUE(messages.asked.empty()) << messages.Texts();

    struct Attese {
        const char* nome;
        std::vector<std::string> testi;
    };
    const Attese attese[] = {
        {"palo",
         {"Richiami teorici", "Determinazione della capacità portante", "Capacità portante di punta",
          "Capacità portante per attrito laterale", "Metodo di Wright-Reese", "Metodo di Bustamante e Doix",
          "Metodo di Bustamante-Gianeselli", "Analisi del palo soggetto a forze orizzontali (Portanza trasversale)",
          "Calcolo dei cedimenti verticali dei pali", "Cioè si assume valida l'espressione:", "QT = QP + QL - WP",
          "al 5% del diametro", "qca", "Y=0.500.", "Rl = ––––––––––––––––––", "ql = kc × qca",
          "45° + "}},
        {"fondazione",
         {"Verifica al carico limite", "Qu / R >= ", "Nq = –––––––––––––––––", "Fattori di profondità",
          "Fattori di capacità portante", "Fattori correttivi in condizioni sismiche", "Caso generale",
          "+ ", "<= 90°", "2,00°", "Verifica allo scorrimento", "Cedimenti della fondazione", "Metodo Edometrico",
          "H0 × [RR × log", "Metodo Elastico", "Hs = 2.50.", "Metodo di Skempton", "Metodo di Schmertmann",
          "Metodo di Burland", "Calcolo delle tensioni indotte", "Metodo di Boussinesq", "Metodo di Westergaard",
          "Metodo della diffusione", "B × L", "massima accelerazione orizzontale"}},
    };
    for (const Attese& a : attese) {
        SCOPED_TRACE(a.nome);
        const auto rtf = dir / (std::string(a.nome) + ".rtf");
        std::string text = TestoRtf(rtf);
        ASSERT_FALSE(text.empty()) << "LibreOffice non ha convertito la relazione in testo";
        for (const std::string& s : a.testi) EXPECT_NE(text.find(s), std::string::npos) << "manca: " << s;
        // The PDF made here is the one the letter checks below read.
        ASSERT_TRUE(std::filesystem::exists(ConvertiRtf(rtf, "pdf"))) << "LibreOffice non ha convertito la relazione in PDF";
    }

    // The Symbol-font letters are drawn, not left blank. The reader takes them as the
    // symbol code points (U+F0xx) or as the Greek letters themselves.
    struct Lettera {
        const char* nome;
        const char* file;
        std::string simbolo, greca;
    };
    const Lettera lettere[] = {
        {"phi", "palo", "\xEF\x81\xA6", "\xCF\x86"},     {"gamma", "fondazione", "\xEF\x81\xA7", "\xCE\xB3"},
        {"sigma", "palo", "\xEF\x81\xB3", "\xCF\x83"},   {"Delta", "palo", "\xEF\x81\x84", "\xCE\x94"},
        {"Sigma", "fondazione", "\xEF\x81\x93", "\xCE\xA3"},
    };
    // The symbol code point is tried first, then the Greek letter. A negative ink means the letter
    // is absent, and zero means it is present but not drawn.
    for (const Lettera& l : lettere) {
        auto pdf = dir / (std::string(l.file) + ".pdf");
        auto pezzi = Pezzi(pdf);
        int ink = InkOfLetter(pdf, pezzi, l.simbolo);
        if (ink < 0) ink = InkOfLetter(pdf, pezzi, l.greca);
        // The output of fc-match for Symbol is added to a failure message to show which font
        // replaced it.
        EXPECT_GT(ink, 0) << l.nome << (ink < 0 ? " assente" : " non disegnata")
                          << " (fc-match Symbol: " << Shell("fc-match Symbol") << ")";
    }
}
