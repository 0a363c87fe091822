// What the write-back asks of a read file beyond its objects: its release, its
// handles, the records and blocks of model and paper space, the block names it
// takes, and the small rules of names and numbers the format has.
#pragma once
#include "dxfcodes/dxf_record_codes.h"
#include "dxfread/dxf_read_document.h"

#include <string>

extern const char kDxfModelSpace[];
extern const char kDxfPaperSpace[];
// The release the host writes, and the first one it writes back as it was read.
extern const char kDxfFirstWrittenRelease[];

// Names compared as the format does, without regard to case.
bool dxfSameName(const std::string& a, const char* b);
std::string dxfUpper(std::string text);
unsigned long long dxfHexValue(const char* text);

unsigned long long dxfHighestHandle(const DxfReadDocument& document);
// The first handle the host gives after the file's own, at OPEN and when it writes
// the file back: above every handle the file holds and from its $HANDSEED on. It
// never wraps around: a file that holds the last handle of 64 bits gives that one.
unsigned long long dxfFirstHandleAfterFile(const DxfReadDocument& document);
// The host writes handles of 64 bits, as the format has them, and what a drawing
// adds needs room above the file's (a host of 32 bits never holds 2^32 objects); a
// file whose first handle after its own lies past this is not written back, rather
// than wrap around or give a handle twice.
const unsigned long long kDxfHighestFileHandle = 0xFFFFFFFF00000000ull;
// Whether the file's handles can be continued within what the host writes.
bool dxfHandlesFitWriter(const DxfReadDocument& document);
// The handle of the model space's block record, 0 when the file has none.
unsigned long long dxfModelSpaceRecord(const DxfReadDocument& document);
// A release 12 file names the layouts' blocks $Model_Space and $Paper_Space; release
// 2000 *Model_Space and *Paper_Space.
bool isDxfModelSpaceBlock(const std::string& name);
bool isDxfPaperSpaceBlock(const std::string& name);
std::string dxfBlockNameOf2000(const std::string& name);
// Whether the file is of a release before 2000, which is written as one of 2000.
bool isDxfBeforeRelease2000(const DxfReadDocument& document);
// Whether a file of release 12 has the sections its own form is written in; one
// without them (its ENTITIES alone, as many programs write) is written as release
// 2000 with what a reader needs added around it.
bool dxfHoldsOwnSections(const DxfReadDocument& document);
// Whether such a file can be: every record and entity has a handle and is of a kind
// whose classes are known (dxf_r12_classes.h), and the file has the blocks of
// model and paper space.
bool dxfUpgradable(const DxfReadDocument& document);
// Whether the file has the places of all that a drawing may add to it: its release
// in the header, the sections of tables, blocks and entities, the tables of layers,
// linetypes and applications, and from release 2000 on that of block records. A
// file before release 2000 (of release 12, or without $ACADVER, as programs write
// a file of its entities alone) may lack the header, the tables and the blocks:
// it is written as one of release 2000 with those added (dxfAddedSections).
bool dxfHoldsWhatIsAdded(const DxfReadDocument& document, bool beforeRelease2000);
// The sections a save adds to a file before release 2000 that has none of the kind
// (and the header alone to one of 2000 or later without it, DxfReadDocument::release):
// the header with its release and handle seed, the tables every reader needs with
// the drawing's layers and linetypes, the blocks of model and paper space.
// Of sections the file has: the table of applications (appIds), and the blocks of
// model and paper space when it has neither (layoutBlocks).
struct DxfAddedSections {
    bool header = false;
    bool tables = false;
    bool blocks = false;
    bool appIds = false;
    bool layoutBlocks = false;
};
DxfAddedSections dxfAddedSections(const DxfReadDocument& document);
// The object's group 70, 0 when it has none.
int dxfFlagsOf(const DxfReadDocument& document, const DxfObject& object);
// The highest number n of the file's blocks *D<n> and *X<n>, whose names new
// blocks must not take.
int dxfBlockNumbersTaken(const DxfReadDocument& document);
