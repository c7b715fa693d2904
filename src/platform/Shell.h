#pragma once
// Help, documents and outside programs. Everything that leaves the program
// goes through one ShellServices object: the desktop's opener for help pages,
// documents and mail addresses, and a process started with an argument list
// (never a command line for a shell) for the outside tools. Tests install a
// double that records the requests.
#include <string>
#include <vector>

class ShellServices {
public:
    virtual ~ShellServices() = default;
    // Opens a help page for a context number. Returns false when it failed.
    virtual bool OpenHelp(int context, const std::string& page) = 0;
    // Opens a file or a folder with the desktop's application for it.
    virtual bool OpenDocument(const std::string& path) = 0;
    // Opens an address (web page, "mailto:").
    virtual bool OpenUrl(const std::string& url) = 0;
    // Starts a program, detached, with its arguments and working folder.
    virtual bool StartProgram(const std::string& program, const std::vector<std::string>& args,
                              const std::string& workingFolder) = 0;
};

// The current services (never null: the desktop ones when none is installed).
ShellServices& Shell();
// Installs services (null restores the desktop ones); returns the previous.
ShellServices* SetShellServices(ShellServices* services);

// Stores the help file path (the main window sets "ZORQ.chm").
void SetHelpFile(const std::string& path);
const std::string& HelpFile();

// The page of a context: the help folder is the help file path without its
// extension ("ZORQ.chm" -> folder "ZORQ", beside the file), the page is
// "<context>.html" in it. A relative path is taken in doc/ beside the
// program, never in the current folder. Empty when no help file is set.
std::string HelpPage(int context);

// Opens the help at a context number. When the page does not exist (or no
// help file is set) tells the user "Guida non disponibile: <page>" and returns
// false.
bool ShowContextHelp(int context);

// Opens a document, a folder or a web address with the desktop's opener. A
// local file that does not exist gives "File inesistente" with its path.
bool ApriDocumento(const std::string& path);
// Opens the mail program on "mailto:" followed by the address.
bool InviaMail(const std::string& address);

// Whether the outside tool `program` exists; when it does not, says
// "Applicativo <name> non presente nella cartella QuarnSistemi." and returns
// false.
bool ApplicativoPresente(const std::string& program);

// Starts an outside tool with an argument list. When the program file does
// not exist it returns false, and with reportMissing set says so as
// ApplicativoPresente does.
bool AvviaApplicativo(const std::string& program, const std::vector<std::string>& args,
                      const std::string& workingFolder = std::string(), bool reportMissing = true);
