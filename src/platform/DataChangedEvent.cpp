/*
 * Delivers the data-changed event synchronously through QCoreApplication::sendEvent, either to the
 * one receiver registered here or to the top-level window that contains a control. The receiver is
 * held in a QPointer, which clears itself when that object is destroyed, so a later send returns
 * false and never reaches a deleted window.
 */
#include "platform/DataChangedEvent.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace {
QPointer<QObject>& Receiver() {
    static QPointer<QObject> receiver;
    return receiver;
}
} // namespace

QObject* SetDataChangedReceiver(QObject* receiver) {
    QObject* previous = Receiver().data();
    Receiver() = receiver;
    return previous;
}

QObject* DataChangedReceiver() { return Receiver().data(); }

bool SendDataChanged(int wParam, intptr_t lParam) {
    QObject* target = Receiver().data();
    if (!target) return false;
    DataChangedEvent event(wParam, lParam);
    QCoreApplication::sendEvent(target, &event);
    return true;
}

bool SendControlMessage(QWidget* control, TipoMsg tipomsg, intptr_t tag, int target) {
    int bits = tipomsg & 0x0F;
    // Only a set with no bits at all is refused here; a set that has bits is sent after being cut
    // to its low four bits.
    if (tipomsg == 0) return false;
    if (target == 1) return SendDataChanged(bits, tag);
    if (!control) return false;
    QWidget* form = control->window();
    // A control that is itself a top-level window has no containing form to notify.
    if (!form || form == control) return false;
    DataChangedEvent event(bits, tag);
    QCoreApplication::sendEvent(form, &event);
    return true;
}
