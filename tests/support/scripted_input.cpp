/*
 * Hands queued lines to the host through a registered callback, one per call, first in, first out;
 * a null return ends the input.
 */
#include "tests/support/scripted_input.h"

#include "inspect/host_view_core.h"

namespace scene {

ScriptedInput::ScriptedInput() {
    hostClearInput();
    hostSetWholeLineReader(&ScriptedInput::Read, this);
}

ScriptedInput::~ScriptedInput() {
    hostSetWholeLineReader(nullptr, nullptr);
    hostClearInput();
}

ScriptedInput& ScriptedInput::then(const std::string& line, std::function<void()> before) {
    m_lines.push_back({line, std::move(before)});
    return *this;
}

const char* ScriptedInput::Read(void* context) {
    ScriptedInput* self = static_cast<ScriptedInput*>(context);
    if (self->m_lines.empty()) {
        return nullptr;
    }
    // The line leaves the queue before its action runs, so a nested read gets the next one;
    // m_current is set afterwards, or that read would overwrite it.
    Line line = std::move(self->m_lines.front());
    self->m_lines.pop_front();
    if (line.before) {
        line.before();
    }
    self->m_current = std::move(line.text);
    return self->m_current.c_str();
}

} // namespace scene
