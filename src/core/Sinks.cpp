/*
 * Keeps the current message, stop and progress sinks as global pointers that start at built-in
 * defaults. The defaults print messages, never ask to stop and ignore progress; the Set functions
 * swap in replacements.
 */
#include "core/Sinks.h"

#include <cstdio>

namespace {

class DefaultMessageSink : public MessageSink {
public:
    int MessageBox(const std::string& text, int flags, const std::string& caption) override {
        std::fprintf(stderr, "%s%s%s\n", caption.c_str(), caption.empty() ? "" : ": ", text.c_str());
        // The low four bits hold the button set: MB_YESNO | MB_ICONQUESTION is 0x24, which gives
        // buttons 4 and the answer IDYES.
        int buttons = flags & 0x0F;
        return (buttons == MB_YESNO || buttons == MB_YESNOCANCEL) ? IDYES : IDOK;
    }
};

class DefaultStopSink : public StopSink {
public:
    void Show(const std::string&) override {}
    void SetCaption(const std::string&) override {}
    int Poll() override { return 0; }
    void Close() override {}
};

class DefaultProgressSink : public ProgressSink {
public:
    void Show(int) override {}
    void Step(int) override {}
    void Hide() override {}
};

DefaultMessageSink gDefaultMessages;
DefaultStopSink gDefaultStop;
DefaultProgressSink gDefaultProgress;
MessageSink* gMessages = &gDefaultMessages;
StopSink* gStop = &gDefaultStop;
ProgressSink* gProgress = &gDefaultProgress;

template <typename T, typename D>
T* Swap(T*& slot, T* sink, D& fallback) {
    T* old = slot;
    slot = sink ? sink : &fallback;
    // Null stands for the default in both directions, so passing the returned pointer back
    // restores whatever was installed before.
    return old == &fallback ? nullptr : old;
}

} // namespace

MessageSink& Messages() { return *gMessages; }
StopSink& Stopper() { return *gStop; }
ProgressSink& Progress() { return *gProgress; }

MessageSink* SetMessageSink(MessageSink* sink) { return Swap(gMessages, sink, gDefaultMessages); }
StopSink* SetStopSink(StopSink* sink) { return Swap(gStop, sink, gDefaultStop); }
ProgressSink* SetProgressSink(ProgressSink* sink) { return Swap(gProgress, sink, gDefaultProgress); }
