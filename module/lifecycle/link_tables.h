// The module's record tables, gathered by the linker: each table is a section of
// its own whose parts are ordered by the text after '$'. The begin marker lies in
// part "a", the records in part "m", the end marker in part "z", so the records
// lie between the markers in whatever order the linker met their files.
#pragma once
#include "lifecycle/record_tables.h"

#define DORQ_CLASS_SECTION "DBXCUSTO"
#define DORQ_COMMAND_SECTION "ARXCOMMA"
#define DORQ_LISP_SECTION "ADSSYMBO"

// Places a slot (a const pointer, so the section is read-only) into part "a",
// "m" or "z" of a section.
#define DORQ_LINK_SLOT(sectionName, part) __attribute__((section(sectionName "$" part), used))

extern ClassRecord* const theClassTableBegin;
extern ClassRecord* const theClassTableEnd;
extern CommandRecord* const theCommandTableBegin;
extern CommandRecord* const theCommandTableEnd;
extern LispFunctionRecord* const theLispTableBegin;
extern LispFunctionRecord* const theLispTableEnd;

// The markers are separate objects to the compiler; only the linker puts them
// around the records. Hiding where the pointers come from keeps the optimiser from
// reasoning about the walk from one marker to the other.
template <class R> RecordTable<R> LinkedTable(R* const* begin, R* const* end) {
    __asm__("" : "+r"(begin));
    __asm__("" : "+r"(end));
    return {begin, end};
}

inline RecordTable<ClassRecord> ModuleClassTable() {
    return LinkedTable(&theClassTableBegin, &theClassTableEnd);
}
inline RecordTable<CommandRecord> ModuleCommandTable() {
    return LinkedTable(&theCommandTableBegin, &theCommandTableEnd);
}
inline RecordTable<LispFunctionRecord> ModuleLispTable() {
    return LinkedTable(&theLispTableBegin, &theLispTableEnd);
}

// One line per record: the record (writable, since a class record's flag changes)
// and its slot in the table's section.
#define DORQ_CLASS_ENTRY(tag, accessor, initialiser)                                               \
    static ClassRecord tag##Record = {accessor, initialiser, false};                               \
    DORQ_LINK_SLOT(DORQ_CLASS_SECTION, "m") ClassRecord* const tag##Slot = &tag##Record
#define DORQ_COMMAND_ENTRY(tag, group, global, local, flags, function, uiContext, localNameId,     \
                           descriptionId)                                                          \
    static CommandRecord tag##Record = {group,    global,    local,       flags,                   \
                                        function, uiContext, localNameId, descriptionId};          \
    DORQ_LINK_SLOT(DORQ_COMMAND_SECTION, "m") CommandRecord* const tag##Slot = &tag##Record
#define DORQ_LISP_ENTRY(tag, name, function, registerFunction, nameId)                             \
    static LispFunctionRecord tag##Record = {name, function, registerFunction, nameId};            \
    DORQ_LINK_SLOT(DORQ_LISP_SECTION, "m") LispFunctionRecord* const tag##Slot = &tag##Record
