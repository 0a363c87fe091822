// The file a drawing is read from: opened for reading only (others may go on
// reading and writing it), closed when the object goes.
#pragma once
#include "win32/unique_handle.h"

#include <string>
#include <windows.h>

class DxfInputFile {
public:
    DxfInputFile() = default;
    DxfInputFile(const DxfInputFile&) = delete;
    DxfInputFile& operator=(const DxfInputFile&) = delete;

    enum class OpenResult { Opened, Missing, Folder, Refused };
    OpenResult open(const std::string& path);

    // The size in bytes; false when the system does not tell it.
    bool size(unsigned long long& bytes) const;
    // Up to capacity bytes into buffer; false on a read error. got is 0 at the end.
    bool read(char* buffer, size_t capacity, size_t& got);
    // Back to the first byte; false when the system refuses.
    bool rewind();

private:
    UniqueHandle m_handle;
};
