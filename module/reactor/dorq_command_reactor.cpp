#include "reactor/dorq_command_reactor.h"

#include "dialog/layervorgabe_command.h"
#include "layers/layer_operations.h"
#include "presets/command_map.h"
#include "presets/preset_color.h"
#include "presets/preset_file.h"
#include "presets/preset_file_in_force.h"
#include "presets/preset_lookup.h"
#include "presets/preset_options.h"
#include "reactor/command_classification.h"
#include "presetlayer/preset_layer.h"
#include "presetlayer/switch_notices.h"

#include <vector>

namespace {

const char kClassName[] = "DorqCommandReactor";
const char kParentName[] = "AcEditorReactor";

AcRxClass* FindRegisteredClass() {
    AcRxDictionary* classes = acrxSysRegistryEntry<AcRxDictionary>(ACRX_CLASS_DICTIONARY);
    AcRxObject* entry = classes ? classes->at(kClassName) : nullptr;
    if (!entry || !entry->isA() || !entry->isA()->isDerivedFrom(AcRxClass::desc())) {
        return nullptr;
    }
    return static_cast<AcRxClass*>(entry);
}

} // namespace

AcRxClass* DorqCommandReactor::s_desc = nullptr;
AcRxClass* DorqCommandReactor::s_ownClass = nullptr;

DorqCommandReactor::DorqCommandReactor(bool autoAttach) : m_attached(autoAttach) {
    if (!autoAttach) {
        return;
    }
    if (AcEditor* editor = GetEditor()) {
        editor->addReactor(this);
    } else {
        m_attached = false;
    }
}

DorqCommandReactor::~DorqCommandReactor() {
    DorqCommandReactor::Detach();
}

AcRxClass* DorqCommandReactor::desc() {
    if (!s_desc) {
        s_desc = FindRegisteredClass();
    }
    return s_desc;
}

AcRxClass* DorqCommandReactor::isA() const {
    return desc();
}

bool DorqCommandReactor::InitRuntimeClass() {
    // A class of this name that is not the one this module registered belongs to
    // someone else; taking it over would hand the module's objects to foreign code.
    AcRxClass* registered = FindRegisteredClass();
    if (registered) {
        if (registered == s_ownClass) {
            return true;
        }
        acrx_abort("Class mismatch");
        return false;
    }
    s_ownClass = newAcRxClass(kClassName, kParentName, 1, &DorqCommandReactor::CreateInstance,
                              nullptr, nullptr);
    s_desc = s_ownClass;
    return s_ownClass != nullptr;
}

AcRxObject* DorqCommandReactor::CreateInstance() {
    return new DorqCommandReactor(true);
}

void DorqCommandReactor::Attach() {
    Detach();
    if (m_attached) {
        return;
    }
    if (AcEditor* editor = GetEditor()) {
        editor->addReactor(this);
        m_attached = true;
    }
}

void DorqCommandReactor::Detach() {
    if (!m_attached) {
        return;
    }
    if (AcEditor* editor = GetEditor()) {
        editor->removeReactor(this);
        m_attached = false;
    }
}

AcEditor* DorqCommandReactor::GetEditor() const {
    return acrxSysRegistryEntry<AcEditor>(ACRX_EDITOR_OBJ);
}

bool DorqCommandReactor::IsAttached() const {
    return m_attached;
}

void DorqCommandReactor::commandWillStart(const char* cmdStr) {
    AcEditorReactor::commandWillStart(cmdStr);
    const bool startedInsideAnother = m_runningCommands > 0;
    ++m_runningCommands;
    // The drawing may have another folder since the last start.
    ThePresetFileInForce().CommandStarts();
    if (const char* section = PresetSectionOfCommand(cmdStr)) {
        // A missing preset file leads the user into the same dialog as the command.
        const LayerPreset preset = LookupLayerPreset(section, &LayervorgabeCommand);
        SwitchLayer(preset, PresetFileForCommand().options, cmdStr);
        return;
    }
    // The user's own commands cost a file search and a section read, but only
    // for names outside the fixed table, and never for the module's own commands.
    if (!IsModuleCommand(cmdStr)) {
        SwitchToUserCommandLayer(cmdStr, startedInsideAnother);
    }
}

void DorqCommandReactor::commandEnded(const char* cmdStr) {
    AcEditorReactor::commandEnded(cmdStr);
    EndCommand(cmdStr);
}

void DorqCommandReactor::commandCancelled(const char* cmdStr) {
    AcEditorReactor::commandCancelled(cmdStr);
    EndCommand(cmdStr);
}

void DorqCommandReactor::commandFailed(const char* cmdStr) {
    AcEditorReactor::commandFailed(cmdStr);
    EndCommand(cmdStr);
}

void DorqCommandReactor::SwitchToUserCommandLayer(const char* commandName,
                                                  bool startedInsideAnother) {
    const PresetFileChoice& choice = PresetFileForCommand();
    if (!choice.found) {
        return;
    }
    const std::string& path = choice.place.path;
    const std::vector<CommandMapEntry> entries = ReadCommandMap(path);
    const CommandMapEntry* entry = UserCommandEntry(entries, commandName, startedInsideAnother);
    if (!entry) {
        return;
    }
    // Read as a category, [Befehle] or [Optionen] would make a layer of whatever
    // keys they hold.
    if (IsOwnSectionOfFile(entry->section)) {
        SayEntryNamesNoCategory(entry->pattern, entry->section, GetCurrentLayerName());
        return;
    }
    SwitchLayer(LookupLayerPresetInFile(path, entry->section.c_str()), choice.options, commandName);
}

namespace {

// With EigenschaftenErzwingen=1 an existing preset layer that was made current
// is given the preset's colour and properties.
void ForcePresetLayer(const LayerPreset& preset, const PresetLayerValues& values) {
    const std::string& name = preset.name;
    bool linetypeFound = true;
    const bool forced =
        ForceLayerPreset(name.c_str(), values.colourIndex, values.properties.layer, linetypeFound);
    if (!values.colourIndex) {
        SayColourKept(preset.colour, name);
    }
    SayPropertyNotices(values, name, linetypeFound);
    if (forced) {
        Say(PropertiesForcedNotice(name));
    }
}

} // namespace

void DorqCommandReactor::SwitchLayer(const LayerPreset& preset, const PresetOptions& options,
                                     const char* commandName) {
    const std::string& name = preset.name;
    if (name.empty()) {
        return;
    }
    const std::string current = GetCurrentLayerName();
    const PresetLayerValues values = ReadPresetLayerValues(preset);
    bool existing = false;
    if (!ProvidePresetLayer(preset, values, DrawsOnLayer(current), existing)) {
        return;
    }
    switch (SwitchToLayer(name.c_str(), options.thawPresetLayer)) {
    case LayerSwitch::kFrozen:
        // A layer the switch leaves alone keeps its properties too.
        SayLayerFrozen(name, DrawsOnLayer(current));
        return;
    case LayerSwitch::kFailed:
        return;
    case LayerSwitch::kSwitchedToOffLayer:
        SayLayerOff(name, NewObjectsHidden());
        break;
    case LayerSwitch::kSwitchedAfterThawing:
        SayLayerThawed(name);
        break;
    case LayerSwitch::kSwitched:
        break;
    }
    if (existing && options.forceProperties) {
        ForcePresetLayer(preset, values);
    }
    m_switchedLayer = MarkCurrentLayer();
    // Only a switch that was made is undone at the end; a start that left the
    // layer alone must not have its command's end put some older layer back.
    // A preset command inside another one (or the same start told twice) keeps
    // the layer that was current before the first switch. Without the restore
    // the preset layer simply stays current.
    if (m_switchCommand.empty() && options.restorePreviousLayer) {
        m_rememberedLayer = current;
        m_switchCommand = commandName;
    }
}

void DorqCommandReactor::EndCommand(const char* commandName) {
    if (m_runningCommands > 0) {
        --m_runningCommands;
    }
    ThePresetFileInForce().CommandEnds();
    // Only the end of the command that made the switch undoes it; the user's own
    // layer changes in other commands stay.
    if (m_switchCommand.empty() || !commandName || m_switchCommand != commandName) {
        return;
    }
    m_switchCommand.clear();
    // A layer the user made current during the command is the user's choice.
    if (MarkCurrentLayer() == m_switchedLayer) {
        MakeLayerCurrent(m_rememberedLayer.c_str());
    }
}
