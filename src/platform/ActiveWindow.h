#pragma once
// Which window a message box, a question or a standard dialog belongs to.
// A box must be modal to the window the user is working in and open on top
// of it: while a modal dialog runs, that is the dialog (the innermost one when
// dialogs are nested), never the main window hidden behind it. Also how a
// window is brought forward and which window has the focus.
class QWidget;

// The window a box raised now belongs to. `preferita` (may be null) is the
// window the caller names, or a control of it: it is taken when no modal
// dialog blocks it; otherwise the active modal dialog; with neither, the
// active window.
QWidget* FinestraProprietaria(QWidget* preferita = nullptr);

// While it lives, the boxes raised by the message sink belong to the window
// of `controllo` (a bound edit or a grid that refuses a value): the dialog
// that owns the control. Scopes nest; the innermost one counts.
class ProprietarioMessaggi {
public:
    explicit ProprietarioMessaggi(QWidget* controllo);
    ~ProprietarioMessaggi();
    ProprietarioMessaggi(const ProprietarioMessaggi&) = delete;
    ProprietarioMessaggi& operator=(const ProprietarioMessaggi&) = delete;

    // The control of the innermost scope, or null.
    static QWidget* Corrente();

private:
    QWidget* precedente_;
};

// Brings a window forward, as a command that shows an open window again does:
// the window and every window it belongs to come back from minimised (a
// maximised one stays maximised), so do its own windows that were minimised
// with it; then it is shown, raised and activated.
void PortaAvanti(QWidget* finestra);

// Readies a modal box or question that is about to run: it answers even when
// the window it belongs to is disabled (a long computation disables them),
// and it is placed as every modal window is (InstallaModaliSopraOgniFinestra):
// above the window it was opened over, with the focus.
void SopraOgniFinestra(QWidget* box);

// From now on a window the program shows takes the focus: a window just
// opened, or shown again, is raised and activated (a window marked
// Qt::WA_ShowWithoutActivating, a pop-up or a tool tip is not). Installed
// once at start-up.
void InstallaFuocoNuoveFinestre();

// From now on every modal window the program shows (its dialogs, a file,
// colour, font or print dialog, a message box) belongs to the window it was
// opened over, as a plain Qt dialog does on any desktop
// (platform/ModalWindows.h): above it and every window of the program,
// windows kept on top included, with the focus, and one opened from a modal
// dialog above that dialog; in no layer above other programs, so never above
// another program the user activates; when it goes, the keyboard goes back to
// the window it was opened over. The windows kept on top stay on top of their
// own program, not of other programs (platform/OnTopWindows.h). Minimising is
// the user's (platform/MinimisedWindows.h): a modal or tool window minimised
// alone comes back by itself, minimised with the program it stays down with
// it. Installed once at start-up.
void InstallaModaliSopraOgniFinestra();
