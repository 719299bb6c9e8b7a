#include "platform/durable_save.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Linux itself gives up on a longer chain of links (ELOOP).
const int MOST_LINKS = 40;

std::string FolderOf(const std::string &path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Where a chain of symbolic links ends (that file may not exist yet).
// Renaming over the link itself would cut the player's link to the place
// where they keep the file.
std::string FollowLinks(const std::string &path)
{
    std::string at = path;
    for (int hop = 0; hop < MOST_LINKS; hop++) {
        char target[PATH_MAX];
        const ssize_t length = readlink(at.c_str(), target, sizeof target);
        if (length <= 0 || length >= (ssize_t)sizeof target)
            return at;
        const std::string to(target, (size_t)length);
        at = to[0] == '/' ? to : FolderOf(at) + "/" + to;
    }
    return at;
}

// False with errno set on failure; a device that takes no more bytes without
// saying why counts as full.
bool WriteAll(int fd, const std::string &text)
{
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        done += (size_t)n;
    }
    return true;
}

// Storage that cannot sync a single file (EINVAL) is still flushed by the
// sync() that follows the save at exit.
bool ReachesStorage(int fd)
{
    return fsync(fd) == 0 || errno == EINVAL;
}

// A rename lasts through a power cut only once the folder has reached the
// storage too. Some file systems cannot sync a folder; the sync() after the
// save at exit covers them.
void SyncFolder(const std::string &folder)
{
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    (void)fsync(fd);
    close(fd);
}

bool Fail(const std::string &file, const char *what, int error, std::string *why)
{
    *why = file + ": " + what + ": " + strerror(error);
    return false;
}

// Only for a folder where no new file can be made: the new contents are
// written over the old ones and the rest cut off. A power cut in the middle
// can mix the two, which is still better than never saving there at all.
bool RewriteInPlace(const std::string &file, const std::string &text, std::string *why)
{
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return Fail(file, "cannot be written", errno, why);
    int error = 0;
    if (!WriteAll(fd, text) || ftruncate(fd, (off_t)text.size()) != 0 || !ReachesStorage(fd))
        error = errno;
    if (close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0)
        return Fail(file, "cannot be written completely", error, why);
    return true;
}

}  // namespace

bool SaveFileDurably(const char *path, const std::string &text, std::string *why)
{
    const std::string file = FollowLinks(path);
    const std::string temporary = file + ".tmp";

    struct stat old;
    const bool hadFile = stat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    // A file made read-only is one its owner does not want changed; the
    // rename below would replace it all the same.
    if (hadFile && access(file.c_str(), W_OK) != 0)
        return Fail(file, "cannot be written", errno, why);

    // A temporary file left by a save that was cut short is simply replaced;
    // anything else in its place is left alone.
    unlink(temporary.c_str());
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        // Only a file that is there can be rewritten in its place; a new one
        // is never made without its temporary file.
        if (!hadFile)
            return Fail(file, "cannot be written", errno, why);
        return RewriteInPlace(file, text, why);
    }
    if (hadFile) {
        (void)fchmod(fd, old.st_mode & 07777);
        // Only root may give a file away; anyone else keeps the owner they have.
        (void)!fchown(fd, old.st_uid, old.st_gid);
    }

    int error = 0;
    if (!WriteAll(fd, text) || !ReachesStorage(fd))
        error = errno;
    if (close(fd) != 0 && error == 0)
        error = errno;
    // The old file is only replaced by a new one known to be whole.
    if (error != 0) {
        unlink(temporary.c_str());
        return Fail(temporary, "cannot be written completely", error, why);
    }
    if (rename(temporary.c_str(), file.c_str()) != 0) {
        error = errno;
        unlink(temporary.c_str());
        return Fail(file, "cannot be replaced", error, why);
    }
    SyncFolder(FolderOf(file));
    return true;
}

bool ReadFileBounded(const char *path, long most, std::string *text, bool *cutShort, int *readError)
{
    FILE *file = fopen(path, "rb");
    if (!file)
        return false;
    char chunk[4096];
    size_t n;
    errno = 0;
    while ((long)text->size() <= most && (n = fread(chunk, 1, sizeof chunk, file)) > 0)
        text->append(chunk, n);
    if (readError)
        *readError = ferror(file) ? (errno ? errno : EIO) : 0;
    fclose(file);
    *cutShort = (long)text->size() > most;
    if (*cutShort)
        text->resize((size_t)most);
    return true;
}
