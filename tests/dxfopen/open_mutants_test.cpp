// The forms the reader mends (kept_forms.py) mutated with fixed seeds, in this one
// process: each mutant is opened, given a layer, a linetype and a line, and saved
// and opened again, or refused with one line while the working drawing stays as it
// was; quickly, nothing left open.
#include "inspect/dxf_api.h"
#include "inspect/dxf_open_api.h"
#include "inspect/host_view_core.h"
#include "inspect/host_view_drawing.h"
#include "tests/dxfopen/open_support.h"
#include "tests/dxfread/dxf_mutants.h"
#include "tests/support/stopwatch.h"
#include "tests/support/test_files.h"
#include "tests/support/test_paths.h"

#include <gtest/gtest.h>
#include <string>
#include <windows.h>

namespace {
// Seeds run from 1 to 60 for each of the eight files, so one run tries 480 mutants. The seed fixes
// the mutation, so a failure can be repeated from the file name and seed in its message.
const unsigned kMutantsEach = 60;
// Upper bound in seconds for one mutant's whole round: opening, adding, saving and opening again.
// Refused mutants and those that cannot be saved leave the loop before it is checked.
const double kSecondsEach = 2.0;

class MendedFormMutants : public OpenTest {};

TEST_F(MendedFormMutants, OpenAndSaveBackOrAreRefusedInOneLine) {
    const std::string folder = dorq_test::FreshFolder("mutanten") + "\\";
    const std::string path = folder + "mutant.dxf";
    const std::string saved = folder + "gespeichert.dxf";
    // The literal is split after \xf6 because a hex escape takes in every hex digit that follows,
    // and the two f's of the word would become part of it.
    const std::string refusal = "Zeichnung \"" + path +
                                "\" kann nicht ge\xf6"
                                "ffnet werden: ";
    int opened = 0, refused = 0;
    for (const char* name :
         {"vorschau_r2018", "namen_r2000", "klasse_r2013", "kopf_dxflib_r2000", "tabellen_r2013",
          "kennungen_r2018", "nur_entities", "ohne_kennungen"}) {
        const std::string original = testFolder() + "round_trip\\" + name + ".dxf";
        const std::string bytes = dorq_test::ReadRawFile(original);
        ASSERT_FALSE(bytes.empty()) << "no " << original << " (make_round_trip_files.py)";
        for (unsigned seed = 1; seed <= kMutantsEach; ++seed) {
            // The unmutated file is opened anew for every seed, so a refusal is measured against a
            // known drawing and not against what the previous mutant left behind.
            ASSERT_TRUE(hostOpenDrawingDxf(original.c_str())) << hostLastOpenError();
            const int entities = hostEntityCount();
            std::string how;
            ASSERT_TRUE(dorq_test::WriteRawFile(path, dxfMutant(bytes, seed, how)));
            const std::string which =
                std::string(name) + ", seed " + std::to_string(seed) + " (" + how + ")";
            const Stopwatch opening;
            if (!hostOpenDrawingDxf(path.c_str())) {
                ++refused;
                const std::string line = hostLastOpenError();
                // Position 0 means the message begins with the refusal text and the path; the
                // reason after it may vary but may not hold a line break.
                EXPECT_EQ(0u, line.find(refusal)) << which << ": " << line;
                EXPECT_EQ(std::string::npos, line.find_first_of("\r\n")) << which << ": " << line;
                EXPECT_EQ(entities, hostEntityCount()) << which << ": the drawing changed";
                continue;
            }
            ++opened;
            // A non-empty answer means this drawing cannot be saved. The mutant still counts as
            // opened, but the save, the time limit and the second opening are skipped.
            if (*hostDrawingSaveLacks()) {
                continue;
            }
            // What a save adds to the file's tables and model space.
            EXPECT_TRUE(hostCreateLayer("Neu", 2)) << which;
            EXPECT_TRUE(hostLoadLinetype("GESTRICHELT")) << which;
            EXPECT_EQ(kHostCommandEnded, runWith("LINE", {"0,0", "5,5", ""})) << which;
            ASSERT_TRUE(hostSaveDrawingDxf(saved.c_str())) << which << ": " << hostLastSaveError();
            // Counted after the LINE was added, so the drawing opened from the saved file must
            // hold the new line too.
            const int read = hostEntityCount();
            EXPECT_TRUE(hostOpenDrawingDxf(saved.c_str())) << which << ": " << hostLastOpenError();
            EXPECT_EQ(read, hostEntityCount()) << which << ": the saved file holds other objects";
            HostLayerInfo layer = {};
            EXPECT_TRUE(hostGetLayerInfo("Neu", &layer)) << which << ": the new layer is missing";
            EXPECT_LT(opening.seconds(), kSecondsEach) << which;
            EXPECT_EQ(0, hostOpenObjectCount()) << which;
        }
    }
    // Both outcomes have to occur over the run; otherwise one of the two branches above would have
    // gone untested without notice.
    EXPECT_GT(opened, 0);
    EXPECT_GT(refused, 0);
    printf("%d mutants opened, %d refused\n", opened, refused);
}
} // namespace
