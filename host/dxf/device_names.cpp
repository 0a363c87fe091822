#include "dxf/device_names.h"

#include <ctype.h>
#include <windows.h>

namespace {
const char* const kDevices[] = {"CON", "PRN", "AUX", "NUL"};
// Followed by one digit from 1 to 9.
const char* const kNumberedDevices[] = {"COM", "LPT"};

bool isDevice(const std::string& stem) {
    for (const char* device : kDevices) {
        if (lstrcmpiA(stem.c_str(), device) == 0) {
            return true;
        }
    }
    if (stem.size() != 4 || stem[3] < '1' || stem[3] > '9') {
        return false;
    }
    for (const char* device : kNumberedDevices) {
        if (lstrcmpiA(stem.substr(0, 3).c_str(), device) == 0) {
            return true;
        }
    }
    return false;
}
} // namespace

bool namesDevice(const std::string& path) {
    // The system reads the device name from the last part (after a drive) up to its
    // first dot or colon, blanks before that not counted: "c:nul.dxf", "nul.tar.dxf"
    // and "NUL .dxf" are NUL.
    const bool drive =
        path.size() >= 2 && path[1] == ':' && isalpha(static_cast<unsigned char>(path[0]));
    const size_t slash = path.find_last_of("\\/");
    const std::string last = slash != std::string::npos ? path.substr(slash + 1)
                             : drive                    ? path.substr(2)
                                                        : path;
    std::string stem = last.substr(0, last.find_first_of(".:"));
    const size_t end = stem.find_last_not_of(' ');
    stem.erase(end == std::string::npos ? 0 : end + 1);
    return isDevice(stem);
}
