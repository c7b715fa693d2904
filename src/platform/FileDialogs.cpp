/*
 * Serves the file, colour and font dialogs through a replaceable DialogServices pointer, and falls
 * back to a static QtDialogs that always uses Qt's non-native dialogs. One remembered folder seeds
 * every file dialog. SetCartellaDialoghi sets it, and Ricorda updates it after each accepted
 * choice. It is read through CartellaIniziale, which falls back to the home folder. Filters
 * written in the pipe-separated form are converted by FiltroQt before they reach Qt.
 */
#include "platform/FileDialogs.h"

#include "platform/ActiveWindow.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QStringList>
#include <algorithm>

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }

// A function-local static, empty until a file is chosen or a project folder is set.
QString& Cartella() {
    static QString cartella;
    return cartella;
}

// The folder a file dialog opens in: the one last used or set for the
// project; the home folder before either, never the working folder.
QString CartellaIniziale() {
    const QString& c = Cartella();
    // The folder is checked on every call, so one deleted since it was remembered falls back to
    // the home folder.
    if (!c.isEmpty() && QFileInfo(c).isDir()) return c;
    return QDir::homePath();
}

// Remembers the folder of the chosen file; the path is handed back.
std::string Ricorda(const QString& scelto) {
    // A cancelled dialog gives an empty string and leaves the remembered folder as it was.
    if (!scelto.isEmpty()) Cartella() = QFileInfo(scelto).absolutePath();
    return scelto.toStdString();
}

// "Testo|*.txt|Tutti|*.*" becomes "Testo (*.txt);;Tutti (*.*)"; a bare
// pattern stays as it is.
QString FiltroQt(const std::string& filter) {
    const QStringList parts = Q(filter).split('|');
    // Without any '|', split yields one part, so "*.txt" passes through unchanged.
    if (parts.size() < 2) return Q(filter);
    QStringList out;
    // Labels and patterns are taken in pairs, and an odd trailing label is dropped: "A|*.a|B"
    // gives "A (*.a)".
    for (int i = 0; i + 1 < parts.size(); i += 2) out << parts[i] + " (" + parts[i + 1] + ")";
    return out.join(";;");
}

// Qt's own dialogs, never the desktop's: a desktop dialog is a window of
// another toolkit that the program cannot keep above its windows kept on top.
class QtDialogs : public DialogServices {
public:
    std::string ApriFile(QWidget* parent, const std::string& title, const std::string& filter) override {
        return Ricorda(QFileDialog::getOpenFileName(FinestraProprietaria(parent), Q(title), CartellaIniziale(),
                                                    FiltroQt(filter), nullptr,
                                                    QFileDialog::DontUseNativeDialog));
    }
    std::string SalvaFile(QWidget* parent, const std::string& title, const std::string& filter,
                          const std::string& extension, const std::string& fileName) override {
        QFileDialog dlg(FinestraProprietaria(parent), Q(title), CartellaIniziale(), FiltroQt(filter));
        dlg.setOption(QFileDialog::DontUseNativeDialog);
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
        // Qt adds this suffix only when the typed name has none.
        if (!extension.empty()) dlg.setDefaultSuffix(Q(extension));
        if (!fileName.empty()) {
            // A bare name goes into the dialog's folder; a path keeps its own.
            const QFileInfo nome(Q(fileName));
            // "/data/x.zrq" opens the dialog in /data with x.zrq selected. "sub/x.zrq" is
            // relative, so only "x.zrq" is selected in the current folder.
            if (nome.isAbsolute()) dlg.setDirectory(nome.absolutePath());
            dlg.selectFile(nome.fileName());
        }
        // Cancelling or accepting with no selection yields the empty string that callers test for.
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::string();
        return Ricorda(dlg.selectedFiles().first());
    }
    std::string SalvaFileInCartella(QWidget* parent, const std::string& title, const std::string& filter,
                                    const std::string& folder, int& filterIndex) override {
        filterIndex = 0;
        const QString filtri = FiltroQt(filter);
        QFileDialog dlg(FinestraProprietaria(parent), Q(title), folder.empty() ? CartellaIniziale() : Q(folder),
                        filtri);
        dlg.setOption(QFileDialog::DontUseNativeDialog);
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::string();
        // The index comes from matching the chosen filter's text in the converted list. With "A
        // (*.a);;B (*.b)" and B chosen it is 1; no match gives -1, which is clamped to 0.
        filterIndex = std::max(0, static_cast<int>(filtri.split(";;").indexOf(dlg.selectedNameFilter())));
        return Ricorda(dlg.selectedFiles().first());
    }
    bool ScegliColore(QWidget* parent, TColor& colour) override {
        QColor c = QColorDialog::getColor(QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)),
                                          FinestraProprietaria(parent), "Colore",
                                          QColorDialog::DontUseNativeDialog);
        // getColor returns an invalid colour on cancel, so `colour` is left untouched.
        if (!c.isValid()) return false;
        colour = RGB(c.red(), c.green(), c.blue());
        return true;
    }
    bool ScegliFont(QWidget* parent, QzFont& font) override {
        QFont initial(Q(font.name));
        // Height -11 gives Size 8. A non-positive size, which comes from a positive cell height,
        // is shown as 8 points.
        initial.setPointSize(font.Size() > 0 ? font.Size() : 8);
        initial.setBold(font.style & fsBold);
        initial.setItalic(font.style & fsItalic);
        initial.setUnderline(font.style & fsUnderline);
        initial.setStrikeOut(font.style & fsStrikeOut);
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, initial, FinestraProprietaria(parent), "Caratteri",
                                             QFontDialog::DontUseNativeDialog);
        if (!ok) return false;
        // Only the face, size and style are overwritten; colour, charset and escapement are kept.
        font.name = chosen.family().toStdString();
        font.SetSize(chosen.pointSize() > 0 ? chosen.pointSize() : 8);
        font.style = (chosen.bold() ? fsBold : 0) | (chosen.italic() ? fsItalic : 0) |
                     (chosen.underline() ? fsUnderline : 0) | (chosen.strikeOut() ? fsStrikeOut : 0);
        return true;
    }
};

// Null means no services are installed and the Qt dialogs answer.
DialogServices*& Current() {
    static DialogServices* current = nullptr;
    return current;
}
} // namespace

void SetCartellaDialoghi(const std::string& cartella) {
    if (cartella.empty()) return;
    const QFileInfo info(Q(cartella));
    // An existing folder is stored as it is. Anything else, including a path that does not exist,
    // stores its parent folder. Empty input is ignored.
    Cartella() = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
}

std::string CartellaDialoghi() { return CartellaIniziale().toStdString(); }

DialogServices& Dialoghi() {
    static QtDialogs qt;
    // The Qt dialogs object is created on the first call and shared afterwards.
    return Current() ? *Current() : qt;
}

// Returning the previous services lets a test put them back when it finishes.
DialogServices* SetDialogServices(DialogServices* services) {
    DialogServices* previous = Current();
    Current() = services;
    return previous;
}
