// ReadMostlySharedMutex's bias after a revocation: it stays off for a
// bounded time however long the revocation waited, and a slow reader that
// turns it back on does not undo the hold-back of a writer waiting for the
// write side. Every wait is bounded by a generous limit; no check depends on
// how long anything takes beyond lower bounds the lock guarantees.

// Before the header, which expands it inside the lock: a slow reader about to
// turn the bias back on (see Gate below).
void beforeBiasRestore();
#define SPIN_RWLOCK_READ_MOSTLY_BEFORE_BIAS_RESTORE() beforeBiasRestore()

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

#include "read_mostly_test_access.h"

using spin_rwlock::ReadMostlySharedMutex;

namespace {

using namespace std::chrono_literals;
using Access = spin_rwlock::ReadMostlySharedMutexTestAccess;

constexpr auto kHangLimit = 30s;

bool within(std::chrono::nanoseconds limit, bool (*condition)(const ReadMostlySharedMutex&),
            const ReadMostlySharedMutex& m) {
    const auto giveUpAt = std::chrono::steady_clock::now() + limit;
    while (!condition(m)) {
        if (std::chrono::steady_clock::now() > giveUpAt) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Holds the next slow reader that reaches the hook there until let go; it
// holds nobody unless armed, and lets go when it goes out of scope.
class Gate {
public:
    Gate() {
        open_ = false;
        armed_ = true;
    }
    ~Gate() { letGo(); }
    Gate(const Gate&) = delete;
    Gate& operator=(const Gate&) = delete;
    bool holdsAThread() const {
        const auto giveUpAt = std::chrono::steady_clock::now() + kHangLimit;
        while (!held_) {
            if (std::chrono::steady_clock::now() > giveUpAt) return false;
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    void letGo() {
        armed_ = false;
        open_ = true;
    }
    static void pass() {
        bool armed = true;
        if (!armed_.compare_exchange_strong(armed, false)) return;
        held_ = true;
        while (!open_) std::this_thread::sleep_for(1ms);
        held_ = false;
    }

private:
    static inline std::atomic<bool> armed_{false}, held_{false}, open_{true};
};

// Slow-path reads on this thread until one of them looks at the clock (one
// in kClockEvery does) and may turn the bias back on.
void slowReadsUntilOneRestores(ReadMostlySharedMutex& m) {
    for (std::uint32_t i = 0; i < spin_rwlock::read_mostly_detail::kClockEvery; ++i) {
        m.lock_shared();
        m.unlock_shared();
    }
}

}  // namespace

void beforeBiasRestore() { Gate::pass(); }

namespace {

// A revocation that waited for a long fast read (200 ms at least: the read's
// own length) keeps the bias off for at most 1 s from when it ended, whatever
// it cost; slow reads then bring it back.
TEST(ReadMostlyBiasReturn, AtMostASecondAfterALongRevocation) {
    ReadMostlySharedMutex m;
    m.lock_shared();
    ASSERT_EQ(Access::fastReaders(m), 1);
    std::atomic<std::int64_t> enteredAt{0};
    std::thread writer([&] {
        m.lock();
        enteredAt = Access::clockNow();
        m.unlock();
    });
    ASSERT_TRUE(within(kHangLimit, [](const ReadMostlySharedMutex& mutex) { return !Access::biased(mutex); }, m));
    std::this_thread::sleep_for(200ms);
    m.unlock_shared();
    writer.join();
    const std::int64_t offFor = Access::biasReturnsAt(m) - enteredAt.load();
    ASSERT_LE(offFor, 1'000'000'000) << "the bias stays off " << offFor / 1e9 << " s after the revocation";

    const auto giveUpAt = std::chrono::steady_clock::now() + kHangLimit;
    while (!Access::biased(m) && std::chrono::steady_clock::now() < giveUpAt) {
        slowReadsUntilOneRestores(m);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(Access::biased(m)) << "the bias did not come back";
}

// A slow reader that found the bias off turns it back on only if it is still
// off: a writer that meanwhile found it on and held it back, waiting for the
// write side, keeps new readers queued behind it.
TEST(ReadMostlyBiasReturn, ARestoreLeavesAWaitingWritersHoldBack) {
    ReadMostlySharedMutex m;
    m.lock();
    Access::allowBiasNow(m);  // revoked, and free to come back at once
    m.unlock();
    Gate gate;
    std::atomic<bool> restored{false}, release{false};
    std::thread held([&] {
        for (std::uint32_t i = 1; i < spin_rwlock::read_mostly_detail::kClockEvery; ++i) {
            m.lock_shared();
            m.unlock_shared();
        }
        m.lock_shared();  // looks at the clock: held at the hook, holding the read side
        restored = true;
        while (!release) std::this_thread::sleep_for(1ms);
        m.unlock_shared();
    });
    ASSERT_TRUE(gate.holdsAThread());
    std::thread restoring([&] { slowReadsUntilOneRestores(m); });
    restoring.join();
    ASSERT_TRUE(Access::biased(m)) << "another slow reader should have turned the bias on";
    std::atomic<bool> entered{false};
    std::thread writer([&] {
        m.lock();
        entered = true;
        m.unlock();
    });
    ASSERT_TRUE(within(kHangLimit, [](const ReadMostlySharedMutex& mutex) { return Access::heldBack(mutex); }, m))
        << "the writer waiting for the write side did not hold the bias back";

    gate.letGo();
    const auto giveUpAt = std::chrono::steady_clock::now() + kHangLimit;
    while (!restored && std::chrono::steady_clock::now() < giveUpAt) std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(restored);
    EXPECT_TRUE(Access::heldBack(m)) << "the slow reader turned the bias on over the writer's hold-back";
    EXPECT_FALSE(entered);
    release = true;
    held.join();
    writer.join();
    EXPECT_TRUE(entered);
    EXPECT_EQ(Access::fastReaders(m), 0);
}

}  // namespace
