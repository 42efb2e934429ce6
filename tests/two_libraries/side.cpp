// One of the two libraries: the lock's inline code compiled here, hidden,
// behind exported C functions named for this side.
#include TWO_LIBRARIES_HEADER

#define TWO_LIBRARIES_EXPORT extern "C" __attribute__((visibility("default")))
#define TWO_LIBRARIES_CAT2(side, name) side##_##name
#define TWO_LIBRARIES_CAT(side, name) TWO_LIBRARIES_CAT2(side, name)
#define TWO_LIBRARIES_NAME(name) TWO_LIBRARIES_CAT(TWO_LIBRARIES_SIDE, name)

using Lock = spin_rwlock::TWO_LIBRARIES_LOCK;

// The driver calls these in matched pairs, which the thread-safety analysis
// cannot follow across functions.
#define TWO_LIBRARIES_UNCHECKED SPIN_RWLOCK_THREAD_ANNOTATION(no_thread_safety_analysis)

TWO_LIBRARIES_EXPORT void* TWO_LIBRARIES_NAME(create)() { return new Lock; }
TWO_LIBRARIES_EXPORT void TWO_LIBRARIES_NAME(destroy)(void* lock) { delete static_cast<Lock*>(lock); }
TWO_LIBRARIES_EXPORT TWO_LIBRARIES_UNCHECKED void TWO_LIBRARIES_NAME(lock_shared)(void* lock) {
    static_cast<Lock*>(lock)->lock_shared();
}
TWO_LIBRARIES_EXPORT TWO_LIBRARIES_UNCHECKED void TWO_LIBRARIES_NAME(unlock_shared)(void* lock) {
    static_cast<Lock*>(lock)->unlock_shared();
}
TWO_LIBRARIES_EXPORT TWO_LIBRARIES_UNCHECKED void TWO_LIBRARIES_NAME(lock)(void* lock) {
    static_cast<Lock*>(lock)->lock();
}
TWO_LIBRARIES_EXPORT TWO_LIBRARIES_UNCHECKED bool TWO_LIBRARIES_NAME(try_lock)(void* lock) {
    return static_cast<Lock*>(lock)->try_lock();
}
TWO_LIBRARIES_EXPORT TWO_LIBRARIES_UNCHECKED void TWO_LIBRARIES_NAME(unlock)(void* lock) {
    static_cast<Lock*>(lock)->unlock();
}
