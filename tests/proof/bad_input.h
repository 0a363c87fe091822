// What the tables of hostile input share: the real module in the host,
// a hatch that answers the windows it expects, and a preset file around one
// hatch section.
#pragma once
#include "tests/support/module_fixture.h"

#include <string>
#include <vector>

namespace bad_input {

using Lines = std::vector<std::string>;

inline constexpr char kNameWarning[] =
    "box:Vorgabelayer nicht gefunden!\n\nLayer \"0\" wird verwendet";
inline constexpr char kMissingFile[] = "box:Layervoreinstellung nicht gefunden";

// A hatch at 1,1 with the answers for the windows it is expected to show.
inline HostCommandOutcome Hatch(size_t windows = 0) {
    Lines answers(windows, "OK");
    answers.push_back("1,1");
    return scene::RunCommand("HATCH", answers);
}

inline std::string Presets(const std::string& hatchSection) {
    return "[SchraffurLayer]\r\n" + hatchSection +
           "[BemassungsLayer]\r\nLayername=Bem\r\nLayerfarbe=3\r\n"
           "[TextLayer]\r\nLayername=Text\r\nLayerfarbe=2\r\n";
}

} // namespace bad_input
