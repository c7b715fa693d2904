/*
 * Reaches the print and page set-up dialogs through a replaceable PrintServices, the Qt dialogs
 * serving when none is installed, and keeps one high-resolution printer for the session.
 */
#include "platform/PrintDialogs.h"

#include "platform/ActiveWindow.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace {
class QtPrintDialogs : public PrintServices {
public:
    bool Stampa(QWidget* parent, QPrinter& printer, int minPage, int maxPage) override {
        QPrintDialog dlg(&printer, FinestraProprietaria(parent));
        dlg.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintToFile);
        dlg.setMinMax(minPage, maxPage);
        // Presets the printer's from-to range to the whole span minPage..maxPage before the dialog
        // runs.
        printer.setFromTo(minPage, maxPage);
        return dlg.exec() == QDialog::Accepted;
    }
    bool ImpostaStampante(QWidget* parent, QPrinter& printer) override {
        QPageSetupDialog dlg(&printer, FinestraProprietaria(parent));
        return dlg.exec() == QDialog::Accepted;
    }
};

// A function-local static holds the installed pointer, null at start, read by DialoghiStampa on
// each call.
PrintServices*& Current() {
    static PrintServices* current = nullptr;
    return current;
}
}  // namespace

PrintServices& DialoghiStampa() {
    static QtPrintDialogs qt;
    return Current() ? *Current() : qt;
}

PrintServices* SetPrintServices(PrintServices* services) {
    PrintServices* previous = Current();
    Current() = services;
    return previous;
}

QPrinter& StampanteApplicazione() {
    // Never destroyed: it may outlive the application object.
    static QPrinter* printer = new QPrinter(QPrinter::HighResolution);
    return *printer;
}
