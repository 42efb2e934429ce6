// FairSharedMutex at the edges of its interface: timed calls with zero,
// negative and the largest durations, deadlines long past and far ahead on
// the steady and the system clock, and more threads than the lock's limits
// at once. Each behaves as the header says: a time-out already passed tries
// once and leaves the word as it was; one too far to compute waits asleep
// until the lock is free; one of 100 ms sleeps through it rather than
// spinning; a caller at a limit waits until there is room. And no wait is a
// cancellation point: a caller whose cancellation is pending returns from
// its call normally. Every wait is bounded, so a broken lock fails here
// instead of hanging.
#include <gtest/gtest.h>
#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdio>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#if !defined(_WIN32)
#include "cancellation.h"
#endif
#include "fair_test_access.h"

using spin_rwlock::FairSharedMutex;

namespace {

using namespace std::chrono_literals;
using namespace fair_word;
using Access = spin_rwlock::FairSharedMutexTestAccess;
using field::kMaxQueuedWriters, field::kMaxReaders, field::kReadersYield;

constexpr auto kStaysOutFor = 100ms;  // how long a waiter is watched to stay out

Word look(const FairSharedMutex& m) { return Access::word(m); }

// The locks live for the whole program: a thread left behind by a failed
// test may still touch its lock.
FairSharedMutex& freshMutex() {
    static FairSharedMutex pool[64];
    static int used = 0;
    return pool[used++ % 64];
}

enum class Side { Read, Write };

// A thread that makes one call and reports its result; it holds what it got
// until let go. One the lock never lets in is left behind (detached) and
// fails the test instead of hanging it.
class Caller {
public:
    using Call = std::function<bool(FairSharedMutex&)>;

    Caller(FairSharedMutex& m, Side side, Call call) : state_(std::make_shared<State>()) {
        std::thread([&m, side, call = std::move(call), state = state_] {
            state->tid = currentThreadId();
            const bool took = call(m);
            state->took = took;
            state->returned = true;
            if (!took) return;
            while (!state->letGo) std::this_thread::sleep_for(1ms);
            side == Side::Read ? m.unlock_shared() : m.unlock();
            state->done = true;
        }).detach();
    }
    Caller(const Caller&) = delete;
    Caller& operator=(const Caller&) = delete;
    ~Caller() { state_->letGo = true; }

    bool returned() const { return state_->returned; }
    bool took() const { return state_->took; }
    bool returns() const { return eventually([&] { return returned(); }); }
    bool staysOut() const { return !eventually([&] { return returned(); }, kStaysOutFor); }
    // Waiting in the lock, asleep in the kernel rather than spinning.
    bool asleep() const { return !returned() && state_->tid != 0 && sleepingInTheKernel(state_->tid); }
    bool finishes() {
        state_->letGo = true;
        return eventually([&] { return state_->done.load(); });
    }

private:
    struct State {
        std::atomic<ThreadId> tid{0};
        std::atomic<bool> returned{false}, took{false}, letGo{false}, done{false};
    };
    std::shared_ptr<State> state_;
};

// ---- Timed calls at the edges of time ----

enum class Expect { GivesUpAtOnce, WaitsAsleep };

struct TimedCase {
    std::string name;
    Side side;
    Expect expect;  // on a lock held by the other side
    Caller::Call call;
};

void PrintTo(const TimedCase& c, std::ostream* out) { *out << c.name; }

// The same time-out for both sides' calls.
template <class Rep, class Period>
std::vector<TimedCase> forBoth(const std::string& name, Expect expect, std::chrono::duration<Rep, Period> timeout) {
    return {{name + "TryLockFor", Side::Write, expect, [=](FairSharedMutex& m) { return m.try_lock_for(timeout); }},
            {name + "TryLockSharedFor", Side::Read, expect,
             [=](FairSharedMutex& m) { return m.try_lock_shared_for(timeout); }}};
}

// A deadline read from `when` at the moment of the call.
template <class When>
std::vector<TimedCase> forBothUntil(const std::string& name, Expect expect, When when) {
    return {{name + "TryLockUntil", Side::Write, expect, [=](FairSharedMutex& m) { return m.try_lock_until(when()); }},
            {name + "TryLockSharedUntil", Side::Read, expect,
             [=](FairSharedMutex& m) { return m.try_lock_shared_until(when()); }}};
}

std::vector<TimedCase> timedCases() {
    using std::chrono::steady_clock, std::chrono::system_clock;
    using Years = std::chrono::duration<std::int64_t, std::ratio<31'556'952>>;
    const Expect now = Expect::GivesUpAtOnce, never = Expect::WaitsAsleep;
    std::vector<std::vector<TimedCase>> groups = {
        forBoth("Zero", now, 0ns),
        forBoth("ZeroSeconds", now, 0s),
        forBoth("MinusOneNanosecond", now, -1ns),
        forBoth("MinusAnHour", now, -1h),
        forBoth("MostNegativeNanoseconds", now, std::chrono::nanoseconds::min()),
        forBoth("MostNegativeHours", now, std::chrono::hours::min()),
        forBoth("MostNanoseconds", never, std::chrono::nanoseconds::max()),
        forBoth("MostSeconds", never, std::chrono::seconds::max()),
        forBoth("MostHours", never, std::chrono::hours::max()),
        forBoth("AHugeDoubleOfSeconds", never, std::chrono::duration<double>(1e300)),
        forBothUntil("SteadyEarliest", now, [] { return steady_clock::time_point::min(); }),
        forBothUntil("SteadyAnHourAgo", now, [] { return steady_clock::now() - 1h; }),
        forBothUntil("SteadyNow", now, [] { return steady_clock::now(); }),
        forBothUntil("SteadyLatest", never, [] { return steady_clock::time_point::max(); }),
        forBothUntil("SteadyInACentury", never, [] { return steady_clock::now() + Years(100); }),
        forBothUntil("SystemEarliest", now, [] { return system_clock::time_point::min(); }),
        forBothUntil("SystemEpoch", now, [] { return system_clock::time_point(); }),
        forBothUntil("SystemAnHourAgo", now, [] { return system_clock::now() - 1h; }),
        forBothUntil("SystemLatest", never, [] { return system_clock::time_point::max(); }),
        forBothUntil("SystemLatestInSeconds", never,
                     [] { return std::chrono::time_point<system_clock, std::chrono::seconds>::max(); }),
        forBothUntil("SystemInACentury", never, [] { return system_clock::now() + Years(100); }),
    };
    std::vector<TimedCase> all;
    for (auto& group : groups) all.insert(all.end(), group.begin(), group.end());
    return all;
}

class FairTimedEdges : public testing::TestWithParam<TimedCase> {};

TEST_P(FairTimedEdges, TakeAFreeLockAtOnce) {
    const TimedCase& c = GetParam();
    FairSharedMutex& m = freshMutex();
    Caller caller(m, c.side, c.call);
    ASSERT_TRUE(caller.returns()) << describe(look(m));
    EXPECT_TRUE(caller.took());
    EXPECT_EQ(describe(look(m)), describe(c.side == Side::Write ? kWriter : inside(1)));
    ASSERT_TRUE(caller.finishes());
    EXPECT_EQ(describe(look(m)), "free");
}

TEST_P(FairTimedEdges, OnAHeldLockGiveUpLeavingNoTraceOrWaitAsleepUntilItIsFree) {
    const TimedCase& c = GetParam();
    FairSharedMutex& m = freshMutex();
    c.side == Side::Write ? m.lock_shared() : m.lock();
    const Word held = look(m);
    Caller caller(m, c.side, c.call);
    if (c.expect == Expect::GivesUpAtOnce) {
        ASSERT_TRUE(caller.returns()) << describe(look(m));
        EXPECT_FALSE(caller.took());
        EXPECT_EQ(describe(look(m)), describe(held)) << "a call that gave up left a trace";
    } else {
        EXPECT_TRUE(eventually([&] { return caller.asleep(); })) << "not asleep: " << describe(look(m));
        EXPECT_TRUE(caller.staysOut());
    }
    c.side == Side::Write ? m.unlock_shared() : m.unlock();
    if (c.expect == Expect::WaitsAsleep) {
        ASSERT_TRUE(caller.returns()) << "not woken when the lock was freed: " << describe(look(m));
        EXPECT_TRUE(caller.took());
        ASSERT_TRUE(caller.finishes());
    }
    EXPECT_EQ(describe(look(m) & ~kLeftAtRest), "free");
}

INSTANTIATE_TEST_SUITE_P(, FairTimedEdges, testing::ValuesIn(timedCases()),
                         [](const testing::TestParamInfo<TimedCase>& info) { return info.param.name; });

// ---- A timed call sleeps through its wait ----

// A timed call on a held lock sleeps in the kernel until its time-out: of a
// 100 ms wait it spends less than half on the processor (on Linux: runnable,
// on it or queued for it). A loaded machine only adds to the wait, not to
// that time; a call that spins, or whose sleeps end early, is runnable for
// all of it, however few processors it gets.
constexpr auto kTimedWait = 100ms;

#if defined(_WIN32)
double threadProcessorSeconds() {
    FILETIME created, exited, kernel, user;
    GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user);
    auto ticks = [](FILETIME t) { return (static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
    return static_cast<double>(ticks(kernel) + ticks(user)) * 1e-7;  // in 100 ns
}
#else
// On Linux, the time the thread was runnable: on a processor, or waiting in
// the scheduler's queue for one (/proc/thread-self/schedstat), so that a
// call that spins counts its whole wait however busy the machine is, where
// its processor time alone shrinks with the processors it gets. Else its
// processor time.
double threadProcessorSeconds() {
    if (std::FILE* stats = std::fopen("/proc/thread-self/schedstat", "r")) {
        unsigned long long onProcessor = 0, waitingForOne = 0;
        const int read = std::fscanf(stats, "%llu %llu", &onProcessor, &waitingForOne);
        std::fclose(stats);
        if (read == 2) return static_cast<double>(onProcessor + waitingForOne) * 1e-9;
    }
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::duration<double>(std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec))
        .count();
}
#endif

std::vector<TimedCase> hundredMillisecondCases() {
    using std::chrono::steady_clock, std::chrono::system_clock;
    const Expect after = Expect::GivesUpAtOnce;  // unused here: every call gives up after its time
    std::vector<std::vector<TimedCase>> groups = {
        forBoth("", after, kTimedWait),
        forBothUntil("Steady", after, [] { return steady_clock::now() + kTimedWait; }),
        forBothUntil("System", after, [] { return system_clock::now() + kTimedWait; }),
    };
    std::vector<TimedCase> all;
    for (auto& group : groups) all.insert(all.end(), group.begin(), group.end());
    return all;
}

class FairTimedSleep : public testing::TestWithParam<TimedCase> {};

TEST_P(FairTimedSleep, OnAHeldLockSpendsUnderHalfItsWaitOnTheProcessor) {
    const TimedCase& c = GetParam();
    FairSharedMutex& m = freshMutex();
    c.side == Side::Write ? m.lock_shared() : m.lock();
    struct Measured {
        std::atomic<double> waited{0}, onTheProcessor{0};
    };
    auto measured = std::make_shared<Measured>();
    Caller caller(m, c.side, [call = c.call, measured](FairSharedMutex& lock) {
        const double processorBefore = threadProcessorSeconds();
        const auto before = std::chrono::steady_clock::now();
        const bool took = call(lock);
        measured->waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
        measured->onTheProcessor = threadProcessorSeconds() - processorBefore;
        return took;
    });
    ASSERT_TRUE(caller.returns()) << describe(look(m));
    EXPECT_FALSE(caller.took());
    const double wait = std::chrono::duration<double>(kTimedWait).count();
    EXPECT_GE(measured->waited, wait);
    EXPECT_LT(measured->onTheProcessor, wait / 2) << "of a wait of " << measured->waited << " s";
    c.side == Side::Write ? m.unlock_shared() : m.unlock();
    EXPECT_EQ(describe(look(m) & ~kLeftAtRest), "free");
}

INSTANTIATE_TEST_SUITE_P(, FairTimedSleep, testing::ValuesIn(hundredMillisecondCases()),
                         [](const testing::TestParamInfo<TimedCase>& info) { return info.param.name; });

// ---- The clocks the futex sleeps against (Linux's) ----
#if defined(__linux__)

std::chrono::nanoseconds clockNow(clockid_t clock) {
    timespec now;
    clock_gettime(clock, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// The lock hands steady_clock times to the futex as CLOCK_MONOTONIC times,
// and system_clock deadlines as CLOCK_REALTIME ones (with libstdc++ the
// header checks the first at compile time; this holds any library to both).
TEST(FairClocks, SteadyClockIsTheMonotonicClockAndSystemClockTheRealtimeClock) {
    for (int i = 0; i < 1000; ++i) {
        const auto before = clockNow(CLOCK_MONOTONIC);
        const auto steady = std::chrono::steady_clock::now().time_since_epoch();
        const auto after = clockNow(CLOCK_MONOTONIC);
        ASSERT_TRUE(before <= steady && steady <= after) << "steady_clock is not CLOCK_MONOTONIC";
    }
    // The realtime clock may be stepped at any moment: a second's slack.
    const auto realtime = clockNow(CLOCK_REALTIME);
    const auto system = std::chrono::system_clock::now().time_since_epoch();
    EXPECT_LT(std::chrono::abs(std::chrono::duration_cast<std::chrono::nanoseconds>(system) - realtime),
              std::chrono::seconds(1))
        << "system_clock is not CLOCK_REALTIME";
}
#endif

// A deadline's clock whose now() throws: the lock reads it inside noexcept
// code, so the exception ends the program, as the contract says.
struct ThrowingClock {
    using rep = std::int64_t;
    using period = std::nano;
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<ThrowingClock>;
    [[maybe_unused]] static constexpr bool is_steady = false;
    static time_point now() { throw std::runtime_error("no time today"); }
};

TEST(FairClocks, AClockThatThrowsEndsTheProgram) {
#ifdef SPIN_RWLOCK_TEST_UNDER_QEMU_USER
    GTEST_FLAG_SET(death_test_style, "fast");  // qemu-user cannot exec the program again
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
#endif
    EXPECT_DEATH(
        {
            FairSharedMutex m;
            m.lock_shared();
            (void)m.try_lock_until(ThrowingClock::time_point{});
        },
        "terminate");
}

// A deadline that passes when the test says so, however slow the machine
// (the lock sleeps at most a second at a time on a clock of its own): one
// clock for each side, so that one side's deadline passes alone.
template <class Tag>
struct ManualClock {
    using rep = std::int64_t;
    using period = std::nano;
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<ManualClock>;
    [[maybe_unused]] static constexpr bool is_steady = false;
    static time_point now() { return time_point(duration(ticks.load())); }
    static void passDeadlines() { ticks += std::chrono::nanoseconds(48h).count(); }
    static inline std::atomic<rep> ticks{0};
};
using TestClock = ManualClock<struct ReaderSide>;
using WriterClock = ManualClock<struct WriterSide>;

// ---- More threads than the limits ----

// 254 readers are inside and a queued reader is let go by a writer that
// gives up: it waits for room instead of entering as the 255th, whose count
// would read as a writer inside.
TEST(FairLimitEdges, AQueuedReaderLetGoAtTheReadersLimitWaitsForRoom) {
    FairSharedMutex& m = freshMutex();
    for (Word i = 0; i < kMaxReaders; ++i) m.lock_shared();
    Caller writer(m, Side::Write,
                  [](FairSharedMutex& mutex) { return mutex.try_lock_until(WriterClock::now() + 24h); });
    ASSERT_TRUE(eventually([&] { return has(look(m), kReadersYield); })) << describe(look(m));
    Caller reader(m, Side::Read, [](FairSharedMutex& mutex) {
        mutex.lock_shared();
        return true;
    });
    ASSERT_TRUE(eventually([&] { return queuedReaders(look(m)) == 1; })) << describe(look(m));
    WriterClock::passDeadlines();

    ASSERT_TRUE(writer.returns());
    EXPECT_FALSE(writer.took());
    EXPECT_TRUE(reader.staysOut()) << describe(look(m));
    EXPECT_EQ(readersInside(look(m)), kMaxReaders) << describe(look(m));
    m.unlock_shared();
    ASSERT_TRUE(reader.returns()) << describe(look(m));
    EXPECT_EQ(describe(look(m)), describe(inside(kMaxReaders)));
    ASSERT_TRUE(reader.finishes());
    for (Word i = 1; i < kMaxReaders; ++i) m.unlock_shared();
    EXPECT_EQ(describe(look(m) & ~kLeftAtRest), "free");
}

// The same, for a timed reader whose deadline comes while it waits for room:
// it gives up then, leaving the 254 readers inside as they were, instead of
// waiting for as long as they hold the read side (none of them leaves
// before it has returned).
TEST(FairLimitEdges, ATimedQueuedReaderLetGoAtTheReadersLimitGivesUpAtItsDeadline) {
    FairSharedMutex& m = freshMutex();
    for (Word i = 0; i < kMaxReaders; ++i) m.lock_shared();
    Caller writer(m, Side::Write,
                  [](FairSharedMutex& mutex) { return mutex.try_lock_until(WriterClock::now() + 24h); });
    ASSERT_TRUE(eventually([&] { return has(look(m), kReadersYield); })) << describe(look(m));
    Caller reader(m, Side::Read,
                  [](FairSharedMutex& mutex) { return mutex.try_lock_shared_until(TestClock::now() + 24h); });
    ASSERT_TRUE(eventually([&] { return queuedReaders(look(m)) == 1; })) << describe(look(m));
    WriterClock::passDeadlines();
    ASSERT_TRUE(writer.returns());
    ASSERT_FALSE(writer.took());
    EXPECT_TRUE(reader.staysOut()) << describe(look(m));
    EXPECT_TRUE(readersInside(look(m)) == kMaxReaders && queuedReaders(look(m)) == 1 && !has(look(m), kReadersYield))
        << "let go, it should wait for room: " << describe(look(m));

    TestClock::passDeadlines();
    ASSERT_TRUE(reader.returns()) << "still waiting for room past its deadline: " << describe(look(m));
    EXPECT_FALSE(reader.took());
    EXPECT_EQ(describe(look(m)), describe(inside(kMaxReaders))) << "the reader that gave up left a trace";
    for (Word i = 0; i < kMaxReaders; ++i) m.unlock_shared();
    EXPECT_EQ(describe(look(m) & ~kLeftAtRest), "free");
}

// Threads of one side, more than a limit, all at once behind a holder of the
// other side: at most the limit inside, and every one gets in.
struct CrowdCase {
    const char* name;
    Side side;
    int threads;
    int mostInside;
};

void PrintTo(const CrowdCase& c, std::ostream* out) { *out << c.name; }

class FairCrowd : public testing::TestWithParam<CrowdCase> {};

TEST_P(FairCrowd, KeepsTheLimitAndLetsEveryoneIn) {
    const CrowdCase& c = GetParam();
    FairSharedMutex& m = freshMutex();
    c.side == Side::Read ? m.lock() : m.lock_shared();
    std::atomic<int> inside{0}, most{0}, finished{0};
    std::atomic<bool> letGo{false};
    std::vector<std::thread> threads;
    for (int i = 0; i < c.threads; ++i) {
        threads.emplace_back([&] {
            c.side == Side::Read ? m.lock_shared() : m.lock();
            const int now = inside.fetch_add(1) + 1;
            int seen = most.load();
            while (now > seen && !most.compare_exchange_weak(seen, now)) {
            }
            if (c.side == Side::Read) {
                while (!letGo) std::this_thread::sleep_for(1ms);  // the readers pile up inside
            }
            inside.fetch_sub(1);
            c.side == Side::Read ? m.unlock_shared() : m.unlock();
            finished.fetch_add(1);
        });
    }
    std::this_thread::sleep_for(kStaysOutFor);  // let them queue, sit out and wait at the limits
    c.side == Side::Read ? m.unlock() : m.unlock_shared();
    if (c.side == Side::Read) {
        EXPECT_TRUE(eventually([&] { return inside == c.mostInside; })) << describe(look(m));
        EXPECT_FALSE(eventually([&] { return inside > c.mostInside; }, kStaysOutFor)) << describe(look(m));
        letGo = true;
    }
    const bool allIn = eventually([&] { return finished == c.threads; });
    EXPECT_TRUE(allIn) << finished << " of " << c.threads << " got in and out; " << describe(look(m));
    EXPECT_LE(most, c.mostInside);
    if (!allIn) std::_Exit(1);  // the threads left inside cannot be joined
    for (auto& t : threads) t.join();
    EXPECT_EQ(describe(look(m) & ~kLeftAtRest), "free");
}

INSTANTIATE_TEST_SUITE_P(
    , FairCrowd,
    testing::Values(CrowdCase{"ReadersPastTheReadersLimit", Side::Read, static_cast<int>(kMaxReaders) + 10,
                              static_cast<int>(kMaxReaders)},
                    CrowdCase{"WritersPastTheQueueLimit", Side::Write, static_cast<int>(kMaxQueuedWriters) + 45, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Cancellation (POSIX threads'; Windows has none) ----
#if !defined(_WIN32)

// The lock's waits, each reached by a caller whose cancellation is pending.
enum class Wait { QueuedWriter, QueuedReader, SittingOutWriter, SittingOutReader, ClosedOutWriter, ReaderAtTheLimit };

struct CancelCase {
    const char* name;
    Wait wait;
    bool timed;  // by the call's timed form, with a deadline it does not reach
};
void PrintTo(const CancelCase& c, std::ostream* out) { *out << c.name; }

// A thread holding one side, `holds` times, until let go.
class Holding {
public:
    Holding(FairSharedMutex& m, Side side, int holds = 1) {
        std::atomic<bool> holding{false};
        thread_ = std::thread([&m, side, holds, &holding, this] {
            for (int i = 0; i < holds; ++i) side == Side::Read ? m.lock_shared() : m.lock();
            holding = true;
            while (!letGo_) std::this_thread::sleep_for(1ms);
            for (int i = 0; i < holds; ++i) side == Side::Read ? m.unlock_shared() : m.unlock();
        });
        while (!holding) std::this_thread::yield();
    }
    ~Holding() {
        letGo_ = true;
        thread_.join();
    }

private:
    std::atomic<bool> letGo_{false};
    std::thread thread_;
};

// A thread that takes one side once and gives it back.
std::thread passThrough(FairSharedMutex& m, Side side) {
    return std::thread([&m, side] {
        side == Side::Read ? m.lock_shared() : m.lock();
        side == Side::Read ? m.unlock_shared() : m.unlock();
    });
}

class FairCancel : public testing::TestWithParam<CancelCase> {};

// The caller waits where the case puts it (asleep, or yielding at the
// limit) until the holder lets go; its call returns normally, and the
// cancellation takes effect at the caller's own next cancellation point.
TEST_P(FairCancel, NoWaitIsACancellationPoint) {
    const CancelCase& c = GetParam();
    const int status = statusOfChild([&c] {
        FairSharedMutex m;
        const bool writes = c.wait == Wait::QueuedWriter || c.wait == Wait::SittingOutWriter ||
                            c.wait == Wait::ClosedOutWriter;
        const Side held = writes ? Side::Read : Side::Write;
        auto holder = std::make_unique<Holding>(m, c.wait == Wait::ReaderAtTheLimit ? Side::Read : held,
                                                c.wait == Wait::ReaderAtTheLimit ? static_cast<int>(kMaxReaders) : 1);
        // The waiter already queued that the caller sits out behind, or
        // whose closed queue it waits outside.
        std::thread queued;
        if (c.wait == Wait::SittingOutWriter || c.wait == Wait::ClosedOutWriter) {
            queued = passThrough(m, Side::Write);
            const Word until = c.wait == Wait::ClosedOutWriter ? field::kWritersClosed : writerQueue(1);
            if (!eventually([&] { return has(look(m), until); })) return false;
        } else if (c.wait == Wait::SittingOutReader) {
            queued = passThrough(m, Side::Read);
            if (!eventually([&] { return queuedReaders(look(m)) == 1; })) return false;
        }
        CancelledCall call(
            [&] {
                if (writes) return c.timed ? m.try_lock_for(1h) : (m.lock(), true);
                return c.timed ? m.try_lock_shared_for(1h) : (m.lock_shared(), true);
            },
            [&] { writes ? m.unlock() : m.unlock_shared(); });
        // Asleep twice 50 ms apart (past the spins, in a sleep); at the
        // limit it yields instead, and is only watched not to get in.
        const auto waiting = [&] {
            if (c.wait == Wait::ReaderAtTheLimit) return true;
            if (!sleepingInTheKernel(call.tid())) return false;
            std::this_thread::sleep_for(50ms);
            return sleepingInTheKernel(call.tid());
        };
        if (!eventually(waiting)) return false;
        std::this_thread::sleep_for(50ms);
        if (call.returned()) return false;
        holder.reset();
        const bool ended = call.endedAtItsOwnCancellationPoint(20s) && call.took();
        if (queued.joinable()) queued.join();
        return ended && (look(m) & ~kLeftAtRest) == kFree;
    });
    EXPECT_TRUE(exitedWith(status, 0)) << "status " << status << (WIFSIGNALED(status) ? " (signal)" : "");
}

INSTANTIATE_TEST_SUITE_P(
    , FairCancel,
    testing::Values(CancelCase{"QueuedWriter", Wait::QueuedWriter, false},
                    CancelCase{"QueuedTimedWriter", Wait::QueuedWriter, true},
                    CancelCase{"QueuedReader", Wait::QueuedReader, false},
                    CancelCase{"QueuedTimedReader", Wait::QueuedReader, true},
                    CancelCase{"SittingOutWriter", Wait::SittingOutWriter, false},
                    CancelCase{"SittingOutTimedWriter", Wait::SittingOutWriter, true},
                    CancelCase{"SittingOutReader", Wait::SittingOutReader, false},
                    CancelCase{"SittingOutTimedReader", Wait::SittingOutReader, true},
                    CancelCase{"ClosedOutWriter", Wait::ClosedOutWriter, false},
                    CancelCase{"ClosedOutTimedWriter", Wait::ClosedOutWriter, true},
                    CancelCase{"ReaderAtTheLimit", Wait::ReaderAtTheLimit, false},
                    CancelCase{"TimedReaderAtTheLimit", Wait::ReaderAtTheLimit, true}),
    [](const auto& info) { return std::string(info.param.name); });
#endif

}  // namespace
