// fair_check: FairSharedMutex's protocol under the C++ memory model
// (fair_shared_mutex_model.h, checked by Relacy). The data the lock guards
// is plain (rl::var): writers add to it, readers read it, and Relacy reports
// a data race wherever two of those accesses are not ordered by
// happens-before, that is wherever the lock lets two threads in together or
// fails to pass the last holder's writes on under the memory model; a lost
// wake-up leaves a thread asleep for ever, which Relacy reports as a
// deadlock. Each suite also asserts what the data holds at the end, and
// after its run that it took every path it is there for. Exits 0 if every
// suite passes. A planted copy (model/relacy/CMakeLists.txt) takes the name
// of its fault as argument, and perhaps the one suite to run, and stops at
// the first suite that fails.
#include <fair_shared_mutex_model.h>

#include <algorithm>
#include <initializer_list>
#include <iostream>
#include <string>

namespace {

using fair_model::Deadline;
using fair_model::FairSharedMutex;
using fair_model::Limits;
using fair_model::Path;
using fair_model::WaitSlot;

template <class Suite, unsigned kThreads>
struct LockSuite : rl::test_suite<Suite, kThreads> {
    WaitSlot slot;
    FairSharedMutex mutex;
    rl::var<int> data;
    int writes = 0;  // the writes that took place: the data's value at the end

    void before() {
        fair_model::waitTable = &slot;
        fair_model::limits = Suite::kLimits;
        slot.start();
        data($) = 0;
    }
    // Every caller has gone, and a timed-out one left the word as if it had
    // never come: no count is left, no flag that waiters raised, and no
    // generation (the phase a hand-over may leave).
    void after() {
        RL_ASSERT(data($) == writes);
        RL_ASSERT(mutex.countsAndFlags() == 0);
    }

    static void read(FairSharedMutex& lock, rl::var<int>& value) {
        lock.lock_shared();
        RL_ASSERT(value($) >= 0);
        lock.unlock_shared();
    }
    void write(FairSharedMutex& lock, rl::var<int>& value) {
        lock.lock();
        value($) = value($) + 1;
        ++writes;
        lock.unlock();
    }
    void read() { read(mutex, data); }
    void write() { write(mutex, data); }
    // A timed call whose deadline passes when Relacy chooses.
    void timedRead() {
        if (!mutex.try_lock_shared_until(Deadline{})) return;
        RL_ASSERT(data($) >= 0);
        mutex.unlock_shared();
    }
    void timedWrite() {
        if (!mutex.try_lock_until(Deadline{})) return;
        data($) = data($) + 1;
        ++writes;
        mutex.unlock();
    }

    static constexpr Limits kLimits = fair_model::kHeaderLimits;
};

// Two readers and a writer: the writer makes new readers yield, a starving
// reader is handed the read side, the last reader out wakes the writer.
struct ReadersAndWriter : LockSuite<ReadersAndWriter, 3> {
    void thread(unsigned index) {
        if (index <= 1) {
            read();
            read();
        } else {
            write();
            write();
        }
    }
};

// A reader and two writers: the writer queue, closing it, the writers
// outside, hand-overs between writers.
struct ReaderAndWriters : LockSuite<ReaderAndWriters, 3> {
    void thread(unsigned index) {
        if (index == 0) {
            read();
            read();
        } else {
            write();
            write();
        }
    }
};

// Two timed writers and a timed reader, each then taking its side for good:
// a writer or reader that gives up from the queue lets go what it held back.
struct TimedCalls : LockSuite<TimedCalls, 3> {
    void thread(unsigned index) {
        if (index == 0) {
            timedRead();
            read();
        } else {
            timedWrite();
            write();
        }
    }
};

// Two locks in one slot of the wait table: a wake-up for one lock's
// sleepers reaches the other's, which must look at their own word and
// sleep again, and none is lost.
struct TwoLocks : LockSuite<TwoLocks, 3> {
    FairSharedMutex other;
    rl::var<int> otherData;
    int otherWrites = 0;

    void before() {
        LockSuite::before();
        otherData($) = 0;
    }
    void after() {
        LockSuite::after();
        RL_ASSERT(otherData($) == otherWrites);
        RL_ASSERT(other.countsAndFlags() == 0);
    }
    void writeOther() {
        other.lock();
        otherData($) = otherData($) + 1;
        ++otherWrites;
        other.unlock();
    }
    void thread(unsigned index) {
        if (index == 0) {
            read();
            read(other, otherData);
        } else if (index == 1) {
            write();
            writeOther();
        } else {
            writeOther();
            write();
        }
    }
};

// Three writers, two writes each (one of them first timed), with room for
// one queued writer and one writer outside the closed queue: a writer that
// finds it full sleeps uncounted until the opening, the writers outside are
// moved in, and a timed-out one outside takes itself out of the count.
struct WritersOutsideAtTheLimit : LockSuite<WritersOutsideAtTheLimit, 3> {
    static constexpr Limits kLimits{fair_model::kHeaderLimits.readers, fair_model::kHeaderLimits.queuedReaders, 1, 1};
    void thread(unsigned index) {
        if (index == 0)
            timedWrite();
        else
            write();
        write();
    }
};

// Limits of one reader inside, one queued reader, one queued writer: two
// readers and a timed writer reach each limit, where callers yield.
struct AtTheLimits : LockSuite<AtTheLimits, 3> {
    static constexpr Limits kLimits{1, 1, 1, 1};
    void thread(unsigned index) {
        if (index <= 1) {
            read();
            timedRead();
        } else {
            timedWrite();
            write();
        }
    }
};

// A check whose run never took a path proves nothing about it.
bool reachedAll(std::initializer_list<Path> needed) {
    return relacy_check::reachedAll(needed, fair_model::pathsReached, fair_model::kPathNames);
}

// A planted copy may name the one suite that is to catch its fault: the
// others are skipped (they would pass or fail later, costing their runs).
std::string onlySuite;

template <class Suite>
bool passes(const char* name, unsigned long iterations, std::initializer_list<Path> needed) {
    if (!onlySuite.empty() && onlySuite != name) return true;
    return relacy_check::check<Suite>(name, iterations) && reachedAll(needed);
}

}  // namespace

// The arguments, in a planted copy only: the fault to plant, and the suite
// to run alone, if one is named.
int main(int argc, char** argv) {
    if (argc > 1) relacy_check::plantedFault = argv[1];
    if (argc > 2) onlySuite = argv[2];
    // A planted copy stops at its first failure; the check runs every suite.
    const bool stopAtFailure = argc > 1;
    bool passed = true;
    auto run = [&](bool suitePassed) {
        passed = suitePassed && passed;
        return passed || !stopAtFailure;
    };
    run(passes<ReadersAndWriter>("two readers and a writer", 100'000,
                                 {Path::kReaderQueued, Path::kWriterQueued, Path::kHandedOver, Path::kStarving,
                                  Path::kQueuedReaderLetItselfIn, Path::kQueuedReaderSlept,
                                  Path::kQueuedWriterSlept, Path::kSatOut, Path::kReaderSatOutSlept,
                                  Path::kSittersWoken, Path::kWoken})) &&
        run(passes<ReaderAndWriters>("a reader and two writers", 100'000,
                                     {Path::kWriterQueued, Path::kQueueClosed, Path::kWriterCountedOutside,
                                      Path::kClosedOutSlept, Path::kMovedIn, Path::kQueuedWriterSlept,
                                      Path::kHandedOver, Path::kSatOut, Path::kWoken})) &&
        run(passes<TimedCalls>("two timed writers and a timed reader", 100'000,
                               {Path::kReaderGaveUp, Path::kWriterGaveUp, Path::kQueueClosed,
                                Path::kWriterCountedOutside, Path::kMovedIn, Path::kSatOut,
                                Path::kHandedOver, Path::kWoken})) &&
        run(passes<TwoLocks>("two locks in one slot", 100'000,
                             {Path::kQueuedWriterSlept, Path::kQueuedReaderSlept, Path::kWoken})) &&
        run(passes<AtTheLimits>("at the limits", 100'000,
                                {Path::kWaitedForRoom, Path::kQueuedReaderAtLimit, Path::kHandedOver, Path::kWoken})) &&
        run(passes<WritersOutsideAtTheLimit>("writers outside at the limit", 50'000,
                                             {Path::kWriterCountedOutside, Path::kLeftOutside,
                                              Path::kSleptForRoomOutside, Path::kMovedIn, Path::kClosedOutSlept,
                                              Path::kWaitedForRoom, Path::kWoken}));
    return passed ? 0 : 1;
}
