// Each function misuses the lock once. Compiled with clang -Wthread-safety
// -Werror -Xclang -verify: the check passes only if every marked line fails
// to compile with exactly the marked error, and nothing else is reported.
#include <chrono>

#include "fair_account.h"

using spin_rwlock::FairReadGuard;
using spin_rwlock::FairWriteGuard;

using namespace std::chrono_literals;

int readWithoutLock() {
    return fair_balance;  // expected-error {{reading variable 'fair_balance' requires holding mutex 'fair_account_mutex'}}
}

void writeUnderReadHold(int amount) {
    fair_account_mutex.lock_shared();
    fair_balance += amount;  // expected-error {{writing variable 'fair_balance' requires holding mutex 'fair_account_mutex' exclusively}}
    fair_account_mutex.unlock_shared();
}

void writeAfterUnlock(int amount) {
    fair_account_mutex.lock();
    fair_account_mutex.unlock();
    fair_balance = amount;  // expected-error {{writing variable 'fair_balance' requires holding mutex 'fair_account_mutex' exclusively}}
}

void writeWhenTimedLockFailed(int amount) {
    if (!fair_account_mutex.try_lock_for(10ms)) {
        fair_balance = amount;  // expected-error {{writing variable 'fair_balance' requires holding mutex 'fair_account_mutex' exclusively}}
        return;
    }
    fair_account_mutex.unlock();
}

int readWhenTimedSharedLockFailed() {
    if (!fair_account_mutex.try_lock_shared_until(std::chrono::steady_clock::now() + 10ms))
        return fair_balance;  // expected-error {{reading variable 'fair_balance' requires holding mutex 'fair_account_mutex'}}
    fair_account_mutex.unlock_shared();
    return 0;
}

void callWithoutLock() {
    addFairInterest();  // expected-error {{calling function 'addFairInterest' requires holding mutex 'fair_account_mutex' exclusively}}
}

void forgetToUnlockShared() {
    fair_account_mutex.lock_shared();  // expected-note {{mutex acquired here}}
}  // expected-error {{mutex 'fair_account_mutex' is still held at the end of function}}

void writeUnderReadGuard(int amount) {
    FairReadGuard reading(fair_account_mutex);
    fair_balance = amount;  // expected-error {{writing variable 'fair_balance' requires holding mutex 'fair_account_mutex' exclusively}}
}

int readAfterWriteGuardScope() {
    { FairWriteGuard writing(fair_account_mutex); }
    return fair_balance;  // expected-error {{reading variable 'fair_balance' requires holding mutex 'fair_account_mutex'}}
}

void writeUnderUpgradeHold(int amount) {
    fair_account_mutex.lock_upgrade();
    fair_balance = amount;  // expected-error {{writing variable 'fair_balance' requires holding mutex 'fair_account_mutex' exclusively}}
    fair_account_mutex.unlock_upgrade();
}

void writeAfterDowngrade(int amount) {
    fair_account_mutex.lock();
    fair_account_mutex.unlock_and_lock_upgrade();
    fair_balance = amount;  // expected-error {{writing variable 'fair_balance' requires holding mutex 'fair_account_mutex' exclusively}}
    fair_account_mutex.unlock_upgrade();
}

void writeUnderUpgradeGuard(int amount) {
    spin_rwlock::FairUpgradeGuard looking(fair_account_mutex);
    fair_balance = amount;  // expected-error {{writing variable 'fair_balance' requires holding mutex 'fair_account_mutex' exclusively}}
}
