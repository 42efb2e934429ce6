// read_mostly_shared_mutex_model.h: the protocol of ReadMostlySharedMutex
// (include/spin_rwlock/read_mostly_shared_mutex.h) transcribed into Relacy's types, for
// read_mostly_check.cpp. The same functions in the same order, the same
// atomic operations with the same memory orders, each tagged [order:NAME] as
// in the header; check_order_tags.cmake fails when the (tag, order) pairs of
// the two differ.
//
// What the transcription changes, and why it does not matter to the orders:
//   - FairSharedMutex is relacy_check::IdealSharedMutex (its own model and
//     checks cover it); its timed try is Relacy's timed lock, which may time
//     out at Relacy's choice.
//   - The table is small (2 lines of 2 entries) and made afresh for every
//     iteration in a Process, with the header's thread-locals as arrays by
//     Relacy's thread index; a thread's exit (the LineReturn destructor) is
//     threadExits(), called at the end of each test thread. The look for a
//     second copy of the table (useTheProcessTable) is left out: it is not
//     part of the protocol, and the model has one table.
//   - The clock moves a microsecond at each reading; the policy is the
//     header's eager one for tests (kClockEvery 1, the bias back at the next
//     slow read), so that a run revokes as often as it can.
//   - The waits of the scan (pause, sched_yield, nanosleep) are rl::yield:
//     none of them orders memory. A deadline that passes is a count of
//     checks (PassesAfter) instead of a clock.
//   - A lock's address for the hash is a fixed value per lock (Relacy needs
//     every iteration to repeat exactly, and addresses may move).
//   - reached(Path) counts the paths a run took (plain counters outside the
//     model's memory), so that a check can fail when one was never taken.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "relacy_harness.h"

namespace read_mostly_model {

using Address = std::uintptr_t;
using Nanos = std::int64_t;

inline constexpr std::size_t kEntriesPerLine = 2;
inline constexpr std::uint32_t kLines = 2;
inline constexpr Address kNoReader = 0;
inline constexpr Address kNeverFree = 1;  // not a lock's address: the entries of noLine
inline constexpr unsigned kMaxThreads = 4;

struct ThreadLine {
    rl::atomic<Address> entries[kEntriesPerLine];
};

// A thread's state, as the header's ThreadState.
struct ThreadState {
    ThreadLine* line = nullptr;
    ThreadLine* keptLine = nullptr;
    std::uint32_t linesReturnedSeen = 0;
    bool cleanedUp = false;
};

// The process: the table, noLine and each thread's thread-locals.
struct Process {
    ThreadLine lines[kLines];
    rl::atomic<bool> claimed[kLines];
    rl::atomic<std::uint32_t> linesInUse;     // lines ever claimed: what a writer scans
    rl::atomic<std::uint32_t> linesReturned;  // returns so far: a thread without a line asks again
    ThreadLine noLine;
    ThreadState threadState[kMaxThreads];
    std::uint32_t slowReads[kMaxThreads];
    Nanos clockNanos;

    // In the test's before(): the values the header's initializers give.
    void start() {
        for (ThreadLine& line : lines)
            for (auto& entry : line.entries) entry($) = kNoReader;
        for (auto& flag : claimed) flag($) = false;
        linesInUse($) = 0;
        linesReturned($) = 0;
        for (auto& entry : noLine.entries) entry($) = kNeverFree;
        std::fill(std::begin(threadState), std::end(threadState), ThreadState{});
        std::fill(std::begin(slowReads), std::end(slowReads), 0);
        clockNanos = 1'000'000;
    }
};

// The paths a run took, over all iterations.
enum class Path {
    kFastRead,
    kRetracted,
    kEntryTaken,
    kSlowRead,
    kBiasRestored,
    kHeldBack,
    kGivenBack,
    kScanWaited,
    kScanGaveUp,
    kLineReturned,
    kKeptLine,
    kKeptLineReturned,
    kAskedAgain,
    kCount
};
inline const char* const kPathNames[] = {"fast-path read",
                                         "published, then retracted",
                                         "entry taken: slow path",
                                         "slow-path read",
                                         "bias restored",
                                         "held back by a waiting writer",
                                         "given back by a writer that gave up waiting",
                                         "revocation waited for a reader",
                                         "timed writer gave up on the readers",
                                         "line returned at exit",
                                         "line kept at exit for a read held",
                                         "kept line returned by the last release",
                                         "a thread without a line got one on asking again"};
inline unsigned long pathsReached[static_cast<int>(Path::kCount)];
inline void reached(Path path) { ++pathsReached[static_cast<int>(path)]; }

// The running test's process (Relacy runs one iteration at a time).
inline Process* process = nullptr;

inline ThreadState& threadState() { return process->threadState[rl::thread_index()]; }
inline std::uint32_t& slowReads() { return process->slowReads[rl::thread_index()]; }

inline std::uint32_t lineIndex(const ThreadLine* line) {
    return static_cast<std::uint32_t>(line - process->lines);
}

inline bool holdsAFastRead(const ThreadLine& line) {
    for (const auto& entry : line.entries)
        if (entry.load(rl::memory_order_relaxed) != kNoReader) return true;  // [order:exit_own_slot]
    return false;
}

inline void returnLine(const ThreadLine* line) {
    process->claimed[lineIndex(line)].store(false, rl::memory_order_seq_cst);  // [order:line_return]
    process->linesReturned.fetch_add(1, rl::memory_order_release);  // [order:lines_returned_count]
}

// The LineReturn destructor: the thread exits. Reads after it take the slow
// path; a fast read still held keeps the line for its release.
inline void threadExits() {
    ThreadState& state = threadState();
    if (state.cleanedUp) return;
    state.cleanedUp = true;
    ThreadLine* line = state.line;
    state.line = &process->noLine;
    if (line == &process->noLine || line == nullptr) return;
    if (holdsAFastRead(*line)) {
        state.keptLine = line;
        reached(Path::kKeptLine);
    } else {
        returnLine(line);
        reached(Path::kLineReturned);
    }
}

inline void raiseLinesInUse(std::uint32_t atLeast) {
    std::uint32_t seen = process->linesInUse.load(rl::memory_order_seq_cst);  // [order:extent_load]
    auto& linesInUse = process->linesInUse;
    while (seen < atLeast && !linesInUse.compare_exchange_weak(seen, atLeast, rl::memory_order_seq_cst)) {  // [order:extent_raise]
    }
}

inline ThreadLine* registerThread() {
    ThreadState& state = threadState();
    ThreadLine* line = &process->noLine;
    state.linesReturnedSeen = process->linesReturned.load(rl::memory_order_acquire);  // [order:lines_returned_look]
    for (std::uint32_t i = 0; i < kLines; ++i) {
        bool free = false;
        if (process->claimed[i].load(rl::memory_order_seq_cst)) continue;  // [order:line_probe]
        if (process->claimed[i].compare_exchange_strong(free, true, rl::memory_order_seq_cst)) {  // [order:line_claim]
            raiseLinesInUse(i + 1);
            line = &process->lines[i];
            break;
        }
    }
    state.line = line;
    return line;
}

inline ThreadLine& threadLine() {
    ThreadLine* line = threadState().line;
    return line != nullptr ? *line : *registerThread();
}

inline bool askedForALineAgain() {
    const ThreadState& state = threadState();
    if (state.line != &process->noLine || state.cleanedUp) return false;
    if (process->linesReturned.load(rl::memory_order_relaxed) == state.linesReturnedSeen) return false;  // [order:lines_returned_peek]
    const bool got = registerThread() != &process->noLine;
    if (got) reached(Path::kAskedAgain);
    return got;
}

inline std::size_t entryOf(Address lock) {
    return lock % kEntriesPerLine;
}

inline Nanos nanosNow() { return process->clockNanos += 1'000; }

// The scan's wait for a reader to leave: pause, sched_yield, nanosleep.
class ReaderWait {
public:
    void pause() { rl::yield(1, $); }
};

struct Forever {
    bool passed() const { return false; }
};
struct AlreadyPassed {
    bool passed() const { return true; }
};
// A caller's deadline, which passes at its `checks`-th look.
struct PassesAfter {
    mutable int checks;
    bool passed() const { return --checks < 0; }
};

// The bias word: > 0, on since that time; 0, off; kHeldBack, off, set by a
// writer waiting for the write side.
inline constexpr Nanos kHeldBack = -1;

inline constexpr Nanos kMultiplier = 4;
inline constexpr Nanos kCostlyRevocationNanos = 10'000;
inline constexpr Nanos kCostlyMultiplier = 64;
inline constexpr Nanos kShortBiasFactor = 2;
inline constexpr int kShortBiasesToBackOff = 2;
inline constexpr std::uint16_t kFirstBackOffMillis = 1;
inline constexpr std::uint16_t kLongestBackOffMillis = 1'000;
inline constexpr Nanos kLongestInhibitionNanos = 1'000'000'000;
inline constexpr std::uint32_t kClockEvery = 1;
inline constexpr bool kEagerBias = true;

class ReadMostlySharedMutex : rl::nocopy<> {
public:
    explicit ReadMostlySharedMutex(Address address) : address_(address) {
        backOffMillis_($) = 0;
        shortBiasesInARow_($) = 0;
        bias_($) = 1;
        biasReturnsAt_($) = 0;
    }

    void lock() {
        Nanos heldBack = 0;
        const Nanos before = bias_.load(rl::memory_order_seq_cst);  // [order:writer_wait_check_bias]
        if (before <= 0 || !inner_.try_lock()) {
            heldBack = holdBackFastReaders(before);
            inner_.lock();
        }
        const Nanos seen = bias_.load(rl::memory_order_seq_cst);  // [order:writer_check_bias]
        if (seen != 0) revoke(seen, heldBack, Forever{});
    }
    bool try_lock() { return inner_.try_lock() && revokedOrLeft(0, AlreadyPassed{}); }
    bool try_lock_until(PassesAfter until) {
        const Nanos before = bias_.load(rl::memory_order_seq_cst);  // [order:writer_timed_check_bias]
        if (before > 0 && inner_.try_lock()) return revokedOrLeft(0, until);
        const Nanos heldBack = holdBackFastReaders(before);
        if (inner_.try_lock_timed()) return revokedOrLeft(heldBack, until);
        giveBackFastReaders(heldBack);
        return false;
    }
    void unlock() { inner_.unlock(); }

    void lock_shared() {
        if (!tryFastRead()) {
            inner_.lock_shared();
            reached(Path::kSlowRead);
            mayRestoreBias();
        }
    }
    bool try_lock_shared() { return tryFastRead() || slowReadEntered(inner_.try_lock_shared()); }
    void unlock_shared() {
        ThreadLine* line = threadState().line;
        const Address me = address();
        if (line != nullptr) {
            rl::atomic<Address>& entry = line->entries[entryOf(me)];
            if (entry.load(rl::memory_order_relaxed) == me) {  // [order:release_own_slot]
                entry.store(kNoReader, rl::memory_order_release);  // [order:reader_unpublish]
                return;
            }
        }
        if (threadState().keptLine != nullptr && releasedFromKeptLine()) return;
        inner_.unlock_shared();
    }

private:
    Address address() const { return address_; }

    bool tryFastRead() {
        if (bias_.load(rl::memory_order_seq_cst) <= 0) return false;  // [order:reader_check_bias]
        const Address me = address();
        rl::atomic<Address>& entry = threadLine().entries[entryOf(me)];
        if (entry.load(rl::memory_order_relaxed) != kNoReader) return entryTaken();  // [order:reader_own_slot]
        entry.store(me, rl::memory_order_seq_cst);  // [order:reader_publish]
        if (bias_.load(rl::memory_order_seq_cst) > 0) return fastRead();  // [order:reader_recheck_bias]
        entry.store(kNoReader, rl::memory_order_release);  // [order:reader_retract]
        reached(Path::kRetracted);
        return false;
    }

    bool releasedFromKeptLine() {
        ThreadLine* line = threadState().keptLine;
        rl::atomic<Address>& entry = line->entries[entryOf(address())];
        if (entry.load(rl::memory_order_relaxed) != address()) return false;  // [order:kept_own_slot]
        entry.store(kNoReader, rl::memory_order_release);  // [order:kept_unpublish]
        if (!holdsAFastRead(*line)) {
            threadState().keptLine = nullptr;
            returnLine(line);
            reached(Path::kKeptLineReturned);
        }
        return true;
    }

    static bool entryTaken() {
        askedForALineAgain();
        reached(Path::kEntryTaken);
        return false;
    }
    static bool fastRead() {
        reached(Path::kFastRead);
        return true;
    }

    bool slowReadEntered(bool entered) {
        if (entered) reached(Path::kSlowRead);
        if (entered) mayRestoreBias();
        return entered;
    }

    void mayRestoreBias() {
        if (bias_.load(rl::memory_order_seq_cst) != 0) return;  // [order:restore_check_bias]
        if (++slowReads() < kClockEvery) return;
        slowReads() = 0;
        const Nanos now = nanosNow();
        if (now < biasReturnsAt_($)) return;
        Nanos off = 0;
        if (bias_.compare_exchange_strong(off, std::max<Nanos>(now, 1), rl::memory_order_seq_cst)) reached(Path::kBiasRestored);  // [order:bias_restore]
    }

    Nanos holdBackFastReaders(Nanos seen) {
        if (seen <= 0) return 0;
        if (!bias_.compare_exchange_strong(seen, kHeldBack, rl::memory_order_seq_cst)) return 0;  // [order:writer_hold_back]
        reached(Path::kHeldBack);
        return seen;
    }
    void giveBackFastReaders(Nanos heldBack) {
        if (heldBack <= 0) return;
        Nanos expected = kHeldBack;
        if (bias_.compare_exchange_strong(expected, heldBack, rl::memory_order_seq_cst))  // [order:writer_give_back]
            reached(Path::kGivenBack);
    }

    template <class ScanDeadline>
    bool revokedOrLeft(Nanos heldBack, const ScanDeadline& deadline) {
        const Nanos seen = bias_.load(rl::memory_order_seq_cst);  // [order:writer_try_check_bias]
        if (seen == 0 || revoke(seen, heldBack, deadline)) return true;
        inner_.unlock();
        return false;
    }

    template <class ScanDeadline>
    bool revoke(Nanos seen, Nanos heldBack, const ScanDeadline& deadline) {
        const Nanos cameBack = seen > 0 ? seen : heldBack;  // 0: not known
        bias_.store(0, rl::memory_order_seq_cst);  // [order:writer_clear_bias]
        const Nanos started = nanosNow();
        if (!fastReadersLeft(deadline)) {
            const Nanos before = seen == kHeldBack && heldBack > 0 ? heldBack : seen;
            bias_.store(before, rl::memory_order_seq_cst);  // [order:writer_restore_bias]
            return false;
        }
        inhibitBias(cameBack, started, nanosNow());
        return true;
    }

    template <class ScanDeadline>
    bool fastReadersLeft(const ScanDeadline& deadline) const {
        const Address me = address();
        const std::size_t entry = entryOf(me);
        const std::uint32_t lines = process->linesInUse.load(rl::memory_order_seq_cst);  // [order:writer_scan_extent]
        for (std::uint32_t i = 0; i < lines; ++i) {
            const rl::atomic<Address>& slot = process->lines[i].entries[entry];
            for (ReaderWait wait; slot.load(rl::memory_order_seq_cst) == me;) {  // [order:writer_scan_slot]
                if (deadline.passed()) return gaveUp();
                reached(Path::kScanWaited);
                wait.pause();
            }
        }
        return true;
    }

    static bool gaveUp() {
        reached(Path::kScanGaveUp);
        return false;
    }

    void inhibitBias(Nanos cameBack, Nanos started, Nanos finished) {
        const Nanos cost = finished - started;
        if (kEagerBias) {
            biasReturnsAt_($) = 0;
            return;
        }
        const bool costly = cost >= kCostlyRevocationNanos;
        const bool shortBias = cameBack > 0 && started - cameBack < kShortBiasFactor * cost;
        shortBiasesInARow_($) = shortBias ? static_cast<std::uint16_t>(shortBiasesInARow_($) + 1) : 0;
        const std::uint16_t backOff = backOffMillis_($);
        if (costly || shortBiasesInARow_($) >= kShortBiasesToBackOff) {
            backOffMillis_($) = std::clamp<std::uint16_t>(static_cast<std::uint16_t>(2 * backOff), kFirstBackOffMillis,
                                                           kLongestBackOffMillis);
            shortBiasesInARow_($) = 0;
        } else if (!shortBias) {
            backOffMillis_($) = static_cast<std::uint16_t>(backOff / 2);
        }
        const Nanos millis = backOffMillis_($);
        const Nanos inhibition = (costly ? kCostlyMultiplier : kMultiplier) * cost + millis * 1'000'000;
        biasReturnsAt_($) = finished + std::min(inhibition, kLongestInhibitionNanos);
    }

    const Address address_;
    relacy_check::IdealSharedMutex inner_;
    // Written and read by writers, holding the write side.
    rl::var<std::uint16_t> backOffMillis_;
    rl::var<std::uint16_t> shortBiasesInARow_;
    rl::atomic<Nanos> bias_;
    rl::var<Nanos> biasReturnsAt_;  // written by writers, read by slow readers: guarded by inner_
};

}  // namespace read_mostly_model
