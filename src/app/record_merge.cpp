/*
 * Joins two record lists into one entry per level: the file's levels first, in their order, then
 * those found only in the program's own list.
 */
#include "app/record_merge.h"

#include <algorithm>

namespace {

const RecordEntry *Find(const std::vector<RecordEntry> &entries, const std::string &level)
{
    for (const RecordEntry &e : entries)
        if (e.level == level)
            return &e;
    return nullptr;
}

}  // namespace

std::vector<RecordEntry> MergeRecords(const std::vector<RecordEntry> &inFile, const std::vector<RecordEntry> &own,
                                      const std::vector<std::string> &fresh)
{
    std::vector<RecordEntry> merged;
    for (const RecordEntry &theirs : inFile) {
        // A file written by hand may name a level twice: its first line holds.
        if (Find(merged, theirs.level))
            continue;
        const RecordEntry *mine = Find(own, theirs.level);
        if (!mine) {
            merged.push_back(theirs);
        } else if (mine->file == theirs.file) {
            // On equal counts the own entry wins.
            merged.push_back(mine->moves <= theirs.moves ? *mine : theirs);
        } else {
            // Move counts are not compared once the file fields differ: an own 30 replaces 20 if
            // fresh names the level, otherwise 20 stays.
            const bool mineIsFresh = std::find(fresh.begin(), fresh.end(), mine->level) != fresh.end();
            merged.push_back(mineIsFresh ? *mine : theirs);
        }
    }
    // Looking in merged also drops a level repeated within own.
    for (const RecordEntry &mine : own)
        if (!Find(merged, mine.level))
            merged.push_back(mine);
    return merged;
}
