#pragma once
// A desktop of the tests' own: a virtual X server and a window manager
// (openbox, xfwm4, icewm, fluxbox or metacity: users run all kinds), started
// before the application and ended with the test program; what the window
// manager says of the windows on it (their stacking, which one has the
// keyboard, minimised, kept on top, their frames); and the user's hand on it
// (keys, clicks, a task bar's minimise and activate), through xdotool.
#include <QMargins>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Starts the X server and the window manager `gestore` ("openbox", "xfwm4",
// "icewm", "fluxbox" or "metacity") and points DISPLAY at them. Empty when
// the desktop is there; otherwise what is missing or failed.
std::string AvviaScrivania(const std::string& gestore);
// The window manager of the desktop.
const std::string& GestoreScrivania();
// Ends what AvviaScrivania started (also done at exit).
void FermaScrivania();

// Starts this test program again with `argomenti` (another program on the
// desktop); ended with the test program. Its process id, or -1.
int AvviaAltroProcesso(const QStringList& argomenti);
void FermaProcesso(int pid);
// Whether the program `pid` started beside ours still runs, or how it
// ended, with what it said: for a failure's message.
std::string StatoProcesso(int pid);

using IdFinestra = uint32_t;

// What the window manager says of the windows on the desktop.
class Scrivania {
public:
    Scrivania();
    ~Scrivania();
    Scrivania(const Scrivania&) = delete;
    Scrivania& operator=(const Scrivania&) = delete;

    // The managed windows from the bottom to the top.
    std::vector<IdFinestra> Pila();
    // Its place in the stacking order (0 the bottom), -1 when not managed.
    int Posto(IdFinestra w);
    // The window with the keyboard.
    IdFinestra Attiva();
    // The managed window with that title, 0 when none.
    IdFinestra Cerca(const QString& titolo);
    QString Titolo(IdFinestra w);
    // Minimised (iconic, or hidden by the manager).
    bool Minimizzata(IdFinestra w);
    // In the manager's layer above every ordinary window.
    bool SempreSopra(IdFinestra w);
    // The frame the manager draws around it, on the screen.
    QRect Cornice(IdFinestra w);
    // The window the manager framed it in (the child of the root that holds
    // it), as the server has it now; empty while the manager has not framed
    // it.
    QRect Telaio(IdFinestra w);
    // The frame the manager tells on it (_NET_FRAME_EXTENTS), none when it
    // is not there.
    std::optional<QMargins> Estensioni(IdFinestra w);
    // On the screen (mapped, and every window holding it too).
    bool SulloSchermo(IdFinestra w);
    // The window `w` followed on the screen, one reading at a time: its
    // frame (as Telaio), read only while `w` and its frame are on the screen
    // (none otherwise), and whether it left the screen since the reading
    // before, once a reading had seen it there: unmapped, by the program or
    // the manager, also when it came back at once to the same place. The
    // server's events on it are kept in their order against the readings.
    struct Vista {
        std::optional<QRect> telaio;
        bool uscita = false;
    };
    Vista Segui(IdFinestra w);
    // The window it is tied to (WM_TRANSIENT_FOR), 0 when none.
    IdFinestra LegataA(IdFinestra w);
    // The kinds of window it says it is, most preferred first
    // ("_NET_WM_WINDOW_TYPE_NORMAL" ...; empty when it says none).
    QStringList Tipi(IdFinestra w);
    // The stacking order as titles with their states, for a failure message.
    std::string Descrizione();

    // Until the desktop has answered what was done before: a round trip to
    // the window manager (it has read every event sent before, where it
    // answers a request for a window's frame), then the stacking, the
    // window with the keyboard and the windows' states unchanged for a
    // while; the program of the test answers meanwhile. Waits for the
    // desktop, not a set time: generous limits, for a machine busy with
    // other work. False when the desktop did not settle within them.
    bool Quieta();
    // A round trip to the window manager alone (true where it cannot be
    // made).
    bool GiroDalGestore();

    // The user's hand.
    static void Tasti(const char* tasti);  // "alt+Tab", "Escape"
    static void Clic(QPoint punto);
    // Another program raises its window `w` without taking the keyboard.
    static void Alza(IdFinestra w);
    // The user moves the window `w` to `dove` (where the manager puts it is
    // the user's place: some keep a window whole on the screen).
    static void Sposta(IdFinestra w, QPoint dove);
    // A task bar's buttons: minimise the window, bring it back and activate it.
    static void MinimizzaDaFuori(IdFinestra w);
    static void AttivaDaFuori(IdFinestra w);

private:
    // The child of the root that holds `w`: the frame the manager put it
    // in, or `w` itself while it has none.
    IdFinestra FiglioDellaRadice(IdFinestra w);
    struct Dati;
    Dati* d_;
};
