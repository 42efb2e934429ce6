// tsan_stubs.h: ThreadSanitizer's mutex annotations as functions that do
// nothing, for the test that units built with and without
// SPIN_RWLOCK_TSAN_ANNOTATIONS fail to link together: the units with the
// annotations are built without ThreadSanitizer's runtime, which would
// otherwise define them. (Weak: each unit that includes this has a copy.)
#pragma once

extern "C" {
__attribute__((weak)) void __tsan_mutex_create(void*, unsigned) {}
__attribute__((weak)) void __tsan_mutex_destroy(void*, unsigned) {}
__attribute__((weak)) void __tsan_mutex_pre_lock(void*, unsigned) {}
__attribute__((weak)) void __tsan_mutex_post_lock(void*, unsigned, int) {}
__attribute__((weak)) int __tsan_mutex_pre_unlock(void*, unsigned) { return 0; }
__attribute__((weak)) void __tsan_mutex_post_unlock(void*, unsigned) {}
}
