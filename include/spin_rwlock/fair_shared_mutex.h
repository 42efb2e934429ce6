// spin_rwlock/fair_shared_mutex.h: a reader-writer lock in one 32-bit word whose waiters
// sleep in a process-wide table of futex words, and in which neither side
// can starve the other.
//
// FairSharedMutex meets the standard's SharedTimedMutex: std::unique_lock,
// std::shared_lock, std::scoped_lock and the timed tries work with it. It is
// 4 bytes, its constructor is constexpr (a global is ready before main), and
// it allocates nothing and needs no tear-down. Linux only: waiters sleep with
// the futex system call. Process-private: do not share it between processes.
//
// The word (bit 0 is the lowest):
//
//   bits   field              who changes it, and when
//   0-7    readers inside     +1 by an entering reader, -1 by a leaving one;
//                             all ones (255) means a writer is inside
//   8-14   queued readers     readers waiting for a writer to leave
//   15     reader phase       flips when a leaving writer hands the read side
//                             to every queued reader at once; a queued reader
//                             that sees it flip knows it is inside; cleared
//                             by a slow path that leaves no reader queued
//                             and none inside
//   16     readers parked     set by a queued reader before it sleeps, cleared
//                             by whoever wakes the queued readers
//   17     readers starving   set by a queued reader that has run out of
//                             patience: the next writer to leave hands over
//   18-23  queued writers     writers waiting to enter
//   24-26  writers outside    writers waiting outside the closed queue: +1 by
//                             one that arrives while it is closed, -1 by one
//                             that times out there; the opening moves them all
//                             into the queue
//   27     outside generation flips when the opening of the queue moves the
//                             writers outside into it; a writer outside that
//                             sees it flip knows it is queued; cleared by a
//                             slow path that leaves no writer queued or
//                             outside
//   28     readers yield      set by a writer that queues while readers are
//                             inside, or goes to sleep: new readers wait
//   29     writers closed     set by a queued writer that has run out of
//                             patience: arriving writers wait outside the
//                             queue until every queued writer has entered
//   30     writers parked     set by a queued writer before it sleeps,
//                             cleared when the writer queue empties
//   31     writer woken       set by a writer's release that wakes the queued
//                             writers, so that the next does not wake them
//                             again; cleared by the next queued writer that
//                             enters, gives up or goes to sleep
//
// At rest (nobody inside, queued or outside) the word is 0, or the phase
// alone when the readers of a hand-over were the last inside; a writer
// alone inside, nobody queued or outside, finds the writer mark and nothing
// else. So after any history the write pair is one swap in from 0 and one
// out to 0, but for the first writer after the readers of a hand-over, whose
// entry clears the phase. The flags last only while a waiter of their queue
// is there. The phase and the generation are what tell a handed-over reader
// and a moved-in writer apart from a waiting one, and neither can flip back
// before its waiters have looked: a reader a hand-over let in is counted
// inside until it has, a writer an opening moved in counted in the queue.
//
// Policy. Within a short patience the lock lets in whoever is running and
// compatible, as std::shared_mutex does: that keeps a hot thread going and
// never hands the lock to a thread that is asleep. Past it, the waiter that
// ran out gets its turn, so no reader and no writer that finds the counts
// within their limits (below) waits for ever (model/fair_shared_mutex.pml
// checks it):
//   - A writer is inside alone; readers are inside together.
//   - Readers do not starve writers: a writer that has to wait for readers
//     makes new readers wait behind it, so once the readers inside have left
//     a writer enters (it, or a writer that came first).
//   - Writers do not starve readers: a reader that has waited its patience
//     (kReaderPatience) makes the next leaving writer hand the read side to
//     every queued reader at once, before any other writer enters.
//   - Writers among themselves: a writer that has waited its patience
//     (kWriterPatience) closes the writer queue. Writers that arrive then
//     wait outside it, counted; each queued writer enters once, and the
//     queue opens again when it is empty, in one step with moving the
//     writers outside into it. So a queued writer waits at most its patience
//     and one hold of each writer queued with it (with, between two of
//     those, the readers inside when the queue closed, or let in by a
//     hand-over), and a writer outside is queued by the next opening, before
//     anyone can close the queue again. A ticket per writer would give a
//     strict order, but a timed-out writer cannot hand back a ticket from
//     the middle of the queue; a count it can.
//   - Every bound is under Bounds.
//
// Waiting, in three stages:
//   - Sitting out (concurrency restriction, after Dice's "Malthusian Locks"
//     and Dice and Kogan's "Avoiding Scalability Collapse by Restricting
//     Concurrency"). A writer that would queue while any waiter is queued,
//     and a reader that would queue while a reader is queued, do not queue:
//     they sleep for kSitOutPeriod (400 us), then look again; no release
//     wakes a writer there. Once kEntitledAfter (1.2 ms) has passed since it
//     first would have queued a waiter is entitled and queues whatever it
//     finds (as is, at once, a writer that has slept for room outside a
//     closed queue). So the queues hold one or two waiters while the rest
//     sleep long, and the threads that run keep the lock's cache line
//     between them instead of every waiter being woken to fight for it.
//     Readers sit out only behind readers (a reader that sat out behind
//     every queued writer waited whole periods beside one busy writer), and
//     counted in the slot: the change that ends their reason (a writer's
//     release that lets the queued readers in or hands over, a writer or
//     the last queued reader that gives up) wakes them, so they come in with
//     the readers let in, or queue if a writer holds readers back again.
//   - Spinning: a queued waiter spins with the CPU's pause instruction while
//     the word keeps changing (the holder is probably about to leave), half
//     a microsecond at most.
//   - Sleeping: then it raises its kind's parked bit in the word and sleeps
//     on a futex word of the lock's slot in the wait table (below), until
//     woken or until its patience ends. A queued writer that sleeps also
//     raises readers-yield, so the readers let in meanwhile cannot keep it
//     out (and each last one out wake it) for as long as it sleeps.
// A release wakes only kinds it finds asleep: by a parked bit in the word,
// and then a count of sleepers in the slot (readers sitting out, behind a
// queued reader, by the count alone); with none, it makes no system call.
// The uncontended release, which nobody waits behind, looks at neither. A
// leaving writer wakes the parked readers it lets in, and the readers
// sitting out behind them; the last reader out, or a leaving writer with no
// reader to let in, wakes the parked queued writers (a writer's release
// once, until one of them acts). No call is a cancellation point
// (pthread_cancel): the sleeps are the futex system call made through
// syscall() and the waits at a limit sched_yield, neither of which is one,
// so a pending cancellation takes effect at the caller's next cancellation
// point, after the call has returned.
//
// The wait table: 128 slots of 64 bytes (8 KB), a lock's slot chosen by a
// hash of its address; each holds one futex word per kind of sleeper
// (queued readers, queued writers, writers outside a closed queue, readers
// and writers sitting out) and a count of the sleepers of each kind but the
// writers sitting out, whom nobody wakes. Nobody sleeps on the lock's
// word: every entry and exit changes it, so under load a sleep on it would
// end at once. Locks that share a slot share its words, and a wake-up wakes
// every sleeper of its kind in the slot, so no wake-up meant for one lock is
// lost to another's waiter, which looks at its own word and sleeps again.
// No sleep is capped to hide a lost wake-up: a queued waiter's sleep ends
// at its patience or the caller's deadline, a closed-out writer's only when
// woken, a sitting-out reader's at its period (a deadline on a clock the
// lock does not know is read again each second: see Timed calls). The table
// is one object per process, in the executable and in every shared library
// of either visibility, linked or opened with dlopen (RTLD_LOCAL too), built
// by g++ or clang; a second copy in use, where the dynamic linker would not
// bind them to one, ends the process with a message (see processWaitTable).
//
// fork: the child, which has only the forking thread, can use a lock that no
// other thread held, waited for or was inside a call of at the fork, and
// release what the forking thread held. Any other lock keeps what the fork
// caught in its word (a writer still queued behind the last reader's
// release, say), holders and waiters that the child has not and that
// nobody there takes out: its timed calls time out as beside a holder that
// never leaves, its untimed ones may wait for ever. The table itself is
// sound in the child (see findProcessWaitTable).
//
// After the release that may hand the lock on (the last reader's subtract,
// a writer's swap), the releasing thread touches only the table: the thread
// let in may leave and destroy the lock at once, as the standard allows.
//
// Bounds, in turns and holds, plus time, for a waiter that finds every
// count within its limit (below). model/fair_shared_mutex.pml checks the
// counted part, with the wait table (one slot, shared by two locks in one of
// its runs) and sitting out; the time part rests on the clocks and periods
// here:
//   - A reader waits at most: sitting out until entitled (kEntitledAfter
//     plus one period), unless the change that lets the queued reader it
//     sits out behind go wakes it first; then, queued, its patience
//     (kReaderPatience) and one writer's hold, since the next writer to
//     leave hands the read side to the starving queued readers before any
//     other writer enters.
//   - A queued writer waits at most its patience (kWriterPatience), then
//     closes the writer queue: one hold of each writer queued with it, with,
//     between two of them, the readers inside when the queue closed or let
//     in by one hand-over. A writer sits out first, until entitled.
//   - A writer that arrives while the queue is closed waits outside it,
//     counted, for the drain of the closed queue: one hold of each writer
//     queued (63 at most), with, between two of them, the readers of one
//     hand-over or inside when it closed. The opening moves it into the
//     queue in the same step, before any writer can close the queue again
//     (a writer outside the queue cannot close it, and the queue it joins
//     holds it); from there on it is a queued writer: its patience, then
//     one hold of each writer queued with it. It neither sits out nor needs
//     to run for the opening to count it: the waker's swap does. (Letting
//     them join by themselves, with the queue kept from closing until they
//     have, would make the queued writer out of patience wait for them to
//     run: a bound in the scheduler's time again. Moving them in the
//     opener's swap costs the generation bit, by which each learns it is
//     queued: it cannot flip twice, or be cleared, before the writer has
//     seen it, since the next opening needs the queue empty, and clearing
//     it a queue with nobody outside either, this writer gone from it too.)
//   - At a limit (below) a caller has no bound in turns. A reader that
//     finds 254 readers inside or 127 queued, and a writer that finds 63
//     queued, yields and looks again, in no order with the others that wait
//     for room (a timed one gives up at its deadline). A writer that finds 7
//     writers outside the closed queue sleeps, uncounted, until the opening
//     that moves them in, and is entitled from then on: it queues if the
//     queue is still open when it runs, else counts itself outside if there
//     is room, else sleeps until the next opening. So the bounds above hold
//     while at most 254 readers hold or want the read side at once, at most
//     127 readers wait behind a writer, at most 63 writers are queued, and
//     at most 7 writers arrive at a closed queue before it opens: the 255th
//     reader, the 128th queued reader, the 64th queued writer and the 8th
//     writer to arrive at a closed queue may wait unbounded.
//   - Patience is time, not a count of turns: under heavy contention the
//     lock stays unfair for up to the patience, and that is what keeps it
//     fast (see docs/benchmark.md).
//
// Measured (bench/results/results.md: 8 of 15 processors of an AMD EPYC
// guest shared with other work, load average 1.3 to 9.0, g++ 12.2.0 -O2,
// about 100 ns of work between operations, ratios to std::shared_mutex in
// the same round, medians of 3 rounds). Met: 1, 10 and 50 % writes on 8
// threads 1.13-1.66 x at 0.62-1.48 x the CPU; 1 % on 16 threads 1.20 x at
// 1.40 x; reads only 1.24 x on 8 and 16; 100 % writes on 16 threads 5.40 x,
// 1.06 x absl::Mutex; a writer against 16 back-to-back readers p99 1.79 us
// (max 11.9 ms, the scheduler's time slice); reader p99 beside 1 and 4
// writers 4.48 and 13.3 us (std's 41 and 46.1 us); the write pair 0.64 x.
// Missed: on 16 threads (more than processors) 10 % writes 0.96 x (short by
// 4 %) and 50 % writes 0.83 x (by 17 %), each at 1.96 x the CPU (limit
// 1.5 x, over by 31 %): glibc's lock runs about one thread while the rest
// sleep (its smallest over largest per-thread count 0.01 in both cells, this
// lock's 0.46 and 0.50), this one keeps every thread taking turns within its
// patience, and a thread descheduled while holding or queued stalls those
// behind it; 100 % writes on 8 threads 0.95 x absl::Mutex (rounds 0.85-1.33,
// within their spread; 2.05 x std): absl::Mutex lets a few threads do most
// of the writing there (smallest over largest 0.14, this lock's 0.49; its
// CPU per operation 0.12 x std, this lock's 0.18 x), which likely moves the
// lock's line between fewer cores, where this one passes the write side
// round; and the uncontended read pair, 0.98 x (limit 0.8 x): both locks
// make two locked instructions, which cost the same here.
//
// Limits, each a named constant below: 254 readers inside, 127 queued
// readers, 63 queued writers, 7 writers outside a closed queue. A caller
// that would pass a limit neither queues nor sleeps: it yields the
// processor and tries again until there is room (a timed one until its
// deadline), so no count ever carries into the next field; a writer beyond
// the 7 outside sleeps instead, where the next opening wakes it (a
// timed-out writer outside that makes room does not). The opening moves at
// most 7 writers into a queue that is empty, so it needs no room check.
// Waiters at a limit have no bound (see Bounds). The readers field is 8
// bits: raising the ceiling would take bits from another field, and the
// word has none to spare (docs/fair-shared-mutex.md, the bit budget).
//
// Timed calls (try_lock_for, try_lock_until and their _shared forms) that
// time out return false and take themselves out of their queue, leaving the
// word as if they had never been called: counts as before (a writer outside
// a closed queue takes itself out of the count of writers outside, or, if
// the opening moved it in first, out of the queue), and what they held back
// let go (readers that a gone writer kept out are woken, a closed queue
// that it emptied opens). The one trace they may leave is a flag that
// other waiters share (parked, yield, closed, starving), which lasts until
// those waiters have gone. A waiter that sits out and times out there has
// touched nothing. A system_clock deadline is slept for against
// CLOCK_REALTIME itself, an absolute deadline of the futex: if that clock
// jumps forward past the deadline, the kernel ends the sleep and the call
// gives up; if it jumps back, the call waits until the clock reaches the
// deadline again. A deadline on another clock the lock does not know is
// read again at every wake-up, and each sleep lasts the time then left, a
// second at most: a jump of that clock is noticed within a second.
// Patience and sitting out are on the steady clock.
//
// Memory order: entering is an acquire, leaving a release, so whatever a
// holder wrote is visible to the next holder of either side, and the guarded
// data can be plain data. Every change of the word is a read-modify-write,
// so an acquire synchronises with every release before it. A reader let in
// by a hand-over synchronises with the writer's release through its acquire
// load of the flipped phase. Loads that only choose the next compare-and-
// swap are relaxed: the swap checks them again. So are the swaps that count
// a writer outside the closed queue or take a timed-out one out of that
// count, and its loads of the generation: they hand over no data (a writer
// moved into the queue enters later by a queued writer's acquire swap).
// Sleeping and waking form a store-then-load pattern on each side: a
// sleeper counts itself in the slot and then looks at the lock's word a
// last time; a waker changes the word and then looks at the slot's count. What keeps both from missing the
// other's store: the sleeper's count is sequentially consistent, and so is
// its last look when it is a load; the waker puts a sequentially consistent
// fence between its change of the word (a release, or a relaxed swap) and
// its look at the count. The rest is weaker, and each suffices:
//   - the waker's look at the count is relaxed: had it missed the count,
//     the count would follow the fence in the single total order of
//     sequentially consistent operations, and so would the last look after
//     it, which then sees the change sequenced before the fence;
//   - a last look by a swap is acq_rel (acquire on failure, for a flipped
//     phase): a change of the word after it reads its release sequence, so
//     the waker's fence synchronises with it and the count happens before
//     the waker's look; a change before it makes it fail;
//   - the count of wake-ups is relaxed and the ticket an acquire: the fence
//     is a release fence before the bump, so a sleeper whose ticket reads
//     the bump sees the change in its last look, and one whose ticket came
//     before it finds the count of wake-ups changed when it sleeps;
//   - the sleeper's leaving count is relaxed: the count changes only by
//     read-modify-writes, so a waker that reads past a decrement still sees
//     the counts before it.
// The check under the C++ memory model (model/relacy/fair_check.cpp,
// Relacy) backs these orders: each made weaker, one at a time, shows there
// as a data race or a lost wake-up, except a relaxed ticket and a last-look
// swap without its release, which Relacy cannot show
// (model/relacy/CMakeLists.txt says why).
//
// Contract for callers (the lock checks none of it):
//   - Every lock is matched by one unlock, every lock_shared by one
//     unlock_shared. The lock records no owner: any thread may release, and
//     releasing a side that is not held corrupts the word.
//   - No recursion: a thread that holds either side does not ask for either
//     side again, not even the read side. A writer waiting in between would
//     make the second request wait for the first to end.
//   - No upgrade: a reader that wants to write releases first.
//   - A deadline's clock does not throw from now(): the lock reads it in
//     noexcept code, where an exception ends the program (std::terminate).
//
// Usage: as std::shared_mutex or std::shared_timed_mutex.
//
//   spin_rwlock::FairSharedMutex table_mutex;
//   std::unordered_map<std::string, int> table;
//
//   int lookup(const std::string& key) {
//       std::shared_lock<spin_rwlock::FairSharedMutex> reading(table_mutex);
//       auto found = table.find(key);
//       return found == table.end() ? 0 : found->second;
//   }
//   bool store(const std::string& key, int value) {
//       std::unique_lock<spin_rwlock::FairSharedMutex> writing(table_mutex, 10ms);
//       if (!writing) return false;   // gave up after 10 ms, leaving no trace
//       table[key] = value;
//       return true;
//   }
#pragma once

#if !defined(__linux__)
#error "fair_shared_mutex.h sleeps on a Linux futex"
#endif

#include <link.h>
#include <linux/futex.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <type_traits>

#include <spin_rwlock/thread_sanitizer.h>

// The futex sleeps against CLOCK_MONOTONIC, to which the lock hands a
// steady_clock time as it is: where the library says which clock
// steady_clock reads (libstdc++ does), it must be that one.
// (tests/fair_edges_test.cpp checks it at run time for any library.)
#if defined(__GLIBCXX__) && !defined(_GLIBCXX_USE_CLOCK_MONOTONIC)
#error "fair_shared_mutex.h: std::chrono::steady_clock does not read CLOCK_MONOTONIC here"
#endif

// Clang's thread-safety attributes, the same as spin_rwlock.h defines.
#ifndef SPIN_RWLOCK_THREAD_ANNOTATION
#if defined(__clang__)
#define SPIN_RWLOCK_THREAD_ANNOTATION(x) __attribute__((x))
#else
#define SPIN_RWLOCK_THREAD_ANNOTATION(x)
#endif
#define SPIN_RWLOCK_CAPABILITY(name) SPIN_RWLOCK_THREAD_ANNOTATION(capability(name))
#define SPIN_RWLOCK_SCOPED_CAPABILITY SPIN_RWLOCK_THREAD_ANNOTATION(scoped_lockable)
#define SPIN_RWLOCK_GUARDED_BY(mutex) SPIN_RWLOCK_THREAD_ANNOTATION(guarded_by(mutex))
#define SPIN_RWLOCK_PT_GUARDED_BY(mutex) SPIN_RWLOCK_THREAD_ANNOTATION(pt_guarded_by(mutex))
#define SPIN_RWLOCK_REQUIRES(...) SPIN_RWLOCK_THREAD_ANNOTATION(requires_capability(__VA_ARGS__))
#define SPIN_RWLOCK_REQUIRES_SHARED(...) \
    SPIN_RWLOCK_THREAD_ANNOTATION(requires_shared_capability(__VA_ARGS__))
#define SPIN_RWLOCK_ACQUIRE(...) SPIN_RWLOCK_THREAD_ANNOTATION(acquire_capability(__VA_ARGS__))
#define SPIN_RWLOCK_ACQUIRE_SHARED(...) \
    SPIN_RWLOCK_THREAD_ANNOTATION(acquire_shared_capability(__VA_ARGS__))
#define SPIN_RWLOCK_RELEASE(...) SPIN_RWLOCK_THREAD_ANNOTATION(release_capability(__VA_ARGS__))
#define SPIN_RWLOCK_RELEASE_SHARED(...) \
    SPIN_RWLOCK_THREAD_ANNOTATION(release_shared_capability(__VA_ARGS__))
#define SPIN_RWLOCK_TRY_ACQUIRE(...) \
    SPIN_RWLOCK_THREAD_ANNOTATION(try_acquire_capability(__VA_ARGS__))
#define SPIN_RWLOCK_TRY_ACQUIRE_SHARED(...) \
    SPIN_RWLOCK_THREAD_ANNOTATION(try_acquire_shared_capability(__VA_ARGS__))
#endif

// The process-wide objects (the wait table here, ReadMostlySharedMutex's
// table and per-thread state) are defined by the assembler, the same for
// every compiler: a unique symbol (STB_GNU_UNIQUE) in a COMDAT group, which
// glibc's dynamic linker binds to one definition for every shared library,
// whatever its visibility and however it was loaded (RTLD_LOCAL too). The
// compiler sees extern declarations with default visibility. Code built for
// an executable (without -fPIC, or with -fPIE) reaches the per-thread state
// by its offset from the thread pointer, as it does its own thread_locals.
#define SPIN_RWLOCK_PROCESS_WIDE __attribute__((visibility("default")))
#if !defined(__PIC__) || defined(__PIE__)
#define SPIN_RWLOCK_PROCESS_WIDE_TLS SPIN_RWLOCK_PROCESS_WIDE __attribute__((tls_model("local-exec")))
#else
#define SPIN_RWLOCK_PROCESS_WIDE_TLS SPIN_RWLOCK_PROCESS_WIDE
#endif
// Per object (the executable, or one shared library): not shared with others.
#define SPIN_RWLOCK_PER_OBJECT __attribute__((visibility("hidden")))
// A macro argument as assembler text, expanded first (so that a size may be
// an expression of __SIZEOF_POINTER__, which the assembler then computes).
#define SPIN_RWLOCK_ASM_TEXT(x) SPIN_RWLOCK_ASM_TEXT_EXPANDED(x)
#define SPIN_RWLOCK_ASM_TEXT_EXPANDED(x) #x
// SYMBOL, of SIZE bytes aligned to ALIGN, whose CONTENTS are assembler
// directives, in a section of the given name prefix, flags and type.
#define SPIN_RWLOCK_DEFINE_PROCESS_WIDE(symbol, section, flags, type, align, size, contents)                \
    __asm__(".pushsection " section "." symbol ",\"" flags "G\",%" type "," symbol ",comdat\n"              \
            ".weak " symbol "\n.type " symbol ", %gnu_unique_object\n.size " symbol ", " SPIN_RWLOCK_ASM_TEXT( \
                size) "\n.balign " SPIN_RWLOCK_ASM_TEXT(align) "\n" symbol ":\n" contents "\n.popsection")
// A table, zero at load, and beside it in its group a note (PT_NOTE, owner
// "spin_rwlock", of type NOTE) whose descriptor is the 32-bit offset from
// itself to the table. By the notes a library finds the executable's copy, which the
// executable exports only when linked to (with -rdynamic, or against a
// library that has one), and any copy finds the others.
#define SPIN_RWLOCK_DEFINE_PROCESS_WIDE_TABLE(symbol, note, align, size)                            \
    __asm__(".pushsection .bss." symbol ",\"awG\",%nobits," symbol ",comdat\n"                    \
            ".weak " symbol "\n.type " symbol ", %gnu_unique_object\n.size " symbol ", " #size "\n" \
            ".balign " #align "\n" symbol ":\n.L" symbol ".here:\n.zero " #size "\n"                \
            ".pushsection .note.spin_rwlock." symbol ",\"aG\",%note," symbol ",comdat\n"            \
            ".balign 4\n.long 12\n.long 4\n.long " #note "\n.asciz \"spin_rwlock\"\n"               \
            ".long .L" symbol ".here - .\n.popsection\n.popsection")
// Test hooks, empty unless a test defines them: right after a release that
// may hand the lock on, where the lock may already be gone; where a waiter
// is about to sit out, given the moment on the lock's clock (below) when
// its sleep is to end; where a sleeper of a kind (k...Sleepers below; so far
// only a writer outside a closed queue) is about to count itself and take
// its last look at the word; where a queued reader out of patience is about
// to raise the starving flag, from the word it last saw; and where the
// writer queue has just opened, before the writers that waited outside it
// are woken.
#ifndef SPIN_RWLOCK_FAIR_AFTER_READER_RELEASE
#define SPIN_RWLOCK_FAIR_AFTER_READER_RELEASE()
#endif
#ifndef SPIN_RWLOCK_FAIR_AFTER_WRITER_RELEASE
#define SPIN_RWLOCK_FAIR_AFTER_WRITER_RELEASE()
#endif
#ifndef SPIN_RWLOCK_FAIR_SITS_OUT
#define SPIN_RWLOCK_FAIR_SITS_OUT(until)
#endif
#ifndef SPIN_RWLOCK_FAIR_BEFORE_SLEEP
#define SPIN_RWLOCK_FAIR_BEFORE_SLEEP(kind)
#endif
#ifndef SPIN_RWLOCK_FAIR_BEFORE_STARVING
#define SPIN_RWLOCK_FAIR_BEFORE_STARVING()
#endif
#ifndef SPIN_RWLOCK_FAIR_WRITER_QUEUE_OPENED
#define SPIN_RWLOCK_FAIR_WRITER_QUEUE_OPENED()
#endif
// The clock that patience, sitting out and timeouts given as durations read;
// a test may give the lock a clock it moves itself. Sleeps still end on the
// monotonic clock, after the time left on this one.
#ifndef SPIN_RWLOCK_FAIR_CLOCK
#define SPIN_RWLOCK_FAIR_CLOCK std::chrono::steady_clock
#endif

// The waiting and the slow release stay out of line, so that the callers'
// fast paths keep their registers.
#define SPIN_RWLOCK_FAIR_SLOW_PATH __attribute__((noinline, cold))

namespace spin_rwlock {
class FairSharedMutexTestAccess;

// The inline namespace is named for the protocol (the word's fields and the
// wait table): two versions that do not agree on it fail to link together
// in one program. Everything is in fair_detail so that the class can name
// the fields and helpers unqualified; the public names are brought out into
// spin_rwlock at the end.
inline namespace fair_protocol_v2 {
namespace fair_detail {

using Word = std::uint32_t;

// Field masks and units; a count's unit is its lowest bit.
inline constexpr Word kReadersInside = 0x0000'00FFu;
inline constexpr Word kOneReader = 0x0000'0001u;
inline constexpr Word kWriterInside = kReadersInside;  // the readers field all ones
inline constexpr Word kQueuedReaders = 0x0000'7F00u;
inline constexpr Word kOneQueuedReader = 0x0000'0100u;
inline constexpr Word kReaderPhase = 0x0000'8000u;
inline constexpr Word kReadersParked = 0x0001'0000u;
inline constexpr Word kReadersStarving = 0x0002'0000u;
inline constexpr Word kQueuedWriters = 0x00FC'0000u;
inline constexpr Word kOneQueuedWriter = 0x0004'0000u;
inline constexpr Word kWritersOutside = 0x0700'0000u;
inline constexpr Word kOneWriterOutside = 0x0100'0000u;
inline constexpr Word kOutsideGeneration = 0x0800'0000u;
inline constexpr Word kReadersYield = 0x1000'0000u;
inline constexpr Word kWritersClosed = 0x2000'0000u;
inline constexpr Word kWritersParked = 0x4000'0000u;
inline constexpr Word kWriterWoken = 0x8000'0000u;

// Limits. The readers field keeps its all-ones value for the writer, and a
// hand-over moves every queued reader inside at once, as the opening of the
// writer queue moves every writer outside it into it.
inline constexpr Word kMaxReaders = kReadersInside / kOneReader - 1;             // 254
inline constexpr Word kMaxQueuedReaders = kQueuedReaders / kOneQueuedReader;      // 127
inline constexpr Word kMaxQueuedWriters = kQueuedWriters / kOneQueuedWriter;      // 63
inline constexpr Word kMaxWritersOutside = kWritersOutside / kOneWriterOutside;  // 7

constexpr bool fieldsCoverTheWordOnce() {
    const Word fields[] = {kReadersInside,   kQueuedReaders, kReaderPhase,    kReadersParked,
                           kReadersStarving, kQueuedWriters, kWritersOutside, kOutsideGeneration,
                           kReadersYield,    kWritersClosed, kWritersParked,  kWriterWoken};
    Word seen = 0;
    for (Word field : fields) {
        if ((seen & field) != 0) return false;
        seen |= field;
    }
    return seen == ~Word{0};
}
// A count is one run of bits that starts at its unit.
constexpr bool isCount(Word mask, Word unit) { return (mask & unit) == unit && ((mask + unit) & mask) == 0; }

static_assert(fieldsCoverTheWordOnce(), "the fields cover the word, each bit once");
static_assert(isCount(kReadersInside, kOneReader) && isCount(kQueuedReaders, kOneQueuedReader) &&
              isCount(kQueuedWriters, kOneQueuedWriter) && isCount(kWritersOutside, kOneWriterOutside));
static_assert(kMaxReaders * kOneReader < kWriterInside, "no count of readers looks like the writer");
static_assert(kMaxQueuedReaders <= kMaxReaders, "a hand-over of the whole queue fits inside");
static_assert(kMaxWritersOutside <= kMaxQueuedWriters, "the writers outside fit in the queue that opens empty");
static_assert(std::atomic<Word>::is_always_lock_free && sizeof(std::atomic<Word>) == sizeof(Word),
              "the futex sleeps on the atomic word itself");

// Spins before a waiter parks. A pause lasts tens of nanoseconds (about 30
// on the machine the benchmark ran on), so this is about half a microsecond:
// long enough for a short hold and a cache-line transfer or two, short
// against a sleep and a wake-up. Longer spins measured worse on 8 and more
// threads: the spinners' loads keep the line away from the holder.
inline constexpr int kSpinsBeforePark = 16;
// Pauses for which the word must stay unchanged before a waiter sleeps early.
inline constexpr int kStillSpins = 4;

// How long a waiter lets others pass before it claims its turn. Short enough
// to bound every wait by far less than a scheduler's time slice; long enough
// that under contention a turn is claimed (and the lock goes to a thread that
// may be asleep) rarely.
inline constexpr std::chrono::microseconds kReaderPatience{100};
inline constexpr std::chrono::microseconds kWriterPatience{100};

// Concurrency restriction. A waiter that would queue behind another of its
// kind sits out for kSitOutPeriod where no release wakes it, and looks
// again; once kEntitledAfter has passed since it arrived it sits out no
// more and queues. The queue holds one waiter of each kind while more wait,
// so a release wakes at most those few, and the threads that run keep the
// lock's line hot between them. Entitlement is several periods long: if it
// equalled the period, every waiter that sat out together would come back
// entitled together.
inline constexpr std::chrono::microseconds kSitOutPeriod{400};
inline constexpr std::chrono::microseconds kEntitledAfter{1200};

// The kinds of sleepers, each on a futex word of its own in the lock's slot
// of the wait table (as bits, so that a test can name several). Writers
// sitting out are not counted: nobody wakes them.
inline constexpr std::uint32_t kQueuedReaderSleepers = 1u << 0;
inline constexpr std::uint32_t kQueuedWriterSleepers = 1u << 1;
inline constexpr std::uint32_t kClosedOutSleepers = 1u << 2;
inline constexpr std::uint32_t kSittingOutWriterSleepers = 1u << 3;
inline constexpr std::uint32_t kSittingOutReaderSleepers = 1u << 4;
inline constexpr int kSleeperKinds = 5;

constexpr Word readersInside(Word w) { return w & kReadersInside; }
constexpr bool writerInside(Word w) { return readersInside(w) == kWriterInside; }
constexpr bool nobodyInside(Word w) { return readersInside(w) == 0; }
constexpr Word queuedReaders(Word w) { return (w & kQueuedReaders) / kOneQueuedReader; }
constexpr Word queuedWriters(Word w) { return (w & kQueuedWriters) / kOneQueuedWriter; }
constexpr Word writersOutside(Word w) { return (w & kWritersOutside) / kOneWriterOutside; }
constexpr bool has(Word w, Word flag) { return (w & flag) != 0; }

// New readers wait while a writer is inside, or a queued writer has asked.
constexpr bool readersHeldBack(Word w) { return writerInside(w) || has(w, kReadersYield | kWritersClosed); }
// One comparison: the flags lie above the readers field, so either of them
// set makes the masked word larger than any count of readers, as does the
// writer's all-ones count.
constexpr bool readerMayEnter(Word w) { return (w & (kReadersInside | kReadersYield | kWritersClosed)) < kMaxReaders; }
static_assert(kReadersYield > kReadersInside && kWritersClosed > kReadersInside);
// A writer outside the queue may enter while nobody is inside and the queue
// is open; a queued writer, while nobody is inside.
constexpr bool writerMayEnter(Word w) { return nobodyInside(w) && !has(w, kWritersClosed); }

// A parked queued writer should be woken: it could enter, and nobody has
// been woken for it yet.
constexpr bool writerWantsWaking(Word w) {
    return nobodyInside(w) && queuedWriters(w) != 0 && has(w, kWritersParked) && !has(w, kWriterWoken);
}
// Queued readers that nothing holds back any more, and that may be asleep.
constexpr bool readersWantWaking(Word w) {
    return queuedReaders(w) != 0 && !readersHeldBack(w) && has(w, kReadersParked);
}
// Why a reader sits out: a reader is queued, and readers are held back.
constexpr bool readersSitOutBehind(Word w) { return queuedReaders(w) != 0 && readersHeldBack(w); }

// The phase and the generation mean something only to the waiters that read
// them: the phase to queued readers and to readers a hand-over let in that
// have not yet looked (they are counted inside until they have), the
// generation to writers outside a closed queue and to writers an opening
// moved in that have not yet looked (counted in the queue until they have).
// The slow paths that make a word with none of those clear the bit, so that
// neither can flip back before its waiters have looked, and a free word is
// 0 after any history, or keeps the phase alone once the readers of a
// hand-over have left, until the next writer enters.
constexpr Word withoutStaleFlips(Word w) {
    if (queuedReaders(w) == 0 && (nobodyInside(w) || writerInside(w))) w &= ~kReaderPhase;
    if (queuedWriters(w) == 0 && writersOutside(w) == 0) w &= ~kOutsideGeneration;
    return w;
}

// The queue opens (it is empty): the writers that waited outside it join it
// in the same step, so no writer can close it again before they are in it;
// the flipped generation tells each that it is queued. They join as one
// that queues does, asking readers to yield unless a writer is inside.
constexpr Word admitWritersOutside(Word w) {
    const Word outside = writersOutside(w);
    if (outside == 0) return w;
    w = ((w & ~kWritersOutside) + outside * kOneQueuedWriter) ^ kOutsideGeneration;
    return writerInside(w) ? w : w | kReadersYield;
}

// The word once a queued writer leaves the queue (entering or giving up).
// It acts, so a wake-up it took is spent; with the queue empty, the flags
// that queued writers raised go with them, and it opens.
constexpr Word leaveWriterQueue(Word w) {
    w = (w - kOneQueuedWriter) & ~kWriterWoken;
    if (queuedWriters(w) == 0) w = admitWritersOutside(w & ~(kReadersYield | kWritersClosed | kWritersParked));
    return w;
}
constexpr Word enterFromWriterQueue(Word w) {
    return withoutStaleFlips((leaveWriterQueue(w) & ~kReadersYield) | kWriterInside);
}
// A writer that enters from outside the queue.
constexpr Word enterAsWriter(Word w) { return withoutStaleFlips(w | kWriterInside); }

constexpr Word leaveReaderQueue(Word w) {
    w -= kOneQueuedReader;
    if (queuedReaders(w) == 0) w &= ~(kReadersParked | kReadersStarving);
    return w;
}

// The word after the writer inside leaves. Starving readers get the read side
// all at once, told so by the flipped phase; otherwise the lock is free, and
// the readers it kept out go first unless a queued writer holds them back
// (the last of them to leave wakes a writer; one that gives up instead does
// so itself). With no reader to let in, a parked queued writer is woken
// unless one already was.
constexpr Word writerLeaves(Word w) {
    const Word queued = queuedReaders(w);
    w &= ~kReadersInside;
    if (has(w, kReadersStarving) && queued != 0)
        return ((w & ~(kQueuedReaders | kReadersParked | kReadersStarving)) ^ kReaderPhase) | queued * kOneReader;
    if (queued != 0 && !readersHeldBack(w)) return w & ~kReadersParked;
    if (writerWantsWaking(w)) w |= kWriterWoken;
    return withoutStaleFlips(w);
}

// The wait table: the futex words that waiters sleep on, one slot of them
// per cache line, a lock's slot chosen by a hash of its address. A waiter
// never sleeps on the lock's own word: every entry and exit changes it, so
// under load a sleep on it would end at once. A slot's words change only
// when sleepers are woken: each is a count of the wake-ups of one kind.
// Beside each, a count of the sleepers of that kind, so that a release that
// finds none asleep makes no system call. Locks that share a slot share its
// words, and every wake-up wakes all the sleepers of its kind in the slot:
// those of another lock look at their own word and sleep again, so sharing
// costs a spurious wake-up, never a lost one. Waking all is cheap because
// the restriction keeps few asleep there.
inline constexpr int kSlotBits = 7;
inline constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;  // 128 slots, 8 KB

struct alignas(64) WaitSlot {
    std::atomic<std::uint32_t> wakeups[kSleeperKinds];
    std::atomic<std::uint32_t> sleepers[kSleeperKinds];
};
// The table starts with its in-use word (see anotherCopyInUse).
struct WaitTable {
    alignas(64) std::atomic<std::uint32_t> inUse;
    WaitSlot slots[kSlots];
};
static_assert(sizeof(WaitSlot) == 64 && sizeof(WaitTable) == 64 + kSlots * 64);

// ---- One table per process ----

// The notes' types: the table and its protocol.
inline constexpr std::uint32_t kWaitTableNote = 0x0102;

// The tables that an object's notes of `type` give, each passed to `visit`.
template <class Visit>
void forEachTableNote(const dl_phdr_info& object, std::uint32_t type, Visit visit) noexcept {
    constexpr char kOwner[] = "spin_rwlock";
    for (int i = 0; i < object.dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = object.dlpi_phdr[i];
        if (segment.p_type != PT_NOTE) continue;
        const std::size_t align = segment.p_align == 8 ? 8 : 4;
        const auto padded = [align](std::uint32_t size) { return (size + align - 1) & ~(align - 1); };
        const char* note = reinterpret_cast<const char*>(object.dlpi_addr + segment.p_vaddr);
        const char* const end = note + segment.p_memsz;
        while (end - note >= 12) {
            std::uint32_t sizes[3];  // of the name, of the descriptor; the type
            std::memcpy(sizes, note, sizeof sizes);
            const char* name = note + 12;
            const char* descriptor = name + padded(sizes[0]);
            // The offset is 32 bits on every target (a 32-bit one has no
            // 64-bit relocation relative to the place): the table lies within
            // 2 GB of its note, in the same object.
            if (sizes[2] == type && sizes[0] == sizeof kOwner && sizes[1] == 4 &&
                std::memcmp(name, kOwner, sizeof kOwner) == 0) {
                std::int32_t offset;
                std::memcpy(&offset, descriptor, sizeof offset);
                visit(static_cast<const void*>(descriptor + offset));
            }
            note = descriptor + padded(sizes[1]);
        }
    }
}

// The executable's copy of a table, or null: the first object that
// dl_iterate_phdr visits is the executable.
inline const void* copyInTheExecutable(std::uint32_t type) noexcept {
    struct Search {
        std::uint32_t type;
        const void* found;
    } search{type, nullptr};
    dl_iterate_phdr(
        [](dl_phdr_info* object, std::size_t, void* data) {
            auto& s = *static_cast<Search*>(data);
            forEachTableNote(*object, s.type, [&s](const void* table) { s.found = table; });
            return 1;
        },
        &search);
    return search.found;
}

// Marks `mine` (a table's in-use word) in use, then looks for another copy
// of that table in use in any loaded object. Two copies that do this at
// once both see the other: each stores, then loads, sequentially
// consistent. (The lookup of the tables is not part of the locks' protocol:
// these accesses are not in the Relacy transcriptions.)
inline bool anotherCopyInUse(std::uint32_t type, std::atomic<std::uint32_t>& mine) noexcept {
    mine.store(1, std::memory_order_seq_cst);
    struct Search {
        std::uint32_t type;
        const void* mine;
        bool found;
    } search{type, &mine, false};
    dl_iterate_phdr(
        [](dl_phdr_info* object, std::size_t, void* data) {
            auto& s = *static_cast<Search*>(data);
            forEachTableNote(*object, s.type, [&s](const void* table) {
                const auto* inUse = static_cast<const std::atomic<std::uint32_t>*>(table);
                if (table != s.mine && inUse->load(std::memory_order_seq_cst) != 0) s.found = true;
            });
            return 0;
        },
        &search);
    return search.found;
}

// A second copy of a process-wide table in use: exclusion or a wake-up
// would be lost between them, so the process ends here, saying why.
[[noreturn]] inline void secondCopyInUse(const char* message, std::size_t length) noexcept {
    [[maybe_unused]] const auto written = write(STDERR_FILENO, message, length);
    std::abort();
}

// The copy of the table this object's code binds to: one for every shared
// library (and for the executable, when it exports it).
extern WaitTable waitTable __asm__("spin_rwlock_fair_protocol_v2_wait_table") SPIN_RWLOCK_PROCESS_WIDE;
SPIN_RWLOCK_DEFINE_PROCESS_WIDE_TABLE("spin_rwlock_fair_protocol_v2_wait_table", 0x0102, 64, 8256);
static_assert(sizeof(WaitTable) == 8256 && alignof(WaitTable) == 64 && kWaitTableNote == 0x0102,
              "as the table's definition above says");

// The process's table, as this object found it at its first use (null
// until then).
SPIN_RWLOCK_PER_OBJECT inline std::atomic<WaitTable*> processWaitTableHere{nullptr};

// The process's table is the executable's copy if it has one (a library
// opened later finds it by its note), else the one every library binds to.
// Zero at load, no constructor: ready before main. After fork the child's
// copy is sound: a count of wake-ups has no wrong value, and a count of
// sleepers that the threads left behind can only be too high, so that every
// wake-up of that kind in that slot makes a futex system call for nobody
// (never a lost wake-up, never a hang).
[[gnu::noinline, gnu::cold]] inline WaitTable& findProcessWaitTable() noexcept {
    WaitTable* table = &waitTable;
    if (const void* executables = copyInTheExecutable(kWaitTableNote))
        table = static_cast<WaitTable*>(const_cast<void*>(executables));
    if (anotherCopyInUse(kWaitTableNote, table->inUse)) {
        static constexpr char kMessage[] =
            "spin_rwlock: two copies of FairSharedMutex's wait table are in use in this process, and a lock "
            "shared between them would lose wake-ups; the dynamic linker bound them apart (no unique symbols?)\n";
        secondCopyInUse(kMessage, sizeof kMessage - 1);
    }
    processWaitTableHere.store(table, std::memory_order_relaxed);
    return *table;
}

inline WaitTable& processWaitTable() noexcept {
    WaitTable* table = processWaitTableHere.load(std::memory_order_relaxed);
    return table != nullptr ? *table : findProcessWaitTable();
}

inline WaitSlot& slotOf(const void* lock) noexcept {
    // Fibonacci hashing of the address: locks side by side in an array
    // (four bytes apart) land in different slots.
    std::uint64_t address = reinterpret_cast<std::uintptr_t>(lock) >> 2;
    return processWaitTable().slots[(address * 0x9E37'79B9'7F4A'7C15u) >> (64 - kSlotBits)];
}

inline std::atomic<std::uint32_t>& sleepWord(WaitSlot& slot, std::uint32_t kind) noexcept {
    return slot.wakeups[__builtin_ctz(kind)];
}
inline std::atomic<std::uint32_t>& sleeperCount(WaitSlot& slot, std::uint32_t kind) noexcept {
    return slot.sleepers[__builtin_ctz(kind)];
}

// The futex call that reads this program's timespec: where time_t is 64
// bits on a 32-bit target (glibc's _TIME_BITS=64), SYS_futex would read its
// seconds as seconds and nanoseconds, and futex_time64 (Linux 5.1) is the one.
#if defined(SYS_futex_time64)
inline constexpr long kFutexCall = sizeof(std::time_t) == 8 ? SYS_futex_time64 : SYS_futex;
#else
inline constexpr long kFutexCall = SYS_futex;
#endif

// FUTEX_WAIT_BITSET for its absolute deadline (null: none) on CLOCK_MONOTONIC,
// or with FUTEX_CLOCK_REALTIME on CLOCK_REALTIME.
inline void futexWait(std::atomic<std::uint32_t>& word, std::uint32_t expected, const timespec* deadline,
                      bool realtime = false) {
    const int operation = FUTEX_WAIT_BITSET | FUTEX_PRIVATE_FLAG | (realtime ? FUTEX_CLOCK_REALTIME : 0);
    syscall(kFutexCall, reinterpret_cast<std::uint32_t*>(&word), operation, expected, deadline, nullptr,
            FUTEX_BITSET_MATCH_ANY);
}

inline void futexWakeAll(std::atomic<std::uint32_t>& word) {
    syscall(kFutexCall, reinterpret_cast<std::uint32_t*>(&word), FUTEX_WAKE | FUTEX_PRIVATE_FLAG, INT_MAX, nullptr,
            nullptr, 0);
}

// A sleeper in its slot: counted among the slot's sleepers of its kind, and
// holding a ticket (the count of wake-ups), from before its last look at
// the lock's word until it wakes. A wake-up after that look either sees the
// sleeper counted and changes the count of wake-ups, so that the sleep
// returns at once, or came before the sleeper was counted, and then the
// last look saw the change of the word that called for it.
class Sleeper {
public:
    Sleeper(WaitSlot& slot, std::uint32_t kind) noexcept
        : wakeups_(sleepWord(slot, kind)), count_(sleeperCount(slot, kind)) {
        count_.fetch_add(1, std::memory_order_seq_cst);  // [order:sleeper_count]
        ticket_ = wakeups_.load(std::memory_order_acquire);  // [order:sleeper_ticket]
    }
    ~Sleeper() { count_.fetch_sub(1, std::memory_order_relaxed); }  // [order:sleeper_uncount]
    Sleeper(const Sleeper&) = delete;
    Sleeper& operator=(const Sleeper&) = delete;

    std::atomic<std::uint32_t>& word() const noexcept { return wakeups_; }
    std::uint32_t ticket() const noexcept { return ticket_; }

private:
    std::atomic<std::uint32_t>& wakeups_;
    std::atomic<std::uint32_t>& count_;
    std::uint32_t ticket_;
};

// Wakes every sleeper of one kind in the slot, if there is any. Called
// after a change of a lock's word that lets them go; the fence orders that
// change before the look at the count (a store, then a load, on each side:
// the design note's Memory order says why these orders keep both from
// missing).
inline void wakeAll(WaitSlot& slot, std::uint32_t kind) noexcept {
    std::atomic_thread_fence(std::memory_order_seq_cst);  // [order:waker_fence]
    if (sleeperCount(slot, kind).load(std::memory_order_relaxed) == 0) return;  // [order:waker_count]
    std::atomic<std::uint32_t>& word = sleepWord(slot, kind);
    word.fetch_add(1, std::memory_order_relaxed);  // [order:waker_ticket]
    futexWakeAll(word);
}

inline void cpuPause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("isb" ::: "memory");
#else
    std::atomic_signal_fence(std::memory_order_seq_cst);
#endif
}

using Clock = SPIN_RWLOCK_FAIR_CLOCK;

// A point on the steady clock, or never.
struct Moment {
    Clock::time_point when;
    static Moment never() { return {Clock::time_point::max()}; }
    static Moment after(Clock::duration wait) { return {Clock::now() + wait}; }
    bool passed(Clock::time_point now) const { return now >= when; }
};

// The moment on the monotonic clock, which the futex sleeps against (a
// template, so that only the branch for the lock's clock is compiled).
template <class TimePoint>
std::chrono::steady_clock::time_point onTheMonotonicClock(TimePoint when) {
    using Monotonic = std::chrono::steady_clock;
    if constexpr (std::is_same_v<TimePoint, Monotonic::time_point>) {
        return when;
    } else {
        return Monotonic::now() + std::chrono::duration_cast<Monotonic::duration>(when - Clock::now());
    }
}

// A time since a clock's epoch as the futex takes it. Plain assignments
// convert where time_t or long are narrower than the counts (the values
// fit: seconds since boot or since 1970, and nanoseconds under one second);
// a cast would be useless where they are the same type.
inline timespec asTimespec(std::chrono::nanoseconds sinceEpoch) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(sinceEpoch);
    timespec limit;
    limit.tv_sec = seconds.count();
    limit.tv_nsec = (sinceEpoch - seconds).count();
    return limit;
}

// Sleeps on `word` while it holds `ticket`, until `until` at most.
inline void sleepUntil(std::atomic<std::uint32_t>& word, std::uint32_t ticket, Moment until) {
    if (until.when == Clock::time_point::max()) return futexWait(word, ticket, nullptr);
    const timespec limit =
        asTimespec(std::chrono::duration_cast<std::chrono::nanoseconds>(onTheMonotonicClock(until.when).time_since_epoch()));
    futexWait(word, ticket, &limit);
}

// The caller's deadline. Times are compared in floating-point seconds, so
// that no deadline, however far, overflows a conversion.
struct NoDeadline {
    static constexpr bool passed() { return false; }
    static Moment asSteady() { return Moment::never(); }
    static void sleep(std::atomic<std::uint32_t>& word, std::uint32_t ticket) { futexWait(word, ticket, nullptr); }
};

template <class UserClock, class Duration>
class Deadline {
public:
    explicit Deadline(const std::chrono::time_point<UserClock, Duration>& when) : when_(when) {}
    bool passed() const { return secondsLeft() <= 0; }
    // The deadline on the lock's clock, for one sleep: the time left then, at
    // most a day on the lock's clock or the system clock (which the futex
    // sleeps against itself, below), and at most a second on any other
    // clock, whose jumps the futex cannot see: such a jump is noticed when
    // that second ends.
    Moment asSteady() const {
        const double left = std::min(std::max(secondsLeft(), 0.0), kLongestSleep);
        return Moment::after(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(left)));
    }
    // Sleeps on `word` while it holds `ticket`, until the deadline at most:
    // a system_clock deadline against CLOCK_REALTIME itself, so that the
    // kernel ends the sleep when that clock passes it, however it jumps.
    void sleep(std::atomic<std::uint32_t>& word, std::uint32_t ticket) const {
        if constexpr (kRealtime) {
            const timespec limit = realtimeEnd();
            futexWait(word, ticket, &limit, true);
        } else {
            sleepUntil(word, ticket, asSteady());
        }
    }

private:
    static constexpr bool kRealtime = std::is_same_v<UserClock, std::chrono::system_clock>;
    static constexpr double kLongestSleep = std::is_same_v<UserClock, Clock> || kRealtime ? 86400 : 1;

    double secondsLeft() const {
        using Seconds = std::chrono::duration<double>;
        return Seconds(when_.time_since_epoch()).count() - Seconds(UserClock::now().time_since_epoch()).count();
    }
    // The deadline as CLOCK_REALTIME's absolute time, a day from now at most
    // (no conversion of a farther one can overflow), and not before 1970.
    timespec realtimeEnd() const {
        using std::chrono::nanoseconds;
        const auto now = std::chrono::duration_cast<nanoseconds>(std::chrono::system_clock::now().time_since_epoch());
        const double left = secondsLeft();
        const nanoseconds end = left >= kLongestSleep ? now + std::chrono::hours(24)
                                : left <= 0          ? now
                                                     : std::chrono::duration_cast<nanoseconds>(when_.time_since_epoch());
        return asTimespec(std::max(end, nanoseconds::zero()));
    }

    std::chrono::time_point<UserClock, Duration> when_;
};

// Now plus `timeout`, saturated: a timeout too long to add never passes.
template <class Rep, class Period>
Clock::time_point deadlineAfter(const std::chrono::duration<Rep, Period>& timeout) {
    const Clock::time_point now = Clock::now();
    if (timeout <= timeout.zero()) return now;
    if (std::chrono::duration<double>(timeout) >= std::chrono::duration<double>(Clock::time_point::max() - now))
        return Clock::time_point::max();
    return now + std::chrono::ceil<Clock::duration>(timeout);
}

// Sleeps on `word` while it holds `ticket`, until `until` (a moment of the
// lock's: a patience, a period, or never) or the caller's deadline,
// whichever comes first.
template <class CallerDeadline>
void sleepUntilEither(std::atomic<std::uint32_t>& word, std::uint32_t ticket, Moment until,
                      const CallerDeadline& deadline) {
    if (until.when <= deadline.asSteady().when) return sleepUntil(word, ticket, until);
    deadline.sleep(word, ticket);
}

// Whether a waiter sits out (the restriction) or is entitled to queue. The
// clock is read only when a waiter would queue behind another.
class Restriction {
public:
    bool sitsOut() {
        if (entitled_) return false;
        const Clock::time_point now = Clock::now();
        if (arrival_ == Clock::time_point::min()) arrival_ = now;
        return now - arrival_ < kEntitledAfter;
    }
    // From now on it queues whatever it finds.
    void entitle() { entitled_ = true; }
    // A writer's sit-out: sleeps where no release wakes it, for one period
    // or until the caller's deadline; false once that has passed.
    template <class CallerDeadline>
    static bool sitOut(WaitSlot& slot, const CallerDeadline& deadline) {
        std::atomic<std::uint32_t>& word = sleepWord(slot, kSittingOutWriterSleepers);
        sleepAPeriod(word, word.load(std::memory_order_relaxed), deadline);  // [order:sit_out_ticket]
        return !deadline.passed();
    }
    // Sleeps on `word` while it holds `ticket`, for one period or until the
    // caller's deadline, whichever is first.
    template <class CallerDeadline>
    static void sleepAPeriod(std::atomic<std::uint32_t>& word, std::uint32_t ticket, const CallerDeadline& deadline) {
        const Moment period = Moment::after(kSitOutPeriod);
        const Moment callers = deadline.asSteady();
        if (callers.when < period.when) {
            SPIN_RWLOCK_FAIR_SITS_OUT(callers.when);
            deadline.sleep(word, ticket);
        } else {
            SPIN_RWLOCK_FAIR_SITS_OUT(period.when);
            sleepUntil(word, ticket, period);
        }
    }

private:
    Clock::time_point arrival_ = Clock::time_point::min();
    bool entitled_ = false;
};

// The part of a wait after joining a queue: spin, then sleep until the
// patience or the caller's deadline ends, whichever is first.
template <class CallerDeadline>
class Waiting {
public:
    Waiting(const CallerDeadline& deadline, Moment patience) : deadline_(deadline), patience_(patience) {}

    bool deadlinePassed() const { return deadline_.passed(); }
    // True once, when the patience has run out.
    bool patienceJustRanOut() {
        if (outOfPatience_ || !patience_.passed(Clock::now())) return false;
        outOfPatience_ = true;
        return true;
    }
    // Spins while the word keeps changing (others are moving, and the way
    // in may open any moment) and a little while after it settles. False
    // once it has been still for kStillSpins, or the spin has lasted
    // kSpinsBeforePark: time to sleep. Sleeping on a word that is still
    // changing would only return at once.
    bool spin(Word seen) {
        if (seen != lastSeen_) {
            lastSeen_ = seen;
            stillFor_ = 0;
        }
        if (stillFor_ == kStillSpins || spins_ == kSpinsBeforePark) return false;
        ++stillFor_;
        ++spins_;
        cpuPause();
        return true;
    }
    // Sleeps on `word` while it holds `ticket`, until the patience or the
    // caller's deadline, whichever is first.
    void sleep(std::atomic<std::uint32_t>& word, std::uint32_t ticket) {
        sleepUntilEither(word, ticket, outOfPatience_ ? Moment::never() : patience_, deadline_);
        spins_ = stillFor_ = 0;  // whatever woke us, spin again before the next sleep
    }

private:
    const CallerDeadline& deadline_;
    Moment patience_;
    bool outOfPatience_ = false;
    int spins_ = 0;
    int stillFor_ = 0;
    Word lastSeen_ = 0;
};

class SPIN_RWLOCK_CAPABILITY("mutex") FairSharedMutex {
public:
    constexpr FairSharedMutex() noexcept : word_(0) {}
    FairSharedMutex(const FairSharedMutex&) = delete;
    FairSharedMutex& operator=(const FairSharedMutex&) = delete;
#if SPIN_RWLOCK_TSAN_ANNOTATIONS
    ~FairSharedMutex() { thread_sanitizer::destroyed(this); }
#endif

    // Returns once the caller holds the write side alone.
    void lock() noexcept SPIN_RWLOCK_ACQUIRE() {
        const Acquisition acquisition(this, Side::write, Attempt::waits);
        if (!tryEnterAsWriter()) acquireExclusive(NoDeadline{});
    }
    // Takes the write side if nobody is inside and the writer queue is open;
    // never waits.
    [[nodiscard]] bool try_lock() noexcept SPIN_RWLOCK_TRY_ACQUIRE(true) {
        Acquisition acquisition(this, Side::write, Attempt::tries);
        return acquisition.entered(tryEnterAsWriter());
    }
    template <class Rep, class Period>
    [[nodiscard]] bool try_lock_for(const std::chrono::duration<Rep, Period>& timeout)
        SPIN_RWLOCK_TRY_ACQUIRE(true) {
        return try_lock_until(deadlineAfter(timeout));
    }
    // Waits until `deadline` at most; on false the word is as it would be
    // had the call never been made.
    template <class UserClock, class Duration>
    [[nodiscard]] bool try_lock_until(const std::chrono::time_point<UserClock, Duration>& deadline)
        SPIN_RWLOCK_TRY_ACQUIRE(true) {
        Acquisition acquisition(this, Side::write, Attempt::tries);
        return acquisition.entered(tryEnterAsWriter() || acquireExclusive(Deadline<UserClock, Duration>(deadline)));
    }
    // Hands the read side to starving readers, or frees the lock and wakes
    // whom that lets in.
    void unlock() noexcept SPIN_RWLOCK_RELEASE() {
        const Release release(this, Side::write);
        Word seen = kWriterInside;  // nobody waiting: the common case, one swap
        if (!word_.compare_exchange_strong(seen, 0, std::memory_order_release, std::memory_order_relaxed))  // [order:writer_release_fast]
            leaveAsWriter(seen);
    }

    // Returns once the caller holds the read side.
    void lock_shared() noexcept SPIN_RWLOCK_ACQUIRE_SHARED() {
        const Acquisition acquisition(this, Side::read, Attempt::waits);
        if (!tryEnterAsReader()) acquireShared(NoDeadline{});
    }
    // Takes the read side if no writer is inside or has asked readers to
    // wait; never waits.
    [[nodiscard]] bool try_lock_shared() noexcept SPIN_RWLOCK_TRY_ACQUIRE_SHARED(true) {
        Acquisition acquisition(this, Side::read, Attempt::tries);
        return acquisition.entered(tryEnterAsReader());
    }
    template <class Rep, class Period>
    [[nodiscard]] bool try_lock_shared_for(const std::chrono::duration<Rep, Period>& timeout)
        SPIN_RWLOCK_TRY_ACQUIRE_SHARED(true) {
        return try_lock_shared_until(deadlineAfter(timeout));
    }
    template <class UserClock, class Duration>
    [[nodiscard]] bool try_lock_shared_until(const std::chrono::time_point<UserClock, Duration>& deadline)
        SPIN_RWLOCK_TRY_ACQUIRE_SHARED(true) {
        Acquisition acquisition(this, Side::read, Attempt::tries);
        return acquisition.entered(tryEnterAsReader() || acquireShared(Deadline<UserClock, Duration>(deadline)));
    }
    // The last reader out wakes the parked queued writers.
    void unlock_shared() noexcept SPIN_RWLOCK_RELEASE_SHARED() {
        const Release release(this, Side::read);
        const Word before = word_.fetch_sub(kOneReader, std::memory_order_release);  // [order:reader_release]
        // The release may have let a writer in, who may leave and destroy
        // the lock at once: from here on, only the table (the lock's
        // address picks the slot; nothing reads the lock).
        SPIN_RWLOCK_FAIR_AFTER_READER_RELEASE();
        // The last reader out, with a writer asleep: one comparison.
        if ((before & (kReadersInside | kWritersParked)) == (kOneReader | kWritersParked))
            wakeAll(slotOf(this), kQueuedWriterSleepers);
    }

private:
    friend class spin_rwlock::FairSharedMutexTestAccess;
    // What ThreadSanitizer sees of the lock (thread_sanitizer.h); nothing in
    // other builds.
    using Acquisition = thread_sanitizer::Acquisition;
    using Release = thread_sanitizer::Release;
    using Side = thread_sanitizer::Side;
    using Attempt = thread_sanitizer::Attempt;

    SPIN_RWLOCK_FAIR_SLOW_PATH void leaveAsWriter(Word seen) noexcept {
        WaitSlot& slot = slotOf(this);
        Word left;
        while (!word_.compare_exchange_weak(seen, left = writerLeaves(seen), std::memory_order_release,
                                            std::memory_order_relaxed)) {  // [order:writer_release]
        }
        // Whoever that let in may destroy the lock: from here on, only the table.
        SPIN_RWLOCK_FAIR_AFTER_WRITER_RELEASE();
        wakeReadersIfFreed(slot, seen, left);
        wakeSittersIfFreed(slot, seen, left);
        if (has(left, kWriterWoken) && !has(seen, kWriterWoken)) wakeAll(slot, kQueuedWriterSleepers);
    }

    bool tryEnterAsWriter() noexcept {
        Word seen = 0;  // free: the common case, one swap
        if (word_.compare_exchange_strong(seen, kWriterInside, std::memory_order_acquire, std::memory_order_relaxed))  // [order:writer_enter_fast]
            return true;
        return writerMayEnter(seen) && enterWhileFree(seen);
    }

    // Not 0, but free to a writer (writers queued, or a hand-over's phase
    // left): out of line, so that the callers' fast paths stay as they are.
    SPIN_RWLOCK_FAIR_SLOW_PATH bool enterWhileFree(Word seen) noexcept {
        while (writerMayEnter(seen)) {
            if (word_.compare_exchange_weak(seen, enterAsWriter(seen), std::memory_order_acquire,
                                            std::memory_order_relaxed))  // [order:writer_enter_try]
                return true;
        }
        return false;
    }

    bool tryEnterAsReader() noexcept {
        Word seen = word_.load(std::memory_order_relaxed);  // [order:reader_try_look]
        while (readerMayEnter(seen)) {
            if (word_.compare_exchange_weak(seen, seen + kOneReader, std::memory_order_acquire,
                                            std::memory_order_relaxed))  // [order:reader_enter_try]
                return true;
        }
        return false;
    }

    // Enters if it may, or waits outside a closed queue, or joins the queue.
    template <class CallerDeadline>
    SPIN_RWLOCK_FAIR_SLOW_PATH bool acquireExclusive(const CallerDeadline& deadline) noexcept {
        Word seen = word_.load(std::memory_order_relaxed);  // [order:writer_slow_look]
        Restriction restriction;
        for (;;) {
            if (writerMayEnter(seen)) {
                if (word_.compare_exchange_weak(seen, enterAsWriter(seen), std::memory_order_acquire,
                                                std::memory_order_relaxed))  // [order:writer_enter]
                    return true;
                continue;
            }
            if (deadline.passed()) return false;
            if (has(seen, kWritersClosed)) {
                if (writersOutside(seen) == kMaxWritersOutside) {
                    if (!sleepUntilRoomOutside(seen, deadline)) return false;
                    restriction.entitle();  // it waited for the closed queue to drain
                    seen = word_.load(std::memory_order_relaxed);  // [order:writer_room_outside_look]
                    continue;
                }
                // Counted outside: the opening of the queue moves it in.
                if (word_.compare_exchange_weak(seen, seen + kOneWriterOutside, std::memory_order_relaxed,
                                                std::memory_order_relaxed))  // [order:writer_count_outside]
                    return waitOutsideWriterQueue(seen & kOutsideGeneration, deadline);
                continue;
            }
            if (queuedWriters(seen) == kMaxQueuedWriters) {
                seen = waitForRoom();
                continue;
            }
            // Another waiter, of either kind, is queued already: sit out,
            // unless this writer has waited long enough to be entitled to
            // queue. (Readers sit out only behind readers: a reader that
            // sat out behind every queued writer would wait whole periods
            // beside a single busy writer.)
            if ((seen & (kQueuedWriters | kQueuedReaders)) != 0 && restriction.sitsOut()) {
                if (!Restriction::sitOut(slot(), deadline)) return false;
                seen = word_.load(std::memory_order_relaxed);  // [order:writer_sat_out_look]
                continue;
            }
            // Readers inside: ask new ones to wait behind us from now on.
            const Word queued = (seen + kOneQueuedWriter) | (writerInside(seen) ? 0 : kReadersYield);
            if (word_.compare_exchange_weak(seen, queued, std::memory_order_relaxed, std::memory_order_relaxed))  // [order:writer_join_queue]
                return waitInWriterQueue(deadline);
        }
    }

    // A writer just counted in the queue waits there, its patience from now.
    template <class CallerDeadline>
    bool waitInWriterQueue(const CallerDeadline& deadline) noexcept {
        return waitAsQueuedWriter(Waiting<CallerDeadline>(deadline, Moment::after(kWriterPatience)));
    }

    // Waits outside the closed queue until its opening has moved this writer
    // into it (the generation has flipped), then waits as a queued writer.
    // Whoever opens the queue wakes every sleeper of this kind.
    template <class CallerDeadline>
    bool waitOutsideWriterQueue(Word generation, const CallerDeadline& deadline) noexcept {
        Word seen = word_.load(std::memory_order_relaxed);  // [order:outside_look]
        for (int spins = 0;;) {
            if ((seen & kOutsideGeneration) != generation)
                return waitInWriterQueue(deadline);
            if (deadline.passed()) {
                if (leaveOutside(generation)) return false;
                seen = word_.load(std::memory_order_relaxed);  // moved in meanwhile [order:outside_gave_up_look]
                continue;
            }
            if (spins++ < kSpinsBeforePark) {
                cpuPause();
                seen = word_.load(std::memory_order_relaxed);  // [order:outside_spin_look]
                continue;
            }
            {
                SPIN_RWLOCK_FAIR_BEFORE_SLEEP(kClosedOutSleepers);
                const Sleeper sleeper(slot(), kClosedOutSleepers);
                seen = word_.load(std::memory_order_seq_cst);  // the last look before the sleep [order:outside_last_look]
                if ((seen & kOutsideGeneration) == generation)
                    Waiting<CallerDeadline>(deadline, Moment::never()).sleep(sleeper.word(), sleeper.ticket());
            }
            spins = 0;
            seen = word_.load(std::memory_order_relaxed);  // [order:outside_woken_look]
        }
    }

    // No room outside the closed queue: sleeps uncounted, where the opening
    // that moves the writers outside in (flipping the generation) wakes it,
    // rather than yield beside as many as 7 writers who wait asleep. False
    // once the caller's deadline has passed.
    template <class CallerDeadline>
    bool sleepUntilRoomOutside(Word seen, const CallerDeadline& deadline) noexcept {
        const Word generation = seen & kOutsideGeneration;
        {
            const Sleeper sleeper(slot(), kClosedOutSleepers);
            seen = word_.load(std::memory_order_seq_cst);  // the last look before the sleep [order:room_outside_last_look]
            if (writersOutside(seen) == kMaxWritersOutside && (seen & kOutsideGeneration) == generation)
                Waiting<CallerDeadline>(deadline, Moment::never()).sleep(sleeper.word(), sleeper.ticket());
        }
        return !deadline.passed();
    }

    // A timed-out writer outside the queue takes itself out of the count.
    // False if the queue opened first and moved it in: it is queued then.
    bool leaveOutside(Word generation) noexcept {
        Word seen = word_.load(std::memory_order_relaxed);  // [order:leave_outside_look]
        while ((seen & kOutsideGeneration) == generation) {
            if (word_.compare_exchange_weak(seen, seen - kOneWriterOutside, std::memory_order_relaxed,
                                            std::memory_order_relaxed))  // [order:leave_outside]
                return true;
        }
        return false;
    }

    // Enters once nobody is inside; spins, asks readers to yield, sleeps.
    template <class CallerDeadline>
    bool waitAsQueuedWriter(Waiting<CallerDeadline> waiting) noexcept {
        Word seen = word_.load(std::memory_order_relaxed);  // [order:queued_writer_look]
        for (;;) {
            if (nobodyInside(seen)) {
                const Word entered = enterFromWriterQueue(seen);
                if (word_.compare_exchange_weak(seen, entered, std::memory_order_acquire,
                                                std::memory_order_relaxed)) {  // [order:queued_writer_enter]
                    if (has(seen, kWritersClosed) && !has(entered, kWritersClosed)) openWriterQueue();
                    return true;
                }
                continue;
            }
            if (waiting.spin(seen)) {
                seen = word_.load(std::memory_order_relaxed);  // [order:queued_writer_spin_look]
                continue;
            }
            // The clocks are read once per spin, not once per pause.
            if (waiting.deadlinePassed()) {
                giveUpAsQueuedWriter();
                return false;
            }
            if (waiting.patienceJustRanOut()) {
                seen = closeWriterQueue(seen);
                continue;
            }
            // Spun in vain: readers are asked to let us in next, also when
            // a writer is inside. Else the readers let in when that writer
            // leaves could come and go for as long as this one sleeps, and
            // each last one out would wake it.
            Word sleeping = (seen | kWritersParked | kReadersYield) & ~kWriterWoken;
            {
                const Sleeper sleeper(slot(), kQueuedWriterSleepers);
                if (!lastLookBeforeSleep(seen, sleeping)) continue;
                waiting.sleep(sleeper.word(), sleeper.ticket());
            }
            seen = word_.load(std::memory_order_relaxed);  // [order:queued_writer_woken_look]
        }
    }

    // A timed-out writer leaves the queue and lets go what it held back.
    void giveUpAsQueuedWriter() noexcept {
        Word seen = word_.load(std::memory_order_relaxed);  // [order:writer_give_up_look]
        Word left;
        do {
            left = withoutStaleFlips(leaveWriterQueue(seen));
            if (readersWantWaking(left)) left &= ~kReadersParked;
            if (writerWantsWaking(left)) left |= kWriterWoken;
        } while (!word_.compare_exchange_weak(seen, left, std::memory_order_relaxed, std::memory_order_relaxed));  // [order:writer_give_up]
        if (has(seen, kWritersClosed) && !has(left, kWritersClosed)) openWriterQueue();
        wakeReadersIfFreed(slot(), seen, left);
        wakeSittersIfFreed(slot(), seen, left);
        if (has(left, kWriterWoken)) wakeAll(slot(), kQueuedWriterSleepers);
    }

    void openWriterQueue() noexcept {
        SPIN_RWLOCK_FAIR_WRITER_QUEUE_OPENED();
        wakeAll(slot(), kClosedOutSleepers);
    }

    // A change from `before` to `after` that cleared the readers' parked bit
    // has let them go (in, or free to enter): its maker wakes them all.
    static void wakeReadersIfFreed(WaitSlot& slot, Word before, Word after) noexcept {
        if (has(before, kReadersParked) && !has(after, kReadersParked)) wakeAll(slot, kQueuedReaderSleepers);
    }
    // A change that ends the reason readers sit out (the queued readers let
    // go, or gone) wakes them: they come in with the readers let go, or
    // queue themselves.
    static void wakeSittersIfFreed(WaitSlot& slot, Word before, Word after) noexcept {
        if (readersSitOutBehind(before) && !readersSitOutBehind(after)) wakeAll(slot, kSittingOutReaderSleepers);
    }

    // Wakes the parked queued writers if one could enter and none is awake.
    // The woken flag stays until one of them acts: a wake-up may find nobody
    // asleep (they woke on their own and are spinning), and clearing the
    // flag here would be unsafe, since by then another release may have set
    // it again for sleepers of its own.
    void wakeWritersIfWanted() noexcept {
        Word seen = word_.load(std::memory_order_relaxed);  // [order:wake_writers_look]
        while (writerWantsWaking(seen)) {
            if (word_.compare_exchange_weak(seen, seen | kWriterWoken, std::memory_order_relaxed,
                                            std::memory_order_relaxed)) {  // [order:wake_writers_flag]
                wakeAll(slot(), kQueuedWriterSleepers);
                return;
            }
        }
    }

    // The last look at the word before a sleep: the word must still be
    // `seen`, and becomes `sleeping` (the parked flag raised). After the
    // ticket, ordered as wakeAll says. False, with `seen` the word
    // as it is, if it has changed.
    bool lastLookBeforeSleep(Word& seen, Word sleeping) noexcept {
        if (sleeping != seen)
            return word_.compare_exchange_strong(seen, sleeping, std::memory_order_acq_rel,
                                                 std::memory_order_acquire);  // [order:last_look_swap]
        const Word now = word_.load(std::memory_order_seq_cst);  // [order:last_look_load]
        if (now == seen) return true;
        seen = now;
        return false;
    }

    WaitSlot& slot() const noexcept { return slotOf(this); }

    // Enters if nothing holds readers back, else joins the reader queue.
    template <class CallerDeadline>
    SPIN_RWLOCK_FAIR_SLOW_PATH bool acquireShared(const CallerDeadline& deadline) noexcept {
        Word seen = word_.load(std::memory_order_relaxed);  // [order:reader_slow_look]
        Restriction restriction;
        for (;;) {
            if (readerMayEnter(seen)) {
                if (word_.compare_exchange_weak(seen, seen + kOneReader, std::memory_order_acquire,
                                                std::memory_order_relaxed))  // [order:reader_enter]
                    return true;
                continue;
            }
            if (deadline.passed()) return false;
            if (!readersHeldBack(seen) || queuedReaders(seen) == kMaxQueuedReaders) {
                seen = waitForRoom();  // the readers field or the queue is full
                continue;
            }
            // Another reader waits in the queue already, and whatever lets it
            // go wakes this one too: sit out, unless entitled to queue.
            if (queuedReaders(seen) != 0 && restriction.sitsOut()) {
                if (!sitOutBehindQueuedReaders(deadline)) return false;
                seen = word_.load(std::memory_order_relaxed);  // [order:reader_sat_out_look]
                continue;
            }
            if (word_.compare_exchange_weak(seen, seen + kOneQueuedReader, std::memory_order_relaxed,
                                            std::memory_order_relaxed))  // [order:reader_join_queue]
                return waitAsQueuedReader(seen & kReaderPhase,
                                          Waiting<CallerDeadline>(deadline, Moment::after(kReaderPatience)));
        }
    }

    // Sits out behind the queued readers, counted among the slot's sleepers
    // of its kind, so that whatever lets them go (a writer's release, a
    // writer or the last queued reader giving up) wakes it; else for one
    // period, or until the caller's deadline: false once that has passed.
    template <class CallerDeadline>
    bool sitOutBehindQueuedReaders(const CallerDeadline& deadline) noexcept {
        {
            const Sleeper sleeper(slot(), kSittingOutReaderSleepers);
            const Word seen = word_.load(std::memory_order_seq_cst);  // the last look before the sleep [order:sitter_last_look]
            if (readersSitOutBehind(seen)) Restriction::sleepAPeriod(sleeper.word(), sleeper.ticket(), deadline);
        }
        return !deadline.passed();
    }

    // Returns once a writer's hand-over has let this reader in (the phase has
    // flipped), or once nothing holds readers back and it lets itself in.
    template <class CallerDeadline>
    bool waitAsQueuedReader(Word phase, Waiting<CallerDeadline> waiting) noexcept {
        // Acquire: a flipped phase was written by the releasing writer.
        Word seen = word_.load(std::memory_order_acquire);  // [order:queued_reader_look]
        for (;;) {
            if ((seen & kReaderPhase) != phase) return true;
            if (!readersHeldBack(seen)) {
                if (readersInside(seen) == kMaxReaders) {
                    if (waiting.deadlinePassed()) return !giveUpAsQueuedReader(phase);
                    seen = waitForRoom();
                    continue;
                }
                if (word_.compare_exchange_weak(seen, leaveReaderQueue(seen) + kOneReader,
                                                std::memory_order_acquire, std::memory_order_acquire))  // [order:queued_reader_enter]
                    return true;
                continue;
            }
            if (waiting.spin(seen)) {
                seen = word_.load(std::memory_order_acquire);  // [order:queued_reader_spin_look]
                continue;
            }
            if (waiting.deadlinePassed()) return !giveUpAsQueuedReader(phase);
            if (waiting.patienceJustRanOut()) {
                SPIN_RWLOCK_FAIR_BEFORE_STARVING();
                seen = raiseStarving(seen, phase);
                continue;
            }
            {
                const Sleeper sleeper(slot(), kQueuedReaderSleepers);
                if (!lastLookBeforeSleep(seen, seen | kReadersParked)) continue;
                waiting.sleep(sleeper.word(), sleeper.ticket());
            }
            seen = word_.load(std::memory_order_acquire);  // [order:queued_reader_woken_look]
        }
    }

    // False if a hand-over let the reader in before it could leave the
    // queue: it then holds the read side.
    // A writer that left while this reader was queued may have counted on it
    // to wake the next writer.
    bool giveUpAsQueuedReader(Word phase) noexcept {
        Word seen = word_.load(std::memory_order_acquire);  // [order:reader_give_up_look]
        while ((seen & kReaderPhase) == phase) {
            // Acquire on failure, and so on success too: a failed swap may
            // show the flipped phase.
            const Word left = withoutStaleFlips(leaveReaderQueue(seen));
            if (word_.compare_exchange_weak(seen, left, std::memory_order_acquire,
                                            std::memory_order_acquire)) {  // [order:reader_give_up]
                wakeSittersIfFreed(slot(), seen, left);
                wakeWritersIfWanted();
                return true;
            }
        }
        return false;
    }

    // A queued writer out of patience closes the queue; returns the word as
    // it then is. Only the writer itself takes it out of the queue, so it is
    // still queued when the swap lands.
    Word closeWriterQueue(Word seen) noexcept {
        while (!has(seen, kWritersClosed)) {
            if (word_.compare_exchange_weak(seen, seen | kWritersClosed, std::memory_order_relaxed,
                                            std::memory_order_relaxed))  // [order:close_queue]
                return seen | kWritersClosed;
        }
        return seen;
    }

    // Sets the starving flag while this reader is still queued. A hand-over
    // may flip the phase between a failed swap and the next: the reader is
    // then inside, and the flag would outlive the queue it speaks for. (The
    // swap compares the whole word, so one that succeeds saw the reader
    // queued; the phase cannot flip twice meanwhile, since the second flip
    // needs this reader to have left.) Acquire, for the flipped phase.
    Word raiseStarving(Word seen, Word phase) noexcept {
        while ((seen & kReaderPhase) == phase && !has(seen, kReadersStarving)) {
            if (word_.compare_exchange_weak(seen, seen | kReadersStarving, std::memory_order_acquire,
                                            std::memory_order_acquire))  // [order:raise_starving]
                return seen | kReadersStarving;
        }
        return seen;
    }

    // At a limit nobody is obliged to wake us, so we do not sleep: yield and
    // look again.
    Word waitForRoom() noexcept {
        sched_yield();
        return word_.load(std::memory_order_acquire);  // [order:wait_for_room_look]
    }

    std::atomic<Word> word_;
};

// Scoped guards that clang's -Wthread-safety follows (libstdc++'s guards
// carry no attributes).
class SPIN_RWLOCK_SCOPED_CAPABILITY FairWriteGuard {
public:
    explicit FairWriteGuard(FairSharedMutex& mutex) noexcept SPIN_RWLOCK_ACQUIRE(mutex) : mutex_(mutex) {
        mutex_.lock();
    }
    ~FairWriteGuard() SPIN_RWLOCK_RELEASE() { mutex_.unlock(); }
    FairWriteGuard(const FairWriteGuard&) = delete;
    FairWriteGuard& operator=(const FairWriteGuard&) = delete;

private:
    FairSharedMutex& mutex_;
};

class SPIN_RWLOCK_SCOPED_CAPABILITY FairReadGuard {
public:
    explicit FairReadGuard(FairSharedMutex& mutex) noexcept SPIN_RWLOCK_ACQUIRE_SHARED(mutex) : mutex_(mutex) {
        mutex_.lock_shared();
    }
    ~FairReadGuard() SPIN_RWLOCK_RELEASE() { mutex_.unlock_shared(); }
    FairReadGuard(const FairReadGuard&) = delete;
    FairReadGuard& operator=(const FairReadGuard&) = delete;

private:
    FairSharedMutex& mutex_;
};

}  // namespace fair_detail

using fair_detail::FairReadGuard;
using fair_detail::FairSharedMutex;
using fair_detail::FairWriteGuard;

}  // namespace fair_protocol_v2
}  // namespace spin_rwlock
