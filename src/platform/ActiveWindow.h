#pragma once
// Which window a message box, a question or a standard dialog belongs to.
// A box must be modal to the window the user is working in and open on top
// of it: while a modal dialog runs, that is the dialog (the innermost one when
// dialogs are nested), never the main window hidden behind it.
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
