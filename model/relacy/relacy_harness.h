// relacy_harness.h: what the checks of the tree's locks under the C++ memory
// model share. Relacy (Debian: relacy-dev) runs a test's threads as fibers,
// chooses their interleaving and, for every load that is not sequentially
// consistent, which of the stores it may see by the memory model; it reports
// a data race on an rl::var that two threads touch unordered by
// happens-before, and a deadlock or livelock where threads stop.
//
// A check transcribes a lock's protocol into Relacy's own types (rl::atomic,
// rl::var for plain data) rather than compiling the header: Relacy's drop-in
// for <atomic> (relacy_std.hpp) does not build with g++ 12 or clang 14, and
// its macros (memory_order_*, $) clash with the header's code.
#pragma once

#include <relacy/relacy.hpp>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

namespace relacy_check {

struct IdealSharedMutexTag;

// A reader-writer lock that is right by construction: Relacy's own, whose
// release happens before the next acquisition that sees it. It stands for a
// lock checked elsewhere (FairSharedMutex under ReadMostlySharedMutex), so a
// check sees only the protocol above it. A timed acquisition may time out
// wherever Relacy chooses.
// (Relacy defines new and delete as macros: no "= delete" after it.)
class IdealSharedMutex : rl::nocopy<> {
public:
    IdealSharedMutex() { mutex_.init(true, false, false, false, $); }
    ~IdealSharedMutex() { mutex_.deinit($); }

    void lock() { mutex_.lock_exclusive($); }
    bool try_lock() { return mutex_.try_lock_exclusive($); }
    bool try_lock_timed() { return mutex_.lock_exclusive_timed($); }
    void unlock() { mutex_.unlock_exclusive($); }
    void lock_shared() { mutex_.lock_shared($); }
    bool try_lock_shared() { return mutex_.try_lock_shared($); }
    void unlock_shared() { mutex_.unlock_shared($); }

private:
    rl::generic_mutex<IdealSharedMutexTag> mutex_;
};

// The futex as the kernel promises it, and no more. A wait compares the
// word with the expected value and blocks, indivisibly with respect to a
// wake of the word: a wake that comes after the store the wait did not see
// finds the waiter queued, so no wake-up is lost. The comparison therefore
// reads the newest value of the word, as the kernel's does under its lock:
// a relaxed read-modify-write that adds nothing (a relaxed load could, under
// the model, return an older value, and lose a wake-up that the kernel would
// not). Neither a wait nor a wake is a fence, and neither orders anything
// else: what a waiter reads after its wait is ordered only by the caller's
// own atomics. A wait may return for no reason (a spurious return) and, if
// timed, by its time-out.
enum class FutexWaitResult { kWoken, kValueDiffered, kTimedOutOrSpurious };

template <class T>
FutexWaitResult futexWait(rl::atomic<T>& word, T expected, bool timed) {
    rl::context& c = rl::ctx();
    c.sched();
    T seen;
    {
        rl::preemption_disabler noSwitch(c);
        seen = word.fetch_add(0, rl::mo_relaxed, $);
    }
    if (seen != expected) return FutexWaitResult::kValueDiffered;
    return word.wait(c, timed, true, $) == rl::unpark_reason_normal ? FutexWaitResult::kWoken
                                                                     : FutexWaitResult::kTimedOutOrSpurious;
}

template <class T>
rl::thread_id_t futexWake(rl::atomic<T>& word, rl::thread_id_t count) {
    rl::context& c = rl::ctx();
    c.sched();
    return word.wake(c, count, $);
}

// The fault a planted copy of a transcription is to show, by name (from the
// check's command line; empty: none). A planted copy holds each of its
// faults behind planted("NAME"), so that one build serves all of them.
inline std::string plantedFault;
inline bool planted(const char* name) { return plantedFault == name; }

// Runs a suite with the random scheduler for a fixed number of iterations
// (each a whole run of the test with its own interleaving; the seed is
// fixed, so a run repeats exactly). Prints Relacy's report (on a failure,
// the failing iteration again with its history); true if no iteration
// failed. RELACY_ITERATIONS in the environment overrides the
// count, for a longer soak.
template <class Suite>
bool check(const char* name, unsigned long iterations) {
    if (const char* soak = std::getenv("RELACY_ITERATIONS")) iterations = std::strtoul(soak, nullptr, 10);
    rl::test_params params;
    params.search_type = rl::random_scheduler_type;
    params.iteration_count = iterations;
    std::cout << "== " << name << ": " << iterations << " iterations, random scheduler\n";
    const bool passed = rl::simulate<Suite>(params);
    std::cout << (passed ? "PASS: " : "FAIL: ") << name << "\n";
    return passed;
}

}  // namespace relacy_check
