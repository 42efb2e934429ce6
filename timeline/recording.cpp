#include "recording.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace timeline {
namespace {

void read_directive(const std::string& text, Outcome& outcome, bool& has_run_ms) {
    std::istringstream in(text);
    std::string hash, name;
    double number = 0;
    if (!(in >> hash >> name >> number)) return;  // a plain comment
    if (name == "run_ms") outcome.run_ms = number, has_run_ms = true;
    if (name == "exit_status") outcome.exit_status = static_cast<int>(number);
}

bool read_timed_line(const std::string& text, demo::TimedLine& line) {
    char* end = nullptr;
    errno = 0;
    line.ms = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || errno != 0 || line.ms < 0) return false;
    if (*end == '\0') return line.text.clear(), true;
    if (*end != ' ') return false;
    line.text = end + 1;
    return true;
}

}  // namespace

bool read_recording(const std::string& path, Outcome& outcome, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path + ": " + std::strerror(errno);
        return false;
    }
    outcome.source = path;
    bool has_run_ms = false;
    std::string text;
    for (size_t number = 1; std::getline(in, text); ++number) {
        if (text.starts_with("#")) {
            read_directive(text, outcome, has_run_ms);
            continue;
        }
        demo::TimedLine line;
        if (!read_timed_line(text, line)) {
            error = path + ":" + std::to_string(number) + ": expected \"<ms> <line>\", got \"" + text + "\"";
            return false;
        }
        outcome.lines.push_back(line);
    }
    if (!has_run_ms && !outcome.lines.empty()) outcome.run_ms = outcome.lines.back().ms;
    return true;
}

std::string format_recording(const Outcome& outcome) {
    std::string text = "# recorded by spin_rwlock_timeline from " + outcome.source + "\n";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "# run_ms %.1f\n# exit_status %d\n", outcome.run_ms, outcome.exit_status);
    text += buffer;
    for (const demo::TimedLine& line : outcome.lines) {
        std::snprintf(buffer, sizeof buffer, "%.1f ", line.ms);
        text += buffer + line.text + "\n";
    }
    return text;
}

}  // namespace timeline
