#include "presets/preset_file_in_force.h"

#include "hostapi/cmdline.h"
#include "hostapi/sysvars.h"
#include "presets/file_identity.h"
#include "presets/preset_file.h"
#include "presets/preset_names.h"
#include "presets/preset_sections_kept.h"

#include <windows.h>

namespace {

const char kPresetFileName[] = "clayer.ini";

bool SamePath(const std::string& a, const std::string& b) {
    return lstrcmpiA(a.c_str(), b.c_str()) == 0;
}

// The installation's own file, by its identity on the disk, however the other path
// spells it (\\?\Z:\..., another drive letter, a linked folder). One file has one
// size and write time, so a file that differs in them needs no look at its identity.
bool IsInstallationFile(const std::string& path, const WIN32_FIND_DATAA& found,
                        const std::string& installationPath) {
    if (SamePath(path, installationPath)) {
        return true;
    }
    WIN32_FILE_ATTRIBUTE_DATA installation;
    if (GetFileAttributesExA(installationPath.c_str(), GetFileExInfoStandard, &installation) &&
        (installation.nFileSizeLow != found.nFileSizeLow ||
         installation.nFileSizeHigh != found.nFileSizeHigh ||
         CompareFileTime(&installation.ftLastWriteTime, &found.ftLastWriteTime) != 0)) {
        return false;
    }
    return SameFileAt(path, installationPath);
}

} // namespace

std::string WorkingDrawingFolder() {
    AcResultBuffer titled(RTSHORT);
    if (!titled.get() || acedGetVar("DWGTITLED", titled.get()) != RTNORM ||
        titled.get()->restype != RTSHORT || titled.get()->resval.rint == 0) {
        return std::string();
    }
    AcResultBuffer prefix(RTSTR);
    if (!prefix.get() || acedGetVar("DWGPREFIX", prefix.get()) != RTNORM ||
        prefix.get()->restype != RTSTR || !prefix.get()->resval.rstring) {
        return std::string();
    }
    std::string folder = prefix.get()->resval.rstring;
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') {
        folder += '\\';
    }
    return folder;
}

const PresetPlace& PresetFileInForce::Settle(const std::string& installationPath,
                                             const PresetOptions& installationOptions,
                                             const std::string& drawingFolder) {
    m_settled = true;
    m_place = PresetPlace();
    m_place.path = installationPath;
    if (!installationOptions.projectPresets && !installationOptions.userPresets) {
        return m_place;
    }
    const std::string userPath =
        installationOptions.userPresets ? UserPresetFilePath() : std::string();
    m_place.userPath = userPath;
    if (installationOptions.projectPresets && !drawingFolder.empty()) {
        PresetFileSearch search;
        if (TakeIfInForce(drawingFolder + kPresetFileName, PresetOrigin::kProject, installationPath,
                          &search)) {
            return m_place;
        }
        if (search == PresetFileSearch::kUnreadable) {
            m_place.unreadableFolder = drawingFolder;
        }
    }
    if (!userPath.empty()) {
        PresetFileSearch search;
        TakeIfInForce(userPath, PresetOrigin::kUser, installationPath, &search);
    }
    return m_place;
}

bool PresetFileInForce::TakeIfInForce(const std::string& path, PresetOrigin origin,
                                      const std::string& installationPath,
                                      PresetFileSearch* search) {
    WIN32_FIND_DATAA found;
    *search = SearchPresetFile(path, &found);
    // The installation's own folder holds the installation's file, whatever drawing
    // lies beside it.
    if (*search == PresetFileSearch::kFound && !IsInstallationFile(path, found, installationPath)) {
        m_place.path = path;
        m_place.origin = origin;
        return true;
    }
    // A clayer.ini that is no file is named once, the project's before the user's.
    if (m_place.noFile.empty() &&
        (*search == PresetFileSearch::kFolder || *search == PresetFileSearch::kLeadsNowhere)) {
        m_place.noFile = path;
        m_place.noFileIsFolder = *search == PresetFileSearch::kFolder;
    }
    return false;
}

bool PresetFileInForce::TakeNewPlace() {
    if (!m_settled) {
        return false;
    }
    const bool first = !m_known;
    const bool changed = first || !SamePath(m_knownPath, m_place.path) ||
                         !SamePath(m_knownUnreadable, m_place.unreadableFolder) ||
                         !SamePath(m_knownNoFile, m_place.noFile);
    m_known = true;
    m_knownPath = m_place.path;
    m_knownUnreadable = m_place.unreadableFolder;
    m_knownNoFile = m_place.noFile;
    if (first) {
        return m_place.origin != PresetOrigin::kInstallation || !m_place.unreadableFolder.empty() ||
               !m_place.noFile.empty();
    }
    return changed;
}

const PresetFileChoice& PresetFileInForce::ForCommand() {
    // Outside a command nothing says when the drawing or the files change.
    if (m_chosen && m_runningCommands > 0) {
        m_choice.fresh = false;
        return m_choice;
    }
    m_chosen = true;
    m_choice = PresetFileChoice();
    m_choice.fresh = true;
    const std::string installationPath = InstallationPresetFilePath();
    m_choice.place.path = installationPath;
    // Without the installation's file there are no options that could name another
    // file, and the search for it is the only one a start makes, as it always was.
    m_choice.found = PresetFileExists(installationPath);
    if (!m_choice.found) {
        // Nothing was said while another file could not be in force: when one can
        // again, it is named as at the first time.
        m_known = false;
        return m_choice;
    }
    // The file's bytes, read at every start, decide whether the options parsed from
    // them last still hold.
    m_choice.sections = ThePresetSectionsKept().Of(installationPath);
    m_choice.options = PresetOptionsOf(m_choice.sections->Section(kOptionsSection));
    if (!m_choice.options.projectPresets && !m_choice.options.userPresets) {
        m_known = false;
        return m_choice;
    }
    m_choice.place = Settle(installationPath, m_choice.options, WorkingDrawingFolder());
    if (m_choice.place.origin != PresetOrigin::kInstallation) {
        // The file in force counts whole, its options as well; only where a preset
        // file may lie is the installation's to say.
        const PresetOptions installationOptions = m_choice.options;
        m_choice.sections = ThePresetSectionsKept().Of(m_choice.place.path);
        m_choice.options = PresetOptionsOf(m_choice.sections->Section(kOptionsSection));
        m_choice.options.projectPresets = installationOptions.projectPresets;
        m_choice.options.userPresets = installationOptions.userPresets;
    }
    if (TakeNewPlace()) {
        acutPrintf("%s", PlaceLine(m_choice.place).c_str());
    }
    return m_choice;
}

PresetFileInForce& ThePresetFileInForce() {
    static PresetFileInForce inForce;
    return inForce;
}

const PresetFileChoice& PresetFileForCommand() {
    return ThePresetFileInForce().ForCommand();
}

std::string GetPresetFilePath() {
    return PresetFileForCommand().place.path;
}
