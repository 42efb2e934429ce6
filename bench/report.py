#!/usr/bin/env python3
"""Turns one benchmark run into a Markdown table and gnuplot plots.

Reads Google Benchmark's JSON, callgrind's dumps from spin_rwlock_count and
the build's compile_commands.json; writes results.md, throughput.png,
cpu_time.png and the data files the plots are drawn from. Standard library
only.
"""
import argparse
import json
import pathlib
import re
import shlex
import statistics
import subprocess
from collections import defaultdict

BASELINE = "std::shared_mutex"
SUBJECT = "spin_rwlock"
FLOOR = "fetch_add_floor"
CONTENDERS = [SUBJECT, BASELINE, "pthread_rwlock", "pthread_rwlock_prefer_writer",
              "std::mutex", FLOOR]
TARGET_READ_RATIO, TARGET_WRITE_RATIO, TARGET_EXTRA_INSTRUCTIONS = 0.8, 0.75, 2


def load_runs(json_path):
    """Median real and CPU ns per op for each (workload, contender, threads)."""
    data = json.loads(json_path.read_text())
    samples = defaultdict(lambda: ([], []))
    for run in data["benchmarks"]:
        if run.get("run_type") != "iteration":
            continue
        parts = run["run_name"].split("/")
        key = (parts[0] + "/" + parts[1], parts[2], run["threads"])
        scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[run["time_unit"]]
        samples[key][0].append(run["real_time"] * scale)
        samples[key][1].append(run["cpu_time"] * scale)
    runs = {key: (statistics.median(real), statistics.median(cpu)) for key, (real, cpu) in samples.items()}
    return data["context"], runs


def load_instructions(callgrind_dir):
    """Instructions per pair for each (side, contender), above the empty loop."""
    totals = {}
    for dump in callgrind_dir.glob("callgrind.out.*"):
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
    for entry in json.loads(compile_commands.read_text()):
        if entry["file"].endswith("spin_rwlock_bench.cpp"):
            words = shlex.split(entry["command"])[1:]
            break
    else:
        return "unknown"
    kept, skip_next = [], False
    for word in words:
        if skip_next or word in ("-o", "-c"):
            skip_next = word in ("-o", "-c")
            continue
        if word.startswith(("-I", "-W")) or not word.startswith("-"):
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


def ratio(value, baseline):
    return f"{value / baseline:.2f}" if baseline else "–"


def ns(value):
    return f"{value:.1f} ns" if value < 100 else f"{value:.0f} ns"


def uncontended_table(runs):
    lines = [f"| pair | {BASELINE} | " + " | ".join(c for c in CONTENDERS if c != BASELINE) + " |",
             "|---|---:|" + "---:|" * (len(CONTENDERS) - 1)]
    for side in ("read", "write"):
        base = runs[(f"pair/{side}", BASELINE, 1)][0]
        cells = [f"{ratio(runs[(f'pair/{side}', c, 1)][0], base)} ({ns(runs[(f'pair/{side}', c, 1)][0])})"
                 for c in CONTENDERS if c != BASELINE]
        lines.append(f"| {side} | {ns(base)} | " + " | ".join(cells) + " |")
    return lines


def contended_table(runs, shares, threads, column):
    lines = [f"| write % | threads | {BASELINE} | " + " | ".join(c for c in CONTENDERS if c != BASELINE) + " |",
             "|---:|---:|---:|" + "---:|" * (len(CONTENDERS) - 1)]
    for share in shares:
        for count in threads:
            base = runs[(f"mixed/write_pct:{share}", BASELINE, count)][column]
            cells = [ratio(runs[(f"mixed/write_pct:{share}", c, count)][column], base)
                     for c in CONTENDERS if c != BASELINE]
            lines.append(f"| {share} | {count} | {ns(base)} | " + " | ".join(cells) + " |")
    return lines


def instruction_table(instructions):
    lines = ["| contender | read pair | write pair | read − floor | write − floor |",
             "|---|---:|---:|---:|---:|"]
    for lock in CONTENDERS:
        read, write = instructions[("read", lock)], instructions[("write", lock)]
        read_extra = read - instructions[("read", FLOOR)]
        write_extra = write - instructions[("write", FLOOR)]
        lines.append(f"| {lock} | {count_text(read)} | {count_text(write)} | +{count_text(read_extra)} | "
                     f"+{count_text(write_extra)} |")
    return lines


def count_text(instructions):
    """Whole counts as such; the library locks' counts may carry a fraction."""
    return f"{instructions:.1f}".removesuffix(".0")


def verdict(met):
    return "met" if met else "**not met**"


def target_lines(runs, instructions):
    lines = []
    for side, target in (("read", TARGET_READ_RATIO), ("write", TARGET_WRITE_RATIO)):
        value = runs[(f"pair/{side}", SUBJECT, 1)][0] / runs[(f"pair/{side}", BASELINE, 1)][0]
        lines.append(f"- uncontended {side} pair: {value:.2f} x the time of {BASELINE} "
                     f"(target at most {target}): {verdict(value <= target)}")
    for side in ("read", "write"):
        if instructions:
            extra = instructions[(side, SUBJECT)] - instructions[(side, FLOOR)]
            lines.append(f"- {side} pair: {count_text(instructions[(side, SUBJECT)])} instructions, floor "
                         f"{count_text(instructions[(side, FLOOR)])}, +{count_text(extra)} (target at most "
                         f"+{TARGET_EXTRA_INSTRUCTIONS}): {verdict(extra <= TARGET_EXTRA_INSTRUCTIONS)}")
    return lines


def write_plot_data(runs, shares, threads, out_dir):
    for share in shares:
        rows = ["# threads " + " ".join(f'"{c}"' for c in CONTENDERS) + "  (real ns/op, then CPU ns/op)"]
        for count in threads:
            values = [runs[(f"mixed/write_pct:{share}", c, count)] for c in CONTENDERS]
            rows.append(" ".join([str(count)] + [f"{1e3 / real:.4f}" for real, _ in values]
                                 + [f"{cpu:.3f}" for _, cpu in values]))
        (out_dir / f"mixed_w{share}.dat").write_text("\n".join(rows) + "\n")


def plot_script(shares, threads, png, title, ylabel, column_of, machine):
    panels = []
    for share in shares:
        lines = ", ".join(
            f"'mixed_w{share}.dat' using 1:{column_of(index)} with linespoints lw 2 title '{name}'"
            for index, name in enumerate(CONTENDERS))
        panels.append(f"set title '{share} % writes'\nplot {lines}")
    return "\n".join([
        "set terminal pngcairo noenhanced size 1400,1000 font 'sans,10'",
        f"set output '{png}'",
        "set logscale x 2",
        "set logscale y 10",
        f"set xtics ({', '.join(str(t) for t in threads)})",
        "set xlabel 'threads'",
        f"set ylabel '{ylabel}'",
        "set key below horizontal maxcols 3 font ',9'",
        "set grid",
        f'set multiplot layout 2,2 title "{title}\\n{machine}"',
        *panels,
        "unset multiplot",
    ]) + "\n"


def draw_plots(shares, threads, out_dir, machine):
    count = len(CONTENDERS)
    plots = {
        "throughput.png": ("Throughput of all threads together", "million operations per second",
                           lambda index: 2 + index),
        "cpu_time.png": ("CPU time per operation, summed over the threads", "CPU ns per operation",
                         lambda index: 2 + count + index),
    }
    for png, (title, ylabel, column_of) in plots.items():
        script = out_dir / (png.removesuffix(".png") + ".gp")
        script.write_text(plot_script(shares, threads, png, title, ylabel, column_of, machine))
        subprocess.run(["gnuplot", script.name], cwd=out_dir, check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--json", type=pathlib.Path, required=True)
    parser.add_argument("--callgrind", type=pathlib.Path, required=True)
    parser.add_argument("--compile-commands", type=pathlib.Path, required=True)
    parser.add_argument("--out", type=pathlib.Path, required=True)
    parser.add_argument("--method", required=True, help="one sentence on how the run was made")
    args = parser.parse_args()

    context, runs = load_runs(args.json)
    instructions = load_instructions(args.callgrind)
    shares = sorted({int(w.split(":")[1]) for w, _, _ in runs if w.startswith("mixed/")})
    threads = sorted({t for w, _, t in runs if w.startswith("mixed/")})
    machine = (f"{cpu_model()}, {context['num_cpus']} logical CPUs, {context.get('compiler', 'unknown compiler')}, "
               f"{compile_flags(args.compile_commands)}")

    write_plot_data(runs, shares, threads, args.out)
    draw_plots(shares, threads, args.out, machine)

    report = [
        "# spin_rwlock benchmark results", "",
        f"Machine: {machine}.", "",
        f"Method: {args.method}", "",
        "## Targets", "", *target_lines(runs, instructions), "",
        "## Uncontended pairs (one thread)", "",
        f"Ratio of the time per pair to {BASELINE}'s (below 1 is faster), time in brackets.", "",
        *uncontended_table(runs), "",
        "## Instructions per pair (callgrind)", "",
        *(instruction_table(instructions) if instructions else ["not counted"]), "",
        "## Contended: real time per operation", "",
        f"Ratio to {BASELINE}'s real time per operation, the inverse of throughput (below 1 is faster);"
        f" {BASELINE}'s own time in its column.", "",
        *contended_table(runs, shares, threads, 0), "",
        "## Contended: CPU time per operation", "",
        f"Ratio to {BASELINE}'s CPU time per operation, summed over the threads (below 1 burns less).", "",
        *contended_table(runs, shares, threads, 1), "",
        "![throughput](throughput.png)", "",
        "![CPU time per operation](cpu_time.png)", "",
    ]
    (args.out / "results.md").write_text("\n".join(report))


if __name__ == "__main__":
    main()
