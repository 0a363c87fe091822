// The drawing's entities as a plug-in meets them through the host interface: the
// block table, the walk over model space, each entity's class and layer, and the
// move onto another layer.
#include "tests/drawing/command_fixture.h"
#include "hostapi/block_table.h"
#include "hostapi/entity.h"

#include <memory>
#include <string>
#include <vector>

namespace {
// Closes what it holds when it goes out of scope.
template <class T> class Opened {
public:
    Opened() = default;
    ~Opened() { close(); }
    // Two holders of one object would both close it, and the second close would fail, so a holder
    // cannot be copied.
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;

    // Hands out the pointer itself for an open call to fill. The holder should be empty at that
    // moment, because a pointer already in it would be overwritten without being closed.
    T*& out() { return m_object; }
    T* get() const { return m_object; }
    // Does not check for null. Callers first assert the status of the open or look at get().
    T* operator->() const { return m_object; }
    // May be called more than once: the pointer is cleared after the close, so the destructor
    // finds nothing left to do. The check is an EXPECT because the destructor runs it too, and an
    // ASSERT, which returns from its function, cannot be used there.
    void close() {
        if (m_object) {
            EXPECT_EQ(Acad::eOk, m_object->close());
            m_object = nullptr;
        }
    }

private:
    // Null means that nothing is held, either before an open, after a refused one or after
    // close().
    T* m_object = nullptr;
};

using Iterator = std::unique_ptr<AcDbBlockTableRecordIterator>;

// Goes through the block table to the record of model space. The block table is closed on every
// way out, while the record stays open in the caller's holder. The status returned is that of the
// first step that failed.
Acad::ErrorStatus openModelSpace(AcDbDatabase* drawing, Opened<AcDbBlockTableRecord>& record,
                                 AcDb::OpenMode mode) {
    Opened<AcDbBlockTable> blocks;
    Acad::ErrorStatus status = drawing->getSymbolTable(blocks.out(), AcDb::kForRead);
    if (status != Acad::eOk) {
        return status;
    }
    return blocks->getAt(ACDB_MODEL_SPACE, record.out(), mode);
}

// The iterator belongs to whoever asked for it, and the unique_ptr takes care of deleting it. When
// the record refuses, the EXPECT reports it and the callers can find a null pointer, as
// walkModelSpace does.
Iterator newIterator(const AcDbBlockTableRecord* record, bool atBeginning = true) {
    AcDbBlockTableRecordIterator* iterator = nullptr;
    EXPECT_EQ(Acad::eOk, record->newIterator(iterator, atBeginning));
    return Iterator(iterator);
}

// What the walk notes about an entity. The names are copied into strings, because the entity is
// closed again before anyone reads them.
struct Seen {
    AcDbObjectId id;
    std::string className;
    std::string layer;
    AcDbObjectId layerId;
    bool dimension;
};

// Every entity of model space, opened for read one after the other.
std::vector<Seen> walkModelSpace(AcDbDatabase* drawing, bool forward = true) {
    std::vector<Seen> seen;
    Opened<AcDbBlockTableRecord> modelSpace;
    // An EXPECT instead of an ASSERT, since the function returns a value. A failure is reported
    // here and the caller gets an empty list, which its check of the size then catches.
    EXPECT_EQ(Acad::eOk, openModelSpace(drawing, modelSpace, AcDb::kForRead));
    if (!modelSpace.get()) {
        return seen;
    }
    // Declared after the holder of model space and therefore destroyed before it, so the iterator
    // is gone when the record is closed.
    Iterator it = newIterator(modelSpace.get(), forward);
    // The start and the steps use the same direction. Starting at the end and stepping forward
    // would leave the walk after one entity.
    for (; it && !it->done(); it->step(forward)) {
        // Lives for one round only, so each entity is closed before the iterator steps to the next
        // one.
        Opened<AcDbEntity> entity;
        EXPECT_EQ(Acad::eOk, it->getEntity(entity.out(), AcDb::kForRead));
        if (!entity.get()) {
            break;
        }
        AcDbObjectId id;
        EXPECT_EQ(Acad::eOk, it->getEntityId(id));
        // The iterator can name the id without opening anything, and it must agree with what the
        // opened entity says of itself.
        EXPECT_EQ(id, entity->objectId());
        seen.push_back(Seen{id, entity->isA()->name(), entity->layer(), entity->layerId(),
                            entity->isKindOf(AcDbDimension::desc())});
    }
    return seen;
}

// Looks a layer up in a table opened just for this call. If the table does not open or the name is
// missing, the failure is reported and the id is returned as it was constructed.
AcDbObjectId layerIdOf(AcDbDatabase* drawing, const char* name) {
    Opened<AcDbLayerTable> layers;
    EXPECT_EQ(Acad::eOk, drawing->getLayerTable(layers.out(), AcDb::kForRead));
    AcDbObjectId id;
    if (layers.get()) {
        EXPECT_EQ(Acad::eOk, layers->getAt(name, id)) << name;
    }
    return id;
}

// One drawing command, the answers that make it draw one entity, and the class expected for it.
// The class is given twice, as its desc function and as its name, so that the test can check one
// against the other.
struct KindCase {
    const char* command;
    std::vector<const char*> answers;
    AcRxClass* (*cls)();
    const char* className;
    bool dimension;
};

// Built on the first call and kept for the whole run, so the references and pointers taken from it
// stay valid. The test relies on the order: the entity at index i comes from case i, which is why
// each command here must leave exactly one entity.
const std::vector<KindCase>& kindCases() {
    // The class does not follow from the command's name. BHATCH and HATCH share one class, as do
    // DIMLINEAR and QDIM, while DIMCENTER gives an AcDbOtherEntity and is no dimension in spite of
    // its name.
    static const std::vector<KindCase> cases = {
        {"BHATCH", {"5,5"}, &AcDbHatch::desc, "AcDbHatch", false},
        {"HATCH", {"5,5"}, &AcDbHatch::desc, "AcDbHatch", false},
        {"DIMLINEAR",
         {"0,0", "30,4", "15,10"},
         &AcDbRotatedDimension::desc,
         "AcDbRotatedDimension",
         true},
        {"QDIM", {"0,0", "2,12", "5,5"}, &AcDbRotatedDimension::desc, "AcDbRotatedDimension", true},
        {"DIMBASLINE",
         {"0,0", "8,0", "4,3"},
         &AcDbRotatedDimension::desc,
         "AcDbRotatedDimension",
         true},
        {"DIMCONTINUE",
         {"8,0", "20,0", "14,3"},
         &AcDbRotatedDimension::desc,
         "AcDbRotatedDimension",
         true},
        {"DIMALIGNED",
         {"0,0", "3,4", "1,5"},
         &AcDbAlignedDimension::desc,
         "AcDbAlignedDimension",
         true},
        {"DIMORDINATE",
         {"10,20", "10,40"},
         &AcDbOrdinateDimension::desc,
         "AcDbOrdinateDimension",
         true},
        {"DIMRADIUS",
         {"0,0", "0,7", "2,9"},
         &AcDbRadialDimension::desc,
         "AcDbRadialDimension",
         true},
        {"DIMJOGGED",
         {"0,0", "0,7", "3,3", "2,2"},
         &AcDbRadialDimensionLarge::desc,
         "AcDbRadialDimensionLarge",
         true},
        {"DIMDIAMETER",
         {"1,1", "4,5", "9,9"},
         &AcDbDiametricDimension::desc,
         "AcDbDiametricDimension",
         true},
        {"DIMANGULAR",
         {"0,0", "10,0", "0,10", "5,5"},
         &AcDb3PointAngularDimension::desc,
         "AcDb3PointAngularDimension",
         true},
        {"DIMARC",
         {"0,0", "10,0", "0,10", "5,5"},
         &AcDbArcDimension::desc,
         "AcDbArcDimension",
         true},
        {"QLEADER", {"0,0", "5,5", "Siehe Detail A"}, &AcDbLeader::desc, "AcDbLeader", false},
        {"LEADER", {"0,0", "5,5", "", "Hinweis"}, &AcDbLeader::desc, "AcDbLeader", false},
        {"MLEADER", {"0,0", "5,5", "Hinweis"}, &AcDbMLeader::desc, "AcDbMLeader", false},
        {"TEXT",
         {"1,1", "Gr\xfc\xdf"
                 "e"},
         &AcDbText::desc,
         "AcDbText",
         false},
        {"MTEXT", {"0,10", "40,0", "Absatz"}, &AcDbMText::desc, "AcDbMText", false},
        {"DIMCENTER", {"3,3"}, &AcDbOtherEntity::desc, "AcDbOtherEntity", false},
        {"CIRCLE", {"0,0", "5"}, &AcDbOtherEntity::desc, "AcDbOtherEntity", false},
        {"RECTANG", {"0,0", "10,5"}, &AcDbOtherEntity::desc, "AcDbOtherEntity", false},
        {"LINE", {"0,0", "10,0", ""}, &AcDbOtherEntity::desc, "AcDbOtherEntity", false},
        {"XLINE", {"0,0", "10,0", ""}, &AcDbOtherEntity::desc, "AcDbOtherEntity", false},
        {"RAY", {"0,0", "10,0", ""}, &AcDbOtherEntity::desc, "AcDbOtherEntity", false},
    };
    return cases;
}

// The line ENTLIST prints for the first entity of the drawing.
std::string firstListedLine(const char* kind, const char* layer) {
    // Leaves out the points, so it fits any position. The line break in front pins it to the start
    // of a line, and the text after the layer pins the end of the layer's name: "\n1: TEXT  Layer:
    // Frei  Punkte:" would not match a layer called Freitext.
    return std::string("\n1: ") + kind + "  Layer: " + layer + "  Punkte:";
}
} // namespace

TEST_F(CommandTest, ModelSpaceHoldsEachCommandsEntityUnderItsClassAndLayer) {
    // Each entity on a layer of its own, so that a mix-up of layers shows.
    std::vector<std::string> layers;
    for (const KindCase& c : kindCases()) {
        std::string layer = std::string("Layer ") + c.command;
        ASSERT_TRUE(hostCreateLayer(layer.c_str(), 1)) << layer;
        ASSERT_TRUE(hostSetCurrentLayer(layer.c_str())) << layer;
        // The entities are matched to the cases by their position, so one failed command would put
        // all later ones out of step. The test stops here instead.
        ASSERT_EQ(kHostCommandEnded, runAnswers(c.command, c.answers))
            << traceOf(c.command, c.answers) << "\n"
            << hostTranscript();
        layers.push_back(layer);
    }
    std::vector<Seen> seen = walkModelSpace(drawing());
    // Has to hold before the loop, which uses one index for the cases, the layers and the
    // entities.
    ASSERT_EQ(kindCases().size(), seen.size());
    ASSERT_EQ(static_cast<int>(seen.size()), hostEntityCount());
    for (size_t i = 0; i < seen.size(); ++i) {
        const KindCase& c = kindCases()[i];
        SCOPED_TRACE(traceOf(c.command, c.answers));
        EXPECT_EQ(c.className, seen[i].className);
        // The cast gives both sides the type AcRxObject pointer. It is the address that is
        // compared, so the dictionary must hold the very object that desc() returns.
        EXPECT_EQ(static_cast<AcRxObject*>(c.cls()), acrxClassDictionary()->at(c.className))
            << "the class is registered under its name";
        EXPECT_EQ(c.dimension, seen[i].dimension) << "isKindOf(AcDbDimension)";
        EXPECT_EQ(layers[i], seen[i].layer);
        EXPECT_EQ(layerIdOf(drawing(), layers[i].c_str()), seen[i].layerId);

        Opened<AcDbEntity> entity;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(entity.out(), seen[i].id, AcDb::kForRead));
        // isA() names the exact class, so the pointers must be equal. isKindOf() also accepts the
        // classes above it, here up to AcDbObject.
        EXPECT_EQ(c.cls(), entity->isA());
        EXPECT_TRUE(entity->isKindOf(c.cls()));
        EXPECT_TRUE(entity->isKindOf(AcDbEntity::desc()));
        EXPECT_TRUE(entity->isKindOf(AcDbObject::desc()));
        EXPECT_EQ(c.dimension, c.cls()->isDerivedFrom(AcDbDimension::desc()));
        entity.close();
        // The open of a given kind takes exactly the entities of that kind.
        Opened<AcDbDimension> dimension;
        EXPECT_EQ(c.dimension ? Acad::eOk : Acad::eNotThatKindOfClass,
                  acdbOpenObject(dimension.out(), seen[i].id, AcDb::kForRead));
        // After a refused open the pointer must be null, or the holder would close an entity it
        // never opened.
        EXPECT_EQ(c.dimension, dimension.get() != nullptr);

        HostEntityInfo info;
        // The host's own list counts from 0 in the same order as the walk, and it shows the name
        // of the command where the walk shows the class.
        ASSERT_TRUE(hostGetEntityInfo(static_cast<int>(i), &info));
        EXPECT_STREQ(c.command, info.kind);
        EXPECT_EQ(layers[i], info.layer);
    }
    std::vector<Seen> backwards = walkModelSpace(drawing(), false);
    ASSERT_EQ(seen.size(), backwards.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        // Both walks must see the same entities in opposite order: with 24 of them, index 0
        // forward is index 23 backward.
        EXPECT_EQ(seen[i].id, backwards[seen.size() - 1 - i].id) << "backwards at " << i;
    }
}

TEST_F(CommandTest, SetLayerMovesOnlyBetweenUnlockedLayersOfTheDrawing) {
    // Chooses the overload of setLayer and the kind of argument it gets. Only kByName and kById
    // make use of the target's name.
    enum Target { kByName, kById, kNullName, kNullId, kIdOfNoLayer };
    // The cases also fix which refusal comes first. A target that does not exist is reported even
    // from a locked layer: "Zu" to "Fehlt" gives eInvalidLayer. Next comes the entity's own layer,
    // so "Zu" to "Gesperrt" gives eOnLockedLayer, and only then the lock of the target. The layer
    // expected afterwards is in the table's spelling, "Frei" for "fREI".
    struct Case {
        const char* title;
        const char* from;
        Target how;
        const char* target;
        Acad::ErrorStatus expected;
        const char* after;
    };
    // "Quelle" and "Frei" are unlocked, "Gesperrt" and "Zu" locked.
    const Case cases[] = {
        {"onto an unlocked layer", "Quelle", kByName, "Frei", Acad::eOk, "Frei"},
        {"name without regard to case", "Quelle", kByName, "fREI", Acad::eOk, "Frei"},
        {"by id", "Quelle", kById, "Frei", Acad::eOk, "Frei"},
        {"onto its own layer", "Quelle", kByName, "Quelle", Acad::eOk, "Quelle"},
        {"onto a locked layer", "Quelle", kByName, "Gesperrt", Acad::eTargetLayerLocked, "Quelle"},
        {"onto a locked layer by id", "Quelle", kById, "Gesperrt", Acad::eTargetLayerLocked,
         "Quelle"},
        {"from a locked layer", "Zu", kByName, "Frei", Acad::eOnLockedLayer, "Zu"},
        {"from a locked layer by id", "Zu", kById, "Frei", Acad::eOnLockedLayer, "Zu"},
        {"from a locked onto a locked layer", "Zu", kByName, "Gesperrt", Acad::eOnLockedLayer,
         "Zu"},
        {"onto its own locked layer", "Zu", kByName, "Zu", Acad::eOnLockedLayer, "Zu"},
        {"onto a missing layer", "Quelle", kByName, "Fehlt", Acad::eInvalidLayer, "Quelle"},
        {"onto a missing layer from a locked one", "Zu", kByName, "Fehlt", Acad::eInvalidLayer,
         "Zu"},
        {"onto an id that is no layer", "Quelle", kIdOfNoLayer, "", Acad::eInvalidLayer, "Quelle"},
        {"onto a null name", "Quelle", kNullName, "", Acad::eInvalidInput, "Quelle"},
        {"onto a null id", "Quelle", kNullId, "", Acad::eNullObjectId, "Quelle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        hostNewDrawing();
        for (const char* name : {"Quelle", "Frei", "Gesperrt", "Zu"}) {
            ASSERT_TRUE(hostCreateLayer(name, 2)) << name;
        }
        // The text is drawn on the layer the case starts from, because a new entity goes onto the
        // current layer.
        ASSERT_TRUE(hostSetCurrentLayer(c.from));
        ASSERT_EQ(kHostCommandEnded, run("TEXT", {"1,1", "Beschriftung"}));
        ASSERT_TRUE(hostSetLayerLocked("Gesperrt", true));
        ASSERT_TRUE(hostSetLayerLocked("Zu", true));
        // Makes a layer current that no case expects, so an entity that showed the current layer
        // instead of its own would be found out.
        ASSERT_TRUE(hostSetCurrentLayer("0"));

        Opened<AcDbBlockTableRecord> modelSpace;
        // Open for read is enough here: an entity can be opened for write while the model space
        // that holds it is open for read.
        ASSERT_EQ(Acad::eOk, openModelSpace(drawing(), modelSpace, AcDb::kForRead));
        Iterator it = newIterator(modelSpace.get());
        ASSERT_FALSE(it->done());
        Opened<AcDbEntity> entity;
        ASSERT_EQ(Acad::eOk, it->getEntity(entity.out(), AcDb::kForWrite));
        // Noted before the call, to show below that a refused move leaves the id as it was.
        AcDbObjectId before = entity->layerId();
        Acad::ErrorStatus status = Acad::eOk;
        switch (c.how) {
        case kByName:
            status = entity->setLayer(c.target);
            break;
        case kById:
            // Looks up the id while the entity is open for write, which works because the layer
            // table is a different object with an open state of its own.
            status = entity->setLayer(layerIdOf(drawing(), c.target));
            break;
        case kNullName:
            // The cast selects the overload that takes a name.
            status = entity->setLayer(static_cast<const char*>(nullptr));
            break;
        case kNullId:
            status = entity->setLayer(AcDbObjectId::kNull);
            break;
        case kIdOfNoLayer:
            // The id of model space is a real one of an open object, just not of a layer. That is
            // why eInvalidLayer is expected, and not the eNullObjectId of the case before.
            status = entity->setLayer(modelSpace->objectId());
            break;
        }
        EXPECT_EQ(c.expected, status);
        EXPECT_STREQ(c.after, entity->layer());
        // The name and the id are read separately and must both speak of the same layer.
        EXPECT_EQ(layerIdOf(drawing(), c.after), entity->layerId());
        if (c.expected != Acad::eOk) {
            EXPECT_EQ(before, entity->layerId()) << "a refused move changes nothing";
        }
        // Everything is given back from the inside out, the entity, the iterator and then model
        // space, so that ENTLIST runs with nothing held open by the test.
        entity.close();
        it.reset();
        modelSpace.close();

        hostClearTranscript();
        ASSERT_EQ(kHostCommandEnded, run("ENTLIST", {}));
        EXPECT_TRUE(printed(firstListedLine("TEXT", c.after))) << hostTranscript();
        // The four layers made above and layer "0". Moving to "Fehlt" must not create it.
        EXPECT_EQ(4 + 1, hostLayerCount()) << "no layer is made by a move";
    }
}

TEST_F(CommandTest, EntitiesAndModelSpaceOpenUnderTheRulesOfEveryObject) {
    // The order matters further down: the iterator meets the text first and the circle after one
    // step.
    ASSERT_EQ(kHostCommandEnded, run("TEXT", {"1,1", "Eins"}));
    ASSERT_EQ(kHostCommandEnded, run("CIRCLE", {"0,0", "2"}));

    Opened<AcDbBlockTable> blocks;
    ASSERT_EQ(Acad::eOk, drawing()->getBlockTable(blocks.out(), AcDb::kForRead));
    EXPECT_EQ(AcDbBlockTable::desc(), blocks->isA());
    EXPECT_TRUE(blocks->isKindOf(AcDbSymbolTable::desc()));
    AcDbBlockTable* again = nullptr;
    // getBlockTable and getSymbolTable lead to the same table, so an open through one stands in
    // the way of an open through the other.
    EXPECT_EQ(Acad::eWasOpenForRead, drawing()->getSymbolTable(again, AcDb::kForWrite));
    EXPECT_EQ(nullptr, again);
    for (const char* name : {"*Model_Space", "*MODEL_SPACE", "*model_space"}) {
        EXPECT_TRUE(blocks->has(name)) << name;
    }
    AcDbObjectId missingId;
    EXPECT_EQ(Acad::eKeyNotFound, blocks->getAt("*Paper_Space", missingId));
    AcDbBlockTableRecord* missing = nullptr;
    EXPECT_EQ(Acad::eKeyNotFound, blocks->getAt("Fehlt", missing, AcDb::kForRead));
    EXPECT_EQ(nullptr, missing);

    Opened<AcDbBlockTableRecord> modelSpace;
    // The record is taken from a table that is itself open for read only, so the mode of the table
    // does not limit that of its records.
    ASSERT_EQ(Acad::eOk, blocks->getAt(ACDB_MODEL_SPACE, modelSpace.out(), AcDb::kForWrite));
    AcDbBlockTableRecord* second = nullptr;
    EXPECT_EQ(Acad::eWasOpenForWrite, blocks->getAt(ACDB_MODEL_SPACE, second, AcDb::kForRead));
    EXPECT_EQ(nullptr, second);
    const char* name = nullptr;
    modelSpace->getName(name);
    EXPECT_STREQ("*Model_Space", name);
    // Model space is open for write here, so the refusal comes from the record being model space
    // and not from the mode.
    EXPECT_EQ(Acad::eInvalidInput, modelSpace->setName("Anders")) << "model space keeps its name";
    // The record stays open when its table is closed, and the rest of the test goes on using it.
    blocks.close();

    // A drawing command cannot reach model space while it is held open for write.
    hostClearTranscript();
    EXPECT_EQ(kHostCommandFailed, run("TEXT", {"2,2", "Zwei"}));
    // The literal is split after the escape because a hexadecimal escape takes in every hex digit
    // that follows, and the two letters f of the word would be read as part of the number.
    EXPECT_TRUE(printed("Der Modellbereich ist von einem anderen Vorgang ge\xf6"
                        "ffnet."))
        << hostTranscript();
    // A command that failed must not leave its entity behind: still the text and the circle.
    EXPECT_EQ(2, hostEntityCount());

    Iterator it = newIterator(modelSpace.get());
    Opened<AcDbEntity> text;
    // An entity has an open state of its own, apart from model space, so it can be opened while
    // model space is held for write.
    ASSERT_EQ(Acad::eOk, it->getEntity(text.out(), AcDb::kForWrite));
    AcDbEntity* twice = nullptr;
    EXPECT_EQ(Acad::eWasOpenForWrite, it->getEntity(twice, AcDb::kForWrite));
    EXPECT_EQ(Acad::eWasOpenForWrite, it->getEntity(twice, AcDb::kForRead));
    EXPECT_EQ(nullptr, twice);
    text.close();

    it->step();
    Opened<AcDbEntity> circle;
    ASSERT_EQ(Acad::eOk, it->getEntity(circle.out(), AcDb::kForRead));
    Opened<AcDbEntity> circleAgain;
    EXPECT_EQ(Acad::eOk, it->getEntity(circleAgain.out(), AcDb::kForRead)) << "reads together";
    // Two readers hold the circle at this point, and a writer has to wait until both have closed
    // it.
    EXPECT_EQ(Acad::eWasOpenForRead, it->getEntity(twice, AcDb::kForWrite));
    EXPECT_EQ(Acad::eNotOpenForWrite, circle->setLayer("0")) << "open for read only";
    circleAgain.close();
    circle.close();

    it->step();
    EXPECT_TRUE(it->done());
    it->step();
    // Stepping past the end is allowed and changes nothing, so a loop may step once too often.
    // Asking for an entity there is what fails, with eOutOfRange.
    EXPECT_TRUE(it->done()) << "stays past the end";
    EXPECT_EQ(Acad::eOutOfRange, it->getEntity(twice, AcDb::kForRead));
    AcDbObjectId none;
    EXPECT_EQ(Acad::eOutOfRange, it->getEntityId(none));
    it.reset();

    // The plain pointer is kept because close() clears the one in the holder, and the calls below
    // are meant to reach the closed record.
    AcDbBlockTableRecord* closed = modelSpace.get();
    modelSpace.close();
    AcDbBlockTableRecordIterator* refused = nullptr;
    EXPECT_EQ(Acad::eNotOpenForRead, closed->newIterator(refused));
    EXPECT_EQ(nullptr, refused);
    // This is the error a second close gives, and the reason why the holder forgets its pointer
    // after the first.
    EXPECT_EQ(Acad::eWasNotOpen, closed->close());

    // Once model space is closed the command draws again.
    EXPECT_EQ(kHostCommandEnded, run("TEXT", {"2,2", "Zwei"}));
    // The command that failed above now draws: two entities and the new text make 3.
    EXPECT_EQ(3, hostEntityCount());
}

TEST_F(CommandTest, AFreshDrawingHasAnEmptyModelSpace) {
    Opened<AcDbBlockTableRecord> modelSpace;
    ASSERT_EQ(Acad::eOk, openModelSpace(drawing(), modelSpace, AcDb::kForRead));
    // In an empty model space the iterator is done at once, whichever end it starts from, so a
    // loop that tests done() first never asks for an entity.
    for (bool atBeginning : {true, false}) {
        Iterator it = newIterator(modelSpace.get(), atBeginning);
        EXPECT_TRUE(it->done()) << (atBeginning ? "from the start" : "from the end");
    }
}

TEST_F(CommandTest, AnEntityShowsItsLayerUnderTheLayersNewName) {
    ASSERT_TRUE(hostCreateLayer("Alt", 4));
    ASSERT_TRUE(hostSetCurrentLayer("Alt"));
    ASSERT_EQ(kHostCommandEnded, run("BHATCH", {"5,5"}));
    {
        // The braces end the holder's life, so the layer is closed again before the walk and
        // ENTLIST ask for its name.
        Opened<AcDbLayerTableRecord> layer;
        ASSERT_EQ(Acad::eOk,
                  acdbOpenObject(layer.out(), layerIdOf(drawing(), "Alt"), AcDb::kForWrite));
        ASSERT_EQ(Acad::eOk, layer->setName("Neu"));
    }
    std::vector<Seen> seen = walkModelSpace(drawing());
    ASSERT_EQ(1u, seen.size());
    // The entity itself was not touched after it was drawn. It follows the renaming because the
    // walk shows the layer's present name, not the one at the time of drawing.
    EXPECT_EQ("Neu", seen[0].layer);
    hostClearTranscript();
    ASSERT_EQ(kHostCommandEnded, run("ENTLIST", {}));
    EXPECT_TRUE(printed(firstListedLine("BHATCH", "Neu"))) << hostTranscript();
}
