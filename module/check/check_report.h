// What the check says: the lines of its report, of the list and of the move. Texts
// in the ANSI code page (Windows-1252), as the command line shows them.
#pragma once
#include "check/check_prompts.h"
#include "check/check_targets.h"
#include "check/model_space_tally.h"

#include <string>
#include <vector>

// The lines of [Objekte] entries that do not count.
std::string ObjectEntryIncomplete(const std::string& key, const std::string& value);
std::string ObjectEntryNamesNoType(const std::string& key, const std::string& value);
std::string ObjectEntryNamesNoCategory(const std::string& key, const std::string& value);
std::string ObjectEntryContradicts(const std::string& key, const std::string& value,
                                   const std::string& earlierKey, const std::string& earlierValue);

// "1 Objekt", "5 Objekte"; with dative "5 Objekten".
std::string Objects(int count, bool dative = false);

// Per chosen category: the line of a preset layer that cannot serve, then how many
// of its objects are not on it and where they lie. Then what of those cannot be
// moved, what lies hidden, and whether VonLayer is on.
void PrintReport(const std::vector<CheckTarget>& targets, const CheckTally& tally, bool byLayerLook,
                 const CategoryMask& chosen);

// Per chosen category, the objects that would move: handle, type (a text's first
// forty characters with it) and layer of at most twenty, then how many more.
void PrintMoveList(const std::vector<CheckTarget>& targets, const CheckTally& tally,
                   const CategoryMask& chosen);

struct CategoryMoved;
// The line of each chosen category with objects off its layer, after the move.
void PrintMoveResults(const std::vector<CheckTarget>& targets, const CheckTally& tally,
                      const CategoryMask& chosen, const std::vector<CategoryMoved>& outcomes);

// Why objects of a category stayed where they are, in the words of its line after
// the move ("auf gesperrten Layern", "Vorgabelayer gefroren" ...); empty when none
// stayed.
std::string StayReasons(const CheckTarget& target, const CategoryTally& counts, int stayedLocked,
                        int failed);

// The line of one category after the move.
void PrintMoveResult(const CheckTarget& target, const CategoryTally& counts, int moved,
                     int stayedLocked, int failed);
