#include "core/command_stack.h"
#include "core/arx_command.h"
#include "core/classes.h"
#include "core/names.h"

#include <algorithm>

AcRxClass* AcEdCommand::desc() {
    // The static registers the class on the first call only. The parent's desc() is an argument,
    // so the parent has its class object before this one is registered.
    static AcRxClass* const cls = hostRegisterBuiltinClass("AcEdCommand", AcRxObject::desc());
    return cls;
}

AcRxClass* AcEdCommand::isA() const {
    return desc();
}

AcRxClass* AcEdCommandStack::desc() {
    static AcRxClass* const cls = hostRegisterBuiltinClass("AcEdCommandStack", AcRxObject::desc());
    return cls;
}

AcRxClass* AcEdCommandStack::isA() const {
    return desc();
}

HostCommandStack& hostCommandStack() {
    // Lives as long as the process (see the registry).
    static HostCommandStack* const stack = [] {
        HostCommandStack* made = new HostCommandStack;
        // Registration goes through made, because a call to hostCommandStack() from here would
        // re-enter the initialisation of its own static.
        registerArxCommand(*made);
        return made;
    }();
    return *stack;
}

namespace {
bool isBlank(const char* text) {
    return !text || !*text;
}
} // namespace

Acad::ErrorStatus HostCommandStack::addCommand(const char* cmdGroupName, const char* cmdGlobalName,
                                               const char* cmdLocalName, Adesk::Int32 commandFlags,
                                               AcRxFunctionPtr functionAddr,
                                               AcEdUIContext* UIContext, int fcode,
                                               HINSTANCE hResourceHandle, AcEdCommand** cmdPtrRet) {
    if (cmdPtrRet) {
        *cmdPtrRet = nullptr;
    }
    if (isBlank(cmdGroupName) || isBlank(cmdGlobalName) || !functionAddr) {
        return Acad::eInvalidInput;
    }
    if (findInGroup(cmdGroupName, cmdGlobalName) != m_commands.end()) {
        return Acad::eDuplicateKey;
    }
    auto command = std::make_unique<HostCommand>();
    command->m_group = cmdGroupName;
    command->m_global = cmdGlobalName;
    command->m_local = isBlank(cmdLocalName) ? cmdGlobalName : cmdLocalName;
    command->m_flags = commandFlags;
    command->m_function = functionAddr;
    command->m_uiContext = UIContext;
    command->m_functionCode = fcode;
    command->m_resourceHandle = hResourceHandle;
    if (cmdPtrRet) {
        *cmdPtrRet = command.get();
    }
    m_commands.push_back(std::move(command));
    return Acad::eOk;
}

// Leaves m_function null and sets m_builtin instead. describe() picks the address to report by
// this, and dropCommandsOf() passes such commands over.
Acad::ErrorStatus HostCommandStack::addBuiltin(const char* globalName, HostBuiltinCommand function,
                                               void* context, Adesk::Int32 flags) {
    if (isBlank(globalName) || !function) {
        return Acad::eInvalidInput;
    }
    for (const auto& command : m_commands) {
        if (command->m_group == HOST_BUILTIN_GROUP &&
            sameNameNoCase(command->m_global.c_str(), globalName)) {
            return Acad::eDuplicateKey;
        }
    }
    auto command = std::make_unique<HostCommand>();
    command->m_group = HOST_BUILTIN_GROUP;
    command->m_global = globalName;
    command->m_local = globalName;
    command->m_flags = flags;
    command->m_builtin = function;
    command->m_builtinContext = context;
    m_commands.push_back(std::move(command));
    return Acad::eOk;
}

HostCommandStack::Commands::iterator HostCommandStack::findInGroup(const char* group,
                                                                   const char* global) {
    return std::find_if(m_commands.begin(), m_commands.end(),
                        [group, global](const std::unique_ptr<HostCommand>& command) {
                            return sameNameNoCase(command->m_group.c_str(), group) &&
                                   sameNameNoCase(command->m_global.c_str(), global);
                        });
}

Acad::ErrorStatus HostCommandStack::removeCmd(const char* cmdGroupName, const char* cmdGlobalName) {
    const auto it = findInGroup(cmdGroupName, cmdGlobalName);
    if (it == m_commands.end()) {
        return Acad::eKeyNotFound;
    }
    m_commands.erase(it);
    return Acad::eOk;
}

Acad::ErrorStatus HostCommandStack::setCommandDescription(const char* cmdGroupName,
                                                          const char* cmdGlobalName,
                                                          const char* description) {
    if (!description) {
        return Acad::eInvalidInput;
    }
    const auto it = findInGroup(cmdGroupName, cmdGlobalName);
    if (it == m_commands.end()) {
        return Acad::eKeyNotFound;
    }
    (*it)->m_description = description;
    return Acad::eOk;
}

Acad::ErrorStatus HostCommandStack::removeGroup(const char* groupName) {
    auto inGroup = [groupName](const std::unique_ptr<HostCommand>& command) {
        return sameNameNoCase(command->m_group.c_str(), groupName);
    };
    // The commands to keep move to the front in their old order; if first is the end, none matched
    // and the list is unchanged.
    auto first = std::remove_if(m_commands.begin(), m_commands.end(), inGroup);
    if (first == m_commands.end()) {
        return Acad::eKeyNotFound;
    }
    m_commands.erase(first, m_commands.end());
    return Acad::eOk;
}

// Makes two passes, so a global match beats a newer local one. With LINE (local LINIE) registered
// first and FOO (local LINE) second, lookupCmd("line") returns the first command and
// lookupLocalCmd("line") the second.
HostCommand* HostCommandStack::find(const char* name, bool global, bool local) const {
    if (isBlank(name)) {
        return nullptr;
    }
    std::string wanted = upperName(name);
    // The newest registration wins, so an application's command stands before a
    // host command of the same name.
    for (auto it = m_commands.rbegin(); it != m_commands.rend(); ++it) {
        if (global && upperName((*it)->m_global.c_str()) == wanted) {
            return it->get();
        }
    }
    for (auto it = m_commands.rbegin(); it != m_commands.rend(); ++it) {
        if (local && upperName((*it)->m_local.c_str()) == wanted) {
            return it->get();
        }
    }
    return nullptr;
}

AcEdCommand* HostCommandStack::lookupGlobalCmd(const char* globalName) {
    return find(globalName, true, false);
}

AcEdCommand* HostCommandStack::lookupLocalCmd(const char* localName) {
    return find(localName, false, true);
}

AcEdCommand* HostCommandStack::lookupCmd(const char* name) {
    return find(name, true, true);
}

int HostCommandStack::countInGroup(const char* group) const {
    return static_cast<int>(std::count_if(
        m_commands.begin(), m_commands.end(), [group](const std::unique_ptr<HostCommand>& command) {
            return sameNameNoCase(command->m_group.c_str(), group);
        }));
}

// Goes by the function's address, not by group or name. For the range 0x1000 to 0x2000, a function
// at 0x1000 is dropped and one at 0x2000 stays.
std::vector<std::string> HostCommandStack::dropCommandsOf(const void* begin, const void* end) {
    std::vector<std::string> dropped;
    for (auto it = m_commands.begin(); it != m_commands.end();) {
        const void* code = reinterpret_cast<const void*>((*it)->m_function);
        if (code && code >= begin && code < end) {
            // The name is copied first, since erase destroys the command. erase returns the next
            // position, so the loop must not advance in this branch.
            dropped.push_back((*it)->m_global);
            it = m_commands.erase(it);
        } else {
            ++it;
        }
    }
    return dropped;
}

namespace {
void describe(const HostCommand& command, HostCommandInfo& info) {
    info = HostCommandInfo();
    lstrcpynA(info.group, command.groupName(), sizeof info.group);
    lstrcpynA(info.globalName, command.globalName(), sizeof info.globalName);
    lstrcpynA(info.localName, command.localName(), sizeof info.localName);
    info.flags = command.commandFlags();
    info.function = command.m_builtin ? reinterpret_cast<void*>(command.m_builtin)
                                      : reinterpret_cast<void*>(command.m_function);
    info.functionCode = command.functionCode();
    info.resourceHandle = command.resourceHandle();
    lstrcpynA(info.description, command.description(), sizeof info.description);
}
} // namespace

const HostCommand* HostCommandStack::at(size_t index) const {
    return index < m_commands.size() ? m_commands[index].get() : nullptr;
}

bool hostFindCommand(const char* name, HostCommandInfo* info) {
    AcEdCommand* found = hostCommandStack().lookupCmd(name);
    if (!found) {
        return false;
    }
    if (info) {
        // The cast holds because addCommand() and addBuiltin() put nothing but HostCommand objects
        // in the list. With a null info the call just tells whether the name is known.
        describe(*static_cast<const HostCommand*>(found), *info);
    }
    return true;
}

bool hostCommandAt(int index, HostCommandInfo* info) {
    // A negative index is turned away before the cast to an unsigned type. at() gives null past
    // the end, so a caller can count up from 0 until the result is false.
    const HostCommand* command = index < 0 ? nullptr : hostCommandStack().at(size_t(index));
    if (!command) {
        return false;
    }
    if (info) {
        describe(*command, *info);
    }
    return true;
}

int hostCommandCountInGroup(const char* group) {
    return hostCommandStack().countInGroup(group);
}

void hostAddBuiltinCommand(const char* globalName, HostBuiltinCommand function, void* context,
                           Adesk::Int32 flags) {
    hostCommandStack().addBuiltin(globalName, function, context, flags);
}
