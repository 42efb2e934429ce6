// A balance guarded by a FairSharedMutex, for clang's -Wthread-safety to check.
#pragma once

#include <spin_rwlock/fair_shared_mutex.h>

using spin_rwlock::FairSharedMutex;

inline FairSharedMutex fair_account_mutex;
inline int fair_balance SPIN_RWLOCK_GUARDED_BY(fair_account_mutex) = 0;

inline void addFairInterest() SPIN_RWLOCK_REQUIRES(fair_account_mutex) { fair_balance += fair_balance / 100; }
inline int peekFairBalance() SPIN_RWLOCK_REQUIRES_SHARED(fair_account_mutex) { return fair_balance; }
