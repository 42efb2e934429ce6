// ReadMostlySharedMutex: its static properties and the standard guards; each
// operation from each starting state, with the path it took (fast: an entry
// of the table; slow: FairSharedMutex's read side) and what it left; the
// writer's wait for fast readers; the bias coming back; the table's lines
// exhausted and returned; thousands of locks sharing entries; fork. Every
// wait is bounded by a generous limit, so a broken lock fails here instead of
// hanging the run; no check depends on how long anything takes beyond lower
// bounds the lock guarantees.
#include <gtest/gtest.h>
#if !defined(_WIN32)
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "read_mostly_test_access.h"

using spin_rwlock::ReadMostlySharedMutex;
using spin_rwlock::ReadMostlyReadGuard;
using spin_rwlock::ReadMostlyWriteGuard;

namespace {

using namespace std::chrono_literals;
using Access = spin_rwlock::ReadMostlySharedMutexTestAccess;

constexpr auto kHangLimit = 30s;

// ---- Static properties ----

constinit ReadMostlySharedMutex globalMutex;  // constexpr constructor: ready before main

static_assert(sizeof(ReadMostlySharedMutex) == 128 && alignof(ReadMostlySharedMutex) == 64);
static_assert(!std::is_copy_constructible_v<ReadMostlySharedMutex> &&
              !std::is_copy_assignable_v<ReadMostlySharedMutex>);
static_assert(sizeof(spin_rwlock::read_mostly_detail::BasicVisibleReaders<SPIN_RWLOCK_PLATFORM>) <= 64 * 1024 + 2 * 1024,
              "the table: 1,024 lines of 64 bytes, their claim flags and a count");

TEST(ReadMostlyStatic, StandardGuardsAndTimedTriesWork) {
    {
        std::unique_lock<ReadMostlySharedMutex> writing(globalMutex);
        EXPECT_TRUE(writing.owns_lock());
    }
    {
        std::shared_lock<ReadMostlySharedMutex> reading(globalMutex);
        std::shared_lock<ReadMostlySharedMutex> alsoReading(globalMutex, std::defer_lock);
        EXPECT_TRUE(reading.owns_lock());
    }
    {
        std::unique_lock<ReadMostlySharedMutex> writing(globalMutex, 10ms);
        EXPECT_TRUE(writing.owns_lock());
    }
    {
        std::shared_lock<ReadMostlySharedMutex> reading(globalMutex, std::chrono::system_clock::now() + 10ms);
        EXPECT_TRUE(reading.owns_lock());
    }
    { ReadMostlyWriteGuard writing(globalMutex); }
    { ReadMostlyReadGuard reading(globalMutex); }
    EXPECT_TRUE(Access::innerFree(globalMutex));
    EXPECT_EQ(Access::fastReaders(globalMutex), 0);
}

// ---- Another thread holding a side, until told to let go ----

class Holder {
public:
    enum class Side { FastRead, SlowRead, Write };

    Holder(ReadMostlySharedMutex& mutex, Side side) {
        std::promise<void> holding;
        auto held = holding.get_future();
        thread_ = std::thread([&mutex, side, &holding, this] {
            side == Side::Write ? mutex.lock() : mutex.lock_shared();
            holding.set_value();
            release_.get_future().wait();
            side == Side::Write ? mutex.unlock() : mutex.unlock_shared();
        });
        EXPECT_EQ(held.wait_for(kHangLimit), std::future_status::ready);
    }
    void letGo() {
        if (!thread_.joinable()) return;
        release_.set_value();
        thread_.join();
    }
    ~Holder() { letGo(); }

private:
    std::promise<void> release_;
    std::thread thread_;
};

// ---- Each operation from each starting state ----

enum class Start {
    Biased,            // fresh: nobody inside, bias on
    BiasOff,           // after a write, the bias kept off
    EntryTaken,        // this thread reads a lock with the same entry
    FastReaderInside,  // another thread reads through the fast path
    SlowReaderInside,  // another thread reads through the slow path
    SlowReaderBiased,  // the same, and the bias has come back since
    WriterInside,      // another thread writes
};
enum class Op { LockShared, TryLockShared, TryLockSharedFor, Lock, TryLock, TryLockFor, TryLockUntil };
// Where the caller ended up: an entry of the table, FairSharedMutex's read
// side, the write side, or nowhere.
enum class Path { Fast, Slow, Write, None };

struct Case {
    Start start;
    Op op;
    Path path;
    bool biasAfter;  // the bias right after the operation
};

const char* name(Start s) {
    switch (s) {
        case Start::Biased: return "Biased";
        case Start::BiasOff: return "BiasOff";
        case Start::EntryTaken: return "EntryTaken";
        case Start::FastReaderInside: return "FastReaderInside";
        case Start::SlowReaderInside: return "SlowReaderInside";
        case Start::SlowReaderBiased: return "SlowReaderBiased";
        case Start::WriterInside: return "WriterInside";
    }
    return "?";
}
const char* name(Op op) {
    switch (op) {
        case Op::LockShared: return "LockShared";
        case Op::TryLockShared: return "TryLockShared";
        case Op::TryLockSharedFor: return "TryLockSharedFor";
        case Op::Lock: return "Lock";
        case Op::TryLock: return "TryLock";
        case Op::TryLockFor: return "TryLockFor";
        case Op::TryLockUntil: return "TryLockUntil";
    }
    return "?";
}

bool isRead(Op op) { return op == Op::LockShared || op == Op::TryLockShared || op == Op::TryLockSharedFor; }

bool perform(ReadMostlySharedMutex& m, Op op) {
    switch (op) {
        case Op::LockShared: m.lock_shared(); return true;
        case Op::TryLockShared: return m.try_lock_shared();
        case Op::TryLockSharedFor: return m.try_lock_shared_for(2ms);
        case Op::Lock: m.lock(); return true;
        case Op::TryLock: return m.try_lock();
        case Op::TryLockFor: return m.try_lock_for(2ms);
        case Op::TryLockUntil: return m.try_lock_until(std::chrono::system_clock::now() + 2ms);
    }
    return false;
}

constexpr std::size_t kEntriesPerLine = SPIN_RWLOCK_PLATFORM::kEntriesPerLine;

// Two locks of an array whose entries in a line are the same: of one more
// than a line has entries, two must be.
struct SameEntryPair {
    static constexpr std::size_t kLocks = kEntriesPerLine + 1;
    std::unique_ptr<ReadMostlySharedMutex[]> locks{new ReadMostlySharedMutex[kLocks]};
    ReadMostlySharedMutex* first = nullptr;
    ReadMostlySharedMutex* second = nullptr;
    SameEntryPair() {
        for (std::size_t i = 1; i < kLocks && !second; ++i)
            for (std::size_t j = 0; j < i && !second; ++j)
                if (Access::entryOf(locks[i]) == Access::entryOf(locks[j])) first = &locks[j], second = &locks[i];
    }
};

// Slow reads on this thread until one has turned the bias back on; the
// write side must be free for a moment (no writer may be queued).
void restoreBias(ReadMostlySharedMutex& m) {
    m.lock_shared();
    Access::allowBiasNow(m);  // holding the read side, which orders it with the writers
    m.unlock_shared();
    for (int i = 0; i < 8 && !Access::biased(m); ++i) {
        m.lock_shared();
        m.unlock_shared();
    }
    ASSERT_TRUE(Access::biased(m));
}

class ReadMostlyOperation : public testing::TestWithParam<Case> {};

TEST_P(ReadMostlyOperation, TakesItsPathAndLeavesTheLockAsStated) {
    const Case& c = GetParam();
    SameEntryPair pair;
    ASSERT_NE(pair.second, nullptr) << "no two of " << SameEntryPair::kLocks << " locks share an entry";
    ReadMostlySharedMutex& m = *pair.second;
    std::unique_ptr<Holder> other;
    switch (c.start) {
        case Start::Biased: break;
        case Start::BiasOff:
            m.lock();
            Access::keepBiasOff(m);
            m.unlock();
            break;
        case Start::EntryTaken: pair.first->lock_shared(); break;
        case Start::FastReaderInside: other = std::make_unique<Holder>(m, Holder::Side::FastRead); break;
        case Start::SlowReaderInside:
        case Start::SlowReaderBiased:
            m.lock();
            Access::keepBiasOff(m);
            m.unlock();
            other = std::make_unique<Holder>(m, Holder::Side::SlowRead);
            if (c.start == Start::SlowReaderBiased) restoreBias(m);
            break;
        case Start::WriterInside: other = std::make_unique<Holder>(m, Holder::Side::Write); break;
    }
    if (c.start == Start::EntryTaken) {
        ASSERT_EQ(Access::fastReaders(*pair.first), 1);
    }
    const int fastBefore = Access::fastReaders(m);

    const bool entered = perform(m, c.op);

    EXPECT_EQ(entered, c.path != Path::None);
    EXPECT_EQ(Access::biased(m), c.biasAfter);
    switch (c.path) {
        case Path::Fast: EXPECT_EQ(Access::fastReaders(m), fastBefore + 1); break;
        case Path::Slow:
            EXPECT_EQ(Access::fastReaders(m), fastBefore);
            EXPECT_TRUE(Access::innerReadHeld(m));
            break;
        case Path::Write: EXPECT_EQ(Access::fastReaders(m), 0); break;
        case Path::None:
            // A writer that gave up leaves the lock as before.
            EXPECT_EQ(Access::fastReaders(m), fastBefore);
            if (c.start == Start::FastReaderInside) {
                EXPECT_TRUE(Access::innerFree(m));
            }
            break;
    }
    if (entered) isRead(c.op) ? m.unlock_shared() : m.unlock();
    if (other) other->letGo();
    if (c.start == Start::EntryTaken) pair.first->unlock_shared();
    EXPECT_EQ(Access::fastReaders(m), 0);
    EXPECT_EQ(Access::fastReaders(*pair.first), 0);
    EXPECT_TRUE(Access::innerFree(m));
    EXPECT_TRUE(m.try_lock()) << "the lock is free again";
    m.unlock();
}

constexpr bool kOn = true, kOff = false;

INSTANTIATE_TEST_SUITE_P(
    Table, ReadMostlyOperation,
    testing::Values(
        // Reads: fast while biased and the entry is free; slow otherwise.
        Case{Start::Biased, Op::LockShared, Path::Fast, kOn},
        Case{Start::Biased, Op::TryLockShared, Path::Fast, kOn},
        Case{Start::Biased, Op::TryLockSharedFor, Path::Fast, kOn},
        Case{Start::BiasOff, Op::LockShared, Path::Slow, kOff},
        Case{Start::BiasOff, Op::TryLockShared, Path::Slow, kOff},
        Case{Start::EntryTaken, Op::LockShared, Path::Slow, kOn},
        Case{Start::EntryTaken, Op::TryLockSharedFor, Path::Slow, kOn},
        Case{Start::FastReaderInside, Op::LockShared, Path::Fast, kOn},
        Case{Start::SlowReaderInside, Op::LockShared, Path::Slow, kOff},
        Case{Start::SlowReaderBiased, Op::LockShared, Path::Fast, kOn},
        Case{Start::WriterInside, Op::TryLockShared, Path::None, kOff},
        Case{Start::WriterInside, Op::TryLockSharedFor, Path::None, kOff},
        // Writes: a revocation turns the bias off; a writer that gives up
        // while a fast reader stays puts it back.
        Case{Start::Biased, Op::Lock, Path::Write, kOff},
        Case{Start::Biased, Op::TryLock, Path::Write, kOff},
        Case{Start::Biased, Op::TryLockFor, Path::Write, kOff},
        Case{Start::BiasOff, Op::TryLockUntil, Path::Write, kOff},
        Case{Start::FastReaderInside, Op::TryLock, Path::None, kOn},
        Case{Start::FastReaderInside, Op::TryLockFor, Path::None, kOn},
        Case{Start::FastReaderInside, Op::TryLockUntil, Path::None, kOn},
        Case{Start::SlowReaderInside, Op::TryLock, Path::None, kOff},
        Case{Start::SlowReaderInside, Op::TryLockFor, Path::None, kOff},
        // A timed writer holds fast readers back while it waits for the
        // write side, and gives the bias back when it gives up.
        Case{Start::SlowReaderBiased, Op::TryLock, Path::None, kOn},
        Case{Start::SlowReaderBiased, Op::TryLockFor, Path::None, kOn},
        Case{Start::SlowReaderBiased, Op::TryLockUntil, Path::None, kOn},
        Case{Start::WriterInside, Op::TryLock, Path::None, kOff},
        Case{Start::WriterInside, Op::TryLockFor, Path::None, kOff}),
    [](const testing::TestParamInfo<Case>& info) {
        return std::string(name(info.param.start)) + "_" + name(info.param.op);
    });

// ---- The writer's wait, and the bias coming back ----

TEST(ReadMostlyWriter, WaitsUntilTheLastFastReaderLeaves) {
    ReadMostlySharedMutex m;
    Holder first(m, Holder::Side::FastRead);
    Holder second(m, Holder::Side::FastRead);
    ASSERT_EQ(Access::fastReaders(m), 2);
    std::atomic<bool> entered{false};
    std::thread writer([&] {
        m.lock();
        entered = true;
        m.unlock();
    });
    // However long this takes, the writer must not be in yet.
    while (Access::biased(m)) std::this_thread::yield();
    std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(entered);
    first.letGo();
    std::this_thread::sleep_for(5ms);
    EXPECT_FALSE(entered) << "one fast reader is still inside";
    second.letGo();
    writer.join();
    EXPECT_TRUE(entered);
    EXPECT_FALSE(Access::biased(m));
}

// ---- The upgrade hold ----

// The hold is the inner lock's: fast readers enter beside it, and the bias
// stays on.
TEST(ReadMostlyUpgrade, TheHoldSharesWithFastReadersAndKeepsTheBias) {
    ReadMostlySharedMutex m;
    ASSERT_TRUE(Access::biased(m));
    m.lock_upgrade();
    {
        Holder reader(m, Holder::Side::FastRead);
        EXPECT_EQ(Access::fastReaders(m), 1);
        EXPECT_TRUE(Access::biased(m));
        EXPECT_FALSE(m.try_lock()) << "a writer entered beside the upgrade hold";
    }
    m.unlock_upgrade();
    EXPECT_TRUE(Access::innerFree(m));
}

// The conversion to the write side revokes the bias as lock() does: it
// waits for the fast reader inside.
TEST(ReadMostlyUpgrade, TheConversionWaitsForTheFastReadersAndRevokes) {
    ReadMostlySharedMutex m;
    Holder reader(m, Holder::Side::FastRead);
    ASSERT_EQ(Access::fastReaders(m), 1);
    std::atomic<bool> entered{false};
    std::thread converting([&] {
        m.lock_upgrade();
        m.unlock_upgrade_and_lock();
        entered = true;
        m.unlock();
    });
    const auto giveUp = std::chrono::steady_clock::now() + kHangLimit;
    while (Access::biased(m) && !entered && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
    std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(entered) << "the conversion passed a fast reader";
    reader.letGo();
    converting.join();
    EXPECT_TRUE(entered);
    EXPECT_FALSE(Access::biased(m));
    EXPECT_TRUE(Access::innerFree(m));
}

// From a fast read: the inner hold first, then the entry cleared.
TEST(ReadMostlyUpgrade, AFastReadConvertsAndLeavesItsEntry) {
    ReadMostlySharedMutex m;
    m.lock_shared();
    ASSERT_EQ(Access::fastReaders(m), 1);
    ASSERT_TRUE(m.try_unlock_shared_and_lock_upgrade());
    EXPECT_EQ(Access::fastReaders(m), 0);
    EXPECT_FALSE(m.try_lock_upgrade()) << "a second upgrade hold";
    m.unlock_upgrade();
    m.lock_shared();
    ASSERT_EQ(Access::fastReaders(m), 1);
    ASSERT_TRUE(m.try_unlock_shared_and_lock());
    EXPECT_EQ(Access::fastReaders(m), 0);
    EXPECT_FALSE(Access::biased(m));
    m.unlock();
    EXPECT_TRUE(Access::innerFree(m));
}

// A fast read that fails to become the writer, another fast reader inside,
// keeps a read (a slow one) and puts the bias back.
TEST(ReadMostlyUpgrade, AFailedFastReadToTheWriterKeepsASlowRead) {
    ReadMostlySharedMutex m;
    Holder other(m, Holder::Side::FastRead);
    m.lock_shared();
    ASSERT_EQ(Access::fastReaders(m), 2);
    EXPECT_FALSE(m.try_unlock_shared_and_lock());
    EXPECT_TRUE(Access::innerReadHeld(m)) << "the read was lost";
    EXPECT_EQ(Access::fastReaders(m), 1);
    EXPECT_TRUE(Access::biased(m));
    m.unlock_shared();
    other.letGo();
    EXPECT_TRUE(Access::innerFree(m));
}

// A writer that waits for the write side, behind a slow-path reader, turns
// the bias off meanwhile, so that new readers queue behind it; it scans when
// it gets in, since fast readers may have been inside.
TEST(ReadMostlyWriter, WaitingForTheWriteSideHoldsFastReadersBack) {
    ReadMostlySharedMutex m;
    m.lock();
    Access::keepBiasOff(m);
    m.unlock();
    Holder slow(m, Holder::Side::SlowRead);
    restoreBias(m);
    Holder fast(m, Holder::Side::FastRead);
    ASSERT_EQ(Access::fastReaders(m), 1);
    std::atomic<bool> entered{false};
    std::thread writer([&] {
        m.lock();
        entered = true;
        m.unlock();
    });
    for (auto limit = std::chrono::steady_clock::now() + kHangLimit;
         !Access::heldBack(m) && std::chrono::steady_clock::now() < limit;)
        std::this_thread::yield();
    ASSERT_TRUE(Access::heldBack(m));
    // Once the writer has queued for the write side, new readers wait too.
    bool readersHeldBack = false;
    for (auto limit = std::chrono::steady_clock::now() + kHangLimit;
         !readersHeldBack && std::chrono::steady_clock::now() < limit;) {
        readersHeldBack = !m.try_lock_shared();
        if (!readersHeldBack) {
            EXPECT_EQ(Access::fastReaders(m), 1) << "not through the fast path";
            m.unlock_shared();
            std::this_thread::yield();
        }
    }
    EXPECT_TRUE(readersHeldBack);
    slow.letGo();
    std::this_thread::sleep_for(5ms);
    EXPECT_FALSE(entered) << "a fast reader is still inside";
    fast.letGo();
    writer.join();
    EXPECT_TRUE(entered);
    EXPECT_EQ(Access::fastReaders(m), 0);
}

// A revocation that waited at least 10 us did not pay: the back-off doubles
// from 1 ms. (The reader holds for 20 ms at least, a lower bound.)
TEST(ReadMostlyWriter, CostlyRevocationsDoubleTheBackOff) {
    ReadMostlySharedMutex m;
    for (std::uint32_t expected : {1u, 2u, 4u}) {
        m.lock_shared();
        ASSERT_EQ(Access::fastReaders(m), 1);
        std::thread writer([&] { m.lock(); });
        std::this_thread::sleep_for(20ms);
        m.unlock_shared();
        writer.join();
        EXPECT_EQ(Access::backOffMillis(m), expected);
        m.unlock();
        // Bring the bias back for the next round.
        m.lock();
        Access::allowBiasNow(m);
        m.unlock();
        for (int i = 0; i < 8 && !Access::biased(m); ++i) {
            m.lock_shared();
            m.unlock_shared();
        }
        ASSERT_TRUE(Access::biased(m));
    }
}

TEST(ReadMostlyBias, ComesBackWithinEightSlowReadsOnceAllowed) {
    ReadMostlySharedMutex m;
    m.lock();
    Access::keepBiasOff(m);
    m.unlock();
    for (int i = 0; i < 32; ++i) {
        m.lock_shared();
        m.unlock_shared();
    }
    EXPECT_FALSE(Access::biased(m)) << "kept off";
    m.lock();
    Access::allowBiasNow(m);
    m.unlock();
    int reads = 0;
    while (!Access::biased(m) && reads < 8) {
        m.lock_shared();
        m.unlock_shared();
        ++reads;
    }
    EXPECT_TRUE(Access::biased(m)) << "after " << reads << " slow reads";
    m.lock_shared();
    EXPECT_EQ(Access::fastReaders(m), 1);
    m.unlock_shared();
}

// ---- The invariant ----

// The sanitizer builds of the test command define SPIN_RWLOCK_CHECK_INVARIANTS:
// there a writer's release checks that the bias is off, as nobody can turn
// it on while a writer holds the lock; a bias set on behind its back stops
// the program there.
TEST(ReadMostlyInvariant, ABuildThatChecksItStopsAtAReleaseWithTheBiasOn) {
#ifdef SPIN_RWLOCK_CHECK_INVARIANTS
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            ReadMostlySharedMutex mutex;
            mutex.lock();
            Access::setBias(mutex, 1);
            mutex.unlock();
        },
        "broken invariant: ReadMostlySharedMutex's bias is off while a writer holds it");
#else
    GTEST_SKIP() << "this build does not define SPIN_RWLOCK_CHECK_INVARIANTS";
#endif
}

// ---- The table's lines ----

// Locks in every entry of a line, so that no entry of the line shared by
// the threads without one can let them through the fast path.
TEST(ReadMostlyTable, ThreadsBeyondTheLinesTakeTheSlowPath) {
    constexpr std::size_t kLocks = 16 * kEntriesPerLine;
    std::unique_ptr<ReadMostlySharedMutex[]> locks(new ReadMostlySharedMutex[kLocks]);
    std::vector<bool> entriesCovered(kEntriesPerLine);
    for (std::size_t i = 0; i < kLocks; ++i) entriesCovered[Access::entryOf(locks[i])] = true;
    ASSERT_EQ(std::count(entriesCovered.begin(), entriesCovered.end(), true), static_cast<long>(kEntriesPerLine));
    const auto taken = Access::claimFreeLines();
    std::thread late([&] {
        for (std::size_t i = 0; i < kLocks; ++i) {
            ReadMostlySharedMutex& m = locks[i];
            m.lock_shared();
            EXPECT_FALSE(Access::threadHasLine());
            EXPECT_EQ(Access::fastReaders(m), 0) << "entry " << Access::entryOf(m);
            EXPECT_TRUE(Access::innerReadHeld(m)) << "entry " << Access::entryOf(m);
            m.unlock_shared();
            EXPECT_TRUE(m.try_lock());
            m.unlock();
        }
    });
    late.join();
    Access::returnLines(taken);
    for (std::size_t i = 0; i < kLocks; ++i) EXPECT_TRUE(Access::innerFree(locks[i]));
}

// A thread that found every line taken asks again once one is returned: its
// reads go through the fast path from then on.
TEST(ReadMostlyTable, AThreadWithoutALineGetsOneOnceALineIsReturned) {
    ReadMostlySharedMutex m;
    auto taken = Access::claimFreeLines();
    ASSERT_FALSE(taken.empty());
    Access::returnLines({taken.back()});  // the one line left, for the thread that returns it
    taken.pop_back();
    std::promise<void> holding, leave;
    std::thread lastLine([&] {
        m.lock_shared();
        m.unlock_shared();
        holding.set_value();
        leave.get_future().wait();  // exits, returning its line
    });
    holding.get_future().wait();
    std::promise<void> readWithout, returned;
    std::thread late([&] {
        m.lock_shared();
        EXPECT_FALSE(Access::threadHasLine());
        EXPECT_EQ(Access::fastReaders(m), 0);
        m.unlock_shared();
        readWithout.set_value();
        returned.get_future().wait();
        int slow = 0;
        for (; slow < 4; ++slow) {  // the first read after the return asks; the next is fast
            m.lock_shared();
            const bool fast = Access::fastReaders(m) == 1;
            m.unlock_shared();
            if (fast) break;
        }
        EXPECT_TRUE(Access::threadHasLine());
        EXPECT_LE(slow, 1) << "slow reads after a line was returned";
    });
    readWithout.get_future().wait();
    leave.set_value();
    lastLine.join();
    returned.set_value();
    late.join();
    Access::returnLines(taken);
    EXPECT_TRUE(Access::innerFree(m));
}

// What a revocation scans: the lines up to the highest ever claimed. Lines
// are claimed lowest first, so that is the most threads that had a line at
// once: it does not fall when they exit, nor grow with threads that come
// and go one after another.
TEST(ReadMostlyTable, TheLinesScannedAreThePeakOfThreadsWithALineAtOnce) {
    ReadMostlySharedMutex m;
    constexpr int kAtOnce = 16;
    std::atomic<int> reading{0};
    std::vector<std::thread> burst;
    for (int i = 0; i < kAtOnce; ++i)
        burst.emplace_back([&] {
            m.lock_shared();
            ++reading;
            while (reading < kAtOnce) std::this_thread::yield();  // every one holds a line now
            m.unlock_shared();
        });
    for (auto& t : burst) t.join();
    const std::uint32_t peak = Access::linesInUse();
    EXPECT_GE(peak, static_cast<std::uint32_t>(kAtOnce));
    for (int i = 0; i < 100; ++i) std::thread([&] { m.lock_shared(), m.unlock_shared(); }).join();
    EXPECT_EQ(Access::linesInUse(), peak) << "the lines scanned after the burst, and after 100 threads in turn";
}

TEST(ReadMostlyTable, AThreadReturnsItsLineWhenItExits) {
    ReadMostlySharedMutex m;
    std::thread([&] { m.lock_shared(), m.unlock_shared(); }).join();  // the pool of lines settles
    const std::uint32_t before = Access::claimedLines();
    std::thread reader([&] {
        m.lock_shared();
        EXPECT_TRUE(Access::threadHasLine());
        m.unlock_shared();
    });
    reader.join();
    EXPECT_EQ(Access::claimedLines(), before);
}

// The contract breach the design note describes: the read stays held.
TEST(ReadMostlyTable, AThreadThatExitsHoldingAFastReadKeepsItsLineAndTheRead) {
    auto* leaked = new ReadMostlySharedMutex;  // read for ever: never destroyed
    const std::uint32_t before = Access::claimedLines();
    std::thread([&] { leaked->lock_shared(); }).join();
    EXPECT_EQ(Access::claimedLines(), before + 1);
    EXPECT_EQ(Access::fastReaders(*leaked), 1);
    EXPECT_FALSE(leaked->try_lock());
    EXPECT_FALSE(leaked->try_lock_for(1ms));
    EXPECT_TRUE(Access::biased(*leaked)) << "the writers that gave up left the bias on";
}

// Four thousand locks, more than a line's entries: one thread reads them all
// at once; at most one per entry goes through the fast path, the rest
// through the slow path, and no writer gets into any of them.
TEST(ReadMostlyTable, ThousandsOfLocksShareTheEntries) {
    constexpr int kLocks = 4096;
    std::unique_ptr<ReadMostlySharedMutex[]> locks(new ReadMostlySharedMutex[kLocks]);
    for (int i = 0; i < kLocks; ++i) locks[i].lock_shared();
    int fast = 0;
    for (int i = 0; i < kLocks; ++i) {
        const int here = Access::fastReaders(locks[i]);
        fast += here;
        EXPECT_TRUE(here == 1 || Access::innerReadHeld(locks[i])) << i;
    }
    EXPECT_GE(fast, 1);
    EXPECT_LE(static_cast<std::size_t>(fast), kEntriesPerLine);
    std::thread writer([&] {
        for (int i = 0; i < kLocks; ++i) EXPECT_FALSE(locks[i].try_lock()) << i;
    });
    writer.join();
    for (int i = 0; i < kLocks; ++i) locks[i].unlock_shared();
    std::thread([&] {
        for (int i = 0; i < kLocks; ++i) {
            EXPECT_TRUE(locks[i].try_lock()) << i;
            locks[i].unlock();
        }
    }).join();
}

// ---- fork (POSIX) ----
#if !defined(_WIN32)

// Runs `child` in a forked child, which exits 0 if it returns; a hang is
// ended by an alarm.
int statusOfChild(const std::function<void()>& child) {
    const pid_t pid = fork();
    if (pid == 0) {
        alarm(30);
        child();
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

TEST(ReadMostlyFork, TheChildUsesALockNobodyHeld) {
    ReadMostlySharedMutex m, other;
    Holder elsewhere(other, Holder::Side::FastRead);  // another thread's line, claimed at the fork
    m.lock_shared();
    m.unlock_shared();
    const int status = statusOfChild([&] {
        m.lock_shared();
        m.unlock_shared();
        m.lock();
        m.unlock();
        m.lock_shared();
        if (!m.try_lock_for(1ms)) {  // a fast reader of its own: it cannot write
            m.unlock_shared();
            if (m.try_lock()) {
                m.unlock();
                return;
            }
        }
        _exit(1);
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(ReadMostlyFork, TheChildReleasesAReadTheForkingThreadHeld) {
    ReadMostlySharedMutex fastRead, slowRead;
    slowRead.lock();
    Access::keepBiasOff(slowRead);
    slowRead.unlock();
    fastRead.lock_shared();
    slowRead.lock_shared();
    ASSERT_EQ(Access::fastReaders(fastRead), 1);
    const int status = statusOfChild([&] {
        fastRead.unlock_shared();
        slowRead.unlock_shared();
        fastRead.lock();
        fastRead.unlock();
        slowRead.lock();
        slowRead.unlock();
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    fastRead.unlock_shared();
    slowRead.unlock_shared();
}

#endif

}  // namespace
