// spin_rwlock/waiting.h: what both locks wait with: the CPU's pause
// instruction, moments on a lock's clock, the caller's deadlines, and a
// timeout turned into a deadline without overflow.
//
// Each helper is a template over the clock the lock reads (its platform's,
// or one a test gives it), and a sleep over the platform that makes it, so
// that one text serves every platform.
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <type_traits>

namespace spin_rwlock {
// Versioned as the locks' protocols are: a change of what a helper does gets
// a new name, so two versions in one program fail to link.
inline namespace waiting_v1 {
namespace waiting {

// The CPU's hint that the thread spins: it frees the core's resources for a
// moment and keeps the spinning load from flooding the cache line.
inline void cpuPause() noexcept {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("isb" ::: "memory");
#else
    std::atomic_signal_fence(std::memory_order_seq_cst);
#endif
}

// `when`, a point on the clock From, as a point on the clock To (a template,
// so that only the branch for the clocks at hand is compiled).
template <class To, class From, class Duration>
inline typename To::time_point onClock(std::chrono::time_point<From, Duration> when) {
    if constexpr (std::is_same_v<std::chrono::time_point<From, Duration>, typename To::time_point>) {
        return when;
    } else {
        return To::now() + std::chrono::duration_cast<typename To::duration>(when - From::now());
    }
}

// A point on the lock's clock, or never.
template <class Clock>
struct Moment {
    typename Clock::time_point when;
    static Moment never() { return {Clock::time_point::max()}; }
    static Moment after(typename Clock::duration wait) { return {Clock::now() + wait}; }
    bool passed(typename Clock::time_point now) const { return now >= when; }
};

// The caller's deadline, for a call that has none.
template <class Clock>
struct NoDeadline {
    static constexpr bool passed() { return false; }
    static Moment<Clock> onLockClock() { return Moment<Clock>::never(); }
    template <class Platform, class Word>
    static void sleep(Word& word, std::uint32_t ticket) {
        Platform::wait(word, ticket, Clock::time_point::max());
    }
};

// A caller's deadline on a clock of its own. Times are compared in
// floating-point seconds, so that no deadline, however far, overflows a
// conversion.
template <class Clock, class UserClock, class Duration>
class Deadline {
public:
    explicit Deadline(const std::chrono::time_point<UserClock, Duration>& when) : when_(when) {}
    bool passed() const { return secondsLeft() <= 0; }
    // The deadline on the lock's clock, for one sleep: the time left then, at
    // most a day on the lock's clock or the system clock (which the platform
    // sleeps against itself, below), and at most a second on any other
    // clock, whose jumps no sleep can see: such a jump is noticed when that
    // second ends.
    Moment<Clock> onLockClock() const {
        const double left = std::min(std::max(secondsLeft(), 0.0), kLongestSleep);
        return Moment<Clock>::after(
            std::chrono::duration_cast<typename Clock::duration>(std::chrono::duration<double>(left)));
    }
    // Sleeps on `word` while it holds `ticket`, until the deadline at most:
    // a system_clock deadline against that clock itself, so that the sleep
    // ends when that clock passes it, however it jumps.
    template <class Platform, class Word>
    void sleep(Word& word, std::uint32_t ticket) const {
        if constexpr (kRealtime) {
            Platform::wait(word, ticket, systemClockEnd());
        } else {
            Platform::wait(word, ticket, onLockClock().when);
        }
    }

private:
    static constexpr bool kRealtime = std::is_same_v<UserClock, std::chrono::system_clock>;
    static constexpr double kLongestSleep = std::is_same_v<UserClock, Clock> || kRealtime ? 86400 : 1;

    double secondsLeft() const {
        using Seconds = std::chrono::duration<double>;
        return Seconds(when_.time_since_epoch()).count() - Seconds(UserClock::now().time_since_epoch()).count();
    }
    // The deadline on the system clock, a day from now at most (no
    // conversion of a farther one can overflow), and not before 1970.
    std::chrono::time_point<std::chrono::system_clock, std::chrono::nanoseconds> systemClockEnd() const {
        using std::chrono::nanoseconds;
        const auto now = std::chrono::duration_cast<nanoseconds>(std::chrono::system_clock::now().time_since_epoch());
        const double left = secondsLeft();
        const nanoseconds end = left >= kLongestSleep ? now + std::chrono::hours(24)
                                : left <= 0          ? now
                                                     : std::chrono::duration_cast<nanoseconds>(when_.time_since_epoch());
        return std::chrono::time_point<std::chrono::system_clock, nanoseconds>(std::max(end, nanoseconds::zero()));
    }

    std::chrono::time_point<UserClock, Duration> when_;
};

// Now plus `timeout` on the lock's clock, saturated: a timeout too long to
// add never passes.
template <class Clock, class Rep, class Period>
inline typename Clock::time_point deadlineAfter(const std::chrono::duration<Rep, Period>& timeout) {
    using TimePoint = typename Clock::time_point;
    const TimePoint now = Clock::now();
    if (timeout <= timeout.zero()) return now;
    if (std::chrono::duration<double>(timeout) >= std::chrono::duration<double>(TimePoint::max() - now))
        return TimePoint::max();
    return now + std::chrono::ceil<typename Clock::duration>(timeout);
}

// Deadlines for a wait that is not a sleep (the read-mostly lock's scan):
// never, now, or a caller's time point.
struct Forever {
    static constexpr bool passed() { return false; }
};
struct AlreadyPassed {
    static constexpr bool passed() { return true; }
};
template <class UserClock, class Duration>
struct Until {
    const std::chrono::time_point<UserClock, Duration>& when;
    bool passed() const { return UserClock::now() >= when; }
};

}  // namespace waiting
}  // namespace waiting_v1
}  // namespace spin_rwlock
