// The benchmark keeps everything it runs with in the folder of its program.
#pragma once
#include <windows.h>

#include <string>

inline std::string BesideProgram(const char* name) {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path);
    folder.erase(folder.find_last_of('\\') + 1);
    return folder + name;
}
