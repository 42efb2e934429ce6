// spin_rwlock_load: every contender under the loads that users run.
//
//   spin_rwlock_load [--mixed FILE] [--wait FILE] [options]
//
// Mixed load (--mixed FILE, JSON in Google Benchmark's layout): threads 1, 2,
// 4, ... up to twice the usable processors (or the counts of --threads);
// each operation is a write with the given probability, else a read, of a
// block of four words under the lock, followed by a fixed amount of local work. Every run lasts a fixed
// time, so each thread does as many operations as the lock lets it: the run
// gives the throughput, the CPU time per operation (process CPU over
// operations) and the least and most operations of one thread.
//
// Waiting (--wait FILE, JSON of its own): one writer times each of its
// acquisitions while N readers take the read side back to back or with a
// short gap, N = processors - 1 and 2 x processors; then 8 threads, 1 or 4
// of them writers, all timing every acquisition. Then, round after round, a
// writer holds the lock for 1 ms while one reader asks for the read side at
// once and a second 200 us later (behind FairSharedMutex's queued reader it
// sits out): each reader's wait from the writer's release to its entry.
// Last, for this project's two locks only: min(8, processors) threads read
// back to back on a fresh lock for a thirtieth of --observe-ms; a read held
// for --long-read-ms (on a fresh ReadMostlySharedMutex, through the fast
// path) meets a writer; then the threads read again for --observe-ms: the
// cost of a read in each thirtieth of it after the writer's release, beside
// the fresh lock's.
//
// Read, then write on a miss (--upgrade FILE, JSON of its own): at 8, 16 and
// the usable processors' threads, with 1 % and 10 % of the keys missing,
// each thread looks a random key of a table of 1,000 up under the read side
// and, on a miss, writes it (read_then_write.h), pausing for the short gap
// between looks; each strategy of getting from the read to the write side
// (relock, an atomic upgrade, tbb's upgrade_to_writer) is a contender: the
// throughput, the CPU per look, the measured share of misses and of retries.
// A write that finds its key present after an atomic upgrade fails the run.
//
// Every cell is measured in rounds; in each round every contender runs it
// once, in an order that turns from round to round, on a lock made for that
// run. A reader that sees a half-done write, or a final count of writes that
// does not match, fails the run: the program ends with status 1 after
// writing its files. The floor, which excludes nobody, is exempt unless
// --check-floor holds it to the check (which it must then fail).
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "contenders.h"
#include "load.h"
#include "read_then_write.h"

namespace {

using namespace bench;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;

constexpr const char* kUsage =
    "usage: spin_rwlock_load [--mixed FILE] [--wait FILE] [--upgrade FILE] [options]\n"
    "  --mixed FILE       run the mixed load, write its JSON to FILE\n"
    "  --wait FILE        run the waiting scenarios, write their JSON to FILE\n"
    "  --upgrade FILE     run read-then-write-on-a-miss, write its JSON to FILE\n"
    "  --repetitions N    rounds of every cell (default 3)\n"
    "  --mixed-ms MS      length of one mixed-load run (default 50)\n"
    "  --wait-ms MS       length of one waiting run (default 250)\n"
    "  --gap-ns NS        the short local work, calibrated as a fixed loop (default 100)\n"
    "  --long-read-ms MS  the long read that meets a writer (default 200)\n"
    "  --observe-ms MS    how long the reads after it are timed (default 3000)\n"
    "  --threads LIST     mixed-load thread counts (default 1, 2, 4, ... 2 x usable processors), and\n"
    "                     read-then-write ones (default 8, 16, usable processors)\n"
    "  --write-pcts LIST  mixed-load write shares in per cent (default 0,1,10,50,100)\n"
    "  --works LIST       mixed-load local work in ns, each calibrated (default 0,GAP)\n"
    "  --locks LIST       only these contenders (names as in the reports)\n"
    "  --check-floor      hold the floor to the torn-write check too\n"
    "  -h, --help         show this and exit\n"
    "A value may also follow its option as --option=VALUE. Exit status: 0 done, 1 a reader saw a\n"
    "half-done write or a file could not be written, 2 a bad option or value.\n";

struct Options {
    std::string mixedPath, waitPath, upgradePath;
    int repetitions = 3;
    int mixedMs = 50, waitMs = 250;
    int longReadMs = 200, observeMs = 3000;
    double gapNs = 100;
    std::vector<int> threads, writePercents{0, 1, 10, 50, 100}, works;
    std::vector<std::string> locks;
    bool checkFloor = false;
};

// ---- what one run measures -------------------------------------------------

struct ThreadTally {
    // Aligning the first member aligns the whole struct and pads it from 24 bytes to a full 64.
    // Neighbouring elements of the tallies vector therefore sit on different cache lines, and
    // threads storing their results do not disturb each other.
    alignas(kCacheLine) std::uint64_t ops = 0;
    std::uint64_t writes = 0, torn = 0;
};

struct CheckResult {
    std::uint64_t tornReads = 0;
    bool lostWrites = false;  // the block's count is not the number of writes made
};

// Compares what the threads say they did with what the block holds. It reads both without the
// lock, so it may run only once the threads of the run have stopped.
template <class Lock>
CheckResult checkOf(const Guarded<Lock>& guarded, const std::vector<ThreadTally>& tallies) {
    CheckResult check;
    std::uint64_t writes = 0;
    for (const auto& tally : tallies) {
        check.tornReads += tally.torn;
        writes += tally.writes;
    }
    // The block's count is compared in 32 bits, so the 64-bit sum is cut to its low half first. A
    // run of 2^32 + 5 writes is expected to show 5, not a mismatch.
    check.lostWrites = guarded.block.writes() != static_cast<std::uint32_t>(writes);
    return check;
}

// mixedCells fills this by position, and the first three fields are all int. Reordering them would
// still compile but would swap, say, the thread count with the write share.
struct MixedCell {
    int threads;
    int writePercent;
    int workNs;  // as asked; the calibrated steps are below
    LocalWork work;
};

// The defaults of zero matter: measureMixed adds into ops and writes and takes a running maximum
// in maxThreadOps, all starting from these values.
struct MixedResult {
    RunClock clock;
    std::uint64_t ops = 0, writes = 0, minThreadOps = 0, maxThreadOps = 0;
    CheckResult check;
};

// The loop of one thread in a mixed run. It shares only the guarded block, the stop flag and its
// own tally slot with the outside, and it touches the tally just once, at the end.
template <class Lock>
void mixedThread(Guarded<Lock>& guarded, const MixedCell& cell, int index, const std::atomic<bool>& stop,
                 ThreadTally& tally) {
    // Each thread draws its own sequence, and the same one in every run, so contenders face the
    // same choices thread by thread. The factor is odd, so different indexes give different seeds
    // modulo 2^32, and index + 1 keeps thread 0 from getting seed 0.
    FastRandom random(0x9E3779B9u * static_cast<std::uint32_t>(index + 1));
    const auto writePercent = static_cast<std::uint32_t>(cell.writePercent);
    // Counting in locals keeps the loop from writing to memory outside the lock under test on
    // behalf of the statistics.
    std::uint64_t ops = 0, writes = 0, torn = 0;
    // Relaxed order is enough because the flag only ends the loop and no data is read on the
    // strength of it. It is tested between operations, so a thread finishes its current hold
    // before it leaves.
    while (!stop.load(std::memory_order_relaxed)) {
        // The comparison is unsigned and strict, so a share of 0 can take the write branch for no
        // draw at all. With a share of 10, draws 0 to 9 write and the others read.
        if (random.belowHundred() < writePercent) {
            guarded.lock.withWriteLock([&] { guarded.block.bump(); });
            ++writes;
        } else {
            // The verdict is carried out of the hold and counted afterwards, which keeps the read
            // side down to the check of the block itself.
            bool whole = true;
            guarded.lock.withReadLock([&] { whole = guarded.block.whole(); });
            torn += !whole;
        }
        ++ops;
        // The work comes after the release, so it spaces out a thread's requests without
        // lengthening its holds.
        localWork(cell.work.steps);
    }
    tally.ops = ops, tally.writes = writes, tally.torn = torn;
}

// Builds a new lock and block for the run, lets the threads loose on them and sums up their
// tallies. The threads get references to these locals, so the function relies on runThreads
// returning only when the threads are done. cell.threads must be at least 1, which the option
// parser enforces.
template <class Lock>
MixedResult measureMixed(const MixedCell& cell, nanoseconds length) {
    auto guarded = std::make_unique<Guarded<Lock>>();
    std::vector<ThreadTally> tallies(cell.threads);
    MixedResult result;
    result.clock = runThreads(cell.threads, length, [&](int index, const std::atomic<bool>& stop) {
        mixedThread(*guarded, cell, index, stop, tallies[index]);
    });
    // The minimum has to start from a real tally, since starting from the default 0 would leave it
    // at 0. The maximum can start from 0. With tallies of 700, 300 and 500 the loop ends at 300
    // and 700.
    result.minThreadOps = tallies[0].ops;
    for (const auto& tally : tallies) {
        result.ops += tally.ops;
        result.writes += tally.writes;
        result.minThreadOps = std::min(result.minThreadOps, tally.ops);
        result.maxThreadOps = std::max(result.maxThreadOps, tally.ops);
    }
    result.check = checkOf(*guarded, tallies);
    return result;
}

// ---- waiting ------------------------------------------------------------------

struct WaitCell {
    // measureWait compares this text with "writer" to decide whether readers are timed, so a new
    // scenario name gets timed readers unless it is added there. waitCells fills the struct by
    // position.
    std::string scenario;  // "writer": one timed writer; "mixed8": 8 timed threads
    int readers = 0, writers = 0;
    bool readerGap = false;  // readers pause for the short gap between holds
};

// readerOps is kept beside readerWaits because untimed readers add nothing to their histogram. The
// readers' rate would come out as 0 if it were taken from the histogram's count.
struct WaitResult {
    RunClock clock;
    WaitHistogram writerWaits, readerWaits;
    std::uint64_t readerOps = 0;
    CheckResult check;
};

// Each thread of a waiting run: a writer (timed always) or a reader (timed
// or not), pausing for gapSteps of local work between holds.
template <class Lock>
void waitingThread(Guarded<Lock>& guarded, bool writer, bool timed, std::uint32_t gapSteps,
                   const std::atomic<bool>& stop, WaitHistogram& waits, ThreadTally& tally) {
    std::uint64_t ops = 0, torn = 0;
    while (!stop.load(std::memory_order_relaxed)) {
        // The clock is read before the lock is asked for, and an untimed reader skips both clock
        // reads so that its back-to-back holds stay as short as possible.
        const std::int64_t asked = timed ? wallNs() : 0;
        std::int64_t entered = 0;
        if (writer) {
            guarded.lock.withWriteLock([&] {
                // Read as the first act inside the hold, so the wait covers the acquisition but
                // not the bump. The thread holds the lock here, which means that the clock read is
                // part of each write hold.
                entered = wallNs();
                guarded.block.bump();
            });
        } else {
            bool whole = true;
            guarded.lock.withReadLock([&] {
                if (timed) entered = wallNs();
                whole = guarded.block.whole();
            });
            torn += !whole;
        }
        // Recorded after the release, so that updating the histogram does not lengthen the hold
        // and delay the other threads. The histogram is this thread's own and needs no lock.
        if (timed) waits.add(static_cast<std::uint64_t>(entered - asked));
        ++ops;
        localWork(gapSteps);
    }
    // A writer bumps the block once per operation, so its operations are its writes. Readers must
    // report 0 here, or checkOf would expect writes that were not made.
    tally.ops = ops, tally.torn = torn, tally.writes = writer ? ops : 0;
}

// Runs one waiting cell on a new lock. Every thread fills its own histogram and tally, and these
// are merged by role after the run, so no statistics are shared while the clock is running.
template <class Lock>
WaitResult measureWait(const WaitCell& cell, const LocalWork& gap, nanoseconds length) {
    auto guarded = std::make_unique<Guarded<Lock>>();
    const int threads = cell.readers + cell.writers;
    std::vector<ThreadTally> tallies(threads);
    std::vector<WaitHistogram> waits(threads);
    const bool timedReaders = cell.scenario != "writer";
    // Zero steps makes the readers ask again straight after each release. Writers do not follow
    // this setting: they pause for the short gap in every cell.
    const std::uint32_t readerGap = cell.readerGap ? gap.steps : 0;
    WaitResult result;
    result.clock = runThreads(threads, length, [&](int index, const std::atomic<bool>& stop) {
        // Roles go by index, writers first. With 4 writers and 4 readers, threads 0 to 3 write and
        // 4 to 7 read; the merging loop below must use the same split.
        const bool writer = index < cell.writers;
        waitingThread(*guarded, writer, writer || timedReaders, writer ? gap.steps : readerGap, stop, waits[index],
                      tallies[index]);
    });
    for (int index = 0; index < threads; ++index) {
        if (index < cell.writers) {
            result.writerWaits.merge(waits[index]);
        } else {
            result.readerWaits.merge(waits[index]);
            result.readerOps += tallies[index].ops;
        }
    }
    result.check = checkOf(*guarded, tallies);
    return result;
}

// ---- readers behind a writer ---------------------------------------------------

struct BehindWriterResult {
    WaitHistogram first, second;  // from the writer's release to each reader's entry
    std::uint64_t rounds = 0;
    CheckResult check;
};

constexpr nanoseconds kBehindWriterHold = std::chrono::milliseconds(1);
constexpr nanoseconds kSecondReaderAfter = std::chrono::microseconds(200);

void sleepUntilWall(std::int64_t when) {
    const std::int64_t left = when - wallNs();
    if (left > 0) std::this_thread::sleep_for(nanoseconds(left));
}

// Rounds until `length` has passed: the writer takes the write side and
// starts the round; the first reader asks for the read side at once, the
// second kSecondReaderAfter later; the writer lets go kBehindWriterHold
// after the round began, noting when, and waits for both readers to have
// been in and out before the next round.
template <class Lock>
BehindWriterResult measureBehindWriter(nanoseconds length) {
    auto guarded = std::make_unique<Guarded<Lock>>();
    std::atomic<int> round{0}, finished{0};
    std::atomic<bool> over{false};
    std::atomic<std::int64_t> roundStart{0}, releasedAt{0};
    std::vector<ThreadTally> tallies(3);
    BehindWriterResult result;
    auto reader = [&](int index, WaitHistogram& waits) {
        std::uint64_t torn = 0;
        for (int seen = 0;;) {
            while (round.load() == seen && !over.load()) std::this_thread::yield();
            if (over.load()) break;
            seen = round.load();
            if (index == 2) sleepUntilWall(roundStart.load() + kSecondReaderAfter.count());
            std::int64_t entered = 0;
            bool whole = true;
            guarded->lock.withReadLock([&] {
                entered = wallNs();
                whole = guarded->block.whole();
            });
            waits.add(static_cast<std::uint64_t>(std::max<std::int64_t>(entered - releasedAt.load(), 0)));
            torn += !whole;
            ++tallies[index].ops;
            finished.fetch_add(1);
        }
        tallies[index].torn = torn;
    };
    std::thread first(reader, 1, std::ref(result.first));
    std::thread second(reader, 2, std::ref(result.second));
    const std::int64_t stopAt = wallNs() + length.count();
    while (wallNs() < stopAt) {
        guarded->lock.withWriteLock([&] {
            guarded->block.bump();
            roundStart = wallNs();
            round.fetch_add(1);
            sleepUntilWall(roundStart.load() + kBehindWriterHold.count());
            releasedAt = wallNs();
        });
        ++tallies[0].writes;
        ++result.rounds;
        while (finished.load() < 2 * static_cast<int>(result.rounds)) std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    over = true;
    first.join();
    second.join();
    result.check = checkOf(*guarded, tallies);
    return result;
}

// ---- reads after a long read met a writer ---------------------------------------

struct AfterLongReadResult {
    std::int64_t longReadNs = 0, revocationNs = 0, windowNs = 0;
    int readers = 0;
    std::uint64_t freshReads = 0;      // in one window on the fresh lock, before the long read
    std::vector<std::uint64_t> reads;  // in each window after the writer's release
    CheckResult check;
};

constexpr int kObservedWindows = 30;

// `readers` threads read back to back from `from` (wall-clock nanoseconds)
// for `windows` windows of `windowNs`, counting their reads in each (the
// clock read once in 64 reads); torn reads go to the tallies.
template <class Lock>
std::vector<std::uint64_t> timedReads(Guarded<Lock>& guarded, int readers, std::int64_t from, std::int64_t windowNs,
                                      int windows, std::vector<ThreadTally>& tallies) {
    std::vector<std::vector<std::uint64_t>> counts(readers, std::vector<std::uint64_t>(windows, 0));
    std::vector<std::thread> threads;
    for (int index = 0; index < readers; ++index) {
        threads.emplace_back([&, index] {
            std::uint64_t torn = 0;
            for (;;) {
                for (int i = 0; i < 64; ++i) {
                    bool whole = true;
                    guarded.lock.withReadLock([&] { whole = guarded.block.whole(); });
                    torn += !whole;
                }
                const std::int64_t window = (wallNs() - from) / windowNs;
                if (window >= windows) break;
                counts[index][window] += 64;
            }
            tallies[index].torn += torn;
        });
    }
    for (auto& thread : threads) thread.join();
    std::vector<std::uint64_t> total(windows, 0);
    for (const auto& mine : counts)
        for (int window = 0; window < windows; ++window) total[window] += mine[window];
    return total;
}

// The readers read for one window on the fresh lock; then a thread holds the
// read side for `longRead`, and a writer that asks meanwhile waits for it,
// writes and leaves; then the readers read for `observe`, in windows after
// the writer's release.
template <class Lock>
AfterLongReadResult measureAfterLongRead(int readers, nanoseconds longRead, nanoseconds observe) {
    auto guarded = std::make_unique<Guarded<Lock>>();
    AfterLongReadResult result;
    result.readers = readers;
    result.windowNs = observe.count() / kObservedWindows;
    std::vector<ThreadTally> tallies(readers + 1);
    result.freshReads = timedReads(*guarded, readers, wallNs(), result.windowNs, 1, tallies)[0];
    std::atomic<bool> holding{false};
    std::int64_t asked = 0, released = 0, heldFrom = 0, heldTo = 0;
    std::thread longReader([&] {
        guarded->lock.withReadLock([&] {
            heldFrom = wallNs();
            holding = true;
            std::this_thread::sleep_for(longRead);
            heldTo = wallNs();
        });
    });
    while (!holding.load()) std::this_thread::yield();
    std::thread writer([&] {
        asked = wallNs();
        guarded->lock.withWriteLock([&] { guarded->block.bump(); });
        released = wallNs();
        tallies[readers].writes = 1;
    });
    longReader.join();
    writer.join();
    result.longReadNs = heldTo - heldFrom;
    result.revocationNs = released - asked;
    result.reads = timedReads(*guarded, readers, released, result.windowNs, kObservedWindows, tallies);
    result.check = checkOf(*guarded, tallies);
    return result;
}

// ---- read, then write on a miss ---------------------------------------------------

struct UpgradeCell {
    int threads;
    int missPercent;
};

struct UpgradeResult {
    RunClock clock;
    std::uint64_t looks = 0, misses = 0, retries = 0, violations = 0;
    bool countKept = true;  // the table still holds as many keys as it started with
};

struct alignas(kCacheLine) UpgradeTally {
    std::uint64_t looks = 0, misses = 0, retries = 0;
};

template <class Strategy>
UpgradeResult measureUpgrade(const UpgradeCell& cell, const LocalWork& gap, nanoseconds length) {
    struct Run {
        Strategy strategy;
        KeyTable table;
    };
    auto run = std::make_unique<Run>();
    const std::uint32_t absent = kKeys * static_cast<std::uint32_t>(cell.missPercent) / 100;
    run->table.fill(absent);
    std::vector<UpgradeTally> tallies(cell.threads);
    UpgradeResult result;
    result.clock = runThreads(cell.threads, length, [&](int index, const std::atomic<bool>& stop) {
        FastRandom random(0x85EBCA6Bu * static_cast<std::uint32_t>(index + 1));
        UpgradeTally tally;
        while (!stop.load(std::memory_order_relaxed)) {
            const std::uint32_t key = random.below(kKeys);
            const Outcome outcome = run->strategy.readThenWrite(run->table, key, random.below(kKeys));
            ++tally.looks;
            tally.misses += outcome.missed;
            tally.retries += outcome.retried;
            localWork(gap.steps);
        }
        tallies[index] = tally;
    });
    for (const auto& tally : tallies) {
        result.looks += tally.looks;
        result.misses += tally.misses;
        result.retries += tally.retries;
    }
    result.violations = run->table.violations;
    result.countKept = run->table.presentCount == kKeys - absent &&
                       std::count(run->table.present.begin(), run->table.present.end(), 1) == kKeys - absent;
    return result;
}

struct UpgradeContender {
    std::string name;
    UpgradeResult (*measure)(const UpgradeCell&, const LocalWork&, nanoseconds);
};

template <class... Strategies>
std::vector<UpgradeContender> upgradeContendersOf(ContenderList<Strategies...>) {
    return {UpgradeContender{Strategies::kName, &measureUpgrade<Strategies>}...};
}

// ---- the contenders -----------------------------------------------------------

struct Contender {
    std::string name;
    bool excludes;
    MixedResult (*mixed)(const MixedCell&, nanoseconds);
    WaitResult (*wait)(const WaitCell&, const LocalWork&, nanoseconds);
    BehindWriterResult (*behindWriter)(nanoseconds);
    AfterLongReadResult (*afterLongRead)(int, nanoseconds, nanoseconds);
};

template <class... Locks>
std::vector<Contender> contendersOf(ContenderList<Locks...>) {
    return {Contender{Locks::kName, Locks::kExcludes, &measureMixed<Locks>, &measureWait<Locks>,
                      &measureBehindWriter<Locks>, &measureAfterLongRead<Locks>}...};
}

// The long read's figure is about the reader bias: ReadMostlySharedMutex's,
// beside FairSharedMutex, which is what its reads cost with the bias off.
bool afterLongReadFor(const Contender& lock) { return lock.name == kReadMostlyName || lock.name == kFairName; }

// ---- JSON ---------------------------------------------------------------------

std::string quoted(const std::string& text) {
    // Puts a backslash before quotes and backslashes, so a\b becomes "a\\b". A newline turns into
    // the two characters \n and skips the plain append, which would otherwise add the raw newline
    // as well.
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

std::string compilerName() {
#ifdef __clang__
    // The version macro is a string literal, and the two literals are joined at compile time.
    return "clang++ " __clang_version__;
#else
    return "g++ " __VERSION__;
#endif
}

std::string nowText() {
    const std::time_t now = std::time(nullptr);
    char text[64];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S%z", std::localtime(&now));
    return text;
}

std::string loadAverage() {
    double loads[3] = {0, 0, 0};
    // With fewer than three samples available the result is an empty list, which keeps the
    // surrounding JSON valid without making up numbers.
    if (getloadavg(loads, 3) != 3) return "[]";
    std::ostringstream out;
    out << "[" << loads[0] << ", " << loads[1] << ", " << loads[2] << "]";
    return out.str();
}

// Builds the context object that heads both output files. The date and the closing load average
// are sampled in here, so it has to be called after the runs, whereas startLoad is taken earlier
// and arrives as finished JSON, which is why it is not quoted.
std::string contextJson(const Options& options, int cpus, const LocalWork& gap, const char* program,
                        const std::string& startLoad) {
    char host[256] = "";
    // The array starts out all zero and its last byte is withheld from the call, so the text stays
    // terminated even if the host name is cut off.
    gethostname(host, sizeof host - 1);
    std::ostringstream out;
    out << "{\n    \"date\": " << quoted(nowText()) << ",\n    \"host_name\": " << quoted(host)
        << ",\n    \"executable\": " << quoted(program) << ",\n    \"num_cpus\": " << cpus
        << ",\n    \"online_cpus\": " << sysconf(_SC_NPROCESSORS_ONLN) << ",\n    \"compiler\": "
        << quoted(compilerName()) << ",\n    \"repetitions\": " << options.repetitions
        << ",\n    \"mixed_ms\": " << options.mixedMs << ",\n    \"wait_ms\": " << options.waitMs
        << ",\n    \"gap\": {\"target_ns\": " << options.gapNs << ", \"steps\": " << gap.steps
        << ", \"ns\": " << gap.ns << "},\n    \"load_avg_start\": " << startLoad
        << ",\n    \"load_avg_end\": " << loadAverage() << ",\n    \"missing_contenders\": [";
    const char* separator = "";
    // The list ends at a null pointer. When every peer is compiled in, that pointer is the only
    // entry and the output is an empty list.
    for (const char* const* line = kMissingContenders; *line; ++line, separator = ", ") out << separator << quoted(*line);
    out << "]\n  }";
    return out.str();
}

std::string histogramJson(const WaitHistogram& waits) {
    std::ostringstream out;
    out << "{\"count\": " << waits.count() << ", \"p50\": " << waits.percentile(0.50)
        << ", \"p99\": " << waits.percentile(0.99) << ", \"max\": " << waits.max() << "}";
    return out.str();
}

// Returns members without braces, for mixedJson and waitJson to place inside their own objects.
// The counts are written for exempt contenders too, and "checked" tells a reader of the file
// whether they could fail the run.
std::string checkJson(const CheckResult& check, bool checked) {
    std::ostringstream out;
    out << "\"checked\": " << (checked ? "true" : "false") << ", \"torn_reads\": " << check.tornReads
        << ", \"lost_writes\": " << (check.lostWrites ? "true" : "false");
    return out.str();
}

std::string mixedJson(const Contender& lock, const MixedCell& cell, int repetition, int repetitions,
                      const MixedResult& result, bool checked) {
    // The name is the same in every round of a cell; repetition_index tells the rounds apart.
    const std::string runName = "mixed/work_ns:" + std::to_string(cell.workNs) + "/write_pct:" +
                                std::to_string(cell.writePercent) + "/" + lock.name +
                                "/threads:" + std::to_string(cell.threads);
    // Clamped to 1 so that a run without a finished operation does not divide by zero. Times are
    // per operation over all threads: 4 busy threads doing 1,000,000 operations in 50 ms give a
    // real_time of 50 ns, a cpu_time of about 200 ns and 20,000,000 items per second.
    const double ops = static_cast<double>(std::max<std::uint64_t>(result.ops, 1));
    std::ostringstream out;
    out << "    {\"name\": " << quoted(runName) << ", \"run_name\": " << quoted(runName)
        << ", \"run_type\": \"iteration\", \"repetitions\": " << repetitions
        << ", \"repetition_index\": " << repetition << ", \"threads\": " << cell.threads
        << ", \"iterations\": " << result.ops << ", \"real_time\": " << result.clock.elapsedNs / ops
        << ", \"cpu_time\": " << result.clock.cpuNs / ops << ", \"time_unit\": \"ns\""
        << ", \"items_per_second\": " << result.ops * 1e9 / result.clock.elapsedNs << ", \"lock\": "
        << quoted(lock.name) << ", \"write_pct\": " << cell.writePercent << ", \"work_ns\": " << cell.workNs
        << ", \"work_steps\": " << cell.work.steps << ", \"elapsed_ns\": " << result.clock.elapsedNs
        << ", \"cpu_ns\": " << result.clock.cpuNs << ", \"write_ops\": " << result.writes
        << ", \"min_thread_ops\": " << result.minThreadOps << ", \"max_thread_ops\": " << result.maxThreadOps
        << ", " << checkJson(result.check, checked) << "}";
    return out.str();
}

std::string waitJson(const Contender& lock, const WaitCell& cell, int repetition, const WaitResult& result,
                     bool checked) {
    const double seconds = result.clock.elapsedNs / 1e9;
    std::ostringstream out;
    out << "    {\"scenario\": " << quoted(cell.scenario) << ", \"lock\": " << quoted(lock.name)
        << ", \"repetition_index\": " << repetition << ", \"readers\": " << cell.readers
        << ", \"writers\": " << cell.writers << ", \"reader_gap\": " << (cell.readerGap ? "true" : "false")
        << ", \"elapsed_ns\": " << result.clock.elapsedNs << ", \"cpu_ns\": " << result.clock.cpuNs
        << ", \"writer_acquisitions_per_s\": " << result.writerWaits.count() / seconds
        << ", \"reader_acquisitions_per_s\": " << result.readerOps / seconds
        << ", \"writer_wait_ns\": " << histogramJson(result.writerWaits)
        << ", \"reader_wait_ns\": " << histogramJson(result.readerWaits) << ", "
        << checkJson(result.check, checked) << "}";
    return out.str();
}

std::string behindWriterJson(const Contender& lock, int repetition, const BehindWriterResult& result, bool checked) {
    std::ostringstream out;
    out << "    {\"scenario\": \"behind_writer\", \"lock\": " << quoted(lock.name)
        << ", \"repetition_index\": " << repetition << ", \"readers\": 2, \"writers\": 1, \"reader_gap\": false"
        << ", \"hold_ns\": " << kBehindWriterHold.count() << ", \"second_after_ns\": " << kSecondReaderAfter.count()
        << ", \"rounds\": " << result.rounds << ", \"first_reader_after_release_ns\": " << histogramJson(result.first)
        << ", \"second_reader_after_release_ns\": " << histogramJson(result.second) << ", "
        << checkJson(result.check, checked) << "}";
    return out.str();
}

std::string afterLongReadJson(const Contender& lock, int repetition, const AfterLongReadResult& result, bool checked) {
    std::ostringstream out;
    out << "    {\"scenario\": \"after_long_read\", \"lock\": " << quoted(lock.name)
        << ", \"repetition_index\": " << repetition << ", \"readers\": " << result.readers
        << ", \"writers\": 1, \"reader_gap\": false, \"long_read_ns\": " << result.longReadNs
        << ", \"revocation_ns\": " << result.revocationNs << ", \"window_ns\": " << result.windowNs
        << ", \"fresh_reads\": " << result.freshReads << ", \"reads_per_window\": [";
    for (std::size_t i = 0; i < result.reads.size(); ++i) out << (i ? ", " : "") << result.reads[i];
    out << "], " << checkJson(result.check, checked) << "}";
    return out.str();
}

std::string upgradeJson(const UpgradeContender& strategy, const UpgradeCell& cell, int repetition,
                        const UpgradeResult& result) {
    const double looks = static_cast<double>(std::max<std::uint64_t>(result.looks, 1));
    std::ostringstream out;
    out << "    {\"scenario\": \"read_then_write\", \"lock\": " << quoted(strategy.name)
        << ", \"repetition_index\": " << repetition << ", \"threads\": " << cell.threads
        << ", \"keys\": " << kKeys << ", \"miss_pct\": " << cell.missPercent << ", \"looks\": " << result.looks
        << ", \"misses\": " << result.misses << ", \"retries\": " << result.retries
        << ", \"violations\": " << result.violations << ", \"count_kept\": " << (result.countKept ? "true" : "false")
        << ", \"elapsed_ns\": " << result.clock.elapsedNs << ", \"cpu_ns\": " << result.clock.cpuNs
        << ", \"looks_per_second\": " << result.looks * 1e9 / result.clock.elapsedNs
        << ", \"cpu_ns_per_look\": " << result.clock.cpuNs / looks << "}";
    return out.str();
}

// ---- running ------------------------------------------------------------------

class Progress {
public:
    // total must equal the number of step() calls to come, since reaching it is what forces the
    // last line out.
    Progress(std::string what, std::size_t total) : what_(std::move(what)), total_(total), start_(wallNs()) {}
    void step() {
        ++done_;
        const std::int64_t now = wallNs();
        // Prints at most about once in 10 s (the limit is in nanoseconds), plus a final line when
        // the last run is done, however soon that comes.
        if (done_ == total_ || now - lastShown_ > 10'000'000'000) {
            lastShown_ = now;
            std::fprintf(stderr, "%s: %zu of %zu runs, %.0f s\n", what_.c_str(), done_, total_,
                         (now - start_) / 1e9);
        }
    }

private:
    std::string what_;
    std::size_t total_, done_ = 0;
    std::int64_t start_, lastShown_ = 0;
};

// Gathers failures instead of stopping at the first, so the remaining runs still take place and
// the files are still written. main turns a non-empty list into exit status 1.
struct Failures {
    std::vector<std::string> lines;
    void note(const CheckResult& check, const std::string& lock, const std::string& cell) {
        // The two tests are independent, and one run can add a line for each.
        if (check.tornReads)
            lines.push_back(lock + ", " + cell + ": " + std::to_string(check.tornReads) +
                            " reads saw a half-done write (torn)");
        if (check.lostWrites) lines.push_back(lock + ", " + cell + ": the block's count of writes is wrong");
    }
};

// Both contenders that exclude nobody, the floor and the ceiling, are exempt by default, and
// --check-floor brings in both.
bool checked(const Contender& lock, const Options& options) { return lock.excludes || options.checkFloor; }

// The contenders in the order that round `round` runs them.
std::vector<const Contender*> turned(const std::vector<Contender>& locks, int round) {
    std::vector<const Contender*> order;
    // Starts at the contender numbered by the round and wraps around: three locks run as 0 1 2,
    // then 1 2 0, then 2 0 1. No lock keeps the first place, or the same neighbour at the start,
    // in every round. The pointers refer into locks, which must outlive the result.
    for (std::size_t i = 0; i < locks.size(); ++i) order.push_back(&locks[(i + round) % locks.size()]);
    return order;
}

std::vector<MixedCell> mixedCells(const Options& options) {
    std::vector<MixedCell> cells;
    for (int workNs : options.works) {
        // Calibrated once per work value, so all cells with that value, and all contenders and
        // rounds in them, run the same number of steps. A value of 0 skips the calibration and
        // keeps the default LocalWork.
        const LocalWork work = workNs ? calibrateLocalWork(workNs) : LocalWork{};
        for (int writePercent : options.writePercents)
            for (int threads : options.threads) cells.push_back({threads, writePercent, workNs, work});
    }
    return cells;
}

// The rounds are the outer loop, so the repetitions of a cell are spread over the whole session,
// while the contenders are the innermost, so the runs that get compared lie close together in
// time. A slow spell of the machine then tends to hit one round of all locks rather than all
// rounds of one.
std::string mixedRuns(const Options& options, const std::vector<Contender>& locks, Failures& failures) {
    const auto cells = mixedCells(options);
    Progress progress("mixed load", cells.size() * locks.size() * options.repetitions);
    std::string runs;
    for (int round = 0; round < options.repetitions; ++round) {
        for (const auto& cell : cells) {
            for (const Contender* lock : turned(locks, round)) {
                const MixedResult result = lock->mixed(cell, milliseconds(options.mixedMs));
                const bool check = checked(*lock, options);
                if (check)
                    failures.note(result.check, lock->name,
                                  "mixed load, " + std::to_string(cell.threads) + " threads, " +
                                      std::to_string(cell.writePercent) + " % writes, work " +
                                      std::to_string(cell.workNs) + " ns");
                // The comma goes before every entry but the first, since JSON allows none after
                // the last.
                runs += (runs.empty() ? "" : ",\n") + mixedJson(*lock, cell, round, options.repetitions, result, check);
                progress.step();
            }
        }
    }
    return runs;
}

// With 8 processors this gives one writer against 7 and then 16 readers, each without and with the
// gap, followed by the two mixes of 8 threads: six cells in all.
std::vector<WaitCell> waitCells(int cpus) {
    std::vector<WaitCell> cells;
    // On a single processor cpus - 1 would be 0 and leave the writer without readers, hence the
    // lower limit of 1.
    for (int readers : {std::max(1, cpus - 1), 2 * cpus})
        for (bool gap : {false, true}) cells.push_back({"writer", readers, 1, gap});
    for (int writers : {1, 4}) cells.push_back({"mixed8", 8 - writers, writers, true});
    return cells;
}

// Each run's JSON, after a comma: they follow the waiting runs.
std::string behindWriterRuns(const Options& options, const std::vector<Contender>& locks, Failures& failures) {
    std::string runs;
    Progress progress("readers behind a writer", locks.size() * options.repetitions);
    for (int round = 0; round < options.repetitions; ++round) {
        for (const Contender* lock : turned(locks, round)) {
            progress.step();
            if (!lock->excludes) continue;  // readers would not wait for the writer at all
            const BehindWriterResult result = lock->behindWriter(milliseconds(options.waitMs));
            failures.note(result.check, lock->name, "readers behind a writer");
            runs += ",\n" + behindWriterJson(*lock, round, result, true);
        }
    }
    return runs;
}

std::string afterLongReadRuns(const Options& options, const std::vector<Contender>& locks, int cpus,
                              Failures& failures) {
    std::string runs;
    const int readers = std::min(8, cpus);
    for (int round = 0; round < options.repetitions; ++round) {
        for (const Contender* lock : turned(locks, round)) {
            if (!afterLongReadFor(*lock)) continue;
            std::fprintf(stderr, "reads after a long read: %s, round %d\n", lock->name.c_str(), round + 1);
            const AfterLongReadResult result =
                lock->afterLongRead(readers, milliseconds(options.longReadMs), milliseconds(options.observeMs));
            failures.note(result.check, lock->name, "reads after a long read");
            runs += ",\n" + afterLongReadJson(*lock, round, result, true);
        }
    }
    return runs;
}

std::string waitRuns(const Options& options, const std::vector<Contender>& locks, int cpus, const LocalWork& gap,
                     Failures& failures) {
    const auto cells = waitCells(cpus);
    Progress progress("waiting", cells.size() * locks.size() * options.repetitions);
    std::string runs;
    for (int round = 0; round < options.repetitions; ++round) {
        for (const auto& cell : cells) {
            for (const Contender* lock : turned(locks, round)) {
                const WaitResult result = lock->wait(cell, gap, milliseconds(options.waitMs));
                const bool check = checked(*lock, options);
                if (check)
                    failures.note(result.check, lock->name,
                                  "waiting, " + std::to_string(cell.readers) + " readers and " +
                                      std::to_string(cell.writers) + " writers");
                runs += (runs.empty() ? "" : ",\n") + waitJson(*lock, cell, round, result, check);
                progress.step();
            }
        }
    }
    return runs + behindWriterRuns(options, locks, failures) + afterLongReadRuns(options, locks, cpus, failures);
}

// 8, 16 and the usable processors, each once, in order (or those of
// --threads).
std::vector<int> upgradeThreadCounts(const Options& options, int cpus) {
    if (!options.threads.empty()) return options.threads;
    std::vector<int> counts{8, 16, cpus};
    std::sort(counts.begin(), counts.end());
    counts.erase(std::unique(counts.begin(), counts.end()), counts.end());
    return counts;
}

// The strategies of the locks that --locks names (a strategy is named for
// its lock, then how it goes from reading to writing), or all of them but
// the planted one.
std::vector<UpgradeContender> chosenStrategies(const std::vector<std::string>& locks) {
    auto all = upgradeContendersOf(UpgradeStrategies{});
    std::vector<UpgradeContender> kept;
    if (locks.empty()) {
        for (const auto& strategy : all)
            if (strategy.name != kPlantedGapName) kept.push_back(strategy);
        return kept;
    }
    for (const auto& strategy : all)
        for (const auto& lock : locks)
            if (strategy.name.rfind(lock + " ", 0) == 0) kept.push_back(strategy);
    return kept;
}

std::string upgradeRuns(const Options& options, const std::vector<int>& threadCounts, const LocalWork& gap,
                        Failures& failures) {
    const auto strategies = chosenStrategies(options.locks);
    std::vector<UpgradeCell> cells;
    for (int missPercent : {1, 10})
        for (int threads : threadCounts) cells.push_back({threads, missPercent});
    Progress progress("read, then write on a miss", cells.size() * strategies.size() * options.repetitions);
    std::string runs;
    for (int round = 0; round < options.repetitions; ++round) {
        for (const auto& cell : cells) {
            for (std::size_t i = 0; i < strategies.size(); ++i) {
                const UpgradeContender& strategy = strategies[(i + round) % strategies.size()];
                const UpgradeResult result = strategy.measure(cell, gap, milliseconds(options.mixedMs));
                const std::string where = strategy.name + ", read then write, " + std::to_string(cell.threads) +
                                          " threads, " + std::to_string(cell.missPercent) + " % missing";
                if (result.violations)
                    failures.lines.push_back(where + ": " + std::to_string(result.violations) +
                                             " writes found their key already present: the write side saw a stale look");
                if (!result.countKept) failures.lines.push_back(where + ": the table's count of keys is wrong");
                runs += (runs.empty() ? "" : ",\n") + upgradeJson(strategy, cell, round, result);
                progress.step();
            }
        }
    }
    return runs;
}

bool writeFile(const std::string& path, const std::string& context, const char* listName, const std::string& runs) {
    std::ofstream out(path);
    out << "{\n  \"context\": " << context << ",\n  \"" << listName << "\": [\n" << runs << "\n  ]\n}\n";
    // Closing first pushes out the buffered text, so a full disk shows up in the test below. A
    // file that could not be opened ends in the same test, because output to a failed stream is
    // ignored and the failure sticks.
    out.close();
    if (!out) std::cerr << "spin_rwlock_load: cannot write " << path << "\n";
    return static_cast<bool>(out);
}

// ---- options ------------------------------------------------------------------

[[noreturn]] void usageError(const std::string& message) {
    std::cerr << "spin_rwlock_load: " << message << " (see --help)\n";
    std::exit(2);
}

int numberIn(const std::string& option, const std::string& text, int low) {
    char* end = nullptr;
    errno = 0;
    // strtol sets errno on overflow but does not clear it, hence the reset above. The test of *end
    // rejects "12x", while empty text needs its own test because it parses as 0 with nothing left
    // over. The range is checked while the value is still a long, so the cast cannot lose digits.
    const long parsed = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end || errno || parsed < low || parsed > 1'000'000)
        usageError(option + " needs a whole number from " + std::to_string(low) + " to 1000000, not \"" + text + "\"");
    return static_cast<int>(parsed);
}

std::vector<std::string> itemsOf(const std::string& option, const std::string& text) {
    std::vector<std::string> items;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');) items.push_back(item);
    // getline drops an empty item after a final comma, so "1,2," is caught here. An empty item in
    // the middle, as in "1,,2", is kept and fails later, as a number in numberIn or as a name in
    // chosen. Testing items.empty() first keeps back() off empty text.
    if (items.empty() || text.back() == ',') usageError(option + " needs a comma list, not \"" + text + "\"");
    return items;
}

std::vector<int> numbersIn(const std::string& option, const std::string& text, int low, int high) {
    std::vector<int> numbers;
    for (const std::string& item : itemsOf(option, text)) {
        numbers.push_back(numberIn(option, item, low));
        // numberIn stops at 1,000,000 for every option, so this matters only for a lower limit: a
        // write share of 150 passes there and is refused here.
        if (numbers.back() > high)
            usageError(option + " takes numbers up to " + std::to_string(high) + ", not " + item);
    }
    return numbers;
}

// Takes the value of one option, given as --option=VALUE or as the next
// argument.
void takeValue(Options& options, const std::string& option, const std::string& value, int& gapNs, bool& worksGiven) {
    if (option == "--mixed") options.mixedPath = value;
    else if (option == "--wait") options.waitPath = value;
    else if (option == "--upgrade") options.upgradePath = value;
    else if (option == "--repetitions") options.repetitions = numberIn(option, value, 1);
    else if (option == "--mixed-ms") options.mixedMs = numberIn(option, value, 1);
    else if (option == "--wait-ms") options.waitMs = numberIn(option, value, 1);
    else if (option == "--gap-ns") gapNs = numberIn(option, value, 1);
    else if (option == "--long-read-ms") options.longReadMs = numberIn(option, value, 1);
    else if (option == "--observe-ms") options.observeMs = numberIn(option, value, kObservedWindows);
    else if (option == "--threads") options.threads = numbersIn(option, value, 1, 1'000'000);
    else if (option == "--write-pcts") options.writePercents = numbersIn(option, value, 0, 100);
    else if (option == "--locks") options.locks = itemsOf(option, value);
    else if (option == "--works") {
        options.works = numbersIn(option, value, 0, 1'000'000);
        worksGiven = true;
    }
}

[[noreturn]] void showUsage() {
    std::cout << kUsage << std::flush;
    // The flush comes before this test, so help that could not be written ends with status 1.
    std::exit(std::cout ? 0 : 1);
}

bool takesValue(const std::string& option) {
    for (const char* known : {"--mixed", "--wait", "--upgrade", "--repetitions", "--mixed-ms", "--wait-ms", "--gap-ns", "--threads",
                              "--write-pcts", "--works", "--locks", "--long-read-ms", "--observe-ms"})
        if (option == known) return true;
    return false;
}

bool takesNoValue(const std::string& option) {
    return option == "--check-floor" || option == "-h" || option == "--help";
}

Options parseOptions(int argc, char** argv) {
    Options options;
    int gapNs = static_cast<int>(options.gapNs);
    bool worksGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const std::size_t equals = argument.starts_with("--") ? argument.find('=') : std::string::npos;
        const std::string option = argument.substr(0, equals);
        if (takesNoValue(option)) {
            if (equals != std::string::npos) usageError(option + " takes no value");
            if (option != "--check-floor") showUsage();
            options.checkFloor = true;
            continue;
        }
        if (!option.starts_with("--")) usageError("unexpected argument " + argument);
        if (!takesValue(option)) usageError("unknown option " + option);
        std::string value;
        if (equals != std::string::npos) value = argument.substr(equals + 1);
        else if (i + 1 < argc && !std::string_view(argv[i + 1]).starts_with("--")) value = argv[++i];
        if (value.empty()) usageError(option + " needs a value");
        takeValue(options, option, value, gapNs, worksGiven);
    }
    options.gapNs = gapNs;
    if (!worksGiven) options.works = {0, gapNs};
    if (options.mixedPath.empty() && options.waitPath.empty() && options.upgradePath.empty())
        usageError("give --mixed FILE, --wait FILE, --upgrade FILE or several");
    return options;
}

// The result follows the order of the names, which sets the starting order of the rounds, and a
// name given twice runs twice.
std::vector<Contender> chosen(const std::vector<std::string>& names) {
    auto all = contendersOf(AllContenders{});
    if (names.empty()) return all;
    std::vector<Contender> kept;
    for (const auto& name : names) {
        auto found = std::find_if(all.begin(), all.end(), [&](const Contender& c) { return c.name == name; });
        if (found == all.end()) {
            usageError("no contender " + name + " in this build");
        }
        kept.push_back(*found);
    }
    return kept;
}

}  // namespace

int main(int argc, char** argv) {
    Options options = parseOptions(argc, argv);
    const int cpus = usableCpus();
    const std::vector<int> upgradeThreads = upgradeThreadCounts(options, cpus);
    if (options.threads.empty()) options.threads = threadCounts(cpus);
    // (--locks names the contenders of the mixed load and the waiting, which
    // it must know, and the locks of the read-then-write strategies.)
    const bool mixedOrWait = !options.mixedPath.empty() || !options.waitPath.empty();
    const auto locks = mixedOrWait ? chosen(options.locks) : std::vector<Contender>{};
    const std::string startLoad = loadAverage();
    const LocalWork gap = calibrateLocalWork(options.gapNs);
    std::fprintf(stderr, "%d usable processors; short gap %u steps, %.0f ns\n", cpus, gap.steps, gap.ns);

    Failures failures;
    const std::string mixed = options.mixedPath.empty() ? "" : mixedRuns(options, locks, failures);
    const std::string waits = options.waitPath.empty() ? "" : waitRuns(options, locks, cpus, gap, failures);
    const std::string upgrades = options.upgradePath.empty() ? "" : upgradeRuns(options, upgradeThreads, gap, failures);
    const std::string context = contextJson(options, cpus, gap, argv[0], startLoad);
    bool written = true;
    if (!options.mixedPath.empty()) written &= writeFile(options.mixedPath, context, "benchmarks", mixed);
    if (!options.waitPath.empty()) written &= writeFile(options.waitPath, context, "runs", waits);
    if (!options.upgradePath.empty()) written &= writeFile(options.upgradePath, context, "runs", upgrades);

    for (const auto& line : failures.lines) std::cerr << "spin_rwlock_load: " << line << "\n";
    if (!failures.lines.empty()) std::cerr << "spin_rwlock_load: FAILED: a lock let a thread see what it must not\n";
    return failures.lines.empty() && written ? 0 : 1;
}
