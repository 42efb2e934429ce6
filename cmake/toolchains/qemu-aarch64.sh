#!/bin/sh
# qemu-aarch64.sh PROGRAM [ARGUMENT...]: runs an AArch64 Linux program under
# qemu-user, with the cross toolchain's libraries, on one host CPU.
#
# One CPU, because qemu-user on x86-64 does not give a guest's threads
# AArch64's ordering: running them in parallel on the host, it let a seq_cst
# store pass a later seq_cst load, which AArch64 forbids. On one CPU the
# threads interleave by preemption only, and every such reordering is gone.
# The CPU is one of those this process may use, picked by its process id so
# that tests run side by side spread over them.
set -eu
cpus=$(taskset -cp $$ | sed 's/.*: //')
cpu_list=$(echo "$cpus" | tr ',' '\n' | while IFS=- read -r first last; do seq "$first" "${last:-$first}"; done)
count=$(echo "$cpu_list" | wc -l)
cpu=$(echo "$cpu_list" | sed -n "$(($$ % count + 1))p")
exec taskset -c "$cpu" qemu-aarch64 -L /usr/aarch64-linux-gnu "$@"
