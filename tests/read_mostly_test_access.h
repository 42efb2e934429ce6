// read_mostly_test_access.h: what the tests read and set of a
// ReadMostlySharedMutex and of the table of visible readers.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include <spin_rwlock/read_mostly_shared_mutex.h>

namespace spin_rwlock {

class ReadMostlySharedMutexTestAccess {
public:
    using Address = read_mostly_detail::Address;
    // The process's objects of the lock's platform.
    using Process = read_mostly_detail::ProcessWide<SPIN_RWLOCK_PLATFORM>;
    using Line = read_mostly_detail::BasicThreadLine<SPIN_RWLOCK_PLATFORM>;
    static constexpr std::uint32_t kLines = SPIN_RWLOCK_PLATFORM::kReaderLines;

    // Relaxed: a test that watches the lock must not order the threads it
    // watches.
    static bool biased(const ReadMostlySharedMutex& mutex) {
        return mutex.bias_.load(std::memory_order_relaxed) > 0;
    }
    // The write side of the FairSharedMutex underneath is free: nobody holds
    // the lock through the slow path, nor writes.
    static bool innerFree(ReadMostlySharedMutex& mutex) {
        if (!mutex.inner_.try_lock()) return false;
        mutex.inner_.unlock();
        return true;
    }
    // Some reader holds the read side underneath (a slow-path read).
    static bool innerReadHeld(ReadMostlySharedMutex& mutex) {
        if (innerFree(mutex)) return false;
        if (!mutex.inner_.try_lock_shared()) return false;  // a writer, then
        mutex.inner_.unlock_shared();
        return true;
    }
    // Readers inside through the fast path: entries of the table that hold
    // the lock's address.
    static int fastReaders(const ReadMostlySharedMutex& mutex) {
        auto& table = Process::visibleReaders();
        const Address me = mutex.address();
        const std::size_t entry = Line::entryOf(me);
        int found = 0;
        for (const auto& line : table.lines) found += line.entries[entry].load(std::memory_order_relaxed) == me;
        return found;
    }
    static std::size_t entryOf(const ReadMostlySharedMutex& mutex) {
        return Line::entryOf(mutex.address());
    }
    // The bias held back by a waiting writer.
    static bool heldBack(const ReadMostlySharedMutex& mutex) {
        return mutex.bias_.load(std::memory_order_relaxed) == read_mostly_detail::kHeldBack;
    }
    // (The setters below write fields guarded by the write side: call them
    // holding it.)
    // The bias word, set behind the lock's back (a test of the invariant).
    static void setBias(ReadMostlySharedMutex& mutex, std::int64_t bias) {
        mutex.bias_.store(bias, std::memory_order_relaxed);
    }
    // The bias may come back on the next slow-path read that looks at the
    // clock.
    static void allowBiasNow(ReadMostlySharedMutex& mutex) { mutex.biasReturnsAt_ = 0; }
    // The bias stays off until allowBiasNow.
    static void keepBiasOff(ReadMostlySharedMutex& mutex) { mutex.biasReturnsAt_ = INT64_MAX; }
    static std::uint32_t backOffMillis(const ReadMostlySharedMutex& mutex) { return mutex.backOffMillis_; }
    // The moment (steady-clock nanoseconds) from which a slow-path read may
    // turn the bias back on, and the lock's reading of that clock now.
    static std::int64_t biasReturnsAt(const ReadMostlySharedMutex& mutex) { return mutex.biasReturnsAt_; }
    static std::int64_t clockNow() { return ReadMostlySharedMutex::nanosNow(); }
    // The FairSharedMutex underneath, whose word a test may read.
    static const FairSharedMutex& inner(const ReadMostlySharedMutex& mutex) { return mutex.inner_; }
    static std::uint32_t claimedLines() {
        std::uint32_t claimed = 0;
        for (const auto& flag : Process::visibleReaders().claimed) claimed += flag.load();
        return claimed;
    }

    // Claims every free line of the table, as threads would; returns them.
    static std::vector<std::uint32_t> claimFreeLines() {
        std::vector<std::uint32_t> claimed;
        auto& table = Process::visibleReaders();
        for (std::uint32_t i = 0; i < kLines; ++i) {
            bool free = false;
            if (table.claimed[i].compare_exchange_strong(free, true)) claimed.push_back(i);
        }
        return claimed;
    }
    static void returnLines(const std::vector<std::uint32_t>& lines) {
        for (std::uint32_t i : lines) Process::visibleReaders().claimed[i].store(false);
    }
    // This thread has a line of its own (not yet registered counts as none).
    static bool threadHasLine() {
        auto* line = Process::threadState().line;
        return line != nullptr && line != &Process::noLine();
    }
    static std::uint32_t linesInUse() { return Process::visibleReaders().linesInUse.load(); }
};

}  // namespace spin_rwlock

