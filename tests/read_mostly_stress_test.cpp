// Stress tests of ReadMostlySharedMutex: more threads than cores on one lock,
// started together, a quarter of the calls tries or timed tries.
//   ReadMostlyStress.ShadowCountsNeverOverlap: shadow counters of who is
//     inside; a writer sees nobody else, a reader sees no writer.
//   ReadMostlyStress.PlainDataStaysConsistent: a payload of eight plain words
//     guarded by the lock alone (no other shared variable is touched between
//     the start and a worker's last hold), so under ThreadSanitizer every
//     access must be ordered by the lock itself. Writers set the words one by
//     one, yielding in between; readers check that they agree and never go
//     back.
// Built twice: with the lock's own re-biasing policy, and with the bias
// coming back on the next slow read (SPIN_RWLOCK_READ_MOSTLY_EAGER_BIAS), so
// that nearly every write revokes it. tests/CMakeLists.txt also builds the
// eager one against planted mutants of the header; ReadMostlyPlantedFault
// runs the plain-data stress of each and expects it to fail. Counts:
//   READ_MOSTLY_STRESS_THREADS  threads in all (default 4 x cores, 4 to 16)
//   READ_MOSTLY_STRESS_OPS      calls per thread
//   READ_MOSTLY_STRESS_STALL    seconds a worker that is not done may go
//                               without ending a call before the run counts
//                               as stuck and is ended (60)
//   READ_MOSTLY_STRESS_BUDGET   seconds after which each worker stops once
//                               its current call has ended, its count not
//                               reached: a machine busy with other work
//                               shortens the run instead of failing it (60;
//                               0 for none; the planted-fault runs use 40,
//                               and count every violation until then)
#include <gtest/gtest.h>
#include <sched.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include <spin_rwlock/read_mostly_shared_mutex.h>
#include "test_environment.h"

using spin_rwlock::ReadMostlySharedMutex;

// The eager build runs the mutants.
#if defined(READ_MOSTLY_MUTANT_DIR) && !defined(READ_MOSTLY_STRESS_MUTANT)
#define READ_MOSTLY_RUNS_MUTANTS 1
#include "child_run.h"
#endif

namespace {

using namespace std::chrono_literals;

#ifdef SPIN_RWLOCK_SANITIZED
constexpr int kDefaultOps = 10000;  // a sanitizer slows every access tenfold or more
#else
constexpr int kDefaultOps = 50000;
#endif
constexpr int kYieldEvery = 8;  // a holder yields the processor this often

struct Config {
    int threads = std::clamp(count_from_env("READ_MOSTLY_STRESS_THREADS", 4 * usable_cores()), 4, 16);
    int writers = std::max(1, threads / 4);
    int opsPerThread = count_from_env("READ_MOSTLY_STRESS_OPS", kDefaultOps);
    std::chrono::seconds stall{count_from_env("READ_MOSTLY_STRESS_STALL", 60)};
    RunBudget budget{"READ_MOSTLY_STRESS_BUDGET", 60};  // from here, right before the run
};

struct Tally {
    long holds = 0;
    long writes = 0;
    long gaveUp = 0;
    long violations = 0;  // shadow counts overlapped, payload torn or went back
};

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

// Most calls wait; the rest try, or wait a little at most.
bool enterToWrite(ReadMostlySharedMutex& m, XorShift& random) {
    const auto wait = std::chrono::microseconds(random.next() % 100);
    switch (random.next() % 8) {
        case 0: return m.try_lock();
        case 1: return m.try_lock_for(wait);
        case 2: return m.try_lock_until(std::chrono::system_clock::now() + wait);
        default: m.lock(); return true;
    }
}
bool enterToRead(ReadMostlySharedMutex& m, XorShift& random) {
    const auto wait = std::chrono::microseconds(random.next() % 100);
    switch (random.next() % 8) {
        case 0: return m.try_lock_shared();
        case 1: return m.try_lock_shared_for(wait);
        case 2: return m.try_lock_shared_until(std::chrono::steady_clock::now() + wait);
        default: m.lock_shared(); return true;
    }
}

void sometimesYield(int iteration) {
    if (iteration % kYieldEvery == 0) sched_yield();
}

// How many calls a worker has ended, and whether it is done, for the
// watchdog. Relaxed, and each worker writes only its own: it orders nothing
// between the workers, so under ThreadSanitizer the lock alone still orders
// the payload.
struct alignas(64) Progress {
    std::atomic<int> calls{0};
    std::atomic<bool> done{false};

    void ended(int call) { calls.store(call + 1, std::memory_order_relaxed); }
    // Whether the worker goes on to call `i`: its count not reached, nor the
    // budget spent.
    bool goesOn(int i, const Config& config) {
        if (i < config.opsPerThread && config.budget.allows(i)) return true;
        done.store(true, std::memory_order_relaxed);
        return false;
    }
};

// Ends the process if a worker that is not done has ended no call for
// `config.stall` (a stuck thread cannot be joined). Progress, not the run's
// length, so that a machine busy with other work slows the run without
// failing it.
void watchUntilDone(const Config& config, const std::vector<Progress>& progress, const std::atomic<int>& finished) {
    const auto started = std::chrono::steady_clock::now();
    std::vector<int> seen(progress.size(), 0);
    std::vector<std::chrono::steady_clock::time_point> lastMoved(progress.size(), started);
    while (finished < config.threads) {
        std::this_thread::sleep_for(10ms);
        const auto now = std::chrono::steady_clock::now();
        for (std::size_t i = 0; i < progress.size(); ++i) {
            const int calls = progress[i].calls.load(std::memory_order_relaxed);
            if (calls != seen[i]) seen[i] = calls, lastMoved[i] = now;
            if (progress[i].done.load(std::memory_order_relaxed) || now - lastMoved[i] <= config.stall) continue;
            const std::chrono::duration<double> took = now - started;
            std::fprintf(stderr,
                         "read-mostly stress: stuck: %s %zu has ended no call for %.0f s, at %d of %d calls; "
                         "%d of %d workers not done after %.1f s\n",
                         i < static_cast<std::size_t>(config.writers) ? "writer" : "reader", i,
                         std::chrono::duration<double>(config.stall).count(), calls, config.opsPerThread,
                         config.threads - finished.load(), config.threads, took.count());
            std::fflush(stderr);
            std::_Exit(3);
        }
    }
}

// Starts `config.threads` workers on a latch, the first `writers` of them
// writers, each telling its progress after every call, and watches them.
template <class Work>
std::vector<Tally> runWorkers(const Config& config, Work work) {
    std::vector<Tally> tallies(config.threads);
    std::vector<Progress> progress(config.threads);
    std::latch start(config.threads);
    std::atomic<int> finished{0};  // touched by each worker after its last hold
    std::vector<std::thread> threads;
    for (int i = 0; i < config.threads; ++i)
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            XorShift random(static_cast<std::uint64_t>(i) + 1);
            work(i < config.writers, random, tallies[i], progress[i]);
            finished.fetch_add(1);
        });
    watchUntilDone(config, progress, finished);
    for (auto& t : threads) t.join();
    return tallies;
}

Tally sum(const std::vector<Tally>& tallies) {
    Tally total;
    for (const Tally& t : tallies) {
        total.holds += t.holds;
        total.writes += t.writes;
        total.gaveUp += t.gaveUp;
        total.violations += t.violations;
    }
    return total;
}

void report(const char* what, const Config& config, const Tally& t) {
    if (t.violations != 0) std::fprintf(stderr, "read-mostly stress: violation: %ld in %s\n", t.violations, what);
    const long planned = static_cast<long>(config.threads) * config.opsPerThread;
    const long made = t.holds + t.gaveUp;
    std::printf("%s: %d threads (%d writers), %ld of %ld calls%s: %ld holds (%ld writes), %ld gave up\n", what,
                config.threads, config.writers, made, planned, made < planned ? " (stopped by the budget)" : "",
                t.holds, t.writes, t.gaveUp);
}

TEST(ReadMostlyStress, ShadowCountsNeverOverlap) {
    const Config config;
    ReadMostlySharedMutex m;
    std::atomic<int> readersInside{0}, writersInside{0};
    const Tally t = sum(runWorkers(config, [&](bool writer, XorShift& random, Tally& tally, Progress& progress) {
        for (int i = 0; progress.goesOn(i, config); progress.ended(i++)) {
            if (!(writer ? enterToWrite(m, random) : enterToRead(m, random))) {
                ++tally.gaveUp;
                continue;
            }
            if (writer) {
                tally.violations += writersInside.fetch_add(1) != 0;
                tally.violations += readersInside.load() != 0;
                sometimesYield(i);
                tally.violations += readersInside.load() != 0;
                writersInside.fetch_sub(1);
                ++tally.writes;
                m.unlock();
            } else {
                readersInside.fetch_add(1);
                tally.violations += writersInside.load() != 0;
                sometimesYield(i);
                tally.violations += writersInside.load() != 0;
                readersInside.fetch_sub(1);
                m.unlock_shared();
            }
            ++tally.holds;
        }
    }));
    report("shadow counts", config, t);
    EXPECT_EQ(t.violations, 0);
    EXPECT_GT(t.writes, 0);
    EXPECT_TRUE(m.try_lock()) << "free at the end";
    m.unlock();
}

TEST(ReadMostlyStress, PlainDataStaysConsistent) {
#ifdef READ_MOSTLY_STRESS_NOT_PLANTED
    FAIL() << "the fault was not planted: its pattern no longer matches include/spin_rwlock/read_mostly_shared_mutex.h";
#endif
    const Config config;
    ReadMostlySharedMutex m;
    std::array<std::uint64_t, 8> payload{};  // plain data, guarded by m alone
    auto agrees = [&](std::uint64_t value) {
        return std::all_of(payload.begin(), payload.end(), [&](std::uint64_t word) { return word == value; });
    };
    const Tally t = sum(runWorkers(config, [&](bool writer, XorShift& random, Tally& tally, Progress& progress) {
        std::uint64_t lastSeen = 0;
        for (int i = 0; progress.goesOn(i, config); progress.ended(i++)) {
            if (!(writer ? enterToWrite(m, random) : enterToRead(m, random))) {
                ++tally.gaveUp;
                continue;
            }
            const std::uint64_t seen = payload[0];
            if (writer) {
                tally.violations += !agrees(seen);
                for (auto& word : payload) {
                    word = seen + 1;
                    sometimesYield(i);
                }
                ++tally.writes;
                m.unlock();
            } else {
                sometimesYield(i);
                tally.violations += !agrees(seen) || seen < lastSeen;
                lastSeen = seen;
                m.unlock_shared();
            }
            ++tally.holds;
        }
    }));
    report("plain data", config, t);
    EXPECT_EQ(t.violations, 0);
    EXPECT_GT(t.writes, 0);
    for (const auto word : payload) EXPECT_EQ(word, static_cast<std::uint64_t>(t.writes));
}

#ifdef READ_MOSTLY_RUNS_MUTANTS

// ---- Planted faults ----

enum class CaughtBy { ThreadSanitizer, Violation };

struct Mutant {
    const char* name;  // as in tests/CMakeLists.txt
    CaughtBy caughtBy;
};

void PrintTo(const Mutant& m, std::ostream* out) { *out << m.name; }

class ReadMostlyPlantedFault : public testing::TestWithParam<Mutant> {};

TEST_P(ReadMostlyPlantedFault, IsCaughtByThePlainDataStress) {
    // This build's table holds only faults it can catch: those of memory
    // order only under ThreadSanitizer.
    const Mutant& mutant = GetParam();
    // A missing re-check shows only when a revocation meets a reader between
    // its two loads of the bias; since a slow reader no longer turns on a
    // bias that a waiting writer holds back, that meeting is rarer: alone on
    // 2 cores the copy was caught in 6 of 8 runs (8 of 8 before), and beside
    // the rest of the test command it once went 5 runs uncaught. A run that
    // catches it ends the test, so the runs cost only when the fault hides.
    constexpr int kRuns = 12;
    std::string program = READ_MOSTLY_MUTANT_DIR;
    program.append("/read_mostly_stress_").append(mutant.name);
    // 16 threads whatever the cores: where the threads do not run in parallel
    // (one CPU, as under qemu-user, or two busy with other work) a reader
    // that skips its second look at the bias is caught only when it is
    // preempted between its first look and its publication. With 4 threads
    // on one CPU that did not happen in 5 runs, nor with 8 on 2 busy cores;
    // with 16 it happened in every run.
    const PlantedRun planted = runUntilCaught(program, {"--gtest_filter=ReadMostlyStress.PlainDataStaysConsistent"},
        {"READ_MOSTLY_STRESS_STALL=30", "READ_MOSTLY_STRESS_BUDGET=40", "READ_MOSTLY_STRESS_THREADS=16",
         "TSAN_OPTIONS=halt_on_error=1 exitcode=66"}, 120s, kRuns);
    const ChildRun& child = planted.child;
    ASSERT_FALSE(child.killed) << "the mutant's own watchdog did not end it:\n" << child.output;
    ASSERT_FALSE(child.says({"was not planted"})) << child.output;
    ASSERT_NE(planted.run, 0) << "the planted fault went unnoticed in " << kRuns << " runs";
    const bool byTsan = child.says({"ThreadSanitizer: data race"});
    const bool byStress = child.says({"read-mostly stress: violation", "read-mostly stress: stuck"});
    if (mutant.caughtBy == CaughtBy::ThreadSanitizer)
        EXPECT_TRUE(byTsan) << "failed, but not with a data race:\n" << child.output;
    else
        EXPECT_TRUE(byTsan || byStress) << "failed, but not with a violation:\n" << child.output;
    std::printf("caught in run %d by %s\n", planted.run, byTsan ? "ThreadSanitizer" : "the stress");
}

// The planted faults of this build, as tests/CMakeLists.txt writes them out:
// each is built where its checker runs (faults of memory order only under
// ThreadSanitizer, faults of logic only in the plain build), so a build with
// another sanitizer has none.
const std::vector<Mutant> kPlantedMutants = {
#include "read_mostly_planted_mutants.inc"
};

INSTANTIATE_TEST_SUITE_P(Mutants, ReadMostlyPlantedFault, testing::ValuesIn(kPlantedMutants),
                         [](const testing::TestParamInfo<Mutant>& info) { return std::string(info.param.name); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ReadMostlyPlantedFault);

#endif  // READ_MOSTLY_RUNS_MUTANTS

}  // namespace
