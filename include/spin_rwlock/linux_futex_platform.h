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

struct LinuxFutexPlatform : NativeTuning {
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
