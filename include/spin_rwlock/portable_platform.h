// spin_rwlock/portable_platform.h: the locks' platform from the C++17
// standard library alone (see platform.h for what a platform is), for any
// system without a native one (macOS, the BSDs), or forced by
// SPIN_RWLOCK_PORTABLE_PLATFORM (CMake: -DSPIN_RWLOCK_PORTABLE_PLATFORM=ON).
//
// Sleeps are on a table of its own of 128 slots, each a mutex, a condition
// variable and a count of its sleepers, a word's slot chosen by a hash of
// its address: a sleeper counts itself and looks at the word holding the
// slot's mutex, then waits on the condition variable (until a deadline, if
// it has one); a waker that finds the count zero does nothing more, else
// takes and drops the mutex and notifies every sleeper of the slot. (The
// standard's std::atomic::wait has no timeout.) The table is built in static
// storage on first use and never destroyed: usable before main and after
// exit, and nothing on the heap. Where POSIX threads are, a sleep and a nap
// hold off cancellation (pthread_setcancelstate), so that neither is a
// cancellation point. A sleep costs what the condition variable costs
// (docs/platforms.md has the benchmark's figures).
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <new>
#include <thread>
#include <type_traits>

#if __has_include(<pthread.h>) && !defined(_WIN32)
#include <pthread.h>
#define SPIN_RWLOCK_PORTABLE_HOLDS_OFF_CANCELLATION 1
#else
#define SPIN_RWLOCK_PORTABLE_HOLDS_OFF_CANCELLATION 0
#endif

#include <spin_rwlock/platform.h>
#include <spin_rwlock/waiting.h>

namespace spin_rwlock {
// Versioned as the protocols are: the lock's mangled names hold this type.
inline namespace portable_v1 {
namespace portable_detail {

// While it lives, the thread's cancellation (POSIX) is held off.
class NoCancellation {
public:
#if SPIN_RWLOCK_PORTABLE_HOLDS_OFF_CANCELLATION
    NoCancellation() noexcept { pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, &before_); }
    ~NoCancellation() { pthread_setcancelstate(before_, nullptr); }

private:
    int before_ = 0;
#else
    NoCancellation() noexcept {}
    ~NoCancellation() {}
#endif
};

struct alignas(64) ParkingSlot {
    std::mutex mutex;
    std::condition_variable woken;
    std::atomic<std::uint32_t> sleepers{0};
};

inline constexpr int kParkingSlotBits = 7;

struct ParkingTable {
    ParkingSlot slots[std::size_t{1} << kParkingSlotBits];
};

// Built on first use in static storage, never destroyed.
inline ParkingTable& parkingTable() noexcept {
    alignas(ParkingTable) static unsigned char storage[sizeof(ParkingTable)];
    static ParkingTable* const table = new (storage) ParkingTable;
    return *table;
}

inline ParkingSlot& parkingSlotOf(const void* word) noexcept {
    const std::uint64_t address = reinterpret_cast<std::uintptr_t>(word) >> 2;
    return parkingTable().slots[(address * 0x9E37'79B9'7F4A'7C15u) >> (64 - kParkingSlotBits)];
}

}  // namespace portable_detail

struct PortablePlatform : NativeTuning {
    template <class T>
    using Atomic = std::atomic<T>;
    template <class T>
    using Plain = T;
    using Clock = std::chrono::steady_clock;

    static void fence(std::memory_order order) noexcept { std::atomic_thread_fence(order); }
    static void pause() noexcept { waiting::cpuPause(); }
    static void yield() noexcept { std::this_thread::yield(); }
    static void nap(std::chrono::nanoseconds length) noexcept {
        portable_detail::NoCancellation held;
        std::this_thread::sleep_for(length);
    }

    // Sleeps while `word` holds `expected`, until `until` (a system_clock
    // time as it is, any other moved onto the steady clock).
    template <class WaitClock, class Duration>
    static void wait(std::atomic<std::uint32_t>& word, std::uint32_t expected,
                     std::chrono::time_point<WaitClock, Duration> until) noexcept {
        portable_detail::ParkingSlot& slot = portable_detail::parkingSlotOf(&word);
        portable_detail::NoCancellation held;
        std::unique_lock<std::mutex> hold(slot.mutex);
        // Sequentially consistent, as the waker's fence and look (wakeAll):
        // the waker finds this sleeper counted, or this look finds the
        // word changed.
        slot.sleepers.fetch_add(1, std::memory_order_seq_cst);
        if (word.load(std::memory_order_seq_cst) == expected) {
            if (until == std::chrono::time_point<WaitClock, Duration>::max()) {
                slot.woken.wait(hold);
            } else if constexpr (std::is_same_v<WaitClock, std::chrono::system_clock>) {
                slot.woken.wait_until(hold, until);
            } else {
                slot.woken.wait_until(hold, waiting::onClock<std::chrono::steady_clock>(until));
            }
        }
        // Relaxed: the count changes only by read-modify-writes, and the
        // mutex orders the rest.
        slot.sleepers.fetch_sub(1, std::memory_order_relaxed);
    }

    // Called after the change of `word` that lets its sleepers go. A
    // sleeper counted before the waker looks holds the mutex from its count
    // until it waits, so the notification, made after the waker has taken
    // and dropped the mutex, finds it waiting or gone.
    static void wakeAll(std::atomic<std::uint32_t>& word) noexcept {
        portable_detail::ParkingSlot& slot = portable_detail::parkingSlotOf(&word);
        std::atomic_thread_fence(std::memory_order_seq_cst);
        // Relaxed: the fence before it orders it (see wait).
        if (slot.sleepers.load(std::memory_order_relaxed) == 0) return;
        { std::lock_guard<std::mutex> hold(slot.mutex); }
        slot.woken.notify_all();
    }

    // The process-wide objects are each lock's own inline variables (see
    // ProcessWide in fair_shared_mutex.h and read_mostly_shared_mutex.h).
};

}  // namespace portable_v1
}  // namespace spin_rwlock
