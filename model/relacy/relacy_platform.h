// relacy_platform.h: the locks' platform (include/spin_rwlock/platform.h) for
// the check under the C++ memory model, so that Relacy runs the locks'
// headers as they ship. Include it after them (relacy_memory.h says why).
//
// What it is made of:
//   - Atomic<T> is an rl::atomic<T> behind std::atomic's interface: each
//     access passes its std::memory_order on to Relacy, with the caller's
//     function, file and line (default arguments), so that a trace names the
//     header's own lines; and each gets the rules of seq_cst fences that
//     Relacy leaves out (relacy_memory.h). Plain<T> is an rl::var<T>, so
//     that Relacy reports a data race on the lock's own plain data.
//   - wait and wakeAll are the futex as the kernel promises it
//     (relacy_memory.h): a sleep with an end is a timed wait that Relacy may
//     end, one without is untimed, so a lost wake-up leaves a thread asleep
//     for ever (DEADLOCK).
//   - The clock is virtual: each reading moves it on by 0, 60 or 120 us, or
//     1.2 ms, at Relacy's choice, and a sleep that times out moves it to the
//     sleep's end, so that patience, entitlement and deadlines end in some
//     iterations and not in others (a reader sitting out sleeps until woken,
//     so only the long step entitles it). A nap moves it by the nap.
//   - pause, yield and nap are rl::yield: none of them orders memory.
//   - The spin counts are 2 and 1, the scan's 1 and 1, so that few steps
//     reach the sleeps; a suite may lower the limits (RelacyPlatform's
//     arguments, which cap gives the locks at compile time), so that three
//     threads reach them.
//   - The tables are small (one wait slot that every lock shares, 2 lines of
//     2 entries) and made afresh for every iteration in a Process that the
//     suite owns; the per-thread state is an array by Relacy's thread index
//     (Relacy's threads are fibers of one OS thread), and a test thread's
//     exit is threadExits(), which its suite calls at the end of each thread.
//   - An observer sees every access, wait and yield (the check's suites count
//     from them which paths a run took), outside the model's memory.
#pragma once
#ifndef RELACY_BIG_STEP
#define RELACY_BIG_STEP 1200000
#endif

// The headers first: relacy.hpp (through relacy_memory.h) must come after
// every header of the locks.
#include <spin_rwlock/fair_shared_mutex.h>
#include <spin_rwlock/platform.h>
#include <spin_rwlock/read_mostly_shared_mutex.h>
#include <spin_rwlock/wait_table.h>

#include <cstddef>
#include <cstdint>
#include <new>

namespace relacy_platform {
// An object aligned to more than malloc's 16 bytes (the read-mostly lock's
// 64) as a member of a suite, which Relacy allocates with malloc: built in
// storage of the suite's own, aligned by hand. (Defined before relacy.hpp,
// which makes new a macro.)
template <class T>
class Aligned {
public:
    Aligned() : object_(::new (alignedStorage()) T()) {}
    ~Aligned() { object_->~T(); }
    Aligned(const Aligned&) = delete;
    Aligned& operator=(const Aligned&) = delete;
    T& object() { return *object_; }

private:
    void* alignedStorage() {
        const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(storage_);
        return storage_ + (alignof(T) - at % alignof(T)) % alignof(T);
    }
    unsigned char storage_[sizeof(T) + alignof(T)];
    T* object_;
};
}  // namespace relacy_platform

#include "relacy_memory.h"

#include <chrono>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace relacy_platform {

using relacy_check::FutexWaitResult;

inline rl::memory_order relacyOrder(std::memory_order order) {
    switch (order) {
        case std::memory_order::relaxed: return rl::mo_relaxed;
        case std::memory_order::consume: return rl::mo_consume;
        case std::memory_order::acquire: return rl::mo_acquire;
        case std::memory_order::release: return rl::mo_release;
        case std::memory_order::acq_rel: return rl::mo_acq_rel;
        case std::memory_order::seq_cst: return rl::mo_seq_cst;
    }
    return rl::mo_seq_cst;
}

// The order a failed compare-and-swap loads with, given only the success order.
inline std::memory_order failureOrderOf(std::memory_order success) {
    if (success == std::memory_order::acq_rel) return std::memory_order::acquire;
    if (success == std::memory_order::release) return std::memory_order::relaxed;
    return success;
}
inline bool strongerThan(rl::memory_order failure, rl::memory_order success) {
    auto acquires = [](rl::memory_order order) {
        return order == rl::mo_acquire || order == rl::mo_acq_rel || order == rl::mo_seq_cst || order == rl::mo_consume;
    };
    return acquires(failure) && !acquires(success);
}

// What the observer is told, in the order it happened.
enum class EventKind { kLoad, kModification, kWait, kWake, kPause, kYield, kNap };
struct Event {
    EventKind kind;
    const void* object;          // the atomic, or the word waited on or woken
    std::uint64_t before = 0;    // a modification's old value; a wait's expected value
    std::uint64_t after = 0;     // a load's value; a modification's new value
    FutexWaitResult waited = FutexWaitResult::kWoken;
    unsigned thread = 0;
};
inline void (*observer)(const Event&) = nullptr;
inline void observe(Event event) {
    event.thread = rl::thread_index();
    if (observer != nullptr) observer(event);
}

// A step of the thread: a point where Relacy may switch to another thread,
// then the access and what the platform notes of it, with no other thread's
// step between them (so that the notes keep the order of execution).
struct Step {
    Step() : noSwitch((rl::ctx().sched(), rl::ctx())) {}
    rl::preemption_disabler noSwitch;
};

#define RELACY_PLATFORM_SITE \
    const char *function = __builtin_FUNCTION(), const char *file = __builtin_FILE(), int line = __builtin_LINE()
#define RELACY_PLATFORM_INFO rl::debug_info(function, file, line)

// (Relacy defines new and delete as macros: no "= delete" after it.)
template <class T>
class Atomic : rl::nocopy<> {
public:
    Atomic() : object_(T()) {}
    Atomic(T value) : object_(value) {}

    T load(std::memory_order order = std::memory_order::seq_cst, RELACY_PLATFORM_SITE) const {
        const rl::memory_order mo = relacyOrder(order);
        const T value = relacy_check::fenceRuleHolds(&object_, mo) ? relacy_check::loadNewest(object_, mo)
                                                                    : object_.load(mo, RELACY_PLATFORM_INFO);
        observe({EventKind::kLoad, this, 0, static_cast<std::uint64_t>(value)});
        return value;
    }
    void store(T value, std::memory_order order = std::memory_order::seq_cst, RELACY_PLATFORM_SITE) {
        const Step step;
        const T before = newest();
        object_.store(value, relacyOrder(order), RELACY_PLATFORM_INFO);
        modified(order, before, value);
    }
    T fetch_add(T value, std::memory_order order = std::memory_order::seq_cst, RELACY_PLATFORM_SITE) {
        const Step step;
        const T before = object_.fetch_add(value, relacyOrder(order), RELACY_PLATFORM_INFO);
        modified(order, before, static_cast<T>(before + value));
        return before;
    }
    T fetch_sub(T value, std::memory_order order = std::memory_order::seq_cst, RELACY_PLATFORM_SITE) {
        const Step step;
        const T before = object_.fetch_sub(value, relacyOrder(order), RELACY_PLATFORM_INFO);
        modified(order, before, static_cast<T>(before - value));
        return before;
    }
    T exchange(T value, std::memory_order order = std::memory_order::seq_cst, RELACY_PLATFORM_SITE) {
        const Step step;
        const T before = object_.exchange(value, relacyOrder(order), RELACY_PLATFORM_INFO);
        modified(order, before, value);
        return before;
    }
    bool compare_exchange_weak(T& expected, T desired, std::memory_order success, std::memory_order failure,
                               RELACY_PLATFORM_SITE) {
        return compareExchange(true, expected, desired, success, failure, RELACY_PLATFORM_INFO);
    }
    bool compare_exchange_strong(T& expected, T desired, std::memory_order success, std::memory_order failure,
                                 RELACY_PLATFORM_SITE) {
        return compareExchange(false, expected, desired, success, failure, RELACY_PLATFORM_INFO);
    }
    bool compare_exchange_weak(T& expected, T desired, std::memory_order order = std::memory_order::seq_cst,
                               RELACY_PLATFORM_SITE) {
        return compareExchange(true, expected, desired, order, failureOrderOf(order), RELACY_PLATFORM_INFO);
    }
    bool compare_exchange_strong(T& expected, T desired, std::memory_order order = std::memory_order::seq_cst,
                                 RELACY_PLATFORM_SITE) {
        return compareExchange(false, expected, desired, order, failureOrderOf(order), RELACY_PLATFORM_INFO);
    }

    rl::atomic<T>& raw() { return object_; }
    // The newest value, read outside the model (for an observer).
    T newest() const {
        const rl::generic_atomic<T, false>& inside = object_;
        return inside.*relacy_check::AtomicInsides<T>::value;
    }

private:
    void modified(std::memory_order order, T before, T after) {
        relacy_check::noteModification(&object_, relacyOrder(order));
        observe({EventKind::kModification, this, static_cast<std::uint64_t>(before), static_cast<std::uint64_t>(after)});
    }

    // A read-modify-write reads the newest value, so it needs no fence rule
    // as a load. Relacy takes no failure order stronger than the success
    // order (C++17 does): such a swap fails as a relaxed one, then reads the
    // same newest value again with the failure order.
    bool compareExchange(bool weak, T& expected, T desired, std::memory_order success, std::memory_order failure,
                         rl::debug_info_param info) {
        const Step step;
        const T before = newest();
        const rl::memory_order onSuccess = relacyOrder(success);
        rl::memory_order onFailure = relacyOrder(failure);
        const bool reacquire = strongerThan(onFailure, onSuccess);
        if (reacquire) onFailure = rl::mo_relaxed;
        const bool swapped = weak ? object_.compare_exchange_weak(expected, desired, onSuccess, info, onFailure, info)
                                  : object_.compare_exchange_strong(expected, desired, onSuccess, info, onFailure, info);
        if (swapped) {
            modified(success, before, desired);
            return true;
        }
        if (reacquire) expected = relacy_check::loadNewest(object_, relacyOrder(failure));
        observe({EventKind::kLoad, this, 0, static_cast<std::uint64_t>(expected)});
        return false;
    }

    rl::atomic<T> object_;
};

template <class T>
class Plain : rl::nocopy<> {
public:
    Plain() : var_(T()) {}
    Plain(T value) : var_(value) {}
    operator T() const { return var_($); }
    Plain& operator=(T value) {
        var_($) = value;
        return *this;
    }

private:
    rl::var<T> var_;
};

// The virtual clock, in plain data outside the model's memory.
inline std::int64_t clockNanos = 0;
struct Clock {
    using rep = std::int64_t;
    using period = std::nano;
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<Clock>;
    static constexpr bool is_steady = true;
    static constexpr std::int64_t kStepNanos = 60'000;
    // As long as a waiter sits out before it is entitled to queue.
    static constexpr std::int64_t kLongStepNanos = 1'200'000;

    static time_point now() {
        constexpr std::int64_t kSteps[] = {0, kStepNanos, 2 * kStepNanos, kLongStepNanos};
        clockNanos += kSteps[rl::rand(4)];
        return time_point(duration(clockNanos));
    }
    static void advanceTo(time_point when) { clockNanos = std::max(clockNanos, when.time_since_epoch().count()); }
};

inline constexpr std::uint32_t kNoLimit = std::numeric_limits<std::uint32_t>::max();

template <class Platform>
struct Process;
// The running iteration's tables (Relacy runs one iteration at a time).
template <class Platform>
inline Process<Platform>* processOf = nullptr;

// The platform; its arguments are the limits of the counts that a suite
// lowers (cap), as Limit lists them.
template <std::uint32_t kReaders = kNoLimit, std::uint32_t kQueuedReaders = kNoLimit,
          std::uint32_t kQueuedWriters = kNoLimit, std::uint32_t kWritersOutside = kNoLimit>
struct RelacyPlatform {
    template <class T>
    using Atomic = relacy_platform::Atomic<T>;
    template <class T>
    using Plain = relacy_platform::Plain<T>;
    using Clock = relacy_platform::Clock;

    static void fence(std::memory_order order, RELACY_PLATFORM_SITE) {
        if (order == std::memory_order::relaxed) return;  // no effect ([atomics.fences])
        const Step step;
        rl::atomic_thread_fence(relacyOrder(order), RELACY_PLATFORM_INFO);
        if (order == std::memory_order::seq_cst) relacy_check::noteSeqCstFence();
    }
    static void pause(RELACY_PLATFORM_SITE) {
        observe({EventKind::kPause, nullptr});
        rl::yield(1, RELACY_PLATFORM_INFO);
    }
    static void yield(RELACY_PLATFORM_SITE) {
        observe({EventKind::kYield, nullptr});
        rl::yield(1, RELACY_PLATFORM_INFO);
    }
    static void nap(std::chrono::nanoseconds length, RELACY_PLATFORM_SITE) {
        observe({EventKind::kNap, nullptr});
        rl::yield(1, RELACY_PLATFORM_INFO);
        clockNanos += length.count();
    }

    // (Returns how the wait ended, for the platform's own check.)
    template <class WaitClock, class Duration>
    static FutexWaitResult wait(Atomic<std::uint32_t>& word, std::uint32_t expected,
                                std::chrono::time_point<WaitClock, Duration> until) {
        const bool timed = until != std::chrono::time_point<WaitClock, Duration>::max();
        const FutexWaitResult result = relacy_check::futexWait(word.raw(), expected, timed);
        if constexpr (std::is_same_v<WaitClock, Clock>) {
            if (result == FutexWaitResult::kTimedOut) Clock::advanceTo(until);
        }
        Event event{EventKind::kWait, &word, expected};
        event.waited = result;
        observe(event);
        return result;
    }
    static void wakeAll(Atomic<std::uint32_t>& word) {
        observe({EventKind::kWake, &word});
        relacy_check::futexWake(word.raw(), relacy_check::kMostThreads);
    }

    static constexpr int kSpinsBeforePark = 2;
    static constexpr int kStillSpins = 1;
    static constexpr int kScanSpins = 1;
    static constexpr int kScanYields = 1;
    static constexpr std::int64_t kFirstNapNanos = 1'000;
    static constexpr std::int64_t kLongestNapNanos = 4'000;
    // A reader sitting out behind starving readers sleeps until woken (or its
    // caller's deadline), so that a wake-up lost there leaves it asleep for
    // ever; behind others it sleeps a period, as no plain release wakes it.
    static constexpr bool kReadersSitOutAPeriod = false;

    static constexpr int kWaitSlotBits = 0;
    static constexpr std::uint32_t kReaderLines = 2;
    static constexpr std::size_t kEntriesPerLine = 2;

    static constexpr std::uint32_t cap(std::uint32_t full, spin_rwlock::Limit which) {
        constexpr std::uint32_t limits[] = {kReaders, kQueuedReaders, kQueuedWriters, kWritersOutside};
        return std::min(full, limits[static_cast<int>(which)]);
    }
    static void check(bool holds, const char* what) {
        if (!holds) rl::ctx().fail_test(what, rl::test_result_user_assert_failed, $);
    }

    static auto& waitTable() noexcept;
    static auto& visibleReaders() noexcept;
    static auto& noLine() noexcept;
    static auto& threadState() noexcept;
    static auto& slowReads() noexcept;
    // Nothing runs at an iteration's end: a test thread's exit is
    // threadExits(), which its suite calls while the thread still runs.
    static void armCleanUp() noexcept {}
};

// The tables of one iteration and each thread's state, owned by the suite
// (Relacy constructs it, and so its atomics, afresh for every iteration).
template <class Platform>
struct Process {
    spin_rwlock::wait_table::BasicWaitTable<Platform> waitTable;
    spin_rwlock::read_mostly_detail::BasicVisibleReaders<Platform> visibleReaders;
    spin_rwlock::read_mostly_detail::BasicThreadLine<Platform> noLine;
    spin_rwlock::read_mostly_detail::BasicThreadState<Platform> threadState[relacy_check::kMostThreads] = {};
    std::uint32_t slowReads[relacy_check::kMostThreads] = {};

    Process() {
        for (auto& entry : noLine.entries) entry.store(spin_rwlock::read_mostly_detail::kNeverFree, std::memory_order::relaxed);
    }
};

template <std::uint32_t R, std::uint32_t QR, std::uint32_t QW, std::uint32_t WO>
inline auto& RelacyPlatform<R, QR, QW, WO>::waitTable() noexcept {
    return processOf<RelacyPlatform>->waitTable;
}
template <std::uint32_t R, std::uint32_t QR, std::uint32_t QW, std::uint32_t WO>
inline auto& RelacyPlatform<R, QR, QW, WO>::visibleReaders() noexcept {
    return processOf<RelacyPlatform>->visibleReaders;
}
template <std::uint32_t R, std::uint32_t QR, std::uint32_t QW, std::uint32_t WO>
inline auto& RelacyPlatform<R, QR, QW, WO>::noLine() noexcept {
    return processOf<RelacyPlatform>->noLine;
}
template <std::uint32_t R, std::uint32_t QR, std::uint32_t QW, std::uint32_t WO>
inline auto& RelacyPlatform<R, QR, QW, WO>::threadState() noexcept {
    return processOf<RelacyPlatform>->threadState[rl::thread_index()];
}
template <std::uint32_t R, std::uint32_t QR, std::uint32_t QW, std::uint32_t WO>
inline auto& RelacyPlatform<R, QR, QW, WO>::slowReads() noexcept {
    return processOf<RelacyPlatform>->slowReads[rl::thread_index()];
}

// Before each iteration (relacy_check::InHarness): the clock.
struct Start {
    static void start() { clockNanos = std::chrono::nanoseconds(std::chrono::hours(1)).count(); }
};

// A suite's own before() sets the Process it owns.
template <class Platform>
inline void begin(Process<Platform>& suiteProcess) {
    processOf<Platform> = &suiteProcess;
}

// The end of a test thread, for the read-mostly lock: the clean-up that its
// LineReturn's destructor runs on Linux.
template <class Platform>
inline void threadExits() {
    spin_rwlock::read_mostly_detail::ReaderTable<Platform>::cleanUp();
}

template <class Suite>
bool check(const char* name, unsigned long iterations) {
    return relacy_check::check<Suite, Start>(name, iterations);
}

}  // namespace relacy_platform
