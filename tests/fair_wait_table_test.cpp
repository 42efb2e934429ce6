// FairSharedMutex's waiters sleep in a process-wide wait table that locks
// share: no wake-up is lost when locks share a slot, thousands of locks
// sharing the slots keep exclusion, a timed call that sits out leaves no
// trace, a lock may be destroyed right after its last unlock on every
// release path, and a child after fork can use the locks. Every wait is
// bounded, and nothing depends on how long the lock's patience or periods
// last, only on their order.
//
// tests/CMakeLists.txt builds this file again against planted copies of the
// header that touch the lock after the release (FAIR_DESTROY_PLANTED): then
// the destroy test must crash.

// Before the header, which expands them inside the lock.
#define SPIN_RWLOCK_FAIR_AFTER_READER_RELEASE() afterRelease(ReleasePath::Reader)
#define SPIN_RWLOCK_FAIR_AFTER_WRITER_RELEASE() afterRelease(ReleasePath::Writer)
#define SPIN_RWLOCK_FAIR_SITS_OUT(until) ++sittingOutCalls
#include <atomic>

enum class ReleasePath { Reader, Writer };
void afterRelease(ReleasePath path);
inline std::atomic<long> sittingOutCalls{0};

#include <gtest/gtest.h>
#if defined(_WIN32)
#include <windows.h>
#else
#include <signal.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <random>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <thread>
#include <vector>

#include "fair_test_access.h"
#include "test_environment.h"

using spin_rwlock::FairSharedMutex;

namespace {

using namespace std::chrono_literals;
using namespace fair_word;
using Access = spin_rwlock::FairSharedMutexTestAccess;
using field::kQueuedReaderSleepers, field::kQueuedWriterSleepers, field::kReadersParked, field::kWritersParked;

Word look(const FairSharedMutex& mutex) { return Access::word(mutex); }
// Nobody inside or waiting; the word 0, or the phase alone that a hand-over
// may leave.
bool idle(Word w) { return (w & ~kLeftAtRest) == kFree; }

ThreadId currentThread() { return currentThreadId(); }

// A thread that takes one side of a lock once and tells when it is in.
class Waiter {
public:
    Waiter(FairSharedMutex& mutex, bool writes) : thread_([this, &mutex, writes] {
        tid_ = currentThread();
        if (writes) {
            mutex.lock();
            entered_ = true;
            mutex.unlock();
        } else {
            mutex.lock_shared();
            entered_ = true;
            mutex.unlock_shared();
        }
    }) {}
    ~Waiter() { thread_.join(); }
    bool entered() const { return entered_; }
    // Asleep in the kernel, twice some time apart: not passing through.
    bool settledAsleep() const {
        const auto asleep = [this] { return tid_ != 0 && !entered_ && sleepingInTheKernel(tid_); };
        if (!asleep()) return false;
        std::this_thread::sleep_for(20ms);
        return asleep();
    }

private:
    std::atomic<ThreadId> tid_{0};
    std::atomic<bool> entered_{false};
    std::thread thread_;
};

// Two locks of an array that share a slot of the wait table.
std::pair<FairSharedMutex*, FairSharedMutex*> twoInOneSlot(std::vector<FairSharedMutex>& locks) {
    for (auto& first : locks)
        for (auto& second : locks)
            if (&first != &second && Access::slotBegin(first) == Access::slotBegin(second)) return {&first, &second};
    return {nullptr, nullptr};
}

// ---- Locks that share a slot ----

// The waiters of two locks sleep on the same futex words: a release of one
// lock wakes its own waiter, the other's wakes and sleeps again, and no
// wake-up is lost either way.
struct SharedSlotCase {
    const char* name;
    bool waitersWrite;  // writers wait for readers, or readers for a writer
};

class SharedSlot : public testing::TestWithParam<SharedSlotCase> {};

TEST_P(SharedSlot, AReleaseLetsInItsOwnWaiterAndLosesNoWakeUp) {
    std::vector<FairSharedMutex> locks(4 * kSlots);
    const auto pair = twoInOneSlot(locks);
    FairSharedMutex* const first = pair.first;
    FairSharedMutex* const second = pair.second;
    ASSERT_NE(first, nullptr) << "no two locks of the array share a slot";
    const bool waitersWrite = GetParam().waitersWrite;
    const auto hold = [&](FairSharedMutex& m) { waitersWrite ? m.lock_shared() : m.lock(); };
    const auto release = [&](FairSharedMutex& m) { waitersWrite ? m.unlock_shared() : m.unlock(); };
    const Word parked = waitersWrite ? kWritersParked : kReadersParked;
    hold(*first);
    hold(*second);
    {
        // The other lock's waiter falls asleep first: a wake-up of one
        // sleeper, in the kernel's order, would wake it instead.
        Waiter secondWaiter(*second, waitersWrite);
        ASSERT_TRUE(eventually([&] { return has(look(*second), parked) && secondWaiter.settledAsleep(); }))
            << describe(look(*second));
        Waiter firstWaiter(*first, waitersWrite);
        ASSERT_TRUE(eventually([&] {
            return has(look(*first), parked) && firstWaiter.settledAsleep() && secondWaiter.settledAsleep();
        })) << describe(look(*first)) << " / " << describe(look(*second));

        release(*first);
        ASSERT_TRUE(eventually([&] { return firstWaiter.entered(); })) << describe(look(*first));
        EXPECT_FALSE(secondWaiter.entered());
        ASSERT_TRUE(eventually([&] { return secondWaiter.settledAsleep(); })) << describe(look(*second));

        release(*second);
        ASSERT_TRUE(eventually([&] { return secondWaiter.entered(); })) << describe(look(*second));
    }
    EXPECT_TRUE(idle(look(*first))) << describe(look(*first));
    EXPECT_TRUE(idle(look(*second))) << describe(look(*second));
}

INSTANTIATE_TEST_SUITE_P(, SharedSlot,
                         testing::Values(SharedSlotCase{"WritersWaitForReaders", true},
                                         SharedSlotCase{"ReadersWaitForAWriter", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every lock's slot lies in the table, and locks side by side in an array
// spread over it: the hash uses the address bits that differ between them.
TEST(ManyLocks, LandInTheTableAndSpreadOverIt) {
    std::vector<FairSharedMutex> locks(4 * kSlots);
    const auto* first = &processWaitTable().slots[0];
    const auto* end = first + kSlots;
    std::vector<const void*> used;
    for (const auto& lock : locks) {
        const auto* slot = static_cast<const WaitSlot*>(Access::slotBegin(lock));
        ASSERT_TRUE(slot >= first && slot < end) << "a slot outside the table";
        if (std::find(used.begin(), used.end(), slot) == used.end()) used.push_back(slot);
    }
    // Generous: a good hash of 512 neighbours fills nearly all 128 slots.
    EXPECT_GE(used.size(), kSlots / 2) << "neighbouring locks crowd into few slots";
}

// Thousands of locks over the table's slots, a few hot ones sharing two
// slots so that their waiters sleep side by side. Each lock guards plain
// data that only the lock orders (ThreadSanitizer checks the orders): a
// reader must see the pair equal, and the writes add up.
TEST(ManyLocks, ShareTheSlotsAndKeepExclusion) {
    constexpr std::size_t kLocks = 32 * kSlots;
    struct Guarded {
        long first = 0, second = 0;
    };
    std::vector<FairSharedMutex> locks(kLocks);
    std::vector<Guarded> data(kLocks);
    // The hot locks: four in one slot, four in another.
    std::vector<std::size_t> hot;
    const void* slots[2] = {Access::slotBegin(locks[0]), nullptr};
    for (std::size_t i = 0; i < kLocks && hot.size() < 8; ++i) {
        const void* slot = Access::slotBegin(locks[i]);
        if (slots[1] == nullptr && slot != slots[0]) slots[1] = slot;
        const std::size_t inSlot0 = static_cast<std::size_t>(std::count_if(
            hot.begin(), hot.end(), [&](std::size_t h) { return Access::slotBegin(locks[h]) == slots[0]; }));
        if ((slot == slots[0] && inSlot0 < 4) || (slot == slots[1] && hot.size() - inSlot0 < 4)) hot.push_back(i);
    }
    ASSERT_EQ(hot.size(), 8u);

    const int threads = std::max(4, usable_cores());
    const int operations = count_from_env("FAIR_WAIT_TABLE_OPERATIONS", 20'000);
    std::vector<long> writes(static_cast<std::size_t>(threads), 0);
    std::atomic<long> torn{0};
    {
        std::vector<std::jthread> workers;
        for (int t = 0; t < threads; ++t)
            workers.emplace_back([&, t] {
                std::minstd_rand random(static_cast<unsigned>(t) + 1);
                for (int i = 0; i < operations; ++i) {
                    const std::size_t lock = random() % 4 != 0 ? hot[random() % hot.size()] : random() % kLocks;
                    Guarded& guarded = data[lock];
                    switch (random() % 8) {
                        case 0:
                        case 1: {
                            std::unique_lock<FairSharedMutex> writing(locks[lock]);
                            ++guarded.first;
                            ++guarded.second;
                            ++writes[static_cast<std::size_t>(t)];
                            break;
                        }
                        case 2: {
                            std::unique_lock<FairSharedMutex> writing(locks[lock], 50us);
                            if (!writing) break;
                            ++guarded.first;
                            ++guarded.second;
                            ++writes[static_cast<std::size_t>(t)];
                            break;
                        }
                        case 3: {
                            std::shared_lock<FairSharedMutex> reading(locks[lock], 50us);
                            if (reading && guarded.first != guarded.second) ++torn;
                            break;
                        }
                        default: {
                            std::shared_lock<FairSharedMutex> reading(locks[lock]);
                            if (guarded.first != guarded.second) ++torn;
                        }
                    }
                }
            });
    }
    long written = 0;
    for (const Guarded& guarded : data) written += guarded.first;
    long counted = 0;
    for (long w : writes) counted += w;
    EXPECT_EQ(torn.load(), 0);
    EXPECT_EQ(written, counted);
    for (const auto& lock : locks) ASSERT_TRUE(idle(look(lock))) << describe(look(lock));
}

// ---- Sitting out ----

// A timed call that would queue behind another waiter sits out, and when
// its deadline passes first it leaves the word as it found it: it never
// joined a queue. Its timeout is a quarter of the time after which it would
// be entitled to queue. A writer holds the lock and a reader is queued (a
// queued writer would soon close its queue, and a writer arriving then
// waits outside it instead).
struct SittingOutCase {
    const char* name;
    bool writes;  // the timed call: a writer or a reader, behind the queued reader
};

class SittingOut : public testing::TestWithParam<SittingOutCase> {};

TEST_P(SittingOut, ATimedCallThatTimesOutLeavesNoTrace) {
    FairSharedMutex m;
    const bool writes = GetParam().writes;
    m.lock();
    {
        Waiter queued(m, false);
        ASSERT_TRUE(eventually([&] { return queuedReaders(look(m)) == 1 && queued.settledAsleep(); }))
            << describe(look(m));
        const Word before = look(m);
        const auto timeout = std::chrono::duration_cast<std::chrono::microseconds>(field::kEntitledAfter) / 4;
        // A call preempted for longer than its timeout before its first look
        // finds its deadline passed and gives up without sitting out (seen
        // on one busy CPU under qemu-user): it tries again then.
        constexpr int kTries = 20;
        long satOut = 0;
        for (int i = 0; i < kTries && satOut == 0; ++i) {
            const long sittingOutBefore = sittingOutCalls;
            const auto started = std::chrono::steady_clock::now();
            const bool entered = writes ? m.try_lock_for(timeout) : m.try_lock_shared_for(timeout);
            EXPECT_GE(std::chrono::steady_clock::now() - started, timeout);
            EXPECT_FALSE(entered);
            EXPECT_EQ(describe(look(m)), describe(before));
            satOut = sittingOutCalls - sittingOutBefore;
        }
        EXPECT_GT(satOut, 0) << "the timed call did not sit out in " << kTries << " tries";
        m.unlock();
    }
    EXPECT_TRUE(idle(look(m))) << describe(look(m));
}

INSTANTIATE_TEST_SUITE_P(, SittingOut,
                         testing::Values(SittingOutCase{"WriterBehindAQueuedReader", true},
                                         SittingOutCase{"ReaderBehindAQueuedReader", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Destroyed right after the last unlock ----

// The releasing thread stops right after the swap that releases; meanwhile
// the waiter it let in enters, leaves, destroys the lock and makes its page
// unreadable. A release that touches the lock after that point crashes.
struct Pause {
    std::atomic<bool> armed{false};
    std::atomic<ThreadId> releaser{0};
    std::function<void()> whilePaused;
};
Pause releasePause;

}  // namespace

void afterRelease(ReleasePath) {
    if (!releasePause.armed || releasePause.releaser != currentThread()) return;
    releasePause.armed = false;
    releasePause.whilePaused();
}

namespace {

struct DestroyCase {
    const char* name;
    bool holderWrites;  // the release is a writer's, or the last reader's
    bool waiterWrites;  // it lets in a writer, or readers
    bool handOver;      // a writer's release hands the read side to starving readers, or frees the lock
};

class DestroyedAfterLastUnlock : public testing::TestWithParam<DestroyCase> {};

// A page of its own, and the same made unreadable.
#if defined(_WIN32)
constexpr std::size_t kPageSize = 4096;
void* newPage() { return VirtualAlloc(nullptr, kPageSize, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE); }
void makeUnreadable(void* page) {
    DWORD before;
    VirtualProtect(page, kPageSize, PAGE_NOACCESS, &before);
}
#else
void* newPage() {
    void* page = mmap(nullptr, static_cast<std::size_t>(sysconf(_SC_PAGESIZE)), PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return page == MAP_FAILED ? nullptr : page;
}
void makeUnreadable(void* page) { mprotect(page, static_cast<std::size_t>(sysconf(_SC_PAGESIZE)), PROT_NONE); }
#endif

void releaseWhileTheWaiterDestroysTheLock(const DestroyCase& c) {
    void* page = newPage();
    if (page == nullptr) std::_Exit(3);
    auto* mutex = new (page) FairSharedMutex;
    c.holderWrites ? mutex->lock() : mutex->lock_shared();
    std::atomic<bool> gone{false};
    std::thread waiter([&] {
        c.waiterWrites ? mutex->lock() : mutex->lock_shared();
        c.waiterWrites ? mutex->unlock() : mutex->unlock_shared();
        mutex->~FairSharedMutex();
        makeUnreadable(page);
        gone = true;
    });
    const Word parked = c.waiterWrites ? kWritersParked : kReadersParked;
    if (!eventually([&] { return has(look(*mutex), parked); })) std::_Exit(4);
    std::this_thread::sleep_for(20ms);  // let it fall asleep; whether it has does not matter
    // The parked reader is out of patience by now: without the starving
    // flag, the release frees the lock and wakes it instead of handing over.
    if (c.holderWrites && !c.waiterWrites && !c.handOver) Access::clearFlags(*mutex, field::kReadersStarving);
    releasePause.releaser = currentThread();
    releasePause.whilePaused = [&] {
        // The release has let the waiter go; wake it in case it sleeps.
        Access::wakeSleepers(*mutex, c.waiterWrites ? kQueuedWriterSleepers : kQueuedReaderSleepers);
        if (!eventually([&] { return gone.load(); })) std::_Exit(5);
    };
    releasePause.armed = true;
    c.holderWrites ? mutex->unlock() : mutex->unlock_shared();
    waiter.join();
    std::_Exit(releasePause.armed ? 6 : 0);
}

#ifdef FAIR_DESTROY_PLANTED
// A fault on the unreadable page: the signal itself, or a sanitizer's report
// of it and its exit; not one of the set-up's own exits (3 to 6).
bool diedOfTheFault(int status) {
    if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGSEGV || WTERMSIG(status) == SIGBUS;
    return WIFEXITED(status) && (WEXITSTATUS(status) < 3 || WEXITSTATUS(status) > 6);
}
#endif

TEST_P(DestroyedAfterLastUnlock, TheReleaseTouchesOnlyTheTableOnceItHasLetTheWaiterIn) {
#ifdef SPIN_RWLOCK_TEST_UNDER_QEMU_USER
    // The program cannot be exec'd again under qemu-user: a fork alone,
    // safe here since ctest runs each test in a process of its own, whose
    // only thread is this one.
    GTEST_FLAG_SET(death_test_style, "fast");
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
#endif
#ifdef FAIR_DESTROY_PLANTED
    // The planted copy touches the lock after one of the releases (the last
    // reader's if FAIR_DESTROY_PLANTED is true, else the writer's): there
    // the child dies.
    if (GetParam().holderWrites != FAIR_DESTROY_PLANTED) {
        EXPECT_EXIT(releaseWhileTheWaiterDestroysTheLock(GetParam()), diedOfTheFault, "");
        return;
    }
#endif
    EXPECT_EXIT(releaseWhileTheWaiterDestroysTheLock(GetParam()), testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(, DestroyedAfterLastUnlock,
                         testing::Values(DestroyCase{"LastReaderOutLetsAWriterIn", false, true, false},
                                         DestroyCase{"LeavingWriterLetsAReaderIn", true, false, true},
                                         DestroyCase{"LeavingWriterFreesAParkedReader", true, false, false},
                                         DestroyCase{"LeavingWriterLetsAWriterIn", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- After fork (POSIX) ----
#if !defined(_WIN32)

// The child has only the thread that forked: it can use a lock that nobody
// held, and release one that the forking thread held, then take it again.
TEST(AfterFork, TheChildUsesAFreeLockAndReleasesAHeldOne) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const bool heldForWriting : {true, false}) {
        FairSharedMutex unused, held;
        heldForWriting ? held.lock() : held.lock_shared();
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            unused.lock();
            unused.unlock();
            unused.lock_shared();
            unused.unlock_shared();
            heldForWriting ? held.unlock() : held.unlock_shared();
            const bool retaken = held.try_lock_for(1s);
            if (retaken) held.unlock();
            std::_Exit(retaken && idle(look(unused)) && idle(look(held)) ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "held for writing: " << heldForWriting;
        heldForWriting ? held.unlock() : held.unlock_shared();
        EXPECT_TRUE(idle(look(held))) << describe(look(held));
    }
}

// A lock that another thread held at the fork stays held in the child, where
// that thread does not exist: a timed call times out and leaves the word as
// it was. A lock whose waiter stayed behind in the parent keeps that waiter
// in its word and its slot's sleeper count: the child releases it, its
// wake-up finds nobody (a system call and nothing more), and the child can
// read beside the reader that is not there.
TEST(AfterFork, TheChildTimesOutOnALockAnotherThreadHeldAndReleasesOneWhoseWaiterStayedBehind) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    FairSharedMutex heldByAnother, waitedFor;
    std::atomic<bool> holding{false}, letGo{false};
    std::thread holder([&] {
        heldByAnother.lock();
        holding = true;
        while (!letGo) std::this_thread::sleep_for(1ms);
        heldByAnother.unlock();
    });
    waitedFor.lock();
    Waiter reader(waitedFor, false);
    ASSERT_TRUE(eventually([&] { return holding.load() && reader.settledAsleep(); })) << describe(look(waitedFor));
    const Word heldWord = look(heldByAnother);

    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        const bool timedOut = !heldByAnother.try_lock_for(20ms) && !heldByAnother.try_lock_shared_for(20ms);
        const bool untouched = look(heldByAnother) == heldWord;
        waitedFor.unlock();  // to the reader, which is not here: a hand-over, or a wake-up of nobody
        const bool retaken = waitedFor.try_lock_shared();
        if (retaken) waitedFor.unlock_shared();
        std::_Exit(timedOut && untouched && retaken ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    waitedFor.unlock();
    letGo = true;
    holder.join();
    ASSERT_TRUE(eventually([&] { return reader.entered(); }));
    EXPECT_TRUE(idle(look(heldByAnother)) && idle(look(waitedFor)))
        << describe(look(heldByAnother)) << "; " << describe(look(waitedFor));
}

// A fork right after the last reader's release, before the writer it lets
// in has run: the child, with no thread in the lock, inherits the writer
// still queued and counted asleep in the slot. Its timed read times out,
// and giving up it wakes the writer that is not there (a futex call for
// nobody, and nothing more); another lock of the slot works as ever.
TEST(AfterFork, AForkRightAfterTheLastReadersReleaseKeepsTheWriterItWasLettingIn) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    FairSharedMutex m;
    std::unique_ptr<FairSharedMutex[]> others(new FairSharedMutex[1024]);
    FairSharedMutex* sameSlot = nullptr;
    for (int i = 0; i < 1024 && sameSlot == nullptr; ++i)
        if (Access::slotBegin(others[i]) == Access::slotBegin(m)) sameSlot = &others[i];
    ASSERT_NE(sameSlot, nullptr);
    m.lock_shared();
    Waiter writer(m, true);
    ASSERT_TRUE(eventually([&] { return writer.settledAsleep(); })) << describe(look(m));
    std::atomic<int> childStatus{-1};
    releasePause.releaser = currentThread();
    releasePause.whilePaused = [&] {
        const pid_t child = fork();
        if (child == 0) {
            alarm(10);
            const Word caught = look(m);
            const bool ghost = queuedWriters(caught) == 1 && has(caught, kWritersParked) &&
                               Access::sleepers(m, kQueuedWriterSleepers) >= 1;
            const auto wakeupsBefore = Access::wakeups(m, kQueuedWriterSleepers);
            const auto started = std::chrono::steady_clock::now();
            const bool read = m.try_lock_shared_for(50ms);
            const auto took = std::chrono::steady_clock::now() - started;
            const bool timedOut = !read && took >= 50ms && took < 1050ms;
            const bool wokeNobody = Access::wakeups(m, kQueuedWriterSleepers) != wakeupsBefore;
            sameSlot->lock();
            sameSlot->unlock();
            sameSlot->lock_shared();
            sameSlot->unlock_shared();
            std::_Exit(!ghost ? 2 : !timedOut ? 3 : !wokeNobody ? 4 : idle(look(*sameSlot)) ? 0 : 5);
        }
        int status = 0;
        waitpid(child, &status, 0);
        childStatus = status;
    };
    releasePause.armed = true;
    m.unlock_shared();
    EXPECT_TRUE(WIFEXITED(childStatus.load()) && WEXITSTATUS(childStatus.load()) == 0)
        << childStatus.load() << " (exit 2: not the word expected; 3: the read did not time out; 4: no wake-up made)";
    ASSERT_TRUE(eventually([&] { return writer.entered(); }));
}

#endif

}  // namespace
