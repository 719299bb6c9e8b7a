/*
 * Forks to run a body apart from the test and turns how the child ended into a ChildResult.
 * RunInChild does the whole cycle: the child sends its report only once the body returns, and the
 * parent reads it to the end, then reaps the child through WaitChild. After StartChild the caller
 * has to do that last step.
 */
#include "child_process.h"

#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

std::string ChildResult::Describe() const
{
    std::string text = exited ? "exited with status " + std::to_string(status)
                              : "killed by signal " + std::to_string(status) + " (" + strsignal(status) + ")";
    if (!report.empty())
        text += ": " + report;
    return text;
}

ChildResult RunInChild(const std::function<int(std::string *report)> &body)
{
    int channel[2];
    ChildResult result;
    if (pipe(channel) != 0) {
        result.report = "no pipe";
        return result;
    }
    // Text still buffered at the fork would be copied into the child and printed twice.
    fflush(stdout);
    fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(channel[0]);
        std::string report;
        const int status = body(&report);
        size_t written = 0;
        while (written < report.size()) {
            const ssize_t n = write(channel[1], report.data() + written, report.size() - written);
            if (n <= 0)
                break;
            written += (size_t)n;
        }
        close(channel[1]);
        fflush(stdout);
        fflush(stderr);
        // _exit skips the exit handlers and static destructors inherited from the parent.
        _exit(status);
    }
    // While the parent held its own write end, read would never see the end of the pipe.
    close(channel[1]);
    char chunk[4096];
    for (;;) {
        const ssize_t n = read(channel[0], chunk, sizeof chunk);
        if (n <= 0)
            break;
        result.report.append(chunk, (size_t)n);
    }
    close(channel[0]);
    // Waiting first could hang: a child whose report overfills the pipe cannot exit until someone
    // reads.
    const ChildResult waited = WaitChild(pid);
    result.exited = waited.exited;
    result.status = waited.status;
    return result;
}

int StartChild(const std::function<void()> &body)
{
    fflush(stdout);
    fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) {
        body();
        _exit(0);
    }
    return pid;
}

ChildResult WaitChild(int pid)
{
    ChildResult result;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            result.report = "no such child";
            return result;
        }
    }
    if (WIFEXITED(status)) {
        result.exited = true;
        result.status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.status = WTERMSIG(status);
    }
    return result;
}
