// spin_rwlock_bench: the spin lock against the platform's locks and a floor.
//
//   pair/read/<lock>, pair/write/<lock>   one thread, acquire and release
//   mixed/write_pct:<w>/<lock>            1, 2, 4, ... threads up to twice the
//                                         processors, each op a write with
//                                         probability w %, else a read
//
// Every run reports real time per operation (items_per_second is the
// throughput of all threads together) and CPU time per operation summed over
// the threads, since a spinning waiter burns CPU where a sleeping one does not.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "contenders.h"

namespace {

using namespace bench;

constexpr int kUncontendedRepetitions = 7;
constexpr std::array<std::uint32_t, 4> kWritePercents{0, 1, 10, 50};

// A few words that readers sum and writers bump. They are relaxed atomics
// only so that the floor, which excludes nobody, races on them without
// undefined behaviour; on x86 they compile to the plain loads and stores a
// guarded payload would use.
struct alignas(kCacheLine) Payload {
    std::array<std::atomic<std::uint64_t>, 4> words{};

    std::uint64_t read() const {
        std::uint64_t sum = 0;
        for (const auto& word : words) sum += word.load(std::memory_order_relaxed);
        return sum;
    }
    void change() {
        for (auto& word : words) word.store(word.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    }
};

template <class Lock>
struct Guarded {
    Lock lock;
    Payload payload;
};

// One lock per contender type, shared by every thread of a run.
template <class Lock>
Guarded<Lock>& sharedGuarded() {
    static Guarded<Lock> guarded;
    return guarded;
}

// xorshift32: a few instructions per draw, and no shared state between threads.
class FastRandom {
public:
    explicit FastRandom(std::uint32_t seed) : state_(seed | 1u) {}
    std::uint32_t belowHundred() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<std::uint32_t>((std::uint64_t{state_} * 100) >> 32);
    }

private:
    std::uint32_t state_;
};

template <class Lock>
void readPair(benchmark::State& state) {
    Lock& lock = sharedGuarded<Lock>().lock;
    for (auto _ : state) {
        lock.lockRead();
        lock.unlockRead();
    }
    state.SetItemsProcessed(state.iterations());
}

template <class Lock>
void writePair(benchmark::State& state) {
    Lock& lock = sharedGuarded<Lock>().lock;
    for (auto _ : state) {
        lock.lockWrite();
        lock.unlockWrite();
    }
    state.SetItemsProcessed(state.iterations());
}

template <class Lock>
void mixed(benchmark::State& state, std::uint32_t writePercent) {
    auto& [lock, payload] = sharedGuarded<Lock>();
    FastRandom random(0x9E3779B9u * static_cast<std::uint32_t>(state.thread_index() + 1));
    for (auto _ : state) {
        if (random.belowHundred() < writePercent) {
            lock.lockWrite();
            payload.change();
            lock.unlockWrite();
        } else {
            lock.lockRead();
            benchmark::DoNotOptimize(payload.read());
            lock.unlockRead();
        }
    }
    state.SetItemsProcessed(state.iterations());
}

// 1, 2, 4, ... and finally twice the processors, so that the last runs
// oversubscribe the machine.
std::vector<int> threadCounts() {
    const int most = 2 * static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<int> counts;
    for (int count = 1; count < most; count *= 2) counts.push_back(count);
    counts.push_back(most);
    return counts;
}

template <class Lock>
void registerUncontended() {
    const std::string name = Lock::kName;
    benchmark::RegisterBenchmark(("pair/read/" + name).c_str(), readPair<Lock>)
        ->Repetitions(kUncontendedRepetitions);
    benchmark::RegisterBenchmark(("pair/write/" + name).c_str(), writePair<Lock>)
        ->Repetitions(kUncontendedRepetitions);
}

template <class Lock>
void registerMixed(std::uint32_t writePercent, const std::vector<int>& threads) {
    auto* run = benchmark::RegisterBenchmark(
        ("mixed/write_pct:" + std::to_string(writePercent) + "/" + Lock::kName).c_str(), mixed<Lock>,
        writePercent);
    run->UseRealTime();
    for (int count : threads) run->Threads(count);
}

template <class... Locks>
void registerAll() {
    (registerUncontended<Locks>(), ...);
    const auto threads = threadCounts();
    for (std::uint32_t writePercent : kWritePercents) (registerMixed<Locks>(writePercent, threads), ...);
}

}  // namespace

int main(int argc, char** argv) {
    registerAll<SpinRWLock, StdSharedMutex, PthreadDefault, PthreadPreferWriter, StdMutex, FetchAddFloor>();
#ifdef __clang__
    benchmark::AddCustomContext("compiler", "clang++ " __clang_version__);
#else
    benchmark::AddCustomContext("compiler", "g++ " __VERSION__);
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
