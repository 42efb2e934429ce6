/*
 * read_mostly_shared_mutex.pml: the reader bias of ReadMostlySharedMutex
 * (include/spin_rwlock/read_mostly_shared_mutex.h) over FairSharedMutex, one step of the
 * model per atomic access of the bias protocol, run by readers and writers
 * that take their side again and again.
 *
 * The protocol. While the bias is ON, a reader publishes itself in an entry
 * of the global table (the entry holds the lock's address: THIS_LOCK here),
 * checks the bias again and is inside without touching FairSharedMutex's
 * word; an entry that holds another lock (a collision), or the bias not ON,
 * sends it to FairSharedMutex's read side. A writer takes the write side and,
 * if the bias is not OFF, turns it OFF and waits until no entry holds this
 * lock. A writer that finds the write side taken first turns a bias that is
 * ON to HELD_BACK (a compare-and-swap), so that new readers queue behind it;
 * HELD_BACK is not OFF, so the next writer inside still scans. A reader on
 * the slow path that finds the bias OFF and its inhibition over turns it ON
 * again, while it holds the read side (no writer can be inside). A timed
 * writer that gives up waiting for the write side gives back the bias it
 * held back, if it is still HELD_BACK; one that gives up waiting for the
 * entries puts back the bias it found (what it held back itself, if it found
 * HELD_BACK), before it leaves the write side.
 *
 * What one step stands for:
 *   bias / bias = ...              a load or store of the bias word: ON
 *                                    (the time it came back, abstracted),
 *                                    OFF (0) or HELD_BACK (kHeldBack)
 *   atomic { if :: bias == seen    a compare-and-swap of the bias word
 *     -> bias = ... }
 *   entry[line] != EMPTY           the reader's load of its own entry
 *   entry[line] = THIS_LOCK        publishing: the store of the lock's address
 *   entry[line] = EMPTY            retracting, or leaving a fast read
 *   (entry[i] != THIS_LOCK)        the writer's wait for one entry: a blocked
 *                                    step; the code spins, yields and sleeps
 *                                    for bounded times, each followed by a
 *                                    load, which adds only stutter steps
 * Each step's comment names the tag of its access in the header.
 *
 * The table. Each reader claims a line at its first fast-path try, in
 * order, and counts it in linesInUse before it publishes; a writer scans the
 * entries of this lock in the lines counted when it looks. Only its own
 * thread writes an entry; the thread's reads of other locks with the same
 * hash are a nondeterministic OTHER_LOCK in the entry (a collision). Threads
 * do not exit, so lines are never returned.
 *
 * FairSharedMutex is an ideal reader-writer lock here (model/
 * fair_shared_mutex.pml checks the real one): a writer that waits keeps new
 * readers out, as FairSharedMutex's readers-yield flag does, so readers alone
 * cannot keep a writer out for ever. Time is not modelled: whether the
 * inhibition is over is a nondeterministic answer. Steps are sequentially
 * consistent; the check under the C++ memory model (model/relacy/) covers the
 * orders.
 *
 * Ghosts, updated in the step that enters or leaves: fast_inside,
 * slow_inside, writers_inside, and the bias's owner (revoking: a writer has
 * turned the bias OFF and not yet finished or given up; inhibited: a
 * revocation finished and the bias has not come back; holding_back: writers
 * waiting for the write side that held the bias back). Every step that
 * changes one asserts the invariants; -DCHECK_HELD_BACK_OWNED adds one the
 * header does not keep (a bias held back only while its writer waits or a
 * writer holds the write side), and -DGIVE_UP_PUTS_HELD_BACK_ON a variant of
 * the give-up that keeps it.
 *
 * Configurations: NREADERS (1 to 3), NWRITERS (1 or 2), TIMED_WRITERS (how
 * many of the writers make timed calls, the last ones).
 * Code that a configuration cannot run is left out by #if, so that pan's list
 * of unreached code is empty in every configuration the tests run.
 *
 * Planted faults (each must make its check fail; model/CMakeLists.txt keeps
 * each as a test that expects the failure):
 *   -DPLANTED_READER_SKIPS_RECHECK    a published reader enters without
 *                                     looking at the bias again
 *   -DPLANTED_WRITER_SKIPS_SCAN       a writer turns the bias off and enters
 *                                     without waiting for the entries
 *   -DPLANTED_PUBLISH_BEFORE_RAISE    a new reader counts its line in
 *                                     linesInUse only once it is inside
 *   -DPLANTED_RESTORE_WITHOUT_READ_SIDE  the slow-path reader turns the bias
 *                                     on again after it has left the read side
 *   -DPLANTED_GIVE_UP_KEEPS_BIAS_OFF  a timed writer that gives up leaves the
 *                                     bias off
 *   -DPLANTED_HOLD_BACK_AS_OFF        a waiting writer holds back with OFF, so
 *                                     the next writer inside does not scan
 *   -DPLANTED_GIVE_BACK_UNCONDITIONAL a writer that gave up waiting gives the
 *                                     bias back even after a revocation
 *   -DPLANTED_BIAS_NEVER_RESTORED     the bias never comes back (reachability)
 *   -DPLANTED_RESTORE_PLAIN_STORE     a slow reader's restore is a load and a
 *                                     plain store: a waiting writer's hold-back
 *                                     that comes between is overwritten
 *   -DPLANTED_NO_PROGRESS             a published reader always withdraws and
 *                                     FairSharedMutex lets nobody in
 */

#ifndef NREADERS
#define NREADERS 2
#endif
#ifndef NWRITERS
#define NWRITERS 1
#endif
#ifndef TIMED_WRITERS
#define TIMED_WRITERS 0
#endif
/* pids: init is 0, readers 1 .. NREADERS, writers after them; the first
 * writer (W0) is untimed: the liveness claim is about it. */
#define W0 (NREADERS + 1)

#define EMPTY      0
#define THIS_LOCK  1
#define OTHER_LOCK 2
#define NONE       255

/* The bias word: on (its time abstracted), off, or held back by a writer
 * that waits for the write side. */
#define OFF       0
#define HELD_BACK 1
#define ON        2
byte bias = ON;
/* The table: one line per reader that has read through the fast path, in
 * the order they claimed them, and of each line the entry of this lock. */
byte entry[NREADERS];
byte lines_claimed;
byte lines_in_use;

/* FairSharedMutex, ideal. */
byte u_readers;
bool u_writer;
byte u_writers_waiting;

/* Ghosts. */
byte fast_inside, slow_inside, writers_inside;
bool revoking, inhibited;
byte holding_back;   /* writers waiting for the write side that held the bias back */

#define readers_inside (fast_inside + slow_inside)
#define exclusion \
    (writers_inside == 0 || (writers_inside == 1 && readers_inside == 0))
/* The bias is off only while a writer revokes it or a finished revocation
 * inhibits it. */
#define bias_owned (bias != OFF || revoking || inhibited)
/* Held back only while the writer that held it back waits, or a writer holds
 * the write side (and will revoke it or put back what it found). */
#define held_back_owned (bias != HELD_BACK || holding_back > 0 || u_writer)

inline check() {
    assert(exclusion);
    assert(bias_owned);
#ifdef CHECK_HELD_BACK_OWNED
    assert(held_back_owned)
#endif
}

#ifdef PLANTED_NO_PROGRESS
#define u_reader_may_enter false
#define u_writer_may_enter false
#else
#define u_reader_may_enter (!u_writer && u_writers_waiting == 0)
#define u_writer_may_enter (!u_writer && u_readers == 0)
#endif

#ifdef PLANTED_BIAS_NEVER_RESTORED
#define inhibition_over false
#else
#define inhibition_over true
#endif

/* ---- the reader ---- */

/* A reader on the read side turns the bias on again once the inhibition of
 * the last revocation is over (a nondeterministic answer here), by a
 * compare-and-swap from OFF: mayRestoreBias. A restore replaces OFF only,
 * never a writer's HELD_BACK (planted: a load, then a plain store, which a
 * writer's hold-back may come between). */
inline mayRestoreBias() {
    if
#ifdef PLANTED_RESTORE_PLAIN_STORE
    :: bias == OFF && inhibition_over -> atomic { assert(bias == OFF); bias = ON; inhibited = false; check() }   /* bias restored */
#else
    :: atomic { bias == OFF && inhibition_over -> assert(bias == OFF); bias = ON; inhibited = false; check() }   /* bias restored */
#endif
    :: true -> skip   /* the bias is on, or the inhibition is not over */
    fi
}

/* registerThread: the first free line, counted in linesInUse (the CAS loop
 * of raiseLinesInUse as one step: it only ever raises) before the thread
 * publishes in it. */
inline registerThread() {
    atomic { line = lines_claimed; lines_claimed++ };
#ifndef PLANTED_PUBLISH_BEFORE_RAISE
    raiseLinesInUse()
#endif
}

inline raiseLinesInUse() {
    atomic { lines_in_use = (lines_in_use > line -> lines_in_use : line + 1) }
}

proctype reader() {
    byte line = NONE;
wants_read:
    /* The thread's reads of other locks: its entry for this lock may hold
     * another lock with the same hash (a collision). */
    if
    :: line != NONE && entry[line] == EMPTY -> entry[line] = OTHER_LOCK
    :: line != NONE && entry[line] == OTHER_LOCK -> entry[line] = EMPTY
    :: true -> skip
    fi;
    /* tryFastRead */
    if
    :: bias == ON ->                                      /* reader_check_bias */
       if
       :: line == NONE -> registerThread()
       :: else -> skip
       fi;
       if
       :: entry[line] != EMPTY -> skip                    /* reader_own_slot: a collision */
       :: else ->
          entry[line] = THIS_LOCK;                        /* reader_publish */
#if defined(PLANTED_READER_SKIPS_RECHECK)
          goto fast_entry
#elif defined(PLANTED_NO_PROGRESS)
          entry[line] = EMPTY; goto wants_read
#else
          if
          :: bias == ON -> goto fast_entry                 /* reader_recheck_bias */
          :: else -> entry[line] = EMPTY                   /* reader_retract */
          fi
#endif
       fi
    :: else -> skip
    fi;
    /* the slow path: FairSharedMutex's read side */
    atomic { u_reader_may_enter -> u_readers++ };
#ifndef PLANTED_RESTORE_WITHOUT_READ_SIDE
    mayRestoreBias();
#endif
    atomic {
        slow_inside++; check();
        if
        :: fast_inside > 0 -> skip   /* beside a fast-path reader */
        :: else -> skip
        fi
    };
reading_slow:
    atomic { slow_inside--; u_readers-- };
#ifdef PLANTED_RESTORE_WITHOUT_READ_SIDE
    mayRestoreBias();
#endif
    goto wants_read;
fast_entry:
#ifdef PLANTED_PUBLISH_BEFORE_RAISE
    if
    :: lines_in_use <= line -> raiseLinesInUse()
    :: else -> skip
    fi;
#endif
    atomic {
        fast_inside++; check();
        if
        :: fast_inside > 1 -> skip   /* beside another fast-path reader */
        :: else -> skip
        fi
    };
reading_fast:
    /* unlock_shared: the entry holds this lock (release_own_slot), so clear
     * it (reader_unpublish) */
    atomic { fast_inside--; entry[line] = EMPTY };
    goto wants_read
}

/* ---- the writer ---- */

/* holdBackFastReaders: a bias that is on, as the writer last loaded it
 * (seen), becomes held back (a compare-and-swap); what it replaced is
 * remembered in held. */
inline holdBackFastReaders() {
    if
    :: seen == ON ->
       atomic {                                             /* writer_hold_back */
           if
#ifdef PLANTED_HOLD_BACK_AS_OFF
           :: bias == seen -> bias = OFF; held = ON; holding_back++   /* held back */
#else
           :: bias == seen -> bias = HELD_BACK; held = ON; holding_back++; check()   /* held back */
#endif
#if NWRITERS > 1
           :: else -> skip   /* another writer held it back first */
#endif
           fi
       }
    :: else -> skip
    fi;
    seen = 0
}

/* giveBackFastReaders: a held-back bias back as it was, unless a writer
 * inside has revoked it since. */
inline giveBackFastReaders() {
    if
    :: held == ON ->
       atomic {                                             /* writer_give_back */
           if
           :: bias == HELD_BACK -> bias = held; check()   /* given back */
#ifdef PLANTED_GIVE_BACK_UNCONDITIONAL
           :: else -> bias = held
#elif NWRITERS > 1 || defined(PLANTED_RESTORE_PLAIN_STORE)
           :: else -> skip   /* another writer revoked it since */
#endif
           fi;   /* (a lone writer's hold-back is revoked by nobody else: no slow reader overwrites it) */
           holding_back--; held = 0
       }
    :: else -> skip
    fi
}

/* lock(), and try_lock_until() for a timed writer, whose deadline may pass
 * while it waits for the write side or for a fast reader. */
proctype writer(bool timed) {
    byte i, lines, seen, held;
wants_write:
    seen = bias;                       /* writer_wait_check_bias, writer_timed_check_bias */
    if
    :: seen == ON ->
       if
       :: atomic { !u_writer && u_readers == 0 -> u_writer = true; seen = 0 }   /* inner_.try_lock() */
          goto holding
       :: atomic { u_writer || u_readers > 0 -> skip }                          /* the try failed */
       fi
    :: else -> skip   /* the bias off: straight to the write side */
    fi;
    holdBackFastReaders();
    atomic { u_writers_waiting++ };
    if
    :: atomic { u_writer_may_enter -> u_writer = true; u_writers_waiting--;
                holding_back = (held == ON -> holding_back - 1 : holding_back) }
#if TIMED_WRITERS > 0
    /* gave up waiting for the write side (only while it is taken: a free
     * write side is taken at once) */
    :: atomic { timed && (u_writer || u_readers > 0) -> u_writers_waiting-- };
       giveBackFastReaders();
       goto wants_write
#endif
    fi;
holding:
    /* holding the write side */
    seen = bias;                                           /* writer_check_bias */
    if
    :: seen != OFF ->
       /* revoke */
       atomic { bias = OFF; revoking = true; check() };    /* writer_clear_bias */
#ifndef PLANTED_WRITER_SKIPS_SCAN
       /* fastReadersLeft */
       lines = lines_in_use;                               /* writer_scan_extent */
       do
       :: i < lines ->
          if
          :: entry[i] != THIS_LOCK -> i++                   /* writer_scan_slot */
          :: entry[i] == THIS_LOCK ->
             if
             :: (entry[i] != THIS_LOCK) -> i++   /* revocation waited */
#if TIMED_WRITERS > 0
             :: timed -> goto give_up
#endif
             fi
          fi
       :: else -> break
       od;
#endif
       atomic { revoking = false; inhibited = true; i = 0; lines = 0; seen = 0; held = 0 }   /* revocation done */
    :: else -> seen = 0; held = 0
    fi;
    atomic {
        writers_inside++; check()
    };
writing:
    atomic { writers_inside--; u_writer = false };
    goto wants_write;
#if TIMED_WRITERS > 0
give_up:
    /* the deadline passed while a reader held its entry: the bias as the
     * writer found it (writer_restore_bias), then the write side released */
#ifdef PLANTED_GIVE_UP_KEEPS_BIAS_OFF
    atomic { revoking = false; i = 0; lines = 0; check() };
#else
#ifdef GIVE_UP_PUTS_HELD_BACK_ON
    /* (a variant: a bias another writer held back goes back on) */
    atomic { bias = (seen == HELD_BACK -> ON : seen); revoking = false; i = 0; lines = 0; check() };
#else
    atomic { bias = (seen == HELD_BACK && held == ON -> held : seen); revoking = false; i = 0; lines = 0; check() };
#endif
#endif
    atomic { u_writer = false; seen = 0; held = 0; check() };
    goto wants_write
#endif
}

init {
    atomic {
        byte k;
        for (k : 1 .. NREADERS) { run reader() };
        for (k : 1 .. NWRITERS) { run writer(k > NWRITERS - TIMED_WRITERS) };
        k = 0
    }
}

/* Liveness, checked one at a time with pan -a -N NAME (-f for weak
 * fairness). */
ltl someone_inside_again { [] <> (readers_inside > 0 || writers_inside > 0) }
ltl writer_enters { [] (writer[W0]@wants_write -> <> writer[W0]@writing) }
