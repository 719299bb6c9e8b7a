// The records of "./records.dat" as plain data, and how two copies of the
// game running in one folder (a second window, a page open in two tabs) share
// the file: a save joins what this copy holds with what the file holds just
// before it is written, so that neither copy erases the other's records.
// Nothing here reads or writes a file.
#pragma once
#include <string>
#include <vector>

struct RecordEntry {
    std::string level;  // "rotating/tutorial/1"
    int moves;
    std::string file;   // the level file's hash, 16 hex digits; empty when the line names none
};

// What a save writes, from the file's entries as they are now (`inFile`, its
// damaged lines already passed over), this copy's (`own`) and the levels
// whose entry this copy set since it last wrote the file (`fresh`):
// - a level only one side holds keeps that entry: a record another copy
//   saved meanwhile stays, and one of this copy's that the file has lost
//   (a damaged line) comes back;
// - a level both hold for the same level file (the same hash, or none on
//   both) keeps the fewer moves;
// - a custom level whose entries name different files keeps this copy's
//   when it is fresh (made for the level file as it is now), else the
//   file's (another copy wrote it after this one last read or wrote it).
// The file's order first, then this copy's entries the file lacks.
std::vector<RecordEntry> MergeRecords(const std::vector<RecordEntry> &inFile, const std::vector<RecordEntry> &own,
                                      const std::vector<std::string> &fresh);
