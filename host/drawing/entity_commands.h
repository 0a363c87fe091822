// The host's drawing commands: hatches, dimensions, leaders, texts, lines,
// circles and rectangles.
#pragma once
#include "drawing/database_impl.h"

#include <string>
#include <vector>

// Adds them to the host's command group.
void registerEntityCommands();

// The value the command of that kind shows for a dimension of those points, as
// its entity's text; empty for a kind that shows no measurement of its own or for
// fewer points than the command asks for.
std::string measuredTextOfKind(const std::string& kind, const std::vector<HostEntityPoint>& points);
