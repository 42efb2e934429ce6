// spin_rwlock/thread_sanitizer.h: tells ThreadSanitizer that the project's
// locks are locks, so that a program built with -fsanitize=thread gets from
// them the reports it gets from std::shared_mutex: an inversion of the order
// in which two locks are taken, a race on data guarded by the wrong lock, a
// lock destroyed while held, a write side released by another thread than
// the one that took it.
//
// SPIN_RWLOCK_TSAN_ANNOTATIONS is 1 to annotate and 0 not to; by default 1
// under ThreadSanitizer and 0 elsewhere, where every function below is empty
// and the locks' code is what it would be without this header. With the
// annotations on, ThreadSanitizer takes each acquisition and release on the
// lock's word (its interface ignores the atomics in between), so it no longer
// checks the locks' own memory orders: a lock whose orders were wrong would
// pass. The project's own memory-order checks are built with them off; the
// check under the C++ memory model (model/relacy/) covers the orders.
//
// The constructors stay constexpr: ThreadSanitizer learns of a lock at its
// first acquisition. Under the annotations each lock has a destructor, which
// tells ThreadSanitizer that the lock is gone (so that another lock at the
// same address starts afresh); without them, none.
#pragma once

#ifndef SPIN_RWLOCK_TSAN_ANNOTATIONS
#if defined(__SANITIZE_THREAD__)
#define SPIN_RWLOCK_TSAN_ANNOTATIONS 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define SPIN_RWLOCK_TSAN_ANNOTATIONS 1
#endif
#endif
#endif
#ifndef SPIN_RWLOCK_TSAN_ANNOTATIONS
#define SPIN_RWLOCK_TSAN_ANNOTATIONS 0
#endif

#if SPIN_RWLOCK_TSAN_ANNOTATIONS
#include <sanitizer/tsan_interface.h>
#endif

namespace spin_rwlock {
namespace thread_sanitizer {

// Which side an acquisition or release is of, and whether it may fail. The
// upgrade hold is a read to ThreadSanitizer: its holder may read beside
// readers, and a write under it is a race.
enum class Side : unsigned { write, read, upgrade };
enum class Attempt : unsigned { waits, tries };

// The two settings' definitions differ, and each has a namespace of its own
// (the locks' namespaces carry the setting too: platform.h).
#if SPIN_RWLOCK_TSAN_ANNOTATIONS
inline namespace annotated {
inline unsigned flagsOf(Side side, Attempt attempt) {
    return (side != Side::write ? __tsan_mutex_read_lock : 0u) | (attempt == Attempt::tries ? __tsan_mutex_try_lock : 0u);
}
inline void* keyOf(const void* lock) { return const_cast<void*>(lock); }

// An acquisition of `lock`, from the caller's first step to its return: a
// call that waits enters, one that tries says whether it did (entered()).
class Acquisition {
public:
    Acquisition(const void* lock, Side side, Attempt attempt) noexcept
        : lock_(lock), flags_(flagsOf(side, attempt)), entered_(attempt == Attempt::waits) {
        __tsan_mutex_pre_lock(keyOf(lock_), flags_);
    }
    ~Acquisition() { __tsan_mutex_post_lock(keyOf(lock_), entered_ ? flags_ : flags_ | __tsan_mutex_try_lock_failed, 0); }
    Acquisition(const Acquisition&) = delete;
    Acquisition& operator=(const Acquisition&) = delete;

    bool entered(bool entered) noexcept { return entered_ = entered; }

private:
    const void* lock_;
    unsigned flags_;
    bool entered_;
};

// A release of `lock`, from the caller's first step to its return.
// ThreadSanitizer hears of it before it happens: once the word is released
// the lock may already be destroyed, and only its address is used after.
class Release {
public:
    Release(const void* lock, Side side) noexcept : lock_(lock), flags_(flagsOf(side, Attempt::waits)) {
        __tsan_mutex_pre_unlock(keyOf(lock_), flags_);
    }
    ~Release() { __tsan_mutex_post_unlock(keyOf(lock_), flags_); }
    Release(const Release&) = delete;
    Release& operator=(const Release&) = delete;

private:
    const void* lock_;
    unsigned flags_;
};

// A conversion of `lock` from one side to another: a release of the first
// and an acquisition of the second. A try that fails (entered(false)) is
// told as the first side acquired again, since the caller still holds it.
class Conversion {
public:
    Conversion(const void* lock, Side from, Side to, Attempt attempt) noexcept
        : lock_(lock), from_(flagsOf(from, Attempt::waits)), to_(flagsOf(to, attempt)),
          entered_(attempt == Attempt::waits) {
        __tsan_mutex_pre_unlock(keyOf(lock_), from_);
        __tsan_mutex_post_unlock(keyOf(lock_), from_);
        __tsan_mutex_pre_lock(keyOf(lock_), to_);
    }
    ~Conversion() {
        __tsan_mutex_post_lock(keyOf(lock_), entered_ ? to_ : to_ | __tsan_mutex_try_lock_failed, 0);
        if (entered_) return;
        __tsan_mutex_pre_lock(keyOf(lock_), from_);
        __tsan_mutex_post_lock(keyOf(lock_), from_, 0);
    }
    Conversion(const Conversion&) = delete;
    Conversion& operator=(const Conversion&) = delete;

    bool entered(bool entered) noexcept { return entered_ = entered; }

private:
    const void* lock_;
    unsigned from_;
    unsigned to_;
    bool entered_;
};

// The lock at `lock` is gone.
inline void destroyed(const void* lock) noexcept { __tsan_mutex_destroy(keyOf(lock), 0); }
}  // namespace annotated
#else
inline namespace not_annotated {
// Nothing, and no code.
class Acquisition {
public:
    constexpr Acquisition(const void*, Side, Attempt) noexcept {}
    static constexpr bool entered(bool entered) noexcept { return entered; }
};
class Release {
public:
    constexpr Release(const void*, Side) noexcept {}
};
class Conversion {
public:
    constexpr Conversion(const void*, Side, Side, Attempt) noexcept {}
    static constexpr bool entered(bool entered) noexcept { return entered; }
};
inline void destroyed(const void*) noexcept {}
}  // namespace not_annotated
#endif

}  // namespace thread_sanitizer
}  // namespace spin_rwlock
