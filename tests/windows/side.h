// side.h: what the DLL of the exe-and-DLL test does with the locks, in its
// own copy of their code.
#pragma once

#include <spin_rwlock/fair_shared_mutex.h>
#include <spin_rwlock/read_mostly_shared_mutex.h>

#ifdef SIDE_BUILDING_DLL
#define SIDE_API __declspec(dllexport)
#else
#define SIDE_API __declspec(dllimport)
#endif

SIDE_API void sideLock(spin_rwlock::FairSharedMutex& mutex);
SIDE_API void sideUnlock(spin_rwlock::FairSharedMutex& mutex);
SIDE_API bool sideTryLock(spin_rwlock::ReadMostlySharedMutex& mutex);
SIDE_API void sideUnlock(spin_rwlock::ReadMostlySharedMutex& mutex);
SIDE_API void sideUnlockShared(spin_rwlock::ReadMostlySharedMutex& mutex);
// The wait table the DLL's code uses.
SIDE_API const void* sideWaitTable();
