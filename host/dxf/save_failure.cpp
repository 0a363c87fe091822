/*
 * Turns a Windows error code into a German phrase by a linear search of a fixed table. A code the
 * table lacks still gives a text, one that carries its number, so the result is never empty.
 */
#include "dxf/save_failure.h"

#include <stdio.h>

namespace {
struct Reason {
    DWORD error;
    const char* words;
};

// Where a hex escape stands before a letter that is itself a hex digit, the literal is split:
// "\xf6" "ffnet" keeps the two f out of the escape, which would otherwise swallow them.
const Reason kReasons[] = {
    {ERROR_PATH_NOT_FOUND, "Ordner nicht gefunden"},
    {ERROR_FILE_NOT_FOUND, "Ordner nicht gefunden"},
    {ERROR_INVALID_DRIVE, "Laufwerk nicht gefunden"},
    {ERROR_ACCESS_DENIED, "Zugriff verweigert"},
    {ERROR_SHARING_VIOLATION, "die Datei ist von einem anderen Programm ge\xf6"
                              "ffnet"},
    {ERROR_LOCK_VIOLATION, "die Datei ist von einem anderen Programm gesperrt"},
    {ERROR_WRITE_PROTECT, "der Datentr\xe4ger ist schreibgesch\xfctzt"},
    {ERROR_INVALID_NAME, "ung\xfcltiger Dateiname"},
    {ERROR_BAD_PATHNAME, "ung\xfcltiger Pfad"},
    {ERROR_DIRECTORY, "ung\xfcltiger Ordnername"},
    {ERROR_FILENAME_EXCED_RANGE, "Dateiname oder Pfad zu lang"},
    {ERROR_BUFFER_OVERFLOW, "Dateiname oder Pfad zu lang"},
    {ERROR_DISK_FULL, "Datentr\xe4ger voll"},
    {ERROR_HANDLE_DISK_FULL, "Datentr\xe4ger voll"},
    {ERROR_NOT_ENOUGH_MEMORY, "zu wenig Arbeitsspeicher"},
    {ERROR_OUTOFMEMORY, "zu wenig Arbeitsspeicher"},
    {ERROR_NOT_READY, "das Laufwerk ist nicht bereit"},
    {ERROR_WRITE_FAULT, "Schreibfehler auf dem Datentr\xe4ger"},
    {ERROR_BAD_NETPATH, "Netzwerkpfad nicht gefunden"},
    {kSaveErrorDeviceName, "der Name ist einem Ger\xe4t vorbehalten (CON, PRN, AUX, NUL, COM1 bis "
                           "COM9, LPT1 bis LPT9)"},
};
} // namespace

std::string saveFailureReason(DWORD error) {
    for (const Reason& reason : kReasons) {
        if (reason.error == error) {
            return reason.words;
        }
    }
    // The longest text, with the ten digits of 4294967295, takes 38 characters and the terminator,
    // so 64 bytes hold it.
    char text[64];
    snprintf(text, sizeof text, "unbekannte Ursache (Fehler %lu)",
             static_cast<unsigned long>(error));
    return text;
}
