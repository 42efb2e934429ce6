// Runs a program as a child process and records its standard output line by
// line, each line with the time it arrived. With the output on a
// pseudo-terminal the child's stdio is line-buffered, so the arrival times
// follow the moments the lines were printed; on a pipe the child buffers its
// output fully and the times say nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace demo {

struct TimedLine {
    double ms;  // arrival, in milliseconds since the child was started
    std::string text;  // without the line end
};

enum class OutputChannel { Terminal, Pipe };

struct RunOptions {
    OutputChannel channel = OutputChannel::Terminal;
    double timeout_ms = 30000;
    // Runs in the child between fork and exec, after its standard streams are
    // in place (it may replace them). Only async-signal-safe calls belong here.
    std::function<void()> in_child;
    // Called with each line of standard output as it arrives.
    std::function<void(const TimedLine&)> on_line;
    // Stop reading, and close this side of the channel, once this many lines
    // have arrived (0: read to the end). The child runs on, and meets the
    // closed channel at its next write: EPIPE on a pipe, EIO on a terminal.
    size_t close_output_after_lines = 0;
};

struct RunResult {
    bool started = false;  // false: the program could not be run at all
    std::string error;  // why it could not be run, when !started
    bool timed_out = false;  // killed after timeout_ms
    int exit_status = -1;  // exit code, or -1 when ended by a signal
    int signal = 0;  // the signal that ended it, or 0
    double duration_ms = 0;  // from start until the child was reaped
    std::vector<TimedLine> lines;  // standard output; an unterminated tail counts as a line
    std::string standard_error;
};

// Runs argv[0] (a path, not looked up in PATH) with the given arguments.
RunResult run_program(const std::vector<std::string>& argv, const RunOptions& options = {});

}  // namespace demo
