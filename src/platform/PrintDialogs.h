#pragma once
// The printer of the program and the dialogs that set it up. Every window
// asks through the current PrintServices, so a test can install a double that
// answers at once (and prints to a PDF file) instead of opening a modal window.
class QPrinter;
class QWidget;

class PrintServices {
public:
    virtual ~PrintServices() = default;
    // The print dialog on `printer`, offering a page range within
    // minPage..maxPage (1-based) and printing to a file. False when the user
    // cancelled; otherwise the printer holds the choices (range, file).
    virtual bool Stampa(QWidget* parent, QPrinter& printer, int minPage, int maxPage) = 0;
    // The printer set-up dialog (paper, orientation). False when cancelled.
    virtual bool ImpostaStampante(QWidget* parent, QPrinter& printer) = 0;
};

// The current services (never null: the Qt dialogs when none is installed).
PrintServices& DialoghiStampa();
// Installs services (null restores the Qt dialogs); returns the previous.
PrintServices* SetPrintServices(PrintServices* services);

// The program's printer, one for the whole session.
QPrinter& StampanteApplicazione();
