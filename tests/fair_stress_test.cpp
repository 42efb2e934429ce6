// Stress test of FairSharedMutex: many more threads than cores on one mutex,
// started together. Writers set a payload of eight plain words to the next
// value; readers check that the words agree and never go back; upgraders
// look at it under the upgrade hold (or a read they convert), and half the
// time convert to the write side and write the next value, checking that
// nobody wrote between their look and their write, then step down to the
// upgrade hold or a read and look again. A quarter of
// the calls are tries or timed tries with short time-outs, many of which give
// up. The payload is guarded by the lock alone: the workers touch no other
// shared variable between the start and their last hold, so under
// ThreadSanitizer every access to it must be ordered by the lock's own
// acquires and releases. Counts can be raised for a soak:
//   FAIR_STRESS_THREADS   threads in all (default 4 x cores, at least 8)
//   FAIR_STRESS_OPS       calls per thread (default a fixed total shared
//                         among the threads: 200000 each for 8)
//   FAIR_STRESS_TIMEOUT   seconds before a run that has not ended is ended
//                         (150, 180 under ThreadSanitizer)
//   FAIR_STRESS_STALL     seconds the word may stay the same before the run
//                         counts as stuck (20; the planted-fault runs use 1
//                         to end a hang sooner)
//   FAIR_STRESS_BUDGET    seconds after which each worker stops once its
//                         current call has ended, its count not reached: a
//                         machine busy with other work shortens the run
//                         instead of failing it (60; 0 for none, as in the
//                         planted-fault runs, where the time-out must end a
//                         run in which a waiter is kept out)
//
// tests/CMakeLists.txt builds this file again against planted mutants of the
// header, each with one fault; FairPlantedFault runs the stress of each and
// expects it to fail.
#include <gtest/gtest.h>
#include <sched.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <latch>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "child_run.h"
#include "fair_test_access.h"
#include "test_environment.h"

using spin_rwlock::FairSharedMutex;

namespace {

using namespace std::chrono_literals;

// The calls of a run in all, shared among its threads: one lock's
// throughput does not grow with the cores, so a run on 15 cores (60
// threads) costs about what one on 2 (8 threads) does.
#ifdef SPIN_RWLOCK_SANITIZED
constexpr int kDefaultCalls = 8 * 50000;  // a sanitizer slows every access tenfold or more
#else
constexpr int kDefaultCalls = 8 * 200000;
#endif

constexpr int kYieldEvery = 16;  // a holder yields the processor this often

// What catches a hang: the word staying the same for kDefaultStallSeconds
// (a lock in use changes it all the time; threads asleep for ever do not).
// The time limit of a whole run is generous, below ctest's: a machine busy
// with other work may slow a live run down many times.
constexpr int kDefaultStallSeconds = 20;
constexpr int kDefaultBudgetSeconds = 60;  // a 2-core run takes 30-40 s
#ifdef SPIN_RWLOCK_UNDER_TSAN
constexpr int kDefaultTimeoutSeconds = 180;
#else
constexpr int kDefaultTimeoutSeconds = 150;
#endif

struct Config {
    int threads = std::max(2, count_from_env("FAIR_STRESS_THREADS", std::max(8, 4 * usable_cores())));
    int writers = std::max(2, threads / 4);
    int upgraders = std::max(1, threads / 8);  // after the writers; the rest read
    int opsPerThread = count_from_env("FAIR_STRESS_OPS", kDefaultCalls / threads);
    std::chrono::seconds timeout{count_from_env("FAIR_STRESS_TIMEOUT", kDefaultTimeoutSeconds)};
    std::chrono::seconds stall{count_from_env("FAIR_STRESS_STALL", kDefaultStallSeconds)};
    RunBudget budget{"FAIR_STRESS_BUDGET", kDefaultBudgetSeconds};  // from here, right before the run
};

// What one worker saw, kept by the worker and read after it has been joined.
struct Tally {
    long holds = 0;
    long writes = 0;
    long gaveUp = 0;     // tries and timed tries that did not get in
    long torn = 0;       // the payload's words disagreed
    long wentBack = 0;   // a reader saw an older payload than before
    long between = 0;    // an upgrader found the payload changed between its look and its write
};

// A small generator per worker, so that the mix needs no shared state.
class XorShift {
public:
    explicit XorShift(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    std::uint64_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return state_;
    }

private:
    std::uint64_t state_;
};

class FairStress {
public:
    explicit FairStress(const Config& config) : config_(config), tallies_(config.threads), start_(config.threads) {}

    // Runs every worker to the end; a run that does not end in time is
    // reported and the process ends, since a stuck thread cannot be joined.
    void run() {
        std::vector<std::thread> threads;
        for (int i = 0; i < config_.threads; ++i) {
            threads.emplace_back([this, i] {
                start_.arrive_and_wait();
                XorShift random(static_cast<std::uint64_t>(i) + 1);
                if (i < config_.writers)
                    writeLoop(random, tallies_[i]);
                else if (i < config_.writers + config_.upgraders)
                    upgradeLoop(random, tallies_[i]);
                else
                    readLoop(random, tallies_[i]);
                finished_.fetch_add(1);
            });
        }
        waitOrEnd();
        for (auto& t : threads) t.join();
    }

    Tally total() const {
        Tally sum;
        for (const Tally& t : tallies_) {
            sum.holds += t.holds;
            sum.writes += t.writes;
            sum.gaveUp += t.gaveUp;
            sum.torn += t.torn;
            sum.wentBack += t.wentBack;
            sum.between += t.between;
        }
        return sum;
    }
    const std::array<std::uint64_t, 8>& payload() const { return payload_; }
    fair_word::Word word() const { return spin_rwlock::FairSharedMutexTestAccess::word(mutex_); }

private:
    // Most calls wait; the rest try, or wait a few microseconds at most.
    enum class Call { Wait, Try, TryFor, TryUntil };
    static Call pick(XorShift& random) {
        switch (random.next() % 8) {
            case 0: return Call::Try;
            case 1: return Call::TryFor;
            case 2: return Call::TryUntil;
            default: return Call::Wait;
        }
    }
    static std::chrono::microseconds shortWait(XorShift& random) {
        return std::chrono::microseconds(random.next() % 200);
    }

    bool enterToWrite(XorShift& random) {
        switch (pick(random)) {
            case Call::Wait: mutex_.lock(); return true;
            case Call::Try: return mutex_.try_lock();
            case Call::TryFor: return mutex_.try_lock_for(shortWait(random));
            case Call::TryUntil: return mutex_.try_lock_until(std::chrono::system_clock::now() + shortWait(random));
        }
        return false;
    }

    bool enterToRead(XorShift& random) {
        switch (pick(random)) {
            case Call::Wait: mutex_.lock_shared(); return true;
            case Call::Try: return mutex_.try_lock_shared();
            case Call::TryFor: return mutex_.try_lock_shared_for(shortWait(random));
            case Call::TryUntil:
                return mutex_.try_lock_shared_until(std::chrono::steady_clock::now() + shortWait(random));
        }
        return false;
    }

    bool goesOn(int i) const { return i < config_.opsPerThread && config_.budget.allows(i); }

    void writeLoop(XorShift& random, Tally& tally) {
        for (int i = 0; goesOn(i); ++i) {
            if (!enterToWrite(random)) {
                ++tally.gaveUp;
                continue;
            }
            const std::uint64_t seen = payload_[0];
            if (!agrees(seen)) ++tally.torn;
            payload_[0] = seen + 1;
            sometimesYield(i);
            for (auto& word : payload_) word = seen + 1;
            ++tally.holds;
            ++tally.writes;
            mutex_.unlock();
        }
    }

    void readLoop(XorShift& random, Tally& tally) {
        std::uint64_t lastSeen = 0;
        for (int i = 0; goesOn(i); ++i) {
            if (!enterToRead(random)) {
                ++tally.gaveUp;
                continue;
            }
            const std::uint64_t seen = payload_[0];
            sometimesYield(i);
            if (!agrees(seen)) ++tally.torn;
            if (seen < lastSeen) ++tally.wentBack;
            lastSeen = seen;
            ++tally.holds;
            mutex_.unlock_shared();
        }
    }

    // The upgrade hold, taken directly or from a read.
    bool enterToUpgrade(XorShift& random) {
        switch (random.next() % 6) {
            case 0: return mutex_.try_lock_upgrade();
            case 1: return mutex_.try_lock_upgrade_for(shortWait(random));
            case 2:
                mutex_.lock_shared();
                if (mutex_.try_unlock_shared_and_lock_upgrade_for(shortWait(random))) return true;
                mutex_.unlock_shared();
                return false;
            default: mutex_.lock_upgrade(); return true;
        }
    }
    bool convertToWrite(XorShift& random) {
        switch (random.next() % 4) {
            case 0: return mutex_.try_unlock_upgrade_and_lock();
            case 1: return mutex_.try_unlock_upgrade_and_lock_for(shortWait(random));
            default: mutex_.unlock_upgrade_and_lock(); return true;
        }
    }

    void upgradeLoop(XorShift& random, Tally& tally) {
        for (int i = 0; goesOn(i); ++i) {
            if (random.next() % 8 == 0) {
                writeFromARead(random, tally);
                continue;
            }
            if (!enterToUpgrade(random)) {
                ++tally.gaveUp;
                continue;
            }
            ++tally.holds;
            const std::uint64_t seen = payload_[0];
            if (!agrees(seen)) ++tally.torn;
            sometimesYield(i);
            if (random.next() % 2 == 0 || !convertToWrite(random)) {
                mutex_.unlock_upgrade();
                continue;
            }
            writeAfterLooking(seen, tally);
            stepDown(random, seen + 1, tally);
        }
    }

    // From a read to the write side, in one swap or through the upgrade hold.
    void writeFromARead(XorShift& random, Tally& tally) {
        mutex_.lock_shared();
        const std::uint64_t seen = payload_[0];
        const bool wrote = random.next() % 2 == 0 ? mutex_.try_unlock_shared_and_lock()
                                                  : mutex_.try_unlock_shared_and_lock_for(shortWait(random));
        if (!wrote) {
            if (!agrees(payload_[0])) ++tally.torn;
            mutex_.unlock_shared();
            ++tally.gaveUp;
            return;
        }
        ++tally.holds;
        writeAfterLooking(seen, tally);
        mutex_.unlock();
    }

    void writeAfterLooking(std::uint64_t seen, Tally& tally) {
        if (payload_[0] != seen) ++tally.between;
        payload_[0] = seen + 1;
        for (auto& word : payload_) word = seen + 1;
        ++tally.writes;
    }

    // Back to the upgrade hold or a read, which must still see what it wrote.
    void stepDown(XorShift& random, std::uint64_t wrote, Tally& tally) {
        switch (random.next() % 3) {
            case 0:
                mutex_.unlock_and_lock_upgrade();
                if (!agrees(wrote)) ++tally.between;
                if (random.next() % 2 == 0) {
                    mutex_.unlock_upgrade();
                    return;
                }
                mutex_.unlock_upgrade_and_lock_shared();
                if (!agrees(wrote)) ++tally.between;
                mutex_.unlock_shared();
                return;
            case 1:
                mutex_.unlock_and_lock_shared();
                if (!agrees(wrote)) ++tally.between;
                mutex_.unlock_shared();
                return;
            default: mutex_.unlock(); return;
        }
    }

    bool agrees(std::uint64_t value) const {
        return std::all_of(payload_.begin(), payload_.end(), [&](std::uint64_t word) { return word == value; });
    }

    // A holder that gives up the processor makes the others queue, park,
    // run out of patience and be handed the lock.
    static void sometimesYield(int iteration) {
        if (iteration % kYieldEvery == 0) sched_yield();
    }

    // Watches the word without ordering anything: a lock in use changes it
    // all the time, one whose threads are all stuck does not.
    void waitOrEnd() {
        const auto started = std::chrono::steady_clock::now();
        auto lastChange = started;
        fair_word::Word last = word();
        while (finished_ < config_.threads) {
            std::this_thread::sleep_for(10ms);
            const auto now = std::chrono::steady_clock::now();
            if (word() != last) {
                last = word();
                lastChange = now;
            }
            const bool stalled = config_.stall.count() > 0 && now - lastChange > config_.stall;
            if (stalled || now - started > config_.timeout) break;
        }
        if (finished_ == config_.threads) return;
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        std::fprintf(stderr, "fair stress: stuck: %d of %d workers still in the lock after %.1f s, word %s\n",
                     config_.threads - finished_.load(), config_.threads, took.count(),
                     fair_word::describe(word()).c_str());
        std::fflush(stderr);
        std::_Exit(3);
    }

    const Config config_;
    FairSharedMutex mutex_;
    std::array<std::uint64_t, 8> payload_{};  // plain data, guarded by mutex_
    std::vector<Tally> tallies_;              // one per worker, its own
    std::latch start_;
    std::atomic<int> finished_{0};            // touched once by each worker, after its last hold
};

TEST(FairStress, PlainDataStaysConsistentUnderMixedCalls) {
#ifdef FAIR_STRESS_NOT_PLANTED
    FAIL() << "the fault was not planted: its pattern no longer matches include/spin_rwlock/fair_shared_mutex.h";
#endif
    const Config config;
    FairStress stress(config);
    const auto started = std::chrono::steady_clock::now();
    stress.run();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;

    const Tally t = stress.total();
    if (t.torn + t.wentBack + t.between != 0)
        std::fprintf(stderr, "fair stress: violation: %ld torn, %ld went back, %ld written between\n", t.torn,
                     t.wentBack, t.between);
    EXPECT_EQ(t.torn, 0);
    EXPECT_EQ(t.wentBack, 0);
    EXPECT_EQ(t.between, 0) << "a writer got between an upgrade hold's look and its write";
    for (const auto word : stress.payload()) EXPECT_EQ(word, static_cast<std::uint64_t>(t.writes));
    const fair_word::Word rest = stress.word();
    EXPECT_EQ(fair_word::readersInside(rest) + fair_word::queuedReaders(rest) + fair_word::queuedWriters(rest), 0u)
        << fair_word::describe(rest);
    EXPECT_GT(t.writes, 0);
    const long planned = static_cast<long>(config.threads) * config.opsPerThread;
    const long made = t.holds + t.gaveUp;
    std::printf("%d threads (%d writers, %d upgraders), %ld of %ld calls%s: %ld holds (%ld writes), %ld gave up, in "
                "%.2f s; word at rest: %s\n",
                config.threads, config.writers, config.upgraders, made, planned, made < planned ? " (stopped by the budget)" : "", t.holds,
                t.writes, t.gaveUp, took.count(), fair_word::describe(rest).c_str());
}

#ifndef FAIR_STRESS_MUTANT

// ---- Planted faults ----

enum class CaughtBy { ThreadSanitizer, ViolationOrHang };

struct Mutant {
    const char* name;  // as in tests/mutation/mutants.cmake
    CaughtBy caughtBy;
};

void PrintTo(const Mutant& m, std::ostream* out) { *out << m.name; }

class FairPlantedFault : public testing::TestWithParam<Mutant> {};

TEST_P(FairPlantedFault, IsCaughtByTheStress) {
    // This build's table holds only faults it can catch: those of memory
    // order only under ThreadSanitizer.
    const Mutant& mutant = GetParam();
    // The mutant's own watchdog should end a hang long before the limit.
    constexpr int kRuns = 5;
    std::string program = FAIR_MUTANT_DIR;
    program.append("/fair_stress_").append(mutant.name);
    const PlantedRun planted = runUntilCaught(program, {"--gtest_filter=FairStress.*"},
        {"FAIR_STRESS_STALL=1", "FAIR_STRESS_TIMEOUT=30", "FAIR_STRESS_BUDGET=0", "TSAN_OPTIONS=halt_on_error=1 exitcode=66"}, 120s, kRuns);
    const ChildRun& child = planted.child;
    ASSERT_FALSE(child.killed) << "the mutant's own watchdog did not end it:\n" << child.output;
    ASSERT_FALSE(child.says({"was not planted"})) << child.output;
    ASSERT_NE(planted.run, 0) << "the planted fault went unnoticed in " << kRuns << " runs";
    // A race on the payload, which writers write.
    const bool byTsan = child.says({"ThreadSanitizer: data race"}) && child.says({"FairStress::writeLoop", "FairStress::writeAfterLooking"});
    const bool byStress = child.says({"fair stress: violation", "fair stress: stuck"});
    if (mutant.caughtBy == CaughtBy::ThreadSanitizer)
        EXPECT_TRUE(byTsan) << "failed, but not with a data race:\n" << child.output;
    else
        EXPECT_TRUE(byTsan || byStress) << "failed, but not with a violation or a hang:\n" << child.output;
    std::printf("caught in run %d by %s\n", planted.run,
                byTsan ? "ThreadSanitizer" : child.says({"stuck"}) ? "the watchdog" : "a violation");
}

// The quick planted faults of tests/mutation/mutants.cmake that the stress
// must catch, as tests/CMakeLists.txt writes them out: those of this build
// (a build with another sanitizer than ThreadSanitizer has none).
const std::vector<Mutant> kQuickMutants = {
#include "fair_planted_mutants.inc"
};

INSTANTIATE_TEST_SUITE_P(Mutants, FairPlantedFault, testing::ValuesIn(kQuickMutants),
                         [](const testing::TestParamInfo<Mutant>& info) { return std::string(info.param.name); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FairPlantedFault);

#endif  // FAIR_STRESS_MUTANT

}  // namespace
