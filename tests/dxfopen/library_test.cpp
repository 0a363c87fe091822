// OPEN then SAVE of the drawings library/library.txt names (LibreCAD's part
// library by list_library_files.py, or the forms of make_form_files.py): each
// opens and is saved unchanged into library/saved/<n>.dxf, in one host process;
// library/results.txt says per file "opened<TAB>path<TAB>saved" or
// "refused<TAB>path<TAB>its one line" (or "lacking" with what a save would leave
// out, "unsaved" with why it failed) for check_library.py, which holds the saved
// files against the originals as ezdxf reads them and dxf2pdf draws them.
#include "inspect/dxf_api.h"
#include "inspect/dxf_open_api.h"
#include "inspect/host_view_core.h"
#include "inspect/host_view_drawing.h"
#include "tests/dxfopen/open_support.h"
#include "tests/support/test_paths.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <windows.h>

namespace {

std::string folder() {
    return testFolder() + "library\\";
}

class Library : public OpenTest {};

TEST_F(Library, EveryDrawingOpensAndSavesBack) {
    std::vector<std::string> paths;
    for (const auto& fields : readTabLines(folder() + "library.txt")) {
        if (!fields[0].empty()) {
            paths.push_back(fields[0]);
        }
    }
    ASSERT_FALSE(paths.empty()) << "no list of drawings (list_library_files.py)";
    if (paths[0] == "fehlt") {
        GTEST_SKIP() << "librecad-data is not installed";
    }
    CreateDirectoryA((folder() + "saved").c_str(), nullptr);
    hostRegisterFileCommands();
    std::ofstream results(folder() + "results.txt", std::ios::binary);
    int opened = 0, saved = 0, lacking = 0;
    for (size_t i = 0; i < paths.size(); ++i) {
        const std::string& path = paths[i];
        hostClearTranscript();
        if (!hostOpenDrawingDxf(path.c_str())) {
            // Whether the refusal is sound is check_library.py's to judge, with ezdxf.
            const std::string line = hostLastOpenError();
            EXPECT_EQ(std::string::npos, line.find_first_of("\r\n")) << path << ": " << line;
            results << "refused\t" << path << "\t" << line << "\n";
            continue;
        }
        ++opened;
        const std::string lacks = hostDrawingSaveLacks();
        if (!lacks.empty()) {
            // A file of release 12 without handles, or without a HEADER: its save
            // is not yet one of the whole file, so it is not made here.
            results << "lacking\t" << path << "\t" << lacks << "\n";
            ++lacking;
            continue;
        }
        const std::string target = folder() + "saved\\" + std::to_string(i) + ".dxf";
        if (!hostSaveDrawingDxf(target.c_str())) {
            results << "unsaved\t" << path << "\t" << hostLastSaveError() << "\n";
            ADD_FAILURE() << path << ": " << hostLastSaveError();
            continue;
        }
        ++saved;
        results << "opened\t" << path << "\t" << target << "\n";
    }
    printf("%d drawings, %d opened, %d saved back, %d not saved whole, "
           "%d refused\n",
           int(paths.size()), opened, saved, lacking, int(paths.size()) - opened);
}

} // namespace
