// A drawing the host saved reads back into the host equal: each command's entity
// made, saved, opened in a fresh drawing and compared field by field with what
// the command made (kind, layer, points, text). And the texts of a drawing ezdxf
// wrote, with the escapes of TEXT and MTEXT, open as the plain text ezdxf reads.
#include "inspect/dxf_api.h"
#include "inspect/dxf_open_api.h"
#include "inspect/host_view_core.h"
#include "inspect/host_view_drawing.h"
#include "tests/dxfopen/open_support.h"
#include "tests/support/host_reset.h"
#include "tests/support/test_paths.h"

#include <gtest/gtest.h>
#include <math.h>
#include <sstream>
#include <string>
#include <vector>
#include <windows.h>

namespace {

struct Made {
    std::string kind;
    std::string layer;
    std::vector<std::pair<double, double>> points;
    std::string text;
};

std::vector<Made> modelSpace() {
    std::vector<Made> made;
    HostEntityInfo info;
    for (int i = 0; hostGetEntityInfo(i, &info); ++i) {
        Made entity{info.kind, info.layer, {}, info.text};
        for (int p = 0; p < info.pointCount; ++p) {
            entity.points.emplace_back(info.x[p], info.y[p]);
        }
        made.push_back(entity);
    }
    return made;
}

std::string shown(const Made& entity) {
    std::ostringstream out;
    out.precision(17);
    out << entity.kind << " on " << entity.layer << ":";
    for (const auto& point : entity.points) {
        out << " (" << point.first << "," << point.second << ")";
    }
    return out.str() + " \"" + entity.text + "\"";
}

bool samePoints(const Made& a, const Made& b) {
    if (a.points.size() != b.points.size()) {
        return false;
    }
    for (size_t i = 0; i < a.points.size(); ++i) {
        // The file holds each number with all the digits a double needs.
        if (fabs(a.points[i].first - b.points[i].first) > 1e-9 ||
            fabs(a.points[i].second - b.points[i].second) > 1e-9) {
            return false;
        }
    }
    return true;
}

class ReadBack : public OpenTest {};

struct Drawn {
    const char* name;
    const char* command;
    std::vector<const char*> answers;
};

// A text of 600 characters with carets, braces and a character the code page
// lacks throughout, so that they fall on the borders of the MTEXT's chunks too.
std::string longText() {
    std::string text;
    while (text.size() < 600) {
        text += "Ma\xdf ^{Wert} \\U+0394 100%%d ";
    }
    return text;
}

// A linear or aligned dimension keeps where its dimension line lies, at the end of
// it by the second point (group 10), not where along that line its place was
// picked, which changes nothing the host draws; the cases pick it at that end.
TEST_F(ReadBack, EachCommandsEntityReadsBackEqual) {
    const std::string longer = longText();
    const Drawn cases[] = {
        {"TEXT with carets", "TEXT", {"1,1", "Hoch^2 und ^J kein Umbruch ^"}},
        {"TEXT with braces and backslash", "TEXT", {"1,2", "{Text} a\\b \\P"}},
        {"TEXT with percent codes", "TEXT", {"1,3", "%%c10 %%d %%p0.1 %%% 5%"}},
        {"TEXT with a delta", "TEXT", {"1,4", "\\U+0394T = 5 \xb0"}},
        {"MTEXT with carets and braces", "MTEXT", {"0,10", "20,4", "^{Text}^ \\P \\\\ }{"}},
        {"MTEXT with percent codes and a delta", "MTEXT", {"0,10", "20,4", "%%c5 \\U+0394 %%%"}},
        {"MTEXT long", "MTEXT", {"0,10", "40,0", longer.c_str()}},
        {"MTEXT from its lower right corner", "MTEXT", {"20,4", "0,10", "Box"}},
        {"MTEXT of no height", "MTEXT", {"0,10", "20,10", "Zeile"}},
        {"DIMLINEAR whole", "DIMLINEAR", {"0,0", "100,0", "100,10"}},
        {"DIMLINEAR fraction", "DIMLINEAR", {"0,0", "0,12.5", "-5,12.5"}},
        {"DIMLINEAR four digits", "DIMLINEAR", {"0,0", "10.123456,0", "10.123456,3"}},
        {"DIMALIGNED", "DIMALIGNED", {"0,0", "30,40", "25.2,43.6"}},
        {"DIMRADIUS", "DIMRADIUS", {"5,5", "15,5", "20,8"}},
        {"DIMDIAMETER", "DIMDIAMETER", {"5,5", "5,12.5", "9,20"}},
        {"DIMANGULAR", "DIMANGULAR", {"0,0", "10,0", "10,10", "8,3"}},
        {"DIMORDINATE x", "DIMORDINATE", {"12.5,3", "12.5,20"}},
        {"DIMORDINATE y", "DIMORDINATE", {"12,3.75", "30,3.75"}},
        {"DIMARC", "DIMARC", {"0,0", "10,0", "0,10", "9,9"}},
        {"DIMJOGGED", "DIMJOGGED", {"70,20", "70,25", "90,40", "76,30"}},
        {"QDIM", "QDIM", {"0,0", "40,0", "40,8"}},
        {"DIMBASLINE", "DIMBASLINE", {"0,0", "60,0", "60,16"}},
        {"DIMCONTINUE", "DIMCONTINUE", {"40,0", "60,0", "60,8"}},
        {"DIMCENTER", "DIMCENTER", {"3,3"}},
        {"HATCH", "HATCH", {"5,5"}},
        {"BHATCH", "BHATCH", {"-5,5"}},
        {"LEADER", "LEADER", {"0,0", "5,5", "12,5", "", "Siehe ^{Detail} \\U+0394"}},
        {"QLEADER", "QLEADER", {"0,0", "5,5", "Detail A"}},
        {"MLEADER", "MLEADER", {"50,30", "55,35", "Hinweis"}},
        {"MLEADER long", "MLEADER", {"0,-60", "5,-55", longer.c_str()}},
        {"TEXT long", "TEXT", {"1,5", longer.c_str()}},
        {"LINE", "LINE", {"0,0", "10,5", ""}},
        {"XLINE", "XLINE", {"0,-30", "10,-30", ""}},
        {"RAY", "RAY", {"0,-50", "1,-49", ""}},
        {"CIRCLE", "CIRCLE", {"3,3", "2"}},
        {"RECTANG", "RECTANG", {"60,0", "80,10"}},
    };
    const std::string file = testFolder() + "zurueck.dxf";
    for (const Drawn& c : cases) {
        ResetHost();
        ASSERT_TRUE(hostCreateLayer("Ma\xdf\\U+0394", 3)) << c.name;
        ASSERT_TRUE(hostSetCurrentLayer("Ma\xdf\\U+0394")) << c.name;
        ASSERT_EQ(kHostCommandEnded, runWith(c.command, c.answers)) << c.name << "\n"
                                                                    << hostTranscript();
        const std::vector<Made> before = modelSpace();
        ASSERT_EQ(1u, before.size()) << c.name << "\n" << hostTranscript();
        ASSERT_TRUE(hostSaveDrawingDxf(file.c_str())) << c.name << ": " << hostLastSaveError();

        ResetHost();
        ASSERT_EQ(kHostCommandEnded, runWith("OPEN", {file.c_str()})) << c.name << "\n"
                                                                      << hostTranscript();
        const std::vector<Made> after = modelSpace();
        ASSERT_EQ(1u, after.size()) << c.name;
        EXPECT_EQ(before[0].kind, after[0].kind) << c.name;
        EXPECT_EQ(before[0].layer, after[0].layer) << c.name;
        EXPECT_TRUE(samePoints(before[0], after[0]))
            << c.name << "\nmade:   " << shown(before[0]) << "\nopened: " << shown(after[0]);
        EXPECT_EQ(before[0].text, after[0].text) << c.name;
    }
    DeleteFileA(file.c_str());
}

// A text the host holds with a line break or a tab (as OPEN gives it for "^J" or
// "\P") is saved in the file's own form of them and reads back the same.
TEST_F(ReadBack, ControlCharactersOfAnOpenedTextReadBackEqual) {
    const std::string file = testFolder() + "steuerzeichen.dxf";
    const std::string stem = testFolder() + "files\\texte_r2000";
    ASSERT_EQ(kHostCommandEnded, runWith("OPEN", {stem.c_str()})) << hostTranscript();
    const std::vector<Made> opened = modelSpace();
    bool control = false;
    for (const Made& entity : opened) {
        control = control || entity.text.find_first_of("\n\t") != std::string::npos;
    }
    ASSERT_TRUE(control) << "the drawing of texts holds no line break nor tab";
    ASSERT_TRUE(hostSaveDrawingDxf(file.c_str())) << hostLastSaveError();
    ResetHost();
    ASSERT_EQ(kHostCommandEnded, runWith("OPEN", {file.c_str()})) << hostTranscript();
    const std::vector<Made> again = modelSpace();
    ASSERT_EQ(opened.size(), again.size());
    for (size_t i = 0; i < opened.size(); ++i) {
        EXPECT_EQ(opened[i].kind, again[i].kind) << shown(opened[i]);
        EXPECT_EQ(opened[i].text, again[i].text) << shown(opened[i]);
    }
    DeleteFileA(file.c_str());
}

// The host's own form of an entity is taken while the entity lies where the
// host's SAVE put it; moved by another program since, it is what the file says.
TEST_F(ReadBack, OwnFormOnlyWhileInPlace) {
    const std::string stem = testFolder() + "files\\hostform";
    const auto account = readTabLines(stem + ".txt");
    ASSERT_FALSE(account.empty()) << "no account of " << stem << " (make_open_files.py)";
    ASSERT_EQ(kHostCommandEnded, runWith("OPEN", {stem.c_str()})) << hostTranscript();
    ASSERT_EQ(static_cast<int>(account.size()), hostEntityCount());
    HostEntityInfo info;
    for (int i = 0; hostGetEntityInfo(i, &info); ++i) {
        EXPECT_EQ(account[i][0], info.handle) << i;
        EXPECT_EQ(account[i][1], info.kind) << info.handle;
    }
}

std::string pointList(const HostEntityInfo& info) {
    std::ostringstream out;
    for (int p = 0; p < info.pointCount; ++p) {
        out << (p ? " " : "") << info.x[p] << "," << info.y[p];
    }
    return out.str();
}

// Dimensions of other kinds than the host's commands make, and the same kinds with
// their points in another order, as ezdxf writes them: the points the host's
// command asks for, the value it shows.
TEST_F(ReadBack, EzdxfDimensionsHoldTheCommandsPoints) {
    const std::string stem = testFolder() + "files\\bemassung";
    const auto account = readTabLines(stem + ".txt");
    ASSERT_FALSE(account.empty()) << "no account of " << stem << " (make_open_files.py)";
    ASSERT_EQ(kHostCommandEnded, runWith("OPEN", {stem.c_str()})) << hostTranscript();
    HostEntityInfo info;
    for (const auto& fields : account) {
        ASSERT_EQ(4u, fields.size());
        bool found = false;
        for (int i = 0; hostGetEntityInfo(i, &info); ++i) {
            if (fields[0] == info.handle) {
                found = true;
                EXPECT_EQ(fields[1], info.kind) << fields[0];
                EXPECT_EQ(fields[2], pointList(info)) << fields[0] << " " << fields[1];
                EXPECT_EQ(fields[3], info.text) << fields[0] << " " << fields[1];
            }
        }
        EXPECT_TRUE(found) << "no entity " << fields[0];
    }
}

// The account holds each text with backslash, line break and tab written as
// "\\", "\n" and "\t", so that it stays one line.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            out += c;
        }
    }
    return out;
}

class OpenTexts : public ReadBack, public ::testing::WithParamInterface<const char*> {};

TEST_P(OpenTexts, HoldThePlainText) {
    const std::string stem = testFolder() + "files\\" + GetParam();
    const auto account = readTabLines(stem + ".txt");
    ASSERT_FALSE(account.empty()) << "no account of " << stem << " (make_open_files.py)";
    ASSERT_EQ(kHostCommandEnded, runWith("OPEN", {stem.c_str()})) << hostTranscript();
    HostEntityInfo info;
    for (const auto& fields : account) {
        ASSERT_EQ(3u, fields.size()) << GetParam();
        bool found = false;
        for (int i = 0; hostGetEntityInfo(i, &info); ++i) {
            if (fields[0] == info.handle) {
                found = true;
                EXPECT_EQ(fields[1], info.dxfType) << GetParam() << ": " << fields[0];
                EXPECT_EQ(fields[2], escaped(info.text)) << GetParam() << ": " << fields[0];
            }
        }
        EXPECT_TRUE(found) << GetParam() << ": no entity " << fields[0];
    }
}

INSTANTIATE_TEST_SUITE_P(Releases, OpenTexts, ::testing::Values("texte_r2000", "texte_r2018"));

} // namespace
