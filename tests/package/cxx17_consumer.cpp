// A C++17 program that uses the locks through the standard guards. Built as
// C++17 against the lock's CMake target (which would raise the standard if
// the target asked for more) and, in package.pkg_config, against an
// installed tree with the flags that pkg-config gives.
#include <spin_rwlock/fair_shared_mutex.h>
#if defined(__linux__)
#include <spin_rwlock/linux_futex_platform.h>
#include <spin_rwlock/linux_process_wide.h>
#elif defined(_WIN32)
#include <spin_rwlock/windows_platform.h>
#include <spin_rwlock/windows_process_wide.h>
#endif
#include <spin_rwlock/platform.h>
#include <spin_rwlock/read_mostly_shared_mutex.h>
#include <spin_rwlock/spin_rwlock.h>
#include <spin_rwlock/thread_sanitizer.h>
#include <spin_rwlock/wait_table.h>
#include <spin_rwlock/waiting.h>

#include <cstdio>
#include <mutex>
#include <shared_mutex>
#include <thread>

static_assert(__cplusplus == 201703L, "compiled as C++17: the headers must not need a later standard");
#ifdef SPIN_RWLOCK_EXPECTED_VERSION
static_assert(SPIN_RWLOCK_VERSION == SPIN_RWLOCK_EXPECTED_VERSION,
              "SPIN_RWLOCK_VERSION must be MAJOR * 10000 + MINOR * 100 + PATCH of project(VERSION)");
#endif

namespace {

enum class Held { free, read, write };

const char* name(Held held) {
    switch (held) {
        case Held::free: return "free";
        case Held::read: return "read-held";
        case Held::write: return "write-held";
    }
    return "?";
}

// Which side the caller holds, as another thread finds out with the try
// operations (the caller itself may not try a mutex it holds).
template <class Mutex>
Held probe(Mutex& mutex) {
    bool can_read = false, can_write = false;
    std::thread([&] {
        can_write = mutex.try_lock();
        if (can_write) mutex.unlock();
        can_read = mutex.try_lock_shared();
        if (can_read) mutex.unlock_shared();
    }).join();
    if (can_write) return Held::free;
    return can_read ? Held::read : Held::write;
}

template <class Mutex>
int wrong_holds(const char* mutex_name) {
    Mutex first, second;
    int wrong = 0;
    auto expect = [&](const char* guard, Held wanted, Held found) {
        if (found == wanted) return;
        std::printf("%s under %s: %s, expected %s\n", mutex_name, guard, name(found), name(wanted));
        ++wrong;
    };
    {
        std::shared_lock<Mutex> reading(first);
        expect("std::shared_lock", Held::read, probe(first));
    }
    {
        std::unique_lock<Mutex> writing(first);
        expect("std::unique_lock", Held::write, probe(first));
    }
    {
        std::lock_guard<Mutex> writing(first);
        expect("std::lock_guard", Held::write, probe(first));
    }
    {
        std::scoped_lock writing(first, second);
        expect("std::scoped_lock (first)", Held::write, probe(first));
        expect("std::scoped_lock (second)", Held::write, probe(second));
    }
    expect("no guard", Held::free, probe(first));
    expect("no guard", Held::free, probe(second));
    return wrong;
}

}  // namespace

int main() {
    int wrong = wrong_holds<spin_rwlock::SpinSharedMutex>("SpinSharedMutex");
    wrong += wrong_holds<spin_rwlock::FairSharedMutex>("FairSharedMutex");
    wrong += wrong_holds<spin_rwlock::ReadMostlySharedMutex>("ReadMostlySharedMutex");
    std::printf("C++17 consumer: %d wrong holds\n", wrong);
    return wrong == 0 ? 0 : 1;
}
