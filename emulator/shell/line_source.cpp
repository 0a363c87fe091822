/*
 * Hands the host one input line per call, converted from UTF-8 to the ANSI code page and cut to
 * the host's buffer.
 */
#include "emulator/shell/line_source.h"
#include "emulator/shell/console_text.h"
#include "host/cmdline.h"

#include <string>
#include <windows.h>

LineSource::~LineSource() {
    if (m_file && m_file != stdin) {
        fclose(m_file);
    }
}

bool LineSource::read(char* buffer, int size, void* context) {
    // The context must be the LineSource itself, since a plain function pointer carries no object.
    return static_cast<LineSource*>(context)->readLine(buffer, size);
}

bool LineSource::readLine(char* buffer, int size) {
    if (!m_pending.empty()) {
        lstrcpynA(buffer, m_pending.front().c_str(), size);
        m_pending.pop_front();
        acutPrintf("%s\n", buffer);
        return true;
    }
    std::string line;
    // Tells an empty line from the end of input: a lone line feed returns true with empty text,
    // and a last line without one still counts.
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
