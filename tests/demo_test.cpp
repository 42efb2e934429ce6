// spin_rwlock_demo as a black box: its lines, their order and values, when
// they appear, its exit status, and how it reports the failures it can meet.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <ostream>
#include <string>
#include <vector>

#include "child_process.h"
#include "on_target.h"
#include "transcript.h"

namespace {

using demo::OutputChannel;
using demo::RunOptions;
using demo::RunResult;

// How much later than its print a line may be stamped. The stamps are taken
// by this process when the line arrives; a busy machine can delay that read.
constexpr double kJitterMs = 50;
constexpr double kTimeoutMs = 60000;

RunResult run_demo(const std::vector<std::string>& args, OutputChannel channel = OutputChannel::Terminal,
                   void (*in_child)() = nullptr, size_t close_output_after_lines = 0) {
    std::vector<std::string> argv = onTarget({DEMO_PATH});
    argv.insert(argv.end(), args.begin(), args.end());
    RunOptions options;
    options.channel = channel;
    options.timeout_ms = kTimeoutMs;
    if (in_child) options.in_child = in_child;
    options.close_output_after_lines = close_output_after_lines;
    return demo::run_program(argv, options);
}

demo::Transcript check(const RunResult& run, bool timed) {
    demo::CheckOptions options;
    options.check_timing = timed;
    options.jitter_ms = kJitterMs;
    options.run_ms = run.duration_ms;
    return demo::check_transcript(run.lines, options);
}

std::string joined(const std::vector<std::string>& failures) {
    std::string text;
    for (const std::string& f : failures) text += "  " + f + "\n";
    return text;
}

struct RunCase {
    std::string name;
    OutputChannel channel;
    std::vector<std::string> args;
};

void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }

class NormalRun : public testing::TestWithParam<RunCase> {};

TEST_P(NormalRun, KeepsEveryPromise) {
    const RunResult run = run_demo(GetParam().args, GetParam().channel);
    ASSERT_TRUE(run.started) << run.error;
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.standard_error, "");

    // On a pipe the output arrives all at once at the end: no timing then.
    const bool timed = GetParam().channel == OutputChannel::Terminal;
    const demo::Transcript transcript = check(run, timed);
    EXPECT_TRUE(transcript.failures.empty()) << joined(transcript.failures);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, NormalRun,
    testing::Values(RunCase{"Terminal", OutputChannel::Terminal, {}},
                    RunCase{"TerminalWithArguments", OutputChannel::Terminal, {"--help", "-v", "", "x y", "%s%n"}},
                    RunCase{"Pipe", OutputChannel::Pipe, {}},
                    RunCase{"PipeWithArguments", OutputChannel::Pipe, {"--version", "5", "2"}}),
    [](const testing::TestParamInfo<RunCase>& info) { return info.param.name; });

// ---- Failures the program reports ----

// Standard error must be one line: the program's name, then one of the
// expected beginnings, then (when given) a reason that is not empty.
void expect_one_error_line(const RunResult& run, const std::vector<std::string>& beginnings, bool with_reason) {
    const std::string& text = run.standard_error;
    const std::string prefix = "spin_rwlock_demo: ";
    bool matched = false;
    if (text.starts_with(prefix) && text.ends_with("\n") && text.find('\n') == text.size() - 1) {
        const std::string message = text.substr(prefix.size(), text.size() - prefix.size() - 1);
        for (const std::string& beginning : beginnings)
            matched |= message.starts_with(beginning) && (with_reason ? message.size() > beginning.size()
                                                                      : message.size() == beginning.size());
    }
    EXPECT_TRUE(matched) << "standard error: \"" << text << "\"";
}

void redirect_output_to_full_device() {
    const int full = open("/dev/full", O_WRONLY);
    if (full >= 0) dup2(full, STDOUT_FILENO);
}

void close_output() { close(STDOUT_FILENO); }

struct OutputFailure {
    std::string name;
    void (*set_up)();
    std::string reason;
    size_t hang_up_after_lines = 0;  // the terminal's other side closes then
};

void PrintTo(const OutputFailure& c, std::ostream* out) { *out << c.name; }

class UnwritableOutput : public testing::TestWithParam<OutputFailure> {};

TEST_P(UnwritableOutput, IsReportedWithStatusOne) {
    const RunResult run =
        run_demo({}, OutputChannel::Terminal, GetParam().set_up, GetParam().hang_up_after_lines);
    ASSERT_TRUE(run.started) << run.error;
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.exit_status, 1);
    expect_one_error_line(run, {"cannot write standard output: " + GetParam().reason}, false);
    EXPECT_GE(run.lines.size(), GetParam().hang_up_after_lines);
}

// On a terminal the output is line-buffered: each line is written when it is
// printed, so a hang-up in the middle of the run fails a worker's printf
// there, and only that call knows why; the final flush has nothing left to
// write.
INSTANTIATE_TEST_SUITE_P(Outputs, UnwritableOutput,
                         testing::Values(OutputFailure{"FullDevice", redirect_output_to_full_device,
                                                       "No space left on device"},
                                         OutputFailure{"Closed", close_output, "Bad file descriptor"},
                                         OutputFailure{"HungUpMidRun", nullptr, "Input/output error", 3}),
                         [](const testing::TestParamInfo<OutputFailure>& info) { return info.param.name; });

// Thread stacks of 256 MiB in an address space of 1 GiB: the first few
// workers start, then creation fails.
void limit_address_space() {
    const rlimit stack{256ul << 20, 256ul << 20};
    const rlimit address_space{1ul << 30, 1ul << 30};
    setrlimit(RLIMIT_STACK, &stack);
    setrlimit(RLIMIT_AS, &address_space);
}

TEST(WorkerThatCannotStart, IsReportedAndTheOthersAreJoined) {
#ifdef SPIN_RWLOCK_SANITIZED
    GTEST_SKIP() << "a sanitizer's shadow memory does not fit a small address space";
#endif
#ifdef SPIN_RWLOCK_TEST_UNDER_QEMU_USER
    GTEST_SKIP() << "not run under qemu-user, which ignores a program's limits on its address space and stack";
#endif
    const RunResult run = run_demo({}, OutputChannel::Pipe, limit_address_space);
    ASSERT_TRUE(run.started) << run.error;
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.exit_status, 1);
    std::vector<std::string> workers;
    for (int i = 0; i < demo::kReaders; ++i) workers.push_back("cannot start reader " + std::to_string(i) + ": ");
    for (int j = 0; j < demo::kWriters; ++j) workers.push_back("cannot start writer " + std::to_string(j) + ": ");
    expect_one_error_line(run, workers, true);

    // The workers that started did all their work, and the final line still
    // comes last.
    ASSERT_FALSE(run.lines.empty());
    const demo::Transcript transcript = check(run, false);
    const demo::Event& last = transcript.events.back();
    EXPECT_EQ(last.role, demo::Role::Final);
    EXPECT_EQ(last.line, run.lines.size());
    EXPECT_EQ((run.lines.size() - 1) % demo::kIterations, 0u) << "a started worker did not finish";
    EXPECT_LT(run.lines.size(), static_cast<size_t>(demo::kLineCount));
}

}  // namespace
