/*
 * Each fake registers itself as the current sink when built and puts back the sink it replaced
 * when destroyed, so fakes nested in one scope unwind in reverse order. The message fake records
 * every box and answers from its queue.
 */
#include "support/FakeSinks.h"

ScriptedMessageSink::ScriptedMessageSink() : previous_(SetMessageSink(this)) {}
ScriptedMessageSink::~ScriptedMessageSink() { SetMessageSink(previous_); }

// Every call is recorded before it is answered, so `asked` also holds the boxes answered by
// default.
int ScriptedMessageSink::MessageBox(const std::string& text, int flags, const std::string& caption) {
    asked.push_back({text, flags, caption});
    if (!answers.empty()) {
        int a = answers.front();
        answers.pop_front();
        return a;
    }
    // The low four bits of `flags` choose the buttons: a yes/no box, with or without cancel, gets
    // IDYES, and any other box gets IDOK.
    int buttons = flags & 0x0F;
    return (buttons == MB_YESNO || buttons == MB_YESNOCANCEL) ? IDYES : IDOK;
}

bool ScriptedMessageSink::Saw(const std::string& fragment) const {
    for (const auto& m : asked)
        if (m.text.find(fragment) != std::string::npos) return true;
    return false;
}

std::string ScriptedMessageSink::Texts() const {
    std::string all;
    for (const auto& m : asked) all += m.text + "\n";
    return all;
}

ScriptedStopSink::ScriptedStopSink() : previous_(SetStopSink(this)) {}
ScriptedStopSink::~ScriptedStopSink() { SetStopSink(previous_); }

RecordingProgressSink::RecordingProgressSink() : previous_(SetProgressSink(this)) {}
RecordingProgressSink::~RecordingProgressSink() { SetProgressSink(previous_); }
