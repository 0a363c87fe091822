// The host's inspection interface for its core: the calls that drive the host from
// outside a loaded module and show what the module asked of it. Input, command
// line, applications, classes, commands, editor, LISP functions, alerts.
#pragma once
#include "hostapi/host_api.h"

#include <stddef.h>

// ---- Input ----------------------------------------------------------------
// One stream of answer lines serves every prompt: the command prompt, a host
// command's prompts and the UI driver's answers to windows.
// A reader hands out one whole line of any length (without the line end), which
// stays valid until the reader is asked again; null at the end of input.
typedef const char* (*HostWholeLineReader)(void* context);
HOST_API void hostSetWholeLineReader(HostWholeLineReader reader, void* context);
// A reader that fills buffer (without the line end) and returns false at end of
// input. It is given HOST_LINE_READER_BUFFER bytes; a line that fills them all is
// taken as cut, so it is refused as too long (see hostReadLine). Setting either
// kind of reader replaces the other.
#define HOST_LINE_READER_BUFFER 65536
typedef bool (*HostLineReader)(char* buffer, int size, void* context);
HOST_API void hostSetLineReader(HostLineReader reader, void* context);
// Lines queued here are read before the reader is asked.
HOST_API void hostPushInput(const char* line);
HOST_API void hostClearInput();
// Prints prompt on the command line (when not null) and reads one whole line,
// which stays valid until the next read. Null at end of input.
HOST_API const char* hostReadWholeLine(const char* prompt);
// The same into buffer. A line that does not fit is never cut: the command line
// says that it is too long, the line is dropped and the prompt asked again.
// Returns false at end of input.
HOST_API bool hostReadLine(const char* prompt, char* buffer, int size);
// Asks prompt until the answer is one of the count keywords, as a whole word or
// its leading letters ("J" for "Ja"), without regard to case; Enter takes the one
// at defaultIndex. An answer that is none of them gets one line that names them,
// and the prompt is asked again, so in a script the next line is the next answer.
// Returns the keyword's index, or one of these two.
#define HOST_KEYWORD_CANCELLED (-1)   // ESC
#define HOST_KEYWORD_INPUT_ENDED (-2) // the end of the input
HOST_API int hostAskKeyword(const char* prompt, const char* const* keywords, int count,
                            int defaultIndex);

// ---- Command line ---------------------------------------------------------
// Everything printed with acutPrintf and the host's own prompts and messages.
// The host keeps the newest part of the transcript: past HOST_TRANSCRIPT_LIMIT
// bytes the oldest are dropped, down to half the limit.
#define HOST_TRANSCRIPT_LIMIT (4u * 1024u * 1024u)
HOST_API const char* hostTranscript();
// The transcript's length in bytes, without walking it.
HOST_API size_t hostTranscriptSize();
HOST_API void hostClearTranscript();
// Called with each piece of text as it is printed (the shell writes it out).
typedef void (*HostOutputSink)(const char* text, void* context);
HOST_API void hostSetOutputSink(HostOutputSink sink, void* context);

// Who answers acedUsrBrk: the check is asked at each call, true for ESC. Without
// one (null) the console's input is looked at for an ESC key.
typedef bool (*HostUserBreakCheck)(void* context);
HOST_API void hostSetUserBreakCheck(HostUserBreakCheck check, void* context);

// ---- Applications (the dynamic linker) --------------------------------------
// Loads a module: LoadLibrary, the API version handshake
// (refused for any interface generation but ACRX_API_VERSION_R16), kInitAppMsg with the
// application's packet, kLoadDwgMsg. Returns false and leaves nothing loaded on any failure (see
// hostLastLoadError).
HOST_API bool hostLoadApp(const char* path);
// kUnloadDwgMsg, kUnloadAppMsg, FreeLibrary. Refused while the app is locked.
HOST_API bool hostUnloadApp(const char* pathOrName);
HOST_API const char* hostLastLoadError();
HOST_API int hostLoadedAppCount();
HOST_API HMODULE hostAppModule(const char* pathOrName);
// Sends a message to a loaded app, with that app's packet for
// kInitAppMsg/kUnloadAppMsg and the drawing for kLoadDwgMsg/kUnloadDwgMsg; returns
// the app's result, or -1 when no such app is loaded.
HOST_API int hostSendAppMessage(const char* pathOrName, int code);
HOST_API bool hostAppUnlocked(const char* pathOrName);
HOST_API bool hostAppMdiAware(const char* pathOrName);
// The file name of the index-th loaded app (in load order), or null.
HOST_API const char* hostAppNameAt(int index);
// Unloads every app, as the shell does when its session ends: locked ones too,
// newest first.
HOST_API void hostUnloadAllApps();
// Packets handed to the dynamic linker that it never gave out (and so refused).
HOST_API int hostRefusedPacketCount();

// ---- Classes and abort ------------------------------------------------------
HOST_API bool hostClassRegistered(const char* className);
// The name of the parent the class is linked to; null while its parent is not
// resolved (see acrxBuildClassHierarchy) or when there is no such class.
HOST_API const char* hostClassParentName(const char* className);
// Why the last newAcRxClass or deleteAcRxClass was refused ("" when none was).
HOST_API const char* hostLastClassRefusal();
enum HostClassCall { kHostNewClass, kHostDeleteClass, kHostBuildHierarchy, kHostClassCallKinds };
HOST_API int hostClassCallCount(HostClassCall which);
// By default acrx_abort prints its message and ends the process with exit code 3.
// Tests switch that off: then it only records and returns.
HOST_API void hostSetAbortEndsProcess(bool ends);
HOST_API int hostAbortCount();
HOST_API const char* hostLastAbortMessage();

// ---- Commands ---------------------------------------------------------------
struct HostCommandInfo {
    char group[128];
    char globalName[128];
    char localName[160];
    Adesk::Int32 flags;
    void* function;
    int functionCode;
    HINSTANCE resourceHandle;
    char description[256]; // what the command does, in one line; empty when not given
};
// Finds a registered command by global or local name, without regard to case.
HOST_API bool hostFindCommand(const char* name, HostCommandInfo* info);
HOST_API int hostCommandCountInGroup(const char* group);
// The index-th registered command, in the order of registration; false past the
// last one.
HOST_API bool hostCommandAt(int index, HostCommandInfo* info);

enum HostCommandOutcome {
    kHostCommandEnded,
    kHostCommandCancelled,
    kHostCommandFailed,
    kHostCommandUnknown,        // no such command; a message was printed
    kHostCommandNotTransparent, // asked for inside another command; refused
};
// Runs a command as if the user had typed it: a leading apostrophe asks for a
// transparent run. The editor sends commandWillStart with the global name in upper
// case, then exactly one of commandEnded, commandCancelled or commandFailed.
HOST_API HostCommandOutcome hostRunCommand(const char* name);
HOST_API int hostCommandDepth();

// The host's own commands (drawing, layers, ARX ...), in the group "ACAD".
#define HOST_BUILTIN_GROUP_NAME "ACAD"
typedef HostCommandOutcome (*HostBuiltinCommand)(void* context);
HOST_API void hostAddBuiltinCommand(const char* globalName, HostBuiltinCommand function,
                                    void* context, Adesk::Int32 flags);

// ---- Editor -----------------------------------------------------------------
enum HostEditorCall { kHostAddReactor, kHostRemoveReactor, kHostEditorCallKinds };
HOST_API int hostEditorCallCount(HostEditorCall which);
HOST_API int hostEditorReactorCount();
HOST_API bool hostEditorHoldsReactor(const void* reactor);
// Sends one notification to every reactor of the editor.
enum HostEditorEvent {
    kHostEventCommandWillStart,
    kHostEventCommandEnded,
    kHostEventCommandCancelled,
    kHostEventCommandFailed,
};
HOST_API void hostNotifyEditor(HostEditorEvent event, const char* commandName);

// ---- LISP functions -----------------------------------------------------------
enum HostLispCall { kHostDefun, kHostRegFunc, kHostUndef, kHostGetFunCode, kHostLispCallKinds };
HOST_API int hostLispCallCount(HostLispCall which);
HOST_API void hostSetFunCode(int code);
// True while a function of that name is defined (acedDefun, not yet acedUndef).
HOST_API bool hostLispFunctionDefined(const char* name);

// ---- UI library and alerts ----------------------------------------------------
HOST_API int hostInitAcUiCount();
HOST_API int hostAlertCount();
HOST_API const char* hostLastAlert();
// The caption of the host's alert boxes.
#define HOST_ALERT_CAPTION "Zeichnungseditor"

// ---- Counters ------------------------------------------------------------------
// Sets every counter and record of this file back to zero (registrations stay).
HOST_API void hostResetCounters();
