// The layer names the host's layer commands ask for, and their refusals.
#pragma once
#include "drawing/command_input.h"
#include "inspect/host_view_core.h"
#include "inspect/host_view_drawing.h"

#include <string>
#include <vector>

bool layerExists(const std::string& name);
void printNotFound(const std::string& name);

// kNameStop: the command ends with failure (Enter ends it quietly, ESC cancels,
// an unknown name fails).
enum NameAnswer { kNameGiven, kNameStop };

// False when an asked answer is none to use: Enter (stop is ended) or ESC (stop
// is cancelled, the line printed).
bool answerTaken(AnswerKind kind, HostCommandOutcome& stop);

// Asks one answer; false when there is none to use: Enter (stop is ended, so that
// the option prompt comes again) or ESC (stop is cancelled, the line printed).
bool askAnswer(const char* prompt, std::string& answer, HostCommandOutcome& stop);

// Why a layer the drawing has cannot take the change asked for (printed as one
// line, from a leading "\n"); empty when it can.
typedef std::string (*LayerRefusal)(const HostLayerInfo& layer);

// Asks for the name of a layer the drawing has, until one is given that refused
// (when not null) lets through: an unknown name is said and asked again.
NameAnswer askExistingLayer(const char* prompt, std::string& name, HostCommandOutcome& failure,
                            LayerRefusal refused = nullptr);
// Asks for one or more layers the drawing has, separated by commas (no layer name
// holds one). Every name must be known, else nothing is taken and the prompt is
// asked again.
NameAnswer askExistingLayers(const char* prompt, std::vector<std::string>& names,
                             HostCommandOutcome& failure);
// The names of a comma-separated list, without blanks around them; empty items
// are skipped.
std::vector<std::string> namesOfList(const std::string& answer);

// The line for a frozen layer that was to become current.
std::string frozenCannotBeCurrent(const HostLayerInfo& layer);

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
