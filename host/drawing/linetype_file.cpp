/*
 * Turns the text of a linetype file into definitions and finds one of them by name. Reading and
 * parsing are separate: the caller reads the bytes, parses them into a vector, then searches that
 * vector. The parser goes through trimmed lines and holds one pending header until a pattern line
 * completes or spoils it, so a bad definition costs only itself and not the rest of the file. The
 * path of the host's own file is worked out from where this module was loaded.
 */
#include "drawing/linetype_file.h"
#include "drawing/layer_names.h"
#include "core/text_format.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <memory>
#include <windows.h>

namespace {
const char kHostLinetypeFileName[] = "linientypen.lin";

// Text after the last line break counts as a line even when empty: "a\nb\n" gives "a", "b" and "".
// The parser skips empty lines, so this does no harm.
std::vector<std::string> lines(const std::string& contents) {
    std::vector<std::string> result;
    size_t start = 0;
    while (start <= contents.size()) {
        size_t end = contents.find('\n', start);
        if (end == std::string::npos) {
            end = contents.size();
        }
        result.push_back(withoutBlanksAround(contents.substr(start, end - start)));
        start = end + 1;
    }
    return result;
}

// "*NAME,description" (the description may be missing).
bool parseHeader(const std::string& line, LinetypeDefinition& definition) {
    size_t comma = line.find(',');
    // The star at position 0 is left out. In "*DASHED,__ __" the comma is at 7, so 6 characters
    // from position 1 give "DASHED".
    std::string name = withoutBlanksAround(
        line.substr(1, comma == std::string::npos ? std::string::npos : comma - 1));
    if (!isAcceptableLayerName(name.c_str())) {
        return false;
    }
    definition.name = name;
    definition.description =
        comma == std::string::npos ? std::string() : withoutBlanksAround(line.substr(comma + 1));
    definition.dashes.clear();
    return true;
}

bool parseNumber(const std::string& field, double& value) {
    std::string text = withoutBlanksAround(field);
    char* end = nullptr;
    value = strtod(text.c_str(), &end);
    // The number must fill the whole field: "0.5x" and an empty field fail, and so do the
    // infinities and NaN that strtod would accept.
    return !text.empty() && *end == '\0' && isfinite(value);
}

// "A,dash,gap,...": 2 to kMaxLinetypeDashes numbers, the first no gap.
bool parsePattern(const std::string& line, std::vector<double>& dashes) {
    size_t comma = line.find(',');
    std::string alignment = withoutBlanksAround(line.substr(0, comma));
    if (comma == std::string::npos || (alignment != "A" && alignment != "a")) {
        return false;
    }
    std::vector<double> parsed;
    size_t start = comma + 1;
    for (;;) {
        size_t next = line.find(',', start);
        double value = 0;
        // An empty field fails too, so a comma at the end of the line spoils the whole pattern.
        if (!parseNumber(
                line.substr(start, next == std::string::npos ? std::string::npos : next - start),
                value)) {
            return false;
        }
        parsed.push_back(value);
        if (next == std::string::npos) {
            break;
        }
        start = next + 1;
    }
    if (parsed.size() < 2 || parsed.size() > static_cast<size_t>(kMaxLinetypeDashes) ||
        parsed[0] < 0) {
        return false;
    }
    // Written only once the whole line has proved good: "A,0.5,-0.25" gives 0.5 and -0.25.
    dashes = parsed;
    return true;
}
} // namespace

std::vector<LinetypeDefinition> parseLinetypeFile(const std::string& contents) {
    std::vector<LinetypeDefinition> file;
    LinetypeDefinition pending;
    bool headerPending = false;
    for (const std::string& line : lines(contents)) {
        if (line.empty() || line.compare(0, 2, ";;") == 0) {
            // Skipped without touching headerPending, so comments and blank lines may stand
            // between a header and its pattern.
            continue;
        }
        if (line[0] == '*') {
            // A second header in a row replaces the first, which is then lost. A refused header
            // also clears the flag, so the pattern line after it is not given to an older name.
            headerPending = parseHeader(line, pending);
            continue;
        }
        // A pattern belongs to the header just before it, and to no other.
        if (headerPending && parsePattern(line, pending.dashes) &&
            !findLinetypeDefinition(file, pending.name.c_str())) {
            file.push_back(pending);
        }
        headerPending = false;
    }
    return file;
}

// The result points into the caller's vector and is valid only while that vector lives unchanged.
const LinetypeDefinition* findLinetypeDefinition(const std::vector<LinetypeDefinition>& file,
                                                 const char* name) {
    std::string key = layerNameKey(name);
    for (const LinetypeDefinition& definition : file) {
        if (layerNameKey(definition.name.c_str()) == key) {
            return &definition;
        }
    }
    return nullptr;
}

bool readLinetypeFile(const char* path, std::string& contents) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(fopen(path, "rb"), &fclose);
    if (!file) {
        return false;
    }
    std::string read;
    char buffer[4096];
    size_t count = 0;
    while ((count = fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        read.append(buffer, count);
    }
    // fread returns 0 both at the end of the file and on an error; only ferror tells them apart.
    // On failure contents keeps its old value.
    if (ferror(file.get())) {
        return false;
    }
    contents.swap(read);
    return true;
}

const std::string& hostLinetypeFile() {
    static const std::string path = [] {
        HMODULE self = nullptr;
        // Looks up the module that holds this function, which need not be the program's own file.
        // The reference count stays unchanged, so there is nothing to release.
        GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                               GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           reinterpret_cast<LPCSTR>(&hostLinetypeFile), &self);
        char folder[MAX_PATH] = {};
        DWORD length = GetModuleFileNameA(self, folder, MAX_PATH);
        // A length of MAX_PATH means the path was cut off, and 0 means the call failed. Both give
        // an empty folder, which leaves the bare file name, relative to the current directory.
        std::string full(folder, length < MAX_PATH ? length : 0);
        size_t slash = full.find_last_of("\\/");
        // Keeps the last separator, so the file name can be appended directly.
        full.erase(slash == std::string::npos ? 0 : slash + 1);
        return full + kHostLinetypeFileName;
    }();
    return path;
}
