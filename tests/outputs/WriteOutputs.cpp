// zorq_outputs: every view of the graphics window and every report of the
// test projects, written into one folder so that the output of two builds can
// be compared file by file (scripts/compare-outputs).
//
//   zorq_outputs <folder> [project ...]
//
// Each project is built in code by the test fixtures, written to its data
// file and opened again as the user opens it. The graphics window is opened
// on it offscreen and every view its foundation mode offers is reached
// through the window's own buttons, the section point or the foundation
// picked with the mouse where the view asks for one, then exported as
// "Esporta" exports it, to DXF and to WMF. "Genera relazione" then writes the
// report in Italian, in English and, for shallow foundations and the
// embankment, with every chapter, design chart and stress table on.
//
// File names are stable: <project>_view-NN-<what>.dxf/.wmf (NN the view),
// <project>_report[-en|-tutto].rtf. indice.txt lists every step: the file it
// wrote (or why it wrote none), the view and the window title it was written
// under, and what the program said meanwhile (messages, findings, windows
// that opened, closed at once). The temporary project folder is masked in
// the texts, so two runs of one build write identical files. With
// ZORQ_SCREENSHOTS=<folder> a picture of the window at each export is kept
// there as well, for a look.
//
// Exit status: 0 when every step that the window offered was written; 1 when
// a project could not be opened or an export, a pick or a report failed (the
// rest is written all the same); 2 on a wrong command line.
#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "compute/PileDepth.h"
#include "compute/PileMinimumReinforcement.h"
#include "compute/Tensione.h"
#include "controls/RadioG.h"
#include "core/DisplayNumber.h"
#include "core/Sinks.h"
#include "core/Units.h"
#include "graphics/FrmGrafica.h"
#include "graphics/Impaginatore.h"
#include "main/Registrazioni.h"
#include "model/CombinationFactors.h"
#include "model/DataFile.h"
#include "model/Project.h"
#include "model/StatusFile.h"
#include "model/WorkPalo.h"
#include "platform/Shell.h"
#include "reportui/DialoghiRelazione.h"
#include "support/PileCheckFixtures.h"
#include "support/PileReportFixtures.h"
#include "support/PileSheetFixtures.h"
#include "support/ResultFixtures.h"
#include "support/ResultProjects.h"
#include "support/ShallowReportFixtures.h"
#include "support/ShallowResultFixtures.h"

namespace fs = std::filesystem;

namespace {

// ---- what the program says -------------------------------------------------

// The lines said since the last step was written down.
std::vector<std::string>& Detti() {
    static std::vector<std::string> d;
    return d;
}

// Message boxes answered as Return answers them: the default button.
class MessaggiRegistrati : public MessageSink {
public:
    MessaggiRegistrati() { previous_ = SetMessageSink(this); }
    ~MessaggiRegistrati() override { SetMessageSink(previous_); }
    int MessageBox(const std::string& text, int flags, const std::string& caption) override {
        Detti().push_back("messaggio" + (caption.empty() ? std::string() : " [" + caption + "]") + ": " + text);
        const int tipo = flags & 0xF;
        const bool domanda = tipo == MB_YESNO || tipo == MB_YESNOCANCEL;
        if (flags & MB_DEFBUTTON2) return domanda ? IDNO : IDCANCEL;
        return domanda ? IDYES : IDOK;
    }

private:
    MessageSink* previous_ = nullptr;
};

// Long computations run to their end; nothing shows.
class StopMuto : public StopSink {
public:
    StopMuto() { previous_ = SetStopSink(this); }
    ~StopMuto() override { SetStopSink(previous_); }
    void Show(const std::string&) override {}
    void SetCaption(const std::string&) override {}
    int Poll() override { return 0; }
    void Close() override {}

private:
    StopSink* previous_ = nullptr;
};

class ProgressoMuto : public ProgressSink {
public:
    ProgressoMuto() { previous_ = SetProgressSink(this); }
    ~ProgressoMuto() override { SetProgressSink(previous_); }
    void Show(int) override {}
    void Step(int) override {}
    void Hide() override {}

private:
    ProgressSink* previous_ = nullptr;
};

// Nothing leaves the program: the report is not opened, no help is shown.
class ShellMuta : public ShellServices {
public:
    ShellMuta() { previous_ = SetShellServices(this); }
    ~ShellMuta() override { SetShellServices(previous_); }
    bool OpenHelp(int, const std::string&) override { return true; }
    bool OpenDocument(const std::string&) override { return true; }
    bool OpenUrl(const std::string&) override { return true; }
    bool StartProgram(const std::string&, const std::vector<std::string>&, const std::string&) override {
        return true;
    }

private:
    ShellServices* previous_ = nullptr;
};

void Rilievi(const std::string& caption, const std::vector<std::string>& righe) {
    std::string s = "rilievi [" + caption + "]:";
    for (const std::string& r : righe) s += " " + r + ";";
    Detti().push_back(s);
}

// A modal window that opens (none should) is written down and closed, so
// that the run never waits for a user.
class ChiudiModali {
public:
    ChiudiModali() {
        timer_.setInterval(25);
        QObject::connect(&timer_, &QTimer::timeout, [] {
            if (QWidget* m = QApplication::activeModalWidget()) {
                Detti().push_back("finestra: " + m->windowTitle().toStdString());
                m->close();
            }
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

// ---- the output folder -----------------------------------------------------------

class Uscita {
public:
    Uscita(fs::path cartella, fs::path lavoro) : cartella_(std::move(cartella)), lavoro_(std::move(lavoro)) {}

    fs::path File(const std::string& nome) const { return cartella_ / nome; }
    // The temporary folder where the projects live, masked.
    std::string Maschera(std::string s) const {
        const std::string l = lavoro_.string();
        for (size_t p = s.find(l); p != std::string::npos; p = s.find(l, p)) s.replace(p, l.size(), "<lavoro>");
        return s;
    }
    // One step in the index, with what was said during it.
    void Annota(const std::string& riga) {
        indice_ << Maschera(riga) << "\n";
        for (const std::string& d : Detti()) indice_ << "    " << Maschera(d) << "\n";
        Detti().clear();
    }
    void Errore(const std::string& riga) {
        ++errori_;
        std::fprintf(stderr, "zorq_outputs: %s\n", riga.c_str());
        Annota("ERRORE " + riga);
    }
    int Errori() const { return errori_; }
    bool ScriviIndice() const {
        std::ofstream f(cartella_ / "indice.txt", std::ios::binary);
        f << indice_.str();
        return static_cast<bool>(f);
    }

private:
    fs::path cartella_;
    fs::path lavoro_;
    std::ostringstream indice_;
    int errori_ = 0;
};

// ---- the graphics window ---------------------------------------------------------

// Drives one graphics window through its views and exports each.
class Viste {
public:
    Viste(Uscita& u, std::string progetto, TfrmGrafica& w, cPointR punto)
        : u_(u), progetto_(std::move(progetto)), w_(w), punto_(punto) {}

    // The view as it stands, exported as view `vista` under `cosa`.
    void Esporta(int vista, const std::string& cosa) {
        const std::string base = Nome(vista, cosa);
        // Painted on screen first, as the user sees it before exporting.
        w_.repaint();
        QApplication::processEvents();
        std::string riga = base + "  [vista " + std::to_string(w_.M.Vista()) + "] " +
                           w_.windowTitle().toStdString();
        for (const char* ext : {".dxf", ".wmf"}) {
            const fs::path f = u_.File(base + ext);
            if (!w_.EsportaDisegno(f.string()) || !fs::exists(f)) {
                u_.Errore(base + ext + ": esportazione non riuscita");
                return;
            }
        }
        // A picture of the window for a look, where the tests keep theirs.
        if (const QByteArray cartella = qgetenv("ZORQ_SCREENSHOTS"); !cartella.isEmpty())
            w_.ImmagineClient().save(QString::fromLocal8Bit(cartella) + "/" + QString::fromStdString(base) + ".png");
        u_.Annota(riga);
    }

    // The button by its name pressed when the window offers it; false (and
    // written down) when it does not.
    bool Premi(const char* bottone, int vista, const std::string& cosa) {
        auto* b = w_.findChild<QToolButton*>(bottone);
        if (!b || !b->isVisibleTo(&w_) || !b->isEnabled()) {
            u_.Annota(Nome(vista, cosa) + "  non offerta (" + bottone + ")");
            return false;
        }
        b->click();
        QApplication::processEvents();
        return true;
    }

    // A left click on the project's pick point; false (an error) when the
    // view did not take it.
    bool Scegli(int vista, const std::string& cosa) {
        const TPoint l{static_cast<int>(std::lround(punto_.x * 100)), static_cast<int>(std::lround(punto_.y * 100))};
        const TPoint d = w_.Dispositivo(l);
        QTest::mouseClick(&w_, Qt::LeftButton, Qt::NoModifier, QPoint(d.x, d.y));
        QApplication::processEvents();
        if (StatoVista().FaseSezione == 1) return true;
        u_.Errore(Nome(vista, cosa) + ": il punto scelto non è stato preso");
        return false;
    }

    // Button, pick when asked, export.
    void Passo(const char* bottone, int vista, const std::string& cosa, bool scegli = false) {
        if (!Premi(bottone, vista, cosa)) return;
        if (scegli && !Scegli(vista, cosa)) return;
        Esporta(vista, cosa);
    }
    // The pick and the export in the view that waits for it.
    void Scelta(int vista, const std::string& cosa) {
        if (Scegli(vista, cosa)) Esporta(vista, cosa);
    }

    // Shallow foundations and the embankment.
    void Superficiali() {
        Passo("sbPiantaSup", 0, "pianta");
        Passo("sbSezioneSup", 1, "sondaggi");
        Passo("sbstrati", 1, "colonne");
        Passo("sbsezy", 1, "sezione-x", true);
        Passo("sbsezx", 1, "sezione-y", true);
        // "Abachi", then "Scorri abachi" through the charts of the analyses on.
        if (Premi("sbAbachi", 2, "abaco")) {
            const int prima = w_.M.Vista();
            for (int n = 0; n < 6; ++n) {
                const int v = w_.M.Vista();
                Esporta(v, "abaco");
                if (!Premi("sbScorriAbachi", v + 1, "abaco") || w_.M.Vista() == prima) break;
            }
        }
        if (Premi("sbCuneoRottura", 8, "pianta")) {
            Esporta(8, "pianta");
            Scelta(8, "cuneo");
        }
        const struct {
            const char* bottone;
            int vista;
        } coppie[] = {{"sbSolidoPress", 9}, {"sbTensVert", 11}, {"sbTensOriz", 13}, {"sbBulbo", 15}};
        for (const auto& c : coppie) {
            if (!Premi(c.bottone, c.vista, "pianta")) continue;
            Esporta(c.vista, "pianta");
            if (!Scegli(c.vista, "sezione-x")) continue;
            Esporta(c.vista, "sezione-x");
            if (Premi("sbTensSezX", c.vista + 1, "sezione-y")) Esporta(c.vista + 1, "sezione-y");
        }
        if (Premi("sbCedimenti", 17, "pianta")) {
            Esporta(17, "pianta");
            if (Scegli(17, "sezione")) {
                Esporta(17, "sezione-f" + std::to_string(w_.M.P.fondazioneSelezionata + 1));
                // "Scorri fondazione" through the others.
                for (int n = 1; n < w_.M.NumFondazioni(); ++n) {
                    if (!Premi("sbScorriCedim", 17, "sezione")) break;
                    Esporta(17, "sezione-f" + std::to_string(w_.M.P.fondazioneSelezionata + 1));
                }
            }
        }
    }

    // Pile foundations.
    void Pali() {
        Passo("sbStratigrafiaPali", 1, "pianta-pali");
        Passo("sbpuntispalo", 1, "sondaggi");
        Passo("sbstratipalo", 1, "colonne");
        Passo("sbsezxpalo", 1, "sezione-x", true);
        Passo("sbsezypalo", 1, "sezione-y", true);
        Passo("sbSezionePali", 1, "sezione-palo");
        Passo("btpalilim", 20, "limite");
        Passo("btpalies", 21, "esercizio");
        Inviluppo(21);
        Passo("btpaliarm", 24, "armatura");
        Inviluppo(24);
        Passo("btpalipv", 25, "pressione");
    }

private:
    // <project>_view-NN-<what>, the name of a view's files.
    std::string Nome(int vista, const std::string& cosa) const {
        char nn[16];
        std::snprintf(nn, sizeof nn, "%02d", vista);
        return progetto_ + "_view-" + nn + "-" + cosa;
    }
    // The envelope of the combinations, shown and left.
    void Inviluppo(int vista) {
        if (w_.M.Vista() != vista || !Premi("btInviluppo", vista, "inviluppo")) return;
        Esporta(vista, "inviluppo");
        Premi("btInviluppo", vista, "inviluppo");
    }

    Uscita& u_;
    std::string progetto_;
    TfrmGrafica& w_;
    cPointR punto_;
};

// ---- the reports -------------------------------------------------------------------

// "Genera relazione" on the project: the dialog of its mode, the language
// chosen, "Genera"; the report copied out as <project>_report<variante>.rtf.
void Relazione(Uscita& u, Progetto& p, const std::string& progetto, const std::string& variante, bool inglese) {
    const std::string cartella = StatusFileProgetto().Cartella();
    const std::string base = progetto + "_report" + variante + ".rtf";
    std::unique_ptr<TfrmGenRel> d;
    if (p.datiProgetto.modoFondazione == MODO_PALO) {
        // As the command: the pile's reinforcement rules first.
        ControllaArmaturePalo(p.datiProgetto, p.risultati.pali.empty() ? nullptr : p.risultati.pali.front().get());
        d = std::make_unique<TfrmGenRelPalo>(nullptr, p, cartella);
    } else {
        d = std::make_unique<TfrmGenRelSup>(nullptr, p, cartella);
    }
    d->lingua->Button(inglese ? 1 : 0)->click();
    d->btGenera->click();
    QApplication::processEvents();
    std::error_code ec;
    if (!d->esito || d->esito->esito != EsitoRelazione::Scritta || !fs::exists(d->percorso, ec)) {
        u.Errore(base + ": relazione non scritta");
        return;
    }
    std::ifstream in(d->percorso, std::ios::binary);
    std::string rtf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream(u.File(base), std::ios::binary) << u.Maschera(rtf);
    u.Annota(base);
}

// Every chapter, the six design charts, the four settlement parts and one
// table of each stress family around the first foundation.
void RelazioneCompleta(Progetto& p) {
    cRelFond& r = p.relFond;
    r.flag[cRelFond::risultatiTensioni] = 1;
    r.flag[cRelFond::risultatiAbachi] = 1;
    r.opzioniAbachi = std::array<int32_t, 6>{1, 1, 1, 1, 1, 1};
    r.opzioniCedimenti = std::array<int32_t, 4>{1, 1, 1, 1};
    const cPointR c = GeometriaFondazione(p, 0).posizione;
    const double z = 2;
    const std::vector<double> righe[cRelFond::NumTabelle] = {
        {1, c.y, z, c.x - 2, 1, 5},        {1, c.x, z, c.y - 2, 1, 5},         {1, c.x, c.y, 1, 5},
        {1, c.y, c.x - 2, 1, 5, 1, 4},     {1, c.x, c.y - 2, 1, 5, 1, 4},
    };
    for (int k = 0; k < cRelFond::NumTabelle; ++k) {
        r.flag[static_cast<size_t>(cRelFond::FlagTabella(k))] = 1;
        r.tabelle[static_cast<size_t>(k)] = {righe[k]};
        r.flag[static_cast<size_t>(cRelFond::FlagTabella(k) + 1)] = 1;
    }
}

// ---- the projects --------------------------------------------------------------------

struct Caso {
    const char* nome;
    std::function<std::unique_ptr<Progetto>()> crea;
};

std::vector<Caso> Progetti() {
    return {
        // Three footings (rectangle, circle, strip) with every result.
        {"plinti", [] { return ProgettoFondazioniRisultati(FondazioniTipo()); }},
        // One footing with its own stress record.
        {"plinto", [] { return PlintoConRecordTensioni(); }},
        // Settlements of several strata and verticals, a method per stratum.
        {"cedimenti",
         [] {
             return ProgettoCedimentiFixture({.nFondazioni = 3,
                                              .combinazioni = {COMB_A1, COMB_SLER},
                                              .metodo = CEDIMENTO_EDOMETRICO,
                                              .perStrato = true,
                                              .metodiStrati = {CEDIMENTO_EDOMETRICO, CEDIMENTO_ELASTICO},
                                              .strisceStrato = 2,
                                              .verticali = 5,
                                              .nCpt = 3,
                                              .nSpt = 2});
         }},
        // The settlements of the two test methods, whose sections draw the
        // test's diagram with its scales.
        {"schmertmann",
         [] {
             return ProgettoCedimentiFixture(
                 {.nFondazioni = 2, .combinazioni = {COMB_A1}, .metodo = CEDIMENTO_SCHMERTMANN, .nCpt = 6});
         }},
        {"burland",
         [] {
             return ProgettoCedimentiFixture(
                 {.nFondazioni = 2, .combinazioni = {COMB_A1}, .metodo = CEDIMENTO_BURLAND, .nSpt = 5});
         }},
        // The input of a shallow project without results, names as users type them.
        {"superficiali", [] { return ProgettoDatiSuperficiali(); }},
        // The embankment with results, and without.
        {"rilevato", [] { return ProgettoRilevatoRisultati(); }},
        {"rilevato_dati", [] { return ProgettoDatiRilevato(); }},
        // A pile analysed in two directions.
        {"palo", [] { return ProgettoPaloRisultati(true); }},
        // Two piles of ten elements, every report switch on.
        {"pali", [] { return ProgettoPaliRelazione(); }},
        // A reinforced pile whose section checks give results.
        {"palo_verifiche", [] { return ProgettoVerifichePaloFixture(); }},
        // The reinforcement and checks sheet's pile.
        {"foglio_palo", [] { return ProgettoFoglioPaloFixture(); }},
    };
}

// The fixture written to its data file and opened as the current project, as
// the user opens a project: true when both went through.
bool Apri(Progetto& fixture, const fs::path& cartella, const std::string& nome) {
    const std::string zrq = (cartella / (nome + ".zrq")).string();
    StatusFile sf;
    sf.SetPath(zrq);
    sf.CreateSubDir(-1);
    if (!sf.Write(zrq) || WriteDati(fixture, sf) != 1) return false;
    // A fresh start of the graphics window's state for every project.
    ResetStatoGrafica();
    Impaginatore().Clear();
    DisplayUnitIndex = DefaultDisplayUnits;
    StatusFile letto;
    letto.Read(zrq);
    int32_t vecchio = 0;
    if (ReadDati(ProgettoCorrente(), letto, zrq, vecchio) != 1) return false;
    StatusFileProgetto() = letto;
    StatusFileProgetto().CheckSubDirs(1);
    return true;
}

void Scrivi(Uscita& u, const Caso& c, const fs::path& lavoro) {
    const std::string nome = c.nome;
    u.Annota("== " + nome);
    {
        std::unique_ptr<Progetto> fixture = c.crea();
        const fs::path cartella = lavoro / nome;
        fs::create_directories(cartella);
        if (!fixture || !Apri(*fixture, cartella, nome)) {
            u.Errore(nome + ": progetto non aperto");
            return;
        }
    }
    Progetto& p = ProgettoCorrente();
    const bool pali = p.datiProgetto.modoFondazione == MODO_PALO;
    {
        QPointer<TfrmGrafica> w = new TfrmGrafica(p);
        w->show();
        QApplication::processEvents();
        // The pick point: the first foundation's centre, or the pile's head.
        const cPointR punto = pali ? p.palo.posizione : GeometriaFondazione(p, 0).posizione;
        Viste v(u, nome, *w, punto);
        v.Esporta(w->M.Vista(), "avvio");
        if (pali) v.Pali();
        else v.Superficiali();
        w->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete w.data();
    }
    Relazione(u, p, nome, "", false);
    Relazione(u, p, nome, "-en", true);
    if (!pali) {
        RelazioneCompleta(p);
        Relazione(u, p, nome, "-tutto", false);
    }
}

// The offscreen platform's notes on what it cannot do (raise a window, a
// runtime folder) say nothing about the output: only the others are shown.
QtMessageHandler qtPrecedente = nullptr;
void MessaggiQt(QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo) {
    if (testo.contains("does not support raise()") || testo.startsWith("QStandardPaths:")) return;
    if (qtPrecedente) qtPrecedente(tipo, contesto, testo);
}

}  // namespace

int main(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    qtPrecedente = qInstallMessageHandler(MessaggiQt);
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "uso: zorq_outputs <cartella> [progetto ...]\n");
        return 2;
    }
    std::vector<Caso> scelti;
    for (const Caso& c : Progetti()) {
        bool chiesto = argc == 2;
        for (int i = 2; i < argc; ++i) chiesto = chiesto || c.nome == std::string(argv[i]);
        if (chiesto) scelti.push_back(c);
    }
    for (int i = 2; i < argc; ++i) {
        bool noto = false;
        for (const Caso& c : Progetti()) noto = noto || c.nome == std::string(argv[i]);
        if (!noto) {
            std::fprintf(stderr, "zorq_outputs: progetto sconosciuto: %s\n", argv[i]);
            return 2;
        }
    }

    const fs::path cartella = argv[1];
    std::error_code ec;
    fs::create_directories(cartella, ec);
    if (ec) {
        std::fprintf(stderr, "zorq_outputs: impossibile creare %s: %s\n", argv[1], ec.message().c_str());
        return 2;
    }
    const fs::path lavoro =
        fs::temp_directory_path() / ("zorq_outputs_" + std::to_string(QCoreApplication::applicationPid()));
    fs::remove_all(lavoro, ec);
    fs::create_directories(lavoro);

    // What the program's start-up installs, with a decimal point.
    SetCreaTensione(&CreaTensione);
    InstallaCalcoliPalo();
    TipoProgramma = 1;
    SetDecimalSeparator(".");
    MessaggiRegistrati messaggi;
    StopMuto stop;
    ProgressoMuto progresso;
    ShellMuta shell;
    SetMostraRilievi(&Rilievi);
    ChiudiModali modali;
    RegistraComandi();

    Uscita u(cartella, lavoro);
    for (const Caso& c : scelti) Scrivi(u, c, lavoro);
    SetMostraRilievi(nullptr);
    fs::remove_all(lavoro, ec);
    if (!u.ScriviIndice()) {
        std::fprintf(stderr, "zorq_outputs: impossibile scrivere l'indice\n");
        return 1;
    }
    return u.Errori() == 0 ? 0 : 1;
}
