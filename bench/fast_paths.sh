#!/usr/bin/env bash
# Compares the machine code and the instruction counts of the locks'
# uncontended paths (read and write pairs, as run_bench.sh lists them) between
# the working tree and another commit, for one compiler.
#
#   bench/fast_paths.sh --against REV [--compiler CXX] [--out DIR]
#
#   --against REV   the commit to compare with (built from a temporary
#                   worktree of this repository)
#   --compiler CXX  the C++ compiler of both builds (default g++)
#   --out DIR       where the builds, listings and counts go (default
#                   build/fast-paths)
#   -h, --help      show this and exit
#
# Each build is spin_rwlock_count at -O2, as the benchmark builds it. The
# listings are compared function by function, with addresses, symbol names
# and the padding between functions left out (a renamed namespace is not a
# change of code); the counts are callgrind's instructions per pair above the
# empty loop. Prints both and exits 0 when the listings are the same, 1 when
# they differ; 2 for a bad option. Needs valgrind and objdump (binutils).
set -euo pipefail
cd "$(dirname "$0")/.."

usage() { sed -n '2,/^set -euo/{/^set -euo/d;s/^# \{0,1\}//;p}' "$0"; }
die_usage() { echo "fast_paths.sh: $1 (try --help)" >&2; exit 2; }

against="" compiler=g++ out=build/fast-paths
while (($#)); do
  option=${1%%=*} value="" given=0
  if [[ $1 == *=* ]]; then value=${1#*=} given=1
  elif (($# > 1)); then value=$2; fi
  case $option in
    -h|--help) ((given == 0)) || die_usage "$option takes no value"; usage; exit 0 ;;
    --against|--compiler|--out)
      [[ -n $value && ($given == 1 || $value != -*) ]] || die_usage "$option needs a value"
      ((given)) || shift ;;
    *) die_usage "unknown argument $1" ;;
  esac
  case $option in
    --against) against=$value ;;
    --compiler) compiler=$value ;;
    --out) out=$value ;;
  esac
  shift
done
[[ -n $against ]] || die_usage "--against REV is needed"
git rev-parse --verify --quiet "$against^{commit}" >/dev/null || die_usage "no commit $against"

mkdir -p "$out"
out=$(cd "$out" && pwd)
base_tree=$out/base-tree
rm -rf "$base_tree"
git worktree add --detach --quiet "$base_tree" "$against"
trap 'git worktree remove --force "$base_tree"' EXIT

# The loops of this project's locks, by their demangled names (the class
# itself, or the template that the name stands for since the platform seam)
# or, where objdump cannot demangle a name (clang's mangling of the
# benchmark's name arguments), by the mangled one.
loops='^[0-9a-f]+ <.*(read|write)Pairs<bench::(SpinRWLock|FetchAddFloor|StandardShared<[a-z_:0-9]*(Basic)?(FairSharedMutex|ReadMostlySharedMutex))'
loops+='|^[0-9a-f]+ <_ZN[0-9A-Za-z_]*(read|write)PairsI[0-9A-Za-z_]*(FairSharedMutex|ReadMostlySharedMutex)' 

# build NAME TREE: spin_rwlock_count of TREE, its listing and its counts.
build() {
  local name=$1 tree=$2 dir=$out/$1
  cmake -S "$tree" -B "$dir" -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DSPIN_RWLOCK_BUILD_TESTS=OFF -DSPIN_RWLOCK_BUILD_DEMO=OFF >/dev/null
  cmake --build "$dir" -j "$(nproc)" --target spin_rwlock_count >/dev/null
  objdump -d -C --no-show-raw-insn "$dir/bench/spin_rwlock_count" \
    | awk -v loops="$loops" '$0 ~ loops, /^$/' \
    >"$out/$name.asm"
  # The instructions alone: no address, no symbol, no offset from the
  # instruction pointer (the data moves when the code around it does); each
  # function under a name that says only which loop of which lock it is, and
  # the functions in the order of those names, each without the padding
  # after it (the linker's order of the functions is not a change of their
  # code).
  python3 - "$out/$name.asm" >"$out/$name.code" <<'EOF'
import re, sys
functions = {}
key = None
for line in open(sys.argv[1]):
    header = re.match(r"^[0-9a-f]+ <(.*)>:$", line)
    if header:
        name = header.group(1)
        loop = re.search(r"(read|write)Pairs", name).group(0)
        lock = re.search(r"(SpinRWLock|FetchAddFloor|ReadMostlySharedMutex|FairSharedMutex)", name).group(0)
        key = f"{loop} {lock}{' cold' if 'clone .cold' in name else ''}"
        key += f" #{sum(k.startswith(key + ' #') for k in functions) + 1}"
        functions[key] = [f"<{key}>"]
        continue
    line = re.sub(r"^ *[0-9a-f]+:\t", "", line.rstrip("\n"))
    line = re.sub(r"[0-9a-f]* ?<.*$", "<symbol>", line)
    functions[key].append(re.sub(r"0x[0-9a-f]+\(%rip\)", "OFFSET(%rip)", line))
# The padding after a function's last instruction is the next one's alignment.
padding = re.compile(r"^(nop|nopl|nopw|xchg +%ax,%ax|data16|cs nopw|int3)\b|^$")
for key in sorted(functions):
    code = functions[key]
    while padding.match(code[-1]):
        code.pop()
    print("\n".join(code))
EOF
  rm -rf "$out/$name.callgrind" && mkdir "$out/$name.callgrind"
  valgrind --tool=callgrind --callgrind-out-file="$out/$name.callgrind/callgrind.out" \
    "$dir/bench/spin_rwlock_count" >/dev/null 2>"$out/$name.callgrind/valgrind.log"
  python3 - "$out/$name.callgrind" "$tree/bench" >"$out/$name.counts" <<'EOF'
import pathlib, sys
sys.path.insert(0, sys.argv[2])
import report
for (side, lock), count in sorted(report.load_instructions(pathlib.Path(sys.argv[1])).items()):
    if lock.endswith("SharedMutex") and "::" not in lock or lock == "spin_rwlock":
        print(f"{side:5} {lock:22} {count:5.1f}")
EOF
}

build base "$base_tree"
build tree "$PWD"
echo "== instructions per pair ($compiler -O2): $against, then the working tree"
paste "$out/base.counts" "$out/tree.counts"
if cmp -s "$out/base.code" "$out/tree.code"; then
  echo "== the uncontended paths' code is the same ($(wc -l <"$out/tree.code") lines; $out/tree.asm)"
  exit 0
fi
echo "== the uncontended paths' code differs ($out/base.asm, $out/tree.asm):"
diff "$out/base.code" "$out/tree.code" | head -n 60 || true
exit 1
