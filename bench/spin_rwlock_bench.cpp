// spin_rwlock_bench: the uncontended paths of every contender.
//
//   pair/read/<lock>, pair/write/<lock>   one thread, acquire and release
//   pair/write_after_hand_over/<lock>,    the same write pair on a lock that
//   pair/write_after_opening/<lock>       has handed the read side over to
//                                         queued readers, or opened its
//                                         writer queue to writers outside
//                                         it (this project's locks that
//                                         have those histories)
//
// Each run gets a lock of its own, freshly made (and given its history). Run with
// --benchmark_enable_random_interleaving=true so that the repetitions of the
// contenders alternate instead of following each other (run_bench.sh does).
// The loads with several threads are in spin_rwlock_load.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "contenders.h"
#include "history.h"

namespace {

using namespace bench;

constexpr int kRepetitions = 7;

template <class Lock>
void readPair(benchmark::State& state) {
    auto lock = std::make_unique<Lock>();
    for (auto _ : state) lock->withReadLock([] {});
    state.SetItemsProcessed(state.iterations());
}

template <class Lock>
void writePair(benchmark::State& state) {
    auto lock = std::make_unique<Lock>();
    for (auto _ : state) lock->withWriteLock([] {});
    state.SetItemsProcessed(state.iterations());
}

// The write pair once the lock has been through `history`.
template <class Lock, void (*History)(decltype(Lock::mutex)&)>
void writePairAfter(benchmark::State& state) {
    auto lock = std::make_unique<Lock>();
    History(lock->mutex);
    for (auto _ : state) lock->withWriteLock([] {});
    state.SetItemsProcessed(state.iterations());
}

template <class Lock>
void registerPairs() {
    const std::string name = Lock::kName;
    benchmark::RegisterBenchmark(("pair/read/" + name).c_str(), readPair<Lock>)->Repetitions(kRepetitions);
    benchmark::RegisterBenchmark(("pair/write/" + name).c_str(), writePair<Lock>)->Repetitions(kRepetitions);
}

template <class Lock>
void registerPairsAfterHistories() {
    const std::string name = Lock::kName;
    using Mutex = decltype(Lock::mutex);
    benchmark::RegisterBenchmark(("pair/write_after_hand_over/" + name).c_str(), writePairAfter<Lock, handOver<Mutex>>)
        ->Repetitions(kRepetitions);
    benchmark::RegisterBenchmark(("pair/write_after_opening/" + name).c_str(), writePairAfter<Lock, openTheQueue<Mutex>>)
        ->Repetitions(kRepetitions);
}

template <class... Locks>
void registerAll(ContenderList<Locks...>) {
    (registerPairs<Locks>(), ...);
    registerPairsAfterHistories<Fair>();
    registerPairsAfterHistories<ReadMostly>();
}

std::string missingContenders() {
    std::string lines;
    for (const char* const* line = kMissingContenders; *line; ++line) lines += std::string(*line) + "\n";
    return lines;
}

}  // namespace

int main(int argc, char** argv) {
    registerAll(AllContenders{});
#ifdef __clang__
    benchmark::AddCustomContext("compiler", "clang++ " __clang_version__);
#else
    benchmark::AddCustomContext("compiler", "g++ " __VERSION__);
#endif
    benchmark::AddCustomContext("missing_contenders", missingContenders());
    benchmark::Initialize(&argc, argv);
    // Google Benchmark answers --help itself; anything it does not know is a usage error.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
