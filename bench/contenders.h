// contenders.h: the locks that the benchmark and the instruction count compare.
//
// Each contender offers the same four calls, lockRead/unlockRead and
// lockWrite/unlockWrite, so one benchmark body drives them all. A lock with
// only an exclusive side uses it for both; the floor is no lock at all, just
// the atomic add in and subtract out on one word that every lock whose readers
// share one word must pay at least.
#pragma once

#include <pthread.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <shared_mutex>

#include "spin_rwlock.h"

namespace bench {

// Every contender lives on a cache line of its own, so no two of them (and
// no lock and its payload) ever share one.
inline constexpr std::size_t kCacheLine = 64;

struct alignas(kCacheLine) SpinRWLock {
    static constexpr const char* kName = "spin_rwlock";
    RWLock word;
    SpinRWLock() { RWLock_init(&word); }
    void lockRead() { RWLock_startRead(&word); }
    void unlockRead() { RWLock_doneRead(&word); }
    void lockWrite() { RWLock_startWrite(&word); }
    void unlockWrite() { RWLock_doneWrite(&word); }
};

struct alignas(kCacheLine) StdSharedMutex {
    static constexpr const char* kName = "std::shared_mutex";
    std::shared_mutex mutex;
    void lockRead() { mutex.lock_shared(); }
    void unlockRead() { mutex.unlock_shared(); }
    void lockWrite() { mutex.lock(); }
    void unlockWrite() { mutex.unlock(); }
};

// glibc's kinds: the default prefers readers; the writer-preferring kind
// stops new readers while a writer waits.
template <int Kind>
struct alignas(kCacheLine) PthreadRWLock {
    static constexpr const char* kName = Kind == PTHREAD_RWLOCK_PREFER_WRITER_NONRECURSIVE_NP
                                             ? "pthread_rwlock_prefer_writer"
                                             : "pthread_rwlock";
    pthread_rwlock_t rwlock;
    PthreadRWLock() {
        pthread_rwlockattr_t attributes;
        pthread_rwlockattr_init(&attributes);
        pthread_rwlockattr_setkind_np(&attributes, Kind);
        pthread_rwlock_init(&rwlock, &attributes);
        pthread_rwlockattr_destroy(&attributes);
    }
    ~PthreadRWLock() { pthread_rwlock_destroy(&rwlock); }
    PthreadRWLock(const PthreadRWLock&) = delete;
    PthreadRWLock& operator=(const PthreadRWLock&) = delete;
    void lockRead() { pthread_rwlock_rdlock(&rwlock); }
    void unlockRead() { pthread_rwlock_unlock(&rwlock); }
    void lockWrite() { pthread_rwlock_wrlock(&rwlock); }
    void unlockWrite() { pthread_rwlock_unlock(&rwlock); }
};

using PthreadDefault = PthreadRWLock<PTHREAD_RWLOCK_DEFAULT_NP>;
using PthreadPreferWriter = PthreadRWLock<PTHREAD_RWLOCK_PREFER_WRITER_NONRECURSIVE_NP>;

struct alignas(kCacheLine) StdMutex {
    static constexpr const char* kName = "std::mutex";
    std::mutex mutex;
    void lockRead() { mutex.lock(); }
    void unlockRead() { mutex.unlock(); }
    void lockWrite() { mutex.lock(); }
    void unlockWrite() { mutex.unlock(); }
};

// Excludes nobody: a lower bound on cost, not a lock.
struct alignas(kCacheLine) FetchAddFloor {
    static constexpr const char* kName = "fetch_add_floor";
    std::atomic<std::int32_t> word{0};
    void lockRead() { word.fetch_add(1); }
    void unlockRead() { word.fetch_sub(1); }
    void lockWrite() { word.fetch_add(1); }
    void unlockWrite() { word.fetch_sub(1); }
};

}  // namespace bench
