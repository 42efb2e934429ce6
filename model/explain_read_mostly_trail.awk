# Turns the output of `spin -t -p -g` on read_mostly_shared_mutex.pml into one
# line per step of a worker: who moved, the model's statement and its line.
# Readers are pids 1 to NREADERS, writers after them.
/START OF CYCLE/ { print "  ---- from here the run repeats for ever ----"; next }
/proc +[0-9]+ \((reader|writer)/ {
    match($0, /proc +[0-9]+/); pid = substr($0, RSTART + 5, RLENGTH - 5) + 0
    kind = ($0 ~ /\(reader/) ? "reader" : "writer"
    match($0, /model\.pml:[0-9]+/); line = substr($0, RSTART + 10, RLENGTH - 10)
    match($0, /\[.*\]$/); statement = substr($0, RSTART + 1, RLENGTH - 2)
    if (statement ~ /^(\.\(goto\)|goto |DO|IF|else|break|printf)/) next
    printf "  %-6s pid %d  line %-4s %s\n", kind, pid, line, statement
}
/assertion violated/ { print "  ---- " $0 }
