// The run as JSON: the timestamped lines, the inferred holds and the summary,
// for plotting another way. nlohmann::json writes it, escaping included.
#include <cmath>

#include <nlohmann/json.hpp>

#include "timeline.h"

namespace timeline {
namespace {

using nlohmann::ordered_json;  // keys in the order written, as a reader expects them

// Times to a tenth of a millisecond, as the recording keeps them; a time
// that is not finite is null.
ordered_json milliseconds(double value) {
    if (!std::isfinite(value)) return nullptr;
    return std::round(value * 10) / 10;
}

ordered_json line_object(const demo::TimedLine& line) {
    return {{"ms", milliseconds(line.ms)}, {"text", line.text}};
}

ordered_json hold_object(const Report& report, const demo::Hold& hold) {
    return {{"worker", report.lanes[report.lane_of(hold)].name},
            {"side", hold.role == demo::Role::Reader ? "read" : "write"},
            {"value", hold.value},
            {"start_ms", milliseconds(hold.start_ms)},
            {"end_ms", milliseconds(hold.end_ms)},
            {"waited_ms", milliseconds(hold.waited_ms)}};
}

ordered_json summary_object(const Report& report) {
    const demo::Findings& f = report.transcript.findings;
    return {{"most_readers_inside", f.most_readers_inside},
            {"shared_write_holds", f.timed ? ordered_json(f.shared_write_holds.size()) : ordered_json()},
            {"stale_reads", f.stale_reads},
            {"final_value", f.final_value ? ordered_json(*f.final_value) : ordered_json()},
            {"run_ms", milliseconds(report.outcome.run_ms)},
            {"reader_wait_ms", milliseconds(f.reader_wait_ms)},
            {"writer_wait_ms", milliseconds(f.writer_wait_ms)},
            {"wait_note", kWaitNote}};
}

}  // namespace

std::string write_json(const Report& report) {
    ordered_json lines = ordered_json::array(), holds = ordered_json::array();
    for (const demo::TimedLine& line : report.outcome.lines) lines.push_back(line_object(line));
    for (const demo::Hold& hold : report.transcript.holds) holds.push_back(hold_object(report, hold));
    const ordered_json run = {{"source", report.outcome.source},
                              {"note", kInferenceNote},
                              {"lines", std::move(lines)},
                              {"holds", std::move(holds)},
                              {"summary", summary_object(report)},
                              {"passed", report.passed()},
                              {"failure_count", report.failure_count},
                              {"failures", report.failures}};
    // Text from a program is any bytes: what is not UTF-8 becomes U+FFFD,
    // and everything beyond ASCII is escaped, so the file is plain ASCII.
    return run.dump(2, ' ', true, ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace timeline
