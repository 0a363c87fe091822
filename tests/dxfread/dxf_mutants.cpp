/*
 * Damages a text in one of six ways and says in how which one it was. The cut and the byte flips
 * work on the raw bytes; the other four kinds take the text apart with linesOf, change the list
 * and put it together with joined. Places and amounts come from one generator started with the
 * seed, so the same text and seed give the same mutant again.
 */
#include "tests/dxfread/dxf_mutants.h"

#include <algorithm>
#include <random>
#include <vector>

namespace {
// Line ends stay on their lines, so joined gives back the exact text: "a\nb" becomes "a\n" and
// "b".
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
    }
    return text;
}

bool isNumberLine(const std::string& line) {
    return !line.empty() && line.find_first_not_of(" -+.0123456789eE\r\n") == std::string::npos &&
           line.find_first_of("0123456789") != std::string::npos;
}

} // namespace

std::string dxfMutant(const std::string& original, unsigned seed, std::string& how) {
    std::mt19937 random(seed);
    // A limit of 0 gives 0, which is no valid index into an empty list, so original must not be
    // empty.
    auto below = [&random](size_t limit) { return size_t(random() % (limit ? limit : 1)); };
    std::vector<std::string> lines = linesOf(original);
    static const char* const kHuge[] = {"2147483647\n", "4294967296\n", "99999999999999999999\n",
                                        "1e308\n",      "-1e999\n",     "-2147483648\n",
                                        "65536\n"};
    switch (seed % 6) {
    case 0: {
        size_t at = below(original.size());
        how = "cut at byte " + std::to_string(at);
        return original.substr(0, at);
    }
    case 1: {
        std::string bytes = original;
        size_t count = 1 + below(8);
        how = "flipped " + std::to_string(count) + " bytes";
        for (size_t flip = 0; flip < count; ++flip) {
            bytes[below(bytes.size())] ^= char(1 + below(255));
        }
        return bytes;
    }
    case 2: {
        size_t a = below(lines.size());
        size_t b = below(lines.size());
        how = "swapped lines " + std::to_string(a + 1) + " and " + std::to_string(b + 1);
        std::swap(lines[a], lines[b]);
        return joined(lines);
    }
    case 3: {
        size_t at = below(lines.size());
        size_t count = 1 + below(4);
        how = "repeated " + std::to_string(count) + " lines from line " + std::to_string(at + 1);
        // Copied first, because insert must not be given a range of the vector it grows. With 10
        // lines, at 8 and count 4, min ends the range at 10 and two lines are repeated.
        std::vector<std::string> copy(lines.begin() + at,
                                      lines.begin() + std::min(lines.size(), at + count));
        lines.insert(lines.begin() + at, copy.begin(), copy.end());
        return joined(lines);
    }
    case 4: {
        // A number on a line where numbers stand, hatch counts among them.
        size_t at = below(lines.size());
        // Goes on past the end to the start; without any number line it is back at the drawn line
        // after a full round.
        for (size_t tries = 0; tries < lines.size() && !isNumberLine(lines[at]); ++tries) {
            at = (at + 1) % lines.size();
        }
        const char* huge = kHuge[below(sizeof kHuge / sizeof kHuge[0])];
        how = "line " + std::to_string(at + 1) + " made " + huge;
        lines[at] = huge;
        return joined(lines);
    }
    default: {
        size_t at = below(lines.size());
        how = "dropped line " + std::to_string(at + 1);
        lines.erase(lines.begin() + at);
        return joined(lines);
    }
    }
}
