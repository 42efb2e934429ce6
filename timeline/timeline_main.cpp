// spin_rwlock_timeline [OPTION]... [PROGRAM [ARG]...]
// Runs the demonstration (by default the spin_rwlock_demo beside this tool),
// passes its lines through, and draws who held the lock when.
#include <fcntl.h>
#include <getopt.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <optional>
#include <string_view>

#include "recording.h"
#include "timeline.h"

namespace {

constexpr int kPassed = 0;
constexpr int kFailed = 1;
// Wins over the other two: a result that could not be written gives 2 even when the run itself
// passed.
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
    "      --timeout SEC   stop a program that has not ended after SEC seconds (default 30,\n"
    "                      at most 3600)\n"
    "  -h, --help          show this and exit\n"
    "      --version       show the version and exit\n"
    "An option's value may also follow it as --option=VALUE; \"--\" ends the options.\n"
    "\n"
    "Colour is used only when standard output is a terminal and NO_COLOR is empty or unset.\n"
    "Exit status: 0 the run showed what the demonstration promises, 1 it did not (the\n"
    "failures are named), 2 the program could not be run, or a file could not be read or written.\n";

// Joined by the compiler from adjacent literals, so TIMELINE_VERSION has to be defined by the
// build as a quoted string.
constexpr const char* kVersion = "spin_rwlock_timeline " TIMELINE_VERSION "\n";

// Whatever ends the tool with status 2, carried to main, which tidies up.
struct CannotGoOn {
    std::string message;
};

// Throws rather than exits, so that main can still remove the result files this run created.
[[noreturn]] void give_up(const std::string& message) { throw CannotGoOn{message}; }

// An error number of 0 means no reason is known, and the message then ends without one.
std::string error_text(const std::string& what, int error) {
    return error ? what + ": " + std::strerror(error) : what;
}

// Standard output, which can fail at any write. The first failure's reason is
// kept from the call that failed, and nothing more is written after it.
class StandardOutput {
public:
    // errno is cleared first so that fail() records the reason of this very write; a short write
    // that sets none leaves 0, which error_text leaves out.
    void write(std::string_view text) {
        errno = 0;
        if (!failed_ && std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) fail();
    }
    void flush() {
        errno = 0;
        if (!failed_ && std::fflush(stdout) != 0) fail();
    }
    // Output sits in the stdio buffer, so a full disk may show only at the flush. ferror then
    // catches an error that the stream remembers although no call here returned it.
    void close_off() {
        flush();
        if (!failed_ && std::ferror(stdout)) fail();
    }
    bool failed() const { return failed_; }
    std::string reason() const { return error_text("cannot write standard output", error_); }

private:
    void fail() {
        failed_ = true;
        error_ = errno;
    }
    bool failed_ = false;
    int error_ = 0;
};

// A file the results go to. It is opened before the run, so that a path that
// cannot be written shows at once, but keeps what it holds until it is
// written; a file this run created and could not complete is removed.
class OutputFile {
public:
    explicit OutputFile(std::string path) : path_(std::move(path)) {}
    // The object owns its descriptor, and a copy would close it a second time. Deleting the copy
    // also rules out moving, which is why Outputs builds each file in place.
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile() {
        if (fd_ >= 0) ::close(fd_);
    }

    const std::string& path() const { return path_; }

    void open() {
        // O_EXCL makes success proof that this run created the file, which later decides whether
        // it may be removed. An existing file is opened by the second call without O_TRUNC, so its
        // contents survive until write_all.
        fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        created_ = fd_ >= 0;
        if (fd_ < 0 && errno == EEXIST) fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        if (fd_ < 0) give_up(error_text("cannot write " + path_, errno));
    }

    // Replaces what the file holds; on failure says why and what became of it.
    std::optional<std::string> write(std::string_view text) {
        const int error = write_all(text);
        // The file is closed even after a failed write, and the result is checked because some
        // file systems report a write error only then. Setting fd_ to -1 keeps the destructor from
        // closing again and makes abandon() leave a written file alone.
        const int closed = ::close(fd_);
        const int close_error = closed != 0 ? errno : 0;
        fd_ = -1;
        if (error == 0 && close_error == 0) return std::nullopt;
        return error_text("cannot write " + path_, error ? error : close_error) + what_became_of_it();
    }

    // The run ended before the results: a file it created goes again.
    void abandon() {
        // An open descriptor means write() has not run. If memory runs out after the recording was
        // written, the recording stays while newly created SVG and JSON files go.
        if (created_ && fd_ >= 0) ::unlink(path_.c_str());
    }

private:
    // The error number of the call that failed, or 0.
    int write_all(std::string_view text) {
        struct stat status{};
        if (fstat(fd_, &status) != 0) return errno;
        // The path may name a terminal, pipe or device, which cannot be truncated; only a regular
        // file is emptied. Nothing has been written through the descriptor yet, so writing starts
        // at the beginning.
        regular_ = S_ISREG(status.st_mode);
        if (regular_ && ftruncate(fd_, 0) != 0) return errno;
        while (!text.empty()) {
            // One call may accept only part of the text, so the accepted part is dropped and the
            // loop goes on with the rest. An interruption by a signal is no failure and is tried
            // again.
            const ssize_t count = ::write(fd_, text.data(), text.size());
            if (count < 0 && errno == EINTR) continue;
            if (count < 0) return errno;
            text.remove_prefix(static_cast<size_t>(count));
        }
        return 0;
    }

    std::string what_became_of_it() {
        if (created_ && ::unlink(path_.c_str()) == 0) return " (the incomplete file was removed)";
        return regular_ ? " (the file is left incomplete)" : "";
    }

    std::string path_;
    int fd_ = -1;
    bool created_ = false;
    bool regular_ = false;
};

// An empty path means that the file was not asked for, so parse_options refuses an empty value.
// After parsing, program has at least one element, the program itself.
struct Options {
    bool quiet = false;
    std::string svg, json, record, replay;
    double timeout_s = 30;
    std::vector<std::string> program;
};

// Linux keeps /proc/self/exe as a link to the running executable, so the neighbour is found
// whatever the working directory: /opt/bin/spin_rwlock_timeline gives /opt/bin/ plus the name. If
// the link cannot be read, the bare name is returned.
std::string beside_this_tool(const std::string& name) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? name : (self.parent_path() / name).string();
}

double parse_seconds(const std::string& text) {
    char* end = nullptr;
    const double seconds = std::strtod(text.c_str(), &end);
    // Anything left after the number is refused, as in "30s". The comparisons are negated so that
    // "nan", which strtod accepts, fails here; "inf" passes this test and is stopped by the upper
    // bound below.
    if (text.empty() || *end != '\0' || !(seconds > 0))
        give_up("--timeout needs a positive number of seconds, not \"" + text + "\"");
    if (!(seconds <= timeline::kLongestTimeoutS))
        give_up("--timeout is at most " + std::to_string(static_cast<int>(timeline::kLongestTimeoutS)) +
                " seconds, not \"" + text + "\"");
    return seconds;
}

// Called while the options are parsed, before any result file is opened, so leaving through
// std::exit skips no tidying. A failed write goes to main as status 2 instead.
[[noreturn]] void show(StandardOutput& out, const char* text) {
    out.write(text);
    out.close_off();
    if (out.failed()) give_up(out.reason());
    std::exit(kPassed);
}

// The codes start above every character value, so none can be mistaken for 'q', 'h' or the ':' and
// '?' that getopt_long returns.
enum LongOnly { kSvgOption = 256, kJsonOption, kRecordOption, kReplayOption, kTimeoutOption, kVersionOption };

constexpr option kLongOptions[] = {
    {"quiet", no_argument, nullptr, 'q'},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, kVersionOption},
    {"svg", required_argument, nullptr, kSvgOption},
    {"json", required_argument, nullptr, kJsonOption},
    {"record", required_argument, nullptr, kRecordOption},
    {"replay", required_argument, nullptr, kReplayOption},
    {"timeout", required_argument, nullptr, kTimeoutOption},
    {nullptr, 0, nullptr, 0},
};

std::string long_name(int option) {
    for (const struct option& known : kLongOptions)
        if (known.name && known.val == option) return std::string("--") + known.name;
    return std::string("-") + static_cast<char>(option);
}

// The option getopt_long refused: the argument it was in, for a long one.
std::string refused_option(char** argv, int index_before) {
    const std::string argument = argv[optind - 1];
    // Inside a cluster of short options optind moves only at the last letter. With "--quiet -xq",
    // the refused x leaves optind in place and argv[optind - 1] is still "--quiet"; the comparison
    // with index_before keeps that from being blamed, and "-x" is named.
    if (optind > index_before && argument.starts_with("--")) return argument;
    return std::string("-") + static_cast<char>(optopt);
}

std::string& file_option(Options& options, int option) {
    switch (option) {
        case kSvgOption: return options.svg;
        case kJsonOption: return options.json;
        case kRecordOption: return options.record;
        default: return options.replay;
    }
}

// '+': the options end at the program, whose own arguments follow it.
// ':': a missing value is told apart from an unknown option.
Options parse_options(int argc, char** argv, StandardOutput& out) {
    Options options;
    opterr = 0;
    for (;;) {
        const int index_before = optind;
        const int option = getopt_long(argc, argv, "+:hq", kLongOptions, nullptr);
        if (option == -1) break;
        switch (option) {
            case 'h': show(out, kUsage);
            case kVersionOption: show(out, kVersion);
            case 'q': options.quiet = true; break;
            case kTimeoutOption: options.timeout_s = parse_seconds(optarg); break;
            case kSvgOption:
            case kJsonOption:
            case kRecordOption:
            case kReplayOption:
                // "--svg=" arrives as an empty string, which would otherwise look the same as not
                // giving the option.
                if (!*optarg) give_up(long_name(option) + " needs a value");
                file_option(options, option) = optarg;
                break;
            case ':': give_up(long_name(optopt) + " needs a value");
            default: {
                const std::string refused = refused_option(argv, index_before);
                // getopt_long sets optopt to the option's code when a known long option got a
                // value it does not take, and to 0 for an unknown one. So "--quiet=1" is told that
                // --quiet takes no value, while "--nope" is unknown.
                if (optopt != 0 && refused.starts_with("--"))
                    give_up(refused.substr(0, refused.find('=')) + " takes no value");
                give_up("unknown option " + refused + " (see --help)");
            }
        }
    }
    for (int i = optind; i < argc; ++i) options.program.push_back(argv[i]);
    // Checked before the default program is filled in, or every replay would seem to name a
    // program as well.
    if (!options.replay.empty() && !options.program.empty()) give_up("give either --replay or a program, not both");
    if (options.program.empty()) options.program.push_back(beside_this_tool("spin_rwlock_demo"));
    return options;
}

std::string cannot_run_hint(const Options& options, const std::string& error) {
    if (options.program.size() == 1 && options.program[0] == beside_this_tool("spin_rwlock_demo"))
        return error + " (build the demonstration first, or name the program to run)";
    return error;
}

// Stamps are kept to a tenth of a millisecond, as a recording keeps them, so
// that a replay draws the very same picture.
double to_tenth(double ms) { return std::round(ms * 10) / 10; }

timeline::Outcome run(const Options& options, StandardOutput& out) {
    demo::RunOptions run_options;
    run_options.timeout_ms = options.timeout_s * 1000;
    if (!options.quiet)
        run_options.on_line = [&out](const demo::TimedLine& line) {
            out.write(line.text + "\n");
            // Flushed line by line, so that a line does not wait in the buffer when standard
            // output is a pipe or a file.
            out.flush();
        };
    demo::RunResult result = demo::run_program(options.program, run_options);
    // Only a program that never started ends the tool here. One that started and then crashed,
    // failed or timed out goes on into the Outcome, and make_report counts that as a failure of
    // the run.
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

timeline::Outcome replay(const Options& options, StandardOutput& out) {
    timeline::Outcome outcome;
    std::string error;
    if (!timeline::read_recording(options.replay, outcome, error)) give_up(error);
    if (!options.quiet)
        for (const demo::TimedLine& line : outcome.lines) out.write(line.text + "\n");
    return outcome;
}

bool wants_colour() {
    const char* no_colour = std::getenv("NO_COLOR");
    return isatty(STDOUT_FILENO) && (!no_colour || !*no_colour);
}

// A closed standard stream would be taken by the next file opened, so each
// gets /dev/null in its place; a closed standard output is an error besides.
void fill_closed_standard_streams() {
    bool output_closed = false;
    // Goes upwards because open returns the lowest free descriptor: with all lower ones filled, it
    // has to be fd itself. This must come before any other file is opened.
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
        output_closed |= fd == STDOUT_FILENO;
        if (open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY) != fd)
            give_up(error_text("cannot open /dev/null in place of a closed standard stream", errno));
    }
    // Raised only after the loop, so that standard error is open by the time main prints the
    // message.
    if (output_closed) give_up(error_text("cannot write standard output", EBADF));
}

struct Outputs {
    std::optional<OutputFile> record, svg, json;

    void open(const Options& options) {
        const std::pair<std::optional<OutputFile>*, const std::string*> wanted[] = {
            {&record, &options.record}, {&svg, &options.svg}, {&json, &options.json}};
        // Each file is in its optional before it is opened, so if a later path fails, main's
        // abandon() still finds and removes those created earlier.
        for (const auto& [file, path] : wanted)
            if (!path->empty()) file->emplace(*path).open();
    }
    void abandon() {
        for (std::optional<OutputFile>* file : {&record, &svg, &json})
            if (*file) (*file)->abandon();
    }
};

// Writes a file if it was asked for, drawing it only then.
template <typename Draw>
void write_output(std::optional<OutputFile>& file, Draw draw, std::vector<std::string>& errors) {
    if (!file) return;
    // The error is collected, not thrown, so that one file that fails does not cost the others.
    if (std::optional<std::string> error = file->write(draw())) errors.push_back(std::move(*error));
}

// Whatever stops the tool before there are results is thrown; failures to write the results are
// gathered and printed at the end. Files are opened before the run, so a bad path does not cost a
// whole run.
int run_and_report(int argc, char** argv, StandardOutput& out, Outputs& outputs) {
    fill_closed_standard_streams();
    const Options options = parse_options(argc, argv, out);
    outputs.open(options);
    timeline::Outcome outcome = options.replay.empty() ? run(options, out) : replay(options, out);
    if (!outcome.standard_error.empty()) std::fputs(outcome.standard_error.c_str(), stderr);

    std::vector<std::string> errors;
    // Has to come before make_report, which takes the outcome's contents away.
    write_output(outputs.record, [&] { return timeline::format_recording(outcome); }, errors);
    const timeline::Report report = timeline::make_report(std::move(outcome));
    if (!out.failed()) out.write(timeline::draw_terminal(report, {wants_colour()}));
    // Flushes before failed() is asked, so that an error still hidden in the buffer is counted
    // too.
    out.close_off();
    if (out.failed()) errors.push_back(out.reason());
    write_output(outputs.svg, [&] { return timeline::draw_svg(report); }, errors);
    write_output(outputs.json, [&] { return timeline::write_json(report); }, errors);

    for (const std::string& error : errors) std::fprintf(stderr, "spin_rwlock_timeline: %s\n", error.c_str());
    if (!errors.empty()) return kCannotRun;
    return report.passed() ? kPassed : kFailed;
}

}  // namespace

int main(int argc, char** argv) {
    // Declared outside the try block, so that the handlers can still reach the files to abandon
    // them.
    StandardOutput out;
    Outputs outputs;
    try {
        return run_and_report(argc, argv, out, outputs);
    } catch (const CannotGoOn& failure) {
        outputs.abandon();
        std::fprintf(stderr, "spin_rwlock_timeline: %s\n", failure.message.c_str());
    } catch (const std::bad_alloc&) {
        outputs.abandon();
        std::fprintf(stderr, "spin_rwlock_timeline: out of memory\n");
    }
    return kCannotRun;
}
