/*
 * Turns a recording's text into an Outcome and an Outcome back into text. read_recording passes
 * the file in pieces to a RecordingReader, whose feed cuts them at line feeds and keeps an
 * unfinished line in pending_ between calls; each whole line then goes to the directive or the
 * timed-line path. The first bad line sets failed_ and error_, and nothing is taken after it.
 * finish must follow the last piece, because it takes a last unended line and settles the run's
 * length.
 */
#include "recording.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "text_escaping.h"

namespace timeline {
namespace {

// The words are views into text, so they must not outlive it.
std::vector<std::string_view> words_of(std::string_view text) {
    std::vector<std::string_view> words;
    for (size_t at = 0; at < text.size();) {
        const size_t start = text.find_first_not_of(" \t", at);
        if (start == std::string_view::npos) break;
        // find_first_of gives npos for the last word; the min turns that into the end of text.
        const size_t end = std::min(text.find_first_of(" \t", start), text.size());
        words.push_back(text.substr(start, end - start));
        at = end;
    }
    return words;
}

// The whole token as a number, or why not (invalid_argument: not one at all).
template <typename Number>
std::errc parse(std::string_view token, Number& value) {
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (error != std::errc()) return error;
    // Leftover characters make the token invalid: "12x" stores 12 in value yet returns
    // invalid_argument, so value counts only on success.
    return end == token.data() + token.size() ? std::errc() : std::errc::invalid_argument;
}

// Why a number of milliseconds is not one a run can give, or nothing.
std::string out_of_bounds(std::string_view token, double ms, const char* what) {
    const auto said = [&](const char* reason) { return std::string(what) + " " + excerpt(token, 30) + reason; };
    // from_chars accepts "inf" and "nan". A NaN would pass both comparisons below, so this test is
    // the one that stops it.
    if (!std::isfinite(ms)) return said(" is not a finite number of milliseconds");
    if (ms < 0) return said(" is negative");
    if (ms > kLongestRunMs) {
        char limit[64];
        std::snprintf(limit, sizeof limit, " is beyond the longest run, %.0f ms", kLongestRunMs);
        return said(limit);
    }
    return "";
}

}  // namespace

RecordingReader::RecordingReader(std::string name, size_t longest_line)
    : name_(std::move(name)), longest_line_(longest_line) {
    outcome_.source = name_;
}

// Returns false so that callers can end with "return fail(...)". line_number_ must already count
// the offending line, as the message names it.
bool RecordingReader::fail(const std::string& reason) {
    failed_ = true;
    error_ = name_ + ":" + std::to_string(line_number_) + ": " + reason;
    return false;
}

bool RecordingReader::feed(std::string_view data) {
    while (!failed_ && !data.empty()) {
        const size_t end = data.find('\n');
        const std::string_view part = data.substr(0, end);
        // Tested before anything is appended, so pending_ never outgrows longest_line_ however
        // long a line without an end runs on. A line of exactly that length still passes.
        if (pending_.size() + part.size() > longest_line_) {
            // This line never reaches take_line, which does the counting otherwise.
            ++line_number_;
            return fail("the line is longer than " + std::to_string(longest_line_) + " bytes");
        }
        if (end == std::string_view::npos) {
            pending_ += part;
            break;
        }
        if (pending_.empty()) {
            // The result can be ignored: a refusal sets failed_, which ends the loop and decides
            // what feed returns.
            take_line(part);
        } else {
            pending_ += part;
            take_line(pending_);
            pending_.clear();
        }
        data.remove_prefix(end + 1);
    }
    return !failed_;
}

bool RecordingReader::finish() {
    if (!failed_ && !pending_.empty()) take_line(pending_);  // a last line without its line end
    pending_.clear();
    if (failed_) return false;
    // Without a "# run_ms" the last line's time stands in; with no lines either, run_ms keeps its
    // default of 0.
    if (!has_run_ms_ && !outcome_.lines.empty()) outcome_.run_ms = outcome_.lines.back().ms;
    return true;
}

bool RecordingReader::take_line(std::string_view text) {
    ++line_number_;
    return text.starts_with('#') ? take_directive(text.substr(1)) : take_timed_line(text);
}

// "# run_ms N" and "# exit_status N"; any other comment says nothing.
bool RecordingReader::take_directive(std::string_view text) {
    const std::vector<std::string_view> words = words_of(text);
    if (words.empty()) return true;
    // Appended rather than "#" + std::string(text): g++ 12 at -O3 reports a
    // false -Wrestrict on the insert that operator+ makes of it.
    std::string line = "#";
    line += text;
    const std::string got = ", got " + excerpt(line);
    if (words[0] == "run_ms") {
        // A directive with a known name but a wrong form is refused, not passed over as a comment.
        // A repeated one overwrites the earlier value.
        if (words.size() != 2) return fail("expected \"# run_ms <ms>\"" + got);
        if (!take_ms(words[1], "run_ms", outcome_.run_ms, line)) return false;
        has_run_ms_ = true;
    } else if (words[0] == "exit_status") {
        int status = 0;
        if (words.size() != 2 || parse(words[1], status) != std::errc() || status < -1 || status > 255)
            return fail("expected \"# exit_status <status>\", -1 to 255" + got);
        outcome_.exit_status = status;
    }
    return true;
}

// Only the first space separates: "12.5 a b" gives 12.5 and "a b", and a second space would belong
// to the text. With no space the whole line is the time and the text stays empty. An empty line
// has no number and is refused.
bool RecordingReader::take_timed_line(std::string_view text) {
    const size_t space = text.find(' ');
    demo::TimedLine line;
    if (!take_ms(text.substr(0, space), "the time", line.ms, text)) return false;
    if (space != std::string_view::npos) line.text = text.substr(space + 1);
    outcome_.lines.push_back(std::move(line));
    return true;
}

// The time in token, which the line holds; one that is not a number names
// the form the line should have.
bool RecordingReader::take_ms(std::string_view token, const char* what, double& ms, std::string_view line) {
    double value = 0;
    const std::errc error = parse(token, value);
    if (error == std::errc::result_out_of_range)
        return fail(std::string(what) + " " + excerpt(token, 30) + " is out of range");
    if (error != std::errc()) {
        // A timed line never starts with '#', since take_line sends those to take_directive, which
        // puts the '#' back in front of the line it passes here.
        const char* form = line.starts_with('#') ? "\"# run_ms <ms>\"" : "\"<ms> <line>\"";
        return fail(std::string("expected ") + form + ", got " + excerpt(line));
    }
    if (const std::string reason = out_of_bounds(token, value, what); !reason.empty()) return fail(reason);
    // "-0" parses to -0.0, which is not below 0 and so gets this far; adding 0.0 makes it plain
    // zero.
    ms = value + 0.0;  // no negative zero
    return true;
}

// outcome is assigned only on success; after a failure it is as the caller left it.
bool read_recording(const std::string& path, Outcome& outcome, std::string& error) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot read " + path + ": " + std::strerror(errno);
        return false;
    }
    RecordingReader reader(path);
    std::vector<char> buffer(size_t{64} << 10);
    ssize_t count;
    while ((count = read(fd, buffer.data(), buffer.size())) != 0) {
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) break;
        // The reader keeps its own reason; finish below returns false for it and the error is
        // fetched there.
        if (!reader.feed({buffer.data(), static_cast<size_t>(count)})) break;
    }
    // Saved before close, which may change errno.
    const int read_error = count < 0 ? errno : 0;
    close(fd);
    if (read_error != 0) {
        error = "cannot read " + path + ": " + std::strerror(read_error);
        return false;
    }
    if (!reader.finish()) {
        error = reader.error();
        return false;
    }
    outcome = std::move(reader.outcome());
    return true;
}

// Times are rounded to a tenth of a millisecond, so 12.34 is written as 12.3. The first line is a
// comment whose first word is no directive, so a reader skips it.
std::string format_recording(const Outcome& outcome) {
    std::string source = outcome.source;
    // Without this the rest of a name holding a line feed would be read back as a timed line.
    std::replace(source.begin(), source.end(), '\n', ' ');  // the comment stays one line
    std::string text = "# recorded by spin_rwlock_timeline from " + source + "\n";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "# run_ms %.1f\n# exit_status %d\n", outcome.run_ms, outcome.exit_status);
    text += buffer;
    for (const demo::TimedLine& line : outcome.lines) {
        std::snprintf(buffer, sizeof buffer, "%.1f ", line.ms);
        // The text is appended outside the buffer, so its length is not bound by those 64 bytes.
        text += buffer + line.text + "\n";
    }
    return text;
}

}  // namespace timeline
