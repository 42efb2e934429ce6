// spin_rwlock/spin_rwlock.h: a reader-writer spin lock held in one 32-bit atomic word.
//
// The word is the whole lock: no owner, no queue, no count of waiters.
//
//   word                      meaning
//   0                         free
//   1 .. INT32_MAX            that many read holds are active
//   RWLock_writerMark         one writer holds the write side
//   (INT32_MIN, 0x80000000)
//   any other negative value  never reached while callers keep the contract
//
// A reader enters by raising a non-negative word by one with a
// compare-and-swap; a writer enters by swapping a word of exactly 0 for the
// writer mark. A caller that the word keeps out gives up the processor with
// sched_yield() and looks again, for as long as it takes: there is no
// sleeping, no back-off and no time-out.
//
// Readers are preferred. A reader enters whenever no writer is inside, also
// while writers wait; a writer enters only at a moment when the word is 0.
// A writer can therefore wait for as long as read holds overlap, which is for
// ever if they never leave a gap.
//
// Contract for callers (the lock checks none of it):
//   - RWLock_init is called before any other operation, while no other
//     thread can reach the lock. A lock in zeroed static storage is free too.
//   - Every RWLock_startRead is matched by exactly one later RWLock_doneRead,
//     every RWLock_startWrite by exactly one later RWLock_doneWrite. The lock
//     records no owner: the release is the caller's duty alone.
//   - A thread that holds either side does not call RWLock_startWrite, and a
//     thread that holds the write side does not call RWLock_startRead: there
//     is no nesting of writers and no upgrade, and such a call would wait on
//     the caller itself. A reader may take the read side again.
//   - At most INT32_MAX read holds are active at once.
//
// Every access to the word is sequentially consistent. Whatever a writer
// wrote before RWLock_doneWrite is visible to every thread that enters
// afterwards, and every read made under a read hold is complete before a
// writer that enters after RWLock_doneRead can change anything, so the data
// that the lock guards can stay plain, non-atomic data.
//
// RWLock_tryStartRead and RWLock_tryStartWrite take a side only if they can
// without waiting. SpinSharedMutex wraps one RWLock in the standard
// SharedMutex interface, so the standard guards work with it; with clang it
// carries the thread-safety attributes that -Wthread-safety checks, and
// SpinReadGuard and SpinWriteGuard are scoped guards that the check follows.
//
// Usage:
//
//   spin_rwlock::SpinSharedMutex names_mutex;    // free before main runs
//   std::map<int, std::string> names;
//
//   std::string nameOf(int id) {    // many readers at once
//       std::shared_lock<spin_rwlock::SpinSharedMutex> reading(names_mutex);
//       auto found = names.find(id);
//       return found == names.end() ? "" : found->second;
//   }
//   void rename(int id, std::string name) {    // one writer, nobody else
//       std::unique_lock<spin_rwlock::SpinSharedMutex> writing(names_mutex);
//       names[id] = std::move(name);
//   }
#pragma once

// The release of this header; CMake's configure step checks it against the
// project's version. SPIN_RWLOCK_VERSION is MAJOR * 10000 + MINOR * 100 + PATCH,
// for comparisons in #if.
#define SPIN_RWLOCK_VERSION_MAJOR 0
#define SPIN_RWLOCK_VERSION_MINOR 2
#define SPIN_RWLOCK_VERSION_PATCH 0
#define SPIN_RWLOCK_VERSION \
    (SPIN_RWLOCK_VERSION_MAJOR * 10000 + SPIN_RWLOCK_VERSION_MINOR * 100 + SPIN_RWLOCK_VERSION_PATCH)

#include <sched.h>

#include <atomic>
#include <cstdint>
#include <limits>

#include <spin_rwlock/platform.h>
#include <spin_rwlock/thread_sanitizer.h>

using RWLock = std::atomic<std::int32_t>;

static_assert(sizeof(RWLock) == 4, "the lock is one 32-bit word");
static_assert(RWLock::is_always_lock_free, "the lock word must be lock-free");

// Only the sign bit set: a reader sees it as negative, a writer as non-zero.
inline constexpr std::int32_t RWLock_writerMark = std::numeric_limits<std::int32_t>::min();

// Makes the lock free (word 0), whatever it held before.
inline void RWLock_init(RWLock* lock) { lock->store(0); }

// Returns once the caller holds the read side; waits only while a writer
// is inside. Leaves the word one higher.
inline void RWLock_startRead(RWLock* lock) {
    for (;;) {
        std::int32_t seen = lock->load();
        if (seen < 0) {  // a writer is inside: let it run
            sched_yield();
            continue;
        }
        // A lost swap means another thread moved the word since the load:
        // it may still admit us, so look again at once rather than yield.
        if (lock->compare_exchange_strong(seen, seen + 1)) return;
    }
}

// Gives back one read hold; the last reader out leaves the word at 0.
inline void RWLock_doneRead(RWLock* lock) { lock->fetch_sub(1); }

// Returns once the caller holds the write side alone; waits while anyone
// is inside. Leaves the writer mark.
inline void RWLock_startWrite(RWLock* lock) {
    for (;;) {
        std::int32_t seen = lock->load();
        if (seen != 0) {  // readers or a writer inside: let them run
            sched_yield();
            continue;
        }
        // Lost only if someone entered after the load: look again at once.
        if (lock->compare_exchange_strong(seen, RWLock_writerMark)) return;
    }
}

// Gives back the write side (word 0).
inline void RWLock_doneWrite(RWLock* lock) { lock->store(0); }

// Takes the read side if no writer is inside; never waits. On success the
// word is one higher, on failure unchanged.
[[nodiscard]] inline bool RWLock_tryStartRead(RWLock* lock) {
    std::int32_t seen = lock->load();
    while (seen >= 0) {
        // A lost swap reloads `seen`: another reader moved the word, which
        // still admits us, so try again at once. Only a writer makes us fail.
        if (lock->compare_exchange_strong(seen, seen + 1)) return true;
    }
    return false;
}

// Takes the write side if the lock is free; never waits. On success the word
// holds the writer mark, on failure it is unchanged.
[[nodiscard]] inline bool RWLock_tryStartWrite(RWLock* lock) {
    std::int32_t expected_free = 0;
    return lock->compare_exchange_strong(expected_free, RWLock_writerMark);
}

// Clang's thread-safety attributes; other compilers see nothing.
#if defined(__clang__)
#define SPIN_RWLOCK_THREAD_ANNOTATION(x) __attribute__((x))
#else
#define SPIN_RWLOCK_THREAD_ANNOTATION(x)
#endif
#define SPIN_RWLOCK_CAPABILITY(name) SPIN_RWLOCK_THREAD_ANNOTATION(capability(name))
#define SPIN_RWLOCK_SCOPED_CAPABILITY SPIN_RWLOCK_THREAD_ANNOTATION(scoped_lockable)
#define SPIN_RWLOCK_GUARDED_BY(mutex) SPIN_RWLOCK_THREAD_ANNOTATION(guarded_by(mutex))
#define SPIN_RWLOCK_PT_GUARDED_BY(mutex) SPIN_RWLOCK_THREAD_ANNOTATION(pt_guarded_by(mutex))
#define SPIN_RWLOCK_REQUIRES(...) SPIN_RWLOCK_THREAD_ANNOTATION(requires_capability(__VA_ARGS__))
#define SPIN_RWLOCK_REQUIRES_SHARED(...) \
    SPIN_RWLOCK_THREAD_ANNOTATION(requires_shared_capability(__VA_ARGS__))
#define SPIN_RWLOCK_ACQUIRE(...) SPIN_RWLOCK_THREAD_ANNOTATION(acquire_capability(__VA_ARGS__))
#define SPIN_RWLOCK_ACQUIRE_SHARED(...) \
    SPIN_RWLOCK_THREAD_ANNOTATION(acquire_shared_capability(__VA_ARGS__))
#define SPIN_RWLOCK_RELEASE(...) SPIN_RWLOCK_THREAD_ANNOTATION(release_capability(__VA_ARGS__))
#define SPIN_RWLOCK_RELEASE_SHARED(...) \
    SPIN_RWLOCK_THREAD_ANNOTATION(release_shared_capability(__VA_ARGS__))
#define SPIN_RWLOCK_TRY_ACQUIRE(...) \
    SPIN_RWLOCK_THREAD_ANNOTATION(try_acquire_capability(__VA_ARGS__))
#define SPIN_RWLOCK_TRY_ACQUIRE_SHARED(...) \
    SPIN_RWLOCK_THREAD_ANNOTATION(try_acquire_shared_capability(__VA_ARGS__))

// The classes live in namespace spin_rwlock, inside an inline namespace named
// for the protocol of the word: a release that changes what the word means
// changes that name, so two copies of different protocols in one program fail
// to link instead of sharing a lock they read differently; ThreadSanitizer's
// annotations, which change the inline definitions, add a part to it
// (platform.h). Callers write spin_rwlock::SpinSharedMutex; the inline
// namespace is never spelled.
#define SPIN_RWLOCK_SPIN_NAMESPACE SPIN_RWLOCK_JOIN(spin_protocol_v1, SPIN_RWLOCK_PART_TSAN_ANNOTATIONS)
namespace spin_rwlock {
inline namespace SPIN_RWLOCK_SPIN_NAMESPACE {

// The lock as a standard SharedMutex: std::unique_lock, std::lock_guard and
// std::scoped_lock take the write side, std::shared_lock the read side.
// The caller's contract above applies unchanged.
class SPIN_RWLOCK_CAPABILITY("mutex") SpinSharedMutex {
public:
    constexpr SpinSharedMutex() noexcept : word_(0) {}
    SpinSharedMutex(const SpinSharedMutex&) = delete;
    SpinSharedMutex& operator=(const SpinSharedMutex&) = delete;
#if SPIN_RWLOCK_TSAN_ANNOTATIONS
    ~SpinSharedMutex() { thread_sanitizer::destroyed(this); }
#endif

    void lock() noexcept SPIN_RWLOCK_ACQUIRE() {
        const Acquisition acquisition(this, Side::write, Attempt::waits);
        RWLock_startWrite(&word_);
    }
    [[nodiscard]] bool try_lock() noexcept SPIN_RWLOCK_TRY_ACQUIRE(true) {
        Acquisition acquisition(this, Side::write, Attempt::tries);
        return acquisition.entered(RWLock_tryStartWrite(&word_));
    }
    void unlock() noexcept SPIN_RWLOCK_RELEASE() {
        const Release release(this, Side::write);
        RWLock_doneWrite(&word_);
    }

    void lock_shared() noexcept SPIN_RWLOCK_ACQUIRE_SHARED() {
        const Acquisition acquisition(this, Side::read, Attempt::waits);
        RWLock_startRead(&word_);
    }
    [[nodiscard]] bool try_lock_shared() noexcept SPIN_RWLOCK_TRY_ACQUIRE_SHARED(true) {
        Acquisition acquisition(this, Side::read, Attempt::tries);
        return acquisition.entered(RWLock_tryStartRead(&word_));
    }
    void unlock_shared() noexcept SPIN_RWLOCK_RELEASE_SHARED() {
        const Release release(this, Side::read);
        RWLock_doneRead(&word_);
    }

private:
    // What ThreadSanitizer sees of the lock (thread_sanitizer.h); nothing in
    // other builds.
    using Acquisition = thread_sanitizer::Acquisition;
    using Release = thread_sanitizer::Release;
    using Side = thread_sanitizer::Side;
    using Attempt = thread_sanitizer::Attempt;

    RWLock word_;
};

// Scoped guards that clang's analysis understands. libstdc++'s std::unique_lock
// and std::shared_lock carry no attributes, so with -Wthread-safety, data
// marked SPIN_RWLOCK_GUARDED_BY is reported as unguarded behind them; these
// two take the same sides and keep the analysis quiet where it should be.
class SPIN_RWLOCK_SCOPED_CAPABILITY SpinWriteGuard {
public:
    explicit SpinWriteGuard(SpinSharedMutex& mutex) noexcept SPIN_RWLOCK_ACQUIRE(mutex) : mutex_(mutex) {
        mutex_.lock();
    }
    ~SpinWriteGuard() SPIN_RWLOCK_RELEASE() { mutex_.unlock(); }
    SpinWriteGuard(const SpinWriteGuard&) = delete;
    SpinWriteGuard& operator=(const SpinWriteGuard&) = delete;

private:
    SpinSharedMutex& mutex_;
};

class SPIN_RWLOCK_SCOPED_CAPABILITY SpinReadGuard {
public:
    explicit SpinReadGuard(SpinSharedMutex& mutex) noexcept SPIN_RWLOCK_ACQUIRE_SHARED(mutex) : mutex_(mutex) {
        mutex_.lock_shared();
    }
    ~SpinReadGuard() SPIN_RWLOCK_RELEASE() { mutex_.unlock_shared(); }
    SpinReadGuard(const SpinReadGuard&) = delete;
    SpinReadGuard& operator=(const SpinReadGuard&) = delete;

private:
    SpinSharedMutex& mutex_;
};

}  // namespace SPIN_RWLOCK_SPIN_NAMESPACE
}  // namespace spin_rwlock
