// spin_rwlock/linux_futex_platform.h: the locks' platform on Linux (see
// platform.h for what a platform is): std::atomic, the CPU's pause
// instruction, sched_yield, and sleeps on futex words of the process-wide
// wait table (FUTEX_WAIT_BITSET with an absolute CLOCK_MONOTONIC deadline,
// FUTEX_WAKE of every sleeper, both private to the process).
#pragma once

#if !defined(__linux__)
#error "linux_futex_platform.h sleeps on a Linux futex"
#endif

#include <linux/futex.h>
#include <sched.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <spin_rwlock/platform.h>
#include <spin_rwlock/waiting.h>

namespace spin_rwlock {
// Versioned as the protocols are: the lock's mangled names hold this type.
inline namespace linux_futex_v1 {

struct LinuxFutexPlatform {
    template <class T>
    using Atomic = std::atomic<T>;
    template <class T>
    using Plain = T;
    using Clock = std::chrono::steady_clock;

    static void fence(std::memory_order order) noexcept { std::atomic_thread_fence(order); }
    static void pause() noexcept { waiting::cpuPause(); }
    static void yield() noexcept { sched_yield(); }
    static void nap(std::chrono::nanoseconds length) noexcept {
        timespec nap{};
        nap.tv_nsec = length.count();  // under a second: fits wherever long is narrower
        nanosleep(&nap, nullptr);
    }

    // FUTEX_WAIT_BITSET for its absolute CLOCK_MONOTONIC deadline (the
    // steady clock's), the lock's moment moved onto that clock.
    template <class LockClock>
    static void wait(std::atomic<std::uint32_t>& word, std::uint32_t expected,
                     typename LockClock::time_point until) noexcept {
        if (until == LockClock::time_point::max()) return futexWait(word, expected, nullptr);
        const auto sinceBoot = waiting::onClock<std::chrono::steady_clock, LockClock>(until).time_since_epoch();
        const auto seconds = std::chrono::floor<std::chrono::seconds>(sinceBoot);
        timespec limit;
        // Plain assignments convert where time_t or long are narrower than the
        // counts (the values fit: seconds since boot, and nanoseconds under one
        // second); a cast would be useless where they are the same type.
        limit.tv_sec = seconds.count();
        limit.tv_nsec = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceBoot - seconds).count();
        futexWait(word, expected, &limit);
    }

    static void wakeAll(std::atomic<std::uint32_t>& word) noexcept {
        syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(&word), FUTEX_WAKE | FUTEX_PRIVATE_FLAG, INT_MAX, nullptr,
                nullptr, 0);
    }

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

    // The wait table: 128 slots of 64 bytes (8 KB). The table of visible
    // readers: 1,024 lines of 64 bytes, 8 entries each (64 KB).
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

    // The process-wide objects are each lock's own, in its protocol's
    // namespace: see ProcessWide in fair_shared_mutex.h and
    // read_mostly_shared_mutex.h.

private:
    // A null deadline: none.
    static void futexWait(std::atomic<std::uint32_t>& word, std::uint32_t expected, const timespec* deadline) noexcept {
        syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(&word), FUTEX_WAIT_BITSET | FUTEX_PRIVATE_FLAG, expected,
                deadline, nullptr, FUTEX_BITSET_MATCH_ANY);
    }
};

static_assert(std::atomic<std::uint32_t>::is_always_lock_free &&
                  sizeof(std::atomic<std::uint32_t>) == sizeof(std::uint32_t),
              "the futex sleeps on the atomic word itself");

}  // namespace linux_futex_v1
}  // namespace spin_rwlock
