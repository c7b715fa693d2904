#pragma once
// TQzEdit: a one-line edit bound to one field of a project record. It shows
// the field in the user's display unit, filters the keys typed, and when the
// user leaves the field (or presses Enter, or the dialog goes away) parses,
// range-checks and writes the value back in internal units, then sends the
// data-changed message with its tipomsg bits.
//
// TQzLabel: a label that carries a unit kind; the edits append their unit to
// the caption of the label they name in VLabelAss.
#include <QLabel>
#include <QLineEdit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "core/FixedText.h"
#include "core/Units.h"
#include "platform/DataChangedEvent.h"

// Type of the bound variable.
enum TipoEdit : int { TDOUBLE = 0, TINT = 1, TFLOAT = 2, TSTRING = 3, TCHARP = 4 };
// Notation of the text.
enum TipoNotazione : int { _DECIMALE = 0, _ESPONENZIALE = 1 };

class TQzEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TQzEdit(QWidget* parent = nullptr);
    ~TQzEdit() override;

    // Binding. The type of the pointer sets Vtype. min and max, when given,
    // replace VMinimo and VMassimo at every store. target 1: messages to the
    // main window; 0: to the window that holds the edit.
    void SetVar(double* var, const double* min = nullptr, const double* max = nullptr, int target = 0);
    void SetVar(float* var, const double* min = nullptr, const double* max = nullptr, int target = 0);
    void SetVar(int32_t* var, const double* min = nullptr, const double* max = nullptr, int target = 0);
    void SetVar(std::string* var, int target = 0);
    // A fixed text buffer of `size` bytes (Windows-1252, terminated): the
    // text is limited to size - 1 bytes.
    void SetVar(char* buffer, size_t size, int target = 0);
    template <size_t N>
    void SetVar(FixedText<N>& text, int target = 0) { SetVar(text.bytes.data(), N, target); }
    template <size_t N>
    void SetVar(char (&buffer)[N], int target = 0) { SetVar(buffer, N, target); }

    // Rebinds to another variable of the same type.
    void SetNewInd(double* var);
    void SetNewInd(float* var);
    void SetNewInd(int32_t* var);
    void SetNewInd(std::string* var);
    void SetNewInd(char* buffer, size_t size);

    // Shows the bound variable again after code changed it.
    void Aggiorna();
    // Stores the current text now, as when the user leaves the field
    // (invokable: CommitEdits of the dialogs reaches it by name).
    Q_INVOKABLE void GetValue();
    // Parses, checks, stores and notifies.
    void SetValue(const QString& text);
    // Rewrites the text from the displayed value or the bound text.
    void Update();
    void SetExp(int notation);
    void ChangeNotazione();
    void Setndec(int decimals);
    void SetVmin(double v);
    void SetVmax(double v);
    void SetVuni(TipoUnita kind);
    void SetSposta(int move) { sposta_ = move; }
    // Enables or disables with the program's colours (white / pale grey-blue).
    void SetEnabled(bool enabled);
    // Appends the unit to the caption label.
    void SetLabel();

    // The key filter: true when the character is accepted (it may be
    // replaced: "," and "." become the display separator, "e" becomes "E").
    bool FilterKey(QChar& key) const;

    // Properties (the form sets them before binding).
    TipoEdit Vtype = TDOUBLE;
    TipoNotazione VNotaz = _DECIMALE;
    TipoMsg tipomsg = 0;
    QLabel* VLabelAss = nullptr;
    intptr_t Tag = 0;
    int VNumDec() const { return numDec_; }
    double VMinimo() const { return vMin_; }
    double VMassimo() const { return vMax_; }
    TipoUnita VUnita() const { return vUnita_; }
    bool Bound() const { return var_ != nullptr; }
    // The bound variable (null when unbound).
    const void* Variabile() const { return var_; }
    bool Typed() const { return typed_ != 0; }
    double DisplayValue() const { return display_; }

    // The control's own events, raised after its handling.
    std::function<void(TQzEdit*, QChar&)> OnKeyPress;
    std::function<void(TQzEdit*, int&)> OnKeyDown;
    std::function<void(TQzEdit*)> OnExit, OnEnter, OnChange;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Bind(void* var, TipoEdit type, const double* min, const double* max, int target);
    void Rebind(void* var, TipoEdit type);
    void ToDisplayUnits();
    void TextChanged(const QString& text);
    void DoEnter();
    void DoExit();
    void StoreOnEnter();
    double ToInternal(double display) const;
    double ToDisplay(double internal) const;
    double EntryInternal() const;
    void RangeError();
    void Notify();
    void WriteText(const QString& text);

    int typed_ = 0;
    double display_ = 0;
    double factor_ = 1;
    QString lastText_;
    std::string entryText_;  // string types: the text when the field was entered
    int32_t entryInt_ = 0;
    double entryDouble_ = 0;
    double entryFloat_ = 0;
    double vMin_ = 0;
    double vMax_ = 100;
    TipoUnita vUnita_ = LUNG1;
    int decAtBinding_ = 2;
    int numDec_ = 2;
    int sposta_ = 1;
    void* var_ = nullptr;
    size_t bufSize_ = 0;
    const double* minPtr_ = nullptr;
    const double* maxPtr_ = nullptr;
    int target_ = 0;
    bool updating_ = false;
    bool storing_ = false;
    bool inField_ = false;  // between entering and leaving the field
};

class TQzLabel : public QLabel {
    Q_OBJECT
public:
    explicit TQzLabel(QWidget* parent = nullptr) : QLabel(parent) {}
    TQzLabel(const QString& text, QWidget* parent = nullptr) : QLabel(text, parent) {}

    TipoUnita VUnita = LUNG1;
    // Shows a bound value in the display unit with the decimals (no unit).
    void SetVar(const double* var, int decimals);
    // Appends the unit: form 0 "[unit]", any other form the unit alone.
    // Nothing when bound.
    void SetLabel(int form);

private:
    const double* var_ = nullptr;
};
