/*
 * Points a descriptor at a temporary file with dup2 and later back at a saved duplicate, so stdio
 * output and direct writes are both caught.
 */
#include "harness/captured_stream.h"

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace harness {

CapturedStream::CapturedStream(int fd) : fd_(fd)
{
    char name[] = "/tmp/plumbix-stream-XXXXXX";
    const int file = mkstemp(name);
    if (file < 0)
        return;
    file_ = name;
    // Text buffered before the capture goes to the real stream, not into the file.
    fflush(nullptr);
    saved_ = dup(fd_);
    dup2(file, fd_);
    close(file);
}

CapturedStream::~CapturedStream()
{
    Restore();
    if (!file_.empty())
        unlink(file_.c_str());
}

void CapturedStream::Restore()
{
    // After the first call saved_ is -1, so the destructor may follow Text() without restoring
    // twice.
    if (saved_ < 0)
        return;
    fflush(nullptr);
    dup2(saved_, fd_);
    close(saved_);
    saved_ = -1;
}

std::string CapturedStream::Text()
{
    Restore();
    std::ifstream in(file_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace harness
