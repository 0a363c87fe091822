// How often a part occurs in a text, overlapping occurrences each counted.
#pragma once
#include <string>

namespace dorq_test {

inline int CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

} // namespace dorq_test
