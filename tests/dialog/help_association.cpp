/*
 * Points the .html extension at a test program through the registry and reads back what that
 * program recorded. The constructor remembers the extension's old type, then writes the new type's
 * open command and the extension; the destructor undoes this. An instance must therefore outlive
 * the opening of the page, while the wait for the record depends on the file alone.
 */
#include "tests/dialog/help_association.h"

#include <windows.h>

namespace {

// The per-user classes are the usual place; the platform we run on reads file
// types only from the merged classes root, which here is machine-wide, so the
// association goes there and is taken back at the end.
const HKEY kClasses = HKEY_CLASSES_ROOT;
const char kExtension[] = ".html";
const char kType[] = "DorqHelpRecorder";
const char kCommandKey[] = "DorqHelpRecorder\\shell\\open\\command";

// Creates missing parent keys too, so one call with kCommandKey builds the whole chain below
// kType.
bool SetDefaultValue(const char* keyName, const std::string& value) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(kClasses, keyName, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS) {
        return false;
    }
    // The length counts the closing null, as REG_SZ data requires.
    LONG status =
        RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       DWORD(value.size() + 1));
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

bool ReadDefaultValue(const char* keyName, std::string& value) {
    char buffer[512] = {};
    LONG size = sizeof buffer;
    if (RegQueryValueA(kClasses, keyName, buffer, &size) != ERROR_SUCCESS) {
        return false;
    }
    value = buffer;
    return true;
}

// RegDeleteKeyA refuses a key that still has subkeys, so the deepest goes first.
void DeleteTypeKeys() {
    RegDeleteKeyA(kClasses, kCommandKey);
    RegDeleteKeyA(kClasses, "DorqHelpRecorder\\shell\\open");
    RegDeleteKeyA(kClasses, "DorqHelpRecorder\\shell");
    RegDeleteKeyA(kClasses, kType);
}

} // namespace

HelpAssociation::HelpAssociation(const std::string& recorder, const std::string& options) {
    // Has to come before the write below, which replaces this value.
    m_hadExtension = ReadDefaultValue(kExtension, m_previousType);
    // With options "--bleiben 3000" the command ends in --bleiben 3000 "%1"; the shell puts the
    // page's path for %1, and the quotes keep a path with blanks in one argument.
    const std::string command =
        "\"" + recorder + "\" " + (options.empty() ? "" : options + " ") + "\"%1\"";
    // The command is written first, so .html is not switched to a type that has none.
    m_installed = SetDefaultValue(kCommandKey, command) && SetDefaultValue(kExtension, kType);
}

HelpAssociation::~HelpAssociation() {
    if (m_hadExtension) {
        SetDefaultValue(kExtension, m_previousType);
    } else {
        RegDeleteKeyA(kClasses, kExtension);
    }
    DeleteTypeKeys();
}

std::string WaitForRecordedHelp(const std::string& recordFile, int timeoutMs) {
    // A timeout of 500 gives 11 tries, and 0 still gives one.
    for (int waited = 0; waited <= timeoutMs; waited += 50) {
        // Sharing mode 0 makes the open fail while the recorder still holds the file, so a
        // half-written record is not read but tried again.
        HANDLE file = CreateFileA(recordFile.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            char buffer[1024] = {};
            DWORD got = 0;
            ReadFile(file, buffer, sizeof buffer - 1, &got, nullptr);
            CloseHandle(file);
            return std::string(buffer, got);
        }
        Sleep(50);
    }
    return std::string();
}
