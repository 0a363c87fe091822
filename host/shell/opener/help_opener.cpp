// help_opener.exe PAGE: the program the shell's Wine prefix opens .html files
// with (scripts/wine-prefix.sh). Unlike a launcher that only starts the desktop's
// opener, it waits for that opener's verdict and ends with it, so that the
// caller learns when nothing could show the page:
//   exit code 0  the page was handed to a browser
//   exit code 1  no program could show it (xdg-open missing or failing)
//   exit code 2  the page does not exist
// In the terminal form of the shell (DORQ_UI=terminal) it first prints where the
// page is, on the shell's terminal (standard error). The desktop opener's own
// messages (English) are not passed on.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <string>
#include <windows.h>

namespace {
// How long the desktop's opener may take to refuse: one that still runs then
// has started a browser, which may run for as long as the user reads.
const char kOpenAndWait[] =
    "if [ \"$2\" = terminal ]; then printf '\\nDie Hilfe steht in %s\\n' \"$1\" >&2; fi\n"
    "xdg-open \"$1\" >/dev/null 2>&1 </dev/null & opener=$!\n"
    "tries=0\n"
    "while [ $tries -lt 40 ]; do\n"
    "  if ! kill -0 $opener 2>/dev/null; then wait $opener; exit $?; fi\n"
    "  sleep 0.05; tries=$((tries + 1))\n"
    "done\n"
    "exit 0\n";

typedef char*(__cdecl* UnixFileName)(const WCHAR* dosName);
typedef LONG(__cdecl* UnixSpawn)(char* const argv[], int wait);

// The page's path as the desktop sees it; empty when the system cannot say.
std::string unixPathOf(const std::string& windowsPath) {
    HMODULE kernel = GetModuleHandleA("kernel32.dll");
    UnixFileName toUnix = kernel ? reinterpret_cast<UnixFileName>(reinterpret_cast<void*>(
                                       GetProcAddress(kernel, "wine_get_unix_file_name")))
                                 : nullptr;
    if (!toUnix) {
        return std::string();
    }
    int length = MultiByteToWideChar(CP_ACP, 0, windowsPath.c_str(), -1, nullptr, 0);
    std::wstring wide(length > 0 ? length : 1, L'\0');
    MultiByteToWideChar(CP_ACP, 0, windowsPath.c_str(), -1, &wide[0], length);
    char* unix = toUnix(wide.c_str());
    if (!unix) {
        return std::string();
    }
    std::string path = unix;
    HeapFree(GetProcessHeap(), 0, unix);
    return path;
}

// Runs the desktop's opener on the page and waits for its verdict.
// In the terminal form it first prints where the page is, on the terminal the
// shell runs in (the standard error it started with): a program the open action
// starts has no part in the shell's own output.
bool handedToBrowser(const std::string& unixPath, bool terminal) {
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    UnixSpawn spawn = ntdll ? reinterpret_cast<UnixSpawn>(reinterpret_cast<void*>(
                                  GetProcAddress(ntdll, "__wine_unix_spawnvp")))
                            : nullptr;
    if (!spawn) {
        return false;
    }
    std::string script = kOpenAndWait;
    std::string name = "help_opener";
    std::string page = unixPath;
    char shell[] = "/bin/sh";
    char dashC[] = "-c";
    char form[] = "terminal";
    char desktop[] = "desktop";
    char* argv[] = {shell,  dashC, &script[0], &name[0], &page[0], terminal ? form : desktop,
                    nullptr};
    return spawn(argv, TRUE) == 0;
}

bool terminalForm() {
    const char* mode = getenv("DORQ_UI");
    return mode && strcmp(mode, "terminal") == 0;
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "Aufruf: help_opener.exe SEITE\n");
        return 2;
    }
    char full[MAX_PATH] = {};
    DWORD length = GetFullPathNameA(argv[1], MAX_PATH, full, nullptr);
    DWORD attributes =
        length == 0 || length >= MAX_PATH ? INVALID_FILE_ATTRIBUTES : GetFileAttributesA(full);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        return 2;
    }
    std::string unixPath = unixPathOf(full);
    return !unixPath.empty() && handedToBrowser(unixPath, terminalForm()) ? 0 : 1;
}
