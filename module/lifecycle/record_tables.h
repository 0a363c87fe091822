// The records of what the module registers with the host, the tables that hold
// them and the operations on those tables. A table is a run of pointer slots
// between two marker slots; empty slots are skipped. The operations take the
// table they work on, so the module's link-time tables and a table built by hand
// are treated alike.
#pragma once
#include "hostapi/commands.h"
#include "hostapi/rxclass.h"

// A record's resource id that names no string.
constexpr Adesk::UInt32 kNoStringResource = 0xffffffffu;

struct CommandRecord {
    const char* groupName;
    const char* globalName;
    const char* localName; // null: taken from the string resource localNameId
    Adesk::Int32 flags;
    AcRxFunctionPtr function;
    AcEdUIContext* uiContext;
    Adesk::UInt32 localNameId;
    // The string resource with the line the host's command list shows for the
    // command; kNoStringResource for none.
    Adesk::UInt32 descriptionId = kNoStringResource;
};

struct ClassRecord {
    AcRxClass* (*classAccessor)();
    // True when the class is registered as this module's own afterwards; false
    // when the host refused it or a class of that name belongs to someone else.
    bool (*classInitialiser)();
    // Set only for a class the module registered itself: the unload removes
    // nothing else.
    bool registered;
};

struct LispFunctionRecord {
    const char* name; // null: taken from the string resource nameId
    int (*function)();
    bool registerFunction;
    Adesk::UInt32 nameId;
};

// first and last point at the two marker slots; the records lie strictly between.
template <class R> struct RecordTable {
    R* const* first;
    R* const* last;

    template <class F> void ForEach(F&& visit) const {
        if (!first || !last) {
            return;
        }
        for (R* const* slot = first + 1; slot < last; ++slot) {
            if (*slot) {
                visit(**slot);
            }
        }
    }
};

// Names read from string resources arrive in a buffer of this size, so that at
// most one character less than this and the terminator are kept.
constexpr int kResourceNameBufferSize = 132;
// The same for a command's description.
constexpr int kDescriptionBufferSize = 256;

// Calls each record's initialiser and marks the record registered when the
// initialiser registered its class; builds the class tree once after the last
// record, and not at all for a table without records. Returns the count of
// records registered.
int RegisterClassRecords(const RecordTable<ClassRecord>& table);
// Removes each registered class, the classes derived from it first.
void UnregisterClassRecords(const RecordTable<ClassRecord>& table);

// Registers each command and gives the host its description, read from the
// module's string resources.
void AddCommandRecords(const RecordTable<CommandRecord>& table, HINSTANCE moduleInstance);
void RemoveCommandRecords(const RecordTable<CommandRecord>& table);

// Each LISP record is numbered by its place among the records met (empty slots
// take no number); that number is its function code with the host.
void DefineLispFunctions(const RecordTable<LispFunctionRecord>& table, HINSTANCE moduleInstance);
void UndefineLispFunctions(const RecordTable<LispFunctionRecord>& table, HINSTANCE moduleInstance);
void InvokeLispFunction(const RecordTable<LispFunctionRecord>& table);
