#pragma once
// The application's printer and its set-up dialog. Every window asks the
// set-up through the current PrinterSetupServices, so a test can install a
// double that answers at once instead of opening a modal window.
class QPrinter;
class QWidget;

class PrinterSetupServices {
public:
    virtual ~PrinterSetupServices() = default;
    // The printer set-up dialog (paper, orientation, margins) on `printer`:
    // true when confirmed, with the printer changed; false when cancelled.
    virtual bool ImpostaStampante(QWidget* parent, QPrinter& printer) = 0;
};

// The current services (never null: the Qt page set-up dialog when none is
// installed).
PrinterSetupServices& ServiziStampante();
// Installs services (null restores the Qt dialog); returns the previous.
PrinterSetupServices* SetPrinterSetupServices(PrinterSetupServices* services);

// The application's printer, made on first use.
QPrinter& StampanteApplicazione();
