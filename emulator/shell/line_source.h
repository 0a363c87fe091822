// Where the shell's input lines come from: standard input or a session file.
#pragma once
#include <stdio.h>

class LineSource {
public:
    // Takes over file (closes it unless it is stdin). Input that is not a terminal
    // is echoed after its prompt, so the transcript reads like a typed session.
    LineSource(FILE* file, bool echo) : m_file(file), m_echo(echo) {}
    ~LineSource();
    LineSource(const LineSource&) = delete;
    LineSource& operator=(const LineSource&) = delete;

    // The reader the host asks for every line.
    static bool read(char* buffer, int size, void* context);

private:
    bool readLine(char* buffer, int size);

    FILE* m_file;
    bool m_echo;
};
