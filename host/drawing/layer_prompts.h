// The layer names the host's layer commands ask for, and their refusals.
#pragma once
#include "inspect/host_view_core.h"

#include <string>
#include <vector>

bool layerExists(const std::string& name);
void printNotFound(const std::string& name);

// kNameStop: the command ends with failure (Enter ends it quietly, ESC cancels,
// an unknown name fails).
enum NameAnswer { kNameGiven, kNameStop };

// Asks one answer; false when there is none to use: Enter (stop is ended, so that
// the option prompt comes again) or ESC (stop is cancelled, the line printed).
bool askAnswer(const char* prompt, std::string& answer, HostCommandOutcome& stop);

// Asks for the name of a layer the drawing has.
NameAnswer askExistingLayer(const char* prompt, std::string& name, HostCommandOutcome& failure);
// Asks for one or more layers the drawing has, separated by commas (no layer name
// holds one). Every name must be known, else nothing is given.
NameAnswer askExistingLayers(const char* prompt, std::vector<std::string>& names,
                             HostCommandOutcome& failure);

// A change that the drawing refused although the layer exists: the layer is
// open elsewhere, or (for a freeze) it is the current layer.
HostCommandOutcome refused(const char* message);
extern const char kHeldElsewhere[];

// The line for one layer of several that is open elsewhere.
void printHeldElsewhere(const std::string& name);

// Runs set on each layer; a layer that refuses gets a line, the others are
// changed all the same, and the command fails.
template <class Set>
HostCommandOutcome changeEachLayer(const std::vector<std::string>& names, Set set) {
    bool allChanged = true;
    for (const std::string& name : names) {
        if (!set(name.c_str())) {
            printHeldElsewhere(name);
            allChanged = false;
        }
    }
    return allChanged ? kHostCommandEnded : kHostCommandFailed;
}
