// The host's drawing commands: hatches, dimensions, leaders, texts, lines,
// circles and rectangles.
#pragma once

// Adds them to the host's command group.
void registerEntityCommands();
