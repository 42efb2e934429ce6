#!/usr/bin/env bash
# check_fair_long.sh [--list] [--help] [NAME...]
#
# The checks of fair_shared_mutex.pml that are too big for the test command:
# liveness with two readers or two writers (among them that a writer that
# arrives while the writer queue is closed gets in: the opening moves it
# into the queue before anyone can close it again), the patient timed
# callers, a spin reload put back, two locks in one slot under liveness, and
# 2 readers with 2 writers:
# an exhaustive search with the minimized automaton (-DMA, slow but small)
# and a bitstate search that covers part of it, a bitstate search of the
# writer's liveness with 1 reader and 2 writers (whose exhaustive run needs
# more memory than 17 GB), one of 3 readers (one timed)
# with 2 writers (one timed), and two planted faults that
# must break nothing: without the wake-up a timed-out writer or reader makes
# for a parked writer, no wake-up is lost (patient writers, 1 reader; the one
# reader is timed and out of patience at once, so its patience's time-out is
# the one step left unreached). The upgrade hold's runs (upgrade_*): two
# upgraders (never two holds; the upgraders among themselves), the
# downgrades beside a writer, each kind of waiter's liveness with an
# upgrader beside a writer (and the reader's claim that assumes nothing of
# the writer's swaps, which must fail), a planted fault that must starve
# the writer (an arriving upgrader that ignores the closed queue), and a
# bitstate search of the timed conversion from a read that waits as an
# upgrader (its exhaustive search passed 44 M states at a depth of 20 M
# without finishing). With no NAME it runs them all, one after another.
# Each works in build/model-long/NAME (OUT sets the folder).
#
#   --list       the runs' names, one a line
#   -h, --help   show this and exit
#
# MEMLIM (megabytes, default 16384) bounds each search; one that does not fit
# fails, saying so (its pan.out tells how far it got). Exit status: 0 every
# run passed, 1 a run failed, 2 a bad option or a name that is not a run.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=${OUT:-$here/../build/model-long}
memlim=${MEMLIM:-16384}
safety="-DCOLLAPSE -DMEMLIM=$memlim -DSAFETY -DNOCLAIM"
liveness="-DCOLLAPSE -DMEMLIM=$memlim -DNFAIR=3"
untimed="-DTIMED_READERS=0 -DTIMED_WRITERS=0"
two_locks="-DNLOCKS=2 -DNREADERS=2 -DNWRITERS=2 $untimed -DLIVENESS"
# An upgrader (the first writer) beside a writer, or two upgraders, beside
# one reader; patience 0.
upgrader_writer="-DNREADERS=1 -DNWRITERS=2 -DUPGRADERS=1 $untimed -DPATIENCE_TICKS=0"
two_upgraders="-DNREADERS=1 -DNWRITERS=2 -DUPGRADERS=2 $untimed -DPATIENCE_TICKS=0"

# NAME|EXPECT|SPIN-ARGS|CC-ARGS|PAN-ARGS
runs=(
  "writer_enters_2r1w|no error|-DNREADERS=2 -DNWRITERS=1 $untimed -DLIVENESS|$liveness|-a -f -N writer_enters -m20000000 -w27"
  "reader_enters_2r1w|no error|-DNREADERS=2 -DNWRITERS=1 $untimed -DLIVENESS|$liveness|-a -f -N reader_enters -m20000000 -w27"
  "writer_enters_1r2w|no error|-DNREADERS=1 -DNWRITERS=2 $untimed -DLIVENESS|$liveness|-a -f -N writer_enters -m20000000 -w27"
  "reader_enters_1r2w|no error|-DNREADERS=1 -DNWRITERS=2 $untimed -DLIVENESS|$liveness|-a -f -N reader_enters -m20000000 -w27"
  "writer_enters_two_locks|no error|$two_locks|$liveness|-a -f -N writer_enters -m20000000 -w27"
  "reader_enters_two_locks|no error|$two_locks|$liveness|-a -f -N reader_enters -m20000000 -w27"
  "safety_2r1w_timed_patient|no error|-DNREADERS=2 -DNWRITERS=1 -DTIMED_READERS=1 -DTIMED_WRITERS=0|$safety|-m50000000 -w27"
  "safety_1r2w_timed_patient|no error|-DNREADERS=1 -DNWRITERS=2 -DTIMED_READERS=0 -DTIMED_WRITERS=1|$safety|-m50000000 -w27"
  "safety_2r1w_spins|no error|-DNREADERS=2 -DNWRITERS=1 $untimed -DSPINS=1 -DPATIENCE_TICKS=0 -DSPURIOUS|$safety|-m20000000 -w26"
  "safety_2r2w_ma|no error|-DNREADERS=2 -DNWRITERS=2 $untimed -DPATIENCE_TICKS=0|-DMA=116 -DMEMLIM=$memlim -DSAFETY -DNOCLAIM|-m30000000"
  "safety_1r2w_timed_writer_forgets_writers|no error|-DNREADERS=1 -DNWRITERS=2 -DTIMED_READERS=0 -DTIMED_WRITERS=1 -DTIMED_PATIENCE_TICKS=0 -DPLANTED_TIMED_WRITER_FORGETS_WRITERS|$safety|-m60000000 -w27"
  "safety_1r2w_timed_reader_forgets_writer|unreached: patience_time_out(QUEUED_READER)|-DNREADERS=1 -DNWRITERS=2 -DTIMED_READERS=1 -DTIMED_WRITERS=0 -DTIMED_PATIENCE_TICKS=0 -DPLANTED_TIMED_READER_FORGETS_WRITER|$safety|-m60000000 -w27"
  "bitstate_2r2w|no error in a partial search|-DNREADERS=2 -DNWRITERS=2|-DMEMLIM=$memlim -DSAFETY -DNOCLAIM -DBITSTATE|-m10000000 -w33"
  "bitstate_writer_enters_1r2w|no error in a partial search|-DNREADERS=1 -DNWRITERS=2 $untimed -DLIVENESS|-DMEMLIM=$memlim -DNFAIR=3 -DBITSTATE -O1 -fno-dse|-a -f -N writer_enters -m20000000 -w34"
  "bitstate_3r2w|no error in a partial search|-DNREADERS=3 -DNWRITERS=2|-DMEMLIM=$memlim -DSAFETY -DNOCLAIM -DBITSTATE|-m400000 -w23"
  "upgrade_safety_1r2u|no error|$two_upgraders|-DNO_RESIZE -DMEMLIM=$memlim -DSAFETY -DNOCLAIM -O1 -fno-dse|-m4000000 -w24"
  "upgrade_safety_1r1w1u_downgrades|no error|$upgrader_writer -DDOWNGRADES -DSPURIOUS|-DNO_RESIZE -DMEMLIM=$memlim -DSAFETY -DNOCLAIM -O1 -fno-dse|-m5000000 -w25"
  "upgrade_writer_enters_1r1w1u|no error|$upgrader_writer -DLIVENESS|$liveness|-a -f -N writer_enters -m10000000 -w26"
  "upgrade_reader_enters_1r1w1u|no error|$upgrader_writer -DLIVENESS|$liveness|-a -f -N reader_enters_beside_writer -m10000000 -w26"
  "upgrade_reader_enters_1r1w1u_unfair_writer|acceptance cycle|$upgrader_writer -DLIVENESS|$liveness|-a -f -N reader_enters -m10000000 -w26"
  "upgrade_takes_hold_1r1w1u|no error|$upgrader_writer -DLIVENESS|$liveness|-a -f -N upgrader_takes_hold -m10000000 -w26"
  "upgrade_converts_1r1w1u|no error|$upgrader_writer -DLIVENESS|$liveness|-a -f -N upgrader_converts -m10000000 -w26"
  "upgrade_takes_hold_1r2u|no error|$two_upgraders -DLIVENESS|$liveness|-a -f -N upgrader_takes_hold -m10000000 -w26"
  "upgrade_bitstate_from_read_waits_1r2u|no error in a partial search|-DNREADERS=1 -DNWRITERS=2 -DUPGRADERS=2 -DTIMED_WRITERS=1 -DTIMED_READERS=0 -DDOWNGRADES -DFROM_READ_WAITS -DPATIENCE_TICKS=0|-DMEMLIM=$memlim -DSAFETY -DNOCLAIM -DBITSTATE -O1 -fno-dse|-m2000000 -w31"
  "upgrade_upgrader_ignores_closed_writer_starves|acceptance cycle|$upgrader_writer -DLIVENESS -DPLANTED_UPGRADER_IGNORES_CLOSED|$liveness|-A -a -f -N writer_enters -m10000000 -w26"
)

die_usage() { echo "check_fair_long.sh: $1 (try --help)" >&2; exit 2; }
names() { local run; for run in "${runs[@]}"; do echo "${run%%|*}"; done; }

selected=()
for argument; do
  case $argument in
    -h|--help) sed -n '2,/^set -euo/{/^set -euo/d;s/^# \{0,1\}//;p}' "$0"; exit 0 ;;
    --list) names; exit 0 ;;
    -*) die_usage "unknown option $argument" ;;
    *) names | grep -qxF -- "$argument" || die_usage "no run $argument (the runs: $(names | xargs))"
       selected+=("$argument") ;;
  esac
done
[[ $memlim =~ ^[1-9][0-9]*$ ]] || die_usage "MEMLIM must be a number of megabytes, not $memlim"

status=0
for run in "${runs[@]}"; do
  IFS='|' read -r name expect spin_args cc_args pan_args <<<"$run"
  if ((${#selected[@]})) && [[ " ${selected[*]} " != *" $name "* ]]; then continue; fi
  echo "== $name (expect: $expect)"
  if "$here/check.sh" "$out/$name" "$here/fair_shared_mutex.pml" "$expect" \
       "$spin_args" "$cc_args" "$pan_args" explain_fair_trail.awk; then :; else status=1; fi
done
exit $status
