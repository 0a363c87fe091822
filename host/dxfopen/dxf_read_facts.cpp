/*
 * Answers questions about a read drawing without changing it or keeping any state. The name rules
 * underlie the search for the blocks of model and paper space, which in turn decides what
 * dxfAddedSections reports. dxfHoldsWhatIsAdded builds on that report to tell whether a save has a
 * place for its additions, while dxfUpgradable checks the objects one by one for handles and known
 * classes. The handle functions find where new handles may start and whether enough room is left
 * above.
 */
#include "dxfopen/dxf_read_facts.h"
#include "dxfopen/dxf_r12_classes.h"
#include "dxfread/dxf_group_codes.h"

#include <limits.h>
#include <stdlib.h>
#include <string.h>
#include <vector>
#include <windows.h>

const char kDxfModelSpace[] = "*Model_Space";
const char kDxfPaperSpace[] = "*Paper_Space";
const char kDxfFirstWrittenRelease[] = "AC1015";

// lstrcmpiA compares by the user's locale and takes the bytes as text of the ANSI code page.
bool dxfSameName(const std::string& a, const char* b) {
    return lstrcmpiA(a.c_str(), b) == 0;
}

// Works in place on its own copy, so the caller's text is untouched; an empty text comes back
// empty.
std::string dxfUpper(std::string text) {
    CharUpperBuffA(&text[0], DWORD(text.size()));
    return text;
}

// Reads up to the first character that is no hex digit: 0 when there is none to read, ULLONG_MAX
// when the value is too large.
unsigned long long dxfHexValue(const char* text) {
    return strtoull(text, nullptr, 16);
}

// An object without a handle counts as 0, so the result is 0 for a file without any.
unsigned long long dxfHighestHandle(const DxfReadDocument& document) {
    unsigned long long highest = 0;
    for (const DxfObject& object : document.objects()) {
        unsigned long long handle = document.handle(object);
        highest = handle > highest ? handle : highest;
    }
    return highest;
}

// The handle of the model space's block record, 0 when the file has none.
unsigned long long dxfModelSpaceRecord(const DxfReadDocument& document) {
    for (uint32_t i : document.tableRecords("BLOCK_RECORD")) {
        if (dxfSameName(document.name(document.objects()[i]), kDxfModelSpace)) {
            return document.handle(document.objects()[i]);
        }
    }
    return 0;
}

bool isDxfModelSpaceBlock(const std::string& name) {
    return dxfSameName(name, kDxfModelSpace) || dxfSameName(name, "$Model_Space");
}
bool isDxfPaperSpaceBlock(const std::string& name) {
    return dxfSameName(name, kDxfPaperSpace) || dxfSameName(name, "$Paper_Space");
}
// Also evens out the case: *MODEL_SPACE and $Model_Space both give *Model_Space. Other names come
// back unchanged.
std::string dxfBlockNameOf2000(const std::string& name) {
    return isDxfModelSpaceBlock(name)   ? kDxfModelSpace
           : isDxfPaperSpaceBlock(name) ? kDxfPaperSpace
                                        : name;
}

bool isDxfBeforeRelease2000(const DxfReadDocument& document) {
    // Comparing as text works because the release codes are equally long: AC1009 sorts before
    // AC1015. An empty release sorts before it too and counts as older.
    return document.release().compare(kDxfFirstWrittenRelease) < 0;
}

int dxfFlagsOf(const DxfReadDocument& document, const DxfObject& object) {
    uint32_t group = document.findGroup(object, 70);
    // atoi skips the blanks that numbers in a DXF file are often padded with.
    return group == kDxfNoGroup ? 0 : atoi(document.groups()[group].text);
}

// Whether a release 12 file can be written as one of release 2000: every record
// and entity has a handle and is of a kind whose classes are known, and the file
// has the blocks of model and paper space.
bool dxfUpgradable(const DxfReadDocument& document) {
    for (const DxfTable& table : document.tables()) {
        // The conversion writes each table's head anew from the one read.
        if (table.tableObject == kDxfNoObject) {
            return false;
        }
        for (uint32_t i = table.firstRecord; i < table.firstRecord + table.recordCount; ++i) {
            const DxfObject& record = document.objects()[i];
            // The upgrade copies a record's handle and names its class, and makes up neither, so
            // both must be there.
            if (!document.handle(record) || !dxfR12RecordClass(document.type(record))) {
                return false;
            }
        }
    }
    bool model = false, paper = false;
    // Only filled because dxfR12EntityClasses needs a place for its result; what counts here is
    // whether it knows the type.
    std::vector<DxfSubclass> classes;
    auto known = [&](uint32_t first, uint32_t count) {
        for (uint32_t i = first; i < first + count; ++i) {
            const DxfObject& entity = document.objects()[i];
            if (!document.handle(entity) ||
                !dxfR12EntityClasses(document.type(entity), dxfFlagsOf(document, entity),
                                     classes)) {
                return false;
            }
        }
        return true;
    };
    for (const DxfBlock& block : document.blocks()) {
        const DxfObject& begin = document.objects()[block.blockObject];
        const std::string name = document.name(begin);
        model = model || isDxfModelSpaceBlock(name);
        paper = paper || isDxfPaperSpaceBlock(name);
        // The block's start and end need only handles, since writeEntity gives them fixed classes;
        // the entities between them must also be of known types.
        if (!document.handle(begin) || !document.handle(document.objects()[block.endObject]) ||
            !known(block.firstEntity, block.entityCount)) {
            return false;
        }
    }
    // Both or neither: a file without either gets the blocks of model and paper
    // space (dxfAddedSections).
    return model == paper && known(document.entities().first, document.entities().count);
}

// The highest number n of the file's blocks *D<n> and *X<n>, whose names the new
// blocks must not take.
int dxfBlockNumbersTaken(const DxfReadDocument& document) {
    // Blocks *D3, *X17 and *U40 give 17: both letters share one count and others are passed over.
    // 0 when there are no such blocks.
    int taken = 0;
    for (const DxfBlock& block : document.blocks()) {
        std::string name = document.name(document.objects()[block.blockObject]);
        // A shorter name has no room for the star, the letter and a digit.
        if (name.size() < 3 || name[0] != '*' ||
            (toupper((unsigned char)name[1]) != 'D' && toupper((unsigned char)name[1]) != 'X')) {
            continue;
        }
        char* end = nullptr;
        long number = strtol(name.c_str() + 2, &end, 10);
        // The number must run to the end of the name, so *D12A is passed over. long has 32 bits on
        // Windows and strtol gives 0x7FFFFFFF on overflow, which the last test leaves out.
        if (*end == '\0' && number > taken && number < 0x7FFFFFFF) {
            taken = int(number);
        }
    }
    return taken;
}

// With 0x2F as the highest handle, a seed of 40 gives 0x40, but a seed of 20 gives 0x30, since it
// lies below handles in use.
unsigned long long dxfFirstHandleAfterFile(const DxfReadDocument& document) {
    const unsigned long long highest = dxfHighestHandle(document);
    // Adding 1 to ULLONG_MAX would wrap to 0 and start again among the file's own handles.
    const unsigned long long above = highest == ULLONG_MAX ? highest : highest + 1;
    const std::string seedText = document.headerText("$HANDSEED");
    unsigned long long seed = 0;
    // A seed that is missing or can't be read counts as 0, so the highest handle alone decides.
    if (!parseDxfHandle(seedText.data(), seedText.size(), seed)) {
        seed = 0;
    }
    return seed > above ? seed : above;
}

bool dxfHandlesFitWriter(const DxfReadDocument& document) {
    // A file holding the last handle of 64 bits gets ULLONG_MAX as its first, which lies past the
    // limit and is refused here.
    return dxfFirstHandleAfterFile(document) <= kDxfHighestFileHandle;
}

bool dxfHoldsWhatIsAdded(const DxfReadDocument& document, bool beforeRelease2000) {
    const DxfAddedSections sections = dxfAddedSections(document);
    const bool headerAdded = sections.header;
    // ENTITIES is required of either kind of file, as dxfAddedSections has no such section to add.
    if (!document.section("ENTITIES") ||
        (!beforeRelease2000 && ((!document.section("HEADER") && !headerAdded) ||
                                !document.section("TABLES") || !document.section("BLOCKS")))) {
        return false;
    }
    for (const char* table : {"LAYER", "LTYPE", "APPID", "BLOCK_RECORD"}) {
        // An older file may lack these two tables even when it has a TABLES section; LAYER and
        // LTYPE may be missing only when the whole section is added.
        const bool added = beforeRelease2000 &&
                           (strcmp(table, "BLOCK_RECORD") == 0 || strcmp(table, "APPID") == 0);
        if (!document.table(table) && !added && !sections.tables) {
            return false;
        }
    }
    // From release 2000 on, a header that is present must hold $ACADVER; one that is added brings
    // its release along.
    return beforeRelease2000 || headerAdded || document.headerVariable("$ACADVER") != nullptr;
}

DxfAddedSections dxfAddedSections(const DxfReadDocument& document) {
    DxfAddedSections added;
    // Set before the release is looked at, because a later file may get a header too.
    added.header = !document.section("HEADER");
    if (!isDxfBeforeRelease2000(document)) {
        // Of release 2000 or later, the release taken from what the file holds.
        return added;
    }
    added.tables = !document.section("TABLES");
    added.blocks = !document.section("BLOCKS");
    // Only for a TABLES section the file already has; an added section brings its own table of
    // applications.
    added.appIds = !added.tables && !document.table("APPID");
    bool layout = false;
    for (const DxfBlock& block : document.blocks()) {
        const std::string name = document.name(document.objects()[block.blockObject]);
        // One of the two blocks is enough to count as having a layout. A file with just one is not
        // given the other, and dxfUpgradable refuses it.
        layout = layout || isDxfModelSpaceBlock(name) || isDxfPaperSpaceBlock(name);
    }
    // Never set together with blocks, so the two spaces are not added twice.
    added.layoutBlocks = !added.blocks && !layout;
    return added;
}

// Asks for all four sections, where dxfHoldsWhatIsAdded makes do with ENTITIES among them for an
// older file.
bool dxfHoldsOwnSections(const DxfReadDocument& document) {
    for (const char* section : {"HEADER", "TABLES", "BLOCKS", "ENTITIES"}) {
        if (!document.section(section)) {
            return false;
        }
    }
    return true;
}
