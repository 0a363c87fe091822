// The host editor: its reactors and the notifications it sends them.
#pragma once
#include "inspect/host_view_core.h"
#include "hostapi/editor.h"

#include <vector>

class HostEditor : public AcEditor {
public:
    void addReactor(AcEditorReactor* reactor) override;
    void removeReactor(AcEditorReactor* reactor) override;

    bool holds(const void* reactor) const;
    int reactorCount() const { return static_cast<int>(m_reactors.size()); }
    int callCount(HostEditorCall which) const;
    void resetCounters();

    void notify(HostEditorEvent event, const char* commandName);
    void notifyUnknownCommand(const char* commandName);
    // Lets go, without counting it as a call, of every reactor whose code lies in
    // [begin, end): the image of a module being freed.
    int dropReactorsOf(const void* begin, const void* end);

private:
    void notifyAll(void (AcEditorReactor::*handler)(const char*), const char* text);

    std::vector<AcEditorReactor*> m_reactors;
    int m_calls[kHostEditorCallKinds] = {};
};

HostEditor& hostEditor();
