#pragma once
// A stand-in main window: registers itself as the receiver of the
// data-changed message and records every message it gets.
#include <QObject>
#include <vector>

#include "platform/DataChangedEvent.h"

class DataChangedRecorder : public QObject {
public:
    struct Message {
        int wParam;
        intptr_t lParam;
    };
    DataChangedRecorder() { previous_ = SetDataChangedReceiver(this); }
    ~DataChangedRecorder() override { SetDataChangedReceiver(previous_); }

    bool event(QEvent* e) override {
        if (e->type() == DataChangedEventType) {
            auto* m = static_cast<DataChangedEvent*>(e);
            messages.push_back({m->WParam(), m->LParam()});
            return true;
        }
        return QObject::event(e);
    }
    std::vector<Message> messages;
    // The first word of each message received, in order.
    std::vector<int> Sent() const {
        std::vector<int> v;
        for (const auto& m : messages) v.push_back(m.wParam);
        return v;
    }

private:
    QObject* previous_ = nullptr;
};

// A form that records the messages sent to it (target 0).
#include <QWidget>
class RecordingForm : public QWidget {
public:
    bool event(QEvent* e) override {
        if (e->type() == DataChangedEventType) {
            auto* m = static_cast<DataChangedEvent*>(e);
            messages.push_back({m->WParam(), m->LParam()});
            return true;
        }
        return QWidget::event(e);
    }
    std::vector<DataChangedRecorder::Message> messages;
};
