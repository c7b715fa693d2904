#pragma once
// A stand-in for the file, colour and font dialogs: answers from a script and
// records what was asked. Constructing one installs it; destroying it
// restores the previous services.
#include <deque>
#include <string>
#include <vector>

#include "platform/FileDialogs.h"

class ScriptedDialogs : public DialogServices {
public:
    ScriptedDialogs() { previous_ = SetDialogServices(this); }
    ~ScriptedDialogs() override { SetDialogServices(previous_); }

    std::string ApriFile(QWidget*, const std::string& title, const std::string& filter) override {
        titles.push_back(title);
        filters.push_back(filter);
        if (files.empty()) return std::string();
        std::string f = files.front();
        files.pop_front();
        return f;
    }
    std::string SalvaFile(QWidget*, const std::string& title, const std::string& filter,
                          const std::string& extension, const std::string& fileName) override {
        titles.push_back(title);
        filters.push_back(filter);
        saveExtensions.push_back(extension);
        saveNames.push_back(fileName);
        if (files.empty()) return std::string();
        std::string f = files.front();
        files.pop_front();
        return f;
    }
    bool ScegliColore(QWidget*, TColor& colour) override {
        ++colourAsks;
        if (colours.empty()) return false;
        colour = colours.front();
        colours.pop_front();
        return true;
    }

    bool ScegliFont(QWidget*, QzFont& font) override {
        ++fontAsks;
        fontsShown.push_back(font);
        if (fonts.empty()) return false;
        font = fonts.front();
        fonts.pop_front();
        return true;
    }

    std::deque<std::string> files;  // an empty text: the dialog cancelled
    std::deque<TColor> colours;     // none left: the colour dialog cancelled
    std::vector<std::string> titles, filters;      // every file dialog, open or save
    std::vector<std::string> saveExtensions, saveNames;  // the save dialogs
    int colourAsks = 0;
    std::deque<QzFont> fonts;        // none left: the font dialog cancelled
    std::vector<QzFont> fontsShown;  // the font each opening was preset with
    int fontAsks = 0;

private:
    DialogServices* previous_ = nullptr;
};
