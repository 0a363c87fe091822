// Randomized sessions through the real module: random preset files (now and then
// with the user's own commands and options), random command sequences with
// cancels and failures, random answers to every window. After every step: nothing
// open, the current layer one the drawing has, the current layer where the step
// should have left it (a fixed or mapped command puts the previous one back unless
// Zuruecksetzen=0; the module's own commands never switch), what a command drew
// on the layer its category gives, and every line written into the preset file by
// hand still there. A failure names the seed and the step;
// DORQ_PROOF_SEED=<n> runs that seed alone, DORQ_PROOF_VERBOSE=1 prints the steps.
#include "tests/support/module_fixture.h"
#include "tests/proof/random_presets.h"

#include "inspect/host_view_drawing.h"
#include "inspect/ui_driver.h"
#include "tests/support/module_in_host.h"

#include <windows.h>
#include <stdlib.h>
#include <string.h>

#include <deque>
#include <map>
#include <random>
#include <set>
#include <sstream>

namespace {

using namespace scene;

const unsigned kSeeds[] = {1, 2, 3, 4};
const int kStepsPerSeed = 120;

struct PresetCommand {
    const char* name;
    const char* section;
    std::vector<std::string> answers; // complete answers; the entity is drawn
};

const PresetCommand kPresetCommands[] = {
    {"HATCH", "SchraffurLayer", {"1,1"}},
    {"BHATCH", "SchraffurLayer", {"0,0"}},
    {"DIMLINEAR", "BemassungsLayer", {"0,0", "10,0", "5,5"}},
    {"QLEADER", "BemassungsLayer", {"0,0", "4,4", "Notiz"}},
    {"MTEXT", "TextLayer", {"0,0", "10,10", "Hallo"}},
    {"TEXT", "TextLayer", {"1,1", "Hallo"}},
};

// Host commands outside the fixed table: [Befehle] may give them a category.
const PresetCommand kHostCommands[] = {
    {"MLEADER", nullptr, {"0,0", "5,5", "Notiz"}},
    {"LEADER", nullptr, {"0,0", "4,4", "", "Notiz"}},
    {"DIMARC", nullptr, {"0,0", "5,0", "0,5", "6,6"}},
    {"DIMJOGGED", nullptr, {"0,0", "5,0", "8,8", "6,6"}},
    {"XLINE", nullptr, {"0,0", "5,5", ""}},
    {"RAY", nullptr, {"0,0", "5,5", ""}},
    {"CIRCLE", nullptr, {"0,0", "5"}},
    {"RECTANG", nullptr, {"0,0", "5,5"}},
    {"LINE", nullptr, {"0,0", "1,1", ""}},
};

// Answers the host's prompts from a queue, and every window at random.
class RandomUser {
public:
    explicit RandomUser(std::mt19937& random) : m_random(random) {
        hostClearInput();
        hostSetWholeLineReader(&RandomUser::Read, this);
    }
    ~RandomUser() {
        hostSetWholeLineReader(nullptr, nullptr);
        hostClearInput();
    }

    void Answers(const std::vector<std::string>& answers) {
        m_prompts.assign(answers.begin(), answers.end());
    }

private:
    static const char* Read(void* context) {
        RandomUser* self = static_cast<RandomUser*>(context);
        std::string& line = self->m_line;
        if (hostUiAnswering()) {
            line = self->AnswerWindow();
        } else if (!self->m_prompts.empty()) {
            line = self->m_prompts.front();
            self->m_prompts.pop_front();
        } else {
            return nullptr; // the end of input cancels the prompt
        }
        return line.c_str();
    }

    std::string AnswerWindow() {
        int open = -1;
        for (int i = hostUiWindowCount() - 1; i >= 0 && open < 0; --i) {
            HostUiRecord record = {};
            if (hostUiWindowRecord(i, &record) && record.closedBy[0] == '\0') {
                open = i;
            }
        }
        HostUiRecord record = {};
        if (open < 0 || !hostUiWindowRecord(open, &record)) {
            return "ESC";
        }
        if (record.kind == kHostUiMessageBox) {
            // A box over an open dialog is the failed save: the user gives up then.
            for (int i = open - 1; i >= 0; --i) {
                HostUiRecord below = {};
                if (hostUiWindowRecord(i, &below) && below.closedBy[0] == '\0') {
                    m_gaveUp.insert(i);
                    break;
                }
            }
            return "OK";
        }
        int& given = m_dialogAnswers[open];
        ++given;
        if (m_gaveUp.count(open)) {
            return "Abbrechen";
        }
        std::uniform_int_distribution<int> percent(1, 100);
        if (given <= 4 && percent(m_random) <= 70) {
            static const int names[] = {203, 204, 205};
            static const int colours[] = {209, 210, 212};
            if (percent(m_random) <= 60) {
                return std::to_string(names[m_random() % 3]) + "=" + RandomLayerName(m_random);
            }
            return std::to_string(colours[m_random() % 3]) + "#" + std::to_string(m_random() % 9);
        }
        const int close = percent(m_random);
        return close <= 60 ? "Speichern" : close <= 85 ? "Abbrechen" : "ESC";
    }

    std::mt19937& m_random;
    std::deque<std::string> m_prompts;
    std::string m_line; // the line handed out last, valid until the next
    std::map<int, int> m_dialogAnswers;
    std::set<int> m_gaveUp;
};

class Session {
public:
    explicit Session(unsigned seed) : m_random(seed), m_user(m_random) {}

    // One random step; its description for a failure message.
    std::string Step() {
        hostUiClearRecords();
        hostClearTranscript();
        if (!m_loaded && Percent() <= 40) {
            return ReloadModule();
        }
        const int roll = Percent();
        if (roll <= 35) {
            const PresetCommand& command = Pick(kPresetCommands);
            return CommandWithPresets(command, command.section);
        }
        if (roll <= 55) {
            const PresetCommand& command = Pick(kHostCommands);
            return CommandWithPresets(command, m_loaded ? MappedSection(command.name) : "");
        }
        if (roll <= 62) {
            return Command("LAYERVORGABE", {}, CurrentLayer());
        }
        if (roll <= 66) {
            return CommandLineForm();
        }
        if (roll <= 77) {
            return EditFileByHand();
        }
        if (roll <= 84) {
            return ClayerStep();
        }
        if (roll <= 93) {
            return ChangeALayer();
        }
        return ReloadModule();
    }

    // Empty when every invariant holds after the step.
    std::string Broken() const {
        std::string faults = LeftOver();
        if (hostEditorReactorCount() != (m_loaded ? 1 : 0)) {
            faults +=
                " the editor holds " + std::to_string(hostEditorReactorCount()) + " reactors;";
        }
        for (int i = 0; i < hostUiWindowCount(); ++i) {
            HostUiRecord record = {};
            if (hostUiWindowRecord(i, &record) && record.closedBy[0] == '\0') {
                faults += std::string(" the window \"") + record.caption + "\" stayed open;";
            }
        }
        if (!m_expectedLayer.empty() &&
            lstrcmpiA(m_expectedLayer.c_str(), CurrentLayer().c_str()) != 0) {
            faults += " the current layer is \"" + CurrentLayer() + "\", expected \"" +
                      m_expectedLayer + "\";";
        }
        if (!m_expectedEntityLayer.empty() &&
            lstrcmpiA(m_expectedEntityLayer.c_str(), LastEntityLayer().c_str()) != 0) {
            faults += " drawn on \"" + LastEntityLayer() + "\", expected \"" +
                      m_expectedEntityLayer + "\";";
        }
        if (!m_silent.empty()) {
            faults += m_silent;
        }
        const std::string file = ReadPresets();
        for (const std::string& line : m_handLines) {
            if (file.find(line + "\r\n") == std::string::npos &&
                file.find(line + "\n") == std::string::npos) {
                faults += " the hand-written line \"" + line + "\" is gone;";
            }
        }
        return faults;
    }

    void Finish() {
        if (!m_loaded) {
            hostLoadApp(ModulePath().c_str());
        }
    }

private:
    int Percent() { return std::uniform_int_distribution<int>(1, 100)(m_random); }

    template <class T, size_t n> const T& Pick(const T (&pool)[n]) {
        return pool[std::uniform_int_distribution<size_t>(0, n - 1)(m_random)];
    }

    // Runs a command; the current layer must be expectedLayer afterwards.
    std::string Command(const char* name, const std::vector<std::string>& answers,
                        const std::string& expectedLayer, HostCommandOutcome* result = nullptr) {
        m_expectedLayer = expectedLayer;
        m_expectedEntityLayer.clear();
        m_silent.clear();
        m_user.Answers(answers);
        const HostCommandOutcome outcome = hostRunCommand(name);
        m_user.Answers({});
        if (result) {
            *result = outcome;
        }
        static const char* const outcomes[] = {"ended", "cancelled", "failed", "unknown",
                                               "not transparent"};
        return std::string(name) + " (" + outcomes[outcome] + ")";
    }

    // What a start with that preset section does while the module is loaded; a
    // module that is not loaded switches nothing.
    ExpectedStart Start(const std::string& section) const {
        return m_loaded ? ExpectedAtStart(section) : ExpectedStart{CurrentLayer(), false};
    }

    // The layer after a command whose start did that: the previous one, unless the
    // start switched and [Optionen] keeps the preset layer.
    std::string LayerAfter(const ExpectedStart& start) const {
        return start.switched && !RestoresPreviousLayer() ? start.layer : CurrentLayer();
    }

    // A command with its category's section (empty: none), completed, cancelled
    // part way or given a bad point.
    std::string CommandWithPresets(const PresetCommand& command, const std::string& section) {
        std::vector<std::string> answers = command.answers;
        const int how = Percent();
        const bool complete = how <= 70;
        if (!complete && how <= 90) {
            answers.resize(m_random() % answers.size());
            answers.push_back("ESC");
        } else if (!complete) {
            answers[0] = "kein Punkt";
        }
        const ExpectedStart start = Start(section);
        const std::string expectedEntity = start.layer;
        const bool silent = !m_loaded || StartIsSilent(section);
        const int entities = hostEntityCount();
        std::string what = Command(command.name, answers, LayerAfter(start));
        if (!command.section && !section.empty()) {
            what += " [" + section + "]";
        }
        if (complete) {
            m_expectedEntityLayer = expectedEntity;
            if (hostEntityCount() != entities + 1) {
                m_silent += " the completed command drew nothing;";
            }
        }
        if (silent && hostUiWindowCount() != 0) {
            m_silent += " a window opened although both presets were in the file;";
        }
        return what + (complete ? "" : how <= 90 ? " cancelled" : " with a bad point");
    }

    // CLAYER may be mapped too (by its own name; a pattern never takes it): its
    // start switches, it sets the layer typed, and its end puts back the layer
    // before both unless [Optionen] keeps it or the layer typed is another one.
    std::string ClayerStep() {
        const std::string name = RandomLayerName(m_random);
        const std::string section = m_loaded ? MappedSection("CLAYER") : "";
        const ExpectedStart start = Start(section);
        std::string during = start.layer;
        HostLayerInfo layer = {};
        if (lstrcmpiA(name.c_str(), start.layer.c_str()) != 0 &&
            hostGetLayerInfo(name.c_str(), &layer) && !layer.frozen) {
            during = layer.name;
        }
        const bool userChoseAnother = lstrcmpiA(during.c_str(), start.layer.c_str()) != 0;
        const std::string expected = start.switched && RestoresPreviousLayer() && !userChoseAnother
                                         ? CurrentLayer()
                                         : during;
        const bool silent = !m_loaded || StartIsSilent(section);
        std::string what = Command("CLAYER", {name}, expected) + " " + name;
        if (silent && hostUiWindowCount() != 0) {
            m_silent += " a window opened although the start needed none;";
        }
        return what + (section.empty() ? "" : " [" + section + "]");
    }

    // -LAYERVORGABE never switches, whatever [Befehle] says; ESC writes nothing,
    // a complete answer stores both values (a folder in place of the file cannot
    // take them and stays a folder).
    std::string CommandLineForm() {
        static const char* const categories[][2] = {
            {"S", "SchraffurLayer"}, {"b", "BemassungsLayer"}, {"Text", "TextLayer"}};
        const auto& category = Pick(categories);
        const bool complete = Percent() <= 50;
        std::vector<std::string> answers = {category[0], "Neu", "4"};
        if (!complete) {
            answers.resize(m_random() % answers.size());
            answers.push_back("ESC");
        }
        const DWORD attributes = GetFileAttributesA(PresetPath().c_str());
        const bool folder =
            attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
        const std::string before = folder ? std::string() : ReadPresets();
        HostCommandOutcome outcome = kHostCommandUnknown;
        std::string what = Command("-LAYERVORGABE", answers, CurrentLayer(), &outcome);
        if (hostUiWindowCount() != 0) {
            m_silent += " -LAYERVORGABE showed a window;";
        }
        const DWORD after = GetFileAttributesA(PresetPath().c_str());
        if (!m_loaded) {
            if (outcome != kHostCommandUnknown) {
                m_silent += " -LAYERVORGABE ran without the module;";
            }
        } else if (folder) {
            if (after == INVALID_FILE_ATTRIBUTES || !(after & FILE_ATTRIBUTE_DIRECTORY)) {
                m_silent += " the folder in place of the preset file is gone;";
            }
            if (complete && outcome != kHostCommandFailed) {
                m_silent += " a save into a folder did not fail;";
            }
        } else if (!complete && (outcome != kHostCommandCancelled || ReadPresets() != before)) {
            m_silent += " ESC did not end the command with nothing written;";
        } else if (complete && (outcome != kHostCommandEnded ||
                                StoredValue(category[1], "Layername") != "Neu" ||
                                StoredValue(category[1], "Layerfarbe") != "4")) {
            m_silent += std::string(" the answers were not stored in ") + category[1] + ";";
        }
        return what + " " + (complete ? "answered" : "ESC");
    }

    std::string EditFileByHand() {
        RemovePresets();
        m_handLines.clear();
        m_expectedLayer.clear();
        m_expectedEntityLayer.clear();
        m_silent.clear();
        const int how = Percent();
        if (how <= 12) {
            return "preset file deleted";
        }
        if (how <= 20) {
            CreateDirectoryA(PresetPath().c_str(), nullptr);
            return "a folder in place of the preset file";
        }
        PresetFileText file = RandomPresetFile(m_random);
        WritePresets(file.content);
        m_handLines = file.handLines;
        return "preset file written by hand:\n" + file.content;
    }

    std::string ChangeALayer() {
        m_expectedLayer = CurrentLayer();
        m_expectedEntityLayer.clear();
        m_silent.clear();
        const std::string name = RandomLayerName(m_random);
        const int how = Percent();
        const bool on = Percent() <= 50;
        if (how <= 40) {
            hostCreateLayer(name.c_str(), 1 + int(m_random() % 255));
            return "layer created: " + name;
        }
        if (lstrcmpiA(name.c_str(), CurrentLayer().c_str()) == 0) {
            return "the current layer left alone";
        }
        if (how <= 60) {
            hostSetLayerFrozen(name.c_str(), on);
            return "layer " + name + (on ? " frozen" : " thawed");
        }
        if (how <= 80) {
            hostSetLayerOff(name.c_str(), on);
            return "layer " + name + (on ? " off" : " on");
        }
        hostSetLayerLocked(name.c_str(), on);
        return "layer " + name + (on ? " locked" : " unlocked");
    }

    std::string ReloadModule() {
        m_expectedLayer = CurrentLayer();
        m_expectedEntityLayer.clear();
        m_silent.clear();
        if (m_loaded) {
            m_loaded = !hostUnloadApp(ModulePath().c_str());
            return "module unloaded";
        }
        m_loaded = hostLoadApp(ModulePath().c_str());
        return m_loaded ? "module loaded"
                        : std::string("module load failed: ") + hostLastLoadError();
    }

    std::mt19937 m_random;
    RandomUser m_user;
    bool m_loaded = true;
    std::vector<std::string> m_handLines;
    std::string m_expectedLayer;       // empty: no expectation
    std::string m_expectedEntityLayer; // empty: no expectation
    std::string m_silent;              // faults seen while the step ran
};

std::vector<unsigned> Seeds() {
    if (const char* chosen = getenv("DORQ_PROOF_SEED")) {
        return {unsigned(strtoul(chosen, nullptr, 10))};
    }
    return std::vector<unsigned>(std::begin(kSeeds), std::end(kSeeds));
}

TEST_F(ModuleFixture, RandomSessionsKeepEveryInvariant) {
    for (unsigned seed : Seeds()) {
        hostNewDrawing();
        RemovePresets();
        Session session(seed);
        std::ostringstream history;
        for (int step = 0; step < kStepsPerSeed; ++step) {
            const std::string what = session.Step();
            history << "  " << step << ": " << what << " [" << hostUiWindowCount() << " windows"
                    << (strstr(hostTranscript(), "zeilennummer") ? ", saved" : "") << "]\n";
            const std::string broken = session.Broken();
            if (!broken.empty()) {
                ADD_FAILURE() << "seed " << seed << ", step " << step << " (" << what
                              << "):" << broken << "\nsteps so far:\n"
                              << history.str();
                break;
            }
        }
        session.Finish();
        if (getenv("DORQ_PROOF_VERBOSE")) {
            printf("%s", history.str().c_str());
        }
    }
}

} // namespace
