#!/usr/bin/env bash
# Runs the benchmark suite and writes its results to one folder: Google
# Benchmark's JSON, callgrind's instruction counts, the machine code of the
# uncontended paths, a Markdown table (results.md) and gnuplot plots.
#
#   bench/run_bench.sh [--long] [--out DIR]
#
#   --long     longer, steadier run: 1 s per benchmark and 3 repetitions of
#              each contended one (about 15 minutes instead of about 2)
#   --out DIR  results folder (default build/bench-results)
set -euo pipefail
cd "$(dirname "$0")/.."

min_time=0.2 repetitions=1 out=build/bench-results
while (($#)); do
  case $1 in
    --long) min_time=1 repetitions=3 ;;
    --out) out=${2:?--out needs a folder}; shift ;;
    -h|--help) sed -n '2,11s/^# \{0,1\}//p' "$0"; exit 0 ;;
    *) echo "run_bench.sh: unknown argument $1 (try --help)" >&2; exit 2 ;;
  esac
  shift
done

source scripts/require_packages.sh
require_packages run_bench.sh \
  cmake:cmake \
  g++:g++ \
  libbenchmark-dev:/usr/include/benchmark/benchmark.h \
  valgrind:/usr/include/valgrind/callgrind.h \
  gnuplot-nox:gnuplot \
  python3:python3

build=build/bench-release
echo "== building in $build (Release, -O2)"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DSPIN_RWLOCK_BUILD_TESTS=OFF -DSPIN_RWLOCK_BUILD_DEMO=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target spin_rwlock_bench spin_rwlock_count >/dev/null
bench=$build/bench/spin_rwlock_bench count=$build/bench/spin_rwlock_count

mkdir -p "$out"
rm -rf "$out/callgrind" && mkdir "$out/callgrind"

echo "== counting instructions with callgrind"
valgrind --tool=callgrind --callgrind-out-file="$out/callgrind/callgrind.out" "$count" \
  >/dev/null 2>"$out/callgrind/valgrind.log"
objdump -d -C --no-show-raw-insn "$count" \
  | awk '/^[0-9a-f]+ <.*(read|write)Pairs</,/^$/' | sed 's/(anonymous namespace):://g' >"$out/uncontended_paths.asm"

# Every repetition prints one console line; the pairs carry their own count.
total=0
while read -r name; do
  if [[ $name =~ repeats:([0-9]+) ]]; then ((total += BASH_REMATCH[1])); else ((total += repetitions)); fi
done < <("$bench" --benchmark_list_tests)

echo "== benchmarking: $total runs, min time ${min_time} s each"
done_runs=0 started=$SECONDS
show_progress() {
  local line
  line=$(printf '[%3d/%3d %3d s] %s' "$done_runs" "$total" $((SECONDS - started)) "$1")
  if [[ -t 1 ]]; then printf '\r\033[K%s' "${line:0:$(( $(tput cols 2>/dev/null || echo 100) - 1 ))}"
  elif ((done_runs % 20 == 0 || done_runs == total)); then echo "$line"; fi
}
"$bench" --benchmark_min_time="$min_time" --benchmark_repetitions="$repetitions" \
  --benchmark_out="$out/bench.json" --benchmark_out_format=json --benchmark_color=false 2>&1 \
  | tee "$out/bench.log" | while read -r line; do
      name=${line%% *}
      [[ $name =~ ^(pair|mixed)/ && ! $name =~ _(mean|median|stddev|cv)$ ]] || continue
      ((++done_runs))
      show_progress "$name"
    done
if [[ -t 1 ]]; then echo; fi

method="Google Benchmark, each benchmark run for at least ${min_time} s"
method+=" ($repetitions repetition(s) of each contended one, 7 of each uncontended pair, medians reported),"
method+=" all contenders in one run of one process; instructions counted by callgrind"
method+=" over 10000 pairs, less the empty loop."
python3 bench/report.py --json "$out/bench.json" --callgrind "$out/callgrind" \
  --compile-commands "$build/compile_commands.json" --out "$out" --method "$method"

echo "== results in $out: results.md, throughput.png, cpu_time.png, bench.json"
sed -n '/^## Targets/,/^## Uncontended/p' "$out/results.md" | sed '1d;$d'
