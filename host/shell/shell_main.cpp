// The host shell: a command line around the host. It loads the module
// from its own folder, reads commands until QUIT or the end of input, and unloads
// every application before it ends.
#include "core/text_format.h"
#include "inspect/dxf_api.h"
#include "inspect/dxf_open_api.h"
#include "inspect/host_view_core.h"
#include "inspect/host_view_drawing.h"
#include "shell/console_text.h"
#include "shell/help_command.h"
#include "shell/line_source.h"
#include "shell/quit_command.h"
#include "inspect/ui_driver.h"
#include "hostapi/cmdline.h"

#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <string.h>
#include <string>
#include <windows.h>

namespace {
const char kStartupModule[] = "Dorqmorvane.arx";

// Each call replaces the string behind lastOutput, so it holds the latest piece of output only;
// main gives the same string to the line source.
void writeOut(const char* text, void* lastOutput) {
    *static_cast<std::string*>(lastOutput) = text;
    if (writeConsoleText(text)) {
        return;
    }
    // Reached when writeConsoleText returns false. The flush matters because a prompt ends without
    // a newline and has to be out before the next read blocks.
    std::string utf8 = ansiToUtf8(text);
    fwrite(utf8.data(), 1, utf8.size(), stdout);
    fflush(stdout);
}

std::string besideProgram(const char* fileName) {
    char path[MAX_PATH] = {};
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    // A length of MAX_PATH means the path was cut off. The bare file name is then looked up in the
    // current directory.
    if (length == 0 || length >= MAX_PATH) {
        return fileName;
    }
    std::string folder(path, length);
    size_t slash = folder.find_last_of("\\/");
    // The separator is kept so the name can be appended directly: "C:\cad\hostshell.exe" leaves
    // "C:\cad\".
    folder.resize(slash == std::string::npos ? 0 : slash + 1);
    return folder + fileName;
}

void loadStartupModule() {
    std::string path = besideProgram(kStartupModule);
    if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
        acutPrintf("\n%s nicht gefunden; weiter ohne die Anwendung.", kStartupModule);
        return;
    }
    hostLoadApp(path.c_str());
}

// A blank ends the command name, as on the host's own command line: what follows
// is the answer to the command's first prompt ("SAVE plan.dxf").
void commandLoop(QuitState& session, LineSource& source) {
    while (!session.quit) {
        const char* line = hostReadWholeLine("\nBefehl: ");
        if (!line) {
            acutPrintf("\n");
            inputEnded(session);
            return;
        }
        std::string command = withoutBlanksAround(line);
        size_t blank = command.find_first_of(" \t");
        if (blank != std::string::npos) {
            // "SAVE plan.dxf" queues "plan.dxf" and runs "SAVE". The rest is queued as one line,
            // inner blanks included, and before the command runs, because the command's first
            // prompt reads it.
            source.pushPending(withoutBlanksAround(command.c_str() + blank));
            command.resize(blank);
        }
        if (!command.empty()) {
            hostRunCommand(command.c_str());
            // Runs only after the command has returned: it may run SAVE itself, and it settles
            // session.quit before the loop tests it again.
            finishQuit(session);
        }
    }
}

int usage() {
    fprintf(stderr, "Aufruf: hostshell.exe [--session DATEI] [--fenster | --terminal]\n"
                    "  --session DATEI  liest die Eingaben aus der Datei\n"
                    "  --fenster        Meldungen und Dialoge bedient der Benutzer selbst\n"
                    "  --terminal       Meldungen und Dialoge erscheinen als Text und werden\n"
                    "                   mit Eingabezeilen beantwortet (so ohne Angabe)\n");
    return 2;
}
} // namespace

int main(int argc, char** argv) {
    FILE* input = stdin;
    bool echo = !_isatty(_fileno(stdin));
    // Without a person at real windows, the answers to them come from the input.
    HostUiMode windows = kHostUiTerminal;
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "--fenster") == 0) {
            windows = kHostUiRecordOnly;
        } else if (strcmp(argv[i], "--terminal") == 0) {
            // Of --fenster and --terminal, the later one wins. --session needs a value and is
            // accepted once; a second one finds input changed and ends in usage().
            windows = kHostUiTerminal;
        } else if (strcmp(argv[i], "--session") == 0 && i + 1 < argc && input == stdin) {
            input = fopen(argv[++i], "rb");
            if (!input) {
                fprintf(stderr,
                        "Sitzungsdatei \"%s\" kann nicht ge\xc3\xb6"
                        "ffnet werden.\n",
                        argv[i]);
                return 1;
            }
            echo = true;
        } else {
            return usage();
        }
    }
    // Binary mode stops the C runtime from turning \n into \r\n on output and from taking Ctrl+Z
    // in piped input as its end.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stdin), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);

    LineSource source(input, echo);
    std::string lastOutput;
    source.setLastOutput(&lastOutput);
    // The host keeps plain pointers to lastOutput and source, so both registrations are taken back
    // below before these locals go.
    hostSetOutputSink(writeOut, &lastOutput);
    hostSetWholeLineReader(LineSource::read, &source);

    // The hooks watch the calling thread only, and are set before the module loads so that windows
    // opened while loading are seen too.
    hostUiInstall();
    hostUiSetMode(windows);

    QuitState session;
    hostRegisterDrawingCommands();
    hostRegisterFileCommands();
    hostRegisterOpenCommands();
    registerQuitCommand(session);
    registerHelpCommand();

    loadStartupModule();
    commandLoop(session, source);
    // Applications unload while the output sink, line reader and window hooks are still in place,
    // so they can still print or ask. The closing line about unsaved changes follows them.
    hostUnloadAllApps();
    if (!session.lastLine.empty()) {
        acutPrintf("\n%s\n", session.lastLine.c_str());
    }

    hostUiUninstall();
    hostSetWholeLineReader(nullptr, nullptr);
    hostSetOutputSink(nullptr, nullptr);
    return 0;
}
