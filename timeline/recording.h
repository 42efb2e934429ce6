// A recorded run: one "<ms> <line>" per output line, the time it arrived in
// milliseconds since the program started. Lines starting with '#' are
// comments, except "# run_ms N" and "# exit_status N", which keep the run's
// length and exit status. Without them the run lasted until its last line
// and exited with 0.
//
// A recording holds only what a run can give: every time a finite number of
// milliseconds from 0 to kLongestRunMs, an exit status from -1 (ended by a
// signal) to 255, lines of at most kLongestLineBytes. Anything else is refused
// with "<file>:<line>: <reason>".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "timeline.h"

namespace timeline {

// The longest --timeout, and the longest run: the longest time-out and a
// minute to stop the program and collect its status.
inline constexpr double kLongestTimeoutS = 3600;
inline constexpr double kLongestRunMs = (kLongestTimeoutS + 60) * 1000;
inline constexpr size_t kLongestLineBytes = size_t{1} << 20;

// Reads a recording piece by piece, so that a bad line is refused as soon as
// it is complete, however much follows it.
class RecordingReader {
public:
    explicit RecordingReader(std::string name, size_t longest_line = kLongestLineBytes);

    // Takes the next piece; false once the recording is found wrong (error()
    // says why), after which it takes nothing more.
    bool feed(std::string_view data);
    bool finish();  // at the end of the recording
    const std::string& error() const { return error_; }
    Outcome& outcome() { return outcome_; }

private:
    bool take_line(std::string_view text);
    bool take_directive(std::string_view text);
    bool take_timed_line(std::string_view text);
    bool take_ms(std::string_view token, const char* what, double& ms, std::string_view line);
    bool fail(const std::string& reason);

    std::string name_;
    size_t longest_line_;
    std::string pending_;  // a line not yet ended
    size_t line_number_ = 0;
    bool has_run_ms_ = false;
    bool failed_ = false;
    std::string error_;
    Outcome outcome_;
};

// Reads a recording file into outcome; on failure returns false and says why.
bool read_recording(const std::string& path, Outcome& outcome, std::string& error);
std::string format_recording(const Outcome& outcome);

}  // namespace timeline
