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
FLOOR = "fetch_add_floor"
ORDER = [SPIN, FAIR, BASELINE, "pthread_rwlock", "pthread_rwlock_prefer_writer", "std::mutex",
         "tbb::spin_rw_mutex", "tbb::queuing_rw_mutex", "absl::Mutex", "boost::shared_mutex", FLOOR]
SPIN_READ_RATIO, SPIN_WRITE_RATIO, SPIN_EXTRA_INSTRUCTIONS = 0.8, 0.75, 2
FAIR_PAIR_RATIO, FAIR_THROUGHPUT_RATIO, FAIR_CPU_RATIO, FAIR_WRITER_P99_NS = 0.8, 1.0, 2.0, 50_000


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


def ratio_per_round(cell, lock, value):
    """lock's value over the baseline's, taken round by round."""
    base, mine = cell.get(BASELINE, {}), cell.get(lock, {})
    return Figure([value(mine[r]) / value(base[r]) for r in mine if r in base and value(base[r])])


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
    return "met" if met else "**not met**"


# ---- tables -------------------------------------------------------------------------------------------

def uncontended_table(pairs, locks):
    locks = [lock for lock in locks if ("read", lock) in pairs]
    header = ["pair", f"{BASELINE} (time)"] + [lock for lock in locks if lock != BASELINE]
    rows = []
    for side in ("read", "write"):
        base = Figure(pairs[(side, BASELINE)])
        cells = []
        for lock in locks:
            if lock == BASELINE:
                continue
            mine = Figure(pairs[(side, lock)])
            cells.append(f"{mine.median / base.median:.2f} ({duration(mine.median)})")
        rows.append([side, spread(base, duration)] + cells)
    return table(header, rows)


def instruction_table(instructions, locks):
    rows = []
    for lock in locks:
        if ("read", lock) not in instructions:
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
        if cell_work != work:
            continue
        rows.append([str(share), str(threads), base_text(cell[BASELINE])]
                    + [figure_of(cell, lock) for lock in others])
    return table(["write %", "threads", BASELINE] + others, rows)


def throughput_table(cells, work, locks):
    return mixed_table(cells, work, locks, lambda cell, lock: times(ratio_per_round(cell, lock, throughput)),
                       lambda runs: spread(per_round(runs, throughput), rate))


def cpu_table(cells, work, locks):
    def cpu_text(cell, lock):
        return f"{duration(per_round(cell[lock], cpu_per_op).median)} ({ratio_per_round(cell, lock, cpu_per_op).median:.2f})"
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
        runs = case[lock]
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
    return sorted((key for key in cases if key[0] != "writer"), key=lambda k: k[2])


def writer_case_title(key, cpus):
    _, readers, _, gap = key
    who = f"{readers} reader{'s' if readers > 1 else ''} ({'processors − 1' if readers < cpus else '2 x processors'})"
    return f"One writer against {who}, " + ("each pausing for the short gap" if gap else "back to back")


# ---- targets ------------------------------------------------------------------------------------------

def spin_targets(pairs, instructions):
    lines = []
    for side, target in (("read", SPIN_READ_RATIO), ("write", SPIN_WRITE_RATIO)):
        value = Figure(pairs[(side, SPIN)]).median / Figure(pairs[(side, BASELINE)]).median
        lines.append(f"- uncontended {side} pair: {value:.2f} x the time of {BASELINE} "
                     f"(target at most {target}): {verdict(value <= target)}")
    for side in ("read", "write"):
        if instructions:
            extra = instructions[(side, SPIN)] - instructions[(side, FLOOR)]
            lines.append(f"- {side} pair: {count_text(instructions[(side, SPIN)])} instructions, floor "
                         f"{count_text(instructions[(side, FLOOR)])}, +{count_text(extra)} (target at most "
                         f"+{SPIN_EXTRA_INSTRUCTIONS}): {verdict(extra <= SPIN_EXTRA_INSTRUCTIONS)}")
    return lines


def fair_targets(pairs, cells, cases, cpus):
    """The summary lines and the table of every mixed-load cell."""
    lines = []
    for side in ("read", "write"):
        if (side, FAIR) not in pairs:
            lines.append(f"- uncontended {side} pair: not measured")
            continue
        value = Figure(pairs[(side, FAIR)]).median / Figure(pairs[(side, BASELINE)]).median
        lines.append(f"- uncontended {side} pair: {value:.2f} x the time of {BASELINE} "
                     f"(target at most {FAIR_PAIR_RATIO}): {verdict(value <= FAIR_PAIR_RATIO)}")
    rows, missed_throughput, missed_cpu = [], [], []
    for (work, share, threads), cell in sorted(cells.items()):
        speed = ratio_per_round(cell, FAIR, throughput)
        cpu = ratio_per_round(cell, FAIR, cpu_per_op)
        speed_met, cpu_met = speed.median >= FAIR_THROUGHPUT_RATIO, cpu.median <= FAIR_CPU_RATIO
        name = f"{threads} thread{'s' if threads > 1 else ''}, {share} % writes, work {work} ns"
        missed_throughput += [] if speed_met else [name]
        missed_cpu += [] if cpu_met else [name]
        rows.append([str(work), str(share), str(threads), times(speed), verdict(speed_met), times(cpu),
                     verdict(cpu_met)])
    count = len(rows)
    lines.append(f"- mixed load, throughput at least {FAIR_THROUGHPUT_RATIO} x {BASELINE}'s: met in "
                 f"{count - len(missed_throughput)} of {count} cells" + not_met_list(missed_throughput))
    lines.append(f"- mixed load, CPU per operation at most {FAIR_CPU_RATIO} x {BASELINE}'s: met in "
                 f"{count - len(missed_cpu)} of {count} cells" + not_met_list(missed_cpu))
    lines += fair_wait_targets(cases, cpus)
    cell_table = table(["work ns", "write %", "threads", "throughput ratio", "verdict", "CPU/op ratio", "verdict"],
                       rows)
    return lines, cell_table


def not_met_list(names):
    if not names:
        return ": met"
    if len(names) > 6:
        return f"; **not met** in {len(names)} (every cell in the table at the end)"
    return f"; **not met** in: {'; '.join(names)}"


def fair_wait_targets(cases, cpus):
    lines = []
    for key in writer_cases(cases):
        if key[1] == 2 * cpus and not key[3]:
            p99 = per_round(cases[key][FAIR], lambda r: r["writer_wait_ns"]["p99"])
            lines.append(f"- writer wait p99 against {key[1]} back-to-back readers: {spread(p99, duration)} "
                         f"(target at most {duration(FAIR_WRITER_P99_NS)}): "
                         f"{verdict(p99.median <= FAIR_WRITER_P99_NS)}")
    for key in reader_cases(cases):
        if key[2] == 4:
            ratio = ratio_per_round(cases[key], FAIR, lambda r: r["reader_wait_ns"]["p99"])
            mine = per_round(cases[key][FAIR], lambda r: r["reader_wait_ns"]["p99"]).median
            base = per_round(cases[key][BASELINE], lambda r: r["reader_wait_ns"]["p99"]).median
            lines.append(f"- reader wait p99 with 4 writers among 8 threads: {duration(mine)} against {BASELINE}'s "
                         f"{duration(base)}, {times(ratio)} x (target at most 1.0 x): {verdict(ratio.median <= 1.0)}")
    return lines


# ---- plots --------------------------------------------------------------------------------------------

COLOURS = ["#d62728", "#1f77b4", "#000000", "#2ca02c", "#98df8a", "#7f7f7f", "#ff7f0e", "#ffbb78", "#9467bd",
           "#8c564b", "#bcbd22", "#17becf"]


def line_styles(locks):
    styles = []
    for index, lock in enumerate(locks):
        width = 3 if lock in (SPIN, FAIR) else 1.5
        dash = 2 if lock == FLOOR else 1
        styles.append(f"set linetype {index + 1} lc rgb '{COLOURS[index % len(COLOURS)]}' lw {width} dt {dash} "
                      f"pt {index % 13 + 1} ps 0.8")
    return styles


def key_panel(locks):
    """A panel with no plot of its own: the legend shared by the others."""
    entries = ", ".join(f"NaN with linespoints lt {index + 1} title '{lock}'" for index, lock in enumerate(locks))
    return ["unset border", "unset tics", "unset xlabel", "unset ylabel", "unset title", "unset logscale",
            "unset grid", "set key center center vertical", "set yrange [0:1]", "set xrange [0:1]", f"plot {entries}",
            "set border", "set key off", "set autoscale"]


def write_mixed_data(cells, locks, out_dir):
    for work, share in sorted({(key[0], key[1]) for key in cells}):
        rows = ["# threads, then throughput (M ops/s) and CPU ns/op of: " + ", ".join(locks)]
        for (cell_work, cell_share, threads), cell in sorted(cells.items()):
            if (cell_work, cell_share) != (work, share):
                continue
            speeds = [per_round(cell[lock], throughput).median / 1e6 for lock in locks]
            cpus = [per_round(cell[lock], cpu_per_op).median for lock in locks]
            rows.append(" ".join([str(threads)] + [f"{v:.5g}" for v in speeds + cpus]))
        (out_dir / f"mixed_work{work}_w{share}.dat").write_text("\n".join(rows) + "\n")


def mixed_plot(cells, locks, png, title, ylabel, column_of, machine):
    works = sorted({key[0] for key in cells})
    shares = sorted({key[1] for key in cells})
    threads = sorted({key[2] for key in cells})
    panel_setup = ["set tics", "set logscale x 2", "set logscale y 10", "set grid",
                   f"set xtics ({', '.join(str(t) for t in threads)})", "set xlabel 'threads'", f"set ylabel '{ylabel}'"]
    script = ["set terminal pngcairo noenhanced size 2600,1100 font 'sans,11'", f"set output '{png}'",
              *line_styles(locks), "set key off",
              f'set multiplot layout {len(works)},{len(shares) + 1} title "{title}\\n{machine}"']
    for row, work in enumerate(works):
        for share in shares:
            lines = ", ".join(f"'mixed_work{work}_w{share}.dat' using 1:{column_of(index)} with linespoints "
                              f"lt {index + 1} notitle" for index in range(len(locks)))
            script += [*panel_setup, f"set title '{share} % writes, local work {work} ns'", f"plot {lines}"]
        script += key_panel(locks) if row == 0 else ["set multiplot next"]
    script.append("unset multiplot")
    return "\n".join(script) + "\n"


def write_wait_data(cases, locks, out_dir, cpus):
    panels = []
    for index, key in enumerate(writer_cases(cases) + reader_cases(cases)):
        side = "writer_wait_ns" if key[0] == "writer" else "reader_wait_ns"
        rows = ["# lock p50 p99 max (ns)"]
        for lock in locks:
            runs = cases[key][lock]
            figures = [max(per_round(runs, lambda r: r[side][q]).median, 1) for q in ("p50", "p99", "max")]
            rows.append(f'"{lock}" ' + " ".join(f"{v:.6g}" for v in figures))
        name = f"waits_{index}.dat"
        (out_dir / name).write_text("\n".join(rows) + "\n")
        title = (writer_case_title(key, cpus) if key[0] == "writer"
                 else f"Reader wait, {key[2]} writer{'s' if key[2] > 1 else ''} and {key[1]} readers")
        panels.append((name, title, key[0] == "writer" and key[1] == 2 * cpus and not key[3]))
    return panels


WAIT_TICS = "set ytics ('10 ns' 10, '100 ns' 100, '1 µs' 1e3, '10 µs' 1e4, '100 µs' 1e5, '1 ms' 1e6, " \
            "'10 ms' 1e7, '100 ms' 1e8, '1 s' 1e9, '10 s' 1e10)"


def wait_plot(panels, locks, machine):
    script = ["set terminal pngcairo noenhanced size 2000,1300 font 'sans,11'", "set output 'waits.png'",
              "set logscale y 10", "set yrange [10:3e9]", WAIT_TICS, "set ylabel 'wait'", "set grid ytics",
              f"set xrange [-0.5:{len(locks) - 0.5}]", "set xtics rotate by 30 right", "set key outside top center horizontal",
              f'set multiplot layout 2,{(len(panels) + 1) // 2} title "Waits per lock, median of the rounds'
              f'\\n{machine}"']
    for name, title, with_target in panels:
        target = f", {FAIR_WRITER_P99_NS} with lines dt 2 lc rgb '#d62728' title 'target 50 µs'" if with_target else ""
        script += [f"set title '{title}'",
                   f"plot '{name}' using 0:2:xtic(1) with points pt 7 ps 1.5 lc rgb '#1f77b4' title 'p50', "
                   f"'' using 0:3 with points pt 5 ps 1.5 lc rgb '#d62728' title 'p99', "
                   f"'' using 0:4 with points pt 9 ps 1.5 lc rgb '#000000' title 'max'{target}"]
    script.append("unset multiplot")
    return "\n".join(script) + "\n"


def draw_plots(cells, cases, locks, out_dir, machine, cpus):
    write_mixed_data(cells, locks, out_dir)
    count = len(locks)
    scripts = {
        "throughput.gp": mixed_plot(cells, locks, "throughput.png", "Throughput of all threads together",
                                    "million operations per second", lambda i: 2 + i, machine),
        "cpu_time.gp": mixed_plot(cells, locks, "cpu_time.png", "CPU time per operation (process CPU over operations)",
                                  "CPU ns per operation", lambda i: 2 + count + i, machine),
        "waits.gp": wait_plot(write_wait_data(cases, locks, out_dir, cpus), locks, machine),
    }
    for name, script in scripts.items():
        (out_dir / name).write_text(script)
        subprocess.run(["gnuplot", name], cwd=out_dir, check=True)


# ---- checks -------------------------------------------------------------------------------------------

def failed_checks(cells, cases):
    failures = []
    runs = [run for cell in cells.values() for by_round in cell.values() for run in by_round.values()]
    runs += [run for case in cases.values() for by_round in case.values() for run in by_round.values()]
    for run in runs:
        if run["checked"] and (run["torn_reads"] or run["lost_writes"]):
            failures.append(f"{run['lock']}: {run['torn_reads']} torn reads, lost writes: {run['lost_writes']}")
    return failures


# ---- the report ---------------------------------------------------------------------------------------

def missing_lines(contexts):
    seen = []
    for context in contexts:
        lines = context.get("missing_contenders", [])
        for line in lines.splitlines() if isinstance(lines, str) else lines:
            if line and line not in seen:
                seen.append(line)
    return [f"- left out: {line}" for line in seen] or ["- none left out"]


def report(args):
    pair_context, pairs = load_pairs(args.pairs)
    mixed_context, cells = load_mixed(args.mixed)
    _, cases = load_waits(args.wait)
    instructions = load_instructions(args.callgrind)
    cpus = mixed_context["num_cpus"]
    locks = ordered({lock for cell in cells.values() for lock in cell})
    works = sorted({key[0] for key in cells})
    gap = mixed_context["gap"]
    machine = (f"{cpu_model()}, {cpus} usable of {mixed_context['online_cpus']} logical CPUs, "
               f"{mixed_context['compiler']}, {compile_flags(args.compile_commands)}")

    plots_note = ""
    if shutil.which("gnuplot"):
        draw_plots(cells, cases, locks, args.out, machine, cpus)
    else:
        plots_note = "Plots not drawn: gnuplot is not installed (Debian: gnuplot-nox)."

    lines = ["# Lock benchmark results", "", f"Machine: {machine}.", "",
             f"Method: {args.method} Local work: the short gap is {gap['steps']} steps of a dependent multiply-add "
             f"loop, {gap['ns']:.0f} ns when calibrated. Load average at the start {mixed_context['load_avg_start']}, "
             f"at the end {mixed_context['load_avg_end']}.", "", "Contenders:", "", *missing_lines(
                 [pair_context, mixed_context]), ""]
    if plots_note:
        lines += [plots_note, ""]
    lines += ["## Targets", "", f"### {SPIN}", "", *spin_targets(pairs, instructions), ""]
    fair_cells = []
    if FAIR in locks:
        fair_lines, fair_cells = fair_targets(pairs, cells, cases, cpus)
        lines += [f"### {FAIR}", "", *fair_lines, ""]
    else:
        lines += [f"### {FAIR}", "", "- not measured: it is not in this build", ""]
    lines += ["## Uncontended pairs (one thread)", "",
              f"Ratio of the median time per pair to {BASELINE}'s (below 1 is faster), median time in brackets; "
              f"{BASELINE}'s range over the repetitions in its column.", "", *uncontended_table(pairs, locks), "",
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
              "Each acquisition timed from the call to the moment inside (two clock reads, about 30 ns here, are "
              "part of it). A writer that starves gives few samples; its last wait ends when the readers stop, so "
              f"its maximum is then about the run's length ({mixed_context['wait_ms']} ms). Medians over the rounds, "
              "p99 with its range.", ""]
    for key in writer_cases(cases):
        lines += [f"### {writer_case_title(key, cpus)}", "", *writer_case_rows(cases[key], locks), ""]
    readers = reader_cases(cases)
    if readers:
        lines += ["### Readers' wait among 8 threads, every thread pausing for the short gap", "",
                  *reader_case_rows([cases[k] for k in readers], [k[2] for k in readers], locks), ""]
    if fair_cells:
        lines += [f"## {FAIR} against the targets, every mixed-load cell", "", *fair_cells, ""]
    if not plots_note:
        lines += ["![throughput](throughput.png)", "", "![CPU time per operation](cpu_time.png)", "",
                  "![waits](waits.png)", ""]
    (args.out / "results.md").write_text("\n".join(lines))
    return failed_checks(cells, cases)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--pairs", type=pathlib.Path, required=True, help="spin_rwlock_bench's JSON")
    parser.add_argument("--mixed", type=pathlib.Path, required=True, help="spin_rwlock_load's mixed-load JSON")
    parser.add_argument("--wait", type=pathlib.Path, required=True, help="spin_rwlock_load's waiting JSON")
    parser.add_argument("--callgrind", type=pathlib.Path, help="spin_rwlock_count's callgrind dumps")
    parser.add_argument("--compile-commands", type=pathlib.Path)
    parser.add_argument("--out", type=pathlib.Path, required=True)
    parser.add_argument("--method", required=True, help="how the run was made")
    args = parser.parse_args()
    failures = report(args)
    for line in failures:
        print(f"report.py: a lock let a reader in with a writer: {line}")
    raise SystemExit(1 if failures else 0)


if __name__ == "__main__":
    main()
