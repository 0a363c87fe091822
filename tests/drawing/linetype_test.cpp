// The drawing's linetype table, the host's linetype file and loading from a file.
#include "tests/drawing/drawing_fixture.h"
#include "tests/support/test_files.h"
#include "tests/support/test_paths.h"

#include <string>
#include <vector>

namespace {
// The expected shape of one linetype. A positive element is a dash, a negative one a gap and a
// zero a dot, so {0, -2} reads as dots two units apart.
struct Pattern {
    const char* name;
    std::vector<double> dashes;
};

// Copies exactly dashCount elements, so one comparison of vectors checks both the number of
// elements and their values. A count of 0 gives an empty vector.
std::vector<double> dashesOf(const HostLinetypeInfo& info) {
    return std::vector<double>(info.dashes, info.dashes + info.dashCount);
}

// Adds up the elements without their signs, because a gap takes up room in the pattern as a dash
// does. For {15, -3, 3, -3} that is 15 + 3 + 3 + 3 = 24, and a dot adds nothing.
double lengthOf(const std::vector<double>& dashes) {
    double length = 0;
    for (double dash : dashes) {
        length += dash < 0 ? -dash : dash;
    }
    return length;
}
} // namespace

TEST_F(DrawingTest, AFreshDrawingHasOnlyContinuous) {
    ASSERT_EQ(1, hostLinetypeCount());
    HostLinetypeInfo info = {};
    ASSERT_TRUE(hostGetLinetypeInfoAt(0, &info));
    EXPECT_STREQ(ACDB_CONTINUOUS_LINETYPE, info.name);
    // Continuous is the linetype without a pattern: no elements and a length of 0.
    EXPECT_EQ(0, info.dashCount);
    EXPECT_EQ(0.0, info.patternLength);
    // The index counts from 0, so with one linetype in the table 1 is the first index out of
    // range.
    EXPECT_FALSE(hostGetLinetypeInfoAt(1, &info));
    EXPECT_TRUE(hostGetLinetypeInfo("CONTINUOUS", &info));

    AcDbLinetypeTable* table = nullptr;
    ASSERT_EQ(Acad::eOk, drawing()->getLinetypeTable(table, AcDb::kForRead));
    EXPECT_TRUE(table->has("continuous"));
    EXPECT_FALSE(table->has("GESTRICHELT"));
    AcDbObjectId id;
    EXPECT_EQ(Acad::eOk, table->getAt("Continuous", id, false));
    // The lookup by name and the drawing's own accessor have to lead to the same record.
    EXPECT_EQ(drawing()->continuousLinetype(), id);
    EXPECT_EQ(Acad::eKeyNotFound, table->getAt("GESTRICHELT", id, false));
    // These tests hold plain pointers, so each successful open needs its own close. A table left
    // open would make later loads fail.
    table->close();
}

TEST_F(DrawingTest, LinetypeRecordsOpenUnderTheRulesOfEveryOpen) {
    AcDbLinetypeTable* table = nullptr;
    ASSERT_EQ(Acad::eOk, drawing()->getLinetypeTable(table, AcDb::kForWrite));
    EXPECT_EQ(1, hostOpenObjectCount());
    AcDbLinetypeTable* second = nullptr;
    // An open for write shuts out readers as well as writers. The refused open has to leave the
    // pointer null, so that nobody closes an object they never got.
    EXPECT_EQ(Acad::eWasOpenForWrite, drawing()->getLinetypeTable(second, AcDb::kForRead));
    EXPECT_EQ(nullptr, second);
    table->close();
    // Continuous is still in the drawing here, so false can only come from the table being closed.
    EXPECT_FALSE(table->has("Continuous")) << "a closed table answers nothing";

    AcDbLinetypeTableRecord* reader = nullptr;
    AcDbLinetypeTableRecord* another = nullptr;
    // Readers may share a record, and the count below is of opens, not of objects: one record
    // opened twice counts 2.
    ASSERT_EQ(Acad::eOk, acdbOpenObject(reader, drawing()->continuousLinetype(), AcDb::kForRead));
    ASSERT_EQ(Acad::eOk, acdbOpenObject(another, drawing()->continuousLinetype(), AcDb::kForRead));
    EXPECT_EQ(2, hostOpenObjectCount());
    AcDbLinetypeTableRecord* writer = nullptr;
    EXPECT_EQ(Acad::eWasOpenForRead,
              acdbOpenObject(writer, drawing()->continuousLinetype(), AcDb::kForWrite));
    // The record is open for read only, so a further reader would be let in. What refuses this
    // open is the kind asked for, a layer instead of a linetype.
    AcDbLayerTableRecord* asLayer = nullptr;
    EXPECT_EQ(Acad::eNotThatKindOfClass,
              acdbOpenObject(asLayer, drawing()->continuousLinetype(), AcDb::kForRead));
    // The mode is checked by the record at the call that changes it, not only when it is opened.
    EXPECT_EQ(Acad::eNotOpenForWrite, reader->setComments("x"));
    EXPECT_EQ(Acad::eOk, reader->close());
    EXPECT_EQ(Acad::eOk, another->close());
    // Two closes bring the count back to 0, which shows that the refused opens in between left
    // nothing open.
    EXPECT_EQ(0, hostOpenObjectCount());
}

TEST_F(DrawingTest, ContinuousKeepsItsNameAndLoadedLinetypesAreRenamedUnderTheRules) {
    // Both loads come before any open, since a load is refused while the table is open. VERDECKT
    // is there only as the name that the renaming of MITTE collides with.
    ASSERT_EQ(Acad::eOk, drawing()->loadLineTypeFile("MITTE", nullptr));
    ASSERT_EQ(Acad::eOk, drawing()->loadLineTypeFile("VERDECKT", nullptr));
    AcDbLinetypeTableRecord* continuous = nullptr;
    ASSERT_EQ(Acad::eOk,
              acdbOpenObject(continuous, drawing()->continuousLinetype(), AcDb::kForWrite));
    // The record is open for write, so the refusal is about Continuous itself and not about the
    // mode.
    EXPECT_EQ(Acad::eInvalidInput, continuous->setName("Durchgehend"));
    continuous->close();

    AcDbLinetypeTable* table = nullptr;
    ASSERT_EQ(Acad::eOk, drawing()->getLinetypeTable(table, AcDb::kForRead));
    AcDbObjectId mitte;
    ASSERT_EQ(Acad::eOk, table->getAt("MITTE", mitte, false));
    // The id outlives the table it was read from: the record is opened through it after the table
    // is closed.
    table->close();
    AcDbLinetypeTableRecord* record = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(record, mitte, AcDb::kForWrite));
    // Names are compared without regard to case, so "verdeckt" collides with VERDECKT. The two
    // refused names leave the record open and unchanged, and the third call still renames it.
    EXPECT_EQ(Acad::eDuplicateRecordName, record->setName("verdeckt"));
    EXPECT_EQ(Acad::eInvalidSymbolTableName, record->setName("a|b"));
    EXPECT_EQ(Acad::eOk, record->setName("Achse"));
    record->close();

    HostLinetypeInfo info = {};
    // The old name must be gone, not kept as an alias. The new one is found in any case but keeps
    // the spelling given to setName.
    EXPECT_FALSE(hostGetLinetypeInfo("MITTE", &info));
    ASSERT_TRUE(hostGetLinetypeInfo("ACHSE", &info));
    EXPECT_STREQ("Achse", info.name);
    EXPECT_TRUE(hostGetLinetypeInfo("Continuous", &info));
    EXPECT_EQ(1, hostLayerCount()) << "a linetype name is no layer name";
}

TEST_F(DrawingTest, TheHostsOwnFileLiesBesideHostcoreAndHoldsItsPatterns) {
    EXPECT_EQ(besideTest("linientypen.lin"), hostLinetypeFilePath());
    const Pattern shipped[] = {
        {"GESTRICHELT", {6, -3}},
        {"VERDECKT", {3, -1.5}},
        {"MITTE", {15, -3, 3, -3}},
        {"STRICHPUNKT", {9, -3, 0, -3}},
        {"PUNKTIERT", {0, -2}},
        {"STRICHZWEIPUNKT", {9, -3, 0, -3, 0, -3}},
        {"GRENZE", {9, -3, 9, -3, 0, -3}},
        {"LANGSTRICH", {24, -4}},
    };
    // Starts at 1 because Continuous already takes index 0. After the first load it is 2, and the
    // new linetype is expected at index 1.
    int loaded = 1;
    for (const Pattern& expected : shipped) {
        SCOPED_TRACE(expected.name);
        // An ASSERT, because a linetype that failed to load would shift the index of all the ones
        // after it.
        ASSERT_TRUE(hostLoadLinetype(expected.name));
        ++loaded;
        HostLinetypeInfo info = {};
        ASSERT_TRUE(hostGetLinetypeInfoAt(loaded - 1, &info)) << "in the order of loading";
        EXPECT_STREQ(expected.name, info.name);
        EXPECT_NE('\0', info.description[0]);
        // The elements are compared exactly, while the length is a sum and is compared with the
        // small tolerance of EXPECT_DOUBLE_EQ.
        EXPECT_EQ(expected.dashes, dashesOf(info));
        EXPECT_DOUBLE_EQ(lengthOf(expected.dashes), info.patternLength);
    }
    EXPECT_EQ(loaded, hostLinetypeCount());
}

TEST_F(DrawingTest, LoadingALinetypeReportsWhatBecameOfIt) {
    // Both strings are named locals because the cases below keep only their c_str() pointers,
    // which are valid as long as the strings live.
    const std::string missing = besideTest("keine_datei.lin");
    const std::string folder = testFolder();
    struct Case {
        const char* what;
        const char* name;
        const char* file; // null: the host's own
        Acad::ErrorStatus status;
        // Counts Continuous too, so 2 means that one linetype was loaded and 1 that the table is
        // as it was.
        int countAfter;
    };
    const Case cases[] = {
        {"a name of the host's file", "GESTRICHELT", nullptr, Acad::eOk, 2},
        {"in another case", "gestrichelt", nullptr, Acad::eOk, 2},
        {"the empty file name is the host's file", "Mitte", "", Acad::eOk, 2},
        {"Continuous is always there", "continuous", nullptr, Acad::eOk, 1},
        {"a name found nowhere", "FEHLT", nullptr, Acad::eKeyNotFound, 1},
        {"a file that is not there", "GESTRICHELT", missing.c_str(), Acad::eFileNotFound, 1},
        {"a folder is no file", "GESTRICHELT", folder.c_str(), Acad::eFileNotFound, 1},
        {"the empty name", "", nullptr, Acad::eInvalidInput, 1},
        {"no name", nullptr, nullptr, Acad::eInvalidInput, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a new drawing. GESTRICHELT left from an earlier case would make the
        // cases with a bad file end in eOk, because a linetype the drawing has is not looked for
        // in the file.
        hostNewDrawing();
        EXPECT_EQ(c.status, drawing()->loadLineTypeFile(c.name, c.file));
        EXPECT_EQ(c.countAfter, hostLinetypeCount());
        // A load must close what it opened itself, after a failure as well as after a success.
        EXPECT_EQ(0, hostOpenObjectCount());
    }

    hostNewDrawing();
    ASSERT_EQ(Acad::eOk, drawing()->loadLineTypeFile("GESTRICHELT", nullptr));
    // The same missing file gave eFileNotFound above, when the drawing did not have the name yet.
    // The drawing is therefore asked before the file is opened.
    EXPECT_EQ(Acad::eOk, drawing()->loadLineTypeFile("Gestrichelt", missing.c_str()))
        << "the drawing has it: the file is not read";
    EXPECT_EQ(2, hostLinetypeCount());
    HostLinetypeInfo info = {};
    ASSERT_TRUE(hostGetLinetypeInfo("gestrichelt", &info));
    EXPECT_STREQ("GESTRICHELT", info.name) << "the file's spelling";
}

TEST_F(DrawingTest, NoLinetypeIsLoadedWhileTheTableIsOpen) {
    for (AcDb::OpenMode mode : {AcDb::kForRead, AcDb::kForWrite}) {
        SCOPED_TRACE(mode == AcDb::kForRead ? "open for read" : "open for write");
        AcDbLinetypeTable* table = nullptr;
        ASSERT_EQ(Acad::eOk, drawing()->getLinetypeTable(table, mode));
        // The status names the mode of the open that stands in the way, so the two rounds expect
        // different values.
        EXPECT_EQ(mode == AcDb::kForRead ? Acad::eWasOpenForRead : Acad::eWasOpenForWrite,
                  drawing()->loadLineTypeFile("GESTRICHELT", nullptr));
        EXPECT_FALSE(hostLoadLinetype("GESTRICHELT"));
        table->close();
        // Counted after the close: neither of the two refused loads may have put a linetype into
        // the table.
        EXPECT_EQ(1, hostLinetypeCount());
    }
}

TEST_F(DrawingTest, LinetypeFilesAreReadLineByLineAndBadLinesSkipped) {
    // Each case is a whole file, the name asked for and what comes of it. For a refused load the
    // description and the elements stay empty and are not compared.
    struct Case {
        const char* what;
        const char* contents;
        const char* name;
        Acad::ErrorStatus status;
        const char* description; // of the loaded linetype
        std::vector<double> dashes;
    };
    // A definition is a header "*name,description" with its pattern "A,..." as the next line that
    // is neither blank nor a comment. The pattern has two to twelve numbers and does not start
    // with a gap. A definition that breaks a rule is passed over, so asking for it ends in
    // eKeyNotFound, just like a name that is not in the file. Only an empty name asked for is
    // eInvalidInput.
    const Case cases[] = {
        {"one definition",
         "*EINS,Eins __ __\nA,1,-0.5\n",
         "EINS",
         Acad::eOk,
         "Eins __ __",
         {1, -0.5}},
        {"CR LF, comments and blank lines",
         ";; Kommentar\r\n\r\n   \r\n*EINS,Eins\r\n;; dazwischen\r\nA,1,-1\r\n",
         "eins",
         Acad::eOk,
         "Eins",
         {1, -1}},
        {"a name in lower case", "*eins,e\nA,2,-1\n", "EINS", Acad::eOk, "e", {2, -1}},
        {"no description", "*EINS\nA,2,-1", "EINS", Acad::eOk, "", {2, -1}},
        {"blanks around the fields",
         "  *EINS , Eins  \n  A , 1 , -1 , 0 , -1  \n",
         "EINS",
         Acad::eOk,
         "Eins",
         {1, -1, 0, -1}},
        {"the last line without its line end",
         "*A1,x\nA,1,-1\n*ZWEI,z\nA,3,-2",
         "ZWEI",
         Acad::eOk,
         "z",
         {3, -2}},
        {"twelve elements",
         "*EINS,x\nA,1,-1,1,-1,1,-1,1,-1,1,-1,1,-1\n",
         "EINS",
         Acad::eOk,
         "x",
         {1, -1, 1, -1, 1, -1, 1, -1, 1, -1, 1, -1}},
        {"a dot first", "*EINS,x\nA,0,-1\n", "EINS", Acad::eOk, "x", {0, -1}},
        {"the first definition of a name wins",
         "*EINS,erste\nA,1,-1\n*Eins,zweite\nA,2,-2\n",
         "EINS",
         Acad::eOk,
         "erste",
         {1, -1}},
        {"a pattern without a header before the next",
         "A,1,-1\n*ZWEI,z\nA,2,-2\n",
         "ZWEI",
         Acad::eOk,
         "z",
         {2, -2}},
        {"a header spoilt by the next header",
         "*EINS,x\n*ZWEI,z\nA,1,-1\n",
         "EINS",
         Acad::eKeyNotFound,
         "",
         {}},
        {"the next header keeps its pattern",
         "*EINS,x\n*ZWEI,z\nA,1,-1\n",
         "ZWEI",
         Acad::eOk,
         "z",
         {1, -1}},
        {"a bad line between header and pattern",
         "*EINS,x\nunsinn\nA,1,-1\n",
         "EINS",
         Acad::eKeyNotFound,
         "",
         {}},
        {"a name the drawing refuses", "*A/B,x\nA,1,-1\n", "A/B", Acad::eKeyNotFound, "", {}},
        {"an empty name", "*,x\nA,1,-1\n", "", Acad::eInvalidInput, "", {}},
        {"a word among the numbers", "*EINS,x\nA,1,-y\n", "EINS", Acad::eKeyNotFound, "", {}},
        {"an empty element", "*EINS,x\nA,1,,-1\n", "EINS", Acad::eKeyNotFound, "", {}},
        {"one element only", "*EINS,x\nA,1\n", "EINS", Acad::eKeyNotFound, "", {}},
        {"no elements", "*EINS,x\nA\n", "EINS", Acad::eKeyNotFound, "", {}},
        {"thirteen elements",
         "*EINS,x\nA,1,-1,1,-1,1,-1,1,-1,1,-1,1,-1,1\n",
         "EINS",
         Acad::eKeyNotFound,
         "",
         {}},
        {"a gap first", "*EINS,x\nA,-1,1\n", "EINS", Acad::eKeyNotFound, "", {}},
        {"another alignment", "*EINS,x\nB,1,-1\n", "EINS", Acad::eKeyNotFound, "", {}},
        {"a complex element",
         "*EINS,x\nA,1,-1,[\"T\",STANDARD,S=1]\n",
         "EINS",
         Acad::eKeyNotFound,
         "",
         {}},
        {"a header without pattern at the end", "*EINS,x\n", "EINS", Acad::eKeyNotFound, "", {}},
        {"an empty file", "", "EINS", Acad::eKeyNotFound, "", {}},
        {"a name not in the file", "*EINS,x\nA,1,-1\n", "ZWEI", Acad::eKeyNotFound, "", {}},
    };
    const std::string path = besideTest("probe.lin");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Most cases ask for EINS. In a drawing that already had it the file would not be read at
        // all.
        hostNewDrawing();
        ASSERT_TRUE(dorq_test::WriteRawFile(path, c.contents));
        EXPECT_EQ(c.status, drawing()->loadLineTypeFile(c.name, path.c_str()));
        HostLinetypeInfo info = {};
        bool loaded = hostGetLinetypeInfo(c.name, &info);
        EXPECT_EQ(c.status == Acad::eOk, loaded);
        // The count also shows that nothing but the name asked for is loaded: in the file with A1
        // and ZWEI, asking for ZWEI leaves Continuous and ZWEI, which makes 2.
        EXPECT_EQ(c.status == Acad::eOk ? 2 : 1, hostLinetypeCount());
        if (loaded) {
            EXPECT_STREQ(c.description, info.description);
            EXPECT_EQ(c.dashes, dashesOf(info));
            // For "A,1,-0.5" the length is 1 + 0.5 = 1.5.
            EXPECT_DOUBLE_EQ(lengthOf(c.dashes), info.patternLength);
        }
    }
    // All cases write to the same path one after the other, so one file is left to delete at the
    // end.
    DeleteFileA(path.c_str());
}
