/*
 * Splits the passing bytes into lines, pairs the lines into group code and value, and counts
 * layers and entities by the section they stand in. The bytes go on to the next sink unchanged,
 * and its result is the result here.
 */
#include "dxf/dxf_written_count.h"

#include <stdlib.h>

bool DxfWrittenCount::write(const char* data, size_t size) {
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') {
            // A piece may end inside a line; m_partial carries the beginning over to the next
            // call.
            line(m_partial);
            m_partial.clear();
        } else if (data[i] != '\r') {
            m_partial += data[i];
        }
    }
    return m_next.write(data, size);
}

void DxfWrittenCount::line(const std::string& text) {
    if (m_codeLine) {
        m_code = atoi(text.c_str());
    } else {
        group(m_code, text);
    }
    m_codeLine = !m_codeLine;
}

void DxfWrittenCount::group(int code, const std::string& value) {
    if (m_sectionName && code == 2) {
        m_section = value;
    }
    m_sectionName = false;
    if (code != 0) {
        return;
    }
    if (value == "SECTION") {
        m_sectionName = true;
    } else if (value == "ENDSEC") {
        m_section.clear();
    } else if (m_section == "TABLES" && value == "LAYER") {
        ++m_written.layers;
    } else if (m_section == "ENTITIES" && value != "VERTEX" && value != "SEQEND" &&
               value != "ATTRIB") {
        ++m_written.entities;
    }
}
