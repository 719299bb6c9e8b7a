// Runs a piece of a test in a child process, so that a crash, a sanitizer
// report or a killed save ends only the child and the test can look at what
// is left. The child reports through a pipe; it must not use gtest.
#pragma once
#include <functional>
#include <string>

struct ChildResult {
    bool exited = false;  // ended through _exit (else: killed by a signal)
    int status = 0;       // the exit status, or the signal number
    std::string report;   // what the child wrote to its report
    std::string Describe() const;
};

// Runs `body` in a forked child. The body writes what it found to the
// report (empty means all is well) and returns its exit status.
ChildResult RunInChild(const std::function<int(std::string *report)> &body);

// Forks a child running `body` and returns its process id, for tests that
// end the child themselves.
int StartChild(const std::function<void()> &body);
// Waits for a child started with StartChild.
ChildResult WaitChild(int pid);
