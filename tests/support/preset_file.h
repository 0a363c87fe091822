// The preset file beside the test program, where the module looks for it, made
// and read by the test.
#pragma once
#include <string>

namespace scene {

std::string PresetPath();
void WritePresets(const std::string& content);
std::string ReadPresets();
void RemovePresets(); // file or folder
void WriteHatchPresets(const char* name, const char* colour);

// What StoredValue gives for a key the file does not hold.
extern const char kMissing[];
// The value as the profile functions read it, or kMissing.
std::string StoredValue(const char* section, const char* key);

} // namespace scene
