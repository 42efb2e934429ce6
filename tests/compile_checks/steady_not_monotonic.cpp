// Must not compile: a library that says its steady_clock is not
// CLOCK_MONOTONIC (here libstdc++'s macro taken back) meets the header's
// check, since the lock hands steady_clock times to the futex as
// CLOCK_MONOTONIC times (tests/CMakeLists.txt expects the #error).
#include <chrono>
#undef _GLIBCXX_USE_CLOCK_MONOTONIC
#include <spin_rwlock/fair_shared_mutex.h>

int main() {
    spin_rwlock::FairSharedMutex mutex;
    return mutex.try_lock() ? 0 : 1;
}
