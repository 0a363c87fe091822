// The system registry and the host's own classes exist before any module loads.
#include "inspect/host_view_core.h"
#include "hostapi/commands.h"
#include "hostapi/editor.h"
#include "hostapi/rxclass.h"

#include <gtest/gtest.h>
#include <string>

namespace {
// Checks the host's runtime class system from two sides: the system registry, looked up by key,
// and the class descriptors, looked up by name in the class dictionary. The tables pair a key or
// name with the address of a desc function, and the tests loop over them and compare what the host
// returns with that descriptor. The two sides meet in the class dictionary, which is itself an
// entry of the registry. The last tests try a refused deletion and a reactor class defined here.
struct RegistryCase {
    const char* key;
    AcRxClass* (*expected)();
};

// The rows hold function addresses, not descriptors, so desc is first called when a test runs and
// not while the statics are being set up.
const RegistryCase kEntries[] = {
    {ACRX_DYNAMIC_LINKER_OBJ, &AcRxDynamicLinker::desc},
    {ACRX_COMMAND_DOCK, &AcEdCommandStack::desc},
    {ACRX_EDITOR_OBJ, &AcEditor::desc},
    {ACRX_CLASS_DICTIONARY, &AcRxDictionary::desc},
};

TEST(SystemRegistry, HoldsEachEntryAsItsClass) {
    for (const RegistryCase& entry : kEntries) {
        AcRxObject* object = acrxSysRegistry()->at(entry.key);
        // Has to stop the test here, because the next lines call through the pointer.
        ASSERT_NE(nullptr, object) << entry.key;
        EXPECT_EQ(entry.expected(), object->isA()) << entry.key;
        EXPECT_TRUE(object->isKindOf(entry.expected())) << entry.key;
        EXPECT_TRUE(object->isKindOf(AcRxObject::desc())) << entry.key;
    }
}

TEST(SystemRegistry, KeysAreFoundWithoutRegardToCase) {
    const char* keys[] = {"acediTor", "DYNAMICLINKER", "acad_registered_commands",
                          "classdictionary"};
    for (const char* key : keys) {
        EXPECT_NE(nullptr, acrxSysRegistry()->at(key)) << key;
        EXPECT_TRUE(acrxSysRegistry()->has(key)) << key;
    }
    EXPECT_EQ(nullptr, acrxSysRegistry()->at("NoSuchEntry"));
    // A null key is answered with null, like an unknown one.
    EXPECT_EQ(nullptr, acrxSysRegistry()->at(nullptr));
}

// The typed lookup gives null in two cases: the key is unknown, or its object is of another class
// than the one asked for. The command stack's key asked for as AcEditor is the second case.
TEST(SystemRegistry, EntryOfTheWrongKindIsNotTaken) {
    EXPECT_NE(nullptr, acrxSysRegistryEntry<AcEditor>(ACRX_EDITOR_OBJ));
    EXPECT_NE(nullptr, acrxSysRegistryEntry<AcEdCommandStack>(ACRX_COMMAND_DOCK));
    EXPECT_NE(nullptr, acrxSysRegistryEntry<AcRxDynamicLinker>(ACRX_DYNAMIC_LINKER_OBJ));
    EXPECT_EQ(nullptr, acrxSysRegistryEntry<AcEditor>(ACRX_COMMAND_DOCK));
    EXPECT_EQ(nullptr, acrxSysRegistryEntry<AcEdCommandStack>(ACRX_EDITOR_OBJ));
    EXPECT_EQ(nullptr, acrxSysRegistryEntry<AcEditor>("NoSuchEntry"));
}

TEST(SystemRegistry, ClassDictionaryIsTheRegistrysEntry) {
    EXPECT_EQ(static_cast<AcRxObject*>(acrxClassDictionary()),
              acrxSysRegistry()->at(ACRX_CLASS_DICTIONARY));
}

struct HostClassCase {
    AcRxClass* (*desc)();
    const char* name;
    const char* parent; // null for the root
};

const HostClassCase kHostClasses[] = {
    {&AcRxObject::desc, "AcRxObject", nullptr},
    {&AcRxClass::desc, "AcRxClass", "AcRxObject"},
    {&AcRxDictionary::desc, "AcRxDictionary", "AcRxObject"},
    {&AcRxDynamicLinker::desc, "AcRxDynamicLinker", "AcRxObject"},
    {&AcEdCommandStack::desc, "AcEdCommandStack", "AcRxObject"},
    {&AcEdCommand::desc, "AcEdCommand", "AcRxObject"},
    {&AcEditor::desc, "AcEditor", "AcRxObject"},
    {&AcRxEventReactor::desc, "AcRxEventReactor", "AcRxObject"},
    {&AcEditorReactor::desc, "AcEditorReactor", "AcRxEventReactor"},
};

// Name, parent and dictionary entry must agree, whether asked of the descriptor or of the host's
// view. AcRxObject is the one row with a null parent, and its descriptor must have none either.
TEST(HostClasses, AreRegisteredWithTheirParents) {
    for (const HostClassCase& entry : kHostClasses) {
        AcRxClass* cls = entry.desc();
        ASSERT_NE(nullptr, cls) << entry.name;
        EXPECT_STREQ(entry.name, cls->name());
        EXPECT_EQ(static_cast<AcRxObject*>(cls), acrxClassDictionary()->at(entry.name))
            << entry.name;
        EXPECT_TRUE(hostClassRegistered(entry.name)) << entry.name;
        if (entry.parent) {
            ASSERT_NE(nullptr, cls->myParent()) << entry.name;
            EXPECT_STREQ(entry.parent, cls->myParent()->name()) << entry.name;
            EXPECT_STREQ(entry.parent, hostClassParentName(entry.name)) << entry.name;
        } else {
            EXPECT_EQ(nullptr, cls->myParent()) << entry.name;
        }
        // A descriptor is an object too, so isA gives the class of the descriptor, AcRxClass, and
        // not the class it describes.
        EXPECT_EQ(AcRxClass::desc(), cls->isA()) << entry.name;
        // A class counts as derived from itself.
        EXPECT_TRUE(cls->isDerivedFrom(cls)) << entry.name;
        EXPECT_TRUE(cls->isDerivedFrom(AcRxObject::desc())) << entry.name;
    }
}

struct DerivationCase {
    AcRxClass* (*cls)();
    AcRxClass* (*other)();
    bool derived;
};

// Besides the true rows, one at one step and one at two, the table has the reversed pair and
// classes that are no ancestors of each other. AcEditor and AcEditorReactor are alike in name
// alone.
const DerivationCase kDerivations[] = {
    {&AcEditorReactor::desc, &AcRxEventReactor::desc, true},
    {&AcEditorReactor::desc, &AcRxObject::desc, true},
    {&AcRxEventReactor::desc, &AcEditorReactor::desc, false},
    {&AcEditor::desc, &AcEditorReactor::desc, false},
    {&AcRxObject::desc, &AcEditor::desc, false},
    {&AcEdCommandStack::desc, &AcEdCommand::desc, false},
};

TEST(HostClasses, IsDerivedFromWalksTheParents) {
    for (const DerivationCase& entry : kDerivations) {
        EXPECT_EQ(entry.derived, entry.cls()->isDerivedFrom(entry.other()))
            << entry.cls()->name() << " from " << entry.other()->name();
    }
    EXPECT_FALSE(AcRxObject::desc()->isDerivedFrom(nullptr));
}

// The deletion is refused: the name stays registered, the dictionary still returns the same
// descriptor, and the host keeps a text about the refusal.
TEST(HostClasses, CannotBeDeleted) {
    hostResetCounters();
    deleteAcRxClass(AcEditorReactor::desc());
    EXPECT_TRUE(hostClassRegistered("AcEditorReactor"));
    EXPECT_EQ(AcEditorReactor::desc(),
              static_cast<AcRxClass*>(acrxClassDictionary()->at("AcEditorReactor")));
    EXPECT_NE(std::string(), hostLastClassRefusal());
}

// Has no descriptor of its own, so isA answers with the one inherited from AcEditorReactor.
class PlainReactor : public AcEditorReactor {};

TEST(HostClasses, AnEditorReactorIsOne) {
    PlainReactor reactor;
    EXPECT_EQ(AcEditorReactor::desc(), reactor.isA());
    EXPECT_TRUE(reactor.isKindOf(AcRxEventReactor::desc()));
    EXPECT_FALSE(reactor.isKindOf(AcEditor::desc()));
}
} // namespace
