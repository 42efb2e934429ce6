// spin_rwlock_timeline [OPTION]... [PROGRAM [ARG]...]
// Runs the demonstration (by default the spin_rwlock_demo beside this tool),
// passes its lines through, and draws who held the lock when.
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include "recording.h"
#include "timeline.h"

namespace {

constexpr int kPassed = 0;
constexpr int kFailed = 1;
constexpr int kCannotRun = 2;

constexpr const char* kUsage =
    "usage: spin_rwlock_timeline [OPTION]... [PROGRAM [ARG]...]\n"
    "Runs PROGRAM (by default the spin_rwlock_demo beside this tool) with its output on a\n"
    "pseudo-terminal, passes its lines through and draws one lane per worker: who held the\n"
    "lock when, inferred from the print times and the fixed hold lengths.\n"
    "\n"
    "  -q, --quiet         do not pass the program's lines through\n"
    "      --svg FILE      also write the picture as an SVG file\n"
    "      --json FILE     also write the timestamped lines, the inferred holds and the summary\n"
    "      --record FILE   also write the timestamped lines as a recording (\"<ms> <line>\")\n"
    "      --replay FILE   read a recording instead of running a program\n"
    "      --timeout SEC   stop a program that has not ended after SEC seconds (default 30)\n"
    "  -h, --help          show this and exit\n"
    "\n"
    "Colour is used only when standard output is a terminal and NO_COLOR is empty or unset.\n"
    "Exit status: 0 the run showed what the demonstration promises, 1 it did not (the\n"
    "failures are named), 2 the program could not be run, or a file could not be read or written.\n";

struct Options {
    bool quiet = false;
    std::string svg, json, record, replay;
    double timeout_s = 30;
    std::vector<std::string> program;
};

[[noreturn]] void give_up(const std::string& message) {
    std::fprintf(stderr, "spin_rwlock_timeline: %s\n", message.c_str());
    std::exit(kCannotRun);
}

std::string beside_this_tool(const std::string& name) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? name : (self.parent_path() / name).string();
}

double parse_seconds(const std::string& text) {
    char* end = nullptr;
    const double seconds = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !(seconds > 0))
        give_up("--timeout needs a positive number of seconds, not \"" + text + "\"");
    return seconds;
}

// The member that a file option names, or null.
std::string* file_option(Options& options, const std::string& flag) {
    if (flag == "--svg") return &options.svg;
    if (flag == "--json") return &options.json;
    if (flag == "--record") return &options.record;
    if (flag == "--replay") return &options.replay;
    return nullptr;
}

Options parse_options(int argc, char** argv) {
    Options options;
    int i = 1;
    const auto value = [&](const std::string& flag) -> std::string {
        if (i + 1 >= argc) give_up(flag + " needs a value");
        return argv[++i];
    };
    for (; i < argc && argv[i][0] == '-'; ++i) {
        const std::string flag = argv[i];
        if (flag == "--") {
            ++i;
            break;
        }
        if (flag == "-h" || flag == "--help")
            std::fputs(kUsage, stdout), std::exit(kPassed);
        else if (flag == "-q" || flag == "--quiet")
            options.quiet = true;
        else if (flag == "--timeout")
            options.timeout_s = parse_seconds(value(flag));
        else if (std::string* file = file_option(options, flag))
            *file = value(flag);
        else
            give_up("unknown option " + flag + " (see --help)");
    }
    for (; i < argc; ++i) options.program.push_back(argv[i]);
    if (!options.replay.empty() && !options.program.empty()) give_up("give either --replay or a program, not both");
    if (options.program.empty()) options.program.push_back(beside_this_tool("spin_rwlock_demo"));
    return options;
}

void pass_through(const demo::TimedLine& line) {
    std::printf("%s\n", line.text.c_str());
    std::fflush(stdout);
}

std::string cannot_run_hint(const Options& options, const std::string& error) {
    if (options.program.size() == 1 && options.program[0] == beside_this_tool("spin_rwlock_demo"))
        return error + " (build the demonstration first, or name the program to run)";
    return error;
}

// Stamps are kept to a tenth of a millisecond, as a recording keeps them, so
// that a replay draws the very same picture.
double to_tenth(double ms) { return std::round(ms * 10) / 10; }

timeline::Outcome run(const Options& options) {
    demo::RunOptions run_options;
    run_options.timeout_ms = options.timeout_s * 1000;
    if (!options.quiet) run_options.on_line = pass_through;
    demo::RunResult result = demo::run_program(options.program, run_options);
    if (!result.started) give_up(cannot_run_hint(options, result.error));
    for (demo::TimedLine& line : result.lines) line.ms = to_tenth(line.ms);
    return {.source = options.program[0],
            .lines = std::move(result.lines),
            .run_ms = to_tenth(result.duration_ms),
            .exit_status = result.exit_status,
            .signal = result.signal,
            .timed_out = result.timed_out,
            .timeout_ms = run_options.timeout_ms,
            .standard_error = std::move(result.standard_error)};
}

timeline::Outcome replay(const Options& options) {
    timeline::Outcome outcome;
    std::string error;
    if (!timeline::read_recording(options.replay, outcome, error)) give_up(error);
    if (!options.quiet)
        for (const demo::TimedLine& line : outcome.lines) pass_through(line);
    return outcome;
}

void write_file(const std::string& path, const std::string& text) {
    if (path.empty()) return;
    std::ofstream out(path);
    if (!(out << text) || !out.flush()) give_up("cannot write " + path + ": " + std::strerror(errno));
}

bool wants_colour() {
    const char* no_colour = std::getenv("NO_COLOR");
    return isatty(STDOUT_FILENO) && (!no_colour || !*no_colour);
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = parse_options(argc, argv);
    timeline::Outcome outcome = options.replay.empty() ? run(options) : replay(options);
    if (!outcome.standard_error.empty()) std::fputs(outcome.standard_error.c_str(), stderr);
    write_file(options.record, timeline::format_recording(outcome));
    const timeline::Report report = timeline::make_report(std::move(outcome));
    std::fputs(timeline::draw_terminal(report, {wants_colour()}).c_str(), stdout);
    std::fflush(stdout);
    write_file(options.svg, timeline::draw_svg(report));
    write_file(options.json, timeline::write_json(report));
    return report.passed() ? kPassed : kFailed;
}
