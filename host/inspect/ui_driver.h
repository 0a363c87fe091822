// The host's UI driver: it answers the modal windows of the UI thread
// (message boxes, the host's alert boxes, dialogs) and records what each showed.
//
// The answers' grammar. When a window opens it is printed on the command line,
// then answer lines are read from the host's input stream:
//   message box  printed as "[caption] text"; an empty line, OK or ENTER presses
//                the default button (OK), ESC cancels, a button's text presses it.
//   dialog       printed with its caption and each control's id, class and text
//                (combo boxes also "#<selected position>"); then
//                  <id>=<text>   sets the control's window text
//                  <id>#<n>      selects list position n of a combo box and tells
//                                the dialog (CBN_SELCHANGE), as a user's choice would
//                  <id>#<entry>  the same for the list entry of that name (any case)
//                  <caption>     a button's caption without '&', or <id>: clicks it
//                  ESC / ENTER   the dialog manager's IDCANCEL / default (IDOK)
//   either       ? prints this grammar (with the entries of the window's lists)
//                and the window again.
// In kHostUiTerminal mode windows are printed for a person instead (see there).
// Lines are read until the window closes; an unknown line prints a short hint. At
// the end of input every open window is cancelled (a box: OK), so nothing hangs.
#pragma once
#include "hostapi/host_api.h"

enum HostUiMode {
    kHostUiScript,     // answers from the input stream
    kHostUiRecordOnly, // a person answers the windows; only recorded
    kHostUiTerminal,   // answers from the input stream, each window shown for a
                       // person: a box as "[caption] text  [OK]", a dialog as a
                       // form of its rows (labels, fields with id and text, a
                       // list's choice by name) and its buttons
};

enum HostUiWindowKind { kHostUiMessageBox, kHostUiDialog };

enum {
    kHostUiMaxControls = 40,
    kHostUiCaptionSize = 256,
    kHostUiTextSize = 1024,
    kHostUiControlTextSize = 256,
};

struct HostUiControl {
    int id;                            // -1 for the template's unnamed controls
    char className[32];                // "Button", "Edit", "ComboBox", "Static" ...
    char text[kHostUiControlTextSize]; // window text
    int selected;                      // combo and list boxes: selected position, else -1
    int itemCount;                     // combo and list boxes: items, else 0
};

struct HostUiRecord {
    HostUiWindowKind kind;
    char caption[kHostUiCaptionSize];
    char text[kHostUiTextSize];                 // a message box's text; empty for dialogs
    int controlCount;                           // at most kHostUiMaxControls are kept
    HostUiControl controls[kHostUiMaxControls]; // as the window showed them when it opened
    int result;                        // the command that closed it (box: the button), 0 unknown
    char closedBy[kHostUiCaptionSize]; // the answer line that closed it, or how it closed
};

// Installs the driver for the calling thread (the UI thread); once is enough.
HOST_API void hostUiInstall();
HOST_API void hostUiUninstall();
HOST_API void hostUiSetMode(HostUiMode mode);
HOST_API HostUiMode hostUiGetMode();

// True while the driver reads answer lines for a window, so that a line reader
// can tell an answer from a command.
HOST_API bool hostUiAnswering();

HOST_API int hostUiWindowCount();
// Copies record index (0 is the first window) into *record; false when out of range.
HOST_API bool hostUiWindowRecord(int index, HostUiRecord* record);
HOST_API void hostUiClearRecords();

// Saves a picture of the open window the driver is answering, else of the next
// window that opens, as a PNG file. True when saved (or, for the next window,
// when armed); hostUiScreenshotSaved tells whether the armed one was written.
HOST_API bool hostUiSaveScreenshot(const char* pngPath);
HOST_API bool hostUiScreenshotSaved();
