// Plain data with the lock as its only synchronisation, for ThreadSanitizer.
//
// Once started, the workers touch no atomic but the lock word: no shadow
// counter, no stop flag (each stops at its own deadline, read from the
// clock). So the only happens-before edges between two holders are the
// lock's own, and a missing order in the lock leaves a write and another
// thread's access of the payload unordered, which ThreadSanitizer reports.
//
// A missing release shows whenever another thread enters next. A swap
// without its order shows only when others came and went between the load
// of an entry and its compare-and-swap and left the word at the value
// loaded: the swap then succeeds on a later release than the load saw, and
// only the swap's own order would put the newcomer after them. One reader
// and one writer share one CPU, so the interleavings come from preemption
// at arbitrary points, also inside that gap, however many cores the
// machine has.
//
// ThreadSanitizer drops a report when it can no longer find the earlier
// access in the thread's history; with the default history about one
// process in ten never reported a relaxed swap within 10 s, so this program asks for the
// longest history (history_size=7, at the end of the file).
//
// The same run against the planted copies with one relaxed access each must
// be reported; each runs in a child process, since the report ends it.
#include <gtest/gtest.h>
#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <pthread.h>
#include <sched.h>
#endif

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "planted_lock.h"
#include "starting_line.h"
#include <spin_rwlock/spin_rwlock.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

#ifdef SPIN_RWLOCK_UNDER_TSAN
constexpr auto kCleanRun = 3s;  // each planted fault is reported well within this
#else
constexpr auto kCleanRun = 500ms;  // nothing to see but a lost update
#endif
constexpr auto kPlantedBound = 60s;  // the child gives up and exits 0 after this
constexpr int kReaders = 1;
constexpr int kWriters = 1;
[[maybe_unused]] constexpr int kThreadSanitizerExitCode = 66;  // used under ThreadSanitizer only

// The first CPU that this process may run on.
int one_usable_cpu() {
#ifdef _WIN32
    DWORD_PTR process = 0, system = 0;
    if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) && process != 0)
        return __builtin_ctzll(process);
#else
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET(cpu, &set)) return cpu;
#endif
    return 0;
}

// Pins the calling thread.
void run_on_cpu(int cpu) {
#ifdef _WIN32
    SetThreadAffinityMask(GetCurrentThread(), DWORD_PTR{1} << cpu);
#else
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    pthread_setaffinity_np(pthread_self(), sizeof set, &set);
#endif
}

template <class Lock>
class PlainData {
public:
    template <class... LockArgs>
    explicit PlainData(LockArgs... lock_args) : lock_(lock_args...) {}

    // Readers and writers on one CPU until the deadline; returns the writes.
    std::uint64_t run(Clock::duration how_long) {
        const int cpu = one_usable_cpu();
        StartingLine start(kReaders + kWriters);
        std::vector<std::uint64_t> counts(kReaders + kWriters);  // one slot per worker
        std::vector<std::thread> threads;
        for (int i = 0; i < kReaders + kWriters; ++i) {
            threads.emplace_back([&, i, is_writer = i < kWriters] {
                run_on_cpu(cpu);
                start.arrive_and_wait();  // the last synchronisation outside the lock
                const auto deadline = Clock::now() + how_long;
                counts[i] = is_writer ? write_until(deadline) : read_until(deadline);
            });
        }
        for (auto& t : threads) t.join();

        std::uint64_t writes = 0;
        for (int i = 0; i < kWriters; ++i) writes += counts[i];
        return writes;
    }

    std::uint64_t payload() const { return payload_; }

private:
    static bool past(Clock::time_point deadline, std::uint64_t round) {
        return round % 64 == 0 && Clock::now() >= deadline;
    }

    std::uint64_t write_until(Clock::time_point deadline) {
        std::uint64_t writes = 0;
        for (; !past(deadline, writes); ++writes) {
            lock_.start_write();
            payload_ = payload_ + 1;
            lock_.done_write();
        }
        return writes;
    }

    // Returns the sum of what it read, so that the reads stay.
    std::uint64_t read_until(Clock::time_point deadline) {
        std::uint64_t sum = 0;
        for (std::uint64_t reads = 0; !past(deadline, reads); ++reads) {
            lock_.start_read();
            sum += payload_;
            lock_.done_read();
        }
        return sum;
    }

    Lock lock_;
    std::uint64_t payload_ = 0;  // plain, guarded by lock_ alone
};

TEST(PlainData, IsOrderedByTheLockAlone) {
    PlainData<RealLock> data;
    const std::uint64_t writes = data.run(kCleanRun);
    EXPECT_EQ(data.payload(), writes) << "an update was lost";
    EXPECT_GT(writes, 0u);
}

class RelaxedOrder : public testing::TestWithParam<PlantedFault> {};

// Runs in the child: ends with ThreadSanitizer's report, or gives up.
[[noreturn, maybe_unused]] void run_until_reported(PlantedFault fault) {
    PlainData<PlantedLock> data(fault);
    data.run(kPlantedBound);
    std::fprintf(stderr, "no race reported in %.0f s\n", std::chrono::duration<double>(kPlantedBound).count());
    std::exit(0);
}

TEST_P(RelaxedOrder, IsReportedByThreadSanitizer) {
#ifndef SPIN_RWLOCK_UNDER_TSAN
    GTEST_SKIP() << "only ThreadSanitizer sees a missing order; on x86 the code is the same";
#else
    // The child stops at the first report with ThreadSanitizer's exit code.
    const char* options = std::getenv("TSAN_OPTIONS");
    const std::string stop_at_report = " halt_on_error=1 exitcode=" + std::to_string(kThreadSanitizerExitCode);
    setenv("TSAN_OPTIONS", (std::string(options ? options : "") + stop_at_report).c_str(), 1);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto started = Clock::now();
    EXPECT_EXIT(run_until_reported(GetParam()), testing::ExitedWithCode(kThreadSanitizerExitCode),
                "ThreadSanitizer: data race");
    const std::chrono::duration<double> took = Clock::now() - started;
    std::printf("reported after %.2f s\n", took.count());
#endif
}

INSTANTIATE_TEST_SUITE_P(PlainData, RelaxedOrder,
                         testing::Values(PlantedFault::reader_swap_relaxed, PlantedFault::done_read_relaxed,
                                         PlantedFault::writer_swap_relaxed, PlantedFault::done_write_relaxed),
                         [](const auto& info) { return fault_name(info.param); });

}  // namespace

#ifdef SPIN_RWLOCK_UNDER_TSAN
// Read by ThreadSanitizer at start-up, before TSAN_OPTIONS.
extern "C" const char* __tsan_default_options() { return "history_size=7"; }
#endif
