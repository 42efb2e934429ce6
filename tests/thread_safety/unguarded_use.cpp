// Each function misuses the lock once. Compiled with clang -Wthread-safety
// -Werror -Xclang -verify: the check passes only if every marked line fails
// to compile with exactly the marked error, and nothing else is reported.
#include "account.h"

using spin_rwlock::SpinReadGuard;
using spin_rwlock::SpinWriteGuard;

int readWithoutLock() {
    return balance;  // expected-error {{reading variable 'balance' requires holding mutex 'account_mutex'}}
}

void writeUnderReadHold(int amount) {
    account_mutex.lock_shared();
    balance += amount;  // expected-error {{writing variable 'balance' requires holding mutex 'account_mutex' exclusively}}
    account_mutex.unlock_shared();
}

void writeAfterUnlock(int amount) {
    account_mutex.lock();
    account_mutex.unlock();
    balance = amount;  // expected-error {{writing variable 'balance' requires holding mutex 'account_mutex' exclusively}}
}

void writeWhenTryLockFailed(int amount) {
    if (!account_mutex.try_lock()) {
        balance = amount;  // expected-error {{writing variable 'balance' requires holding mutex 'account_mutex' exclusively}}
        return;
    }
    account_mutex.unlock();
}

void callWithoutLock() {
    addInterest();  // expected-error {{calling function 'addInterest' requires holding mutex 'account_mutex' exclusively}}
}

void forgetToUnlock(int amount) {
    account_mutex.lock();  // expected-note {{mutex acquired here}}
    balance = amount;
}  // expected-error {{mutex 'account_mutex' is still held at the end of function}}

void writeUnderReadGuard(int amount) {
    SpinReadGuard reading(account_mutex);
    balance = amount;  // expected-error {{writing variable 'balance' requires holding mutex 'account_mutex' exclusively}}
}

int readAfterWriteGuardScope() {
    { SpinWriteGuard writing(account_mutex); }
    return balance;  // expected-error {{reading variable 'balance' requires holding mutex 'account_mutex'}}
}
