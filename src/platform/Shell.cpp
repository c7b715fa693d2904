#include "platform/Shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QUrl>

#include "core/Sinks.h"
#include "platform/PathHelpers.h"

#ifdef Q_OS_UNIX
#include <cerrno>
#include <filesystem>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }

#ifdef Q_OS_UNIX
// Starts a program detached (it outlives us and is never our zombie) with its
// arguments exactly as their bytes stand: QProcess takes them as text and
// would write a byte that is not UTF-8 (the byte 212 that stands for a blank
// in the folder argument of the outside tools) as another one. No shell: the
// list goes to execv as it is. False when the program could not be started.
bool AvviaStaccato(const std::string& program, const std::vector<std::string>& args,
                   const std::string& workingFolder) {
    // Everything the child needs is prepared before the fork: after it, the
    // child calls only functions that are safe there. A relative name is
    // taken from the folder we are in, not from the one the child moves to.
    std::error_code ec;
    std::string percorso = std::filesystem::absolute(program, ec).string();
    if (ec) percorso = program;
    std::vector<char*> argv;
    argv.reserve(args.size() + 2);
    argv.push_back(percorso.data());
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const char* cartella = workingFolder.empty() ? nullptr : workingFolder.c_str();

    // The grandchild reports a failed start through the pipe; a successful
    // exec closes it (close-on-exec) with nothing written.
    int tubo[2];
    if (pipe2(tubo, O_CLOEXEC) != 0) return false;
    const pid_t figlio = fork();
    if (figlio < 0) {
        close(tubo[0]);
        close(tubo[1]);
        return false;
    }
    if (figlio == 0) {
        close(tubo[0]);
        setsid();
        const pid_t nipote = fork();
        if (nipote != 0) _exit(nipote < 0 ? 1 : 0);
        if (cartella == nullptr || chdir(cartella) == 0) execv(argv[0], argv.data());
        const int errore = errno;
        [[maybe_unused]] const ssize_t scritti = write(tubo[1], &errore, sizeof errore);
        _exit(127);
    }
    close(tubo[1]);
    int stato = 0;
    while (waitpid(figlio, &stato, 0) < 0 && errno == EINTR) {
    }
    int errore = 0;
    ssize_t letti = 0;
    do {
        letti = read(tubo[0], &errore, sizeof errore);
    } while (letti < 0 && errno == EINTR);
    close(tubo[0]);
    return WIFEXITED(stato) && WEXITSTATUS(stato) == 0 && letti == 0;
}
#endif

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
#ifdef Q_OS_UNIX
        return AvviaStaccato(program, args, workingFolder);
#else
        QStringList list;
        for (const std::string& a : args) list << Q(a);
        return QProcess::startDetached(Q(program), list, Q(workingFolder));
#endif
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

bool ApplicativoPresente(const std::string& program) {
    if (QFileInfo(Q(program)).isFile()) return true;
    std::string name, ext;
    SplitFileName(program, nullptr, nullptr, &name, &ext);
    MessageBoxAppOk("Applicativo <" + name + ext + "> non presente nella cartella QuarnSistemi.");
    return false;
}

bool AvviaApplicativo(const std::string& program, const std::vector<std::string>& args,
                      const std::string& workingFolder, bool reportMissing) {
    if (reportMissing ? !ApplicativoPresente(program) : !QFileInfo(Q(program)).isFile()) return false;
    return Shell().StartProgram(program, args, workingFolder);
}
