// The file a save replaces, kept beside it as "plan.bak" (its name with the
// extension .bak), as CAD programs keep it, so that a save over the wrong drawing
// can be taken back; an older backup of that name is replaced. It is made as a
// second name of the file (a hard link), or where the file system has none as a
// copy, first under a partial file's name (partial_file.h), then moved into place
// in one step: a backup is whole or not there.
#pragma once
#include <string>
#include <windows.h>

std::string backupNameOf(const std::string& target);
// False with the reason in error; the target stays as it is either way.
bool keepBackup(const std::string& target, DWORD& error);
