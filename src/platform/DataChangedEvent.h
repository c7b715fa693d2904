#pragma once
// The data-changed message: every edit of project data ends in one event sent
// synchronously to the main window, carrying a set of bits that tell it what
// to do (redraw, mark modified, discard results, rebuild the pile envelope)
// and the tag of the control that sent it.
#include <QEvent>
#include <cstdint>
#include <initializer_list>

class QObject;
class QWidget;

// Elements of a message set: bit numbers of the event's bits.
enum tpm : int {
    MSG_GRAPH = 0,          // 1: graphics window reset after a data change
    MSG_DATACNG = 1,        // 2: project modified
    MSG_AZZERAANA = 2,      // 4: results discarded, result windows closed
    MSG_AZZERAARM = 3,      // 8: travels with the message, not acted on
    MSG_AZZERAMODELLO = 4,  // 16: pile-group envelope rebuilt
};

// A set of tpm elements held in one byte (bit n = element n), the tipomsg of
// the bound controls.
using TipoMsg = uint8_t;

constexpr TipoMsg MsgSet(std::initializer_list<tpm> elements) {
    TipoMsg s = 0;
    for (tpm e : elements) s = static_cast<TipoMsg>(s | (1u << e));
    return s;
}
// The bit of one element (MSG_DATACNG -> 2).
constexpr int MsgBit(tpm e) { return 1 << e; }

// The usual sets sent by commands.
inline constexpr int MsgTutti = 31;          // every bit
inline constexpr int MsgGraficaDatiAna = 7;  // graph, modified, results discarded
inline constexpr int MsgGraficaDati = 3;     // graph, modified

// The custom event type of the message.
inline constexpr QEvent::Type DataChangedEventType = static_cast<QEvent::Type>(1425);

class DataChangedEvent : public QEvent {
public:
    DataChangedEvent(int wParam, intptr_t lParam) : QEvent(DataChangedEventType), wParam_(wParam), lParam_(lParam) {}
    // The bits (MSG_GRAPH = 1 ... MSG_AZZERAMODELLO = 16).
    int WParam() const { return wParam_; }
    // The sender's tag (0 from commands).
    intptr_t LParam() const { return lParam_; }
    bool Has(tpm e) const { return (wParam_ & MsgBit(e)) != 0; }

private:
    int wParam_;
    intptr_t lParam_;
};

// The main window registers itself as the receiver of messages with target 1;
// null unregisters. Returns the previous receiver.
QObject* SetDataChangedReceiver(QObject* receiver);
QObject* DataChangedReceiver();

// Sends the message synchronously: to the registered main window (returns false
// when none is registered).
bool SendDataChanged(int wParam, intptr_t lParam = 0);

// Sends the message of a bound control: the set limited to its first four
// bits (MSG_AZZERAMODELLO never travels from a control); nothing when the set
// is empty. target 1: the main window; 0: the window that contains the
// control, when it is not the control itself. Returns whether it was sent.
bool SendControlMessage(QWidget* control, TipoMsg tipomsg, intptr_t tag, int target);
