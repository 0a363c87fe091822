/*
 * Finds the module beside the test program and turns the host's counters into values that can be
 * compared. Take copies the counters of one moment into a HostPicture; with one taken before an
 * action and one after, Difference goes through the pairs and words the first mismatch. A reactor
 * added and removed again leaves the number held unchanged, but shows in the two call counts.
 */
#include "tests/support/module_in_host.h"

#include <cstring>

#include "inspect/host_view_core.h"
#include "tests/support/test_paths.h"

std::string ModulePath() {
    return besideTest("Dorqmorvane.arx");
}

int TranscriptCount(const std::string& text) {
    const char* transcript = hostTranscript();
    int count = 0;
    // The search goes on behind the whole match, so overlaps are not counted: "aa" occurs once in
    // "aaa". The text must not be empty, or the search would stay where it is.
    for (const char* at = strstr(transcript, text.c_str()); at;
         at = strstr(at + text.size(), text.c_str())) {
        ++count;
    }
    return count;
}

HostPicture HostPicture::Take() {
    HostPicture p = {};
    p.transcriptLength = hostTranscriptSize();
    // The arrays in HostPicture need room for as many kinds as these three loops run through.
    for (int i = 0; i < kHostClassCallKinds; ++i) {
        p.classCalls[i] = hostClassCallCount(static_cast<HostClassCall>(i));
    }
    for (int i = 0; i < kHostEditorCallKinds; ++i) {
        p.editorCalls[i] = hostEditorCallCount(static_cast<HostEditorCall>(i));
    }
    for (int i = 0; i < kHostLispCallKinds; ++i) {
        p.lispCalls[i] = hostLispCallCount(static_cast<HostLispCall>(i));
    }
    p.reactors = hostEditorReactorCount();
    p.commandsInGroup = hostCommandCountInGroup("Dorqmorvane");
    p.loadedApps = hostLoadedAppCount();
    p.alerts = hostAlertCount();
    p.aborts = hostAbortCount();
    p.uiInits = hostInitAcUiCount();
    return p;
}

std::string Difference(const HostPicture& before, const HostPicture& after,
                       int expectedFunCodeCalls) {
    struct Item {
        const char* what;
        long long before;
        long long after;
    };
    // The expected calls are added to the earlier count: with 5 before and 2 expected, 7 must be
    // found, and the message also says 7. The transcript lengths are cast because a braced list
    // takes no implicit narrowing from size_t.
    const Item items[] = {
        {"transcript length", (long long)before.transcriptLength,
         (long long)after.transcriptLength},
        {"newAcRxClass calls", before.classCalls[kHostNewClass], after.classCalls[kHostNewClass]},
        {"deleteAcRxClass calls", before.classCalls[kHostDeleteClass],
         after.classCalls[kHostDeleteClass]},
        {"acrxBuildClassHierarchy calls", before.classCalls[kHostBuildHierarchy],
         after.classCalls[kHostBuildHierarchy]},
        {"addReactor calls", before.editorCalls[kHostAddReactor],
         after.editorCalls[kHostAddReactor]},
        {"removeReactor calls", before.editorCalls[kHostRemoveReactor],
         after.editorCalls[kHostRemoveReactor]},
        {"acedDefun calls", before.lispCalls[kHostDefun], after.lispCalls[kHostDefun]},
        {"acedRegFunc calls", before.lispCalls[kHostRegFunc], after.lispCalls[kHostRegFunc]},
        {"acedUndef calls", before.lispCalls[kHostUndef], after.lispCalls[kHostUndef]},
        {"acedGetFunCode calls", before.lispCalls[kHostGetFunCode] + expectedFunCodeCalls,
         after.lispCalls[kHostGetFunCode]},
        {"reactors held", before.reactors, after.reactors},
        {"commands in the module's group", before.commandsInGroup, after.commandsInGroup},
        {"loaded applications", before.loadedApps, after.loadedApps},
        {"alerts", before.alerts, after.alerts},
        {"aborts", before.aborts, after.aborts},
        {"InitAcUiDLL calls", before.uiInits, after.uiInits},
    };
    // The order of the items decides which difference is named when there are several.
    for (const Item& item : items) {
        if (item.before != item.after) {
            return std::string(item.what) + ": expected " + std::to_string(item.before) +
                   ", found " + std::to_string(item.after);
        }
    }
    return std::string();
}
