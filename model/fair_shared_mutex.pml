/*
 * fair_shared_mutex.pml: the lock of include/spin_rwlock/fair_shared_mutex.h (with wait_table.h and
 * the Linux platform's calls), one step of the
 * model per atomic access of the C++ code, run by readers and writers that
 * each take their side again and again, some of them with a deadline.
 *
 * What one step stands for. Each inline has the name and the steps of the C++
 * function it models, and works on the word as the code does: the same bit
 * layout in one int, the same masks, the same arithmetic.
 *   atomic { seen = word }          a load into the local `seen`
 *   atomic { if :: word == seen     a compare-and-swap: one indivisible step
 *   -> word = ... :: else ->          that either succeeds or reloads `seen`
 *   seen = word fi }                  (a spurious failure of the weak swap is
 *                                     a reload of an unchanged word: a stutter)
 *   word = word - kOneReader        the fetch-and-subtract of unlock_shared
 * Tests of a local value (the branches of the C++ loops) are steps of their
 * own that touch no shared variable, so partial-order reduction merges them.
 * What a function computes from `seen` and stores with its swap (writerLeaves,
 * leaveWriterQueue, ...) is computed inside the swap's step, as the C++ code
 * computes it from its local copy.
 *
 * What is folded, to store fewer states; none of it changes what another
 * process can see or do:
 *   Dead values. Locals are reset to 0 once dead (seen before every load
 *   that overwrites it, after a last look, a failed try, a sit-out; the
 *   call's locals once a waiter gives up), so that states that differ only
 *   in a dead value are stored once. A sleeper's ticket (ticket[], moved[])
 *   is cleared once the platform's wait has compared it: nothing reads it again before
 *   the Sleeper leaves. Where a loop reads only the generation of the word
 *   (outside a closed queue), its loads keep that bit alone.
 *   Local steps. A chain of local tests and assignments (waiting's checks of
 *   the time with the test of `seen` that leads to them; patience_held) is
 *   one step; a test of `seen` that picks the next access (the last look's
 *   swap or load) is in that access's step; and a release's test of the
 *   wake-ups it owes (none: it is done) is in the step of its access. A local
 *   step commutes with every step of another process, so a run with other
 *   steps between it and its neighbour reaches the same states as one
 *   without. Two accesses to shared variables are never one step here
 *   unless they are one atomic operation in the C++ code.
 *
 * What is abstracted:
 *   Spins. Waiting::spin ends after a bounded number of pauses, each with a
 *   reload; here it is SPINS (1) reloads, then the waiter goes on to its time
 *   checks and its sleep. More reloads add nothing another process can tell:
 *   a reload changes only the local `seen`, and the last one before the time
 *   checks can come at any point of the run. Platform::yield() at a limit is a
 *   reload.
 *   The wait table. Every lock of the model hashes to one slot, which holds
 *   per kind of sleeper (queued readers, queued writers, writers outside a
 *   closed queue) a count of sleepers, sleepers[kind], and a count of
 *   wake-ups, the futex word. A sleeper (the C++ class Sleeper) counts itself
 *   (one step), takes its ticket, a load of the count of wake-ups (one step),
 *   looks at its lock's word a last time (lastLookBeforeSleep: a swap that
 *   raises the parked bit, or a load that must see `seen`; for a writer
 *   outside a closed queue, a load that must see the queue closed), sleeps,
 *   and takes itself out of the count (one step, where the sleep ends). A
 *   waker (wakeAll) changes the word, then looks at the count of sleepers of
 *   the kind (one step); if it is not 0 it adds to the count of wake-ups
 *   (one step) and wakes every sleeper of that kind in the slot, of either
 *   lock (one step). The count of wake-ups is kept as what the futex compares
 *   it for: per process, the kind of the ticket it holds (ticket[pid]) and
 *   whether a wake-up has added to that count since (moved[pid]); a wrap of
 *   the 32-bit count all the way round between a ticket and its sleep is not
 *   modelled. The fence in wakeAll is no step of its own: every step of the
 *   model is sequentially consistent, so a waker that skips it cannot be
 *   shown here (that check is the C++ memory model's: Relacy).
 *   Sitting out (Restriction): a waiter that would queue behind another sits
 *   out. A writer's sit-out is a sleep that no release ends: in the model a
 *   delay, then a reload. A reader's is a sleeper of its own kind in the
 *   slot (counted, its ticket, a last look that it still sits out behind a
 *   queued reader), whose sleep always has an end (the period) and which the
 *   change that ends its reason wakes, but for a writer's plain release (one
 *   that lets the queued readers go without a hand-over), which leaves the
 *   sitters to their period. restriction.sitsOut() answers true or
 *   false while the waiter is not yet entitled and false once it is, and a
 *   waiter sits out at most once per call before it is entitled (more
 *   sit-outs repeat the same steps); a timed caller may find its deadline
 *   passed when it is back, and returns false without a trace.
 *   The futex. `sleeping[pid]` is the kind of sleeper a process is in the
 *   kernel as (0: it is not there). The platform's wait (the futex) compares the count of
 *   wake-ups with the ticket and returns at once if it differs, else the
 *   process blocks until a wake-up of its kind (of any lock in the slot)
 *   or its time-out; after it returns it takes itself out of the count and
 *   loads the word, as the C++ code does. -DSPURIOUS lets a sleeper also
 *   return for no reason (safety runs only: in a liveness run it would hide
 *   a lost wake-up).
 *   Time. The clock is not modelled; each check of it is a nondeterministic
 *   answer. The caller's deadline (processes started as timed) may pass at any
 *   check, and a sleep may end by its time-out whenever it has one: at the
 *   patience, while the waiter has patience left, and at the deadline, for a
 *   timed caller. That time-out is a transition the sleeper can always take,
 *   so weak fairness makes it fire for a waiter that keeps sleeping. Patience
 *   also runs out of its own accord: patienceJustRanOut() may answer true at
 *   any check, answers false at most PATIENCE_TICKS times per wait, and
 *   answers true at the first check after a time-out at the patience. So a
 *   waiter that keeps waiting runs out of patience, as it does in time.
 *   Memory order. Steps are sequentially consistent; docs/testing.md says
 *   what that leaves to the orders the C++ code asks for.
 *   Limits. With 3 readers and 2 writers no count comes near its limit, so the
 *   branches that wait for room are left out; -DSMALL_LIMITS lowers every
 *   limit to 1 (the fields keep their widths) and puts them in, but for the
 *   writers outside a closed queue: with two writers one of them is queued
 *   while the other is outside, so that count never passes 1 and its branch
 *   is left out (within_limits checks that it stays at 1).
 *   The generation. The word's generation bit is read only by writers
 *   outside a closed queue, which compare it with what they read as they
 *   counted themselves; once none of them watches it (the ghost `watchers`),
 *   it is dead, and the model clears it in the step where the last one stops
 *   watching (it sees the flip, or takes itself out of the count), so that
 *   states that differ only in that dead bit are stored once. The C++ code
 *   clears it later, in the step that leaves no writer queued or outside
 *   (withoutStaleFlips, which the model applies too: there it finds the bit
 *   clear, unless planted); between the two nothing reads it, for a writer
 *   that counts itself outside meanwhile keeps the queue from emptying, and
 *   reads the bit anew. A swap of another process with a word loaded before
 *   the model's clearing then fails where the C++ swap would not (or the
 *   other way round), and is retried with the same result: a stutter. The
 *   reader phase is kept as the C++ code keeps it.
 *
 * Configurations: NREADERS (1 to 4) and NWRITERS (1 or 2), TIMED_READERS and
 * TIMED_WRITERS (how many of them make timed calls), PATIENCE_TICKS and
 * TIMED_PATIENCE_TICKS, NLOCKS (2: two locks in one slot, a reader and a
 * writer each), UPGRADERS (how many of the writers, the first ones, are
 * upgraders instead) and DOWNGRADES (the upgraders also make the downgrades
 * and the tries from a read).
 *
 * The upgrade hold. An upgrader runs the writer's proctype in a role, as the
 * header's acquireExclusive and waitAsQueuedWriter take one (AsWriter,
 * AsUpgrader, AsConverter): `mode` picks the entry test, the entry's word
 * and the sleeping word (an upgrader raises no readers-yield), and ghosts
 * record it (qmode[]) for the check that no wake-up is lost. It takes the
 * hold (tryEnterAsUpgrader, else as a writer waits), and then lets it go
 * (leaveUpgrade), converts it to the write side (convertToWriter: at once
 * with nobody inside, else queued with readers-yield) or, with DOWNGRADES,
 * to a read (leaveUpgrade with a reader), or tries the conversion that never
 * waits (tryConvertToWriter); from the write side it unlocks or downgrades
 * (leaveAsWriterKeeping the hold or a reader: downgrade), from a read it
 * unlocks or tries up (tryUpgradeFromRead, tryWriteFromRead). One conversion
 * up per hold, so that every hold ends (a caller that converts up and down
 * for ever never lets go, and no claim could hold). A timed upgrader's
 * conversion gives up as a timed-out queued writer does, keeping the hold.
 * With FROM_READ_WAITS a timed upgrader's failed try from a read waits as
 * an upgrader, holding the read (AsUpgraderFromRead), and gives up keeping
 * it. Not modelled: try_unlock_shared_and_lock_until's way through the hold
 * and back to a read, and the conversions at a limit (254 readers, 63
 * queued writers: the upgraders run at the header's limits only). Code that a configuration cannot run is left out by
 * #if (the give-ups without timed callers, the closed-out wait with one
 * writer, ...), so that pan's list of unreached code is empty in every
 * configuration the tests run: anything left in it is a fault. Where a
 * wake-up call is left out, an assertion says that the release owes none.
 *
 * Ghosts, updated in the same step as the access that changes what they
 * describe: who is inside, who is queued (where[pid], and the counts, per
 * lock), who sleeps in the kernel, how many releases of each lock are
 * between their change of the word and the end of their wakeAll (owed), and
 * counters for the bounds of the policy. Every step that changes a word or a
 * ghost asserts check_word(), among it that no wake-up is lost: no sleeper
 * that could go on unless a release of its lock still owes a wake-up.
 *
 * Planted faults (each must make its check fail; model/CMakeLists.txt keeps
 * each as a test that expects the failure):
 *   -DPLANTED_UNLOCK_SKIPS_WRITER_WAKE      unlock sets the woken flag but does
 *                                           not wake the parked writer
 *   -DPLANTED_NO_HAND_OVER                  a leaving writer ignores starving readers
 *   -DPLANTED_WRITER_ENTERS_ON_WRITER       a queued writer enters while a writer is inside
 *   -DPLANTED_SLEEP_IGNORES_EXPECTED        the platform's wait sleeps whatever the word holds
 *   -DPLANTED_GIVE_UP_STAYS_QUEUED          a timed-out writer stays counted in the queue
 *   -DPLANTED_STARVING_WITHOUT_PHASE_GUARD  a queued reader raises the starving flag
 *                                           after a hand-over has let it in
 *   -DPLANTED_READER_MASK_WITHOUT_FLAGS     readerMayEnter's one comparison masks
 *                                           the readers field only: new readers
 *                                           ignore readers-yield and writers-closed
 *   -DPLANTED_WAKE_ONE                      a waker wakes one sleeper of the kind
 *                                           (FUTEX_WAKE 1), which may be the
 *                                           other lock's: the two-lock run
 *   -DPLANTED_COUNTED_AFTER_LAST_LOOK       a queued writer counts itself among
 *                                           the sleepers after its last look
 *   -DPLANTED_OUTSIDE_LET_GO                the opening of the writer queue lets
 *                                           the writers outside go, to compete
 *                                           as newcomers, instead of moving them
 *                                           into it: another writer may close it
 *                                           again first, for ever
 *   -DPLANTED_ENTRY_KEEPS_PHASE             a writer that enters from outside the
 *                                           queue keeps the phase a hand-over
 *                                           left (the header before the word at
 *                                           rest was made one value)
 *   -DPLANTED_PHASE_CLEARED_WHILE_READERS_QUEUED  the phase is cleared with
 *                                           readers queued, who read it
 *   -DPLANTED_GENERATION_CLEARED_WHILE_WRITERS_QUEUED  the generation is
 *                                           cleared with writers moved into the
 *                                           queue that have not looked yet
 *   -DPLANTED_RELEASE_FORGETS_SITTERS       a leaving writer that hands the
 *                                           read side over does not wake the
 *                                           readers sitting out behind them
 *   -DPLANTED_GIVE_UP_FORGETS_SITTERS       the last queued reader to give up
 *                                           does not wake them
 *   -DPLANTED_SITTER_WITHOUT_LAST_LOOK      a reader sitting out sleeps without
 *                                           its last look
 *   -DPLANTED_LIMIT_IGNORES_DEADLINE        a queued reader let go at the
 *                                           readers limit waits for room past
 *                                           its deadline (reachability: it never
 *                                           gives up there)
 * and the upgrade hold's (each on its smallest configuration):
 *   -DPLANTED_UPGRADE_RELEASES_FIRST        unlock_upgrade_and_lock as
 *                                           unlock_upgrade and then lock: a
 *                                           writer gets in between
 *   -DPLANTED_DOWNGRADE_LOSES_HOLD          unlock_and_lock_upgrade does not
 *                                           set the hold's bit
 *   -DPLANTED_UPGRADE_RELEASE_SKIPS_WAKE    unlock_upgrade (and its downgrade
 *                                           to a read) does not wake the parked
 *                                           writers that wait for the hold
 *   -DPLANTED_WRITER_IGNORES_UPGRADE        a writer's entries ignore the hold
 *   -DPLANTED_UPGRADE_BESIDE_UPGRADE        an upgrader's entries ignore it
 *   -DPLANTED_UPGRADER_IGNORES_CLOSED       an arriving upgrader ignores the
 *                                           closed queue (the closing bound)
 *   -DPLANTED_CONVERSION_WITHOUT_YIELD      a conversion raises no readers-yield
 *                                           (a reader enters while it waits)
 *   -DPLANTED_CONVERSION_JOINS_WITHOUT_YIELD  the same as it joins the queue
 *                                           only (it raises it as it sleeps)
 *   -DPLANTED_CONVERSION_IGNORES_READERS    a conversion enters beside readers
 *   -DPLANTED_CONVERSION_NEVER_ENTERS       a conversion that never enters
 *   -DPLANTED_UPGRADE_ENTRY_FORGETS_READERS an upgrader that empties the writer
 *                                           queue does not wake the queued
 *                                           readers it lets go (the header's
 *                                           first design, which this model
 *                                           found)
 * and one that must not break the writers' liveness:
 *   -DPLANTED_READER_IGNORES_YIELD          new readers ignore readers-yield (a
 *                                           writer out of patience still closes
 *                                           the queue, which holds them back)
 * and two that must break nothing, not even the check that no wake-up is
 * lost: the wake-up a timed-out waiter makes for a parked queued writer
 * that could enter is never the only one. That writer went to sleep with
 * someone inside and readers-yield raised, and the release that then left
 * nobody inside woke it (the last reader out does whenever a writer is
 * parked; a leaving writer does unless it hands over, as readers-yield
 * holds the queued readers back), or the woken flag it found says that a
 * release since its sleep has woken it:
 *   -DPLANTED_TIMED_WRITER_FORGETS_WRITERS  a timed-out writer neither marks
 *                                           nor wakes the parked writers
 *   -DPLANTED_TIMED_READER_FORGETS_WRITER   a timed-out reader does not wake
 *                                           the parked writers
 */

#ifndef NREADERS
#define NREADERS 3
#endif
#ifndef NWRITERS
#define NWRITERS 2
#endif
#define NPROCS (NREADERS + NWRITERS)
/* pids: init is 0, readers 1 .. NREADERS, writers after them. The last
 * TIMED_READERS readers and TIMED_WRITERS writers make timed calls; reader 1
 * (R0) and the first writer (W0) are untimed: the liveness claims are about
 * them. */
#ifndef TIMED_READERS
#define TIMED_READERS 1
#endif
#ifndef TIMED_WRITERS
#define TIMED_WRITERS 1
#endif
#define R0 1
#define W0 (NREADERS + 1)
#define W1 (NREADERS + 2)
/* UPGRADERS (0 to NWRITERS): the last of the writers are upgraders instead,
 * which take the upgrade hold, and convert it (to the write side and back,
 * to the read side, and from the read side up again) before they let go.
 * UP0 is the first of them: the upgraders' liveness claims are about it. */
#ifndef UPGRADERS
#define UPGRADERS 0
#endif
#define UP0 W0
#define upgrader(p) ((p) >= W0 && (p) < W0 + UPGRADERS)
/* The first writer that is no upgrader: the writers' claims are about it. */
#define PW0 (W0 + UPGRADERS)
/* An upgrader makes timed calls (the first writers upgrade, the last are timed). */
#define TIMED_UPGRADER (UPGRADERS + TIMED_WRITERS > NWRITERS)
/* An upgrader can find the hold, or a writer, in its way: with a lone
 * upgrader and no writer it never waits to take the hold (its own
 * conversion's patience may close the queue, which its entry opens). */
#define UPGRADER_WAITS (UPGRADERS > 1 || (UPGRADERS == 1 && NWRITERS > 1))
/* Writers that take the write side by lock() (else only by converting). */
#define PLAIN_WRITERS (UPGRADERS < NWRITERS)
/* A timed writer or upgrader gives up waiting to enter (a lone upgrader,
 * which never waits to take the hold, gives up only its conversions). */
#define WRITER_GIVES_UP (TIMED_WRITERS > 0 && (PLAIN_WRITERS || UPGRADER_WAITS))
#if UPGRADERS > 0 && NLOCKS > 1
#error "upgraders: one lock"
#endif
#if defined(FROM_READ_WAITS) && !(TIMED_UPGRADER && UPGRADER_WAITS && defined(DOWNGRADES))
#error "FROM_READ_WAITS: a timed upgrader with the downgrades, and a writer or upgrader beside it"
#endif
#if UPGRADERS > 0 && defined(SMALL_LIMITS)
#error "upgraders: the limits of the header (the conversions at a limit are not modelled)"
#endif
/* DOWNGRADES: the upgraders also make the downgrades and the conversions
 * from a read (else they take the upgrade hold, convert it to the write
 * side or not, and let go). */
/* NLOCKS (1 or 2): locks whose words share one slot of the wait table. With
 * two, readers and writers are dealt out to them in turn (reader 1 and the
 * first writer on lock 0), and the processes of lock 1 take their side once
 * and stop: enough for their sleeps to meet the wake-ups of lock 0. */
#ifndef NLOCKS
#define NLOCKS 1
#endif
#if NLOCKS == 1
#define lock_of(p) 0
#elif NREADERS == 2 && NWRITERS == 2
#define lock_of(p) (((p) - 1) % 2)   /* readers 1 and 2, writers 3 and 4 */
#else
#error "two locks: 2 readers and 2 writers"
#endif
#define LOCK lock_of(_pid)
/* Readers and writers of one lock (the code one lock's processes cannot
 * run is left out by these). */
#define RPL (NREADERS / NLOCKS)
#define WPL (NWRITERS / NLOCKS)
/* Readers sit out behind a queued reader of their lock (with the limits at
 * 1, a queued reader fills the queue, and the next waits for room). */
#if RPL >= 2 && !defined(SMALL_LIMITS)
#define SITTERS 1
#else
#define SITTERS 0
#endif

#ifndef SPINS
#define SPINS 0
#endif
#ifndef PATIENCE_TICKS
#define PATIENCE_TICKS 1
#endif
/* The same for timed callers: 0 makes them run out of patience (or give up)
 * at their first check, which keeps the runs with timed callers small. */
#ifndef TIMED_PATIENCE_TICKS
#define TIMED_PATIENCE_TICKS PATIENCE_TICKS
#endif

/* The word, as in the header (Promela has no hex literals). */
#define kReadersInside   255                    /* 0x0000'00FF */
#define kOneReader       1
#define kWriterInside    kReadersInside
#define kQueuedReaders   (63 << 8)              /* 0x0000'3F00 */
#define kOneQueuedReader (1 << 8)
#define kUpgradeHeld     (1 << 14)
#define kReaderPhase     (1 << 15)
#define kReadersParked   (1 << 16)
#define kReadersStarving (1 << 17)
#define kQueuedWriters   (63 << 18)             /* 0x00FC'0000 */
#define kOneQueuedWriter (1 << 18)
#define kWritersOutside  (7 << 24)              /* 0x0700'0000 */
#define kOneWriterOutside (1 << 24)
#define kOutsideGeneration (1 << 27)
#define kReadersYield    (1 << 28)
#define kWritersClosed   (1 << 29)
#define kWritersParked   (1 << 30)
#define kWriterWoken     (-2147483647 - 1)      /* bit 31 */

#ifdef SMALL_LIMITS
#define kMaxReaders       1
#define kMaxQueuedReaders 1
#define kMaxQueuedWriters 1
#define kMaxWritersOutside 1
#else
#define kMaxReaders       254
#define kMaxQueuedReaders 63
#define kMaxQueuedWriters 63
#define kMaxWritersOutside 7
#endif

/* The kinds of sleepers, each with a futex word of its own in the slot.
 * (A writer's sit-out sleeps on a word that no release wakes: it is a delay,
 * not a sleep, in the model.) */
#define AWAKE          0
#define QUEUED_READER  1
#define QUEUED_WRITER  2
#define CLOSED_OUT     3
#define SITTING_READER 4

#define readersInside(w)  ((w) & kReadersInside)
#define writerInside(w)   (readersInside(w) == kWriterInside)
#define nobodyInside(w)   (readersInside(w) == 0)
#define queuedReaders(w)  (((w) & kQueuedReaders) / kOneQueuedReader)
#define queuedWriters(w)  (((w) & kQueuedWriters) / kOneQueuedWriter)
#define writersOutside(w) (((w) & kWritersOutside) / kOneWriterOutside)
#define generationOf(w)   (((w) & kOutsideGeneration) != 0)
#define has(w, flag)      (((w) & (flag)) != 0)
#define phaseOf(w)        (((w) & kReaderPhase) != 0)

#define readersHeldBack(w) (writerInside(w) || has(w, kReadersYield | kWritersClosed))
/* One comparison, as in the header: either flag, or the writer's all-ones
 * count, makes the masked word at least kMaxReaders. */
#if defined(PLANTED_READER_IGNORES_YIELD)
#define readerMayEnter(w)  (((w) & (kReadersInside | kWritersClosed)) < kMaxReaders)
#elif defined(PLANTED_READER_MASK_WITHOUT_FLAGS)
#define readerMayEnter(w)  (readersInside(w) < kMaxReaders)
#else
#define readerMayEnter(w)  (((w) & (kReadersInside | kReadersYield | kWritersClosed)) < kMaxReaders)
#endif
/* A writer's every entry needs the upgrade hold clear (planted: not). */
#ifdef PLANTED_WRITER_IGNORES_UPGRADE
#define upgradeClear(w) true
#else
#define upgradeClear(w) !has(w, kUpgradeHeld)
#endif
#define writerMayEnter(w)  (nobodyInside(w) && !has(w, kWritersClosed) && upgradeClear(w))
#ifdef PLANTED_WRITER_ENTERS_ON_WRITER
#define queuedWriterMayEnter(w) ((nobodyInside(w) && upgradeClear(w)) || writerInside(w))
#else
#define queuedWriterMayEnter(w) (nobodyInside(w) && upgradeClear(w))
#endif
/* An upgrader enters beside readers: no writer inside and the hold clear;
 * an arriving one also needs the queue open. A converting hold, queued as
 * a writer, enters once nobody is inside. (Planted: the hold ignored, so
 * two can be taken.) */
#ifdef PLANTED_UPGRADE_BESIDE_UPGRADE
#define upgradeFree(w) true
#else
#define upgradeFree(w) !has(w, kUpgradeHeld)
#endif
#ifdef PLANTED_UPGRADER_IGNORES_CLOSED
#define upgraderMayEnter(w) (!writerInside(w) && upgradeFree(w))
#else
#define upgraderMayEnter(w) (!writerInside(w) && !has(w, kWritersClosed) && upgradeFree(w))
#endif
#define queuedUpgraderMayEnter(w) (!writerInside(w) && upgradeFree(w))
#ifdef PLANTED_CONVERSION_NEVER_ENTERS
#define converterMayEnter(w) false
#else
#define converterMayEnter(w) nobodyInside(w)
#endif
/* What a caller of the writer's paths is: a writer, an upgrader taking the
 * hold, or an upgrade hold converting to the write side (queued). */
#define AS_WRITER    0
#define AS_UPGRADER  1
#define AS_CONVERTER 2
#define AS_FROM_READ 3   /* an upgrader that holds a read (try_unlock_shared_and_lock_upgrade_until) */
#define arrivalMayEnter(w, m) (m == AS_WRITER -> writerMayEnter(w) : upgraderMayEnter(w))
#define queuedMayEnter(w, m) \
    (m == AS_WRITER -> queuedWriterMayEnter(w) : \
     (m == AS_CONVERTER -> converterMayEnter(w) : queuedUpgraderMayEnter(w)))
#define writerWantsWaking(w) \
    (nobodyInside(w) && !has(w, kUpgradeHeld) && queuedWriters(w) != 0 && has(w, kWritersParked) && \
     !has(w, kWriterWoken))
#define readersWantWaking(w) (queuedReaders(w) != 0 && !readersHeldBack(w) && has(w, kReadersParked))
/* Why a reader sits out: a reader is queued, and readers are held back. */
#define readersSitOutBehind(w) (queuedReaders(w) != 0 && readersHeldBack(w))
/* The phase and the generation, where nobody can still read them
 * (withoutStaleFlips): no reader queued and none inside (a handed-over one
 * is counted inside until it has looked); no writer queued or outside. */
#ifdef PLANTED_PHASE_CLEARED_WHILE_READERS_QUEUED
#define phaseStale(w) (nobodyInside(w) || writerInside(w))
#else
#define phaseStale(w) (queuedReaders(w) == 0 && (nobodyInside(w) || writerInside(w)))
#endif
#ifdef PLANTED_GENERATION_CLEARED_WHILE_WRITERS_QUEUED
#define generationStale(w) (writersOutside(w) == 0)
#elif defined(PLANTED_OUTSIDE_LET_GO)
#define generationStale(w) false   /* the rule before the writers outside were counted: nor was the bit cleared */
#else
#define generationStale(w) (queuedWriters(w) == 0 && writersOutside(w) == 0)
#endif
#define staleFlips(w) ((phaseStale(w) -> kReaderPhase : 0) | (generationStale(w) -> kOutsideGeneration : 0))

/* The queue opens: the writers outside it join it in the same step, the
 * generation flipped, asking readers to yield unless a writer is inside.
 * (Planted: they are let go instead, to compete as newcomers.) */
#ifdef PLANTED_OUTSIDE_LET_GO
#define admitted_(w) (((w) & ~kWritersOutside) ^ kOutsideGeneration)
#define admittedWord(w) (writersOutside(w) == 0 -> (w) : admitted_(w))
#else
#define admitted_(w) ((((w) & ~kWritersOutside) + writersOutside(w) * kOneQueuedWriter) ^ kOutsideGeneration)
#define admittedWord(w) \
    (writersOutside(w) == 0 -> (w) : (writerInside(admitted_(w)) -> admitted_(w) : admitted_(w) | kReadersYield))
#endif
#define leaveWriterQueue_(w) (((w) - kOneQueuedWriter) & ~kWriterWoken)
#define leaveWriterQueue(w) \
    (queuedWriters(leaveWriterQueue_(w)) == 0 \
     -> admittedWord(leaveWriterQueue_(w) & ~(kReadersYield | kWritersClosed | kWritersParked)) : leaveWriterQueue_(w))
/* The word a queued writer sleeps on: parked, a wake-up it took spent, and
 * readers asked to yield (also while a writer is inside). */
#define sleepingWord(w) (((w) | kWritersParked | kReadersYield) & ~kWriterWoken)
/* An upgrader taking the hold raises no readers-yield for itself. */
#define upgraderSleepingWord(w) (((w) | kWritersParked) & ~kWriterWoken)
#ifdef PLANTED_CONVERSION_WITHOUT_YIELD
#define sleepingWordAs(w, m) (m != AS_WRITER -> upgraderSleepingWord(w) : sleepingWord(w))
#else
#define sleepingWordAs(w, m) (m == AS_UPGRADER || m == AS_FROM_READ -> upgraderSleepingWord(w) : sleepingWord(w))
#endif
#define enterFromWriterQueue(w) ((leaveWriterQueue(w) & ~kReadersYield) | kWriterInside)
#define leaveReaderQueue_(w) ((w) - kOneQueuedReader)
#define leaveReaderQueue(w) \
    (queuedReaders(leaveReaderQueue_(w)) == 0 \
     -> leaveReaderQueue_(w) & ~(kReadersParked | kReadersStarving) : leaveReaderQueue_(w))

/* The locks' words (NLOCKS of them, all in one slot of the wait table); a
 * process works on the word of its own lock. */
int lockword[NLOCKS];
#define word lockword[LOCK]

/* Ghosts. */
#define OUT    0   /* calling, or between calls */
#define QUEUED 1   /* counted in a queue of the word (a writer moved in from outside: before it knows) */
#define INSIDE 2   /* holds its side (a handed-over reader: before it knows) */
#define OUTSIDE 3  /* a writer counted outside a closed queue */
#define UPGRADE 4  /* an upgrader that holds the upgrade hold */
#define CONVERTING 5  /* one that holds it, queued as a writer to convert it */
byte where[NPROCS + 1];
/* Per writer: what it waits as in the writer's paths (AS_WRITER, ...). */
byte qmode[NPROCS + 1];
/* Per upgrader: in a call of lock_upgrade (try_lock_upgrade_for) that has
 * not yet returned. */
bit wants_upgrade[NPROCS + 1];
/* Per lock: upgrade holds (converting ones among them), and the pid of the
 * one converting to the write side (0: none). */
byte upgrade_held_[NLOCKS], converting_[NLOCKS];
#define upgrade_holds upgrade_held_[LOCK]
#define converting converting_[LOCK]
byte sleeping[NPROCS + 1];   /* the kind of sleeper it is in the kernel as (AWAKE: not there) */
/* Per lock, and named for the lock of the process that takes the step. */
byte readers_in[NLOCKS], writers_in[NLOCKS], readers_queued[NLOCKS], writers_queued[NLOCKS];
byte outside_writers_[NLOCKS];
/* Per lock: the writers that have read the generation as they counted
 * themselves outside and not yet seen it flip (or left). */
byte watchers_[NLOCKS];
byte owed[NLOCKS];        /* releases that still owe a wake-up */
#define readers_inside readers_in[LOCK]
#define writers_inside writers_in[LOCK]
#define queued_readers readers_queued[LOCK]
#define queued_writers writers_queued[LOCK]
#define outside_writers outside_writers_[LOCK]
#define watchers watchers_[LOCK]
#define in_flight owed[LOCK]
#define NONE 255
/* Per writer: how many writer entries may still come before its own, from
 * the moment the queue it waits in closed (NONE while it is not so bound). */
byte overtakes_left[NWRITERS];
/* Per lock: writer entries since the starving flag went up (NONE while it is
 * down). */
byte since_starving[NLOCKS];
#define writers_since_starving since_starving[LOCK]
#ifdef LIVENESS
/* The pid whose last step was a lost compare-and-swap (0: none). */
byte lost_by;
#define STEP lost_by = 0
#define LOST lost_by = _pid
#else
#define STEP skip
#define LOST skip
#endif

/* The wait table: the one slot that every lock of the model hashes to. Per
 * kind of sleeper, the count of sleepers (sleepers[kind]) and the count of
 * wake-ups, the futex word. A sleeper's ticket is a value of that count,
 * and the futex compares the count with it; so the model keeps, instead of
 * the count itself, per process the kind whose ticket it holds (ticket[p],
 * AWAKE for none) and whether a wake-up has added to that count since it
 * took the ticket (moved[p]). (The 32-bit count would have to wrap round
 * all the way between a ticket and its sleep to tell the two apart.) */
byte sleepers[SITTING_READER + 1];
byte ticket[NPROCS + 1];
bit moved[NPROCS + 1];
/* Per reader: a writer's plain release freed it while it sat out (counted
 * or asleep), and owes it no wake-up: it sleeps out its period (cleared when
 * it leaves the slot). */
bit left_to_period[NPROCS + 1];

#define counts_match \
    (((writers_inside == 0 && readersInside(word) == readers_inside) || \
      (writers_inside == 1 && readers_inside == 0 && writerInside(word))) && \
     queuedReaders(word) == queued_readers && queuedWriters(word) == queued_writers && \
     writersOutside(word) == outside_writers)
#define within_limits \
    ((writers_inside == 1 || readers_inside <= kMaxReaders) && \
     queued_readers <= kMaxQueuedReaders && queued_writers <= kMaxQueuedWriters && \
     outside_writers <= kMaxWritersOutside)
/* The upgrade hold: the word's bit, one at most, never beside a writer;
 * while one converts, nobody else enters (the readers inside are all it
 * waits for). */
#define upgrade_exclusive \
    (upgrade_holds <= 1 && (upgrade_holds == 0 || writers_inside == 0) && \
     (has(word, kUpgradeHeld) == (upgrade_holds == 1)))
/* A word at rest is 0, or keeps the phase alone (the readers of a hand-over
 * were the last inside, and no writer has entered since); a writer alone
 * inside, nobody queued or outside, finds the word the writer mark and
 * nothing else, so that its release is the one swap to 0. (A writer that
 * watches the generation is queued or outside, but where planted faults let
 * it go uncounted.) */
#define rests_clean \
    (watchers > 0 || \
     ((readers_inside + writers_inside + queued_readers + queued_writers + outside_writers + upgrade_holds > 0 || \
       (word & ~kReaderPhase) == 0) && \
      (writers_inside == 0 || queued_readers + queued_writers + outside_writers > 0 || word == kWriterInside)))
/* A flag lasts only while some waiter of its queue is there. */
#define flags_owned \
    ((queued_readers > 0 || !has(word, kReadersParked | kReadersStarving)) && \
     (queued_writers > 0 || !has(word, kReadersYield | kWritersClosed | kWritersParked | kWriterWoken)) && \
     (outside_writers == 0 || has(word, kWritersClosed)) && \
     (watchers > 0 || !has(word, kOutsideGeneration)))

/* A wake-up is lost when a sleeper could go on and no release of its lock
 * still owes a wake-up: nobody would wake it (only a time-out could). A
 * sleeper is one in the kernel; one that holds a ticket but is not there
 * yet finds the count moved, or its last look finds the word changed. */
#define asleep(p, kind) (sleeping[p] == kind)
#define on(p, L) (lock_of(p) == L)
#define reader_could_go(p, L) \
    (on(p, L) && asleep(p, QUEUED_READER) && (where[p] == INSIDE || !readersHeldBack(lockword[L])))
#if NREADERS == 1
#define a_reader_could_go(L) reader_could_go(1, L)
#elif NREADERS == 2
#define a_reader_could_go(L) (reader_could_go(1, L) || reader_could_go(2, L))
#elif NREADERS == 3
#define a_reader_could_go(L) (reader_could_go(1, L) || reader_could_go(2, L) || reader_could_go(3, L))
#elif NREADERS == 4
#define a_reader_could_go(L) \
    (reader_could_go(1, L) || reader_could_go(2, L) || reader_could_go(3, L) || reader_could_go(4, L))
#endif
#define writer_asleep(p, L, kind) (on(p, L) && asleep(p, kind))
/* A writer outside a closed queue could go once the opening has moved it in
 * (or, planted, let it go): it is no longer counted outside. */
#define closed_out_could_go(p, L) (writer_asleep(p, L, CLOSED_OUT) && where[p] != OUTSIDE)
/* A queued writer asleep that could enter: a writer once nobody is inside
 * and the upgrade hold is clear; a converting hold once nobody is inside; an
 * upgrader once no writer is inside and the hold is clear, unless readers
 * are inside with the writers parked (the last of them out wakes it). */
#define queued_could_go(p, L) \
    (writer_asleep(p, L, QUEUED_WRITER) && \
     (qmode[p] == AS_CONVERTER -> nobodyInside(lockword[L]) : \
      (qmode[p] == AS_FROM_READ -> (!writerInside(lockword[L]) && !has(lockword[L], kUpgradeHeld)) : \
      (qmode[p] == AS_UPGRADER -> \
       (!writerInside(lockword[L]) && !has(lockword[L], kUpgradeHeld) && \
        !(readersInside(lockword[L]) > 0 && has(lockword[L], kWritersParked))) : \
       (nobodyInside(lockword[L]) && !has(lockword[L], kUpgradeHeld))))))
#if NWRITERS == 1
#define writers_asleep_in_queue(L) writer_asleep(W0, L, QUEUED_WRITER)
#define a_writer_closed_out(L) closed_out_could_go(W0, L)
#define a_queued_writer_could_go(L) queued_could_go(W0, L)
#else
#define writers_asleep_in_queue(L) (writer_asleep(W0, L, QUEUED_WRITER) + writer_asleep(W1, L, QUEUED_WRITER))
#define a_writer_closed_out(L) (closed_out_could_go(W0, L) || closed_out_could_go(W1, L))
#define a_queued_writer_could_go(L) (queued_could_go(W0, L) || queued_could_go(W1, L))
#endif
/* Queued readers that nothing holds back wake a writer themselves: the last
 * of them to leave, or one that gives up. */
#define no_lost_writer_wakeup(L) \
    (owed[L] > 0 || \
     !(a_queued_writer_could_go(L) && writers_queued[L] > 0 && \
       writers_asleep_in_queue(L) == writers_queued[L] && \
       (readers_queued[L] == 0 || readersHeldBack(lockword[L]))))
#define no_lost_reader_wakeup(L) (owed[L] > 0 || !a_reader_could_go(L))
#define no_lost_closed_out_wakeup(L) (owed[L] > 0 || !a_writer_closed_out(L))
/* A reader sitting out could go once no reader of its lock is queued, or
 * none is held back. */
#define sitter_could_go(p, L) \
    (on(p, L) && asleep(p, SITTING_READER) && !left_to_period[p] && !readersSitOutBehind(lockword[L]))
#if NREADERS == 1
#define a_sitter_could_go(L) sitter_could_go(1, L)
#elif NREADERS == 2
#define a_sitter_could_go(L) (sitter_could_go(1, L) || sitter_could_go(2, L))
#elif NREADERS == 3
#define a_sitter_could_go(L) (sitter_could_go(1, L) || sitter_could_go(2, L) || sitter_could_go(3, L))
#elif NREADERS == 4
#define a_sitter_could_go(L) \
    (sitter_could_go(1, L) || sitter_could_go(2, L) || sitter_could_go(3, L) || sitter_could_go(4, L))
#endif
#define no_lost_sitter_wakeup(L) (owed[L] > 0 || !a_sitter_could_go(L))

inline no_lost_wakeup(L) {
    assert(no_lost_writer_wakeup(L));
    assert(no_lost_reader_wakeup(L));
    assert(no_lost_closed_out_wakeup(L));
    assert(no_lost_sitter_wakeup(L))
}

inline check_word() {
    assert(counts_match);
    assert(within_limits);
    assert(flags_owned);
    assert(upgrade_exclusive);
    assert(rests_clean);
    no_lost_wakeup(0);
#if NLOCKS == 2
    no_lost_wakeup(1);
#endif
}

/* ---- ghost updates, inside the step that enters or leaves ----
 * Written without branches, so that every statement here is reached
 * wherever the code that calls it is. */

/* Every queued writer of the lock bound by a closed queue sees one more
 * writer in. */
#define overtaken(k) \
    assert(overtakes_left[k] == NONE || k == _pid - W0 || !on(W0 + k, LOCK) || overtakes_left[k] > 0); \
    overtakes_left[k] = (overtakes_left[k] != NONE && k != _pid - W0 && on(W0 + k, LOCK) -> \
                         overtakes_left[k] - 1 : overtakes_left[k])

/* An entry that excludes writers (a writer's, or an upgrade hold's) while
 * no hold converts: each counts against the bound of the queued writers. */
inline count_exclusive_entry() {
    /* nobody gets in while a hold converts (planted: the converter itself,
     * which let its hold go and takes the write side as any writer) */
    assert(converting == 0 || converting == _pid);
    converting = (converting == _pid -> 0 : converting);
    overtaken(0);
#if NWRITERS == 2
    overtaken(1);
#endif
    overtakes_left[_pid - W0] = NONE
}

/* A writer inside (a converted upgrade hold too): the next writer to leave
 * after the flag went up hands over. */
inline count_writer_side() {
    writers_since_starving = (writers_since_starving != NONE -> writers_since_starving + 1 : NONE);
    assert(writers_since_starving == NONE || writers_since_starving <= 1)
}

inline count_writer_entry() {
    count_exclusive_entry();
    count_writer_side()
}

inline writer_in() {
    writers_inside++;
    where[_pid] = INSIDE;
    count_writer_entry()
}

inline upgrade_in() {
    upgrade_holds++;
    where[_pid] = UPGRADE;
    wants_upgrade[_pid] = 0;
    count_exclusive_entry()
}

/* The upgrade hold converted to the write side, in one swap (from the queue,
 * or at once with nobody inside). */
inline converted_in() {
    upgrade_holds--;
    writers_inside++;
    where[_pid] = INSIDE;
    converting = 0;   /* the conversion is in */
    mode = AS_WRITER; qmode[_pid] = AS_WRITER;
    count_writer_side()
}

inline writer_in_from_queue() {
    queued_writers--;
    writer_in()
}

inline reader_in() {
    assert(converting == 0);   /* a converting hold waits for the readers inside only */
    readers_inside++;
    where[_pid] = INSIDE
}

inline reader_out_of_queue() {
    queued_readers--;
    writers_since_starving = (queued_readers == 0 -> NONE : writers_since_starving)
}

/* The queue just opened (closed in `seen`, open in the word): the writers
 * outside it are in it now (planted: let go, as newcomers). */
#define queue_opened (has(seen, kWritersClosed) && !has(word, kWritersClosed))
#ifdef PLANTED_OUTSIDE_LET_GO
#define MOVED_TO OUT
#define MOVED_COUNT 0
#else
#define MOVED_TO QUEUED
#define MOVED_COUNT 1
#endif
#define moved_in(k) \
    where[W0 + k] = (queue_opened && where[W0 + k] == OUTSIDE && on(W0 + k, LOCK) -> MOVED_TO : where[W0 + k])

inline outside_writers_moved() {
    moved_in(0);
#if NWRITERS == 2
    moved_in(1);
#endif
    queued_writers = queued_writers + (queue_opened -> outside_writers * MOVED_COUNT : 0);
    outside_writers = (queue_opened -> 0 : outside_writers)
}

/* The queue just closed: each writer in it waits for at most the others. */
#define bound_by_closing(k) \
    overtakes_left[k] = (where[W0 + k] == QUEUED && on(W0 + k, LOCK) -> queued_writers - 1 : overtakes_left[k])

inline queue_closed() {
    bound_by_closing(0);
#if NWRITERS == 2
    bound_by_closing(1)
#endif
}

/* A hand-over: every queued reader is inside at once. */
inline readers_handed_over() {
    j = 1;
    do
    :: j <= NREADERS -> where[j] = (where[j] == QUEUED && on(j, LOCK) -> INSIDE : where[j]); j++
    :: else -> break
    od;
    j = 0;
    assert(converting == 0);
    readers_inside = readers_inside + queued_readers;
    queued_readers = 0;
    writers_since_starving = NONE
}

/* Every process's entry and exit is reached (one branch per process, so that
 * the unreached-code report names a process that never got there). */
inline reader_leaves_marker() {
    if
    :: _pid == 1 -> skip
#if NREADERS >= 2
    :: _pid == 2 -> skip
#endif
#if NREADERS >= 3
    :: _pid == 3 -> skip
#endif
#if NREADERS >= 4
    :: _pid == 4 -> skip
#endif
    fi;
#if RPL >= 2
    if
    :: readers_inside >= 2 -> skip   /* two readers inside at once */
    :: else
    fi
#else
    skip
#endif
}

inline writer_leaves_marker() {
    if
    :: _pid == W0 -> skip
#if NWRITERS == 2
    :: _pid == W1 -> skip
#endif
    fi
}

/* ---- the wait table and the futex ---- */

/* Sleeper's constructor: counted among the slot's sleepers of its kind, and
 * then its ticket, a load of the kind's count of wake-ups. */
inline sleeper_counts_itself(kind) {
    atomic { STEP; sleepers[kind]++ }
    atomic { STEP; ticket[_pid] = kind; moved[_pid] = 0 }
}
/* Its destructor. */
#define sleeper_leaves(kind) sleepers[kind]--; ticket[_pid] = AWAKE; moved[_pid] = 0; left_to_period[_pid] = 0
inline sleeper_gone(kind) {
    atomic { STEP; sleeper_leaves(kind) }
}

#ifdef PLANTED_SLEEP_IGNORES_EXPECTED
#define ticket_current true
#else
#define ticket_current (!moved[_pid])
#endif

/* The platform's wait (the futex's comparison): it sleeps only while the count of wake-ups is
 * still its ticket, else returns at once. Its ticket is spent then: nothing
 * reads ticket[_pid] and moved[_pid] again before the Sleeper leaves, so they
 * are cleared here (and seen is dead until the load after the sleep). */
#define ticket_spent ticket[_pid] = AWAKE; moved[_pid] = 0; seen = 0
inline futex_wait(kind) {
    atomic {
        STEP;
        if
        :: ticket_current -> sleeping[_pid] = kind; ticket_spent; check_word()
        :: else -> ticket_spent   /* returns at once */
        fi
    }
}

/* Waiting::sleep and the Sleeper's destructor after it: the ways a sleep
 * ends. A waiter woken by a release (or never asleep), or by its time-out: at
 * the patience (while it has patience left) or at the caller's deadline (a
 * timed caller only). The load of the word comes after. */
#define woken_up(kind) \
    :: atomic { sleeping[_pid] == AWAKE -> STEP; spins = 0; sleeper_leaves(kind) }
#define patience_time_out(kind) \
    :: atomic { sleeping[_pid] == kind && !out_of_patience -> \
                sleeping[_pid] = AWAKE; ticks = 0; STEP; spins = 0; sleeper_leaves(kind) }
#define deadline_time_out(kind) \
    :: atomic { sleeping[_pid] == kind && timed -> \
                sleeping[_pid] = AWAKE; deadline_passed = 1; STEP; spins = 0; sleeper_leaves(kind) }
#ifdef SPURIOUS
#define for_no_reason(kind) \
    :: atomic { sleeping[_pid] == kind -> sleeping[_pid] = AWAKE; STEP; spins = 0; sleeper_leaves(kind) }
#else
#define for_no_reason(kind)
#endif

inline sleepAsQueuedReader() {
    futex_wait(QUEUED_READER);
    if
    woken_up(QUEUED_READER)
#if PATIENCE_TICKS > 0
    patience_time_out(QUEUED_READER)
#endif
#if TIMED_READERS > 0
    deadline_time_out(QUEUED_READER)
#endif
    for_no_reason(QUEUED_READER)
    fi
}

inline sleepAsQueuedWriter() {
    futex_wait(QUEUED_WRITER);
    if
    woken_up(QUEUED_WRITER)
#if PATIENCE_TICKS > 0
    patience_time_out(QUEUED_WRITER)
#endif
#if TIMED_WRITERS > 0
    deadline_time_out(QUEUED_WRITER)
#endif
    for_no_reason(QUEUED_WRITER)
    fi
}

/* A reader sitting out: its sleep always has an end, the period. */
#define period_time_out(kind) \
    :: atomic { sleeping[_pid] == kind -> sleeping[_pid] = AWAKE; STEP; sleeper_leaves(kind) }
#if SITTERS
inline sleepSittingOut() {
    futex_wait(SITTING_READER);
    if
    :: atomic { sleeping[_pid] == AWAKE -> STEP; sleeper_leaves(SITTING_READER) }
    period_time_out(SITTING_READER)
#if TIMED_READERS > 0
    :: atomic { sleeping[_pid] == SITTING_READER && timed ->
                sleeping[_pid] = AWAKE; deadline_passed = 1; STEP; sleeper_leaves(SITTING_READER) }
#endif
    fi
}
#endif

/* A writer outside a closed queue sleeps with no patience. */
inline sleepClosedOut() {
    futex_wait(CLOSED_OUT);
    if
    woken_up(CLOSED_OUT)
#if TIMED_WRITERS > 0
    deadline_time_out(CLOSED_OUT)
#endif
    for_no_reason(CLOSED_OUT)
    fi
}

/* The count of wake-ups of a kind goes up: every ticket of that kind held
 * now is behind it. */
inline wakeups_counted(woken_kind) {
    j = 1;
    do
    :: j <= NPROCS -> moved[j] = (ticket[j] == woken_kind -> 1 : moved[j]); j++
    :: else -> break
    od;
    j = 0
}

/* The platform's wakeAll (FUTEX_WAKE of every sleeper): every sleeper of the kind in the slot, of whichever lock. */
inline futex_wake_all(woken_kind) {
    j = 1;
    do
    :: j <= NPROCS -> sleeping[j] = (sleeping[j] == woken_kind -> AWAKE : sleeping[j]); j++
    :: else -> break
    od;
    j = 0
}

/* FUTEX_WAKE with a count of 1: exactly one sleeper of the kind, if there is
 * one, whichever the kernel picks (of either lock). */
inline futex_wake_one(woken_kind) {
    j = 1;
    do
    :: j <= NPROCS && sleeping[j] == woken_kind -> sleeping[j] = AWAKE; break
    :: j <= NPROCS -> j++
    :: else -> break
    od;
    if
    :: j > NPROCS ->   /* passed every one over: the first */
       j = 1;
       do
       :: j <= NPROCS && sleeping[j] == woken_kind -> sleeping[j] = AWAKE; break
       :: j <= NPROCS && sleeping[j] != woken_kind -> j++
       :: else -> break
       od
    :: else
    fi;
    j = 0
}

/* wakeAll(slot, kind), called with `owing` set: the fence, then the look at
 * the count of sleepers (SPIN's steps are sequentially consistent, so the
 * fence is no step of its own; see the top of this file); with none, nothing is owed
 * any more. Else the count of wake-ups goes up and the kernel wakes. */
inline wakeAll(kind, owing) {
    atomic {
        STEP;
        if
        :: sleepers[kind] == 0 -> owing = 0; in_flight--; check_word()
        :: else
        fi
    }
    if
    :: owing ->
       atomic { STEP; wakeups_counted(kind) };
       atomic {
           STEP;
#ifdef PLANTED_WAKE_ONE
           futex_wake_one(kind);
#else
           futex_wake_all(kind);
#endif
           owing = 0; in_flight--; check_word()
       }
    :: else
    fi
}

/* A release owes the wake-ups its swap made necessary; in_flight counts
 * those not yet made. */
inline owes(closed, readers, writer, sitters) {
    wake_closed = closed;
    wake_readers = readers;
    wake_writer = writer;
    wake_sitters = sitters;
    in_flight = in_flight + wake_closed + wake_readers + wake_writer + wake_sitters
}
/* wakeSittersIfFreed: a change from `seen` to the word that ends the reason
 * readers sit out (where they can). */
#if SITTERS
#define sitters_freed (readersSitOutBehind(seen) && !readersSitOutBehind(word))
#else
#define sitters_freed false
#endif

/* The wake-ups, each where the C++ code makes it. */
inline openWriterQueue() {
    if
#if WPL > 1
    :: wake_closed -> wakeAll(CLOSED_OUT, wake_closed)
#else
    :: wake_closed ->   /* a lone writer of its lock: nobody waits outside its queue */
       atomic { STEP; assert(sleepers[CLOSED_OUT] == 0); wake_closed = 0; in_flight--; check_word() }
#endif
    :: else
    fi
}

inline wakeQueuedReaders() {
    if
    :: wake_readers -> wakeAll(QUEUED_READER, wake_readers)
    :: else
    fi
}

inline wakeQueuedWriters() {
    if
    :: wake_writer -> wakeAll(QUEUED_WRITER, wake_writer)
    :: else
    fi
}

inline wakeSittingReaders() {
    if
    :: wake_sitters -> wakeAll(SITTING_READER, wake_sitters)
    :: else
    fi
}

/* ---- time ---- */

/* The caller's deadline has passed (or passes now): only for timed calls. */
#define deadline_may_pass timed
/* The answer of patienceJustRanOut(): true any time while the waiter has
 * patience left; false at most `ticks` more times. */
#define patience_may_run_out (!out_of_patience)
#define patience_may_hold    (out_of_patience || ticks > 0)

inline patience_held() {
    if
    :: !out_of_patience -> ticks--
    :: else
    fi
}

inline call_over() {
    seen = 0; spins = 0; ticks = 0; out_of_patience = 0; deadline_passed = 0; entitled = 0
}

/* The processes of lock 1 take their side once. */
#if NLOCKS == 2
inline once_on_lock_1() {
    if
    :: on(_pid, 1) -> goto done
    :: else
    fi
}
#endif

/* withoutStaleFlips, applied to the word a step has just written. */
inline clear_stale_flips() {
    word = word & ~staleFlips(word)
}
/* A writer that enters from outside the queue (planted: it keeps the flips,
 * as the header did before). */
#ifdef PLANTED_ENTRY_KEEPS_PHASE
#define entry_clears_stale_flips skip
#else
#define entry_clears_stale_flips clear_stale_flips()
#endif

/* ---- the writer's side ---- */

#ifdef PLANTED_UPGRADE_ENTRY_FORGETS_READERS
#define RELEASE_SITTERS_ON_ENTRY false
#else
#define RELEASE_SITTERS_ON_ENTRY sitters_freed
#endif

inline tryEnterAsWriter() {
    /* Free: the common case, one swap from 0. */
    atomic {
        STEP;
        if
        :: word == 0 -> word = kWriterInside; writer_in(); check_word(); goto writing
        :: else -> seen = word
        fi
    }
    do
    :: writerMayEnter(seen) ->
       atomic {
           STEP;
           if
           :: word == seen -> word = seen | kWriterInside; entry_clears_stale_flips; writer_in(); check_word(); seen = 0; goto writing
           :: else -> seen = word; LOST
           fi
       }
    :: !writerMayEnter(seen) -> seen = 0; goto acquiring   /* acquire loads again (one step with the test) */
    od
}

inline acquireExclusive() {
    atomic { STEP; seen = word }
acquire_loop:
    do
    :: arrivalMayEnter(seen, mode) ->
       atomic {
           STEP;
           if
#if UPGRADER_WAITS
           :: word == seen && mode == AS_UPGRADER ->
              word = seen | kUpgradeHeld; upgrade_in(); check_word(); call_over(); goto upgraded
#endif
#ifdef FROM_READ_WAITS
           /* from a read: the reader out as the hold goes in */
           :: word == seen && mode == AS_FROM_READ ->
              word = (seen | kUpgradeHeld) - kOneReader; readers_inside--; upgrade_in(); check_word(); call_over();
              goto upgraded
#endif
#if PLAIN_WRITERS || defined(PLANTED_UPGRADE_RELEASES_FIRST)
           :: word == seen && mode == AS_WRITER ->
              word = seen | kWriterInside; entry_clears_stale_flips; writer_in(); check_word(); call_over(); goto writing
#endif
           :: else -> seen = word; LOST
           fi
       }
#if TIMED_WRITERS > 0
    :: !arrivalMayEnter(seen, mode) && deadline_may_pass -> goto gave_up   /* deadline.passed() */
#endif
#if WPL > 1
    /* Counted outside the closed queue: its opening moves the writer in.
     * (At the limit of writers outside it would sleep, uncounted, until the
     * next opening; with two writers one is queued while the other is
     * outside, so that branch is left out: within_limits checks that the
     * count stays at 1.) */
    :: !arrivalMayEnter(seen, mode) && !deadline_passed && has(seen, kWritersClosed) ->
       atomic {
           STEP;
           if
           :: word == seen ->
              word = seen + kOneWriterOutside; outside_writers++; watchers++; watching = 1; where[_pid] = OUTSIDE;
              check_word();
              generation = generationOf(seen); seen = 0; spins = 0; entitled = 0; goto outside
           :: else -> seen = word; LOST
           fi
       }
#endif
#ifdef SMALL_LIMITS
    :: !arrivalMayEnter(seen, mode) && !deadline_passed && !has(seen, kWritersClosed) &&
       queuedWriters(seen) == kMaxQueuedWriters ->
       seen = 0; atomic { STEP; seen = word }   /* waitForRoom(): yield, load; at a limit */
#endif
#if RPL + WPL > 2
    /* Another waiter, of either kind, is queued already: restriction.sitsOut()
     * answers true until the writer is entitled, Restriction::sitOut sleeps
     * a period that no release ends (a delay), and the writer looks again. */
    :: !arrivalMayEnter(seen, mode) && !deadline_passed && !has(seen, kWritersClosed) &&
       queuedWriters(seen) < kMaxQueuedWriters && (seen & (kQueuedWriters | kQueuedReaders)) != 0 && !entitled ->
       entitled = 1; seen = 0;   /* sat out once: entitled by the time it is back */
#if TIMED_WRITERS > 0
       if
       :: deadline_may_pass -> goto gave_up   /* the deadline passed while it sat out */
       :: true
       fi;
#endif
       atomic { STEP; seen = word }
#endif
    /* Queues: nobody else queued, or sitsOut() answered false (entitled from
     * then on). */
    :: !arrivalMayEnter(seen, mode) && !deadline_passed && !has(seen, kWritersClosed) &&
       queuedWriters(seen) < kMaxQueuedWriters ->
       atomic {
           STEP;
           entitled = entitled || (seen & (kQueuedWriters | kQueuedReaders)) != 0;
           if
           :: word == seen ->   /* readers inside: ask new ones to wait behind us from now on */
              word = (seen + kOneQueuedWriter) | (writerInside(seen) || mode != AS_WRITER -> 0 : kReadersYield);
              queued_writers++; where[_pid] = QUEUED; check_word();
              seen = 0; spins = 0; entitled = 0; ticks = (timed -> TIMED_PATIENCE_TICKS : PATIENCE_TICKS); goto queued
           :: else -> seen = word; LOST
           fi
       }
    od
}

#define writer_waits (!queuedMayEnter(seen, mode) && spins == SPINS)
inline waitAsQueuedWriter() {
#if WPL > 1
atomic {
    STEP;
    if
    :: watching -> stop_watching(); watching = 0; check_word()   /* moved in from outside */
    :: else
    fi;
    seen = word
}
#else
atomic { STEP; seen = word }
#endif
queued_loop:
    do
    :: queuedMayEnter(seen, mode) ->
       atomic {
           STEP;
           if
#if PLAIN_WRITERS || defined(PLANTED_UPGRADE_RELEASES_FIRST)
           :: word == seen && mode == AS_WRITER ->
              word = enterFromWriterQueue(seen); clear_stale_flips(); writer_in_from_queue(); outside_writers_moved();
              owes(has(seen, kWritersClosed) && !has(word, kWritersClosed), false, false, false);
              check_word(); call_over(); goto entering
#endif
#if UPGRADER_WAITS
           /* An upgrader: out of the queue, the hold taken, beside readers.
            * Leaving the queue empty, it lets go the readers the queue held
            * back, as a writer that gives up does. (Planted: it wakes none.) */
           :: word == seen && mode == AS_UPGRADER ->
              word = leaveWriterQueue(seen) | kUpgradeHeld; clear_stale_flips(); queued_writers--; upgrade_in();
#ifndef PLANTED_UPGRADE_ENTRY_FORGETS_READERS
              word = (readersWantWaking(word) -> word & ~kReadersParked : word);
#endif
              outside_writers_moved();
              owes(has(seen, kWritersClosed) && !has(word, kWritersClosed),
                   has(seen, kReadersParked) && !has(word, kReadersParked), false, RELEASE_SITTERS_ON_ENTRY);
              check_word(); call_over(); goto entering
#endif
#if UPGRADERS > 0
#ifdef FROM_READ_WAITS
           :: word == seen && mode == AS_FROM_READ ->
              word = leaveWriterQueue(seen) | kUpgradeHeld; clear_stale_flips(); word = word - kOneReader;
              queued_writers--; readers_inside--; upgrade_in();
              word = (readersWantWaking(word) -> word & ~kReadersParked : word);
              outside_writers_moved();
              owes(has(seen, kWritersClosed) && !has(word, kWritersClosed),
                   has(seen, kReadersParked) && !has(word, kReadersParked), false, RELEASE_SITTERS_ON_ENTRY);
              check_word(); call_over(); goto entering
#endif
           /* A converting hold: the hold cleared and the writer mark set, in one swap. */
           :: word == seen && mode == AS_CONVERTER ->
              word = enterFromWriterQueue(seen) & ~kUpgradeHeld; clear_stale_flips(); queued_writers--; converted_in();
              outside_writers_moved();
              owes(has(seen, kWritersClosed) && !has(word, kWritersClosed), false, false, false);
              check_word(); call_over(); goto entering
#endif
           :: else -> seen = word; LOST
           fi
       }
#if SPINS > 0
    :: !queuedMayEnter(seen, mode) && spins < SPINS -> seen = 0; atomic { STEP; spins++; seen = word }
#endif
    /* Spun in vain: waiting's checks of the time. Each answer is one step
     * with the tests of `seen` that lead to it, all local. */
#if TIMED_WRITERS > 0
    :: atomic { writer_waits && deadline_may_pass -> call_over(); goto giving_up }   /* waiting.deadlinePassed() */
#endif
    :: atomic {   /* waiting.patienceJustRanOut() */
           writer_waits && !deadline_passed && patience_may_run_out ->
           out_of_patience = 1; ticks = 0   /* ticks is dead from now on */
       };
       /* seen = closeWriterQueue(seen) */
       do
       :: !has(seen, kWritersClosed) ->
          atomic {
              STEP;
              if
              :: word == seen ->
                 word = seen | kWritersClosed; seen = word; queue_closed(); check_word(); break
              :: else -> seen = word; LOST
              fi
          }
       :: else -> break
       od
    :: atomic { writer_waits && !deadline_passed && patience_may_hold -> patience_held() };
       /* Readers are asked to let us in next, also when a writer is inside.
        * Counted and holding a ticket, the last look at the word:
        * lastLookBeforeSleep(seen, sleeping), a swap or a load (the test of
        * `seen` that picks one is in its step). */
#ifndef PLANTED_COUNTED_AFTER_LAST_LOOK
       sleeper_counts_itself(QUEUED_WRITER);
#define WRITER_LOOKED_IN_VAIN writer_looked_in_vain
#else
#define WRITER_LOOKED_IN_VAIN queued_loop   /* not counted yet */
#endif
       if
       :: atomic {
              sleepingWordAs(seen, mode) != seen ->
              STEP;
              if
              :: word == seen -> word = sleepingWordAs(seen, mode); check_word(); seen = 0
              :: else -> seen = word; LOST; goto WRITER_LOOKED_IN_VAIN
              fi
          }
       :: atomic {
              sleepingWordAs(seen, mode) == seen ->
              STEP;
              if
              :: word == seen -> seen = 0
              :: else -> seen = word; LOST; goto WRITER_LOOKED_IN_VAIN
              fi
          }
       fi;
#ifdef PLANTED_COUNTED_AFTER_LAST_LOOK
       sleeper_counts_itself(QUEUED_WRITER);
#endif
       sleepAsQueuedWriter();
       atomic { STEP; seen = word }
    od;
writer_looked_in_vain:   /* the word changed: the Sleeper leaves, and the loop goes on */
    sleeper_gone(QUEUED_WRITER);
    goto queued_loop;
entering:
    openWriterQueue();   /* if the queue opened */
#if UPGRADER_WAITS
    wakeQueuedReaders();   /* an upgrader that let queued readers go */
#if SITTERS
    wakeSittingReaders();
#endif
    if
    :: mode == AS_UPGRADER || mode == AS_FROM_READ -> goto upgraded
    :: else
    fi;
#endif
    goto writing;
#if TIMED_WRITERS > 0
giving_up:
    giveUpAsQueuedWriter();
#if TIMED_UPGRADER
    if
    :: mode == AS_CONVERTER -> mode = AS_UPGRADER; goto upgraded   /* try_unlock_upgrade_and_lock_for: false */
#if WRITER_GIVES_UP
    :: else
#endif
    fi;
#endif
#if WRITER_GIVES_UP
    goto gave_up
#endif
#endif
}

/* The generation is read only by the writers outside that watch it; with
 * none left, the model clears it (see the top of this file). */
inline stop_watching() {
    watchers--;
    word = (watchers == 0 -> word & ~kOutsideGeneration : word)
}

/* Waits outside the closed queue until its opening has moved this writer
 * into it (the generation has flipped), then waits as a queued writer.
 * Whoever opens the queue wakes every sleeper of this kind. */
inline waitOutsideWriterQueue() {
    /* Of the word, this loop reads only the generation: its loads keep that
     * bit alone (the rest is dead). */
    atomic { STEP; seen = word & kOutsideGeneration }
    do
    :: generationOf(seen) != generation ->   /* moved in: queued, its patience from now */
#ifdef PLANTED_OUTSIDE_LET_GO
       atomic { STEP; stop_watching(); watching = 0; check_word(); seen = 0 };
       generation = 0; spins = 0; goto acquiring   /* let go: a newcomer again */
#else
       /* it stops watching in its next step, the first load as a queued writer */
       seen = 0; generation = 0; spins = 0; ticks = (timed -> TIMED_PATIENCE_TICKS : PATIENCE_TICKS); goto queued
#endif
#if TIMED_WRITERS > 0
    :: generationOf(seen) == generation && deadline_may_pass ->   /* deadline.passed() */
       deadline_passed = 1;
       /* leaveOutside(generation) */
       atomic { STEP; seen = word };
       do
       :: generationOf(seen) == generation ->
          atomic {
              STEP;
              if
              :: word == seen ->
                 word = seen - kOneWriterOutside; outside_writers--; where[_pid] = (mode == AS_FROM_READ -> INSIDE : OUT);
                 wants_upgrade[_pid] = 0;
                 stop_watching(); watching = 0;
                 check_word();   /* the count it had added is gone */
                 generation = 0; call_over(); goto gave_up
              :: else -> seen = word; LOST
              fi
          }
       :: else -> seen = 0; atomic { STEP; seen = word & kOutsideGeneration }; break   /* moved in meanwhile: queued */
       od
#endif
#if SPINS > 0
    :: generationOf(seen) == generation && !deadline_passed && spins < SPINS ->
       seen = 0; atomic { STEP; spins++; seen = word & kOutsideGeneration }   /* Platform::pause(), load */
#endif
    :: generationOf(seen) == generation && !deadline_passed && spins == SPINS ->
       sleeper_counts_itself(CLOSED_OUT);
       /* The last look before the sleep: a load of the word, of which only
        * the generation is read (seen stays 0). */
       if
       :: atomic { generationOf(word) == generation -> STEP }; sleepClosedOut()
       :: atomic { generationOf(word) != generation -> STEP; spins = 0 };
          atomic { STEP; sleeper_leaves(CLOSED_OUT) }
       fi;
       atomic { STEP; seen = word & kOutsideGeneration }
    od
}

/* A timed-out writer leaves the queue and lets go what it held back. */
inline giveUpAsQueuedWriter() {
    atomic { STEP; seen = word }
    do
    :: atomic {
           STEP;
           if
           :: word == seen ->
#ifdef PLANTED_GIVE_UP_STAYS_QUEUED
              word = seen;
#else
              word = leaveWriterQueue(seen); clear_stale_flips();
#endif
              if
              :: readersWantWaking(word) -> word = word & ~kReadersParked
              :: else
              fi;
#ifndef PLANTED_TIMED_WRITER_FORGETS_WRITERS
              if
              :: writerWantsWaking(word) -> word = word | kWriterWoken
              :: else
              fi;
#endif
              queued_writers--; overtakes_left[_pid - W0] = NONE; outside_writers_moved();
              /* a converting hold that times out keeps the hold */
              where[_pid] = (mode == AS_CONVERTER -> UPGRADE : (mode == AS_FROM_READ -> INSIDE : OUT));
              wants_upgrade[_pid] = 0;
              converting = (mode == AS_CONVERTER -> 0 : converting);
              owes(has(seen, kWritersClosed) && !has(word, kWritersClosed),
                   has(seen, kReadersParked) && !has(word, kReadersParked),
                   has(word, kWriterWoken), sitters_freed);
              check_word();   /* the counts it had added are gone */
              call_over(); break
           :: else -> seen = word; LOST
           fi
       }
    od;
    openWriterQueue();
    wakeQueuedReaders();
#if SITTERS
    wakeSittingReaders();
#endif
#if WPL > 1 && !defined(PLANTED_TIMED_WRITER_FORGETS_WRITERS)
    wakeQueuedWriters()
#else
    assert(!wake_writer)   /* with one writer, it was the only one queued */
#endif
}

inline writerLeaves() {
    /* word = writerLeaves(seen) */
#ifdef PLANTED_NO_HAND_OVER
    if
    :: false ->
#else
    if
    :: has(seen, kReadersStarving) && queuedReaders(seen) != 0 ->
#endif
       word = ((seen & ~(kReadersInside | kQueuedReaders | kReadersParked | kReadersStarving)) ^ kReaderPhase) |
              queuedReaders(seen) * kOneReader;
       readers_handed_over()
    :: else ->
       word = seen & ~kReadersInside;
       if
       :: queuedReaders(word) != 0 && !readersHeldBack(word) ->
          word = word & ~kReadersParked   /* the readers go first and wake a writer */
#if WPL > 1 || TIMED_READERS > 0
       :: else ->
          word = (writerWantsWaking(word) -> word | kWriterWoken : word);
          clear_stale_flips()
#endif
       fi   /* (a lone writer of its lock, with no timed reader to leave the queue after its fast release failed, leaves by the slow path only to let queued readers go: its entry cleared the phase, so nothing else makes its word more than the writer mark; else this step blocks, an invalid end state) */
    fi
}

/* The release wakes the sitters only when it hands over (the phase flips);
 * a plain one leaves them to their period. */
#define leave_to_period(p, plain) \
    left_to_period[p] = left_to_period[p] || \
                        ((plain) && on(p, LOCK) && (ticket[p] == SITTING_READER || sleeping[p] == SITTING_READER))
#if NREADERS == 1
#define leave_sitters_to_their_period(plain) leave_to_period(1, plain)
#elif NREADERS == 2
#define leave_sitters_to_their_period(plain) leave_to_period(1, plain); leave_to_period(2, plain)
#elif NREADERS == 3
#define leave_sitters_to_their_period(plain) leave_to_period(1, plain); leave_to_period(2, plain); leave_to_period(3, plain)
#elif NREADERS == 4
#define leave_sitters_to_their_period(plain) \
    leave_to_period(1, plain); leave_to_period(2, plain); leave_to_period(3, plain); leave_to_period(4, plain)
#endif
#define handed_over has(seen ^ word, kReaderPhase)
#if UPGRADERS > 0
/* What a downgrade to the hold keeps (planted: nothing, the hold lost). */
#ifdef PLANTED_DOWNGRADE_LOSES_HOLD
#define kDowngradeKeeps 0
#else
#define kDowngradeKeeps kUpgradeHeld
#endif
/* writerLeaves(seen, kept) for a downgrade: the writer mark out and `kept`
 * (one reader, or the hold) in, then the release as unlock computes it. */
#define keptIn(w, to_read) (((w) & ~kReadersInside) | ((to_read) * kOneReader + (1 - (to_read)) * kDowngradeKeeps))
inline downgradeLeaves(to_read) {
    if
    :: has(seen, kReadersStarving) && queuedReaders(seen) != 0 ->
       word = ((keptIn(seen, to_read) & ~(kQueuedReaders | kReadersParked | kReadersStarving)) ^ kReaderPhase) +
              queuedReaders(seen) * kOneReader;
       readers_handed_over()
    :: else ->
       word = keptIn(seen, to_read);
       if
       :: queuedReaders(word) != 0 && !readersHeldBack(word) -> word = word & ~kReadersParked
       :: else -> word = (writerWantsWaking(word) -> word | kWriterWoken : word); clear_stale_flips()
       fi
    fi
}
#endif

#ifdef PLANTED_RELEASE_FORGETS_SITTERS
#define RELEASE_SITTERS false
#else
#define RELEASE_SITTERS (sitters_freed && handed_over)
#endif
/* The word after the writer's release, with its ghosts and the wake-ups the
 * release owes. */
inline writer_released() {
    writer_leaves_marker();
    writers_inside--; where[_pid] = OUT; went_up = 0; mode = AS_WRITER; qmode[_pid] = AS_WRITER;
    leave_sitters_to_their_period(sitters_freed && !handed_over);
#ifdef PLANTED_UNLOCK_SKIPS_WRITER_WAKE
    owes(false, has(seen, kReadersParked) && !has(word, kReadersParked), false, RELEASE_SITTERS);
#else
    owes(false, has(seen, kReadersParked) && !has(word, kReadersParked),
         has(word, kWriterWoken) && !has(seen, kWriterWoken), RELEASE_SITTERS);
#endif
    check_word(); seen = 0
}

inline leaveAsWriter() {
    do
    :: atomic {
           STEP;
           if
           :: word == seen ->
              writerLeaves(); writer_released();
              if
              :: !wake_readers && !wake_writer && !wake_sitters -> goto unlocked   /* owes no wake-up (tested in this step) */
              :: else -> break
              fi
           :: else -> seen = word; LOST
           fi
       }
    od;
    wakeQueuedReaders();
#if SITTERS
    wakeSittingReaders();
#endif
#if WPL > 1
    wakeQueuedWriters()
#else
    assert(!wake_writer)   /* with one writer, none is queued while it leaves */
#endif
}

inline unlock() {
    /* Nobody waiting: the common case, one swap from the writer inside to 0. */
    atomic {
        STEP;
        if
        :: word == kWriterInside -> word = 0; seen = kWriterInside; writer_released(); goto unlocked
        :: else -> seen = word
        fi
    }
    leaveAsWriter()
}


#if UPGRADERS > 0
/* ---- the upgrader's side ---- */

/* lock_upgrade's try: no writer inside, the hold clear, the queue open. */
inline tryEnterAsUpgrader() {
    atomic { STEP; mode = AS_UPGRADER; qmode[_pid] = AS_UPGRADER; wants_upgrade[_pid] = 1; seen = word }
    do
    :: upgraderMayEnter(seen) ->
       atomic {
           STEP;
           if
           :: word == seen -> word = seen | kUpgradeHeld; upgrade_in(); check_word(); seen = 0; goto upgraded
           :: else -> seen = word; LOST
           fi
       }
#if UPGRADER_WAITS
    :: !upgraderMayEnter(seen) -> seen = 0; goto acquiring   /* waits as a writer does (one step with the test) */
#endif
    od
}

/* The hold let go, with the parked queued writers woken (an upgrader among
 * them may enter beside readers) unless one already was; with `reader`, one
 * reader more (unlock_upgrade_and_lock_shared). */
#ifdef PLANTED_UPGRADE_RELEASE_SKIPS_WAKE
#define upgradeLeaves(w) ((w) & ~kUpgradeHeld)
#else
#define upgradeLeaves(w) \
    (queuedWriters(w) != 0 && has(w, kWritersParked) && !has(w, kWriterWoken) -> \
     ((w) & ~kUpgradeHeld) | kWriterWoken : (w) & ~kUpgradeHeld)
#endif
inline leaveUpgrade(to_read) {
    atomic { STEP; seen = word }
    do
    :: atomic {
           STEP;
           if
           :: word == seen ->
              word = upgradeLeaves(seen + to_read * kOneReader);
              upgrade_holds--; mode = AS_WRITER; qmode[_pid] = AS_WRITER;
              readers_inside = readers_inside + to_read; where[_pid] = (to_read -> INSIDE : OUT);
              went_up = went_up * to_read;
              owes(false, false, has(word, kWriterWoken) && !has(seen, kWriterWoken), false);
              check_word(); seen = 0; break
           :: else -> seen = word; LOST
           fi
       }
    od;
#if WPL > 1
    wakeQueuedWriters()
#else
    assert(!wake_writer)   /* a lone upgrader: no other writer to wake */
#endif
}

/* unlock_upgrade_and_lock: with nobody inside, the hold to the writer mark
 * at once; else it joins the writer queue with readers-yield raised, and
 * waits there for the readers inside (the last one out wakes it). Either way
 * it enters by one swap that clears the hold, which every other entry of a
 * writer or an upgrader needs clear. (Planted: it lets the hold go first,
 * and then takes the write side as any writer.) */
#if defined(PLANTED_CONVERSION_WITHOUT_YIELD) || defined(PLANTED_CONVERSION_JOINS_WITHOUT_YIELD)
#define conversionJoins(w) ((w) + kOneQueuedWriter)
#else
#define conversionJoins(w) (((w) + kOneQueuedWriter) | kReadersYield)
#endif
#ifdef PLANTED_CONVERSION_IGNORES_READERS
#define conversionEnters(w) true
#elif defined(PLANTED_CONVERSION_NEVER_ENTERS)
#define conversionEnters(w) false
#else
#define conversionEnters(w) nobodyInside(w)
#endif
inline upgradeToWriter() {
#ifdef PLANTED_UPGRADE_RELEASES_FIRST
    atomic { STEP; seen = word }
    do
    :: atomic {
           STEP;
           if
           :: word == seen ->
              word = upgradeLeaves(seen); clear_stale_flips();
              upgrade_holds--; where[_pid] = OUT; mode = AS_WRITER; qmode[_pid] = AS_WRITER; converting = _pid;
              owes(false, false, has(word, kWriterWoken) && !has(seen, kWriterWoken), false);
              check_word(); seen = 0; break
           :: else -> seen = word; LOST
           fi
       }
    od;
#if WPL > 1
    wakeQueuedWriters()
#else
    assert(!wake_writer)   /* a lone upgrader: no other writer to wake */
#endif;
    goto lock_write
#else
    atomic { STEP; seen = word }
    do
    :: conversionEnters(seen) ->
       atomic {
           STEP;
           if
           :: word == seen ->
              word = (seen & ~kUpgradeHeld) | kWriterInside; clear_stale_flips(); converted_in(); check_word();
              seen = 0; goto writing
           :: else -> seen = word; LOST
           fi
       }
#if TIMED_UPGRADER
    :: !conversionEnters(seen) && deadline_may_pass -> seen = 0; call_over(); goto upgraded   /* false: the hold kept */
#endif
    :: !conversionEnters(seen) && !deadline_passed ->
       atomic {
           STEP;
           if
           :: word == seen ->
              word = conversionJoins(seen); queued_writers++; where[_pid] = CONVERTING; converting = _pid;
              mode = AS_CONVERTER; qmode[_pid] = AS_CONVERTER; check_word();
              seen = 0; spins = 0; entitled = 0; ticks = (timed -> TIMED_PATIENCE_TICKS : PATIENCE_TICKS); goto queued
           :: else -> seen = word; LOST
           fi
       }
    od
#endif
}

#ifdef DOWNGRADES
/* try_unlock_upgrade_and_lock: the conversion if nobody is inside, else
 * false, the hold kept. */
inline tryUpgradeToWriter() {
    atomic { STEP; seen = word }
    do
    :: conversionEnters(seen) ->
       atomic {
           STEP;
           if
           :: word == seen ->
              word = (seen & ~kUpgradeHeld) | kWriterInside; clear_stale_flips(); converted_in(); check_word();
              seen = 0; goto writing
           :: else -> seen = word; LOST
           fi
       }
    :: !conversionEnters(seen) -> seen = 0; goto upgraded   /* false: the hold kept */
    od
}

/* The downgrades from the write side: the writer's release as unlock
 * computes it (a hand-over to starving readers, or the queued readers let
 * in), with the hold set, or with one reader inside. (Planted: the hold
 * lost.) */
inline downgrade(to_read) {
    atomic { STEP; seen = word }
    do
    :: atomic {
           STEP;
           if
           :: word == seen ->
              downgradeLeaves(to_read);
              leave_sitters_to_their_period(sitters_freed && !handed_over);
              writers_inside--; mode = AS_WRITER; qmode[_pid] = AS_WRITER;
              readers_inside = readers_inside + to_read; upgrade_holds = upgrade_holds + 1 - to_read;
              where[_pid] = (to_read -> INSIDE : UPGRADE);
              owes(false, has(seen, kReadersParked) && !has(word, kReadersParked),
                   has(word, kWriterWoken) && !has(seen, kWriterWoken), RELEASE_SITTERS);
              check_word(); seen = 0; break
           :: else -> seen = word; LOST
           fi
       }
    od;
    wakeQueuedReaders();
#if SITTERS
    wakeSittingReaders();
#endif
    assert(!wake_writer)   /* what it keeps holds the writers out: it wakes none of them */
}

/* From a read. try_unlock_shared_and_lock_upgrade: the hold clear and the
 * queue open, one reader fewer and the hold set in one swap; else false,
 * the read kept. try_unlock_shared_and_lock: the only reader, the hold
 * clear, the queue open: the reader to the writer mark. */
#define upFromReadMayEnter(w) (!has(w, kWritersClosed) && upgradeFree(w))
inline tryUnlockSharedAndLockUpgrade() {
    atomic { STEP; seen = word }
    do
    :: upFromReadMayEnter(seen) ->
       atomic {
           STEP;
           if
           :: word == seen ->
              word = (seen - kOneReader) | kUpgradeHeld; readers_inside--; upgrade_in(); check_word();
              seen = 0; goto upgraded
           :: else -> seen = word; LOST
           fi
       }
#if UPGRADER_WAITS
    :: !upFromReadMayEnter(seen) -> seen = 0; goto reading_up   /* false: the read kept */
#endif
#ifdef FROM_READ_WAITS
    /* try_unlock_shared_and_lock_upgrade_until: waits as an upgrader, holding the read */
    :: !upFromReadMayEnter(seen) && timed ->
       seen = 0; mode = AS_FROM_READ;
       atomic { STEP; qmode[_pid] = AS_FROM_READ; wants_upgrade[_pid] = 1; seen = word };
       goto acquire_loop
#endif
    od
}

inline tryUnlockSharedAndLock() {
    atomic { STEP; seen = word }
    do
    :: upFromReadMayEnter(seen) && readersInside(seen) == 1 ->
       atomic {
           STEP;
           if
           :: word == seen ->
              word = seen | kWriterInside; clear_stale_flips(); readers_inside--; writer_in(); check_word();
              seen = 0; goto writing
           :: else -> seen = word; LOST
           fi
       }
    :: !(upFromReadMayEnter(seen) && readersInside(seen) == 1) -> seen = 0; goto reading_up   /* false: the read kept */
    od
}

/* unlock_shared, by an upgrader that holds the read side. */
inline unlockSharedUp() {
    atomic {
        STEP;
        owes(false, false, (word & (kReadersInside | kWritersParked)) == (kOneReader | kWritersParked), false);
        word = word - kOneReader; readers_inside--; where[_pid] = OUT; went_up = 0;
        check_word();
        if
        :: !wake_writer -> goto unlocked
        :: else
        fi
    }
#if WPL > 1
    wakeQueuedWriters()
#else
    assert(!wake_writer)   /* a lone upgrader: no other writer to wake */
#endif
}
#endif
#endif

proctype writer(bit timed; bit upgrades) {
    int seen;
    byte spins, j, mode;
    bit ticks, out_of_patience, deadline_passed, entitled, generation, watching, went_up;
    bit wake_closed, wake_readers, wake_writer, wake_sitters;
wants_write:
#if UPGRADERS > 0 && PLAIN_WRITERS
    if
    :: upgrades -> goto takes_upgrade
    :: else
    fi;
#elif UPGRADERS > 0
    goto takes_upgrade;
#endif
#if PLAIN_WRITERS || defined(PLANTED_UPGRADE_RELEASES_FIRST)
#ifdef PLANTED_UPGRADE_RELEASES_FIRST
lock_write:
#endif
    tryEnterAsWriter();
#endif
#if PLAIN_WRITERS || UPGRADER_WAITS || defined(PLANTED_UPGRADE_RELEASES_FIRST)
acquiring:
    acquireExclusive();
#endif
queued:
    waitAsQueuedWriter();
writing:
#if UPGRADERS > 0 && defined(DOWNGRADES)
    if
    :: upgrades ->   /* the downgrades, or unlock */
       if
       :: downgrade(0); goto upgraded
       :: downgrade(1); goto reading_up
       :: skip
       fi
    :: else
    fi;
#endif
    unlock();
unlocked:   /* (no step of its own: the fast path's swap goes on to the next call) */
#if NLOCKS == 2
    once_on_lock_1();
#endif
    goto wants_write;
#if WPL > 1
outside:
    waitOutsideWriterQueue();
#endif
#if WRITER_GIVES_UP
gave_up:
#ifdef FROM_READ_WAITS
    if
    :: mode == AS_FROM_READ -> call_over(); mode = AS_WRITER; qmode[_pid] = AS_WRITER; goto reading_up   /* false: the read kept */
    :: else
    fi;
#endif
    call_over();   /* try_lock_for returned false; the caller tries again */
    goto wants_write;
#endif
#if UPGRADERS > 0
takes_upgrade:
    tryEnterAsUpgrader();
upgraded:   /* holds the upgrade hold: lets it go, or converts it (up at most once per hold) */
    if
    :: leaveUpgrade(0); goto unlocked
    :: !went_up -> went_up = 1; upgradeToWriter()
#ifdef DOWNGRADES
    :: leaveUpgrade(1); goto reading_up
    :: !went_up -> went_up = 1; tryUpgradeToWriter()
#endif
    fi;
#ifdef DOWNGRADES
reading_up:   /* holds the read side: lets it go, or tries to convert it up */
    if
    :: unlockSharedUp()
    :: !went_up -> went_up = 1; tryUnlockSharedAndLockUpgrade()
    :: !went_up -> went_up = 1; tryUnlockSharedAndLock()
    fi
#endif
#endif
#if NLOCKS == 2
done:
    skip
#endif
}

/* ---- the reader's side ---- */

inline tryEnterAsReader() {
    atomic { STEP; seen = word }
    do
    :: readerMayEnter(seen) ->
       atomic {
           STEP;
           if
           :: word == seen -> word = seen + kOneReader; reader_in(); check_word(); seen = 0; goto reading
           :: else -> seen = word; LOST
           fi
       }
    :: !readerMayEnter(seen) -> seen = 0; goto acquiring   /* acquire loads again (one step with the test) */
    od
}

inline acquireShared() {
    atomic { STEP; seen = word }
    do
    :: readerMayEnter(seen) ->
       atomic {
           STEP;
           if
           :: word == seen -> word = seen + kOneReader; reader_in(); check_word(); call_over(); goto reading
           :: else -> seen = word; LOST
           fi
       }
#if TIMED_READERS > 0
    :: !readerMayEnter(seen) && deadline_may_pass -> goto gave_up   /* deadline.passed() */
#endif
#ifdef SMALL_LIMITS
    :: !readerMayEnter(seen) && !deadline_passed &&
       (!readersHeldBack(seen) || queuedReaders(seen) == kMaxQueuedReaders) ->
       seen = 0; atomic { STEP; seen = word }   /* waitForRoom(): the readers field or the queue is full; at a limit */
#endif
#if RPL >= 2 && !defined(SMALL_LIMITS)
    /* Another reader is queued already: sits out (as a writer does) until
     * entitled. (With the limits at 1, a queued reader fills the queue: the
     * reader then waits for room instead.) */
    :: !readerMayEnter(seen) && !deadline_passed &&
       readersHeldBack(seen) && queuedReaders(seen) < kMaxQueuedReaders && queuedReaders(seen) != 0 && !entitled ->
       entitled = 1; seen = 0;   /* sat out once: entitled by the time it is back */
       /* sitOutBehindQueuedReaders: counted, its ticket, and the last look, a
        * load: it sleeps while it still sits out behind a queued reader. */
       sleeper_counts_itself(SITTING_READER);
       if
#ifdef PLANTED_SITTER_WITHOUT_LAST_LOOK
       :: atomic { true -> STEP }; sleepSittingOut()
#else
       :: atomic { readersSitOutBehind(word) -> STEP }; sleepSittingOut()
       :: atomic { !readersSitOutBehind(word) -> STEP };
          atomic { STEP; sleeper_leaves(SITTING_READER) }
#endif
       fi;
#if TIMED_READERS > 0
       if
       :: deadline_may_pass -> goto gave_up   /* the deadline passed while it sat out */
       :: !deadline_passed
       fi;
#endif
       atomic { STEP; seen = word }
#endif
    :: !readerMayEnter(seen) && !deadline_passed &&
       readersHeldBack(seen) && queuedReaders(seen) < kMaxQueuedReaders ->
       atomic {
           STEP;
           entitled = entitled || queuedReaders(seen) != 0;
           if
           :: word == seen ->
              word = seen + kOneQueuedReader; queued_readers++; where[_pid] = QUEUED; check_word();
              phase = phaseOf(seen); seen = 0; spins = 0; entitled = 0;
              ticks = (timed -> TIMED_PATIENCE_TICKS : PATIENCE_TICKS); goto queued
           :: else -> seen = word; LOST
           fi
       }
    od
}

#define at_the_readers_limit (phaseOf(seen) == phase && !readersHeldBack(seen) && readersInside(seen) == kMaxReaders)
#ifdef PLANTED_LIMIT_IGNORES_DEADLINE
#define limit_keeps_deadline (_pid == 0)   /* never: a reader is not init */
#else
#define limit_keeps_deadline true
#endif
/* Returns once a writer's hand-over has let this reader in (the phase has
 * flipped), or once nothing holds readers back and it lets itself in. */
#define reader_waits (phaseOf(seen) == phase && readersHeldBack(seen) && spins == SPINS)
inline waitAsQueuedReader() {
atomic { STEP; seen = word }
queued_loop:
    do
    :: phaseOf(seen) != phase -> call_over(); phase = 0; goto reading   /* handed over */
#ifdef SMALL_LIMITS
#if TIMED_READERS > 0
    :: atomic {
           limit_keeps_deadline && at_the_readers_limit && deadline_may_pass -> call_over();
           j = 0;   /* gives up at the readers limit */
           goto giving_up
       }
#endif
    :: at_the_readers_limit && !deadline_passed ->
       seen = 0; atomic { STEP; seen = word }   /* waitForRoom(); at a limit */
#endif
    :: phaseOf(seen) == phase && !readersHeldBack(seen) && readersInside(seen) < kMaxReaders ->
       atomic {
           STEP;
           if
           :: word == seen ->
              word = leaveReaderQueue(seen) + kOneReader; reader_out_of_queue(); reader_in(); check_word();
              call_over(); phase = 0; goto reading
           :: else -> seen = word; LOST
           fi
       }
#if SPINS > 0
    :: phaseOf(seen) == phase && readersHeldBack(seen) && spins < SPINS ->
       seen = 0; atomic { STEP; spins++; seen = word }
#endif
    /* Held back, spun: waiting's checks of the time. Each answer is one
     * step with the tests of `seen` that lead to it, all local. */
#if TIMED_READERS > 0
    :: atomic { reader_waits && deadline_may_pass -> call_over(); goto giving_up }   /* waiting.deadlinePassed() */
#endif
    :: atomic {   /* waiting.patienceJustRanOut() */
           reader_waits && !deadline_passed && patience_may_run_out ->
           out_of_patience = 1; ticks = 0   /* ticks is dead from now on */
       };
       /* seen = raiseStarving(seen, phase): only while still queued */
       do
#ifdef PLANTED_STARVING_WITHOUT_PHASE_GUARD
       :: !has(seen, kReadersStarving) ->
#else
       :: phaseOf(seen) == phase && !has(seen, kReadersStarving) ->
#endif
          atomic {
              STEP;
              if
              :: word == seen ->
                 word = seen | kReadersStarving; seen = word; writers_since_starving = 0;
                 check_word(); break
              :: else -> seen = word; LOST
              fi
          }
       :: else -> break
       od
    :: atomic { reader_waits && !deadline_passed && patience_may_hold -> patience_held() };
       /* Counted and holding a ticket, the last look at the word:
        * lastLookBeforeSleep(seen, seen | kReadersParked), a swap or a load
        * (the test of `seen` that picks one is in its step). */
       sleeper_counts_itself(QUEUED_READER);
       if
       :: atomic {
              !has(seen, kReadersParked) ->
              STEP;
              if
              :: word == seen -> word = seen | kReadersParked; check_word(); seen = 0
              :: else -> seen = word; LOST; goto reader_looked_in_vain
              fi
          }
       :: atomic {
              has(seen, kReadersParked) ->
              STEP;
              if
              :: word == seen -> seen = 0
              :: else -> seen = word; LOST; goto reader_looked_in_vain
              fi
          }
       fi;
       sleepAsQueuedReader();
       atomic { STEP; seen = word }
    od;
reader_looked_in_vain:   /* the word changed: the Sleeper leaves, and the loop goes on */
    sleeper_gone(QUEUED_READER);
    goto queued_loop;
#if TIMED_READERS > 0
giving_up:
    giveUpAsQueuedReader()
#endif
}

#ifdef PLANTED_TIMED_READER_FORGETS_WRITER
#define GIVE_UP_WAKES_WRITER false
#else
#define GIVE_UP_WAKES_WRITER writerWantsWaking(word)
#endif
#ifdef PLANTED_GIVE_UP_FORGETS_SITTERS
#define GIVE_UP_WAKES_SITTERS false
#else
#define GIVE_UP_WAKES_SITTERS sitters_freed
#endif
/* Gives up, unless a hand-over let the reader in before it could leave the
 * queue: it then holds the read side, and try_lock_shared_for returns true.
 * A writer that left while this reader was queued may have counted on it to
 * wake the next writer. */
inline giveUpAsQueuedReader() {
    atomic { STEP; seen = word }
    do
    :: phaseOf(seen) == phase ->
       atomic {
           STEP;
           if
           :: word == seen ->
              word = leaveReaderQueue(seen); clear_stale_flips(); reader_out_of_queue(); where[_pid] = OUT;
              owes(false, false, GIVE_UP_WAKES_WRITER, GIVE_UP_WAKES_SITTERS);
              check_word();   /* the counts it had added are gone */
              call_over(); phase = 0; break
           :: else -> seen = word; LOST
           fi
       }
    :: else -> call_over(); phase = 0; goto reading
    od;
#if SITTERS
    wakeSittingReaders();
#endif
#if defined(PLANTED_TIMED_READER_FORGETS_WRITER)
#elif UPGRADERS == 0 || PLAIN_WRITERS || UPGRADER_WAITS
    wakeWritersIfWanted();
#else
    assert(!wake_writer);   /* a lone upgrader's conversion waits for the readers inside only */
#endif
    goto gave_up
}

/* The last reader out, with writers parked, wakes them: it touches only the
 * table after its subtract. */
inline unlock_shared() {
    atomic {
        STEP;
        reader_leaves_marker();
        /* before = fetch_sub(kOneReader): the last reader out, with a writer asleep */
        owes(false, false, (word & (kReadersInside | kWritersParked)) == (kOneReader | kWritersParked), false);
        word = word - kOneReader; readers_inside--; where[_pid] = OUT;
        check_word();
        if
        :: !wake_writer -> goto read_released   /* owes no wake-up (tested in this step) */
        :: else
        fi
    }
    wakeQueuedWriters()
}

/* Wakes the parked queued writers if one could enter and none is awake.
 * wake_writer says whether the caller's release already counts as owing that
 * wake-up: one that finds the writer needs none owes nothing, and one that
 * sets the woken flag owes it from then on. */
inline wakeWritersIfWanted() {
    atomic {
        STEP; seen = word;
        in_flight = in_flight - (wake_writer && !writerWantsWaking(seen));
        wake_writer = wake_writer && writerWantsWaking(seen)
    }
    do
    :: writerWantsWaking(seen) ->
       atomic {
           STEP;
           if
           :: word == seen ->
              word = seen | kWriterWoken;
              in_flight = in_flight + !wake_writer; wake_writer = 1;
              check_word(); break
           :: else ->
              seen = word; LOST;
              in_flight = in_flight - (wake_writer && !writerWantsWaking(seen));
              wake_writer = wake_writer && writerWantsWaking(seen)
           fi
       }
    :: else -> break
    od;
    seen = 0;
    wakeQueuedWriters()
}

proctype reader(bit timed) {
    int seen;
    byte spins, j;
    bit phase, ticks, out_of_patience, deadline_passed, entitled;
    bit wake_closed, wake_readers, wake_writer, wake_sitters;
wants_read:
    tryEnterAsReader();
acquiring:
    acquireShared();
queued:
    waitAsQueuedReader();
reading:
    unlock_shared();
read_released:
#if NLOCKS == 2
    once_on_lock_1();
#endif
    goto wants_read;
#if TIMED_READERS > 0
gave_up:
    call_over();   /* try_lock_shared_for returned false; the caller tries again */
    goto wants_read
#endif
#if NLOCKS == 2
done:
    skip
#endif
}

init {
    atomic {
        byte i;
        for (i : 1 .. NREADERS) { run reader(i > NREADERS - TIMED_READERS) };
        for (i : 0 .. NWRITERS - 1) { overtakes_left[i] = NONE; run writer(i > NWRITERS - 1 - TIMED_WRITERS, i < UPGRADERS) };
        for (i : 0 .. NLOCKS - 1) { since_starving[i] = NONE };
        i = 0
    }
}

/* Liveness, one claim at a time with pan -a -f -N NAME (weak fairness).
 * A compare-and-swap fails only when another process changed the word
 * between the load and the swap. The model lets a scheduler arrange that for
 * ever (as every compare-and-swap loop allows in principle, and no machine
 * does for long); so each claim assumes that the processes concerned lose
 * only finitely many swaps. */
#ifdef LIVENESS
ltl writer_enters { (<>[] (lost_by != PW0)) -> []<> (where[PW0] == INSIDE) }
ltl reader_enters { (<>[] (lost_by != R0)) -> []<> (where[R0] == INSIDE) }
ltl someone_enters { (<>[] (lost_by == 0)) -> []<> (readers_in[0] + writers_in[0] > 0) }
ltl writers_enter { (<>[] (lost_by == 0)) -> []<> (writers_in[0] > 0) }
/* The upgraders' waits: a call of lock_upgrade returns, and a conversion
 * to the write side enters (it waits for the readers inside only). */
ltl upgrader_takes_hold { (<>[] (lost_by != UP0)) -> [] (wants_upgrade[UP0] -> <> !wants_upgrade[UP0]) }
ltl upgrader_converts { (<>[] (lost_by != UP0)) -> [] (where[UP0] == CONVERTING -> <> (where[UP0] != CONVERTING)) }
/* The reader beside an upgrader and a writer: it waits for the writer's
 * readers-yield, which only that writer's entry (then the hand-over) or its
 * closing of the queue ends, and a stream of upgrade holds may make every
 * swap of the writer fail; so this claim assumes finitely many lost swaps
 * of both (reader_enters assumes it of the reader alone). */
ltl reader_enters_beside_writer { (<>[] (lost_by != R0 && lost_by != PW0)) -> []<> (where[R0] == INSIDE) }
#endif
