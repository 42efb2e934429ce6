// planted_lock.h: deliberately broken copies of the lock, for showing that
// the stress test catches a fault. Each has one planted fault; everything
// else is as in spin_rwlock.h, except that every wait gives up once the run
// is abandoned, so that a broken lock ends the test instead of hanging it.
#pragma once

#include <sched.h>

#include <atomic>
#include <cstdint>
#include <ostream>

#include "spin_rwlock.h"

enum class PlantedFault {
    writer_enters_on_readers,  // the writer tests seen < 0, not seen != 0
    reader_ignores_mark,       // the reader never sees the writer mark
};

inline const char* fault_name(PlantedFault fault) {
    return fault == PlantedFault::writer_enters_on_readers ? "WriterEntersOnReaders" : "ReaderIgnoresMark";
}

// Names the fault in test listings instead of dumping its bytes.
inline void PrintTo(PlantedFault fault, std::ostream* out) { *out << fault_name(fault); }

class PlantedLock {
public:
    PlantedLock(PlantedFault fault, const std::atomic<bool>& abandoned)
        : fault_(fault), abandoned_(abandoned) {}

    void start_read() {
        for (;;) {
            std::int32_t seen = word_.load();
            if (seen < 0 && fault_ != PlantedFault::reader_ignores_mark) {
                if (give_up()) return;
                continue;
            }
            if (word_.compare_exchange_strong(seen, wrapping_add(seen, 1))) return;
        }
    }

    void done_read() { word_.fetch_sub(1); }

    void start_write() {
        for (;;) {
            std::int32_t seen = word_.load();
            const bool blocked =
                fault_ == PlantedFault::writer_enters_on_readers ? seen < 0 : seen != 0;
            if (blocked) {
                if (give_up()) return;
                continue;
            }
            if (word_.compare_exchange_strong(seen, RWLock_writerMark)) return;
        }
    }

    void done_write() { word_.store(0); }

private:
    // Once the fault has broken the word it can stay negative for ever.
    bool give_up() {
        if (abandoned_.load()) return true;
        sched_yield();
        return false;
    }

    // A broken word can sit at INT32_MAX; wrap rather than overflow.
    static std::int32_t wrapping_add(std::int32_t value, std::int32_t delta) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) +
                                         static_cast<std::uint32_t>(delta));
    }

    RWLock word_{0};
    PlantedFault fault_;
    const std::atomic<bool>& abandoned_;
};
