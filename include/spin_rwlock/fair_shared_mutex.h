// spin_rwlock/fair_shared_mutex.h: a reader-writer lock in one 32-bit word whose waiters
// sleep in a process-wide table of futex words, and in which neither side
// can starve the other.
//
// FairSharedMutex meets the standard's SharedTimedMutex: std::unique_lock,
// std::shared_lock, std::scoped_lock and the timed tries work with it. It is
// 4 bytes, its constructor is constexpr (a global is ready before main), and
// it allocates nothing and needs no tear-down. Process-private: do not share
// it between processes. The lock is written once, over a platform
// (platform.h): FairSharedMutex is BasicFairSharedMutex on Linux's
// (linux_futex_platform.h), Windows' (windows_platform.h) or, elsewhere or
// when asked, the standard library's (portable_platform.h; docs/platforms.md),
// and the check under the C++ memory model runs this same text on Relacy's. The arguments, bounds and figures behind this
// note: docs/fair-shared-mutex.md.
//
// The word (bit 0 is the lowest):
//   bits   field              who changes it, and when
//   0-7    readers inside     +1 by an entering reader, -1 by a leaving one;
//                             all ones (255) means a writer is inside
//   8-13   queued readers     readers waiting for a writer to leave
//   14     upgrade held       the upgrade hold: shares the lock with readers
//                             (it is not counted among them), excludes
//                             writers and other upgrade holds
//   15     reader phase       flips when a leaving writer hands the read side
//                             to every queued reader at once
//   16     readers parked     set by a queued reader before it sleeps, cleared
//                             by whoever wakes the queued readers
//   17     readers starving   set by a queued reader out of patience: the
//                             next writer to leave hands over
//   18-23  queued writers     writers waiting to enter
//   24-26  writers outside    writers waiting outside the closed queue,
//                             counted; the opening moves them all into it
//   27     outside generation flips when an opening moves the writers
//                             outside into the queue
//   28     readers yield      set by a writer that queues while readers are
//                             inside, or sleeps: new readers wait
//   29     writers closed     set by a queued writer out of patience:
//                             arriving writers wait outside the queue
//   30     writers parked     set by a queued writer before it sleeps
//   31     writer woken       set by a release that wakes the queued writers,
//                             cleared by the next of them that acts
// The phase and the generation mean something only to a waiter that saw
// them before: a queued reader that sees the phase flip is inside, a writer
// outside that sees the generation flip is queued; a slow path that leaves
// none of their waiters clears them. So at rest (nobody inside, queued or
// outside) the word is 0, or the phase alone after the readers of a
// hand-over, until the next writer enters: after any history the write pair
// is one swap in from 0 and one out to 0. In motion the flags of queued
// writers (yield, closed, parked, woken) stand only while a writer is
// queued, writers outside only while the queue is closed, the generation
// only while a writer is queued or outside, the queued readers' flags only
// while a reader is queued, woken only while parked, and never the upgrade
// hold beside a writer (keepsInvariants; a build with
// SPIN_RWLOCK_CHECK_INVARIANTS checks every word the lock makes).
//
// Upgrade (Boost's UpgradeLockable). The upgrade hold is the bit alone:
// readers enter beside it as before, and a writer enters only with it clear
// (the word at rest has it clear, so the fast paths do not look at it). An
// arriving upgrader enters while no writer is inside, the bit is clear and
// the writer queue is open; else it waits as a writer does (sitting out,
// outside a closed queue, counted in the queued writers under the same
// patience), but enters from the queue beside readers, and raises no
// readers-yield for itself. unlock_upgrade_and_lock joins the writer queue
// (it may join a closed one), raises readers-yield and waits for the readers
// inside to leave (the last one out wakes it); its entry clears the bit and
// sets the writer mark in one swap, so nothing gets in between. The
// downgrades never wait: a writer's release as unlock computes it, keeping
// the bit or one reader inside (beside a hand-over to starving readers);
// unlock_upgrade clears the bit and wakes the parked queued writers, as
// unlock_upgrade_and_lock_shared does, adding one reader. From a read, the
// tries swap one reader for the bit (the bit clear, the queue open) or for
// the writer mark (the only reader, the bit clear, the queue open); their
// timed forms wait as an upgrader, holding the read, and the timed read to
// write goes through the upgrade hold, giving it back as a read if its
// deadline passes. A failed or timed-out conversion keeps what it held.
// Bounds: the conversion waits at most for the readers inside (no writer or
// upgrader can enter before it); an upgrader waits as a queued writer does,
// and every writer's bound counts an upgrade hold as one writer's hold, so a
// stream of upgrade holds starves neither side (docs/fair-shared-mutex.md).
// A timed conversion from a read keeps its reader while it waits: it and a
// converting upgrade hold wait for each other until its deadline.
//
// Preference. Within a short patience (100 us) whoever runs and may enter
// does, as with std::shared_mutex: no hand-over to a thread that is asleep.
// Past it, the waiter that ran out gets its turn. A writer that waits for
// readers makes new readers wait behind it; a starving reader makes the next
// leaving writer hand the read side to every queued reader at once; a writer
// out of patience closes the writer queue, whose writers then enter once
// each while arriving writers wait outside it until the opening moves them
// in. So no reader and no writer that finds the counts within their limits
// waits for ever (model/fair_shared_mutex.pml checks it); each wait is
// bounded in turns and holds plus time.
//
// Waiting, in three stages: sitting out (a writer behind any queued waiter
// sleeps 400 us where no release wakes it; a reader behind a queued reader
// sleeps 400 us counted, and a writer's hand-over to the queued readers, or
// a give-up that takes them out, wakes it, a plain release does not (it
// keeps the sitters off the processors); each until it is entitled 1.2 ms
// after it arrived, or at once
// for a writer that slept for room outside: concurrency restriction, after
// Dice's "Malthusian Locks"); spinning with the pause instruction while the
// word keeps changing (half a microsecond at most); then sleeping in the
// lock's slot of the wait table (wait_table.h), its kind's parked bit
// raised, until woken or its patience or the caller's deadline ends. A
// release that finds no parked bit makes no system call, nor does one that
// finds no sleeper counted in the slot. After the release that may hand the
// lock on, the releasing thread touches only the table: the thread let in
// may destroy the lock at once. No call is a cancellation point. The table
// is one object per process, for every way a library is loaded
// (linux_process_wide.h; docs/in-a-process.md, with what fork leaves), and
// across Windows' exe and DLLs (windows_process_wide.h).
//
// Limits: 254 readers inside, 63 queued readers, 63 queued writers
// (upgraders and a converting upgrade hold among them), 7 writers outside a
// closed queue. A caller that would pass one yields and tries again (a timed
// one until its deadline), so no count carries into the next field; a writer
// beyond the 7 outside sleeps until the opening that moves them in. Waiters
// at a limit have no bound in turns; so has unlock_upgrade_and_lock_shared
// with 254 readers inside, and unlock_upgrade_and_lock with 63 writers
// queued, which enters as soon as it finds nobody inside (the queued
// writers' patience closes the queue and holds readers back).
//
// Timed calls that time out leave the word as if they had never been
// called, but for a flag they share with other waiters (parked, yield,
// closed, starving), which lasts until those have gone. A system_clock
// deadline is slept for against that clock itself (a jump past it ends the
// sleep); one on a clock the lock does not know is read again at every
// wake-up, and each sleep lasts the time then left, a second at most.
// Patience and sitting out are on the lock's clock.
//
// Memory order: entering is an acquire, leaving a release, and every change
// of the word is a read-modify-write, so the guarded data can be plain.
// Loads that only choose the next compare-and-swap are relaxed: the swap
// checks them again; so are the swaps that hand over no data. Sleeping and
// waking are a store, then a load, on each side (wait_table.h). Each order
// weaker than sequential consistency says why at its access, and the check
// under the C++ memory model (model/relacy/) catches each made weaker.
//
// Contract for callers (the lock checks none of it): every lock is matched
// by one unlock, every lock_shared by one unlock_shared, and the lock
// records no owner (releasing a side that is not held corrupts the word); no
// recursion, not even of the read side (a writer waiting in between would
// make the second request wait for the first); a conversion is called only
// by a holder of the side it converts from; a deadline's clock does not
// throw from now() (the lock reads it in noexcept code).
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

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>

#include <spin_rwlock/platform.h>
#include <spin_rwlock/thread_sanitizer.h>
#include <spin_rwlock/wait_table.h>
#include <spin_rwlock/waiting.h>
#if defined(__linux__)
#include <spin_rwlock/linux_futex_platform.h>
#include <spin_rwlock/linux_process_wide.h>
#elif defined(_WIN32)
#include <spin_rwlock/windows_platform.h>
#include <spin_rwlock/windows_process_wide.h>
#endif
#include <spin_rwlock/portable_platform.h>

// The platform the public names use (platform.h): the system's own (Linux's
// or Windows'), the standard library's where there is none or where
// SPIN_RWLOCK_PORTABLE_PLATFORM asks for it, or the one this names. (It
// needs no part in the inline namespace's name: the platform is in every
// name of the lock's, so units that disagree on it fail to link.)
#ifndef SPIN_RWLOCK_PLATFORM
#if defined(SPIN_RWLOCK_PORTABLE_PLATFORM)
#define SPIN_RWLOCK_PLATFORM ::spin_rwlock::PortablePlatform
#elif defined(__linux__)
#define SPIN_RWLOCK_PLATFORM ::spin_rwlock::LinuxFutexPlatform
#elif defined(_WIN32)
#define SPIN_RWLOCK_PLATFORM ::spin_rwlock::WindowsPlatform
#else
#define SPIN_RWLOCK_PLATFORM ::spin_rwlock::PortablePlatform
#endif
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

// Test hooks, empty unless a test defines them: right after a release that
// may hand the lock on, where the lock may already be gone; where a waiter
// is about to sit out, given the moment on the lock's clock (below) when
// its sleep is to end; where a sleeper of a kind (k...Sleepers of
// wait_table.h; so far only a writer outside a closed queue) is about to
// count itself and take its last look at the word; where a queued reader out
// of patience is about to raise the starving flag, from the word it last
// saw; and where the writer queue has just opened, before the writers that
// waited outside it are woken. Each one defined adds a part to the name of
// the inline namespace (platform.h).
#ifndef SPIN_RWLOCK_FAIR_AFTER_READER_RELEASE
#define SPIN_RWLOCK_FAIR_AFTER_READER_RELEASE()
#define SPIN_RWLOCK_PART_AFTER_READER_RELEASE
#else
#define SPIN_RWLOCK_PART_AFTER_READER_RELEASE _after_reader_release_hook
#endif
#ifndef SPIN_RWLOCK_FAIR_AFTER_WRITER_RELEASE
#define SPIN_RWLOCK_FAIR_AFTER_WRITER_RELEASE()
#define SPIN_RWLOCK_PART_AFTER_WRITER_RELEASE
#else
#define SPIN_RWLOCK_PART_AFTER_WRITER_RELEASE _after_writer_release_hook
#endif
#ifndef SPIN_RWLOCK_FAIR_SITS_OUT
#define SPIN_RWLOCK_FAIR_SITS_OUT(until)
#define SPIN_RWLOCK_PART_SITS_OUT
#else
#define SPIN_RWLOCK_PART_SITS_OUT _sits_out_hook
#endif
#ifndef SPIN_RWLOCK_FAIR_BEFORE_SLEEP
#define SPIN_RWLOCK_FAIR_BEFORE_SLEEP(kind)
#define SPIN_RWLOCK_PART_BEFORE_SLEEP
#else
#define SPIN_RWLOCK_PART_BEFORE_SLEEP _before_sleep_hook
#endif
#ifndef SPIN_RWLOCK_FAIR_BEFORE_STARVING
#define SPIN_RWLOCK_FAIR_BEFORE_STARVING()
#define SPIN_RWLOCK_PART_BEFORE_STARVING
#else
#define SPIN_RWLOCK_PART_BEFORE_STARVING _before_starving_hook
#endif
#ifndef SPIN_RWLOCK_FAIR_WRITER_QUEUE_OPENED
#define SPIN_RWLOCK_FAIR_WRITER_QUEUE_OPENED()
#define SPIN_RWLOCK_PART_WRITER_QUEUE_OPENED
#else
#define SPIN_RWLOCK_PART_WRITER_QUEUE_OPENED _writer_queue_opened_hook
#endif
// The clock that patience, sitting out and timeouts given as durations read
// (the platform's steady clock unless this names another): a test may give
// the lock a clock it moves itself. Sleeps still end on the platform's
// clock, after the time left on this one.
#ifndef SPIN_RWLOCK_FAIR_CLOCK
#define SPIN_RWLOCK_PART_CLOCK
#else
#define SPIN_RWLOCK_PART_CLOCK _own_clock
#endif
// The parts of this configuration, shared with the read-mostly lock's
// namespace, which holds this lock.
#define SPIN_RWLOCK_FAIR_PARTS                                                                                 \
    SPIN_RWLOCK_JOIN(                                                                                          \
        SPIN_RWLOCK_JOIN(                                                                                      \
            SPIN_RWLOCK_JOIN(SPIN_RWLOCK_JOIN(SPIN_RWLOCK_JOIN(SPIN_RWLOCK_PART_AFTER_READER_RELEASE,          \
                                                               SPIN_RWLOCK_PART_AFTER_WRITER_RELEASE),         \
                                              SPIN_RWLOCK_JOIN(SPIN_RWLOCK_PART_SITS_OUT,                      \
                                                               SPIN_RWLOCK_PART_BEFORE_SLEEP)),                \
                             SPIN_RWLOCK_JOIN(SPIN_RWLOCK_PART_BEFORE_STARVING,                                \
                                              SPIN_RWLOCK_PART_WRITER_QUEUE_OPENED)),                          \
            SPIN_RWLOCK_PART_CLOCK),                                                                           \
        SPIN_RWLOCK_JOIN(SPIN_RWLOCK_PART_CHECKED, SPIN_RWLOCK_PART_TSAN_ANNOTATIONS))
#define SPIN_RWLOCK_FAIR_NAMESPACE SPIN_RWLOCK_JOIN(fair_protocol_v2, SPIN_RWLOCK_FAIR_PARTS)

// The waiting and the slow release stay out of line, so that the callers'
// fast paths keep their registers.
#define SPIN_RWLOCK_FAIR_SLOW_PATH __attribute__((noinline, cold))

namespace spin_rwlock {
class FairSharedMutexTestAccess;

// The inline namespace is named for the protocol (the word's fields and the
// wait table) and the configuration (above): two versions or settings that
// do not agree on it fail to link together in one program. Everything is in
// fair_detail so that the class can name the fields and helpers unqualified;
// the public names are brought out into spin_rwlock at the end.
inline namespace SPIN_RWLOCK_FAIR_NAMESPACE {
namespace fair_detail {

using Word = std::uint32_t;

// Field masks and units; a count's unit is its lowest bit.
inline constexpr Word kReadersInside = 0x0000'00FFu;
inline constexpr Word kOneReader = 0x0000'0001u;
inline constexpr Word kWriterInside = kReadersInside;  // the readers field all ones
inline constexpr Word kQueuedReaders = 0x0000'3F00u;
inline constexpr Word kOneQueuedReader = 0x0000'0100u;
inline constexpr Word kUpgradeHeld = 0x0000'4000u;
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
inline constexpr Word kMaxQueuedReaders = kQueuedReaders / kOneQueuedReader;      // 63
inline constexpr Word kMaxQueuedWriters = kQueuedWriters / kOneQueuedWriter;      // 63
inline constexpr Word kMaxWritersOutside = kWritersOutside / kOneWriterOutside;  // 7

constexpr bool fieldsCoverTheWordOnce() {
    const Word fields[] = {kReadersInside,   kQueuedReaders, kUpgradeHeld,    kReaderPhase,    kReadersParked,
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

// How long a waiter lets others pass before it claims its turn. Short enough
// to bound every wait by far less than a scheduler's time slice; long enough
// that under contention a turn is claimed (and the lock goes to a thread that
// may be asleep) rarely.
inline constexpr std::chrono::microseconds kReaderPatience{100};
inline constexpr std::chrono::microseconds kWriterPatience{100};

// Concurrency restriction. A waiter that would queue behind another of its
// kind sits out for kSitOutPeriod, and looks again; once kEntitledAfter has
// passed since it arrived it sits out no more and queues. The queue holds
// one waiter of each kind while more wait, so a release wakes at most those
// few, and the threads that run keep the lock's line hot between them.
// Entitlement is several periods long: if it equalled the period, every
// waiter that sat out together would come back entitled together.
inline constexpr std::chrono::microseconds kSitOutPeriod{400};
inline constexpr std::chrono::microseconds kEntitledAfter{1200};

// The kinds of sleepers, each on a futex word of its own in the lock's slot
// of the wait table (wait_table.h), and the table's helpers.
using wait_table::kClosedOutSleepers;
using wait_table::kQueuedReaderSleepers;
using wait_table::kQueuedWriterSleepers;
using wait_table::kSittingOutReaderSleepers;
using wait_table::kSittingOutWriterSleepers;
using wait_table::kSleeperKinds;
using wait_table::sleeperCount;
using wait_table::sleepWord;
using wait_table::wakeAll;

constexpr Word readersInside(Word w) { return w & kReadersInside; }
constexpr bool writerInside(Word w) { return readersInside(w) == kWriterInside; }
constexpr bool nobodyInside(Word w) { return readersInside(w) == 0; }
constexpr Word queuedReaders(Word w) { return (w & kQueuedReaders) / kOneQueuedReader; }
constexpr Word queuedWriters(Word w) { return (w & kQueuedWriters) / kOneQueuedWriter; }
constexpr Word writersOutside(Word w) { return (w & kWritersOutside) / kOneWriterOutside; }
constexpr bool has(Word w, Word flag) { return (w & flag) != 0; }

// New readers wait while a writer is inside, or a queued writer has asked.
constexpr bool readersHeldBack(Word w) { return writerInside(w) || has(w, kReadersYield | kWritersClosed); }
static_assert(kReadersYield > kReadersInside && kWritersClosed > kReadersInside);
// Nobody inside and the queue open: all a writer's fast path looks at (the
// word at rest has the upgrade hold clear).
constexpr bool freeToWriters(Word w) { return nobodyInside(w) && !has(w, kWritersClosed); }
// A writer outside the queue may enter while nobody is inside, the queue is
// open and nobody holds the upgrade hold; a queued writer, while nobody is
// inside and nobody holds it.
constexpr bool writerMayEnter(Word w) { return freeToWriters(w) && !has(w, kUpgradeHeld); }
// An upgrader outside the queue, beside readers: no writer inside, the hold
// free, the queue open.
constexpr bool upgraderMayEnter(Word w) { return !writerInside(w) && !has(w, kUpgradeHeld | kWritersClosed); }

// A parked queued writer should be woken: it could enter, and nobody has
// been woken for it yet.
constexpr bool writerWantsWaking(Word w) {
    return nobodyInside(w) && !has(w, kUpgradeHeld) && queuedWriters(w) != 0 && has(w, kWritersParked) &&
           !has(w, kWriterWoken);
}
// A parked queued upgrader could enter once the hold is free, readers or
// not: whoever frees it wakes the parked queued writers.
constexpr bool upgraderMayWantWaking(Word w) {
    return !has(w, kUpgradeHeld) && queuedWriters(w) != 0 && has(w, kWritersParked) && !has(w, kWriterWoken);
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

// Who waits for the write side's turn, counted in the writer queue, and how
// each enters. A writer waits for nobody inside and the hold free, and makes
// readers yield; an upgrader waits only for no writer and the hold free,
// enters beside readers and makes none yield (from a read, it gives up its
// reader as it enters); the upgrade hold's conversion waits for the readers
// inside, makes new ones yield, and trades the hold for the writer mark.
struct AsWriter {
    static constexpr Word kYield = kReadersYield;
    static constexpr bool mayEnter(Word w) { return writerMayEnter(w); }
    static constexpr Word enter(Word w) { return enterAsWriter(w); }
    static constexpr bool mayEnterQueued(Word w) { return nobodyInside(w) && !has(w, kUpgradeHeld); }
    static constexpr Word enterQueued(Word w) { return enterFromWriterQueue(w); }
};
struct AsUpgrader {
    static constexpr Word kYield = 0;
    static constexpr bool mayEnter(Word w) { return upgraderMayEnter(w); }
    static constexpr Word enter(Word w) { return w | kUpgradeHeld; }
    static constexpr bool mayEnterQueued(Word w) { return !writerInside(w) && !has(w, kUpgradeHeld); }
    static constexpr Word enterQueued(Word w) { return withoutStaleFlips(leaveWriterQueue(w)) | kUpgradeHeld; }
};
struct AsUpgraderFromRead : AsUpgrader {
    static constexpr Word enter(Word w) { return AsUpgrader::enter(w) - kOneReader; }
    static constexpr Word enterQueued(Word w) { return AsUpgrader::enterQueued(w) - kOneReader; }
};
struct AsConverter {
    static constexpr Word kYield = kReadersYield;
    static constexpr bool mayEnterQueued(Word w) { return nobodyInside(w); }
    static constexpr Word enterQueued(Word w) { return enterFromWriterQueue(w) & ~kUpgradeHeld; }
};
// The upgrade hold becomes the writer, from outside the queue.
constexpr Word upgradeBecomesWriter(Word w) { return enterAsWriter(w & ~kUpgradeHeld); }

constexpr Word leaveReaderQueue(Word w) {
    w -= kOneQueuedReader;
    if (queuedReaders(w) == 0) w &= ~(kReadersParked | kReadersStarving);
    return w;
}

// The word after the writer inside leaves, keeping `kept`: nothing, one
// reader inside, or the upgrade hold (a downgrade). Starving readers get the
// read side all at once, told so by the flipped phase; otherwise the lock is
// free, and the readers it kept out go first unless a queued writer holds
// them back (the last of them to leave wakes a writer; one that gives up
// instead does so itself). With no reader to let in, a parked queued writer
// is woken unless one already was, or what is kept keeps it out.
constexpr Word writerLeaves(Word w, Word kept = 0) {
    const Word queued = queuedReaders(w);
    w = (w & ~kReadersInside) | kept;
    if (has(w, kReadersStarving) && queued != 0)
        return ((w & ~(kQueuedReaders | kReadersParked | kReadersStarving)) ^ kReaderPhase) + queued * kOneReader;
    if (queued != 0 && !readersHeldBack(w)) return w & ~kReadersParked;
    if (writerWantsWaking(w)) w |= kWriterWoken;
    return withoutStaleFlips(w);
}

// The invariants of the word, at rest and in motion: the flags that queued
// writers raise (readers-yield, closed, parked, woken) only while a writer
// is queued; writers outside only while the queue is closed; the
// generation only while a writer is queued or outside; the queued readers'
// flags (parked, starving) only while a reader is queued; woken only while
// parked; never the upgrade hold beside a writer. (The phase may outlast
// the readers of a hand-over: no invariant.)
// A build with SPIN_RWLOCK_CHECK_INVARIANTS checks every word the lock
// computes (BasicFairSharedMutex::checked).
constexpr bool keepsInvariants(Word w) {
    return (!has(w, kReadersYield | kWritersClosed | kWritersParked | kWriterWoken) || queuedWriters(w) != 0) &&
           (writersOutside(w) == 0 || has(w, kWritersClosed)) &&
           (!has(w, kOutsideGeneration) || queuedWriters(w) != 0 || writersOutside(w) != 0) &&
           (!has(w, kReadersParked | kReadersStarving) || queuedReaders(w) != 0) &&
           (!has(w, kWriterWoken) || has(w, kWritersParked)) && !(has(w, kUpgradeHeld) && writerInside(w));
}

// The process-wide objects (the wait table): the platform's own, except on
// Linux, whose table is this protocol's (below).
template <class Platform>
struct ProcessWide {
    static auto& waitTable() noexcept { return Platform::waitTable(); }
};

#if defined(__linux__)
// The wait table, one per process (linux_process_wide.h says how).
using WaitSlot = wait_table::BasicWaitSlot<LinuxFutexPlatform>;
using WaitTable = wait_table::BasicWaitTable<LinuxFutexPlatform>;
inline constexpr std::size_t kSlots = std::size_t{1} << WaitTable::kSlotBits;  // 128 slots, 8 KB
static_assert(sizeof(WaitSlot) == 64 && sizeof(WaitTable) == 64 + kSlots * 64);

// The notes' types: the table and its protocol.
inline constexpr std::uint32_t kWaitTableNote = 0x0102;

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
    if (const void* executables = process_wide::copyInTheExecutable(kWaitTableNote))
        table = static_cast<WaitTable*>(const_cast<void*>(executables));
    if (process_wide::anotherCopyInUse(kWaitTableNote, table->inUse)) {
        static constexpr char kMessage[] =
            "spin_rwlock: two copies of FairSharedMutex's wait table are in use in this process, and a lock "
            "shared between them would lose wake-ups; the dynamic linker bound them apart (no unique symbols?)\n";
        process_wide::secondCopyInUse(kMessage, sizeof kMessage - 1);
    }
    processWaitTableHere.store(table, std::memory_order_relaxed);
    return *table;
}

inline WaitTable& processWaitTable() noexcept {
    WaitTable* table = processWaitTableHere.load(std::memory_order_relaxed);
    return table != nullptr ? *table : findProcessWaitTable();
}

template <>
struct ProcessWide<LinuxFutexPlatform> {
    static WaitTable& waitTable() noexcept { return processWaitTable(); }
};
#elif defined(_WIN32)
// The wait table, one per process (windows_process_wide.h says how); this
// module's note of it.
inline std::atomic<wait_table::BasicWaitTable<WindowsPlatform>*> windowsWaitTableHere{nullptr};

template <>
struct ProcessWide<WindowsPlatform> {
    static auto& waitTable() noexcept {
        return windows_process_wide::objects(windowsWaitTableHere, "fair_protocol_v2_wait_table");
    }
};
#endif

// The standard library's platform: the wait table is an inline variable
// (zero at load), one per program as any inline variable is.
inline wait_table::BasicWaitTable<PortablePlatform> portableWaitTable{};

template <>
struct ProcessWide<PortablePlatform> {
    static auto& waitTable() noexcept { return portableWaitTable; }
};

// Whether a waiter sits out (the restriction) or is entitled to queue. The
// clock is read only when a waiter would queue behind another.
template <class Platform, class Clock>
class Restriction {
public:
    using Moment = waiting::Moment<Clock>;
    using SleepWord = typename Platform::template Atomic<std::uint32_t>;

    bool sitsOut() {
        if (entitled_) return false;
        const typename Clock::time_point now = Clock::now();
        if (arrival_ == Clock::time_point::min()) arrival_ = now;
        return now - arrival_ < kEntitledAfter;
    }
    // From now on it queues whatever it finds.
    void entitle() { entitled_ = true; }
    // A writer's sit-out: sleeps where no release wakes it, for one period
    // or until the caller's deadline; false once that has passed.
    template <class CallerDeadline>
    static bool sitOut(wait_table::BasicWaitSlot<Platform>& slot, const CallerDeadline& deadline) {
        SleepWord& word = sleepWord(slot, kSittingOutWriterSleepers);
        sleepAPeriod(word, word.load(std::memory_order_relaxed), deadline);  // [order:sit_out_ticket]
        return !deadline.passed();
    }
    // Sleeps on `word` while it holds `ticket`, for one period or until the
    // caller's deadline, whichever is first; with `periodEnds` false (a
    // reader sitting out behind starving readers, on a platform that has it
    // wait for its wake-up), until the caller's deadline only.
    template <class CallerDeadline>
    static void sleepAPeriod(SleepWord& word, std::uint32_t ticket, const CallerDeadline& deadline,
                             bool periodEnds = true) {
        const Moment period = periodEnds ? Moment::after(kSitOutPeriod) : Moment::never();
        const Moment callers = deadline.onLockClock();
        if (callers.when < period.when) {
            SPIN_RWLOCK_FAIR_SITS_OUT(callers.when);
            deadline.template sleep<Platform>(word, ticket);
        } else {
            SPIN_RWLOCK_FAIR_SITS_OUT(period.when);
            Platform::wait(word, ticket, period.when);
        }
    }

private:
    typename Clock::time_point arrival_ = Clock::time_point::min();
    bool entitled_ = false;
};

// The part of a wait after joining a queue: spin, then sleep until the
// patience or the caller's deadline ends, whichever is first.
template <class Platform, class Clock, class CallerDeadline>
class Waiting {
public:
    using Moment = waiting::Moment<Clock>;
    static constexpr int kStillSpins = Platform::kStillSpins;
    static constexpr int kSpinsBeforePark = Platform::kSpinsBeforePark;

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
        Platform::pause();
        return true;
    }
    // Sleeps on `word` while it holds `ticket`, until the patience or the
    // caller's deadline, whichever is first.
    void sleep(typename Platform::template Atomic<std::uint32_t>& word, std::uint32_t ticket) {
        sleepUntilEither(word, ticket, outOfPatience_ ? Moment::never() : patience_);
        spins_ = stillFor_ = 0;  // whatever woke us, spin again before the next sleep
    }

private:
    // Until `until` (a moment of the lock's: a patience, or never) or the
    // caller's deadline, whichever comes first.
    void sleepUntilEither(typename Platform::template Atomic<std::uint32_t>& word, std::uint32_t ticket,
                          Moment until) {
        if (until.when <= deadline_.onLockClock().when)
            Platform::wait(word, ticket, until.when);
        else
            deadline_.template sleep<Platform>(word, ticket);
    }

    const CallerDeadline& deadline_;
    Moment patience_;
    bool outOfPatience_ = false;
    int spins_ = 0;
    int stillFor_ = 0;
    Word lastSeen_ = 0;
};

// The lock, written once over a platform (platform.h) and the clock that its
// patience, sitting out and timeouts read.
template <class P, class C = typename P::Clock>
class SPIN_RWLOCK_CAPABILITY("mutex") BasicFairSharedMutex {
public:
    using Platform = P;
    using Clock = C;

    constexpr BasicFairSharedMutex() noexcept : word_(0) {}
    BasicFairSharedMutex(const BasicFairSharedMutex&) = delete;
    BasicFairSharedMutex& operator=(const BasicFairSharedMutex&) = delete;
#if SPIN_RWLOCK_TSAN_ANNOTATIONS
    ~BasicFairSharedMutex() { thread_sanitizer::destroyed(this); }
#endif

    // Returns once the caller holds the write side alone.
    void lock() noexcept SPIN_RWLOCK_ACQUIRE() {
        const Acquisition acquisition(this, Side::write, Attempt::waits);
        if (!tryEnterAsWriter()) acquireExclusive<AsWriter>(NoDeadline{});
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
        return try_lock_until(waiting::deadlineAfter<Clock>(timeout));
    }
    // Waits until `deadline` at most; on false the word is as it would be
    // had the call never been made.
    template <class UserClock, class Duration>
    [[nodiscard]] bool try_lock_until(const std::chrono::time_point<UserClock, Duration>& deadline)
        SPIN_RWLOCK_TRY_ACQUIRE(true) {
        Acquisition acquisition(this, Side::write, Attempt::tries);
        return acquisition.entered(tryEnterAsWriter() ||
                                   acquireExclusive<AsWriter>(Deadline<UserClock, Duration>(deadline)));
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
        return try_lock_shared_until(waiting::deadlineAfter<Clock>(timeout));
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
        checked(before - kOneReader);
        // The release may have let a writer in, who may leave and destroy
        // the lock at once: from here on, only the table (the lock's
        // address picks the slot; nothing reads the lock).
        SPIN_RWLOCK_FAIR_AFTER_READER_RELEASE();
        // The last reader out, with a writer asleep: one comparison.
        if ((before & (kReadersInside | kWritersParked)) == (kOneReader | kWritersParked))
            wakeAll(slotOf(this), kQueuedWriterSleepers);
    }

    // ---- The upgrade hold (Boost's UpgradeLockable) ----
    // Clang's analysis knows two kinds of hold: the upgrade hold is a shared
    // one to it (its holder may read what the lock guards).

    // Returns once the caller holds the upgrade hold, beside readers.
    void lock_upgrade() noexcept SPIN_RWLOCK_ACQUIRE_SHARED() {
        const Acquisition acquisition(this, Side::upgrade, Attempt::waits);
        if (!tryEnterAsUpgrader()) acquireExclusive<AsUpgrader>(NoDeadline{});
    }
    // Takes the upgrade hold if no writer is inside, nobody holds it and the
    // writer queue is open; never waits.
    [[nodiscard]] bool try_lock_upgrade() noexcept SPIN_RWLOCK_TRY_ACQUIRE_SHARED(true) {
        Acquisition acquisition(this, Side::upgrade, Attempt::tries);
        return acquisition.entered(tryEnterAsUpgrader());
    }
    template <class Rep, class Period>
    [[nodiscard]] bool try_lock_upgrade_for(const std::chrono::duration<Rep, Period>& timeout)
        SPIN_RWLOCK_TRY_ACQUIRE_SHARED(true) {
        return try_lock_upgrade_until(waiting::deadlineAfter<Clock>(timeout));
    }
    template <class UserClock, class Duration>
    [[nodiscard]] bool try_lock_upgrade_until(const std::chrono::time_point<UserClock, Duration>& deadline)
        SPIN_RWLOCK_TRY_ACQUIRE_SHARED(true) {
        Acquisition acquisition(this, Side::upgrade, Attempt::tries);
        return acquisition.entered(tryEnterAsUpgrader() ||
                                   acquireExclusive<AsUpgrader>(Deadline<UserClock, Duration>(deadline)));
    }
    // Frees the hold and wakes the parked queued writers: an upgrader among
    // them may now enter, readers or not.
    void unlock_upgrade() noexcept SPIN_RWLOCK_RELEASE_SHARED() {
        const Release release(this, Side::upgrade);
        leaveUpgrade(0);
    }

    // Returns once the caller holds the write side; nothing gets in between,
    // and it waits only for the readers inside.
    void unlock_upgrade_and_lock() noexcept SPIN_RWLOCK_RELEASE_SHARED() SPIN_RWLOCK_ACQUIRE() {
        const Conversion conversion(this, Side::upgrade, Side::write, Attempt::waits);
        convertToWriter(NoDeadline{});
    }
    // The try-conversions release their hold only on success, which the
    // analysis cannot say: it is not told of them.
    [[nodiscard]] bool try_unlock_upgrade_and_lock() noexcept SPIN_RWLOCK_THREAD_ANNOTATION(no_thread_safety_analysis) {
        Conversion conversion(this, Side::upgrade, Side::write, Attempt::tries);
        return conversion.entered(tryConvertToWriter());
    }
    template <class Rep, class Period>
    [[nodiscard]] bool try_unlock_upgrade_and_lock_for(const std::chrono::duration<Rep, Period>& timeout)
        SPIN_RWLOCK_THREAD_ANNOTATION(no_thread_safety_analysis) {
        return try_unlock_upgrade_and_lock_until(waiting::deadlineAfter<Clock>(timeout));
    }
    // On false the caller still holds the upgrade hold.
    template <class UserClock, class Duration>
    [[nodiscard]] bool try_unlock_upgrade_and_lock_until(const std::chrono::time_point<UserClock, Duration>& deadline)
        SPIN_RWLOCK_THREAD_ANNOTATION(no_thread_safety_analysis) {
        Conversion conversion(this, Side::upgrade, Side::write, Attempt::tries);
        return conversion.entered(convertToWriter(Deadline<UserClock, Duration>(deadline)));
    }

    // The downgrades never wait: the writer's release, keeping the upgrade
    // hold or one reader inside.
    void unlock_and_lock_upgrade() noexcept SPIN_RWLOCK_RELEASE() SPIN_RWLOCK_ACQUIRE_SHARED() {
        const Conversion conversion(this, Side::write, Side::upgrade, Attempt::waits);
        leaveAsWriterKeeping(word_.load(std::memory_order_relaxed), kUpgradeHeld);  // [order:downgrade_look]
    }
    void unlock_and_lock_shared() noexcept SPIN_RWLOCK_RELEASE() SPIN_RWLOCK_ACQUIRE_SHARED() {
        const Conversion conversion(this, Side::write, Side::read, Attempt::waits);
        leaveAsWriterKeeping(word_.load(std::memory_order_relaxed), kOneReader);  // [order:downgrade_look]
    }
    // Frees the hold, as unlock_upgrade, and stays a reader; waits only for
    // room at 254 readers inside.
    void unlock_upgrade_and_lock_shared() noexcept SPIN_RWLOCK_RELEASE_SHARED() SPIN_RWLOCK_ACQUIRE_SHARED() {
        const Conversion conversion(this, Side::upgrade, Side::read, Attempt::waits);
        leaveUpgrade(kOneReader);
    }

    // From a read: one reader fewer and the upgrade hold, if nobody holds
    // it and the writer queue is open; on false the caller still reads.
    [[nodiscard]] bool try_unlock_shared_and_lock_upgrade() noexcept
        SPIN_RWLOCK_THREAD_ANNOTATION(no_thread_safety_analysis) {
        Conversion conversion(this, Side::read, Side::upgrade, Attempt::tries);
        return conversion.entered(tryUpgradeFromRead());
    }
    template <class Rep, class Period>
    [[nodiscard]] bool try_unlock_shared_and_lock_upgrade_for(const std::chrono::duration<Rep, Period>& timeout)
        SPIN_RWLOCK_THREAD_ANNOTATION(no_thread_safety_analysis) {
        return try_unlock_shared_and_lock_upgrade_until(waiting::deadlineAfter<Clock>(timeout));
    }
    // Waits as an upgrader, holding the read.
    template <class UserClock, class Duration>
    [[nodiscard]] bool try_unlock_shared_and_lock_upgrade_until(
        const std::chrono::time_point<UserClock, Duration>& deadline)
        SPIN_RWLOCK_THREAD_ANNOTATION(no_thread_safety_analysis) {
        Conversion conversion(this, Side::read, Side::upgrade, Attempt::tries);
        return conversion.entered(tryUpgradeFromRead() ||
                                  acquireExclusive<AsUpgraderFromRead>(Deadline<UserClock, Duration>(deadline)));
    }
    // From a read to the write side, if the caller is the only reader, nobody
    // holds the upgrade hold and the writer queue is open.
    [[nodiscard]] bool try_unlock_shared_and_lock() noexcept
        SPIN_RWLOCK_THREAD_ANNOTATION(no_thread_safety_analysis) {
        Conversion conversion(this, Side::read, Side::write, Attempt::tries);
        return conversion.entered(tryWriteFromRead());
    }
    template <class Rep, class Period>
    [[nodiscard]] bool try_unlock_shared_and_lock_for(const std::chrono::duration<Rep, Period>& timeout)
        SPIN_RWLOCK_THREAD_ANNOTATION(no_thread_safety_analysis) {
        return try_unlock_shared_and_lock_until(waiting::deadlineAfter<Clock>(timeout));
    }
    // Through the upgrade hold, given back as a read if the deadline passes
    // before the readers inside have left.
    template <class UserClock, class Duration>
    [[nodiscard]] bool try_unlock_shared_and_lock_until(const std::chrono::time_point<UserClock, Duration>& deadline)
        SPIN_RWLOCK_THREAD_ANNOTATION(no_thread_safety_analysis) {
        Conversion conversion(this, Side::read, Side::write, Attempt::tries);
        if (tryWriteFromRead()) return conversion.entered(true);
        const Deadline<UserClock, Duration> until(deadline);
        if (!tryUpgradeFromRead() && !acquireExclusive<AsUpgraderFromRead>(until)) return conversion.entered(false);
        if (convertToWriter(until)) return conversion.entered(true);
        leaveUpgrade(kOneReader);
        return conversion.entered(false);
    }

private:
    friend class spin_rwlock::FairSharedMutexTestAccess;
    // What ThreadSanitizer sees of the lock (thread_sanitizer.h); nothing in
    // other builds.
    using Acquisition = thread_sanitizer::Acquisition;
    using Release = thread_sanitizer::Release;
    using Side = thread_sanitizer::Side;
    using Attempt = thread_sanitizer::Attempt;
    using Conversion = thread_sanitizer::Conversion;

    using Moment = waiting::Moment<Clock>;
    using NoDeadline = waiting::NoDeadline<Clock>;
    template <class UserClock, class Duration>
    using Deadline = waiting::Deadline<Clock, UserClock, Duration>;
    using Restriction = fair_detail::Restriction<Platform, Clock>;
    template <class CallerDeadline>
    using Waiting = fair_detail::Waiting<Platform, Clock, CallerDeadline>;
    using WaitSlot = wait_table::BasicWaitSlot<Platform>;
    using Sleeper = wait_table::Sleeper<Platform>;

    // The limits, as the platform caps them (a model checker's threads reach
    // small ones); they keep the relations of the fields' own.
    static constexpr Word kMaxReaders = Platform::cap(fair_detail::kMaxReaders, Limit::kReadersInside);
    static constexpr Word kMaxQueuedReaders = Platform::cap(fair_detail::kMaxQueuedReaders, Limit::kQueuedReaders);
    static constexpr Word kMaxQueuedWriters = Platform::cap(fair_detail::kMaxQueuedWriters, Limit::kQueuedWriters);
    static constexpr Word kMaxWritersOutside =
        Platform::cap(fair_detail::kMaxWritersOutside, Limit::kWritersOutside);
    static_assert(kMaxReaders >= 1 && kMaxQueuedReaders >= 1 && kMaxQueuedWriters >= 1 && kMaxWritersOutside >= 1);
    static_assert(kMaxQueuedReaders <= kMaxReaders && kMaxWritersOutside <= kMaxQueuedWriters);

    // One comparison: the flags lie above the readers field, so either of them
    // set makes the masked word larger than any count of readers, as does the
    // writer's all-ones count.
    static constexpr bool readerMayEnter(Word w) {
        return (w & (kReadersInside | kReadersYield | kWritersClosed)) < kMaxReaders;
    }

    // `w`, a word the lock is about to store; a build with
    // SPIN_RWLOCK_CHECK_INVARIANTS first checks its invariants and limits.
    static Word checked(Word w) noexcept {
#ifdef SPIN_RWLOCK_CHECK_INVARIANTS
        Platform::check(keepsInvariants(w), "FairSharedMutex's word keeps its invariants");
        Platform::check((writerInside(w) || readersInside(w) <= kMaxReaders) && queuedReaders(w) <= kMaxQueuedReaders &&
                            queuedWriters(w) <= kMaxQueuedWriters && writersOutside(w) <= kMaxWritersOutside,
                        "FairSharedMutex's counts stay within their limits");
#endif
        return w;
    }

    static WaitSlot& slotOf(const void* lock) noexcept {
        return wait_table::slotOf(ProcessWide<Platform>::waitTable(), lock);
    }

    SPIN_RWLOCK_FAIR_SLOW_PATH void leaveAsWriter(Word seen) noexcept { leaveAsWriterKeeping(seen, 0); }

    // The writer's release, keeping `kept` (nothing, one reader or the
    // upgrade hold: a downgrade). (The fast paths call the release above,
    // whose one argument keeps their code as it was.)
    void leaveAsWriterKeeping(Word seen, Word kept) noexcept {
        WaitSlot& slot = slotOf(this);
        Word left;
        while (!word_.compare_exchange_weak(seen, left = checked(writerLeaves(seen, kept)), std::memory_order_release,
                                            std::memory_order_relaxed)) {  // [order:writer_release]
        }
        // Whoever that let in may destroy the lock: from here on, only the table.
        SPIN_RWLOCK_FAIR_AFTER_WRITER_RELEASE();
        wakeReadersIfFreed(slot, seen, left);
        if (handsOver(seen, left)) wakeSittersIfFreed(slot, seen, left);
        if (has(left, kWriterWoken) && !has(seen, kWriterWoken)) wakeAll(slot, kQueuedWriterSleepers);
    }

    bool tryEnterAsWriter() noexcept {
        Word seen = 0;  // free: the common case, one swap
        if (word_.compare_exchange_strong(seen, kWriterInside, std::memory_order_acquire, std::memory_order_relaxed))  // [order:writer_enter_fast]
            return true;
        return freeToWriters(seen) && enterWhileFree(seen);  // the upgrade hold: out of line
    }

    // Not 0, but free to a writer (writers queued, or a hand-over's phase
    // left) unless the upgrade hold is held: out of line, so that the
    // callers' fast paths stay as they are.
    SPIN_RWLOCK_FAIR_SLOW_PATH bool enterWhileFree(Word seen) noexcept {
        while (writerMayEnter(seen)) {
            if (word_.compare_exchange_weak(seen, checked(enterAsWriter(seen)), std::memory_order_acquire,
                                            std::memory_order_relaxed))  // [order:writer_enter_try]
                return true;
        }
        return false;
    }

    bool tryEnterAsReader() noexcept {
        Word seen = word_.load(std::memory_order_relaxed);  // [order:reader_try_look]
        while (readerMayEnter(seen)) {
            if (word_.compare_exchange_weak(seen, checked(seen + kOneReader), std::memory_order_acquire,
                                            std::memory_order_relaxed))  // [order:reader_enter_try]
                return true;
        }
        return false;
    }

    bool tryEnterAsUpgrader() noexcept {
        Word seen = word_.load(std::memory_order_relaxed);  // [order:upgrader_try_look]
        while (upgraderMayEnter(seen)) {
            if (word_.compare_exchange_weak(seen, checked(seen | kUpgradeHeld), std::memory_order_acquire,
                                            std::memory_order_relaxed))  // [order:upgrader_enter_try]
                return true;
        }
        return false;
    }

    // Frees the upgrade hold, adding `kept` (nothing, or one reader inside;
    // at 254 readers inside, once there is room), and wakes the parked
    // queued writers, among whom an upgrader may now enter. Release: the
    // holder read under it.
    SPIN_RWLOCK_FAIR_SLOW_PATH void leaveUpgrade(Word kept) noexcept {
        Word seen = word_.load(std::memory_order_relaxed);  // [order:upgrade_release_look]
        Word left;
        for (;;) {
            if (kept != 0 && readersInside(seen) >= kMaxReaders) {
                seen = waitForRoom();
                continue;
            }
            left = (seen & ~kUpgradeHeld) + kept;
            if (upgraderMayWantWaking(left)) left |= kWriterWoken;
            if (word_.compare_exchange_weak(seen, checked(left), std::memory_order_release,
                                            std::memory_order_relaxed))  // [order:upgrade_release]
                break;
        }
        // Whoever that let in may destroy the lock: from here on, only the table.
        SPIN_RWLOCK_FAIR_AFTER_WRITER_RELEASE();
        if (has(left, kWriterWoken) && !has(seen, kWriterWoken)) wakeAll(slotOf(this), kQueuedWriterSleepers);
    }

    // The upgrade hold to the writer when nobody is inside; never waits.
    bool tryConvertToWriter() noexcept {
        Word seen = word_.load(std::memory_order_relaxed);  // [order:convert_try_look]
        while (nobodyInside(seen)) {
            if (word_.compare_exchange_weak(seen, checked(upgradeBecomesWriter(seen)),
                                            std::memory_order_acquire, std::memory_order_relaxed))  // [order:convert_enter_try]
                return true;
        }
        return false;
    }

    // The upgrade hold's conversion: enters once nobody is inside, else
    // joins the writer queue (a closed one too: no writer can enter before
    // it), asks readers to yield and waits there. At the queue's limit it
    // yields and looks again. On false it still holds the upgrade hold.
    template <class CallerDeadline>
    SPIN_RWLOCK_FAIR_SLOW_PATH bool convertToWriter(const CallerDeadline& deadline) noexcept {
        Word seen = word_.load(std::memory_order_relaxed);  // [order:convert_look]
        for (;;) {
            if (nobodyInside(seen)) {
                if (word_.compare_exchange_weak(seen, checked(upgradeBecomesWriter(seen)),
                                                std::memory_order_acquire, std::memory_order_relaxed))  // [order:convert_enter]
                    return true;
                continue;
            }
            if (deadline.passed()) return false;
            if (queuedWriters(seen) == kMaxQueuedWriters) {
                seen = waitForRoom();
                continue;
            }
            // Relaxed: joining hands over nothing; entering acquires later.
            if (word_.compare_exchange_weak(seen, checked((seen + kOneQueuedWriter) | kReadersYield),
                                            std::memory_order_relaxed, std::memory_order_relaxed))  // [order:convert_join_queue]
                return waitInWriterQueue<AsConverter>(deadline);
        }
    }

    // From a read: the reader out and the upgrade hold in, in one swap.
    // Relaxed: the caller acquired as it entered the read side, no writer
    // can have entered since, the hold only reads, and its conversion to the
    // write side acquires for itself.
    bool tryUpgradeFromRead() noexcept {
        Word seen = word_.load(std::memory_order_relaxed);  // [order:upgrade_from_read_look]
        while (upgraderMayEnter(seen)) {
            if (word_.compare_exchange_weak(seen, checked((seen - kOneReader) | kUpgradeHeld),
                                            std::memory_order_relaxed, std::memory_order_relaxed))  // [order:upgrade_from_read]
                return true;
        }
        return false;
    }

    // From the only read to the write side, in one swap.
    bool tryWriteFromRead() noexcept {
        Word seen = word_.load(std::memory_order_relaxed);  // [order:write_from_read_look]
        while (readersInside(seen) == 1 && writerMayEnter(seen - kOneReader)) {
            if (word_.compare_exchange_weak(seen, checked(enterAsWriter(seen - kOneReader)),
                                            std::memory_order_acquire, std::memory_order_relaxed))  // [order:write_from_read]
                return true;
        }
        return false;
    }

    // Enters if it may, or waits outside a closed queue, or joins the queue:
    // a writer, or an upgrader (Role, above).
    template <class Role, class CallerDeadline>
    SPIN_RWLOCK_FAIR_SLOW_PATH bool acquireExclusive(const CallerDeadline& deadline) noexcept {
        Word seen = word_.load(std::memory_order_relaxed);  // [order:writer_slow_look]
        Restriction restriction;
        for (;;) {
            if (Role::mayEnter(seen)) {
                if (word_.compare_exchange_weak(seen, checked(Role::enter(seen)), std::memory_order_acquire,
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
                // Relaxed: the count hands over no data (a writer moved into
                // the queue enters later by a queued writer's acquire swap).
                if (word_.compare_exchange_weak(seen, checked(seen + kOneWriterOutside), std::memory_order_relaxed,
                                                std::memory_order_relaxed))  // [order:writer_count_outside]
                    return waitOutsideWriterQueue<Role>(seen & kOutsideGeneration, deadline);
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
            // Readers inside: a writer asks new ones to wait behind it from
            // now on. Relaxed: joining hands over nothing; entering acquires
            // later.
            const Word queued = checked((seen + kOneQueuedWriter) | (writerInside(seen) ? 0 : Role::kYield));
            if (word_.compare_exchange_weak(seen, queued, std::memory_order_relaxed, std::memory_order_relaxed))  // [order:writer_join_queue]
                return waitInWriterQueue<Role>(deadline);
        }
    }

    // A writer just counted in the queue waits there, its patience from now.
    template <class Role, class CallerDeadline>
    bool waitInWriterQueue(const CallerDeadline& deadline) noexcept {
        return waitAsQueuedWriter<Role>(Waiting<CallerDeadline>(deadline, Moment::after(kWriterPatience)));
    }

    // Waits outside the closed queue until its opening has moved this writer
    // into it (the generation has flipped), then waits as a queued writer.
    // Whoever opens the queue wakes every sleeper of this kind. The loads of
    // the generation are relaxed, as the count: it hands over no data.
    template <class Role, class CallerDeadline>
    bool waitOutsideWriterQueue(Word generation, const CallerDeadline& deadline) noexcept {
        Word seen = word_.load(std::memory_order_relaxed);  // [order:outside_look]
        for (int spins = 0;;) {
            if ((seen & kOutsideGeneration) != generation)
                return waitInWriterQueue<Role>(deadline);
            if (deadline.passed()) {
                if (leaveOutside(generation)) return false;
                seen = word_.load(std::memory_order_relaxed);  // moved in meanwhile [order:outside_gave_up_look]
                continue;
            }
            if (spins++ < Platform::kSpinsBeforePark) {
                Platform::pause();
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
    // Relaxed, as the count it takes itself out of.
    bool leaveOutside(Word generation) noexcept {
        Word seen = word_.load(std::memory_order_relaxed);  // [order:leave_outside_look]
        while ((seen & kOutsideGeneration) == generation) {
            if (word_.compare_exchange_weak(seen, checked(seen - kOneWriterOutside), std::memory_order_relaxed,
                                            std::memory_order_relaxed))  // [order:leave_outside]
                return true;
        }
        return false;
    }

    // Enters once its role may (a writer: nobody inside, the upgrade hold
    // free); spins, asks readers to yield (a writer), sleeps.
    template <class Role, class CallerDeadline>
    bool waitAsQueuedWriter(Waiting<CallerDeadline> waiting) noexcept {
        Word seen = word_.load(std::memory_order_relaxed);  // [order:queued_writer_look]
        for (;;) {
            if (Role::mayEnterQueued(seen)) {
                // An upgrader that empties the queue takes readers-yield and
                // closed with it, but does not hold readers back itself: it
                // lets the queued readers go, and wakes them.
                Word entered = Role::enterQueued(seen);
                if (readersWantWaking(entered)) entered &= ~kReadersParked;
                if (word_.compare_exchange_weak(seen, checked(entered), std::memory_order_acquire,
                                                std::memory_order_relaxed)) {  // [order:queued_writer_enter]
                    if (has(seen, kWritersClosed) && !has(entered, kWritersClosed)) openWriterQueue();
                    wakeReadersIfFreed(slot(), seen, entered);
                    wakeSittersIfFreed(slot(), seen, entered);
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
            // Spun in vain: readers are asked to let a writer in next, also
            // when a writer is inside. Else the readers let in when that
            // writer leaves could come and go for as long as this one
            // sleeps, and each last one out would wake it. (An upgrader
            // does not wait for readers.)
            Word sleeping = (seen | kWritersParked | Role::kYield) & ~kWriterWoken;
            {
                const Sleeper sleeper(slot(), kQueuedWriterSleepers);
                if (!lastLookBeforeSleep(seen, sleeping)) continue;
                waiting.sleep(sleeper.word(), sleeper.ticket());
            }
            seen = word_.load(std::memory_order_relaxed);  // [order:queued_writer_woken_look]
        }
    }

    // A timed-out writer leaves the queue and lets go what it held back.
    // Relaxed: it held no data, and the waiters it frees acquire when they
    // enter.
    void giveUpAsQueuedWriter() noexcept {
        Word seen = word_.load(std::memory_order_relaxed);  // [order:writer_give_up_look]
        Word left;
        do {
            left = withoutStaleFlips(leaveWriterQueue(seen));
            if (readersWantWaking(left)) left &= ~kReadersParked;
            if (writerWantsWaking(left)) left |= kWriterWoken;
        } while (!word_.compare_exchange_weak(seen, checked(left), std::memory_order_relaxed, std::memory_order_relaxed));  // [order:writer_give_up]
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
    // queue themselves. A writer's release wakes them only when it hands the
    // read side over (the queued readers were starving): a plain release
    // leaves them their period, which keeps them off the processors while
    // readers and a writer take turns back to back (woken on every release,
    // they crowded the writer out: its wait p99 against 7 back-to-back
    // readers went from under 1 us to 475 us, docs/fair-shared-mutex.md).
    static constexpr bool handsOver(Word before, Word after) { return has(before ^ after, kReaderPhase); }
    static void wakeSittersIfFreed(WaitSlot& slot, Word before, Word after) noexcept {
        if (readersSitOutBehind(before) && !readersSitOutBehind(after)) wakeAll(slot, kSittingOutReaderSleepers);
    }

    // Wakes the parked queued writers if one could enter and none is awake.
    // The woken flag stays until one of them acts: a wake-up may find nobody
    // asleep (they woke on their own and are spinning), and clearing the
    // flag here would be unsafe, since by then another release may have set
    // it again for sleepers of its own. Relaxed: the flag hands over no
    // data, and wakeAll's fence orders it before the look at the sleepers.
    void wakeWritersIfWanted() noexcept {
        Word seen = word_.load(std::memory_order_relaxed);  // [order:wake_writers_look]
        while (writerWantsWaking(seen)) {
            if (word_.compare_exchange_weak(seen, checked(seen | kWriterWoken), std::memory_order_relaxed,
                                            std::memory_order_relaxed)) {  // [order:wake_writers_flag]
                wakeAll(slot(), kQueuedWriterSleepers);
                return;
            }
        }
    }

    // The last look at the word before a sleep: the word must still be
    // `seen`, and becomes `sleeping` (the parked flag raised). After the
    // ticket, ordered as wakeAll says. False, with `seen` the word
    // as it is, if it has changed. A look by a load is the sleeper's load of
    // the pair: sequentially consistent. A look by a swap is acq_rel: a
    // change of the word after it reads its release sequence, so the
    // waker's fence synchronises with it and the sleeper's count happens
    // before the waker's look at it (a change before it makes it fail); and
    // acquire on failure, for a flipped phase.
    bool lastLookBeforeSleep(Word& seen, Word sleeping) noexcept {
        if (sleeping != seen)
            return word_.compare_exchange_strong(seen, checked(sleeping), std::memory_order_acq_rel,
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
                if (word_.compare_exchange_weak(seen, checked(seen + kOneReader), std::memory_order_acquire,
                                                std::memory_order_relaxed))  // [order:reader_enter]
                    return true;
                continue;
            }
            if (deadline.passed()) return false;
            if (!readersHeldBack(seen) || queuedReaders(seen) == kMaxQueuedReaders) {
                seen = waitForRoom();  // the readers field or the queue is full
                continue;
            }
            // Another reader waits in the queue already, and a hand-over to it
            // wakes this one too (else its period ends): sit out, unless
            // entitled to queue.
            if (queuedReaders(seen) != 0 && restriction.sitsOut()) {
                if (!sitOutBehindQueuedReaders(deadline)) return false;
                seen = word_.load(std::memory_order_relaxed);  // [order:reader_sat_out_look]
                continue;
            }
            // Relaxed: joining hands over nothing; entering acquires later.
            if (word_.compare_exchange_weak(seen, checked(seen + kOneQueuedReader), std::memory_order_relaxed,
                                            std::memory_order_relaxed))  // [order:reader_join_queue]
                return waitAsQueuedReader(seen & kReaderPhase,
                                          Waiting<CallerDeadline>(deadline, Moment::after(kReaderPatience)));
        }
    }

    // Sits out behind the queued readers, counted among the slot's sleepers
    // of its kind, so that a writer's hand-over to them, or a writer or the
    // last queued reader giving up, wakes it; else for one period, or until
    // the caller's deadline: false once that has passed. (Behind starving
    // readers, whose next writer's release is a hand-over, a platform may
    // have it sleep until woken: kReadersSitOutAPeriod.)
    template <class CallerDeadline>
    bool sitOutBehindQueuedReaders(const CallerDeadline& deadline) noexcept {
        {
            const Sleeper sleeper(slot(), kSittingOutReaderSleepers);
            const Word seen = word_.load(std::memory_order_seq_cst);  // the last look before the sleep [order:sitter_last_look]
            if (readersSitOutBehind(seen))
                Restriction::sleepAPeriod(sleeper.word(), sleeper.ticket(), deadline,
                                          Platform::kReadersSitOutAPeriod || !has(seen, kReadersStarving));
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
                if (word_.compare_exchange_weak(seen, checked(leaveReaderQueue(seen) + kOneReader),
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
            const Word left = checked(withoutStaleFlips(leaveReaderQueue(seen)));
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
    // still queued when the swap lands. Relaxed: a flag for the writers,
    // handing over no data.
    Word closeWriterQueue(Word seen) noexcept {
        while (!has(seen, kWritersClosed)) {
            if (word_.compare_exchange_weak(seen, checked(seen | kWritersClosed), std::memory_order_relaxed,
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
            if (word_.compare_exchange_weak(seen, checked(seen | kReadersStarving), std::memory_order_acquire,
                                            std::memory_order_acquire))  // [order:raise_starving]
                return seen | kReadersStarving;
        }
        return seen;
    }

    // At a limit nobody is obliged to wake us, so we do not sleep: yield and
    // look again.
    Word waitForRoom() noexcept {
        Platform::yield();
        return word_.load(std::memory_order_acquire);  // [order:wait_for_room_look]
    }

    typename Platform::template Atomic<Word> word_;
};

// The public name: the lock on the native platform (or SPIN_RWLOCK_PLATFORM's),
// on its steady clock (or SPIN_RWLOCK_FAIR_CLOCK). An alias: a forward
// declaration of the class no longer works.
#ifdef SPIN_RWLOCK_FAIR_CLOCK
using FairSharedMutex = BasicFairSharedMutex<SPIN_RWLOCK_PLATFORM, SPIN_RWLOCK_FAIR_CLOCK>;
#else
using FairSharedMutex = BasicFairSharedMutex<SPIN_RWLOCK_PLATFORM>;
#endif

// Scoped guards that clang's -Wthread-safety follows (libstdc++'s guards
// carry no attributes).
class SPIN_RWLOCK_SCOPED_CAPABILITY FairWriteGuard {
public:
    explicit FairWriteGuard(FairSharedMutex& mutex) noexcept SPIN_RWLOCK_ACQUIRE(mutex) : mutex_(mutex) {
        mutex_.lock();
    }
    // Takes over a write side the caller holds.
    FairWriteGuard(FairSharedMutex& mutex, std::adopt_lock_t) noexcept SPIN_RWLOCK_REQUIRES(mutex) : mutex_(mutex) {}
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

// The upgrade hold for a scope: "read, then maybe write" is
//
//   FairUpgradeGuard looking(table_mutex);
//   if (table.count(key) != 0) return;
//   FairWriteGuard writing = looking.upgrade();  // nothing got in between
//
// after which `looking` holds nothing. (Clang's analysis does not follow a
// guard returned by a function: under -Wthread-safety, write through
// `writing` only in code the analysis is not asked to check, or upgrade with
// the lock's own calls.)
class SPIN_RWLOCK_SCOPED_CAPABILITY FairUpgradeGuard {
public:
    explicit FairUpgradeGuard(FairSharedMutex& mutex) noexcept SPIN_RWLOCK_ACQUIRE_SHARED(mutex) : mutex_(&mutex) {
        mutex_->lock_upgrade();
    }
    ~FairUpgradeGuard() SPIN_RWLOCK_RELEASE() {
        if (mutex_ != nullptr) mutex_->unlock_upgrade();
    }
    FairUpgradeGuard(const FairUpgradeGuard&) = delete;
    FairUpgradeGuard& operator=(const FairUpgradeGuard&) = delete;

    // Waits for the readers inside to leave; returns the write side.
    [[nodiscard]] FairWriteGuard upgrade() noexcept SPIN_RWLOCK_RELEASE() {
        FairSharedMutex& mutex = *mutex_;
        mutex_ = nullptr;
        mutex.unlock_upgrade_and_lock();
        return FairWriteGuard(mutex, std::adopt_lock);
    }

private:
    FairSharedMutex* mutex_;
};

}  // namespace fair_detail

using fair_detail::BasicFairSharedMutex;
using fair_detail::FairUpgradeGuard;
using fair_detail::FairReadGuard;
using fair_detail::FairSharedMutex;
using fair_detail::FairWriteGuard;

}  // namespace SPIN_RWLOCK_FAIR_NAMESPACE
}  // namespace spin_rwlock
