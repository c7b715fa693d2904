/*
 * Installs itself as the shell services while it lives and puts back the previous ones when
 * destroyed, so instances must end in reverse order of creation.
 */
#pragma once
// A shell that records what would leave the program (help pages, documents,
// web addresses, programs started) instead of doing it.
#include <string>
#include <utility>
#include <vector>

#include "platform/Shell.h"

class RecordingShell : public ShellServices {
public:
    RecordingShell() { previous_ = SetShellServices(this); }
    ~RecordingShell() override { SetShellServices(previous_); }
    // Each request is appended to its public list and reported as done, so callers always see
    // success.
    bool OpenHelp(int context, const std::string& page) override {
        helps.push_back({context, page});
        return true;
    }
    bool OpenDocument(const std::string& path) override {
        documents.push_back(path);
        return true;
    }
    bool OpenUrl(const std::string& url) override {
        urls.push_back(url);
        return true;
    }
    bool StartProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::string& folder) override {
        programs.push_back(program);
        // Only the last start's arguments and folder are kept, while programs lists every start.
        arguments = args;
        workingFolder = folder;
        return true;
    }
    std::vector<std::pair<int, std::string>> helps;
    std::vector<std::string> documents, urls, programs, arguments;
    std::string workingFolder;

private:
    ShellServices* previous_ = nullptr;
};
