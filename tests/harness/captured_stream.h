// What the game prints on one of its standard streams while a test runs.
#pragma once
#include <string>

namespace harness {

// From construction to Text() (or destruction), everything written to file
// descriptor `fd` (1 for standard output, 2 for standard error) goes to a
// file instead; Text() puts the stream back and returns what was written.
class CapturedStream {
public:
    explicit CapturedStream(int fd);
    ~CapturedStream();
    CapturedStream(const CapturedStream &) = delete;
    CapturedStream &operator=(const CapturedStream &) = delete;

    std::string Text();

private:
    void Restore();
    int fd_;
    int saved_ = -1;
    std::string file_;
};

}  // namespace harness
