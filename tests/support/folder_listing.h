// The names in a folder, sorted: compared before and after, they show that an
// operation left no file of its own behind.
#pragma once
#include <string>
#include <vector>

namespace dorq_test {

// folder may end in a separator or not; "." and ".." are among the names.
std::vector<std::string> NamesInFolder(const std::string& folder);

} // namespace dorq_test
