#include "tests/support/scripted_input.h"

#include "inspect/host_view_core.h"

#include <string.h>

namespace scene {

ScriptedInput::ScriptedInput() {
    hostClearInput();
    hostSetLineReader(&ScriptedInput::Read, this);
}

ScriptedInput::~ScriptedInput() {
    hostSetLineReader(nullptr, nullptr);
    hostClearInput();
}

ScriptedInput& ScriptedInput::then(const std::string& line, std::function<void()> before) {
    m_lines.push_back({line, std::move(before)});
    return *this;
}

bool ScriptedInput::Read(char* buffer, int size, void* context) {
    ScriptedInput* self = static_cast<ScriptedInput*>(context);
    if (self->m_lines.empty() || size <= 0) {
        return false;
    }
    Line line = std::move(self->m_lines.front());
    self->m_lines.pop_front();
    if (line.before) {
        line.before();
    }
    strncpy(buffer, line.text.c_str(), size_t(size) - 1);
    buffer[size - 1] = '\0';
    return true;
}

} // namespace scene
