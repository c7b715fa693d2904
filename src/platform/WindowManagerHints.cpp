#include "platform/WindowManagerHints.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtGui/qtguiglobal.h>

// The X11 side, where Qt itself speaks to an X server.
#if defined(ZORQ_XCB) && QT_CONFIG(xcb)
#define ZORQ_X11 1
#else
#define ZORQ_X11 0
#endif

#if ZORQ_X11
#include <QCoreApplication>
#include <QHash>
#include <QAbstractNativeEventFilter>
#include <QSocketNotifier>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <utility>
#include <vector>
#include <xcb/xcb.h>
#endif

namespace {

#if ZORQ_X11

xcb_connection_t* Connessione() {
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

struct Libera {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Risposta = std::unique_ptr<T, Libera>;

xcb_atom_t Atomo(xcb_connection_t* c, const char* nome) {
    static QHash<QByteArray, xcb_atom_t> noti;
    const QByteArray chiave(nome);
    if (auto it = noti.constFind(chiave); it != noti.constEnd()) return *it;
    Risposta<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(nome)), nome), nullptr));
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    if (a != XCB_ATOM_NONE) noti.insert(chiave, a);
    return a;
}

xcb_window_t Radice(xcb_connection_t* c, xcb_window_t w) {
    Risposta<xcb_query_tree_reply_t> r(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
    return r ? r->root : xcb_window_t(XCB_WINDOW_NONE);
}

// Up to `quanti` 32-bit values of a property of `w` (empty when it has none).
std::vector<uint32_t> Proprieta(xcb_connection_t* c, xcb_window_t w, xcb_atom_t nome, xcb_atom_t tipo,
                                uint32_t quanti) {
    Risposta<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, nome, tipo, 0, quanti), nullptr));
    if (!r || r->format != 32) return {};
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
    return std::vector<uint32_t>(v, v + xcb_get_property_value_length(r.get()) / 4);
}

// Whether the window manager of `radice` says it understands `richiesta`.
bool Sostenuta(xcb_connection_t* c, xcb_window_t radice, const char* richiesta) {
    const xcb_atom_t cercato = Atomo(c, richiesta);
    const std::vector<uint32_t> sostenute = Proprieta(c, radice, Atomo(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 1024);
    return cercato != XCB_ATOM_NONE && std::find(sostenute.begin(), sostenute.end(), cercato) != sostenute.end();
}

// Tells the manager whom the window on the screen now belongs to: the window
// `a`, else the program's leader window (as Qt says it for a window with no
// owner).
void ScriviProprietario(xcb_connection_t* c, QWindow* finestra, QWindow* a) {
    const xcb_window_t id = static_cast<xcb_window_t>(finestra->winId());
    xcb_window_t per = a && a->handle() ? static_cast<xcb_window_t>(a->winId()) : xcb_window_t(XCB_WINDOW_NONE);
    if (per == XCB_WINDOW_NONE) {
        const std::vector<uint32_t> capo = Proprieta(c, id, Atomo(c, "WM_CLIENT_LEADER"), XCB_ATOM_WINDOW, 1);
        if (!capo.empty()) per = capo.front();
    }
    if (per == XCB_WINDOW_NONE)
        xcb_delete_property(c, id, XCB_ATOM_WM_TRANSIENT_FOR);
    else
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &per);
    xcb_flush(c);
}

// The child of the root that holds `w` (the frame the manager draws around
// it), and the root.
std::pair<xcb_window_t, xcb_window_t> Cornice(xcb_connection_t* c, xcb_window_t w) {
    for (;;) {
        Risposta<xcb_query_tree_reply_t> r(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
        if (!r) return {XCB_WINDOW_NONE, XCB_WINDOW_NONE};
        if (r->parent == r->root || r->parent == XCB_WINDOW_NONE) return {w, r->root};
        w = r->parent;
    }
}

long& Avvisi() {
    static long avvisi = 0;
    return avvisi;
}

// The program's top-level windows on the screen with a native window.
std::vector<xcb_window_t> FinestreDelProgramma() {
    std::vector<xcb_window_t> v;
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (w->handle() && w->isVisible()) v.push_back(static_cast<xcb_window_t>(w->winId()));
    return v;
}

// Told of every change of the stacking of the program's windows and of the
// window with the keyboard. The X server tells it only of the program's own
// windows and of the frames the window manager put them in, which it
// follows on a connection of its own (the events it asks of them are its
// own, and Qt's stay as Qt set them): one of them restacked, moved, mapped,
// unmapped or gone, or put in another frame. Another program's windows cost
// nothing: the server sends nothing of them. The window with the keyboard is
// read from the root's property as Qt hears it change. The events of one
// moment are told once, from the event loop.
class CambioPila : public QObject, public QAbstractNativeEventFilter {
public:
    CambioPila(QObject* app, std::function<void()> avviso, std::function<bool()> interessa)
        : QObject(app), avviso_(std::move(avviso)), interessa_(std::move(interessa)) {
        xcb_connection_t* qt = Connessione();
        c_ = xcb_connect(nullptr, nullptr);
        if (!qt || xcb_connection_has_error(c_)) return;
        radice_ = xcb_setup_roots_iterator(xcb_get_setup(qt)).data->root;
        attiva_ = Atomo(qt, "_NET_ACTIVE_WINDOW");
        attivaNota_ = Attiva();
        attuale_ = this;
        notifica_ = new QSocketNotifier(xcb_get_file_descriptor(c_), QSocketNotifier::Read, this);
        connect(notifica_, &QSocketNotifier::activated, this, &CambioPila::Leggi);
        QCoreApplication::instance()->installNativeEventFilter(this);
        QCoreApplication::instance()->installEventFilter(this);
        DaSeguire();
    }
    ~CambioPila() override {
        if (attuale_ == this) attuale_ = nullptr;
        if (QCoreApplication* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
        if (c_) xcb_disconnect(c_);
    }
    // The watcher that runs, or null.
    static CambioPila* Attuale() { return attuale_; }
    // The frame of the program's window `w` as followed, none when it is
    // not followed.
    xcb_window_t CorniceSeguita(xcb_window_t w) const {
        return cornici_.value(w, xcb_window_t(XCB_WINDOW_NONE));
    }

    // The root's property of the window with the keyboard changed, as Qt
    // hears it (Qt follows the root's properties).
    bool nativeEventFilter(const QByteArray& tipo, void* messaggio, qintptr*) override {
        if (tipo != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(messaggio);
        if ((e->response_type & ~0x80) != XCB_PROPERTY_NOTIFY) return false;
        const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
        if (p->window == radice_ && p->atom == attiva_ && !tastieraInAttesa_) {
            tastieraInAttesa_ = true;
            QTimer::singleShot(0, this, [this] {
                tastieraInAttesa_ = false;
                // Only a window other than the one before (a manager may
                // write the same again).
                const xcb_window_t ora = Attiva();
                if (ora == attivaNota_) return;
                attivaNota_ = ora;
                Avvisa();
            });
        }
        return false;
    }
    // A window of the program shown or hidden, or its native window made
    // anew: the windows followed brought up to date.
    bool eventFilter(QObject* o, QEvent* e) override {
        const QEvent::Type t = e->type();
        if ((t == QEvent::Show || t == QEvent::Hide || t == QEvent::PlatformSurface) && o->isWindowType() &&
            static_cast<QWindow*>(o)->isTopLevel())
            DaSeguire();
        return false;
    }

private:
    void DaSeguire() {
        if (daSeguire_) return;
        daSeguire_ = true;
        QTimer::singleShot(0, this, &CambioPila::Leggi);
    }
    xcb_window_t Attiva() const {
        xcb_connection_t* qt = Connessione();
        const std::vector<uint32_t> v =
            qt ? Proprieta(qt, radice_, attiva_, XCB_ATOM_WINDOW, 1) : std::vector<uint32_t>();
        return v.empty() ? xcb_window_t(XCB_WINDOW_NONE) : v.front();
    }
    // Follows the window `w` of the program and the frame it is in now: the
    // server tells from now on of both (asked before the frame is looked
    // for, so that a frame it is put in later is told).
    void Segui(xcb_window_t w) {
        const uint32_t eventi = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, w, XCB_CW_EVENT_MASK, &eventi);
        const xcb_window_t cornice = Cornice(c_, w).first;
        if (const auto vecchia = cornici_.constFind(w); vecchia != cornici_.constEnd()) di_.remove(*vecchia);
        if (cornice == XCB_WINDOW_NONE) {
            cornici_.remove(w);
            return;
        }
        if (cornice != w) xcb_change_window_attributes(c_, cornice, XCB_CW_EVENT_MASK, &eventi);
        cornici_.insert(w, cornice);
        di_.insert(cornice, w);
    }
    // Every window of the program on the screen followed, and no other.
    void SeguiTutte() {
        const std::vector<xcb_window_t> ora = FinestreDelProgramma();
        for (auto it = cornici_.begin(); it != cornici_.end();) {
            if (std::find(ora.begin(), ora.end(), it.key()) == ora.end()) {
                di_.remove(it.value());
                it = cornici_.erase(it);
            } else {
                ++it;
            }
        }
        for (const xcb_window_t w : ora)
            if (!cornici_.contains(w)) Segui(w);
    }
    bool Nostra(xcb_window_t w) const { return cornici_.contains(w) || di_.contains(w); }
    void Leggi() {
        // The server gone: nothing more will come, and the socket would
        // keep saying it has something to read.
        if (xcb_connection_has_error(c_)) {
            notifica_->setEnabled(false);
            cornici_.clear();
            di_.clear();
            return;
        }
        bool toccata = false;
        for (;;) {
            std::vector<xcb_window_t> inAltraCornice;
            bool letto = false;
            while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
                letto = true;
                xcb_window_t w = XCB_WINDOW_NONE;
                switch (e->response_type & ~0x80) {
                case XCB_CONFIGURE_NOTIFY:
                    w = reinterpret_cast<const xcb_configure_notify_event_t*>(e)->window;
                    break;
                case XCB_MAP_NOTIFY:
                    w = reinterpret_cast<const xcb_map_notify_event_t*>(e)->window;
                    break;
                case XCB_UNMAP_NOTIFY:
                    w = reinterpret_cast<const xcb_unmap_notify_event_t*>(e)->window;
                    break;
                case XCB_CIRCULATE_NOTIFY:
                    w = reinterpret_cast<const xcb_circulate_notify_event_t*>(e)->window;
                    break;
                case XCB_DESTROY_NOTIFY:
                    w = reinterpret_cast<const xcb_destroy_notify_event_t*>(e)->window;
                    break;
                case XCB_REPARENT_NOTIFY:
                    w = reinterpret_cast<const xcb_reparent_notify_event_t*>(e)->window;
                    if (cornici_.contains(w)) inAltraCornice.push_back(w);
                    break;
                default:  // among them, an error for a window gone meanwhile
                    break;
                }
                if (w != XCB_WINDOW_NONE && Nostra(w)) toccata = true;
                std::free(e);
            }
            // The requests below read the socket: what comes meanwhile is
            // read in the next round.
            if (daSeguire_) {
                daSeguire_ = false;
                SeguiTutte();
                toccata = true;
                continue;
            }
            for (const xcb_window_t w : inAltraCornice) Segui(w);
            if (!inAltraCornice.empty() || letto) continue;
            break;
        }
        if (toccata) Avvisa();
    }
    void Avvisa() {
        if (inAttesa_ || (interessa_ && !interessa_())) return;
        inAttesa_ = true;
        QTimer::singleShot(0, this, [this] {
            inAttesa_ = false;
            ++Avvisi();
            avviso_();
        });
    }
    static inline CambioPila* attuale_ = nullptr;
    std::function<void()> avviso_;
    std::function<bool()> interessa_;
    xcb_connection_t* c_ = nullptr;
    QSocketNotifier* notifica_ = nullptr;
    xcb_window_t radice_ = XCB_WINDOW_NONE;
    xcb_atom_t attiva_ = XCB_ATOM_NONE;
    xcb_window_t attivaNota_ = XCB_WINDOW_NONE;  // the window with the keyboard, as last read
    bool inAttesa_ = false, tastieraInAttesa_ = false, daSeguire_ = false;
    QHash<xcb_window_t, xcb_window_t> cornici_;  // a window of the program -> its frame (itself when it has none)
    QHash<xcb_window_t, xcb_window_t> di_;       // a frame -> the window of the program in it
};

// The frame of the program's window `w`: as the watcher follows it, else
// looked for now.
xcb_window_t CorniceNota(xcb_connection_t* c, xcb_window_t w) {
    if (const CambioPila* p = CambioPila::Attuale())
        if (const xcb_window_t cornice = p->CorniceSeguita(w); cornice != XCB_WINDOW_NONE) return cornice;
    return Cornice(c, w).first;
}

#endif

}  // namespace

std::optional<QRect> CorniceDisegnata(const QWidget* finestra) {
#if ZORQ_X11
    xcb_connection_t* c = Connessione();
    const QWindow* nativa = finestra ? finestra->windowHandle() : nullptr;
    if (!c || !nativa || !nativa->handle() || !finestra->isVisible()) return std::nullopt;
    const auto [cornice, radice] = Cornice(c, static_cast<xcb_window_t>(nativa->winId()));
    if (cornice == XCB_WINDOW_NONE) return std::nullopt;
    Risposta<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, cornice), nullptr));
    if (!g) return std::nullopt;
    // Its border drawn by the server around it, when the manager asks for one.
    const int bordo = g->border_width;
    const qreal scala = finestra->devicePixelRatioF() > 0 ? finestra->devicePixelRatioF() : 1.0;
    auto logico = [scala](int px) { return static_cast<int>(std::lround(px / scala)); };
    return QRect(logico(g->x), logico(g->y), logico(g->width + 2 * bordo), logico(g->height + 2 * bordo));
#else
    (void)finestra;
    return std::nullopt;
#endif
}

std::optional<std::vector<int>> PostiNellaPila(const std::vector<const QWindow*>& finestre) {
#if ZORQ_X11
    xcb_connection_t* c = Connessione();
    if (!c) return std::nullopt;
    const xcb_window_t radice = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // The root's children from the bottom to the top.
    Risposta<xcb_query_tree_reply_t> r(xcb_query_tree_reply(c, xcb_query_tree(c, radice), nullptr));
    if (!r) return std::nullopt;
    const xcb_window_t* figli = xcb_query_tree_children(r.get());
    const xcb_window_t* fine = figli + xcb_query_tree_children_length(r.get());
    std::vector<int> posti;
    posti.reserve(finestre.size());
    for (const QWindow* w : finestre) {
        const xcb_window_t cornice =
            w && w->handle() ? CorniceNota(c, static_cast<xcb_window_t>(w->winId())) : xcb_window_t(XCB_WINDOW_NONE);
        const xcb_window_t* p = cornice == XCB_WINDOW_NONE ? fine : std::find(figli, fine, cornice);
        posti.push_back(p == fine ? -1 : static_cast<int>(p - figli));
    }
    return posti;
#else
    (void)finestre;
    return std::nullopt;
#endif
}

void InstallaCambioPila(std::function<void()> avviso, std::function<bool()> interessa) {
#if ZORQ_X11
    static bool installato = false;
    if (installato || !QCoreApplication::instance() || !Connessione()) return;
    installato = true;
    // Gone with the application.
    new CambioPila(QCoreApplication::instance(), std::move(avviso), std::move(interessa));
#else
    (void)avviso;
    (void)interessa;
#endif
}

long AvvisiCambioPila() {
#if ZORQ_X11
    return Avvisi();
#else
    return 0;
#endif
}

std::optional<bool> TastieraAlProgramma() {
#if ZORQ_X11
    xcb_connection_t* c = Connessione();
    const QList<QWindow*> finestre = QGuiApplication::topLevelWindows();
    if (!c || finestre.isEmpty()) return std::nullopt;
    const xcb_window_t radice = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const std::vector<uint32_t> attiva = Proprieta(c, radice, Atomo(c, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 1);
    if (attiva.empty() || attiva.front() == XCB_WINDOW_NONE) return false;
    for (QWindow* w : finestre)
        if (w->handle() && static_cast<xcb_window_t>(w->winId()) == attiva.front()) return true;
    return false;
#else
    return std::nullopt;
#endif
}

void LegaPrimaDellaMappa(QWindow* finestra, QWindow* a) {
    if (!finestra || a == finestra) return;
    finestra->setTransientParent(a);
#if ZORQ_X11
    // Only where a window manager reads it: elsewhere the tie is Qt's alone.
    // The kinds of window Qt's X11 side tells the manager first, before the
    // one it says of a dialog: the manager takes the first it knows.
    constexpr int kTipoOrdinario = 0x1;
    if (Connessione() && finestra->type() == Qt::Window) {
        finestra->setProperty("_q_xcb_wm_window_type", kTipoOrdinario);
        finestra->setFlags((finestra->flags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    }
#endif
}

void LegaA(QWindow* finestra, QWindow* a) {
    if (!finestra || a == finestra) return;
    finestra->setTransientParent(a);
#if ZORQ_X11
    // Qt tells the manager as the window shows; one on the screen is told
    // now.
    if (xcb_connection_t* c = Connessione(); c && finestra->handle() && finestra->isVisible())
        ScriviProprietario(c, finestra, a);
#endif
}

std::optional<QMargins> CorniceDelGestore(const QWidget* finestra) {
#if ZORQ_X11
    xcb_connection_t* c = Connessione();
    if (!c || !finestra || !finestra->isWindow()) return std::nullopt;
    // The native window now (Qt makes it anew when the window changes layer).
    const QWindow* nativa = finestra->windowHandle();
    const xcb_window_t id = static_cast<xcb_window_t>(nativa ? nativa->winId() : finestra->winId());
    const xcb_window_t radice = Radice(c, id);
    if (radice == XCB_WINDOW_NONE || !Sostenuta(c, radice, "_NET_REQUEST_FRAME_EXTENTS")) return std::nullopt;
    const xcb_atom_t estensioni = Atomo(c, "_NET_FRAME_EXTENTS");
    // Asked anew: what an earlier showing left there may be out of date.
    xcb_delete_property(c, id, estensioni);
    xcb_client_message_event_t richiesta;
    std::memset(&richiesta, 0, sizeof richiesta);
    richiesta.response_type = XCB_CLIENT_MESSAGE;
    richiesta.format = 32;
    richiesta.window = id;
    richiesta.type = Atomo(c, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(c, 0, radice, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&richiesta));
    xcb_flush(c);
    // The manager answers at once; a short wait, never an endless one.
    for (int i = 0; i < 100; ++i) {
        const std::vector<uint32_t> v = Proprieta(c, id, estensioni, XCB_ATOM_CARDINAL, 4);
        if (v.size() == 4) {
            // Left, right, top, bottom, in the screen's pixels.
            const qreal scala = finestra->devicePixelRatioF() > 0 ? finestra->devicePixelRatioF() : 1.0;
            auto logici = [scala](uint32_t px) { return static_cast<int>(std::lround(px / scala)); };
            return QMargins(logici(v[0]), logici(v[2]), logici(v[1]), logici(v[3]));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
#else
    (void)finestra;
#endif
    return std::nullopt;
}
