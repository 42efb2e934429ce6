// ReadMostlySharedMutex in its surroundings: reads released after the
// thread's own clean-up (from a thread_local destroyed after the lock's, or
// from a global's destructor at exit). Every wait is bounded by a generous
// limit, so a broken lock fails here instead of hanging the run.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <thread>

#include "late_release.h"
#include "read_mostly_test_access.h"

using spin_rwlock::ReadMostlySharedMutex;

namespace {

using namespace std::chrono_literals;
using Access = spin_rwlock::ReadMostlySharedMutexTestAccess;

// Runs `child` in a forked child, which exits with what it returns, through
// exit() so that its thread_locals and globals are destroyed; a hang is
// ended by an alarm. The status as waitpid gives it.
template <class Child>
int statusOfChild(Child child) {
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

bool exitedWith(int status, int code) { return WIFEXITED(status) && WEXITSTATUS(status) == code; }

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

INSTANTIATE_TEST_SUITE_P(Cases, ReadMostlyThreadExit,
                         testing::Values(LateCase{"Release", false}, LateCase{"ReadAnotherThenRelease", true}),
                         [](const testing::TestParamInfo<LateCase>& info) { return info.param.name; });

// At exit the main thread's clean-up runs before the globals' destructors:
// one that releases a read and then takes the write side must not hang, nor
// find the lock underneath corrupted.
ReadMostlySharedMutex exitMutex;

TEST(ReadMostlyProgramExit, AGlobalsDestructorReleasesAReadAndWrites) {
    const int status = statusOfChild([] {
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

}  // namespace
