#include "dxf/file_identity.h"
#include "win32/unique_handle.h"

#include <windows.h>

namespace {
struct FileIdentity {
    DWORD volume;
    DWORD indexHigh;
    DWORD indexLow;
};

// Opened for no access but the question, so that a file another program holds
// open, or one without the right to read it, is asked all the same; a folder too.
bool identityOf(const std::string& name, FileIdentity& identity) {
    UniqueHandle file(CreateFileA(name.c_str(), 0,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info;
    if (!file.valid() || !GetFileInformationByHandle(file.get(), &info)) {
        return false;
    }
    identity = FileIdentity{info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
    return true;
}
} // namespace

bool namesSameFile(const std::string& a, const std::string& b) {
    FileIdentity first = {}, second = {};
    return identityOf(a, first) && identityOf(b, second) && first.volume == second.volume &&
           first.indexHigh == second.indexHigh && first.indexLow == second.indexLow;
}
