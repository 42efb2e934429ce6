// The picture in a terminal: one lane per worker, a column per slice of time,
// block characters for the holds, within 100 columns.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "timeline.h"

namespace timeline {
namespace {

constexpr int kColumns = 80;  // for the time axis
constexpr int kLabelWidth = 7;
// A lane row takes 7 for the label, 80 for the columns, 2 for the borders and 9 for the wait,
// which makes 98. Wrapped text is held to the same width, so a change to the layout has to be
// carried over here.
constexpr size_t kTextWidth = 98;

constexpr const char* kReadGlyph = "▒";
constexpr const char* kWriteGlyph = "█";
constexpr const char* kReadColour = "\x1b[36m";
constexpr const char* kWriteColour = "\x1b[31m";
constexpr const char* kPassColour = "\x1b[32m";
constexpr const char* kReset = "\x1b[0m";

enum class Cell { Empty, Read, Write };

struct Axis {
    double ms_per_column;
    double column_ms(int column) const { return (column + 0.5) * ms_per_column; }  // its middle
    // The clamp keeps the result a valid index. With 20 ms per column, a time of exactly 1600 ms
    // divides to 80 and becomes 79, the last column.
    int column_of(double ms) const { return std::clamp(static_cast<int>(ms / ms_per_column), 0, kColumns - 1); }
};

std::string painted(const std::string& text, const char* colour, const TerminalStyle& style) {
    return style.colour ? colour + text + kReset : text;
}

std::string padded(const std::string& text, size_t width) {
    // Counts bytes, not columns, so border and block glyphs are joined on outside it. Text already
    // at the width comes back uncut.
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

using LaneHolds = std::vector<const demo::Hold*>;

// The lanes hold pointers into report.transcript.holds, so the report must outlive them. A hold
// whose lane is not drawn is left out.
std::vector<LaneHolds> holds_by_lane(const Report& report) {
    std::vector<LaneHolds> lanes(report.drawn_lanes());
    for (const demo::Hold& hold : report.transcript.holds)
        if (report.lane_of(hold) < lanes.size()) lanes[report.lane_of(hold)].push_back(&hold);
    return lanes;
}

// A hold fills the columns whose middle it covers, and at least one.
std::vector<Cell> lane_cells(const LaneHolds& holds, const Axis& axis) {
    std::vector<Cell> cells(kColumns, Cell::Empty);
    for (const demo::Hold* hold : holds) {
        const Cell cell = hold->role == demo::Role::Reader ? Cell::Read : Cell::Write;
        // A hold shorter than a column can fall between two middles, so its starting column is set
        // first. Where two holds claim one column, the later in the list shows.
        cells[static_cast<size_t>(axis.column_of(hold->start_ms))] = cell;
        // The range is half-open, so back-to-back holds do not both claim a middle. At 20 ms per
        // column a hold from 100 to 200 ms covers the middles 110 to 190, columns 5 to 9.
        for (int c = 0; c < kColumns; ++c)
            if (axis.column_ms(c) >= hold->start_ms && axis.column_ms(c) < hold->end_ms)
                cells[static_cast<size_t>(c)] = cell;
    }
    return cells;
}

std::string draw_cells(const std::vector<Cell>& cells, const TerminalStyle& style) {
    std::string text;
    // Equal neighbours are drawn as one run, so the colour codes are written once per run rather
    // than once per column.
    for (size_t i = 0; i < cells.size();) {
        size_t end = i;
        while (end < cells.size() && cells[end] == cells[i]) ++end;
        std::string run;
        for (size_t k = i; k < end; ++k)
            run += cells[i] == Cell::Read ? kReadGlyph : cells[i] == Cell::Write ? kWriteGlyph : " ";
        text +=
            cells[i] == Cell::Empty ? run : painted(run, cells[i] == Cell::Read ? kReadColour : kWriteColour, style);
        i = end;
    }
    return text;
}

std::string lane_row(const Report& report, size_t lane, const LaneHolds& holds, const Axis& axis,
                     const TerminalStyle& style) {
    char waited[32];
    std::snprintf(waited, sizeof waited, "%6.0f ms", report.lanes[lane].waited_ms);
    return padded(report.lanes[lane].name, kLabelWidth) + "│" + draw_cells(lane_cells(holds, axis), style) +
           "│" + waited + "\n";
}

// A digit per column: how many readers are inside at its middle; W a writer.
std::string inside_row(const Report& report, const Axis& axis, const TerminalStyle& style) {
    std::string cells;
    for (int c = 0; c < kColumns; ++c) {
        // Only the column's middle is sampled, so a short overlap between two middles does not
        // show. An exclamation mark means a writer and readers at once; counts above 9 show as 9
        // to keep one character per column.
        const Inside inside = inside_at(report, axis.column_ms(c));
        if (inside.writer)
            cells += painted(inside.readers ? "!" : "W", kWriteColour, style);
        else if (inside.readers)
            cells += painted(std::to_string(std::min(inside.readers, 9)), kReadColour, style);
        else
            cells += " ";
    }
    return padded("inside", kLabelWidth) + "│" + cells + "│\n";
}

double tick_step(const Axis& axis) {
    // Takes the first step at least 10 columns wide, to leave room for the labels. For a 1500 ms
    // span a column is 18.75 ms: 100 ms is 5.3 columns, 200 ms is 10.7, so ticks come every 200
    // ms.
    for (double step : {50.0, 100.0, 200.0, 250.0, 500.0, 1000.0, 2000.0, 2500.0, 5000.0, 10000.0, 20000.0})
        if (step / axis.ms_per_column >= 10) return step;
    return 50000;
}

std::string axis_rows(const Axis& axis) {
    const double step = tick_step(axis);
    std::string rule, labels = padded("ms", kLabelWidth);
    for (int c = 0; c < kColumns; ++c) {
        // A tick goes where a multiple of the step lies between the column's edges. With a step of
        // 200 and 18.75 ms per column, column 10 runs from 187.5 to 206.25, the floor goes from 0
        // to 1, and the label is 200. Column 0 gets a tick regardless.
        const bool tick =
            std::floor(c * axis.ms_per_column / step) != std::floor((c + 1) * axis.ms_per_column / step) || c == 0;
        rule += tick ? "┴" : "─";
        const double ms = c == 0 ? 0 : std::floor((c + 1) * axis.ms_per_column / step) * step;
        const std::string label = std::to_string(static_cast<long>(ms));
        const size_t at = static_cast<size_t>(kLabelWidth + 1 + c);
        if (tick && labels.size() < at) labels = padded(labels, at) + label;
    }
    return std::string(kLabelWidth, ' ') + "└" + rule + "┘\n" + labels + "\n";
}

std::string legend(const Axis& axis, const TerminalStyle& style) {
    char scale[64];
    std::snprintf(scale, sizeof scale, "  a column: %.0f ms\n", axis.ms_per_column);
    // The 100 and 150 ms written out here repeat kReadHoldMs and kWriteHoldMs and have to change
    // with them.
    return padded("", kLabelWidth + 1) + painted(kReadGlyph, kReadColour, style) + " read (100 ms)  " +
           painted(kWriteGlyph, kWriteColour, style) + " write (150 ms)  inside: readers holding, W a writer" + scale;
}

std::string wrapped(const std::string& text, const std::string& indent) {
    std::string out;
    for (const std::string& line : wrap(text, kTextWidth - indent.size())) out += indent + line + "\n";
    return out;
}

std::string picture(const Report& report, const TerminalStyle& style) {
    // A span of at least 1 ms keeps ms_per_column above zero, since the axis divides by it.
    const Axis axis{std::max(report.span_ms, 1.0) / kColumns};
    std::string text = padded("", kLabelWidth + 1 + kColumns + 1) + "  waited\n";
    const std::vector<LaneHolds> holds = holds_by_lane(report);
    for (size_t lane = 0; lane < holds.size(); ++lane) text += lane_row(report, lane, holds[lane], axis, style);
    if (const std::string hidden = lanes_not_drawn(report); !hidden.empty()) text += padded("", kLabelWidth + 1) + hidden + "\n";
    text += inside_row(report, axis, style);
    return text + axis_rows(axis) + legend(axis, style);
}

std::string summary(const Report& report, const TerminalStyle& style) {
    std::string text = "\nSummary\n";
    for (const auto& [label, value] : summary_rows(report)) text += "  " + padded(label, 33) + value + "\n";
    text += wrapped(kWaitNote, "  ");
    const std::string result = verdict(report);
    text += painted(result, report.passed() ? kPassColour : kWriteColour, style) + "\n";
    for (const std::string& failure : report.failures) text += "  - " + failure + "\n";
    return text;
}

}  // namespace

std::string draw_terminal(const Report& report, const TerminalStyle& style) {
    char heading[512];
    std::snprintf(heading, sizeof heading, "\nTimeline of %s: %zu lines in %.0f ms\n", report.outcome.source.c_str(),
                  report.outcome.lines.size(), report.outcome.run_ms);
    std::string text = heading + wrapped(kInferenceNote, "") + "\n";
    if (report.transcript.holds.empty())
        text += "Nothing to draw: no line is a reader's or a writer's line.\n";
    else
        text += picture(report, style);
    // The summary follows even when there are no holds to draw, so the verdict and the failures
    // are still shown.
    return text + summary(report, style);
}

}  // namespace timeline
