#include "Scrivania.h"

#include <QProcess>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <xcb/xcb.h>

#include "support/Readers.h"

namespace {

std::vector<pid_t>& Figli() {
    static std::vector<pid_t> figli;
    return figli;
}

// Starts `argv` with its output thrown away (the X server writes its display
// number on `tieni`, kept open for it); it ends when this program ends, even
// by a crash.
pid_t Avvia(const std::vector<std::string>& argv, int tieni = -1) {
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
        for (int fd = 3; fd < 1024; ++fd)
            if (fd != tieni) close(fd);
        std::vector<char*> a;
        for (const std::string& s : argv) a.push_back(const_cast<char*>(s.c_str()));
        a.push_back(nullptr);
        execvp(a[0], a.data());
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

}  // namespace

std::string AvviaScrivania() {
    for (const char* programma : {"Xvfb", "openbox", "xdotool"})
        if (!HaveTool(programma))
            return std::string(programma) + " is missing (scripts/setup installs xvfb, openbox and xdotool)";
    int tubo[2];
    if (pipe(tubo) != 0) return "no pipe for the X server's display number";
    const pid_t x = Avvia({"Xvfb", "-displayfd", std::to_string(tubo[1]), "-screen", "0", "1600x1000x24", "-nolisten",
                           "tcp"},
                          tubo[1]);
    close(tubo[1]);
    std::string numero;
    pollfd p{tubo[0], POLLIN, 0};
    while (numero.find('\n') == std::string::npos && poll(&p, 1, 10000) > 0) {
        char buf[32];
        const ssize_t n = read(tubo[0], buf, sizeof buf);
        if (n <= 0) break;
        numero.append(buf, static_cast<size_t>(n));
    }
    close(tubo[0]);
    if (x < 0 || numero.find('\n') == std::string::npos) return "the X server (Xvfb) did not start";
    numero.erase(numero.find('\n'));
    setenv("DISPLAY", (":" + numero).c_str(), 1);
    Avvia({"openbox", "--sm-disable"});
    // Ready when the window manager has made itself known on the root.
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return "no connection to the X server";
    }
    const xcb_window_t radice = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t controllo = Atomo(c, "_NET_SUPPORTING_WM_CHECK");
    bool pronto = false;
    for (int i = 0; i < 500 && !pronto; ++i) {
        pronto = !Valori(c, radice, controllo, XCB_ATOM_WINDOW).empty();
        if (!pronto) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    xcb_disconnect(c);
    std::atexit(FermaScrivania);
    return pronto ? std::string() : "the window manager (openbox) did not start";
}

void FermaScrivania() {
    // The last started first: the programs, the window manager, the server.
    auto& figli = Figli();
    while (!figli.empty()) {
        Termina(figli.back());
        figli.pop_back();
    }
}

int AvviaAltroProcesso(const QStringList& argomenti) {
    std::vector<std::string> argv{"/proc/self/exe"};
    char percorso[4096];
    const ssize_t n = readlink("/proc/self/exe", percorso, sizeof percorso - 1);
    if (n > 0) argv[0] = std::string(percorso, static_cast<size_t>(n));
    for (const QString& a : argomenti) argv.push_back(a.toStdString());
    return Avvia(argv);
}

void FermaProcesso(int pid) {
    Termina(pid);
    auto& figli = Figli();
    figli.erase(std::remove(figli.begin(), figli.end(), pid), figli.end());
}

struct Scrivania::Dati {
    xcb_connection_t* c = nullptr;
    xcb_window_t radice = 0;
    xcb_atom_t pila, attiva, nome, utf8, stato, nascosta, sopra, wmStato, estensioni;
};

Scrivania::Scrivania() : d_(new Dati) {
    d_->c = xcb_connect(nullptr, nullptr);
    d_->radice = xcb_setup_roots_iterator(xcb_get_setup(d_->c)).data->root;
    d_->pila = Atomo(d_->c, "_NET_CLIENT_LIST_STACKING");
    d_->attiva = Atomo(d_->c, "_NET_ACTIVE_WINDOW");
    d_->nome = Atomo(d_->c, "_NET_WM_NAME");
    d_->utf8 = Atomo(d_->c, "UTF8_STRING");
    d_->stato = Atomo(d_->c, "_NET_WM_STATE");
    d_->nascosta = Atomo(d_->c, "_NET_WM_STATE_HIDDEN");
    d_->sopra = Atomo(d_->c, "_NET_WM_STATE_ABOVE");
    d_->wmStato = Atomo(d_->c, "WM_STATE");
    d_->estensioni = Atomo(d_->c, "_NET_FRAME_EXTENTS");
}

Scrivania::~Scrivania() {
    xcb_disconnect(d_->c);
    delete d_;
}

std::vector<IdFinestra> Scrivania::Pila() { return Valori(d_->c, d_->radice, d_->pila, XCB_ATOM_WINDOW); }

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
    const std::vector<uint32_t> e = Valori(d_->c, w, d_->estensioni, XCB_ATOM_CARDINAL);
    const int l = e.size() == 4 ? int(e[0]) : 0, r = e.size() == 4 ? int(e[1]) : 0;
    const int t = e.size() == 4 ? int(e[2]) : 0, b = e.size() == 4 ? int(e[3]) : 0;
    return QRect(pos->dst_x - l, pos->dst_y - t, g->width + l + r, g->height + t + b);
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

void Scrivania::Tasti(const char* tasti) { Xdotool({"key", "--clearmodifiers", tasti}); }

void Scrivania::Clic(QPoint punto) {
    Xdotool({"mousemove", QString::number(punto.x()), QString::number(punto.y()), "click", "1"});
}

void Scrivania::MinimizzaDaFuori(IdFinestra w) { Xdotool({"windowminimize", QString::number(w)}); }

void Scrivania::AttivaDaFuori(IdFinestra w) { Xdotool({"windowactivate", QString::number(w)}); }
