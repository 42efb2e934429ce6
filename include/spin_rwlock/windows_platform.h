// spin_rwlock/windows_platform.h: the locks' platform on Windows 8 and later,
// built with MinGW-w64's GCC (see platform.h for what a platform is):
// std::atomic, the CPU's pause instruction, SwitchToThread, Sleep for naps,
// and sleeps on words of the process-wide wait table with WaitOnAddress and
// WakeByAddressAll (link synchronization; the CMake target and the .pc file
// say so). MSVC is not a compiler this is built or tested with.
//
// Windows has no absolute timeouts: a sleep is given the milliseconds left
// to its deadline, rounded up, so it never ends before it; a deadline on
// std::chrono::system_clock is slept towards a second at a time, so that a
// jump of that clock is seen within a second (untested: no test moves the
// system's clock). A nap lasts whole
// milliseconds (at least one; the system's timer may make it 15.6 ms).
//
// The few Win32 functions used are declared here as the system's headers
// declare them, so that this header does not bring <windows.h> and its
// min and max macros into the user's code (tests/windows/ compiles both
// orders).
#pragma once

#if !defined(_WIN32)
#error "windows_platform.h sleeps with WaitOnAddress"
#endif

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

#include <spin_rwlock/platform.h>
#include <spin_rwlock/waiting.h>

extern "C" {
__declspec(dllimport) int __stdcall WaitOnAddress(volatile void* address, void* compare, unsigned long long size,
                                                  unsigned long milliseconds);
__declspec(dllimport) void __stdcall WakeByAddressAll(void* address);
__declspec(dllimport) void __stdcall Sleep(unsigned long milliseconds);
__declspec(dllimport) int __stdcall SwitchToThread(void);
}

namespace spin_rwlock {
// Versioned as the protocols are: the lock's mangled names hold this type.
inline namespace windows_v1 {

struct WindowsPlatform : NativeTuning {
    template <class T>
    using Atomic = std::atomic<T>;
    template <class T>
    using Plain = T;
    using Clock = std::chrono::steady_clock;

    static void fence(std::memory_order order) noexcept { std::atomic_thread_fence(order); }
    static void pause() noexcept { waiting::cpuPause(); }
    static void yield() noexcept { SwitchToThread(); }
    static void nap(std::chrono::nanoseconds length) noexcept {
        Sleep(static_cast<unsigned long>(std::chrono::ceil<std::chrono::milliseconds>(length).count()));
    }

    template <class WaitClock, class Duration>
    static void wait(std::atomic<std::uint32_t>& word, std::uint32_t expected,
                     std::chrono::time_point<WaitClock, Duration> until) noexcept {
        unsigned long milliseconds = kInfinite;
        if (until != std::chrono::time_point<WaitClock, Duration>::max()) milliseconds = millisecondsUntil(until);
        WaitOnAddress(&word, &expected, sizeof expected, milliseconds);
    }

    static void wakeAll(std::atomic<std::uint32_t>& word) noexcept { WakeByAddressAll(&word); }

    // The process-wide objects are each lock's own, found through a named
    // object of the process (windows_process_wide.h; see ProcessWide in
    // fair_shared_mutex.h and read_mostly_shared_mutex.h).

private:
    static constexpr unsigned long kInfinite = 0xFFFF'FFFFul;

    // The milliseconds left until `until`, rounded up; a second at most for
    // a system_clock deadline, and under INFINITE for any other.
    template <class WaitClock, class Duration>
    static unsigned long millisecondsUntil(std::chrono::time_point<WaitClock, Duration> until) noexcept {
        constexpr double kLongest = std::is_same_v<WaitClock, std::chrono::system_clock> ? 1'000.0 : 86'400'000.0;
        const double left = std::chrono::duration<double, std::milli>(until - WaitClock::now()).count();
        if (left <= 0) return 0;
        if (left >= kLongest) return static_cast<unsigned long>(kLongest);
        return static_cast<unsigned long>(left) + 1;
    }
};

static_assert(std::atomic<std::uint32_t>::is_always_lock_free &&
                  sizeof(std::atomic<std::uint32_t>) == sizeof(std::uint32_t),
              "WaitOnAddress compares the atomic word itself");

}  // namespace windows_v1
}  // namespace spin_rwlock
