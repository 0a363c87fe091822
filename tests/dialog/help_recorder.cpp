// Stands in for the browser: the dialog tests register it as the program that opens
// .html files, and it writes the document it was asked to open into
// help_opened.txt beside itself.
#include <windows.h>
#include <string>

int main(int argc, char** argv) {
    char program[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, program, sizeof program);
    std::string record = program;
    record = record.substr(0, record.rfind('\\') + 1) + "help_opened.txt";
    std::string opened = argc > 1 ? argv[1] : "";
    HANDLE file = CreateFileA(record.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return 1;
    }
    DWORD written = 0;
    WriteFile(file, opened.data(), DWORD(opened.size()), &written, nullptr);
    CloseHandle(file);
    return 0;
}
