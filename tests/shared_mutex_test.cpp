// The try operations in every state of the word, and SpinSharedMutex under
// the standard guards: a writer is alone, a reader sees no writer.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <limits>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "starting_line.h"
#include <spin_rwlock/spin_rwlock.h>

using spin_rwlock::SpinSharedMutex;
using spin_rwlock::SpinReadGuard;
using spin_rwlock::SpinWriteGuard;

namespace {

// The lock word is a signed 32-bit integer, so four bytes leave no room for an owner, a debug
// field or a vtable pointer in the wrapper.
static_assert(sizeof(SpinSharedMutex) == 4, "one RWLock and nothing else");
static_assert(!std::is_copy_constructible_v<SpinSharedMutex> && !std::is_copy_assignable_v<SpinSharedMutex>);
static_assert(!std::is_move_constructible_v<SpinSharedMutex> && !std::is_move_assignable_v<SpinSharedMutex>);
static_assert(std::is_nothrow_default_constructible_v<SpinSharedMutex>);
// The operand of noexcept is never evaluated: declval supplies a reference for the type check
// alone, and no mutex is made or locked by these lines.
static_assert(noexcept(std::declval<SpinSharedMutex&>().lock()));
static_assert(noexcept(std::declval<SpinSharedMutex&>().try_lock()));
static_assert(noexcept(std::declval<SpinSharedMutex&>().unlock()));
static_assert(noexcept(std::declval<SpinSharedMutex&>().lock_shared()));
static_assert(noexcept(std::declval<SpinSharedMutex&>().try_lock_shared()));
static_assert(noexcept(std::declval<SpinSharedMutex&>().unlock_shared()));

// constinit compiles only if no code has to run at start-up to make it.
constinit SpinSharedMutex constant_initialized_mutex;

// The highest count a signed 32-bit word can hold. The table's rows start one below it, so the
// granted read goes from 2147483646 to 2147483647 and does not wrap into the negative numbers.
constexpr std::int32_t kMostReaders = std::numeric_limits<std::int32_t>::max();

enum class Side { read, write };

// One try on a word in a given state. Where takes_it is false, word_after equals word_before,
// since a refused try must leave no trace.
struct TryCase {
    const char* state;
    std::int32_t word_before;
    Side side;
    bool takes_it;
    std::int32_t word_after;
};

// Each state appears once per side. With one read hold, for example, a read try moves the word
// from 1 to 2, while a write try is refused and leaves it at 1.
constexpr TryCase kTryCases[] = {
    {"free", 0, Side::read, true, 1},
    {"free", 0, Side::write, true, RWLock_writerMark},
    {"one read hold", 1, Side::read, true, 2},
    {"one read hold", 1, Side::write, false, 1},
    {"all but one read hold", kMostReaders - 1, Side::read, true, kMostReaders},
    {"all but one read hold", kMostReaders - 1, Side::write, false, kMostReaders - 1},
    {"write-held", RWLock_writerMark, Side::read, false, RWLock_writerMark},
    {"write-held", RWLock_writerMark, Side::write, false, RWLock_writerMark},
};

TEST(TryOperations, SucceedAndLeaveTheWordAsTheStateAllows) {
    for (const TryCase& c : kTryCases) {
        SCOPED_TRACE(std::string(c.state) + (c.side == Side::read ? ", try read" : ", try write"));
        // The word is set directly, so a state such as 2147483646 read holds needs no such number
        // of calls. Each case has its own lock, and nothing has to be released after a successful
        // try.
        RWLock lock{c.word_before};
        bool took = c.side == Side::read ? RWLock_tryStartRead(&lock) : RWLock_tryStartWrite(&lock);
        EXPECT_EQ(took, c.takes_it);
        EXPECT_EQ(lock.load(), c.word_after);
    }
}

// Readers racing each other make compare-and-swaps fail; without a writer a
// try must still always succeed, so a lost swap has to be retried.
TEST(TryOperations, TryStartReadFailsOnlyBecauseOfAWriter) {
    constexpr int kThreads = 4, kTries = 20000;
    RWLock lock{0};
    std::atomic<int> failures{0};
    StartingLine start(kThreads);
    std::vector<std::thread> readers;
    for (int t = 0; t < kThreads; ++t) {
        readers.emplace_back([&] {
            start.arrive_and_wait();
            for (int i = 0; i < kTries; ++i) {
                if (!RWLock_tryStartRead(&lock)) {
                    ++failures;
                    continue;
                }
                RWLock_doneRead(&lock);
            }
        });
    }
    for (auto& reader : readers) reader.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(lock.load(), 0);
}

enum class Held { nothing, shared, exclusive };

// What the two try guards should own while another guard holds the mutex as held_as says.
struct GuardTryCase {
    const char* held_as;
    Held held;
    bool shared_try_owns;
    bool exclusive_try_owns;
};

constexpr GuardTryCase kGuardTryCases[] = {
    {"free", Held::nothing, true, true},
    {"shared", Held::shared, true, false},
    {"exclusive", Held::exclusive, false, false},
};

TEST(SpinSharedMutex, TryGuardsOwnAsTheHoldAllowsAndLeaveItFree) {
    for (const GuardTryCase& c : kGuardTryCases) {
        SCOPED_TRACE(c.held_as);
        SpinSharedMutex mutex;
        {
            // Deferred guards start without a hold, so the case decides which of them, if either,
            // locks. On leaving the block each destructor releases only what its guard owns.
            std::shared_lock<SpinSharedMutex> reading(mutex, std::defer_lock);
            std::unique_lock<SpinSharedMutex> writing(mutex, std::defer_lock);
            if (c.held == Held::shared) reading.lock();
            if (c.held == Held::exclusive) writing.lock();

            std::shared_lock<SpinSharedMutex> shared_try(mutex, std::try_to_lock);
            EXPECT_EQ(shared_try.owns_lock(), c.shared_try_owns);
            // The shared try has to end before the exclusive one starts. In the "free" case its
            // own read hold would otherwise refuse the writer, and the expected true would fail.
            if (shared_try) shared_try.unlock();
            std::unique_lock<SpinSharedMutex> exclusive_try(mutex, std::try_to_lock);
            EXPECT_EQ(exclusive_try.owns_lock(), c.exclusive_try_owns);
        }
        std::unique_lock<SpinSharedMutex> afterwards(mutex, std::try_to_lock);
        EXPECT_TRUE(afterwards.owns_lock()) << "every guard gave its hold back";
    }
}

TEST(SpinSharedMutex, ConstantInitializedGlobalStartsFree) {
    std::unique_lock<SpinSharedMutex> writing(constant_initialized_mutex, std::try_to_lock);
    EXPECT_TRUE(writing.owns_lock());
}

TEST(SpinSharedMutex, ReadGuardHoldsTheReadSideForItsScope) {
    SpinSharedMutex mutex;
    {
        SpinReadGuard reading(mutex);
        EXPECT_FALSE(mutex.try_lock()) << "a writer got in beside the read guard";
        // ASSERT, since the unlock_shared below is valid only if this try took a hold.
        ASSERT_TRUE(mutex.try_lock_shared()) << "the read guard kept out a reader";
        mutex.unlock_shared();
    }
    ASSERT_TRUE(mutex.try_lock()) << "the read guard did not give its hold back";
    mutex.unlock();
}

// Writers enter through the guard under test, readers through std::shared_lock.
template <class WriterGuard>
class SpinSharedMutexWriterGuard : public ::testing::Test {};

// Gives the typed tests readable suffixes instead of indexes. Any type not compared here is named
// scoped_lock, so a guard added to WriterGuards needs its own line.
struct GuardName {
    template <class WriterGuard>
    static std::string GetName(int) {
        if (std::is_same_v<WriterGuard, std::unique_lock<SpinSharedMutex>>) return "unique_lock";
        if (std::is_same_v<WriterGuard, std::lock_guard<SpinSharedMutex>>) return "lock_guard";
        if (std::is_same_v<WriterGuard, SpinWriteGuard>) return "SpinWriteGuard";
        return "scoped_lock";
    }
};

using WriterGuards = ::testing::Types<std::unique_lock<SpinSharedMutex>, std::lock_guard<SpinSharedMutex>,
                                      std::scoped_lock<SpinSharedMutex>, SpinWriteGuard>;
TYPED_TEST_SUITE(SpinSharedMutexWriterGuard, WriterGuards, GuardName);

TYPED_TEST(SpinSharedMutexWriterGuard, WriterIsAloneAndReadersSeeNoWriter) {
    constexpr int kReaders = 3, kWriters = 2, kRounds = 2000;
    SpinSharedMutex mutex;
    std::atomic<int> readers_inside{0}, writers_inside{0}, violations{0};
    int counter = 0;  // guarded by mutex
    StartingLine start(kReaders + kWriters);

    auto write = [&] {
        start.arrive_and_wait();
        for (int i = 0; i < kRounds; ++i) {
            TypeParam guard(mutex);
            if (writers_inside.fetch_add(1) != 0 || readers_inside.load() != 0) ++violations;
            ++counter;
            std::this_thread::yield();  // widen the window for an intruder
            writers_inside.fetch_sub(1);
        }
    };
    auto read = [&] {
        start.arrive_and_wait();
        for (int i = 0; i < kRounds; ++i) {
            std::shared_lock<SpinSharedMutex> guard(mutex);
            readers_inside.fetch_add(1);
            int seen = counter;
            std::this_thread::yield();
            if (writers_inside.load() != 0 || counter != seen) ++violations;
            readers_inside.fetch_sub(1);
        }
    };

    std::vector<std::thread> threads;
    for (int i = 0; i < kWriters; ++i) threads.emplace_back(write);
    for (int i = 0; i < kReaders; ++i) threads.emplace_back(read);
    for (auto& thread : threads) thread.join();

    EXPECT_EQ(violations.load(), 0);
    EXPECT_EQ(counter, kWriters * kRounds);
}

// std::scoped_lock of two mutexes relies on try_lock to back off; taking them
// in opposite orders from two threads would deadlock otherwise.
TEST(SpinSharedMutex, ScopedLockTakesTwoInEitherOrder) {
    constexpr int kRounds = 5000;
    SpinSharedMutex first, second;
    int counter = 0;  // guarded by both
    auto take_both = [&](SpinSharedMutex& one, SpinSharedMutex& other) {
        for (int i = 0; i < kRounds; ++i) {
            std::scoped_lock guard(one, other);
            ++counter;
        }
    };
    // std::thread copies its arguments, and the mutex cannot be copied, hence std::ref. Both
    // threads must be joined before the mutexes and counter go out of scope.
    std::thread forward(take_both, std::ref(first), std::ref(second));
    std::thread backward(take_both, std::ref(second), std::ref(first));
    forward.join();
    backward.join();

    EXPECT_EQ(counter, 2 * kRounds);
    // Waits instead of trying, so a hold left behind would show as a hang here, not as a failed
    // expectation.
    std::scoped_lock both_free_again(first, second);
}

}  // namespace
