/*
 * Keeps the file a save is about to replace and turns it into the backup afterwards. The
 * constructor must run while the old file is still under its name, and place after the new one has
 * taken it. In between, the second name alone leads to the old content; the destructor removes it
 * if place did not use it up.
 */
#include "dxf/drawing_backup.h"
#include "dxf/partial_file.h"

namespace {
const int kAttempts = 100;

bool taken(DWORD error) {
    return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS;
}

// The target under a free partial file's name, as a link or a copy; empty with the
// reason in error when neither can be made.
std::string secondName(const std::string& target, DWORD& error) {
    const std::string stem = partialFileStem(target);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const std::string name = stem + std::to_string(attempt);
        // A link keeps the old content only if the target is replaced by another file, not written
        // in place.
        if (CreateHardLinkA(name.c_str(), target.c_str(), nullptr)) {
            return name;
        }
        error = GetLastError();
        if (taken(error)) {
            continue;
        }
        // TRUE makes the copy fail on an existing name, so a file created there meanwhile is not
        // overwritten and the next number is tried.
        if (CopyFileA(target.c_str(), name.c_str(), TRUE)) {
            return name;
        }
        error = GetLastError();
        if (!taken(error)) {
            return std::string();
        }
    }
    return std::string();
}
} // namespace

std::string backupNameOf(const std::string& target) {
    const size_t slash = target.find_last_of("\\/:");
    const size_t dot = target.find_last_of('.');
    // A dot counts only within the last part: "a.b\plan" becomes "a.b\plan.bak", "plan.dxf"
    // becomes "plan.bak".
    const bool extension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (extension ? target.substr(0, dot) : target) + ".bak";
}

DrawingBackup::DrawingBackup(const std::string& target) : m_target(target) {
    const DWORD attributes = GetFileAttributesA(target.c_str());
    m_needed = attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
    if (m_needed) {
        m_second = secondName(target, m_error);
    }
}

DrawingBackup::~DrawingBackup() {
    if (!m_second.empty()) {
        DeleteFileA(m_second.c_str());
    }
}

bool DrawingBackup::place(DWORD& error) {
    if (!m_needed) {
        return true;
    }
    if (m_second.empty()) {
        error = m_error;
        return false;
    }
    if (!MoveFileExA(m_second.c_str(), backupNameOf(m_target).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error = GetLastError();
        return false;
    }
    // Emptied so that the destructor has nothing left to delete.
    m_second.clear();
    return true;
}
