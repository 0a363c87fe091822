#include "shell/line_source.h"
#include "inspect/host_view_core.h"
#include "shell/console_text.h"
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

bool LineSource::read(char* buffer, int size, void* context) {
    return static_cast<LineSource*>(context)->readLine(buffer, size);
}

// As on the host's own command line, at any prompt (getvar "CLAYER") prints a
// system variable, and at a command's prompt an apostrophe runs a transparent
// command ('LAYLIST); then the prompt is asked again. Answers to a window are
// neither.
bool LineSource::readLine(char* buffer, int size) {
    for (;;) {
        std::string prompt = m_lastOutput ? *m_lastOutput : std::string();
        if (!readRaw(buffer, size)) {
            return false;
        }
        if (hostUiAnswering()) {
            return true;
        }
        if (!answerVariableQuery(buffer)) {
            if (buffer[0] != '\'' || hostCommandDepth() == 0) {
                return true;
            }
            std::string command = buffer;
            hostRunCommand(command.c_str());
        }
        size_t text = prompt.find_first_not_of('\n');
        acutPrintf("\n%s", text == std::string::npos ? "" : prompt.c_str() + text);
    }
}

bool LineSource::readRaw(char* buffer, int size) {
    if (!m_pending.empty()) {
        lstrcpynA(buffer, m_pending.front().c_str(), size);
        m_pending.pop_front();
        acutPrintf("%s\n", buffer);
        return true;
    }
    if (m_file == stdin) {
        std::string typed;
        bool eof = false;
        if (readConsoleLine(typed, eof)) {
            lstrcpynA(buffer, typed.c_str(), size);
            return !eof;
        }
    }
    std::string line;
    bool any = false;
    int c;
    while ((c = fgetc(m_file)) != EOF) {
        any = true;
        if (c == '\n') {
            break;
        }
        line += static_cast<char>(c);
    }
    if (!any) {
        return false;
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    std::string ansi = utf8ToAnsi(line);
    lstrcpynA(buffer, ansi.c_str(), size);
    if (m_echo) {
        acutPrintf("%s\n", buffer);
    }
    return true;
}
