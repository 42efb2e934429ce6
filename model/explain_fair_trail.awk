# Turns the output of `spin -t -p -g` on fair_shared_mutex.pml into one line
# per step of the C++ code: who moved, the model's source line, and the word
# afterwards with its fields named (with two locks, the word of lock 1 as
# "lock 1: ..." when it changes). Ghost updates and assertions are left out.
# Usage: awk -v model=fair_shared_mutex.pml -f explain_fair_trail.awk
#
# The word's fields (bit 0 lowest), as in include/spin_rwlock/fair_shared_mutex.h.
function bit(u, n) { return int(u / 2 ^ n) % 2 }
function word_name(w,    u, inside, s) {
    u = w < 0 ? w + 4294967296 : w
    inside = u % 256
    s = inside == 255 ? "writer inside" : inside " inside"
    if (int(u / 2 ^ 8) % 64) s = s ", " int(u / 2 ^ 8) % 64 " queued readers"
    if (bit(u, 14)) s = s ", upgrade held"
    if (bit(u, 15)) s = s ", phase 1"
    if (bit(u, 16)) s = s ", readers parked"
    if (bit(u, 17)) s = s ", readers starving"
    if (int(u / 2 ^ 18) % 64) s = s ", " int(u / 2 ^ 18) % 64 " queued writers"
    if (int(u / 2 ^ 24) % 8) s = s ", " int(u / 2 ^ 24) % 8 " writers outside"
    if (bit(u, 27)) s = s ", generation 1"
    if (bit(u, 28)) s = s ", readers yield"
    if (bit(u, 29)) s = s ", writers closed"
    if (bit(u, 30)) s = s ", writers parked"
    if (bit(u, 31)) s = s ", writer woken"
    return s
}
function trim(s) { gsub(/^[ \t:]+|[ \t]+$/, "", s); gsub(/[ \t]+/, " ", s); return s }
function flush() {
    if (pending != "") {
        text = src[pending_line]
        if (length(text) > 78) text = substr(text, 1, 75) "..."
        shown = word == last_word ? "" : word_name(word)
        if (word1 != last_word1) shown = shown (shown == "" ? "" : "; ") "lock 1: " word_name(word1)
        printf "  %-9s %-78s | %s\n", actor, text, shown
        last_word = word; last_word1 = word1
    }
    pending = ""
}
BEGIN {
    n = 0
    while ((getline line < model) > 0) src[++n] = trim(line)
    word = 0; last_word = 0; word1 = 0; last_word1 = 0
}
/START OF CYCLE/ { flush(); print "  ---- from here the run repeats for ever ----"; next }
/^[ \t]+lockword\[0\] = -?[0-9]+$/ { word = $3 + 0; next }
/^[ \t]+lockword\[1\] = -?[0-9]+$/ { word1 = $3 + 0; next }
/proc +[0-9]+ \((reader|writer)/ {
    match($0, /proc +[0-9]+/); pid = substr($0, RSTART + 5, RLENGTH - 5) + 0
    kind = ($0 ~ /\(reader/) ? "reader" : "writer"
    match($0, /\.pml:[0-9]+/); ln = substr($0, RSTART + 5, RLENGTH - 5) + 0
    match($0, /\[.*\]$/); stmt = substr($0, RSTART + 1, RLENGTH - 2)
    if (stmt ~ /^assert|^\(1\)$|^j = |\(\(j|^else$|^lost_by|where\[|_in\[|_queued\[|overtakes_left|since_starving|owed\[|outside_w/) next
    who = kind " " pid
    if (who == actor && ln == pending_line) next
    flush()
    actor = who; pending = stmt; pending_line = ln
}
/assertion violated/ { flush(); print "  ---- " $0 }
END { flush() }
