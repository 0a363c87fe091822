/*
 * Opens a path for reading through Win32 calls and sorts a failure into missing, folder or
 * refused. The other methods work on the handle that open() keeps, so they need an open() that
 * returned Opened. Reading moves the system's file position, which rewind() sets back to zero.
 */
#include "dxfread/dxf_input_file.h"

DxfInputFile::OpenResult DxfInputFile::open(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? OpenResult::Missing
                                                                              : OpenResult::Refused;
    }
    // Tested before CreateFileA, which refuses a folder without FILE_FLAG_BACKUP_SEMANTICS and
    // would make it look like a refused file.
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        return OpenResult::Folder;
    }
    HANDLE handle = CreateFileA(path.c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        // The file can vanish between the two calls, so missing is told apart here too.
        return GetLastError() == ERROR_FILE_NOT_FOUND ? OpenResult::Missing : OpenResult::Refused;
    }
    m_handle.reset(handle);
    return OpenResult::Opened;
}

bool DxfInputFile::size(unsigned long long& bytes) const {
    LARGE_INTEGER size;
    if (!GetFileSizeEx(m_handle.get(), &size)) {
        return false;
    }
    bytes = (unsigned long long)size.QuadPart;
    return true;
}

bool DxfInputFile::read(char* buffer, size_t capacity, size_t& got) {
    DWORD count = 0;
    // At the end ReadFile succeeds with a count of 0, so only false means an error.
    if (!ReadFile(m_handle.get(), buffer, DWORD(capacity), &count, nullptr)) {
        got = 0;
        return false;
    }
    got = count;
    return true;
}

bool DxfInputFile::rewind() {
    LARGE_INTEGER start;
    start.QuadPart = 0;
    return SetFilePointerEx(m_handle.get(), start, nullptr, FILE_BEGIN) != 0;
}
