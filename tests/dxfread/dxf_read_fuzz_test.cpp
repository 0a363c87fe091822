// A real drawing (ezdxf's R2000 one, with hatch, dimensions, blocks and extended
// data) mutated many times with fixed seeds, in this one process: cut at many
// points, bytes flipped, lines swapped, repeated or dropped, numbers made huge.
// Each mutant is read or refused with one line in the reader's form, quickly, and
// leaves no handle open.
#include "dxfread/dxf_read_file.h"
#include "tests/support/test_files.h"
#include "tests/support/test_paths.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>
#include <windows.h>

namespace {
// Seeds 1 to 600 over six kinds of mutation give 100 mutants of each kind.
const int kMutations = 600;
// Limit for a single read, in elapsed time. Making the mutant and writing it to disk are not
// counted.
const double kSecondsEach = 2.0;

// Every line keeps its line end, and a last line without one is kept as it is, so joined() gives
// back the same bytes when nothing was changed. An empty text gives no lines.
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

// A coarse test: characters that occur in numbers, with one digit at least. Lines that hold a
// group code pass too, and so does a handle such as "1E", so the huge numbers also land on codes
// and handles. A blank line fails for want of a digit.
bool isNumberLine(const std::string& line) {
    return !line.empty() && line.find_first_not_of(" -+.0123456789eE\r\n") == std::string::npos &&
           line.find_first_of("0123456789") != std::string::npos;
}

// The mutant of seed: its kind is the seed's remainder, its places the seed's draws.
std::string mutant(const std::string& original, unsigned seed, std::string& how) {
    // The sequence of mt19937 is fixed by the C++ standard, so a seed named in a failure gives the
    // same numbers again.
    std::mt19937 random(seed);
    // Gives 0 to limit - 1. A limit of 0 is taken as 1, which avoids a division by zero.
    auto below = [&random](size_t limit) { return size_t(random() % (limit ? limit : 1)); };
    std::vector<std::string> lines = linesOf(original);
    // Values at and beyond the ends of number types: 2147483647 is the largest signed 32-bit
    // number, 4294967296 is one more than 32 bits hold, the row of nines passes 64 bits, and
    // -1e999 passes a double while 1e308 still fits. Each brings its own line end, since it
    // replaces a whole line.
    static const char* const kHuge[] = {"2147483647\n", "4294967296\n", "99999999999999999999\n",
                                        "1e308\n",      "-1e999\n",     "-2147483648\n",
                                        "65536\n"};
    // Seed 6 cuts, seed 1 flips, seed 2 swaps, seed 3 repeats, seed 4 puts in a huge number and
    // seed 5 drops a line; then it starts over.
    switch (seed % 6) {
    case 0: {
        size_t at = below(original.size());
        how = "cut at byte " + std::to_string(at);
        // The place lies below the size, so at least the last byte is lost, and place 0 leaves an
        // empty file.
        return original.substr(0, at);
    }
    case 1: {
        std::string bytes = original;
        size_t count = 1 + below(8);
        how = "flipped " + std::to_string(count) + " bytes";
        for (size_t flip = 0; flip < count; ++flip) {
            // The mask runs from 1 to 255 and is never 0, so each flip changes its byte. Two flips
            // on the same place can still cancel each other.
            bytes[below(bytes.size())] ^= char(1 + below(255));
        }
        return bytes;
    }
    case 2: {
        size_t a = below(lines.size());
        size_t b = below(lines.size());
        how = "swapped lines " + std::to_string(a + 1) + " and " + std::to_string(b + 1);
        // Both draws may give the same line; the mutant is then the original and is counted as
        // read.
        std::swap(lines[a], lines[b]);
        return joined(lines);
    }
    case 3: {
        size_t at = below(lines.size());
        size_t count = 1 + below(4);
        how = "repeated " + std::to_string(count) + " lines from line " + std::to_string(at + 1);
        // The lines are copied out first because a vector must not be given its own elements as
        // the range to insert. Near the end of the file fewer lines than drawn are repeated.
        std::vector<std::string> copy(lines.begin() + at,
                                      lines.begin() + std::min(lines.size(), at + count));
        lines.insert(lines.begin() + at, copy.begin(), copy.end());
        return joined(lines);
    }
    case 4: {
        // A number on a line where numbers stand, hatch counts among them.
        size_t at = below(lines.size());
        // Walks on from the drawn line to the next number and from the last line to the first.
        // After one full round without a number it is back at the drawn line, which is then
        // replaced.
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
        // With one line gone, codes and values change places from there on, so the reader meets
        // values where it expects codes.
        lines.erase(lines.begin() + at);
        return joined(lines);
    }
    }
}

// The ticks are subtracted as integers and only then divided, so no precision is lost on large
// counter values.
double secondsSince(const LARGE_INTEGER& start) {
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return double(now.QuadPart - start.QuadPart) / double(frequency.QuadPart);
}

TEST(DxfReadFuzz, EveryMutantIsReadOrRefusedInOneLine) {
    const std::string original = dorq_test::ReadRawFile(testFolder() + "files\\r2000.dxf");
    // Guards against a missing or nearly empty drawing, whose mutants would test next to nothing.
    ASSERT_GT(original.size(), 10000u) << "no drawing from make_read_files.py";
    const std::string folder = dorq_test::FreshFolder("fuzz") + "\\";
    const std::string path = folder + "mutant.dxf";
    const std::string prefix = "Zeichnung \"" + path +
                               "\" kann nicht ge\xf6"
                               "ffnet werden: ";
    DWORD handlesBefore = 0;
    // Counted before the first read and again after the last, when every document of the loop has
    // been destroyed; one handle left open per read would show as hundreds.
    GetProcessHandleCount(GetCurrentProcess(), &handlesBefore);
    int read = 0;
    int refused = 0;
    for (unsigned seed = 1; seed <= unsigned(kMutations); ++seed) {
        std::string how;
        const std::string bytes = mutant(original, seed, how);
        ASSERT_TRUE(dorq_test::WriteRawFile(path, bytes)) << "seed " << seed;
        LARGE_INTEGER start;
        QueryPerformanceCounter(&start);
        std::string failure;
        std::unique_ptr<DxfReadDocument> document = readDxfFile(path, failure);
        // Taken right after the read, before any check can add to the time.
        const double seconds = secondsSince(start);
        EXPECT_LT(seconds, kSecondsEach) << "seed " << seed << " (" << how << ")";
        if (document) {
            ++read;
            EXPECT_EQ("", failure) << "seed " << seed << " (" << how << ")";
            EXPECT_GT(document->groups().size(), 0u) << "seed " << seed;
        } else {
            ++refused;
            EXPECT_EQ(0u, failure.find(prefix))
                << "seed " << seed << " (" << how << "): " << failure;
            // A message can quote text from the file, and a flipped byte may have put a carriage
            // return into it; the message must still be one line.
            EXPECT_EQ(std::string::npos, failure.find_first_of("\r\n"))
                << "seed " << seed << " (" << how << "): " << failure;
            // back() must not be called on an empty string, so an empty message is compared as a
            // blank and fails.
            EXPECT_EQ('.', failure.empty() ? ' ' : failure.back())
                << "seed " << seed << " (" << how << "): " << failure;
            EXPECT_GT(failure.size(), prefix.size() + 5) << "seed " << seed << " (" << how << ")";
        }
    }
    DWORD handlesAfter = 0;
    GetProcessHandleCount(GetCurrentProcess(), &handlesAfter);
    EXPECT_EQ(handlesBefore, handlesAfter) << "handles left open";
    // Mutants of both kinds, or the mutations did not reach the reader.
    EXPECT_GT(read, 0);
    // More than 150 of the 600 have to be refused; a reader that took nearly everything would fail
    // here.
    EXPECT_GT(refused, kMutations / 4);
    printf("%d mutants read, %d refused\n", read, refused);
}
} // namespace
