// A real drawing (ezdxf's R2000 one, with hatch, dimensions, blocks and extended
// data) mutated many times with fixed seeds, in this one process: cut at many
// points, bytes flipped, lines swapped, repeated or dropped, numbers made huge.
// Each mutant is read or refused with one line in the reader's form, quickly, and
// leaves no handle open.
#include "dxfread/dxf_read_file.h"
#include "tests/dxfread/dxf_mutants.h"
#include "tests/support/stopwatch.h"
#include "tests/support/test_files.h"
#include "tests/support/test_paths.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <windows.h>

namespace {
// Seeds 1 to 600 over six kinds of mutation give 100 mutants of each kind.
const int kMutations = 600;
// Limit for a single read, in elapsed time. Making the mutant and writing it to disk are not
// counted.
const double kSecondsEach = 2.0;

TEST(DxfReadFuzz, EveryMutantIsReadOrRefusedInOneLine) {
    const std::string original = dorq_test::ReadRawFile(testFolder() + "files\\r2000.dxf");
    ASSERT_GT(original.size(), 10000u) << "no drawing from make_read_files.py";
    const std::string folder = dorq_test::FreshFolder("fuzz") + "\\";
    const std::string path = folder + "mutant.dxf";
    const std::string prefix = "Zeichnung \"" + path +
                               "\" kann nicht ge\xf6"
                               "ffnet werden: ";
    DWORD handlesBefore = 0;
    GetProcessHandleCount(GetCurrentProcess(), &handlesBefore);
    int read = 0;
    int refused = 0;
    for (unsigned seed = 1; seed <= unsigned(kMutations); ++seed) {
        std::string how;
        const std::string bytes = dxfMutant(original, seed, how);
        ASSERT_TRUE(dorq_test::WriteRawFile(path, bytes)) << "seed " << seed;
        const Stopwatch reading;
        std::string failure;
        std::unique_ptr<DxfReadDocument> document = readDxfFile(path, failure);
        const double seconds = reading.seconds();
        EXPECT_LT(seconds, kSecondsEach) << "seed " << seed << " (" << how << ")";
        if (document) {
            ++read;
            EXPECT_EQ("", failure) << "seed " << seed << " (" << how << ")";
            EXPECT_GT(document->groups().size(), 0u) << "seed " << seed;
        } else {
            ++refused;
            EXPECT_EQ(0u, failure.find(prefix))
                << "seed " << seed << " (" << how << "): " << failure;
            EXPECT_EQ(std::string::npos, failure.find_first_of("\r\n"))
                << "seed " << seed << " (" << how << "): " << failure;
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
    EXPECT_GT(refused, kMutations / 4);
    printf("%d mutants read, %d refused\n", read, refused);
}
} // namespace
