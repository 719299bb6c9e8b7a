// The test program's own fsync, rename and sync take the place of the C
// library's for the game code linked into it, note the call and pass it on.
#include "save_calls.h"

#include <dlfcn.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include "platform/clock.h"

namespace savecalls {
namespace {

// These are shared by the functions below. A replaced call notes itself first and then hands over
// to the real one, so a call that fails is in the record as well. The recording flag gates the
// notes alone: the delay in fsyncMs applies whether or not a recording runs.
bool recording = false;
std::vector<std::string> calls;
unsigned fsyncMs = 0;

// Works on the text alone and follows no links. With /tmp/run as the working folder,
// "/tmp/run/settings.dat" and "./settings.dat" both become "settings.dat", while a path outside it
// stays absolute.
std::string Relative(std::string path)
{
    char here[PATH_MAX];
    if (getcwd(here, sizeof here)) {
        const std::string cwd = here;
        if (path == cwd)
            return ".";
        // The slash is compared too, or "/tmp/run2/x" would pass for a path inside "/tmp/run".
        if (path.compare(0, cwd.size() + 1, cwd + "/") == 0)
            return path.substr(cwd.size() + 1);
    }
    if (path.compare(0, 2, "./") == 0)
        path = path.substr(2);
    return path;
}

// A descriptor carries no name, so its link under /proc gives one; "fd 5" stands in where that
// cannot be read.
std::string FileOf(int fd)
{
    char target[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = readlink(link.c_str(), target, sizeof target - 1);
    return length > 0 ? Relative(std::string(target, (size_t)length)) : "fd " + std::to_string(fd);
}

template <typename F>
F Real(const char *name)
{
    // RTLD_NEXT looks past this program's own definition; finding that one again would recurse
    // without end.
    void *f = dlsym(RTLD_NEXT, name);
    if (!f)
        abort();
    return reinterpret_cast<F>(f);
}

}  // namespace

void StartRecording()
{
    calls.clear();
    recording = true;
}

std::vector<std::string> StopRecording()
{
    recording = false;
    return calls;
}

void Note(const std::string &what)
{
    if (recording)
        calls.push_back(what);
}

void SlowEachFsync(unsigned ms)
{
    fsyncMs = ms;
}

void TakeFsyncTime()
{
    if (fsyncMs == 0)
        return;
    if (VirtualClockOn())
        AdvanceClock(fsyncMs);
    else
        usleep(fsyncMs * 1000);
}

}  // namespace savecalls

extern "C" int fsync(int fd)
{
    savecalls::Note("fsync " + savecalls::FileOf(fd));
    savecalls::TakeFsyncTime();
    // The real call comes last, so the errno it sets is what the caller sees.
    static const auto real = savecalls::Real<int (*)(int)>("fsync");
    return real(fd);
}

extern "C" int rename(const char *from, const char *to) noexcept
{
    savecalls::Note("rename " + savecalls::Relative(from) + " " + savecalls::Relative(to));
    static const auto real = savecalls::Real<int (*)(const char *, const char *)>("rename");
    return real(from, to);
}

extern "C" void sync(void) noexcept
{
    savecalls::Note("sync");
    static const auto real = savecalls::Real<void (*)(void)>("sync");
    real();
}
