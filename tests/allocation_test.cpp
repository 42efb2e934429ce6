// What the locks allocate: the program counts every call of malloc, calloc,
// realloc and the aligned allocations made on a thread while it counts
// (they are replaced here, and pass on to the C library's own). A
// FairSharedMutex allocates nothing, in any call, waiting or waking;
// ReadMostlySharedMutex allocates nothing itself, and a thread's first read
// that claims a line registers the thread's clean-up with the C library,
// which allocates its record then (one calloc in glibc; freed when the
// thread exits). Not built under the sanitizers, whose allocators replace
// these functions themselves.
#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <thread>

#include "fair_test_access.h"
#include "read_mostly_test_access.h"

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {

// Allocations made on this thread while it counts (initial-exec: the
// executable's own thread-locals need no allocation of their own).
thread_local bool counting = false;
thread_local long allocations = 0;

void counted() {
    if (counting) ++allocations;
}

}  // namespace

extern "C" {
void* malloc(std::size_t size) {
    counted();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    counted();
    return __libc_calloc(count, size);
}
void* realloc(void* pointer, std::size_t size) {
    counted();
    return __libc_realloc(pointer, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
    counted();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    counted();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    counted();
    *out = __libc_memalign(alignment, size);
    return *out != nullptr ? 0 : ENOMEM;
}
}

namespace {

using namespace std::chrono_literals;
using spin_rwlock::FairSharedMutex;
using spin_rwlock::ReadMostlySharedMutex;
using ReadMostlyAccess = spin_rwlock::ReadMostlySharedMutexTestAccess;

// Counts this thread's allocations from its construction on (one may count
// within another).
class Counting {
public:
    Counting() : before_(allocations), wasCounting_(counting) { counting = true; }
    ~Counting() { counting = wasCounting_; }
    Counting(const Counting&) = delete;
    Counting& operator=(const Counting&) = delete;
    long made() const { return allocations - before_; }

private:
    long before_;
    bool wasCounting_;
};

// The allocations `body` makes on a thread of its own (its start and end
// are not counted).
template <class Body>
long allocationsOnANewThread(Body body) {
    long made = -1;
    std::thread([&] {
        Counting count;
        body();
        made = count.made();
    }).join();
    return made;
}

TEST(AllocationCount, SeesAnAllocation) {
    const long made = allocationsOnANewThread([] {
        void* block = std::malloc(16);
        std::free(block);
    });
    EXPECT_EQ(made, 1);
}

// Every call, uncontended and contended: a writer that sleeps until a
// reader leaves, and the reader's release that wakes it.
TEST(FairAllocation, NoCallAllocates) {
    FairSharedMutex m;
    EXPECT_EQ(allocationsOnANewThread([&] {
                  for (int i = 0; i < 1000; ++i) {
                      m.lock(), m.unlock();
                      m.lock_shared(), m.unlock_shared();
                      if (m.try_lock()) m.unlock();
                      if (m.try_lock_shared()) m.unlock_shared();
                      if (m.try_lock_for(1ms)) m.unlock();
                      if (m.try_lock_shared_until(std::chrono::system_clock::now() + 1ms)) m.unlock_shared();
                  }
              }),
              0);
    std::atomic<bool> readerIn{false}, writerAsleep{false};
    std::atomic<long> writerMade{-1};
    std::atomic<ThreadId> writerTid{0};
    std::thread reader([&] {
        Counting count;
        m.lock_shared();
        readerIn = true;
        while (!writerAsleep) std::this_thread::sleep_for(1ms);
        m.unlock_shared();  // wakes the writer
        EXPECT_EQ(count.made(), 0);
    });
    while (!readerIn) std::this_thread::yield();
    std::thread writer([&] {
        Counting count;
        writerTid = currentThreadId();
        m.lock();
        m.unlock();
        writerMade = count.made();
    });
    EXPECT_TRUE(eventually([&] { return writerTid != 0 && sleepingInTheKernel(writerTid); }));
    writerAsleep = true;
    reader.join();
    writer.join();
    EXPECT_EQ(writerMade, 0);
}

// A thread's first read through the fast path claims a line and registers
// the thread's clean-up: the C library's record is its one allocation.
TEST(ReadMostlyAllocation, OnlyAThreadsFirstFastReadAllocatesTheCleanUpsRecord) {
    ReadMostlySharedMutex m;
    EXPECT_EQ(allocationsOnANewThread([&] {
                  m.lock_shared();
                  m.unlock_shared();
              }),
              1);
    EXPECT_EQ(allocationsOnANewThread([&] {
                  m.lock_shared();
                  m.unlock_shared();
                  Counting afterTheFirst;
                  for (int i = 0; i < 1000; ++i) {
                      m.lock_shared(), m.unlock_shared();
                      m.lock(), m.unlock();  // revokes the bias
                      if (m.try_lock_shared()) m.unlock_shared();
                      if (m.try_lock_for(1ms)) m.unlock();
                      if (m.try_lock_shared_for(1ms)) m.unlock_shared();
                  }
                  EXPECT_EQ(afterTheFirst.made(), 0);
              }),
              1);
}

// A thread that gets no line (all are taken) registers nothing.
TEST(ReadMostlyAllocation, AThreadWithoutALineAllocatesNothing) {
    ReadMostlySharedMutex m;
    const auto taken = ReadMostlyAccess::claimFreeLines();
    const long made = allocationsOnANewThread([&] {
        m.lock_shared();
        m.unlock_shared();
        m.lock();
        m.unlock();
    });
    ReadMostlyAccess::returnLines(taken);
    EXPECT_EQ(made, 0);
}

}  // namespace
