#include "Scrivania.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <xcb/xcb.h>

#include "DesktopTest.h"
#include "support/Readers.h"

namespace {

std::vector<pid_t>& Figli() {
    static std::vector<pid_t> figli;
    return figli;
}

// The program `nome` on the path (as it is when it names a folder), or
// empty.
std::string SulPercorso(const std::string& nome) {
    if (nome.find('/') != std::string::npos) return nome;
    const char* percorso = std::getenv("PATH");
    std::string cartelle = percorso ? percorso : "/usr/bin:/bin";
    size_t inizio = 0;
    while (inizio <= cartelle.size()) {
        const size_t fine = std::min(cartelle.find(':', inizio), cartelle.size());
        const std::string pieno = (fine > inizio ? cartelle.substr(inizio, fine - inizio) : ".") + "/" + nome;
        if (access(pieno.c_str(), X_OK) == 0) return pieno;
        inizio = fine + 1;
    }
    return {};
}

// Starts `argv` with its output thrown away, or written to the file
// `registro` (a program that writes a number for us writes it on `tieni`,
// kept open for it), `ambiente` added to its environment; it ends when this
// program ends, even by a crash. Everything the child needs is made before
// the fork: this program has threads (Qt's), and a child of a program with
// threads may only call what is safe in a signal handler until it runs the
// new program (an allocation could wait for ever on a lock another thread
// held at the fork).
pid_t Avvia(const std::vector<std::string>& argv, int tieni = -1,
            const std::vector<std::pair<std::string, std::string>>& ambiente = {},
            const std::string& registro = {}) {
    const std::string programma = argv.empty() ? std::string() : SulPercorso(argv.front());
    if (programma.empty()) return -1;
    std::vector<char*> a;
    for (const std::string& x : argv) a.push_back(const_cast<char*>(x.c_str()));
    a.push_back(nullptr);
    // The environment: this program's, `ambiente` over it.
    std::vector<std::string> voci;
    for (char** e = environ; *e; ++e) {
        const std::string voce = *e;
        const std::string nome = voce.substr(0, voce.find('='));
        if (std::none_of(ambiente.begin(), ambiente.end(), [&](const auto& v) { return v.first == nome; }))
            voci.push_back(voce);
    }
    for (const auto& [nome, valore] : ambiente) voci.push_back(nome + "=" + valore);
    std::vector<char*> env;
    for (const std::string& x : voci) env.push_back(const_cast<char*>(x.c_str()));
    env.push_back(nullptr);
    const char* const registroC = registro.empty() ? nullptr : registro.c_str();

    const pid_t genitore = getpid();
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != genitore) _exit(127);
        const int nulla = open("/dev/null", O_RDWR);
        if (nulla >= 0) {
            dup2(nulla, 0);
            dup2(nulla, 1);
            dup2(nulla, 2);
        }
        // What it says kept for a failure's message, where asked.
        if (registroC)
            if (const int r = open(registroC, O_WRONLY | O_CREAT | O_TRUNC, 0600); r >= 0) {
                dup2(r, 1);
                dup2(r, 2);
            }
        for (int fd = 3; fd < 1024; ++fd)
            if (fd != tieni) close(fd);
        execve(programma.c_str(), a.data(), env.data());
        _exit(127);
    }
    Figli().push_back(pid);
    return pid;
}

void Termina(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

struct Libera {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Risposta = std::unique_ptr<T, Libera>;

xcb_atom_t Atomo(xcb_connection_t* c, const char* nome) {
    Risposta<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(nome)), nome), nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

Risposta<xcb_get_property_reply_t> Leggi(xcb_connection_t* c, xcb_window_t w, xcb_atom_t nome, xcb_atom_t tipo) {
    return Risposta<xcb_get_property_reply_t>(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, nome, tipo, 0, 4096), nullptr));
}

std::vector<uint32_t> Valori(xcb_connection_t* c, xcb_window_t w, xcb_atom_t nome, xcb_atom_t tipo) {
    const Risposta<xcb_get_property_reply_t> r = Leggi(c, w, nome, tipo);
    if (!r || r->format != 32) return {};
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
    return std::vector<uint32_t>(v, v + xcb_get_property_value_length(r.get()) / 4);
}

QByteArray Testo(xcb_connection_t* c, xcb_window_t w, xcb_atom_t nome, xcb_atom_t tipo) {
    const Risposta<xcb_get_property_reply_t> r = Leggi(c, w, nome, tipo);
    if (!r || r->format != 8) return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(r.get())),
                      xcb_get_property_value_length(r.get()));
}

void Xdotool(const QStringList& argomenti) { QProcess::execute("xdotool", argomenti); }

// A line a program started by Avvia writes on the pipe `fd` (its end closed
// here), without its newline; empty when none comes within the limit for a
// program to start.
std::string LeggiRiga(int fd) {
    std::string riga;
    pollfd p{fd, POLLIN, 0};
    while (riga.find('\n') == std::string::npos && poll(&p, 1, kAvvioMs) > 0) {
        char buf[256];
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0) break;
        riga.append(buf, static_cast<size_t>(n));
    }
    close(fd);
    const size_t fine = riga.find('\n');
    return fine == std::string::npos ? std::string() : riga.substr(0, fine);
}

// Starts `argv`, which writes a line on the descriptor named in its
// arguments by "{fd}"; that line, empty when it wrote none.
std::string AvviaERiga(std::vector<std::string> argv,
                       const std::vector<std::pair<std::string, std::string>>& ambiente = {}) {
    int tubo[2];
    if (pipe(tubo) != 0) return {};
    for (std::string& a : argv)
        if (const size_t i = a.find("{fd}"); i != std::string::npos) a.replace(i, 4, std::to_string(tubo[1]));
    const pid_t pid = Avvia(argv, tubo[1], ambiente);
    close(tubo[1]);
    const std::string riga = LeggiRiga(tubo[0]);
    return pid < 0 ? std::string() : riga;
}

std::string& Gestore() {
    static std::string gestore = "openbox";
    return gestore;
}

// The folder of the window manager's settings, gone with the desktop.
std::string& CartellaGestore() {
    static std::string cartella;
    return cartella;
}

// The programs each window manager needs, with the package that has them.
struct Programma {
    const char* nome;
    const char* pacchetto;
};
std::vector<Programma> Richiesti(const std::string& gestore) {
    std::vector<Programma> v{{"Xvfb", "xvfb"}, {"xdotool", "xdotool"}};
    if (gestore == "xfwm4")
        v.insert(v.end(), {{"xfwm4", "xfwm4"}, {"dbus-daemon", "dbus-daemon"}});
    else
        v.push_back({gestore.c_str(), gestore.c_str()});
    return v;
}

// Starts the window manager on DISPLAY. xfwm4 reads its settings from its
// settings daemon, reached on a session bus of its own (the daemon starts
// on the bus's first call); metacity keeps them in memory, without a
// compositor or a session manager; every manager keeps its settings in a
// folder of the test's, never the user's.
std::string AvviaGestore() {
    std::string modello = (std::filesystem::temp_directory_path() / "zorq-desktop-XXXXXX").string();
    if (!mkdtemp(modello.data())) return "no folder for the window manager's settings";
    CartellaGestore() = modello;
    std::vector<std::pair<std::string, std::string>> ambiente{{"XDG_CONFIG_HOME", CartellaGestore()},
                                                              {"HOME", CartellaGestore()}};
    if (Gestore() == "xfwm4") {
        const std::string bus = AvviaERiga({"dbus-daemon", "--session", "--nofork", "--print-address={fd}"});
        if (bus.empty()) return "the session bus for xfwm4 (dbus-daemon) did not start";
        ambiente.push_back({"DBUS_SESSION_BUS_ADDRESS", bus});
        ambiente.push_back({"NO_AT_BRIDGE", "1"});
        return Avvia({"xfwm4", "--compositor=off", "--sm-client-disable"}, -1, ambiente) < 0
                   ? "xfwm4 could not be started"
                   : std::string();
    }
    if (Gestore() == "openbox") return Avvia({"openbox", "--sm-disable"}, -1, ambiente) < 0 ? "no openbox" : "";
    if (Gestore() == "metacity") {
        // Its settings in memory; nothing of the user's session (its bus,
        // its sound server) reached from the test's desktop.
        for (const char* nome : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
            ambiente.push_back({nome, CartellaGestore()});
        ambiente.push_back({"GSETTINGS_BACKEND", "memory"});
        ambiente.push_back({"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + CartellaGestore() + "/bus"});
        ambiente.push_back({"NO_AT_BRIDGE", "1"});
        return Avvia({"metacity", "--no-composite", "--sm-disable"}, -1, ambiente) < 0 ? "no metacity" : "";
    }
    if (Gestore() == "fluxbox") {
        // No wallpaper: its setter fails on the virtual server and says so
        // in a window of its own.
        std::error_code errore;
        std::filesystem::create_directories(CartellaGestore() + "/.fluxbox", errore);
        std::ofstream(CartellaGestore() + "/.fluxbox/overlay") << "background: none\n";
        // Nor the window of its message when it tries all the same: a
        // stand-in for the program that would show it, first on its path.
        const std::string bin = CartellaGestore() + "/bin";
        std::filesystem::create_directories(bin, errore);
        std::ofstream(bin + "/xmessage") << "#!/bin/sh\nexit 0\n";
        std::filesystem::permissions(bin + "/xmessage", std::filesystem::perms::owner_all, errore);
        const char* percorso = std::getenv("PATH");
        ambiente.push_back({"PATH", bin + ":" + (percorso ? percorso : "/usr/bin:/bin")});
        return Avvia({"fluxbox"}, -1, ambiente) < 0 ? "no fluxbox" : "";
    }
    return Avvia({"icewm"}, -1, ambiente) < 0 ? "no icewm" : "";
}

}  // namespace

const std::string& GestoreScrivania() { return Gestore(); }

std::string AvviaScrivania(const std::string& gestore) {
    if (gestore != "openbox" && gestore != "xfwm4" && gestore != "icewm" && gestore != "fluxbox" &&
        gestore != "metacity")
        return "unknown window manager " + gestore + " (openbox, xfwm4, icewm, fluxbox or metacity)";
    Gestore() = gestore;
    for (const Programma& p : Richiesti(gestore))
        if (!HaveTool(p.nome))
            return std::string(p.nome) + " is missing (scripts/setup installs " + p.pacchetto + ")";
    std::atexit(FermaScrivania);
    const std::string numero =
        AvviaERiga({"Xvfb", "-displayfd", "{fd}", "-screen", "0", "1600x1000x24", "-nolisten", "tcp"});
    if (numero.empty()) return "the X server (Xvfb) did not start";
    setenv("DISPLAY", (":" + numero).c_str(), 1);
    if (std::string errore = AvviaGestore(); !errore.empty()) return errore;
    // Ready when the window manager has made itself known on the root.
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return "no connection to the X server";
    }
    const xcb_window_t radice = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t controllo = Atomo(c, "_NET_SUPPORTING_WM_CHECK");
    bool pronto = false;
    for (int i = 0; i < kAvvioMs / 20 && !pronto; ++i) {
        pronto = !Valori(c, radice, controllo, XCB_ATOM_WINDOW).empty();
        if (!pronto) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    xcb_disconnect(c);
    return pronto ? std::string() : "the window manager (" + gestore + ") did not start";
}

void FermaScrivania() {
    // The last started first: the programs, the window manager, the server.
    auto& figli = Figli();
    while (!figli.empty()) {
        Termina(figli.back());
        figli.pop_back();
    }
    if (!CartellaGestore().empty()) {
        std::error_code ignorato;
        std::filesystem::remove_all(CartellaGestore(), ignorato);
        CartellaGestore().clear();
    }
}

namespace {
// The file of what each program started beside ours says.
std::map<int, std::string>& Registri() {
    static std::map<int, std::string> registri;
    return registri;
}
}  // namespace

int AvviaAltroProcesso(const QStringList& argomenti) {
    std::vector<std::string> argv{"/proc/self/exe"};
    char percorso[4096];
    const ssize_t n = readlink("/proc/self/exe", percorso, sizeof percorso - 1);
    if (n > 0) argv[0] = std::string(percorso, static_cast<size_t>(n));
    for (const QString& a : argomenti) argv.push_back(a.toStdString());
    static int numero = 0;
    const std::string registro =
        CartellaGestore().empty() ? std::string() : CartellaGestore() + "/programma-" + std::to_string(++numero) + ".txt";
    const pid_t pid = Avvia(argv, -1, {}, registro);
    if (pid > 0 && !registro.empty()) Registri()[pid] = registro;
    return pid;
}

std::string StatoProcesso(int pid) {
    if (pid <= 0) return "not started";
    std::string stato;
    int esito = 0;
    const pid_t r = waitpid(pid, &esito, WNOHANG);
    if (r == 0)
        stato = "still running";
    else if (r == pid && WIFEXITED(esito))
        stato = "ended with " + std::to_string(WEXITSTATUS(esito));
    else if (r == pid && WIFSIGNALED(esito))
        stato = "ended by signal " + std::to_string(WTERMSIG(esito));
    else
        stato = "gone";
    if (const auto it = Registri().find(pid); it != Registri().end()) {
        std::ifstream f(it->second);
        std::string detto((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        if (detto.size() > 2000) detto = "..." + detto.substr(detto.size() - 2000);
        if (!detto.empty()) stato += "; it said:\n" + detto;
    }
    return stato;
}

void FermaProcesso(int pid) {
    Termina(pid);
    auto& figli = Figli();
    figli.erase(std::remove(figli.begin(), figli.end(), pid), figli.end());
}

struct Scrivania::Dati {
    xcb_connection_t* c = nullptr;
    xcb_window_t radice = 0;
    xcb_atom_t elenco, pila, attiva, nome, utf8, stato, nascosta, sopra, wmStato, estensioni, richiesta;
    // A window followed on the screen (Segui).
    struct Seguita {
        uint32_t vistaDa = 0;          // the request at which a reading first saw it on the screen
        bool sulloSchermo = false;     // at the last reading
        std::vector<uint32_t> tolte;   // its unmaps not yet told, by the last request the server had done
    };
    std::map<xcb_window_t, Seguita> seguite;
};

Scrivania::Scrivania() : d_(new Dati) {
    d_->c = xcb_connect(nullptr, nullptr);
    d_->radice = xcb_setup_roots_iterator(xcb_get_setup(d_->c)).data->root;
    d_->elenco = Atomo(d_->c, "_NET_CLIENT_LIST");
    d_->pila = Atomo(d_->c, "_NET_CLIENT_LIST_STACKING");
    d_->attiva = Atomo(d_->c, "_NET_ACTIVE_WINDOW");
    d_->nome = Atomo(d_->c, "_NET_WM_NAME");
    d_->utf8 = Atomo(d_->c, "UTF8_STRING");
    d_->stato = Atomo(d_->c, "_NET_WM_STATE");
    d_->nascosta = Atomo(d_->c, "_NET_WM_STATE_HIDDEN");
    d_->sopra = Atomo(d_->c, "_NET_WM_STATE_ABOVE");
    d_->wmStato = Atomo(d_->c, "WM_STATE");
    d_->estensioni = Atomo(d_->c, "_NET_FRAME_EXTENTS");
    d_->richiesta = Atomo(d_->c, "_NET_REQUEST_FRAME_EXTENTS");
}

Scrivania::~Scrivania() {
    xcb_disconnect(d_->c);
    delete d_;
}

// The windows as the X server stacks them: each managed window at the place
// of its frame among the root's children (the manager's own list of the
// stacking order is not kept up to date by every manager).
IdFinestra Scrivania::FiglioDellaRadice(IdFinestra w) {
    xcb_window_t x = w;
    for (;;) {
        Risposta<xcb_query_tree_reply_t> r(xcb_query_tree_reply(d_->c, xcb_query_tree(d_->c, x), nullptr));
        if (!r || r->parent == r->root || r->parent == XCB_WINDOW_NONE) return x;
        x = r->parent;
    }
}

std::vector<IdFinestra> Scrivania::Pila() {
    std::vector<IdFinestra> gestite = Valori(d_->c, d_->radice, d_->elenco, XCB_ATOM_WINDOW);
    if (gestite.empty()) gestite = Valori(d_->c, d_->radice, d_->pila, XCB_ATOM_WINDOW);
    Risposta<xcb_query_tree_reply_t> albero(
        xcb_query_tree_reply(d_->c, xcb_query_tree(d_->c, d_->radice), nullptr));
    if (!albero) return {};
    const xcb_window_t* figli = xcb_query_tree_children(albero.get());
    const std::vector<xcb_window_t> ordine(figli, figli + xcb_query_tree_children_length(albero.get()));
    std::vector<std::pair<size_t, IdFinestra>> posti;
    for (IdFinestra w : gestite) {
        const auto it = std::find(ordine.begin(), ordine.end(), FiglioDellaRadice(w));
        if (it != ordine.end()) posti.push_back({static_cast<size_t>(it - ordine.begin()), w});
    }
    std::sort(posti.begin(), posti.end());
    std::vector<IdFinestra> pila;
    for (const auto& p : posti) pila.push_back(p.second);
    return pila;
}

int Scrivania::Posto(IdFinestra w) {
    const std::vector<IdFinestra> p = Pila();
    const auto it = std::find(p.begin(), p.end(), w);
    return it == p.end() ? -1 : static_cast<int>(it - p.begin());
}

IdFinestra Scrivania::Attiva() {
    const std::vector<uint32_t> v = Valori(d_->c, d_->radice, d_->attiva, XCB_ATOM_WINDOW);
    return v.empty() ? 0 : v.front();
}

QString Scrivania::Titolo(IdFinestra w) {
    QByteArray t = Testo(d_->c, w, d_->nome, d_->utf8);
    if (t.isEmpty()) t = Testo(d_->c, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
    return QString::fromUtf8(t);
}

IdFinestra Scrivania::Cerca(const QString& titolo) {
    for (IdFinestra w : Pila())
        if (Titolo(w) == titolo) return w;
    return 0;
}

bool Scrivania::Minimizzata(IdFinestra w) {
    const std::vector<uint32_t> wm = Valori(d_->c, w, d_->wmStato, d_->wmStato);
    if (!wm.empty() && wm.front() == 3) return true;  // IconicState
    const std::vector<uint32_t> s = Valori(d_->c, w, d_->stato, XCB_ATOM_ATOM);
    return std::find(s.begin(), s.end(), d_->nascosta) != s.end();
}

bool Scrivania::SempreSopra(IdFinestra w) {
    const std::vector<uint32_t> s = Valori(d_->c, w, d_->stato, XCB_ATOM_ATOM);
    return std::find(s.begin(), s.end(), d_->sopra) != s.end();
}

QRect Scrivania::Cornice(IdFinestra w) {
    Risposta<xcb_translate_coordinates_reply_t> pos(
        xcb_translate_coordinates_reply(d_->c, xcb_translate_coordinates(d_->c, w, d_->radice, 0, 0), nullptr));
    Risposta<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(d_->c, xcb_get_geometry(d_->c, w), nullptr));
    if (!pos || !g) return QRect();
    const QMargins m = Estensioni(w).value_or(QMargins());
    return QRect(pos->dst_x - m.left(), pos->dst_y - m.top(), g->width + m.left() + m.right(),
                 g->height + m.top() + m.bottom());
}

QRect Scrivania::Telaio(IdFinestra w) {
    const xcb_window_t x = FiglioDellaRadice(w);
    if (x == w) return QRect();
    Risposta<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(d_->c, xcb_get_geometry(d_->c, x), nullptr));
    if (!g) return QRect();
    return QRect(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
}

std::optional<QMargins> Scrivania::Estensioni(IdFinestra w) {
    const std::vector<uint32_t> e = Valori(d_->c, w, d_->estensioni, XCB_ATOM_CARDINAL);
    if (e.size() != 4) return std::nullopt;
    return QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3]));
}

bool Scrivania::SulloSchermo(IdFinestra w) {
    Risposta<xcb_get_window_attributes_reply_t> a(
        xcb_get_window_attributes_reply(d_->c, xcb_get_window_attributes(d_->c, w), nullptr));
    return a && a->map_state == XCB_MAP_STATE_VIEWABLE;
}

Scrivania::Vista Scrivania::Segui(IdFinestra w) {
    auto [voce, nuova] = d_->seguite.try_emplace(w);
    Dati::Seguita& seguita = voce->second;
    if (nuova) {
        // Told of it leaving the screen, however briefly.
        const uint32_t eventi = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(d_->c, w, XCB_CW_EVENT_MASK, &eventi);
    }
    // On the screen before its frame is read and after: the frame read in
    // between is the one on the screen.
    const xcb_get_window_attributes_cookie_t prima = xcb_get_window_attributes(d_->c, w);
    const QRect telaio = Telaio(w);
    const xcb_get_window_attributes_cookie_t dopo = xcb_get_window_attributes(d_->c, w);
    auto visibile = [this](xcb_get_window_attributes_cookie_t k) {
        Risposta<xcb_get_window_attributes_reply_t> a(xcb_get_window_attributes_reply(d_->c, k, nullptr));
        return a && a->map_state == XCB_MAP_STATE_VIEWABLE;
    };
    const bool primaSopra = visibile(prima);
    const bool sopra = visibile(dopo) && primaSopra;
    if (sopra && seguita.vistaDa == 0) seguita.vistaDa = prima.sequence;
    // The events the server sent until then (each says the last request it
    // had done): the unmaps of the windows followed.
    while (xcb_generic_event_t* e = xcb_poll_for_event(d_->c)) {
        const uint8_t tipo = e->response_type & ~0x80;
        if (tipo == XCB_UNMAP_NOTIFY) {
            const auto* u = reinterpret_cast<const xcb_unmap_notify_event_t*>(e);
            if (const auto it = d_->seguite.find(u->window); it != d_->seguite.end())
                it->second.tolte.push_back(e->full_sequence);
        } else if (tipo == XCB_DESTROY_NOTIFY) {
            // Gone: its number may come back for another window.
            const auto* x = reinterpret_cast<const xcb_destroy_notify_event_t*>(e);
            if (x->window != w) d_->seguite.erase(x->window);
        }
        std::free(e);
    }
    Vista v;
    // Left the screen: unmapped after a reading had seen it there and before
    // this one was done, or no longer there.
    auto& tolte = seguita.tolte;
    for (auto it = tolte.begin(); it != tolte.end();) {
        if (*it >= dopo.sequence) {
            ++it;
            continue;
        }
        if (seguita.vistaDa != 0 && *it >= seguita.vistaDa) v.uscita = true;
        it = tolte.erase(it);
    }
    if (seguita.sulloSchermo && !sopra) v.uscita = true;
    seguita.sulloSchermo = sopra;
    if (sopra && !telaio.isEmpty()) v.telaio = telaio;
    return v;
}

IdFinestra Scrivania::LegataA(IdFinestra w) {
    const std::vector<uint32_t> di = Valori(d_->c, w, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW);
    return di.empty() ? 0 : di.front();
}

QStringList Scrivania::Tipi(IdFinestra w) {
    QStringList tipi;
    for (uint32_t a : Valori(d_->c, w, Atomo(d_->c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM)) {
        Risposta<xcb_get_atom_name_reply_t> r(xcb_get_atom_name_reply(d_->c, xcb_get_atom_name(d_->c, a), nullptr));
        if (r)
            tipi << QString::fromLatin1(xcb_get_atom_name_name(r.get()), xcb_get_atom_name_name_length(r.get()));
    }
    return tipi;
}

std::string Scrivania::Descrizione() {
    QStringList righe;
    const IdFinestra attiva = Attiva();
    for (IdFinestra w : Pila()) {
        QString riga = QString("%1 \"%2\"").arg(w, 0, 16).arg(Titolo(w));
        const std::vector<uint32_t> di = Valori(d_->c, w, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW);
        if (!di.empty()) riga += QString(" di %1").arg(di.front(), 0, 16);
        if (SempreSopra(w)) riga += " sopra";
        if (Minimizzata(w)) riga += " minimizzata";
        if (w == attiva) riga += " <- tastiera";
        righe << riga;
    }
    return ("dal basso in alto:\n  " + righe.join("\n  ")).toStdString();
}

namespace {

// Asks the window manager for the frame of `finestra` and waits up to
// `limiteMs` for its answer.
bool ChiediCornice(xcb_connection_t* c, xcb_window_t radice, xcb_window_t finestra, xcb_atom_t richiesta,
                   xcb_atom_t estensioni, int limiteMs) {
    xcb_delete_property(c, finestra, estensioni);
    xcb_client_message_event_t e;
    std::memset(&e, 0, sizeof e);
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = finestra;
    e.type = richiesta;
    xcb_send_event(c, 0, radice, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(c);
    return QTest::qWaitFor([&] { return Valori(c, finestra, estensioni, XCB_ATOM_CARDINAL).size() == 4; }, limiteMs);
}

// The window whose frame the manager answers for: an unmapped one of the
// test's (as the managers' rules have it), or the root, which some answer
// for only; none when it answers for neither. Found once for the desktop.
std::optional<xcb_window_t>& Sonda() {
    static std::optional<xcb_window_t> sonda;
    return sonda;
}

}  // namespace

bool Scrivania::GiroDalGestore() {
    if (!Sonda()) {
        Sonda() = xcb_window_t(XCB_WINDOW_NONE);
        const std::vector<uint32_t> sostenute =
            Valori(d_->c, d_->radice, Atomo(d_->c, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
        if (std::find(sostenute.begin(), sostenute.end(), d_->richiesta) != sostenute.end()) {
            // Its own connection, kept with the desktop: the window lasts.
            static xcb_connection_t* propria = xcb_connect(nullptr, nullptr);
            const xcb_screen_t* schermo = xcb_setup_roots_iterator(xcb_get_setup(propria)).data;
            const xcb_window_t w = xcb_generate_id(propria);
            xcb_create_window(propria, XCB_COPY_FROM_PARENT, w, schermo->root, -100, -100, 1, 1, 0,
                              XCB_WINDOW_CLASS_INPUT_OUTPUT, schermo->root_visual, 0, nullptr);
            xcb_flush(propria);
            constexpr int kProvaMs = 3000;
            if (ChiediCornice(d_->c, d_->radice, w, d_->richiesta, d_->estensioni, kProvaMs))
                Sonda() = w;
            else if (ChiediCornice(d_->c, d_->radice, d_->radice, d_->richiesta, d_->estensioni, kProvaMs))
                Sonda() = d_->radice;
        }
    }
    if (*Sonda() == XCB_WINDOW_NONE) return true;
    return ChiediCornice(d_->c, d_->radice, *Sonda(), d_->richiesta, d_->estensioni, kLimiteScrivaniaMs);
}

bool Scrivania::Quieta() {
    // What the desktop shows of its windows now.
    auto stato = [this] {
        std::vector<uint32_t> v;
        v.push_back(Attiva());
        for (IdFinestra w : Pila()) {
            v.push_back(w);
            v.push_back((Minimizzata(w) ? 1u : 0u) | (SempreSopra(w) ? 2u : 0u));
        }
        return v;
    };
    // Unchanged for a while, and still so after another round trip to the
    // manager: what it left for later (a manager may restack once it is
    // idle) is done too.
    constexpr int kPassoMs = 50, kFermaMs = 300;
    QElapsedTimer orologio;
    orologio.start();
    while (orologio.elapsed() < kLimiteScrivaniaMs) {
        if (!GiroDalGestore()) return false;
        std::vector<uint32_t> prima = stato();
        QElapsedTimer ferma;
        ferma.start();
        while (ferma.elapsed() < kFermaMs && orologio.elapsed() < kLimiteScrivaniaMs) {
            QTest::qWait(kPassoMs);
            std::vector<uint32_t> ora = stato();
            if (ora != prima) {
                prima = std::move(ora);
                ferma.restart();
            }
        }
        if (!GiroDalGestore()) return false;
        if (stato() == prima) return true;
    }
    return false;
}

void Scrivania::Tasti(const char* tasti) { Xdotool({"key", "--clearmodifiers", tasti}); }

void Scrivania::Clic(QPoint punto) {
    Xdotool({"mousemove", QString::number(punto.x()), QString::number(punto.y()), "click", "1"});
}

void Scrivania::Alza(IdFinestra w) { Xdotool({"windowraise", QString::number(w)}); }

void Scrivania::Sposta(IdFinestra w, QPoint dove) {
    Xdotool({"windowmove", QString::number(w), QString::number(dove.x()), QString::number(dove.y())});
}

void Scrivania::MinimizzaDaFuori(IdFinestra w) { Xdotool({"windowminimize", QString::number(w)}); }

void Scrivania::AttivaDaFuori(IdFinestra w) { Xdotool({"windowactivate", QString::number(w)}); }
