// The drawing files of a folder, for a check of many drawings at once.
#pragma once
#include <string>
#include <vector>

// Every file of the folder whose extension is .dxf (in any case), with subfolders
// those of every folder below it too, each as folder + "\" + its path below it;
// sorted by that path without regard to case, so that a run goes in the same
// order each time. Folders named so are no files.
std::vector<std::string> FindDrawingFiles(const std::string& folder, bool subfolders);

// Whether the path names a folder.
bool IsFolder(const std::string& path);
