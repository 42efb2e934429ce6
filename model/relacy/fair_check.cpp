// fair_check: FairSharedMutex under the C++ memory model, its header as it
// ships (include/spin_rwlock/fair_shared_mutex.h and wait_table.h)
// instantiated on the Relacy platform (relacy_platform.h). The data the lock
// guards is plain (rl::var): writers add to it, readers read it, and Relacy
// reports a data race wherever two of those accesses are not ordered by
// happens-before, that is wherever the lock lets two threads in together or
// fails to pass the last holder's writes on under the memory model; a lost
// wake-up leaves a thread asleep for ever, which Relacy reports as a
// deadlock. The build checks the word's invariants at every change
// (SPIN_RWLOCK_CHECK_INVARIANTS). Each suite also asserts what the data
// holds at the end and that the word is at rest, and after its run that it
// took every path it is there for (counted from what the platform saw: the
// word's changes, the sleeps, the yields). Exits 0 if every suite passes. A
// planted copy (model/relacy/CMakeLists.txt) takes the name of its fault as
// argument, and perhaps the one suite to run, and stops at the first suite
// that fails.
#include "relacy_planted.h"

#include <spin_rwlock/fair_shared_mutex.h>

#include "relacy_platform.h"

#include <initializer_list>
#include <iostream>

namespace spin_rwlock {
// What the check reads of a lock: its word, outside the model's memory.
class FairSharedMutexTestAccess {
public:
    template <class Lock>
    static const void* word(const Lock& lock) {
        return &lock.word_;
    }
    template <class Lock>
    static std::uint32_t newest(const Lock& lock) {
        return lock.word_.newest();
    }
};
}  // namespace spin_rwlock

namespace {

namespace field = spin_rwlock::fair_detail;
using field::Word;
using relacy_platform::Event;
using relacy_platform::EventKind;
using relacy_platform::FutexWaitResult;
using Access = spin_rwlock::FairSharedMutexTestAccess;
using Clock = relacy_platform::Clock;
using FullLimits = relacy_platform::RelacyPlatform<>;

// The paths a run took, over all iterations.
enum class Path {
    kReaderQueued,
    kWriterQueued,
    kQueuedReaderLetItselfIn,
    kHandedOver,
    kStarving,
    kQueueClosed,
    kQueuedReaderSlept,
    kQueuedWriterSlept,
    kClosedOutSlept,
    kSatOut,
    kWaitedForRoom,
    kQueuedReaderAtLimit,
    kReaderGaveUp,
    kWriterGaveUp,
    kWoken,
    kWriterCountedOutside,
    kMovedIn,
    kLeftOutside,
    kSleptForRoomOutside,
    kReaderSatOutSlept,
    kSittersWoken,
    kUpgradeTaken,
    kUpgradeReleased,
    kUpgradeToRead,
    kConvertedFromQueue,
    kConvertedAtOnce,
    kDowngradedToUpgrade,
    kDowngradedToRead,
    kUpgradeFromRead,
    kWriteFromRead,
    kConversionFailed,
    kCount
};
const char* const kPathNames[] = {"a reader queued",
                                  "a writer queued",
                                  "a queued reader let itself in",
                                  "a hand-over let queued readers in",
                                  "a queued reader starving",
                                  "a writer closed the queue",
                                  "a queued reader slept",
                                  "a queued writer slept",
                                  "a writer slept outside the closed queue",
                                  "a waiter sat out",
                                  "a caller yielded at a limit",
                                  "a queued reader yielded at the readers limit",
                                  "a queued reader gave up",
                                  "a queued writer gave up",
                                  "a wake-up found a sleeper",
                                  "a writer counted itself outside the closed queue",
                                  "an opening moved a writer outside into the queue",
                                  "a timed-out writer outside took itself out of the count",
                                  "a writer slept for room outside the closed queue",
                                  "a reader slept sitting out behind a queued reader",
                                  "a change that let queued readers go woke the readers sitting out",
                                  "an upgrader took the upgrade hold",
                                  "the upgrade hold was let go",
                                  "the upgrade hold became a read",
                                  "the upgrade hold became the writer from the queue",
                                  "the upgrade hold became the writer at once",
                                  "the writer became the upgrade hold",
                                  "the writer became a reader",
                                  "a reader took the upgrade hold",
                                  "the only reader became the writer",
                                  "a conversion failed, keeping its hold"};
unsigned long pathsReached[static_cast<int>(Path::kCount)];
void reached(Path path) { ++pathsReached[static_cast<int>(path)]; }

// What the observer knows of the running suite: its locks' words, the one
// slot's sleep words, the limit of writers outside, and which threads are
// queued readers (a yield by one of them is the queued reader's at the
// readers limit).
struct Watched {
    const void* words[2] = {nullptr, nullptr};
    const void* sleepWords[field::kSleeperKinds] = {};
    std::uint32_t (*newestWord)(const void*) = nullptr;
    Word writersOutsideLimit = 0;
    bool queuedReader[relacy_check::kMostThreads] = {};
};
Watched watched;

bool isLockWord(const void* object) { return object == watched.words[0] || object == watched.words[1]; }

// The changes of the upgrade hold and the conversions.
void sawUpgradeChange(Word before, Word after) {
    const bool heldBefore = field::has(before, field::kUpgradeHeld);
    const bool heldAfter = field::has(after, field::kUpgradeHeld);
    const bool flipped = ((before ^ after) & field::kReaderPhase) != 0;
    if (!heldBefore && heldAfter) {
        if (field::writerInside(before))
            reached(Path::kDowngradedToUpgrade);
        else if (field::readersInside(after) + 1 == field::readersInside(before))
            reached(Path::kUpgradeFromRead);
        else
            reached(Path::kUpgradeTaken);
    } else if (heldBefore && !heldAfter) {
        if (field::writerInside(after))
            reached(field::queuedWriters(after) + 1 == field::queuedWriters(before) ? Path::kConvertedFromQueue
                                                                                     : Path::kConvertedAtOnce);
        else if (field::readersInside(after) == field::readersInside(before) + 1)
            reached(Path::kUpgradeToRead);
        else
            reached(Path::kUpgradeReleased);
    } else if (field::writerInside(before) && !field::writerInside(after) &&
               field::readersInside(after) == (flipped ? field::queuedReaders(before) : 0) + 1) {
        reached(Path::kDowngradedToRead);
    }
    if (field::readersInside(before) == 1 && field::writerInside(after)) reached(Path::kWriteFromRead);
}

// Classifies a change of a lock's word by what it did to the fields.
void sawChange(const Event& event) {
    const Word before = static_cast<Word>(event.before);
    const Word after = static_cast<Word>(event.after);
    // A hand-over flips the phase and lets the readers in; an opening flips
    // the generation and moves the writers outside in. (A slow path that
    // leaves none of their waiters clears either bit: neither of those.)
    const bool flipped = ((before ^ after) & field::kReaderPhase) != 0;
    const bool handOver = flipped && field::writerInside(before) && field::readersInside(after) != 0;
    const bool generationFlipped = ((before ^ after) & field::kOutsideGeneration) != 0;
    const bool opening = generationFlipped && field::writersOutside(before) != 0;
    const Word movedIn = opening ? field::writersOutside(before) : 0;
    const bool entered = field::writerInside(after) && !field::writerInside(before);
    if (handOver) {
        reached(Path::kHandedOver);
        std::fill(std::begin(watched.queuedReader), std::end(watched.queuedReader), false);
    }
    if (field::queuedReaders(after) == field::queuedReaders(before) + 1) {
        reached(Path::kReaderQueued);
        watched.queuedReader[event.thread] = true;
    }
    if (!handOver && field::queuedReaders(after) + 1 == field::queuedReaders(before)) {
        const bool letIn = field::readersInside(after) == field::readersInside(before) + 1;
        reached(letIn ? Path::kQueuedReaderLetItselfIn : Path::kReaderGaveUp);
        watched.queuedReader[event.thread] = false;
    }
    if (field::queuedWriters(after) == field::queuedWriters(before) + 1 + movedIn && !opening)
        reached(Path::kWriterQueued);
    if (field::queuedWriters(before) + movedIn == field::queuedWriters(after) + 1 && !entered)
        reached(Path::kWriterGaveUp);
    if (field::has(after, field::kReadersStarving) && !field::has(before, field::kReadersStarving))
        reached(Path::kStarving);
    if (field::has(after, field::kWritersClosed) && !field::has(before, field::kWritersClosed))
        reached(Path::kQueueClosed);
    sawUpgradeChange(before, after);
    if (field::writersOutside(after) == field::writersOutside(before) + 1) reached(Path::kWriterCountedOutside);
    if (opening) reached(Path::kMovedIn);
    if (!opening && field::writersOutside(after) + 1 == field::writersOutside(before))
        reached(Path::kLeftOutside);
}

void sawSleep(const Event& event) {
    if (event.waited == FutexWaitResult::kWoken) reached(Path::kWoken);
    if (event.object == watched.sleepWords[0]) reached(Path::kQueuedReaderSlept);
    if (event.object == watched.sleepWords[1]) reached(Path::kQueuedWriterSlept);
    if (event.object == watched.sleepWords[3] || event.object == watched.sleepWords[4]) reached(Path::kSatOut);
    if (event.object == watched.sleepWords[4]) reached(Path::kReaderSatOutSlept);
    if (event.object != watched.sleepWords[2]) return;
    const bool full = field::writersOutside(watched.newestWord(watched.words[0])) == watched.writersOutsideLimit ||
                      (watched.words[1] != nullptr &&
                       field::writersOutside(watched.newestWord(watched.words[1])) == watched.writersOutsideLimit);
    reached(full ? Path::kSleptForRoomOutside : Path::kClosedOutSlept);
}

void observe(const Event& event) {
    switch (event.kind) {
        case EventKind::kModification:
            if (isLockWord(event.object)) sawChange(event);
            break;
        case EventKind::kWait:
            if (event.waited != FutexWaitResult::kValueDiffered) sawSleep(event);
            break;
        case EventKind::kWake:
            if (event.object == watched.sleepWords[4]) reached(Path::kSittersWoken);
            break;
        case EventKind::kYield:
            reached(watched.queuedReader[event.thread] ? Path::kQueuedReaderAtLimit : Path::kWaitedForRoom);
            break;
        default: break;
    }
}

template <class Suite, class Platform, unsigned kThreads>
struct LockSuite : rl::test_suite<Suite, kThreads> {
    using Lock = spin_rwlock::BasicFairSharedMutex<Platform>;
    static constexpr Word kWritersOutsideLimit = Platform::cap(field::kMaxWritersOutside, spin_rwlock::Limit::kWritersOutside);

    // The tables' lines are aligned to 64 bytes.
    relacy_platform::Aligned<relacy_platform::Process<Platform>> alignedProcess;
    relacy_platform::Process<Platform>& process = alignedProcess.object();
    Lock mutex;
    rl::var<int> data;
    int writes = 0;  // the writes that took place: the data's value at the end

    static std::uint32_t newestOf(const void* word) {
        return static_cast<const relacy_platform::Atomic<Word>*>(word)->newest();
    }

    void before() {
        relacy_platform::begin(process);
        watched = Watched{};
        watched.words[0] = Access::word(mutex);
        watched.newestWord = newestOf;
        watched.writersOutsideLimit = kWritersOutsideLimit;
        for (int kind = 0; kind < field::kSleeperKinds; ++kind)
            watched.sleepWords[kind] = &process.waitTable.slots[0].wakeups[kind];
        data($) = 0;
    }
    // Every caller has gone, and a timed-out one left the word as if it had
    // never come: no count is left, no flag that waiters raised, and no
    // generation (the phase a hand-over may leave).
    static Word countsAndFlags(const Lock& lock) { return Access::newest(lock) & ~field::kReaderPhase; }
    void after() {
        RL_ASSERT(data($) == writes);
        RL_ASSERT(countsAndFlags(mutex) == 0);
    }

    static void read(Lock& lock, rl::var<int>& value) {
        lock.lock_shared();
        RL_ASSERT(value($) >= 0);
        lock.unlock_shared();
    }
    void write(Lock& lock, rl::var<int>& value) {
        lock.lock();
        value($) = value($) + 1;
        ++writes;
        lock.unlock();
    }
    void read() { read(mutex, data); }
    void write() { write(mutex, data); }
    // A timed call: its deadline passes in some iterations and not in
    // others, as the virtual clock moves.
    static Clock::time_point soon() { return Clock::now() + std::chrono::microseconds(150); }
    void timedRead() {
        if (!mutex.try_lock_shared_until(soon())) return;
        RL_ASSERT(data($) >= 0);
        mutex.unlock_shared();
    }
    void timedWrite() {
        if (!mutex.try_lock_until(soon())) return;
        data($) = data($) + 1;
        ++writes;
        mutex.unlock();
    }
    // Under the upgrade hold the data is read, as under the read side.
    void upgradeRead() {
        mutex.lock_upgrade();
        RL_ASSERT(data($) >= 0);
        mutex.unlock_upgrade();
    }
    void writeHere() {
        data($) = data($) + 1;
        ++writes;
    }
};

// An upgrader, a writer and a reader: the upgrade hold's reads against the
// writer's writes (its entry acquires, its release releases), the writer
// waiting for the hold and woken by its release.
struct UpgradeBesideWriter : LockSuite<UpgradeBesideWriter, FullLimits, 3> {
    void thread(unsigned index) {
        if (index == 0) {
            upgradeRead();
            upgradeRead();
        } else if (index == 1) {
            write();
            write();
        } else {
            read();
            read();
        }
    }
};

// The conversion to the write side: the upgrader reads, converts (waiting
// for the reader inside, which wakes it, or at once), writes; then tries
// the conversion that never waits. The reader's reads against the
// converted writer's writes, and the writer's against the hold's reads.
struct Conversion : LockSuite<Conversion, FullLimits, 3> {
    void thread(unsigned index) {
        if (index == 0) {
            mutex.lock_upgrade();
            RL_ASSERT(data($) >= 0);
            mutex.unlock_upgrade_and_lock();
            writeHere();
            mutex.unlock();
            mutex.lock_upgrade();
            RL_ASSERT(data($) >= 0);
            if (mutex.try_unlock_upgrade_and_lock()) {
                writeHere();
                mutex.unlock();
            } else {
                reached(Path::kConversionFailed);
                mutex.unlock_upgrade();
            }
        } else if (index == 1) {
            read();
            read();
        } else {
            write();
        }
    }
};

// The downgrades, which never wait: the writer's release keeps the hold or
// a read, and whoever enters after it reads what it wrote (their release
// releases). The hold then becomes a read in turn.
struct Downgrades : LockSuite<Downgrades, FullLimits, 3> {
    void thread(unsigned index) {
        if (index == 0) {
            mutex.lock();
            writeHere();
            mutex.unlock_and_lock_upgrade();
            RL_ASSERT(data($) == writes);
            mutex.unlock_upgrade_and_lock_shared();
            RL_ASSERT(data($) >= 1);
            mutex.unlock_shared();
            mutex.lock();
            writeHere();
            mutex.unlock_and_lock_shared();
            RL_ASSERT(data($) >= 1);
            mutex.unlock_shared();
        } else if (index == 1) {
            read();
            upgradeRead();
        } else {
            upgradeRead();
            read();
        }
    }
};

// From a read: the only reader to the write side (its swap acquires what
// the readers that left read), a reader to the upgrade hold and on to the
// write side; each try may fail, keeping the read.
struct FromRead : LockSuite<FromRead, FullLimits, 3> {
    void thread(unsigned index) {
        if (index == 0) {
            mutex.lock_shared();
            RL_ASSERT(data($) >= 0);
            if (mutex.try_unlock_shared_and_lock()) {
                writeHere();
                mutex.unlock();
            } else {
                reached(Path::kConversionFailed);
                mutex.unlock_shared();
            }
        } else if (index == 1) {
            mutex.lock_shared();
            RL_ASSERT(data($) >= 0);
            if (mutex.try_unlock_shared_and_lock_upgrade()) {
                RL_ASSERT(data($) >= 0);
                mutex.unlock_upgrade_and_lock();
                writeHere();
                mutex.unlock();
            } else {
                reached(Path::kConversionFailed);
                mutex.unlock_shared();
            }
        } else {
            read();
            read();
        }
    }
};

// Timed conversions that may give up, keeping what they held: the upgrade
// hold's, from the queue (the word then as if it had never joined), and
// the read's, through the upgrade hold and back to a read.
struct TimedConversions : LockSuite<TimedConversions, FullLimits, 3> {
    void thread(unsigned index) {
        if (index == 0) {
            mutex.lock_upgrade();
            RL_ASSERT(data($) >= 0);
            if (mutex.try_unlock_upgrade_and_lock_until(soon())) {
                writeHere();
                mutex.unlock();
            } else {
                reached(Path::kConversionFailed);
                mutex.unlock_upgrade();
            }
        } else if (index == 1) {
            mutex.lock_shared();
            RL_ASSERT(data($) >= 0);
            if (mutex.try_unlock_shared_and_lock_until(soon())) {
                writeHere();
                mutex.unlock();
            } else {
                reached(Path::kConversionFailed);
                mutex.unlock_shared();
            }
        } else {
            read();
            write();
        }
    }
};

// Two readers and a writer: the writer makes new readers yield, a starving
// reader is handed the read side, the last reader out wakes the writer.
struct ReadersAndWriter : LockSuite<ReadersAndWriter, FullLimits, 3> {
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
struct ReaderAndWriters : LockSuite<ReaderAndWriters, FullLimits, 3> {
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
struct TimedCalls : LockSuite<TimedCalls, FullLimits, 3> {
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
struct TwoLocks : LockSuite<TwoLocks, FullLimits, 3> {
    Lock other;
    rl::var<int> otherData;
    int otherWrites = 0;

    void before() {
        LockSuite::before();
        watched.words[1] = Access::word(other);
        otherData($) = 0;
    }
    void after() {
        LockSuite::after();
        RL_ASSERT(otherData($) == otherWrites);
        RL_ASSERT(countsAndFlags(other) == 0);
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
using OneQueuedOneOutside = relacy_platform::RelacyPlatform<relacy_platform::kNoLimit, relacy_platform::kNoLimit, 1, 1>;
struct WritersOutsideAtTheLimit : LockSuite<WritersOutsideAtTheLimit, OneQueuedOneOutside, 3> {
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
struct AtTheLimits : LockSuite<AtTheLimits, relacy_platform::RelacyPlatform<1, 1, 1, 1>, 3> {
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
    return relacy_check::reachedAll(needed, pathsReached, kPathNames);
}

// A planted copy may name the one suite that is to catch its fault: the
// others are skipped (they would pass or fail later, costing their runs).
const char* onlySuite = "";

template <class Suite>
bool passes(const char* name, unsigned long iterations, std::initializer_list<Path> needed) {
    if (*onlySuite != '\0' && std::string_view(onlySuite) != name) return true;
    return relacy_platform::check<Suite>(name, iterations) && reachedAll(needed);
}

}  // namespace

// The arguments, in a planted copy only: the fault to plant, and the suite
// to run alone, if one is named.
int main(int argc, char** argv) {
    if (argc > 1) relacy_check::plantedFault = argv[1];
    if (argc > 2) onlySuite = argv[2];
    relacy_platform::observer = observe;
    // A planted copy stops at its first failure; the check runs every suite.
    const bool stopAtFailure = argc > 1;
    bool passed = true;
    auto run = [&](bool suitePassed) {
        passed = suitePassed && passed;
        return passed || !stopAtFailure;
    };
    run(passes<ReadersAndWriter>("two readers and a writer", 200'000,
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
                                              Path::kWaitedForRoom, Path::kWoken})) &&
        run(passes<UpgradeBesideWriter>("an upgrader beside a writer", 100'000,
                                        {Path::kUpgradeTaken, Path::kUpgradeReleased, Path::kWriterQueued,
                                         Path::kQueuedWriterSlept, Path::kWoken})) &&
        run(passes<Conversion>("the conversion to the write side", 100'000,
                               {Path::kConvertedFromQueue, Path::kConvertedAtOnce, Path::kConversionFailed,
                                Path::kQueuedWriterSlept, Path::kWoken})) &&
        run(passes<Downgrades>("the downgrades", 100'000,
                               {Path::kDowngradedToUpgrade, Path::kDowngradedToRead, Path::kUpgradeToRead,
                                Path::kUpgradeTaken})) &&
        run(passes<FromRead>("the conversions from a read", 100'000,
                             {Path::kWriteFromRead, Path::kUpgradeFromRead, Path::kConversionFailed,
                              Path::kConvertedFromQueue})) &&
        run(passes<TimedConversions>("the timed conversions", 100'000,
                                     {Path::kConvertedFromQueue, Path::kWriterGaveUp, Path::kConversionFailed,
                                      Path::kUpgradeFromRead, Path::kUpgradeToRead}));
    return passed ? 0 : 1;
}
