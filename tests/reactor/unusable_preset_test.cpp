// A preset that cannot work as written says so on the command line, once per
// command start, and the command goes on: a name the host refuses, a frozen or a
// switched-off preset layer, a colour that is no index for a layer being created.
#include "tests/support/module_fixture.h"
#include "tests/support/scripted_input.h"

#include "inspect/host_view_drawing.h"
#include "inspect/ui_driver.h"
#include "tests/support/module_in_host.h"

namespace {

using namespace scene;

// The tests reach the module in two ways: WatchHatch runs a real HATCH through the host, while
// StartLines and hostNotifyEditor just announce starts and ends. With announced events a test must
// send the matching end itself, inner command first, before it checks that the old layer is back.
class UnusablePreset : public ModuleFixture {};

// Has to equal the host's prompt byte for byte, since WatchHatch cuts the transcript at it. The
// umlaut is one byte, and the escape ends at the "h", which is no hex digit.
const char kPointPrompt[] = "Internen Punkt w\xe4hlen: ";
const char kAlreadyThere[] = "\nLayer schon vorhanden !";

// The leading line break belongs to the expected text, and there is none at the end. The name is
// joined in as it stands, so "50%s<%n" has to come back with its percent signs untouched.
std::string NameRefused(const std::string& name, const char* current) {
    return "\nLayername \"" + name + "\" ist ung\xFCltig: der Befehl zeichnet auf Layer \"" +
           current + "\".";
}
// Here current is the layer that was current before the start, because a frozen preset causes no
// switch. Inside a command that has already switched, that is the outer command's preset layer and
// not "0".
std::string Frozen(const char* name, const char* current) {
    return std::string("\nLayer \"") + name + "\" ist gefroren: der Befehl zeichnet auf Layer \"" +
           current + "\".";
}
// Takes no current layer, unlike the two helpers above: an off layer is still switched to, so the
// line just warns that new objects stay invisible.
std::string Off(const char* name) {
    return std::string("\nLayer \"") + name +
           "\" ist ausgeschaltet: neue Objekte sind nicht sichtbar.";
}
// The colour comes as text because the line quotes the preset value as written, "abc" or
// "4294967299" included, before it names the replacement 7.
std::string BadColour(const char* colour, const char* name) {
    return std::string("\nFarbe \"") + colour + "\" f\xFCr Layer \"" + name +
           "\" ist ung\xFCltig (erwartet 1 bis 255): Farbe 7.";
}

// What one watched start showed: the module's lines before the command's first
// prompt, and the layer current at that prompt.
struct Watched {
    // Stays unknown until hostRunCommand returns, so the callback in WatchHatch must not rely on
    // it.
    HostCommandOutcome outcome = kHostCommandUnknown;
    std::string lines;
    std::string layerDuring;
};

// A start told by the editor alone, for nesting that the host's commands do not allow.
std::string StartLines(const char* command) {
    // Clearing first makes the returned text that of this one start. The command stays open for
    // the module until the caller sends its end event.
    hostClearTranscript();
    hostNotifyEditor(kHostEventCommandWillStart, command);
    return hostTranscript();
}

// HATCH at 1,1, typed; before the point is given, something may run at the prompt.
Watched WatchHatch(std::function<void()> atPrompt = nullptr) {
    Watched run;
    hostClearTranscript();
    // The callback below holds run and atPrompt by reference, so the command has to run inside
    // this function, while both still exist.
    ScriptedInput input;
    input.then("1,1", [&] {
        std::string text = hostTranscript();
        // Searches from the end and drops the prompt with all that follows it. The prompt must be
        // there: with npos as the position, erase throws std::out_of_range.
        text.erase(text.rfind(kPointPrompt));
        // Just one break goes. The module's lines start with their own, so "\nLayer schon
        // vorhanden !\n" becomes kAlreadyThere, and a start without a message leaves "\n", which
        // becomes the empty string the tests compare with.
        if (!text.empty() && text.back() == '\n') {
            text.pop_back(); // the host's own break before its prompt
        }
        run.lines = text;
        // Read before atPrompt runs, so a layer the user picks at the prompt does not show up
        // here. AStartWithoutASwitchLeavesTheUsersLayerChangeAlone depends on this: it expects "0"
        // here and "Mein" for the hatch.
        run.layerDuring = CurrentLayer();
        if (atPrompt) {
            atPrompt();
        }
    });
    run.outcome = hostRunCommand("HATCH");
    return run;
}

enum Existing { kNoLayer, kPlain, kFrozen, kOff, kLocked, kOffLocked, kFrozenOff };

// The ASSERT macros leave just this function when they fail, and the calling test runs on. They
// need a void return type.
void MakeLayer(const char* name, Existing state) {
    if (state == kNoLayer) {
        return;
    }
    // Colour 5 differs from the preset colour 3 in the tests, so a layer that still has 5
    // afterwards shows that the module left an existing layer's colour alone.
    ASSERT_TRUE(hostCreateLayer(name, 5)) << name;
    // The three flags are set in both directions, so the state does not depend on how the host
    // creates a layer. The combined states raise two flags, as kFrozenOff does with frozen and
    // off.
    ASSERT_TRUE(hostSetLayerFrozen(name, state == kFrozen || state == kFrozenOff)) << name;
    ASSERT_TRUE(hostSetLayerOff(name, state == kOff || state == kOffLocked || state == kFrozenOff))
        << name;
    ASSERT_TRUE(hostSetLayerLocked(name, state == kLocked || state == kOffLocked)) << name;
}

TEST_F(UnusablePreset, EachStartSaysWhatCannotWorkAndTheCommandGoesOn) {
    const std::string longName(256, 'n');
    struct Case {
        const char* what;
        std::string name;
        std::string colour;
        Existing existing;
        const char* current; // current before the hatch
        std::string lines;   // printed by the module at the start
        const char* drawsOn; // current during the hatch, and where the hatch lands
        int layerColour;     // colour of the preset layer afterwards; 0: no such layer
    };
    // The large colours are chosen for what a cut to fewer bits would leave: 65537 is 65536 + 1
    // and would become 1, 4294967299 is 2^32 + 3 and would become 3, and -4294967295 is -2^32 + 1
    // and would become 1. "  5abc" passes because leading blanks are skipped and reading stops at
    // the first non-digit. When a layer is both frozen and off, just the frozen line is expected.
    const Case cases[] = {
        {"name with <", "A<B", "3", kNoLayer, "0", NameRefused("A<B", "0"), "0", 0},
        {"name with ;", "a;b", "3", kNoLayer, "0", NameRefused("a;b", "0"), "0", 0},
        {"name with *", "a*b", "3", kNoLayer, "0", NameRefused("a*b", "0"), "0", 0},
        {"name with ?", "a?b", "3", kNoLayer, "0", NameRefused("a?b", "0"), "0", 0},
        {"name of 256 characters", longName, "3", kNoLayer, "0", NameRefused(longName, "0"), "0",
         0},
        {"a refused name is printed as it is", "50%s<%n", "3", kNoLayer, "0",
         NameRefused("50%s<%n", "0"), "0", 0},
        {"refused while another layer is current", "A<B", "3", kNoLayer, "Mein",
         NameRefused("A<B", "Mein"), "Mein", 0},
        {"refused name and a bad colour: only the name is named", "A<B", "65537", kNoLayer, "0",
         NameRefused("A<B", "0"), "0", 0},
        {"frozen", "Schraffur", "3", kFrozen, "0", kAlreadyThere + Frozen("Schraffur", "0"), "0",
         5},
        {"frozen and off", "Schraffur", "3", kFrozenOff, "0",
         kAlreadyThere + Frozen("Schraffur", "0"), "0", 5},
        {"frozen while another layer is current", "Schraffur", "3", kFrozen, "Mein",
         kAlreadyThere + Frozen("Schraffur", "Mein"), "Mein", 5},
        {"off", "Schraffur", "3", kOff, "0", kAlreadyThere + Off("Schraffur"), "Schraffur", 5},
        {"off and locked", "Schraffur", "3", kOffLocked, "0", kAlreadyThere + Off("Schraffur"),
         "Schraffur", 5},
        {"locked: no line", "Schraffur", "3", kLocked, "0", kAlreadyThere, "Schraffur", 5},
        {"existing layer, its colour is not used", "Schraffur", "65537", kPlain, "0", kAlreadyThere,
         "Schraffur", 5},
        {"new layer, colour -1", "Schraffur", "-1", kNoLayer, "0", BadColour("-1", "Schraffur"),
         "Schraffur", 7},
        {"new layer, colour 0", "Schraffur", "0", kNoLayer, "0", BadColour("0", "Schraffur"),
         "Schraffur", 7},
        {"new layer, colour 256", "Schraffur", "256", kNoLayer, "0", BadColour("256", "Schraffur"),
         "Schraffur", 7},
        {"new layer, colour 65537 no longer wraps to red", "Schraffur", "65537", kNoLayer, "0",
         BadColour("65537", "Schraffur"), "Schraffur", 7},
        {"new layer, colour abc", "Schraffur", "abc", kNoLayer, "0", BadColour("abc", "Schraffur"),
         "Schraffur", 7},
        {"new layer, colour 4294967299 does not wrap to 3", "Schraffur", "4294967299", kNoLayer,
         "0", BadColour("4294967299", "Schraffur"), "Schraffur", 7},
        {"new layer, colour -4294967295 does not wrap to 1", "Schraffur", "-4294967295", kNoLayer,
         "0", BadColour("-4294967295", "Schraffur"), "Schraffur", 7},
        {"new layer, colour \"  5abc\" reads as 5", "Schraffur", "  5abc", kNoLayer, "0", "",
         "Schraffur", 5},
        {"new layer, colour 1", "Schraffur", "1", kNoLayer, "0", "", "Schraffur", 1},
        {"new layer, colour 255", "Schraffur", "255", kNoLayer, "0", "", "Schraffur", 255},
    };
    for (const Case& c : cases) {
        hostNewDrawing();
        hostUiClearRecords();
        WriteHatchPresets(c.name.c_str(), c.colour.c_str());
        // Layer "0" is in a new drawing from the start and is already current, so only another
        // name has to be created.
        if (std::string(c.current) != "0") {
            ASSERT_TRUE(hostCreateLayer(c.current, 4)) << c.what;
            ASSERT_TRUE(hostSetCurrentLayer(c.current)) << c.what;
        }
        MakeLayer(c.name.c_str(), c.existing);
        // Counted after the test has made its own layers, so the difference measured below is what
        // the hatch added.
        const int layers = hostLayerCount();

        const Watched run = WatchHatch();
        EXPECT_EQ(kHostCommandEnded, run.outcome) << c.what;
        EXPECT_EQ(c.lines, run.lines) << c.what;
        EXPECT_EQ(c.drawsOn, run.layerDuring) << c.what;
        // Asks the drawn object itself, as the layer current at the prompt does not prove where
        // the hatch ended up.
        EXPECT_EQ(c.drawsOn, LastEntityLayer()) << c.what;
        EXPECT_EQ(c.current, CurrentLayer()) << c.what << ": the layer before the hatch is back";
        HostLayerInfo layer = {};
        // With layerColour 0 the lookup has to fail: no layer may have been made from a refused
        // name.
        EXPECT_EQ(c.layerColour != 0, hostGetLayerInfo(c.name.c_str(), &layer)) << c.what;
        if (c.layerColour) {
            EXPECT_EQ(c.layerColour, layer.colorIndex) << c.what;
        }
        // One more layer is due when none existed and the name was accepted. Colour "256" gives 1
        // + 1 = 2, "A<B" gives 1 + 0, and a layer that was there before adds nothing.
        EXPECT_EQ(layers + (c.existing == kNoLayer && c.layerColour ? 1 : 0), hostLayerCount())
            << c.what;
        EXPECT_TRUE(WindowsShown().empty()) << c.what;
        EXPECT_EQ("", LeftOver()) << c.what;
    }
}

TEST_F(UnusablePreset, AnInlineCommentIsPartOfTheNameWhichTheHostRefuses) {
    // The text after the semicolon is not cut off as a comment. The whole value becomes the name,
    // and its ';' gets it refused, just as in "a;b".
    WritePresets("[SchraffurLayer]\r\nLayername=Schraffur ; Kommentar\r\nLayerfarbe=3\r\n");
    const Watched run = WatchHatch();
    EXPECT_EQ(NameRefused("Schraffur ; Kommentar", "0"), run.lines);
    EXPECT_EQ("0", LastEntityLayer());
    EXPECT_EQ(1, hostLayerCount());
}

TEST_F(UnusablePreset, FrozenThroughTheHostsLayerCommand) {
    WriteHatchPresets("Schraffur", "3");
    // Freezes the layer by a typed command instead of through MakeLayer, so the module has to find
    // the state as a user would have left it. The empty answer at the end closes the command.
    ASSERT_EQ(kHostCommandEnded,
              RunCommand("-LAYER", {"Neu", "Schraffur", "FRieren", "Schraffur", ""}));
    const Watched run = WatchHatch();
    EXPECT_EQ(kAlreadyThere + Frozen("Schraffur", "0"), run.lines);
    EXPECT_EQ("0", LastEntityLayer());
    EXPECT_EQ("0", CurrentLayer());
}

TEST_F(UnusablePreset, EveryStartSaysItAgain) {
    WriteHatchPresets("A<B", "3");
    // Presets and drawing stay the same between the starts. A module that remembered having warned
    // would give an empty text from the second pass on.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(NameRefused("A<B", "0"), WatchHatch().lines) << "start " << i;
    }
}

// No switch was made, so the end has nothing to undo: the layer the user makes
// current during the command stays.
TEST_F(UnusablePreset, AStartWithoutASwitchLeavesTheUsersLayerChangeAlone) {
    ASSERT_TRUE(hostCreateLayer("Mein", 4));
    struct Case {
        const char* what;
        const char* name;
        Existing existing;
    };
    const Case cases[] = {
        {"refused name", "A<B", kNoLayer},
        {"frozen layer", "Schraffur", kFrozen},
    };
    for (const Case& c : cases) {
        // The drawing is kept between the cases and the first one ends with "Mein" current, so the
        // starting layer has to be set again.
        ASSERT_TRUE(hostSetCurrentLayer("0"));
        WriteHatchPresets(c.name, "3");
        MakeLayer(c.name, c.existing);
        HostCommandOutcome nested = kHostCommandUnknown;
        hostClearInput();
        const Watched run = WatchHatch([&] {
            // The answer is queued before the nested command starts, since hostRunCommand returns
            // only when that command is over. The apostrophe starts it transparently, inside the
            // waiting hatch.
            hostPushInput("Mein");
            nested = hostRunCommand("'CLAYER");
        });
        EXPECT_EQ(kHostCommandEnded, nested) << c.what;
        EXPECT_EQ("0", run.layerDuring) << c.what;
        EXPECT_EQ("Mein", LastEntityLayer()) << c.what;
        EXPECT_EQ("Mein", CurrentLayer()) << c.what << ": the hatch's end put another layer back";
        EXPECT_EQ("", LeftOver()) << c.what;
    }
}

// The remembered layer belongs to the start that switched, not to the outermost command. HATCH
// finds its layer frozen and remembers nothing, TEXT goes from "0" to "Text", and so the end of
// TEXT restores "0" while HATCH is still open.
TEST_F(UnusablePreset, APresetCommandInsideOneWithoutASwitchIsUndoneAtItsOwnEnd) {
    WriteHatchPresets("Schraffur", "3");
    MakeLayer("Schraffur", kFrozen);
    EXPECT_EQ(kAlreadyThere + Frozen("Schraffur", "0"), StartLines("HATCH"));
    EXPECT_EQ("", StartLines("TEXT"));
    EXPECT_EQ("Text", CurrentLayer());
    hostNotifyEditor(kHostEventCommandEnded, "TEXT");
    EXPECT_EQ("0", CurrentLayer()) << "the text made the switch, its end undoes it";
    hostNotifyEditor(kHostEventCommandEnded, "HATCH");
    EXPECT_EQ("0", CurrentLayer());
    EXPECT_EQ("", LeftOver());
}

TEST_F(UnusablePreset, AnUnusablePresetInsideASwitchedCommandNamesTheLayerItDrawsOn) {
    WritePresets("[SchraffurLayer]\r\nLayername=Schraffur\r\nLayerfarbe=3\r\n"
                 "[TextLayer]\r\nLayername=Text\r\nLayerfarbe=2\r\n");
    MakeLayer("Text", kFrozen);
    EXPECT_EQ("", StartLines("HATCH"));
    // The hatch has already switched, so the line must name "Schraffur". The end of TEXT then has
    // nothing to undo, and "0" returns with the end of HATCH.
    EXPECT_EQ(kAlreadyThere + Frozen("Text", "Schraffur"), StartLines("TEXT"));
    EXPECT_EQ("Schraffur", CurrentLayer());
    hostNotifyEditor(kHostEventCommandEnded, "TEXT");
    EXPECT_EQ("Schraffur", CurrentLayer()) << "the hatch is still running";
    hostNotifyEditor(kHostEventCommandEnded, "HATCH");
    EXPECT_EQ("0", CurrentLayer());

    // The same with the frozen preset first and the hatch told twice.
    EXPECT_EQ(kAlreadyThere + Frozen("Text", "0"), StartLines("TEXT"));
    EXPECT_EQ(kAlreadyThere, StartLines("HATCH"));
    // A second start of the same command without an end between them. It must not replace the
    // remembered "0" with "Schraffur", or the single end below would leave the preset layer
    // current.
    EXPECT_EQ(kAlreadyThere, StartLines("HATCH"));
    EXPECT_EQ("Schraffur", CurrentLayer());
    hostNotifyEditor(kHostEventCommandEnded, "HATCH");
    EXPECT_EQ("0", CurrentLayer());
    hostNotifyEditor(kHostEventCommandEnded, "TEXT");
    EXPECT_EQ("0", CurrentLayer());
    EXPECT_EQ("", LeftOver());
}

TEST_F(UnusablePreset, AnOffLayerIsSwitchedAndRestoredAsAnyOther) {
    WriteHatchPresets("Schraffur", "3");
    MakeLayer("Schraffur", kOff);
    struct Case {
        const char* what;
        HostEditorEvent end;
    };
    const Case cases[] = {
        {"ended", kHostEventCommandEnded},
        {"cancelled", kHostEventCommandCancelled},
        {"failed", kHostEventCommandFailed},
    };
    // The cases share one drawing, so each start relies on the previous end having put "0" back,
    // whichever of the three events announced it.
    for (const Case& c : cases) {
        EXPECT_EQ(kAlreadyThere + Off("Schraffur"), StartLines("HATCH")) << c.what;
        EXPECT_EQ("Schraffur", CurrentLayer()) << c.what;
        hostNotifyEditor(c.end, "HATCH");
        EXPECT_EQ("0", CurrentLayer()) << c.what;
        HostLayerInfo layer = {};
        ASSERT_TRUE(hostGetLayerInfo("Schraffur", &layer));
        EXPECT_TRUE(layer.off) << c.what << ": the module does not switch the layer on";
    }
    EXPECT_EQ("", LeftOver());
}

} // namespace
