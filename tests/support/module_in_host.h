// What the module-in-host tests share: where the module lies and a picture of
// everything the host counts, so that a test can see that a message changed nothing.
#pragma once
#include <string>

#include <windows.h>

// The module copied beside the test program.
std::string ModulePath();
// How often text occurs in the command-line transcript.
int TranscriptCount(const std::string& text);

struct HostPicture {
    size_t transcriptLength;
    int classCalls[3];
    int editorCalls[2];
    int lispCalls[4];
    int reactors;
    int commandsInGroup;
    int loadedApps;
    int alerts;
    int aborts;
    int uiInits;

    static HostPicture Take();
};

// Names the first difference, or is empty when there is none. The count of
// acedGetFunCode calls is compared after taking expectedFunCodeCalls off.
std::string Difference(const HostPicture& before, const HostPicture& after,
                       int expectedFunCodeCalls);
