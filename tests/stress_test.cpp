// Stress test: many more threads than cores, readers and writers started
// together on one lock. Writers change a payload of several plain words
// together; readers check that the words agree and never go back. Atomic
// shadow counters beside the lock check that a writer is alone, that no
// reader is inside with a writer, and that readers did share the lock. (The
// counters order the threads themselves, so the lock's memory orders are
// checked by plain_data_test instead.) Counts can be raised for a soak:
//   SPIN_RWLOCK_STRESS_THREADS   threads in all (default 4 x cores, at least 8)
//   SPIN_RWLOCK_STRESS_OPS       lock holds per thread (default a fixed total
//                                shared among the threads: 200000 each for 8)
//   SPIN_RWLOCK_STRESS_TIMEOUT   seconds before a stuck run is abandoned (120)
//   SPIN_RWLOCK_STRESS_BUDGET    seconds after which the workers stop once
//                                their current hold has ended, their count
//                                not reached: a machine busy with other work
//                                shortens the run instead of failing it (60;
//                                0 for none)
#include <gtest/gtest.h>
#include <sched.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "planted_lock.h"
#include "starting_line.h"
#include <spin_rwlock/spin_rwlock.h>
#include "test_environment.h"

namespace {

// The holds of a run in all, shared among its threads: one lock's
// throughput does not grow with the cores, so a run on 15 cores (60
// threads) costs about what one on 2 (8 threads) does.
#ifdef SPIN_RWLOCK_SANITIZED
constexpr int kDefaultHolds = 8 * 50000;  // a sanitizer slows every access tenfold or more
#else
constexpr int kDefaultHolds = 8 * 200000;
#endif

constexpr int kYieldEvery = 32;

struct Config {
    int threads;
    int writers;
    int ops_per_thread;
    std::chrono::seconds timeout;

    static Config from_env(int default_holds) {
        Config c;
        c.threads = count_from_env("SPIN_RWLOCK_STRESS_THREADS", std::max(8, 4 * usable_cores()));
        c.threads = std::max(c.threads, 2);
        c.writers = std::max(2, c.threads / 4);
        c.ops_per_thread = count_from_env("SPIN_RWLOCK_STRESS_OPS", default_holds / c.threads);
        c.timeout = std::chrono::seconds(count_from_env("SPIN_RWLOCK_STRESS_TIMEOUT", 120));
        return c;
    }
    int readers() const { return threads - writers; }
};


// What the workers saw. Each violation is counted where it was seen.
struct Tally {
    std::atomic<int> readers_inside{0};
    std::atomic<int> writers_inside{0};
    std::atomic<long> writer_not_alone{0};  // another writer inside at once
    std::atomic<long> writer_with_reader{0};
    std::atomic<long> reader_with_writer{0};
    std::atomic<long> torn_reads{0};   // words of the payload disagree
    std::atomic<long> stale_reads{0};  // the payload went back
    std::atomic<long> shared_reads{0};          // a reader entered beside another
    std::atomic<long> writes_while_reading{0};  // a writer entered while readers ran (reported only)
    std::atomic<long> reads{0};   // read holds that ended
    std::atomic<long> writes{0};  // write holds that ended, counted outside the lock

    long violations() const {
        return writer_not_alone + writer_with_reader + reader_with_writer + torn_reads + stale_reads;
    }
};

// At least one read hold in a thousand must begin while another is active.
// A reader gives up the processor inside one hold in kYieldEvery, which lets
// another reader in even on one CPU; 60 to 85 % of the holds overlap there
// and on two CPUs alike. A lock whose readers exclude each other has none.
bool readers_shared(const Tally& tally, const Config& config) {
    return config.readers() < 2 || tally.shared_reads * 1000 >= tally.reads;
}

template <class Lock>
class Stress {
public:
    template <class... LockArgs>
    explicit Stress(const Config& config, LockArgs... lock_args)
        : config_(config), lock_(lock_args..., abandoned_), start_(config.threads) {}

    // Runs every worker to the end, or until the first violation.
    void run() {
        std::vector<std::thread> threads;
        for (int i = 0; i < config_.threads; ++i) {
            const bool is_writer = i < config_.writers;
            threads.emplace_back([this, is_writer] {
                start_.arrive_and_wait();
                is_writer ? write_loop() : read_loop();
                finished_.fetch_add(1);
            });
        }
        wait_or_abandon();
        for (auto& t : threads) t.join();
    }

    const Tally& tally() const { return tally_; }
    std::uint64_t writes() const { return writes_; }
    bool abandoned() const { return abandoned_; }
    const std::array<std::uint64_t, 8>& payload() const { return payload_; }

private:
    bool goes_on(int i) const { return i < config_.ops_per_thread && !abandoned_ && budget_.allows(i); }

    void write_loop() {
        for (int i = 0; goes_on(i); ++i) {
            lock_.start_write();
            check_writer_alone();
            if (readers_running_ > 0) ++tally_.writes_while_reading;
            const std::uint64_t next = payload_[0] + 1;
            payload_[0] = next;
            sometimes_yield(i);
            for (auto& word : payload_) word = next;
            ++writes_;
            tally_.writers_inside.fetch_sub(1);
            lock_.done_write();
            ++tally_.writes;
        }
    }

    void read_loop() {
        std::uint64_t last_seen = 0;
        for (int i = 0; goes_on(i); ++i) {
            lock_.start_read();
            check_no_writer();
            sometimes_yield(i);
            last_seen = check_payload(last_seen);
            tally_.readers_inside.fetch_sub(1);
            lock_.done_read();
            ++tally_.reads;
            sometimes_yield(i + kYieldEvery / 2);
        }
        readers_running_.fetch_sub(1);
    }

    // Without these the threads would mostly run one time slice at a time.
    // A holder that gives up the processor while inside makes the others
    // pile up behind it; a reader gives it up outside as well, leaving the
    // gaps in which a writer can enter at all, since readers are preferred.
    static void sometimes_yield(int iteration) {
        if (iteration % kYieldEvery == 0) sched_yield();
    }

    void check_writer_alone() {
        if (tally_.writers_inside.fetch_add(1) != 0) violation(tally_.writer_not_alone);
        if (tally_.readers_inside.load() != 0) violation(tally_.writer_with_reader);
    }

    void check_no_writer() {
        if (tally_.readers_inside.fetch_add(1) != 0) ++tally_.shared_reads;
        if (tally_.writers_inside.load() != 0) violation(tally_.reader_with_writer);
    }

    std::uint64_t check_payload(std::uint64_t last_seen) {
        const std::uint64_t first = payload_[0];
        for (const auto word : payload_)
            if (word != first) violation(tally_.torn_reads);
        if (first < last_seen) violation(tally_.stale_reads);
        return first;
    }

    void violation(std::atomic<long>& counter) {
        ++counter;
        abandoned_ = true;
    }

    // Bounds the run: past the time-out the workers are told to stop, and a
    // run still stuck a little later is stuck in the lock itself.
    void wait_or_abandon() {
        const auto deadline = std::chrono::steady_clock::now() + config_.timeout;
        while (finished_ < config_.threads && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (finished_ == config_.threads) return;
        abandoned_ = true;
        std::this_thread::sleep_for(std::chrono::seconds(2));
        if (finished_ == config_.threads) return;
        std::fprintf(stderr, "stress: %d of %d workers stuck in the lock after %.0f s\n",
                     config_.threads - finished_.load(), config_.threads,
                     std::chrono::duration<double>(config_.timeout).count());
        std::abort();
    }

    const Config config_;
    std::atomic<bool> abandoned_{false};
    const RunBudget budget_{"SPIN_RWLOCK_STRESS_BUDGET", 60};  // from here, right before the run
    Lock lock_;
    StartingLine start_;
    std::atomic<int> finished_{0};
    std::atomic<int> readers_running_{config_.readers()};
    Tally tally_;
    std::array<std::uint64_t, 8> payload_{};  // plain data, guarded by lock_
    std::uint64_t writes_ = 0;                // guarded by lock_
};

TEST(Stress, HoldsEveryInvariantUnderOversubscription) {
    const Config config = Config::from_env(kDefaultHolds);
    Stress<RealLock> stress(config);
    const auto started = std::chrono::steady_clock::now();
    stress.run();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;

    const Tally& t = stress.tally();
    EXPECT_FALSE(stress.abandoned());
    EXPECT_EQ(t.writer_not_alone, 0);
    EXPECT_EQ(t.writer_with_reader, 0);
    EXPECT_EQ(t.reader_with_writer, 0);
    EXPECT_EQ(t.torn_reads, 0);
    EXPECT_EQ(t.stale_reads, 0);
    EXPECT_TRUE(readers_shared(t, config)) << t.shared_reads << " of " << t.reads << " reads beside another";
    const auto expected_writes = static_cast<std::uint64_t>(t.writes.load());
    const long planned = static_cast<long>(config.threads) * config.ops_per_thread;
    const bool stopped = t.reads + t.writes < planned;
    if (!stopped) {
        EXPECT_EQ(expected_writes, static_cast<std::uint64_t>(config.writers) * config.ops_per_thread);
    }
    EXPECT_GT(expected_writes, 0u);
    EXPECT_EQ(stress.writes(), expected_writes);
    for (const auto word : stress.payload()) EXPECT_EQ(word, expected_writes);

    std::printf("%d readers, %d writers, %d holds each: %ld of %lld holds%s in %.2f s; "
                "%ld reads beside another, %ld of %llu writes while readers ran\n",
                config.readers(), config.writers, config.ops_per_thread, t.reads + t.writes, static_cast<long long>(planned),
                stopped ? " (stopped by the budget)" : "", took.count(), t.shared_reads.load(),
                t.writes_while_reading.load(), static_cast<unsigned long long>(expected_writes));
}

class PlantedFaultTest : public testing::TestWithParam<PlantedFault> {};

// The same stress must notice each planted fault, and end.
TEST_P(PlantedFaultTest, IsCaught) {
    const bool breaks_exclusion = GetParam() != PlantedFault::readers_exclude_each_other;
#ifdef SPIN_RWLOCK_UNDER_TSAN
    if (breaks_exclusion) GTEST_SKIP() << "a broken lock races on the payload by design, which TSan reports";
#endif
    // A fault shows only when the threads interleave at the wrong moment;
    // on a busy machine one round may happen to run them one by one.
    // A tenth of the real stress's holds a round: the faults that break
    // exclusion show within a few thousand holds, and readers that exclude
    // each other share no hold at all, however long the run.
    constexpr int kRounds = 20;
    const Config config = Config::from_env(kDefaultHolds / 10);
    for (int round = 1; round <= kRounds; ++round) {
        Stress<PlantedLock> stress(config, GetParam());
        stress.run();
        if (stress.tally().violations() == 0 && readers_shared(stress.tally(), config)) continue;
        EXPECT_EQ(stress.abandoned(), breaks_exclusion);
        std::printf("caught in round %d\n", round);
        return;
    }
    ADD_FAILURE() << "the planted fault went unnoticed in " << kRounds << " rounds";
}

INSTANTIATE_TEST_SUITE_P(Stress, PlantedFaultTest,
                         testing::Values(PlantedFault::writer_enters_on_readers,
                                         PlantedFault::reader_ignores_mark,
                                         PlantedFault::readers_exclude_each_other),
                         [](const auto& info) { return fault_name(info.param); });

}  // namespace
