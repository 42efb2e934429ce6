// spin_rwlock_timeline as its users meet it: recorded runs with and without
// planted faults, bad programs and inputs, and one real run of the demo.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "transcript.h"

namespace {

namespace fs = std::filesystem;

const std::string kFixtures = FIXTURES_DIR;

struct ToolRun {
    int status = -1;
    std::string out, err;
};

ToolRun run_tool(const std::vector<std::string>& args, double timeout_ms = 30000) {
    std::vector<std::string> argv{TIMELINE_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    demo::RunOptions options;
    options.channel = demo::OutputChannel::Pipe;  // as in a script: no colour
    options.timeout_ms = timeout_ms;
    const demo::RunResult result = demo::run_program(argv, options);
    EXPECT_TRUE(result.started) << result.error;
    EXPECT_FALSE(result.timed_out) << "spin_rwlock_timeline did not end";
    ToolRun run{result.exit_status, "", result.standard_error};
    for (const demo::TimedLine& line : result.lines) run.out += line.text + "\n";
    return run;
}

std::string read_file(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

// Terminal columns: UTF-8 code points (the picture uses no wide characters).
size_t columns(const std::string& line) {
    size_t n = 0;
    for (const char c : line) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// ---- Recorded runs and bad inputs ----

struct ToolCase {
    std::string name;
    std::vector<std::string> args;
    int status;
    std::string reason;  // must appear in the output or the error
};

void PrintTo(const ToolCase& c, std::ostream* out) { *out << c.name; }

class Verdict : public testing::TestWithParam<ToolCase> {};

TEST_P(Verdict, HasTheExpectedStatusAndReason) {
    const ToolRun run = run_tool(GetParam().args);
    EXPECT_EQ(run.status, GetParam().status) << run.out << run.err;
    EXPECT_NE((run.out + run.err).find(GetParam().reason), std::string::npos)
        << "expected \"" << GetParam().reason << "\" in:\n"
        << run.out << run.err;
}

const std::string kNormal = kFixtures + "/normal_run.txt";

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
                 {"--timeout", "0.5", kFixtures + "/never_ends.sh"},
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
        ToolCase{"MissingRecording", {"--replay", "/nonexistent.txt"}, 2, "cannot read /nonexistent.txt"}),
    [](const testing::TestParamInfo<ToolCase>& info) { return info.param.name; });

// ---- The picture of a normal run ----

struct Picture {
    std::vector<std::string> lanes;  // the rows of R0..R4, W0, W1, in order
    std::vector<std::string> all;
};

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
    for (size_t i = 3; i < recorded.size(); ++i)
        EXPECT_EQ(picture.all[i - 3], recorded[i].substr(recorded[i].find(' ') + 1));

    ASSERT_EQ(picture.lanes.size(), 7u) << run.out;
    for (size_t lane = 0; lane < 7; ++lane) {
        const bool reader = lane < 5;
        EXPECT_EQ(bars(picture.lanes[lane], reader ? "▒" : "█"), 5u) << picture.lanes[lane];
        EXPECT_EQ(bars(picture.lanes[lane], reader ? "█" : "▒"), 0u) << picture.lanes[lane];
    }
    for (const std::string& line : picture.all) EXPECT_LE(columns(line), 100u) << line;
    EXPECT_EQ(run.out.find('\x1b'), std::string::npos) << "colour on a pipe";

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
    EXPECT_EQ(count(svg, "rx=\"3\""), 35u) << "a bar per hold";
    EXPECT_NE(svg.find("PASS"), std::string::npos);
    const std::string json = read_file(dir_ / "run.json");
    EXPECT_EQ(count(json, "\"text\": "), 36u);
    EXPECT_EQ(count(json, "\"start_ms\": "), 35u);
    EXPECT_NE(json.find("\"passed\": true"), std::string::npos);

    // The recording gives the same picture and summary, from its heading on.
    const ToolRun replayed = run_tool({"--quiet", "--replay", dir_ / "run.txt"});
    EXPECT_EQ(replayed.status, 0) << replayed.out;
    const auto from_picture = [](const std::string& out) { return out.substr(out.find("Bars are inferred")); };
    EXPECT_EQ(from_picture(replayed.out), from_picture(run.out));
}

}  // namespace
