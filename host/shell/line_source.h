// Where the shell's input lines come from: standard input or a session file.
#pragma once
#include <deque>
#include <stdio.h>
#include <string>

class LineSource {
public:
    // Takes over file (closes it unless it is stdin). Input that is not a terminal
    // is echoed after its prompt, so the transcript reads like a typed session.
    LineSource(FILE* file, bool echo) : m_file(file), m_echo(echo) {}
    ~LineSource();
    LineSource(const LineSource&) = delete;
    LineSource& operator=(const LineSource&) = delete;

    // The reader the host asks for every line: whole lines, of any length.
    static const char* read(void* context);

    // A line to give out before the next one of the file, as if it had been typed
    // at the next prompt (ANSI, as the host has it). It is always echoed: nobody
    // typed it there.
    void pushPending(const std::string& line) { m_pending.push_back(line); }

    // The text printed last; a prompt is printed again from it after a transparent
    // command that was typed at it.
    void setLastOutput(const std::string* lastOutput) { m_lastOutput = lastOutput; }

private:
    bool readLine(std::string& line);
    bool readRaw(std::string& line);

    FILE* m_file;
    bool m_echo;
    std::deque<std::string> m_pending;
    const std::string* m_lastOutput = nullptr;
    std::string m_line; // the line given out last
};
