// The module's record tables: the markers that bound each section and the slots
// of the module's own records.
#include "lifecycle/command_descriptions.h"
#include "lifecycle/link_tables.h"
#include "commands/command_names.h"
#include "reactor/dorq_command_reactor.h"
#include "dialog/layervorgabe_command.h"
#include "cmdline/layervorgabe_cmdline_command.h"
#include "check/layervorgabe_pruefen_command.h"
#include "folder/layervorgabe_ordner_command.h"

DORQ_LINK_SLOT(DORQ_CLASS_SECTION, "a") ClassRecord* const theClassTableBegin = nullptr;
DORQ_LINK_SLOT(DORQ_CLASS_SECTION, "z") ClassRecord* const theClassTableEnd = nullptr;
DORQ_LINK_SLOT(DORQ_COMMAND_SECTION, "a") CommandRecord* const theCommandTableBegin = nullptr;
DORQ_LINK_SLOT(DORQ_COMMAND_SECTION, "z") CommandRecord* const theCommandTableEnd = nullptr;
DORQ_LINK_SLOT(DORQ_LISP_SECTION, "a") LispFunctionRecord* const theLispTableBegin = nullptr;
DORQ_LINK_SLOT(DORQ_LISP_SECTION, "z") LispFunctionRecord* const theLispTableEnd = nullptr;

// The commands give their local name as text, so no string resource is read for
// it; their descriptions come from the string resources.
DORQ_CLASS_ENTRY(theReactorClass, &DorqCommandReactor::desc, &DorqCommandReactor::InitRuntimeClass);

DORQ_COMMAND_ENTRY(theLayervorgabe, "Dorqmorvane", kLayervorgabeCommandName,
                   kLayervorgabeCommandName, ACRX_CMD_TRANSPARENT, &LayervorgabeCommand, nullptr,
                   kNoStringResource, IDS_LAYERVORGABE_DESCRIPTION);
DORQ_COMMAND_ENTRY(theLayervorgabeCmdline, "Dorqmorvane", kLayervorgabeCmdlineCommandName,
                   kLayervorgabeCmdlineCommandName, ACRX_CMD_TRANSPARENT,
                   &LayervorgabeCmdlineCommand, nullptr, kNoStringResource,
                   IDS_LAYERVORGABE_CMDLINE_DESCRIPTION);
// Not transparent: it changes the drawing, which no other command may be at work on.
DORQ_COMMAND_ENTRY(theLayervorgabePruefen, "Dorqmorvane", kLayervorgabePruefenCommandName,
                   kLayervorgabePruefenCommandName, ACRX_CMD_MODAL, &LayervorgabePruefenCommand,
                   nullptr, kNoStringResource, IDS_LAYERVORGABE_PRUEFEN_DESCRIPTION);
DORQ_COMMAND_ENTRY(theLayervorgabePruefenCmdline, "Dorqmorvane",
                   kLayervorgabePruefenCmdlineCommandName, kLayervorgabePruefenCmdlineCommandName,
                   ACRX_CMD_MODAL, &LayervorgabePruefenCmdlineCommand, nullptr, kNoStringResource,
                   IDS_LAYERVORGABE_PRUEFEN_CMDLINE_DESCRIPTION);
DORQ_COMMAND_ENTRY(theLayervorgabeOrdner, "Dorqmorvane", kLayervorgabeOrdnerCommandName,
                   kLayervorgabeOrdnerCommandName, ACRX_CMD_MODAL, &LayervorgabeOrdnerCommand,
                   nullptr, kNoStringResource, IDS_LAYERVORGABE_ORDNER_DESCRIPTION);

// The module defines no LISP functions.
