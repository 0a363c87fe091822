/*
 * Commits a change to the file in force and, when the installation's file refuses it for lack of
 * write access, commits the same change to the user's file. The result carries the path and
 * failure of the last attempt, from which the caller can tell the user what happened.
 */
#include "presets/preset_save_place.h"

#include "presets/preset_encoding.h"
#include "presets/preset_file.h"

#include <windows.h>

namespace {

// Failures that another file in a folder of the user's own would not have.
bool NotWritableHere(const SaveFailureCause& cause) {
    // A full disk or a file held by another program is not listed, so such a failure is reported
    // and the save is not diverted.
    return cause.what == SaveFailure::kReadOnly || cause.what == SaveFailure::kNoNewFiles ||
           (cause.what == SaveFailure::kOther && cause.error == ERROR_ACCESS_DENIED);
}

// Every folder of the path that is missing, from the outermost; false when the
// innermost is not there afterwards.
bool MakeFolders(const std::string& folder) {
    // The search starts at 3 to pass over a drive root: for "C:\a\b" the loop makes "C:\a", and
    // the call after it makes "C:\a\b".
    for (size_t at = folder.find('\\', 3); at != std::string::npos;
         at = folder.find('\\', at + 1)) {
        CreateDirectoryA(folder.substr(0, at).c_str(), nullptr);
    }
    CreateDirectoryA(folder.c_str(), nullptr);
    // CreateDirectoryA also fails for a folder that exists, so its results are ignored and the
    // attributes decide.
    const DWORD attributes = GetFileAttributesA(folder.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace

PresetSaveResult CommitToPlace(PresetFileUpdate& update, const PresetPlace& place) {
    PresetSaveResult result;
    result.path = place.path;
    result.saved = update.Commit();
    result.failure = update.Failure();
    if (result.saved || place.origin != PresetOrigin::kInstallation || place.userPath.empty() ||
        !NotWritableHere(result.failure)) {
        return result;
    }
    std::string installationBytes;
    ReadFileBytes(place.path, &installationBytes);
    PresetFileUpdate intoUserFile(update, place.userPath, installationBytes);
    // Set before the folders are made, so that a failure there already names the user's file.
    result.path = place.userPath;
    const std::string folder = FolderOfFile(place.userPath);
    if (!MakeFolders(folder.substr(0, folder.size() - 1))) {
        result.failure = CauseOfError(GetLastError(), place.userPath);
        return result;
    }
    result.saved = intoUserFile.Commit();
    result.failure = intoUserFile.Failure();
    result.intoUserFile = result.saved;
    return result;
}

std::string SavedIntoUserFileLine(const PresetSaveResult& result, const PresetPlace& place) {
    return "\nLayervorgaben gespeichert in \"" + result.path + "\" (" +
           OriginWord(PresetOrigin::kUser) + "): \"" + place.path +
           "\" kann nicht geschrieben werden.";
}
