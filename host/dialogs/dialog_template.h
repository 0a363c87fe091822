// A dialog template built in memory, for the host's own small dialogs that no
// resource file holds.
#pragma once
#include <windows.h>

#include <vector>

class DialogTemplate {
public:
    DialogTemplate(const char* caption, DWORD style, short width, short height);
    // classAtom: 0x0080 button, 0x0081 edit, 0x0082 static.
    void Add(WORD classAtom, const char* text, int id, DWORD style, short x, short y, short width,
             short height);
    const DLGTEMPLATE* Get() const;

private:
    void Word(WORD value);
    void Text(const char* text);
    void Align();

    std::vector<WORD> m_words;
};
