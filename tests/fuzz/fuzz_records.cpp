// Any bytes as "./records.dat": reading keeps only whole lines of the
// file's form, each level once; what it keeps writes back as text that reads
// as the very same entries and writes again byte for byte; a record beaten
// then is saved beside them and read back at the next start.
#include <stdio.h>
#include <stdlib.h>

#include <string>

#include "app/records.h"
#include "fuzz_common.h"
#include "puzzle/game_types.h"

// Flushing to the storage card says nothing about what the file holds.
extern "C" void sync(void) {}
extern "C" int fsync(int) { return 0; }

namespace {

bool Same(const std::vector<RecordEntry> &a, const std::vector<RecordEntry> &b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); i++)
        if (a[i].level != b[i].level || a[i].moves != b[i].moves || a[i].file != b[i].file)
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    EnterScratchFolder();
    const std::string bytes((const char *)data, size);

    int passedOver = 0;
    const std::vector<RecordEntry> read = ReadRecordText(bytes, &passedOver);
    for (const RecordEntry &e : read)
        if (e.moves < 0 || e.level.empty() || (e.file.size() != 0 && e.file.size() != 16))
            abort();
    const std::string written = RecordText(read);
    int again = -1;
    if (!Same(ReadRecordText(written, &again), read) || again != 0)
        abort();
    if (RecordText(ReadRecordText(written)) != written)
        abort();

    // As the game meets it: read at start, a level solved, saved.
    WriteInput("./records.dat", data, size);
    LoadRecords();
    const int before = RecordFor(GAME_SLIDING, LEVEL_EASY, 3);
    const int offered = before > 0 ? before - 1 : 5;
    const int outcome = OfferRecord(GAME_SLIDING, LEVEL_EASY, 3, offered);
    if (outcome != (before < 0 ? RECORD_FIRST : (offered < before ? RECORD_BEATEN : RECORD_KEPT)))
        abort();
    if (outcome == RECORD_KEPT)
        return 0;
    const std::string saved = ReadSavedFile("./records.dat");
    LoadRecords();
    if (RecordFor(GAME_SLIDING, LEVEL_EASY, 3) != offered)
        abort();
    // Every other level the file held keeps its record.
    const std::vector<RecordEntry> after = ReadRecordText(saved, &again);
    if (again != 0 || after.size() != read.size() + (before < 0 ? 1 : 0))
        abort();
    return 0;
}
