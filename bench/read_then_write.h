// read_then_write.h: "look under the read side; if the thing is missing,
// write it", for spin_rwlock_load --upgrade. A table of kKeys keys of which
// a fixed share is absent; each thread looks a key up under the read side
// and, on a miss, inserts it and erases another present key under the write
// side, so the share of misses stays as set. Each way of getting from the
// read to the write side is a strategy:
//   - relock: release the read side, take the write side, look again (the
//     only way with std::shared_mutex, pthread_rwlock_t, absl::Mutex);
//   - upgrade: from the read side, become the upgrade holder (try: fails
//     while another thread holds it, and the strategy falls back to relock),
//     then convert to the write side atomically: no writer gets in between,
//     so the miss it saw still holds and it need not look again;
//   - tbb::spin_rw_mutex's upgrade_to_writer, which says by returning false
//     that it had to release on the way, and the strategy looks again.
// A retry is a miss whose write found the key already inserted by another
// thread (relock) or whose atomic way failed and fell back (upgrade, tbb).
// Inserting a key already present is a violation: it means the write side
// saw a stale look, which an atomic upgrade must never give.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <shared_mutex>

#include "contenders.h"

#ifdef SPIN_RWLOCK_BENCH_BOOST
#include <boost/thread/shared_mutex.hpp>
#endif

namespace bench {

inline constexpr std::uint32_t kKeys = 1000;

// What the lock guards: plain data, as users keep it.
struct alignas(kCacheLine) KeyTable {
    std::array<std::uint8_t, kKeys> present{};
    std::uint32_t presentCount = 0;
    std::uint64_t violations = 0;  // a key inserted while present

    // The first `absent` keys absent, the rest present.
    void fill(std::uint32_t absent) {
        for (std::uint32_t key = 0; key < kKeys; ++key) present[key] = key >= absent;
        presentCount = kKeys - absent;
    }
    // Under the write side: `key` was seen absent; insert it, and erase the
    // first present key from `from` on, so the count stays the same.
    void insertInPlaceOf(std::uint32_t key, std::uint32_t from) {
        if (present[key]) ++violations;
        present[key] = 1;
        for (std::uint32_t i = 0; i < kKeys; ++i) {
            const std::uint32_t other = (from + i) % kKeys;
            if (other != key && present[other]) {
                present[other] = 0;
                return;
            }
        }
    }
};

struct Outcome {
    bool missed = false;
    bool retried = false;
};

// Release, lock, look again: for any SharedMutex.
template <class Mutex, const char* Name>
struct alignas(kCacheLine) Relock {
    static constexpr const char* kName = Name;
    Mutex mutex;
    Outcome readThenWrite(KeyTable& table, std::uint32_t key, std::uint32_t from) {
        mutex.lock_shared();
        const bool found = table.present[key] != 0;
        mutex.unlock_shared();
        if (found) return {};
        mutex.lock();
        const bool foundNow = table.present[key] != 0;
        if (!foundNow) table.insertInPlaceOf(key, from);
        mutex.unlock();
        return {true, foundNow};
    }
};

// From the read side to the upgrade hold to the write side, for a mutex with
// Boost's UpgradeLockable conversions; relock where the try fails.
template <class Mutex, const char* Name>
struct alignas(kCacheLine) AtomicUpgrade {
    static constexpr const char* kName = Name;
    Mutex mutex;
    Outcome readThenWrite(KeyTable& table, std::uint32_t key, std::uint32_t from) {
        mutex.lock_shared();
        if (table.present[key] != 0) {
            mutex.unlock_shared();
            return {};
        }
        if (mutex.try_unlock_shared_and_lock_upgrade()) {
            mutex.unlock_upgrade_and_lock();
            table.insertInPlaceOf(key, from);  // the miss still holds: no look again
            mutex.unlock();
            return {true, false};
        }
        mutex.unlock_shared();
        mutex.lock();
        if (table.present[key] == 0) table.insertInPlaceOf(key, from);
        mutex.unlock();
        return {true, true};
    }
};

inline constexpr char kStdRelockName[] = "std::shared_mutex relock";
inline constexpr char kFairRelockName[] = "FairSharedMutex relock";
inline constexpr char kReadMostlyRelockName[] = "ReadMostlySharedMutex relock";
using StdRelock = Relock<std::shared_mutex, kStdRelockName>;
using FairRelock = Relock<spin_rwlock::FairSharedMutex, kFairRelockName>;
using ReadMostlyRelock = Relock<spin_rwlock::ReadMostlySharedMutex, kReadMostlyRelockName>;
inline constexpr char kFairUpgradeName[] = "FairSharedMutex upgrade";
inline constexpr char kReadMostlyUpgradeName[] = "ReadMostlySharedMutex upgrade";
using FairUpgrade = AtomicUpgrade<spin_rwlock::FairSharedMutex, kFairUpgradeName>;
using ReadMostlyUpgrade = AtomicUpgrade<spin_rwlock::ReadMostlySharedMutex, kReadMostlyUpgradeName>;

#ifdef SPIN_RWLOCK_BENCH_BOOST
inline constexpr char kBoostUpgradeName[] = "boost::upgrade_mutex upgrade";
using BoostUpgrade = AtomicUpgrade<boost::upgrade_mutex, kBoostUpgradeName>;
using BoostUpgradeStrategies = ContenderList<BoostUpgrade>;
#else
using BoostUpgradeStrategies = ContenderList<>;
#endif

#ifdef SPIN_RWLOCK_BENCH_TBB
struct alignas(kCacheLine) TbbUpgrade {
    static constexpr const char* kName = "tbb::spin_rw_mutex upgrade_to_writer";
    tbb::spin_rw_mutex mutex;
    Outcome readThenWrite(KeyTable& table, std::uint32_t key, std::uint32_t from) {
        tbb::spin_rw_mutex::scoped_lock holding(mutex, /*write=*/false);
        if (table.present[key] != 0) return {};
        const bool kept = holding.upgrade_to_writer();  // false: released on the way
        const bool foundNow = !kept && table.present[key] != 0;
        if (!foundNow) table.insertInPlaceOf(key, from);
        return {true, !kept};
    }
};
using TbbUpgradeStrategies = ContenderList<TbbUpgrade>;
#else
using TbbUpgradeStrategies = ContenderList<>;
#endif

// Planted: writes what it saw missing after releasing the read side, as an
// upgrade that let a writer in between would. The violation check must
// catch it (spin_rwlock_load --upgrade FILE --locks planted_gap); never
// among the contenders by default.
inline constexpr char kPlantedGapName[] = "planted_gap upgrade";
struct alignas(kCacheLine) PlantedGap {
    static constexpr const char* kName = kPlantedGapName;
    std::shared_mutex mutex;
    Outcome readThenWrite(KeyTable& table, std::uint32_t key, std::uint32_t from) {
        mutex.lock_shared();
        const bool found = table.present[key] != 0;
        mutex.unlock_shared();
        if (found) return {};
        mutex.lock();
        table.insertInPlaceOf(key, from);
        mutex.unlock();
        return {true, false};
    }
};

// The order of the table's columns: this project's locks, the baseline, the
// other libraries'; the planted one last.
using UpgradeStrategies = typename Concat<ContenderList<FairUpgrade, ReadMostlyUpgrade, FairRelock, ReadMostlyRelock, StdRelock>,
                                          BoostUpgradeStrategies, TbbUpgradeStrategies,
                                          ContenderList<PlantedGap>>::type;

}  // namespace bench
