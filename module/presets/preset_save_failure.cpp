#include "presets/preset_save_failure.h"

#include <stdio.h>

SaveFailureCause CauseOfError(DWORD error, const std::string& path) {
    SaveFailureCause cause;
    cause.error = error;
    const DWORD attributes = GetFileAttributesA(path.c_str());
    switch (error) {
    case ERROR_ACCESS_DENIED:
        cause.what =
            attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)
                ? SaveFailure::kFolderInTheWay
                : SaveFailure::kReadOnly;
        break;
    case ERROR_WRITE_PROTECT:
        cause.what = SaveFailure::kReadOnly;
        break;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        cause.what = SaveFailure::kHeldElsewhere;
        break;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_FILE_TOO_LARGE:
        cause.what = SaveFailure::kDiskFull;
        break;
    case ERROR_FILENAME_EXCED_RANGE:
        cause.what = SaveFailure::kPathTooLong;
        break;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
        cause.what = SaveFailure::kNoFolder;
        break;
    default:
        cause.what = SaveFailure::kOther;
        break;
    }
    return cause;
}

std::string SaveFailureWords(const SaveFailureCause& cause) {
    switch (cause.what) {
    case SaveFailure::kNone:
        return std::string();
    case SaveFailure::kReadOnly:
        return "Die Datei ist schreibgesch\xFC"
               "tzt.";
    case SaveFailure::kHeldElsewhere:
        return "Die Datei ist von einem anderen Programm ge\xF6"
               "ffnet oder gesperrt.";
    case SaveFailure::kBusy:
        return "Eine andere Sitzung speichert gerade in die Datei; bitte versuchen Sie es "
               "noch einmal.";
    case SaveFailure::kDiskFull:
        return "Der Datentr\xE4ger ist voll.";
    case SaveFailure::kNoNewFiles:
        return "Der Ordner erlaubt keine neuen Dateien.";
    case SaveFailure::kNoFolder:
        return "Der Ordner wurde nicht gefunden.";
    case SaveFailure::kFolderInTheWay:
        return "An Stelle der Datei liegt ein Ordner gleichen Namens.";
    case SaveFailure::kPathTooLong:
        return "Der Pfad ist zu lang.";
    case SaveFailure::kCheckFailed:
        return "Die Pr\xFC"
               "fung nach dem Schreiben ist fehlgeschlagen; die Datei ist unver\xE4"
               "ndert.";
    case SaveFailure::kOther:
        break;
    }
    char text[160];
    snprintf(text, sizeof text,
             "Unbekannte Ursache (Fehler %lu). Bitte pr\xFC"
             "fen Sie, ob die Datei schreibgesch\xFC"
             "tzt oder gesperrt ist.",
             (unsigned long)cause.error);
    return text;
}
