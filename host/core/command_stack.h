// The host's command stack: the module's commands and the host's own (group "ACAD").
#pragma once
#include "inspect/host_view_core.h"
#include "hostapi/commands.h"

#include <memory>
#include <string>
#include <vector>

class HostCommand : public AcEdCommand {
public:
    const char* groupName() const override { return m_group.c_str(); }
    const char* globalName() const override { return m_global.c_str(); }
    const char* localName() const override { return m_local.c_str(); }
    Adesk::Int32 commandFlags() const override { return m_flags; }
    AcRxFunctionPtr functionAddr() const override { return m_function; }
    AcEdUIContext* UIContext() const override { return m_uiContext; }
    int functionCode() const override { return m_functionCode; }
    HINSTANCE resourceHandle() const override { return m_resourceHandle; }
    const char* description() const override { return m_description.c_str(); }

    std::string m_group;
    std::string m_global;
    std::string m_local;
    Adesk::Int32 m_flags = 0;
    AcRxFunctionPtr m_function = nullptr;
    AcEdUIContext* m_uiContext = nullptr;
    int m_functionCode = -1;
    HINSTANCE m_resourceHandle = nullptr;
    std::string m_description;
    // The host's own commands run this instead of m_function.
    HostBuiltinCommand m_builtin = nullptr;
    void* m_builtinContext = nullptr;
};

class HostCommandStack : public AcEdCommandStack {
public:
    Acad::ErrorStatus addCommand(const char* cmdGroupName, const char* cmdGlobalName,
                                 const char* cmdLocalName, Adesk::Int32 commandFlags,
                                 AcRxFunctionPtr functionAddr, AcEdUIContext* UIContext, int fcode,
                                 HINSTANCE hResourceHandle, AcEdCommand** cmdPtrRet) override;
    Acad::ErrorStatus removeCmd(const char* cmdGroupName, const char* cmdGlobalName) override;
    Acad::ErrorStatus setCommandDescription(const char* cmdGroupName, const char* cmdGlobalName,
                                            const char* description) override;
    Acad::ErrorStatus removeGroup(const char* groupName) override;
    AcEdCommand* lookupGlobalCmd(const char* globalName) override;
    AcEdCommand* lookupLocalCmd(const char* localName) override;
    AcEdCommand* lookupCmd(const char* name) override;

    Acad::ErrorStatus addBuiltin(const char* globalName, HostBuiltinCommand function, void* context,
                                 Adesk::Int32 flags);
    int countInGroup(const char* group) const;
    // The index-th command in the order of registration, or null.
    const HostCommand* at(size_t index) const;
    // Removes every command whose function lies in [begin, end) and returns their
    // global names: the commands of a module being freed.
    std::vector<std::string> dropCommandsOf(const void* begin, const void* end);

private:
    HostCommand* find(const char* name, bool global, bool local) const;

    using Commands = std::vector<std::unique_ptr<HostCommand>>;
    // The command of that group and global name (any case), or end.
    Commands::iterator findInGroup(const char* group, const char* global);

    Commands m_commands;
};

HostCommandStack& hostCommandStack();

// The group of the host's own commands.
#define HOST_BUILTIN_GROUP "ACAD"
