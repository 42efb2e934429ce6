// spin_rwlock/wait_table.h: the table of futex words that FairSharedMutex's
// waiters sleep on, written once over a platform (platform.h).
//
// One slot per cache line, a lock's slot chosen by a hash of its address.
// Nobody sleeps on a lock's own word: every entry and exit changes it, so
// under load a sleep on it would end at once. A slot holds one word per kind
// of sleeper, which changes only when sleepers of that kind are woken (a
// count of the wake-ups), and beside each a count of the sleepers of that
// kind, so that a release that finds none asleep makes no system call. Locks
// that share a slot share its words, and every wake-up wakes all the
// sleepers of its kind in the slot: those of another lock look at their own
// word and sleep again, so sharing costs a spurious wake-up, never a lost
// one. Waking all is cheap because the lock keeps few asleep there. No sleep
// is capped to hide a lost wake-up.
//
// Sleeping and waking are a store, then a load, on each side: a sleeper
// counts itself in the slot, then looks at the lock's word a last time; a
// waker changes the word, then looks at the slot's count. The sleeper's
// count is sequentially consistent, and so is its last look when that is a
// load; the waker puts a sequentially consistent fence between its change
// and its look, so one of the two sees the other's store. Each weaker order
// says why at its access.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace spin_rwlock {
// Versioned as the protocols are: a change of the slot's words gets a new
// name, so two versions in one program fail to link.
inline namespace wait_table_v1 {
namespace wait_table {

// The kinds of sleepers, each on a futex word of its own in a slot (as bits,
// so that a test can name several). Writers sitting out are not counted:
// nobody wakes them.
inline constexpr std::uint32_t kQueuedReaderSleepers = 1u << 0;
inline constexpr std::uint32_t kQueuedWriterSleepers = 1u << 1;
inline constexpr std::uint32_t kClosedOutSleepers = 1u << 2;
inline constexpr std::uint32_t kSittingOutWriterSleepers = 1u << 3;
inline constexpr std::uint32_t kSittingOutReaderSleepers = 1u << 4;
inline constexpr int kSleeperKinds = 5;

template <class Platform>
struct alignas(64) BasicWaitSlot {
    typename Platform::template Atomic<std::uint32_t> wakeups[kSleeperKinds];
    typename Platform::template Atomic<std::uint32_t> sleepers[kSleeperKinds];
};

// The table starts with its in-use word, which a platform that can find
// other copies of the table in the process sets in the copy it uses
// (linux_process_wide.h).
template <class Platform>
struct BasicWaitTable {
    static constexpr int kSlotBits = Platform::kWaitSlotBits;
    alignas(64) typename Platform::template Atomic<std::uint32_t> inUse;
    BasicWaitSlot<Platform> slots[std::size_t{1} << kSlotBits];
};

// The slot of the lock at `lock`.
template <class Platform>
inline BasicWaitSlot<Platform>& slotOf(BasicWaitTable<Platform>& table, const void* lock) noexcept {
    constexpr int kSlotBits = BasicWaitTable<Platform>::kSlotBits;
    if constexpr (kSlotBits == 0) {
        (void)lock;
        return table.slots[0];
    } else {
        // Fibonacci hashing of the address: locks side by side in an array
        // (four bytes apart) land in different slots.
        std::uint64_t address = reinterpret_cast<std::uintptr_t>(lock) >> 2;
        return table.slots[(address * 0x9E37'79B9'7F4A'7C15u) >> (64 - kSlotBits)];
    }
}

template <class Platform>
inline auto& sleepWord(BasicWaitSlot<Platform>& slot, std::uint32_t kind) noexcept {
    return slot.wakeups[__builtin_ctz(kind)];
}
template <class Platform>
inline auto& sleeperCount(BasicWaitSlot<Platform>& slot, std::uint32_t kind) noexcept {
    return slot.sleepers[__builtin_ctz(kind)];
}

// A sleeper in its slot: counted among the slot's sleepers of its kind, and
// holding a ticket (the count of wake-ups), from before its last look at
// the lock's word until it wakes. A wake-up after that look either sees the
// sleeper counted and changes the count of wake-ups, so that the sleep
// returns at once, or came before the sleeper was counted, and then the
// last look saw the change of the word that called for it.
template <class Platform>
class Sleeper {
public:
    using Word = typename Platform::template Atomic<std::uint32_t>;

    Sleeper(BasicWaitSlot<Platform>& slot, std::uint32_t kind) noexcept
        : wakeups_(sleepWord(slot, kind)), count_(sleeperCount(slot, kind)) {
        count_.fetch_add(1, std::memory_order_seq_cst);  // [order:sleeper_count]
        // Acquire: the waker's fence is a release fence before its bump, so
        // a ticket that reads the bump sees the waker's change in the last
        // look; one read before it finds the count of wake-ups changed when
        // it sleeps.
        ticket_ = wakeups_.load(std::memory_order_acquire);  // [order:sleeper_ticket]
    }
    // Relaxed: the count changes only by read-modify-writes, so a waker that
    // reads past this decrement still sees the counts before it.
    ~Sleeper() { count_.fetch_sub(1, std::memory_order_relaxed); }  // [order:sleeper_uncount]
    Sleeper(const Sleeper&) = delete;
    Sleeper& operator=(const Sleeper&) = delete;

    Word& word() const noexcept { return wakeups_; }
    std::uint32_t ticket() const noexcept { return ticket_; }

private:
    Word& wakeups_;
    Word& count_;
    std::uint32_t ticket_;
};

// Wakes every sleeper of one kind in the slot, if there is any. Called
// after a change of a lock's word that lets them go; the fence orders that
// change before the look at the count.
// The look at the count is relaxed: had it missed the sleeper's count, that
// count would follow the fence in the single total order of sequentially
// consistent operations, and so would the sleeper's last look after it,
// which then sees the change made before the fence. The bump is relaxed:
// the fence before it is a release fence (see the ticket).
template <class Platform>
inline void wakeAll(BasicWaitSlot<Platform>& slot, std::uint32_t kind) noexcept {
    Platform::fence(std::memory_order_seq_cst);  // [order:waker_fence]
    if (sleeperCount(slot, kind).load(std::memory_order_relaxed) == 0) return;  // [order:waker_count]
    auto& word = sleepWord(slot, kind);
    word.fetch_add(1, std::memory_order_relaxed);  // [order:waker_ticket]
    Platform::wakeAll(word);
}

}  // namespace wait_table
}  // namespace wait_table_v1
}  // namespace spin_rwlock
