// spin_rwlock_count: runs each contender's uncontended read and write pairs
// for callgrind, which then counts the instructions they take.
//
//   valgrind --tool=callgrind --callgrind-out-file=DIR/callgrind.out spin_rwlock_count
//
// For every contender and side it runs kFewPairs and then kManyPairs pairs,
// each run between a zeroing of callgrind's counters and a dump labelled
// "<side> <pairs> <lock>". The instructions of one pair are then
//   (count(many) - count(few)) / (kManyPairs - kFewPairs)
// less the same figure for NoLock, which cancels the loop.
// Outside valgrind the requests do nothing and the program only runs the
// pairs.
//
// Each contender's loops are functions of their own (readPairs<Lock>,
// writePairs<Lock>), so that their machine code can be read with objdump.
#include <valgrind/callgrind.h>

#include <cstdio>
#include <string>

#include "contenders.h"

namespace {

using namespace bench;

constexpr int kFewPairs = 1000;
constexpr int kManyPairs = 11000;

// Costs nothing: the loop alone, which every pair is measured above.
struct NoLock {
    static constexpr const char* kName = "none";
    template <class F>
    void withReadLock(F&& f) {
        f();
    }
    template <class F>
    void withWriteLock(F&& f) {
        f();
    }
};

// The pairs are inlined into a loop, as they are in a caller's code; the
// empty asm keeps NoLock's loop from being folded away.
template <class Lock>
[[gnu::noinline]] void readPairs(Lock& lock, int pairs) {
    for (int i = 0; i < pairs; ++i) lock.withReadLock([] { asm volatile(""); });
}

template <class Lock>
[[gnu::noinline]] void writePairs(Lock& lock, int pairs) {
    for (int i = 0; i < pairs; ++i) lock.withWriteLock([] { asm volatile(""); });
}

template <class Lock>
void count(const char* side, void (*runPairs)(Lock&, int)) {
    static Lock lock;
    runPairs(lock, kFewPairs);  // binds the library symbols before counting
    for (int pairs : {kFewPairs, kManyPairs}) {
        const std::string label = std::string(side) + " " + std::to_string(pairs) + " " + Lock::kName;
        CALLGRIND_ZERO_STATS;
        runPairs(lock, pairs);
        CALLGRIND_DUMP_STATS_AT(label.c_str());
    }
}

template <class... Locks>
void countAll(ContenderList<Locks...>) {
    (count<Locks>("read", readPairs<Locks>), ...);
    (count<Locks>("write", writePairs<Locks>), ...);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string argument = argc > 1 ? argv[1] : "";
    if (argument == "-h" || argument == "--help") {
        std::printf("usage: spin_rwlock_count\nRuns every contender's uncontended pairs for callgrind to count"
                    " (see bench/run_bench.sh); it takes no arguments.\n");
        return 0;
    }
    if (argc > 1) {
        std::fprintf(stderr, "spin_rwlock_count: takes no arguments, not %s (see --help)\n", argv[1]);
        return 2;
    }
    countAll(Concat<ContenderList<NoLock>, AllContenders>::type{});
    std::printf("counted %d and %d pairs per contender and side\n", kFewPairs, kManyPairs);
    return 0;
}
