#!/usr/bin/env python3
"""Turns one benchmark run into results.md and gnuplot plots.

Reads Google Benchmark's JSON of the uncontended pairs (spin_rwlock_bench),
the mixed-load and waiting JSON of spin_rwlock_load, callgrind's dumps from
spin_rwlock_count (when counted) and the build's compile_commands.json (when
there); writes results.md, throughput.png, cpu_time.png, waits.png and the
data files the plots are drawn from. Every ratio compares two contenders
measured in the same round of the same run; a cell's figure is the median
over the rounds, with the range in brackets. Standard library only.

Exits with status 1 if any run of a lock saw a torn block or lost a write.
"""
import argparse
import json
import math
import pathlib
import re
import shlex
import shutil
import statistics
import subprocess
from collections import defaultdict

BASELINE = "std::shared_mutex"
SPIN = "spin_rwlock"
FAIR = "FairSharedMutex"
READ_MOSTLY = "ReadMostlySharedMutex"
CEILING = "read_only_ceiling"
ABSL = "absl::Mutex"
TBB_SPIN = "tbb::spin_rw_mutex"
FLOOR = "fetch_add_floor"
ORDER = [SPIN, FAIR, READ_MOSTLY, BASELINE, "pthread_rwlock", "pthread_rwlock_prefer_writer", "std::mutex",
         TBB_SPIN, "tbb::queuing_rw_mutex", ABSL, "boost::shared_mutex", FLOOR, CEILING]
SPIN_READ_RATIO, SPIN_WRITE_RATIO, SPIN_EXTRA_INSTRUCTIONS = 0.8, 0.75, 2
# A contender missing from a cell, a round or the whole run makes the
# targets that need it "not measured".
NOT_MEASURED = None


# ---- reading ------------------------------------------------------------------------------------------

def ordered(locks):
    known = [lock for lock in ORDER if lock in locks]
    return known + sorted(set(locks) - set(known))


def load_pairs(path):
    """Nanoseconds per pair of each repetition, by (side, lock)."""
    data = json.loads(path.read_text())
    times = defaultdict(list)
    for run in data["benchmarks"]:
        if run.get("run_type") != "iteration":
            continue
        _, side, lock = run["run_name"].split("/")[:3]
        scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[run["time_unit"]]
        times[(side, lock)].append(run["real_time"] * scale)
    return data["context"], times


def load_mixed(path):
    """The runs of each cell (work, write %, threads) by lock and round."""
    data = json.loads(path.read_text())
    cells = defaultdict(lambda: defaultdict(dict))
    for run in data["benchmarks"]:
        cells[(run["work_ns"], run["write_pct"], run["threads"])][run["lock"]][run["repetition_index"]] = run
    return data["context"], cells


def load_waits(path):
    """The runs of each waiting case by lock and round."""
    data = json.loads(path.read_text())
    cases = defaultdict(lambda: defaultdict(dict))
    for run in data["runs"]:
        key = (run["scenario"], run["readers"], run["writers"], run["reader_gap"])
        cases[key][run["lock"]][run["repetition_index"]] = run
    return data["context"], cases


def load_instructions(callgrind_dir):
    """Instructions per pair for each (side, lock), above the empty loop."""
    totals = {}
    for dump in callgrind_dir.glob("callgrind.out.*") if callgrind_dir else []:
        text = dump.read_text()
        label = re.search(r"^desc: Trigger: Client Request: (\w+) (\d+) (.+)$", text, re.M)
        total = re.search(r"^totals: (\d+)", text, re.M)
        if label and total:
            totals[(label[1], int(label[2]), label[3])] = int(total[1])
    if not totals:
        return {}
    few, many = sorted({pairs for _, pairs, _ in totals})
    per_pair = {(side, lock): (totals[(side, many, lock)] - totals[(side, few, lock)]) / (many - few)
                for side, pairs, lock in totals if pairs == few}
    return {(side, lock): count - per_pair[(side, "none")]
            for (side, lock), count in per_pair.items() if lock != "none"}


def compile_flags(compile_commands):
    """The flags that decide the benchmark's code, with the last -O level only."""
    if not compile_commands or not compile_commands.exists():
        return "flags not recorded"
    for entry in json.loads(compile_commands.read_text()):
        if entry["file"].endswith("load.cpp"):
            words = shlex.split(entry["command"])[1:]
            break
    else:
        return "flags not recorded"
    kept, skip_next = [], False
    for word in words:
        if skip_next or word in ("-o", "-c"):
            skip_next = word in ("-o", "-c")
            continue
        if word.startswith(("-I", "-W", "-D")) or not word.startswith("-"):
            continue
        if word.startswith("-O"):
            kept = [flag for flag in kept if not flag.startswith("-O")]
        if word not in kept:
            kept.append(word)
    return " ".join(kept)


def cpu_model():
    for line in pathlib.Path("/proc/cpuinfo").read_text().splitlines():
        if line.startswith("model name"):
            return line.split(":", 1)[1].strip()
    return "unknown CPU"


# ---- figures ------------------------------------------------------------------------------------------

class Figure:
    """A median over rounds with its range."""

    def __init__(self, values):
        self.values = sorted(values)
        self.median = statistics.median(self.values) if self.values else None
        self.low = self.values[0] if self.values else None
        self.high = self.values[-1] if self.values else None


def per_round(runs_by_round, value):
    return Figure([value(run) for run in runs_by_round.values()])


def ratio_per_round(cell, lock, value, base_lock=BASELINE):
    """lock's value over base_lock's, taken round by round."""
    base, mine = cell.get(base_lock, {}), cell.get(lock, {})
    return Figure([value(mine[r]) / value(base[r]) for r in mine if r in base and value(base[r])])


def ratio_to_best_per_round(cell, lock, value, base_locks):
    """lock's value over the best of base_locks' in the same round."""
    mine = cell.get(lock, {})
    ratios = []
    for r in mine:
        bases = [value(cell[b][r]) for b in base_locks if r in cell.get(b, {})]
        if bases and max(bases):
            ratios.append(value(mine[r]) / max(bases))
    return Figure(ratios)


def throughput(run):
    return run["iterations"] * 1e9 / run["elapsed_ns"]


def cpu_per_op(run):
    return run["cpu_ns"] / max(run["iterations"], 1)


def fairness(run):
    return run["min_thread_ops"] / run["max_thread_ops"] if run["max_thread_ops"] else 0.0


# ---- formatting ---------------------------------------------------------------------------------------

def duration(ns):
    if ns is None:
        return "–"
    for unit, scale in (("s", 1e9), ("ms", 1e6), ("µs", 1e3)):
        if ns >= scale * 0.9995:
            return f"{ns / scale:.3g} {unit}"
    return f"{ns:.3g} ns"


def rate(per_second):
    if per_second is None:
        return "–"
    for unit, scale in (("G", 1e9), ("M", 1e6), ("k", 1e3)):
        if per_second >= scale * 0.9995:
            return f"{per_second / scale:.3g} {unit}/s"
    return f"{per_second:.0f} /s" if per_second >= 10 else f"{per_second:.2g} /s"


def times(figure, digits=2):
    if figure.median is None:
        return "–"
    text = f"{figure.median:.{digits}f}"
    if len(figure.values) > 1:
        text += f" [{figure.low:.{digits}f}–{figure.high:.{digits}f}]"
    return text


def spread(figure, unit):
    if figure.median is None:
        return "–"
    text = unit(figure.median)
    if len(figure.values) > 1 and figure.low != figure.high:
        text += f" [{unit(figure.low)}–{unit(figure.high)}]"
    return text


def table(header, rows):
    lines = ["| " + " | ".join(header) + " |", "|" + "|".join("---:" if i else "---" for i in range(len(header))) + "|"]
    return lines + ["| " + " | ".join(row) + " |" for row in rows]


def verdict(met):
    if met is NOT_MEASURED:
        return "not measured"
    return "met" if met else "**not met**"



# ---- tables -------------------------------------------------------------------------------------------

def uncontended_table(pairs, locks):
    locks = [lock for lock in locks if ("read", lock) in pairs or ("write", lock) in pairs]
    header = ["pair", f"{BASELINE} (time)"] + [lock for lock in locks if lock != BASELINE]
    rows = []
    for side in ("read", "write"):
        base = Figure(pairs[(side, BASELINE)])
        cells = []
        for lock in locks:
            if lock == BASELINE:
                continue
            if (side, lock) not in pairs:
                cells.append("–")
                continue
            mine = Figure(pairs[(side, lock)])
            cells.append(f"{mine.median / base.median:.2f} ({duration(mine.median)})")
        rows.append([side, spread(base, duration)] + cells)
    return table(header, rows)


HISTORIES = [("write_after_hand_over", "after a hand-over"), ("write_after_opening", "after an opening")]


def history_table(pairs, locks):
    """The write pair on a fresh lock beside the same pair after each history."""
    rows = []
    for lock in locks:
        if ("write", lock) not in pairs or not any((side, lock) in pairs for side, _ in HISTORIES):
            continue
        fresh = Figure(pairs[("write", lock)])
        cells = [duration(fresh.median)]
        for side, _ in HISTORIES:
            if (side, lock) not in pairs:
                cells.append("–")
                continue
            after = Figure(pairs[(side, lock)])
            cells.append(f"{duration(after.median)} ({after.median / fresh.median:.2f} x)")
        rows.append([lock] + cells)
    return table(["lock", "write pair, fresh lock"] + [f"write pair {what}" for _, what in HISTORIES], rows)


def instruction_table(instructions, locks):
    rows = []
    for lock in locks:
        if ("read", lock) not in instructions or ("write", lock) not in instructions:
            continue
        read, write = instructions[("read", lock)], instructions[("write", lock)]
        rows.append([lock, count_text(read), count_text(write), "+" + count_text(read - instructions[("read", FLOOR)]),
                     "+" + count_text(write - instructions[("write", FLOOR)])])
    return table(["contender", "read pair", "write pair", "read − floor", "write − floor"], rows)


def count_text(instructions):
    """Whole counts as such; the library locks' counts may carry a fraction."""
    return f"{instructions:.1f}".removesuffix(".0")


def mixed_table(cells, work, locks, figure_of, base_text):
    others = [lock for lock in locks if lock != BASELINE]
    rows = []
    for (cell_work, share, threads), cell in sorted(cells.items()):
        if cell_work != work or BASELINE not in cell:
            continue
        rows.append([str(share), str(threads), base_text(cell[BASELINE])]
                    + [figure_of(cell, lock) if lock in cell else "–" for lock in others])
    return table(["write %", "threads", BASELINE] + others, rows)


def throughput_table(cells, work, locks):
    return mixed_table(cells, work, locks, lambda cell, lock: times(ratio_per_round(cell, lock, throughput)),
                       lambda runs: spread(per_round(runs, throughput), rate))


def cpu_table(cells, work, locks):
    def cpu_text(cell, lock):
        return f"{duration(per_round(cell[lock], cpu_per_op).median)} ({times(ratio_per_round(cell, lock, cpu_per_op))})"
    return mixed_table(cells, work, locks, cpu_text,
                       lambda runs: duration(per_round(runs, cpu_per_op).median))


def fairness_table(cells, work, locks):
    def fair_text(runs):
        figure = per_round(runs, fairness)
        slowest = statistics.median(run["min_thread_ops"] * 1e9 / run["elapsed_ns"] for run in runs.values())
        fastest = statistics.median(run["max_thread_ops"] * 1e9 / run["elapsed_ns"] for run in runs.values())
        return f"{figure.median:.2f} ({rate(slowest).removesuffix('/s').strip()}–{rate(fastest)})"
    multi = {key: cell for key, cell in cells.items() if key[2] > 1}
    others = [lock for lock in locks if lock != BASELINE]
    return mixed_table(multi, work, [BASELINE] + others, lambda cell, lock: fair_text(cell[lock]),
                       fair_text)


def writer_case_rows(case, locks):
    rows = []
    for lock in locks:
        runs = case.get(lock)
        if not runs:
            continue
        rows.append([lock, spread(per_round(runs, lambda r: r["writer_acquisitions_per_s"]), rate),
                     str(int(statistics.median(r["writer_wait_ns"]["count"] for r in runs.values()))),
                     duration(per_round(runs, lambda r: r["writer_wait_ns"]["p50"]).median),
                     spread(per_round(runs, lambda r: r["writer_wait_ns"]["p99"]), duration),
                     duration(per_round(runs, lambda r: r["writer_wait_ns"]["max"]).median),
                     rate(per_round(runs, lambda r: r["reader_acquisitions_per_s"]).median)])
    return table(["lock", "writer acquisitions", "samples", "wait p50", "wait p99", "wait max", "reader acquisitions"],
                 rows)


def reader_case_rows(cases, writers_list, locks):
    rows = []
    for lock in locks:
        if not all(lock in case for case in cases):
            continue
        row = [lock]
        for writers, case in zip(writers_list, cases):
            runs = case[lock]
            row += [duration(per_round(runs, lambda r: r["reader_wait_ns"]["p50"]).median),
                    spread(per_round(runs, lambda r: r["reader_wait_ns"]["p99"]), duration),
                    duration(per_round(runs, lambda r: r["reader_wait_ns"]["max"]).median),
                    duration(per_round(runs, lambda r: r["writer_wait_ns"]["p99"]).median),
                    rate(per_round(runs, lambda r: r["reader_acquisitions_per_s"]).median).removesuffix("/s").strip()
                    + " / " + rate(per_round(runs, lambda r: r["writer_acquisitions_per_s"]).median)]
        rows.append(row)
    header = ["lock"]
    for writers in writers_list:
        header += [f"{writers}W: reader p50", f"{writers}W: reader p99", f"{writers}W: reader max",
                   f"{writers}W: writer p99", f"{writers}W: acquisitions, readers / writers"]
    return table(header, rows)


def writer_cases(cases):
    return sorted((key for key in cases if key[0] == "writer"), key=lambda k: (k[1], k[3]))


def reader_cases(cases):
    return sorted((key for key in cases if key[0] == "mixed8"), key=lambda k: k[2])


def behind_writer_rows(cases, locks):
    case = next((cases[key] for key in cases if key[0] == "behind_writer"), {})
    rows = []
    for lock in locks:
        runs = case.get(lock)
        if not runs:
            continue
        row = [lock]
        for reader in ("first_reader_after_release_ns", "second_reader_after_release_ns"):
            row += [duration(per_round(runs, lambda r: r[reader]["p50"]).median),
                    spread(per_round(runs, lambda r: r[reader]["p99"]), duration)]
        row.append(str(int(statistics.median(r["rounds"] for r in runs.values()))))
        rows.append(row)
    return table(["lock", "first reader: p50", "first reader: p99", "second reader: p50", "second reader: p99",
                  "rounds"], rows)


def read_costs(run):
    """Nanoseconds of one thread per read in each window of an after_long_read run."""
    return [run["window_ns"] * run["readers"] / reads if reads else math.inf for reads in run["reads_per_window"]]


def fresh_cost(run):
    return run["window_ns"] * run["readers"] / run["fresh_reads"] if run["fresh_reads"] else math.inf


def back_by(run, slack=1.25):
    """Seconds after the writer's release from which every window's read costs at most slack x the fresh lock's,
    or None if the last window does not."""
    costs, fresh = read_costs(run), fresh_cost(run)
    for window in range(len(costs)):
        if all(cost <= slack * fresh for cost in costs[window:]):
            return window * run["window_ns"] / 1e9
    return None


AFTER_LONG_READ_AT = (0.0, 0.5, 1.0, 1.5, 2.0, 2.5)


def after_long_read_rows(cases, locks):
    case = next((cases[key] for key in cases if key[0] == "after_long_read"), {})
    rows, header = [], None
    for lock in locks:
        runs = case.get(lock)
        if not runs:
            continue
        first = next(iter(runs.values()))
        observed = first["window_ns"] * len(first["reads_per_window"]) / 1e9
        at = [t for t in AFTER_LONG_READ_AT if t < observed]
        header = (["lock", "long read", "writer's wait", "read, fresh lock"] + [f"read at {t:g} s" for t in at]
                  + ["back to the fresh lock's cost from"])
        row = [lock, duration(statistics.median(r["long_read_ns"] for r in runs.values())),
               duration(statistics.median(r["revocation_ns"] for r in runs.values())),
               duration(statistics.median(fresh_cost(r) for r in runs.values()))]
        for t in at:
            window = int(t * 1e9 // first["window_ns"])
            row.append(duration(statistics.median(read_costs(r)[window] for r in runs.values())))
        backs = [back_by(r) for r in runs.values()]
        row.append("never" if any(b is None for b in backs) else f"{statistics.median(backs):.1f} s")
        rows.append(row)
    return table(header, rows) if header else ["not measured"]


def writer_case_title(key, cpus):
    _, readers, _, gap = key
    who = f"{readers} reader{'s' if readers > 1 else ''} ({'processors − 1' if readers < cpus else '2 x processors'})"
    return f"One writer against {who}, " + ("each pausing for the short gap" if gap else "back to back")


# ---- targets ------------------------------------------------------------------------------------------
#
# Each target is judged from this run's own data only. A target yields rows
# (what, measured, verdict); a contender or cell the run lacks gives
# "not measured", never an error.

class Run:
    """What the targets read: one run's pairs, mixed-load cells and waits."""

    def __init__(self, pairs, cells, cases, cpus):
        self.pairs, self.cells, self.cases, self.cpus = pairs, cells, cases, cpus
        # The targets' local work is the one nearest 100 ns; a run without
        # local work leaves them not measured, and its plots show no work.
        works = {key[0] for key in cells}
        self.work = min((w for w in works if w), key=lambda w: abs(w - 100), default=None)
        self.plot_work = self.work if self.work is not None else max(works, default=0)
        self.target_threads = sorted({8, 16, 2 * cpus})

    def cell(self, share, threads, work=None):
        return self.cells.get((self.work if work is None else work, share, threads), {})

    def pair_ratio(self, lock, side):
        if (side, lock) not in self.pairs or (side, BASELINE) not in self.pairs:
            return NOT_MEASURED
        return Figure(self.pairs[(side, lock)]).median / Figure(self.pairs[(side, BASELINE)]).median

    def after_long_read_case(self):
        return next((self.cases[key] for key in self.cases if key[0] == "after_long_read"), {})

    def back_to_back_writer_case(self):
        key = ("writer", 2 * self.cpus, 1, False)
        return self.cases.get(key, {})

    def reader_case(self, writers):
        for key in reader_cases(self.cases):
            if key[2] == writers:
                return self.cases[key]
        return {}


def row(what, measured, met):
    return [what, measured, verdict(met)]


def cell_name(share, threads):
    return f"{share} % writes, {threads} threads"


def pair_target(run, lock, side, limit):
    value = run.pair_ratio(lock, side)
    if value is NOT_MEASURED:
        return [row(f"uncontended {side} pair at most {limit} x {BASELINE}'s time", "–", NOT_MEASURED)]
    return [row(f"uncontended {side} pair at most {limit} x {BASELINE}'s time", f"{value:.2f} x", value <= limit)]


def cell_ratio_target(run, lock, shares, what, ratio_of, limit, at_least=True):
    """One row per cell: ratio_of(cell) against limit, at the target threads."""
    rows = []
    for share in shares:
        for threads in run.target_threads:
            cell = run.cell(share, threads)
            figure = ratio_of(cell) if lock in cell else Figure([])
            if figure.median is None:
                rows.append(row(f"{what}, {cell_name(share, threads)}", "–", NOT_MEASURED))
                continue
            met = figure.median >= limit if at_least else figure.median <= limit
            rows.append(row(f"{what}, {cell_name(share, threads)}", f"{times(figure)} x", met))
    return rows


def writer_wait_target(run, lock, limit_ns):
    runs = run.back_to_back_writer_case().get(lock)
    what = f"writer wait p99 against {2 * run.cpus} back-to-back readers at most {duration(limit_ns)}"
    if not runs:
        return [row(what, "–", NOT_MEASURED)]
    p99 = per_round(runs, lambda r: r["writer_wait_ns"]["p99"])
    worst = per_round(runs, lambda r: r["writer_wait_ns"]["max"])
    return [row(what, f"{spread(p99, duration)} (max {spread(worst, duration)})", p99.median <= limit_ns)]


def reader_wait_target(run, lock, writers, floor_ns):
    case = run.reader_case(writers)
    what = (f"reader wait p99 beside {writers} writer{'s' if writers > 1 else ''} at most the larger of "
            f"{BASELINE}'s and {duration(floor_ns)}")
    if lock not in case or BASELINE not in case:
        return [row(what, "–", NOT_MEASURED)]
    mine = per_round(case[lock], lambda r: r["reader_wait_ns"]["p99"])
    base = per_round(case[BASELINE], lambda r: r["reader_wait_ns"]["p99"])
    limit = max(base.median, floor_ns)
    return [row(what, f"{spread(mine, duration)} ({BASELINE}: {duration(base.median)})", mine.median <= limit)]


def history_pair_target(run, lock, limit):
    """The write pair after a hand-over or an opening at most limit x the fresh one."""
    rows = []
    for side, what in HISTORIES:
        text = f"write pair {what} at most {limit} x the fresh lock's"
        if (side, lock) not in run.pairs or ("write", lock) not in run.pairs:
            rows.append(row(text, "–", NOT_MEASURED))
            continue
        ratio = Figure(run.pairs[(side, lock)]).median / Figure(run.pairs[("write", lock)]).median
        rows.append(row(text, f"{ratio:.2f} x", ratio <= limit))
    return rows


def bias_back_target(run, limit_s):
    runs = run.after_long_read_case().get(READ_MOSTLY)
    what = f"reads back to the fresh lock's cost at most {limit_s:g} s after a writer waited for a long read"
    if not runs:
        return [row(what, "–", NOT_MEASURED)]
    backs = [back_by(r) for r in runs.values()]
    if any(b is None for b in backs):
        return [row(what, "never within the run", False)]
    worst = max(backs)
    return [row(what, f"{statistics.median(backs):.1f} s (worst round {worst:.1f} s)", worst <= limit_s)]


def spin_targets(run, instructions):
    rows = pair_target(run, SPIN, "read", SPIN_READ_RATIO) + pair_target(run, SPIN, "write", SPIN_WRITE_RATIO)
    for side in ("read", "write"):
        what = f"{side} pair at most {SPIN_EXTRA_INSTRUCTIONS} instructions above the floor"
        if (side, SPIN) in instructions and (side, FLOOR) in instructions:
            extra = instructions[(side, SPIN)] - instructions[(side, FLOOR)]
            rows.append(row(what, f"{count_text(instructions[(side, SPIN)])} (floor "
                                  f"{count_text(instructions[(side, FLOOR)])}, +{count_text(extra)})",
                            extra <= SPIN_EXTRA_INSTRUCTIONS))
        else:
            rows.append(row(what, "–", NOT_MEASURED))
    return rows


def fair_targets(run):
    rows = cell_ratio_target(run, FAIR, [1, 10, 50], "throughput at least 1.0 x std",
                             lambda cell: ratio_per_round(cell, FAIR, throughput), 1.0)
    rows += cell_ratio_target(run, FAIR, [1, 10, 50], "CPU per operation at most 1.5 x std",
                              lambda cell: ratio_per_round(cell, FAIR, cpu_per_op), 1.5, at_least=False)
    rows += cell_ratio_target(run, FAIR, [0], "throughput no worse than std (at least 1.0 x)",
                              lambda cell: ratio_per_round(cell, FAIR, throughput), 1.0)
    rows += cell_ratio_target(run, FAIR, [100], f"throughput at least the better of std's and {ABSL}'s",
                              lambda cell: ratio_to_best_per_round(cell, FAIR, throughput, [BASELINE, ABSL]), 1.0)
    rows += history_pair_target(run, FAIR, 1.1)
    rows += writer_wait_target(run, FAIR, 50_000)
    rows += reader_wait_target(run, FAIR, 1, 5_000) + reader_wait_target(run, FAIR, 4, 5_000)
    rows += pair_target(run, FAIR, "read", 0.8) + pair_target(run, FAIR, "write", 0.8)
    return rows


def read_mostly_targets(run):
    rows = cell_ratio_target(run, READ_MOSTLY, [0], "reads only: throughput at least 4 x std",
                             lambda cell: ratio_per_round(cell, READ_MOSTLY, throughput), 4.0)
    rows += cell_ratio_target(run, READ_MOSTLY, [0], f"reads only: throughput at least 0.7 x {CEILING}",
                              lambda cell: ratio_per_round(cell, READ_MOSTLY, throughput, CEILING), 0.7)
    rows += cell_ratio_target(run, READ_MOSTLY, [1, 10, 50, 100], f"throughput at least 0.9 x {FAIR}",
                              lambda cell: ratio_per_round(cell, READ_MOSTLY, throughput, FAIR), 0.9)
    rows += writer_wait_target(run, READ_MOSTLY, 100_000)
    rows += pair_target(run, READ_MOSTLY, "read", 1.0)
    rows += history_pair_target(run, READ_MOSTLY, 1.1)
    rows += bias_back_target(run, 1.5)
    return rows


def target_summary(rows):
    counts = defaultdict(int)
    for _, _, result in rows:
        counts[result] += 1
    return (f"{counts['met']} met, {counts['**not met**']} not met, {counts['not measured']} not measured "
            f"of {len(rows)}")


def target_section(lock, rows, work):
    header = [f"### {lock}", ""]
    if all(result == "not measured" for _, _, result in rows):
        return header + [f"Not measured: {lock} is not in this run.", ""]
    cells_note = (f"Mixed-load cells with local work {work} ns" if work is not None
                  else "The run has no mixed-load cells with local work, so their targets are not measured")
    return header + [f"{target_summary(rows)}. {cells_note}; ratios are medians of the rounds' ratios, range in "
                     "brackets.", "", *table(["target", "measured", "verdict"], rows), ""]


# ---- plots --------------------------------------------------------------------------------------------
#
# One question per plot, a few lines each, at 900 px. Okabe-Ito colours, and
# each line also has its own dash pattern and marker, so that the lines stay
# apart in grey.

PLOT_STYLE = {  # colour, line width, dash type, point type
    FAIR: ("#D55E00", 3, 1, 7),
    SPIN: ("#0072B2", 2.5, 1, 5),
    READ_MOSTLY: ("#009E73", 3, 1, 9),
    BASELINE: ("#000000", 2, 2, 13),
    TBB_SPIN: ("#E69F00", 2, 4, 3),
    ABSL: ("#CC79A7", 2, 3, 1),
    CEILING: ("#56B4E9", 2, 5, 0),
}
PLOT_SIZE = "set terminal pngcairo noenhanced size 900,600 font 'sans,12'"


def plotted(locks, wanted):
    return [lock for lock in wanted if lock in locks]


def style_lines(locks):
    lines = []
    for index, lock in enumerate(locks):
        colour, width, dash, point = PLOT_STYLE[lock]
        lines.append(f"set linetype {index + 1} lc rgb '{colour}' lw {width} dt {dash} pt {point} ps 1.3")
    return lines


def one_two_five_tics(values):
    """Tics at 1, 2, 5 x 10^n covering values, for a log axis with plain numbers."""
    values = [v for v in values if v == v and v > 0]
    if not values:
        return "set ytics auto"
    low, high = min(values), max(values)
    exponent = math.floor(math.log10(low))
    tics = []
    while not tics or tics[-1] < high:
        tics += [step * 10.0 ** exponent for step in (1, 2, 5)]
        exponent += 1
    tics = [tic for tic in tics if tic >= low / 5]
    return "set ytics (" + ", ".join(f"'{tic:g}' {tic:g}" for tic in tics) + ")"


def threads_plot(run, locks, share, value, data_name, png, title, ylabel, machine):
    """One line per lock against the threads, at one write share and the ~100 ns work."""
    threads = sorted({key[2] for key in run.cells if key[:2] == (run.plot_work, share)})
    rows, plotted_values = ["# threads, then " + ", ".join(locks)], []
    for count in threads:
        cell = run.cell(share, count, run.plot_work)
        figures = [per_round(cell[lock], value).median if lock in cell else float("nan") for lock in locks]
        plotted_values += figures
        rows.append(" ".join([str(count)] + [f"{v:.6g}" for v in figures]))
    if not any(v == v for v in plotted_values):
        return None  # nothing of this question in the run
    lines = ", ".join(f"'{data_name}' using 1:{index + 2} with linespoints lt {index + 1} title '{lock}'"
                      for index, lock in enumerate(locks))
    script = [PLOT_SIZE, f"set output '{png}'", *style_lines(locks),
              f'set title "{title}\\n{machine}" font "sans,11"', "set logscale x 2", "set logscale y 10",
              f"set xtics ({', '.join(str(t) for t in threads)})", f"set xrange [0.8:{max(threads, default=1) * 1.25}]",
              one_two_five_tics(plotted_values), "set xlabel 'threads (log scale)'",
              f"set ylabel '{ylabel} (log scale)'", "set grid", "set key outside right top",
              "set datafile missing 'nan'", f"plot {lines}"]
    return "\n".join(rows) + "\n", "\n".join(script) + "\n"


def waits_plot(run, locks, machine):
    """p50, p99 and max of the writer's wait against 2 x processors back-to-back readers."""
    case = run.back_to_back_writer_case()
    locks = [lock for lock in locks if lock in case]
    if not locks:
        return None
    rows = ["# lock p50 p99 max (µs)"]
    for lock in locks:
        figures = [max(per_round(case[lock], lambda r: r["writer_wait_ns"][q]).median, 10) / 1e3
                   for q in ("p50", "p99", "max")]
        rows.append(f'"{lock}" ' + " ".join(f"{v:.6g}" for v in figures))
    script = [PLOT_SIZE, "set output 'waits.png'",
              f'set title "A writer\'s wait against {2 * run.cpus} readers taking the read side back to back'
              f'\\n{machine}" font "sans,11"',
              "set logscale y 10", "set yrange [0.01:1e6]",
              "set ytics ('10 ns' 0.01, '100 ns' 0.1, '1 µs' 1, '10 µs' 10, '100 µs' 100, '1 ms' 1e3, "
              "'10 ms' 1e4, '100 ms' 1e5, '1 s' 1e6)",
              "set ylabel 'writer wait per acquisition (log scale)'", "set xlabel 'lock'", "set grid ytics",
              f"set xrange [-0.5:{len(locks) - 0.5}]", "set xtics rotate by 20 right", "set key outside right top",
              "set style line 1 lc rgb '#0072B2' pt 7 ps 2", "set style line 2 lc rgb '#D55E00' pt 5 ps 2",
              "set style line 3 lc rgb '#000000' pt 9 ps 2",
              "plot 'waits.dat' using 0:2:4 with yerrorbars lc rgb '#999999' pt -1 notitle, "
              "'' using 0:2:xtic(1) with points ls 1 title 'median (p50)', "
              "'' using 0:3 with points ls 2 title 'p99', '' using 0:4 with points ls 3 title 'max'"]
    return "\n".join(rows) + "\n", "\n".join(script) + "\n"


def millions(value):
    return lambda run: value(run) / 1e6


def draw_plots(run, locks, out_dir, machine):
    project = [SPIN, FAIR, READ_MOSTLY]
    peers = [BASELINE, TBB_SPIN, ABSL]
    work = f"~{run.plot_work} ns local work"
    plots = {
        "throughput": threads_plot(run, plotted(locks, project + peers), 10, millions(throughput),
                                   "throughput.dat", "throughput.png", f"Throughput at 10 % writes, {work}",
                                   "million operations per second, all threads", machine),
        "cpu_time": threads_plot(run, plotted(locks, project + peers), 50, cpu_per_op, "cpu_time.dat",
                                 "cpu_time.png", f"CPU time per operation at 50 % writes, {work}",
                                 "CPU ns per operation", machine),
        "read_only": threads_plot(run, plotted(locks, project + [BASELINE, TBB_SPIN, CEILING]), 0,
                                  millions(throughput), "read_only.dat", "read_only.png",
                                  f"Throughput with reads only, {work}",
                                  "million operations per second, all threads", machine),
        "waits": waits_plot(run, plotted(locks, project + [BASELINE, "pthread_rwlock_prefer_writer", TBB_SPIN, ABSL]),
                            machine),
    }
    drawn = [name for name, plot in plots.items() if plot]
    for name in drawn:
        data, script = plots[name]
        (out_dir / f"{name}.dat").write_text(data)
        (out_dir / f"{name}.gp").write_text(script)
        subprocess.run(["gnuplot", f"{name}.gp"], cwd=out_dir, check=True)
    return drawn


# ---- checks -------------------------------------------------------------------------------------------

def failed_checks(cells, cases):
    failures = []
    runs = [run for cell in cells.values() for by_round in cell.values() for run in by_round.values()]
    runs += [run for case in cases.values() for by_round in case.values() for run in by_round.values()]
    for run in runs:
        if run["checked"] and (run["torn_reads"] or run["lost_writes"]):
            failures.append(f"{run['lock']}: {run['torn_reads']} torn reads, lost writes: {run['lost_writes']}")
    return failures


# ---- read, then write on a miss ------------------------------------------------------------------------

UPGRADE_BASELINE = "std::shared_mutex relock"


def load_upgrades(path):
    """The read-then-write runs of each cell (miss %, threads) by strategy and round."""
    cells = defaultdict(lambda: defaultdict(dict))
    if path is None:
        return cells
    for run in json.loads(path.read_text())["runs"]:
        cells[(run["miss_pct"], run["threads"])][run["lock"]][run["repetition_index"]] = run
    return cells


def upgrade_strategies(cells):
    names = {name for cell in cells.values() for name in cell}
    ours = sorted(name for name in names if name.startswith((FAIR + " ", READ_MOSTLY + " ")))
    return ours + sorted(names - set(ours))


def upgrade_rows(cells):
    """Per cell and strategy: looks per second over the baseline's in the same round, CPU per look, the
    measured share of misses, and the share of misses that were retried."""
    rows = []
    for (miss, threads) in sorted(cells):
        cell = cells[(miss, threads)]
        for name in upgrade_strategies(cells):
            by_round = cell.get(name, {})
            if not by_round:
                continue
            speed = ratio_per_round(cell, name, lambda run: run["looks_per_second"], UPGRADE_BASELINE)
            cpu = per_round(by_round, lambda run: run["cpu_ns_per_look"]).median
            looks = sum(run["looks"] for run in by_round.values())
            misses = sum(run["misses"] for run in by_round.values())
            retries = sum(run["retries"] for run in by_round.values())
            own_rate = rate(per_round(by_round, lambda run: run["looks_per_second"]).median)
            rows.append([f"{miss} %", str(threads), name, f"{times(speed)} ({own_rate})", f"{cpu:.0f} ns",
                         f"{100 * misses / max(looks, 1):.2f} %", f"{100 * retries / max(misses, 1):.1f} %"])
    return table(["missing", "threads", "strategy", f"looks/s over {UPGRADE_BASELINE}", "CPU per look",
                  "misses", "retried"], rows)


def failed_upgrades(cells):
    return [f"{run['lock']}: {run['violations']} writes after an atomic upgrade found their key present, "
            f"count kept: {run['count_kept']}"
            for cell in cells.values() for by_round in cell.values() for run in by_round.values()
            if run["violations"] or not run["count_kept"]]


# ---- the report ---------------------------------------------------------------------------------------

def missing_lines(contexts):
    seen = []
    for context in contexts:
        lines = context.get("missing_contenders", [])
        for line in lines.splitlines() if isinstance(lines, str) else lines:
            if line and line not in seen:
                seen.append(line)
    return [f"- left out: {line}" for line in seen] or ["- none left out"]


PLOT_CAPTIONS = {
    "throughput": "Throughput at 10 % writes against threads",
    "cpu_time": "CPU time per operation at 50 % writes against threads",
    "read_only": "Throughput with reads only against threads",
    "waits": "A writer's wait against back-to-back readers",
}


def report(args):
    pair_context, pairs = load_pairs(args.pairs)
    mixed_context, cells = load_mixed(args.mixed)
    _, cases = load_waits(args.wait)
    upgrades = load_upgrades(args.upgrade)
    instructions = load_instructions(args.callgrind)
    cpus = mixed_context["num_cpus"]
    locks = ordered({lock for cell in cells.values() for lock in cell})
    works = sorted({key[0] for key in cells})
    gap = mixed_context["gap"]
    machine = (f"{cpu_model()}, {cpus} usable of {mixed_context['online_cpus']} logical CPUs, "
               f"{mixed_context['compiler']}, {compile_flags(args.compile_commands)}")
    run = Run(pairs, cells, cases, cpus)

    plots, plots_note = [], ""
    if shutil.which("gnuplot"):
        plots = draw_plots(run, locks, args.out, machine)
    else:
        plots_note = "Plots not drawn: gnuplot is not installed (Debian: gnuplot-nox)."

    lines = ["# Lock benchmark results", "", f"Machine: {machine}.", "",
             f"Method: {args.method} Local work: the short gap is {gap['steps']} steps of a dependent multiply-add "
             f"loop, {gap['ns']:.0f} ns when calibrated. Load average at the start {mixed_context['load_avg_start']}, "
             f"at the end {mixed_context['load_avg_end']}.", "",
             "Every figure below was measured in this run, on the machine above.", "", "Contenders:", "",
             *missing_lines([pair_context, mixed_context]), ""]
    if plots_note:
        lines += [plots_note, ""]
    lines += ["## Targets", "",
              f"Judged from this run alone. Where a target names threads: 8, 16 and 2 x processors, so here "
              f"{', '.join(str(t) for t in run.target_threads)} threads.", "",
              f"### {SPIN}", "", *table(["target", "measured", "verdict"], spin_targets(run, instructions)), "",
              *target_section(FAIR, fair_targets(run), run.work),
              *target_section(READ_MOSTLY, read_mostly_targets(run), run.work)]
    lines += ["## Uncontended pairs (one thread)", "",
              f"Ratio of the median time per pair to {BASELINE}'s (below 1 is faster), median time in brackets; "
              f"{BASELINE}'s range over the repetitions in its column.", "", *uncontended_table(pairs, locks), "",
              "### The write pair after a history", "",
              "The same write pair on a lock that has handed the read side over to queued readers, or opened its "
              "writer queue to a writer waiting outside it (made with real threads before the timing), beside the "
              "fresh lock's: median time, in brackets the ratio to the fresh lock's.", "",
              *history_table(pairs, locks), "",
              "## Instructions per pair (callgrind)", "",
              *(instruction_table(instructions, locks) if instructions else ["not counted (valgrind not installed)"]),
              ""]
    for work in works:
        label = f"local work {work} ns" + (f" ({gap['steps']} steps)" if work else "")
        lines += [f"## Mixed load, {label}: throughput", "",
                  f"Throughput of all threads over {BASELINE}'s in the same round (above 1 is faster), median "
                  f"[range]; {BASELINE}'s own throughput in its column.", "", *throughput_table(cells, work, locks), "",
                  f"## Mixed load, {label}: CPU time per operation", "",
                  f"Process CPU time over operations, median; in brackets the ratio to {BASELINE}'s "
                  "(below 1 burns less).", "", *cpu_table(cells, work, locks), "",
                  f"## Mixed load, {label}: fairness", "",
                  "Smallest over largest per-thread operation count (1 is even), median; in brackets the smallest "
                  "and largest per-thread rate.", "", *fairness_table(cells, work, locks), ""]
    lines += ["## Waiting", "",
              "Each acquisition timed from the call to the moment inside (two clock reads are part of it). A writer "
              "that starves gives few samples; its last wait ends when the readers stop, so "
              f"its maximum is then about the run's length ({mixed_context['wait_ms']} ms). Medians over the rounds, "
              "p99 with its range.", ""]
    for key in writer_cases(cases):
        lines += [f"### {writer_case_title(key, cpus)}", "", *writer_case_rows(cases[key], locks), ""]
    readers = reader_cases(cases)
    if readers:
        lines += ["### Readers' wait among 8 threads, every thread pausing for the short gap", "",
                  *reader_case_rows([cases[k] for k in readers], [k[2] for k in readers], locks), ""]
    lines += ["### Readers behind a writer", "",
              "Round after round a writer holds the lock for 1 ms; one reader asks for the read side at once, a "
              "second 200 µs later (behind FairSharedMutex's queued reader it sits out). Each reader's wait from the "
              "writer's release to its entry, medians over the rounds, p99 with its range.", "",
              *behind_writer_rows(cases, locks), "",
              "### Reads after a long read met a writer", "",
              "A read held for the time below (on a fresh ReadMostlySharedMutex, through the fast path) meets a "
              "writer, which waits for it, writes and leaves; then min(8, processors) threads read back to back. The "
              "cost of one thread's read in the thirtieth of the observed time that starts at each moment after the "
              "writer's release, beside its cost on the fresh lock (one such window before the long read), medians "
              "over the rounds; \"back to the fresh lock's cost from\": the moment from which every window costs at "
              "most 1.25 x the fresh lock's (\"never\" if the last window costs more in some round).", "",
              *after_long_read_rows(cases, locks), ""]
    if upgrades:
        lines += ["## Read, then write on a miss", "",
                  "A table of 1,000 keys with 1 % or 10 % of them missing; each thread looks a random key up under "
                  "the read side and, on a miss, inserts it and erases another under the write side (so the share "
                  "stays), pausing for the short gap between looks. Relock: release, lock, look again; upgrade: "
                  "from the read side to the upgrade hold (a try; on failure, relock) to the write side, atomically, "
                  "with no second look; upgrade_to_writer: tbb's, which may release on the way and then looks again. "
                  "Retried: a miss whose write found the key inserted meanwhile (relock) or whose atomic way failed "
                  "(upgrade, tbb). Medians over the rounds, [range] of the ratio.", "",
                  *upgrade_rows(upgrades), ""]
    if plots:
        lines += ["## Plots", ""]
        for name in plots:
            lines += [f"![{PLOT_CAPTIONS[name]}]({name}.png)", ""]
    (args.out / "results.md").write_text("\n".join(lines))
    return failed_checks(cells, cases) + failed_upgrades(upgrades)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--pairs", type=pathlib.Path, required=True, help="spin_rwlock_bench's JSON")
    parser.add_argument("--mixed", type=pathlib.Path, required=True, help="spin_rwlock_load's mixed-load JSON")
    parser.add_argument("--wait", type=pathlib.Path, required=True, help="spin_rwlock_load's waiting JSON")
    parser.add_argument("--upgrade", type=pathlib.Path, help="spin_rwlock_load's read-then-write JSON")
    parser.add_argument("--callgrind", type=pathlib.Path, help="spin_rwlock_count's callgrind dumps")
    parser.add_argument("--compile-commands", type=pathlib.Path)
    parser.add_argument("--out", type=pathlib.Path, required=True)
    parser.add_argument("--method", required=True, help="how the run was made")
    args = parser.parse_args()
    failures = report(args)
    for line in failures:
        print(f"report.py: a lock let a thread see what it must not: {line}")
    raise SystemExit(1 if failures else 0)


if __name__ == "__main__":
    main()
