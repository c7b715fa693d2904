// The project commands: the save question, the change of foundation mode and
// the whole way from the first paint to saving and opening again.
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QRadioButton>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <map>

#include <QElapsedTimer>
#include <QTest>

#include "AppFixture.h"
#include "support/FakeSinks.h"
#include "app/MainWindow.h"
#include "app/ProjectWindows.h"
#include "controls/QzEdit.h"
#include "controls/RadioG.h"
#include "model/Project.h"
#include "support/qt/ScriptedDialogs.h"
#include "controls/OpenWindows.h"
#include "drawings/DisegnoPalo.h"
#include "graphics/FrmGrafica.h"
#include "graphics/ModelloGrafica.h"
#include "main/Registrazioni.h"
#include "results/TfrmInfoPalo.h"
#include "support/PileSheetFixtures.h"

namespace fs = std::filesystem;

namespace {

const char* const Domanda = "Vuoi salvare i dati su file ?";

std::vector<uint8_t> Bytes(const std::string& path) {
    std::vector<uint8_t> b;
    ReadWholeFile(path, b);
    return b;
}

bool Contiene(const std::vector<uint8_t>& b, const std::string& testo) {
    return std::search(b.begin(), b.end(), testo.begin(), testo.end()) != b.end();
}

int Domande(const ScriptedMessageSink& sink, const std::string& testo) {
    return static_cast<int>(std::count_if(sink.asked.begin(), sink.asked.end(),
                                          [&](const AskedMessage& m) { return m.text == testo; }));
}

// A project saved as <dir>/lavoro.zrq, then changed in memory.
struct ProgettoSalvato {
    ProgettoSalvato(AmbienteApp& env, ScriptedDialogs& dialoghi) : main(p) {
        path = env.dir / "lavoro.zrq";
        dialoghi.files = {path};
        EXPECT_TRUE(main.SalvaConNome());
        dati = env.dir / "lavoro/dati.dat";
        prima = Bytes(dati);
        EXPECT_FALSE(prima.empty());
        p.datiGenerali.testi[0].Set("MODIFICATO");
        p.datiModificati = 1;
    }
    Progetto p;
    TfrmMain main;
    std::string path, dati;
    std::vector<uint8_t> prima;
};

}  // namespace

TEST(DomandaSalvataggio, SixCommandsTimesThreeAnswers) {
    enum Cmd { NUOVO, APRI, RECENTI, BOTTONE, TIPOLOGIA, ESCI };
    const char* nomi[] = {"Nuovo", "Apri", "File recenti", "bottone modo", "Tipologia", "Esci"};
    for (int cmd = NUOVO; cmd <= ESCI; ++cmd) {
        for (int risposta : {IDYES, IDNO, IDCANCEL}) {
            SCOPED_TRACE(std::string(nomi[cmd]) + " " + std::to_string(risposta));
            AmbienteApp env("domanda");
            ScriptedMessageSink sink;
            ScriptedDialogs dialoghi;
            ProgettoSalvato s(env, dialoghi);
            sink.asked.clear();
            bool avanti = false;  // whether the command went on after the question

            if (cmd == NUOVO) {
                sink.Answer(IDYES);       // "Avviare un nuovo lavoro ?"
                sink.Answer(risposta);
                sink.Answer(IDNO);        // keep soils? no
                QuandoApre<TfrmNuovo> nuovo([](TfrmNuovo* d) { d->btCrea->click(); });
                s.main.Esegui("Nuovo");
                avanti = nuovo.Aperta();
            } else if (cmd == APRI) {
                sink.Answer(risposta);
                const size_t richieste = dialoghi.titles.size();
                s.main.Esegui("Apri");  // the open dialog is cancelled
                avanti = dialoghi.titles.size() > richieste;
            } else if (cmd == RECENTI) {
                sink.Answer(risposta);
                QuandoApre<TfrmFileRecenti> lista([](TfrmFileRecenti* d) { d->btApri->click(); });
                s.main.Esegui("File recenti >>");
                EXPECT_TRUE(lista.Aperta());
                avanti = s.p.datiModificati == 0;  // read again from the file
            } else if (cmd == BOTTONE || cmd == TIPOLOGIA) {
                sink.Answer(risposta);
                sink.Answer(IDNO);        // keep soils? no
                if (cmd == BOTTONE) {
                    s.main.btFndPro->click();
                } else {
                    QuandoApre<TfrmTipologia> tip([](TfrmTipologia* d) {
                        d->RadioG1->Button(1)->click();
                        BottoneTesto(d, "Accetta")->click();
                    });
                    s.main.Esegui("Tipologia");
                }
                avanti = s.p.datiProgetto.modoFondazione == MODO_PALO;
                EXPECT_EQ(s.main.btFndPro->isChecked(), avanti);
                EXPECT_EQ(s.main.btFndSup->isChecked(), !avanti);
            } else {
                sink.Answer(risposta);
                avanti = s.main.close();
            }

            EXPECT_EQ(Domande(sink, Domanda), 1);
            EXPECT_EQ(avanti, risposta != IDCANCEL);
            const std::vector<uint8_t> dopo = Bytes(s.dati);
            if (risposta == IDYES) {
                EXPECT_TRUE(Contiene(dopo, "MODIFICATO"));
            } else {
                EXPECT_EQ(dopo, s.prima);
            }
            if (risposta == IDCANCEL) {
                EXPECT_EQ(s.p.datiModificati, 1);
                EXPECT_EQ(s.p.datiGenerali.testi[0].Str(), "MODIFICATO");
            }
        }
    }
}

TEST(DomandaSalvataggio, UnmodifiedProjectIsNotAskedAbout) {
    AmbienteApp env("nomod");
    ScriptedMessageSink sink;
    ScriptedDialogs dialoghi;
    Progetto p;
    TfrmMain main(p);
    sink.Answer(IDNO);  // keep soils? no
    main.btRileva->click();
    EXPECT_EQ(p.datiProgetto.modoFondazione, MODO_RILEVATO);
    main.Esegui("Apri");
    EXPECT_EQ(Domande(sink, Domanda), 0);
    EXPECT_EQ(dialoghi.titles.size(), 1u);
    EXPECT_TRUE(main.close());
    EXPECT_EQ(Domande(sink, Domanda), 0);
}

TEST(DomandaSalvataggio, SaveThatDoesNotHappenStopsTheCommand) {
    AmbienteApp env("nosave");
    ScriptedMessageSink sink;
    ScriptedDialogs dialoghi;
    Progetto p;
    TfrmMain main(p);
    p.datiModificati = 1;
    sink.Answer(IDYES);          // save: the save-as dialog is cancelled
    main.Esegui("Apri");
    ASSERT_EQ(dialoghi.titles.size(), 1u);
    EXPECT_EQ(dialoghi.saveExtensions.size(), 1u);  // only the save dialog was shown
    EXPECT_EQ(sink.asked[0].caption, "Apertura file");
    EXPECT_EQ(p.datiModificati, 1);
}

TEST(CambioModo, EdgeCases) {
    AmbienteApp env("modo");
    ScriptedMessageSink sink;
    Progetto p;
    TfrmMain main(p);

    // The current mode's button: nothing asked, the project kept.
    p.datiGenerali.testi[0].Set("resta");
    p.fondazioni.resize(3);
    main.btFndSup->click();
    EXPECT_TRUE(sink.asked.empty());
    EXPECT_EQ(p.fondazioni.size(), 3u);
    EXPECT_TRUE(main.btFndSup->isChecked());

    // 0 -> 1, answered No: default subsoil, pile defaults, a limit-pressure row per stratum.
    p.terreni.Add(TERRENOBASE());
    sink.Answer(IDNO);
    main.btFndPro->click();
    ASSERT_EQ(sink.asked.size(), 1u);
    EXPECT_EQ(sink.asked[0].text, "Vuoi mantenere gli archivi dei terreni e della stratigrafia ?");
    EXPECT_EQ(p.datiProgetto.modoFondazione, MODO_PALO);
    EXPECT_EQ(p.terreni.Count(), 1);
    EXPECT_EQ(p.pressioniLimite.Count(), p.strati.Count());
    EXPECT_GT(p.strati.Count(), 0);
    EXPECT_TRUE(p.fondazioni.empty());
    EXPECT_EQ(p.datiProgetto.tipoDatiCpt, 1);
    EXPECT_TRUE(main.btFndPro->isChecked());

    // 1 -> 2, answered Yes: soils and strata kept, bytes 8..15 of each stratum zeroed.
    p.terreni.Add(TERRENOBASE());
    for (STRATO& s : p.strati) {
        s.coeffSpinta = 0.7;
        s.nspt = 12;
    }
    const int strati = p.strati.Count();
    sink.Answer(IDYES);
    main.btRileva->click();
    EXPECT_EQ(p.datiProgetto.modoFondazione, MODO_RILEVATO);
    EXPECT_EQ(p.terreni.Count(), 2);
    EXPECT_EQ(p.strati.Count(), strati);
    for (const STRATO& s : p.strati) {
        EXPECT_EQ(s.coeffSpinta, 0.0);
        EXPECT_EQ(s.nspt, 12);
    }
    EXPECT_EQ(p.datiProgetto.tipoDatiCpt, 0);

    // "Tipologia", another item chosen, then Annulla: mode and project kept.
    sink.asked.clear();
    p.datiModificati = 1;
    {
        QuandoApre<TfrmTipologia> tip([](TfrmTipologia* d) {
            d->RadioG1->Button(0)->click();
            BottoneTesto(d, "Annulla")->click();
        });
        main.Esegui("Tipologia");
        EXPECT_TRUE(tip.Aperta());
    }
    EXPECT_EQ(p.datiProgetto.modoFondazione, MODO_RILEVATO);
    EXPECT_EQ(p.terreni.Count(), 2);
    EXPECT_TRUE(sink.asked.empty());
    EXPECT_TRUE(main.btRileva->isChecked());

    // "Tipologia" confirmed on the current mode: nothing asked, project kept.
    {
        QuandoApre<TfrmTipologia> tip([](TfrmTipologia* d) { BottoneTesto(d, "Accetta")->click(); });
        main.Esegui("Tipologia");
    }
    EXPECT_TRUE(sink.asked.empty());
    EXPECT_EQ(p.terreni.Count(), 2);
}

// An embankment of 10 x 4 m on the second of two soils, to the shallow mode
// and back through the main window's buttons, the save question answered No
// and the soils kept or not at each change: the embankment's soil is always a
// soil of the project, and its self-weight that soil's unit weight times the
// area of the trapezoid.
TEST(CambioModo, EmbankmentSoilFollowsTheSoilsThroughTheModes) {
    const double area = (10.0 + (10.0 - 2 - 2)) / 2 * 4;
    struct Caso {
        int versoSup, versoRilevato;  // "Vuoi mantenere gli archivi ...": Yes/No
        int terreni, terreno;
        double gamma;
    } casi[] = {
        {IDNO, IDNO, 1, 0, 1800},    // the default soil of the new subsoil
        {IDYES, IDNO, 1, 0, 1800},
        {IDNO, IDYES, 1, 0, 1800},
        {IDYES, IDYES, 2, 1, 2100},  // the soils kept: the same soil
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.versoSup) + " " + std::to_string(c.versoRilevato));
        AmbienteApp env("rilevato");
        ScriptedMessageSink sink;
        Progetto p;
        TfrmMain main(p);
        sink.Answer(IDNO);
        main.btRileva->click();
        TERRENOBASE ghiaia;
        ghiaia.nome.Set("Ghiaia");
        ghiaia.peso = 2100;
        p.terreni.Add(ghiaia);
        p.rilevato.H = 4;
        p.rilevato.terreno = 1;
        p.rilevato.AggiornaPesoProprio(p.terreni);
        p.datiModificati = 1;
        sink.asked.clear();

        sink.Answer(IDNO);  // save? no
        sink.Answer(c.versoSup);
        main.btFndSup->click();
        sink.Answer(c.versoRilevato);
        main.btRileva->click();
        EXPECT_EQ(Domande(sink, Domanda), 1);
        EXPECT_EQ(Domande(sink, "Vuoi mantenere gli archivi dei terreni e della stratigrafia ?"), 2);

        ASSERT_EQ(p.datiProgetto.modoFondazione, MODO_RILEVATO);
        EXPECT_EQ(p.terreni.Count(), c.terreni);
        EXPECT_EQ(p.rilevato.terreno, c.terreno);
        ASSERT_NE(p.rilevato.Terreno(p.terreni), nullptr);
        EXPECT_DOUBLE_EQ(p.rilevato.H, 4);  // the geometry stays
        ASSERT_EQ(p.rilevato.carichi.Count(), 1);
        EXPECT_DOUBLE_EQ(p.rilevato.carichi[0].N, c.gamma * area);
        for (const STRATO& st : p.strati) EXPECT_NE(st.Terreno(p.terreni), nullptr);
    }
}

// "Salva con nome" that fails at any step (the new folder, the status file,
// the data file) leaves the project where it was: its folder, name, caption,
// modified flag and recent list; the next "Salva" writes into the project the
// caption names, never into the folder of the failed name.
TEST(SalvaConNome, AFailedSaveAsLeavesTheProjectWhereItWas) {
    struct Caso {
        const char* nome;
        std::function<void(const fs::path&)> prepara;
        int risposta;  // to "La cartella selezionata già esiste. ..."
        const char* messaggio;
        bool statoFile;  // a status file "altro.zrq" afterwards: only one that was there before
    } casi[] = {
        {"status file", [](const fs::path& d) { fs::create_directories(d / "altro.zrq"); }, IDYES,
         "Errore nel salvataggio del file ", false},
        {"data file", [](const fs::path& d) { fs::create_directories(d / "altro" / "dati.dat"); }, IDYES,
         "Errore nel salvataggio del file dati.", false},
        {"data file, status file there before",
         [](const fs::path& d) {
             fs::create_directories(d / "altro" / "dati.dat");
             std::ofstream(d / "altro.zrq") << "x";
         },
         IDYES, "Errore nel salvataggio del file dati.", true},
        {"folder", [](const fs::path& d) { std::ofstream(d / "altro") << "x"; }, IDYES,
         "Non riesco a creare la cartella ", false},
        {"folder kept", [](const fs::path& d) { fs::create_directories(d / "altro"); }, IDNO,
         "La cartella selezionata già esiste. Sovrascrivere i lavori contenuti ?", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        AmbienteApp env("salvacome");
        ScriptedMessageSink sink;
        ScriptedDialogs dialoghi;
        ProgettoSalvato s(env, dialoghi);
        const QString titolo = s.main.windowTitle();
        const std::string cartella = StatusFileProgetto().Cartella();
        const std::vector<std::string> recenti = ListaFileRecenti.voci;
        c.prepara(env.dir.Path());
        sink.asked.clear();
        sink.Answer(c.risposta);
        dialoghi.files = {env.dir / "altro.zrq"};
        EXPECT_FALSE(s.main.SalvaConNome());
        EXPECT_TRUE(sink.Saw(c.messaggio)) << sink.Texts();
        EXPECT_EQ(FileLavoro, s.path);
        EXPECT_EQ(s.main.windowTitle(), titolo);
        EXPECT_EQ(StatusFileProgetto().Cartella(), cartella);
        EXPECT_EQ(s.p.datiModificati, 1);
        EXPECT_EQ(ListaFileRecenti.voci, recenti);
        EXPECT_EQ(fs::is_regular_file(env.dir.Path() / "altro.zrq"), c.statoFile);

        sink.asked.clear();
        s.main.Esegui("Salva");
        EXPECT_TRUE(sink.asked.empty()) << sink.Texts();
        EXPECT_TRUE(Contiene(Bytes(s.dati), "MODIFICATO"));
        EXPECT_EQ(s.p.datiModificati, 0);
        // At most the copy of the project as it was saved before.
        const std::string altro = (env.dir.Path() / "altro" / "dati.dat").string();
        if (fs::is_regular_file(altro)) {
            EXPECT_FALSE(Contiene(Bytes(altro), "MODIFICATO"));
        }
    }
}

// A failed "Salva con nome" takes away what it made for the new project and
// only that: a folder it created goes with its sub-folders and copies (the
// next try to the same name finds no folder to ask about); a folder that was
// there keeps the user's files and gets back to what it held.
TEST(SalvaConNome, AFailedSaveAsLeavesNoFolderBehindAndTheUsersFilesInPlace) {
    struct Caso {
        const char* nome;
        bool cartellaPrima;  // "beta" there before, with the user's files
        bool datiBloccati;   // the data file fails (a folder where it goes), not the status file
        const char* messaggio;
    } casi[] = {
        {"status file, new folder", false, false, "Errore nel salvataggio del file "},
        {"status file, folder there before", true, false, "Errore nel salvataggio del file "},
        {"data file, folder there before", true, true, "Errore nel salvataggio del file dati."},
    };
    auto contenuto = [](const fs::path& c) {
        std::map<std::string, std::vector<uint8_t>> m;
        if (!fs::exists(c)) return m;
        for (const auto& e : fs::recursive_directory_iterator(c))
            m[fs::relative(e.path(), c).string()] = e.is_regular_file() ? Bytes(e.path().string()) : std::vector<uint8_t>{};
        return m;
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        AmbienteApp env("salvacome_beta");
        ScriptedMessageSink sink;
        ScriptedDialogs dialoghi;
        ProgettoSalvato s(env, dialoghi);
        const fs::path dir = env.dir.Path();
        if (c.cartellaPrima) {
            fs::create_directories(dir / "beta" / "_relazione");
            std::ofstream(dir / "beta" / "mio.txt") << "del progettista";
        }
        if (c.datiBloccati)
            fs::create_directories(dir / "beta" / "dati.dat");
        else
            fs::create_directories(dir / "beta.zrq");
        const auto beta = contenuto(dir / "beta");
        sink.asked.clear();
        sink.Answer(IDYES);  // "La cartella selezionata già esiste." when it does
        dialoghi.files = {dir / "beta.zrq"};
        EXPECT_FALSE(s.main.SalvaConNome());
        EXPECT_TRUE(sink.Saw(c.messaggio)) << sink.Texts();
        EXPECT_EQ(FileLavoro, s.path);
        EXPECT_EQ(s.p.datiModificati, 1);
        EXPECT_EQ(fs::exists(dir / "beta"), c.cartellaPrima);
        EXPECT_EQ(contenuto(dir / "beta"), beta);
        EXPECT_EQ(fs::is_directory(dir / "beta.zrq"), !c.datiBloccati);  // the user's folder stays
        if (c.datiBloccati) {
            EXPECT_FALSE(fs::exists(dir / "beta.zrq"));  // the status file it wrote went
        }
        // The open project is where it was.
        EXPECT_TRUE(fs::is_regular_file(dir / "lavoro" / "dati.dat"));
        EXPECT_TRUE(fs::is_directory(dir / "lavoro" / "_backup"));

        if (c.cartellaPrima) continue;
        // Once the way is free, the same name is saved to without a question.
        fs::remove_all(dir / "beta.zrq");
        sink.asked.clear();
        dialoghi.files = {dir / "beta.zrq"};
        EXPECT_TRUE(s.main.SalvaConNome());
        EXPECT_FALSE(sink.Saw("La cartella selezionata già esiste.")) << sink.Texts();
        EXPECT_EQ(FileLavoro, (dir / "beta.zrq").string());
        EXPECT_TRUE(Contiene(Bytes((dir / "beta" / "dati.dat").string()), "MODIFICATO"));
    }
}

namespace {

// Every entry of a folder as it stands, links not followed: a regular file
// by its bytes, a link by its target, a folder as such.
std::map<std::string, std::string> Albero(const fs::path& cartella) {
    std::map<std::string, std::string> m;
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(cartella, ec))) return m;
    for (auto it = fs::recursive_directory_iterator(cartella, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const fs::path& e = it->path();
        const std::string nome = fs::relative(e, cartella).string();
        const fs::file_type tipo = fs::symlink_status(e).type();
        if (tipo == fs::file_type::symlink) {
            m[nome] = "link -> " + fs::read_symlink(e).string();
        } else if (tipo == fs::file_type::regular) {
            const std::vector<uint8_t> b = Bytes(e.string());
            m[nome] = "file " + std::string(b.begin(), b.end());
        } else {
            m[nome] = "cartella";
        }
    }
    return m;
}

}  // namespace

// A failed "Salva con nome" onto a folder of the user's takes away only the
// sub-folders it made: a regular file, a dangling link or a folder standing
// under any of the eight sub-folder names stays, and the folder is left
// exactly as it was.
TEST(SalvaConNome, AFailedSaveAsKeepsWhatStoodUnderTheSubFolderNames) {
    AmbienteApp env("salvacome_nomi");
    ScriptedMessageSink sink;
    ScriptedDialogs dialoghi;
    ProgettoSalvato s(env, dialoghi);
    const fs::path dir = env.dir.Path();
    // Something in the open project's sub-folders, to be copied.
    std::ofstream(dir / "lavoro" / "_relazione" / "rel.rtf") << "relazione";
    std::ofstream(dir / "lavoro" / "_backup" / "dati.bak") << "copia";
    enum Tipo { FILE_REGOLARE, LINK_ORFANO, CARTELLA };
    for (Tipo tipo : {FILE_REGOLARE, LINK_ORFANO, CARTELLA}) {
        for (int i = 0; i < StatusFile::NumSubDir; ++i) {
            const std::string sotto = StatusFile().GetSubDirName(i);
            SCOPED_TRACE(sotto + " " + std::to_string(tipo));
            const fs::path beta = dir / ("beta" + std::to_string(tipo) + sotto);
            fs::create_directories(beta);
            std::ofstream(beta / "mio.txt") << "del progettista";
            fs::create_directories(beta / "dati.dat");  // the data file cannot be written
            if (tipo == FILE_REGOLARE)
                std::ofstream(beta / sotto) << "un file dell'utente";
            else if (tipo == LINK_ORFANO)
                fs::create_symlink("manca", beta / sotto);
            else
                fs::create_directories(beta / sotto / "vecchi");
            const auto prima = Albero(beta);
            sink.asked.clear();
            sink.Answer(IDYES);  // "La cartella selezionata già esiste."
            dialoghi.files = {beta.string() + ".zrq"};
            EXPECT_FALSE(s.main.SalvaConNome());
            EXPECT_TRUE(sink.Saw("La cartella selezionata già esiste.")) << sink.Texts();
            EXPECT_TRUE(sink.Saw("Errore nel salvataggio del file dati.")) << sink.Texts();
            EXPECT_EQ(Albero(beta), prima);
            EXPECT_FALSE(fs::exists(fs::symlink_status(beta.string() + ".zrq")));
            EXPECT_EQ(FileLavoro, s.path);
            EXPECT_EQ(s.p.datiModificati, 1);
        }
    }
    EXPECT_TRUE(fs::is_regular_file(dir / "lavoro" / "_relazione" / "rel.rtf"));
}

// A project folder that cannot be made (a name longer than any the disk
// takes) under parents that did not exist: the parents made on the way go
// again, those that were there stay with what they hold.
TEST(SalvaConNome, AFolderThatCannotBeMadeTakesItsNewParentsAway) {
    struct Caso {
        const char* nome;
        const char* esistente;  // the part of the way there before ("" none)
    } casi[] = {
        {"two missing parents", ""},
        {"one missing parent in a folder of the user's", "p1"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        AmbienteApp env("salvacome_lungo");
        ScriptedMessageSink sink;
        ScriptedDialogs dialoghi;
        ProgettoSalvato s(env, dialoghi);
        const fs::path dir = env.dir.Path();
        if (*c.esistente) {
            fs::create_directories(dir / c.esistente);
            std::ofstream(dir / c.esistente / "mio.txt") << "del progettista";
        }
        const auto prima = Albero(dir);
        sink.asked.clear();
        dialoghi.files = {(dir / "p1" / "p2" / (std::string(256, 'a') + ".zrq")).string()};
        EXPECT_FALSE(s.main.SalvaConNome());
        EXPECT_TRUE(sink.Saw("Non riesco a creare la cartella ")) << sink.Texts();
        EXPECT_EQ(Albero(dir), prima);
        EXPECT_EQ(FileLavoro, s.path);
        EXPECT_EQ(s.p.datiModificati, 1);
    }
}

// The pile's reinforcement is saved with the project: an accepted edit that
// changes it, or the split dragged on the sheet, makes "Nuovo" and "Esci"
// ask "Vuoi salvare i dati su file ?", with the results kept; an Accetta that
// changes nothing asks nothing. Through the program's own windows: a pile
// project with results opened from the first paint, the sheet of the
// graphics window, "Info palo" or the mouse.
TEST(DomandaSalvataggio, AReinforcementChangeAsksToBeSavedAndKeepsTheResults) {
    enum Modo { BARRE, NIENTE, CAMBIO };
    const char* nomi[] = {"bar diameter changed", "Accetta without a change", "split dragged"};
    for (Modo modo : {BARRE, NIENTE, CAMBIO}) {
        SCOPED_TRACE(nomi[modo]);
        AmbienteApp env("armatura");
        ScriptedMessageSink sink;
        ScriptedDialogs dialoghi;
        Comandi().Svuota();
        RegistraComandi();
        Comandi().Registra("Informazioni", [](QWidget*) {});
        const std::string zrq = env.dir / "palo.zrq";
        {
            // Two stretches, the split at 3 m.
            auto f = ProgettoFoglioPaloFixture();
            f->risultati.pali[0]->armatura.profonditaCambio = 3;
            f->risultati.pali[0]->armatura.nFerriInf = 8;
            StatusFile sf;
            sf.SetPath(zrq);
            sf.CreateSubDir(-1);
            ASSERT_TRUE(sf.Write(zrq));
            ASSERT_EQ(WriteDati(*f, sf), 1);
        }
        ProgettoCorrente() = Progetto();
        Progetto& p = ProgettoCorrente();
        {
            TfrmMain main(p);
            main.resize(1200, 800);
            dialoghi.files = {zrq};
            {
                QuandoApre<TfrmNuovo> nuovo([](TfrmNuovo* d) { d->btApri->click(); });
                main.show();
                QElapsedTimer t;
                t.start();
                while (!(nuovo.Aperta() && !QApplication::activeModalWidget() &&
                         FinestraAperta(Finestra::Grafica)) &&
                       t.elapsed() < 5000)
                    QApplication::processEvents(QEventLoop::AllEvents, 20);
            }
            auto* g = qobject_cast<TfrmGrafica*>(FinestraAperta(Finestra::Grafica));
            ASSERT_NE(g, nullptr);
            ASSERT_EQ(p.datiProgetto.analisiEseguita, 1);
            ASSERT_EQ(p.risultati.pali.size(), 1u);
            g->btpaliarm->click();
            ASSERT_TRUE(g->M.FoglioPalo);
            const ARMATURA_PALO& a = p.risultati.pali[0]->armatura;
            const double diametro = a.diametroFerriSup;
            EXPECT_EQ(p.datiModificati, 0);
            if (modo == CAMBIO) {
                // One logical unit per pixel, the sheet's (0, -400) at the
                // centre; the marker of the split at 3 m pressed and dragged
                // a metre down.
                ModelloGrafica& M = g->M;
                M.Zoom.EstensioneX = g->width() - g->LarghezzaDestra();
                M.Zoom.EstensioneY = g->height() - g->AltezzaBasso();
                const std::array<int32_t, 4>& l = DrawingLimits();
                M.Zoom.PanX = (l[0] + l[1]) / 2;
                M.Zoom.PanY = (l[2] + l[3]) / 2 + 400;
                g->update();
                QApplication::processEvents();
                auto D = [g](int x, int y) {
                    const TPoint d = g->Dispositivo(TPoint{x, y});
                    return QPoint(d.x, d.y);
                };
                QTest::mousePress(g, Qt::LeftButton, {}, D(-200, -300));
                ASSERT_EQ(M.ElementoFoglio, DisegnoPalo::BloccoCambio);
                QTest::mouseMove(g, D(-200, -350));
                QTest::mouseRelease(g, Qt::LeftButton, {}, D(-200, -400));
                EXPECT_DOUBLE_EQ(a.profonditaCambio, 4.0);
            } else {
                QuandoApre<QDialog> editor([&](QDialog* d) {
                    auto* f = dynamic_cast<TfrmInfoPalo*>(d);
                    ASSERT_NE(f, nullptr) << d->windowTitle().toStdString();
                    if (modo == BARRE) QTest::mouseClick(f->UpDown[3][1], Qt::LeftButton);  // 2 mm thinner
                    f->btAccetta->click();
                });
                g->sbinfo->click();
                EXPECT_TRUE(editor.Aperta());
                EXPECT_EQ(a.diametroFerriSup, modo == BARRE ? diametro - 2 : diametro);
            }
            const bool cambiato = modo != NIENTE;
            EXPECT_EQ(p.datiModificati, cambiato ? 1 : 0);
            EXPECT_EQ(p.datiProgetto.analisiEseguita, 1);
            EXPECT_EQ(p.risultati.pali.size(), 1u);

            sink.asked.clear();
            if (cambiato) {
                const ARMATURA_PALO dopo = a;
                sink.Answer(IDYES);     // "Avviare un nuovo lavoro ?"
                sink.Answer(IDCANCEL);  // the save question
                main.Esegui("Nuovo");
                sink.Answer(IDCANCEL);
                EXPECT_FALSE(main.close());
                EXPECT_EQ(Domande(sink, Domanda), 2) << sink.Texts();
                // Still the project with its change and its results.
                EXPECT_EQ(FileLavoro, zrq);
                ASSERT_EQ(p.risultati.pali.size(), 1u);
                EXPECT_EQ(p.risultati.pali[0]->armatura.diametroFerriSup, dopo.diametroFerriSup);
                EXPECT_EQ(p.risultati.pali[0]->armatura.profonditaCambio, dopo.profonditaCambio);
                sink.Answer(IDNO);
                EXPECT_TRUE(main.close());
            } else {
                sink.Answer(IDYES);  // "Avviare un nuovo lavoro ?"
                sink.Answer(IDNO);   // keep soils? no
                QuandoApre<TfrmNuovo> nuovo([](TfrmNuovo* d) { d->btCrea->click(); });
                main.Esegui("Nuovo");
                EXPECT_TRUE(nuovo.Aperta());
                EXPECT_TRUE(main.close());
                EXPECT_EQ(Domande(sink, Domanda), 0) << sink.Texts();
            }
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ProgettoCorrente() = Progetto();
        ResetProgetto(ProgettoCorrente(), MODO_SUPERFICIALI, 1);
    }
}
