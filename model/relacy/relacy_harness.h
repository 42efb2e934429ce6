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

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iostream>
#include <iterator>
#include <string>

namespace relacy_check {

// The fault a planted copy of a transcription is to show, by name (from the
// check's command line; empty: none). A planted copy holds each of its
// faults behind planted("NAME"), so that one build serves all of them.
inline std::string plantedFault;
inline bool planted(const char* name) { return plantedFault == name; }

// A check whose run never took a path proves nothing about it: after a
// passing suite, each of `needed` must have been reached. Prints how often
// each of a transcription's paths was taken (`reached`, named by `names`),
// and starts the counts afresh for the next suite.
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

// Runs a suite with the random scheduler for a fixed number of iterations
// (each a whole run of the test with its own interleaving; the seed is
// fixed, so a run repeats exactly). Prints Relacy's report (on a failure,
// the failing iteration again with its history); true if no iteration
// failed. RELACY_ITERATIONS in the environment overrides the
// count, for a longer soak.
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
//
// So the waiters are kept here, in plain data that the memory model does
// not see (one queue of Relacy's scheduler per word, emptied before every
// iteration), and not in Relacy's own wait on an rl::atomic, which makes
// the woken thread acquire from the waker. A waiter that nobody wakes
// blocks for ever, which Relacy reports as a deadlock.
enum class FutexWaitResult { kWoken, kValueDiffered, kTimedOutOrSpurious };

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
    return waitersOf(&word).park_current(c, timed, true, false, $) == rl::unpark_reason_normal
               ? FutexWaitResult::kWoken
               : FutexWaitResult::kTimedOutOrSpurious;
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
// The functions below add them for the accesses made through them.
//   (a) exactly as far as the values go: the seq_cst modifications and the
//       fences are noted in plain data that the memory model does not see,
//       and a load whose object had a seq_cst modification before one of
//       its thread's seq_cst fences reads the newest value (a load of that
//       order that happens to read it: no write, no other ordering). That
//       leaves out the executions where it reads a value between the one
//       the rule requires and the newest.
//   (b) only for lastLookAfterFences: each seq_cst fence also makes a
//       release read-modify-write of fences, which that load reads first
//       with an acquire read-modify-write (which reads the newest value),
//       with no other thread's step between the two parts of either. That
//       gives the load what the rule gives it, and more: what was sequenced
//       before every earlier fence happens before it. So it is for a load
//       whose own object is what the fences publish, and nothing else the
//       thread does next is ordered by it.
// A load not made through them lacks the rules: Relacy then lets it read
// older values than the memory model does, which can show a fault that is
// not there, never hide one.
inline constexpr int kMostFencedObjects = 32;
struct FenceNotes {
    unsigned long steps = 0;                         // seq_cst modifications and fences so far
    unsigned long lastFence[kMostThreads] = {};      // each thread's latest fence, as a step
    const void* objects[kMostFencedObjects] = {};    // objects with a seq_cst modification
    unsigned long firstSeqCstModification[kMostFencedObjects] = {};
    int objectCount = 0;
};
inline FenceNotes fenceNotes;

struct SeqCstFenceAtomics {
    rl::atomic<unsigned> fences;
};
inline SeqCstFenceAtomics* fenceAtomics = nullptr;

// The rules, each of which a harness check leaves out to show that it is
// needed (names of planted faults).
inline bool loadRuleApplies() { return !planted("without-fence-rule-for-loads"); }
inline bool seqCstRuleApplies() { return !planted("without-fence-rule-for-seq-cst-loads"); }

inline void noteSeqCstModification(const void* object, rl::memory_order order) {
    if (order != rl::mo_seq_cst) return;
    FenceNotes& notes = fenceNotes;
    ++notes.steps;
    for (int i = 0; i < notes.objectCount; ++i)
        if (notes.objects[i] == object) return;
    RL_VERIFY(notes.objectCount < kMostFencedObjects);
    notes.objects[notes.objectCount] = object;
    notes.firstSeqCstModification[notes.objectCount++] = notes.steps;
}

inline bool fencedSinceSeqCstModification(const void* object) {
    const FenceNotes& notes = fenceNotes;
    const unsigned long fence = notes.lastFence[rl::ctx().threadx_->index_];
    for (int i = 0; i < notes.objectCount; ++i)
        if (notes.objects[i] == object) return fence != 0 && notes.firstSeqCstModification[i] < fence;
    return false;
}

inline void seqCstFence(rl::memory_order order, rl::debug_info_param info) {
    rl::preemption_disabler noSwitch(rl::ctx());
    rl::atomic_thread_fence(order, info);
    if (order != rl::mo_seq_cst) return;
    fenceNotes.lastFence[rl::ctx().threadx_->index_] = ++fenceNotes.steps;
    if (seqCstRuleApplies()) fenceAtomics->fences.fetch_add(1, rl::mo_release, info);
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
// (An explicit instantiation may name private members.)
template struct OpenAtomicInsides<unsigned, &rl::generic_atomic<unsigned, false>::impl_,
                                  &rl::generic_atomic<unsigned, false>::value_>;

// A load of the newest value, as Relacy makes the load of a
// read-modify-write: the thread sees it from now on, an acquire
// synchronises with it, and nothing is written.
template <class T>
T loadNewest(const rl::atomic<T>& object, rl::memory_order order, rl::debug_info_param info) {
    rl::context& c = rl::ctx();
    c.sched();
    const rl::generic_atomic<T, false>& inside = object;
    rl::atomic_data* impl = inside.*AtomicInsides<T>::impl;
    if (order == rl::mo_relaxed)
        c.threadx_->atomic_load_relaxed_rmw(impl);
    else
        c.threadx_->atomic_load_acquire_rmw(impl);
    (void)info;
    return inside.*AtomicInsides<T>::value;
}

template <class T>
T load(const rl::atomic<T>& object, rl::memory_order order, rl::debug_info_param info) {
    if (loadRuleApplies() && fencedSinceSeqCstModification(&object)) return loadNewest(object, order, info);
    return object.load(order, info);
}

template <class T>
T lastLookAfterFences(const rl::atomic<T>& object, rl::memory_order order, rl::debug_info_param info) {
    rl::preemption_disabler noSwitch(rl::ctx());
    if (order == rl::mo_seq_cst && seqCstRuleApplies()) fenceAtomics->fences.fetch_add(0, rl::mo_acquire, info);
    return load(object, order, info);
}

template <class T>
void store(rl::atomic<T>& object, T value, rl::memory_order order, rl::debug_info_param info) {
    rl::preemption_disabler noSwitch(rl::ctx());
    object.store(value, order, info);
    noteSeqCstModification(&object, order);
}

template <class T>
T fetchAdd(rl::atomic<T>& object, T value, rl::memory_order order, rl::debug_info_param info) {
    rl::preemption_disabler noSwitch(rl::ctx());
    const T before = object.fetch_add(value, order, info);
    noteSeqCstModification(&object, order);
    return before;
}

template <class T>
T fetchSub(rl::atomic<T>& object, T value, rl::memory_order order, rl::debug_info_param info) {
    rl::preemption_disabler noSwitch(rl::ctx());
    const T before = object.fetch_sub(value, order, info);
    noteSeqCstModification(&object, order);
    return before;
}

// (A read-modify-write reads the newest value: it needs the rules only as
// a modification. One that fails is a load of the newest value.)
template <class T>
bool compareExchangeStrong(rl::atomic<T>& object, T& expected, T desired, rl::memory_order success,
                           rl::debug_info_param, rl::memory_order failure, rl::debug_info_param info) {
    rl::preemption_disabler noSwitch(rl::ctx());
    const bool swapped = object.compare_exchange_strong(expected, desired, success, info, failure, info);
    if (swapped) noteSeqCstModification(&object, success);
    return swapped;
}

// A suite as Relacy runs it: with the futex's waiters and the fence rules'
// atomics fresh for each iteration.
template <class Suite>
struct InHarness : Suite {
    SeqCstFenceAtomics fences;
    void before() {
        forgetFutexWaiters();
        fenceNotes = FenceNotes{};
        fenceAtomics = &fences;
        fences.fences($) = 0;
        Suite::before();
    }
};

template <class Suite>
bool check(const char* name, unsigned long iterations) {
    if (const char* soak = std::getenv("RELACY_ITERATIONS")) iterations = std::strtoul(soak, nullptr, 10);
    rl::test_params params;
    params.search_type = rl::random_scheduler_type;
    params.iteration_count = iterations;
    std::cout << "== " << name << ": " << iterations << " iterations, random scheduler\n";
    const bool passed = rl::simulate<InHarness<Suite>>(params);
    std::cout << (passed ? "PASS: " : "FAIL: ") << name << "\n";
    return passed;
}

}  // namespace relacy_check
