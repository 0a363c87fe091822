// LAYERVORGABEORDNER through the real module, on a folder of drawings ezdxf wrote
// (make_folder_drawings.py), copied afresh for each test: Prüfen writes no
// drawing, ESC stops after the drawing in hand, the opened drawing stays as it is,
// and an answer that ends the command writes nothing.
#include "tests/support/module_fixture.h"

#include "inspect/dxf_open_api.h"
#include "inspect/host_view_drawing.h"
#include "tests/support/test_files.h"
#include "tests/support/test_paths.h"

#include <windows.h>

namespace {

using namespace scene;
using Lines = std::vector<std::string>;

const char kCommand[] = "LAYERVORGABEORDNER";
const char kPresets[] = "[SchraffurLayer]\r\nLayername=Schraffur\r\nLayerfarbe=2\r\n"
                        "[BemassungsLayer]\r\nLayername=Bemassung\r\nLayerfarbe=3\r\n"
                        "[TextLayer]\r\nLayername=Text\r\nLayerfarbe=5\r\n";
const char kCsv[] = "Layervorgaben-Pruefung.csv";
const char kHtml[] = "Layervorgaben-Pruefung.html";

// The masters are only read: FreshFolder copies from here, and the tests compare their copies with
// these bytes to see what a run changed.
std::string Originals() {
    return testFolder() + "files\\originale";
}

// The drawings below the folder, as paths below it.
void Collect(const std::string& folder, const std::string& below, Lines& files) {
    // below is empty at the top and ends with a backslash further down, so below + name is a path
    // relative to folder: for a file a.dxf in unter it gives unter\a.dxf. Every file is taken,
    // whatever its extension.
    WIN32_FIND_DATAA found = {};
    HANDLE search = FindFirstFileA((folder + "\\" + below + "*").c_str(), &found);
    // A folder that does not exist gives no files rather than an error; FreshFolder meets this the
    // first time it makes a folder.
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        const std::string name = found.cFileName;
        // Both entries count as directories, and following them would recurse without end.
        if (name == "." || name == "..") {
            continue;
        }
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            Collect(folder, below + name + "\\", files);
        } else {
            files.push_back(below + name);
        }
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

Lines FilesOf(const std::string& folder) {
    Lines files;
    Collect(folder, "", files);
    return files;
}

// A fresh copy of the drawings before, the read-only one read-only again.
std::string FreshFolder(const char* name) {
    const std::string folder = testFolder() + name;
    for (const std::string& file : FilesOf(folder)) {
        // DeleteFileA refuses a read-only file, and the copy of schreibgeschuetzt.dxf made by an
        // earlier run is one.
        SetFileAttributesA((folder + "\\" + file).c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA((folder + "\\" + file).c_str());
    }
    // Both calls just fail when the folders are there already. unter has to exist before the loop,
    // since CopyFileA makes no directories.
    CreateDirectoryA(folder.c_str(), nullptr);
    CreateDirectoryA((folder + "\\unter").c_str(), nullptr);
    for (const std::string& file : FilesOf(Originals())) {
        EXPECT_TRUE(
            CopyFileA((Originals() + "\\" + file).c_str(), (folder + "\\" + file).c_str(), FALSE))
            << file;
    }
    SetFileAttributesA((folder + "\\schreibgeschuetzt.dxf").c_str(), FILE_ATTRIBUTE_READONLY);
    return folder;
}

struct Layer {
    std::string name;
    int colour;
    bool frozen, off, locked;
    bool operator==(const Layer& o) const {
        return name == o.name && colour == o.colour && frozen == o.frozen && off == o.off &&
               locked == o.locked;
    }
};

// Keeps the host's index order, so comparing two results also notices a layer added, removed or
// moved in the table.
std::vector<Layer> Layers() {
    std::vector<Layer> layers;
    for (int i = 0; i < hostLayerCount(); ++i) {
        HostLayerInfo info = {};
        if (hostGetLayerInfoAt(i, &info)) {
            layers.push_back({info.name, info.colorIndex, info.frozen, info.off, info.locked});
        }
    }
    return layers;
}

// One string per entity: handle, type and layer. The handle ties the layer to one entity, so two
// entities swapping layers would show as a difference.
Lines EntityLayers() {
    Lines layers;
    for (int i = 0; i < hostEntityCount(); ++i) {
        HostEntityInfo info = {};
        if (hostGetEntityInfo(i, &info)) {
            layers.push_back(std::string(info.handle) + " " + info.dxfType + " " + info.layer);
        }
    }
    return layers;
}

// How many of the run's progress lines of that many drawings the transcript holds.
int ProgressLines(const std::string& said, int drawings) {
    // For 8 drawings the text sought is " von 8: ". The colon matters: "nach 4 von 8 Zeichnungen"
    // in the ESC message is not counted as a progress line.
    const std::string of = " von " + std::to_string(drawings) + ": ";
    int count = 0;
    for (size_t at = said.find(of); at != std::string::npos; at = said.find(of, at + 1)) {
        ++count;
    }
    return count;
}

int s_breakAfter = 0;
int s_breakAsked = 0;
// Answers true from the asking numbered s_breakAfter onwards: with 4, the first three get false,
// the fourth and later ones true.
bool BreakAfter(void*) {
    return ++s_breakAsked >= s_breakAfter;
}

class FolderInHost : public ModuleFixture {
protected:
    void TearDown() override {
        // Taken out before the base class tears down. The count never goes back by itself, so a
        // BreakAfter left installed would go on answering true.
        hostSetUserBreakCheck(nullptr, nullptr);
        ModuleFixture::TearDown();
    }
};

// The answers are the folder, whether to include subfolders, the action and the categories. P only
// checks, so the proof is in the files: each copy must equal its original byte for byte.
TEST_F(FolderInHost, PruefenReportsAndWritesNoDrawing) {
    WritePresets(kPresets);
    const std::string folder = FreshFolder("pruefen");
    EXPECT_EQ(kHostCommandEnded, RunCommand(kCommand, {folder, "Ja", "P", ""}));
    const std::string said = hostTranscript();
    // "Ja" takes in the drawing in unter, which makes nine; the ESC test answers "Nein" and counts
    // eight.
    EXPECT_EQ(9, ProgressLines(said, 9)) << said;
    // A long path by its beginning and its file's name.
    EXPECT_NE(std::string::npos, said.find("\n9 von 9: " + folder.substr(0, 3) +
                                           "\x85\\plan-"
                                           "unter.dxf \x96 11 Objekte nicht auf ihren "
                                           "Vorgabelayern"))
        << said;
    // Goes by the names of the originals, so the two reports the run adds to the folder are not
    // compared.
    for (const std::string& file : FilesOf(Originals())) {
        EXPECT_EQ(dorq_test::ReadRawFile(Originals() + "\\" + file),
                  dorq_test::ReadRawFile(folder + "\\" + file))
            << file;
    }
    EXPECT_TRUE(dorq_test::FileOrFolderExists(folder + "\\" + kCsv));
    EXPECT_TRUE(dorq_test::FileOrFolderExists(folder + "\\" + kHtml));
    const std::string csv = dorq_test::ReadRawFile(folder + "\\" + kCsv);
    // The CSV holds UTF-8, with \xC3\xBC for the letter that is the single byte \xFC in the
    // transcript. The literal is broken before "ft" because f is a hex digit and would be read
    // into the escape.
    EXPECT_NE(std::string::npos, csv.find("\r\nplan-r2018.dxf;Text;6;6;0;6;nur gepr\xC3\xBC"
                                          "ft\r\n"))
        << csv;
}

TEST_F(FolderInHost, TheOpenedDrawingStaysAsItIs) {
    WritePresets(kPresets);
    const std::string folder = FreshFolder("offen");
    ASSERT_TRUE(hostOpenDrawingDxf((testFolder() + "files\\offen.dxf").c_str()))
        << hostLastOpenError();
    const std::vector<Layer> layers = Layers();
    const Lines entities = EntityLayers();
    const std::string current = CurrentLayer();
    EXPECT_EQ(kHostCommandEnded, RunCommand(kCommand, {folder, "J", "Verschieben", "Alle"}));
    // Without a drawing that did change, the unchanged pictures below would prove nothing.
    EXPECT_NE(dorq_test::ReadRawFile(Originals() + "\\plan-r2018.dxf"),
              dorq_test::ReadRawFile(folder + "\\plan-r2018.dxf"))
        << "the drawings of the folder were tidied";
    EXPECT_EQ(layers, Layers());
    EXPECT_EQ(entities, EntityLayers());
    EXPECT_EQ(current, CurrentLayer());
    EXPECT_FALSE(hostDrawingModified());
    EXPECT_EQ("", LeftOver());
    // And the opened drawing is the one the check finds afterwards.
    hostClearTranscript();
    // Six of six still off the layer Text shows that the command works on the opened drawing again
    // and that the run moved none of those objects.
    EXPECT_EQ(kHostCommandEnded, RunCommand("-LAYERVORGABEPRUEFEN", {"P", "Text"}));
    EXPECT_NE(
        std::string::npos,
        std::string(hostTranscript()).find("\nText: 6 von 6 Objekten nicht auf Layer \"Text\""))
        << hostTranscript();
}

// The drawings of the folder are databases of their own: what the run changes in
// them is in no step of the opened drawing, the run itself is none, and nothing of
// them stays behind once each is saved. U and REDO then undo and redo only the
// opened drawing's own command.
TEST_F(FolderInHost, TheRunIsNoStepOfTheOpenedDrawingsUndo) {
    WritePresets(kPresets);
    const std::string folder = FreshFolder("rueckgaengig");
    ASSERT_TRUE(hostOpenDrawingDxf((testFolder() + "files\\offen.dxf").c_str()))
        << hostLastOpenError();
    const Lines opened = EntityLayers();
    ASSERT_EQ(kHostCommandEnded, RunCommand("LINE", {"0,0", "10,0", ""}));
    const Lines drawn = EntityLayers();
    ASSERT_EQ(opened.size() + 1, drawn.size());
    ASSERT_EQ(1, hostUndoStepCount());
    // Measured after LINE and before the run, so the figures include LINE's own undo step and only
    // what the run leaves can alter them.
    const long heapBefore = hostHeapLiveCount();
    const long bytesBefore = hostHeapLiveBytes();
    const size_t undoBytesBefore = hostUndoBytes();
    EXPECT_EQ(kHostCommandEnded, RunCommand(kCommand, {folder, "J", "Verschieben", "Alle"}));
    EXPECT_NE(dorq_test::ReadRawFile(Originals() + "\\plan-r2018.dxf"),
              dorq_test::ReadRawFile(folder + "\\plan-r2018.dxf"))
        << "the drawings of the folder were tidied";
    EXPECT_EQ(1, hostUndoStepCount()) << "the run is a step of the opened drawing";
    EXPECT_EQ(0, hostRedoStepCount());
    EXPECT_EQ(undoBytesBefore, hostUndoBytes()) << "the opened drawing's step took more";
    EXPECT_EQ(heapBefore, hostHeapLiveCount()) << "blocks of the folder's drawings stay";
    EXPECT_EQ(bytesBefore, hostHeapLiveBytes());
    EXPECT_EQ(drawn, EntityLayers());

    hostClearTranscript();
    EXPECT_EQ(kHostCommandEnded, RunCommand("U", {}));
    EXPECT_EQ("\nLINE r\xfc"
              "ckg\xe4ngig gemacht.",
              std::string(hostTranscript()));
    EXPECT_EQ(opened, EntityLayers());
    EXPECT_EQ(0, hostUndoStepCount());
    EXPECT_EQ(kHostCommandEnded, RunCommand("U", {}));
    EXPECT_EQ(opened, EntityLayers()) << "a second U finds nothing of the run";
    // The U that found no step must not have discarded the redo of LINE.
    EXPECT_EQ(kHostCommandEnded, RunCommand("REDO", {}));
    EXPECT_EQ(drawn, EntityLayers());
    EXPECT_EQ(1, hostUndoStepCount());
    // After U and REDO the drawing is again as it was when heapBefore was taken, so the count has
    // to match exactly.
    EXPECT_EQ(heapBefore, hostHeapLiveCount()) << "U and REDO keep or leak blocks";
    EXPECT_EQ("", LeftOver());
}

TEST_F(FolderInHost, TheOpenedDrawingsOwnFileIsLeftAlone) {
    // The opened drawing's file under other spellings of its path: the file is
    // known by itself, not by how its name was typed.
    const struct {
        const char* folderName;
        // Builds the path once the folder is known. The first goes down into unter and back up;
        // the second has the prefix that makes Windows take a path literally, so it needs a full
        // path with backslashes.
        std::string (*spelling)(const std::string& folder);
    } cases[] = {
        {"eigene",
         [](const std::string& folder) { return folder + "\\unter\\..\\plan-r2013.dxf"; }},
        {"eigene-lang",
         [](const std::string& folder) { return "\\\\?\\" + folder + "\\plan-r2013.dxf"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folderName);
        WritePresets(kPresets);
        const std::string folder = FreshFolder(c.folderName);
        ASSERT_TRUE(hostOpenDrawingDxf(c.spelling(folder).c_str())) << hostLastOpenError();
        hostClearTranscript();
        EXPECT_EQ(kHostCommandEnded, RunCommand(kCommand, {folder, "Nein", "V", "Alle"}));
        const std::string said = hostTranscript();
        EXPECT_NE(std::string::npos, said.find("plan-r2013.dxf \x96 ge\xF6"
                                               "ffnet, nicht gepr\xFC"
                                               "ft"))
            << said;
        EXPECT_NE(std::string::npos, said.find("; die ge\xF6"
                                               "ffnete Zeichnung ist nicht gepr\xFC"
                                               "ft."))
            << said;
        EXPECT_EQ(dorq_test::ReadRawFile(Originals() + "\\plan-r2013.dxf"),
                  dorq_test::ReadRawFile(folder + "\\plan-r2013.dxf"));
        EXPECT_NE(dorq_test::ReadRawFile(Originals() + "\\plan-r2018.dxf"),
                  dorq_test::ReadRawFile(folder + "\\plan-r2018.dxf"));
        // The row keeps the seven columns of the others: the category and the four counts are
        // empty and the last column gives the reason. In the first test the same columns read
        // plan-r2018.dxf;Text;6;6;0;6 and the result.
        EXPECT_NE(std::string::npos, dorq_test::ReadRawFile(folder + "\\" + kCsv)
                                         .find("\r\nplan-r2013.dxf;;;;;;nicht gepr\xC3\xBC"
                                               "ft: die ge\xC3\xB6"
                                               "ffnete Zeichnung\r\n"))
            << dorq_test::ReadRawFile(folder + "\\" + kCsv);
        EXPECT_FALSE(hostDrawingModified());
    }
}

TEST_F(FolderInHost, EscStopsAfterTheDrawingInHand) {
    WritePresets(kPresets);
    const std::string folder = FreshFolder("esc");
    // Asked before each drawing after the first: ESC after the fourth, plan-r12.dxf.
    s_breakAfter = 4;
    s_breakAsked = 0;
    hostSetUserBreakCheck(BreakAfter, nullptr);
    // The outcome is cancelled although the work done so far is kept. The empty last answer is a
    // valid reply to the question of categories, not an end of input.
    EXPECT_EQ(kHostCommandCancelled, RunCommand(kCommand, {folder, "Nein", "V", ""}));
    const std::string said = hostTranscript();
    // Askings come before drawings 2, 3, 4 and 5; the fourth answers true, so drawing 5 is not
    // begun and four lines are printed.
    EXPECT_EQ(4, ProgressLines(said, 8)) << said;
    EXPECT_NE(std::string::npos,
              said.find("\nMit ESC angehalten nach 4 von 8 Zeichnungen, zuletzt \"" + folder +
                        "\\plan-r12.dxf\"; die \xFC"
                        "brigen sind nicht gepr\xFC"
                        "ft."))
        << said;
    EXPECT_NE(dorq_test::ReadRawFile(Originals() + "\\plan-r12.dxf"),
              dorq_test::ReadRawFile(folder + "\\plan-r12.dxf"))
        << "what was saved stays saved";
    EXPECT_EQ(dorq_test::ReadRawFile(Originals() + "\\plan-r2000.dxf"),
              dorq_test::ReadRawFile(folder + "\\plan-r2000.dxf"))
        << "the drawing after the stop is not touched";
    // The report is written after ESC too, with rows for drawings already done and none for the
    // fifth.
    const std::string csv = dorq_test::ReadRawFile(folder + "\\" + kCsv);
    EXPECT_NE(std::string::npos, csv.find("\r\nplan-r12.dxf;Text;")) << csv;
    EXPECT_EQ(std::string::npos, csv.find("plan-r2000.dxf")) << csv;
}

TEST_F(FolderInHost, AnAnswerThatEndsTheCommandWritesNothing) {
    struct Case {
        const char* what;
        Lines answers;
        HostCommandOutcome outcome;
        const char* end;
    };
    WritePresets(kPresets);
    // One copy serves every case, as none may write to it. A case that did would fail, and the
    // ones after it as well.
    const std::string folder = FreshFolder("abbruch");
    // An empty string is an answer, Enter at the prompt; "the input ends" instead has one answer
    // fewer than the four asked for and must count as ESC does.
    const Case cases[] = {
        {"ESC at the folder", {"ESC"}, kHostCommandCancelled, "\n*Abbruch*"},
        {"ESC at the subfolders", {folder, "ESC"}, kHostCommandCancelled, "\n*Abbruch*"},
        {"ESC at the action", {folder, "", "ESC"}, kHostCommandCancelled, "\n*Abbruch*"},
        {"ESC at the categories", {folder, "", "V", "ESC"}, kHostCommandCancelled, "\n*Abbruch*"},
        {"the input ends", {folder, "", "V"}, kHostCommandCancelled, "\n*Abbruch*"},
        {"a folder that is not there",
         {folder + "\\fehlt", "", "V", ""},
         kHostCommandFailed,
         "gibt es nicht."},
    };
    for (const Case& c : cases) {
        hostClearTranscript();
        EXPECT_EQ(c.outcome, RunCommand(kCommand, c.answers)) << c.what;
        const std::string said = hostTranscript();
        EXPECT_EQ(c.end, said.substr(said.size() - std::string(c.end).size())) << c.what;
        EXPECT_FALSE(dorq_test::FileOrFolderExists(folder + "\\" + kCsv)) << c.what;
        for (const std::string& file : FilesOf(Originals())) {
            EXPECT_EQ(dorq_test::ReadRawFile(Originals() + "\\" + file),
                      dorq_test::ReadRawFile(folder + "\\" + file))
                << c.what << ": " << file;
        }
    }
}

} // namespace
