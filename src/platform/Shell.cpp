#include "platform/Shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QUrl>

#include "core/Sinks.h"
#include "platform/PathHelpers.h"

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }

class DesktopShell : public ShellServices {
public:
    bool OpenHelp(int, const std::string& page) override {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(Q(page)));
    }
    bool OpenDocument(const std::string& path) override {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(Q(path)));
    }
    bool OpenUrl(const std::string& url) override { return QDesktopServices::openUrl(QUrl(Q(url))); }
    bool StartProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::string& workingFolder) override {
        QStringList list;
        for (const std::string& a : args) list << Q(a);
        return QProcess::startDetached(Q(program), list, Q(workingFolder));
    }
};

DesktopShell& Desktop() {
    static DesktopShell shell;
    return shell;
}

ShellServices*& Current() {
    static ShellServices* current = nullptr;
    return current;
}

std::string& HelpPath() {
    static std::string path;
    return path;
}

bool LooksLikeAddress(const std::string& path) {
    // "http://...", "mailto:..." but not a drive letter such as "C:\...".
    size_t colon = path.find(':');
    return colon != std::string::npos && colon > 1;
}
} // namespace

ShellServices& Shell() { return Current() ? *Current() : Desktop(); }

ShellServices* SetShellServices(ShellServices* services) {
    ShellServices* previous = Current();
    Current() = services;
    return previous;
}

void SetHelpFile(const std::string& path) { HelpPath() = path; }
const std::string& HelpFile() { return HelpPath(); }

std::string HelpPage(int context) {
    if (HelpPath().empty()) return std::string();
    std::string drive, folder, name, ext;
    SplitFileName(HelpPath(), &drive, &folder, &name, &ext);
    std::string helpFolder = drive + folder + name;
    // A bare name is looked up in doc/ beside the program, never in the
    // current folder.
    if (QFileInfo(Q(helpFolder)).isRelative())
        helpFolder = CartellaProgramma(false) + PathSeparator + "doc" + PathSeparator + helpFolder;
    return helpFolder + PathSeparator + std::to_string(context) + ".html";
}

bool ShowContextHelp(int context) {
    std::string page = HelpPage(context);
    if (page.empty() || !QFileInfo(Q(page)).isFile()) {
        MessageBoxAppOk("Guida non disponibile: " + (page.empty() ? std::string("nessun file di guida") : page));
        return false;
    }
    return Shell().OpenHelp(context, page);
}

bool ApriDocumento(const std::string& path) {
    if (LooksLikeAddress(path)) return Shell().OpenUrl(path);
    if (!QFileInfo::exists(Q(path))) {
        MessageBoxAppOk("File inesistente\n" + path);
        return false;
    }
    return Shell().OpenDocument(path);
}

bool InviaMail(const std::string& address) { return Shell().OpenUrl("mailto:" + address); }

bool AvviaApplicativo(const std::string& program, const std::vector<std::string>& args,
                      const std::string& workingFolder, bool reportMissing) {
    if (!QFileInfo(Q(program)).isFile()) {
        if (reportMissing) {
            std::string name, ext;
            SplitFileName(program, nullptr, nullptr, &name, &ext);
            MessageBoxAppOk("Applicativo <" + name + ext + "> non presente nella cartella QuarnSistemi.");
        }
        return false;
    }
    return Shell().StartProgram(program, args, workingFolder);
}
