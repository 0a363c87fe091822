// OPEN makes the drawing while it reads the file on another thread: it gives the
// same drawing, the same saved file and the same errors as the drawing made after
// the file was read whole, for files whose tables, header or encoding show only at
// their end, for handles missing or given twice, for files that break after their
// entities began, and for every drawing ezdxf wrote for the OPEN tests.
#include "inspect/dxf_api.h"
#include "inspect/dxf_open_api.h"
#include "inspect/host_view_drawing.h"
#include "tests/dxfopen/open_support.h"
#include "tests/support/test_files.h"
#include "tests/support/test_paths.h"

#include <gtest/gtest.h>
#include <stdio.h>
#include <string>
#include <vector>
#include <windows.h>

namespace {
// The body must be empty or end with a line break, because the ENDSEC group follows it directly.
std::string section(const std::string& name, const std::string& body) {
    return "  0\nSECTION\n  2\n" + name + "\n" + body + "  0\nENDSEC\n";
}

// The seed is hexadecimal 9000, which is 36864. With kMany entities the handles pass it: the one
// at i = 4576 has exactly 0x100 + 8 * 4576 = 0x9000, and later ones lie above. The variables are
// appended as ready-made groups.
std::string header(const std::string& variables) {
    return section("HEADER", "  9\n$ACADVER\n  1\nAC1015\n  9\n$HANDSEED\n  5\n9000\n" + variables);
}

// Only the colour of the second layer varies, so a case can tell whether the table's value reached
// the drawing. The Neu0 to Neu2 layers that the MTEXT entities name are left out of this table on
// purpose of the cases: they exist only as names on entities.
std::string tables(const char* colorOfA) {
    return section("TABLES",
                   "  0\nTABLE\n  2\nLTYPE\n  5\n5\n 70\n1\n"
                   "  0\nLTYPE\n  5\n14\n  2\nGESTRICHELT\n 70\n0\n  3\n__ __\n 72\n65\n 73\n2\n"
                   " 40\n0.75\n 49\n0.5\n 49\n-0.25\n  0\nENDTAB\n"
                   "  0\nTABLE\n  2\nLAYER\n  5\n2\n 70\n3\n"
                   "  0\nLAYER\n  5\n10\n  2\n0\n 70\n0\n 62\n7\n  6\nCONTINUOUS\n"
                   "  0\nLAYER\n  5\n11\n  2\nA\xe4\n 70\n0\n 62\n" +
                       std::string(colorOfA) +
                       "\n  6\nGESTRICHELT\n"
                       "  0\nLAYER\n  5\n12\n  2\nB\n 70\n1\n 62\n1\n  6\nCONTINUOUS\n"
                       "  0\nENDTAB\n");
}

// "-" leaves the handle group out altogether, while " " still writes the group with a blank value.
// The cases for missing and for empty handles rest on this difference.
std::string handleGroup(const std::string& handle) {
    return handle == "-" ? std::string() : "  5\n" + handle + "\n";
}

// Entities of every kind the host makes something of, count times over, each
// i-th with a handle of its own (or, every skip-th, handle), on the layers above.
std::string entities(int count, int skip = 0, const char* handle = "-") {
    std::string body;
    for (int i = 0; i < count; ++i) {
        char own[32];
        snprintf(own, sizeof own, "%X", 0x100 + 8 * i);
        // With skip 89 the entities at i = 88, 177 and so on get the given handle instead of their
        // own. Testing skip > 0 first keeps the remainder from dividing by zero. The result is
        // copied into a string, so own can be used again below.
        const std::string h = skip > 0 && i % skip == skip - 1 ? handle : own;
        const std::string n = std::to_string(i);
        // The kinds repeat every seven entities, so the order of the cases matters: the LEADER at
        // remainder 4 relies on the TEXT at remainder 1.
        switch (i % 7) {
        case 0:
            body += "  0\nLINE\n" + handleGroup(h) + "  8\nA\xe4\n 62\n3\n 10\n" + n +
                    "\n 20\n0.5\n 11\n" + n + ".25\n 21\n-1\n";
            break;
        case 1:
            body += "  0\nTEXT\n" + handleGroup(h) + "  8\nB\n  6\nGESTRICHELT\n 10\n" + n +
                    "\n 20\n2\n 40\n2.5\n  1\nText \xe4 " + n + "\n";
            break;
        case 2:
            body += "  0\nLWPOLYLINE\n" + handleGroup(h) +
                    "  8\n0\n370\n35\n 90\n3\n 10\n0\n 20\n" + n +
                    "\n 10\n1\n 20\n2\n 10\n3.125\n 20\n-4\n";
            break;
        case 3:
            body += "  0\nMTEXT\n" + handleGroup(h) + "  8\nNeu" + std::to_string(i % 3) +
                    "\n 10\n" + n +
                    "\n 20\n7\n 41\n20\n 46\n5\n  3\nErster Teil \\P\n  1\n{\\fArial;Rest}\n";
            break;
        case 4:
            // Names the text written two entities before it.
            snprintf(own, sizeof own, "%X", 0x100 + 8 * (i - 3));
            // At i = 4 group 340 holds 0x100 + 8 * 1 = 108, the handle of the TEXT at i = 1. Where
            // skip took the text's handle, the reference names one the file gives to no entity:
            // with skip 97 this happens to the leader at i = 487, whose text is at i = 484.
            body += "  0\nLEADER\n" + handleGroup(h) + "  8\nA\xe4\n 76\n2\n 10\n0\n 20\n0\n 10\n" +
                    n + "\n 20\n3\n340\n" + own + "\n";
            break;
        case 5:
            // Group 67 alternates between successive circles: i = 5 writes 1 and i = 12 writes 0,
            // so both values occur in every large case.
            body += "  0\nCIRCLE\n" + handleGroup(h) + "  8\nB\n 67\n" + std::to_string(i % 2) +
                    "\n 10\n" + n + "\n 20\n1\n 40\n0.5\n";
            break;
        default:
            // The vertices and the SEQEND carry no handles, even where the polyline itself has
            // one.
            body += "  0\nPOLYLINE\n" + handleGroup(h) +
                    "  8\n0\n 66\n1\n 10\n0\n 20\n0\n"
                    "  0\nVERTEX\n  8\n0\n 10\n1\n 20\n1\n  0\nVERTEX\n  8\n0\n 10\n" +
                    n + "\n 20\n2\n  0\nSEQEND\n  8\n0\n";
            break;
        }
    }
    return body;
}

const char kEnd[] = "  0\nEOF\n";
// The highest handle entities() writes for this count is 0x100 + 8 * 19999 = 0x271F8.
const int kMany = 20000;

// The name serves both as the file name the bytes are written under and as the label in failure
// messages.
struct OpeningCase {
    const char* name;
    std::string bytes;
};

// Each case is a whole file put together from the builders above. The handle 108 given in the case
// of doubled handles is that of the TEXT at i = 1, which the first leader names, so it also shows
// which entity such a reference finds. The first case must stay one that opens, because the last
// test uses it as its good drawing.
const OpeningCase kCases[] = {
    {"gewoehnlich.dxf",
     header("  9\n$CLAYER\n  8\nB\n") + tables("3") + section("ENTITIES", entities(kMany)) + kEnd},
    {"kennungen_fehlen.dxf",
     header("") + tables("3") + section("ENTITIES", entities(kMany, 97, "-")) + kEnd},
    {"kennungen_doppelt.dxf",
     header("") + tables("3") + section("ENTITIES", entities(kMany, 89, "108")) + kEnd},
    {"kennungen_leer.dxf",
     header("") + tables("3") + section("ENTITIES", entities(kMany, 101, " ")) + kEnd},
    // The code page shows only after the entities.
    {"kopf_danach.dxf", tables("3") + section("ENTITIES", entities(kMany)) +
                            header("  9\n$DWGCODEPAGE\n  3\nANSI_1251\n") + kEnd},
    // The layers' colours and linetypes show only after the entities.
    {"tabellen_danach.dxf", header("") + section("ENTITIES", entities(kMany)) + tables("5") + kEnd},
    {"tabellen_geteilt.dxf",
     header("") + tables("3") + section("ENTITIES", entities(kMany)) +
         section("TABLES", "  0\nTABLE\n  2\nLAYER\n  5\n3\n 70\n1\n  0\nLAYER\n  5\n13\n"
                           "  2\nSp\xe4t\n 70\n0\n 62\n4\n  0\nENDTAB\n") +
         kEnd},
    {"zweimal_entities.dxf", header("") + tables("3") + section("ENTITIES", entities(kMany)) +
                                 section("ENTITIES", entities(50)) + kEnd},
    {"ohne_tabellen.dxf", section("ENTITIES", entities(kMany)) + kEnd},
    {"ohne_entities.dxf", header("") + tables("3") + kEnd},
    // Files that break after their entities began.
    {"abgebrochen.dxf",
     header("") + tables("3") + "  0\nSECTION\n  2\nENTITIES\n" + entities(kMany)},
    {"ohne_eof.dxf", header("") + tables("3") + section("ENTITIES", entities(kMany))},
    {"zaehlung_spaet.dxf",
     header("") + tables("3") +
         section("ENTITIES", entities(kMany) + "  0\nLWPOLYLINE\n  8\n0\n 90\n9\n"
                                               " 10\n0\n 20\n0\n") +
         kEnd},
    {"wert_spaet.dxf", header("") + tables("3") +
                           section("ENTITIES", entities(kMany) + "  0\nLINE\n  8\n0\n 10\nx\n") +
                           kEnd},
    {"block_spaet.dxf", header("") + tables("3") + section("ENTITIES", entities(kMany)) +
                            section("BLOCKS", "  0\nBLOCK\n  2\nX\n  0\nBLOCK\n  2\nY\n") + kEnd},
};

// What the working drawing holds as the inspection tells it, one line per layer and
// entity, then the file a save of it writes (or why it cannot).
std::vector<std::string> drawingAndSave(const std::string& savePath) {
    // Collecting the lines also changes the drawing, since a line is drawn before the save. It may
    // therefore run only once per opening if two results are to be compared.
    std::vector<std::string> lines;
    HostLayerInfo layer;
    for (int i = 0; hostGetLayerInfoAt(i, &layer); ++i) {
        lines.push_back(std::string("layer ") + layer.name + " " +
                        std::to_string(layer.colorIndex) + " " + layer.linetype + " " +
                        std::to_string(layer.lineweight) + (layer.frozen ? " frozen" : "") +
                        (layer.current ? " current" : ""));
    }
    HostEntityInfo entity;
    for (int i = 0; hostGetEntityInfo(i, &entity); ++i) {
        // An entity without a colour of its own is written with 256 and one without a lineweight
        // with -1, so whatever the unused fields hold cannot make two drawings differ.
        std::string line = std::string("entity ") + entity.handle + " " + entity.dxfType + " " +
                           entity.kind + " " + entity.layer + " [" + entity.text + "] " +
                           std::to_string(entity.hasColor ? entity.colorIndex : 256) + " " +
                           entity.linetype + " " +
                           std::to_string(entity.hasLineweight ? entity.lineweight : -1);
        for (int p = 0; p < entity.pointCount; ++p) {
            char point[80];
            // Seventeen significant digits tell any two different doubles apart, so the
            // coordinates are compared exactly and not after rounding.
            snprintf(point, sizeof point, " (%.17g %.17g)", entity.x[p], entity.y[p]);
            line += point;
        }
        lines.push_back(line);
    }
    // A new entity takes the drawing's next handle.
    EXPECT_EQ(kHostCommandEnded, runWith("LINE", {"0,0", "5,5", ""}));
    if (hostSaveDrawingDxf(savePath.c_str())) {
        // The whole saved file becomes one element, so comparing the vectors also compares the
        // files byte for byte.
        lines.push_back(dorq_test::ReadRawFile(savePath));
    } else {
        lines.push_back(std::string("not saved: ") + hostLastSaveError());
    }
    return lines;
}

// The result of one opening, kept as values so that it outlasts the next one. The drawing lines
// stay empty when the file was refused.
struct Opened {
    bool opened;
    std::string error;
    std::vector<std::string> drawing;
};

// The opening function is a parameter, so both ways go through the same steps. The error is
// fetched before the drawing is inspected and saved, and the drawing is read at once because the
// next opening replaces it.
Opened open(bool (*how)(const char*), const std::string& path, const std::string& savePath) {
    Opened result;
    result.opened = how(path.c_str());
    result.error = hostLastOpenError();
    if (result.opened) {
        result.drawing = drawingAndSave(savePath);
    }
    return result;
}

// The first line where the two differ, for the message.
std::string firstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] != b[i]) {
            // Each side is cut to 300 characters, since an element can be a whole saved file.
            return "line " + std::to_string(i) + ": [" + a[i].substr(0, 300) + "] against [" +
                   b[i].substr(0, 300) + "]";
        }
    }
    // Reached when one list is the beginning of the other, or when both are equal.
    return "lengths " + std::to_string(a.size()) + " and " + std::to_string(b.size());
}

// Opens the same file both ways, one after the other, and saves under two names. A file both ways
// refuse passes when the error texts agree, as both drawings are then empty.
void expectSameOpening(const std::string& path, const std::string& name) {
    const std::string folder = dorq_test::FreshFolder("beim_lesen") + "\\";
    const Opened whole = open(hostOpenDrawingDxfReadWhole, path, folder + "ganz.dxf");
    const Opened reading = open(hostOpenDrawingDxf, path, folder + "beim_lesen.dxf");
    EXPECT_EQ(whole.opened, reading.opened) << name;
    EXPECT_EQ(whole.error, reading.error) << name;
    EXPECT_TRUE(whole.drawing == reading.drawing)
        << name << ": " << firstDifference(whole.drawing, reading.drawing);
}

class OpenWhileReading : public OpenTest {};

TEST_F(OpenWhileReading, GivesWhatTheFileReadWholeGives) {
    const std::string folder = dorq_test::FreshFolder("beim_lesen_dateien") + "\\";
    for (const OpeningCase& c : kCases) {
        const std::string path = folder + c.name;
        ASSERT_TRUE(dorq_test::WriteRawFile(path, c.bytes)) << c.name;
        expectSameOpening(path, c.name);
    }
}

TEST_F(OpenWhileReading, GivesWhatTheFileReadWholeGivesForEzdxfDrawings) {
    const std::string files = testFolder() + "files\\";
    WIN32_FIND_DATAA found;
    // The first match is already in found when this returns, so the loop below handles it before
    // asking for the next.
    HANDLE search = FindFirstFileA((files + "*.dxf").c_str(), &found);
    ASSERT_NE(INVALID_HANDLE_VALUE, search) << "no drawings in " << files;
    int compared = 0;
    do {
        expectSameOpening(files + found.cFileName, found.cFileName);
        ++compared;
    } while (FindNextFileA(search, &found));
    FindClose(search);
    // A lower bound and not an exact number, because drawings that other tests save into this
    // folder match the pattern as well.
    EXPECT_GT(compared, 5);
}

// The file is opened while it is being read; a drawing that fails to read leaves
// the working drawing as it was.
TEST_F(OpenWhileReading, FileThatBreaksLateLeavesTheDrawing) {
    const std::string folder = dorq_test::FreshFolder("beim_lesen_bruch") + "\\";
    const std::string good = folder + "gut.dxf";
    const std::string bad = folder + "kaputt.dxf";
    ASSERT_TRUE(dorq_test::WriteRawFile(good, kCases[0].bytes));
    // The file stops inside its entities, with neither ENDSEC nor EOF, so the error shows only
    // after all of them were read.
    ASSERT_TRUE(dorq_test::WriteRawFile(
        bad, header("") + tables("3") + "  0\nSECTION\n  2\nENTITIES\n" + entities(kMany)));
    ASSERT_TRUE(hostOpenDrawingDxf(good.c_str())) << hostLastOpenError();
    const int count = hostEntityCount();
    EXPECT_FALSE(hostOpenDrawingDxf(bad.c_str()));
    // The message has to name the end of the file as the reason, so a refusal for some other cause
    // does not pass.
    EXPECT_NE(std::string::npos, std::string(hostLastOpenError()).find("Dateiende"))
        << hostLastOpenError();
    EXPECT_EQ(count, hostEntityCount());
}
} // namespace
