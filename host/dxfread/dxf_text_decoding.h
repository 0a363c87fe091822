// The texts of a DXF file in the host's code page (Windows-1252). Release 2007
// (AC1021) and later hold UTF-8; earlier releases the code page named by
// $DWGCODEPAGE ("ANSI_1252", "ANSI_1251", "ANSI_932" ...), 1252 where it is missing
// or names none the system has. A character 1252 cannot hold is written in the DXF's
// own form \U+XXXX (more hex digits beyond the first 65,536 characters), so it is
// kept, never dropped or made a '?'.
#pragma once
#include "core/host_code_page.h"

#include <stddef.h>
#include <string>

class DxfTextDecoder {
public:
    // The encoding of a file of that $ACADVER and $DWGCODEPAGE (either may be empty).
    void chooseFor(const std::string& acadVersion, const std::string& dwgCodePage);

    // The Windows code page of the file's texts (65001 for UTF-8).
    unsigned codePage() const { return m_codePage; }
    std::string toHost(const char* text, size_t size) const;

private:
    unsigned m_codePage = kHostCodePage;
    HostCodePage m_host;
};
