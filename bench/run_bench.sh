#!/usr/bin/env bash
# Runs every contender through the benchmarks and writes the results to one
# folder: Google Benchmark's JSON of the uncontended pairs (bench.json), the
# mixed load, the waiting scenarios and read-then-write-on-a-miss
# (mixed.json, wait.json, upgrade.json), callgrind's
# instruction counts, the machine code of the uncontended paths, results.md
# and gnuplot plots (throughput.png, cpu_time.png, waits.png).
#
#   bench/run_bench.sh [--quick | --long] [--out DIR] [--build-dir DIR]
#                      [--threads LIST]
#
#   (default)        3 rounds of every cell: about 4 minutes on 15 cores
#   --long           5 rounds of longer runs, steadier: about 20 minutes
#   --quick          a smoke run of every contender and cell, seconds long;
#                    its figures mean nothing
#   --out DIR        results folder (default build/bench-results, with
#                    --quick build/bench-quick)
#   --build-dir DIR  use the benchmark programs already built in DIR instead
#                    of building them, and install nothing; what DIR lacks
#                    (valgrind's count, gnuplot's plots) is left out
#   --threads LIST   the mixed load's thread counts, a comma list such as
#                    8,16 (default 1, 2, 4, ... up to 2 x the processors);
#                    the waiting scenarios keep their own counts
#   -h, --help       show this and exit
#
# A value may also follow its option as --option=VALUE. It fails (status 1)
# if a reader ever saw a half-done write, or if an output is missing; a bad
# option or a missing value is status 2.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() { sed -n '2,/^set -euo/{/^set -euo/d;s/^# \{0,1\}//;p}' "$0"; }
die_usage() { echo "run_bench.sh: $1 (try --help)" >&2; exit 2; }

mode=default out="" build_dir="" threads=""
while (($#)); do
  option=${1%%=*} value="" given=0
  if [[ $1 == *=* ]]; then value=${1#*=} given=1
  elif (($# > 1)); then value=$2; fi
  case $option in
    --quick|--long|-h|--help) ((given == 0)) || die_usage "$option takes no value" ;;
    --out|--build-dir|--threads)
      [[ -n $value && ($given == 1 || $value != -*) ]] || die_usage "$option needs a value"
      ((given)) || shift ;;
    *) die_usage "unknown argument $1" ;;
  esac
  case $option in
    --quick|--long) mode=${option#--} ;;
    -h|--help) usage; exit 0 ;;
    --out) out=$value ;;
    --build-dir) build_dir=$value ;;
    --threads)
      [[ $value =~ ^[1-9][0-9]*(,[1-9][0-9]*)*$ ]] || die_usage "--threads needs a comma list of counts, not $value"
      threads=$value ;;
  esac
  shift
done

case $mode in
  quick)   min_time=0.001 rounds=2 mixed_ms=3   wait_ms=10   long_read_ms=20  observe_ms=300 ;;
  default) min_time=0.1   rounds=3 mixed_ms=50  wait_ms=250  long_read_ms=200 observe_ms=3000 ;;
  long)    min_time=0.5   rounds=5 mixed_ms=200 wait_ms=1000 long_read_ms=200 observe_ms=3000 ;;
esac
[[ -n $out ]] || out=build/bench-$([[ $mode == quick ]] && echo quick || echo results)

if [[ -z $build_dir ]]; then
  source scripts/require_packages.sh
  require_packages run_bench.sh \
    cmake:cmake \
    g++:g++ \
    libbenchmark-dev:/usr/include/benchmark/benchmark.h \
    valgrind:/usr/include/valgrind/callgrind.h \
    gnuplot-nox:gnuplot \
    python3:python3 \
    libtbb-dev:/usr/include/oneapi/tbb/spin_rw_mutex.h \
    libabsl-dev:/usr/include/absl/synchronization/mutex.h \
    libboost-thread-dev:/usr/include/boost/thread/shared_mutex.hpp
  build_dir=build/bench-release
  echo "== building in $build_dir (Release, -O2)"
  cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DSPIN_RWLOCK_BUILD_TESTS=OFF -DSPIN_RWLOCK_BUILD_DEMO=OFF >/dev/null
  cmake --build "$build_dir" -j "$(nproc)" --target spin_rwlock_bench spin_rwlock_load spin_rwlock_count >/dev/null
fi
bench=$build_dir/bench/spin_rwlock_bench load=$build_dir/bench/spin_rwlock_load count=$build_dir/bench/spin_rwlock_count
for program in "$bench" "$load"; do
  [[ -x $program ]] || { echo "run_bench.sh: $program is not built" >&2; exit 1; }
done

mkdir -p "$out"
rm -rf "$out/callgrind" "$out"/*.png "$out"/*.json "$out/results.md"
counted=no
if [[ -x $count ]] && command -v valgrind >/dev/null; then
  echo "== counting instructions with callgrind"
  mkdir "$out/callgrind"
  valgrind --tool=callgrind --callgrind-out-file="$out/callgrind/callgrind.out" "$count" \
    >/dev/null 2>"$out/callgrind/valgrind.log"
  # This project's locks and the floor only: the peers' code is theirs. (The
  # locks' classes are templates since the platform seam: BasicFairSharedMutex.)
  objdump -d -C --no-show-raw-insn "$count" \
    | awk '/^[0-9a-f]+ <.*(read|write)Pairs<bench::(SpinRWLock|FetchAddFloor|StandardShared<[a-z_:0-9]*(Basic)?(FairSharedMutex|ReadMostlySharedMutex))/,/^$/' | sed 's/(anonymous namespace):://g' >"$out/uncontended_paths.asm"
  counted=yes
else
  echo "== no instruction count: valgrind or spin_rwlock_count is missing"
fi

echo "== uncontended pairs, each at least $min_time s, 7 repetitions interleaved"
"$bench" --benchmark_min_time="$min_time" --benchmark_enable_random_interleaving=true \
  --benchmark_out="$out/bench.json" --benchmark_out_format=json --benchmark_color=false >"$out/bench.log" 2>&1

echo "== mixed load, waiting, read then write on a miss: $rounds rounds, runs of $mixed_ms ms and $wait_ms ms"
thread_counts=()
[[ -n $threads ]] && thread_counts=(--threads "$threads")
"$load" --mixed "$out/mixed.json" --wait "$out/wait.json" --upgrade "$out/upgrade.json" --repetitions "$rounds" \
  --mixed-ms "$mixed_ms" --wait-ms "$wait_ms" --long-read-ms "$long_read_ms" --observe-ms "$observe_ms" \
  "${thread_counts[@]}" 2> >(tee "$out/load.log" >&2)

method="Uncontended pairs: Google Benchmark, at least ${min_time} s per repetition, 7 repetitions with the"
method+=" contenders interleaved at random, a fresh lock each time. Mixed load and waiting: spin_rwlock_load,"
method+=" $rounds rounds of every cell, runs of $mixed_ms ms (mixed, read then write) and $wait_ms ms (waiting), the contenders"
method+=" interleaved within each round in an order that turns from round to round, a fresh lock for every run;"
method+=" the long read that meets a writer lasts $long_read_ms ms, and the reads after it are timed for $observe_ms ms."
[[ $counted == yes ]] && method+=" Instructions counted by callgrind over 10000 pairs, less the empty loop."
[[ -n $threads ]] && method+=" The mixed load at $threads threads only."
[[ $mode == quick ]] && method+=" A --quick run: a smoke test whose figures mean nothing."
counts=()
[[ $counted == yes ]] && counts=(--callgrind "$out/callgrind")
python3 bench/report.py --pairs "$out/bench.json" --mixed "$out/mixed.json" --wait "$out/wait.json" \
  --upgrade "$out/upgrade.json" "${counts[@]}" \
  --compile-commands "$build_dir/compile_commands.json" --out "$out" --method "$method"

# The outputs this run should have made, given the tools it had.
expected=(bench.json mixed.json wait.json upgrade.json results.md)
command -v gnuplot >/dev/null && expected+=(throughput.png cpu_time.png waits.png)
[[ $counted == yes ]] && expected+=(uncontended_paths.asm)
for file in "${expected[@]}"; do
  [[ -s $out/$file ]] || { echo "run_bench.sh: $out/$file was not written" >&2; exit 1; }
done
for section in "## Uncontended pairs" "## Mixed load" "## Waiting" "## Read, then write on a miss"; do
  grep -q "^$section" "$out/results.md" || { echo "run_bench.sh: results.md lacks $section" >&2; exit 1; }
done
echo "== results in $out: ${expected[*]}; no reader saw a torn write"
sed -n '/^## Targets/,/^## Uncontended/p' "$out/results.md" | sed '1d;$d'
