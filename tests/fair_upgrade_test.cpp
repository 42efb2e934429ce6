// FairSharedMutex's upgrade hold and its conversions: the word before and
// after each call on one thread (what a try leaves when it fails, what a
// downgrade hands on), what each one waits for and whom it keeps out with
// real threads, and the timed conversions at their deadlines. Every wait is
// bounded, so a broken lock fails here instead of hanging the run.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>

#include "fair_test_access.h"

using spin_rwlock::FairSharedMutex;

namespace {

using namespace std::chrono_literals;
using namespace fair_word;
using Access = spin_rwlock::FairSharedMutexTestAccess;
using field::kReaderPhase, field::kReadersParked, field::kReadersStarving, field::kReadersYield;
using field::kWritersClosed, field::kWritersParked, field::kWriterWoken;

Word look(const FairSharedMutex& mutex) { return Access::word(mutex); }

const auto kBriefly = 1ms;  // a timed call that is meant to time out

// ---- The word before and after each call, on one thread ----
// Words with queued or parked waiters stand for waiters that are not there;
// the call must treat them as it would real ones.

enum class Op {
    TryLockUpgrade,
    TryLockUpgradeFor,  // 1 ms
    TryLockUpgradeUntil,  // system clock, 1 ms ahead
    UnlockUpgrade,
    UnlockUpgradeAndLock,
    TryUnlockUpgradeAndLock,
    TryUnlockUpgradeAndLockFor,
    TryUnlockUpgradeAndLockUntil,
    UnlockAndLockUpgrade,
    UnlockAndLockShared,
    UnlockUpgradeAndLockShared,
    TryUnlockSharedAndLockUpgrade,
    TryUnlockSharedAndLockUpgradeFor,
    TryUnlockSharedAndLockUpgradeUntil,
    TryUnlockSharedAndLock,
    TryUnlockSharedAndLockFor,
    TryUnlockSharedAndLockUntil,
};

enum class Result { Took, Refused, None };

Result apply(Op op, FairSharedMutex& m) {
    auto taken = [](bool took) { return took ? Result::Took : Result::Refused; };
    const auto later = std::chrono::system_clock::now() + kBriefly;
    switch (op) {
        case Op::TryLockUpgrade: return taken(m.try_lock_upgrade());
        case Op::TryLockUpgradeFor: return taken(m.try_lock_upgrade_for(kBriefly));
        case Op::TryLockUpgradeUntil: return taken(m.try_lock_upgrade_until(later));
        case Op::UnlockUpgrade: m.unlock_upgrade(); return Result::None;
        case Op::UnlockUpgradeAndLock: m.unlock_upgrade_and_lock(); return Result::None;
        case Op::TryUnlockUpgradeAndLock: return taken(m.try_unlock_upgrade_and_lock());
        case Op::TryUnlockUpgradeAndLockFor: return taken(m.try_unlock_upgrade_and_lock_for(kBriefly));
        case Op::TryUnlockUpgradeAndLockUntil: return taken(m.try_unlock_upgrade_and_lock_until(later));
        case Op::UnlockAndLockUpgrade: m.unlock_and_lock_upgrade(); return Result::None;
        case Op::UnlockAndLockShared: m.unlock_and_lock_shared(); return Result::None;
        case Op::UnlockUpgradeAndLockShared: m.unlock_upgrade_and_lock_shared(); return Result::None;
        case Op::TryUnlockSharedAndLockUpgrade: return taken(m.try_unlock_shared_and_lock_upgrade());
        case Op::TryUnlockSharedAndLockUpgradeFor: return taken(m.try_unlock_shared_and_lock_upgrade_for(kBriefly));
        case Op::TryUnlockSharedAndLockUpgradeUntil: return taken(m.try_unlock_shared_and_lock_upgrade_until(later));
        case Op::TryUnlockSharedAndLock: return taken(m.try_unlock_shared_and_lock());
        case Op::TryUnlockSharedAndLockFor: return taken(m.try_unlock_shared_and_lock_for(kBriefly));
        case Op::TryUnlockSharedAndLockUntil: return taken(m.try_unlock_shared_and_lock_until(later));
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

class FairUpgradeWord : public testing::TestWithParam<WordCase> {};

TEST_P(FairUpgradeWord, GivesTheResultAndLeavesTheWord) {
    const WordCase& c = GetParam();
    FairSharedMutex mutex;
    Access::setWord(mutex, c.before);
    EXPECT_EQ(apply(c.op, mutex), c.result) << "on " << describe(c.before);
    EXPECT_EQ(describe(look(mutex)), describe(c.after)) << "on " << describe(c.before);
}

TEST_P(FairUpgradeWord, StartsAndEndsWithWordsThatKeepTheInvariants) {
    const WordCase& c = GetParam();
    EXPECT_TRUE(field::keepsInvariants(c.before)) << describe(c.before);
    EXPECT_TRUE(field::keepsInvariants(c.after)) << describe(c.after);
}

constexpr Word kStarvingReaders = kReadersParked | kReadersStarving;
constexpr Word kParkedWriter = writerQueue(1) | kWritersParked;

INSTANTIATE_TEST_SUITE_P(
    Table, FairUpgradeWord,
    testing::Values(
        // Taking the hold: beside readers, not beside a writer, another
        // hold or a closed queue.
        WordCase{"FreeTryLockUpgrade", kFree, Op::TryLockUpgrade, Result::Took, kUpgrade},
        WordCase{"ReadersTryLockUpgrade", inside(3), Op::TryLockUpgrade, Result::Took, inside(3) | kUpgrade},
        WordCase{"ReadersYieldTryLockUpgrade", inside(1) | writerQueue(1) | kReadersYield, Op::TryLockUpgrade,
                 Result::Took, inside(1) | writerQueue(1) | kReadersYield | kUpgrade},
        WordCase{"ReadersTryLockUpgradeFor", inside(2), Op::TryLockUpgradeFor, Result::Took, inside(2) | kUpgrade},
        WordCase{"WriterTryLockUpgrade", kWriter, Op::TryLockUpgrade, Result::Refused, kWriter},
        WordCase{"WriterTryLockUpgradeForTimesOut", kWriter, Op::TryLockUpgradeFor, Result::Refused, kWriter},
        WordCase{"HeldTryLockUpgrade", inside(1) | kUpgrade, Op::TryLockUpgrade, Result::Refused,
                 inside(1) | kUpgrade},
        WordCase{"HeldTryLockUpgradeUntilTimesOut", kUpgrade, Op::TryLockUpgradeUntil, Result::Refused, kUpgrade},
        WordCase{"ClosedQueueTryLockUpgrade", inside(1) | writerQueue(1) | kWritersClosed, Op::TryLockUpgrade,
                 Result::Refused, inside(1) | writerQueue(1) | kWritersClosed},
        WordCase{"ClosedQueueTryLockUpgradeForTimesOutOutsideIt", inside(1) | writerQueue(1) | kWritersClosed,
                 Op::TryLockUpgradeFor, Result::Refused, inside(1) | writerQueue(1) | kWritersClosed},
        // Readers and a writer beside the hold.
        WordCase{"HeldTryLockShared", inside(1) | kUpgrade, Op::TryUnlockSharedAndLockUpgrade, Result::Refused,
                 inside(1) | kUpgrade},
        // Freeing it wakes the parked queued writers, readers or not.
        WordCase{"UnlockUpgrade", inside(2) | kUpgrade, Op::UnlockUpgrade, Result::None, inside(2)},
        WordCase{"UnlockUpgradeWakesAParkedWriter", kUpgrade | kParkedWriter | kReadersYield, Op::UnlockUpgrade,
                 Result::None, kParkedWriter | kReadersYield | kWriterWoken},
        WordCase{"UnlockUpgradeWakesAParkedUpgraderBesideReaders", inside(2) | kUpgrade | kParkedWriter,
                 Op::UnlockUpgrade, Result::None, inside(2) | kParkedWriter | kWriterWoken},
        WordCase{"UnlockUpgradeWakesNoSecondTime", kUpgrade | kParkedWriter | kWriterWoken, Op::UnlockUpgrade,
                 Result::None, kParkedWriter | kWriterWoken},
        // The hold to the writer: at once with nobody inside, whatever is
        // queued; a try with readers inside fails and leaves the word.
        WordCase{"UnlockUpgradeAndLock", kUpgrade, Op::UnlockUpgradeAndLock, Result::None, kWriter},
        WordCase{"UnlockUpgradeAndLockPastAClosedQueue", kUpgrade | writerQueue(2) | kWritersClosed | kWritersParked,
                 Op::UnlockUpgradeAndLock, Result::None, kWriter | writerQueue(2) | kWritersClosed | kWritersParked},
        WordCase{"TryUnlockUpgradeAndLock", kUpgrade | writerQueue(1) | kReadersYield, Op::TryUnlockUpgradeAndLock,
                 Result::Took, kWriter | writerQueue(1) | kReadersYield},
        WordCase{"ReadersTryUnlockUpgradeAndLock", inside(1) | kUpgrade, Op::TryUnlockUpgradeAndLock,
                 Result::Refused, inside(1) | kUpgrade},
        WordCase{"ReadersTryUnlockUpgradeAndLockForTimesOut", inside(2) | kUpgrade, Op::TryUnlockUpgradeAndLockFor,
                 Result::Refused, inside(2) | kUpgrade},
        // (The queue closed already: whether the call's patience runs out
        // before its deadline, closing it, is the scheduler's.)
        WordCase{"ReadersTryUnlockUpgradeAndLockUntilTimesOut",
                 inside(1) | kUpgrade | kParkedWriter | kReadersYield | kWritersClosed, Op::TryUnlockUpgradeAndLockUntil,
                 Result::Refused, inside(1) | kUpgrade | kParkedWriter | kReadersYield | kWritersClosed},
        WordCase{"TryUnlockUpgradeAndLockFor", kUpgrade, Op::TryUnlockUpgradeAndLockFor, Result::Took, kWriter},
        // The downgrades: the writer's release, keeping the hold or one
        // reader, beside whatever that release lets in.
        WordCase{"UnlockAndLockUpgrade", kWriter, Op::UnlockAndLockUpgrade, Result::None, kUpgrade},
        WordCase{"UnlockAndLockUpgradeLetsQueuedReadersIn", kWriter | readerQueue(2) | kReadersParked,
                 Op::UnlockAndLockUpgrade, Result::None, readerQueue(2) | kUpgrade},
        WordCase{"UnlockAndLockUpgradeHandsOverToStarvingReaders", kWriter | readerQueue(3) | kStarvingReaders,
                 Op::UnlockAndLockUpgrade, Result::None, inside(3) | kReaderPhase | kUpgrade},
        WordCase{"UnlockAndLockUpgradeWakesNoWriterItKeepsOut", kWriter | kParkedWriter, Op::UnlockAndLockUpgrade,
                 Result::None, kParkedWriter | kUpgrade},
        WordCase{"UnlockAndLockShared", kWriter, Op::UnlockAndLockShared, Result::None, inside(1)},
        WordCase{"UnlockAndLockSharedHandsOverBesideItself", kWriter | readerQueue(3) | kStarvingReaders,
                 Op::UnlockAndLockShared, Result::None, inside(4) | kReaderPhase},
        WordCase{"UnlockAndLockSharedKeepsReadersAQueuedWriterHoldsBack",
                 kWriter | readerQueue(2) | kReadersParked | writerQueue(1) | kReadersYield, Op::UnlockAndLockShared,
                 Result::None, inside(1) | readerQueue(2) | kReadersParked | writerQueue(1) | kReadersYield},
        WordCase{"UnlockAndLockSharedWakesNoWriterItKeepsOut", kWriter | kParkedWriter, Op::UnlockAndLockShared,
                 Result::None, inside(1) | kParkedWriter},
        WordCase{"UnlockUpgradeAndLockShared", inside(2) | kUpgrade, Op::UnlockUpgradeAndLockShared, Result::None,
                 inside(3)},
        WordCase{"UnlockUpgradeAndLockSharedWakesAParkedUpgrader", kUpgrade | kParkedWriter,
                 Op::UnlockUpgradeAndLockShared, Result::None, inside(1) | kParkedWriter | kWriterWoken},
        // From a read: swapped for the hold, or for the writer, in one step;
        // on failure the read stays.
        WordCase{"TryUnlockSharedAndLockUpgrade", inside(2), Op::TryUnlockSharedAndLockUpgrade, Result::Took,
                 inside(1) | kUpgrade},
        WordCase{"OnlyReaderTryUnlockSharedAndLockUpgrade", inside(1), Op::TryUnlockSharedAndLockUpgrade,
                 Result::Took, kUpgrade},
        WordCase{"ClosedQueueTryUnlockSharedAndLockUpgrade", inside(1) | writerQueue(1) | kWritersClosed,
                 Op::TryUnlockSharedAndLockUpgrade, Result::Refused, inside(1) | writerQueue(1) | kWritersClosed},
        WordCase{"HeldTryUnlockSharedAndLockUpgradeForTimesOut", inside(1) | kUpgrade,
                 Op::TryUnlockSharedAndLockUpgradeFor, Result::Refused, inside(1) | kUpgrade},
        WordCase{"HeldTryUnlockSharedAndLockUpgradeUntilTimesOut", inside(3) | kUpgrade,
                 Op::TryUnlockSharedAndLockUpgradeUntil, Result::Refused, inside(3) | kUpgrade},
        WordCase{"TryUnlockSharedAndLockUpgradeFor", inside(1), Op::TryUnlockSharedAndLockUpgradeFor, Result::Took,
                 kUpgrade},
        WordCase{"TryUnlockSharedAndLock", inside(1), Op::TryUnlockSharedAndLock, Result::Took, kWriter},
        WordCase{"TryUnlockSharedAndLockPastAnOpenQueue", inside(1) | writerQueue(1) | kReadersYield,
                 Op::TryUnlockSharedAndLock, Result::Took, kWriter | writerQueue(1) | kReadersYield},
        WordCase{"AnotherReaderTryUnlockSharedAndLock", inside(2), Op::TryUnlockSharedAndLock, Result::Refused,
                 inside(2)},
        WordCase{"HeldTryUnlockSharedAndLock", inside(1) | kUpgrade, Op::TryUnlockSharedAndLock, Result::Refused,
                 inside(1) | kUpgrade},
        WordCase{"ClosedQueueTryUnlockSharedAndLock", inside(1) | writerQueue(1) | kWritersClosed,
                 Op::TryUnlockSharedAndLock, Result::Refused, inside(1) | writerQueue(1) | kWritersClosed},
        WordCase{"AnotherReaderTryUnlockSharedAndLockForTimesOut", inside(2), Op::TryUnlockSharedAndLockFor,
                 Result::Refused, inside(2)},
        WordCase{"HeldTryUnlockSharedAndLockUntilTimesOut", inside(1) | kUpgrade, Op::TryUnlockSharedAndLockUntil,
                 Result::Refused, inside(1) | kUpgrade},
        WordCase{"TryUnlockSharedAndLockFor", inside(1), Op::TryUnlockSharedAndLockFor, Result::Took, kWriter}),
    [](const testing::TestParamInfo<WordCase>& info) { return info.param.name; });

// The invariant the hold adds.
TEST(FairUpgradeInvariants, NeverTheHoldBesideAWriter) {
    EXPECT_FALSE(field::keepsInvariants(kWriter | kUpgrade));
    EXPECT_TRUE(field::keepsInvariants(inside(254) | kUpgrade));
}

// ---- With real threads ----

// A thread that makes one call, says whether it got in, and makes its
// release when told. A thread the lock never lets in is left behind
// (detached) and fails the test instead of being joined for ever.
class Waiter {
public:
    Waiter(std::function<bool()> take, std::function<void()> release) : state_(std::make_shared<State>()) {
        std::thread([take = std::move(take), release = std::move(release), state = state_] {
            if (!take()) {
                state->gaveUp = true;
                state->done = true;
                return;
            }
            state->order = ++entries;
            state->entered = true;
            while (!state->letGo) std::this_thread::sleep_for(1ms);
            release();
            state->done = true;
        }).detach();
    }
    Waiter(const Waiter&) = delete;
    Waiter& operator=(const Waiter&) = delete;
    ~Waiter() { state_->letGo = true; }

    bool enters() const { return eventually([&] { return state_->entered.load(); }); }
    bool staysOut() const { return !eventually([&] { return state_->entered.load(); }, 100ms); }
    bool gaveUp() const { return eventually([&] { return state_->gaveUp.load(); }); }
    int order() const { return state_->order; }
    void letGo() { state_->letGo = true; }
    bool finish() {
        letGo();
        return eventually([&] { return state_->done.load(); });
    }

    static inline std::atomic<int> entries{0};

private:
    struct State {
        std::atomic<bool> entered{false}, gaveUp{false}, done{false}, letGo{false};
        std::atomic<int> order{0};
    };
    std::shared_ptr<State> state_;
};

// The mutexes live for the whole program: a thread left behind by a failed
// test may still touch its mutex.
FairSharedMutex& freshMutex() {
    static FairSharedMutex pool[32];
    static int used = 0;
    FairSharedMutex& m = pool[used++ % 32];
    Access::setWord(m, kFree);
    return m;
}

std::string atRest(const FairSharedMutex& m) { return describe(look(m) & ~kLeftAtRest); }

std::unique_ptr<Waiter> writer(FairSharedMutex& m) {
    return std::make_unique<Waiter>([&m] { m.lock(); return true; }, [&m] { m.unlock(); });
}
std::unique_ptr<Waiter> upgrader(FairSharedMutex& m) {
    return std::make_unique<Waiter>([&m] { m.lock_upgrade(); return true; }, [&m] { m.unlock_upgrade(); });
}
std::unique_ptr<Waiter> reader(FairSharedMutex& m) {
    return std::make_unique<Waiter>([&m] { m.lock_shared(); return true; }, [&m] { m.unlock_shared(); });
}

TEST(FairUpgradeRules, TheHoldSharesWithReadersAndKeepsWritersAndUpgradersOut) {
    FairSharedMutex& m = freshMutex();
    m.lock_shared();
    m.lock_upgrade();
    auto r = reader(m);
    ASSERT_TRUE(r->enters()) << "a reader was kept out by the upgrade hold: " << describe(look(m));
    auto w = writer(m);
    auto u = upgrader(m);
    EXPECT_TRUE(w->staysOut());
    EXPECT_TRUE(u->staysOut());
    ASSERT_TRUE(r->finish());
    m.unlock_shared();
    EXPECT_TRUE(w->staysOut()) << "a writer entered beside the upgrade hold";
    m.unlock_upgrade();
    w->letGo();
    ASSERT_TRUE(u->finish() && w->finish()) << describe(look(m));
    EXPECT_EQ(atRest(m), "free");
}

// An upgrader that sleeps for the hold is woken by its release, though
// readers are inside: the release must wake it, readers or not.
TEST(FairUpgradeRules, FreeingTheHoldWakesAnUpgraderBesideReaders) {
    FairSharedMutex& m = freshMutex();
    m.lock_shared();
    m.lock_upgrade();
    auto u = upgrader(m);
    ASSERT_TRUE(eventually([&] { return has(look(m), kWritersParked); })) << describe(look(m));
    EXPECT_FALSE(has(look(m), kReadersYield)) << "an upgrader held readers back: " << describe(look(m));
    m.unlock_upgrade();
    ASSERT_TRUE(u->enters()) << "freeing the hold did not wake the upgrader: " << describe(look(m));
    EXPECT_EQ(readersInside(look(m)), 1u);
    ASSERT_TRUE(u->finish());
    m.unlock_shared();
    EXPECT_EQ(atRest(m), "free");
}

// An upgrader that enters from the writer queue and empties it takes the
// queue's closed flag with it, and holds no reader back itself: the reader
// that queued behind the closed queue (out of patience, so that only a
// wake-up lets it in) must be let go and woken.
TEST(FairUpgradeRules, AnUpgraderThatEmptiesTheQueueLetsTheQueuedReadersGo) {
    FairSharedMutex& m = freshMutex();
    m.lock_upgrade();
    auto u = upgrader(m);
    ASSERT_TRUE(eventually([&] { return has(look(m), kWritersParked | kWritersClosed); })) << describe(look(m));
    auto r = reader(m);
    ASSERT_TRUE(eventually([&] { return has(look(m), kReadersParked | kReadersStarving); })) << describe(look(m));
    m.unlock_upgrade();
    ASSERT_TRUE(u->enters()) << describe(look(m));
    ASSERT_TRUE(r->enters()) << "the queued reader was left asleep: " << describe(look(m));
    ASSERT_TRUE(r->finish() && u->finish());
    EXPECT_EQ(atRest(m), "free");
}

// The conversion waits for the readers inside, holds new ones back, and
// lets no writer or upgrader in before it.
TEST(FairUpgradeRules, TheConversionWaitsForTheReadersInsideAndNobodyGetsInBetween) {
    FairSharedMutex& m = freshMutex();
    m.lock_shared();
    Waiter converter([&m] { m.lock_upgrade(); m.unlock_upgrade_and_lock(); return true; }, [&m] { m.unlock(); });
    ASSERT_TRUE(eventually([&] { return has(look(m), kReadersYield | kUpgrade); })) << describe(look(m));
    EXPECT_TRUE(converter.staysOut()) << "the conversion did not wait for the reader inside";
    if (m.try_lock_shared()) {
        ADD_FAILURE() << "a new reader passed the converting upgrade hold";
        m.unlock_shared();
    }
    auto w = writer(m);
    auto u = upgrader(m);
    ASSERT_TRUE(eventually([&] { return queuedWriters(look(m)) + writersOutside(look(m)) == 3; })) << describe(look(m));
    m.unlock_shared();
    ASSERT_TRUE(converter.enters()) << "the last reader out did not wake the conversion: " << describe(look(m));
    EXPECT_TRUE(writerInside(look(m)) && !has(look(m), kUpgrade)) << describe(look(m));
    EXPECT_TRUE(w->staysOut() && u->staysOut());
    ASSERT_TRUE(converter.finish());
    w->letGo();  // whichever enters first lets the other in
    ASSERT_TRUE(u->finish() && w->finish()) << describe(look(m));
    EXPECT_LT(converter.order(), w->order());
    EXPECT_LT(converter.order(), u->order());
    EXPECT_EQ(atRest(m), "free");
}

// A writer that waits for the hold is let in by each way it ends.
struct EndCase {
    const char* name;
    std::function<void(FairSharedMutex&)> end;  // from the upgrade hold
};

void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

class FairUpgradeEnds : public testing::TestWithParam<EndCase> {};

TEST_P(FairUpgradeEnds, LetTheWaitingWriterIn) {
    FairSharedMutex& m = freshMutex();
    m.lock_upgrade();
    auto w = writer(m);
    // Out of patience and asleep: only a wake-up lets it in now.
    ASSERT_TRUE(eventually([&] { return has(look(m), kWritersParked | kWritersClosed); })) << describe(look(m));
    GetParam().end(m);
    ASSERT_TRUE(w->enters()) << describe(look(m));
    ASSERT_TRUE(w->finish());
    EXPECT_EQ(atRest(m), "free");
}

INSTANTIATE_TEST_SUITE_P(
    Each, FairUpgradeEnds,
    testing::Values(EndCase{"UnlockUpgrade", [](FairSharedMutex& m) { m.unlock_upgrade(); }},
                    EndCase{"ThroughTheWriteSide",
                            [](FairSharedMutex& m) {
                                m.unlock_upgrade_and_lock();
                                m.unlock();
                            }},
                    EndCase{"ThroughTheReadSide",
                            [](FairSharedMutex& m) {
                                m.unlock_upgrade_and_lock_shared();
                                m.unlock_shared();
                            }},
                    EndCase{"DownAndUpAgain",
                            [](FairSharedMutex& m) {
                                m.unlock_upgrade_and_lock();
                                m.unlock_and_lock_upgrade();
                                m.unlock_upgrade();
                            }},
                    EndCase{"ThroughAWriteThenARead",
                            [](FairSharedMutex& m) {
                                m.unlock_upgrade_and_lock();
                                m.unlock_and_lock_shared();
                                m.unlock_shared();
                            }}),
    [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

// ---- Timed conversions at their deadlines ----
// Each times out no sooner than its deadline and leaves what it held; each
// succeeds when what it waits for leaves before the deadline.

template <class Call>
bool timesOutNoSoonerThan(std::chrono::milliseconds timeout, Call call) {
    const auto start = std::chrono::steady_clock::now();
    const bool took = call(timeout);
    EXPECT_GE(std::chrono::steady_clock::now() - start, timeout) << "gave up before its deadline";
    return !took;
}

TEST(FairUpgradeTimed, TheConversionToTheWriterTimesOutKeepingTheHold) {
    FairSharedMutex& m = freshMutex();
    m.lock_shared();
    m.lock_upgrade();
    Word held = look(m);
    std::thread([&m, &held] {
        EXPECT_TRUE(timesOutNoSoonerThan(20ms, [&](auto t) { return m.try_unlock_upgrade_and_lock_for(t); }));
        EXPECT_EQ(describe(look(m)), describe(held)) << "the timed-out conversion left a trace";
        EXPECT_FALSE(m.try_lock_upgrade()) << "the timed-out conversion lost the hold";
        EXPECT_TRUE(timesOutNoSoonerThan(
            20ms, [&](auto t) { return m.try_unlock_upgrade_and_lock_until(std::chrono::system_clock::now() + t); }));
        m.unlock_upgrade();
    }).join();
    m.unlock_shared();
    EXPECT_EQ(atRest(m), "free");
}

TEST(FairUpgradeTimed, TheConversionToTheWriterEntersWhenTheReadersLeaveInTime) {
    FairSharedMutex& m = freshMutex();
    m.lock_shared();
    m.lock_upgrade();
    std::atomic<bool> took{false};
    std::thread converting([&] {
        took = m.try_unlock_upgrade_and_lock_for(std::chrono::hours(1));
        if (took) m.unlock();
    });
    ASSERT_TRUE(eventually([&] { return queuedWriters(look(m)) == 1; })) << describe(look(m));
    m.unlock_shared();
    converting.join();
    EXPECT_TRUE(took);
    EXPECT_EQ(atRest(m), "free");
}

TEST(FairUpgradeTimed, FromAReadToTheHoldTimesOutKeepingTheRead) {
    FairSharedMutex& m = freshMutex();
    m.lock_upgrade();
    std::thread([&m] {
        m.lock_shared();
        EXPECT_TRUE(timesOutNoSoonerThan(20ms, [&](auto t) { return m.try_unlock_shared_and_lock_upgrade_for(t); }));
        EXPECT_EQ(describe(look(m)), describe(inside(1) | kUpgrade)) << "lost the read, or left a trace";
        m.unlock_shared();
    }).join();
    m.unlock_upgrade();
    EXPECT_EQ(atRest(m), "free");
}

TEST(FairUpgradeTimed, FromAReadToTheHoldEntersWhenItIsFreedInTime) {
    FairSharedMutex& m = freshMutex();
    m.lock_upgrade();
    std::atomic<bool> took{false};
    std::thread converting([&] {
        m.lock_shared();
        took = m.try_unlock_shared_and_lock_upgrade_for(std::chrono::hours(1));
        took ? m.unlock_upgrade() : m.unlock_shared();
    });
    ASSERT_TRUE(eventually([&] { return queuedWriters(look(m)) == 1 && readersInside(look(m)) == 1; }))
        << describe(look(m));
    m.unlock_upgrade();
    converting.join();
    EXPECT_TRUE(took);
    EXPECT_EQ(atRest(m), "free");
}

// The timed read-to-write goes through the hold and, on its deadline, gives
// it back as a read: the other reader never sees a writer, and afterwards
// the read is still held.
TEST(FairUpgradeTimed, FromAReadToTheWriterTimesOutKeepingTheRead) {
    FairSharedMutex& m = freshMutex();
    m.lock_shared();
    std::thread([&m] {
        m.lock_shared();
        EXPECT_TRUE(timesOutNoSoonerThan(20ms, [&](auto t) { return m.try_unlock_shared_and_lock_for(t); }));
        EXPECT_EQ(describe(look(m)), describe(inside(2))) << "lost the read, or left a trace";
        m.unlock_shared();
    }).join();
    m.unlock_shared();
    EXPECT_EQ(atRest(m), "free");
}

TEST(FairUpgradeTimed, FromAReadToTheWriterEntersWhenTheOtherReaderLeavesInTime) {
    FairSharedMutex& m = freshMutex();
    m.lock_shared();
    std::atomic<bool> took{false};
    std::thread converting([&] {
        m.lock_shared();
        took = m.try_unlock_shared_and_lock_until(std::chrono::steady_clock::now() + std::chrono::hours(1));
        took ? m.unlock() : m.unlock_shared();
    });
    ASSERT_TRUE(eventually([&] { return has(look(m), kUpgrade | kReadersYield); })) << describe(look(m));
    m.unlock_shared();
    converting.join();
    EXPECT_TRUE(took);
    EXPECT_EQ(atRest(m), "free");
}

}  // namespace
