// One side of the two-library tests: both locks' inline code compiled here
// (hidden, if the library is built so), behind exported C functions named
// for this side (a_..., b_...), one set per lock.
#include <spin_rwlock/read_mostly_shared_mutex.h>

#define SIDE_EXPORT extern "C" __attribute__((visibility("default")))
#define SIDE_CAT2(side, name) side##_##name
#define SIDE_CAT(side, name) SIDE_CAT2(side, name)
#define SIDE_NAME(name) SIDE_CAT(TWO_LIBRARIES_SIDE, name)

// The driver calls these in matched pairs, which the thread-safety analysis
// cannot follow across functions.
#define SIDE_UNCHECKED SPIN_RWLOCK_THREAD_ANNOTATION(no_thread_safety_analysis)

#define SIDE_LOCK_FUNCTIONS(prefix, Lock)                                                                  \
    SIDE_EXPORT void* SIDE_NAME(prefix##_create)() { return new Lock; }                                   \
    SIDE_EXPORT void SIDE_NAME(prefix##_destroy)(void* lock) { delete static_cast<Lock*>(lock); }         \
    SIDE_EXPORT SIDE_UNCHECKED void SIDE_NAME(prefix##_lock_shared)(void* lock) {                          \
        static_cast<Lock*>(lock)->lock_shared();                                                           \
    }                                                                                                      \
    SIDE_EXPORT SIDE_UNCHECKED void SIDE_NAME(prefix##_unlock_shared)(void* lock) {                        \
        static_cast<Lock*>(lock)->unlock_shared();                                                         \
    }                                                                                                      \
    SIDE_EXPORT SIDE_UNCHECKED void SIDE_NAME(prefix##_lock)(void* lock) { static_cast<Lock*>(lock)->lock(); } \
    SIDE_EXPORT SIDE_UNCHECKED bool SIDE_NAME(prefix##_try_lock)(void* lock) {                             \
        return static_cast<Lock*>(lock)->try_lock();                                                       \
    }                                                                                                      \
    SIDE_EXPORT SIDE_UNCHECKED void SIDE_NAME(prefix##_unlock)(void* lock) { static_cast<Lock*>(lock)->unlock(); }

SIDE_LOCK_FUNCTIONS(fair, spin_rwlock::FairSharedMutex)
SIDE_LOCK_FUNCTIONS(read_mostly, spin_rwlock::ReadMostlySharedMutex)
