// A seam over the calls that carry a save to the storage: while a recording
// runs, every fsync, rename and sync of the test program is noted in order
// (and still done), with the files it concerns relative to the working
// folder: "fsync settings.dat.tmp", "rename settings.dat.tmp settings.dat",
// "fsync .", "sync".
#pragma once
#include <string>
#include <vector>

namespace savecalls {

void StartRecording();
std::vector<std::string> StopRecording();
// Notes something else in the same recording, where it happens among the
// calls (a sound played, for example).
void Note(const std::string &what);
// Every fsync takes `ms` longer, recording or not (0: as long as it takes):
// on the tests' virtual clock the clock moves on by it, otherwise the call
// sleeps. A handheld's card can take that long.
void SlowEachFsync(unsigned ms);

}  // namespace savecalls
