// fair_test_access.h: reads and sets FairSharedMutex's word, builds and names
// words from the lock's field constants, and tells whether a thread sleeps,
// for the tests.
#pragma once

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <climits>
#include <cstdlib>
#include <cstdint>
#include <fstream>
#include <string>

#include <spin_rwlock/fair_shared_mutex.h>

namespace spin_rwlock {

class FairSharedMutexTestAccess {
public:
    using Word = fair_detail::Word;

    // Relaxed: a test that watches the word must not order the threads it
    // watches.
    static Word word(const FairSharedMutex& mutex) { return mutex.word_.load(std::memory_order_relaxed); }
    static void setWord(FairSharedMutex& mutex, Word word) { mutex.word_.store(word, std::memory_order_relaxed); }

    // Clears `flags` behind the waiters' backs; returns the word before.
    static Word clearFlags(FairSharedMutex& mutex, Word flags) {
        return mutex.word_.fetch_and(~flags, std::memory_order_relaxed);
    }

    // Opens a closed writer queue behind the queued writers' backs, as its
    // last writer's departure would: the writers outside it join it, if
    // they fit, and are woken. Whether it opened the queue. (A test that
    // clears the flag alone would leave the writers outside waiting for an
    // opening that has passed.)
    //
    // Unlike the lock's own opening, this one opens a queue that is not
    // empty, so it could flip the generation again before a writer that the
    // last flip moved in has looked at it; that writer would then take
    // itself to be outside still and sleep there for ever, counted in the
    // queue. So it moves writers in only while every queued writer is
    // counted asleep in the queue, and so has seen its flip (in a slot where
    // no other lock's writers sleep).
    static bool openWriterQueue(FairSharedMutex& mutex) {
        namespace field = fair_detail;
        Word seen = word(mutex);
        Word opened;
        do {
            if ((seen & field::kWritersClosed) == 0) return false;
            const Word outside = (seen & field::kWritersOutside) / field::kOneWriterOutside;
            const Word queued = (seen & field::kQueuedWriters) / field::kOneQueuedWriter;
            if (queued + outside > field::kMaxQueuedWriters) return false;
            if (outside != 0 && sleepers(mutex, field::kQueuedWriterSleepers) < queued) return false;
            opened = seen & ~field::kWritersClosed;
            if (outside != 0)
                opened = ((opened & ~field::kWritersOutside) + outside * field::kOneQueuedWriter) ^
                         field::kOutsideGeneration;
        } while (!mutex.word_.compare_exchange_weak(seen, opened, std::memory_order_relaxed));
        field::wakeAll(mutex.slot(), field::kClosedOutSleepers);  // counted: none asleep can miss it
        return true;
    }

    // Wakes the sleepers of the given kinds (fair_detail's
    // k...Sleepers bits) in the lock's slot, as a spurious wake-up would:
    // without counting a wake-up, so that they sleep again unless the word
    // has changed.
    static void wakeSleepers(FairSharedMutex& mutex, std::uint32_t sleepers) {
        for (std::uint32_t kind = 1; kind != 0 && kind <= sleepers; kind <<= 1) {
            if ((sleepers & kind) == 0) continue;
            SPIN_RWLOCK_PLATFORM::wakeAll(sleepWord(mutex, kind));
        }
    }

    // How many threads are counted asleep, or about to sleep, as sleepers of
    // one kind in the lock's slot.
    static std::uint32_t sleepers(const FairSharedMutex& mutex, std::uint32_t kind) {
        return fair_detail::sleeperCount(mutex.slot(), kind).load(std::memory_order_relaxed);
    }

    // The count of wake-ups of one kind in the lock's slot (the futex word
    // its sleepers sleep on): it moves with every wake-up made.
    static std::uint32_t wakeups(const FairSharedMutex& mutex, std::uint32_t kind) {
        return fair_detail::sleepWord(mutex.slot(), kind).load(std::memory_order_relaxed);
    }

    static const void* wordAddress(const FairSharedMutex& mutex) { return &mutex.word_; }
    // The futex words of the lock's slot in the wait table, where its
    // waiters sleep: the first and one past the last.
    static const void* slotBegin(const FairSharedMutex& mutex) { return &mutex.slot(); }
    static const void* slotEnd(const FairSharedMutex& mutex) { return &mutex.slot() + 1; }

private:
    static std::atomic<std::uint32_t>& sleepWord(FairSharedMutex& mutex, std::uint32_t kind) {
        return fair_detail::sleepWord(mutex.slot(), kind);
    }
};

}  // namespace spin_rwlock

// Words built and taken apart with the field constants alone, so that a test
// does not lean on the lock's own helpers.
namespace fair_word {

namespace field = spin_rwlock::fair_detail;
using field::Word;

// The wait table of the lock's platform.
using WaitSlot = spin_rwlock::wait_table::BasicWaitSlot<SPIN_RWLOCK_PLATFORM>;
inline constexpr std::size_t kSlots = std::size_t{1} << SPIN_RWLOCK_PLATFORM::kWaitSlotBits;
inline auto& processWaitTable() { return field::ProcessWide<SPIN_RWLOCK_PLATFORM>::waitTable(); }

inline constexpr Word kFree = 0;
inline constexpr Word kWriter = field::kWriterInside;
// What a word at rest may keep: the phase of a hand-over whose readers were
// the last inside, until the next writer enters (the generation, and the
// phase in any other word at rest, are cleared).
inline constexpr Word kLeftAtRest = field::kReaderPhase;

constexpr Word inside(Word readers) { return readers * field::kOneReader; }
constexpr Word readerQueue(Word readers) { return readers * field::kOneQueuedReader; }
constexpr Word writerQueue(Word writers) { return writers * field::kOneQueuedWriter; }
constexpr Word outsideTheQueue(Word writers) { return writers * field::kOneWriterOutside; }
inline constexpr Word kUpgrade = field::kUpgradeHeld;

constexpr Word readersInside(Word w) { return (w & field::kReadersInside) / field::kOneReader; }
constexpr bool writerInside(Word w) { return (w & field::kReadersInside) == field::kWriterInside; }
constexpr Word queuedReaders(Word w) { return (w & field::kQueuedReaders) / field::kOneQueuedReader; }
constexpr Word queuedWriters(Word w) { return (w & field::kQueuedWriters) / field::kOneQueuedWriter; }
constexpr Word writersOutside(Word w) { return (w & field::kWritersOutside) / field::kOneWriterOutside; }
constexpr bool has(Word w, Word flags) { return (w & flags) == flags; }

// Every field by name, e.g. "3 readers inside | 2 queued readers | phase";
// equal words give equal strings and unequal words unequal ones.
inline std::string describe(Word w) {
    if (w == kFree) return "free";
    std::string text;
    auto add = [&](const std::string& part) { text += (text.empty() ? "" : " | ") + part; };
    if (writerInside(w))
        add("writer inside");
    else if (readersInside(w) != 0)
        add(std::to_string(readersInside(w)) + " readers inside");
    if (queuedReaders(w) != 0) add(std::to_string(queuedReaders(w)) + " queued readers");
    if (w & field::kUpgradeHeld) add("upgrade held");
    if (w & field::kReaderPhase) add("phase");
    if (w & field::kReadersParked) add("readers parked");
    if (w & field::kReadersStarving) add("readers starving");
    if (queuedWriters(w) != 0) add(std::to_string(queuedWriters(w)) + " queued writers");
    if (writersOutside(w) != 0) add(std::to_string(writersOutside(w)) + " writers outside");
    if (w & field::kOutsideGeneration) add("outside generation");
    if (w & field::kReadersYield) add("readers yield");
    if (w & field::kWritersClosed) add("writers closed");
    if (w & field::kWritersParked) add("writers parked");
    if (w & field::kWriterWoken) add("writer woken");
    return text;
}

}  // namespace fair_word

// How long eventually() waits by default: 20 s, or FAIR_TEST_HANG_LIMIT
// seconds. The runs of planted copies, for which a hang is the expected
// outcome, set a shorter one.
inline std::chrono::seconds hangLimit() {
    const char* set = std::getenv("FAIR_TEST_HANG_LIMIT");
    const int seconds = set ? std::atoi(set) : 0;
    return std::chrono::seconds(seconds > 0 ? seconds : 20);
}

// Whether `condition` holds within `within`, looked at every millisecond: a
// generous bound that catches a hang, not a time the lock must keep.
inline bool eventually(const std::function<bool()>& condition, std::chrono::nanoseconds within = hangLimit()) {
    const auto giveUpAt = std::chrono::steady_clock::now() + within;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUpAt) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A thread's id, as the system names it.
#if defined(_WIN32)
using ThreadId = unsigned long;
inline ThreadId currentThreadId() { return GetCurrentThreadId(); }
#else
using ThreadId = pid_t;
inline ThreadId currentThreadId() { return static_cast<pid_t>(syscall(SYS_gettid)); }
#endif

// Whether a thread sleeps in the kernel (for a waiter in the lock, a futex
// wait) rather than runs or waits to run. On Windows, whether its processor
// time stays the same for 100 ms (which a thread that waits to run that long
// on a busy machine also does; 30 ms misjudged one now and then on 2 busy
// cores).
#if defined(_WIN32)
inline bool sleepingInTheKernel(ThreadId tid) {
    HANDLE thread = OpenThread(THREAD_QUERY_LIMITED_INFORMATION, FALSE, tid);
    if (thread == nullptr) return false;
    auto used = [thread] {
        FILETIME created, exited, kernel, user;
        if (!GetThreadTimes(thread, &created, &exited, &kernel, &user)) return ~0ull;
        auto ticks = [](FILETIME t) { return (static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
        return ticks(kernel) + ticks(user);
    };
    const unsigned long long before = used();
    Sleep(100);
    const bool still = before != ~0ull && used() == before;
    CloseHandle(thread);
    return still;
}
#else
inline bool sleepingInTheKernel(ThreadId tid) {
    std::ifstream stat("/proc/self/task/" + std::to_string(tid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const auto nameEnd = line.rfind(')');
    return nameEnd != std::string::npos && nameEnd + 2 < line.size() && line[nameEnd + 2] == 'S';
}
#endif
