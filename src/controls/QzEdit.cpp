/*
 * Binds a QLineEdit to one variable through a void pointer and Vtype, and shows it in display
 * units. Binding reads the variable into display_, converting it with factor_ or the angle
 * conversion, and snapshots the entry values. FilterKey filters what is typed, and TextChanged
 * mirrors it into display_. Leaving the field, Enter, GetValue or destruction runs SetValue, which
 * parses, checks the limits, writes internal units and notifies. typed_ marks a visit in which the
 * user typed, so a field left untouched is never stored; updating_ and storing_ guard against
 * code-written text and re-entry. TQzLabel converts a value once for display and appends unit
 * names.
 */
#include "controls/QzEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <cmath>
#include <cstring>

#include "controls/DisplayText.h"
#include "core/Cp1252.h"
#include "core/DisplayNumber.h"
#include "core/Sinks.h"
#include "platform/ActiveWindow.h"

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }

// The display decimal separator, used by FilterKey to accept and normalise "." and ",".
QString SeparatorQ() { return Q(DecimalSeparator()); }

// The text of a Windows-1252 buffer up to its terminator (never past the end).
std::string BufferText(const char* buf, size_t size) {
    size_t len = 0;
    while (len < size && buf[len] != '\0') ++len;
    return Cp1252ToUtf8(std::string_view(buf, len));
}

// Stores a text in a Windows-1252 buffer, cut to size - 1 bytes and
// terminated; the bytes after the terminator are left as they were.
void StoreBuffer(char* buf, size_t size, const QString& text) {
    if (size == 0) return;
    // Converted to Windows-1252 before cutting, so the limit counts stored bytes: with size 4,
    // "abcdef" stores "abc" and a terminator.
    std::string cp = Utf8ToCp1252(text.toStdString());
    if (cp.size() > size - 1) cp.resize(size - 1);
    std::memcpy(buf, cp.data(), cp.size());
    buf[cp.size()] = '\0';
}

// Only these three types go through unit conversion, parsing and limits; TSTRING and TCHARP do
// not.
bool IsNumeric(TipoEdit t) { return t == TDOUBLE || t == TINT || t == TFLOAT; }

// Sets a field of the control; true when the value changed (the text must then
// be shown again).
template <class T>
bool Cambia(T& campo, T valore) {
    if (campo == valore) return false;
    campo = valore;
    return true;
}
} // namespace

TQzEdit::TQzEdit(QWidget* parent) : QLineEdit(parent) {
    // Shows "0" until a variable is bound; the width is set and the height kept.
    setText("0");
    resize(70, height());
    // Every text change, whether typed or written by code, goes through TextChanged; WriteText
    // marks the code-written ones.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) { TextChanged(t); });
}

TQzEdit::~TQzEdit() {
    // Destroyed with typed text not yet stored, for example when a dialog closes while the field
    // has focus: the last text seen by TextChanged is stored, so the typing is not lost. Nothing
    // is done while a store is running.
    if (var_ && typed_ && !storing_) SetValue(lastText_);
}

// ---- binding ---------------------------------------------------------------

void TQzEdit::Bind(void* var, TipoEdit type, const double* min, const double* max, int target) {
    Vtype = type;
    var_ = var;
    // The current decimals become the count that ToDisplayUnits hands to UnitFactor, which then
    // sets numDec_ for the unit.
    decAtBinding_ = numDec_;
    switch (Vtype) {
    case TDOUBLE: {
        double v = *static_cast<double*>(var_);
        display_ = v;
        // A nonzero double below one unit of the last decimal would show as zero, so exponential
        // notation is chosen: with 2 decimals, 0.003 < 0.01 switches. The test uses the stored
        // value, before the unit conversion below.
        if (v != 0 && std::fabs(v) < std::pow(10.0, -numDec_)) SetExp(1);
        break;
    }
    case TINT: display_ = *static_cast<int32_t*>(var_); break;
    case TFLOAT: display_ = *static_cast<float*>(var_); break;
    default: break;
    }
    ToDisplayUnits();
    // Snapshot of the value at binding. SetValue compares with it to decide whether anything
    // changed, and RangeError and blank input restore it. DoEnter takes it again at each visit.
    entryInt_ = static_cast<int32_t>(std::trunc(display_));
    entryDouble_ = display_;
    entryFloat_ = display_;
    if (Vtype == TSTRING) entryText_ = *static_cast<std::string*>(var_);
    if (Vtype == TCHARP) entryText_ = BufferText(static_cast<char*>(var_), bufSize_);
    // Only the pointers are kept; SetValue reads them at every store, so limits that depend on
    // other fields stay current.
    minPtr_ = min;
    maxPtr_ = max;
    target_ = target;
    Update();
    if (VLabelAss) SetLabel();
}

void TQzEdit::SetVar(double* var, const double* min, const double* max, int target) {
    Bind(var, TDOUBLE, min, max, target);
}
void TQzEdit::SetVar(float* var, const double* min, const double* max, int target) {
    Bind(var, TFLOAT, min, max, target);
}
void TQzEdit::SetVar(int32_t* var, const double* min, const double* max, int target) {
    Bind(var, TINT, min, max, target);
}
void TQzEdit::SetVar(std::string* var, int target) { Bind(var, TSTRING, nullptr, nullptr, target); }
void TQzEdit::SetVar(char* buffer, size_t size, int target) {
    // Set before Bind, which reads the buffer with bufSize_.
    bufSize_ = size;
    // One byte is kept for the terminator, and size 0 gives 0. maxLength is only lowered, never
    // raised. Windows-1252 uses one byte per character, so the character limit matches the byte
    // limit.
    int limit = size > 0 ? static_cast<int>(size - 1) : 0;
    if (maxLength() > limit) setMaxLength(limit);
    Bind(buffer, TCHARP, nullptr, nullptr, target);
}

// The bound value (in display_) from the stored unit to the one shown; the
// unit factor and the decimals are taken afresh.
void TQzEdit::ToDisplayUnits() {
    // Angles go through ConvertAngle, direction 1 being towards the display, and leave factor_ as
    // it was. Every other unit kind refreshes factor_ and numDec_ and divides.
    if (vUnita_ == ANGOLI) {
        if (IsNumeric(Vtype)) ConvertAngle(display_, 1);
    } else {
        factor_ = UnitFactor(vUnita_, &decAtBinding_, &numDec_);
        // Example: with factor_ 1000, a stored 2500 shows as 2.5.
        if (IsNumeric(Vtype)) display_ = display_ / factor_;
    }
}

// Unlike Bind, it keeps the limit pointers, the target and the entry snapshot, makes no notation
// check and leaves the label alone. Only the variable, its type and the shown value change.
void TQzEdit::Rebind(void* var, TipoEdit type) {
    Vtype = type;
    var_ = var;
    decAtBinding_ = numDec_;
    switch (Vtype) {
    case TDOUBLE: display_ = *static_cast<double*>(var_); break;
    case TINT: display_ = *static_cast<int32_t*>(var_); break;
    case TFLOAT: display_ = *static_cast<float*>(var_); break;
    default: break;
    }
    ToDisplayUnits();
    Update();
}

void TQzEdit::SetNewInd(double* var) { Rebind(var, TDOUBLE); }
void TQzEdit::SetNewInd(float* var) { Rebind(var, TFLOAT); }
void TQzEdit::SetNewInd(int32_t* var) { Rebind(var, TINT); }
void TQzEdit::SetNewInd(std::string* var) { Rebind(var, TSTRING); }
// The buffer size is updated before rebinding; maxLength stays as it was.
void TQzEdit::SetNewInd(char* buffer, size_t size) {
    bufSize_ = size;
    Rebind(buffer, TCHARP);
}

// Converts through ToDisplay with the factor_ already held, without asking UnitFactor again. The
// string types need nothing here, since Update reads them straight from the variable.
void TQzEdit::Aggiorna() {
    if (!var_) return;
    switch (Vtype) {
    case TDOUBLE: display_ = ToDisplay(*static_cast<double*>(var_)); break;
    case TINT: display_ = ToDisplay(*static_cast<int32_t*>(var_)); break;
    case TFLOAT: display_ = ToDisplay(*static_cast<float*>(var_)); break;
    default: break;
    }
    Update();
}

// ---- display ---------------------------------------------------------------

void TQzEdit::WriteText(const QString& text) {
    // updating_ makes TextChanged ignore this text, so code-written text never counts as the
    // user's entry; setModified(false) clears Qt's modified flag.
    updating_ = true;
    setText(text);
    setModified(false);
    updating_ = false;
}

void TQzEdit::Update() {
    if (var_) {
        switch (Vtype) {
        case TDOUBLE:
        case TFLOAT:
            // Both notations use numDec_ decimals.
            if (VNotaz == _ESPONENZIALE)
                WriteText(Q(FormatExponentDisplay(display_, numDec_, 2)));
            else
                WriteText(Q(FormatFixedPrecision(display_, 15, numDec_)));
            break;
        // Integers are shown truncated: a display_ of 2.7 coming from a unit factor shows as 2.
        case TINT: WriteText(QString::number(static_cast<long long>(std::trunc(display_)))); break;
        case TSTRING: WriteText(Q(*static_cast<std::string*>(var_))); break;
        case TCHARP: WriteText(Q(BufferText(static_cast<char*>(var_), bufSize_))); break;
        }
    }
    // Repaints even when unbound.
    update();
}

void TQzEdit::SetExp(int notation) {
    // Only floating types have a notation; ints and texts ignore the call.
    if (Vtype != TDOUBLE && Vtype != TFLOAT) return;
    VNotaz = notation ? _ESPONENZIALE : _DECIMALE;
    Update();
}

void TQzEdit::ChangeNotazione() {
    if (Vtype != TDOUBLE && Vtype != TFLOAT) return;
    VNotaz = VNotaz == _DECIMALE ? _ESPONENZIALE : _DECIMALE;
    Update();
}

void TQzEdit::Setndec(int decimals) {
    // Cambia avoids rewriting the text when the value is the same. The limits only matter at the
    // next SetValue, and a new unit kind reaches factor_ only through ToDisplayUnits at the next
    // Bind or Rebind.
    if (Cambia(numDec_, decimals)) Update();
}
void TQzEdit::SetVmin(double v) {
    if (Cambia(vMin_, v)) Update();
}
void TQzEdit::SetVmax(double v) {
    if (Cambia(vMax_, v)) Update();
}
void TQzEdit::SetVuni(TipoUnita kind) {
    if (Cambia(vUnita_, kind)) Update();
}

void TQzEdit::SetEnabled(bool enabled) {
    QPalette pal = palette();
    // Base is white when enabled and pale otherwise. The Disabled group gets the same pale colour,
    // because setEnabled(false) makes Qt paint with that group.
    pal.setColor(QPalette::Base, enabled ? QColor(255, 255, 255) : QColor(230, 240, 240));
    pal.setColor(QPalette::Disabled, QPalette::Base, QColor(230, 240, 240));
    setPalette(pal);
    setEnabled(enabled);
}

void TQzEdit::SetLabel() {
    if (!VLabelAss) return;
    QString caption = VLabelAss->text();
    // A caption containing "Label" is replaced by the unit alone; any other caption gets a space
    // and then the unit. Each call appends again.
    if (caption.contains("Label"))
        caption.clear();
    else
        caption += ' ';
    caption += Q(UnitLabel(vUnita_));
    VLabelAss->setText(caption);
}

// ---- conversions -----------------------------------------------------------

double TQzEdit::ToInternal(double display) const {
    // Reverse of ToDisplay: angles use ConvertAngle direction 0 on the copied parameter, and other
    // units are multiplied by factor_.
    if (vUnita_ == ANGOLI) {
        ConvertAngle(display, 0);
        return display;
    }
    return display * factor_;
}

double TQzEdit::ToDisplay(double internal) const {
    if (vUnita_ == ANGOLI) {
        ConvertAngle(internal, 1);
        return internal;
    }
    return internal / factor_;
}

double TQzEdit::EntryInternal() const {
    switch (Vtype) {
    // The entry value in internal units, truncated for ints and rounded to float precision for
    // floats, so comparisons with the stored variable use the same precision.
    case TINT: return std::trunc(ToInternal(entryInt_));
    case TFLOAT: return static_cast<float>(ToInternal(entryFloat_));
    default: return ToInternal(entryDouble_);
    }
}

// ---- keys and focus --------------------------------------------------------

bool TQzEdit::FilterKey(QChar& key) const {
    // Text types take every character.
    if (Vtype == TSTRING || Vtype == TCHARP) return true;
    // Digits and backspace (code 8) are always accepted.
    if ((key >= '0' && key <= '9') || key == QChar(8)) return true;
    const QString t = text();
    // whole is also true when the text is empty and nothing is selected, since both are empty. So
    // a separator can never be the first character, and a minus on an empty field passes the start
    // test.
    const bool whole = selectedText() == t;
    const bool floating = Vtype == TDOUBLE || Vtype == TFLOAT;
    const bool hasE = t.contains('E', Qt::CaseInsensitive);
    if (floating && (key == 'e' || key == 'E')) {
        // An exponent needs a mantissa: not on an empty field, not when the whole text would be
        // replaced, and only once.
        if (!t.isEmpty() && !(hasSelectedText() && whole) && !hasE) {
            key = 'E';
            return true;
        }
        return false;
    }
    if ((key == '.' || key == ',') && Vtype != TINT) {
        if (whole) return false;
        const QString sep = SeparatorQ();
        if (t.contains(sep) || hasE) return false;
        // Both "." and "," become the display separator: "," typed where the separator is "."
        // inserts ".".
        if (sep.size() == 1) key = sep[0];
        return true;
    }
    if (key == '-') {
        // A leading minus is allowed only when negative values are (vMin_ < 0) and the minus would
        // start the text. For floats it is also allowed right after the exponent letter, which is
        // looked for at the end of the text, not at the cursor.
        if (vMin_ < 0 && (t.isEmpty() || whole)) return true;
        if (floating && !t.isEmpty() && (t.back() == 'E' || t.back() == 'e')) return true;
        return false;
    }
    // Everything else, such as "+" or letters, is refused.
    return false;
}

void TQzEdit::keyPressEvent(QKeyEvent* event) {
    int key = event->key();
    // Key-down part: movement, Delete, Enter.
    if (sposta_ && (key == Qt::Key_Down || key == Qt::Key_Up) && !(event->modifiers() & Qt::AltModifier)) {
        // With sposta_ set, Up and Down move the focus like Tab (Down forward, Up back) unless Alt
        // is held; OnKeyDown gets 0, since the key is already used.
        bool next = key == Qt::Key_Down;
        key = 0;
        focusNextPrevChild(next);
        if (OnKeyDown) OnKeyDown(this, key);
        return;
    }
    // Delete changes the text without passing through FilterKey, so typing is marked here;
    // otherwise a field emptied with Delete would not be stored.
    if (key == Qt::Key_Delete) typed_ = 1;
    if (OnKeyDown) {
        OnKeyDown(this, key);
        // A handler that sets the key to 0 consumes it.
        if (key == 0) return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Stores before the event goes on, so the default button sees the stored value.
        StoreOnEnter();
        QLineEdit::keyPressEvent(event);  // lets the dialog's default button act
        return;
    }

    // Select-all (Ctrl+A) as in every desktop field: typing then replaces.
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }

    // Character part: the filter.
    const QString t = event->text();
    // A Ctrl+letter becomes its control code: Ctrl+C is 3, Ctrl+V is 22.
    const bool control = (event->modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z;
    if (control) {
        QChar code(static_cast<char16_t>(key - Qt::Key_A + 1));
        // Text fields let the handler cancel the code and otherwise pass it on to QLineEdit, so
        // copy and paste work. Numeric fields show the handler a 0 and drop the key, so no Ctrl
        // shortcut such as Ctrl+V reaches the field.
        if (Vtype == TSTRING || Vtype == TCHARP) {
            if (OnKeyPress) OnKeyPress(this, code);
            if (code != QChar(0)) QLineEdit::keyPressEvent(event);
        } else {
            QChar refused(0);
            if (OnKeyPress) OnKeyPress(this, refused);
        }
        return;
    }
    if (key == Qt::Key_Backspace) {
        QChar ch(8);
        // Backspace counts as typing; the handler may cancel it by setting 0.
        typed_ = 1;
        if (OnKeyPress) OnKeyPress(this, ch);
        if (ch != QChar(0)) QLineEdit::keyPressEvent(event);
        return;
    }
    // No printable text (arrows, Home, Tab) or DEL: default handling, and it does not count as
    // typing.
    if (t.isEmpty() || t[0] < QChar(0x20) || t[0] == QChar(0x7F)) {
        QLineEdit::keyPressEvent(event);  // navigation and other keys
        return;
    }
    QChar ch = t[0];
    if (FilterKey(ch)) {
        typed_ = 1;
    } else {
        // A refused character is still reported to OnKeyPress, as 0.
        ch = QChar(0);
    }
    if (OnKeyPress) OnKeyPress(this, ch);
    if (ch != QChar(0)) {
        // Text fields insert the whole event text when it has more than one character and the
        // handler kept the first one; numeric fields insert only the single character, which may
        // have been replaced. insert raises textChanged, so TextChanged follows.
        if (Vtype == TSTRING || Vtype == TCHARP)
            insert(t.size() > 1 && ch == t[0] ? t : QString(ch));
        else
            insert(QString(ch));
    }
}

void TQzEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Back from a context menu or from another window: still the same visit.
    if (inField_) return;
    // Focus coming back from a popup does not start a new visit, so the entry snapshot and typed_
    // survive it.
    DoEnter();
    // Reached by the keyboard: the whole text is selected, so what is typed
    // replaces the value instead of joining it.
    const Qt::FocusReason r = event->reason();
    // A mouse click keeps the cursor where it was clicked.
    if (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason) selectAll();
}

void TQzEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A context menu or another window taking the focus is not leaving the field.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason) return;
    // Any other loss of focus ends the visit.
    DoExit();
}

void TQzEdit::DoEnter() {
    // The snapshot is taken again at each visit, so change detection and restoring compare with
    // the value as it was when the user arrived.
    inField_ = true;
    if (var_) {
        if (Vtype == TSTRING) entryText_ = *static_cast<std::string*>(var_);
        if (Vtype == TCHARP) entryText_ = BufferText(static_cast<char*>(var_), bufSize_);
        entryInt_ = static_cast<int32_t>(std::trunc(display_));
        entryDouble_ = display_;
        entryFloat_ = display_;
    }
    // Typing starts anew: a visit with no typing stores nothing.
    typed_ = 0;
    if (OnEnter) OnEnter(this);
}

void TQzEdit::DoExit() {
    // While SetValue runs, and its message box can take the focus, leaving the field does nothing,
    // so the store is not entered twice.
    if (storing_) return;
    // Whatever leaving the field has to say (a refused value, a dialog's own
    // check on exit) is said on top of the dialog that holds the edit.
    const ProprietarioMessaggi proprietario(this);
    inField_ = false;
    if (var_) {
        // Only text the user typed is stored. Update then rewrites it formatted: "3" shows as
        // "3.00" with 2 decimals, and after a refusal the entry value comes back.
        if (typed_) SetValue(text());
        typed_ = 0;
        Update();
    }
    if (OnExit) OnExit(this);
}

void TQzEdit::StoreOnEnter() {
    // The same store as on exit, but the focus stays and inField_ is unchanged. typed_ is cleared,
    // so leaving afterwards stores nothing more unless typing resumes.
    if (!var_ || !typed_ || storing_) return;
    const ProprietarioMessaggi proprietario(this);
    SetValue(text());
    typed_ = 0;
    Update();
}

void TQzEdit::TextChanged(const QString& t) {
    // Only typed text of a bound field counts. Empty text and a lone "-" are the start of an entry
    // and leave the values alone.
    if (!updating_ && typed_ && var_ && !t.isEmpty() && t != "-") {
        const std::string s = t.toStdString();
        switch (Vtype) {
        case TDOUBLE:
        case TFLOAT: {
            double v;
            // Numbers follow the typing in display_ only; the variable waits for SetValue. Text
            // that does not parse leaves display_ as it was.
            if (ParseDisplayDouble(s, v)) display_ = v;
            break;
        }
        case TINT: {
            int32_t v;
            if (ParseDisplayInt(s, v)) display_ = v;
            break;
        }
        // Text variables are written at each change; SetValue later compares them with entryText_
        // to decide whether to send the message.
        case TSTRING: *static_cast<std::string*>(var_) = s; break;
        case TCHARP: StoreBuffer(static_cast<char*>(var_), bufSize_, t); break;
        }
    }
    // Kept for every change, so the destructor can store the last text.
    lastText_ = t;
    // OnChange runs for code-written text too.
    if (OnChange) OnChange(this);
}

// ---- store -----------------------------------------------------------------

void TQzEdit::GetValue() {
    // Unlike leaving the field, this stores even when nothing was typed. In fixed notation the
    // shown text is within the tolerance of the entry, so a double keeps its full precision:
    // "1.23" over an entry of 1.2345 with 2 decimals writes nothing.
    if (var_) SetValue(text());
}

void TQzEdit::RangeError() {
    // The box belongs to the dialog that holds the edit, on top of it.
    const ProprietarioMessaggi proprietario(this);
    // The limits are those read by the last SetValue, shown as held in vMin_ and vMax_.
    ShowMessage("Valore fuori dai limiti ammessi [" + FormatFixedPrecision(vMin_, 12, 1, OltreCifre::Esponente) + ".." +
                FormatFixedPrecision(vMax_, 12, 1, OltreCifre::Esponente) + "]");
    // The shown value goes back to the one from when the field was entered.
    switch (Vtype) {
    case TINT: display_ = entryInt_; break;
    case TFLOAT: display_ = entryFloat_; break;
    default: display_ = entryDouble_; break;
    }
    Update();
}

void TQzEdit::Notify() {
    // A zero tipomsg means no message.
    if (tipomsg == 0) return;
    SendControlMessage(this, tipomsg, Tag, target_);
}

void TQzEdit::SetValue(const QString& t) {
    // storing_ blocks re-entry from focus events while the message box is up, and from the
    // destructor.
    if (!var_ || storing_) return;
    storing_ = true;
    // A typed value that rounds to the shown one is no change; one unit of the
    // last shown decimal is (half a unit, so 0 -> 0.001 with three decimals is
    // stored whatever the rounding of the difference).
    const double tolerance = (numDec_ == 0 || VNotaz == _ESPONENZIALE) ? 0.0 : 0.5 * std::pow(10.0, -numDec_);
    bool rangeError = false;
    bool changed = false;
    const std::string s = t.toStdString();
    // Empty text or a lone minus means no value: the entry value is put back, without a message.
    const bool blank = t.isEmpty() || t == "-";

    switch (Vtype) {
    case TSTRING: {
        auto* str = static_cast<std::string*>(var_);
        *str = s;
        // Compared with the text at entering the field, so typing a change and then undoing it
        // sends nothing.
        changed = *str != entryText_;
        entryText_ = *str;
        break;
    }
    case TCHARP: {
        auto* buf = static_cast<char*>(var_);
        StoreBuffer(buf, bufSize_, t);
        // The buffer is read back, so a text that differs only past the cut counts as unchanged.
        changed = BufferText(buf, bufSize_) != entryText_;
        entryText_ = BufferText(buf, bufSize_);
        break;
    }
    default: break;
    }
    // Limits are read at every store from the bound pointers, in internal units.
    if (minPtr_) vMin_ = *minPtr_;
    if (maxPtr_) vMax_ = *maxPtr_;

    if (Vtype == TINT) {
        auto* var = static_cast<int32_t*>(var_);
        int32_t typed = 0;
        double v = 0;
        bool parsed = !blank && ParseDisplayInt(s, typed);
        // Ints are typed in display units and compared in internal ones: with factor_ 10, "3"
        // becomes 30 and is checked against vMin_ and vMax_.
        if (parsed) v = std::trunc(ToInternal(typed));
        // Text that is no integer is refused like a value out of range.
        if (!blank && !parsed) rangeError = true;
        if (parsed && (v < vMin_ || v > vMax_)) rangeError = true;
        if (parsed && !rangeError) {
            *var = static_cast<int32_t>(v);
            // Compared with the entry before entryInt_ takes the new value; reversing the order
            // would always report no change.
            changed = v != EntryInternal();
            display_ = typed;
            entryInt_ = static_cast<int32_t>(std::trunc(display_));
        } else {
            *var = static_cast<int32_t>(EntryInternal());
        }
    } else if (Vtype == TDOUBLE || Vtype == TFLOAT) {
        double typedValue = 0;
        bool parsed = !blank && ParseDisplayDouble(s, typedValue);
        if (!blank && !parsed) {
            rangeError = true;  // text that is no number: treated as a value out of range
        } else if (Vtype == TDOUBLE) {
            auto* var = static_cast<double*>(var_);
            // display_ takes the typed value even if it is later refused; RangeError then puts it
            // back.
            if (parsed) display_ = typedValue;
            if (blank) {
                *var = EntryInternal();
            } else if (std::fabs(display_ - entryDouble_) > tolerance) {
                // Reached only when the typed value differs from the entry by more than the
                // tolerance.
                double c = ToInternal(display_);
                if (c < vMin_ || c > vMax_) {
                    rangeError = true;
                } else {
                    *var = c;
                    changed = c != EntryInternal();
                    entryDouble_ = display_;
                }
            }
        } else {
            auto* var = static_cast<float*>(var_);
            if (blank) {
                *var = static_cast<float>(EntryInternal());
            } else {
                display_ = typedValue;
                double c = ToInternal(display_);
                float cf = static_cast<float>(c);
                // A double within the limits can still overflow a float: 1e39 becomes infinite and
                // is refused.
                if (c < vMin_ || c > vMax_ || !std::isfinite(cf)) {
                    rangeError = true;
                } else {
                    *var = cf;
                    changed = cf != static_cast<float>(EntryInternal());
                    entryFloat_ = display_;
                }
            }
        }
        // Any refusal leaves the variable at its entry value.
        if (rangeError) {
            if (Vtype == TDOUBLE)
                *static_cast<double*>(var_) = EntryInternal();
            else
                *static_cast<float*>(var_) = static_cast<float>(EntryInternal());
        }
    }
    // The message box appears before storing_ is cleared. A refused or unchanged value sends
    // nothing.
    if (rangeError) RangeError();
    if (changed && !rangeError) Notify();
    storing_ = false;
}

// ---- label -----------------------------------------------------------------

namespace {
std::string BaseName(DisplayUnitPos pos) {
    // The unit list for the position, and the index of the chosen unit in it; an index outside the
    // names gives an empty name.
    auto names = UnitNames(DisplayUnitList(pos));
    int i = DisplayUnitIndex[pos];
    if (i < 0 || i >= static_cast<int>(names.size())) return std::string();
    return std::string(names[static_cast<size_t>(i)]);
}
} // namespace

void TQzLabel::SetVar(const double* var, int decimals) {
    var_ = var;
    // A null pointer shows 0. The value is converted once; var_ is kept but never read again, and
    // from then on SetLabel does nothing.
    double v = var ? *var : 0.0;
    int dec = decimals;
    if (VUnita == ANGOLI) {
        ConvertAngle(v, 1);
    } else {
        int in = decimals;
        // UnitFactor gives the factor, and through dec the decimals for the unit, starting from
        // the decimals asked.
        v = v / UnitFactor(VUnita, &in, &dec);
    }
    setText(Q(FormatFixedPrecision(v, 15, dec)));
}

void TQzLabel::SetLabel(int form) {
    if (var_) return;
    std::string unit;
    switch (VUnita) {
    case LUNG1: unit = BaseName(DU_L1); break;
    case LUNG2: unit = BaseName(DU_L2); break;
    case LUNG3: unit = BaseName(DU_L3); break;
    case FORZA1: unit = BaseName(DU_F1); break;
    case FORZA2: unit = BaseName(DU_F2); break;
    case PRESS1: unit = BaseName(DU_P1); break;
    case PRESS2: unit = BaseName(DU_P2); break;
    case ANGOLI: unit = BaseName(DU_ANG); break;
    // Compound units join base names: with force name F and length name L, QLINEARE gives "F/L",
    // QAREA "F/Lq" and MOMENTO "FL". The cases using DU_L2 add "^4" or "^3".
    case QLINEARE: unit = BaseName(DU_F1) + "/" + BaseName(DU_L1); break;
    case QAREA: unit = BaseName(DU_F1) + "/" + BaseName(DU_L1) + "q"; break;
    case MOMENTO: unit = BaseName(DU_F1) + BaseName(DU_L1); break;
    case PESO: unit = BaseName(DU_F1) + "/" + BaseName(DU_L1) + "c"; break;
    case AREA: unit = BaseName(DU_L1) + "q"; break;
    case VOLUME: unit = BaseName(DU_L1) + "c"; break;
    case INERZIA: unit = BaseName(DU_L2) + "^4"; break;
    case WRES: unit = BaseName(DU_L2) + "^3"; break;
    default: return;  // UDIM, RIG_ASS, RIG_ROT, WINKLER, AREA1: unchanged
    }
    // Appended to the current caption, so each call adds the unit again; form 0 puts it in
    // brackets.
    setText(text() + (form == 0 ? Q("[" + unit + "]") : Q(unit)));
}
