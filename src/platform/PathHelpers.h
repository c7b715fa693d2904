#pragma once
// Splitting texts and file paths, and the folders of the program and of the
// two outside tools. Paths are built with the platform's separator; both '/'
// and '\' are understood when a path is taken apart.
#include <string>
#include <string_view>
#include <vector>

// The platform's path separator.
#ifdef _WIN32
inline constexpr char PathSeparator = '\\';
inline constexpr std::string_view ExeSuffix = ".exe";
#else
inline constexpr char PathSeparator = '/';
inline constexpr std::string_view ExeSuffix = "";
#endif

// The pieces of a text between the delimiters. An empty piece between two
// delimiters is kept, a trailing delimiter adds no empty piece, an empty text
// gives no piece. With append clear the pieces come out in reverse order.
// An empty delimiter gives the text as one piece.
std::vector<std::string> SplitString(std::string_view text, std::string_view delimiter, bool append = true);

// The parts of a path: drive with its colon ("C:"), folder with its leading
// and trailing separator, name, extension with its dot. Null outputs are
// skipped.
void SplitFileName(std::string_view path, std::string* drive, std::string* folder, std::string* name,
                   std::string* extension);

// The folder of a program file without its trailing separator; with parent,
// the folder above it (empty when there is none).
std::string ProgramFolderOf(std::string_view programFile, bool parent);
// The same for the running program.
std::string CartellaProgramma(bool parent = false);

// The outside tools beside the program's folder, from a given folder above
// the program, and for the running program.
std::string KorbatPathIn(const std::string& parentFolder);
std::string TrelvoPathIn(const std::string& parentFolder);
std::string PercorsoKorbat();
std::string PercorsoTrelvo();
