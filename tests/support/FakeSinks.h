#pragma once
// Scripted stand-ins for the message, stop and progress sinks. Constructing
// one installs it; destroying it restores the previous sink.
#include <deque>
#include <string>
#include <vector>

#include "core/Sinks.h"

struct AskedMessage {
    std::string text;
    int flags = 0;
    std::string caption;
};

class ScriptedMessageSink : public MessageSink {
public:
    ScriptedMessageSink();
    ~ScriptedMessageSink() override;

    int MessageBox(const std::string& text, int flags, const std::string& caption) override;

    // Answers given in order; when none is left: IDYES for questions, IDOK else.
    void Answer(int answer) { answers.push_back(answer); }

    std::vector<AskedMessage> asked;
    std::deque<int> answers;

    bool Saw(const std::string& fragment) const;
    std::string Texts() const;

private:
    MessageSink* previous_;
};

class ScriptedStopSink : public StopSink {
public:
    ScriptedStopSink();
    ~ScriptedStopSink() override;

    void Show(const std::string& caption) override { shown = true; captions.push_back(caption); }
    void SetCaption(const std::string& caption) override { captions.push_back(caption); }
    // Returns 1 from poll number stopAt on (counting from 1); 0 before. stopAt 0: never.
    int Poll() override { ++polls; return (stopAt > 0 && polls >= stopAt) ? 1 : 0; }
    void Close() override { closed = true; }
    // A cleared stop: the later polls go on.
    void Azzera() override { stopAt = 0; ++azzeramenti; }

    int stopAt = 0;
    int azzeramenti = 0;
    int polls = 0;
    bool shown = false;
    bool closed = false;
    std::vector<std::string> captions;

private:
    StopSink* previous_;
};

class RecordingProgressSink : public ProgressSink {
public:
    RecordingProgressSink();
    ~RecordingProgressSink() override;
    void Show(int maximum) override { shown = true; max = maximum; }
    void Step(int position) override { steps.push_back(position); }
    void Hide() override { hidden = true; }
    bool shown = false, hidden = false;
    int max = 0;
    std::vector<int> steps;

private:
    ProgressSink* previous_;
};
