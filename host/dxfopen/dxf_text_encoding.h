// The host's texts in a file's encoding, the way back of the reader's decoding:
// the host holds Windows-1252 with the DXF's \U+XXXX for characters 1252 lacks; a
// file of release 2007 and later holds UTF-8, where such a character is written
// as itself (ezdxf and GDAL read it so), an earlier one its code page, where a
// character that page lacks stays \U+XXXX.
#pragma once
#include "dxfwrite/dxf_stream.h"

#include <string>

class DxfFileTextEncoding : public DxfTextEncoding {
public:
    // codePage: the Windows code page of the file's texts, 65001 for UTF-8.
    explicit DxfFileTextEncoding(unsigned codePage);
    std::string fileText(const std::string& hostText) const override;

private:
    void appendCharacter(std::string& out, unsigned character) const;

    unsigned m_codePage;
    // The character of each 1252 byte from 0x80 on.
    unsigned short m_hostUpper[128];
};
