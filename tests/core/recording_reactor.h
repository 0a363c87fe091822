// An editor reactor that writes down every notification it gets, in order.
#pragma once
#include "hostapi/editor.h"

#include <string>
#include <vector>

class RecordingReactor : public AcEditorReactor {
public:
    void unknownCommand(const char* name) override { note("unknown", name); }
    void commandWillStart(const char* name) override { note("start", name); }
    void commandEnded(const char* name) override { note("ended", name); }
    void commandCancelled(const char* name) override { note("cancelled", name); }
    void commandFailed(const char* name) override { note("failed", name); }

    // "start PROBE, ended PROBE"
    std::string events() const {
        std::string all;
        for (const std::string& event : m_events) {
            all += (all.empty() ? "" : ", ") + event;
        }
        return all;
    }
    void clear() { m_events.clear(); }

private:
    void note(const char* what, const char* name) {
        m_events.push_back(std::string(what) + " " + (name ? name : "(null)"));
    }

    std::vector<std::string> m_events;
};

// Adds itself to the host editor for one test and takes itself away again.
class AttachedReactor : public RecordingReactor {
public:
    AttachedReactor() { editor()->addReactor(this); }
    ~AttachedReactor() override { editor()->removeReactor(this); }
    static AcEditor* editor() { return acrxSysRegistryEntry<AcEditor>(ACRX_EDITOR_OBJ); }
};
