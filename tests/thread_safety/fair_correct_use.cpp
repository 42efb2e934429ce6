// Every access to the balance holds the side it needs, so -Wthread-safety
// has nothing to say. The control for fair_unguarded_use.cpp: the same flags
// and header compile cleanly when the lock is used as it should be.
#include <chrono>

#include "fair_account.h"

using spin_rwlock::FairReadGuard;
using spin_rwlock::FairWriteGuard;

using namespace std::chrono_literals;

int readBalance() {
    fair_account_mutex.lock_shared();
    int seen = peekFairBalance();
    fair_account_mutex.unlock_shared();
    return seen;
}

void deposit(int amount) {
    fair_account_mutex.lock();
    fair_balance += amount;
    addFairInterest();
    fair_account_mutex.unlock();
}

bool tryDeposit(int amount) {
    if (!fair_account_mutex.try_lock()) return false;
    fair_balance += amount;
    fair_account_mutex.unlock();
    return true;
}

bool depositWithin(int amount) {
    if (!fair_account_mutex.try_lock_for(10ms)) return false;
    fair_balance += amount;
    fair_account_mutex.unlock();
    return true;
}

bool readBalanceBefore(std::chrono::steady_clock::time_point deadline, int* seen) {
    if (!fair_account_mutex.try_lock_shared_until(deadline)) return false;
    *seen = fair_balance;
    fair_account_mutex.unlock_shared();
    return true;
}

int readBalanceInScope() {
    FairReadGuard reading(fair_account_mutex);
    return peekFairBalance();
}

void depositInScope(int amount) {
    FairWriteGuard writing(fair_account_mutex);
    fair_balance += amount;
    addFairInterest();
}

// The upgrade hold reads as a shared hold does; its unconditional
// conversions move between the sides.
int readUnderUpgrade() {
    fair_account_mutex.lock_upgrade();
    int seen = peekFairBalance();
    fair_account_mutex.unlock_upgrade();
    return seen;
}

void depositIfEmpty(int amount) {
    fair_account_mutex.lock_upgrade();
    if (fair_balance != 0) {
        fair_account_mutex.unlock_upgrade();
        return;
    }
    fair_account_mutex.unlock_upgrade_and_lock();
    fair_balance = amount;
    fair_account_mutex.unlock_and_lock_upgrade();
    int seen = peekFairBalance();
    fair_account_mutex.unlock_upgrade_and_lock_shared();
    seen += peekFairBalance();
    fair_account_mutex.unlock_shared();
    (void)seen;
}

int depositThenRead(int amount) {
    fair_account_mutex.lock();
    fair_balance += amount;
    fair_account_mutex.unlock_and_lock_shared();
    int seen = peekFairBalance();
    fair_account_mutex.unlock_shared();
    return seen;
}

int readUnderUpgradeGuard() {
    spin_rwlock::FairUpgradeGuard looking(fair_account_mutex);
    return peekFairBalance();
}
