/*
 * Holds the list of editor reactors and passes command events on to them. Registration calls are
 * counted by kind, apart from the list, so resetting the counts leaves the reactors in place. The
 * events come in through notify() or notifyUnknownCommand(), and both end in notifyAll(), which
 * makes the calls in the order of registration. The list does not own the reactors.
 */
#include "core/host_editor.h"
#include "core/classes.h"
#include "core/counters.h"

#include <algorithm>

AcRxClass* AcEditor::desc() {
    static AcRxClass* const cls = hostRegisterBuiltinClass("AcEditor", AcRxObject::desc());
    return cls;
}

AcRxClass* AcEditor::isA() const {
    return desc();
}

HostEditor& hostEditor() {
    // Lives as long as the process (see the registry).
    static HostEditor* const editor = new HostEditor;
    return *editor;
}

// The call is counted even when nothing is added. A null is ignored, and a reactor already held is
// not added again, so it hears each event once.
void HostEditor::addReactor(AcEditorReactor* reactor) {
    ++m_calls[kHostAddReactor];
    if (reactor && !holds(reactor)) {
        m_reactors.push_back(reactor);
    }
}

void HostEditor::removeReactor(AcEditorReactor* reactor) {
    ++m_calls[kHostRemoveReactor];
    m_reactors.erase(std::remove(m_reactors.begin(), m_reactors.end(), reactor), m_reactors.end());
}

bool HostEditor::holds(const void* reactor) const {
    return reactor && std::find(m_reactors.begin(), m_reactors.end(), reactor) != m_reactors.end();
}

int HostEditor::callCount(HostEditorCall which) const {
    // The range check keeps a bad value from reading outside m_calls; it yields 0.
    return which >= 0 && which < kHostEditorCallKinds ? m_calls[which] : 0;
}

void HostEditor::resetCounters() {
    std::fill(std::begin(m_calls), std::end(m_calls), 0);
}

void HostEditor::notifyAll(void (AcEditorReactor::*handler)(const char*), const char* text) {
    // A reactor may add or remove reactors (itself too) while it is notified: walk
    // a copy, and skip any that has left meanwhile, since it may be gone.
    const std::vector<AcEditorReactor*> reactors = m_reactors;
    // A reactor added during this walk is not in the copy and first hears the next event.
    for (AcEditorReactor* reactor : reactors) {
        if (holds(reactor)) {
            (reactor->*handler)(text);
        }
    }
}

// Turns the event into a pointer to the handler. These handlers share one signature, so a single
// loop in notifyAll() serves them; an event without a case here notifies nobody.
void HostEditor::notify(HostEditorEvent event, const char* commandName) {
    switch (event) {
    case kHostEventCommandWillStart:
        notifyAll(&AcEditorReactor::commandWillStart, commandName);
        break;
    case kHostEventCommandEnded:
        notifyAll(&AcEditorReactor::commandEnded, commandName);
        break;
    case kHostEventCommandCancelled:
        notifyAll(&AcEditorReactor::commandCancelled, commandName);
        break;
    case kHostEventCommandFailed:
        notifyAll(&AcEditorReactor::commandFailed, commandName);
        break;
    }
}

void HostEditor::notifyUnknownCommand(const char* commandName) {
    notifyAll(&AcEditorReactor::unknownCommand, commandName);
}

int HostEditor::dropReactorsOf(const void* begin, const void* end) {
    auto codeInImage = [begin, end](AcEditorReactor* reactor) {
        // Reads the first word of the object, where the vtable pointer lies in the platform's
        // object layout. The vtable sits in the image of the module that defines the class, so
        // this also finds reactors allocated on the heap. The reactor must still be readable
        // memory at this point.
        const void* vtable = *reinterpret_cast<void* const*>(reactor);
        return vtable >= begin && vtable < end;
    };
    size_t before = m_reactors.size();
    m_reactors.erase(std::remove_if(m_reactors.begin(), m_reactors.end(), codeInImage),
                     m_reactors.end());
    return static_cast<int>(before - m_reactors.size());
}

int hostEditorCallCount(HostEditorCall which) {
    return hostEditor().callCount(which);
}

int hostEditorReactorCount() {
    return hostEditor().reactorCount();
}

bool hostEditorHoldsReactor(const void* reactor) {
    return hostEditor().holds(reactor);
}

void hostNotifyEditor(HostEditorEvent event, const char* commandName) {
    hostEditor().notify(event, commandName);
}

void resetEditorCounters() {
    hostEditor().resetCounters();
}
