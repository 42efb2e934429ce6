#!/usr/bin/env bash
# check_fair_long.sh [NAME...]: the checks of fair_shared_mutex.pml that are
# too big for the test command: liveness with two readers or two writers,
# the spin reloads put back, and the exhaustive safety search of 3 readers
# and 2 writers, which does not fit in memory (pan stops at MEMLIM and the
# check fails, saying so; its pan.out tells how far it got). With no NAME it
# runs them all, one after another. Each works in build/model-long/NAME.
# MEMLIM (megabytes, default 16384) bounds each search.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=${OUT:-$here/../build/model-long}
memlim=${MEMLIM:-16384}
safety="-DCOLLAPSE -DMEMLIM=$memlim -DSAFETY -DNOCLAIM"
liveness="-DCOLLAPSE -DMEMLIM=$memlim -DNFAIR=3"
untimed="-DTIMED_READERS=0 -DTIMED_WRITERS=0"

# NAME|SPIN-ARGS|CC-ARGS|PAN-ARGS
runs=(
  "writer_enters_2r1w|-DNREADERS=2 -DNWRITERS=1 $untimed -DLIVENESS|$liveness|-a -f -N writer_enters -m10000000 -w26"
  "writer_enters_1r2w|-DNREADERS=1 -DNWRITERS=2 $untimed -DLIVENESS|$liveness|-a -f -N writer_enters -m20000000 -w27"
  "reader_enters_1r2w|-DNREADERS=1 -DNWRITERS=2 $untimed -DLIVENESS|$liveness|-a -f -N reader_enters -m20000000 -w27"
  "safety_2r1w_spins|-DNREADERS=2 -DNWRITERS=1 $untimed -DSPINS=1|$safety|-m10000000 -w26"
  "safety_2r2w|-DNREADERS=2 -DNWRITERS=2|$safety|-m50000000 -w28"
  "safety_3r2w|-DNREADERS=3 -DNWRITERS=2|$safety|-m50000000 -w28"
)

selected=("$@")
status=0
for run in "${runs[@]}"; do
  IFS='|' read -r name spin_args cc_args pan_args <<<"$run"
  if ((${#selected[@]})) && [[ " ${selected[*]} " != *" $name "* ]]; then continue; fi
  echo "== $name"
  if "$here/check.sh" "$out/$name" "$here/fair_shared_mutex.pml" "no error" \
       "$spin_args" "$cc_args" "$pan_args" explain_fair_trail.awk; then :; else status=1; fi
done
exit $status
