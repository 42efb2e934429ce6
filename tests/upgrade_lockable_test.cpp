// Both upgrade-capable locks, FairSharedMutex and ReadMostlySharedMutex,
// through generic code written against Boost's UpgradeLockable: its
// boost::upgrade_lock, boost::upgrade_to_unique_lock and the conversions
// between boost's three guards, each of which calls one of the lock's
// conversions by its Boost name; and the lock's own upgrade guard, with
// which "read, then maybe write" is three lines. Boost is used through its
// public headers only (Debian: libboost-thread-dev).

#include <gtest/gtest.h>

#include <boost/thread/lock_types.hpp>
#include <boost/thread/locks.hpp>

#include <atomic>
#include <chrono>
#include <thread>
#include <type_traits>
#include <vector>

#include <spin_rwlock/fair_shared_mutex.h>
#include <spin_rwlock/read_mostly_shared_mutex.h>

namespace {

using namespace std::chrono_literals;
using spin_rwlock::FairSharedMutex;
using spin_rwlock::ReadMostlySharedMutex;

// A lock and its own guards.
template <class M>
struct GuardsOf;
template <>
struct GuardsOf<FairSharedMutex> {
    using Upgrade = spin_rwlock::FairUpgradeGuard;
    using Write = spin_rwlock::FairWriteGuard;
};
template <>
struct GuardsOf<ReadMostlySharedMutex> {
    using Upgrade = spin_rwlock::ReadMostlyUpgradeGuard;
    using Write = spin_rwlock::ReadMostlyWriteGuard;
};

// A table of keys: each key inserted once, however many threads miss it
// at once. `inserts` counts the insertions; a conversion that let another
// writer in between the look and the write would count a key twice.
constexpr int kKeys = 64;
struct Table {
    bool present[kKeys] = {};
    int inserts = 0;
};

// The generic code: look under the upgrade hold, write through Boost's
// upgrade_to_unique_lock on a miss.
template <class M>
void insertThroughBoost(M& mutex, Table& table, int key) {
    boost::upgrade_lock<M> looking(mutex);
    if (table.present[key]) return;
    boost::upgrade_to_unique_lock<M> writing(looking);
    table.present[key] = true;
    ++table.inserts;
}

// The same with the lock's own guard: three lines.
template <class M>
void insertThroughTheGuard(M& mutex, Table& table, int key) {
    typename GuardsOf<M>::Upgrade looking(mutex);
    if (table.present[key]) return;
    typename GuardsOf<M>::Write writing = looking.upgrade();
    table.present[key] = true;
    ++table.inserts;
}

// Readers beside, which read every key under a shared hold.
template <class M>
void readAll(M& mutex, const Table& table, std::atomic<long>& seen) {
    boost::shared_lock<M> reading(mutex);
    long present = 0;
    for (bool p : table.present) present += p ? 1 : 0;
    seen += present;
}

template <class M>
class UpgradeLockable : public testing::Test {};

using Locks = testing::Types<FairSharedMutex, ReadMostlySharedMutex>;
TYPED_TEST_SUITE(UpgradeLockable, Locks);

template <class M, class Insert>
void everyKeyOnce(Insert insert) {
    constexpr int kThreads = 4, kRounds = 50;
    for (int round = 0; round < kRounds; ++round) {
        M mutex;
        Table table;
        std::atomic<long> seen{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&, t] {
                for (int key = 0; key < kKeys; ++key) {
                    insert(mutex, table, (key + t * 7) % kKeys);
                    if (key % 8 == 0) readAll(mutex, table, seen);
                }
            });
        for (auto& t : threads) t.join();
        ASSERT_EQ(table.inserts, kKeys) << "a key was inserted twice: something got in between the look and the write";
    }
}

TYPED_TEST(UpgradeLockable, BoostsUpgradeToUniqueLockInsertsEveryKeyOnce) {
    everyKeyOnce<TypeParam>([](TypeParam& m, Table& t, int key) { insertThroughBoost(m, t, key); });
}

TYPED_TEST(UpgradeLockable, TheUpgradeGuardInsertsEveryKeyOnce) {
    everyKeyOnce<TypeParam>([](TypeParam& m, Table& t, int key) { insertThroughTheGuard(m, t, key); });
}

// Each of Boost's conversions between its guards, by the lock's conversion
// that it calls, and what the guards own after it.
TYPED_TEST(UpgradeLockable, BoostsGuardsConvertThroughTheLock) {
    TypeParam m;
    {
        boost::upgrade_lock<TypeParam> upgrade(m);
        EXPECT_TRUE(m.try_lock_shared()) << "the upgrade hold kept a reader out";
        m.unlock_shared();
        EXPECT_FALSE(m.try_lock()) << "a writer entered beside the upgrade hold";
        EXPECT_FALSE(m.try_lock_upgrade()) << "a second upgrade hold";
        boost::unique_lock<TypeParam> unique(std::move(upgrade));  // unlock_upgrade_and_lock
        EXPECT_TRUE(unique.owns_lock() && !upgrade.owns_lock());
        EXPECT_FALSE(m.try_lock_shared());
        boost::upgrade_lock<TypeParam> again(std::move(unique));  // unlock_and_lock_upgrade
        EXPECT_TRUE(again.owns_lock());
        EXPECT_TRUE(m.try_lock_shared());
        m.unlock_shared();
        boost::shared_lock<TypeParam> shared(std::move(again));  // unlock_upgrade_and_lock_shared
        EXPECT_TRUE(shared.owns_lock());
        EXPECT_TRUE(m.try_lock_upgrade()) << "the downgrade kept the upgrade hold";
        m.unlock_upgrade();
    }
    {
        boost::unique_lock<TypeParam> unique(m);
        boost::shared_lock<TypeParam> shared(std::move(unique));  // unlock_and_lock_shared
        EXPECT_TRUE(shared.owns_lock());
        EXPECT_FALSE(m.try_lock());
        boost::upgrade_lock<TypeParam> upgrade(std::move(shared), boost::try_to_lock);  // try_unlock_shared_and_lock_upgrade
        ASSERT_TRUE(upgrade.owns_lock());
        boost::unique_lock<TypeParam> unique2(std::move(upgrade), boost::try_to_lock);  // try_unlock_upgrade_and_lock
        ASSERT_TRUE(unique2.owns_lock());
        boost::shared_lock<TypeParam> shared2(std::move(unique2));
        boost::unique_lock<TypeParam> unique3(std::move(shared2), boost::try_to_lock);  // try_unlock_shared_and_lock
        EXPECT_TRUE(unique3.owns_lock());
    }
    ASSERT_TRUE(m.try_lock()) << "something was left held";
    m.unlock();
}

// A failed try keeps what the guard owned.
TYPED_TEST(UpgradeLockable, BoostsFailedTriesKeepTheHold) {
    TypeParam m;
    m.lock_shared();  // another reader
    {
        boost::shared_lock<TypeParam> shared(m);
        boost::unique_lock<TypeParam> unique(std::move(shared), boost::try_to_lock);
        EXPECT_FALSE(unique.owns_lock());
        EXPECT_TRUE(shared.owns_lock()) << "the failed try lost the read";
    }
    m.unlock_shared();
    m.lock_upgrade();  // another upgrade hold
    {
        boost::shared_lock<TypeParam> shared(m);
        boost::upgrade_lock<TypeParam> upgrade(std::move(shared), boost::try_to_lock);
        EXPECT_FALSE(upgrade.owns_lock());
        EXPECT_TRUE(shared.owns_lock());
    }
    m.unlock_upgrade();
    m.lock_shared();
    {
        boost::upgrade_lock<TypeParam> upgrade(m);
        boost::unique_lock<TypeParam> unique(std::move(upgrade), boost::try_to_lock);
        EXPECT_FALSE(unique.owns_lock());
        EXPECT_TRUE(upgrade.owns_lock()) << "the failed try lost the upgrade hold";
        EXPECT_FALSE(m.try_lock_upgrade());
    }
    m.unlock_shared();
    ASSERT_TRUE(m.try_lock());
    m.unlock();
}

// The timed conversions at a deadline that passes: each keeps its hold.
TYPED_TEST(UpgradeLockable, TimedConversionsKeepTheHoldAtTheirDeadline) {
    TypeParam m;
    m.lock_shared();
    m.lock_upgrade();
    EXPECT_FALSE(m.try_unlock_upgrade_and_lock_for(2ms));
    EXPECT_FALSE(m.try_unlock_upgrade_and_lock_until(std::chrono::system_clock::now() + 2ms));
    EXPECT_FALSE(m.try_lock_upgrade());
    std::thread([&m] {
        m.lock_shared();
        EXPECT_FALSE(m.try_unlock_shared_and_lock_upgrade_for(2ms));
        EXPECT_FALSE(m.try_unlock_shared_and_lock_for(2ms));
        EXPECT_FALSE(m.try_lock()) << "a timed conversion left the lock free to a writer";
        m.unlock_shared();
    }).join();
    m.unlock_upgrade();
    m.unlock_shared();
    ASSERT_TRUE(m.try_lock()) << "something was left held";
    m.unlock();
}

static_assert(std::is_nothrow_constructible_v<spin_rwlock::FairUpgradeGuard, FairSharedMutex&>);
static_assert(!std::is_copy_constructible_v<spin_rwlock::FairUpgradeGuard>);

}  // namespace
