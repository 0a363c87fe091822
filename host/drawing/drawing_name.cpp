/*
 * Derives a drawing's name, folder and path from the one path stored in its Impl. An empty path
 * means an untitled drawing, which gets the default name and the current directory instead.
 */
#include "drawing/drawing_name.h"
#include "drawing/database_impl.h"
#include "drawing/host_side.h"

#include <windows.h>

const char kNewDrawingName[] = "Zeichnung.dxf";

namespace {
// The position after the last slash of either kind, or 0 without one: "C:\a\b.dxf" gives 5, which
// splits it into "C:\a\" and "b.dxf".
size_t folderEnd(const std::string& path) {
    size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? 0 : slash + 1;
}
} // namespace

std::string drawingFileName(const AcDbDatabase& drawing) {
    const std::string& path = HostSide::impl(drawing).path;
    return path.empty() ? std::string(kNewDrawingName) : path.substr(folderEnd(path));
}

std::string drawingFolder(const AcDbDatabase& drawing) {
    const std::string& path = HostSide::impl(drawing).path;
    if (!path.empty()) {
        return path.substr(0, folderEnd(path));
    }
    char folder[MAX_PATH] = {};
    DWORD length = GetCurrentDirectoryA(MAX_PATH, folder);
    // A length of MAX_PATH or more is the size Windows would have needed, not text it wrote, so
    // the folder is then empty.
    std::string text = length > 0 && length < MAX_PATH ? std::string(folder, length) : "";
    // A drive's root already ends in a backslash.
    if (!text.empty() && text.back() != '\\') {
        text += '\\';
    }
    return text;
}

std::string drawingPath(const AcDbDatabase& drawing) {
    const std::string& path = HostSide::impl(drawing).path;
    return path.empty() ? std::string(kNewDrawingName) : path;
}

bool drawingTitled(const AcDbDatabase& drawing) {
    return !HostSide::impl(drawing).path.empty();
}

std::string fullPathOf(const std::string& path) {
    char full[MAX_PATH] = {};
    const DWORD length = GetFullPathNameA(path.c_str(), MAX_PATH, full, nullptr);
    return length > 0 && length < MAX_PATH ? std::string(full, length) : path;
}

void nameDrawing(AcDbDatabase& drawing, const std::string& path) {
    HostSide::impl(drawing).path = fullPathOf(path);
}
