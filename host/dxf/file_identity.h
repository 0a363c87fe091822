// Whether two names lead to one file, told by the file itself: the volume it lies
// on and its index there, as the system gives them for the open file. So the same
// file is found however its name is spelt: with \\?\ or \\.\ before it, through
// another drive letter for the same folder, through a linked folder, by a relative
// name or a short one.
#pragma once
#include <string>

// False when either name leads to no file that can be asked.
bool namesSameFile(const std::string& a, const std::string& b);
