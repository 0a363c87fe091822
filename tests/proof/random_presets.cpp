/*
 * Makes up preset files from a random generator and works out, apart from the module, what a
 * command start should do with them. The text is built piece by piece, with the lines that must
 * outlive a save noted beside it. For the forecast, a command name is first turned into a section
 * through [Befehle], and that section then leads to the expected layer and to whether a window may
 * open. The forecasts read the file and the drawing afresh at each call, so they have to be made
 * before the command runs and changes either.
 */
#include "tests/proof/random_presets.h"

#include "tests/support/module_fixture.h"

#include "inspect/host_view_drawing.h"

#include <windows.h>
#include <ctype.h>
#include <stdlib.h>
#include <string.h>

namespace scene {

namespace {

const char* const kSections[] = {"SchraffurLayer", "BemassungsLayer", "TextLayer"};
// "a<b" and "x:y" break the naming rule, "" stands for layer "0" at a start, and the two spellings
// of one name test that letter case doesn't count.
const char* const kNames[] = {"Schraffur", "SCHRAFFUR", "Bem", "Text", "Mein", "0",
                              "a<b",       "",          "Neu", "x:y",  "Lang"};
const char* const kColours[] = {"1", "3", "7", "", "rot", "-1", "300", "3abc", " 5", "+2"};
// Keys of [Befehle]: exact names in any case, patterns, the fixed names and the
// module's own commands (which must stay as they are), a key that matches
// everything, and lines that are no entries.
const char* const kCommandKeys[] = {
    "MLEADER",      "mleader",       "*LEADER",  "X?INE",  "RAY",  "R*",    "CIRC*", "RECTANG",
    "DIM??GGED",    "DIMARC",        "*",        "L?NE",   "line", "HATCH", "TEXT",  "QLEADER",
    "LAYERVORGABE", "-LAYERVORGABE", "*VORGABE", "CLAYER", "C*",   "?",     "",      "*A*",
    " RAY ",        "; MLEADER"};
// Their values: the three, one of the user's own in two letter cases, one the
// file never has, the two extension sections themselves, none.
const char* const kCommandSections[] = {"SchraffurLayer",   "BemassungsLayer",  "TextLayer",
                                        "HilfslinienLayer", "hilfslinienlayer", "FehltLayer",
                                        "Befehle",          "Optionen",         ""};
// The profile read strips outer blanks and a pair of quotes, so the padded and the quoted 1 thaw
// as well; 01 doesn't, since the text is compared and not a number.
const char* const kThawValues[] = {"1", "1", "1", "0", "2", "", "ja", " 1 ", "\"1\"", "01"};
const char* const kRestoreValues[] = {"0", "0", "1", "nein", "", "00", "'0'", " 0"};

template <class T, size_t n> const T& Pick(std::mt19937& random, const T (&pool)[n]) {
    return pool[std::uniform_int_distribution<size_t>(0, n - 1)(random)];
}

bool Chance(std::mt19937& random, int percent) {
    return std::uniform_int_distribution<int>(1, 100)(random) <= percent;
}

// The host's own rule for a layer name.
bool AcceptableLayerName(const std::string& name) {
    return !name.empty() && name.size() <= 255 &&
           name.find_first_of("<>/\\\":;?*|,=`") == std::string::npos;
}

// A missing key and an empty value both come back as "", and the callers treat them alike.
std::string Read(const char* section, const char* key) {
    char value[512] = {};
    GetPrivateProfileStringA(section, key, "", value, sizeof value, PresetPath().c_str());
    return value;
}

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return std::string();
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The plain recursive form of the rule: '*' any run, '?' one character, letters
// without regard to case. The pool's patterns are short.
bool Matches(const char* pattern, const char* name) {
    if (*pattern == '\0') {
        return *name == '\0';
    }
    if (*pattern == '*') {
        // The star either stands for nothing or takes one character and stays: "*A*" reaches RAY
        // by taking the R, matching the A, then taking the Y.
        return Matches(pattern + 1, name) || (*name && Matches(pattern, name + 1));
    }
    // The test of *name comes first, so that '?' can't match the end and step beyond it. The casts
    // keep bytes above 127 from reaching toupper as negative values.
    return *name &&
           (*pattern == '?' || toupper(static_cast<unsigned char>(*pattern)) ==
                                   toupper(static_cast<unsigned char>(*name))) &&
           Matches(pattern + 1, name + 1);
}

// [Befehle] and [Optionen] are refused as a category with one line.
bool IsOwnSection(const std::string& section) {
    return lstrcmpiA(section.c_str(), "Befehle") == 0 ||
           lstrcmpiA(section.c_str(), "Optionen") == 0;
}

// Also true for a folder of that name; reads from it then give empty values.
bool PresetFileThere() {
    return GetFileAttributesA(PresetPath().c_str()) != INVALID_FILE_ATTRIBUTES;
}

} // namespace

PresetFileText RandomPresetFile(std::mt19937& random) {
    // Lives on across calls, so the numbers depend on the files made before, but it draws nothing
    // from the generator and leaves the choices of a seed alone.
    static int serial = 0;
    PresetFileText file;
    // The line must not be empty, as its last character is read. A line with outer blanks still
    // goes into the content and is only left out of the check.
    auto hand = [&](const std::string& line) {
        file.content += line + "\r\n";
        // The profile write takes the blanks around a key or a value off when it
        // rewrites the file: such a line keeps its meaning, not its bytes.
        if (line.find(" =") == std::string::npos && line.find("= ") == std::string::npos &&
            line[0] != ' ' && line.back() != ' ') {
            file.handLines.push_back(line);
        }
    };
    if (Chance(random, 30)) {
        hand("; Vorgaben von Hand " + std::to_string(++serial));
    }
    int order[] = {0, 1, 2};
    std::shuffle(std::begin(order), std::end(order), random);
    for (int which : order) {
        if (Chance(random, 20)) {
            continue;
        }
        std::string section = kSections[which];
        if (Chance(random, 15)) {
            CharLowerBuffA(&section[0], DWORD(section.size()));
        }
        file.content += "[" + section + "]\r\n";
        if (Chance(random, 85)) {
            // Added without hand(), because a save may replace this value.
            file.content += std::string("Layername=") + Pick(random, kNames) + "\r\n";
        }
        if (Chance(random, 25)) {
            hand("Bemerkung" + std::to_string(++serial) + "=von Hand");
        }
        if (Chance(random, 85)) {
            file.content += std::string("Layerfarbe=") + Pick(random, kColours) + "\r\n";
        }
    }
    if (Chance(random, 40)) {
        const std::string section = Chance(random, 80) ? "HilfslinienLayer" : "hilfslinienlayer";
        hand("[" + section + "]");
        if (Chance(random, 85)) {
            hand(std::string("Layername=") + Pick(random, kNames));
        }
        if (Chance(random, 85)) {
            hand(std::string("Layerfarbe=") + Pick(random, kColours));
        }
    }
    if (Chance(random, 50)) {
        hand(Chance(random, 85) ? "[Befehle]" : "[befehle]");
        const int entries = std::uniform_int_distribution<int>(0, 5)(random);
        for (int i = 0; i < entries; ++i) {
            hand(std::string(Pick(random, kCommandKeys)) + "=" + Pick(random, kCommandSections));
        }
        if (Chance(random, 10)) {
            hand("OhneGleichheitszeichen");
        }
    }
    if (Chance(random, 50)) {
        hand("[Optionen]");
        if (Chance(random, 70)) {
            hand(std::string("Auftauen=") + Pick(random, kThawValues));
        }
        if (Chance(random, 70)) {
            hand(std::string("Zuruecksetzen=") + Pick(random, kRestoreValues));
        }
    }
    if (Chance(random, 30)) {
        hand("[Eigenes" + std::to_string(++serial) + "]");
        hand("Schluessel=Wert " + std::to_string(serial));
    }
    return file;
}

std::string RandomLayerName(std::mt19937& random) {
    return Pick(random, kNames);
}

std::string MappedSection(const char* command) {
    // Comes before the patterns are tried, or "*VORGABE" would match these commands.
    if (lstrcmpiA(command, "LAYERVORGABE") == 0 || lstrcmpiA(command, "-LAYERVORGABE") == 0 ||
        !PresetFileThere()) {
        return std::string();
    }
    // Zero-filled, so an absent section ends the loop at once. The entries are returned one after
    // the other, each closed by a null byte, with an empty one at the end.
    std::vector<char> lines(64 * 1024);
    GetPrivateProfileSectionA("Befehle", lines.data(), DWORD(lines.size()), PresetPath().c_str());
    for (const char* line = lines.data(); *line; line += strlen(line) + 1) {
        const char* equals = strchr(line, '=');
        if (*line == ';' || !equals) {
            continue;
        }
        const std::string key = Trimmed(std::string(line, size_t(equals - line)));
        const std::string section = Trimmed(equals + 1);
        // A key with '*' or '?' never takes the host's commands that set the
        // current layer themselves, such as CLAYER.
        const bool pattern = key.find_first_of("*?") != std::string::npos;
        // Goes on instead of giving up: a later key that spells out CLAYER still counts.
        if (pattern && lstrcmpiA(command, "CLAYER") == 0) {
            continue;
        }
        if (!key.empty() && !section.empty() && Matches(key.c_str(), command)) {
            return section;
        }
    }
    return std::string();
}

ExpectedStart ExpectedAtStart(const std::string& section) {
    const std::string current = CurrentLayer();
    if (section.empty() || !PresetFileThere() || IsOwnSection(section)) {
        return {current, false};
    }
    std::string name = Read(section.c_str(), "Layername");
    if (name.empty()) {
        name = "0";
    }
    HostLayerInfo layer = {};
    // Looked up before the name is checked, as an existing layer needs no valid new name; the
    // result carries the drawing's spelling.
    if (hostGetLayerInfo(name.c_str(), &layer)) {
        const bool thaw = Read("Optionen", "Auftauen") == "1";
        if (layer.frozen && !thaw) {
            return {current, false};
        }
        return {layer.name, true};
    }
    if (AcceptableLayerName(name)) {
        return {name, true};
    }
    return {current, false};
}

bool RestoresPreviousLayer() {
    // Compared as text: a missing key gives "" and "00" stays "00", and both restore.
    return Read("Optionen", "Zuruecksetzen") != "0";
}

bool StartIsSilent(const std::string& section) {
    // Only presence matters: "rot" is no usable colour but still keeps the window away, while a
    // section without Layerfarbe doesn't count as silent.
    return section.empty() || IsOwnSection(section) ||
           (PresetFileThere() && !Read(section.c_str(), "Layername").empty() &&
            !Read(section.c_str(), "Layerfarbe").empty());
}

} // namespace scene
