// The driver of the two-library test: one lock, made in library a, read in
// one library and released or written in the other. Each check returns
// whether the libraries behaved as one; with TWO_LIBRARIES_EXPECT_SEPARATE
// (the planted copy) at least one must not.
#include <gtest/gtest.h>

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "side.h"

namespace {

// Locks a failed check left broken: kept, not destroyed (and still
// reachable, so no leak is reported).
std::vector<void*> brokenLocks;

bool keepBroken(void* lock) {
    brokenLocks.push_back(lock);
    return false;
}

// A read taken through a's code and released through b's leaves the lock
// free for a writer.
bool readInAReleasedInB() {
    void* lock = a_create();
    a_lock_shared(lock);
    b_unlock_shared(lock);
    if (!a_try_lock(lock)) return keepBroken(lock);
    a_unlock(lock);
    a_destroy(lock);
    return true;
}

// A read taken through a's code keeps a writer in b out, and once released
// lets it in.
bool readInAExcludesWriterInB() {
    void* lock = a_create();
    a_lock_shared(lock);
    if (b_try_lock(lock)) return keepBroken(lock);  // both inside
    a_unlock_shared(lock);
    if (!b_try_lock(lock)) return keepBroken(lock);
    b_unlock(lock);
    b_destroy(lock);
    return true;
}

// Whether the thread sleeps in the kernel (for a waiter in the lock: a
// futex wait or a timed sleep), twice some time apart.
bool settledAsleep(pid_t tid) {
    const auto asleep = [tid] {
        std::ifstream stat("/proc/self/task/" + std::to_string(tid) + "/stat");
        std::string line;
        std::getline(stat, line);
        const auto nameEnd = line.rfind(')');
        return nameEnd != std::string::npos && nameEnd + 2 < line.size() && line[nameEnd + 2] == 'S';
    };
    if (!asleep()) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return asleep();
}

// A writer in a that waits, asleep, for a read held through b is let in by
// b's release: the sleeper of one library is woken from the other, so both
// sleep and wake on one table. A writer that is never woken is left asleep,
// its thread detached, its state kept (and reachable) with the broken locks.
struct WaitingWriter {
    void* lock;
    std::atomic<pid_t> thread{0};
    std::atomic<bool> entered{false};
};
std::vector<WaitingWriter*> strandedWriters;

bool writerInAWokenByReleaseInB() {
    auto* waiting = new WaitingWriter{a_create()};
    b_lock_shared(waiting->lock);
    std::thread writer([waiting] {
        waiting->thread = static_cast<pid_t>(syscall(SYS_gettid));
        a_lock(waiting->lock);
        waiting->entered = true;
        a_unlock(waiting->lock);
    });
    const auto eventually = [](const auto& condition, std::chrono::seconds within) {
        const auto giveUpAt = std::chrono::steady_clock::now() + within;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > giveUpAt) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    };
    // Asleep long past any patience: only a wake-up lets it in now.
    eventually([&] { return waiting->thread != 0 && settledAsleep(waiting->thread); }, std::chrono::seconds(20));
    b_unlock_shared(waiting->lock);
    if (!eventually([&] { return waiting->entered.load(); }, std::chrono::seconds(5))) {
        writer.detach();
        strandedWriters.push_back(waiting);
        return keepBroken(waiting->lock);
    }
    writer.join();
    a_destroy(waiting->lock);
    delete waiting;
    return true;
}

#ifndef TWO_LIBRARIES_EXPECT_SEPARATE
TEST(TwoLibraries, AReadInOneIsReleasedInTheOther) { EXPECT_TRUE(readInAReleasedInB()); }
TEST(TwoLibraries, AReadInOneKeepsOutAWriterInTheOther) { EXPECT_TRUE(readInAExcludesWriterInB()); }
TEST(TwoLibraries, AWriterAsleepInOneIsWokenByAReleaseInTheOther) { EXPECT_TRUE(writerInAWokenByReleaseInB()); }
#else
TEST(TwoLibraries, HiddenProcessWideStateIsCaught) {
    EXPECT_FALSE(readInAExcludesWriterInB() && readInAReleasedInB() && writerInAWokenByReleaseInB());
}
#endif

}  // namespace
