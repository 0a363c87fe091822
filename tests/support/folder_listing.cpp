/*
 * Lists the names in a folder through one Windows find search, then sorts them, since the search
 * promises no order.
 */
#include "tests/support/folder_listing.h"

#include <windows.h>
#include <algorithm>

namespace dorq_test {

std::vector<std::string> NamesInFolder(const std::string& folder) {
    std::vector<std::string> names;
    const bool separated = !folder.empty() && (folder.back() == '\\' || folder.back() == '/');
    WIN32_FIND_DATAA found = {};
    HANDLE search = FindFirstFileA((folder + (separated ? "*" : "\\*")).c_str(), &found);
    // A search that cannot start gives an empty list, with no word of the reason.
    if (search == INVALID_HANDLE_VALUE) {
        return names;
    }
    do {
        names.push_back(found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace dorq_test
