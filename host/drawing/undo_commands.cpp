/*
 * Connects the commands U, UNDO and REDO to the UndoHistory of the working drawing and reports the
 * result on the command line. U and UNDO both end in undoSteps(), UNDO after asking for a count,
 * while REDO goes to the history directly. The history fills a list with the names of the commands
 * it undid or redid, and one line is printed for each.
 */
#include "drawing/undo_commands.h"
#include "drawing/command_input.h"
#include "drawing/host_side.h"
#include "drawing/undo_history.h"
#include "drawing/working_drawing.h"

#include "inspect/host_view_core.h"
#include "hostapi/cmdline.h"

#include <errno.h>
#include <limits.h>
#include <stdlib.h>
#include <string>
#include <vector>

namespace {
UndoHistory& history() {
    return *HostSide::impl(*workingDrawing()).undo;
}

// The text is split after the hex escape because an escape takes in every hex digit that follows,
// and the next letter, f, is one.
const char kStillOpen[] = "\nEin Objekt der Zeichnung ist noch ge\xf6"
                          "ffnet: es bleibt, wie es ist.";

HostCommandOutcome undoSteps(int count) {
    std::vector<std::string> undone;
    if (!history().undo(count, undone)) {
        acutPrintf(kStillOpen);
        return kHostCommandFailed;
    }
    for (const std::string& command : undone) {
        acutPrintf("\n%s r\xfc"
                   "ckg\xe4ngig gemacht.",
                   command.c_str());
    }
    // Running out of steps is no failure. With a count of 5 and two steps left, two names are
    // printed and then the message that nothing more is left.
    if (undone.size() < size_t(count)) {
        acutPrintf(undone.empty() ? "\nNichts r\xfc"
                                    "ckg\xe4ngig zu machen."
                                  : "\nNichts mehr r\xfc"
                                    "ckg\xe4ngig zu machen.");
    }
    return kHostCommandEnded;
}

HostCommandOutcome runU(void*) {
    return undoSteps(1);
}

// A whole number from 1, blanks around it allowed.
bool parseCount(const std::string& text, int& count) {
    const char* start = text.c_str();
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so an older ERANGE would make a good
    // number look out of range.
    errno = 0;
    long value = strtol(start, &end, 10);
    while (*end == ' ' || *end == '\t') {
        ++end;
    }
    // Refuses text without digits, anything but blanks after the number ("2.5" stops at the
    // point), and values outside 1 to INT_MAX. The count is left untouched then.
    if (end == start || *end != '\0' || errno == ERANGE || value < 1 || value > INT_MAX) {
        return false;
    }
    count = int(value);
    return true;
}

HostCommandOutcome runUndo(void*) {
    int count = 1;
    std::string answer;
    AnswerKind kind =
        askUntilTaken("Anzahl der r\xfc"
                      "ckg\xe4ngig zu machenden Vorg\xe4nge <1>: ",
                      answer, [&count](const std::string& given) {
                          // An accepted answer leaves its number in count, which is read once the
                          // question is over.
                          if (parseCount(given, count)) {
                              return true;
                          }
                          acutPrintf("\nUng\xfcltige Anzahl: \"%s\" (erwartet: eine ganze Zahl "
                                     "ab 1)",
                                     given.c_str());
                          return false;
                      });
    if (kind == kAnswerCancelled) {
        printCancelled();
        return kHostCommandCancelled;
    }
    // An empty answer means the 1 shown in the prompt.
    return undoSteps(kind == kAnswerEmpty ? 1 : count);
}

// Brings back everything the last U or UNDO undid in one go: after an UNDO of three steps, a
// single REDO prints three names.
HostCommandOutcome runRedo(void*) {
    std::vector<std::string> redone;
    if (!history().redo(redone)) {
        acutPrintf(kStillOpen);
        return kHostCommandFailed;
    }
    for (const std::string& command : redone) {
        acutPrintf("\n%s wiederhergestellt.", command.c_str());
    }
    if (redone.empty()) {
        acutPrintf("\nNichts wiederherzustellen.");
    }
    return kHostCommandEnded;
}
} // namespace

void registerUndoCommands() {
    hostAddBuiltinCommand("U", runU, nullptr, 0);
    hostAddBuiltinCommand("UNDO", runUndo, nullptr, 0);
    hostAddBuiltinCommand("REDO", runRedo, nullptr, 0);
}
