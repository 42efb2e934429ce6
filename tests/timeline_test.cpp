// spin_rwlock_timeline as its users meet it: recorded runs with and without
// planted faults, bad programs, hostile inputs and outputs, and one real run
// of the demo.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "child_process.h"
#include "transcript.h"

namespace {

namespace fs = std::filesystem;

// The build supplies the folder, and callers add the slash themselves. Keep this definition above
// kNormal and kNeverEnds: globals in one source file are initialised in the order they are
// written, and both are built from it.
const std::string kFixtures = FIXTURES_DIR;

// Long enough for any case under a sanitizer, short enough to catch a hang.
constexpr double kBoundMs = 10000;

// What a finished run left behind. The status stays -1 unless a result fills it in, and `out` is
// put together again from separate lines.
struct ToolRun {
    int status = -1;
    std::string out, err;
};

// Starts the tool with `args` after its own path and waits for it. A failed start or a time-out is
// recorded with EXPECT, not ASSERT, because a function that returns a value cannot use ASSERT; the
// caller still gets a ToolRun and its own checks run too.
ToolRun run_tool(const std::vector<std::string>& args, double timeout_ms = kBoundMs, void (*in_child)() = nullptr) {
    std::vector<std::string> argv{TIMELINE_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    demo::RunOptions options;
    options.channel = demo::OutputChannel::Pipe;  // as in a script: no colour
    options.timeout_ms = timeout_ms;
    // A null hook leaves the option at its default. The hooks below change descriptor 1 or the
    // file size limit, so they belong in the child: in the test process they would spoil the tests
    // that follow.
    if (in_child) options.in_child = in_child;
    const demo::RunResult result = demo::run_program(argv, options);
    EXPECT_TRUE(result.started) << result.error;
    EXPECT_FALSE(result.timed_out) << "spin_rwlock_timeline did not end within " << timeout_ms << " ms";
    ToolRun run{result.exit_status, "", result.standard_error};
    // Each line gets its newline back here, so a last line printed without one looks the same as
    // one printed with it.
    for (const demo::TimedLine& line : result.lines) run.out += line.text + "\n";
    return run;
}

// Gives the bytes unchanged. A file that cannot be opened reads as an empty string, so a missing
// output shows up in the caller's comparison, not here.
std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The stream is a temporary: it is flushed and closed at the end of the statement, so the tool can
// read the whole file straight afterwards. An existing file is replaced.
void write_file(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A final newline adds no empty line, but an empty line in the middle is kept: "a\n\nb\n" gives
// "a", "" and "b". Empty text gives no lines.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Counts matches that do not overlap, since each search resumes after the last match: "aa" is
// found once in "aaa". `what` must not be empty, or the search would stay at the same place.
size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

// Terminal columns: UTF-8 code points (the picture uses no wide characters).
size_t columns(const std::string& line) {
    size_t n = 0;
    // Bytes of the form 10xxxxxx continue a character, so only the other bytes are counted. "█" is
    // E2 96 88: E2 counts, 96 and 88 do not, which makes one column.
    for (const char c : line) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// The search resumes after the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty.
void replace_all(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The JSON a run wrote, read by a real parser; a document that does not
// parse fails the test that reads it.
nlohmann::json parsed_json(const fs::path& path) {
    const std::string text = read_file(path);
    // The last argument turns exceptions off: bad text gives a discarded value, which the check
    // below reports with the start of the document. Callers that go on to index the value should
    // first assert that it is an object.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    EXPECT_FALSE(json.is_discarded()) << path << " is not valid JSON:\n" << text.substr(0, 400);
    return json;
}

const std::string kNormal = kFixtures + "/normal_run.txt";
const std::string kNeverEnds = kFixtures + "/never_ends.sh";

// The normal recording with its line `number` (from 1) replaced.
std::string normal_with_line(size_t number, const std::string& text) {
    std::vector<std::string> lines = lines_of(read_file(kNormal));
    // at() throws when the recording is too short, so a shortened fixture stops the caller instead
    // of writing outside the vector.
    lines.at(number - 1) = text;
    std::string recording;
    for (const std::string& line : lines) recording += line + "\n";
    return recording;
}

// A folder of its own for each test, removed after it.
class ScratchFolder : public testing::Test {
protected:
    // The process id keeps test programs running at the same time apart, and the test's name keeps
    // tests within one program apart. Parameterised names contain slashes, as in "Cases/Verdict";
    // left in, they would make nested folders, and removing scratch_ would leave the outer ones
    // behind.
    void SetUp() override {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "." + test->name();
        replace_all(name, "/", ".");
        scratch_ = fs::temp_directory_path() / ("timeline_test." + std::to_string(getpid()) + "." + name);
        fs::create_directories(scratch_);
    }
    // Runs after a failed ASSERT in the test body as well, so failing tests leave no folder
    // behind.
    void TearDown() override { fs::remove_all(scratch_); }
    fs::path scratch_;
};

// ---- Recorded runs, bad programs, hostile inputs and outputs ----

void standard_output_to_full_device() {
    // Linux fails every write to /dev/full with "No space left on device". If the device cannot be
    // opened, standard output stays as it was and the case fails for want of that message.
    const int full = open("/dev/full", O_WRONLY);
    if (full >= 0) dup2(full, STDOUT_FILENO);
}

// With descriptor 1 closed, a write to it fails with "Bad file descriptor", the reason the case
// expects.
void close_standard_output() { close(STDOUT_FILENO); }

// One row of the table below. The defaults at the end let a row leave out the recording and the
// hook; a row that needs only the hook must still give an empty recording, because the fields are
// filled by position.
struct ToolCase {
    std::string name;
    // In args and reason, {recording} stands for a file holding `recording`
    // and {scratch} for the test's own folder.
    std::vector<std::string> args;
    // In the table, 0 is a run that passed or a version printed, 1 is a run that was judged and
    // failed, and 2 means the tool could not do what was asked: bad options, an unreadable
    // recording, a program that cannot start, or an output that cannot be written.
    int status;
    std::string reason;  // must appear in the output or the error
    // Empty means that no file is written, so only rows that set this should use {recording}.
    std::string recording = "";
    void (*in_child)() = nullptr;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ToolCase. Without it a failure would print the struct as raw bytes.
void PrintTo(const ToolCase& c, std::ostream* out) { *out << c.name; }

class Verdict : public ScratchFolder, public testing::WithParamInterface<ToolCase> {
protected:
    // The folder is known only once SetUp has run, while the table is built before any test
    // starts; the rows therefore hold placeholders that are filled in here. The text is taken by
    // value so that the shared row is left unchanged.
    std::string expanded(std::string text) const {
        replace_all(text, "{recording}", (scratch_ / "recording.txt").string());
        replace_all(text, "{scratch}", scratch_.string());
        return text;
    }
};

TEST_P(Verdict, HasTheExpectedStatusAndReasonWithinTheBound) {
    const ToolCase& c = GetParam();
    // The file has to exist before the tool starts, because the arguments may name it.
    if (!c.recording.empty()) write_file(scratch_ / "recording.txt", c.recording);
    std::vector<std::string> args;
    for (const std::string& arg : c.args) args.push_back(expanded(arg));
    const ToolRun run = run_tool(args, kBoundMs, c.in_child);
    EXPECT_EQ(run.status, c.status) << run.out << run.err;
    const std::string reason = expanded(c.reason);
    // Both streams are searched as one text, so a row does not say which of them carries its
    // reason.
    EXPECT_NE((run.out + run.err).find(reason), std::string::npos) << "expected \"" << reason << "\" in:\n"
                                                                   << run.out << run.err;
}

// The number given to normal_with_line is the one expected after the colon in the reason, both
// counted from 1. The three rows with a 20 s time-out rely on kBoundMs being 10 s: a tool that ran
// never_ends.sh before checking the output path would overrun the bound and fail. Row names become
// test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, Verdict,
    testing::Values(
        ToolCase{"NormalRun", {"--replay", kNormal}, 0, "PASS: the run showed what the demonstration promises"},
        ToolCase{"WriterDuringReadHold",
                 {"--replay", kFixtures + "/writer_during_read_hold.txt"},
                 1,
                 "line 6: writer 0 printed at 40 ms, inside the read hold of reader 2"},
        ToolCase{"StaleRead",
                 {"--replay", kFixtures + "/stale_read.txt"},
                 1,
                 "line 14: reader 3 read 2, but the last value written was 3"},
        ToolCase{
            "MissingLine", {"--replay", kFixtures + "/missing_line.txt"}, 1, "reader 3 printed 4 lines, expected 5"},
        ToolCase{"LinesOfAnotherForm",
                 {kFixtures + "/other_lines.sh"},
                 1,
                 "line 1 is of no known form: \"Hello from another program\""},
        ToolCase{"NeverEnds",
                 {"--timeout", "0.5", kNeverEnds},
                 1,
                 "the program did not end within 0.5 s and was stopped"},
        ToolCase{"FailingExitStatus", {"/bin/sh", "-c", "exit 3"}, 1, "the program exited with status 3"},
        ToolCase{"MissingProgram",
                 {"/nonexistent/spin_rwlock_demo"},
                 2,
                 "cannot run /nonexistent/spin_rwlock_demo: No such file or directory"},
        ToolCase{"NotExecutable", {kNormal}, 2, "cannot run " + kNormal + ": Permission denied"},
        ToolCase{"NotARecording",
                 {"--replay", kFixtures + "/other_lines.sh"},
                 2,
                 "other_lines.sh:3: expected \"<ms> <line>\""},
        ToolCase{"MissingRecording", {"--replay", "/nonexistent.txt"}, 2, "cannot read /nonexistent.txt"},

        // Recordings that no run can give.
        ToolCase{"InfiniteTime",
                 {"--replay", "{recording}"},
                 2,
                 "{recording}:4: the time \"inf\" is not a finite number of milliseconds",
                 normal_with_line(4, "inf Reader 1 is reading. Shared value: 0")},
        ToolCase{"TimeNotANumber",
                 {"--replay", "{recording}"},
                 2,
                 "{recording}:5: the time \"nan\" is not a finite number of milliseconds",
                 normal_with_line(5, "nan Reader 3 is reading. Shared value: 0")},
        ToolCase{"NegativeTime",
                 {"--replay", "{recording}"},
                 2,
                 "{recording}:4: the time \"-1\" is negative",
                 normal_with_line(4, "-1 Reader 1 is reading. Shared value: 0")},
        ToolCase{"TimeBeyondAnyRun",
                 {"--replay", "{recording}"},
                 2,
                 "{recording}:38: the time \"1e12\" is beyond the longest run, 3660000 ms",
                 normal_with_line(38, "1e12 Writer 1 is writing. New shared value: 10")},
        ToolCase{"RunLengthBeyondAnyRun",
                 {"--replay", "{recording}"},
                 2,
                 "{recording}:2: run_ms \"1e308\" is beyond the longest run, 3660000 ms",
                 normal_with_line(2, "# run_ms 1e308")},
        ToolCase{"ExitStatusBeyondAnyRun",
                 {"--replay", "{recording}"},
                 2,
                 "{recording}:3: expected \"# exit_status <status>\", -1 to 255, got \"# exit_status 1e300\"",
                 normal_with_line(3, "# exit_status 1e300")},
        ToolCase{"EndlessLine", {"--replay", "/dev/zero"}, 2, "/dev/zero:1: the line is longer than 1048576 bytes"},
        ToolCase{"Directory", {"--replay", kFixtures}, 2, "cannot read " + kFixtures + ": Is a directory"},
        ToolCase{"ReadError", {"--replay", "/proc/self/mem"}, 2, "cannot read /proc/self/mem: Input/output error"},

        // Outputs that cannot be written.
        ToolCase{"FullStandardOutput",
                 {"--replay", kNormal},
                 2,
                 "cannot write standard output: No space left on device",
                 "",
                 standard_output_to_full_device},
        ToolCase{"ClosedStandardOutput",
                 {"--replay", kNormal},
                 2,
                 "cannot write standard output: Bad file descriptor",
                 "",
                 close_standard_output},
        ToolCase{"VersionToFullStandardOutput",
                 {"--version"},
                 2,
                 "cannot write standard output: No space left on device",
                 "",
                 standard_output_to_full_device},
        // Before the run: never_ends.sh would hold the tool for 20 s.
        ToolCase{"SvgPathBeforeTheRun",
                 {"--timeout", "20", "--svg", "/nonexistent/run.svg", kNeverEnds},
                 2,
                 "cannot write /nonexistent/run.svg: No such file or directory"},
        ToolCase{"JsonPathBeforeTheRun",
                 {"--timeout", "20", "--json", "{scratch}", kNeverEnds},
                 2,
                 "cannot write {scratch}: Is a directory"},
        ToolCase{"RecordPathBeforeTheRun",
                 {"--timeout", "20", "--record", "/nonexistent/run.txt", kNeverEnds},
                 2,
                 "cannot write /nonexistent/run.txt: No such file or directory"},
        ToolCase{"RecordToFullDevice",
                 {"--quiet", "--replay", kNormal, "--record", "/dev/full"},
                 2,
                 "cannot write /dev/full: No space left on device"},

        // Options.
        ToolCase{"DoubleDashEndsTheOptions",
                 {"--quiet", "--", "/bin/sh", "-c", "exit 3"},
                 1,
                 "the program exited with status 3"},
        ToolCase{"Version", {"--version"}, 0, std::string("spin_rwlock_timeline ") + TIMELINE_VERSION + "\n"},
        ToolCase{"TimeoutBeyondTheLongest",
                 {"--timeout", "1e308", "/bin/true"},
                 2,
                 "--timeout is at most 3600 seconds, not \"1e308\""},
        ToolCase{"MissingValue", {"--svg"}, 2, "--svg needs a value"},
        ToolCase{"EmptyValue", {"--replay="}, 2, "--replay needs a value"},
        ToolCase{"UnknownOption", {"--colour"}, 2, "unknown option --colour (see --help)"}),
    [](const testing::TestParamInfo<ToolCase>& info) { return info.param.name; });

class HostileText : public ScratchFolder {};

// Text that is not UTF-8, and controls, from a recording.
TEST_F(HostileText, JsonAndSvgHoldOnlyWellFormedText) {
    write_file(scratch_ / "recording.txt", normal_with_line(4, "1.5 Reader 1 is reading. \x01 \xff\xc3 \xed\xa0\x80 <&>"));
    const ToolRun run = run_tool({"--quiet", "--replay", scratch_ / "recording.txt", "--json", scratch_ / "run.json",
                                  "--svg", scratch_ / "run.svg"});
    // Status 1, not 2: the run is judged a failure, yet both output files are still written in
    // full.
    EXPECT_EQ(run.status, 1) << run.err;
    const std::string json = read_file(scratch_ / "run.json");
    // Each stray byte is U+FFFD; the surrogate's three bytes are three.
    EXPECT_NE(json.find(R"("text": "Reader 1 is reading. \u0001 \ufffd\ufffd \ufffd\ufffd\ufffd <&>")"), std::string::npos)
        << json.substr(0, 400);
    const nlohmann::json parsed = parsed_json(scratch_ / "run.json");
    // ASSERT, because indexing a value that did not parse would make the checks below meaningless.
    ASSERT_TRUE(parsed.is_object());
    EXPECT_EQ(parsed["lines"][0]["text"], "Reader 1 is reading. \x01 \uFFFD\uFFFD \uFFFD\uFFFD\uFFFD <&>");
    const std::string svg = read_file(scratch_ / "run.svg");
    // XML 1.0 does not allow U+0001 even as a character reference, so the SVG replaces it with
    // U+FFFD (EF BF BD), where the JSON can keep it as an escape.
    EXPECT_NE(svg.find("Reader 1 is reading. \xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD"), std::string::npos);
    EXPECT_NE(svg.find("&lt;&amp;&gt;"), std::string::npos);
    // The raw bytes must appear in neither file. The two bytes ED A0 are enough to recognise the
    // surrogate, as no well-formed UTF-8 contains them in that order.
    for (const std::string* text : {&json, &svg})
        for (const char* stray : {"\x01", "\xff", "\xed\xa0"}) EXPECT_EQ(text->find(stray), std::string::npos);
}

// Text that JSON must escape, and text beyond ASCII, comes back from a real
// parser as it was printed.
TEST_F(HostileText, JsonGivesBackEveryLineAsPrinted) {
    // The first text ends in a backslash, which would swallow the closing quote if it were not
    // escaped. The last holds a backslash followed by u0000 as plain characters, which must not
    // come back as a null character.
    const std::vector<std::string> texts = {
        "Reader 1 said \"quoted\" and \\back\\slashed\\",
        "a tab\there, a carriage return\r, a form feed\f, a delete \x7f",
        "\xc3\xa9 \xe6\xbc\xa2 \xf0\x9f\x98\x80 and U+2028 \xe2\x80\xa8, U+FFFE \xef\xbf\xbe",
        "</script><!-- \\u0000 {\"key\": [1,]} //",
    };
    // Just two headings and then one line per text, so text i is lines[i] in the JSON. All lines
    // share the time 1.5, which a double holds exactly and can be compared with ==.
    std::string recording = "# run_ms 10\n# exit_status 0\n";
    for (const std::string& text : texts) recording += "1.5 " + text + "\n";
    write_file(scratch_ / "recording.txt", recording);
    const ToolRun run = run_tool({"--quiet", "--replay", scratch_ / "recording.txt", "--json", scratch_ / "run.json"});
    EXPECT_EQ(run.status, 1) << run.err;
    const nlohmann::json parsed = parsed_json(scratch_ / "run.json");
    ASSERT_TRUE(parsed.is_object());
    ASSERT_EQ(parsed["lines"].size(), texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(parsed["lines"][i]["text"], texts[i]);
        EXPECT_EQ(parsed["lines"][i]["ms"], 1.5);
    }
    EXPECT_EQ(parsed["passed"], false);
    // The count is a field of its own beside the list, so the two could drift apart; here they
    // must agree.
    EXPECT_EQ(parsed["failures"].size(), parsed["failure_count"].get<size_t>());
    EXPECT_EQ(parsed["source"], (scratch_ / "recording.txt").string());
}

// Each recorded run, passing or not, gives JSON that parses, with a line per
// recorded line and a hold per hold the picture draws.
class RecordedRunJson : public ScratchFolder, public testing::WithParamInterface<const char*> {};

TEST_P(RecordedRunJson, ParsesWithEveryLineAndHold) {
    const std::string recording = kFixtures + "/" + GetParam();
    const ToolRun run = run_tool({"--quiet", "--replay", recording, "--json", scratch_ / "run.json"});
    // One of the fixtures passes and the others fail, so 0 and 1 are both accepted; the checks
    // below then hold the JSON to whichever status came back.
    EXPECT_LE(run.status, 1) << run.err;
    const nlohmann::json parsed = parsed_json(scratch_ / "run.json");
    ASSERT_TRUE(parsed.is_object());
    size_t recorded_lines = 0;
    // Adds 1 for each line that is not a heading.
    for (const std::string& line : lines_of(read_file(recording))) recorded_lines += !line.starts_with("#");
    EXPECT_EQ(parsed["lines"].size(), recorded_lines);
    EXPECT_EQ(parsed["passed"], run.status == 0);
    EXPECT_EQ(parsed["failures"].empty(), run.status == 0);
    for (const nlohmann::json& hold : parsed["holds"]) {
        EXPECT_TRUE(hold["side"] == "read" || hold["side"] == "write") << hold;
        // A hold of no length is allowed, but one that ends before it starts is not.
        EXPECT_LE(hold["start_ms"].get<double>(), hold["end_ms"].get<double>()) << hold;
    }
    for (const char* key : {"most_readers_inside", "stale_reads", "run_ms", "reader_wait_ms", "wait_note"})
        EXPECT_TRUE(parsed["summary"].contains(key)) << key;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RecordedRunJson,
                         testing::Values("normal_run.txt", "writer_during_read_hold.txt", "stale_read.txt",
                                         "missing_line.txt"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // A dot is not allowed in a test name. "normal_run.txt" is cut at the
                             // dot to "normal_run" and loses its underscore to become "normalrun".
                             std::string name = info.param;
                             name = name.substr(0, name.find('.'));
                             std::erase(name, '_');
                             return name;
                         });

class LongRecording : public ScratchFolder {};

// A replay that took the square of the number of lines would take minutes
// (the SVG's inside row did, drawn whether asked for or not).
TEST_F(LongRecording, ReplaysWithinTheBound) {
    const std::vector<std::string> normal = lines_of(read_file(kNormal));
    std::string recording;
    char stamp[32];
    for (size_t i = 0; i < 200000; ++i) {
        // Goes round the printed lines again and again, skipping the three headings. The values
        // start over with each round and each worker prints far more lines than expected, so the
        // run is judged a failure below.
        const std::string& line = normal[3 + i % (normal.size() - 3)];
        // The last time is 199999 * 3.6 = 719996.4 ms, well under the longest run of 3660000 ms. A
        // larger step or many more lines could get the recording refused with status 2 instead.
        std::snprintf(stamp, sizeof stamp, "%.1f", static_cast<double>(i) * 3.6);
        // Cutting at the first space drops the old time and keeps the space itself, which then
        // separates the new time from the text.
        recording += stamp + line.substr(line.find(' ')) + "\n";
    }
    write_file(scratch_ / "long.txt", recording);
    // Linear, it takes about 10 s in a ThreadSanitizer Debug build on a
    // quiet machine, about 1 s in a plain one; quadratic, it took minutes.
    constexpr double kLongBoundMs = 90000;
    const ToolRun run = run_tool({"--quiet", "--replay", scratch_ / "long.txt"}, kLongBoundMs);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.out.find("Timeline of " + (scratch_ / "long.txt").string() + ": 200000 lines"), std::string::npos);
}

// ---- What becomes of the output files ----

class OutputFiles : public ScratchFolder {};

void limit_file_size() {
    signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG
    // The limit applies to regular files and not to pipes, so the tool can still report its
    // errors. Both the SVG and the JSON must exceed 4096 bytes for the test to work.
    const rlimit small{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &small);
}

// One output is new and the other already exists, because the tool treats them differently: it
// removes a file it created itself but leaves in place one that was there before. Both errors are
// expected, so failing on the first must not keep the tool from trying the second.
TEST_F(OutputFiles, OneTheToolCouldNotCompleteIsRemovedOrNamedIncomplete) {
    write_file(scratch_ / "old.json", "kept");
    const ToolRun run = run_tool({"--quiet", "--replay", kNormal, "--svg", scratch_ / "new.svg", "--json",
                                  scratch_ / "old.json"},
                                 kBoundMs, limit_file_size);
    EXPECT_EQ(run.status, 2);
    const std::string svg = (scratch_ / "new.svg").string(), json = (scratch_ / "old.json").string();
    EXPECT_NE(run.err.find("cannot write " + svg + ": File too large (the incomplete file was removed)"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("cannot write " + json + ": File too large (the file is left incomplete)"),
              std::string::npos)
        << run.err;
    EXPECT_FALSE(fs::exists(svg));
}

// The output paths are checked before the program starts, as the cases above require; this makes
// sure that the check neither empties an existing file nor leaves new ones behind.
TEST_F(OutputFiles, AFailureBeforeTheResultsLeavesThemAsTheyWere) {
    write_file(scratch_ / "old.json", "kept");
    const ToolRun run = run_tool({"--svg", scratch_ / "new.svg", "--json", scratch_ / "old.json", "--record",
                                  scratch_ / "new.txt", "/nonexistent/program"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("cannot run /nonexistent/program"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(scratch_ / "new.svg"));
    EXPECT_FALSE(fs::exists(scratch_ / "new.txt"));
    EXPECT_EQ(read_file(scratch_ / "old.json"), "kept");
}

TEST_F(OutputFiles, ValueAfterEqualsNamesTheFile) {
    const ToolRun run = run_tool({"--quiet", "--replay=" + kNormal, "--svg=" + (scratch_ / "run.svg").string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(read_file(scratch_ / "run.svg").starts_with("<svg "));
}

// ---- The picture of a normal run ----

struct Picture {
    std::vector<std::string> lanes;  // the rows of R0..R4, W0, W1, in order
    std::vector<std::string> all;
};

// The outer loop goes over the names, so the lanes come out in that order wherever they were
// printed. A lane drawn twice or left out changes the number of rows, which callers compare with
// 7. The space after each name keeps a longer name from matching.
Picture picture_in(const std::string& out) {
    Picture picture;
    picture.all = lines_of(out);
    for (const char* lane : {"R0 ", "R1 ", "R2 ", "R3 ", "R4 ", "W0 ", "W1 "})
        for (const std::string& line : picture.all)
            if (line.starts_with(lane)) picture.lanes.push_back(line);
    return picture;
}

// Bars in a lane row: runs of the glyph between the frame's two edges.
size_t bars(const std::string& row, const std::string& glyph) {
    size_t n = 0;
    bool inside = false;
    for (size_t at = 0; at < row.size();) {
        // Steps over a whole glyph on a match and over one byte otherwise; UTF-8 cannot match a
        // glyph from the middle of another character. "▒▒ ▒" gives 2, and two bars that touch
        // count as one.
        const bool here = row.compare(at, glyph.size(), glyph) == 0;
        n += here && !inside;
        inside = here;
        at += here ? glyph.size() : 1;
    }
    return n;
}

TEST(NormalRecording, DrawsALanePerWorkerAndTheSummary) {
    const ToolRun run = run_tool({"--replay", kNormal});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const Picture picture = picture_in(run.out);

    // The lines pass through first, unchanged.
    const std::vector<std::string> recorded = lines_of(read_file(kNormal));
    // Printed line i of the recording should be output line i - 3, without its time.
    for (size_t i = 3; i < recorded.size(); ++i)
        EXPECT_EQ(picture.all[i - 3], recorded[i].substr(recorded[i].find(' ') + 1));

    ASSERT_EQ(picture.lanes.size(), 7u) << run.out;
    for (size_t lane = 0; lane < 7; ++lane) {
        const bool reader = lane < 5;
        // Lanes 0 to 4 are readers and 5 to 6 writers, each with five holds: 25 reads and 10
        // writes. The zero check on the other glyph catches a bar drawn in the wrong style.
        EXPECT_EQ(bars(picture.lanes[lane], reader ? "▒" : "█"), 5u) << picture.lanes[lane];
        EXPECT_EQ(bars(picture.lanes[lane], reader ? "█" : "▒"), 0u) << picture.lanes[lane];
    }
    for (const std::string& line : picture.all) EXPECT_LE(columns(line), 100u) << line;
    EXPECT_EQ(run.out.find('\x1b'), std::string::npos) << "colour on a pipe";

    // The milliseconds belong to this one recording, so replacing the fixture means replacing them
    // as well.
    for (const char* row :
         {"most readers inside at once      5 of 5",
          "every writer alone               yes: none of the 10 write holds overlapped",
          "every reader saw the last value  yes: all 25 reads showed the last value written",
          "final value                      10 (expected 10)", "run length                       2156 ms",
          "readers 2769 ms, writers 1759 ms", "Bars are inferred, not observed", "Waits are estimates"})
        EXPECT_NE(run.out.find(row), std::string::npos) << row;
}

TEST(NormalRecording, QuietLeavesOutTheLines) {
    const ToolRun run = run_tool({"--quiet", "--replay", kNormal});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.find("Reader 1 is reading"), std::string::npos);
    EXPECT_EQ(picture_in(run.out).lanes.size(), 7u);
}

// ---- The summary's figures ----

TEST(Figures, WaitIsThePrintTimeLessTheEarliestMomentToAsk) {
    // The expected figures take a read hold as 100 ms and a write hold as 150 ms. The reader
    // printing at 10 is done at 110 and can ask again after kPauseMs; the writer printing at 112
    // is done at 262. Each worker is measured against its own previous hold, so the first writer's
    // wait counts from 0 although a reader came before it.
    const std::vector<demo::Event> events{{demo::Role::Reader, 0, 0, 10, 1},
                                          {demo::Role::Writer, 0, 1, 112, 2},
                                          {demo::Role::Reader, 0, 1, 300, 3},
                                          {demo::Role::Writer, 0, 2, 400, 4}};
    const std::vector<demo::Hold> holds = demo::infer_holds(events);
    ASSERT_EQ(holds.size(), 4u);
    EXPECT_DOUBLE_EQ(holds[0].waited_ms, 10);  // from the run's start
    EXPECT_DOUBLE_EQ(holds[1].waited_ms, 112);
    EXPECT_DOUBLE_EQ(holds[2].waited_ms, 300 - (110 + demo::kPauseMs));
    EXPECT_DOUBLE_EQ(holds[3].waited_ms, 400 - (262 + demo::kPauseMs));
}

TEST(Figures, ReadersInsideCountOnlyOverlappingHolds) {
    const auto read = [](double start) { return demo::Hold{demo::Role::Reader, 0, 0, start, start + 100, 0}; };
    // Holds that only touch do not overlap; a write hold is not a reader.
    EXPECT_EQ(demo::most_readers_inside({read(0), read(100), read(200)}), 1);
    // At 99 the holds 0-100, 50-150 and 99-199 are all open, which gives 3. The one starting at
    // 150 begins just as the second ends, so it does not raise the peak.
    EXPECT_EQ(demo::most_readers_inside({read(0), read(50), read(99), read(150)}), 3);
    EXPECT_EQ(demo::most_readers_inside({read(0), {demo::Role::Writer, 0, 1, 10, 160, 0}}), 1);
}

// ---- A real run ----

class RealRun : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("timeline_test." + std::to_string(getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(RealRun, OfTheBuiltDemoPassesAndReplaysTheSame) {
    // A sanitizer slows the demo down; the tool's own time-out stays generous.
    const ToolRun run = run_tool({"--quiet", "--timeout", "120", "--svg", dir_ / "run.svg", "--json", dir_ / "run.json",
                                  "--record", dir_ / "run.txt", DEMO_PATH},
                                 180000);
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("PASS"), std::string::npos);
    EXPECT_EQ(picture_in(run.out).lanes.size(), 7u);

    const std::string svg = read_file(dir_ / "run.svg");
    EXPECT_TRUE(svg.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\"")) << svg.substr(0, 100);
    EXPECT_EQ(count(svg, "<script"), 0u);
    // The rounded corner is what identifies a bar in the SVG. Five readers and two writers with
    // five holds each make 35.
    EXPECT_EQ(count(svg, "rx=\"3\""), 35u) << "a bar per hold";
    EXPECT_NE(svg.find("PASS"), std::string::npos);
    const nlohmann::json json = parsed_json(dir_ / "run.json");
    EXPECT_EQ(json["lines"].size(), 36u);
    EXPECT_EQ(json["holds"].size(), 35u);
    EXPECT_EQ(json["passed"], true);
    // Two writers each add 1 five times, so a lost update would leave less than 10.
    EXPECT_EQ(json["summary"]["final_value"], 10);

    // The recording gives the same picture and summary, from its heading on.
    const ToolRun replayed = run_tool({"--quiet", "--replay", dir_ / "run.txt"});
    EXPECT_EQ(replayed.status, 0) << replayed.out;
    // The text before this phrase is cut off because it names the source, which differs between a
    // live run and a replay. If the phrase is missing, substr throws and the test fails instead of
    // comparing two empty strings.
    const auto from_picture = [](const std::string& out) { return out.substr(out.find("Bars are inferred")); };
    EXPECT_EQ(from_picture(replayed.out), from_picture(run.out));
}

}  // namespace
