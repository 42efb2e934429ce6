// contenders.h: the locks that the benchmarks and the instruction count compare.
//
// Each contender offers the same two calls, withReadLock(f) and
// withWriteLock(f), which run f holding the read or the write side, so one
// benchmark body drives them all and a lock whose holds are scoped objects
// (tbb::queuing_rw_mutex) is used the way its users use it. A lock with only
// an exclusive side uses it for both; the floor is no lock at all, just the
// atomic add in and subtract out on one word that every lock whose readers
// share one word must pay at least; the ceiling is nothing at all.
//
// The peers from other libraries are compiled in where CMake found their
// package (SPIN_RWLOCK_BENCH_TBB, _ABSL, _BOOST); kMissingContenders names
// those left out.
#pragma once

#include <pthread.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <shared_mutex>

#include <spin_rwlock/fair_shared_mutex.h>
#include <spin_rwlock/read_mostly_shared_mutex.h>
#include <spin_rwlock/spin_rwlock.h>

#ifdef SPIN_RWLOCK_BENCH_TBB
#include <oneapi/tbb/queuing_rw_mutex.h>
#include <oneapi/tbb/spin_rw_mutex.h>
#endif
#ifdef SPIN_RWLOCK_BENCH_ABSL
#include <absl/synchronization/mutex.h>
#endif
#ifdef SPIN_RWLOCK_BENCH_BOOST
#include <boost/thread/shared_mutex.hpp>
#endif

namespace bench {

// Every contender lives on a cache line of its own, so no two of them (and
// no lock and its payload) ever share one.
inline constexpr std::size_t kCacheLine = 64;

template <class... Locks>
struct ContenderList {};

struct alignas(kCacheLine) SpinRWLock {
    static constexpr const char* kName = "spin_rwlock";
    static constexpr bool kExcludes = true;
    RWLock word;
    SpinRWLock() { RWLock_init(&word); }
    template <class F>
    void withReadLock(F&& f) {
        RWLock_startRead(&word);
        f();
        RWLock_doneRead(&word);
    }
    template <class F>
    void withWriteLock(F&& f) {
        RWLock_startWrite(&word);
        f();
        RWLock_doneWrite(&word);
    }
};

// Any lock with the standard SharedMutex members.
template <class Mutex, const char* Name>
struct alignas(kCacheLine) StandardShared {
    static constexpr const char* kName = Name;
    static constexpr bool kExcludes = true;
    Mutex mutex;
    template <class F>
    void withReadLock(F&& f) {
        mutex.lock_shared();
        f();
        mutex.unlock_shared();
    }
    template <class F>
    void withWriteLock(F&& f) {
        mutex.lock();
        f();
        mutex.unlock();
    }
};

inline constexpr char kStdSharedMutexName[] = "std::shared_mutex";
using StdSharedMutex = StandardShared<std::shared_mutex, kStdSharedMutexName>;

inline constexpr char kFairName[] = "FairSharedMutex";
using Fair = StandardShared<spin_rwlock::FairSharedMutex, kFairName>;

// The same lock on the standard library's platform (portable_platform.h):
// what its sleeps and wake-ups cost beside the native ones.
inline constexpr char kFairPortableName[] = "FairSharedMutex (portable)";
using FairPortable =
    StandardShared<spin_rwlock::fair_detail::BasicFairSharedMutex<spin_rwlock::PortablePlatform>, kFairPortableName>;

inline constexpr char kReadMostlyName[] = "ReadMostlySharedMutex";
using ReadMostly = StandardShared<spin_rwlock::ReadMostlySharedMutex, kReadMostlyName>;

// glibc's kinds: the default prefers readers; the writer-preferring kind
// stops new readers while a writer waits.
template <int Kind>
struct alignas(kCacheLine) PthreadRWLock {
    static constexpr const char* kName = Kind == PTHREAD_RWLOCK_PREFER_WRITER_NONRECURSIVE_NP
                                             ? "pthread_rwlock_prefer_writer"
                                             : "pthread_rwlock";
    static constexpr bool kExcludes = true;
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
    template <class F>
    void withReadLock(F&& f) {
        pthread_rwlock_rdlock(&rwlock);
        f();
        pthread_rwlock_unlock(&rwlock);
    }
    template <class F>
    void withWriteLock(F&& f) {
        pthread_rwlock_wrlock(&rwlock);
        f();
        pthread_rwlock_unlock(&rwlock);
    }
};

using PthreadDefault = PthreadRWLock<PTHREAD_RWLOCK_DEFAULT_NP>;
using PthreadPreferWriter = PthreadRWLock<PTHREAD_RWLOCK_PREFER_WRITER_NONRECURSIVE_NP>;

struct alignas(kCacheLine) StdMutex {
    static constexpr const char* kName = "std::mutex";
    static constexpr bool kExcludes = true;
    std::mutex mutex;
    template <class F>
    void withReadLock(F&& f) {
        std::lock_guard holding(mutex);
        f();
    }
    template <class F>
    void withWriteLock(F&& f) {
        std::lock_guard holding(mutex);
        f();
    }
};

#ifdef SPIN_RWLOCK_BENCH_TBB
inline constexpr char kTbbSpinName[] = "tbb::spin_rw_mutex";
using TbbSpin = StandardShared<tbb::spin_rw_mutex, kTbbSpinName>;

// Each hold is a queue node on the holder's stack: the scoped lock.
struct alignas(kCacheLine) TbbQueuing {
    static constexpr const char* kName = "tbb::queuing_rw_mutex";
    static constexpr bool kExcludes = true;
    tbb::queuing_rw_mutex mutex;
    template <class F>
    void withReadLock(F&& f) {
        tbb::queuing_rw_mutex::scoped_lock holding(mutex, /*write=*/false);
        f();
    }
    template <class F>
    void withWriteLock(F&& f) {
        tbb::queuing_rw_mutex::scoped_lock holding(mutex, /*write=*/true);
        f();
    }
};
using TbbContenders = ContenderList<TbbSpin, TbbQueuing>;
#else
using TbbContenders = ContenderList<>;
#endif

#ifdef SPIN_RWLOCK_BENCH_ABSL
struct alignas(kCacheLine) AbslMutex {
    static constexpr const char* kName = "absl::Mutex";
    static constexpr bool kExcludes = true;
    absl::Mutex mutex;
    template <class F>
    void withReadLock(F&& f) {
        mutex.ReaderLock();
        f();
        mutex.ReaderUnlock();
    }
    template <class F>
    void withWriteLock(F&& f) {
        mutex.WriterLock();
        f();
        mutex.WriterUnlock();
    }
};
using AbslContenders = ContenderList<AbslMutex>;
#else
using AbslContenders = ContenderList<>;
#endif

#ifdef SPIN_RWLOCK_BENCH_BOOST
inline constexpr char kBoostName[] = "boost::shared_mutex";
using BoostShared = StandardShared<boost::shared_mutex, kBoostName>;
using BoostContenders = ContenderList<BoostShared>;
#else
using BoostContenders = ContenderList<>;
#endif

// Excludes nobody: a lower bound on cost, not a lock.
struct alignas(kCacheLine) FetchAddFloor {
    static constexpr const char* kName = "fetch_add_floor";
    static constexpr bool kExcludes = false;
    std::atomic<std::int32_t> word{0};
    template <class F>
    void withReadLock(F&& f) {
        word.fetch_add(1);
        f();
        word.fetch_sub(1);
    }
    template <class F>
    void withWriteLock(F&& f) {
        word.fetch_add(1);
        f();
        word.fetch_sub(1);
    }
};

// Excludes nobody and writes no shared word on a read: what readers cost
// with no lock at all, the ceiling that a lock whose readers scale can
// approach. (A write still updates the block, unguarded.)
struct alignas(kCacheLine) ReadOnlyCeiling {
    static constexpr const char* kName = "read_only_ceiling";
    static constexpr bool kExcludes = false;
    template <class F>
    void withReadLock(F&& f) {
        f();
    }
    template <class F>
    void withWriteLock(F&& f) {
        f();
    }
};

template <class... Lists>
struct Concat;
template <class... Locks>
struct Concat<ContenderList<Locks...>> {
    using type = ContenderList<Locks...>;
};
template <class... First, class... Second, class... Rest>
struct Concat<ContenderList<First...>, ContenderList<Second...>, Rest...> {
    using type = typename Concat<ContenderList<First..., Second...>, Rest...>::type;
};

// The order of the tables' columns: this project's locks, the baseline, the
// platform's other locks, the other libraries' locks, the floor and the
// ceiling.
using AllContenders =
    typename Concat<ContenderList<SpinRWLock, Fair, FairPortable, ReadMostly, StdSharedMutex, PthreadDefault, PthreadPreferWriter,
                                  StdMutex>,
                    TbbContenders, AbslContenders, BoostContenders,
                    ContenderList<FetchAddFloor, ReadOnlyCeiling>>::type;

// Why a peer is left out: the build says so where it leaves one out on purpose.
#ifndef SPIN_RWLOCK_BENCH_TBB_MISSING
#define SPIN_RWLOCK_BENCH_TBB_MISSING "not found when this was built (Debian: libtbb-dev)"
#endif
#ifndef SPIN_RWLOCK_BENCH_ABSL_MISSING
#define SPIN_RWLOCK_BENCH_ABSL_MISSING "not found when this was built (Debian: libabsl-dev)"
#endif
#ifndef SPIN_RWLOCK_BENCH_BOOST_MISSING
#define SPIN_RWLOCK_BENCH_BOOST_MISSING "not found when this was built (Debian: libboost-thread-dev)"
#endif

// One line per contender left out of this build, for the reports.
inline constexpr const char* kMissingContenders[] = {
#ifndef SPIN_RWLOCK_BENCH_TBB
    "tbb::spin_rw_mutex, tbb::queuing_rw_mutex: " SPIN_RWLOCK_BENCH_TBB_MISSING,
#endif
#ifndef SPIN_RWLOCK_BENCH_ABSL
    "absl::Mutex: " SPIN_RWLOCK_BENCH_ABSL_MISSING,
#endif
#ifndef SPIN_RWLOCK_BENCH_BOOST
    "boost::shared_mutex: " SPIN_RWLOCK_BENCH_BOOST_MISSING,
#endif
    nullptr,
};

}  // namespace bench
