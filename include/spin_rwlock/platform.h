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
//   nap(nanoseconds)        up; a sleep of at least that long
//   Clock                   the steady clock the locks read by default
//   wait<LockClock>(word, expected, until)
//                           sleeps on a word of a process-wide table while it
//                           holds `expected`, until `until` on LockClock at
//                           the latest (its max(): no end); it may return
//                           early for no reason, and orders nothing
//   wakeAll(word)           wakes every sleeper on the word
//   kSpinsBeforePark, kStillSpins, kScanSpins, kScanYields, kFirstNapNanos,
//   kLongestNapNanos        how long a waiter spins, yields and naps
//   kWaitSlotBits, kReaderLines, kEntriesPerLine
//                           the sizes of the process-wide tables
//   cap(full, Limit)        a count's limit: `full` (the field's), or less;
//                           constexpr
//   check(holds, what)      reports a broken invariant
//                           (SPIN_RWLOCK_CHECK_INVARIANTS)
//   waitTable(), visibleReaders(), noLine()
//                           the process's one wait table, the read-mostly
//                           lock's table of visible readers and the line of
//                           a thread that has none
//   currentLine(), slowReads(), lineReturn()
//                           this thread's line, its count of slow-path reads,
//                           and what returns its line when it exits
// The public names (FairSharedMutex, ReadMostlySharedMutex) use the native
// platform, Linux's, unless SPIN_RWLOCK_PLATFORM names another type before
// the locks' headers are included. The locks reach those objects through
// ProcessWide<Platform>, whose
// specialization for the Linux platform (linux_futex_platform.h) returns the
// lock's own, defined in its header inside its protocol's namespace: their
// symbols stay where they were, and two configurations get two names. The
// check under the C++ memory model is one more platform
// (model/relacy/relacy_platform.h).
#pragma once

#include <cstdint>

// What makes one object per process of the tables, whatever -fvisibility the
// library that includes the headers is built with (see the tables).
#ifndef SPIN_RWLOCK_PROCESS_WIDE
#define SPIN_RWLOCK_PROCESS_WIDE __attribute__((visibility("default")))
#else
#define SPIN_RWLOCK_OWN_PROCESS_WIDE 1
#endif

// Every configuration macro that changes an inline definition adds a part to
// the name of the inline namespace of each lock it changes: two translation
// units built with different settings then fail to link instead of breaking
// the one-definition rule unseen (tests/one_definition/ shows it for each).
#define SPIN_RWLOCK_JOIN(a, b) SPIN_RWLOCK_JOIN_EXPANDED(a, b)
#define SPIN_RWLOCK_JOIN_EXPANDED(a, b) a##b
#ifdef SPIN_RWLOCK_OWN_PROCESS_WIDE
#define SPIN_RWLOCK_PART_PROCESS_WIDE _own_process_wide
#else
#define SPIN_RWLOCK_PART_PROCESS_WIDE
#endif
// The sanitizer builds of the test command check the locks' invariants
// wherever the word changes.
#ifdef SPIN_RWLOCK_CHECK_INVARIANTS
#define SPIN_RWLOCK_PART_CHECKED _checked
#else
#define SPIN_RWLOCK_PART_CHECKED
#endif

namespace spin_rwlock {

// The counts whose limits a platform may lower (cap): with few threads, a
// model checker reaches them only if they are small.
enum class Limit { kReadersInside, kQueuedReaders, kQueuedWriters, kWritersOutside };

}  // namespace spin_rwlock
