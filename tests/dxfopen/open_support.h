// What the OPEN tests share: running a command with its answers, the lines of an
// account file.
#pragma once
#include "inspect/host_view_core.h"

#include <string>
#include <vector>

HostCommandOutcome runWith(const char* command, const std::vector<const char*>& answers);
// The file's lines, each split at its tabs; empty when the file is missing.
std::vector<std::vector<std::string>> readTabLines(const std::string& path);
