# Turns the output of `spin -t -p -g` on spin_rwlock.pml into one line per
# step of the C++ code: who moved, what it did, the word afterwards.
# Readers are pids 1-5 and writers 6-7, shown with the demonstration's ids.

function who(pid, kind) { return kind == "reader" ? "reader " pid - 1 : "writer " pid - 6 }
function flush() {
    if (pending != "") printf "  %-9s %-30s word %s\n", actor, pending, word_name(word)
    pending = ""
}
function word_name(w) { return w == -2147483648 ? "writer mark" : w }
function step(text) { flush(); actor = current; pending = text }

BEGIN { word = 0 }
/START OF CYCLE/ { flush(); print "  ---- from here the run repeats for ever ----"; next }
/^[ \t]+rwlock = / { word = $3; next }
/proc +[0-9]+ \((reader|writer)/ {
    match($0, /proc +[0-9]+/); pid = substr($0, RSTART + 5, RLENGTH - 5) + 0
    kind = ($0 ~ /\(reader/) ? "reader" : "writer"
    current = who(pid, kind)
    if ($0 ~ /\[seen = rwlock\]/)              step("load: sees " word_name(word))
    else if ($0 ~ /\[\(\(seen(<0|!=0)\)\)\]/)  pending = pending ", yields"
    else if ($0 ~ /\[\(\(rwlock==seen\)\)\]/)  step("compare-and-swap: enters")
    else if ($0 ~ /\[\(\(rwlock!=seen\)\)\]/)  step("compare-and-swap: lost")
    else if ($0 ~ /\[rwlock = \(rwlock-1\)\]/) step("RWLock_doneRead")
    else if ($0 ~ /\[rwlock = 0\]/)            step("RWLock_doneWrite")
}
/assertion violated/ { flush(); print "  ---- " $0 }
END { flush() }
