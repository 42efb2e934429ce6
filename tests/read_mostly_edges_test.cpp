// ReadMostlySharedMutex in its surroundings: reads released after the
// thread's own clean-up (from a thread_local destroyed after the lock's, or
// from a global's destructor at exit); callers whose cancellation is
// pending at each of the lock's waits. Every wait is bounded by a generous
// limit, so a broken lock fails here instead of hanging the run.
// Before the header, which expands it in the fast release.
#define SPIN_RWLOCK_READ_MOSTLY_AFTER_FAST_RELEASE() afterFastRelease()
void afterFastRelease();

#include <gtest/gtest.h>
#if !defined(_WIN32)
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <ostream>
#include <thread>

#if !defined(_WIN32)
#include "cancellation.h"
#endif
#include "fair_test_access.h"
#include "late_release.h"
#include "read_mostly_test_access.h"

using spin_rwlock::ReadMostlySharedMutex;

namespace {

using namespace std::chrono_literals;
using Access = spin_rwlock::ReadMostlySharedMutexTestAccess;

#if !defined(_WIN32)  // fork
// Runs `child` in a forked child, which exits with what it returns, through
// exit() so that its thread_locals and globals are destroyed; a hang is
// ended by an alarm. The status as waitpid gives it.
template <class Child>
int statusOfExitingChild(Child child) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        alarm(20);
        std::exit(child());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}
#endif

// ---- A read released after the thread's clean-up ----


// What a thread_local of another unit (late_release.cpp) does when the
// thread exits: release a read, after reading another lock if asked (a read
// begun after the clean-up).
struct LateRelease {
    ReadMostlySharedMutex* heldRead;
    ReadMostlySharedMutex* readAfter;
    static void run(void* argument) {
        const auto* late = static_cast<const LateRelease*>(argument);
        if (late->readAfter != nullptr) {
            late->readAfter->lock_shared();
            late->readAfter->unlock_shared();
        }
        late->heldRead->unlock_shared();
    }
};

struct LateCase {
    const char* name;
    bool readAnother;  // the late destructor first reads another lock
};
void PrintTo(const LateCase& c, std::ostream* out) { *out << c.name; }

class ReadMostlyThreadExit : public testing::TestWithParam<LateCase> {};

// The fast read is found and cleared whatever the order of destruction; the
// lock underneath is untouched, the thread's line is returned, and a writer
// gets in.
TEST_P(ReadMostlyThreadExit, AReadReleasedAfterTheCleanUpLeavesTheLockFree) {
    auto* m = new ReadMostlySharedMutex;  // kept if the test fails: its entry may stay published
    ReadMostlySharedMutex other;
    const std::uint32_t before = Access::claimedLines();
    LateRelease late{m, GetParam().readAnother ? &other : nullptr};
    std::thread([&] {
        late_release::atThisThreadsExit(&LateRelease::run, &late);  // before the first read
        m->lock_shared();
        EXPECT_EQ(Access::fastReaders(*m), 1);
    }).join();
    EXPECT_EQ(Access::fastReaders(*m), 0);
    EXPECT_TRUE(Access::innerFree(*m)) << "the release touched the lock underneath";
    EXPECT_TRUE(m->try_lock_for(200ms));
    m->unlock();
    EXPECT_EQ(Access::claimedLines(), before) << "the line was not returned";
    EXPECT_TRUE(Access::innerFree(other));
    if (!HasFailure()) delete m;
}

INSTANTIATE_TEST_SUITE_P(, ReadMostlyThreadExit,
                         testing::Values(LateCase{"Release", false}, LateCase{"ReadAnotherThenRelease", true}),
                         [](const testing::TestParamInfo<LateCase>& info) { return info.param.name; });

#if !defined(_WIN32)  // fork, and cancellation
// At exit the main thread's clean-up runs before the globals' destructors:
// one that releases a read and then takes the write side must not hang, nor
// find the lock underneath corrupted.
ReadMostlySharedMutex exitMutex;

TEST(ReadMostlyProgramExit, AGlobalsDestructorReleasesAReadAndWrites) {
    const int status = statusOfExitingChild([] {
        exitMutex.lock_shared();
        if (Access::fastReaders(exitMutex) != 1) return 2;
        std::atexit([] {
            exitMutex.unlock_shared();
            if (!Access::innerFree(exitMutex)) _exit(3);
            exitMutex.lock();
            exitMutex.unlock();
        });
        return 0;
    });
    EXPECT_TRUE(exitedWith(status, 0)) << "status " << status << " (3: the lock underneath was corrupted; "
                                       << "14 (SIGALRM): the writer hung)";
}

// ---- Cancellation ----

// Another thread holding a side until told to let go.
class Holder {
public:
    enum class Side { Read, Write };

    Holder(ReadMostlySharedMutex& m, Side side) {
        std::promise<void> holding;
        auto held = holding.get_future();
        thread_ = std::thread([&m, side, &holding, this] {
            side == Side::Write ? m.lock() : m.lock_shared();
            holding.set_value();
            letGo_.get_future().wait();
            side == Side::Write ? m.unlock() : m.unlock_shared();
        });
        held.wait();
    }
    ~Holder() {
        letGo_.set_value();
        thread_.join();
    }

private:
    std::promise<void> letGo_;
    std::thread thread_;
};

struct CancelCase {
    const char* name;
    bool biasOff;               // the bias turned off first (the next read takes the slow path)
    Holder::Side held;          // what another thread holds while the call waits
    bool write;                 // the call takes the write side
    bool timed;                 // by its timed form, with a deadline it does not reach
};
void PrintTo(const CancelCase& c, std::ostream* out) { *out << c.name; }

class ReadMostlyCancel : public testing::TestWithParam<CancelCase> {};

// A caller whose cancellation is pending waits in the lock, asleep, until
// the holder lets go; its call returns normally, and the cancellation takes
// effect at the caller's own next cancellation point.
TEST_P(ReadMostlyCancel, NoWaitIsACancellationPoint) {
    const CancelCase& c = GetParam();
    const int status = statusOfChild([&c] {
        ReadMostlySharedMutex m;
        if (c.biasOff) {
            m.lock();
            Access::keepBiasOff(m);
            m.unlock();
        }
        auto holder = std::make_unique<Holder>(m, c.held);
        CancelledCall call(
            [&] {
                if (c.write) return c.timed ? m.try_lock_for(1h) : (m.lock(), true);
                return c.timed ? m.try_lock_shared_for(1h) : (m.lock_shared(), true);
            },
            [&] { c.write ? m.unlock() : m.unlock_shared(); });
        // Asleep twice 50 ms apart: past the spins and yields, in the sleep.
        const auto asleep = [&] {
            if (!sleepingInTheKernel(call.tid())) return false;
            std::this_thread::sleep_for(50ms);
            return sleepingInTheKernel(call.tid());
        };
        if (!eventually(asleep) || call.returned()) return false;
        holder.reset();
        return call.endedAtItsOwnCancellationPoint(20s) && call.took() && Access::innerFree(m);
    });
    EXPECT_TRUE(exitedWith(status, 0)) << "status " << status << (WIFSIGNALED(status) ? " (signal)" : "");
}

INSTANTIATE_TEST_SUITE_P(
    , ReadMostlyCancel,
    testing::Values(
        // A writer revoking the bias waits for a fast reader to leave.
        CancelCase{"RevokingWriter", false, Holder::Side::Read, true, false},
        CancelCase{"RevokingTimedWriter", false, Holder::Side::Read, true, true},
        // The lock underneath: a writer behind a slow reader, a reader
        // behind a writer.
        CancelCase{"WriterBehindSlowReader", true, Holder::Side::Read, true, false},
        CancelCase{"TimedWriterBehindSlowReader", true, Holder::Side::Read, true, true},
        CancelCase{"ReaderBehindWriter", false, Holder::Side::Write, false, false},
        CancelCase{"TimedReaderBehindWriter", false, Holder::Side::Write, false, true}),
    [](const testing::TestParamInfo<CancelCase>& info) { return info.param.name; });
#endif

// ---- The revoking writer's naps ----

// A revoking writer that waits for a fast reader naps, each nap twice the
// last up to 1 ms (the platform's nap): each lasts at least its length,
// which the system call guarantees once it reads the length right. (Where
// time_t is 64 bits on a 32-bit target, SYS_nanosleep read the 64-bit
// timespec as a 32-bit one, and every nap lasted only the timer's slack.)
TEST(ReadMostlyScanNap, EachNapLastsAtLeastItsLength) {
    using Platform = SPIN_RWLOCK_PLATFORM;
    const std::chrono::nanoseconds lengths[] = {std::chrono::nanoseconds(Platform::kLongestNapNanos), 500us, 200us};
    for (const std::chrono::nanoseconds length : lengths) {
        const auto before = std::chrono::steady_clock::now();
        Platform::nap(length);
        EXPECT_GE(std::chrono::steady_clock::now() - before, length) << "a nap of " << length.count() << " ns";
    }
}

// ---- fork ----

// Run right after a fast reader of this thread has cleared its entry, once,
// when armed.
std::atomic<bool> forkArmed{false};
std::function<void()> atFastRelease;

}  // namespace

void afterFastRelease() {
    if (forkArmed.exchange(false)) atFastRelease();
}

namespace {

#if !defined(_WIN32)  // fork
// A fork right after the last fast reader's release, before the writer
// waiting for it has seen the entry clear (or just after: it holds the
// write side underneath either way): the child, with no thread in the lock,
// inherits the writer, which no one there will take out. Its timed calls time out; a lock no other thread was
// in works.
TEST(ReadMostlyForkMidCall, AForkRightAfterTheLastFastReadersReleaseKeepsTheWriterInside) {
    ReadMostlySharedMutex m, unused;
    m.lock_shared();
    ASSERT_EQ(Access::fastReaders(m), 1);
    std::atomic<ThreadId> writerTid{0};
    std::atomic<bool> forked{false};
    // Inside or still waiting for the entry at the fork, the writer holds
    // the write side underneath.
    std::thread writer([&] {
        writerTid = currentThreadId();
        m.lock();
        while (!forked) std::this_thread::sleep_for(1ms);
        m.unlock();
    });
    ASSERT_TRUE(eventually([&] { return writerTid != 0 && !Access::biased(m) && sleepingInTheKernel(writerTid); }));
    std::atomic<int> childStatus{-1};
    atFastRelease = [&] {
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            alarm(10);
            const bool caught = !Access::innerFree(m) && Access::fastReaders(m) == 0;
            const auto timesOut = [](auto call) {
                const auto started = std::chrono::steady_clock::now();
                const bool entered = call();
                const auto took = std::chrono::steady_clock::now() - started;
                return !entered && took >= 50ms && took < 1050ms;
            };
            const bool timedOut = timesOut([&] { return m.try_lock_shared_for(50ms); }) &&
                                  timesOut([&] { return m.try_lock_for(50ms); });
            unused.lock_shared();
            unused.unlock_shared();
            unused.lock();
            unused.unlock();
            _exit(!caught ? 2 : !timedOut ? 3 : Access::innerFree(unused) ? 0 : 4);
        }
        forked = true;
        int status = 0;
        waitpid(child, &status, 0);
        childStatus = status;
    };
    forkArmed = true;
    m.unlock_shared();
    writer.join();
    EXPECT_TRUE(exitedWith(childStatus.load(), 0))
        << childStatus.load() << " (exit 2: not the lock expected; 3: a timed call did not time out)";
}

#endif

}  // namespace
