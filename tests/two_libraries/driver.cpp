// The driver of the two-library test: one lock, made in library a, read in
// one library and released or written in the other. Each check returns
// whether the libraries behaved as one; with TWO_LIBRARIES_EXPECT_SEPARATE
// (the planted copy) at least one must not.
#include <gtest/gtest.h>

#include <vector>

#include "side.h"

namespace {

// Locks a failed check left broken: kept, not destroyed (and still
// reachable, so no leak is reported).
std::vector<void*> brokenLocks;

bool keepBroken(void* lock) {
    brokenLocks.push_back(lock);
    return false;
}

// A read taken through a's code and released through b's leaves the lock
// free for a writer.
bool readInAReleasedInB() {
    void* lock = a_create();
    a_lock_shared(lock);
    b_unlock_shared(lock);
    if (!a_try_lock(lock)) return keepBroken(lock);
    a_unlock(lock);
    a_destroy(lock);
    return true;
}

// A read taken through a's code keeps a writer in b out, and once released
// lets it in.
bool readInAExcludesWriterInB() {
    void* lock = a_create();
    a_lock_shared(lock);
    if (b_try_lock(lock)) return keepBroken(lock);  // both inside
    a_unlock_shared(lock);
    if (!b_try_lock(lock)) return keepBroken(lock);
    b_unlock(lock);
    b_destroy(lock);
    return true;
}

#ifndef TWO_LIBRARIES_EXPECT_SEPARATE
TEST(TwoLibraries, AReadInOneIsReleasedInTheOther) { EXPECT_TRUE(readInAReleasedInB()); }
TEST(TwoLibraries, AReadInOneKeepsOutAWriterInTheOther) { EXPECT_TRUE(readInAExcludesWriterInB()); }
#else
TEST(TwoLibraries, HiddenProcessWideStateIsCaught) {
    EXPECT_FALSE(readInAExcludesWriterInB() && readInAReleasedInB());
}
#endif

}  // namespace
