// The drawing's rules as a module meets them through the host interface.
#include "tests/drawing/drawing_fixture.h"

#include <chrono>
#include <string>

namespace {
// Adds a record of that name to the open table; returns the table's status and
// deletes the record when the table refused it.
Acad::ErrorStatus addLayer(AcDbLayerTable* table, const std::string& name,
                           AcDbObjectId* idOut = nullptr) {
    // The record has to come from new: once the table accepts it, this helper only closes it and
    // leaves its memory to the drawing. Delete runs on the refused path alone.
    AcDbLayerTableRecord* record = new AcDbLayerTableRecord;
    record->setName(name.c_str());
    AcDbObjectId id;
    Acad::ErrorStatus status = table->add(id, record);
    if (status == Acad::eOk) {
        // An accepted add leaves the record open for write, so it is closed here. Otherwise each
        // call would leave one open object behind and the fixture's TearDown check would fail.
        EXPECT_EQ(Acad::eOk, record->close());
        if (idOut) {
            *idOut = id;
        }
    } else {
        // A record without a database is still the caller's, which is why the delete below does
        // not free something the drawing holds.
        EXPECT_EQ(nullptr, record->database());
        delete record;
    }
    // A refusal is returned and not reported as a failure, so callers can pass names they expect
    // the table to reject.
    return status;
}
} // namespace

// The later tests build on these values: layer "0" is the one extra in their layer counts, 7 is
// the colour a layer has when none was set, and entity indexes start from an empty drawing.
TEST_F(DrawingTest, FreshDrawingHasOnlyLayerZeroWhite) {
    ASSERT_EQ(1, hostLayerCount());
    HostLayerInfo zero = layer("0");
    EXPECT_STREQ("0", zero.name);
    EXPECT_EQ(7, zero.colorIndex);
    EXPECT_TRUE(zero.current);
    EXPECT_FALSE(zero.frozen);
    EXPECT_FALSE(zero.off);
    EXPECT_FALSE(zero.locked);
    EXPECT_STREQ("0", hostCurrentLayerName());
    EXPECT_EQ(0, hostEntityCount());
}

TEST_F(DrawingTest, NamesCompareWithoutCaseAndKeepTheirSpelling) {
    AcDbLayerTable* table = openTable(AcDb::kForWrite);
    AcDbObjectId created;
    // ASSERT, because the lookups below compare against the id filled in here and would mean
    // nothing if the first add had failed.
    ASSERT_EQ(Acad::eOk, addLayer(table, "Schraffur", &created));
    EXPECT_EQ(Acad::eDuplicateRecordName, addLayer(table, "SCHRAFFUR"));
    EXPECT_EQ(Acad::eDuplicateRecordName, addLayer(table, "schraffur"));
    for (const char* asked : {"Schraffur", "SCHRAFFUR", "schRAFFur"}) {
        EXPECT_TRUE(table->has(asked)) << asked;
        AcDbObjectId found;
        EXPECT_EQ(Acad::eOk, table->getAt(asked, found, false)) << asked;
        // Finding a name is not enough: each spelling has to lead to the same record, so the ids
        // are compared too.
        EXPECT_EQ(created, found) << asked;
    }
    EXPECT_FALSE(table->has("Schraffur2"));
    AcDbObjectId missing;
    EXPECT_EQ(Acad::eKeyNotFound, table->getAt("Schraffur2", missing, false));
    // A failed lookup leaves the id null, so a caller that tests only the id still notices the
    // miss.
    EXPECT_TRUE(missing.isNull());
    EXPECT_EQ(Acad::eOk, table->close());
    // Layer "0" and "Schraffur" make two; the two refused spellings added nothing.
    EXPECT_EQ(2, hostLayerCount());
    EXPECT_STREQ("Schraffur", layer("SCHRAFFUR").name);
}

// Each row is a name and the status add gives for it. The length limit is tested on both sides:
// 255 characters are accepted, 256 are refused. The accepted names also show that blanks, "-",
// "_", "$", "#", "." and characters above 0x7f are allowed.
TEST_F(DrawingTest, NamesTheHostCannotAcceptAreRefusedAndNothingLeaks) {
    struct Case {
        std::string name;
        Acad::ErrorStatus expected;
    };
    const Case cases[] = {
        {"", Acad::eInvalidSymbolTableName},
        {std::string(256, 'L'), Acad::eInvalidSymbolTableName},
        {"a<b", Acad::eInvalidSymbolTableName},
        {"a>b", Acad::eInvalidSymbolTableName},
        {"a/b", Acad::eInvalidSymbolTableName},
        {"a\\b", Acad::eInvalidSymbolTableName},
        {"a\"b", Acad::eInvalidSymbolTableName},
        {"a:b", Acad::eInvalidSymbolTableName},
        {"a;b", Acad::eInvalidSymbolTableName},
        {"a?b", Acad::eInvalidSymbolTableName},
        {"a*b", Acad::eInvalidSymbolTableName},
        {"a|b", Acad::eInvalidSymbolTableName},
        {"a,b", Acad::eInvalidSymbolTableName},
        {"a=b", Acad::eInvalidSymbolTableName},
        {"a`b", Acad::eInvalidSymbolTableName},
        {"=", Acad::eInvalidSymbolTableName},
        {std::string(255, 'L'), Acad::eOk},
        {"Text Layer", Acad::eOk},
        {"Bema\xdf"
         "ung-1_$#.",
         Acad::eOk},
        {"\xc4nderung", Acad::eOk},
    };
    // The heap figures are read before the first add, so that they can be compared once the whole
    // drawing has been replaced.
    long liveBefore = hostHeapLiveCount();
    long bytesBefore = hostHeapLiveBytes();
    int layersBefore = hostLayerCount();
    int accepted = 0;
    AcDbLayerTable* table = openTable(AcDb::kForWrite);
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, addLayer(table, c.name)) << "name \"" << c.name << "\"";
        if (c.expected == Acad::eOk) {
            ++accepted;
        }
    }
    table->close();
    // Four of the rows are accepted, so the count goes from 1 to 5. A refused name that still left
    // a layer behind would show here.
    EXPECT_EQ(layersBefore + accepted, hostLayerCount());
    // What remains on the heap belongs to the accepted layers only.
    hostNewDrawing();
    // Replacing the drawing releases the accepted records, and addLayer deleted the refused ones,
    // so both figures must return to their start. The byte figure also catches a block swapped for
    // one of another size.
    EXPECT_EQ(liveBefore, hostHeapLiveCount());
    EXPECT_EQ(bytesBefore, hostHeapLiveBytes());
}

TEST_F(DrawingTest, AddNeedsTheTableOpenForWrite) {
    AcDbLayerTable* table = openTable(AcDb::kForRead);
    EXPECT_EQ(Acad::eNotOpenForWrite, addLayer(table, "Neu"));
    table->close();
    // The pointer is used again after close on purpose: the table belongs to the drawing and
    // outlives the close, but it refuses the add just as it does when open for read.
    EXPECT_EQ(Acad::eNotOpenForWrite, addLayer(table, "Neu"));
    HostLayerInfo info;
    EXPECT_FALSE(hostGetLayerInfo("Neu", &info));
    EXPECT_EQ(1, hostLayerCount());
}

TEST_F(DrawingTest, AnAddedRecordStaysOpenForWriteUntilClosed) {
    AcDbLayerTable* table = openTable(AcDb::kForWrite);
    EXPECT_EQ(1, hostOpenObjectCount());
    AcDbLayerTableRecord* record = new AcDbLayerTableRecord;
    record->setName("Offen");
    EXPECT_EQ(nullptr, record->database());
    // A record outside any drawing is writable without being opened, which is why setName works
    // before add.
    EXPECT_TRUE(record->isWriteEnabled());
    ASSERT_EQ(Acad::eOk, table->add(record));
    EXPECT_NE(nullptr, record->database());
    EXPECT_TRUE(record->isWriteEnabled());
    EXPECT_EQ(drawing(), record->database());
    EXPECT_FALSE(record->objectId().isNull());
    // Adding the same record twice is refused and opens nothing more: the count below is 2, one
    // for the table and one for the record.
    EXPECT_EQ(Acad::eAlreadyInDb, table->add(record));
    EXPECT_EQ(2, hostOpenObjectCount());
    EXPECT_EQ(Acad::eOk, record->close());
    EXPECT_FALSE(record->isWriteEnabled());
    // Each open allows one close. The second is answered with a status and leaves the open count
    // at 1, the table alone.
    EXPECT_EQ(Acad::eWasNotOpen, record->close());
    EXPECT_EQ(1, hostOpenObjectCount());
    EXPECT_EQ(Acad::eOk, table->close());
    EXPECT_EQ(0, hostOpenObjectCount());
}

TEST_F(DrawingTest, ClosingAnObjectOutsideTheDrawingLeavesItToItsOwner) {
    long liveBefore = hostHeapLiveCount();
    AcDbLayerTableRecord* record = new AcDbLayerTableRecord;
    record->setName("Frei");
    // Close reports that there is no drawing to return the record to and does not free it.
    // Treating this call as a release would leak the record.
    EXPECT_EQ(Acad::eNotInDatabase, record->close());
    // Still alive and usable: the owner deletes it.
    const char* name = nullptr;
    record->getName(name);
    EXPECT_STREQ("Frei", name);
    delete record;
    EXPECT_EQ(liveBefore, hostHeapLiveCount());
}

// A writer excludes every other open, and a reader excludes only writers. Each row opens the table
// twice, checks the second status, and then closes as many opens as succeeded, so that the next
// row starts from zero.
TEST_F(DrawingTest, TheTableOpensOnceForWriteOrManyTimesForRead) {
    struct Case {
        AcDb::OpenMode first;
        AcDb::OpenMode second;
        Acad::ErrorStatus expected;
    };
    const Case cases[] = {
        {AcDb::kForWrite, AcDb::kForWrite, Acad::eWasOpenForWrite},
        {AcDb::kForWrite, AcDb::kForRead, Acad::eWasOpenForWrite},
        {AcDb::kForRead, AcDb::kForWrite, Acad::eWasOpenForRead},
        {AcDb::kForRead, AcDb::kForRead, Acad::eOk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "open " << c.first << " then " << c.second);
        AcDbLayerTable* first = openTable(c.first);
        // The pointer starts as a non-null value that is never followed. Finding nullptr
        // afterwards proves that the refused call cleared it, which a pointer starting as null
        // could not show.
        AcDbLayerTable* second = reinterpret_cast<AcDbLayerTable*>(1);
        EXPECT_EQ(c.expected, drawing()->getLayerTable(second, c.second));
        if (c.expected == Acad::eOk) {
            // Both opens give the same object, so the open count counts opens and not tables: two
            // reads of one table make 2.
            EXPECT_EQ(first, second);
            EXPECT_EQ(2, hostOpenObjectCount());
            // This closes one of the two reads. As first and second are the same pointer, the
            // table must stay readable until the close at the end of the loop.
            EXPECT_EQ(Acad::eOk, second->close());
            EXPECT_TRUE(first->isReadEnabled()) << "one read is still open";
        } else {
            EXPECT_EQ(nullptr, second) << "a refused open hands out no table";
            EXPECT_EQ(1, hostOpenObjectCount());
        }
        EXPECT_EQ(Acad::eOk, first->close());
        EXPECT_EQ(0, hostOpenObjectCount());
    }
    AcDbLayerTable* table = openTable(AcDb::kForWrite);
    table->close();
    EXPECT_EQ(Acad::eWasNotOpen, table->close());
    EXPECT_FALSE(table->has("0")) << "a closed table answers nothing";
}

// Two checks follow each other: the colour object accepts 0 to 256, the layer takes only 1 to 255
// of these. For 257 the colour refuses the index and stays at its initial 256, which the layer
// does not take either, so the layer keeps 7.
TEST_F(DrawingTest, ColourIndexesOutsideOneTo255LeaveTheLayerColour) {
    struct Case {
        int given;
        Acad::ErrorStatus colorStatus;
        int layerColor;
    };
    const Case cases[] = {
        {1, Acad::eOk, 1},
        {3, Acad::eOk, 3},
        {255, Acad::eOk, 255},
        {0, Acad::eOk, 7},
        {256, Acad::eOk, 7},
        {257, Acad::eOutOfRange, 7},
        {65535, Acad::eOutOfRange, 7},
    };
    AcDbLayerTable* table = openTable(AcDb::kForWrite);
    for (const Case& c : cases) {
        std::string name = "Farbe" + std::to_string(c.given);
        AcDbLayerTableRecord* record = new AcDbLayerTableRecord;
        record->setName(name.c_str());
        EXPECT_EQ(7, record->color().colorIndex()) << "a new record starts white";
        AcCmColor color;
        EXPECT_EQ(c.colorStatus, color.setColorIndex(static_cast<Adesk::UInt16>(c.given)))
            << "index " << c.given;
        // The host notes the index it was given even when it refuses it, so the value is compared
        // for every row.
        EXPECT_EQ(c.given, hostLastColorIndexGiven());
        record->setColor(color);
        ASSERT_EQ(Acad::eOk, table->add(record));
        record->close();
        EXPECT_EQ(c.layerColor, layer(name.c_str()).colorIndex) << "index " << c.given;
    }
    table->close();
}

TEST_F(DrawingTest, AColourStartsByLayerAndKnowsByBlock) {
    AcCmColor color;
    EXPECT_EQ(256, color.colorIndex());
    EXPECT_TRUE(color.isByLayer());
    EXPECT_EQ(Acad::eOk, color.setColorIndex(0));
    EXPECT_TRUE(color.isByBlock());
    EXPECT_FALSE(color.isByLayer());
    // The colour was set to 0 just before, so the 0 read below shows that a refused index neither
    // changes the colour nor puts it back to 256.
    EXPECT_EQ(Acad::eOutOfRange, color.setColorIndex(300));
    EXPECT_EQ(0, color.colorIndex()) << "a refused index leaves the colour";
}

TEST_F(DrawingTest, AFrozenLayerCannotBecomeCurrentNorTheCurrentOneFrozen) {
    ASSERT_TRUE(hostCreateLayer("Eis", 5));
    ASSERT_TRUE(hostSetLayerFrozen("Eis", true));
    // The id of layer "0" is kept so that each refused setClayer can be checked for having left
    // the current layer alone.
    AcDbObjectId zero = drawing()->clayer();
    AcDbLayerTable* table = openTable(AcDb::kForRead);
    AcDbObjectId eis;
    ASSERT_EQ(Acad::eOk, table->getAt("Eis", eis, false));
    table->close();

    EXPECT_EQ(Acad::eLayerFrozen, drawing()->setClayer(eis));
    EXPECT_EQ(zero, drawing()->clayer());
    // For the null id and the table's id only a failure is required, not a particular status.
    EXPECT_NE(Acad::eOk, drawing()->setClayer(AcDbObjectId()));
    EXPECT_NE(Acad::eOk, drawing()->setClayer(table->objectId())) << "the table is no layer";
    EXPECT_EQ(zero, drawing()->clayer());

    // The rule also holds the other way round: the current layer cannot be frozen. The steps below
    // thaw "Eis", make it current and try again, so the refusal moves from "0" to "Eis".
    EXPECT_FALSE(hostSetLayerFrozen("0", true));
    EXPECT_FALSE(layer("0").frozen);
    ASSERT_TRUE(hostSetLayerFrozen("Eis", false));
    EXPECT_EQ(Acad::eOk, drawing()->setClayer(eis));
    EXPECT_STREQ("Eis", hostCurrentLayerName());
    EXPECT_FALSE(hostSetLayerFrozen("EIS", true));
    EXPECT_TRUE(hostSetLayerFrozen("0", true)) << "no longer current";
}

TEST_F(DrawingTest, ARecordRenamedInTheDrawingIsFoundUnderItsNewName) {
    ASSERT_TRUE(hostCreateLayer("Alt", 2));
    ASSERT_TRUE(hostCreateLayer("Anderer", 2));
    AcDbLayerTable* table = openTable(AcDb::kForRead);
    AcDbObjectId id;
    ASSERT_EQ(Acad::eOk, table->getAt("Alt", id, false));
    AcDbLayerTableRecord* record = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(record, id, AcDb::kForRead));
    EXPECT_EQ(Acad::eNotOpenForWrite, record->setName("Neu")) << "open for read only";
    // The read open is ended before the record is opened for write; the two modes are separate
    // opens and one is not turned into the other.
    record->close();
    ASSERT_EQ(Acad::eOk, acdbOpenObject(record, id, AcDb::kForWrite));
    // A rename obeys the same rules as an add: another layer's name in different case is a
    // duplicate, and a forbidden character is invalid. Neither refusal stops the valid rename that
    // follows.
    EXPECT_EQ(Acad::eDuplicateRecordName, record->setName("ANDERER"));
    EXPECT_EQ(Acad::eInvalidSymbolTableName, record->setName("a|b"));
    EXPECT_EQ(Acad::eOk, record->setName("Neu"));
    record->close();
    // The table was opened before the rename and stayed open, so its lookups must follow a name
    // changed through the record.
    EXPECT_FALSE(table->has("Alt"));
    EXPECT_TRUE(table->has("NEU"));
    table->close();
}

TEST_F(DrawingTest, TheHostHeapCountsBlocksAndBytes) {
    long allocs = hostHeapAllocCount();
    long live = hostHeapLiveCount();
    long bytes = hostHeapLiveBytes();
    void* a = AcHeapOperators::allocRawMem(10);
    void* b = AcHeapOperators::allocRawMem(32);
    ASSERT_NE(nullptr, a);
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(allocs + 2, hostHeapAllocCount());
    EXPECT_EQ(live + 2, hostHeapLiveCount());
    // The bytes are the sizes asked for, 10 + 32 = 42, with nothing added for the heap's own
    // bookkeeping.
    EXPECT_EQ(bytes + 42, hostHeapLiveBytes());
    AcHeapOperators::freeRawMem(a);
    // Freeing null is allowed and counts as nothing: after both calls one block of 32 bytes is
    // still live.
    AcHeapOperators::freeRawMem(nullptr);
    EXPECT_EQ(live + 1, hostHeapLiveCount());
    EXPECT_EQ(bytes + 32, hostHeapLiveBytes());
    AcHeapOperators::freeRawMem(b);
    EXPECT_EQ(live, hostHeapLiveCount());
    EXPECT_EQ(bytes, hostHeapLiveBytes());
}

TEST_F(DrawingTest, TheDrawingsClassesKnowTheirParents) {
    struct Case {
        AcRxClass* cls;
        const char* name;
        AcRxClass* parent;
    };
    const Case cases[] = {
        {AcDbObject::desc(), "AcDbObject", AcRxObject::desc()},
        {AcDbSymbolTable::desc(), "AcDbSymbolTable", AcDbObject::desc()},
        {AcDbLayerTable::desc(), "AcDbLayerTable", AcDbSymbolTable::desc()},
        {AcDbSymbolTableRecord::desc(), "AcDbSymbolTableRecord", AcDbObject::desc()},
        {AcDbLayerTableRecord::desc(), "AcDbLayerTableRecord", AcDbSymbolTableRecord::desc()},
        {AcDbDatabase::desc(), "AcDbDatabase", AcRxObject::desc()},
    };
    for (const Case& c : cases) {
        ASSERT_NE(nullptr, c.cls) << c.name;
        EXPECT_STREQ(c.name, c.cls->name());
        EXPECT_EQ(c.parent, c.cls->myParent()) << c.name;
        EXPECT_TRUE(c.cls->isDerivedFrom(AcRxObject::desc())) << c.name;
    }
    // This record lives on the stack and is never added to a drawing, so no close or delete is
    // needed.
    AcDbLayerTableRecord record;
    EXPECT_TRUE(record.isKindOf(AcDbSymbolTableRecord::desc()));
    // A table and a table's record are separate branches that meet only at AcDbObject, so a record
    // must not pass as a table.
    EXPECT_FALSE(record.isKindOf(AcDbSymbolTable::desc()));
    EXPECT_EQ(AcDbDatabase::desc(), drawing()->isA());
}

// Finding or refusing a name must not scan the table: a drawing with this many
// layers stays quick to fill and to ask.
TEST_F(DrawingTest, AHundredThousandLayersStayQuick) {
    const int kLayers = 100000;
    auto start = std::chrono::steady_clock::now();
    AcDbLayerTable* table = openTable(AcDb::kForWrite);
    for (int i = 0; i < kLayers; ++i) {
        // ASSERT stops at the first failed add, which keeps a broken table from reporting up to
        // 100000 failures.
        ASSERT_EQ(Acad::eOk, addLayer(table, "Layer" + std::to_string(i))) << i;
    }
    // The name differs only in case from the last one added, so even the refusal has to find an
    // entry at the far end of the table.
    EXPECT_EQ(Acad::eDuplicateRecordName, addLayer(table, "LAYER99999"));
    EXPECT_TRUE(table->has("layer54321"));
    table->close();
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(kLayers + 1, hostLayerCount());
    // Comparing each new name with all earlier ones would take about 100000 * 100000 / 2, or five
    // billion, comparisons. The limit is wide enough for a slow machine but aimed at that kind of
    // growth.
    EXPECT_LT(seconds, 20.0);
}
