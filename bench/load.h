// load.h: the pieces of spin_rwlock_load that do not depend on a lock: the
// processors the process may use, the calibrated local work, the clocks, the
// guarded block with its torn-write check, a histogram of waits and a runner
// that starts threads together and stops them after a fixed time.
#pragma once

#include <sched.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <thread>
#include <type_traits>
#include <vector>

#include "contenders.h"

namespace bench {

// The processors this process may run on (taskset narrows them), not the
// machine's.
inline int usableCpus() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) != 0) return static_cast<int>(std::thread::hardware_concurrency());
    return std::max(1, CPU_COUNT(&set));
}

// 1, 2, 4, ... and finally twice the processors, so the last runs
// oversubscribe them.
inline std::vector<int> threadCounts(int cpus) {
    std::vector<int> counts;
    for (int count = 1; count < 2 * cpus; count *= 2) counts.push_back(count);
    counts.push_back(2 * cpus);
    return counts;
}

inline std::int64_t wallNs() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// Every thread's CPU time together, the waiting included where it spins.
inline std::int64_t processCpuNs() {
    timespec now;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// Work a thread does outside the lock: a chain of dependent multiply-adds
// that the compiler must keep, a fixed number of steps, with no clock read.
inline void localWork(std::uint32_t steps) {
    std::uint32_t value = steps;
    for (std::uint32_t step = 0; step < steps; ++step) {
        value = value * 1664525u + 1013904223u;
        asm volatile("" : "+r"(value));
    }
}

struct LocalWork {
    std::uint32_t steps = 0;
    double ns = 0;  // what those steps took when calibrated
};

// The steps that take about targetNs, from the quickest of a few timed runs.
inline LocalWork calibrateLocalWork(double targetNs) {
    constexpr std::uint32_t kSteps = 2'000'000;
    double best = 1e30;
    for (int attempt = 0; attempt < 7; ++attempt) {
        const std::int64_t start = wallNs();
        localWork(kSteps);
        best = std::min(best, static_cast<double>(wallNs() - start) / kSteps);
    }
    const auto steps = static_cast<std::uint32_t>(std::max(1.0, std::round(targetNs / best)));
    return {steps, steps * best};
}

// xorshift32: a few instructions per draw, and no shared state between threads.
class FastRandom {
public:
    explicit FastRandom(std::uint32_t seed) : state_(seed | 1u) {}
    std::uint32_t belowHundred() { return below(100); }
    std::uint32_t below(std::uint32_t bound) {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<std::uint32_t>((std::uint64_t{state_} * bound) >> 32);
    }

private:
    std::uint32_t state_;
};

// Four words on a line of their own that a writer bumps one at a time and a
// reader checks agree: a reader inside with a writer sees them differ. A
// lock's block is plain data, as a lock's users keep it; the floor's, which
// it does not guard, is relaxed atomics, so its races are defined behaviour.
template <bool Plain>
struct alignas(kCacheLine) Block {
    using Word = std::conditional_t<Plain, std::uint32_t, std::atomic<std::uint32_t>>;
    std::array<Word, 4> words{};

    static std::uint32_t load(const Word& word) {
        if constexpr (Plain) return word;
        else return word.load(std::memory_order_relaxed);
    }
    static void store(Word& word, std::uint32_t value) {
        if constexpr (Plain) word = value;
        else word.store(value, std::memory_order_relaxed);
    }
    // The empty asm keeps the compiler from merging the four accesses into
    // one wide one, which would hide a torn write.
    void bump() {
        for (auto& word : words) {
            store(word, load(word) + 1);
            asm volatile("" ::: "memory");
        }
    }
    bool whole() const {
        std::array<std::uint32_t, 4> seen;
        for (std::size_t i = 0; i < seen.size(); ++i) {
            seen[i] = load(words[i]);
            asm volatile("" ::: "memory");
        }
        return seen[0] == seen[1] && seen[1] == seen[2] && seen[2] == seen[3];
    }
    std::uint32_t writes() const { return load(words[0]); }
};

// A fresh lock and its block for one run.
template <class Lock>
struct Guarded {
    Lock lock;
    Block<Lock::kExcludes> block;
};

// Waits in nanoseconds: exact below 64 ns, then 32 buckets per doubling, so
// a percentile is at most about 3 % above the true value. The maximum is exact.
class WaitHistogram {
public:
    void add(std::uint64_t ns) {
        ++counts_[bucketOf(ns)];
        ++count_;
        max_ = std::max(max_, ns);
    }
    void merge(const WaitHistogram& other) {
        for (std::size_t i = 0; i < counts_.size(); ++i) counts_[i] += other.counts_[i];
        count_ += other.count_;
        max_ = std::max(max_, other.max_);
    }
    std::uint64_t count() const { return count_; }
    std::uint64_t max() const { return max_; }
    // The upper edge of the bucket that holds the sample of that rank.
    std::uint64_t percentile(double fraction) const {
        if (count_ == 0) return 0;
        const auto rank = std::max<std::uint64_t>(1, static_cast<std::uint64_t>(std::ceil(fraction * count_)));
        std::uint64_t seen = 0;
        for (std::size_t bucket = 0; bucket < counts_.size(); ++bucket) {
            seen += counts_[bucket];
            if (seen >= rank) return std::min(upperEdge(bucket), max_);
        }
        return max_;
    }

private:
    static constexpr int kExact = 64, kSubBits = 5, kFirstExponent = 6;

    static std::size_t bucketOf(std::uint64_t ns) {
        if (ns < kExact) return ns;
        const int exponent = std::bit_width(ns) - 1;
        const auto sub = (ns >> (exponent - kSubBits)) & ((1u << kSubBits) - 1);
        return kExact + (exponent - kFirstExponent) * (1u << kSubBits) + sub;
    }
    static std::uint64_t upperEdge(std::size_t bucket) {
        if (bucket < kExact) return bucket;
        const int exponent = static_cast<int>((bucket - kExact) >> kSubBits) + kFirstExponent;
        const std::uint64_t sub = (bucket - kExact) & ((1u << kSubBits) - 1);
        return (((1u << kSubBits) + sub + 1) << (exponent - kSubBits)) - 1;
    }

    std::array<std::uint64_t, kExact + (64 - kFirstExponent) * (1u << kSubBits)> counts_{};
    std::uint64_t count_ = 0, max_ = 0;
};

struct RunClock {
    std::int64_t elapsedNs = 0;  // from the start to the stop signal
    std::int64_t cpuNs = 0;      // every thread's CPU from the start until all have ended
};

struct alignas(kCacheLine) Flag {
    std::atomic<bool> value{false};
};

// Starts count threads, each calling body(index, stop) once they all exist,
// and raises stop after length. A body returns soon after it sees stop; a
// thread waiting for the lock then still finishes that wait.
template <class Body>
RunClock runThreads(int count, std::chrono::nanoseconds length, Body body) {
    Flag go, stop;
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    threads.reserve(count);
    for (int index = 0; index < count; ++index) {
        threads.emplace_back([&, index] {
            ready.fetch_add(1);
            go.value.wait(false);
            body(index, stop.value);
        });
    }
    while (ready.load() < count) std::this_thread::yield();
    RunClock clock;
    const std::int64_t cpuStart = processCpuNs(), wallStart = wallNs();
    go.value.store(true);
    go.value.notify_all();
    std::this_thread::sleep_for(length);
    stop.value.store(true);
    clock.elapsedNs = wallNs() - wallStart;
    for (auto& thread : threads) thread.join();
    clock.cpuNs = processCpuNs() - cpuStart;
    return clock;
}

}  // namespace bench
