// Answer lines for the host's input that may do something first: make the preset
// file unwritable while a dialog is open, run a transparent command at a prompt.
#pragma once
#include <deque>
#include <functional>
#include <string>

namespace scene {

// The host's line reader for as long as it lives; at the end of its lines the
// input ends, so every window still open is closed and nothing hangs.
class ScriptedInput {
public:
    ScriptedInput();
    ~ScriptedInput();
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;

    ScriptedInput& then(const std::string& line, std::function<void()> before = nullptr);
    bool used() const { return m_lines.empty(); }

private:
    // Whole lines, however long, as a user types them.
    static const char* Read(void* context);

    struct Line {
        std::string text;
        std::function<void()> before;
    };
    std::deque<Line> m_lines;
    std::string m_current; // the line handed out last, valid until the next
};

} // namespace scene
