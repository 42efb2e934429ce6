// The picture as a plain SVG file: the same lanes, the "inside" row, the
// axis, then the summary as text. No scripts, no external resources.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "text_escaping.h"
#include "timeline.h"

namespace timeline {
namespace {

constexpr double kWidth = 1000;
constexpr double kLeft = 70;   // lane labels
constexpr double kRight = 90;  // the "waited" column
// 1000 - 70 - 90 leaves 840 units for the time axis.
constexpr double kPlotWidth = kWidth - kLeft - kRight;
constexpr double kTop = 84;
constexpr double kLaneHeight = 28;
constexpr double kBarHeight = 18;
constexpr double kInsideHeight = 40;
constexpr double kLineHeight = 17;
constexpr const char* kReadFill = "#4e79a7";
constexpr const char* kWriteFill = "#e15759";

// The text is escaped, but the attributes go into the tag as they are, so they must be well-formed
// markup and begin with a space.
std::string text_at(double x, double y, const std::string& text, const std::string& attributes = "") {
    return printed("<text x=\"%.1f\" y=\"%.1f\"%s>", x, y, attributes.c_str()) + xml_escaped(text) + "</text>\n";
}

// Maps a time to a horizontal position: with a span of 1000 ms, 500 ms lies at 70 + 0.5 * 840 =
// 490. The span must be above zero, which draw_svg sees to.
struct Scale {
    double span_ms;
    double x(double ms) const { return kLeft + ms / span_ms * kPlotWidth; }
};

double lane_top(size_t lane) { return kTop + static_cast<double>(lane) * kLaneHeight; }

std::string bar(const Report& report, const demo::Hold& hold, const Scale& scale) {
    const bool read = hold.role == demo::Role::Reader;
    // At least one unit wide, so that a very short hold on a long axis can still be seen.
    const double x = scale.x(hold.start_ms), width = std::max(scale.x(hold.end_ms) - x, 1.0);
    // Centres the bar in its lane, with (28 - 18) / 2 = 5 units free above and below.
    const double y = lane_top(report.lane_of(hold)) + (kLaneHeight - kBarHeight) / 2;
    std::string out = printed("<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.0f\" rx=\"3\" fill=\"%s\">", x, y,
                             width, kBarHeight, read ? kReadFill : kWriteFill);
    // A title inside a shape is shown by browsers as a tooltip, so the exact figures are there
    // even when the bar is too narrow for its value.
    out += "<title>" +
           xml_escaped(printed("%s %s %.0f to %.0f ms, %s %d, waited about %.0f ms",
                          report.lanes[report.lane_of(hold)].name.c_str(), read ? "read" : "write", hold.start_ms,
                          hold.end_ms, read ? "saw" : "wrote", hold.value, hold.waited_ms)) +
           "</title></rect>\n";
    if (width >= 14)
        out += text_at(x + width / 2, y + 13, std::to_string(hold.value),
                       " text-anchor=\"middle\" font-size=\"11\" fill=\"white\"");
    return out;
}

std::string lanes(const Report& report, const Scale& scale) {
    std::string out = text_at(kWidth - kRight + 10, kTop - 6, "waited", " font-size=\"12\" fill=\"#555\"");
    // Shading and labels are written before the bars, because SVG paints in document order and a
    // later stripe would cover them.
    for (size_t lane = 0; lane < report.drawn_lanes(); ++lane) {
        const double middle = lane_top(lane) + kLaneHeight / 2 + 4;
        if (lane % 2 == 0)
            out += printed("<rect x=\"%.0f\" y=\"%.1f\" width=\"%.0f\" height=\"%.0f\" fill=\"#f3f3f3\"/>\n", kLeft,
                          lane_top(lane), kPlotWidth, kLaneHeight);
        out += text_at(kLeft - 12, middle, report.lanes[lane].name, " text-anchor=\"end\" font-weight=\"bold\"");
        out +=
            text_at(kWidth - kRight + 10, middle, printed("%.0f ms", report.lanes[lane].waited_ms), " font-size=\"12\"");
    }
    for (const demo::Hold& hold : report.transcript.holds)
        if (report.lane_of(hold) < report.drawn_lanes()) out += bar(report, hold, scale);
    if (const std::string hidden = lanes_not_drawn(report); !hidden.empty())
        out += text_at(kLeft, lane_top(report.drawn_lanes()) + 14, hidden, " font-size=\"12\" fill=\"#555\"");
    return out;
}

// How the number inside changes at a moment: holds that begin or end there.
struct Change {
    int readers = 0;
    int writers = 0;
};

// A step plot of how many readers were inside (blue) or whether a writer was (red).
std::string inside_row(const Report& report, const Scale& scale, double top) {
    // Both ends of the axis are put in even if no hold begins or ends there. The map sorts the
    // moments and merges equal ones, so when one hold ends exactly as another begins, the changes
    // are applied together and no false overlap appears.
    std::map<double, Change> changes{{0, {}}, {report.span_ms, {}}};
    for (const demo::Hold& hold : report.transcript.holds) {
        const bool read = hold.role == demo::Role::Reader;
        Change& enter = changes[hold.start_ms];
        (read ? enter.readers : enter.writers) += 1;
        Change& leave = changes[hold.end_ms];
        (read ? leave.readers : leave.writers) -= 1;
    }
    std::string out = text_at(kLeft - 12, top + kInsideHeight / 2 + 4, "inside", " text-anchor=\"end\"");
    out += text_at(kWidth - kRight + 10, top + kInsideHeight - 4, "W: a writer", " font-size=\"11\" fill=\"#555\"");
    Change inside;  // from this change to the next
    // Each entry is added to the running count, which then holds until the next entry; the last
    // one only closes the final step. Reads from 0 to 100 and from 50 to 150 ms give 1 reader up
    // to 50, 2 up to 100 and 1 up to 150.
    for (auto it = changes.begin(); std::next(it) != changes.end(); ++it) {
        inside.readers += it->second.readers;
        inside.writers += it->second.writers;
        const double from = it->first, to = std::next(it)->first;
        const bool writer = inside.writers > 0;
        // A writer fills the whole height, even if readers overlap it. Readers get their share of
        // the expected number, capped so that unexpected extra readers cannot push the step out of
        // its row.
        const double share = writer ? 1.0 : std::min(inside.readers, demo::kReaders) / double(demo::kReaders);
        if (share == 0) continue;
        const double height = share * kInsideHeight;
        out += printed("<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" fill=\"%s\"/>\n", scale.x(from),
                      top + kInsideHeight - height, scale.x(to) - scale.x(from), height,
                      writer ? kWriteFill : kReadFill);
        if (!writer && scale.x(to) - scale.x(from) >= 14)
            out += text_at((scale.x(from) + scale.x(to)) / 2, top + kInsideHeight - 6, std::to_string(inside.readers),
                           " text-anchor=\"middle\" font-size=\"11\" fill=\"white\"");
    }
    out += printed("<line x1=\"%.0f\" y1=\"%.1f\" x2=\"%.0f\" y2=\"%.1f\" stroke=\"#999\"/>\n", kLeft,
                  top + kInsideHeight, kLeft + kPlotWidth, top + kInsideHeight);
    out += text_at(kWidth - kRight + 10, top + 10, printed("%d readers", demo::kReaders),
                   " font-size=\"11\" fill=\"#555\"");
    return out;
}

// Takes the first step that divides the span into at most 12 parts, so that labels do not crowd:
// for 1080 ms, 50 would give 21.6 parts and 100 gives 10.8, so the ticks stand 100 ms apart.
double tick_step(double span_ms) {
    for (double step : {50.0, 100.0, 200.0, 250.0, 500.0, 1000.0, 2000.0, 2500.0, 5000.0, 10000.0})
        if (span_ms / step <= 12) return step;
    return 20000;
}

std::string axis(const Report& report, const Scale& scale, double top) {
    std::string out = printed("<line x1=\"%.0f\" y1=\"%.1f\" x2=\"%.0f\" y2=\"%.1f\" stroke=\"#333\"/>\n", kLeft, top,
                             kLeft + kPlotWidth, top);
    const double step = tick_step(report.span_ms);
    // Runs over the report's own span, not the scale's, so an empty run gets a single tick at 0.
    for (double ms = 0; ms <= report.span_ms; ms += step) {
        out += printed("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"#333\"/>\n", scale.x(ms), top,
                      scale.x(ms), top + 5);
        out += text_at(scale.x(ms), top + 18, printed("%.0f", ms), " text-anchor=\"middle\" font-size=\"12\"");
    }
    return out + text_at(kLeft + kPlotWidth, top + 34, "time since the program started, ms",
                         " text-anchor=\"end\" font-size=\"12\" fill=\"#555\"");
}

// The given height is the baseline of the text; the colour samples start 10 units above it to
// stand level with the words.
std::string legend(double top) {
    return printed("<rect x=\"%.0f\" y=\"%.1f\" width=\"24\" height=\"12\" rx=\"2\" fill=\"%s\"/>\n", kLeft, top - 10,
                  kReadFill) +
           text_at(kLeft + 30, top, "read hold (100 ms), the value it saw") +
           printed("<rect x=\"%.0f\" y=\"%.1f\" width=\"24\" height=\"12\" rx=\"2\" fill=\"%s\"/>\n", kLeft + 290,
                  top - 10, kWriteFill) +
           text_at(kLeft + 320, top, "write hold (150 ms), the value it wrote");
}

// Starts at y and moves it down with each line written, leaving it at the baseline of the last
// one; draw_svg takes the height of the picture from that, so a long list of failures makes the
// picture taller.
std::string summary(const Report& report, double& y) {
    std::string out = text_at(20, y, "Summary", " font-weight=\"bold\"");
    for (const auto& [label, value] : summary_rows(report)) {
        y += kLineHeight;
        out += text_at(30, y, label) + text_at(290, y, value);
    }
    for (const std::string& line : wrap(kWaitNote, 150))
        out += text_at(30, y += kLineHeight, line, " font-size=\"12\" fill=\"#555\"");
    y += kLineHeight * 1.5;
    out += text_at(20, y, verdict(report),
                   printed(" font-weight=\"bold\" fill=\"%s\"", report.passed() ? "#2a7d2a" : "#c0392b"));
    for (const std::string& failure : report.failures)
        out += text_at(30, y += kLineHeight, "- " + failure, " font-size=\"12\"");
    return out;
}

std::string heading(const Report& report) {
    std::string out = text_at(20, 28,
                              printed("Timeline of a spin_rwlock_demo run: %zu lines in %.0f ms",
                                     report.outcome.lines.size(), report.outcome.run_ms),
                              " font-size=\"18\" font-weight=\"bold\"");
    // The note's lines fall at 48, 66 and so on. Two fit above the lanes, which start at 84; a
    // longer note would need a larger kTop.
    double y = 30;
    for (const std::string& line : wrap(kInferenceNote, 150))
        out += text_at(20, y += 18, line, " font-size=\"13\" fill=\"#555\"");
    return out;
}

}  // namespace

std::string draw_svg(const Report& report) {
    // A span of zero would make Scale::x divide by zero, so at least 1 ms is assumed.
    const Scale scale{std::max(report.span_ms, 1.0)};
    // The rows are stacked from the top down, each placed from the one before. The note about
    // hidden lanes, when there is one, takes up the height of one more lane.
    const double inside_top = lane_top(report.drawn_lanes() + (lanes_not_drawn(report).empty() ? 0 : 1)) + 8;
    const double axis_top = inside_top + kInsideHeight + 4;
    double y = axis_top + 64;
    std::string body = heading(report) + lanes(report, scale) + inside_row(report, scale, inside_top) +
                       axis(report, scale, axis_top) + legend(axis_top + 58);
    y += 28;
    // The summary has to be built before the opening tag is printed, because the height of the
    // picture is known only once y has passed its last line.
    body += summary(report, y);
    const double height = y + 24;
    return printed(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" viewBox=\"0 0 %.0f %.0f\" "
               "font-family=\"DejaVu Sans, Helvetica, Arial, sans-serif\" font-size=\"14\">\n",
               kWidth, height, kWidth, height) +
           printed("<rect width=\"%.0f\" height=\"%.0f\" fill=\"white\"/>\n", kWidth, height) + body + "</svg>\n";
}

}  // namespace timeline
