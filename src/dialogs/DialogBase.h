#pragma once
// What every data-entry dialog of the program shares.
//
// Modal dialogs (a soil, a layer's details, the water table, the options)
// edit their records in place through bound controls; the caller keeps a
// copy and puts it back on Annulla (controls/DialogConvention.h). Here the
// dialog side: "Accetta" (default button, accepts) and "Annulla" (Esc,
// rejects; the close box counts as Annulla), the close query that first
// stores what is still typed in the edits and then runs the dialog's own
// checks (a failed check keeps the dialog open), "Help" on a context number.
//
// Modeless table windows (soils, stratigraphy, SPT and CPT tables) apply
// and announce every change at once; they stay on top, open centred on the
// screen, free themselves on close and exist once each (controls/OpenWindows.h).
#include <QDialog>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "controls/ControlFields.h"
#include "controls/DialogConvention.h"
#include "controls/QzEdit.h"
#include "core/BinaryIO.h"
#include "core/Units.h"
#include "model/ValueRange.h"

class QPushButton;
class QHBoxLayout;
class QGridLayout;
class QLabel;
class QzGrid;

// Shows a modal dialog and returns its result (QDialog::Accepted for
// "Accetta", QDialog::Rejected for "Annulla" or the close box). The program
// runs exec(); a test installs a script that drives the dialog and returns.
using EsecutoreModale = std::function<int(QDialog&)>;
int EseguiModale(QDialog& dialog);
// Installs a script (empty restores exec()); returns the previous one.
EsecutoreModale SetEsecutoreModale(EsecutoreModale esecutore);

// Stores the text still being typed in the bound edits of a form (every
// edit inside it, at any depth). Edits the user has not typed in are left
// alone, so a value shown with fewer decimals than it holds is never cut.
void ConfermaEditDigitati(QWidget* form);

class TDialogoModale : public QDialog {
    Q_OBJECT
public:
    // helpContext < 0: no "Help" button.
    TDialogoModale(QWidget* owner, const QString& caption, int helpContext);

    QPushButton* btAccetta = nullptr;
    QPushButton* btAnnulla = nullptr;
    QPushButton* btHelp = nullptr;  // null without help

    // Whether the last close query refused to close (the dialog stays open).
    bool Trattenuto() const { return trattenuto_; }

protected:
    // The row of buttons, "Accetta", "Annulla" and "Help" when there is a
    // help context; Accetta is the default button unless told otherwise.
    QHBoxLayout* Pulsanti(bool accettaDefault = true);
    // The dialog's checks in its close query, after the typed text is
    // stored; false keeps the dialog open.
    virtual bool ChiusuraConsentita() { return true; }
    void done(int r) override;
    void keyPressEvent(QKeyEvent* e) override;
    // Esc answers "Annulla" (true by default).
    bool escAnnulla_ = true;

private:
    int helpContext_;
    bool trattenuto_ = false;
};

class TFinestraTabella : public QWidget {
    Q_OBJECT
public:
    TFinestraTabella(QWidget* owner, const QString& caption, int helpContext);
    int HelpContext() const { return helpContext_; }

protected:
    // Centres the window on the screen (after its layout is set).
    void Centra();
    void HelpClick();

private:
    int helpContext_;
};

// A bound numeric edit with its caption, put in a grid layout at (row, col)
// (caption) and (row, col + 1) (edit). Unit kind, limits (internal units)
// and decimals are set before binding, as the binding converts them.
TQzEdit* EditNumerico(QWidget* parent, QGridLayout* layout, int row, int col, const QString& caption,
                      TipoUnita unit, double minimum, double maximum, int decimals = 2);
// The same edit bound to a double (target: the main window, no message).
TQzEdit* EditDouble(QWidget* parent, QGridLayout* layout, int row, int col, const QString& caption,
                    double* var, TipoUnita unit, double minimum, double maximum, int decimals = 2);

// The same edits with the unit kind and the range of a field of a record
// (model/ValueRange.h): the edit remembers the field (controls/ControlFields.h
// CampoEdit).
TQzEdit* EditNumerico(QWidget* parent, QGridLayout* layout, int row, int col, const QString& caption,
                      const CampoLimitato& campo, int decimals = 2);
TQzEdit* EditDouble(QWidget* parent, QGridLayout* layout, int row, int col, const QString& caption, double* var,
                    const CampoLimitato& campo, int decimals = 2);

// The fonts of the tables: Arial 8 bold headers, Arial `size` cells.
void FontTabella(QzGrid* grid, int size = 8);

// Values of the soil panels and lists: the value in the display unit with its
// decimals.
QString Valore(double internal, TipoUnita unit, int decimals);

// The byte image of a record (its file form), for the caller's copy.
template <class T>
std::vector<uint8_t> ImmagineRecord(const T& r) {
    BinaryWriter w;
    r.Write(w);
    return w.Take();
}
// The caller's copy of a record, compared byte by byte.
template <class T>
CopiaRecord CopiaImmagine(T& live) {
    return Copia(live, [](const T& a, const T& b) { return ImmagineRecord(a) == ImmagineRecord(b); });
}
