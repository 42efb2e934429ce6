// FairSharedMutex: its static properties and the standard guards; the word
// before and after each operation, on one thread; its waiting rules with real
// threads; and every count driven to its limit. Every wait is bounded, so a
// broken lock fails here instead of hanging the run, and no check depends on
// how long the lock's patience or spins last, only on their order: a spin is
// far shorter than the patience, and the patience far shorter than a wait
// here.

// Before the header, which expands them inside the lock: a waiter about to
// count itself a sleeper and take its last look at the word, and a queued
// reader out of patience about to raise the starving flag (see Gate below);
// and a count of the writer releases that take the slow path.
#include <atomic>
#include <cstdint>
void beforeSleep(std::uint32_t kind);
void beforeStarving();
inline std::atomic<long> slowWriterReleases{0};
#define SPIN_RWLOCK_FAIR_BEFORE_SLEEP(kind) beforeSleep(kind)
#define SPIN_RWLOCK_FAIR_BEFORE_STARVING() beforeStarving()
#define SPIN_RWLOCK_FAIR_AFTER_WRITER_RELEASE() slowWriterReleases.fetch_add(1, std::memory_order_relaxed)

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <shared_mutex>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

// Before the header, which expands it inside the lock: a test may stop the
// writer that has just opened the writer queue before it wakes the writers
// that waited outside it.
#define SPIN_RWLOCK_FAIR_WRITER_QUEUE_OPENED() writerQueueOpened()
void writerQueueOpened();

#include "fair_test_access.h"

using spin_rwlock::FairSharedMutex;
using spin_rwlock::FairReadGuard;
using spin_rwlock::FairWriteGuard;

// Where a gate may hold a thread: a writer about to sleep outside a closed
// queue, before it counts itself a sleeper (whoever opens the queue
// meanwhile finds nobody asleep to wake); a queued reader out of patience
// about to raise the starving flag from the word it last saw (a hand-over
// meanwhile lets it in).
enum class Hook { ClosedOutSleep, Starving };

// Holds the next thread that reaches its hook there until let go. It holds
// nobody unless armed, and lets go when it goes out of scope, also when a
// test fails.
class Gate {
public:
    explicit Gate(Hook hook) {
        open_ = false;
        armed_ = armedFor(hook);
    }
    ~Gate() { letGo(); }
    Gate(const Gate&) = delete;
    Gate& operator=(const Gate&) = delete;

    bool holdsAThread() const { return eventually([] { return held_.load(); }); }
    void letGo() {
        armed_ = kDisarmed;
        open_ = true;
    }

    static void pass(Hook hook) {
        int armed = armedFor(hook);
        if (!armed_.compare_exchange_strong(armed, kDisarmed)) return;
        held_ = true;
        while (!open_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        held_ = false;
    }

private:
    static constexpr int kDisarmed = -1;
    static int armedFor(Hook hook) { return static_cast<int>(hook); }
    static inline std::atomic<int> armed_{kDisarmed};
    static inline std::atomic<bool> held_{false}, open_{true};
};

void beforeSleep(std::uint32_t kind) {
    if (kind == spin_rwlock::fair_detail::kClosedOutSleepers) Gate::pass(Hook::ClosedOutSleep);
}
void beforeStarving() { Gate::pass(Hook::Starving); }


// While set, whoever opens the writer queue waits there until it is cleared.
std::atomic<bool> holdOpenings{false};
std::atomic<int> openingsHeld{0};

void writerQueueOpened() {
    if (!holdOpenings.load()) return;
    ++openingsHeld;
    while (holdOpenings.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Holds the openings of the writer queue from now until its end (also when
// a failed assertion ends the test early).
struct OpeningsHeld {
    OpeningsHeld() {
        openingsHeld = 0;
        holdOpenings = true;
    }
    ~OpeningsHeld() { release(); }
    void release() { holdOpenings = false; }
};

namespace {

using namespace std::chrono_literals;
using namespace fair_word;
using Access = spin_rwlock::FairSharedMutexTestAccess;
using field::kClosedOutSleepers, field::kQueuedReaderSleepers, field::kQueuedWriterSleepers;
using field::kMaxQueuedReaders, field::kMaxQueuedWriters, field::kMaxReaders;
using field::kReaderPhase, field::kReadersParked, field::kReadersStarving, field::kReadersYield;
using field::kMaxWritersOutside, field::kOutsideGeneration;
using field::kWritersClosed, field::kWritersParked, field::kWriterWoken;

Word look(const FairSharedMutex& mutex) { return Access::word(mutex); }

// ---- Static properties ----

static_assert(sizeof(FairSharedMutex) == 4, "the word and nothing else");
static_assert(!std::is_copy_constructible_v<FairSharedMutex> && !std::is_copy_assignable_v<FairSharedMutex>);
static_assert(!std::is_move_constructible_v<FairSharedMutex> && !std::is_move_assignable_v<FairSharedMutex>);
static_assert(std::is_nothrow_default_constructible_v<FairSharedMutex>);
static_assert(noexcept(std::declval<FairSharedMutex&>().lock()));
static_assert(noexcept(std::declval<FairSharedMutex&>().try_lock()));
static_assert(noexcept(std::declval<FairSharedMutex&>().unlock()));
static_assert(noexcept(std::declval<FairSharedMutex&>().lock_shared()));
static_assert(noexcept(std::declval<FairSharedMutex&>().try_lock_shared()));
static_assert(noexcept(std::declval<FairSharedMutex&>().unlock_shared()));
static_assert(std::is_nothrow_constructible_v<FairWriteGuard, FairSharedMutex&>);
static_assert(std::is_nothrow_constructible_v<FairReadGuard, FairSharedMutex&>);
static_assert(field::kMaxReaders == 254 && field::kMaxQueuedReaders == 63 && field::kMaxQueuedWriters == 63 &&
                  field::kMaxWritersOutside == 7,
              "the limits the header documents");

// constinit compiles only if no code has to run at start-up to make it.
constinit FairSharedMutex constantInitialized;

TEST(FairStatic, ConstantInitializedGlobalStartsFree) {
    EXPECT_EQ(describe(look(constantInitialized)), "free");
    ASSERT_TRUE(constantInitialized.try_lock());
    constantInitialized.unlock();
}

// ---- The standard guards ----

struct GuardCase {
    const char* name;
    Word before;
    std::string whileHeld;  // the word the guard's scope sees, or "not owned"
    std::function<std::string(FairSharedMutex&)> hold;
};

template <class Guard>
std::string ownsThen(const Guard& guard, const FairSharedMutex& mutex) {
    return guard.owns_lock() ? describe(look(mutex)) : "not owned";
}

const auto kSoon = 10ms;
const auto kBriefly = 1ms;  // a timed call that is meant to time out

const GuardCase kGuardCases[] = {
    {"unique_lock", kFree, describe(kWriter),
     [](FairSharedMutex& m) { return ownsThen(std::unique_lock<FairSharedMutex>(m), m); }},
    {"unique_lock for a duration", kFree, describe(kWriter),
     [](FairSharedMutex& m) { return ownsThen(std::unique_lock<FairSharedMutex>(m, kSoon), m); }},
    {"unique_lock until a steady time", kFree, describe(kWriter),
     [](FairSharedMutex& m) {
         return ownsThen(std::unique_lock<FairSharedMutex>(m, std::chrono::steady_clock::now() + kSoon), m);
     }},
    {"unique_lock try_to_lock", kFree, describe(kWriter),
     [](FairSharedMutex& m) { return ownsThen(std::unique_lock<FairSharedMutex>(m, std::try_to_lock), m); }},
    {"lock_guard", kFree, describe(kWriter),
     [](FairSharedMutex& m) {
         std::lock_guard<FairSharedMutex> guard(m);
         return describe(look(m));
     }},
    {"scoped_lock", kFree, describe(kWriter),
     [](FairSharedMutex& m) {
         std::scoped_lock guard(m);
         return describe(look(m));
     }},
    {"FairWriteGuard", kFree, describe(kWriter),
     [](FairSharedMutex& m) {
         FairWriteGuard guard(m);
         return describe(look(m));
     }},
    {"shared_lock", kFree, describe(inside(1)),
     [](FairSharedMutex& m) { return ownsThen(std::shared_lock<FairSharedMutex>(m), m); }},
    {"shared_lock for a duration", inside(2), describe(inside(3)),
     [](FairSharedMutex& m) { return ownsThen(std::shared_lock<FairSharedMutex>(m, kSoon), m); }},
    {"shared_lock until a system time", kFree, describe(inside(1)),
     [](FairSharedMutex& m) {
         return ownsThen(std::shared_lock<FairSharedMutex>(m, std::chrono::system_clock::now() + kSoon), m);
     }},
    {"shared_lock try_to_lock", kFree, describe(inside(1)),
     [](FairSharedMutex& m) { return ownsThen(std::shared_lock<FairSharedMutex>(m, std::try_to_lock), m); }},
    {"FairReadGuard", kFree, describe(inside(1)),
     [](FairSharedMutex& m) {
         FairReadGuard guard(m);
         return describe(look(m));
     }},
    {"unique_lock for a duration, read-held", inside(1), "not owned",
     [](FairSharedMutex& m) { return ownsThen(std::unique_lock<FairSharedMutex>(m, kBriefly), m); }},
    {"shared_lock until a steady time, write-held", kWriter, "not owned",
     [](FairSharedMutex& m) {
         return ownsThen(std::shared_lock<FairSharedMutex>(m, std::chrono::steady_clock::now() + kBriefly), m);
     }},
};

TEST(FairGuards, EachHoldsItsSideForItsScopeAndGivesItBack) {
    for (const GuardCase& c : kGuardCases) {
        SCOPED_TRACE(c.name);
        FairSharedMutex mutex;
        Access::setWord(mutex, c.before);
        EXPECT_EQ(c.hold(mutex), c.whileHeld);
        EXPECT_EQ(describe(look(mutex)), describe(c.before));
    }
}

// std::scoped_lock of two mutexes backs off with try_lock; taking them in
// opposite orders from two threads would deadlock otherwise.
TEST(FairGuards, ScopedLockTakesTwoInEitherOrder) {
    constexpr int kRounds = 2000;
    FairSharedMutex first, second;
    int counter = 0;  // guarded by both
    auto takeBoth = [&](FairSharedMutex& one, FairSharedMutex& other) {
        for (int i = 0; i < kRounds; ++i) {
            std::scoped_lock guard(one, other);
            ++counter;
        }
    };
    std::thread forward(takeBoth, std::ref(first), std::ref(second));
    std::thread backward(takeBoth, std::ref(second), std::ref(first));
    forward.join();
    backward.join();
    EXPECT_EQ(counter, 2 * kRounds);
    EXPECT_EQ(describe(look(first) & ~kLeftAtRest), "free");
    EXPECT_EQ(describe(look(second) & ~kLeftAtRest), "free");
}

// ---- The word before and after each operation, on one thread ----
// Words with queued or parked waiters stand for waiters that are not there;
// the operation must treat them as it would real ones.

enum class Op {
    TryLock,
    TryLockShared,
    Unlock,
    UnlockShared,
    TryLockFor,             // 1 ms
    TryLockSharedFor,       // 1 ms
    TryLockUntil,           // system clock, 1 ms ahead
    TryLockSharedUntil,     // system clock, 1 ms ahead
};

enum class Result { Took, Refused, None };

Result apply(Op op, FairSharedMutex& m) {
    auto taken = [](bool took) { return took ? Result::Took : Result::Refused; };
    const auto later = std::chrono::system_clock::now() + kBriefly;
    switch (op) {
        case Op::TryLock: return taken(m.try_lock());
        case Op::TryLockShared: return taken(m.try_lock_shared());
        case Op::Unlock: m.unlock(); return Result::None;
        case Op::UnlockShared: m.unlock_shared(); return Result::None;
        case Op::TryLockFor: return taken(m.try_lock_for(kBriefly));
        case Op::TryLockSharedFor: return taken(m.try_lock_shared_for(kBriefly));
        case Op::TryLockUntil: return taken(m.try_lock_until(later));
        case Op::TryLockSharedUntil: return taken(m.try_lock_shared_until(later));
    }
    return Result::None;
}

struct WordCase {
    std::string name;
    Word before;
    Op op;
    Result result;
    Word after;
};

void PrintTo(const WordCase& c, std::ostream* out) { *out << c.name; }

class FairWordAfterOperation : public testing::TestWithParam<WordCase> {};

TEST_P(FairWordAfterOperation, GivesTheResultAndLeavesTheWord) {
    const WordCase& c = GetParam();
    FairSharedMutex mutex;
    Access::setWord(mutex, c.before);
    EXPECT_EQ(apply(c.op, mutex), c.result) << "on " << describe(c.before);
    EXPECT_EQ(describe(look(mutex)), describe(c.after)) << "on " << describe(c.before);
}

// Every word of the table, before and after, keeps the word's invariants
// (the header's keepsInvariants): the table stands for waiters that could
// be there.
TEST_P(FairWordAfterOperation, StartsAndEndsWithWordsThatKeepTheInvariants) {
    const WordCase& c = GetParam();
    EXPECT_TRUE(field::keepsInvariants(c.before)) << describe(c.before);
    EXPECT_TRUE(field::keepsInvariants(c.after)) << describe(c.after);
}

constexpr Word kStarvingReaders = kReadersParked | kReadersStarving;

INSTANTIATE_TEST_SUITE_P(
    Table, FairWordAfterOperation,
    testing::Values(
        // Free.
        WordCase{"FreeTryLock", kFree, Op::TryLock, Result::Took, kWriter},
        WordCase{"FreeTryLockShared", kFree, Op::TryLockShared, Result::Took, inside(1)},
        WordCase{"FreeTryLockFor", kFree, Op::TryLockFor, Result::Took, kWriter},
        WordCase{"FreeTryLockSharedUntil", kFree, Op::TryLockSharedUntil, Result::Took, inside(1)},
        // Readers inside.
        WordCase{"ReadersTryLock", inside(3), Op::TryLock, Result::Refused, inside(3)},
        WordCase{"ReadersTryLockShared", inside(3), Op::TryLockShared, Result::Took, inside(4)},
        WordCase{"ReadersTryLockSharedFor", inside(3), Op::TryLockSharedFor, Result::Took, inside(4)},
        WordCase{"ReadersTryLockForTimesOut", inside(3), Op::TryLockFor, Result::Refused, inside(3)},
        WordCase{"ReadersTryLockUntilTimesOut", inside(3), Op::TryLockUntil, Result::Refused, inside(3)},
        WordCase{"ReaderLeaves", inside(3), Op::UnlockShared, Result::None, inside(2)},
        WordCase{"LastReaderLeaves", inside(1), Op::UnlockShared, Result::None, kFree},
        // Readers at the limit.
        WordCase{"OneBelowTheLimitTryLockShared", inside(253), Op::TryLockShared, Result::Took, inside(254)},
        WordCase{"AtTheLimitTryLockShared", inside(254), Op::TryLockShared, Result::Refused, inside(254)},
        WordCase{"AtTheLimitTryLockSharedForTimesOut", inside(254), Op::TryLockSharedFor, Result::Refused,
                 inside(254)},
        WordCase{"AtTheLimitTryLock", inside(254), Op::TryLock, Result::Refused, inside(254)},
        WordCase{"AtTheLimitReaderLeaves", inside(254), Op::UnlockShared, Result::None, inside(253)},
        // A writer inside.
        WordCase{"WriterTryLock", kWriter, Op::TryLock, Result::Refused, kWriter},
        WordCase{"WriterTryLockShared", kWriter, Op::TryLockShared, Result::Refused, kWriter},
        WordCase{"WriterTryLockForTimesOut", kWriter, Op::TryLockFor, Result::Refused, kWriter},
        WordCase{"WriterTryLockSharedForTimesOut", kWriter, Op::TryLockSharedFor, Result::Refused, kWriter},
        WordCase{"WriterTryLockSharedUntilTimesOut", kWriter, Op::TryLockSharedUntil, Result::Refused, kWriter},
        WordCase{"WriterLeaves", kWriter, Op::Unlock, Result::None, kFree},
        // Queued writers: one outside the queue may still enter a free lock
        // while the queue is open; new readers pass a queued writer until it
        // asks them to yield or closes the queue.
        WordCase{"OpenQueueTryLock", writerQueue(2), Op::TryLock, Result::Took, kWriter | writerQueue(2)},
        WordCase{"OpenQueueReadersYieldTryLock", writerQueue(1) | kReadersYield, Op::TryLock, Result::Took,
                 kWriter | writerQueue(1) | kReadersYield},
        WordCase{"ClosedQueueTryLock", writerQueue(1) | kWritersClosed, Op::TryLock, Result::Refused,
                 writerQueue(1) | kWritersClosed},
        WordCase{"ClosedQueueTryLockForTimesOutOutsideIt", inside(1) | writerQueue(1) | kWritersClosed,
                 Op::TryLockFor, Result::Refused, inside(1) | writerQueue(1) | kWritersClosed},
        WordCase{"ClosedQueueWithWritersOutsideTryLockForTimesOut",
                 inside(1) | writerQueue(1) | kWritersClosed | outsideTheQueue(6) | kOutsideGeneration,
                 Op::TryLockFor, Result::Refused,
                 inside(1) | writerQueue(1) | kWritersClosed | outsideTheQueue(6) | kOutsideGeneration},
        WordCase{"SevenOutsideTryLockForTimesOut", inside(1) | writerQueue(1) | kWritersClosed | outsideTheQueue(7),
                 Op::TryLockFor, Result::Refused, inside(1) | writerQueue(1) | kWritersClosed | outsideTheQueue(7)},
        WordCase{"FullWriterQueueTryLockForTimesOut", inside(1) | writerQueue(63) | kReadersYield,
                 Op::TryLockFor, Result::Refused, inside(1) | writerQueue(63) | kReadersYield},
        WordCase{"QueuedWriterTryLockShared", inside(1) | writerQueue(1), Op::TryLockShared, Result::Took,
                 inside(2) | writerQueue(1)},
        WordCase{"ReadersYieldTryLockShared", inside(1) | writerQueue(1) | kReadersYield, Op::TryLockShared,
                 Result::Refused, inside(1) | writerQueue(1) | kReadersYield},
        WordCase{"ReadersYieldTryLockSharedForTimesOut", inside(1) | writerQueue(1) | kReadersYield,
                 Op::TryLockSharedFor, Result::Refused, inside(1) | writerQueue(1) | kReadersYield},
        WordCase{"ClosedQueueTryLockShared", writerQueue(1) | kWritersClosed, Op::TryLockShared, Result::Refused,
                 writerQueue(1) | kWritersClosed},
        WordCase{"FullReaderQueueTryLockSharedForTimesOut", kWriter | readerQueue(63), Op::TryLockSharedFor,
                 Result::Refused, kWriter | readerQueue(63)},
        // A writer's release: starving readers get the read side all at
        // once (the queue moves inside, the phase flips); otherwise it frees
        // the lock and wakes whom that lets in.
        WordCase{"HandOverToStarvingReaders", kWriter | readerQueue(3) | kStarvingReaders, Op::Unlock,
                 Result::None, inside(3) | kReaderPhase},
        WordCase{"HandOverFlipsThePhaseBack", kWriter | readerQueue(3) | kReaderPhase | kReadersStarving,
                 Op::Unlock, Result::None, inside(3)},
        WordCase{"HandOverOfAFullQueue", kWriter | readerQueue(63) | kStarvingReaders, Op::Unlock, Result::None,
                 inside(63) | kReaderPhase},
        WordCase{"HandOverWakesNoWriter",
                 kWriter | readerQueue(2) | kStarvingReaders | writerQueue(1) | kReadersYield | kWritersParked,
                 Op::Unlock, Result::None,
                 inside(2) | kReaderPhase | writerQueue(1) | kReadersYield | kWritersParked},
        WordCase{"ReleaseWakesParkedReaders", kWriter | readerQueue(2) | kReadersParked, Op::Unlock, Result::None,
                 readerQueue(2)},
        WordCase{"ReleaseLeavesReadersAQueuedWriterHoldsBack",
                 kWriter | readerQueue(2) | kReadersParked | writerQueue(1) | kReadersYield, Op::Unlock,
                 Result::None, readerQueue(2) | kReadersParked | writerQueue(1) | kReadersYield},
        WordCase{"ReleaseWakesAParkedWriter", kWriter | writerQueue(1) | kWritersParked, Op::Unlock, Result::None,
                 writerQueue(1) | kWritersParked | kWriterWoken},
        WordCase{"ReleaseWakesNoSecondWriter", kWriter | writerQueue(2) | kWritersParked | kWriterWoken,
                 Op::Unlock, Result::None, writerQueue(2) | kWritersParked | kWriterWoken},
        WordCase{"ReleaseLeavesAnAwakeWriter", kWriter | writerQueue(1), Op::Unlock, Result::None, writerQueue(1)},
        // Readers it lets in go first; the last of them out wakes the writer.
        WordCase{"ReleaseWakesTheReadersFirst", kWriter | readerQueue(2) | kReadersParked | writerQueue(1) | kWritersParked,
                 Op::Unlock, Result::None, readerQueue(2) | writerQueue(1) | kWritersParked},
        // The last reader out wakes the parked writers through the wait
        // table alone: the word loses only the reader.
        WordCase{"LastReaderWakesAParkedWriter", inside(1) | writerQueue(1) | kReadersYield | kWritersParked,
                 Op::UnlockShared, Result::None, writerQueue(1) | kReadersYield | kWritersParked},
        WordCase{"NotTheLastReaderWakesNobody", inside(2) | writerQueue(1) | kReadersYield | kWritersParked,
                 Op::UnlockShared, Result::None, inside(1) | writerQueue(1) | kReadersYield | kWritersParked},
        WordCase{"LastReaderWakesNoSecondWriter",
                 inside(1) | writerQueue(2) | kReadersYield | kWritersParked | kWriterWoken, Op::UnlockShared,
                 Result::None, writerQueue(2) | kReadersYield | kWritersParked | kWriterWoken},
        WordCase{"LastReaderLeavesAnAwakeWriter", inside(1) | writerQueue(1) | kReadersYield, Op::UnlockShared,
                 Result::None, writerQueue(1) | kReadersYield}),
    [](const testing::TestParamInfo<WordCase>& info) { return info.param.name; });

// ---- Waiting rules, with real threads ----

constexpr auto kStaysOutFor = 100ms;  // how long a waiter is watched to stay out

// The word once everyone has gone, but for the phase a hand-over may leave.
std::string atRest(const FairSharedMutex& m) { return describe(look(m) & ~kLeftAtRest); }

bool wordShows(const FairSharedMutex& m, Word flags) {
    return eventually([&] { return has(look(m), flags); });
}

// A clock that moves only when a test moves it: a timed waiter's deadline
// ends when the test says so, however slow the machine.
struct TestClock {
    using rep = std::int64_t;
    using period = std::nano;
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<TestClock>;
    [[maybe_unused]] static constexpr bool is_steady = false;
    static time_point now() { return time_point(duration(ticks.load())); }
    static void passDeadlines() { ticks += std::chrono::nanoseconds(48h).count(); }
    static inline std::atomic<rep> ticks{0};
};

enum class Call { Lock, LockShared, TryLockUntil, TryLockSharedUntil };

bool isShared(Call call) { return call == Call::LockShared || call == Call::TryLockSharedUntil; }

std::atomic<int> entries{0};  // numbers the entries of all contenders, in order

// A thread that makes one call, says whether it got in, and gives the lock
// back when told. A thread the lock never lets in is left behind (detached)
// and fails the test, instead of being joined for ever.
class Contender {
public:
    enum class Hold { UntilLetGo, Briefly };

    Contender(FairSharedMutex& mutex, Call call, Hold hold = Hold::UntilLetGo) : state_(std::make_shared<State>()) {
        state_->release = hold == Hold::Briefly;
        std::thread([&mutex, call, state = state_] { state->run(mutex, call); }).detach();
    }
    Contender(const Contender&) = delete;
    Contender& operator=(const Contender&) = delete;
    // Lets it go without waiting: a test that needs it gone says so.
    ~Contender() { letGo(); }

    bool entered() const { return state_->entered; }
    bool enters() const { return eventually([&] { return entered(); }); }
    bool staysOut() const { return !eventually([&] { return entered(); }, kStaysOutFor); }
    bool done() const { return state_->done; }
    int order() const { return state_->order; }
    bool gaveUp() const { return state_->gaveUp; }
    // Waiting in the lock, asleep.
    bool asleep() const { return !entered() && state_->tid != 0 && sleepingInTheKernel(state_->tid); }

    // Moves the test clock past the contender's deadline and wakes its kind
    // of sleeper until it has given up.
    bool givesUpAtItsDeadline(FairSharedMutex& mutex, std::uint32_t sleepers) const {
        TestClock::passDeadlines();
        return eventually([&] {
            Access::wakeSleepers(mutex, sleepers);
            return gaveUp();
        });
    }

    void letGo() {
        std::lock_guard<std::mutex> hold(state_->mutex);
        state_->release = true;
        state_->released.notify_one();
    }
    // Lets it go and waits until it has given the lock back.
    bool finish() {
        letGo();
        return eventually([&] { return state_->done.load(); });
    }

private:
    struct State {
        std::atomic<ThreadId> tid{0};
        std::atomic<bool> entered{false}, gaveUp{false}, done{false};
        std::atomic<int> order{0};
        std::mutex mutex;
        std::condition_variable released;
        bool release = false;  // guarded by mutex

        void run(FairSharedMutex& m, Call call) {
            tid = currentThreadId();
            if (!take(m, call)) {
                gaveUp = true;
                done = true;
                return;
            }
            order = ++entries;
            entered = true;
            {
                std::unique_lock<std::mutex> hold(mutex);
                released.wait(hold, [&] { return release; });
            }
            isShared(call) ? m.unlock_shared() : m.unlock();
            done = true;
        }

        static bool take(FairSharedMutex& m, Call call) {
            const auto farAhead = TestClock::now() + 24h;
            switch (call) {
                case Call::Lock: m.lock(); return true;
                case Call::LockShared: m.lock_shared(); return true;
                case Call::TryLockUntil: return m.try_lock_until(farAhead);
                case Call::TryLockSharedUntil: return m.try_lock_shared_until(farAhead);
            }
            return false;
        }
    };
    std::shared_ptr<State> state_;
};

// Many contenders share one deadline, so that a broken lock fails a test of
// 256 threads as quickly as a test of one.
using Contenders = std::vector<std::unique_ptr<Contender>>;

Contenders start(FairSharedMutex& m, Word count, Call call, Contender::Hold hold = Contender::Hold::UntilLetGo) {
    Contenders started;
    for (Word i = 0; i < count; ++i) started.push_back(std::make_unique<Contender>(m, call, hold));
    return started;
}

bool all(const Contenders& contenders, bool (Contender::*what)() const) {
    for (const auto& c : contenders)
        if (!((*c).*what)()) return false;
    return true;
}
bool allEnter(const Contenders& contenders) { return eventually([&] { return all(contenders, &Contender::entered); }); }
bool allFinish(const Contenders& contenders) {
    for (const auto& c : contenders) c->letGo();
    return eventually([&] { return all(contenders, &Contender::done); });
}

// The mutexes live for the whole program: a thread left behind by a failed
// test may still touch its mutex.
FairSharedMutex& freshMutex() {
    static FairSharedMutex pool[32];
    static int used = 0;
    FairSharedMutex& m = pool[used++ % 32];
    Access::setWord(m, kFree);
    return m;
}

enum class Side { Read, Write };

void take(FairSharedMutex& m, Side side) { side == Side::Read ? m.lock_shared() : m.lock(); }
void giveBack(FairSharedMutex& m, Side side) { side == Side::Read ? m.unlock_shared() : m.unlock(); }

TEST(FairRules, AWriterThatHasWaitedKeepsNewReadersOut) {
    FairSharedMutex& m = freshMutex();
    m.lock_shared();
    Contender writer(m, Call::Lock);
    ASSERT_TRUE(wordShows(m, kReadersYield)) << describe(look(m));
    if (m.try_lock_shared()) {  // a try never waits, so the hold above cannot block it
        ADD_FAILURE() << "a new reader passed a writer that asked readers to yield";
        m.unlock_shared();
    }
    Contender reader(m, Call::LockShared);
    ASSERT_TRUE(eventually([&] { return queuedReaders(look(m)) == 1; })) << describe(look(m));

    m.unlock_shared();
    ASSERT_TRUE(writer.enters());
    EXPECT_FALSE(reader.entered());
    writer.letGo();
    ASSERT_TRUE(reader.enters());
    EXPECT_LT(writer.order(), reader.order()) << "the reader got in before the writer that had waited";
    ASSERT_TRUE(reader.finish() && writer.finish());
    EXPECT_EQ(atRest(m), "free");
}

TEST(FairRules, StarvingQueuedReadersEnterBeforeTheNextWriter) {
    FairSharedMutex& m = freshMutex();
    m.lock();
    Contenders readers = start(m, 3, Call::LockShared);
    ASSERT_TRUE(eventually([&] { return queuedReaders(look(m)) == 3 && has(look(m), kReadersStarving); }))
        << describe(look(m));
    Contender writer(m, Call::Lock);
    ASSERT_TRUE(eventually([&] { return queuedWriters(look(m)) == 1; })) << describe(look(m));

    const Word before = look(m);
    m.unlock();
    const Word after = look(m);
    EXPECT_EQ(readersInside(after), 3u) << "the release did not hand the read side over: " << describe(after);
    EXPECT_EQ(queuedReaders(after), 0u) << describe(after);
    EXPECT_FALSE(has(after, kReadersParked) || has(after, kReadersStarving)) << describe(after);
    EXPECT_NE(after & kReaderPhase, before & kReaderPhase) << "the phase did not flip";
    EXPECT_TRUE(allEnter(readers));
    EXPECT_TRUE(writer.staysOut());

    for (auto& r : readers) r->letGo();
    ASSERT_TRUE(writer.enters());
    for (auto& r : readers) EXPECT_LT(r->order(), writer.order());
    ASSERT_TRUE(writer.finish() && allFinish(readers));
    readers.clear();
    EXPECT_EQ(atRest(m), "free");
}

TEST(FairRules, AWriterOutOfPatienceClosesTheQueueToArrivingWriters) {
    FairSharedMutex& m = freshMutex();
    m.lock_shared();
    Contender first(m, Call::Lock);
    ASSERT_TRUE(wordShows(m, kWritersClosed)) << describe(look(m));
    Contender arriving(m, Call::Lock);
    ASSERT_TRUE(eventually([&] { return arriving.asleep(); })) << "an arriving writer should sleep outside";
    EXPECT_EQ(queuedWriters(look(m)), 1u) << "joined a closed queue: " << describe(look(m));

    m.unlock_shared();
    ASSERT_TRUE(first.enters());
    EXPECT_TRUE(arriving.staysOut());
    first.letGo();
    ASSERT_TRUE(arriving.enters()) << "the queue opened without waking whoever waited outside";
    EXPECT_LT(first.order(), arriving.order());
    ASSERT_TRUE(arriving.finish() && first.finish());
    EXPECT_EQ(atRest(m), "free");
}

// A writer's release wakes the parked writer and marks it woken; the holder
// takes the lock again before the woken one runs, so it finds the lock held
// and sleeps again. Going to sleep, it spends the mark: else the next
// release would take it for awake and not wake it.
TEST(FairRules, AWokenWriterThatSleepsAgainIsWokenByTheNextRelease) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        FairSharedMutex& m = freshMutex();
        m.lock();
        Contender writer(m, Call::Lock, Contender::Hold::Briefly);
        ASSERT_TRUE(eventually([&] { return writer.asleep() && has(look(m), kWritersParked | kWritersClosed); }))
            << describe(look(m));
        Access::clearFlags(m, kWritersClosed);  // it closed the queue once, and will not again: let the holder back in
        m.unlock();
        m.lock();  // before the woken writer runs, unless it was quicker
        if (writer.entered()) {
            m.unlock();
            ASSERT_TRUE(eventually([&] { return writer.done(); }));
            continue;
        }
        ASSERT_TRUE(eventually([&] { return writer.asleep(); })) << describe(look(m));
        m.unlock();
        EXPECT_TRUE(eventually([&] { return writer.done(); })) << "not woken again: " << describe(look(m));
        EXPECT_EQ(atRest(m), "free");
        return;
    }
    GTEST_SKIP() << "the woken writer got in before the holder every time";
}

TEST(FairRules, ATimedOutWriterLetsInTheReadersItHeldBack) {
    FairSharedMutex& m = freshMutex();
    m.lock_shared();
    Contender timed(m, Call::TryLockUntil);
    ASSERT_TRUE(wordShows(m, kReadersYield)) << describe(look(m));
    Contender reader(m, Call::LockShared);
    ASSERT_TRUE(eventually([&] { return queuedReaders(look(m)) == 1 && reader.asleep(); })) << describe(look(m));

    ASSERT_TRUE(timed.givesUpAtItsDeadline(m, kQueuedWriterSleepers));
    ASSERT_TRUE(reader.enters()) << "still held back by a writer that has gone: " << describe(look(m));
    EXPECT_EQ(describe(look(m)), describe(inside(2)));
    ASSERT_TRUE(reader.finish());
    m.unlock_shared();
    EXPECT_EQ(atRest(m), "free");
}

TEST(FairRules, ATimedOutWriterOpensTheQueueItClosed) {
    FairSharedMutex& m = freshMutex();
    m.lock_shared();
    Contender timed(m, Call::TryLockUntil);
    ASSERT_TRUE(wordShows(m, kWritersClosed)) << describe(look(m));
    Contender arriving(m, Call::Lock);
    ASSERT_TRUE(eventually([&] { return arriving.asleep(); }));

    ASSERT_TRUE(timed.givesUpAtItsDeadline(m, kQueuedWriterSleepers));
    ASSERT_TRUE(eventually([&] { return queuedWriters(look(m)) == 1; }))
        << "the writer outside did not join the opened queue: " << describe(look(m));
    m.unlock_shared();
    ASSERT_TRUE(arriving.enters());
    ASSERT_TRUE(arriving.finish());
    EXPECT_EQ(atRest(m), "free");
}

// The writer that empties a closed queue opens it and, in the same swap,
// moves the writer that waited outside into it, before that one has run:
// so a writer that queues now and closes the queue again cannot shut it out.
TEST(FairRules, AWriterOutsideAClosedQueueIsInItBeforeItCanCloseAgain) {
    FairSharedMutex& m = freshMutex();
    m.lock_shared();
    Contender first(m, Call::Lock);
    ASSERT_TRUE(wordShows(m, kWritersClosed)) << describe(look(m));
    Contender outside(m, Call::Lock, Contender::Hold::Briefly);
    ASSERT_TRUE(eventually([&] { return writersOutside(look(m)) == 1 && outside.asleep(); })) << describe(look(m));
    const Word generation = look(m) & kOutsideGeneration;

    OpeningsHeld held;
    m.unlock_shared();  // the first writer enters, opens the queue, and is held before it wakes anyone
    ASSERT_TRUE(eventually([&] { return openingsHeld == 1; })) << describe(look(m));
    const Word opened = look(m);
    EXPECT_FALSE(has(opened, kWritersClosed)) << describe(opened);
    ASSERT_EQ(queuedWriters(opened), 1u) << "the writer outside is not in the queue that opened: " << describe(opened);
    EXPECT_EQ(writersOutside(opened), 0u) << describe(opened);
    ASSERT_NE(opened & kOutsideGeneration, generation) << "it cannot tell it is in: " << describe(opened);

    // A writer that queues now runs out of patience and closes the queue
    // again, and one more arrives after that.
    Contender next(m, Call::Lock, Contender::Hold::Briefly);
    ASSERT_TRUE(eventually([&] { return has(look(m), kWritersClosed) && queuedWriters(look(m)) == 2; }))
        << describe(look(m));
    Contender late(m, Call::Lock, Contender::Hold::Briefly);
    ASSERT_TRUE(eventually([&] { return writersOutside(look(m)) == 1 && late.asleep(); })) << describe(look(m));

    held.release();
    ASSERT_TRUE(first.enters());
    first.letGo();
    ASSERT_TRUE(eventually([&] { return outside.done() && next.done() && late.done(); })) << describe(look(m));
    EXPECT_LT(outside.order(), late.order()) << "the writer that waited outside was shut out again";
    EXPECT_LT(next.order(), late.order());
    ASSERT_TRUE(first.finish());
    EXPECT_EQ(atRest(m), "free");
}

// A timed writer outside a closed queue that times out takes itself out of
// the count: the word is as before the call.
TEST(FairRules, ATimedOutWriterOutsideTheQueueLeavesTheWordAsItWas) {
    FairSharedMutex& m = freshMutex();
    m.lock_shared();
    Contender first(m, Call::Lock);
    ASSERT_TRUE(eventually([&] { return has(look(m), kWritersClosed | kWritersParked) && first.asleep(); }))
        << describe(look(m));
    const Word before = look(m);
    Contender timed(m, Call::TryLockUntil);
    ASSERT_TRUE(eventually([&] { return writersOutside(look(m)) == 1 && timed.asleep(); })) << describe(look(m));

    ASSERT_TRUE(timed.givesUpAtItsDeadline(m, kClosedOutSleepers));
    EXPECT_EQ(describe(look(m)), describe(before));
    m.unlock_shared();
    ASSERT_TRUE(first.enters());
    ASSERT_TRUE(first.finish());
    EXPECT_EQ(atRest(m), "free");
}

TEST(FairRules, ATimedOutReaderLeavesTheQueueAsItWas) {
    FairSharedMutex& m = freshMutex();
    m.lock();
    Contender reader(m, Call::LockShared);
    ASSERT_TRUE(eventually([&] { return queuedReaders(look(m)) == 1; }));
    Contender timed(m, Call::TryLockSharedUntil);
    ASSERT_TRUE(eventually([&] { return queuedReaders(look(m)) == 2; }));

    ASSERT_TRUE(timed.givesUpAtItsDeadline(m, kQueuedReaderSleepers));
    EXPECT_EQ(queuedReaders(look(m)), 1u) << describe(look(m));
    m.unlock();
    ASSERT_TRUE(reader.enters());
    EXPECT_EQ(readersInside(look(m)), 1u) << "a reader that gave up was let in: " << describe(look(m));
    ASSERT_TRUE(reader.finish());
    EXPECT_EQ(atRest(m), "free");
}

// A writer outside a closed queue takes its last look at the word after it
// has counted itself a sleeper: the queue may open while it is on its way to
// sleep, before it is counted, and then whoever opened it woke nobody. Held
// on that way until the queue has opened and the lock is free, it must see
// so at its last look and enter instead of sleeping for ever.
TEST(FairRules, AWriterOutsideAQueueThatOpensJustBeforeItSleepsEntersAnyway) {
    FairSharedMutex& m = freshMutex();
    m.lock_shared();
    Contender first(m, Call::Lock);
    ASSERT_TRUE(wordShows(m, kWritersClosed)) << describe(look(m));
    Gate gate(Hook::ClosedOutSleep);
    Contender arriving(m, Call::Lock);
    ASSERT_TRUE(gate.holdsAThread()) << "no writer went to sleep outside the closed queue: " << describe(look(m));

    m.unlock_shared();
    ASSERT_TRUE(first.enters());
    ASSERT_TRUE(first.finish());
    // The opening moved the writer outside into the queue (the generation
    // flipped, from 0 on this fresh lock), and found nobody asleep to wake.
    ASSERT_EQ(atRest(m), describe(writerQueue(1) | kOutsideGeneration)) << "the queue did not open";
    gate.letGo();
    ASSERT_TRUE(arriving.enters()) << "asleep outside a queue that had opened: " << describe(look(m));
    ASSERT_TRUE(arriving.finish());
    EXPECT_EQ(atRest(m), "free");
}

// A queued reader out of patience raises the starving flag only while it is
// still queued. A hand-over may let it in between its look at the word and
// its swap; a flag raised then would outlive the queue it speaks for, and
// the next readers to queue would be handed the lock before their own
// patience ends. Held on its way to the swap while another starving reader
// gets both of them the read side, let go it must find itself inside and
// leave the flag down.
TEST(FairRules, AReaderLetInOnItsWayToRaiseStarvingLeavesTheFlagDown) {
    FairSharedMutex& m = freshMutex();
    m.lock();
    Gate gate(Hook::Starving);
    Contender held(m, Call::LockShared);
    ASSERT_TRUE(gate.holdsAThread()) << "no queued reader ran out of patience: " << describe(look(m));
    Contender other(m, Call::LockShared);  // sits out until entitled, then queues and runs out of patience too
    ASSERT_TRUE(eventually([&] { return queuedReaders(look(m)) == 2 && has(look(m), kReadersStarving); }))
        << describe(look(m));

    m.unlock();
    ASSERT_EQ(describe(look(m) & ~kReaderPhase), describe(inside(2))) << "the release did not hand over";
    gate.letGo();
    ASSERT_TRUE(held.enters() && other.enters());
    EXPECT_EQ(describe(look(m) & ~kReaderPhase), describe(inside(2)))
        << "a reader already inside raised the starving flag";
    ASSERT_TRUE(held.finish() && other.finish());
    EXPECT_EQ(atRest(m), "free");
}

// No lost wake-up: the waiters are asleep, past their patience (so with no
// time-out of their own), when the holder lets go; each must be woken.
constexpr auto kPastThePatience = 100ms;  // the patience is about 100 us

struct ParkCase {
    const char* name;
    Side holder;
    std::vector<Call> waiters;  // started in this order
    Word parkedFlags;           // what the word shows once they sleep
    bool clearStarving;         // so that the release frees the lock instead of handing it over
};

void PrintTo(const ParkCase& c, std::ostream* out) { *out << c.name; }

class FairParkedWaiters : public testing::TestWithParam<ParkCase> {};

TEST_P(FairParkedWaiters, AreWokenByTheRelease) {
    const ParkCase& c = GetParam();
    FairSharedMutex& m = freshMutex();
    take(m, c.holder);
    Contenders waiters;
    for (Call call : c.waiters) {
        waiters.push_back(std::make_unique<Contender>(m, call, Contender::Hold::Briefly));
        // One at a time, so the queues form in the order given.
        ASSERT_TRUE(eventually([&] { return waiters.back()->asleep(); }));
    }
    std::this_thread::sleep_for(kPastThePatience);
    ASSERT_TRUE(eventually([&] { return has(look(m), c.parkedFlags) && all(waiters, &Contender::asleep); }))
        << describe(look(m));
    if (c.clearStarving) Access::clearFlags(m, kReadersStarving);

    giveBack(m, c.holder);
    EXPECT_TRUE(allFinish(waiters)) << "a parked waiter was never woken: " << describe(look(m));
    waiters.clear();
    EXPECT_EQ(atRest(m), "free");
}

INSTANTIATE_TEST_SUITE_P(
    Table, FairParkedWaiters,
    testing::Values(
        ParkCase{"ReaderBehindAWriterGetsTheHandOver", Side::Write, {Call::LockShared}, kStarvingReaders, false},
        ParkCase{"ReaderBehindAWriter", Side::Write, {Call::LockShared}, kStarvingReaders, true},
        ParkCase{"WriterBehindReaders", Side::Read, {Call::Lock}, kWritersParked | kWritersClosed | kReadersYield,
                 false},
        // Asleep, it asks readers to yield even though it queued behind a writer.
        ParkCase{"WriterBehindAWriter", Side::Write, {Call::Lock}, kWritersParked | kWritersClosed | kReadersYield,
                 false},
        ParkCase{"TwoWritersBehindReaders", Side::Read, {Call::Lock, Call::Lock},
                 kWritersParked | kWritersClosed, false},
        ParkCase{"ReadersAndAWriterBehindAWriter", Side::Write, {Call::LockShared, Call::LockShared, Call::Lock},
                 kStarvingReaders | kWritersParked | kWritersClosed, false},
        ParkCase{"ReaderBehindAWriterBehindReaders", Side::Read, {Call::Lock, Call::LockShared},
                 kStarvingReaders | kWritersParked | kWritersClosed | kReadersYield, false}),
    [](const testing::TestParamInfo<ParkCase>& info) { return std::string(info.param.name); });

// ---- The word's invariants ----

// Each invariant, broken once: a flag of queued writers with none queued,
// writers outside an open queue, the generation with no writer queued or
// outside, a flag of queued readers with none queued, a woken writer not
// parked.
struct BrokenWord {
    const char* name;
    Word word;
};
const BrokenWord kBrokenWords[] = {
    {"readers yield, no writer queued", inside(1) | kReadersYield},
    {"closed, no writer queued", inside(1) | kWritersClosed},
    {"writers parked, no writer queued", kWriter | kWritersParked},
    {"writer woken, no writer queued", kWriter | kWritersParked | kWriterWoken},
    {"writers outside an open queue", inside(1) | writerQueue(1) | outsideTheQueue(1)},
    {"the generation, no writer queued or outside", inside(1) | kOutsideGeneration},
    {"readers parked, no reader queued", kWriter | kReadersParked},
    {"readers starving, no reader queued", kWriter | kReadersStarving},
    {"woken, not parked", kWriter | writerQueue(1) | kWriterWoken},
};

TEST(FairInvariants, EachBrokenOneIsFound) {
    for (const BrokenWord& broken : kBrokenWords)
        EXPECT_FALSE(field::keepsInvariants(broken.word)) << broken.name << ": " << describe(broken.word);
}

// The sanitizer builds of the test command define SPIN_RWLOCK_CHECK_INVARIANTS:
// there the lock checks every word it computes, and a word that breaks an
// invariant (set here behind the lock's back; no operation makes one) stops
// the program at the next change the lock makes of it.
TEST(FairInvariants, ABuildThatChecksThemStopsAtTheNextChangeOfABrokenWord) {
#ifdef SPIN_RWLOCK_CHECK_INVARIANTS
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            FairSharedMutex mutex;
            Access::setWord(mutex, inside(2) | kReadersYield);
            mutex.unlock_shared();
        },
        "broken invariant: FairSharedMutex's word keeps its invariants");
#else
    GTEST_SKIP() << "this build does not define SPIN_RWLOCK_CHECK_INVARIANTS";
#endif
}

// ---- The fast paths after any history ----
// A hand-over flips the reader phase and an opening of the writer queue the
// outside generation; each means something only to the waiters that read
// it. Once they have gone, the word at rest is free, or keeps the phase
// alone until the next writer enters, so that a write pair is one swap in
// and one out again, as on a fresh lock.

// Writer A holds the lock until a queued reader starves, then hands it the
// read side.
void handOver(FairSharedMutex& m) {
    const Word phase = look(m) & kReaderPhase;
    m.lock();
    Contender reader(m, Call::LockShared);
    ASSERT_TRUE(eventually([&] { return queuedReaders(look(m)) == 1 && has(look(m), kReadersStarving); }))
        << describe(look(m));
    m.unlock();
    ASSERT_TRUE(reader.enters());
    ASSERT_NE(look(m) & kReaderPhase, phase) << "no hand-over: " << describe(look(m));
    ASSERT_TRUE(reader.finish());
}

// A queued writer closes the queue behind readers; one more waits outside
// it, and the opening moves it in.
void openTheQueue(FairSharedMutex& m) {
    const Word generation = look(m) & kOutsideGeneration;
    m.lock_shared();
    Contender first(m, Call::Lock);
    ASSERT_TRUE(wordShows(m, kWritersClosed)) << describe(look(m));
    Contender outside(m, Call::Lock);
    ASSERT_TRUE(eventually([&] { return writersOutside(look(m)) == 1 && outside.asleep(); })) << describe(look(m));
    m.unlock_shared();
    ASSERT_TRUE(first.enters());
    ASSERT_NE(look(m) & kOutsideGeneration, generation) << "no opening: " << describe(look(m));
    ASSERT_TRUE(first.finish() && outside.enters() && outside.finish());
}

// The same opening made by a timed writer that gives up in the closed queue.
void openTheQueueGivingUp(FairSharedMutex& m) {
    const Word generation = look(m) & kOutsideGeneration;
    m.lock_shared();
    Contender timed(m, Call::TryLockUntil);
    ASSERT_TRUE(wordShows(m, kWritersClosed)) << describe(look(m));
    Contender outside(m, Call::Lock);
    ASSERT_TRUE(eventually([&] { return writersOutside(look(m)) == 1 && outside.asleep(); })) << describe(look(m));
    ASSERT_TRUE(timed.givesUpAtItsDeadline(m, kQueuedWriterSleepers));
    ASSERT_NE(look(m) & kOutsideGeneration, generation) << "no opening: " << describe(look(m));
    m.unlock_shared();
    ASSERT_TRUE(outside.enters() && outside.finish());
}

// A hand-over, then readers that queue behind the next writer and give up:
// that writer is left alone inside.
void handOverThenReadersGiveUp(FairSharedMutex& m) {
    handOver(m);
    m.lock();
    Contender timed(m, Call::TryLockSharedUntil);
    ASSERT_TRUE(eventually([&] { return queuedReaders(look(m)) == 1; })) << describe(look(m));
    ASSERT_TRUE(timed.givesUpAtItsDeadline(m, kQueuedReaderSleepers));
    m.unlock();
}

struct HistoryCase {
    const char* name;
    std::function<void(FairSharedMutex&)> make;
};

void PrintTo(const HistoryCase& c, std::ostream* out) { *out << c.name; }

class FairFastPaths : public testing::TestWithParam<HistoryCase> {};

TEST_P(FairFastPaths, HoldAfterTheHistory) {
    FairSharedMutex& m = freshMutex();
    GetParam().make(m);
    if (HasFatalFailure()) return;
    const Word rest = look(m);
    EXPECT_TRUE(rest == kFree || rest == kReaderPhase) << "at rest: " << describe(rest);

    m.lock();
    EXPECT_EQ(describe(look(m)), describe(kWriter)) << "a writer alone inside, after " << describe(rest);
    m.unlock();
    EXPECT_EQ(describe(look(m)), "free");
    constexpr long kPairs = 1000;
    const long slowBefore = slowWriterReleases.load();
    for (long i = 0; i < kPairs; ++i) {
        m.lock();
        m.unlock();
    }
    EXPECT_EQ(slowWriterReleases.load() - slowBefore, 0) << "of " << kPairs << " releases took the slow path";
    EXPECT_EQ(describe(look(m)), "free");
}

INSTANTIATE_TEST_SUITE_P(Table, FairFastPaths,
                         testing::Values(HistoryCase{"Fresh", [](FairSharedMutex&) {}},
                                         HistoryCase{"AfterAHandOver", handOver},
                                         HistoryCase{"AfterAnOpening", openTheQueue},
                                         HistoryCase{"AfterAnOpeningByAGivingUpWriter", openTheQueueGivingUp},
                                         HistoryCase{"AfterAHandOverAndAnOpening",
                                                     [](FairSharedMutex& m) {
                                                         handOver(m);
                                                         openTheQueue(m);
                                                     }},
                                         HistoryCase{"AfterAHandOverThenReadersThatGaveUp",
                                                     handOverThenReadersGiveUp}),
                         [](const testing::TestParamInfo<HistoryCase>& info) { return std::string(info.param.name); });

// ---- Every count at its limit ----

TEST(FairLimits, OneThreadTakesTheReadSideUpTo254Times) {
    FairSharedMutex& m = freshMutex();
    for (Word i = 0; i < kMaxReaders; ++i) m.lock_shared();
    EXPECT_EQ(describe(look(m)), describe(inside(254)));
    EXPECT_FALSE(m.try_lock_shared());
    EXPECT_FALSE(m.try_lock());

    Contender extra(m, Call::LockShared);
    EXPECT_TRUE(extra.staysOut());
    EXPECT_EQ(describe(look(m)), describe(inside(254))) << "waited in the queue, or carried into the writer";
    m.unlock_shared();
    ASSERT_TRUE(extra.enters());
    EXPECT_EQ(describe(look(m)), describe(inside(254)));
    ASSERT_TRUE(extra.finish());
    for (Word i = 1; i < kMaxReaders; ++i) m.unlock_shared();
    EXPECT_EQ(atRest(m), "free");
}

TEST(FairLimits, QueuedReadersStopAt63) {
    FairSharedMutex& m = freshMutex();
    m.lock();
    const Word phase = look(m) & kReaderPhase;
    Contenders readers = start(m, kMaxQueuedReaders, Call::LockShared);
    ASSERT_TRUE(eventually([&] { return queuedReaders(look(m)) == 63; })) << describe(look(m));

    auto extra = std::make_unique<Contender>(m, Call::LockShared);
    EXPECT_TRUE(extra->staysOut());
    const Word full = look(m);
    EXPECT_TRUE(writerInside(full) && queuedReaders(full) == 63) << describe(full);
    EXPECT_EQ(full & kReaderPhase, phase) << "the queue carried into the phase: " << describe(full);

    m.unlock();
    readers.push_back(std::move(extra));
    EXPECT_TRUE(allEnter(readers));
    EXPECT_EQ(readersInside(look(m)), 64u) << describe(look(m));
    EXPECT_EQ(queuedReaders(look(m)), 0u) << describe(look(m));
    ASSERT_TRUE(allFinish(readers));
    readers.clear();
    EXPECT_EQ(atRest(m), "free");
}

TEST(FairLimits, QueuedWritersStopAt63) {
    FairSharedMutex& m = freshMutex();
    m.lock_shared();
    // The first writer closes the queue a patience after it joined, long
    // before 63 threads have started on a small machine; the test opens it
    // again (moving in whoever waits outside), as if all of them had arrived
    // within the patience. Each writer closes it once at most, so it stays
    // open once all of them are past their patience.
    auto openTheQueue = [&] { Access::openWriterQueue(m); };
    Contenders writers = start(m, kMaxQueuedWriters, Call::Lock, Contender::Hold::Briefly);
    ASSERT_TRUE(eventually([&] {
        openTheQueue();
        return queuedWriters(look(m)) == 63;
    })) << describe(look(m));
    std::this_thread::sleep_for(kPastThePatience);
    openTheQueue();

    auto extra = std::make_unique<Contender>(m, Call::Lock, Contender::Hold::Briefly);
    EXPECT_FALSE(eventually(
        [&] {
            openTheQueue();
            return extra->entered() || queuedWriters(look(m)) != 63;
        },
        kStaysOutFor))
        << describe(look(m));
    const Word full = look(m);
    EXPECT_EQ(readersInside(full), 1u) << describe(full);
    EXPECT_EQ(queuedWriters(full), 63u) << "the count carried into the field above it: " << describe(full);
    EXPECT_EQ(writersOutside(full), 0u) << describe(full);

    m.unlock_shared();
    writers.push_back(std::move(extra));
    EXPECT_TRUE(allFinish(writers)) << describe(look(m)) << "; asleep in the queue "
                                    << Access::sleepers(m, field::kQueuedWriterSleepers) << ", outside it "
                                    << Access::sleepers(m, field::kClosedOutSleepers);
    writers.clear();
    EXPECT_EQ(atRest(m), "free");
}

// A queued writer out of patience has closed the queue; 7 writers wait
// outside it, and an eighth sleeps without being counted, until the opening
// has moved the seven into the queue and woken it.
TEST(FairLimits, WritersOutsideStopAt7) {
    FairSharedMutex& m = freshMutex();
    m.lock_shared();
    Contender closing(m, Call::Lock, Contender::Hold::Briefly);
    ASSERT_TRUE(wordShows(m, kWritersClosed)) << describe(look(m));
    const Word generation = look(m) & kOutsideGeneration;
    Contenders outside = start(m, kMaxWritersOutside, Call::Lock, Contender::Hold::Briefly);
    ASSERT_TRUE(eventually([&] { return writersOutside(look(m)) == 7 && all(outside, &Contender::asleep); }))
        << describe(look(m));

    auto extra = std::make_unique<Contender>(m, Call::Lock, Contender::Hold::Briefly);
    EXPECT_TRUE(extra->staysOut());
    EXPECT_TRUE(eventually([&] { return extra->asleep(); })) << "it should sleep, not spin";
    const Word full = look(m);
    EXPECT_EQ(writersOutside(full), 7u) << describe(full);
    EXPECT_EQ(full & kOutsideGeneration, generation) << "the count carried into the generation: " << describe(full);
    EXPECT_EQ(queuedWriters(full), 1u) << describe(full);

    m.unlock_shared();
    ASSERT_TRUE(closing.enters());
    outside.push_back(std::move(extra));
    EXPECT_TRUE(allFinish(outside)) << describe(look(m));
    EXPECT_TRUE(eventually([&] { return closing.done(); }));
    outside.clear();
    EXPECT_EQ(atRest(m), "free");
}

}  // namespace
