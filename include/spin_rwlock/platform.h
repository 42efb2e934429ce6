// spin_rwlock/platform.h: what the locks ask of the system they run on, and
// the configuration that names their protocols' inline namespaces.
//
// A platform is a type with static members only; the locks call them
// directly, so once inlined nothing of the seam costs a call, and nothing in
// it is virtual. It provides:
//   Atomic<T>, Plain<T>     the atomic type (std::atomic's load, store,
//                           fetch_add, fetch_sub, compare_exchange_weak and
//                           _strong, orders given as std::memory_order), and
//                           the type of plain data that a lock guards itself
//   fence(order)            std::atomic_thread_fence
//   pause(), yield(),       the CPU's pause instruction; giving the processor
//   nap(nanoseconds)        up; a sleep of at least that long (none of them
//                           a cancellation point)
//   Clock                   the steady clock the locks read by default
//   wait(word, expected, until)
//                           sleeps on a word of a process-wide table while it
//                           holds `expected`, until `until` at the latest, a
//                           time point on the lock's clock or on
//                           std::chrono::system_clock (its max(): no end);
//                           it may return early for no reason, orders
//                           nothing, and is not a cancellation point
//   wakeAll(word)           wakes every sleeper on the word
//   kSpinsBeforePark, kStillSpins, kScanSpins, kScanYields, kFirstNapNanos,
//   kLongestNapNanos        how long a waiter spins, yields and naps
//   kReadersSitOutAPeriod   whether a reader sitting out behind starving
//                           readers wakes at the end of its period (true) or
//                           only when woken, or at its caller's deadline (a
//                           model checker's choice: the hand-over owes it a
//                           wake-up, and a lost one then shows as a thread
//                           asleep for ever)
//   kWaitSlotBits, kReaderLines, kEntriesPerLine
//                           the sizes of the process-wide tables
//   cap(full, Limit)        a count's limit: `full` (the field's), or less;
//                           constexpr
//   check(holds, what)      reports a broken invariant
//                           (SPIN_RWLOCK_CHECK_INVARIANTS)
// The native platforms (Linux's, Windows', the standard library's) take the
// spin counts, the naps, the table sizes, cap and check from NativeTuning,
// below; a model checker's platform sets its own.
// The process-wide objects (the wait table, the read-mostly lock's table of
// visible readers and the line of a thread that has none) and the per-thread
// state are each lock's ProcessWide<Platform>: the platform's own static
// members of those names (model/relacy/relacy_platform.h), or on Linux,
// Windows and the standard library's platform the lock's own objects, one
// per process (linux_process_wide.h, windows_process_wide.h, inline
// variables; see ProcessWide in fair_shared_mutex.h and
// read_mostly_shared_mutex.h).
// The public names (FairSharedMutex, ReadMostlySharedMutex) use the native
// platform, Linux's (linux_futex_platform.h) or Windows'
// (windows_platform.h), else the standard library's (portable_platform.h),
// which SPIN_RWLOCK_PORTABLE_PLATFORM also picks, unless SPIN_RWLOCK_PLATFORM
// names another type before the locks' headers are included
// (docs/platforms.md). The check under the C++ memory model is one more
// platform.
#pragma once

#include <spin_rwlock/thread_sanitizer.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Every configuration macro that changes an inline definition adds a part to
// the name of the inline namespace of each lock it changes: two translation
// units built with different settings then fail to link instead of breaking
// the one-definition rule unseen (tests/one_definition/ shows it for each).
#define SPIN_RWLOCK_JOIN(a, b) SPIN_RWLOCK_JOIN_EXPANDED(a, b)
#define SPIN_RWLOCK_JOIN_EXPANDED(a, b) a##b
// The sanitizer builds of the test command check the locks' invariants
// wherever the word changes.
#ifdef SPIN_RWLOCK_CHECK_INVARIANTS
#define SPIN_RWLOCK_PART_CHECKED _checked
#else
#define SPIN_RWLOCK_PART_CHECKED
#endif
// ThreadSanitizer's annotations (thread_sanitizer.h) add code to every
// operation and a destructor to every lock.
#if SPIN_RWLOCK_TSAN_ANNOTATIONS
#define SPIN_RWLOCK_PART_TSAN_ANNOTATIONS _tsan_annotated
#else
#define SPIN_RWLOCK_PART_TSAN_ANNOTATIONS
#endif

namespace spin_rwlock {

// The counts whose limits a platform may lower (cap): with few threads, a
// model checker reaches them only if they are small.
enum class Limit { kReadersInside, kQueuedReaders, kQueuedWriters, kWritersOutside };

// What the native platforms share: how long a waiter spins, yields and
// naps, the tables' sizes, the limits and the report of a broken invariant.
struct NativeTuning {
    // Spins before a queued waiter parks. A pause lasts tens of nanoseconds
    // (about 30 on the machine the benchmark ran on), so this is about half a
    // microsecond: long enough for a short hold and a cache-line transfer or
    // two, short against a sleep and a wake-up. Longer spins measured worse on
    // 8 and more threads: the spinners' loads keep the line away from the
    // holder.
    static constexpr int kSpinsBeforePark = 16;
    // Pauses for which the word must stay unchanged before a waiter sleeps early.
    static constexpr int kStillSpins = 4;
    // How a revoking writer of the read-mostly lock waits for a fast reader
    // to leave: pauses, then yields, then naps that double up to 1 ms.
    static constexpr int kScanSpins = 64;
    static constexpr int kScanYields = 16;
    static constexpr std::int64_t kFirstNapNanos = 1'000;
    static constexpr std::int64_t kLongestNapNanos = 1'000'000;
    // A reader sitting out wakes at the end of its period if nothing woke it
    // before.
    static constexpr bool kReadersSitOutAPeriod = true;

    // The wait table: 128 slots of 64 bytes (8 KB). The table of visible
    // readers: 1,024 lines of 64 bytes, 8 entries each (16 where an address
    // is 4 bytes).
    static constexpr int kWaitSlotBits = 7;
    static constexpr std::uint32_t kReaderLines = 1024;
    static constexpr std::size_t kEntriesPerLine = 64 / sizeof(std::atomic<std::uintptr_t>);

    // Every count goes up to its field's limit.
    static constexpr std::uint32_t cap(std::uint32_t full, Limit) noexcept { return full; }

    static void check(bool holds, const char* what) noexcept {
        if (holds) return;
        std::fprintf(stderr, "spin_rwlock: broken invariant: %s\n", what);
        std::abort();
    }
};

}  // namespace spin_rwlock
