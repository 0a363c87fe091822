// The host's drawing commands: hatches, dimensions, leaders, texts and lines.
#pragma once

// Adds them to the host's command group.
void registerEntityCommands();
