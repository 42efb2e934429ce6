// FairSharedMutex's patience and sitting out, on a clock that moves only
// when the test moves it (the header's SPIN_RWLOCK_FAIR_CLOCK hook): a
// queued waiter claims its turn exactly when its patience ends, not before
// and not after; a waiter that sits out queues exactly when it is entitled,
// and a timed one sleeps there no later than its deadline. Nothing here
// depends on how fast the machine runs: the lock's time stands still
// between the test's moves, and every wait for a thread to act is bounded
// and generous.
#include <atomic>
#include <chrono>
#include <cstdint>

// The lock's clock: still, until the test moves it. Relaxed, so that it
// orders nothing between the threads it is read by.
struct StillClock {
    using rep = std::int64_t;
    using period = std::nano;
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<StillClock>;
    static constexpr bool is_steady = true;
    static time_point now() { return time_point(duration(ticks.load(std::memory_order_relaxed))); }
    static void move(duration by) { ticks.fetch_add(by.count(), std::memory_order_relaxed); }
    // An hour in, so that no moment the lock computes is near the epoch.
    static inline std::atomic<rep> ticks{std::chrono::nanoseconds(std::chrono::hours(1)).count()};
};

// Every sit-out, and the moment on the lock's clock when the latest one's
// sleep was to end. When asked, the next sit-out's sleep is stretched: the
// clock goes back an hour once the waiter has read the sleep's end, so that
// the sleep lasts an hour longer on the monotonic clock (the test puts the
// clock forward again once the waiter sleeps).
inline constexpr std::chrono::hours kStretch{1};
inline std::atomic<long> sittingOutCalls{0};
inline std::atomic<StillClock::rep> latestSitOutEnd{0};
inline std::atomic<bool> stretchNextSitOut{false};
inline void satOut(StillClock::time_point until) {
    latestSitOutEnd.store(until.time_since_epoch().count(), std::memory_order_relaxed);
    sittingOutCalls.fetch_add(1, std::memory_order_relaxed);
    if (stretchNextSitOut.exchange(false)) StillClock::move(-kStretch);
}
#define SPIN_RWLOCK_FAIR_CLOCK StillClock
#define SPIN_RWLOCK_FAIR_SITS_OUT(until) satOut(until)

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "fair_test_access.h"

using spin_rwlock::FairSharedMutex;

namespace {

using namespace std::chrono_literals;
using namespace fair_word;
using Access = spin_rwlock::FairSharedMutexTestAccess;
using field::kEntitledAfter, field::kReaderPatience, field::kSitOutPeriod, field::kWriterPatience;
using field::kReadersParked, field::kReadersStarving, field::kWritersClosed;
using field::kClosedOutSleepers, field::kMaxWritersOutside, field::kQueuedWriterSleepers;
using field::kSittingOutReaderSleepers;

constexpr auto kWatchedFor = 50ms;   // how long a waiter is watched to do nothing

Word look(const FairSharedMutex& m) { return Access::word(m); }

enum class Side { Read, Write };

void take(FairSharedMutex& m, Side side) { side == Side::Read ? m.lock_shared() : m.lock(); }
void giveBack(FairSharedMutex& m, Side side) { side == Side::Read ? m.unlock_shared() : m.unlock(); }
Side other(Side side) { return side == Side::Read ? Side::Write : Side::Read; }

bool tryUntil(FairSharedMutex& m, Side side, StillClock::time_point deadline) {
    return side == Side::Read ? m.try_lock_shared_until(deadline) : m.try_lock_until(deadline);
}

// A thread that takes one side (by a timed call, if given a deadline),
// gives it back at once, and says so. One the lock never lets through is
// left behind (detached) and fails the test instead of hanging it; its lock
// lives as long as the program.
class Waiter {
public:
    Waiter(FairSharedMutex& m, Side side, std::optional<StillClock::time_point> deadline = std::nullopt)
        : done_(std::make_shared<std::atomic<bool>>(false)),
          entered_(std::make_shared<std::atomic<bool>>(false)),
          thread_(std::make_shared<std::atomic<ThreadId>>(0)) {
        std::thread([&m, side, deadline, done = done_, entered = entered_, thread = thread_] {
            *thread = currentThreadId();
            if (deadline ? tryUntil(m, side, *deadline) : (take(m, side), true)) {
                *entered = true;
                giveBack(m, side);
            }
            *done = true;
        }).detach();
    }
    bool done() const { return *done_; }
    bool entered() const { return *entered_; }
    // Asleep in the kernel: for a queued waiter, past the moment its
    // patience began (it reads the clock after it joins the queue).
    bool asleep() const { return *thread_ != 0 && !done() && sleepingInTheKernel(*thread_); }

private:
    std::shared_ptr<std::atomic<bool>> done_, entered_;
    std::shared_ptr<std::atomic<ThreadId>> thread_;
};

FairSharedMutex& freshMutex() {
    static FairSharedMutex pool[8];
    static int used = 0;
    return pool[used++ % 8];
}

// ---- Patience ----

struct PatienceCase {
    const char* name;
    Side waiter;                       // the side the queued waiter asks for
    std::chrono::microseconds patience;
    Word claim;                        // the flag with which it claims its turn
};

void PrintTo(const PatienceCase& c, std::ostream* out) { *out << c.name; }

class FairPatience : public testing::TestWithParam<PatienceCase> {};

TEST_P(FairPatience, EndsExactlyWhenItsTimeHasPassed) {
    const PatienceCase& c = GetParam();
    FairSharedMutex& m = freshMutex();
    take(m, other(c.waiter));
    Waiter waiter(m, c.waiter);
    auto queued = [&] { return (c.waiter == Side::Read ? queuedReaders(look(m)) : queuedWriters(look(m))) == 1; };
    ASSERT_TRUE(eventually([&] { return queued() && waiter.asleep(); })) << describe(look(m));

    StillClock::move(c.patience / 2);
    EXPECT_FALSE(eventually([&] { return has(look(m), c.claim); }, kWatchedFor))
        << "claimed its turn halfway through its patience: " << describe(look(m));
    StillClock::move(c.patience - c.patience / 2);
    EXPECT_TRUE(eventually([&] { return has(look(m), c.claim); }))
        << "its patience has ended, and it has not claimed its turn: " << describe(look(m));

    giveBack(m, other(c.waiter));
    EXPECT_TRUE(eventually([&] { return waiter.done(); })) << describe(look(m));
}

INSTANTIATE_TEST_SUITE_P(, FairPatience,
                         testing::Values(PatienceCase{"QueuedReader", Side::Read, kReaderPatience, kReadersStarving},
                                         PatienceCase{"QueuedWriter", Side::Write, kWriterPatience, kWritersClosed}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Sitting out ----

struct EntitlementCase {
    const char* name;
    Side second;  // behind a queued reader
};

void PrintTo(const EntitlementCase& c, std::ostream* out) { *out << c.name; }

class FairEntitlement : public testing::TestWithParam<EntitlementCase> {};

// A writer holds the lock; one reader queues, and the second waiter sits out
// behind it until it has waited kEntitledAfter, then queues.
TEST_P(FairEntitlement, ComesExactlyWhenTheWaiterHasSatOutItsTime) {
    const EntitlementCase& c = GetParam();
    FairSharedMutex& m = freshMutex();
    m.lock();
    Waiter first(m, Side::Read);
    ASSERT_TRUE(eventually([&] { return queuedReaders(look(m)) == 1; })) << describe(look(m));
    const long satOutBefore = sittingOutCalls.load(std::memory_order_relaxed);
    Waiter second(m, c.second);
    auto sitsOut = [&] { return sittingOutCalls.load(std::memory_order_relaxed) > satOutBefore; };
    ASSERT_TRUE(eventually(sitsOut)) << "the second waiter did not sit out: " << describe(look(m));
    auto queued = [&] { return queuedReaders(look(m)) + queuedWriters(look(m)) == 2; };

    StillClock::move(kEntitledAfter / 2);
    EXPECT_FALSE(eventually(queued, kWatchedFor)) << "queued halfway to entitlement: " << describe(look(m));
    StillClock::move(kEntitledAfter - kEntitledAfter / 2);
    EXPECT_TRUE(eventually(queued)) << "entitled, and still sitting out: " << describe(look(m));

    m.unlock();
    EXPECT_TRUE(eventually([&] { return first.done() && second.done(); })) << describe(look(m));
}

// A timed waiter that sits out sleeps until the caller's deadline at most,
// not its whole period: else the call would return up to a period late.
TEST_P(FairEntitlement, SittingOutEndsByTheCallersDeadline) {
    const EntitlementCase& c = GetParam();
    FairSharedMutex& m = freshMutex();
    m.lock();
    Waiter first(m, Side::Read);
    // Parked: from here on only its patience would change the word.
    ASSERT_TRUE(eventually([&] { return queuedReaders(look(m)) == 1 && has(look(m), kReadersParked); }))
        << describe(look(m));
    const Word before = look(m);
    latestSitOutEnd.store(0, std::memory_order_relaxed);  // the only waiter to sit out here is the timed one
    // Sooner than a period, and than the queued reader's patience, which
    // would change the word once the deadline has passed.
    constexpr auto kTimeout = kReaderPatience / 2;
    static_assert(kTimeout < kSitOutPeriod);
    const StillClock::time_point deadline = StillClock::now() + kTimeout;
    Waiter timed(m, c.second, deadline);
    ASSERT_TRUE(eventually([&] { return latestSitOutEnd.load(std::memory_order_relaxed) != 0; }))
        << "the timed waiter did not sit out: " << describe(look(m));
    // The clock stands still, so every sit-out of this call asks for the same end.
    const StillClock::time_point sleepEnd{StillClock::duration(latestSitOutEnd.load(std::memory_order_relaxed))};
    const std::int64_t nanosecondsLate = (sleepEnd - deadline).count();
    EXPECT_LE(nanosecondsLate, 0) << "it sits out until " << nanosecondsLate << " ns past the caller's deadline";

    StillClock::move(kTimeout);
    ASSERT_TRUE(eventually([&] { return timed.done(); })) << "still waiting past its deadline: " << describe(look(m));
    EXPECT_FALSE(timed.entered());
    EXPECT_EQ(describe(look(m)), describe(before)) << "the timed-out waiter left a trace";
    m.unlock();
    EXPECT_TRUE(eventually([&] { return first.done(); })) << describe(look(m));
}

INSTANTIATE_TEST_SUITE_P(, FairEntitlement,
                         testing::Values(EntitlementCase{"ReaderBehindAReader", Side::Read},
                                         EntitlementCase{"WriterBehindAReader", Side::Write}),
                         [](const auto& info) { return std::string(info.param.name); });

// A reader that sits out behind a starving queued reader is woken by the
// release that hands the read side over, and gets in with it, instead of
// sleeping out its period: its sleep is stretched to an hour here, so that
// only a wake-up ends it within the test.
TEST(FairSitOutWake, AReaderSittingOutBehindAStarvingReaderGetsInWithTheHandOver) {
    FairSharedMutex& m = freshMutex();
    m.lock();
    Waiter first(m, Side::Read);
    ASSERT_TRUE(eventually([&] { return queuedReaders(look(m)) == 1 && first.asleep(); })) << describe(look(m));
    StillClock::move(kReaderPatience);
    ASSERT_TRUE(eventually([&] { return has(look(m), kReadersStarving) && first.asleep(); })) << describe(look(m));
    stretchNextSitOut = true;
    Waiter second(m, Side::Read);
    ASSERT_TRUE(eventually([&] { return !stretchNextSitOut && second.asleep(); }))
        << "the second reader did not sit out: " << describe(look(m));
    StillClock::move(kStretch);  // back where it was; the sleep keeps its end

    m.unlock();
    EXPECT_TRUE(eventually([&] { return first.done(); })) << describe(look(m));
    EXPECT_TRUE(eventually([&] { return second.done(); }))
        << "still sitting out after the hand-over to the reader it sat out behind: " << describe(look(m));
}

// A plain release (the queued reader let go, not starving) leaves a reader
// sitting out behind it to its period: woken on every such release, the
// sitters crowd a writer out of a stream of back-to-back readers. Its sleep
// is stretched to an hour, so that it is asleep, and counted, when the
// release comes; the test wakes it itself once it has seen that the release
// did not.
TEST(FairSitOutWake, APlainReleaseLeavesTheSittersTheirPeriod) {
    FairSharedMutex& m = freshMutex();
    m.lock();
    Waiter first(m, Side::Read);
    ASSERT_TRUE(eventually([&] { return queuedReaders(look(m)) == 1 && first.asleep(); })) << describe(look(m));
    stretchNextSitOut = true;
    Waiter second(m, Side::Read);
    ASSERT_TRUE(eventually([&] { return !stretchNextSitOut && second.asleep(); }))
        << "the second reader did not sit out: " << describe(look(m));
    StillClock::move(kStretch);  // back where it was; the sleep keeps its end
    const auto wakeupsBefore = Access::wakeups(m, kSittingOutReaderSleepers);

    m.unlock();
    ASSERT_TRUE(eventually([&] { return first.done(); })) << describe(look(m));
    EXPECT_EQ(Access::wakeups(m, kSittingOutReaderSleepers), wakeupsBefore)
        << "a plain release woke the readers sitting out";
    Access::wakeSleepers(m, kSittingOutReaderSleepers);  // its period, cut short
    EXPECT_TRUE(eventually([&] { return second.done(); })) << "never got in after its sleep: " << describe(look(m));
}

// A writer that finds 7 writers outside the closed queue sleeps until the
// opening. It has waited for the closed queue to drain by then: it queues at
// once, behind the writers moved in, instead of sitting out behind them as a
// newcomer would (on this clock, which stands still, it would never be
// entitled).
TEST(FairSitOutWake, AWriterThatSleptForRoomOutsideQueuesAtTheOpening) {
    FairSharedMutex& m = freshMutex();
    m.lock_shared();
    Waiter closing(m, Side::Write);
    ASSERT_TRUE(eventually([&] { return queuedWriters(look(m)) == 1 && closing.asleep(); })) << describe(look(m));
    StillClock::move(kWriterPatience);
    ASSERT_TRUE(eventually([&] { return has(look(m), kWritersClosed) && closing.asleep(); })) << describe(look(m));
    std::vector<std::unique_ptr<Waiter>> outside;
    for (Word i = 0; i < kMaxWritersOutside; ++i) outside.push_back(std::make_unique<Waiter>(m, Side::Write));
    ASSERT_TRUE(eventually([&] {
        return writersOutside(look(m)) == kMaxWritersOutside && Access::sleepers(m, kClosedOutSleepers) == kMaxWritersOutside;
    })) << describe(look(m));
    const long satOutBefore = sittingOutCalls.load();
    Waiter extra(m, Side::Write);
    ASSERT_TRUE(eventually([&] { return Access::sleepers(m, kClosedOutSleepers) == kMaxWritersOutside + 1 && extra.asleep(); }))
        << "the eighth writer should sleep for room: " << describe(look(m));

    ASSERT_TRUE(Access::openWriterQueue(m)) << describe(look(m));
    EXPECT_TRUE(eventually([&] { return queuedWriters(look(m)) == kMaxWritersOutside + 2; }))
        << "the writer that slept for room did not queue: " << describe(look(m)) << "; sat out "
        << sittingOutCalls.load() - satOutBefore << " times";
    m.unlock_shared();
    EXPECT_TRUE(eventually([&] {
        for (const auto& w : outside)
            if (!w->done()) return false;
        return closing.done() && extra.done();
    })) << describe(look(m));
}

}  // namespace
