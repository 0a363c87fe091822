/*
 * Gives the host its input lines one at a time, from standard input or a session file, in the
 * host's code page. read is the static entry the host calls. It goes through readLine, which deals
 * with variable queries and transparent commands itself and asks again, and readRaw, which takes
 * pending lines first, then the console, then the bytes of the file. The last line stays in
 * m_line, so the pointer given out holds until the next read.
 */
#include "shell/line_source.h"
#include "inspect/host_view_core.h"
#include "shell/console_text.h"
#include "shell/typed_text.h"
#include "shell/variable_query.h"
#include "inspect/ui_driver.h"
#include "hostapi/cmdline.h"

#include <string>
#include <windows.h>

LineSource::~LineSource() {
    if (m_file && m_file != stdin) {
        fclose(m_file);
    }
}

const char* LineSource::read(void* context) {
    LineSource* self = static_cast<LineSource*>(context);
    std::string line;
    if (!self->readLine(line)) {
        return nullptr;
    }
    self->m_line = std::move(line);
    return self->m_line.c_str();
}

// As on the host's own command line, at any prompt (getvar "CLAYER") prints a
// system variable, and at a command's prompt an apostrophe runs a transparent
// command ('LAYLIST); then the prompt is asked again. Answers to a window are
// neither.
bool LineSource::readLine(std::string& line) {
    for (;;) {
        // Copied before reading, because an echo or an answer prints and may replace the text
        // m_lastOutput points to.
        std::string prompt = m_lastOutput ? *m_lastOutput : std::string();
        if (!readRaw(line)) {
            return false;
        }
        if (hostUiAnswering()) {
            return true;
        }
        if (!answerVariableQuery(line.c_str())) {
            if (line.empty() || line[0] != '\'' || hostCommandDepth() == 0) {
                return true;
            }
            hostRunCommand(line.c_str());
        }
        size_t text = prompt.find_first_not_of('\n');
        acutPrintf("\n%s", text == std::string::npos ? "" : prompt.c_str() + text);
    }
}

bool LineSource::readRaw(std::string& line) {
    if (!m_pending.empty()) {
        line = m_pending.front();
        m_pending.pop_front();
        acutPrintf("%s\n", line.c_str());
        return true;
    }
    if (m_file == stdin) {
        std::string typed;
        bool eof = false;
        if (readConsoleLine(typed, eof)) {
            line = typed;
            return !eof;
        }
    }
    std::string raw;
    // Tells an empty line from the end: a lone newline gives an empty line, and a last line
    // without a newline still counts.
    bool any = false;
    int c;
    while ((c = fgetc(m_file)) != EOF) {
        any = true;
        if (c == '\n') {
            break;
        }
        raw += static_cast<char>(c);
    }
    if (!any) {
        return false;
    }
    if (!raw.empty() && raw.back() == '\r') {
        raw.pop_back();
    }
    line = typedTextFromUtf8(raw);
    if (m_echo) {
        acutPrintf("%s\n", line.c_str());
    }
    return true;
}
