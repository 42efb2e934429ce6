// planted_lock.h: deliberately broken copies of the lock, for showing that
// the checks catch a fault, and the real lock behind the same calls. Each has one planted fault; everything else is as
// in spin_rwlock.h, except that every wait gives up once the run is abandoned
// (when the lock is given a flag to watch), so that a broken lock ends the
// test instead of hanging it.
#pragma once

#include <sched.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <ostream>

#include <spin_rwlock/spin_rwlock.h>

// The lock itself, behind the same four calls as the planted copies. It
// never gives up, so it ignores the flag a stress hands it.
class RealLock {
public:
    RealLock() { RWLock_init(&word_); }
    explicit RealLock(const std::atomic<bool>&) : RealLock() {}
    void start_read() { RWLock_startRead(&word_); }
    void done_read() { RWLock_doneRead(&word_); }
    void start_write() { RWLock_startWrite(&word_); }
    void done_write() { RWLock_doneWrite(&word_); }

private:
    RWLock word_;
};

enum class PlantedFault {
    writer_enters_on_readers,   // the writer tests seen < 0, not seen != 0
    reader_ignores_mark,        // the reader never sees the writer mark
    readers_exclude_each_other, // the reader takes the word as a writer would
    // One access of the word made memory_order_relaxed, all else seq_cst:
    reader_swap_relaxed,  // the reader's compare-and-swap
    done_read_relaxed,    // the fetch-and-subtract of RWLock_doneRead
    writer_swap_relaxed,  // the writer's compare-and-swap
    done_write_relaxed,   // the store of RWLock_doneWrite
};

inline const char* fault_name(PlantedFault fault) {
    switch (fault) {
        case PlantedFault::writer_enters_on_readers: return "WriterEntersOnReaders";
        case PlantedFault::reader_ignores_mark: return "ReaderIgnoresMark";
        case PlantedFault::readers_exclude_each_other: return "ReadersExcludeEachOther";
        case PlantedFault::reader_swap_relaxed: return "ReaderSwapRelaxed";
        case PlantedFault::done_read_relaxed: return "DoneReadRelaxed";
        case PlantedFault::writer_swap_relaxed: return "WriterSwapRelaxed";
        case PlantedFault::done_write_relaxed: return "DoneWriteRelaxed";
    }
    return "?";
}

// Names the fault in test listings instead of dumping its bytes.
inline void PrintTo(PlantedFault fault, std::ostream* out) { *out << fault_name(fault); }

class PlantedLock {
public:
    // Without a flag to watch, a wait never gives up: only for faults that
    // leave the word intact (the memory orders).
    explicit PlantedLock(PlantedFault fault) : fault_(fault), abandoned_(nullptr) {}
    PlantedLock(PlantedFault fault, const std::atomic<bool>& abandoned)
        : fault_(fault), abandoned_(&abandoned) {}

    void start_read() {
        if (fault_ == PlantedFault::readers_exclude_each_other) return start_write();
        for (;;) {
            std::int32_t seen = word_.load();
            if (seen < 0 && fault_ != PlantedFault::reader_ignores_mark) {
                if (give_up()) return;
                continue;
            }
            widen_window_before_swap(PlantedFault::reader_swap_relaxed);
            if (word_.compare_exchange_strong(seen, wrapping_add(seen, 1),
                                              order_unless(PlantedFault::reader_swap_relaxed)))
                return;
        }
    }

    void done_read() {
        if (fault_ == PlantedFault::readers_exclude_each_other) return done_write();
        word_.fetch_sub(1, order_unless(PlantedFault::done_read_relaxed));
        count_release(PlantedFault::writer_swap_relaxed);
    }

    void start_write() {
        for (;;) {
            std::int32_t seen = word_.load();
            const bool blocked =
                fault_ == PlantedFault::writer_enters_on_readers ? seen < 0 : seen != 0;
            if (blocked) {
                if (give_up()) return;
                continue;
            }
            widen_window_before_swap(PlantedFault::writer_swap_relaxed);
            if (word_.compare_exchange_strong(seen, RWLock_writerMark,
                                              order_unless(PlantedFault::writer_swap_relaxed)))
                return;
        }
    }

    void done_write() {
        word_.store(0, order_unless(PlantedFault::done_write_relaxed));
        count_release(PlantedFault::reader_swap_relaxed);
    }

private:
    std::memory_order order_unless(PlantedFault relaxed_by) const {
        return fault_ == relaxed_by ? std::memory_order_relaxed : std::memory_order_seq_cst;
    }

    // A relaxed swap misses an order only when the other thread came and went
    // between the load (sequentially consistent, so it acquires) and the swap,
    // leaving the word as loaded: then the swap reads the other thread's
    // release without acquiring it. Left to the scheduler, that takes a
    // preemption in that window, which a machine busy with other work made
    // rare enough to hide the fault for a whole run. So the planted copy
    // waits there, a bounded while, for the other side's next release,
    // counted with relaxed accesses, which order nothing for ThreadSanitizer.
    // The other side, once it has released, yields, so that this side
    // swaps while it is still outside.
    void widen_window_before_swap(PlantedFault relaxed_swap) {
        if (fault_ != relaxed_swap) return;
        const std::uint32_t seen = releases_.load(std::memory_order_relaxed);
        const auto until = std::chrono::steady_clock::now() + kLongestWindow;
        while (releases_.load(std::memory_order_relaxed) == seen && std::chrono::steady_clock::now() < until)
            sched_yield();
    }
    void count_release(PlantedFault other_sides_swap_relaxed) {
        releases_.fetch_add(1, std::memory_order_relaxed);
        if (fault_ == other_sides_swap_relaxed) sched_yield();
    }
    // Long enough for the other thread to get the processor on a busy
    // machine; once its run is over it releases no more, and this one goes
    // on, in a run that still ends near its deadline.
    static constexpr std::chrono::milliseconds kLongestWindow{50};

    // Once the fault has broken the word it can stay negative for ever.
    bool give_up() {
        if (abandoned_ && abandoned_->load()) return true;
        sched_yield();
        return false;
    }

    // A broken word can sit at INT32_MAX; wrap rather than overflow.
    static std::int32_t wrapping_add(std::int32_t value, std::int32_t delta) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) +
                                         static_cast<std::uint32_t>(delta));
    }

    RWLock word_{0};
    std::atomic<std::uint32_t> releases_{0};  // for widen_window_before_swap alone
    PlantedFault fault_;
    const std::atomic<bool>* abandoned_;
};
