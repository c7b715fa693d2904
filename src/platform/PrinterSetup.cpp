/*
 * Runs page set-up through a replaceable PrinterSetupServices, the Qt page set-up dialog when none
 * is installed, and makes the application printer on first use.
 */
#include "platform/PrinterSetup.h"

#include <QPageSetupDialog>
#include <QPrinter>

namespace {
class QtPrinterSetup : public PrinterSetupServices {
public:
    bool ImpostaStampante(QWidget* parent, QPrinter& printer) override {
        // Runs modally on the printer itself, so accepting leaves the choices in it.
        QPageSetupDialog d(&printer, parent);
        return d.exec() == QDialog::Accepted;
    }
};

QtPrinterSetup& Predefiniti() {
    static QtPrinterSetup s;
    return s;
}
PrinterSetupServices* installati = nullptr;
}  // namespace

PrinterSetupServices& ServiziStampante() { return installati ? *installati : Predefiniti(); }

PrinterSetupServices* SetPrinterSetupServices(PrinterSetupServices* services) {
    PrinterSetupServices* prima = installati;
    installati = services;
    return prima;
}

QPrinter& StampanteApplicazione() {
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}
