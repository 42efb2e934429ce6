// side.cpp: the DLL of the exe-and-DLL test, with its own copy of the
// locks' code (a PE module's inline functions and variables are its own).
// <windows.h> comes before the locks' headers here, after them in main.cpp:
// their declarations of the system's functions agree with it either way.
#include <windows.h>

#include <spin_rwlock/fair_shared_mutex.h>
#include <spin_rwlock/read_mostly_shared_mutex.h>

#include "side.h"

void sideLock(spin_rwlock::FairSharedMutex& mutex) { mutex.lock(); }
void sideUnlock(spin_rwlock::FairSharedMutex& mutex) { mutex.unlock(); }
bool sideTryLock(spin_rwlock::ReadMostlySharedMutex& mutex) { return mutex.try_lock(); }
void sideUnlock(spin_rwlock::ReadMostlySharedMutex& mutex) { mutex.unlock(); }
void sideUnlockShared(spin_rwlock::ReadMostlySharedMutex& mutex) { mutex.unlock_shared(); }
const void* sideWaitTable() {
    return &spin_rwlock::fair_detail::ProcessWide<spin_rwlock::WindowsPlatform>::waitTable();
}
