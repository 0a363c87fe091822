/*
 * Lays out a dialog template in memory as a run of WORDs, in the order Windows reads it. The
 * constructor writes the head, caption and font, and each Add appends one control and raises the
 * count in the head. Get points into the vector, so it belongs after the last Add and the object
 * must outlive its use.
 */
#include "dialogs/dialog_template.h"

#include <string.h>

DialogTemplate::DialogTemplate(const char* caption, DWORD style, short width, short height) {
    DLGTEMPLATE head = {};
    // DS_SETFONT obliges the template to carry a point size and a face name after the caption.
    head.style = style | DS_SETFONT;
    head.cx = width;
    head.cy = height;
    m_words.resize(sizeof head / sizeof(WORD));
    memcpy(m_words.data(), &head, sizeof head);
    Word(0); // no menu
    Word(0); // the dialog class
    Text(caption);
    Word(8);
    Text("MS Sans Serif");
}

void DialogTemplate::Add(WORD classAtom, const char* text, int id, DWORD style, short x, short y,
                         short width, short height) {
    // Windows expects each control on a DWORD boundary, so an odd number of WORDs gets one of
    // padding.
    Align();
    DLGITEMTEMPLATE item = {};
    item.style = style | WS_CHILD | WS_VISIBLE;
    item.x = x;
    item.y = y;
    item.cx = width;
    item.cy = height;
    item.id = WORD(id);
    const size_t at = m_words.size();
    m_words.resize(at + sizeof item / sizeof(WORD));
    memcpy(m_words.data() + at, &item, sizeof item);
    Word(0xFFFF);
    Word(classAtom);
    Text(text);
    Word(0); // no creation data
    // The head is copied out and back because the vector may have moved while growing.
    DLGTEMPLATE head;
    memcpy(&head, m_words.data(), sizeof head);
    ++head.cdit;
    memcpy(m_words.data(), &head, sizeof head);
}

const DLGTEMPLATE* DialogTemplate::Get() const {
    return reinterpret_cast<const DLGTEMPLATE*>(m_words.data());
}

void DialogTemplate::Word(WORD value) {
    m_words.push_back(value);
}

void DialogTemplate::Text(const char* text) {
    wchar_t wide[128] = {};
    // The length -1 makes the terminator part of the result. A text that does not fit in 127
    // characters with it gives 0, and the lone zero word below then stands for an empty text.
    const int length = MultiByteToWideChar(1252, 0, text, -1, wide, 127);
    for (int i = 0; i < length; ++i) {
        Word(WORD(wide[i]));
    }
    if (length == 0) {
        Word(0);
    }
}

void DialogTemplate::Align() {
    if (m_words.size() % 2) {
        Word(0);
    }
}
