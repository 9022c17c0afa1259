#pragma once
// A program run to its end for a test, its output kept: for checking a command line's help, its
// exit codes and its messages. `timeout` bounds the run, so a program that hangs fails the test.
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace Platform::Testing {

struct ProgramRun {
    int exitCode = -1;   // -1 when the program could not run or did not exit by itself
    std::string output;  // standard output and standard error
};

// `program` with `args` (quoted by the caller), stopped after `timeoutSeconds`.
inline ProgramRun RunProgram(const std::string& program, const std::string& args, int timeoutSeconds) {
    ProgramRun r;
    const std::string command =
        "timeout " + std::to_string(timeoutSeconds) + " '" + program + "' " + args + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) r.output.append(buffer, n);
    const int status = ::pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace Platform::Testing
