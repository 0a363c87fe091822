// Saves that cannot work, of the presets and of the drawing, and the shell's own
// faults: the file's bytes and the drawing stay as they were.
#include "tests/proof/bad_input.h"

#include "inspect/dxf_api.h"
#include "inspect/host_view_drawing.h"
#include "inspect/ui_driver.h"
#include "tests/support/module_in_host.h"
#include "tests/support/scripted_input.h"
#include "tests/support/test_files.h"
#include "tests/support/unwritable_file.h"

#include <optional>
#include <windows.h>

namespace {

using namespace bad_input;
using namespace scene;

// Two kinds of failure run through one sequence: three rows put an obstacle in the way of the
// file, four type a layer name that is refused. Both must end in one box over a dialog that stays
// open, with the old bytes in the file.
TEST_F(ModuleFixture, APresetSaveThatCannotWorkKeepsTheFileBytes) {
    // The hand-written comment and the foreign section are there so that a save which rebuilt the
    // file from its known categories would show up as a difference.
    const std::string before = "; von Hand\r\n[Eigenes]\r\nNotiz=bleibt\r\n" +
                               Presets("Layername=Alt\r\nLayerfarbe=3\r\n");
    // Common start of the boxes about the file: the sentence, the full path and a blank line,
    // followed by the reason.
    const std::string saveFailed =
        "box:Die Layervorgaben konnten nicht gespeichert werden:\n" + PresetPath() + "\n\n";
    const std::string readOnly = saveFailed + "Die Datei ist schreibgesch\xFC"
                                              "tzt.";
    const std::string folder = saveFailed + "An Stelle der Datei liegt ein Ordner gleichen Namens.";
    // Common start of the boxes about a name; the row adds the category and the reason.
    const std::string refused = "box:Der Layername f\xFC"
                                "r ";
    // A file open elsewhere, sharing reading and writing, is written in place now
    // (tests/presets/preset_save_where_test.cpp).
    using dorq_test::UnwritableFile;
    struct Case {
        const char* what;
        std::optional<UnwritableFile::Way> obstacle; // none: the name is what fails
        std::string typed;
        std::string box;
    };
    // The ids 203, 204 and 205 take the hatch, dimension and text names. The name of 256
    // characters is one over the limit of 255. In that row the literal is broken after \xF6
    // because the c that follows is a hex digit and would be read as part of the escape.
    const Case cases[] = {
        {"read-only attribute", UnwritableFile::kReadOnlyAttribute, "203=Neu", readOnly},
        {"read-only file", UnwritableFile::kReadOnly, "203=Neu", readOnly},
        {"a folder where the file should be", UnwritableFile::kFolder, "203=Neu", folder},
        {"hatch name A<B", std::nullopt, "203=A<B",
         refused + "Schraffur enth\xE4"
                   "lt das Zeichen \"<\", das in Layernamen nicht erlaubt ist."},
        {"dimension name with an inline comment", std::nullopt, "204=Bem ; Kommentar",
         refused + "Bemassung enth\xE4"
                   "lt das Zeichen \";\", das in Layernamen nicht erlaubt ist."},
        {"text name A*B", std::nullopt, "205=A*B",
         refused + "Text enth\xE4"
                   "lt das Zeichen \"*\", das in Layernamen nicht erlaubt ist."},
        {"hatch name of 256 characters", std::nullopt, "203=" + std::string(256, 'n'),
         refused + "Schraffur ist 256 Zeichen lang; Layernamen d\xFC"
                   "rfen h\xF6"
                   "chstens 255 Zeichen lang sein."},
    };
    for (const Case& c : cases) {
        hostUiClearRecords();
        // The previous row's file has to go first, since the folder row needs the path free for
        // its folder.
        RemovePresets();
        if (c.obstacle != UnwritableFile::kFolder) {
            WritePresets(before);
        }
        // Stays empty in the rows where the name is at fault, so the file there is writable and
        // the refusal can come from the name alone.
        std::optional<UnwritableFile> unwritable;
        if (c.obstacle) {
            unwritable.emplace(PresetPath(), *c.obstacle);
            unwritable->Apply();
            // Shows that the obstacle works before the module meets it; otherwise a save that
            // succeeded could be blamed on the module.
            ASSERT_TRUE(unwritable->refusesWrites()) << c.what;
        }
        // The row's entry comes last so that it replaces the valid 204 or 205 typed before it.
        // "OK" answers the box, and "Abbrechen" can be used only if the dialog is still open after
        // it.
        EXPECT_EQ(kHostCommandEnded, RunCommand("LAYERVORGABE", {"204=Bem", "205=Text", c.typed,
                                                                 "Speichern", "OK", "Abbrechen"}))
            << c.what;
        EXPECT_EQ(Lines({"dialog:Layervorgabe", c.box}), WindowsShown()) << c.what;
        HostUiRecord dialog = {};
        // Record 0 is the dialog, which was opened before the box.
        hostUiWindowRecord(0, &dialog);
        EXPECT_STREQ("Abbrechen", dialog.closedBy) << c.what << ": the dialog did not stay open";
        if (unwritable) {
            // Released before the file is read back. The folder row has no bytes to compare, so
            // this result is its check that nothing was put into the folder.
            EXPECT_TRUE(unwritable->Release()) << c.what << ": no longer an empty folder";
        }
        if (c.obstacle != UnwritableFile::kFolder) {
            EXPECT_EQ(before, ReadPresets()) << c.what << ": the file was changed";
        }
        EXPECT_EQ("", LeftOver()) << c.what;
    }
}

// ---- The shell's own faults: long lines, wrapped ids, saves that cannot work ----

TEST_F(ModuleFixture, ShellInputAndSavesThatCannotWorkLoseNothing) {
    hostRegisterDrawingCommands();
    hostRegisterFileCommands();
    // Far beyond the 255 allowed, and the box must name 1500: a name cut short on its way to the
    // dialog would give a smaller number.
    const std::string longName(1500, 'N');
    struct Case {
        const char* what;
        const char* command;
        std::vector<std::string> answers;
        std::string printed; // a part of the transcript the case must show
        // With null the windows are not checked, and the row is judged by its transcript, the file
        // and the drawing.
        const char* box;     // the box the dialog shows, or null
    };
    // 4294967499 is 2^32 + 203 and 4294967505 is 2^32 + 209. Cut to 32 bits, the first would
    // become the hatch name's field and "Speichern" would store X, which the comparison of the
    // file would show.
    const Case cases[] = {
        {"a 1500-character name arrives whole and is refused",
         "LAYERVORGABE",
         {"203=" + longName, "Speichern", "OK", "Abbrechen"},
         "",
         "box:Der Layername f\xFCr Schraffur ist 1500 Zeichen lang; Layernamen d\xFCrfen "
         "h\xF6"
         "chstens 255 Zeichen lang sein."},
        {"an id beyond 32 bits names no field",
         "LAYERVORGABE",
         {"4294967499=X", "4294967505#3", "Speichern"},
         "Kein Steuerelement mit der id 4294967499.",
         nullptr},
        {"a name too long for the file system",
         "SAVE",
         {std::string(300, 'x')},
         "Dateiname oder Pfad zu lang",
         nullptr},
        {"a folder that does not exist",
         "SAVE",
         {"gibtsnicht\\plan"},
         "Ordner nicht gefunden",
         nullptr},
    };
    for (const Case& c : cases) {
        hostNewDrawing();
        hostUiClearRecords();
        // Without this, a message printed in an earlier row could satisfy the search below.
        hostClearTranscript();
        WritePresets(dorq_test::kComplete);
        // Puts one hatch on Schraffur into the drawing, so that there is something to lose; the
        // checks at the end look for exactly this hatch.
        ASSERT_EQ(kHostCommandEnded, RunCommand("HATCH", {"1,1"})) << c.what;
        const std::string before = ReadPresets();
        // The outcome is not checked here, as the rows are told apart by what they print or show
        // and by what they leave unchanged.
        RunCommand(c.command, c.answers);
        if (!c.printed.empty()) {
            EXPECT_NE(std::string::npos, std::string(hostTranscript()).find(c.printed))
                << c.what << ":\n"
                << hostTranscript();
        }
        if (c.box) {
            EXPECT_EQ(Lines({"dialog:Layervorgabe", c.box}), WindowsShown()) << c.what;
        }
        EXPECT_EQ(before, ReadPresets()) << c.what << ": the file was changed";
        EXPECT_EQ(1, hostEntityCount()) << c.what << ": the drawing lost its hatch";
        EXPECT_EQ("Schraffur", LastEntityLayer()) << c.what;
        EXPECT_EQ("0", CurrentLayer()) << c.what;
        EXPECT_EQ("", LeftOver()) << c.what;
    }
}

} // namespace
