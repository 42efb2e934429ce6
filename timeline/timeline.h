// spin_rwlock_timeline: what a run of spin_rwlock_demo looked like, as lanes
// of inferred holds along a time axis, and whether it kept its promises.
#pragma once

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "child_process.h"
#include "transcript.h"

namespace timeline {

// printf into a string, for the reports' short lines (511 bytes at most).
template <class... Args>
std::string printed(const char* pattern, Args... args) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, pattern, args...);
    return buffer;
}

// How the lines were obtained: a run of a program, or a recording of one.
struct Outcome {
    std::string source;  // the program or the recording
    std::vector<demo::TimedLine> lines;
    double run_ms = 0;
    int exit_status = 0;
    int signal = 0;
    bool timed_out = false;
    double timeout_ms = 0;
    std::string standard_error;
};

inline constexpr size_t kMostLanesDrawn = 20;

struct Lane {
    demo::Role role;
    int id;
    std::string name;  // "R0", "W1"
    double waited_ms = 0;
};

struct Report {
    Outcome outcome;
    demo::Transcript transcript;
    std::vector<Lane> lanes;            // R0..R4, W0, W1, then any unexpected worker
    std::map<std::pair<demo::Role, int>, size_t> lane_index;  // by role and id
    std::vector<std::string> failures;  // the transcript's, then the process's
    size_t failure_count = 0;           // also those the transcript did not list
    double span_ms = 0;                 // the time axis: the run, or the last hold's end if later

    bool passed() const { return failures.empty(); }
    size_t lane_of(const demo::Hold& hold) const;
    // The pictures draw the first lanes only: every unexpected worker id has a
    // lane, and a recording can hold a million of them.
    size_t drawn_lanes() const { return std::min(lanes.size(), kMostLanesDrawn); }
};

// A line under the lanes when some are not drawn, or "".
std::string lanes_not_drawn(const Report& report);

Report make_report(Outcome outcome);

// Shared wording of the picture's notes and summary.
extern const char* const kInferenceNote;
extern const char* const kWaitNote;
std::vector<std::pair<std::string, std::string>> summary_rows(const Report& report);
std::string verdict(const Report& report);
std::vector<std::string> wrap(const std::string& text, size_t width);  // at spaces

// Who is inside at a moment: readers holding, and whether a writer holds.
struct Inside {
    int readers = 0;
    bool writer = false;
};
Inside inside_at(const Report& report, double ms);

struct TerminalStyle {
    bool colour = false;
};
std::string draw_terminal(const Report& report, const TerminalStyle& style);
std::string draw_svg(const Report& report);
std::string write_json(const Report& report);

}  // namespace timeline
