// A balance guarded by a SpinSharedMutex, for clang's -Wthread-safety to check.
#pragma once

#include <spin_rwlock/spin_rwlock.h>

using spin_rwlock::SpinSharedMutex;

inline SpinSharedMutex account_mutex;
inline int balance SPIN_RWLOCK_GUARDED_BY(account_mutex) = 0;

inline void addInterest() SPIN_RWLOCK_REQUIRES(account_mutex) { balance += balance / 100; }
inline int peekBalance() SPIN_RWLOCK_REQUIRES_SHARED(account_mutex) { return balance; }
