// What a save put into the file, counted from the groups as they go out, so that
// the line after a save tells the file, not the drawing: a release that cannot
// hold an entity leaves it out, and a file without a layer 0 gets none.
#pragma once
#include "drawing/kept_drawing_file.h"
#include "dxfwrite/dxf_stream.h"

#include <string>

// Passes the text form of a DXF file on to next and counts its LAYER records and
// its entities; the parts of one (VERTEX, SEQEND, ATTRIB) are not entities of
// their own.
class DxfWrittenCount : public DxfSink {
public:
    explicit DxfWrittenCount(DxfSink& next) : m_next(next) {}
    bool write(const char* data, size_t size) override;
    const DrawingWritten& written() const { return m_written; }

private:
    void line(const std::string& text);
    void group(int code, const std::string& value);

    DxfSink& m_next;
    DrawingWritten m_written;
    std::string m_partial;
    bool m_codeLine = true;
    int m_code = 0;
    bool m_sectionName = false;
    std::string m_section;
};
