// The file a save replaces, kept beside it as "plan.bak" (its name with the
// extension .bak), as CAD programs keep it, so that a save over the wrong drawing
// can be taken back; an older backup of that name is replaced. Before the save
// replaces the file, the file gets a second name, that of a partial file
// (partial_file.h): a hard link, or where the file system has none a copy. Only
// once the new file is in place does that name become the backup, in one step; a
// save that fails leaves the older backup as it was.
#pragma once
#include <string>
#include <windows.h>

std::string backupNameOf(const std::string& target);

class DrawingBackup {
public:
    // Nothing to keep when the target is not an existing file.
    explicit DrawingBackup(const std::string& target);
    // The second name goes unless it became the backup.
    ~DrawingBackup();
    DrawingBackup(const DrawingBackup&) = delete;
    DrawingBackup& operator=(const DrawingBackup&) = delete;

    // After the target was replaced: the old file becomes the backup. False, with
    // the reason in error, when there was a file to keep and it could not be kept.
    bool place(DWORD& error);

private:
    std::string m_target;
    std::string m_second;
    bool m_needed = false;
    DWORD m_error = 0;
};
