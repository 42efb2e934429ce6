/*
 * Turns the outcome of a run into a report and puts its findings into words for the drawings.
 * make_report has the lines checked, gives every worker a lane, adds up the waits and joins the
 * failures of the process to those of the transcript. The lane index stores positions in the lane
 * list, so the two must grow together and lanes must not be reordered afterwards. The outcome is
 * moved into the report last, once all that reads it is done. The remaining functions only read
 * the finished report.
 */
#include <signal.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "timeline.h"

namespace timeline {
namespace {

// The demonstration promises no reader or writer line after another by less
// than a hold; a line may be stamped this much late without counting as one.
constexpr double kJitterMs = 50;

// Appended rather than "R" + std::to_string(id): g++ 12 at -O3 reports a
// false -Wrestrict overlap on operator+ with a temporary.
std::string lane_name(demo::Role role, int id) {
    std::string name = role == demo::Role::Reader ? "R" : "W";
    name += std::to_string(id);
    return name;
}

void add_lane(Report& report, demo::Role role, int id) {
    // emplace succeeds only for a worker not seen before, and the size taken before the push is
    // the position the new lane gets. A repeated worker therefore changes nothing.
    if (report.lane_index.emplace(std::pair{role, id}, report.lanes.size()).second)
        report.lanes.push_back({role, id, lane_name(role, id)});
}

void make_lanes(Report& report) {
    // The expected workers come first, in a fixed order, so they have a lane even if they printed
    // nothing. Workers that appear only in the holds follow after them.
    for (int id = 0; id < demo::kReaders; ++id) add_lane(report, demo::Role::Reader, id);
    for (int id = 0; id < demo::kWriters; ++id) add_lane(report, demo::Role::Writer, id);
    for (const demo::Hold& hold : report.transcript.holds) add_lane(report, hold.role, hold.id);
}

// What the process itself did wrong, beside its lines.
std::vector<std::string> process_failures(const Outcome& outcome) {
    std::vector<std::string> failures;
    // Only the first cause that applies is named, so a program stopped for its timeout is not also
    // blamed for the signal or status it ended with.
    if (outcome.timed_out)
        failures.push_back(printed("the program did not end within %.1f s and was stopped", outcome.timeout_ms / 1000));
    else if (outcome.signal != 0)
        failures.push_back(
            printed("the program was ended by signal %d (%s)", outcome.signal, strsignal(outcome.signal)));
    else if (outcome.exit_status != 0)
        failures.push_back(printed("the program exited with status %d, expected 0", outcome.exit_status));
    // Outside the chain above, because output on standard error is a failure even when the exit
    // status is 0. Only its first line is quoted, cut at 120 bytes.
    if (!outcome.standard_error.empty()) {
        const std::string first = outcome.standard_error.substr(0, outcome.standard_error.find('\n'));
        failures.push_back(printed("the program wrote to standard error: \"%.120s\"", first.c_str()));
    }
    return failures;
}

size_t count_holds(const Report& report, demo::Role role) {
    return static_cast<size_t>(std::count_if(report.transcript.holds.begin(), report.transcript.holds.end(),
                                             [&](const demo::Hold& h) { return h.role == role; }));
}

std::string writers_alone(const Report& report) {
    const demo::Findings& f = report.transcript.findings;
    const size_t writes = count_holds(report, demo::Role::Writer);
    // Has to precede the next test: without times no overlap can be found, and the empty list
    // would read as a yes.
    if (!f.timed) return "not known: the lines were not timed";
    if (f.shared_write_holds.empty()) return printed("yes: none of the %zu write holds overlapped another hold", writes);
    return printed("no: %zu of the %zu write holds overlapped another hold", f.shared_write_holds.size(), writes);
}

std::string readers_saw_last_value(const Report& report) {
    const size_t reads = count_holds(report, demo::Role::Reader);
    const size_t stale = report.transcript.findings.stale_reads;
    if (stale == 0) return printed("yes: all %zu reads showed the last value written", reads);
    return printed("no: %zu of the %zu reads showed another value", stale, reads);
}

}  // namespace

const char* const kInferenceNote =
    "Bars are inferred, not observed: each line starts a hold at the moment it arrived, lasting "
    "100 ms for a reader and 150 ms for a writer.";
const char* const kWaitNote =
    "Waits are estimates: a worker's wait is its print time minus the earliest moment it could "
    "have asked (its previous hold's end plus the 50 ms pause, or the run's start).";

size_t Report::lane_of(const demo::Hold& hold) const {
    const auto lane = lane_index.find({hold.role, hold.id});
    return lane == lane_index.end() ? 0 : lane->second;  // every hold has a lane (make_lanes)
}

std::string lanes_not_drawn(const Report& report) {
    const size_t hidden = report.lanes.size() - report.drawn_lanes();
    if (hidden == 0) return "";
    return printed("and %zu more %s of unexpected workers, not drawn", hidden, hidden == 1 ? "lane" : "lanes");
}

Report make_report(Outcome outcome) {
    Report report;
    demo::CheckOptions options;
    options.jitter_ms = kJitterMs;
    // A run that was cut short has no length of its own to judge, so the check is not given one;
    // process_failures reports the timeout.
    if (!outcome.timed_out) options.run_ms = outcome.run_ms;
    report.transcript = demo::check_transcript(outcome.lines, options);
    make_lanes(report);
    report.span_ms = outcome.run_ms;
    for (const demo::Hold& hold : report.transcript.holds) {
        report.lanes[report.lane_of(hold)].waited_ms += hold.waited_ms;
        // The last hold may outlast the run: a reader's line at 980 ms in a run of 1000 ms gives a
        // hold up to 1080, and the picture has to reach that far.
        report.span_ms = std::max(report.span_ms, hold.end_ms);
    }
    report.failures = report.transcript.failures;
    report.failure_count = report.transcript.failure_count;
    for (std::string& failure : process_failures(outcome)) {
        report.failures.push_back(std::move(failure));
        ++report.failure_count;
    }
    // Moved only now, since the check, the span and process_failures all read the outcome.
    report.outcome = std::move(outcome);
    return report;
}

std::vector<std::pair<std::string, std::string>> summary_rows(const Report& report) {
    const demo::Findings& f = report.transcript.findings;
    return {
        {"most readers inside at once", printed("%d of %d", f.most_readers_inside, demo::kReaders)},
        {"every writer alone", writers_alone(report)},
        {"every reader saw the last value", readers_saw_last_value(report)},
        {"final value", f.final_value ? printed("%d (expected %d)", *f.final_value, demo::kFinalValue)
                                      : std::string("none: no final line")},
        {"run length", printed("%.0f ms (at least %.0f ms expected)", report.outcome.run_ms, demo::kShortestRunMs)},
        {"time spent waiting",
         printed("readers %.0f ms, writers %.0f ms in total (estimated)", f.reader_wait_ms, f.writer_wait_ms)},
    };
}

std::string verdict(const Report& report) {
    if (report.passed()) return "PASS: the run showed what the demonstration promises.";
    return printed("FAIL: the run did not show what the demonstration promises (%zu %s):", report.failure_count,
                  report.failure_count == 1 ? "failure" : "failures");
}

// Fills each line greedily, counting bytes. With width 5, "aa bb cc" gives "aa bb" (2 + 1 + 2 fits
// exactly) and "cc". A word longer than the width gets a line of its own uncut, and empty text
// gives one empty line.
std::vector<std::string> wrap(const std::string& text, size_t width) {
    std::vector<std::string> lines{""};
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        if (!lines.back().empty() && lines.back().size() + 1 + word.size() > width) lines.push_back("");
        lines.back() += (lines.back().empty() ? "" : " ") + word;
        start = end + 1;
    }
    return lines;
}

Inside inside_at(const Report& report, double ms) {
    Inside inside;
    for (const demo::Hold& hold : report.transcript.holds) {
        // A hold includes its start but not its end, so one ending at 150 ms and another starting
        // at 150 ms are not both inside at that moment.
        if (ms < hold.start_ms || ms >= hold.end_ms) continue;
        if (hold.role == demo::Role::Reader)
            ++inside.readers;
        else
            inside.writer = true;
    }
    return inside;
}

}  // namespace timeline
