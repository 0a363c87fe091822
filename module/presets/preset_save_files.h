// The files a save makes beside the preset file, by names that say whose they are:
// the new content, "clayer.ini.neu.<n>" before it takes the file's place, and the
// lock file moved aside, "clayer.ini.lock.<process>-<time>" before it is deleted. A
// save that is killed leaves them; the next save that holds the lock of the file
// deletes them, since no save of the file can be making one then.
#pragma once
#include <string>

// The name of the n-th new file for the preset file at path, in its folder.
std::string NewFileName(const std::string& path, unsigned n);

// Deletes what earlier saves of the file at path left beside it: plain files of
// those names only, never a link, a folder or anything else that has such a name.
void SweepLeftovers(const std::string& path);
