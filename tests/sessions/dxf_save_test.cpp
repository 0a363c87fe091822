// The drawing saved as a DXF file: the SAVE command's prompts and answers, what
// becomes of an existing file, and a drawing with every layer state and every
// entity kind, written for the DXF reader check (check_dxf.py) to read.
#include "inspect/dxf_api.h"
#include "inspect/host_view_core.h"
#include "inspect/host_view_drawing.h"
#include "tests/support/test_paths.h"
#include "tests/support/host_reset.h"

#include <gtest/gtest.h>
#include <stdio.h>
#include <string>
#include <vector>
#include <windows.h>

namespace {
std::string readFile(const std::string& path) {
    std::string contents;
    FILE* file = fopen(path.c_str(), "rb");
    if (!file) {
        return "<missing>";
    }
    char buffer[4096];
    size_t got = 0;
    while ((got = fread(buffer, 1, sizeof buffer, file)) > 0) {
        contents.append(buffer, got);
    }
    fclose(file);
    return contents;
}

void writeFile(const std::string& path, const char* contents) {
    FILE* file = fopen(path.c_str(), "wb");
    ASSERT_TRUE(file) << path;
    fputs(contents, file);
    fclose(file);
}

bool exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

class DxfSave : public ::testing::Test {
protected:
    void SetUp() override {
        hostRegisterDrawingCommands();
        hostRegisterFileCommands();
        ResetHost();
        SetCurrentDirectoryA(testFolder().c_str());
    }
    void TearDown() override { EXPECT_EQ(0, hostOpenObjectCount()); }

    HostCommandOutcome run(const char* command, const std::vector<const char*>& answers) {
        for (const char* answer : answers) {
            hostPushInput(answer);
        }
        HostCommandOutcome outcome = hostRunCommand(command);
        hostClearInput();
        return outcome;
    }
};

struct SaveCase {
    const char* name;
    const char* command;
    std::vector<const char*> answers;
    const char* before; // contents of the target before; null: no such file
    const char* target; // the file that should (or should not) be there
    HostCommandOutcome outcome;
    bool written;        // the target holds a DXF afterwards
    const char* printed; // the line that tells the user what happened
};

TEST_F(DxfSave, CommandAsksForANameAndNeverLosesAFile) {
    const SaveCase cases[] = {
        {"name without extension gets .dxf",
         "SAVE",
         {"plan"},
         nullptr,
         "plan.dxf",
         kHostCommandEnded,
         true,
         "\nZeichnung gespeichert in \"plan.dxf\" (1 Layer, 1 Objekte)."},
        {"empty answer takes the default name",
         "SAVE",
         {""},
         nullptr,
         "Zeichnung.dxf",
         kHostCommandEnded,
         true,
         "gespeichert in \"Zeichnung.dxf\""},
        {"SAVEAS, name in quotation marks with a blank",
         "SAVEAS",
         {"\"mit Leerzeichen.DXF\""},
         nullptr,
         "mit Leerzeichen.DXF",
         kHostCommandEnded,
         true,
         "gespeichert in \"mit Leerzeichen.DXF\""},
        {"DXFOUT writes the same",
         "DXFOUT",
         {"aus.dxf"},
         nullptr,
         "aus.dxf",
         kHostCommandEnded,
         true,
         "gespeichert in \"aus.dxf\""},
        {"existing file kept on No",
         "SAVE",
         {"alt.dxf", "N"},
         "alte Datei",
         "alt.dxf",
         kHostCommandEnded,
         false,
         "Ersetzen? [Ja/Nein] <Nein>: "},
        {"existing file kept on Enter",
         "SAVE",
         {"alt2.dxf", ""},
         "alte Datei",
         "alt2.dxf",
         kHostCommandEnded,
         false,
         "\nNicht gespeichert."},
        {"existing file replaced on Ja",
         "SAVE",
         {"ersetzt.dxf", "ja"},
         "alte Datei",
         "ersetzt.dxf",
         kHostCommandEnded,
         true,
         "gespeichert in \"ersetzt.dxf\""},
        {"other extension refused",
         "SAVE",
         {"plan.dwg"},
         nullptr,
         "plan.dwg",
         kHostCommandFailed,
         false,
         "\nNur DXF-Dateien (.dxf) k\xf6nnen gespeichert werden: \"plan.dwg\""},
        {"missing folder reported",
         "SAVE",
         {"gibtsnicht\\plan.dxf"},
         nullptr,
         "gibtsnicht\\plan.dxf",
         kHostCommandFailed,
         false,
         "\nDatei \"gibtsnicht\\plan.dxf\" kann nicht geschrieben werden: Ordner nicht gefunden."},
        {"ESC cancels",
         "SAVE",
         {"ESC"},
         nullptr,
         "ESC.dxf",
         kHostCommandCancelled,
         false,
         "\n*Abbruch*"},
        {"end of input cancels",
         "SAVE",
         {},
         nullptr,
         "Zeichnung-nie.dxf",
         kHostCommandCancelled,
         false,
         "\n*Abbruch*"},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string target = testFolder() + c.target;
        DeleteFileA(target.c_str());
        if (c.before) {
            writeFile(target, c.before);
        }
        hostNewDrawing();
        hostClearTranscript();
        ASSERT_EQ(kHostCommandEnded, run("LINE", {"0,0", "10,10", ""}));
        EXPECT_EQ(c.outcome, run(c.command, c.answers));
        std::string transcript = hostTranscript();
        EXPECT_NE(std::string::npos, transcript.find("Dateiname eingeben <Zeichnung.dxf>: "))
            << transcript;
        EXPECT_NE(std::string::npos, transcript.find(c.printed)) << transcript;
        std::string contents = readFile(target);
        if (c.written) {
            EXPECT_EQ(0u, contents.find("  0\r\nSECTION\r\n  2\r\nHEADER\r\n")) << contents;
            EXPECT_NE(std::string::npos, contents.find("  0\r\nEOF\r\n"));
        } else if (c.before) {
            EXPECT_EQ(c.before, contents);
        } else {
            EXPECT_FALSE(exists(target));
        }
        EXPECT_FALSE(exists(target + ".partial")) << "a partial file was left behind";
        DeleteFileA(target.c_str());
    }
}

TEST_F(DxfSave, FolderInPlaceOfTheFileIsNotReplaced) {
    std::string target = testFolder() + "ordner.dxf";
    CreateDirectoryA(target.c_str(), nullptr);
    EXPECT_EQ(kHostCommandFailed, run("SAVE", {"ordner.dxf"}));
    EXPECT_NE(std::string::npos,
              std::string(hostTranscript()).find("\n\"ordner.dxf\" ist ein Ordner."));
    EXPECT_TRUE(GetFileAttributesA(target.c_str()) & FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_FALSE(hostSaveDrawingDxf(target.c_str())) << "the API refuses it as well";
    EXPECT_STRNE("", hostLastSaveError());
    EXPECT_FALSE(exists(target + ".partial"));
    RemoveDirectoryA(target.c_str());
}

TEST_F(DxfSave, NamesAndTextsWithLineEndsStayOnOneLine) {
    // A text answer cannot hold a line end, but the writer must never split a
    // value whatever it is given: every value line must be followed by a code.
    ASSERT_EQ(kHostCommandEnded, run("TEXT", {"1,1", "Zeile"}));
    ASSERT_TRUE(hostSaveDrawingDxf((testFolder() + "zeilen.dxf").c_str()));
    std::string contents = readFile(testFolder() + "zeilen.dxf");
    size_t lines = 0;
    for (char c : contents) {
        lines += c == '\n';
    }
    EXPECT_EQ(0u, lines % 2) << "group codes and values come in pairs";
}

// The drawing that check_dxf.py reads back: every layer state, every entity kind.
struct LayerSetup {
    const char* name;
    int color;
    bool frozen, off, locked;
};

const LayerSetup kLayers[] = {
    {"Schraffur", 1, false, false, false},
    {"Bema\xdfung", 3, true, false, false}, // written in the ANSI code page
    {"Text", 2, false, true, false},
    {"Gesperrt", 5, false, false, true},
    {"Alles zu", 254, true, true, true},
    {"Aktuell aus", 6, false, true, false},
};

struct EntitySetup {
    const char* layer;
    const char* command;
    std::vector<const char*> answers;
};

const std::vector<EntitySetup>& entitySetups() {
    static const std::vector<EntitySetup> setups = {
        {"0", "LINE", {"0,0", "100,0", ""}},
        {"Schraffur", "HATCH", {"20,20"}},
        {"Schraffur", "BHATCH", {"40,20"}},
        {"Bema\xdfung", "DIMLINEAR", {"0,0", "30,4", "15,10"}},
        {"Bema\xdfung", "DIMALIGNED", {"0,0", "3,4", "1,5"}},
        {"Bema\xdfung", "DIMORDINATE", {"10,20", "10,40"}},
        {"Bema\xdfung", "DIMRADIUS", {"0,0", "0,7", "2,9"}},
        {"Bema\xdfung", "DIMDIAMETER", {"1,1", "4,5", "9,9"}},
        {"Bema\xdfung", "DIMANGULAR", {"0,0", "10,0", "0,10", "5,5"}},
        {"Bema\xdfung", "QDIM", {"0,0", "2,12", "5,5"}},
        {"Bema\xdfung", "DIMBASLINE", {"0,0", "8,0", "4,3"}},
        {"Bema\xdfung", "DIMCONTINUE", {"8,0", "20,0", "14,3"}},
        {"Bema\xdfung", "QLEADER", {"0,0", "5,5", "Siehe Detail A"}},
        {"Bema\xdfung", "DIMCENTER", {"3,3"}},
        {"Text", "MTEXT", {"0,60", "40,50", "Absatz mit Text"}},
        {"Text",
         "TEXT",
         {"0,40", "Gr\xfc\xdf"
                  "e"}},
        {"Gesperrt", "LINE", {"0,-10", "50,-10", ""}},
        {"Alles zu", "TEXT", {"60,60", "zu"}},
        {"Aktuell aus", "LINE", {"0,-20", "50,-20", ""}},
        {"0", "CIRCLE", {"70,20", "5"}},
        {"0", "RECTANG", {"60,0", "80,10"}},
        {"Bema\xdfung", "LEADER", {"30,30", "35,35", "45,35", "", "Detail B"}},
        {"Bema\xdfung", "MLEADER", {"50,30", "55,35", "Hinweis"}},
        {"Bema\xdfung", "DIMARC", {"70,20", "75,20", "70,25", "78,28"}},
        {"Bema\xdfung", "DIMJOGGED", {"70,20", "70,25", "90,40", "76,30"}},
        {"Aktuell aus", "XLINE", {"0,-30", "10,-30", "0,-40", ""}},
        {"Aktuell aus", "RAY", {"0,-50", "10,-40", ""}},
    };
    return setups;
}

TEST_F(DxfSave, DrawingWithEveryLayerStateAndEntityKind) {
    for (const LayerSetup& layer : kLayers) {
        ASSERT_TRUE(hostCreateLayer(layer.name, layer.color)) << layer.name;
    }
    for (const EntitySetup& entity : entitySetups()) {
        ASSERT_TRUE(hostSetCurrentLayer(entity.layer)) << entity.layer;
        ASSERT_EQ(kHostCommandEnded, run(entity.command, entity.answers)) << entity.command;
    }
    ASSERT_TRUE(hostSetCurrentLayer("Aktuell aus"));
    for (const LayerSetup& layer : kLayers) {
        ASSERT_TRUE(hostSetLayerFrozen(layer.name, layer.frozen)) << layer.name;
        ASSERT_TRUE(hostSetLayerOff(layer.name, layer.off)) << layer.name;
        ASSERT_TRUE(hostSetLayerLocked(layer.name, layer.locked)) << layer.name;
    }
    // XLINE draws two construction lines.
    ASSERT_EQ(static_cast<int>(entitySetups().size()) + 1, hostEntityCount());
    std::string path = testFolder() + "alle_arten.dxf";
    ASSERT_TRUE(hostSaveDrawingDxf(path.c_str())) << hostLastSaveError();
    std::string contents = readFile(path);
    EXPECT_NE(std::string::npos, contents.find("  9\r\n$CLAYER\r\n  8\r\nAktuell aus\r\n"));
    EXPECT_NE(std::string::npos, contents.find("  2\r\nBema\xdfung\r\n"))
        << "names stay in the ANSI code page the header names";
}
} // namespace
