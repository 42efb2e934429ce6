// relacy_memory.h: what the checks of the tree's locks under the C++ memory
// model share, beneath the Relacy platform (relacy_platform.h). Relacy
// (Debian: relacy-dev) runs a test's threads as fibers, chooses their
// interleaving and, for every load that is not sequentially consistent,
// which of the stores it may see by the memory model; it reports a data race
// on an rl::var that two threads touch unordered by happens-before, and a
// deadlock or livelock where threads stop.
//
// Include it after the locks' headers: relacy.hpp #defines memory_order_relaxed
// and the others as `mo_relaxed, $`, which would rewrite every later
// std::memory_order_relaxed token, and new and delete. Code after it spells
// orders rl::mo_X or std::memory_order::X and allocates nothing.
#pragma once

#include "relacy_planted.h"

#include <relacy/relacy.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <initializer_list>
#include <iostream>
#include <iterator>

namespace relacy_check {

// A check whose run never took a path proves nothing about it: after a
// passing suite, each of `needed` must have been reached. Prints how often
// each path was taken (`reached`, named by `names`), and starts the counts
// afresh for the next suite.
template <class Path, std::size_t kPaths>
bool reachedAll(std::initializer_list<Path> needed, unsigned long (&reached)[kPaths],
                const char* const (&names)[kPaths]) {
    bool all = true;
    for (std::size_t path = 0; path < kPaths; ++path) std::cout << "  " << names[path] << ": " << reached[path] << "\n";
    for (Path path : needed) {
        if (reached[static_cast<std::size_t>(path)] != 0) continue;
        std::cout << "FAIL: never reached: " << names[static_cast<std::size_t>(path)] << "\n";
        all = false;
    }
    std::fill(std::begin(reached), std::end(reached), 0);
    return all;
}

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
//
// So the waiters are kept here, in plain data that the memory model does
// not see (one queue of Relacy's scheduler per word, emptied before every
// iteration), and not in Relacy's own wait on an rl::atomic, which makes
// the woken thread acquire from the waker. A waiter that nobody wakes
// blocks for ever, which Relacy reports as a deadlock.
enum class FutexWaitResult { kWoken, kValueDiffered, kTimedOut, kSpurious };

inline constexpr rl::thread_id_t kMostThreads = 8;
inline constexpr int kMostFutexWords = 16;

struct FutexWaiters {
    const void* word = nullptr;
    rl::waitset<kMostThreads> queue;
};
inline FutexWaiters futexWaiters[kMostFutexWords];
inline int futexWords = 0;

inline void forgetFutexWaiters() {
    for (FutexWaiters& waiters : futexWaiters) waiters = FutexWaiters{};
    futexWords = 0;
}

inline rl::waitset<kMostThreads>& waitersOf(const void* word) {
    for (int i = 0; i < futexWords; ++i)
        if (futexWaiters[i].word == word) return futexWaiters[i].queue;
    RL_VERIFY(futexWords < kMostFutexWords);
    futexWaiters[futexWords].word = word;
    return futexWaiters[futexWords++].queue;
}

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
    // No step of another thread between the comparison and the queueing.
    switch (waitersOf(&word).park_current(c, timed, true, false, $)) {
        case rl::unpark_reason_normal: return FutexWaitResult::kWoken;
        case rl::unpark_reason_timeout: return FutexWaitResult::kTimedOut;
        default: return FutexWaitResult::kSpurious;
    }
}

template <class T>
rl::thread_id_t futexWake(rl::atomic<T>& word, rl::thread_id_t count) {
    rl::context& c = rl::ctx();
    c.sched();
    rl::waitset<kMostThreads>& waiters = waitersOf(&word);
    rl::thread_id_t woken = 0;
    while (woken < count && waiters.unpark_one(c, $)) ++woken;
    return woken;
}

// Relacy orders a seq_cst fence only with other seq_cst fences. It leaves
// out the rules by which a seq_cst fence X orders the loads around it
// ([atomics.order]; S is the single total order of seq_cst operations,
// here Relacy's order of execution):
//   (a) a load B sequenced after X, of any order, observes the last seq_cst
//       modification of its object that precedes X in S, or a later one;
//   (b) a seq_cst load B that follows X in S observes every modification
//       of its object sequenced before X, or a later one.
// The Relacy platform adds both to every load it makes, as far as the
// values go: modifications and fences are noted in plain data that the
// memory model does not see, and a load that a rule holds to a
// modification reads the newest value (a load of its own order that happens
// to read it: it synchronises with what it reads, as any load of that order
// would, and with nothing else). That leaves out the executions where it
// reads a value between the one the rule requires and the newest: a fault
// that shows only there goes unseen. A load that no rule holds is Relacy's
// own.
inline constexpr int kMostNotedObjects = 64;
struct NotedObject {
    const void* address = nullptr;
    unsigned long firstSeqCstModification = 0;                  // a step, 0: none
    unsigned long lastModification[kMostThreads] = {};          // by each thread, as a step
    bool modifiedBeforeFence[kMostThreads] = {};                // by each thread, before its latest fence
};
struct FenceNotes {
    unsigned long steps = 0;                     // modifications and fences so far
    unsigned long lastFence[kMostThreads] = {};  // each thread's latest seq_cst fence, as a step
    NotedObject objects[kMostNotedObjects];
    int objectCount = 0;
};
inline FenceNotes fenceNotes;

// The rules, each of which a harness check leaves out to show that it is
// needed (names of planted faults).
inline bool loadRuleApplies() { return !planted("without-fence-rule-for-loads"); }
inline bool seqCstRuleApplies() { return !planted("without-fence-rule-for-seq-cst-loads"); }

inline rl::thread_id_t currentThread() { return rl::ctx().threadx_->index_; }

inline NotedObject* notedObject(const void* address, bool add) {
    FenceNotes& notes = fenceNotes;
    for (int i = 0; i < notes.objectCount; ++i)
        if (notes.objects[i].address == address) return &notes.objects[i];
    if (!add) return nullptr;
    RL_VERIFY(notes.objectCount < kMostNotedObjects);
    NotedObject& object = notes.objects[notes.objectCount++];
    object.address = address;
    return &object;
}

inline void noteModification(const void* address, rl::memory_order order) {
    NotedObject& object = *notedObject(address, true);
    const unsigned long step = ++fenceNotes.steps;
    object.lastModification[currentThread()] = step;
    if (order == rl::mo_seq_cst && object.firstSeqCstModification == 0) object.firstSeqCstModification = step;
}

inline void noteSeqCstFence() {
    FenceNotes& notes = fenceNotes;
    const rl::thread_id_t me = currentThread();
    notes.lastFence[me] = ++notes.steps;
    for (int i = 0; i < notes.objectCount; ++i)
        if (notes.objects[i].lastModification[me] != 0) notes.objects[i].modifiedBeforeFence[me] = true;
}

// Whether a load of `order` from `address` by this thread must read the
// newest value by rule (a) or (b).
inline bool fenceRuleHolds(const void* address, rl::memory_order order) {
    const NotedObject* object = notedObject(address, false);
    if (object == nullptr) return false;
    const rl::thread_id_t me = currentThread();
    const unsigned long myFence = fenceNotes.lastFence[me];
    if (loadRuleApplies() && myFence != 0 && object->firstSeqCstModification != 0 &&
        object->firstSeqCstModification < myFence)
        return true;
    if (order != rl::mo_seq_cst || !seqCstRuleApplies()) return false;
    for (rl::thread_id_t other = 0; other < kMostThreads; ++other)
        if (other != me && object->modifiedBeforeFence[other]) return true;
    return false;
}

// What a load needs of an rl::atomic that Relacy keeps to itself: its
// record in the model's memory and its newest value.
template <class T>
struct AtomicInsides {
    using Impl = rl::atomic_data* rl::generic_atomic<T, false>::*;
    using Value = T rl::generic_atomic<T, false>::*;
    static Impl impl;
    static Value value;
};
template <class T>
typename AtomicInsides<T>::Impl AtomicInsides<T>::impl;
template <class T>
typename AtomicInsides<T>::Value AtomicInsides<T>::value;
template <class T, typename AtomicInsides<T>::Impl kImpl, typename AtomicInsides<T>::Value kValue>
struct OpenAtomicInsides {
    OpenAtomicInsides() {
        AtomicInsides<T>::impl = kImpl;
        AtomicInsides<T>::value = kValue;
    }
    static OpenAtomicInsides opened;
};
template <class T, typename AtomicInsides<T>::Impl kImpl, typename AtomicInsides<T>::Value kValue>
OpenAtomicInsides<T, kImpl, kValue> OpenAtomicInsides<T, kImpl, kValue>::opened;
// (An explicit instantiation may name private members.) The types the
// locks' atomics hold.
template struct OpenAtomicInsides<unsigned, &rl::generic_atomic<unsigned, false>::impl_,
                                  &rl::generic_atomic<unsigned, false>::value_>;
template struct OpenAtomicInsides<unsigned long, &rl::generic_atomic<unsigned long, false>::impl_,
                                  &rl::generic_atomic<unsigned long, false>::value_>;
template struct OpenAtomicInsides<long, &rl::generic_atomic<long, false>::impl_,
                                  &rl::generic_atomic<long, false>::value_>;
template struct OpenAtomicInsides<bool, &rl::generic_atomic<bool, false>::impl_,
                                  &rl::generic_atomic<bool, false>::value_>;

// A load of the newest value, as Relacy makes the load of a
// read-modify-write: the thread sees it from now on, a load that is not
// relaxed synchronises with it, and nothing is written.
template <class T>
T loadNewest(const rl::atomic<T>& object, rl::memory_order order) {
    rl::context& c = rl::ctx();
    c.sched();
    const rl::generic_atomic<T, false>& inside = object;
    rl::atomic_data* impl = inside.*AtomicInsides<T>::impl;
    if (order == rl::mo_relaxed)
        c.threadx_->atomic_load_relaxed_rmw(impl);
    else if (order == rl::mo_seq_cst)
        c.threadx_->atomic_load_seq_cst_rmw(impl);
    else
        c.threadx_->atomic_load_acquire_rmw(impl);
    return inside.*AtomicInsides<T>::value;
}

// A suite as Relacy runs it: with the futex's waiters and the fence notes
// fresh for each iteration, and Start::start() called first (the platform's
// clock and per-thread state).
template <class Suite, class Start>
struct InHarness : Suite {
    void before() {
        forgetFutexWaiters();
        fenceNotes = FenceNotes{};
        Start::start();
        Suite::before();
    }
};

// Runs a suite with the random scheduler for a fixed number of iterations
// (each a whole run of the test with its own interleaving; the seed is
// fixed, so a run repeats exactly). Prints Relacy's report (on a failure,
// the failing iteration again with its history); true if no iteration
// failed. RELACY_ITERATIONS in the environment overrides the count, for a
// longer soak.
template <class Suite, class Start>
bool check(const char* name, unsigned long iterations) {
    if (const char* soak = std::getenv("RELACY_ITERATIONS")) iterations = std::strtoul(soak, nullptr, 10);
    rl::test_params params;
    params.search_type = rl::random_scheduler_type;
    params.iteration_count = iterations;
    std::cout << "== " << name << ": " << iterations << " iterations, random scheduler\n";
    const bool passed = rl::simulate<InHarness<Suite, Start>>(params);
    std::cout << (passed ? "PASS: " : "FAIL: ") << name << "\n";
    return passed;
}

}  // namespace relacy_check
