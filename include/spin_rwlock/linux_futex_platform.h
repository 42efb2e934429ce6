// spin_rwlock/linux_futex_platform.h: the locks' platform on Linux (see
// platform.h for what a platform is): std::atomic, the CPU's pause
// instruction, sched_yield, and sleeps on futex words of the process-wide
// wait table (FUTEX_WAIT_BITSET with an absolute deadline on CLOCK_MONOTONIC,
// or on CLOCK_REALTIME for a system_clock deadline; FUTEX_WAKE of every
// sleeper; both private to the process). Every sleep is a system call made
// through syscall(), not the C library's wrapper, so that none is a
// cancellation point (pthread_cancel): a pending cancellation takes effect
// at the caller's next one, after the lock's call has returned.
#pragma once

#if !defined(__linux__)
#error "linux_futex_platform.h sleeps on a Linux futex"
#endif

// The system's own interface to the futex, sched_yield and the clocks: their
// macros (FUTEX_*, SYS_*, ...) come with it, as they do to any caller of it.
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
#include <type_traits>

#include <spin_rwlock/linux_process_wide.h>
#include <spin_rwlock/platform.h>
#include <spin_rwlock/waiting.h>

// The futex sleeps against CLOCK_MONOTONIC, to which the platform hands a
// steady_clock time as it is: where the library says which clock
// steady_clock reads (libstdc++ does), it must be that one.
// (tests/fair_edges_test.cpp checks it at run time for any library.)
#if defined(__GLIBCXX__) && !defined(_GLIBCXX_USE_CLOCK_MONOTONIC)
#error "linux_futex_platform.h: std::chrono::steady_clock does not read CLOCK_MONOTONIC here"
#endif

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
        // The system call itself: the C library's nanosleep is a
        // cancellation point, which a noexcept call must not reach.
        syscall(kNapCall, CLOCK_MONOTONIC, 0, &nap, nullptr);
    }

    // FUTEX_WAIT_BITSET for its absolute deadline: on CLOCK_REALTIME for a
    // system_clock time, else on CLOCK_MONOTONIC, the steady clock's (a
    // moment on another clock moved onto it).
    template <class WaitClock, class Duration>
    static void wait(std::atomic<std::uint32_t>& word, std::uint32_t expected,
                     std::chrono::time_point<WaitClock, Duration> until) noexcept {
        using std::chrono::nanoseconds;
        if (until == std::chrono::time_point<WaitClock, Duration>::max()) return futexWait(word, expected, nullptr);
        if constexpr (std::is_same_v<WaitClock, std::chrono::system_clock>) {
            const timespec limit = asTimespec(std::chrono::duration_cast<nanoseconds>(until.time_since_epoch()));
            futexWait(word, expected, &limit, true);
        } else {
            const auto sinceBoot = waiting::onClock<std::chrono::steady_clock>(until).time_since_epoch();
            const timespec limit = asTimespec(std::chrono::duration_cast<nanoseconds>(sinceBoot));
            futexWait(word, expected, &limit);
        }
    }

    static void wakeAll(std::atomic<std::uint32_t>& word) noexcept {
        syscall(kFutexCall, reinterpret_cast<std::uint32_t*>(&word), FUTEX_WAKE | FUTEX_PRIVATE_FLAG, INT_MAX, nullptr,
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

    // The futex call that reads this program's timespec: where time_t is 64
    // bits on a 32-bit target (glibc's _TIME_BITS=64), SYS_futex would read
    // its seconds as seconds and nanoseconds, and futex_time64 (Linux 5.1) is
    // the one.
#if defined(SYS_futex_time64)
    static constexpr long kFutexCall = sizeof(std::time_t) == 8 ? SYS_futex_time64 : SYS_futex;
#else
    static constexpr long kFutexCall = SYS_futex;
#endif
    // The same for a nap: clock_nanosleep_time64 (Linux 5.1) where time_t is
    // 64 bits on a 32-bit target.
#if defined(SYS_clock_nanosleep_time64)
    static constexpr long kNapCall = sizeof(std::time_t) == 8 ? SYS_clock_nanosleep_time64 : SYS_clock_nanosleep;
#else
    static constexpr long kNapCall = SYS_clock_nanosleep;
#endif

    // The process-wide objects are each lock's own, in its protocol's
    // namespace: see ProcessWide in fair_shared_mutex.h and
    // read_mostly_shared_mutex.h.

private:
    // A time since a clock's epoch as the futex takes it. Plain assignments
    // convert where time_t or long are narrower than the counts (the values
    // fit: seconds since boot or since 1970, and nanoseconds under one
    // second); a cast would be useless where they are the same type.
    static timespec asTimespec(std::chrono::nanoseconds sinceEpoch) noexcept {
        const auto seconds = std::chrono::floor<std::chrono::seconds>(sinceEpoch);
        timespec limit;
        limit.tv_sec = seconds.count();
        limit.tv_nsec = (sinceEpoch - seconds).count();
        return limit;
    }

    // FUTEX_WAIT_BITSET for its absolute deadline (null: none) on
    // CLOCK_MONOTONIC, or with FUTEX_CLOCK_REALTIME on CLOCK_REALTIME.
    static void futexWait(std::atomic<std::uint32_t>& word, std::uint32_t expected, const timespec* deadline,
                          bool realtime = false) noexcept {
        const int operation = FUTEX_WAIT_BITSET | FUTEX_PRIVATE_FLAG | (realtime ? FUTEX_CLOCK_REALTIME : 0);
        syscall(kFutexCall, reinterpret_cast<std::uint32_t*>(&word), operation, expected, deadline, nullptr,
                FUTEX_BITSET_MATCH_ANY);
    }
};

static_assert(std::atomic<std::uint32_t>::is_always_lock_free &&
                  sizeof(std::atomic<std::uint32_t>) == sizeof(std::uint32_t),
              "the futex sleeps on the atomic word itself");

}  // namespace linux_futex_v1
}  // namespace spin_rwlock
