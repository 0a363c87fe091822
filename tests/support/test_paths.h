// The folder of the running test program (with its separator), and files in it.
#pragma once
#include <string>
#include <windows.h>

inline std::string testFolder() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder = path;
    return folder.substr(0, folder.find_last_of("\\/") + 1);
}

inline std::string besideTest(const char* fileName) {
    return testFolder() + fileName;
}
