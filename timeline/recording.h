// A recorded run: one "<ms> <line>" per output line, the time it arrived in
// milliseconds since the program started. Lines starting with '#' are
// comments, except "# run_ms N" and "# exit_status N", which keep the run's
// length and exit status. Without them the run lasted until its last line
// and exited with 0.
#pragma once

#include <string>

#include "timeline.h"

namespace timeline {

// Reads a recording into outcome; on failure returns false and says why.
bool read_recording(const std::string& path, Outcome& outcome, std::string& error);
std::string format_recording(const Outcome& outcome);

}  // namespace timeline
