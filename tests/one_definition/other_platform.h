// other_platform.h: a platform other than the native one, for the test that
// the platform the public names use (SPIN_RWLOCK_PLATFORM) keeps two
// translation units that disagree on it apart. Linux's, but for the wait
// table, which is its own.
#pragma once

#include <spin_rwlock/linux_futex_platform.h>
#include <spin_rwlock/wait_table.h>

struct OtherPlatform : spin_rwlock::LinuxFutexPlatform {
    static auto& waitTable() noexcept {
        static spin_rwlock::wait_table::BasicWaitTable<OtherPlatform> table{};
        return table;
    }
};
