// fair_shared_mutex_model.h: the protocol of FairSharedMutex
// (include/spin_rwlock/fair_shared_mutex.h) transcribed into Relacy's types, for
// fair_check.cpp. The same functions in the same order, the same atomic
// operations with the same memory orders, each tagged [order:NAME] as in the
// header; check_order_tags.cmake fails when the (tag, order) pairs of the two
// differ. Each tagged statement is on one line here, so that a planted copy
// can weaken an order by its tag (model/relacy/CMakeLists.txt).
//
// What the transcription changes, and why it does not matter to the orders:
//   - Time is a choice of Relacy's (rl::rand): whether a queued waiter's
//     patience has run out, whether a waiter that would queue behind another
//     sits out or is entitled, whether a caller's deadline has passed. Each
//     choice, once made, stays (as time does not go back), so every path of
//     the header can be taken in some iteration.
//   - A sleep with an end (the patience, the caller's deadline, a writer's
//     sitting-out period) is a timed futex wait, which Relacy may end
//     whenever it likes; one without (out of patience, no deadline; outside
//     the closed queue, or waiting there for room, without a deadline) is
//     untimed, so that a lost wake-up shows as a thread that sleeps for ever
//     (DEADLOCK). A reader sitting out behind queued readers sleeps without
//     the end of its period (with its caller's deadline only): whatever lets
//     the queued readers go wakes it, so that a wake-up lost there shows as
//     a deadlock too, where the header would only sleep out the period.
//   - The wait table is one slot (the header's hash is not modelled): every
//     lock of a test shares it, as locks do whose addresses hash alike.
//   - cpuPause and sched_yield are rl::yield: neither orders memory. The spin
//     is shorter (kStillSpins, kSpinsBeforePark), for fewer steps.
//   - The limits are the test's (limits, below): the header's by default,
//     smaller where a test with a few threads must reach them.
//   - reached(Path) counts the paths a run took (plain counters outside the
//     model's memory), so that a check can fail when one was never taken.
#pragma once

#include <cstdint>

#include "relacy_harness.h"

namespace fair_model {

using Word = std::uint32_t;

// ---- The word: the header's layout. A change of the layout is this block. ----
// (check_word_layout.cmake holds every constant here to the header's.)
inline constexpr Word kReadersInside = 0x0000'00FFu;
inline constexpr Word kOneReader = 0x0000'0001u;
inline constexpr Word kWriterInside = kReadersInside;  // the readers field all ones
inline constexpr Word kQueuedReaders = 0x0000'7F00u;
inline constexpr Word kOneQueuedReader = 0x0000'0100u;
inline constexpr Word kReaderPhase = 0x0000'8000u;
inline constexpr Word kReadersParked = 0x0001'0000u;
inline constexpr Word kReadersStarving = 0x0002'0000u;
inline constexpr Word kQueuedWriters = 0x00FC'0000u;
inline constexpr Word kOneQueuedWriter = 0x0004'0000u;
inline constexpr Word kWritersOutside = 0x0700'0000u;
inline constexpr Word kOneWriterOutside = 0x0100'0000u;
inline constexpr Word kOutsideGeneration = 0x0800'0000u;
inline constexpr Word kReadersYield = 0x1000'0000u;
inline constexpr Word kWritersClosed = 0x2000'0000u;
inline constexpr Word kWritersParked = 0x4000'0000u;
inline constexpr Word kWriterWoken = 0x8000'0000u;

// The limits: the header's (each field's largest count) unless a test sets
// smaller ones, which must keep the header's relations: a count of readers
// below the writer's all-ones value, the whole reader queue fitting inside,
// the writers outside fitting in the queue that opens empty.
struct Limits {
    Word readers;
    Word queuedReaders;
    Word queuedWriters;
    Word writersOutside;
};
inline constexpr Limits kHeaderLimits{kReadersInside / kOneReader - 1, kQueuedReaders / kOneQueuedReader,
                                      kQueuedWriters / kOneQueuedWriter, kWritersOutside / kOneWriterOutside};
static_assert(kHeaderLimits.readers == 254 && kHeaderLimits.queuedReaders == 127 &&
              kHeaderLimits.queuedWriters == 63 && kHeaderLimits.writersOutside == 7, "the header's limits");
inline Limits limits = kHeaderLimits;

inline constexpr int kSpinsBeforePark = 2;
inline constexpr int kStillSpins = 1;

inline constexpr std::uint32_t kQueuedReaderSleepers = 1u << 0;
inline constexpr std::uint32_t kQueuedWriterSleepers = 1u << 1;
inline constexpr std::uint32_t kClosedOutSleepers = 1u << 2;
inline constexpr std::uint32_t kSittingOutWriterSleepers = 1u << 3;
inline constexpr std::uint32_t kSittingOutReaderSleepers = 1u << 4;
inline constexpr int kSleeperKinds = 5;

// The paths a run took, over all iterations.
enum class Path {
    kReaderQueued,
    kWriterQueued,
    kQueuedReaderLetItselfIn,
    kHandedOver,
    kStarving,
    kQueueClosed,
    kQueuedReaderSlept,
    kQueuedWriterSlept,
    kClosedOutSlept,
    kSatOut,
    kWaitedForRoom,
    kQueuedReaderAtLimit,
    kReaderGaveUp,
    kWriterGaveUp,
    kWoken,
    kWriterCountedOutside,
    kMovedIn,
    kLeftOutside,
    kSleptForRoomOutside,
    kReaderSatOutSlept,
    kSittersWoken,
    kCount
};
inline const char* const kPathNames[] = {"a reader queued",
                                         "a writer queued",
                                         "a queued reader let itself in",
                                         "a hand-over let queued readers in",
                                         "a queued reader starving",
                                         "a writer closed the queue",
                                         "a queued reader slept",
                                         "a queued writer slept",
                                         "a writer slept outside the closed queue",
                                         "a waiter sat out",
                                         "a caller yielded at a limit",
                                         "a queued reader yielded at the readers limit",
                                         "a queued reader gave up",
                                         "a queued writer gave up",
                                         "a wake-up found a sleeper",
                                         "a writer counted itself outside the closed queue",
                                         "an opening moved a writer outside into the queue",
                                         "a timed-out writer outside took itself out of the count",
                                         "a writer slept for room outside the closed queue",
                                         "a reader slept sitting out behind a queued reader",
                                         "a change that let queued readers go woke the readers sitting out"};
inline unsigned long pathsReached[static_cast<int>(Path::kCount)];
inline void reached(Path path) { ++pathsReached[static_cast<int>(path)]; }

constexpr Word readersInside(Word w) { return w & kReadersInside; }
constexpr bool writerInside(Word w) { return readersInside(w) == kWriterInside; }
constexpr bool nobodyInside(Word w) { return readersInside(w) == 0; }
constexpr Word queuedReaders(Word w) { return (w & kQueuedReaders) / kOneQueuedReader; }
constexpr Word queuedWriters(Word w) { return (w & kQueuedWriters) / kOneQueuedWriter; }
constexpr Word writersOutside(Word w) { return (w & kWritersOutside) / kOneWriterOutside; }
constexpr bool has(Word w, Word flag) { return (w & flag) != 0; }

inline bool readersHeldBack(Word w) { return writerInside(w) || has(w, kReadersYield | kWritersClosed); }
inline bool readerMayEnter(Word w) { return (w & (kReadersInside | kReadersYield | kWritersClosed)) < limits.readers; }
inline bool writerMayEnter(Word w) { return nobodyInside(w) && !has(w, kWritersClosed); }

inline bool writerWantsWaking(Word w) {
    return nobodyInside(w) && queuedWriters(w) != 0 && has(w, kWritersParked) && !has(w, kWriterWoken);
}
inline bool readersWantWaking(Word w) { return queuedReaders(w) != 0 && !readersHeldBack(w) && has(w, kReadersParked); }
inline bool readersSitOutBehind(Word w) { return queuedReaders(w) != 0 && readersHeldBack(w); }

constexpr Word withoutStaleFlips(Word w) {
    if (queuedReaders(w) == 0 && (nobodyInside(w) || writerInside(w))) w &= ~kReaderPhase;
    if (queuedWriters(w) == 0 && writersOutside(w) == 0) w &= ~kOutsideGeneration;
    return w;
}

inline Word admitWritersOutside(Word w) {
    const Word outside = writersOutside(w);
    if (outside == 0) return w;
    w = ((w & ~kWritersOutside) + outside * kOneQueuedWriter) ^ kOutsideGeneration;
    return writerInside(w) ? w : w | kReadersYield;
}

inline Word leaveWriterQueue(Word w) {
    w = (w - kOneQueuedWriter) & ~kWriterWoken;
    if (queuedWriters(w) == 0) w = admitWritersOutside(w & ~(kReadersYield | kWritersClosed | kWritersParked));
    return w;
}
inline Word enterFromWriterQueue(Word w) { return withoutStaleFlips((leaveWriterQueue(w) & ~kReadersYield) | kWriterInside); }
inline Word enterAsWriter(Word w) { return withoutStaleFlips(w | kWriterInside); }

constexpr Word leaveReaderQueue(Word w) {
    w -= kOneQueuedReader;
    if (queuedReaders(w) == 0) w &= ~(kReadersParked | kReadersStarving);
    return w;
}

inline Word writerLeaves(Word w) {
    const Word queued = queuedReaders(w);
    w &= ~kReadersInside;
    if (has(w, kReadersStarving) && queued != 0)
        return ((w & ~(kQueuedReaders | kReadersParked | kReadersStarving)) ^ kReaderPhase) | queued * kOneReader;
    if (queued != 0 && !readersHeldBack(w)) return w & ~kReadersParked;
    if (writerWantsWaking(w)) w |= kWriterWoken;
    return withoutStaleFlips(w);
}

// ---- The wait table: one slot ----
struct WaitSlot {
    rl::atomic<std::uint32_t> wakeups[kSleeperKinds];
    rl::atomic<std::uint32_t> sleepers[kSleeperKinds];

    // In the test's before(): zero, as the header's table is at load.
    void start() {
        for (auto& word : wakeups) word($) = 0;
        for (auto& count : sleepers) count($) = 0;
    }
};

// The running test's slot (Relacy runs one iteration at a time).
inline WaitSlot* waitTable = nullptr;

// The seq_cst operations and the fence go through the harness, which adds
// the rules of seq_cst fences that Relacy leaves out (relacy_harness.h).
using relacy_check::compareExchangeStrong;
using relacy_check::fetchAdd;
using relacy_check::fetchSub;
using relacy_check::seqCstFence;
inline std::uint32_t lastLook(rl::atomic<std::uint32_t>& word, rl::memory_order order, rl::debug_info_param info) {
    return relacy_check::lastLookAfterFences(word, order, info);
}

inline WaitSlot& slotOf(const void*) { return *waitTable; }

inline int kindIndex(std::uint32_t kind) { return __builtin_ctz(kind); }
inline rl::atomic<std::uint32_t>& sleepWord(WaitSlot& slot, std::uint32_t kind) { return slot.wakeups[kindIndex(kind)]; }
inline rl::atomic<std::uint32_t>& sleeperCount(WaitSlot& slot, std::uint32_t kind) {
    return slot.sleepers[kindIndex(kind)];
}

inline void futexWait(rl::atomic<std::uint32_t>& word, std::uint32_t expected, bool timed) {
    if (relacy_check::futexWait(word, expected, timed) == relacy_check::FutexWaitResult::kWoken) reached(Path::kWoken);
}
inline void futexWakeAll(rl::atomic<std::uint32_t>& word) { relacy_check::futexWake(word, 64); }

class Sleeper : rl::nocopy<> {
public:
    Sleeper(WaitSlot& slot, std::uint32_t kind) : wakeups_(sleepWord(slot, kind)), count_(sleeperCount(slot, kind)) {
        fetchAdd(count_, 1u, rl::memory_order_seq_cst);  // [order:sleeper_count]
        ticket_ = relacy_check::load(wakeups_, rl::memory_order_acquire);  // [order:sleeper_ticket]
    }
    ~Sleeper() { fetchSub(count_, 1u, rl::memory_order_relaxed); }  // [order:sleeper_uncount]

    rl::atomic<std::uint32_t>& word() const { return wakeups_; }
    std::uint32_t ticket() const { return ticket_; }

private:
    rl::atomic<std::uint32_t>& wakeups_;
    rl::atomic<std::uint32_t>& count_;
    std::uint32_t ticket_;
};

inline void wakeAll(WaitSlot& slot, std::uint32_t kind) {
    seqCstFence(rl::memory_order_seq_cst);  // [order:waker_fence]
    if (relacy_check::load(sleeperCount(slot, kind), rl::memory_order_relaxed) == 0) return;  // [order:waker_count]
    rl::atomic<std::uint32_t>& word = sleepWord(slot, kind);
    fetchAdd(word, 1u, rl::memory_order_relaxed);  // [order:waker_ticket]
    futexWakeAll(word);
}

inline void cpuPause() { rl::yield(1, $); }


// ---- Time, as Relacy's choices ----

// A moment in the header (patience, a deadline) is either past or not: the
// model asks Relacy, once per look, and remembers a past one.
class Moment {
public:
    static Moment never() { return Moment(false); }
    static Moment after() { return Moment(true); }
    bool passed() const {
        if (ends_ && !passed_ && rl::rand(2) == 0) passed_ = true;
        return passed_;
    }
    bool ends() const { return ends_; }

private:
    explicit Moment(bool ends) : ends_(ends) {}
    bool ends_;
    mutable bool passed_ = false;
};

struct NoDeadline {
    static constexpr bool passed() { return false; }
    static Moment asSteady() { return Moment::never(); }
};

// A caller's deadline (try_lock_until and its _shared form).
class Deadline {
public:
    bool passed() const { return when_.passed(); }
    Moment asSteady() const { return Moment::after(); }

private:
    Moment when_ = Moment::after();
};

// Sleeps on `word` while it holds `ticket`, until `until` at most.
inline void sleepUntil(rl::atomic<std::uint32_t>& word, std::uint32_t ticket, const Moment& until) {
    futexWait(word, ticket, until.ends());
}

class Restriction {
public:
    bool sitsOut() {
        if (!entitled_ && rl::rand(2) == 0) entitled_ = true;
        return !entitled_;
    }
    void entitle() { entitled_ = true; }
    template <class CallerDeadline>
    static bool sitOut(WaitSlot& slot, const CallerDeadline& deadline) {
        reached(Path::kSatOut);
        const Moment until = Moment::after();
        rl::atomic<std::uint32_t>& word = sleepWord(slot, kSittingOutWriterSleepers);
        sleepUntil(word, word.load(rl::memory_order_relaxed), until);  // [order:sit_out_ticket]
        return !deadline.passed();
    }
    // A reader's sit-out: until the caller's deadline only (see the top).
    template <class CallerDeadline>
    static void sleepAPeriod(rl::atomic<std::uint32_t>& word, std::uint32_t ticket, const CallerDeadline& deadline) {
        reached(Path::kSatOut);
        sleepUntil(word, ticket, deadline.asSteady());
    }

private:
    bool entitled_ = false;
};

template <class CallerDeadline>
class Waiting {
public:
    Waiting(const CallerDeadline& deadline, Moment patience) : deadline_(deadline), patience_(patience) {}

    bool deadlinePassed() const { return deadline_.passed(); }
    bool patienceJustRanOut() {
        if (outOfPatience_ || !patience_.passed()) return false;
        outOfPatience_ = true;
        return true;
    }
    bool spin(Word seen) {
        if (seen != lastSeen_) {
            lastSeen_ = seen;
            stillFor_ = 0;
        }
        if (stillFor_ == kStillSpins || spins_ == kSpinsBeforePark) return false;
        ++stillFor_;
        ++spins_;
        cpuPause();
        return true;
    }
    // Until the patience or the caller's deadline: a sleep with an end unless
    // the patience has run out and the caller has no deadline.
    void sleep(rl::atomic<std::uint32_t>& word, std::uint32_t ticket) {
        Moment until = deadline_.asSteady();
        if (!outOfPatience_ && patience_.ends()) until = patience_;
        sleepUntil(word, ticket, until);
        spins_ = stillFor_ = 0;
    }

private:
    const CallerDeadline& deadline_;
    Moment patience_;
    bool outOfPatience_ = false;
    int spins_ = 0;
    int stillFor_ = 0;
    Word lastSeen_ = 0;
};

class FairSharedMutex : rl::nocopy<> {
public:
    FairSharedMutex() { word_($) = 0; }

    void lock() {
        if (!tryEnterAsWriter()) acquireExclusive(NoDeadline{});
    }
    bool try_lock() { return tryEnterAsWriter(); }
    bool try_lock_until(const Deadline& deadline) { return tryEnterAsWriter() || acquireExclusive(deadline); }
    void unlock() {
        Word seen = kWriterInside;
        if (!word_.compare_exchange_strong(seen, 0, rl::memory_order_release, rl::memory_order_relaxed)) leaveAsWriter(seen);  // [order:writer_release_fast]
    }

    void lock_shared() {
        if (!tryEnterAsReader()) acquireShared(NoDeadline{});
    }
    bool try_lock_shared() { return tryEnterAsReader(); }
    bool try_lock_shared_until(const Deadline& deadline) { return tryEnterAsReader() || acquireShared(deadline); }

    // For a suite's end, when every thread has gone: the word but for the
    // phase, which a hand-over whose readers were the last inside leaves.
    Word countsAndFlags() const { return word_.load(rl::memory_order_relaxed) & ~kReaderPhase; }
    void unlock_shared() {
        WaitSlot& slot = slotOf(this);
        const Word before = word_.fetch_sub(kOneReader, rl::memory_order_release);  // [order:reader_release]
        if ((before & (kReadersInside | kWritersParked)) == (kOneReader | kWritersParked))
            wakeAll(slot, kQueuedWriterSleepers);
    }

private:
    void leaveAsWriter(Word seen) {
        WaitSlot& slot = slotOf(this);
        Word left;
        while (!word_.compare_exchange_weak(seen, left = writerLeaves(seen), rl::memory_order_release, rl::memory_order_relaxed)) {  // [order:writer_release]
        }
        if ((seen & kReaderPhase) != (left & kReaderPhase) && readersInside(left) != 0) reached(Path::kHandedOver);
        wakeReadersIfFreed(slot, seen, left);
        wakeSittersIfFreed(slot, seen, left);
        if (has(left, kWriterWoken) && !has(seen, kWriterWoken)) wakeAll(slot, kQueuedWriterSleepers);
    }

    bool tryEnterAsWriter() {
        Word seen = 0;
        if (word_.compare_exchange_strong(seen, kWriterInside, rl::memory_order_acquire, rl::memory_order_relaxed)) return true;  // [order:writer_enter_fast]
        return writerMayEnter(seen) && enterWhileFree(seen);
    }

    bool enterWhileFree(Word seen) {
        while (writerMayEnter(seen)) {
            if (word_.compare_exchange_weak(seen, enterAsWriter(seen), rl::memory_order_acquire, rl::memory_order_relaxed)) return true;  // [order:writer_enter_try]
        }
        return false;
    }

    bool tryEnterAsReader() {
        Word seen = word_.load(rl::memory_order_relaxed);  // [order:reader_try_look]
        while (readerMayEnter(seen)) {
            if (word_.compare_exchange_weak(seen, seen + kOneReader, rl::memory_order_acquire, rl::memory_order_relaxed)) return true;  // [order:reader_enter_try]
        }
        return false;
    }

    template <class CallerDeadline>
    bool acquireExclusive(const CallerDeadline& deadline) {
        Word seen = word_.load(rl::memory_order_relaxed);  // [order:writer_slow_look]
        Restriction restriction;
        for (;;) {
            if (writerMayEnter(seen)) {
                if (word_.compare_exchange_weak(seen, enterAsWriter(seen), rl::memory_order_acquire, rl::memory_order_relaxed)) return true;  // [order:writer_enter]
                continue;
            }
            if (deadline.passed()) return false;
            if (has(seen, kWritersClosed)) {
                if (writersOutside(seen) == limits.writersOutside) {
                    if (!sleepUntilRoomOutside(seen, deadline)) return false;
                    restriction.entitle();
                    seen = word_.load(rl::memory_order_relaxed);  // [order:writer_room_outside_look]
                    continue;
                }
                if (word_.compare_exchange_weak(seen, seen + kOneWriterOutside, rl::memory_order_relaxed, rl::memory_order_relaxed)) {  // [order:writer_count_outside]
                    reached(Path::kWriterCountedOutside);
                    return waitOutsideWriterQueue(seen & kOutsideGeneration, deadline);
                }
                continue;
            }
            if (queuedWriters(seen) == limits.queuedWriters) {
                seen = waitForRoom();
                continue;
            }
            if ((seen & (kQueuedWriters | kQueuedReaders)) != 0 && restriction.sitsOut()) {
                if (!Restriction::sitOut(slot(), deadline)) return false;
                seen = word_.load(rl::memory_order_relaxed);  // [order:writer_sat_out_look]
                continue;
            }
            const Word queued = (seen + kOneQueuedWriter) | (writerInside(seen) ? 0 : kReadersYield);
            if (word_.compare_exchange_weak(seen, queued, rl::memory_order_relaxed, rl::memory_order_relaxed)) {  // [order:writer_join_queue]
                reached(Path::kWriterQueued);
                return waitInWriterQueue(deadline);
            }
        }
    }

    template <class CallerDeadline>
    bool waitInWriterQueue(const CallerDeadline& deadline) {
        return waitAsQueuedWriter(Waiting<CallerDeadline>(deadline, Moment::after()));
    }

    template <class CallerDeadline>
    bool waitOutsideWriterQueue(Word generation, const CallerDeadline& deadline) {
        Word seen = word_.load(rl::memory_order_relaxed);  // [order:outside_look]
        for (int spins = 0;;) {
            if ((seen & kOutsideGeneration) != generation) {
                reached(Path::kMovedIn);
                return waitInWriterQueue(deadline);
            }
            if (deadline.passed()) {
                if (leaveOutside(generation)) return false;
                seen = word_.load(rl::memory_order_relaxed);  // [order:outside_gave_up_look]
                continue;
            }
            if (spins++ < kSpinsBeforePark) {
                cpuPause();
                seen = word_.load(rl::memory_order_relaxed);  // [order:outside_spin_look]
                continue;
            }
            {
                const Sleeper sleeper(slot(), kClosedOutSleepers);
                seen = lastLook(word_, rl::memory_order_seq_cst);  // [order:outside_last_look]
                if ((seen & kOutsideGeneration) == generation) {
                    reached(Path::kClosedOutSlept);
                    Waiting<CallerDeadline>(deadline, Moment::never()).sleep(sleeper.word(), sleeper.ticket());
                }
            }
            spins = 0;
            seen = word_.load(rl::memory_order_relaxed);  // [order:outside_woken_look]
        }
    }

    template <class CallerDeadline>
    bool sleepUntilRoomOutside(Word seen, const CallerDeadline& deadline) {
        const Word generation = seen & kOutsideGeneration;
        {
            const Sleeper sleeper(slot(), kClosedOutSleepers);
            seen = lastLook(word_, rl::memory_order_seq_cst);  // [order:room_outside_last_look]
            if (writersOutside(seen) == limits.writersOutside && (seen & kOutsideGeneration) == generation) {
                reached(Path::kSleptForRoomOutside);
                Waiting<CallerDeadline>(deadline, Moment::never()).sleep(sleeper.word(), sleeper.ticket());
            }
        }
        return !deadline.passed();
    }

    bool leaveOutside(Word generation) {
        Word seen = word_.load(rl::memory_order_relaxed);  // [order:leave_outside_look]
        while ((seen & kOutsideGeneration) == generation) {
            if (word_.compare_exchange_weak(seen, seen - kOneWriterOutside, rl::memory_order_relaxed, rl::memory_order_relaxed)) {  // [order:leave_outside]
                reached(Path::kLeftOutside);
                return true;
            }
        }
        return false;
    }

    template <class CallerDeadline>
    bool waitAsQueuedWriter(Waiting<CallerDeadline> waiting) {
        Word seen = word_.load(rl::memory_order_relaxed);  // [order:queued_writer_look]
        for (;;) {
            if (nobodyInside(seen)) {
                const Word entered = enterFromWriterQueue(seen);
                if (word_.compare_exchange_weak(seen, entered, rl::memory_order_acquire, rl::memory_order_relaxed)) {  // [order:queued_writer_enter]
                    if (has(seen, kWritersClosed) && !has(entered, kWritersClosed)) openWriterQueue();
                    return true;
                }
                continue;
            }
            if (waiting.spin(seen)) {
                seen = word_.load(rl::memory_order_relaxed);  // [order:queued_writer_spin_look]
                continue;
            }
            if (waiting.deadlinePassed()) {
                giveUpAsQueuedWriter();
                return false;
            }
            if (waiting.patienceJustRanOut()) {
                seen = closeWriterQueue(seen);
                continue;
            }
            Word sleeping = (seen | kWritersParked | kReadersYield) & ~kWriterWoken;
            {
                const Sleeper sleeper(slot(), kQueuedWriterSleepers);
                if (!lastLookBeforeSleep(seen, sleeping)) continue;
                reached(Path::kQueuedWriterSlept);
                waiting.sleep(sleeper.word(), sleeper.ticket());
            }
            seen = word_.load(rl::memory_order_relaxed);  // [order:queued_writer_woken_look]
        }
    }

    void giveUpAsQueuedWriter() {
        reached(Path::kWriterGaveUp);
        Word seen = word_.load(rl::memory_order_relaxed);  // [order:writer_give_up_look]
        Word left;
        do {
            left = withoutStaleFlips(leaveWriterQueue(seen));
            if (readersWantWaking(left)) left &= ~kReadersParked;
            if (writerWantsWaking(left)) left |= kWriterWoken;
        } while (!word_.compare_exchange_weak(seen, left, rl::memory_order_relaxed, rl::memory_order_relaxed));  // [order:writer_give_up]
        if (has(seen, kWritersClosed) && !has(left, kWritersClosed)) openWriterQueue();
        wakeReadersIfFreed(slot(), seen, left);
        wakeSittersIfFreed(slot(), seen, left);
        if (has(left, kWriterWoken)) wakeAll(slot(), kQueuedWriterSleepers);
    }

    void openWriterQueue() { wakeAll(slot(), kClosedOutSleepers); }

    static void wakeReadersIfFreed(WaitSlot& slot, Word before, Word after) {
        if (has(before, kReadersParked) && !has(after, kReadersParked)) wakeAll(slot, kQueuedReaderSleepers);
    }
    static void wakeSittersIfFreed(WaitSlot& slot, Word before, Word after) {
        if (readersSitOutBehind(before) && !readersSitOutBehind(after)) {
            reached(Path::kSittersWoken);
            wakeAll(slot, kSittingOutReaderSleepers);
        }
    }

    void wakeWritersIfWanted() {
        Word seen = word_.load(rl::memory_order_relaxed);  // [order:wake_writers_look]
        while (writerWantsWaking(seen)) {
            if (word_.compare_exchange_weak(seen, seen | kWriterWoken, rl::memory_order_relaxed, rl::memory_order_relaxed)) {  // [order:wake_writers_flag]
                wakeAll(slot(), kQueuedWriterSleepers);
                return;
            }
        }
    }

    bool lastLookBeforeSleep(Word& seen, Word sleeping) {
        if (sleeping != seen)
            return compareExchangeStrong(word_, seen, sleeping, rl::memory_order_acq_rel, rl::memory_order_acquire);  // [order:last_look_swap]
        const Word now = lastLook(word_, rl::memory_order_seq_cst);  // [order:last_look_load]
        if (now == seen) return true;
        seen = now;
        return false;
    }

    WaitSlot& slot() const { return slotOf(this); }

    template <class CallerDeadline>
    bool acquireShared(const CallerDeadline& deadline) {
        Word seen = word_.load(rl::memory_order_relaxed);  // [order:reader_slow_look]
        Restriction restriction;
        for (;;) {
            if (readerMayEnter(seen)) {
                if (word_.compare_exchange_weak(seen, seen + kOneReader, rl::memory_order_acquire, rl::memory_order_relaxed)) return true;  // [order:reader_enter]
                continue;
            }
            if (deadline.passed()) return false;
            if (!readersHeldBack(seen) || queuedReaders(seen) == limits.queuedReaders) {
                seen = waitForRoom();
                continue;
            }
            if (queuedReaders(seen) != 0 && restriction.sitsOut()) {
                if (!sitOutBehindQueuedReaders(deadline)) return false;
                seen = word_.load(rl::memory_order_relaxed);  // [order:reader_sat_out_look]
                continue;
            }
            if (word_.compare_exchange_weak(seen, seen + kOneQueuedReader, rl::memory_order_relaxed, rl::memory_order_relaxed)) {  // [order:reader_join_queue]
                reached(Path::kReaderQueued);
                return waitAsQueuedReader(seen & kReaderPhase, Waiting<CallerDeadline>(deadline, Moment::after()));
            }
        }
    }

    template <class CallerDeadline>
    bool sitOutBehindQueuedReaders(const CallerDeadline& deadline) {
        {
            const Sleeper sleeper(slot(), kSittingOutReaderSleepers);
            const Word seen = lastLook(word_, rl::memory_order_seq_cst);  // [order:sitter_last_look]
            if (readersSitOutBehind(seen)) {
                reached(Path::kReaderSatOutSlept);
                Restriction::sleepAPeriod(sleeper.word(), sleeper.ticket(), deadline);
            }
        }
        return !deadline.passed();
    }

    template <class CallerDeadline>
    bool waitAsQueuedReader(Word phase, Waiting<CallerDeadline> waiting) {
        Word seen = word_.load(rl::memory_order_acquire);  // [order:queued_reader_look]
        for (;;) {
            if ((seen & kReaderPhase) != phase) return true;
            if (!readersHeldBack(seen)) {
                if (readersInside(seen) == limits.readers) {
                    reached(Path::kQueuedReaderAtLimit);
                    if (waiting.deadlinePassed()) return !giveUpAsQueuedReader(phase);
                    seen = waitForRoom();
                    continue;
                }
                if (word_.compare_exchange_weak(seen, leaveReaderQueue(seen) + kOneReader, rl::memory_order_acquire, rl::memory_order_acquire)) {  // [order:queued_reader_enter]
                    reached(Path::kQueuedReaderLetItselfIn);
                    return true;
                }
                continue;
            }
            if (waiting.spin(seen)) {
                seen = word_.load(rl::memory_order_acquire);  // [order:queued_reader_spin_look]
                continue;
            }
            if (waiting.deadlinePassed()) return !giveUpAsQueuedReader(phase);
            if (waiting.patienceJustRanOut()) {
                seen = raiseStarving(seen, phase);
                continue;
            }
            {
                const Sleeper sleeper(slot(), kQueuedReaderSleepers);
                if (!lastLookBeforeSleep(seen, seen | kReadersParked)) continue;
                reached(Path::kQueuedReaderSlept);
                waiting.sleep(sleeper.word(), sleeper.ticket());
            }
            seen = word_.load(rl::memory_order_acquire);  // [order:queued_reader_woken_look]
        }
    }

    bool giveUpAsQueuedReader(Word phase) {
        Word seen = word_.load(rl::memory_order_acquire);  // [order:reader_give_up_look]
        while ((seen & kReaderPhase) == phase) {
            const Word left = withoutStaleFlips(leaveReaderQueue(seen));
            if (word_.compare_exchange_weak(seen, left, rl::memory_order_acquire, rl::memory_order_acquire)) {  // [order:reader_give_up]
                reached(Path::kReaderGaveUp);
                wakeSittersIfFreed(slot(), seen, left);
                wakeWritersIfWanted();
                return true;
            }
        }
        return false;
    }

    Word closeWriterQueue(Word seen) {
        while (!has(seen, kWritersClosed)) {
            if (word_.compare_exchange_weak(seen, seen | kWritersClosed, rl::memory_order_relaxed, rl::memory_order_relaxed)) {  // [order:close_queue]
                reached(Path::kQueueClosed);
                return seen | kWritersClosed;
            }
        }
        return seen;
    }

    Word raiseStarving(Word seen, Word phase) {
        while ((seen & kReaderPhase) == phase && !has(seen, kReadersStarving)) {
            if (word_.compare_exchange_weak(seen, seen | kReadersStarving, rl::memory_order_acquire, rl::memory_order_acquire)) {  // [order:raise_starving]
                reached(Path::kStarving);
                return seen | kReadersStarving;
            }
        }
        return seen;
    }

    Word waitForRoom() {
        reached(Path::kWaitedForRoom);
        rl::yield(1, $);
        return word_.load(rl::memory_order_acquire);  // [order:wait_for_room_look]
    }

    rl::atomic<Word> word_;
};

}  // namespace fair_model
