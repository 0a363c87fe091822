// Loading and unloading applications: the handshake, the messages and their
// packets, the linker's peer check, locks and refusals.
#include "inspect/host_view_core.h"
#include "hostapi/commands.h"
#include "hostapi/editor.h"
#include "tests/support/test_paths.h"
#include "tests/support/host_reset.h"

#include <gtest/gtest.h>
#include <string>

namespace {
AcRxDynamicLinker* linker() {
    return acrxSysRegistryEntry<AcRxDynamicLinker>(ACRX_DYNAMIC_LINKER_OBJ);
}

// Each test starts from a reset host and ends with a check that nothing of its applications is
// left: no loaded app, no extra reactor, no PROBECMD. A test may therefore finish with its app
// still loaded, since TearDown unloads it before checking.
class AppLoader : public ::testing::Test {
protected:
    void SetUp() override {
        ResetHost();
        // Taken after the reset, so reactors that exist independently of a test's app form the
        // baseline. The tests compare against this number instead of zero.
        reactorsBefore = hostEditorReactorCount();
    }
    void TearDown() override {
        hostUnloadAllApps();
        EXPECT_EQ(0, hostLoadedAppCount());
        EXPECT_EQ(reactorsBefore, hostEditorReactorCount()) << "a reactor was left behind";
        EXPECT_FALSE(hostFindCommand("PROBECMD", nullptr)) << "a command was left behind";
    }

    std::string transcript() { return hostTranscript(); }
    // True when the pieces appear in the transcript in this order.
    bool printedInOrder(std::initializer_list<const char*> pieces) {
        std::string text = transcript();
        size_t at = 0;
        for (const char* piece : pieces) {
            at = text.find(piece, at);
            if (at == std::string::npos) {
                return false;
            }
            // The search goes on behind the piece just found, so pieces can't overlap and a piece
            // listed twice must occur twice. In "ab", the list {"ab", "b"} fails although both are
            // present.
            at += strlen(piece);
        }
        return true;
    }

    int reactorsBefore = 0;
};

TEST_F(AppLoader, LoadSendsInitThenTheDrawing) {
    std::string path = besideTest("probe_app.arx");
    ASSERT_TRUE(hostLoadApp(path.c_str())) << hostLastLoadError();
    EXPECT_STREQ("", hostLastLoadError());
    EXPECT_EQ(1, hostLoadedAppCount());
    EXPECT_STREQ("probe_app.arx", hostAppNameAt(0));
    EXPECT_TRUE(printedInOrder({"\nProbe: kInitAppMsg", "\nProbe: kLoadDwgMsg (Zeichnung)"}))
        << transcript();

    HMODULE module = hostAppModule("probe_app.arx");
    EXPECT_NE(nullptr, module);
    // The host's handle must be the one Windows has for the full path. The next two lines show
    // that an app is found by path as well as by bare name, without extension and in any case.
    EXPECT_EQ(module, GetModuleHandleA(path.c_str()));
    EXPECT_EQ(module, hostAppModule(path.c_str()));
    EXPECT_EQ(module, hostAppModule("PROBE_APP"));

    // The packet of kInitAppMsg was the linker's own: both calls were taken.
    EXPECT_TRUE(hostAppUnlocked("probe_app.arx"));
    EXPECT_TRUE(hostAppMdiAware("probe_app.arx"));
    EXPECT_EQ(0, hostRefusedPacketCount());
    EXPECT_FALSE(linker()->isApplicationLocked("probe_app.arx"));

    // The handshake was closed with a call with 0.
    typedef Adesk::UInt32 (*StateFunction)();
    // The pointer leads into the probe module's code, so it may be called only while the app is
    // loaded.
    auto state = reinterpret_cast<StateFunction>(GetProcAddress(module, "probeVersionState"));
    ASSERT_NE(nullptr, state);
    EXPECT_EQ(0u, state());

    HostCommandInfo info = {};
    // "Probelokal" is a second name of the command that the other tests find as PROBECMD. The
    // entry carries the module handle as its resource handle, which ties the command to the module
    // that registered it.
    ASSERT_TRUE(hostFindCommand("Probelokal", &info));
    EXPECT_STREQ("PROBEGRP", info.group);
    EXPECT_EQ(module, info.resourceHandle);
    EXPECT_EQ(reactorsBefore + 1, hostEditorReactorCount());
}

TEST_F(AppLoader, UnloadSendsTheDrawingThenUnloadAndFreesTheModule) {
    std::string path = besideTest("probe_app.arx");
    ASSERT_TRUE(hostLoadApp(path.c_str())) << hostLastLoadError();
    // Without this, lines printed during the load would still be in the transcript and could be
    // mistaken for output of the unload.
    hostClearTranscript();
    ASSERT_TRUE(hostUnloadApp("probe_app.arx")) << hostLastLoadError();
    EXPECT_TRUE(printedInOrder({"\nProbe: kUnloadDwgMsg (Zeichnung)", "\nProbe: kUnloadAppMsg"}))
        << transcript();
    EXPECT_EQ(0, hostLoadedAppCount());
    // A null handle shows that Windows has really unmapped the module, which is more than the host
    // dropping it from its own list.
    EXPECT_EQ(nullptr, GetModuleHandleA(path.c_str()));
    EXPECT_EQ(nullptr, hostAppModule("probe_app.arx"));
    EXPECT_EQ(reactorsBefore, hostEditorReactorCount());

    // And it can be loaded again.
    EXPECT_TRUE(hostLoadApp(path.c_str())) << hostLastLoadError();
}

struct RefusalCase {
    // An empty string stands for the case without a file name. It skips the checks that need a
    // real module.
    const char* file;
    const char* message; // part of what is printed and kept as the last error
};

TEST_F(AppLoader, RefusedLoadsLeaveNothingBehind) {
    const RefusalCase cases[] = {
        {"probe_r15.arx", "andere Programmversion"},
        {"no_such_module.arx", "nicht gefunden"},
        {"hostcore.dll", "keine Anwendung"},
        {"probe_refuses.arx", "Initialisierung abgelehnt"},
        {"", "Kein Dateiname"},
    };
    for (const RefusalCase& entry : cases) {
        hostClearTranscript();
        // The empty name is handed to the host as it is. Going through besideTest would test a
        // path instead of a missing name.
        std::string path = *entry.file ? besideTest(entry.file) : std::string();
        // A module that was in the process before the attempt, as hostcore.dll may be, can't be
        // expected to vanish after the refusal. Only modules that the attempt itself brought in
        // are checked for having been freed.
        bool wasInProcess = GetModuleHandleA(path.c_str()) != nullptr && *entry.file;
        EXPECT_FALSE(hostLoadApp(path.c_str())) << entry.file;
        EXPECT_EQ(0, hostLoadedAppCount()) << entry.file;
        std::string error = hostLastLoadError();
        EXPECT_NE(std::string::npos, error.find(entry.message)) << entry.file << ": " << error;
        // The same text has to reach the user: it is printed on a new line as well as kept as the
        // last error.
        EXPECT_NE(std::string::npos, transcript().find("\n" + error)) << entry.file;
        if (!wasInProcess && *entry.file) {
            EXPECT_EQ(nullptr, GetModuleHandleA(path.c_str())) << entry.file << " stays loaded";
        }
        // The probe's static initialisation added a reactor: the host dropped it.
        EXPECT_EQ(reactorsBefore, hostEditorReactorCount()) << entry.file;
        EXPECT_FALSE(hostFindCommand("PROBECMD", nullptr)) << entry.file;
    }
    // Commands still run afterwards: nothing points into a freed module.
    EXPECT_EQ(kHostCommandUnknown, hostRunCommand("PROBECMD"));
}

TEST_F(AppLoader, NonR16ModuleGetsNoMessage) {
    std::string path = besideTest("probe_r15.arx");
    EXPECT_FALSE(hostLoadApp(path.c_str()));
    // "Probe: k" begins every message line the probes print, so its absence means that the entry
    // point reported no message at all.
    EXPECT_EQ(std::string::npos, transcript().find("Probe: k")) << transcript();
    EXPECT_NE(std::string::npos, std::string(hostLastLoadError()).find("000F0000"))
        << hostLastLoadError();
}

TEST_F(AppLoader, SecondLoadOfTheSameAppIsRefused) {
    std::string path = besideTest("probe_app.arx");
    ASSERT_TRUE(hostLoadApp(path.c_str()));
    hostClearTranscript();
    EXPECT_FALSE(hostLoadApp(path.c_str()));
    EXPECT_NE(std::string::npos, std::string(hostLastLoadError()).find("bereits geladen"));
    // The refused load must not disturb the running instance. It gets no second kInitAppMsg, and
    // the count stays at 1 instead of going to 2 or 0.
    EXPECT_EQ(std::string::npos, transcript().find("Probe: k")) << transcript();
    EXPECT_EQ(1, hostLoadedAppCount());
}

TEST_F(AppLoader, LockedAppIsNotUnloadedUntilTheHostQuits) {
    std::string path = besideTest("probe_locked.arx");
    ASSERT_TRUE(hostLoadApp(path.c_str())) << hostLastLoadError();
    // This app stays locked after loading, unlike probe_app.arx. The host's view and the linker's
    // view are opposites of each other and have to agree.
    EXPECT_FALSE(hostAppUnlocked("probe_locked.arx"));
    EXPECT_TRUE(linker()->isApplicationLocked("probe_locked.arx"));
    hostClearTranscript();
    EXPECT_FALSE(hostUnloadApp("probe_locked"));
    EXPECT_NE(std::string::npos, std::string(hostLastLoadError()).find("gesperrt"));
    // The lock is checked before anything is sent. An app that had already received kUnloadDwgMsg
    // would be half shut down while still loaded.
    EXPECT_EQ(std::string::npos, transcript().find("Probe: k")) << transcript();
    EXPECT_EQ(1, hostLoadedAppCount());

    // Unloading everything overrides the lock, yet the app still gets its kUnloadAppMsg and can
    // clean up. TearDown relies on this for locked apps too.
    hostUnloadAllApps();
    EXPECT_NE(std::string::npos, transcript().find("\nProbe: kUnloadAppMsg")) << transcript();
    EXPECT_EQ(0, hostLoadedAppCount());
}

TEST_F(AppLoader, UnloadOfAnUnknownAppIsRefused) {
    EXPECT_FALSE(hostUnloadApp("nirgends.arx"));
    EXPECT_NE(std::string::npos, std::string(hostLastLoadError()).find("nicht geladen"));
    EXPECT_FALSE(hostUnloadApp(nullptr));
}

TEST_F(AppLoader, LinkerTakesOnlyPacketsItHandedOut) {
    // A valid address that the linker never handed out, so the refusal must come from comparing
    // packets and not merely from a null test.
    int stranger = 0;
    void* packets[] = {&stranger, nullptr};
    for (void* packet : packets) {
        EXPECT_FALSE(linker()->unlockApplication(packet));
        EXPECT_FALSE(linker()->registerAppMDIAware(packet));
        EXPECT_FALSE(linker()->lockApplication(packet));
    }
    // Two packets times three calls gives 6: each refused call counts, whichever function it went
    // to.
    EXPECT_EQ(6, hostRefusedPacketCount());
    hostResetCounters();
    EXPECT_EQ(0, hostRefusedPacketCount());
}

TEST_F(AppLoader, MessagesSentByTheHostCarryTheirPackets) {
    std::string path = besideTest("probe_app.arx");
    ASSERT_TRUE(hostLoadApp(path.c_str()));
    hostClearTranscript();
    // A message to a loaded app yields 0 here, while an unknown name yields -1 at the end of the
    // test. kCfgMsg is checked by its result alone, the two drawing messages also by what the
    // probe prints with them.
    EXPECT_EQ(0, hostSendAppMessage("probe_app.arx", AcRx::kLoadDwgMsg));
    EXPECT_EQ(0, hostSendAppMessage("probe_app.arx", AcRx::kUnloadDwgMsg));
    EXPECT_EQ(0, hostSendAppMessage("probe_app.arx", AcRx::kCfgMsg));
    EXPECT_TRUE(printedInOrder({"kLoadDwgMsg (Zeichnung)", "kUnloadDwgMsg (Zeichnung)"}))
        << transcript();
    EXPECT_EQ(-1, hostSendAppMessage("nirgends.arx", AcRx::kCfgMsg));
}

TEST_F(AppLoader, CommandsAndReactorsLeftBehindAreDroppedAtUnload) {
    std::string path = besideTest("probe_leaves.arx");
    ASSERT_TRUE(hostLoadApp(path.c_str())) << hostLastLoadError();
    ASSERT_TRUE(hostFindCommand("PROBECMD", nullptr));
    // The command works while its module is loaded. After the unload the same name must be
    // unknown, because running it would jump into freed code.
    EXPECT_EQ(kHostCommandEnded, hostRunCommand("PROBECMD"));
    hostClearTranscript();
    ASSERT_TRUE(hostUnloadApp("probe_leaves.arx"));
    // The host reports what it had to drop, naming the command and the app it came from, and
    // mentions the reactor as well.
    EXPECT_NE(std::string::npos, transcript().find("PROBECMD von probe_leaves.arx"))
        << transcript();
    EXPECT_NE(std::string::npos, transcript().find("Reaktor")) << transcript();
    EXPECT_EQ(kHostCommandUnknown, hostRunCommand("PROBECMD"));
}

TEST_F(AppLoader, LinkerLoadsAndUnloadsLikeTheHost) {
    std::string path = besideTest("probe_app.arx");
    // The linker and the host share one list of applications: what is loaded here shows up in
    // hostLoadedAppCount. Repeating a load or an unload is refused, just as it is through the host
    // functions.
    ASSERT_TRUE(linker()->loadModule(path.c_str(), true));
    EXPECT_EQ(1, hostLoadedAppCount());
    EXPECT_FALSE(linker()->loadModule(path.c_str(), true));
    EXPECT_TRUE(linker()->unloadModule("probe_app.arx", true));
    EXPECT_EQ(0, hostLoadedAppCount());
    EXPECT_FALSE(linker()->unloadModule("probe_app.arx", true));
}

TEST_F(AppLoader, ModuleCommandNotifiesTheModulesReactor) {
    std::string path = besideTest("probe_app.arx");
    ASSERT_TRUE(hostLoadApp(path.c_str()));
    hostClearTranscript();
    EXPECT_EQ(kHostCommandEnded, hostRunCommand("probelokal"));
    // The comparison covers the whole transcript, so nothing else may be printed. The command was
    // started by its local name in lower case, but the reactor is told PROBECMD. A hex escape runs
    // on over following hex digits; \xe4 ends here only because "u" is none.
    EXPECT_STREQ("\nProbe: Start PROBECMD\nProbebefehl l\xe4uft.\nProbe: Ende PROBECMD",
                 hostTranscript());
}

struct ArxCase {
    const char* name;
    // Holds pointers only. The array behind the list lives as long as the cases array in the test,
    // so a copy of an entry must not outlive it. The path among the answers likewise points into a
    // string that has to stay unchanged.
    std::initializer_list<const char*> answers;
    HostCommandOutcome outcome;
    // The total after this case, including what earlier cases left loaded.
    int loadedAfter;
    const char* printed;
};

TEST_F(AppLoader, ArxCommandListsLoadsAndUnloads) {
    std::string path = besideTest("probe_app.arx");
    // The order matters, because all cases run against the same host. "load" leaves the app in
    // place for "list" and "load again". "bad option first" then removes it: X is rejected, the
    // prompt accepts E next, and probe_app is the name to unload. The count thus runs 0, 1, 1, 1,
    // 0, 0, 0, 0.
    const ArxCase cases[] = {
        {"list empty", {"?"}, kHostCommandEnded, 0, "\nKeine Anwendungen geladen."},
        {"load", {"L", path.c_str()}, kHostCommandEnded, 1, "\nprobe_app.arx geladen."},
        {"list", {"?"}, kHostCommandEnded, 1, "\nGeladene Anwendungen:\n  probe_app.arx"},
        {"load again", {"laden", path.c_str()}, kHostCommandFailed, 1, "bereits geladen"},
        {"bad option first",
         {"X", "E", "probe_app"},
         kHostCommandEnded,
         0,
         "\nUng\xfcltige Option."},
        {"cancel at option", {"ESC"}, kHostCommandCancelled, 0, "\n*Abbruch*"},
        {"cancel at name", {"Entladen", ""}, kHostCommandCancelled, 0, "\n*Abbruch*"},
        {"input ends", {}, kHostCommandCancelled, 0, "\n*Abbruch*"},
    };
    for (const ArxCase& entry : cases) {
        hostClearTranscript();
        // Answers that an earlier case left unread would otherwise be taken as input for this one.
        // The last case needs an empty queue to show that missing input cancels the command.
        hostClearInput();
        for (const char* answer : entry.answers) {
            hostPushInput(answer);
        }
        EXPECT_EQ(entry.outcome, hostRunCommand("ARX")) << entry.name;
        EXPECT_EQ(entry.loadedAfter, hostLoadedAppCount()) << entry.name;
        EXPECT_NE(std::string::npos, transcript().find(entry.printed))
            << entry.name << ": " << transcript();
        // The prompt has to appear in every case, even if there is no answer to read.
        EXPECT_NE(std::string::npos, transcript().find("\nOption eingeben [?/Laden/Entladen]: "))
            << entry.name;
    }
    hostClearInput();
}
} // namespace
