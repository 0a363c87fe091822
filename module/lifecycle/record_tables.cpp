#include "lifecycle/record_tables.h"

#include "hostapi/lisp.h"

namespace {

// The text of a string resource, cut to what the buffer holds. A failed load
// leaves the empty text rather than whatever the buffer held before.
const char* LoadResourceName(HINSTANCE moduleInstance, Adesk::UInt32 id,
                             char (&buffer)[kResourceNameBufferSize]) {
    buffer[0] = '\0';
    LoadStringA(moduleInstance, id, buffer, kResourceNameBufferSize);
    return buffer;
}

// Calls f(record, name, code) for each record in table order; a record's code is
// its number among the records, and a null name comes from the string resources.
template <class F>
void ForEachLispName(const RecordTable<LispFunctionRecord>& table, HINSTANCE moduleInstance, F f) {
    int code = 0;
    table.ForEach([&](LispFunctionRecord& record) {
        // The buffer lasts for one visit, so f must not keep the name pointer beyond its call.
        char buffer[kResourceNameBufferSize];
        const char* name =
            record.name ? record.name : LoadResourceName(moduleInstance, record.nameId, buffer);
        f(record, name, code);
        ++code;
    });
}

// Works depth first: registered records whose class has this one as parent go before the class
// itself is deleted. With B derived from A and C from B, starting at A deletes C, then B, then A.
// Each flag is cleared on the way, so the caller's walk passes over records already handled here.
void UnregisterClassRecord(const RecordTable<ClassRecord>& table, ClassRecord& record) {
    AcRxClass* cls = record.classAccessor();
    if (cls) {
        table.ForEach([&](ClassRecord& other) {
            if (&other == &record || !other.registered) {
                return;
            }
            AcRxClass* otherClass = other.classAccessor();
            if (otherClass && otherClass->myParent() == cls) {
                UnregisterClassRecord(table, other);
            }
        });
        deleteAcRxClass(cls);
    }
    record.registered = false;
}

} // namespace

int RegisterClassRecords(const RecordTable<ClassRecord>& table) {
    int records = 0;
    int registered = 0;
    table.ForEach([&](ClassRecord& record) {
        record.registered = record.classInitialiser();
        registered += record.registered ? 1 : 0;
        ++records;
    });
    if (records >= 1) {
        acrxBuildClassHierarchy();
    }
    return registered;
}

void UnregisterClassRecords(const RecordTable<ClassRecord>& table) {
    table.ForEach([&](ClassRecord& record) {
        if (record.registered) {
            UnregisterClassRecord(table, record);
        }
    });
}

void AddCommandRecords(const RecordTable<CommandRecord>& table, HINSTANCE moduleInstance) {
    table.ForEach([&](CommandRecord& record) {
        char buffer[kResourceNameBufferSize];
        const char* localName = record.localName;
        if (!localName) {
            localName = LoadResourceName(moduleInstance, record.localNameId, buffer);
        }
        // A session command runs in the host's application context, which has no
        // business with this module's resources.
        HINSTANCE resources = (record.flags & ACRX_CMD_SESSION) ? nullptr : moduleInstance;
        if (AcEdCommandStack* stack = acrxSysRegistryEntry<AcEdCommandStack>(ACRX_COMMAND_DOCK)) {
            stack->addCommand(record.groupName, record.globalName, localName, record.flags,
                              record.function, record.uiContext, -1, resources, nullptr);
            char description[kDescriptionBufferSize] = "";
            if (record.descriptionId != kNoStringResource &&
                LoadStringA(moduleInstance, record.descriptionId, description,
                            kDescriptionBufferSize) > 0) {
                stack->setCommandDescription(record.groupName, record.globalName, description);
            }
        }
    });
}

void RemoveCommandRecords(const RecordTable<CommandRecord>& table) {
    table.ForEach([&](CommandRecord& record) {
        if (AcEdCommandStack* stack = acrxSysRegistryEntry<AcEdCommandStack>(ACRX_COMMAND_DOCK)) {
            // The group and global name identify the command, so no local name has to be loaded
            // again.
            stack->removeCmd(record.groupName, record.globalName);
        }
    });
}

void DefineLispFunctions(const RecordTable<LispFunctionRecord>& table, HINSTANCE moduleInstance) {
    ForEachLispName(table, moduleInstance,
                    [](LispFunctionRecord& record, const char* name, int code) {
                        acedDefun(name, static_cast<short>(code));
                        if (record.registerFunction) {
                            acedRegFunc(record.function, code);
                        }
                    });
}

void UndefineLispFunctions(const RecordTable<LispFunctionRecord>& table, HINSTANCE moduleInstance) {
    ForEachLispName(table, moduleInstance, [](LispFunctionRecord&, const char* name, int code) {
        acedUndef(name, static_cast<short>(code));
    });
}

// Counts as ForEachLispName does, so a code leads back to the record it was given for. The counter
// also advances past a record without a function: with three records, code 2 calls the third even
// when the second has none. A code outside the table calls nothing.
void InvokeLispFunction(const RecordTable<LispFunctionRecord>& table) {
    const int wanted = acedGetFunCode();
    int code = 0;
    table.ForEach([&](LispFunctionRecord& record) {
        if (code == wanted && record.function) {
            record.function();
        }
        ++code;
    });
}
