#pragma once
// The standard dialogs that pick a file, a colour or a font. Every window asks
// through the current DialogServices, so a test can install a double that
// answers at once instead of opening a modal window.
#include <string>

#include "core/DrawDevice.h"
#include "platform/QzFont.h"

class QWidget;

class DialogServices {
public:
    virtual ~DialogServices() = default;
    // The open-file dialog: title, filter ("*.txt" or "Testo|*.txt|Tutti|*.*").
    // The chosen path (UTF-8), or an empty text when the user cancelled.
    virtual std::string ApriFile(QWidget* parent, const std::string& title, const std::string& filter) = 0;
    // The save-file dialog: title, filter, default extension without the dot
    // ("zrq"; empty: none), initial file name. It asks before replacing an
    // existing file. The chosen path (UTF-8), or an empty text when cancelled.
    // A double that does not answer it cancels.
    virtual std::string SalvaFile(QWidget* parent, const std::string& title, const std::string& filter,
                                  const std::string& extension, const std::string& fileName) {
        (void)parent;
        (void)title;
        (void)filter;
        (void)extension;
        (void)fileName;
        return std::string();
    }
    // The save-file dialog opened in `folder` (empty: the usual one), that
    // also tells which filter was selected (0-based, in `filterIndex`). No
    // extension is added. The chosen path, or an empty text when cancelled.
    // A double that does not answer it answers as SalvaFile with filter 0.
    virtual std::string SalvaFileInCartella(QWidget* parent, const std::string& title, const std::string& filter,
                                            const std::string& folder, int& filterIndex) {
        filterIndex = 0;
        return SalvaFile(parent, title, filter, std::string(), folder);
    }
    // The colour dialog preset with `colour` (0x00BBGGRR). False when cancelled;
    // otherwise the chosen colour in `colour`.
    virtual bool ScegliColore(QWidget* parent, TColor& colour) = 0;
    // The font dialog preset with `font` (face, size, style). False when
    // cancelled; otherwise the chosen face, size and style in `font`, its
    // colour and escapement kept. A double that does not answer it cancels.
    virtual bool ScegliFont(QWidget* parent, QzFont& font) {
        (void)parent;
        (void)font;
        return false;
    }
};

// The folder the file dialogs open in: the folder of the last file chosen in
// any of them, or the one set here for the project (a folder, or a file whose
// folder is meant); the home folder before either.
void SetCartellaDialoghi(const std::string& cartella);
std::string CartellaDialoghi();

// The current services (never null: the Qt dialogs when none is installed).
DialogServices& Dialoghi();
// Installs services (null restores the Qt dialogs); returns the previous.
DialogServices* SetDialogServices(DialogServices* services);
