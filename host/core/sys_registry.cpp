#include "core/classes.h"
#include "core/rx_class_side.h"
#include "core/command_stack.h"
#include "core/dynamic_linker.h"
#include "core/host_dictionary.h"
#include "core/host_editor.h"
#include "hostapi/commands.h"
#include "hostapi/editor.h"

#include <algorithm>
#include <vector>

// The registry, the class dictionary and the host's classes live as long as the
// process: modules call into them from their static destructors at process exit,
// after hostcore's own statics may have gone.

namespace {
std::vector<const AcRxClass*>& builtinClasses() {
    static auto* const classes = new std::vector<const AcRxClass*>;
    return *classes;
}
} // namespace

AcRxDictionary* acrxClassDictionary() {
    static HostDictionary* const dictionary = new HostDictionary;
    return dictionary;
}

AcRxClass* hostRegisterBuiltinClass(const char* name, AcRxClass* parent) {
    AcRxDictionary* dictionary = acrxClassDictionary();
    if (AcRxObject* existing = dictionary->at(name)) {
        return static_cast<AcRxClass*>(existing);
    }
    AcRxClass* cls =
        RxClassSide::make(name, parent ? parent->name() : nullptr, 0, nullptr, nullptr, nullptr);
    RxClassSide::setParent(*cls, parent);
    dictionary->atPut(name, cls);
    builtinClasses().push_back(cls);
    return cls;
}

bool hostIsBuiltinClass(const AcRxClass* cls) {
    const std::vector<const AcRxClass*>& classes = builtinClasses();
    return std::find(classes.begin(), classes.end(), cls) != classes.end();
}

AcRxDictionary* acrxSysRegistry() {
    static HostDictionary* const registry = [] {
        HostDictionary* made = new HostDictionary;
        made->atPut(ACRX_DYNAMIC_LINKER_OBJ, &hostDynamicLinker());
        made->atPut(ACRX_COMMAND_DOCK, &hostCommandStack());
        made->atPut(ACRX_EDITOR_OBJ, &hostEditor());
        made->atPut(ACRX_CLASS_DICTIONARY, acrxClassDictionary());
        return made;
    }();
    return registry;
}

namespace {
// Everything exists before the first module is loaded: a module's static
// initialisation already asks the registry for the editor.
struct RegistryAtLoad {
    RegistryAtLoad() {
        AcRxClass* classes[] = {
            AcRxObject::desc(),        AcRxClass::desc(),        AcRxDictionary::desc(),
            AcRxDynamicLinker::desc(), AcEdCommandStack::desc(), AcEdCommand::desc(),
            AcEditor::desc(),          AcRxEventReactor::desc(), AcEditorReactor::desc(),
        };
        (void)classes;
        acrxSysRegistry();
    }
} const registryAtLoad;
} // namespace
