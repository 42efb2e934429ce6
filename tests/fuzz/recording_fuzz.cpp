// The recording reader on any bytes. It must not crash, hang, leak or meet
// undefined behaviour; what it takes must be a recording that a run can
// give; and it must read the same whatever pieces the bytes arrive in.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "recording.h"
#include "text_escaping.h"

namespace {

// Short lines, so that inputs of a few KiB meet the length limit.
constexpr size_t kLongestLine = 200;

struct Reading {
    bool taken;
    std::string error;
    timeline::Outcome outcome;
};

Reading read_in_pieces(std::string_view data, size_t piece) {
    timeline::RecordingReader reader("recording", kLongestLine);
    bool fed = true;
    for (size_t at = 0; fed && at < data.size(); at += piece) fed = reader.feed(data.substr(at, piece));
    const bool taken = reader.finish() && fed;
    return {taken, reader.error(), std::move(reader.outcome())};
}

void require(bool condition) {
    if (!condition) std::abort();
}

bool within_a_run(double ms) { return std::isfinite(ms) && ms >= 0 && ms <= timeline::kLongestRunMs; }

// Every byte in a well-formed UTF-8 sequence, and no control character but
// those allowed.
bool plain_text(std::string_view text, std::string_view allowed_controls = "") {
    for (size_t at = 0; at < text.size();) {
        const size_t length = timeline::utf8_length(text.substr(at));
        if (length == 0) return false;
        if (static_cast<unsigned char>(text[at]) < 0x20 && allowed_controls.find(text[at]) == std::string_view::npos)
            return false;
        at += length;
    }
    return true;
}

// A line's text as the timeline's JSON holds it (nlohmann::json's string,
// U+FFFD for what is not UTF-8, all beyond ASCII escaped) must be plain
// text, and its parser must read it back as well-formed UTF-8.
bool json_holds(const std::string& text) {
    const std::string dumped = nlohmann::json(text).dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
    const nlohmann::json back = nlohmann::json::parse(dumped, nullptr, false);
    static const std::string every_control = [] {
        std::string controls;
        for (char c = 0; c < 0x20; ++c) controls += c;
        return controls;
    }();
    return plain_text(dumped) && back.is_string() && plain_text(back.get<std::string>(), every_control);
}

void check_taken(const timeline::Outcome& outcome) {
    require(within_a_run(outcome.run_ms));
    require(outcome.exit_status >= -1 && outcome.exit_status <= 255);
    for (const demo::TimedLine& line : outcome.lines) {
        require(within_a_run(line.ms));
        require(line.text.size() < kLongestLine && line.text.find('\n') == std::string::npos);
        require(json_holds(line.text));
        require(plain_text(timeline::xml_escaped(line.text), "\t\n\r"));
    }
}

bool same(const Reading& a, const Reading& b) {
    if (a.taken != b.taken || a.error != b.error || a.outcome.lines.size() != b.outcome.lines.size()) return false;
    for (size_t i = 0; i < a.outcome.lines.size(); ++i)
        if (a.outcome.lines[i].ms != b.outcome.lines[i].ms || a.outcome.lines[i].text != b.outcome.lines[i].text)
            return false;
    return a.outcome.run_ms == b.outcome.run_ms && a.outcome.exit_status == b.outcome.exit_status;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const Reading whole = read_in_pieces(bytes, bytes.size() + 1);
    if (whole.taken)
        check_taken(whole.outcome);
    else
        require(whole.error.starts_with("recording:"));
    // Pieces of one byte cut every line everywhere; pieces of 7 bytes
    // bring several line ends at once.
    require(same(whole, read_in_pieces(bytes, 1)));
    require(same(whole, read_in_pieces(bytes, 7)));
    return 0;
}
