// Which file a name leads to, told by the file itself (its volume and its index on
// it) rather than by the spelling of the name: \\?\Z:\..., a second drive letter for
// the same folder and a linked folder all lead to one file.
#pragma once
#include <string>
#include <windows.h>

// The path made full, as the system resolves it; the path itself when it cannot.
std::string FullPath(const std::string& path);
// True when the path leads to a file, not to a folder or nothing.
bool IsFileAt(const std::string& path);

// True when both handles are of one file.
bool SameFile(HANDLE a, HANDLE b);
// True when both names lead to one file or folder; false when either leads nowhere.
bool SameFileAt(const std::string& a, const std::string& b);

// The path of the file the handle is of, after every link, without the \\?\ form;
// empty when the system cannot tell (a path longer than it gives, an old system).
std::string FinalPathOf(HANDLE file);

// True when the handle is of a file on a disk, no folder, FIFO or device, that the
// name itself is, not a link to it: the file a save may lock, replace or delete by
// that name. False too when the system cannot tell.
bool IsPlainFileAt(HANDLE file, const std::string& path);
