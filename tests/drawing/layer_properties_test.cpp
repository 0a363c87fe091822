// A layer's linetype, lineweight, plot flag and description as a module sets and
// reads them: open the record, set, close; and the same through the inspection
// functions.
#include "tests/drawing/drawing_fixture.h"

#include <string>
#include <vector>

namespace {
// The record of a layer, open in the given mode for as long as this lives.
class OpenLayer {
public:
    // The table is closed before the record is opened, so only the record stays open during the
    // object's life. The checks are EXPECT because the fatal ASSERT macros return from the
    // function and cannot be used in a constructor.
    OpenLayer(AcDbDatabase* drawing, const char* name, AcDb::OpenMode mode) {
        AcDbLayerTable* table = nullptr;
        EXPECT_EQ(Acad::eOk, drawing->getLayerTable(table, AcDb::kForRead));
        AcDbObjectId id;
        EXPECT_EQ(Acad::eOk, table->getAt(name, id, false)) << name;
        table->close();
        EXPECT_EQ(Acad::eOk, acdbOpenObject(m_record, id, mode)) << name;
    }
    // The tests put this object in an inner block so that the record is closed before the
    // inspection functions set anything; they refuse while a module holds the record.
    ~OpenLayer() {
        if (m_record) {
            m_record->close();
        }
    }
    // A copy would close the same record a second time.
    OpenLayer(const OpenLayer&) = delete;
    OpenLayer& operator=(const OpenLayer&) = delete;
    AcDbLayerTableRecord* operator->() const { return m_record; }

private:
    AcDbLayerTableRecord* m_record = nullptr;
};

// Gives the null id when the table cannot be opened. The checks are EXPECT because ASSERT cannot
// be used in a function that returns a value.
AcDbObjectId linetypeId(AcDbDatabase* drawing, const char* name) {
    AcDbLinetypeTable* table = nullptr;
    EXPECT_EQ(Acad::eOk, drawing->getLinetypeTable(table, AcDb::kForRead));
    AcDbObjectId id;
    if (table) {
        EXPECT_EQ(Acad::eOk, table->getAt(name, id, false)) << name;
        table->close();
    }
    return id;
}

// In hundredths of a millimetre: 25 is 0.25 mm and 211 is 2.11 mm. The default, -3, is no width
// and is added separately where it is needed.
const int kStandardWeights[] = {0,  5,  9,  13, 15, 18,  20,  25,  30,  35,  40,  50,
                                53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
} // namespace

TEST_F(DrawingTest, NewLayersHaveContinuousDefaultWeightPlotAndNoDescription) {
    AcDbLayerTableRecord* record = new AcDbLayerTableRecord;
    EXPECT_TRUE(record->linetypeObjectId().isNull()) << "no drawing, no linetype";
    EXPECT_EQ(AcDb::kLnWtByLwDefault, record->lineWeight());
    EXPECT_TRUE(record->isPlottable());
    EXPECT_STREQ("", record->description());
    EXPECT_EQ(Acad::eInvalidInput, record->setLinetypeObjectId(drawing()->continuousLinetype()))
        << "a record in no drawing takes no linetype id";
    record->setName("Neu");
    AcDbLayerTable* table = openTable(AcDb::kForWrite);
    ASSERT_EQ(Acad::eOk, table->add(record));
    // The id was refused while the record stood alone; joining the table gives the record
    // Continuous without any call that sets it.
    EXPECT_EQ(drawing()->continuousLinetype(), record->linetypeObjectId());
    record->close();
    table->close();

    // The layer every drawing starts with and one added by a module must show the same defaults.
    for (const char* name : {"0", "Neu"}) {
        HostLayerInfo info = layer(name);
        EXPECT_STREQ("Continuous", info.linetype) << name;
        EXPECT_EQ(-3, info.lineweight) << name;
        EXPECT_TRUE(info.plottable) << name;
        EXPECT_STREQ("", info.description) << name;
    }
}

TEST_F(DrawingTest, LineweightsOfTheStandardListAndTheDefaultAreTaken) {
    ASSERT_TRUE(hostCreateLayer("Basis", 2));
    std::vector<int> good(std::begin(kStandardWeights), std::end(kStandardWeights));
    good.push_back(-3);
    for (int weight : good) {
        SCOPED_TRACE("lineweight " + std::to_string(weight));
        {
            OpenLayer basis(drawing(), "Basis", AcDb::kForWrite);
            EXPECT_EQ(Acad::eOk, basis->setLineWeight(static_cast<AcDb::LineWeight>(weight)));
            EXPECT_EQ(weight, basis->lineWeight());
        }
        EXPECT_EQ(weight, layer("Basis").lineweight);
        // The record has just been given this weight, so another one is put in between; otherwise
        // the next check would pass even if the inspection function did nothing.
        ASSERT_TRUE(hostSetLayerLineweight("Basis", 50));
        EXPECT_TRUE(hostSetLayerLineweight("Basis", weight));
        EXPECT_EQ(weight, layer("Basis").lineweight);
    }
}

TEST_F(DrawingTest, LineweightsOutsideTheListAreRefusedAndTheWeightStays) {
    ASSERT_TRUE(hostCreateLayer("Basis", 2));
    // A weight other than the default -3, so a refusal that reset the weight would be noticed.
    ASSERT_TRUE(hostSetLayerLineweight("Basis", 35));
    // By layer and by block mean nothing for a layer itself.
    for (int weight : {-1, -2, -4, 1, 4, 6, 19, 24, 34, 210, 212, 300, 1000}) {
        SCOPED_TRACE("lineweight " + std::to_string(weight));
        {
            OpenLayer basis(drawing(), "Basis", AcDb::kForWrite);
            EXPECT_EQ(Acad::eInvalidInput,
                      basis->setLineWeight(static_cast<AcDb::LineWeight>(weight)));
            EXPECT_EQ(35, basis->lineWeight());
        }
        EXPECT_FALSE(hostSetLayerLineweight("Basis", weight));
        EXPECT_EQ(35, layer("Basis").lineweight);
    }
}

TEST_F(DrawingTest, ALayerTakesOnlyLinetypesOfItsDrawing) {
    ASSERT_TRUE(hostCreateLayer("Basis", 2));
    ASSERT_EQ(Acad::eOk, drawing()->loadLineTypeFile("VERDECKT", nullptr));
    AcDbObjectId verdeckt = linetypeId(drawing(), "verdeckt");
    // Only the id is kept. It stays valid after the table is closed, and serves below as an id
    // that exists in the drawing but names no linetype.
    AcDbObjectId layerZero;
    {
        AcDbLayerTable* table = openTable(AcDb::kForRead);
        table->getAt("0", layerZero, false);
        table->close();
    }
    struct Case {
        const char* what;
        AcDbObjectId id;
        Acad::ErrorStatus status;
        const char* linetypeAfter;
    };
    // The order matters: the two refused ids come after Continuous was set, so linetypeAfter shows
    // that the last accepted linetype stays.
    const Case cases[] = {
        {"a loaded linetype", verdeckt, Acad::eOk, "VERDECKT"},
        {"Continuous", drawing()->continuousLinetype(), Acad::eOk, "Continuous"},
        {"the null id", AcDbObjectId::kNull, Acad::eInvalidInput, "Continuous"},
        {"a layer's id", layerZero, Acad::eInvalidInput, "Continuous"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            OpenLayer basis(drawing(), "Basis", AcDb::kForWrite);
            EXPECT_EQ(c.status, basis->setLinetypeObjectId(c.id));
        }
        EXPECT_STREQ(c.linetypeAfter, layer("Basis").linetype);
    }

    // The name is matched without regard to case, and the layer then reports the linetype's own
    // spelling.
    EXPECT_TRUE(hostSetLayerLinetype("Basis", "verdeckt"));
    EXPECT_STREQ("VERDECKT", layer("Basis").linetype);
    EXPECT_FALSE(hostSetLayerLinetype("Basis", "MITTE")) << "in the file, not in the drawing";
    EXPECT_FALSE(hostSetLayerLinetype("Basis", nullptr));
    EXPECT_STREQ("VERDECKT", layer("Basis").linetype);
}

TEST_F(DrawingTest, DescriptionsUpTo255BytesAreKept) {
    ASSERT_TRUE(hostCreateLayer("Basis", 2));
    const std::string longest(255, 'x');
    struct Case {
        const char* what;
        const char* text;
        Acad::ErrorStatus status;
        std::string after;
    };
    const std::string tooLong(256, 'y');
    // Each refused text expects the description of the case before it: 256 bytes and null both
    // leave the 255 x's in place. The umlaut literal is split before its "e" because e is a
    // hexadecimal digit and would otherwise be read as part of the escape \xdf.
    const Case cases[] = {
        {"a text", "Schraffuren aller Geschosse", Acad::eOk, "Schraffuren aller Geschosse"},
        {"255 bytes", longest.c_str(), Acad::eOk, longest},
        {"256 bytes", tooLong.c_str(), Acad::eInvalidInput, longest},
        {"null", nullptr, Acad::eInvalidInput, longest},
        {"umlauts",
         "Gr\xfc\xdf"
         "e",
         Acad::eOk,
         "Gr\xfc\xdf"
         "e"},
        {"the empty text", "", Acad::eOk, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            OpenLayer basis(drawing(), "Basis", AcDb::kForWrite);
            EXPECT_EQ(c.status, basis->setDescription(c.text));
            EXPECT_EQ(c.after, basis->description());
        }
        EXPECT_EQ(c.after, layer("Basis").description);
        // A known text first, so the result of the inspection function is told apart from what the
        // record's setter left. An accepted text replaces "vorher", a refused one leaves it.
        ASSERT_TRUE(hostSetLayerDescription("Basis", "vorher"));
        EXPECT_EQ(c.status == Acad::eOk, hostSetLayerDescription("Basis", c.text));
        EXPECT_EQ(c.status == Acad::eOk ? c.after : std::string("vorher"),
                  layer("Basis").description);
        // Puts back what the setter had left, since the next case builds on it. Without this the
        // null case would find "vorher" where it expects the 255 x's.
        ASSERT_TRUE(hostSetLayerDescription("Basis", c.after.c_str()));
    }
}

TEST_F(DrawingTest, ThePlotFlagIsSetAndCleared) {
    ASSERT_TRUE(hostCreateLayer("Basis", 2));
    // Each pass ends with the flag at the opposite of its value, so the first two passes change
    // true to false, while the third and fourth set what is already there. Both kinds must
    // succeed.
    for (bool plottable : {false, false, true, false}) {
        {
            OpenLayer basis(drawing(), "Basis", AcDb::kForWrite);
            EXPECT_EQ(Acad::eOk, basis->setIsPlottable(plottable));
        }
        EXPECT_EQ(plottable, layer("Basis").plottable);
        EXPECT_TRUE(hostSetLayerPlottable("Basis", !plottable));
        EXPECT_EQ(!plottable, layer("Basis").plottable);
    }
}

TEST_F(DrawingTest, ARecordOpenForReadChangesNone) {
    ASSERT_TRUE(hostCreateLayer("Basis", 2));
    // Held to the end of the test, so the inspection functions below also meet an open record.
    // Reading through layer() still works meanwhile.
    OpenLayer basis(drawing(), "Basis", AcDb::kForRead);
    EXPECT_EQ(Acad::eNotOpenForWrite, basis->setLineWeight(AcDb::kLnWt025));
    EXPECT_EQ(Acad::eNotOpenForWrite, basis->setIsPlottable(false));
    EXPECT_EQ(Acad::eNotOpenForWrite, basis->setDescription("x"));
    EXPECT_EQ(Acad::eNotOpenForWrite, basis->setLinetypeObjectId(drawing()->continuousLinetype()));
    // Nor can the inspection functions while the module holds it.
    EXPECT_FALSE(hostSetLayerLineweight("Basis", 25));
    EXPECT_FALSE(hostSetLayerPlottable("Basis", false));
    EXPECT_FALSE(hostSetLayerDescription("Basis", "x"));
    EXPECT_FALSE(hostSetLayerLinetype("Basis", "Continuous"));
    EXPECT_FALSE(hostSetLayerLineweight("Fehlt", 25)) << "no such layer";
    HostLayerInfo info = layer("Basis");
    EXPECT_EQ(-3, info.lineweight);
    EXPECT_TRUE(info.plottable);
    EXPECT_STREQ("", info.description);
}

TEST_F(DrawingTest, DescriptionsAndLoadedLinetypesGoWithTheirDrawing) {
    // The baseline is a drawing as the test receives it. A new drawing must come back to the same
    // number of blocks and bytes, so anything the old one kept would show as a difference.
    long liveBefore = hostHeapLiveCount();
    long bytesBefore = hostHeapLiveBytes();
    ASSERT_TRUE(hostCreateLayer("Basis", 2));
    ASSERT_TRUE(hostSetLayerDescription("Basis", "eine Beschreibung"));
    ASSERT_TRUE(hostSetLayerDescription("0", "und noch eine"));
    // The second description replaces the first on the same layer, so the text replaced must be
    // released as well as the last one.
    ASSERT_TRUE(hostSetLayerDescription("0", "eine zweite"));
    ASSERT_TRUE(hostLoadLinetype("STRICHPUNKT"));
    ASSERT_TRUE(hostSetLayerLinetype("Basis", "STRICHPUNKT"));
    // Makes sure that the steps above did allocate; otherwise the equal counts after the new
    // drawing would prove nothing.
    EXPECT_GT(hostHeapLiveCount(), liveBefore);
    hostNewDrawing();
    EXPECT_EQ(liveBefore, hostHeapLiveCount());
    EXPECT_EQ(bytesBefore, hostHeapLiveBytes());
}
