// The module's editor reactor: switches to the preset layer when a hatch,
// dimension or text command starts, or one of the user's own commands that the
// preset file's [Befehle] gives a category, and puts the previous layer back when
// that command is over.
#pragma once
#include "hostapi/editor.h"
#include "presets/preset_lookup.h"
#include "presets/preset_options.h"
#include "reactor/current_layer_mark.h"

#include <string>

class DorqCommandReactor : public AcEditorReactor {
public:
    explicit DorqCommandReactor(bool autoAttach = true);
    ~DorqCommandReactor() override;

    AcRxClass* isA() const override;

    void commandWillStart(const char* cmdStr) override;
    void commandEnded(const char* cmdStr) override;
    void commandCancelled(const char* cmdStr) override;
    void commandFailed(const char* cmdStr) override;

    virtual void Attach();
    virtual void Detach();
    virtual AcEditor* GetEditor() const;
    virtual bool IsAttached() const;

    static AcRxClass* desc();
    // True when the class is registered and is this module's own.
    static bool InitRuntimeClass();
    static AcRxObject* CreateInstance();

    // What a test may look at.
    const std::string& rememberedLayer() const { return m_rememberedLayer; }
    const std::string& switchCommand() const { return m_switchCommand; }

private:
    void SwitchToUserCommandLayer(const char* commandName, bool startedInsideAnother);
    void SwitchLayer(const LayerPreset& preset, const PresetOptions& options,
                     const char* commandName);
    void EndCommand(const char* commandName);

    bool m_attached;
    std::string m_rememberedLayer;
    // The preset command whose start made the switch that is still outstanding;
    // empty when none is.
    std::string m_switchCommand;
    // The layer the latest switch made current: the end puts the remembered
    // layer back only while this one is still current, so a layer the user made
    // current in between stays.
    CurrentLayerMark m_switchedLayer;
    // Commands started and not yet over; a start while one runs is transparent.
    int m_runningCommands = 0;

    static AcRxClass* s_desc;
    // The class this module registered; a class of the same name found in the
    // host is someone else's unless it is this one.
    static AcRxClass* s_ownClass;
};
