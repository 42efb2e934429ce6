// A lock destroyed the moment its last fast-path reader has cleared its
// entry: the reader's release must touch only the table afterwards. A hook
// in the release (SPIN_RWLOCK_READ_MOSTLY_AFTER_FAST_RELEASE, right after
// the entry is cleared) holds the reader there while a writer takes the
// lock, releases it and frees it; under AddressSanitizer any access to the
// lock after the hook is a heap-use-after-free. Nothing is timed: the hook
// waits for the writer's signal.
//
// tests/CMakeLists.txt builds this file again against a planted copy of the
// header whose release reads the lock after the hook; under
// AddressSanitizer the test runs it and expects the report.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <string>
#include <thread>

namespace {
std::atomic<bool> holdNextRelease{false};
std::promise<void> entryCleared;
std::promise<void> lockFreed;

void afterFastRelease() {
    if (!holdNextRelease.exchange(false)) return;
    entryCleared.set_value();
    lockFreed.get_future().wait();
}
}  // namespace

#define SPIN_RWLOCK_READ_MOSTLY_AFTER_FAST_RELEASE() afterFastRelease()
#include "read_mostly_test_access.h"

#ifndef READ_MOSTLY_DESTROY_MUTANT
#include "child_run.h"
#endif

using spin_rwlock::ReadMostlySharedMutex;

#if defined(__SANITIZE_ADDRESS__)
#define READ_MOSTLY_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define READ_MOSTLY_UNDER_ASAN 1
#endif
#endif

namespace {

TEST(ReadMostlyDestroy, TheLastFastReaderTouchesOnlyTheTableAfterItsRelease) {
#ifdef READ_MOSTLY_DESTROY_NOT_PLANTED
    FAIL() << "the fault was not planted: its pattern no longer matches include/spin_rwlock/read_mostly_shared_mutex.h";
#endif
    auto* mutex = new ReadMostlySharedMutex;
    std::promise<void> reading;
    std::thread reader([&] {
        mutex->lock_shared();
        ASSERT_EQ(spin_rwlock::ReadMostlySharedMutexTestAccess::fastReaders(*mutex), 1);
        holdNextRelease = true;
        reading.set_value();
        mutex->unlock_shared();  // held in the hook until the lock is gone
    });
    reading.get_future().wait();
    std::thread writer([&] {
        mutex->lock();  // waits for the entry, or finds it clear
        mutex->unlock();
        entryCleared.get_future().wait();  // the reader is in its hook
        delete mutex;
        lockFreed.set_value();
    });
    writer.join();
    reader.join();
}

#if !defined(READ_MOSTLY_DESTROY_MUTANT)
TEST(ReadMostlyDestroy, AReleaseThatReadsTheLockAfterwardsIsCaught) {
#ifndef READ_MOSTLY_UNDER_ASAN
    GTEST_SKIP() << "only AddressSanitizer sees a read of freed memory";
#else
    const ChildRun child = runChild(READ_MOSTLY_DESTROY_MUTANT_PATH, {}, {}, std::chrono::seconds(120));
    EXPECT_FALSE(child.passed()) << child.output;
    EXPECT_TRUE(child.says({"heap-use-after-free"})) << child.output;
#endif
}
#endif

}  // namespace
