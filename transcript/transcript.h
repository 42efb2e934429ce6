// Reads the output of spin_rwlock_demo and checks what a run promises: who
// printed what, the values each side saw, and, when the lines carry their
// print times, that no write hold overlapped any other hold.
//
// A worker prints right after it enters, then keeps the lock for a fixed time,
// so each line marks the start of a hold of known length: the holds here are
// inferred from the print times, not observed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "child_process.h"

namespace demo {

// The demonstration's fixed shape.
inline constexpr int kReaders = 5;
inline constexpr int kWriters = 2;
inline constexpr int kIterations = 5;
inline constexpr int kFinalValue = kWriters * kIterations;
inline constexpr int kLineCount = (kReaders + kWriters) * kIterations + 1;
inline constexpr double kReadHoldMs = 100;
inline constexpr double kWriteHoldMs = 150;
inline constexpr double kPauseMs = 50;  // after each release, before asking again
inline constexpr double kShortestRunMs = kFinalValue * kWriteHoldMs;

enum class Role { Reader, Writer, Final };

const char* role_name(Role role);  // "reader", "writer", "final"

struct Event {
    Role role;
    int id;  // the worker's id; 0 for the final line
    int value;  // the value the line shows
    double ms;  // when it was printed
    size_t line;  // its place in the output, from 1
};

// One of the three line forms exactly, or nothing.
std::optional<Event> parse_line(const TimedLine& line, size_t number);

struct Hold {
    Role role;  // Reader or Writer
    int id;
    int value;
    double start_ms;
    double end_ms;
    // An estimate of how long the worker waited to enter: the print time
    // minus the earliest moment it could have asked, that is its previous
    // hold's end plus the pause, or the run's start for its first hold. It
    // also takes in any lateness of the sleeps and of the stamp.
    double waited_ms;
};

// Workers' events in output order, each as the hold it began.
std::vector<Hold> infer_holds(const std::vector<Event>& events);

// The most read holds that overlap at one moment.
int most_readers_inside(const std::vector<Hold>& holds);

struct CheckOptions {
    bool check_timing = true;  // only when the times follow the prints
    // How late a timestamp may be against the print it stands for: the
    // reading side may be scheduled late, so a gap may look this much shorter.
    double jitter_ms = 50;
    std::optional<double> run_ms;  // how long the run took, when known
};

// What a run showed, beside its failures: the figures a report gives.
struct Findings {
    bool timed = false;  // the overlaps were checked (shared_write_holds means something)
    std::vector<size_t> shared_write_holds;  // indices into holds: write holds another hold overlapped
    size_t stale_reads = 0;  // reader lines that did not show the last value written
    std::optional<int> final_value;
    int most_readers_inside = 0;
    double reader_wait_ms = 0;  // sums of Hold::waited_ms, an estimate
    double writer_wait_ms = 0;
};

// How many failures a transcript puts into words; a line says how many more.
inline constexpr size_t kMostFailuresListed = 200;

struct Transcript {
    std::vector<Event> events;  // the lines that parsed, in order
    std::vector<Hold> holds;  // inferred from the workers' events
    std::vector<std::string> failures;  // what the run did not keep; empty when it kept everything
    size_t failure_count = 0;  // listed in failures or not
    Findings findings;
};

Transcript check_transcript(const std::vector<TimedLine>& lines, const CheckOptions& options = {});

}  // namespace demo
