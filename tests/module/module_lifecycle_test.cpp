// The real module loaded into the host: messages, initialisation and
// unload, the framework attach, the exported functions.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "inspect/host_view_core.h"
#include "hostapi/commands.h"
#include "mfc/afxdllx.h"
#include "framework/afx_test_seam.h"
#include "tests/support/module_in_host.h"
#include "tests/support/host_reset.h"

namespace {

const char kLoadMessage[] = "\nLAYERVORGABE geladen \n";
// The module's own resources: the preset dialog and the string table holding id 100.
const int kPresetDialogId = 103;
// String tables are stored in blocks of 16, numbered from 1: 100 / 16 + 1 = 7, the block of ids 96
// to 111.
const int kModuleStringBlock = 100 / 16 + 1;

// Being named by the resource chain is not enough, because AfxFindResourceHandle falls back to a
// default handle when no module has the resource; the module must hold it as well.
bool ResourceComesFrom(HMODULE module, LPCSTR name, LPCSTR type) {
    return AfxFindResourceHandle(name, type) == module && FindResourceA(module, name, type);
}

bool ModuleResourcesInChain(HMODULE module) {
    // 5 and 6 are the Windows types for dialogs and string tables.
    return ResourceComesFrom(module, MAKEINTRESOURCEA(kPresetDialogId), MAKEINTRESOURCEA(5)) &&
           ResourceComesFrom(module, MAKEINTRESOURCEA(kModuleStringBlock), MAKEINTRESOURCEA(6));
}

class ModuleInHost : public ::testing::Test {
protected:
    void SetUp() override { ResetHost(); }
    void TearDown() override {
        // Tests that unload the module themselves leave hostAppModule null here, so it is not
        // unloaded twice.
        if (hostAppModule(path_.c_str())) {
            EXPECT_TRUE(hostUnloadApp(path_.c_str())) << hostLastLoadError();
        }
    }
    void Load() {
        ASSERT_TRUE(hostLoadApp(path_.c_str())) << hostLastLoadError();
        module_ = hostAppModule(path_.c_str());
        ASSERT_NE(nullptr, module_);
    }

    const std::string path_ = ModulePath();
    HMODULE module_ = nullptr;
};

TEST_F(ModuleInHost, MessagesWithoutWorkAnswerZeroAndChangeNothing) {
    Load();
    // Codes 1 and 2, initialisation and unload in ObjectARX, are not in the table because they do
    // have work. 16, 17, 1000 and -1 have no message name here and must be ignored alike.
    const struct {
        int code;
        const char* name;
        // How many times handling the message may ask the host for its function code; only
        // kInvkSubrMsg does so, once.
        int funCodeCalls;
    } cases[] = {
        {0, "kNullMsg", 0},
        {3, "kLoadDwgMsg", 0},
        {4, "kUnloadDwgMsg", 0},
        {5, "kInvkSubrMsg", 1},
        {6, "kCfgMsg", 0},
        {7, "kEndMsg", 0},
        {8, "kQuitMsg", 0},
        {9, "kSaveMsg", 0},
        {10, "kDependencyMsg", 0},
        {11, "kNoDependencyMsg", 0},
        {12, "kOleUnloadAppMsg", 0},
        {13, "kPreQuitMsg", 0},
        {14, "kInitDialogMsg", 0},
        {15, "kEndDialogMsg", 0},
        {16, "16", 0},
        {17, "17", 0},
        {1000, "1000", 0},
        {-1, "-1", 0},
    };
    hostSetFunCode(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HostPicture before = HostPicture::Take();
        EXPECT_EQ(0, hostSendAppMessage(path_.c_str(), c.code));
        EXPECT_EQ("", Difference(before, HostPicture::Take(), c.funCodeCalls));
        EXPECT_TRUE(ModuleResourcesInChain(module_));
    }
    hostSetFunCode(-1);
}

TEST_F(ModuleInHost, InitialisationAndUnload) {
    Load();
    EXPECT_EQ(1, TranscriptCount(kLoadMessage)) << hostTranscript();
    // The count alone would miss other output, so the whole transcript must equal the one message.
    EXPECT_STREQ(kLoadMessage, hostTranscript()) << "the load printed more than its message";
    EXPECT_TRUE(hostAppUnlocked(path_.c_str()));
    EXPECT_TRUE(hostAppMdiAware(path_.c_str()));
    EXPECT_EQ(0, hostRefusedPacketCount()) << "the linker was handed a packet of no app";
    EXPECT_EQ(1, hostInitAcUiCount());
    EXPECT_TRUE(ModuleResourcesInChain(module_));
    EXPECT_EQ(0, hostAbortCount()) << hostLastAbortMessage();

    // The module's three commands and its one class.
    // The dialog command and its command-line form, registered the same way.
    for (const char* name : {"Layervorgabe", "-Layervorgabe"}) {
        HostCommandInfo info = {};
        ASSERT_TRUE(hostFindCommand(name, &info)) << name;
        EXPECT_STREQ("Dorqmorvane", info.group) << name;
        EXPECT_STREQ(name, info.globalName);
        EXPECT_STREQ(name, info.localName);
        // Transparent commands may be started while another is running, unlike the modal ones
        // below.
        EXPECT_EQ(ACRX_CMD_TRANSPARENT, info.flags) << name;
        EXPECT_EQ(-1, info.functionCode) << name;
        EXPECT_EQ(module_, info.resourceHandle) << name;
    }
    // The check of a drawing changes it, so it never runs inside another command;
    // nor do its form for scripts and the check of a folder's drawings.
    for (const char* name : {"LAYERVORGABEPRUEFEN", "-LAYERVORGABEPRUEFEN", "LAYERVORGABEORDNER"}) {
        HostCommandInfo check = {};
        ASSERT_TRUE(hostFindCommand(name, &check)) << name;
        EXPECT_STREQ("Dorqmorvane", check.group) << name;
        EXPECT_STREQ(name, check.globalName);
        EXPECT_STREQ(name, check.localName);
        EXPECT_EQ(ACRX_CMD_MODAL, check.flags) << name;
        EXPECT_EQ(-1, check.functionCode) << name;
        EXPECT_EQ(module_, check.resourceHandle) << name;
    }
    // The two transparent and three modal commands make five, so a command registered beyond these
    // would be noticed.
    EXPECT_EQ(5, hostCommandCountInGroup("Dorqmorvane"));
    EXPECT_TRUE(hostClassRegistered("DorqCommandReactor"));
    EXPECT_STREQ("AcEditorReactor", hostClassParentName("DorqCommandReactor"));
    EXPECT_EQ(1, hostClassCallCount(kHostNewClass));
    EXPECT_EQ(0, hostClassCallCount(kHostDeleteClass));
    EXPECT_EQ(1, hostClassCallCount(kHostBuildHierarchy));
    EXPECT_STREQ("", hostLastClassRefusal());
    // The one reactor: added at load and again at initialisation, held once.
    EXPECT_EQ(2, hostEditorCallCount(kHostAddReactor));
    EXPECT_EQ(0, hostEditorCallCount(kHostRemoveReactor));
    // Two adds yet one reactor held: the host does not list the same one twice. The unload mirrors
    // it with two removes and none held.
    EXPECT_EQ(1, hostEditorReactorCount());
    EXPECT_EQ(0, hostLispCallCount(kHostDefun)) << "kLoadDwgMsg defines nothing";

    // Unloaded here and not in TearDown, so that what remains can be examined.
    ASSERT_TRUE(hostUnloadApp(path_.c_str())) << hostLastLoadError();
    EXPECT_EQ(1, TranscriptCount(kLoadMessage)) << "unload prints no second load message";
    // Removed at unload and once more as it is deleted.
    EXPECT_EQ(2, hostEditorCallCount(kHostAddReactor));
    EXPECT_EQ(2, hostEditorCallCount(kHostRemoveReactor));
    EXPECT_EQ(0, hostEditorReactorCount());
    EXPECT_EQ(0, hostCommandCountInGroup("Dorqmorvane"));
    HostCommandInfo gone = {};
    EXPECT_FALSE(hostFindCommand("Layervorgabe", &gone));
    EXPECT_FALSE(hostFindCommand("-Layervorgabe", &gone));
    EXPECT_FALSE(hostClassRegistered("DorqCommandReactor"));
    EXPECT_EQ(1, hostClassCallCount(kHostNewClass));
    EXPECT_EQ(1, hostClassCallCount(kHostDeleteClass));
    EXPECT_STREQ("", hostLastClassRefusal());
    EXPECT_EQ(0, hostLispCallCount(kHostUndef)) << "kUnloadDwgMsg undefines nothing";
    EXPECT_EQ(nullptr, GetModuleHandleA("Dorqmorvane.arx"));
    // module_ is only compared as an address here, since the module is gone; a stale entry in the
    // resource chain would still return it.
    EXPECT_NE(module_,
              AfxFindResourceHandle(MAKEINTRESOURCEA(kPresetDialogId), MAKEINTRESOURCEA(5)));
}

TEST_F(ModuleInHost, FailedFrameworkAttachStillLoads) {
    // Has to come before Load, because the framework attach happens while the module is being
    // loaded.
    AfxTestFailNextExtensionInit();
    Load();
    EXPECT_EQ(1, hostInitAcUiCount());
    EXPECT_EQ(1, TranscriptCount(kLoadMessage));
    // The load goes through, but without the attach the module's resources are not found by way of
    // the chain.
    EXPECT_NE(module_,
              AfxFindResourceHandle(MAKEINTRESOURCEA(kPresetDialogId), MAKEINTRESOURCEA(5)));
    EXPECT_NE(module_,
              AfxFindResourceHandle(MAKEINTRESOURCEA(kModuleStringBlock), MAKEINTRESOURCEA(6)));
    // Must also work when there was no attach to undo.
    ASSERT_TRUE(hostUnloadApp(path_.c_str())) << hostLastLoadError();

    // The failure was the one attach's: the next load enters the chain again.
    Load();
    EXPECT_TRUE(ModuleResourcesInChain(module_));
}

// The body is empty because only the thread's start and end matter: Windows calls the DLL's entry
// point for both.
DWORD WINAPI DoNothing(void*) {
    return 0;
}

TEST_F(ModuleInHost, ThreadAttachAndDetachDoNothing) {
    Load();
    const HostPicture before = HostPicture::Take();
    for (int i = 0; i < 3; ++i) {
        HANDLE thread = CreateThread(nullptr, 0, &DoNothing, nullptr, 0, nullptr);
        ASSERT_NE(nullptr, thread);
        // The wait ends after the thread's detach call has run, so the picture below covers both
        // calls.
        WaitForSingleObject(thread, INFINITE);
        CloseHandle(thread);
    }
    EXPECT_EQ("", Difference(before, HostPicture::Take(), 0));
    EXPECT_TRUE(ModuleResourcesInChain(module_));
}

// The names in the module's export directory, read from the mapped image.
std::vector<std::string> ExportedNames(HMODULE module) {
    // A module handle is the address of its mapped image, so relative addresses from the headers
    // are added to it without any translation to file offsets.
    const BYTE* base = reinterpret_cast<const BYTE*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    std::vector<std::string> names;
    // A module without exports has a zero address here; adding it to base would read the headers
    // as a directory.
    if (!dir.VirtualAddress) {
        return names;
    }
    const auto* exports =
        reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + dir.VirtualAddress);
    const auto* nameRvas = reinterpret_cast<const DWORD*>(base + exports->AddressOfNames);
    for (DWORD i = 0; i < exports->NumberOfNames; ++i) {
        names.push_back(reinterpret_cast<const char*>(base + nameRvas[i]));
    }
    // A function exported by ordinal alone raises NumberOfFunctions but not NumberOfNames, so
    // unequal numbers reveal an export the list lacks.
    EXPECT_EQ(exports->NumberOfNames, exports->NumberOfFunctions) << "exports without a name";
    return names;
}

TEST_F(ModuleInHost, ExportsExactlyTheThreeEntryPoints) {
    Load();
    std::vector<std::string> names = ExportedNames(module_);
    // Sorted into byte order to match the expected list: the underscore (0x5F) comes before a
    // (0x61), so _SetacrxPtp stands first.
    std::sort(names.begin(), names.end());
    const std::vector<std::string> expected = {"_SetacrxPtp", "acrxEntryPoint",
                                               "acrxGetApiVersion"};
    EXPECT_EQ(expected, names);
    for (const std::string& name : expected) {
        EXPECT_NE(nullptr, GetProcAddress(module_, name.c_str())) << name;
    }
}

TEST_F(ModuleInHost, SetPtpDoesNothing) {
    Load();
    typedef void (*SetPtp)(void*);
    auto setPtp = reinterpret_cast<SetPtp>(GetProcAddress(module_, "_SetacrxPtp"));
    ASSERT_NE(nullptr, setPtp);
    const HostPicture before = HostPicture::Take();
    int anything = 0;
    // Null, a real address and an arbitrary one: a function that read through its argument would
    // be likely to fault on the first or last.
    void* arguments[] = {nullptr, &anything, reinterpret_cast<void*>(0x12345678)};
    for (void* argument : arguments) {
        setPtp(argument);
    }
    EXPECT_EQ("", Difference(before, HostPicture::Take(), 0));
}

TEST_F(ModuleInHost, HandshakeAfterTheHostsReset) {
    Load();
    typedef Adesk::UInt32 (*GetApiVersion)(Adesk::UInt32);
    auto version = reinterpret_cast<GetApiVersion>(GetProcAddress(module_, "acrxGetApiVersion"));
    ASSERT_NE(nullptr, version);
    // The host ended its handshake with 0, so this is a first call again.
    const struct {
        // The answer depends on the calls before it: 0 gets 0x0456b580 as the third call but
        // 0x06103f58 as the fifth. The 0 in third place ends the sequence, so 7 is answered like
        // the first call.
        Adesk::UInt32 value;
        Adesk::UInt32 answer;
    } calls[] = {
        {0x02468aceu, 0x00100000u}, {0x11u, 0x0456b580u}, {0u, 0x0456b580u},
        {7u, 0x00100000u},          {0u, 0x06103f58u},
    };
    for (size_t i = 0; i < sizeof(calls) / sizeof(calls[0]); ++i) {
        EXPECT_EQ(calls[i].answer, version(calls[i].value)) << "call " << i;
    }
}

} // namespace
