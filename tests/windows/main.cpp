// main.cpp: one table per process across an exe and a DLL (side.cpp), each
// with its own copy of the locks' code: a writer asleep in the exe is woken
// by an unlock in the DLL, and a fast read taken in the exe keeps out a
// writer in the DLL and is released there. A copy of the headers that
// skips the process's rendezvous must fail here (tests/windows/CMakeLists.txt).
#include <spin_rwlock/fair_shared_mutex.h>
#include <spin_rwlock/read_mostly_shared_mutex.h>

#include <windows.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "../fair_test_access.h"
#include "../read_mostly_test_access.h"
#include "side.h"

namespace {

using spin_rwlock::FairSharedMutex;
using spin_rwlock::ReadMostlySharedMutex;
using FairAccess = spin_rwlock::FairSharedMutexTestAccess;
using ReadMostlyAccess = spin_rwlock::ReadMostlySharedMutexTestAccess;

[[noreturn]] void fail(const char* what) {
    std::printf("exe and DLL: %s\n", what);
    std::fflush(stdout);
    std::_Exit(1);  // a waiter may be stuck: no joins, no destructors
}

// A writer of the exe asleep in the lock while the DLL holds it, then the
// DLL's unlock: the writer gets in.
void aWaiterInTheExeIsWokenByTheDll() {
    static FairSharedMutex mutex;
    sideLock(mutex);
    std::atomic<ThreadId> writer{0};
    std::atomic<bool> in{false};
    std::thread([&] {
        writer = currentThreadId();
        mutex.lock();
        in = true;
        mutex.unlock();
    }).detach();
    const bool asleep = eventually([&] {
        return FairAccess::sleepers(mutex, spin_rwlock::fair_detail::kQueuedWriterSleepers) == 1 &&
               writer != 0 && sleepingInTheKernel(writer);
    });
    if (!asleep) fail("the exe's writer never fell asleep");
    sideUnlock(mutex);
    if (!eventually([&] { return in.load(); }, std::chrono::seconds(10)))
        fail("a writer asleep in the exe was not woken by an unlock in the DLL");
}

// A fast read taken in the exe: a writer in the DLL finds it, and the DLL
// releases it for this thread.
void aReadInTheExeKeepsOutAWriterInTheDll() {
    static ReadMostlySharedMutex mutex;
    mutex.lock_shared();
    if (ReadMostlyAccess::fastReaders(mutex) != 1) fail("the exe's read did not take the fast path");
    if (sideTryLock(mutex)) fail("a writer in the DLL got in beside a reader in the exe");
    sideUnlockShared(mutex);
    if (ReadMostlyAccess::fastReaders(mutex) != 0) fail("the DLL's release did not clear the exe's entry");
    if (!mutex.try_lock()) fail("the lock stayed held after the DLL released the exe's read");
    mutex.unlock();
}

}  // namespace

// Both checks, or the one named ("fair" or "read_mostly").
int main(int argc, char** argv) {
    const std::string only = argc > 1 ? argv[1] : "";
    const void* mine = &spin_rwlock::fair_detail::ProcessWide<spin_rwlock::WindowsPlatform>::waitTable();
    if (mine != sideWaitTable()) std::printf("exe and DLL: two wait tables, %p and %p\n", mine, sideWaitTable());
    if (only != "fair") aReadInTheExeKeepsOutAWriterInTheDll();
    if (only != "read_mostly") aWaiterInTheExeIsWokenByTheDll();
    std::printf("exe and DLL: one table, one waiter woken, one read seen and released\n");
    return 0;
}
