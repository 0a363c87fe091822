// Where the preset file of a program file lies.
#include <gtest/gtest.h>
#include <windows.h>
#include <mbctype.h>

#include "presets/preset_file.h"

namespace {

struct PathCase {
    const char* name;
    const char* programFile;
    const char* expected;
};

// Names in Windows-1252: \xE4 is a-umlaut, \xDC U-umlaut.
const PathCase kSingleByteCases[] = {
    {"host folder", "C:\\Programme\\Host\\acad.exe", "C:\\Programme\\Host\\clayer.ini"},
    {"drive root", "C:\\acad.exe", "C:\\clayer.ini"},
    {"spaces and umlauts",
     "C:\\Pl\xE4ne mit Leerzeichen\\\xDC"
     "bersicht\\host shell.exe",
     "C:\\Pl\xE4ne mit Leerzeichen\\\xDC"
     "bersicht\\clayer.ini"},
    {"network share", "\\\\server\\freigabe\\host.exe", "\\\\server\\freigabe\\clayer.ini"},
    {"dots in folder", "D:\\a.b\\c..d\\x.y.exe", "D:\\a.b\\c..d\\clayer.ini"},
    {"bare file name", "acad.exe", "\\clayer.ini"},
    {"empty", "", "\\clayer.ini"},
    {"no program file", nullptr, "\\clayer.ini"},
};

TEST(PresetPathFromProgramFile, SingleByteCodePage) {
    for (const PathCase& c : kSingleByteCases) {
        EXPECT_EQ(PresetPathFromProgramFile(c.programFile), c.expected) << "case: " << c.name;
    }
}

// In a double-byte code page the trail byte of a character may be 0x5C; it must not
// be taken for the folder separator.
const PathCase kDoubleByteCases[] = {
    {"trail byte in file name", "C:\\Daten\\\x95\x5C.exe", "C:\\Daten\\clayer.ini"},
    {"trail byte ends folder", "C:\\\x95\x5C\\host.exe", "C:\\\x95\x5C\\clayer.ini"},
    {"trail byte only", "\x95\x5C.exe", "\\clayer.ini"},
};

TEST(PresetPathFromProgramFile, DoubleByteCodePage) {
    if (_setmbcp(932) != 0) {
        GTEST_SKIP() << "code page 932 is not available";
    }
    for (const PathCase& c : kDoubleByteCases) {
        EXPECT_EQ(PresetPathFromProgramFile(c.programFile), c.expected) << "case: " << c.name;
    }
    _setmbcp(_MB_CP_ANSI);
}

TEST(GetPresetFilePath, BesideTheRunningProgram) {
    char program[MAX_PATH] = {};
    ASSERT_NE(GetModuleFileNameA(nullptr, program, sizeof program), 0u);
    std::string expected = program;
    expected = expected.substr(0, expected.rfind('\\')) + "\\clayer.ini";
    EXPECT_EQ(GetPresetFilePath(), expected);
}

} // namespace
