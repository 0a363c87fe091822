// Why a save of the preset file failed, from the error the system gave, in the
// words the user reads in the box.
#pragma once
#include <string>
#include <windows.h>

enum class SaveFailure {
    kNone,
    kReadOnly,       // the file or its disk does not take writes
    kHeldElsewhere,  // another program has the file open and shares it not
    kBusy,           // another session kept its save going longer than the wait
    kDiskFull,       // the disk or the file's size limit took no more bytes
    kNoNewFiles,     // the folder lets no new file be made for a file that is missing
    kNoFolder,       // the folder does not exist
    kFolderInTheWay, // a folder has the file's name
    kPathTooLong,    // the file's path, or a name the save needs beside it, is too long
    kCheckFailed,    // what was read back is not what was written
    kOther,          // another error of the system, given by its number
};

struct SaveFailureCause {
    SaveFailure what = SaveFailure::kNone;
    DWORD error = 0;
};

// The cause of a failed open, write or move of the file at path, from the error.
SaveFailureCause CauseOfError(DWORD error, const std::string& path);

// One sentence for the box, in German.
std::string SaveFailureWords(const SaveFailureCause& cause);
