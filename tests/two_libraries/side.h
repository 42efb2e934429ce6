// side.h: the C functions each of the two libraries exports, around a lock
// it compiled on its own (a_... from NAME_a, b_... from NAME_b).
#pragma once

#define TWO_LIBRARIES_DECLARE(side)                      \
    extern "C" {                                         \
    void* side##_create();                               \
    void side##_destroy(void* lock);                     \
    void side##_lock_shared(void* lock);                 \
    void side##_unlock_shared(void* lock);               \
    void side##_lock(void* lock);                        \
    bool side##_try_lock(void* lock);                    \
    void side##_unlock(void* lock);                      \
    }

TWO_LIBRARIES_DECLARE(a)
TWO_LIBRARIES_DECLARE(b)
