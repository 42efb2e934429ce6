/*
 * Turns output lines into events, infers a lock hold from each worker's event, and checks counts,
 * values, the final line and, when asked, overlaps and run length. check_transcript parses every
 * line before it infers holds, since both the holds and the checks work on the full event list.
 * The Checker writes failures and figures through references straight into the Transcript being
 * built. Rejected lines must be reported before counts, which adds them to its total, and
 * say_how_many_more comes after the checks because it needs their final number of failures.
 */
#include "transcript.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <string_view>

namespace demo {
namespace {

// Takes a decimal integer (with an optional minus sign) off the front of text.
std::optional<int> take_int(std::string_view& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large for int is an error as well. On failure text is left as it was, since the
    // prefix is removed only after this check.
    if (error != std::errc() || end == text.data()) return std::nullopt;
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return value;
}

bool take_literal(std::string_view& text, std::string_view literal) {
    if (!text.starts_with(literal)) return false;
    text.remove_prefix(literal.size());
    return true;
}

struct Form {
    Role role;
    std::string_view before_id;  // empty: the form has no id
    std::string_view before_value;
};

constexpr Form kForms[] = {
    {Role::Reader, "Reader ", " is reading. Shared value: "},
    {Role::Writer, "Writer ", " is writing. New shared value: "},
    {Role::Final, "", "Final shared resource value: "},
};

std::optional<Event> parse_form(const Form& form, std::string_view text) {
    // The time and line number stay 0 here; parse_line fills them in once a form has matched.
    Event event{form.role, 0, 0, 0, 0};
    if (!form.before_id.empty()) {
        if (!take_literal(text, form.before_id)) return std::nullopt;
        const std::optional<int> id = take_int(text);
        if (!id) return std::nullopt;
        event.id = *id;
    }
    if (!take_literal(text, form.before_value)) return std::nullopt;
    const std::optional<int> value = take_int(text);
    // Anything left after the value rejects the line, even a single trailing space or carriage
    // return. "Writer 1 is writing. New shared value: 7" leaves nothing and gives id 1, value 7.
    if (!value || !text.empty()) return std::nullopt;
    event.value = *value;
    return event;
}

std::string format(const char* pattern, auto... args) {
    // Longer text is cut to 255 characters. The arguments must match the pattern's conversions in
    // type and order, as in any printf call.
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, pattern, args...);
    return buffer;
}

class Checker {
public:
    explicit Checker(Transcript& transcript)
        : events_(transcript.events),
          failures_(transcript.failures),
          findings_(transcript.findings),
          count_(transcript.failure_count) {}

    void counts() {
        const size_t total = events_.size() + unparsed_;
        if (total != kLineCount) fail("expected %d lines, got %zu", kLineCount, total);
        std::map<std::pair<Role, int>, int> lines_of;
        for (const Event& e : events_)
            if (e.role != Role::Final) ++lines_of[{e.role, e.id}];
        // Looking up a worker that printed nothing inserts a count of 0, so it is reported as
        // having printed 0 lines. The loop after this one then finds the ids outside the expected
        // range.
        for (const auto& [role, count] : {std::pair{Role::Reader, kReaders}, std::pair{Role::Writer, kWriters}})
            for (int id = 0; id < count; ++id)
                if (lines_of[{role, id}] != kIterations)
                    fail("%s %d printed %d lines, expected %d", role_name(role), id, lines_of[{role, id}], kIterations);
        for (const auto& [key, count] : lines_of) {
            const int limit = key.first == Role::Reader ? kReaders : kWriters;
            if (key.second < 0 || key.second >= limit)
                fail("unexpected %s id %d (%d lines)", role_name(key.first), key.second, count);
        }
    }

    // Writers count 1, 2, ... in output order; readers show the last count.
    void values() {
        // Starting from 0 means a reader that comes before the first writer must show 0.
        int last_written = 0;
        for (const Event& e : events_) {
            if (e.role == Role::Writer) {
                if (e.value != last_written + 1)
                    fail("line %zu: %s %d wrote %d, expected %d", e.line, role_name(e.role), e.id, e.value,
                         last_written + 1);
                // The count goes on from the value shown, not the one expected, so one slip is not
                // reported again on every later line. After 1, 3, 4 only the 3 fails, because 4
                // follows 3.
                last_written = e.value;
            } else if (e.role == Role::Reader && e.value != last_written) {
                ++findings_.stale_reads;
                fail("line %zu: %s %d read %d, but the last value written was %d", e.line, role_name(e.role), e.id,
                     e.value, last_written);
            }
        }
    }

    void final_line(size_t line_count) {
        const auto final = std::find_if(events_.begin(), events_.end(),
                                        [](const Event& e) { return e.role == Role::Final; });
        if (final == events_.end()) return fail("no final line");
        findings_.final_value = final->value;
        // Line numbers come from the raw output, so an unparsed line after the final one also
        // makes this fail.
        if (final->line != line_count)
            fail("the final line is line %zu of %zu, not the last", final->line, line_count);
        if (final->value != kFinalValue)
            fail("the final line shows %d, expected %d", final->value, kFinalValue);
    }

    // A line marks its worker's entry: it must not fall inside a hold that
    // shuts it out (any write hold; for a writer, read holds as well).
    // Every write hold a line falls into, or that a writer's line falls into
    // another hold, counts as shared.
    void overlaps(const std::vector<Hold>& holds, double jitter_ms) {
        findings_.timed = true;
        std::optional<size_t> last_write, longest_read;
        // Pairs events with holds by position. This relies on infer_holds making exactly one hold
        // per worker event, in the same order, and none for a final line.
        size_t next_hold = 0;
        for (const Event& e : events_) {
            const std::optional<size_t> own =
                e.role == Role::Final ? std::nullopt : std::optional<size_t>(next_hold++);
            // The jitter is taken off the end of the hold. For a write hold from 0 to 150 ms and a
            // jitter of 50, a line at 90 ms fails and one at 110 ms passes. A final line can fail
            // here too, but has no hold of its own and marks nothing as shared.
            if (last_write && e.ms < holds[*last_write].end_ms - jitter_ms) {
                fail_inside(e, holds[*last_write]);
                if (own) share(*last_write);
                if (e.role == Role::Writer) share(*own);
            }
            // Readers are exempt because read holds may overlap one another. Comparing with the
            // read hold that ends last is enough: a line past its end is past the others as well.
            if (e.role != Role::Reader && longest_read && e.ms < holds[*longest_read].end_ms - jitter_ms) {
                fail_inside(e, holds[*longest_read]);
                if (own) share(*own);
            }
            if (!own) continue;
            // The trackers are updated only after the checks, so a line is not compared with the
            // hold it begins itself.
            if (holds[*own].role == Role::Writer) last_write = own;
            else if (!longest_read || holds[*own].end_ms > holds[*longest_read].end_ms) longest_read = own;
        }
    }

    void run_length(double run_ms) {
        // The bound is 10 writes of 150 ms, 1500 ms in all, since write holds cannot run side by
        // side.
        if (run_ms < kShortestRunMs) fail("the run took %.0f ms, less than %.0f ms", run_ms, kShortestRunMs);
    }

    void say_how_many_more() {
        // Added directly rather than through fail, which would count it as one more failure. With
        // 205 failures the list holds 200 and then "and 5 more, not listed".
        if (count_ > kMostFailuresListed) failures_.push_back(format("and %zu more, not listed", count_ - kMostFailuresListed));
    }

    void unparsed(const TimedLine& line, size_t number) {
        ++unparsed_;
        fail("line %zu is of no known form: \"%.120s\"", number, line.text.c_str());
    }

private:
    // Only the first failures are put into words: a recording can hold a
    // million lines that each fail.
    template <typename... Args>
    void fail(const char* pattern, Args... args) {
        // The count goes up even when the text is skipped, so failure_count stays the full number.
        if (count_++ < kMostFailuresListed) failures_.push_back(format(pattern, args...));
    }
    void fail(const char* message) {
        if (count_++ < kMostFailuresListed) failures_.push_back(message);
    }

    void fail_inside(const Event& e, const Hold& hold) {
        const char* side = hold.role == Role::Writer ? "write" : "read";
        fail("line %zu: %s %d printed at %.0f ms, inside the %s hold of %s %d (%.0f to %.0f ms)", e.line,
             role_name(e.role), e.id, e.ms, side, role_name(hold.role), hold.id, hold.start_ms, hold.end_ms);
    }

    // Several lines can fall into the same write hold; the flags keep its index from being listed
    // twice.
    void share(size_t write_hold) {
        if (write_hold >= shared_.size()) shared_.resize(write_hold + 1);
        if (shared_[write_hold]) return;
        shared_[write_hold] = true;
        findings_.shared_write_holds.push_back(write_hold);
    }

    const std::vector<Event>& events_;
    std::vector<std::string>& failures_;
    Findings& findings_;
    size_t unparsed_ = 0;
    size_t& count_;
    std::vector<bool> shared_;  // by hold: already in shared_write_holds
};

void add_waits(const std::vector<Hold>& holds, Findings& findings) {
    for (const Hold& hold : holds)
        (hold.role == Role::Reader ? findings.reader_wait_ms : findings.writer_wait_ms) += hold.waited_ms;
}

}  // namespace

const char* role_name(Role role) {
    switch (role) {
        case Role::Reader: return "reader";
        case Role::Writer: return "writer";
        case Role::Final: return "final";
    }
    return "?";
}

std::optional<Event> parse_line(const TimedLine& line, size_t number) {
    for (const Form& form : kForms) {
        std::optional<Event> event = parse_form(form, line.text);
        if (!event) continue;
        event->ms = line.ms;
        event->line = number;
        return event;
    }
    return std::nullopt;
}

std::vector<Hold> infer_holds(const std::vector<Event>& events) {
    std::vector<Hold> holds;
    std::map<std::pair<Role, int>, double> may_ask_from;  // per worker; absent: the run's start
    for (const Event& e : events) {
        if (e.role == Role::Final) continue;
        const double length = e.role == Role::Reader ? kReadHoldMs : kWriteHoldMs;
        // A worker's first lookup creates 0, the run's start. For a reader printing at 10 and 300
        // ms, the first hold is 10 to 110 with a wait of 10. It may ask again from 160, so the
        // second wait is 140.
        double& asked = may_ask_from[{e.role, e.id}];
        holds.push_back({e.role, e.id, e.value, e.ms, e.ms + length, std::max(0.0, e.ms - asked)});
        asked = e.ms + length + kPauseMs;
    }
    return holds;
}

int most_readers_inside(const std::vector<Hold>& holds) {
    std::vector<std::pair<double, int>> changes;  // (time, +1 enter or -1 leave)
    for (const Hold& hold : holds) {
        if (hold.role != Role::Reader) continue;
        changes.push_back({hold.start_ms, +1});
        changes.push_back({hold.end_ms, -1});
    }
    // For read holds 0 to 100, 40 to 140 and 100 to 200 ms, the leave at 100 is taken before the
    // enter at 100, so the most is 2, not 3.
    std::sort(changes.begin(), changes.end());  // at equal times a leave sorts before an enter
    int inside = 0, most = 0;
    for (const auto& change : changes) most = std::max(most, inside += change.second);
    return most;
}

Transcript check_transcript(const std::vector<TimedLine>& lines, const CheckOptions& options) {
    Transcript result;
    // The checker keeps references into result, so result must stay in place while the checker is
    // in use.
    Checker checker(result);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (std::optional<Event> event = parse_line(lines[i], i + 1)) result.events.push_back(*event);
        else checker.unparsed(lines[i], i + 1);
    }
    result.holds = infer_holds(result.events);
    checker.counts();
    checker.values();
    checker.final_line(lines.size());
    // Without this check findings.timed stays false, which tells an empty shared_write_holds from
    // one that was not looked into.
    if (options.check_timing) checker.overlaps(result.holds, options.jitter_ms);
    if (options.run_ms) checker.run_length(*options.run_ms);
    result.findings.most_readers_inside = most_readers_inside(result.holds);
    add_waits(result.holds, result.findings);
    checker.say_how_many_more();
    return result;
}

}  // namespace demo
