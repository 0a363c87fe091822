// Stands in for the browser: the dialog tests register it as the program that opens
// .html files, and it writes the document it was asked to open into
// help_opened.txt beside itself.
//   help_recorder PAGE                 records and ends at once, as an opener that
//                                      handed the page on
//   help_recorder --bleiben MS PAGE    records and runs on for MS milliseconds, as
//                                      a browser's first window does
//   help_recorder --ablehnen MS PAGE   records, and after MS milliseconds ends with
//                                      a failure, as an opener that found no browser
#include <windows.h>
#include <stdlib.h>
#include <string.h>
#include <string>

int main(int argc, char** argv) {
    char program[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, program, sizeof program);
    std::string record = program;
    record = record.substr(0, record.rfind('\\') + 1) + "help_opened.txt";
    int exitCode = 0;
    DWORD lingering = 0;
    if (argc == 4 && (strcmp(argv[1], "--bleiben") == 0 || strcmp(argv[1], "--ablehnen") == 0)) {
        exitCode = strcmp(argv[1], "--ablehnen") == 0 ? 1 : 0;
        lingering = DWORD(atoi(argv[2]));
    }
    std::string opened = argc > 1 ? argv[argc - 1] : "";
    HANDLE file = CreateFileA(record.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return 1;
    }
    DWORD written = 0;
    WriteFile(file, opened.data(), DWORD(opened.size()), &written, nullptr);
    CloseHandle(file);
    Sleep(lingering);
    return exitCode;
}
