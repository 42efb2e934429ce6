// Every access to the balance holds the side it needs, so -Wthread-safety
// has nothing to say. The control for unguarded_use.cpp: the same flags and
// header compile cleanly when the lock is used as it should be.
#include "account.h"

using spin_rwlock::SpinReadGuard;
using spin_rwlock::SpinWriteGuard;

int readBalance() {
    account_mutex.lock_shared();
    int seen = peekBalance();
    account_mutex.unlock_shared();
    return seen;
}

void deposit(int amount) {
    account_mutex.lock();
    balance += amount;
    addInterest();
    account_mutex.unlock();
}

bool tryDeposit(int amount) {
    if (!account_mutex.try_lock()) return false;
    balance += amount;
    account_mutex.unlock();
    return true;
}

bool tryReadBalance(int* seen) {
    if (!account_mutex.try_lock_shared()) return false;
    *seen = balance;
    account_mutex.unlock_shared();
    return true;
}

int readBalanceInScope() {
    SpinReadGuard reading(account_mutex);
    return peekBalance();
}

void depositInScope(int amount) {
    SpinWriteGuard writing(account_mutex);
    balance += amount;
    addInterest();
}
