/*
 * Splits texts and paths on string_views, and builds the program's folder and the two helper
 * programs' paths. SplitFileName and ProgramFolderOf find the last '/' or '\' by a full scan;
 * CartellaProgramma feeds the running program's path to ProgramFolderOf, and the Percorso
 * functions join its parent folder with fixed subfolders.
 */
#include "platform/PathHelpers.h"

#include <QCoreApplication>

std::vector<std::string> SplitString(std::string_view text, std::string_view delimiter, bool append) {
    std::vector<std::string> pieces;
    // put adds at the end or at the front, so with append clear the pieces come out reversed.
    auto put = [&](std::string_view piece) {
        if (append)
            pieces.emplace_back(piece);
        else
            pieces.insert(pieces.begin(), std::string(piece));
    };
    if (delimiter.empty()) {
        if (!text.empty()) put(text);
        return pieces;
    }
    while (true) {
        size_t at = text.find(delimiter);
        if (at == std::string_view::npos) {
            if (!text.empty()) put(text);
            return pieces;
        }
        put(text.substr(0, at));
        // Skips the delimiter; a text ending in one is left empty and returns with no empty piece.
        // E.g. "a,,b," with "," gives "a", "", "b".
        text.remove_prefix(at + delimiter.size());
        if (text.empty()) return pieces;
    }
}

namespace {
bool IsSep(char c) { return c == '/' || c == '\\'; }
} // namespace

void SplitFileName(std::string_view path, std::string* drive, std::string* folder, std::string* name,
                   std::string* extension) {
    std::string_view d;
    // A leading letter and colon is the drive, removed before the separator search: "C:\a\b.txt"
    // gives "C:", "\a\", "b", ".txt".
    if (path.size() >= 2 && path[1] == ':' &&
        ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'))) {
        d = path.substr(0, 2);
        path.remove_prefix(2);
    }
    size_t lastSep = std::string_view::npos;
    for (size_t i = 0; i < path.size(); ++i)
        if (IsSep(path[i])) lastSep = i;
    std::string_view dir = lastSep == std::string_view::npos ? std::string_view() : path.substr(0, lastSep + 1);
    std::string_view file = lastSep == std::string_view::npos ? path : path.substr(lastSep + 1);
    // Only the last dot starts the extension: "a.tar.gz" gives name "a.tar" and ".gz".
    size_t dot = file.rfind('.');
    std::string_view base = dot == std::string_view::npos ? file : file.substr(0, dot);
    std::string_view ext = dot == std::string_view::npos ? std::string_view() : file.substr(dot);
    if (drive) *drive = d;
    if (folder) *folder = dir;
    if (name) *name = base;
    if (extension) *extension = ext;
}

std::string ProgramFolderOf(std::string_view programFile, bool parent) {
    size_t lastSep = std::string_view::npos;
    for (size_t i = 0; i < programFile.size(); ++i)
        if (IsSep(programFile[i])) lastSep = i;
    if (lastSep == std::string_view::npos) return std::string();
    std::string folder(programFile.substr(0, lastSep));
    if (!parent) return folder;
    // Walks back to the folder's last separator: "/x/y/p" gives "/x/y", then "/x".
    for (size_t i = folder.size(); i-- > 0;)
        if (IsSep(folder[i])) return folder.substr(0, i);
    return std::string();
}

std::string CartellaProgramma(bool parent) {
    std::string exe;
    // Without an application object the path and so the folder are empty.
    if (QCoreApplication::instance())
        exe = QCoreApplication::applicationFilePath().toStdString();
    return ProgramFolderOf(exe, parent);
}

std::string KorbatPathIn(const std::string& parentFolder) {
    return parentFolder + PathSeparator + "ParametriSismici" + PathSeparator + "Korbat" + std::string(ExeSuffix);
}

std::string TrelvoPathIn(const std::string& parentFolder) {
    return parentFolder + PathSeparator + "Trelvoteca" + PathSeparator + "Trelvo" + std::string(ExeSuffix);
}

std::string PercorsoKorbat() { return KorbatPathIn(CartellaProgramma(true)); }
std::string PercorsoTrelvo() { return TrelvoPathIn(CartellaProgramma(true)); }
