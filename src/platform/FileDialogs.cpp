#include "platform/FileDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>

namespace {
class QtFileDialogs : public FileDialogService {
public:
    QString Scegli(const RichiestaFile& r) override {
        QFileDialog dlg(QApplication::activeWindow());
        dlg.setAcceptMode(r.salva ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dlg.setFileMode(r.salva ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        if (!r.titolo.isEmpty()) dlg.setWindowTitle(r.titolo);
        if (!r.filtro.isEmpty()) dlg.setNameFilter(FiltroQt(r.filtro));
        if (!r.estensione.isEmpty()) dlg.setDefaultSuffix(r.estensione);
        if (!r.cartella.isEmpty()) dlg.setDirectory(r.cartella);
        if (!r.nomeFile.isEmpty()) dlg.selectFile(r.nomeFile);
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return QString();
        return dlg.selectedFiles().first();
    }
};

QtFileDialogs& Predefinito() {
    static QtFileDialogs d;
    return d;
}
FileDialogService*& Corrente() {
    static FileDialogService* s = nullptr;
    return s;
}
}  // namespace

FileDialogService& FileDialogs() { return Corrente() ? *Corrente() : Predefinito(); }

FileDialogService* SetFileDialogService(FileDialogService* service) {
    FileDialogService* previous = Corrente();
    Corrente() = service;
    return previous;
}

QString FiltroQt(const QString& filtro) {
    const QStringList parti = filtro.split('|');
    QStringList voci;
    for (int i = 0; i + 1 < parti.size(); i += 2) {
        QString pattern = parti[i + 1];
        pattern.replace(';', ' ');
        voci << parti[i] + " (" + pattern + ")";
    }
    if (parti.size() % 2) voci << parti.last();  // a bare pattern
    return voci.join(";;");
}
