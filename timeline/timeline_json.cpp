// The run as JSON: the timestamped lines, the inferred holds and the summary,
// for plotting another way.
#include <cstdio>

#include "text_escaping.h"
#include "timeline.h"

namespace timeline {
namespace {

std::string quoted(const std::string& text) { return json_quoted(text); }

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

template <typename T, typename F>
std::string array(const std::vector<T>& items, F item) {
    std::string out = "[";
    for (size_t i = 0; i < items.size(); ++i) out += (i ? ",\n    " : "\n    ") + item(items[i]);
    return out + (items.empty() ? "]" : "\n  ]");
}

std::string line_object(const demo::TimedLine& line) {
    return "{\"ms\": " + number(line.ms) + ", \"text\": " + quoted(line.text) + "}";
}

std::string hold_object(const Report& report, const demo::Hold& hold) {
    return "{\"worker\": " + quoted(report.lanes[report.lane_of(hold)].name) +
           ", \"side\": " + quoted(hold.role == demo::Role::Reader ? "read" : "write") +
           ", \"value\": " + std::to_string(hold.value) + ", \"start_ms\": " + number(hold.start_ms) +
           ", \"end_ms\": " + number(hold.end_ms) + ", \"waited_ms\": " + number(hold.waited_ms) + "}";
}

std::string summary_object(const Report& report) {
    const demo::Findings& f = report.transcript.findings;
    std::string shared = "null";
    if (f.timed) shared = std::to_string(f.shared_write_holds.size());
    return "{\n    \"most_readers_inside\": " + std::to_string(f.most_readers_inside) +
           ",\n    \"shared_write_holds\": " + shared + ",\n    \"stale_reads\": " + std::to_string(f.stale_reads) +
           ",\n    \"final_value\": " + (f.final_value ? std::to_string(*f.final_value) : "null") +
           ",\n    \"run_ms\": " + number(report.outcome.run_ms) +
           ",\n    \"reader_wait_ms\": " + number(f.reader_wait_ms) +
           ",\n    \"writer_wait_ms\": " + number(f.writer_wait_ms) + ",\n    \"wait_note\": " + quoted(kWaitNote) +
           "\n  }";
}

}  // namespace

std::string write_json(const Report& report) {
    const auto hold = [&](const demo::Hold& h) { return hold_object(report, h); };
    return "{\n  \"source\": " + quoted(report.outcome.source) + ",\n  \"note\": " + quoted(kInferenceNote) +
           ",\n  \"lines\": " + array(report.outcome.lines, line_object) +
           ",\n  \"holds\": " + array(report.transcript.holds, hold) + ",\n  \"summary\": " + summary_object(report) +
           ",\n  \"passed\": " + (report.passed() ? "true" : "false") +
           ",\n  \"failure_count\": " + std::to_string(report.failure_count) +
           ",\n  \"failures\": " + array(report.failures, quoted) + "\n}\n";
}

}  // namespace timeline
