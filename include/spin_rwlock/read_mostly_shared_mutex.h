// spin_rwlock/read_mostly_shared_mutex.h: a reader-writer lock whose reads scale with the
// cores while nobody writes: a reader-biased layer over FairSharedMutex, after
// Dice and Kogan, "BRAVO: Biased Locking for Reader-Writer Locks" (USENIX ATC
// 2019).
//
// ReadMostlySharedMutex meets the standard's SharedTimedMutex
// (std::shared_lock, std::unique_lock, the timed tries). Its constructor is
// constexpr, it allocates nothing itself (a thread's first fast read
// registers the thread's clean-up, for which glibc allocates one record),
// and it is 128 bytes aligned to 64 (a structure that holds one is padded to
// 64 too), two cache lines: one for the bias word (8), which every reader
// loads and which changes only when the bias turns, and one for the
// FairSharedMutex (4) and the re-biasing policy's fields (2 + 2 + 8), which
// slow readers and writers write. Process-private, as FairSharedMutex, and
// written once over a platform as it is: ReadMostlySharedMutex is
// BasicReadMostlySharedMutex over FairSharedMutex, whose platform keeps the
// table and the per-thread state (platform.h). The arguments and figures
// behind this note: docs/read-mostly-shared-mutex.md.
//
// The table of visible readers, one per process (as FairSharedMutex's wait
// table is, for every way a library is loaded: docs/in-a-process.md): 1,024
// lines of 64 bytes, one line per thread that has read through the fast
// path, each of 8 entries (16 where an address is 4 bytes). A thread's entry
// for a lock is chosen by a hash of the lock's address; it holds the lock's
// address while the thread holds that lock through the fast path, else 0. A
// thread claims a line on its first read and returns it when it exits;
// threads beyond 1,024 at once, and a second read of a lock with the same
// entry, take FairSharedMutex's read side (a thread given no line asks
// again, on such a read, once a line has been returned since it last asked).
//
// The bias word:
//   > 0        on, since that time (the lock's clock, in nanoseconds; 1 at
//              the start)
//   0          off; once the writer inside has scanned, no fast reader is in
//   kHeldBack  off, set by a writer waiting for the write side: fast readers
//              may still be inside, so the next writer inside scans
//
// Reading. While the bias is on, a reader stores the lock's address in its
// entry, loads the bias again, and if it is still on is inside without
// having written the lock. Otherwise it clears the entry and takes
// FairSharedMutex's read side (the slow path). Leaving, a reader whose entry
// holds the lock clears it, touching only the table (the lock may be
// destroyed the moment the entry is clear); any other reader releases
// FairSharedMutex's read side.
//
// Writing. A writer takes FairSharedMutex's write side, and if the bias word
// is not 0 turns it to 0 and waits until no claimed line's entry holds the
// lock (a revocation: one entry per line up to the highest ever claimed). A
// writer that has to wait for the write side first turns a bias that is on
// to kHeldBack, so that new readers queue in FairSharedMutex behind it
// instead of keeping every core busy. Nobody wakes a revoking writer: it
// spins with the pause instruction, then yields, then naps, each nap twice
// the last up to 1 ms, so it sees the last reader leave within 1 ms of it
// leaving (as in FairSharedMutex, no call is a cancellation point). It waits
// only for the fast readers already inside, as any writer waits for the
// readers inside; writers are as fair to each other and to slow readers as
// FairSharedMutex is.
//
// Re-biasing. The bias comes back, only from off, on a slow-path read (one
// in kClockEvery, 8, reads the clock), once the time set by the last
// revocation has passed: kMultiplier (4) times what the revocation cost, or
// kCostlyMultiplier (64) times if it took 10 us or more, plus a back-off
// that doubles from 1 ms up to 1 s after a costly revocation or two short
// biases in a row and halves after a long one; 1 s at most in all
// (kLongestInhibitionNanos). So a write-heavy load keeps the bias off and
// costs what FairSharedMutex costs plus a load of the bias word per
// operation.
//
// Memory order. Two store-then-load pairs make the exclusion: a reader
// stores its entry, then loads the bias [reader_publish, reader_recheck_bias];
// a writer stores 0 to the bias, then loads the entries [writer_clear_bias,
// writer_scan_slot]. All four are sequentially consistent, so they lie in one
// total order: if the reader's load saw the bias on, it came before the
// writer's store, so the reader's store came before the writer's load and the
// writer sees the entry and waits. Anything weaker lets each side's load pass
// its own store, and both are inside. Each other order says why at its
// access. Each access of the protocol is tagged [order:NAME], by which the
// check under the C++ memory model (model/relacy/, which runs this header)
// plants each order made weaker; the look for a second copy of the table
// (useTheProcessTable) is not part of the protocol, and the check does not
// run it.
//
// Timed writers. One that gives up waiting for the write side puts back the
// bias it held back, unless a writer inside has revoked it since; one that
// gives up waiting for fast readers puts back the bias it found, and
// releases the write side. Either leaves the lock as it was, with one trace
// two timed writers can leave: one that found the bias held back by the
// other, which has given up since, puts back kHeldBack, and the bias stays
// off until the next writer inside revokes it (reads meanwhile take the
// slow path; the model shows the trace).
//
// Upgrade (Boost's UpgradeLockable, as FairSharedMutex). The upgrade hold is
// FairSharedMutex's, so fast readers enter beside it as before; the
// conversion to the write side takes FairSharedMutex's conversion, holding
// fast readers back while it waits, then revokes the bias as lock() does
// (a timed one that finds a fast reader past its deadline puts the bias back
// and steps down to the upgrade hold). The tries from a fast read take the
// inner hold first, then clear the entry; a read kept by a downgrade, or by
// a failed try to the write side, is a slow-path read.
//
// Contract for callers (the lock checks none of it), as FairSharedMutex's,
// and also: a read is released by the thread that took it (a fast-path read
// is found in the releasing thread's line). A read may be released after the
// thread's own clean-up (by a thread_local destroyed later, or by a global's
// destructor at exit): the line is kept while it is held, and its release
// returns it. A thread that exits holding a fast-path read for good keeps
// the lock read for ever, as for any read never released. What fork leaves
// the child: as with FairSharedMutex (docs/in-a-process.md).
//
// Where it loses (docs/read-mostly-shared-mutex.md): a write with the bias
// on scans the table; the table takes 65 KB whether one lock or none is
// used; after a revocation the bias stays off for up to 1 s, and reads then
// cost what FairSharedMutex's do.
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <type_traits>
#include <utility>

#include <spin_rwlock/fair_shared_mutex.h>
#include <spin_rwlock/platform.h>
#include <spin_rwlock/thread_sanitizer.h>
#include <spin_rwlock/waiting.h>
#if defined(__linux__)
#include <spin_rwlock/linux_futex_platform.h>
#include <spin_rwlock/linux_process_wide.h>
#elif defined(_WIN32)
#include <spin_rwlock/windows_platform.h>
#include <spin_rwlock/windows_process_wide.h>
#endif
#include <spin_rwlock/portable_platform.h>

// Test hooks, empty unless a test defines them: in unlock_shared right
// after a fast-path reader has cleared its entry, where the lock may already
// be gone; and where a slow reader that found the bias off, its inhibition
// over, is about to turn it back on. Each, the eager bias (below) and the
// fair lock's configuration add a part to the name of the inline namespace
// (platform.h).
#ifndef SPIN_RWLOCK_READ_MOSTLY_AFTER_FAST_RELEASE
#define SPIN_RWLOCK_READ_MOSTLY_AFTER_FAST_RELEASE() ((void)0)
#define SPIN_RWLOCK_PART_AFTER_FAST_RELEASE
#else
#define SPIN_RWLOCK_PART_AFTER_FAST_RELEASE _after_fast_release_hook
#endif
#ifndef SPIN_RWLOCK_READ_MOSTLY_BEFORE_BIAS_RESTORE
#define SPIN_RWLOCK_READ_MOSTLY_BEFORE_BIAS_RESTORE() ((void)0)
#define SPIN_RWLOCK_PART_BEFORE_BIAS_RESTORE
#else
#define SPIN_RWLOCK_PART_BEFORE_BIAS_RESTORE _before_bias_restore_hook
#endif
#ifdef SPIN_RWLOCK_READ_MOSTLY_EAGER_BIAS
#define SPIN_RWLOCK_PART_EAGER_BIAS _eager_bias
#else
#define SPIN_RWLOCK_PART_EAGER_BIAS
#endif
#define SPIN_RWLOCK_READ_MOSTLY_PARTS                                                                          \
    SPIN_RWLOCK_JOIN(SPIN_RWLOCK_JOIN(SPIN_RWLOCK_PART_AFTER_FAST_RELEASE, SPIN_RWLOCK_PART_BEFORE_BIAS_RESTORE), \
                     SPIN_RWLOCK_PART_EAGER_BIAS)
#define SPIN_RWLOCK_READ_MOSTLY_NAMESPACE \
    SPIN_RWLOCK_JOIN(SPIN_RWLOCK_JOIN(read_mostly_protocol_v1, SPIN_RWLOCK_READ_MOSTLY_PARTS), SPIN_RWLOCK_FAIR_PARTS)

namespace spin_rwlock {
class ReadMostlySharedMutexTestAccess;

// A version of the protocol that changes the table or what its entries mean
// gets a new inline namespace, so two of them in one program fail to link,
// as do two settings of the configuration (above); the lock's names also
// hold the fair lock's, so a new protocol of that one changes them too. The
// public names are brought out into spin_rwlock at the end.
inline namespace SPIN_RWLOCK_READ_MOSTLY_NAMESPACE {
namespace read_mostly_detail {

using Address = std::uintptr_t;
using Nanos = std::int64_t;

inline constexpr std::size_t kCacheLine = 64;
inline constexpr Address kNoReader = 0;
inline constexpr Address kNeverFree = 1;  // not a lock's address: the entries of noLine

// A thread's line of the table: kEntriesPerLine entries, each 0 or the
// address of a lock the thread holds through the fast path.
template <class Platform>
struct alignas(kCacheLine) BasicThreadLine {
    static constexpr std::size_t kEntriesPerLine = Platform::kEntriesPerLine;
    static_assert((kEntriesPerLine & (kEntriesPerLine - 1)) == 0, "the entry is the hash's top bits");
    typename Platform::template Atomic<Address> entries[kEntriesPerLine];

    // The entry of a lock within a line: the top bits of a Fibonacci hash.
    static std::size_t entryOf(Address lock) {
        constexpr int kEntryBits = __builtin_ctzll(kEntriesPerLine);
        static_assert(std::size_t{1} << kEntryBits == kEntriesPerLine);
        if constexpr (kEntryBits == 0) {
            return 0;
        } else {
            const std::uint64_t wide = lock;
            // Assigned, not cast: where size_t is unsigned long long a cast would be useless.
            const std::size_t entry = (wide * 0x9E3779B97F4A7C15ull) >> (64 - kEntryBits);
            return entry;
        }
    }
};

// The table, one per process (a writer scanning one copy would miss the
// readers published in another). It starts with its in-use word, as every
// process-wide table does (linux_process_wide.h).
template <class Platform>
struct BasicVisibleReaders {
    static constexpr std::uint32_t kLines = Platform::kReaderLines;
    alignas(kCacheLine) typename Platform::template Atomic<std::uint32_t> inUse;
    BasicThreadLine<Platform> lines[kLines];
    typename Platform::template Atomic<bool> claimed[kLines];
    typename Platform::template Atomic<std::uint32_t> linesInUse;     // lines ever claimed: what a writer scans
    typename Platform::template Atomic<std::uint32_t> linesReturned;  // returns so far: a thread without a line asks again
};

// The thread's own state, one per thread in the process (all of it zero at
// the thread's start).
template <class Platform>
struct BasicThreadState {
    BasicThreadLine<Platform>* line;      // null until the first read; noLine without one, or after the clean-up
    BasicThreadLine<Platform>* keptLine;  // kept at the clean-up for fast reads still held; their last release returns it
    std::uint32_t linesReturnedSeen;      // given noLine: the table's returns then
    bool cleanedUp;                       // the clean-up has run (the thread is exiting)
};

// The process-wide objects and this thread's: the platform's, except on
// Linux, whose are this protocol's (below).
template <class Platform>
struct ProcessWide {
    static auto& visibleReaders() noexcept { return Platform::visibleReaders(); }
    // The line of a thread that has none: every entry taken (kNeverFree), so
    // every read takes the slow path.
    static auto& noLine() noexcept { return Platform::noLine(); }
    static auto& threadState() noexcept { return Platform::threadState(); }
    // Slow-path reads since this thread last looked at the clock.
    static auto& slowReads() noexcept { return Platform::slowReads(); }
    // Registers the thread's clean-up at its exit (ReaderTable::cleanUp).
    static void armCleanUp() noexcept { Platform::armCleanUp(); }
    // Before the code first publishes in the table, scans it, or releases a
    // read for a thread that has no line in it: a platform whose process
    // cannot hold two copies makes sure of nothing.
    static void useTheProcessTable() noexcept {}
};

// The table of visible readers as the lock uses it: a thread's line, claimed
// on its first read and returned at its exit.
template <class Platform>
struct ReaderTable {
    using Process = ProcessWide<Platform>;
    using ThreadLine = BasicThreadLine<Platform>;
    using ThreadState = BasicThreadState<Platform>;
    static constexpr std::uint32_t kLines = BasicVisibleReaders<Platform>::kLines;

    static auto& visibleReaders() noexcept { return Process::visibleReaders(); }
    static ThreadLine& noLine() noexcept { return Process::noLine(); }
    static ThreadState& threadState() noexcept { return Process::threadState(); }
    static void useTheProcessTable() noexcept { Process::useTheProcessTable(); }

    static std::uint32_t lineIndex(const ThreadLine* line) {
        return static_cast<std::uint32_t>(line - visibleReaders().lines);
    }

    // Only the thread itself stores to its line, so it reads its own last store.
    static bool holdsAFastRead(const ThreadLine& line) {
        // Relaxed: only this thread stores to its line.
        for (const auto& entry : line.entries)
            if (entry.load(std::memory_order_relaxed) != kNoReader) return true;  // [order:exit_own_slot]
        return false;
    }

    static void returnLine(const ThreadLine* line) {
        visibleReaders().claimed[lineIndex(line)].store(false, std::memory_order_seq_cst);  // [order:line_return]
        // Release: a thread that sees the count finds the line free.
        visibleReaders().linesReturned.fetch_add(1, std::memory_order_release);  // [order:lines_returned_count]
    }

    // The thread's clean-up when it exits, registered by the code of the
    // object that claimed the thread's line (the first to run does it). Reads
    // begun after it take the slow path; a fast-path read still held keeps
    // the line, which the release of the last such read returns (a
    // thread_local destroyed later, or a global's destructor at exit, may
    // release it).
    static void cleanUp() noexcept {
        ThreadState& state = threadState();
        if (state.cleanedUp) return;
        state.cleanedUp = true;
        ThreadLine* line = state.line;
        state.line = &noLine();
        if (line == &noLine() || line == nullptr) return;
        if (holdsAFastRead(*line))
            state.keptLine = line;
        else
            returnLine(line);
    }

    static void raiseLinesInUse(std::uint32_t atLeast) {
        auto& linesInUse = visibleReaders().linesInUse;
        std::uint32_t seen = linesInUse.load(std::memory_order_seq_cst);  // [order:extent_load]
        while (seen < atLeast && !linesInUse.compare_exchange_weak(seen, atLeast, std::memory_order_seq_cst)) {  // [order:extent_raise]
        }
    }

    // Claims the first free line, or gives the thread noLine if all are
    // taken. The line counts in linesInUse before the thread publishes in it.
    [[gnu::noinline]] static ThreadLine* registerThread() noexcept {
        useTheProcessTable();
        ThreadState& state = threadState();
        ThreadLine* line = &noLine();
        // Acquire: a return released the count after it freed its line, so
        // the probes below find that line free.
        state.linesReturnedSeen = visibleReaders().linesReturned.load(std::memory_order_acquire);  // [order:lines_returned_look]
        for (std::uint32_t i = 0; i < kLines; ++i) {
            bool free = false;
            if (visibleReaders().claimed[i].load(std::memory_order_seq_cst)) continue;  // [order:line_probe]
            if (visibleReaders().claimed[i].compare_exchange_strong(free, true, std::memory_order_seq_cst)) {  // [order:line_claim]
                raiseLinesInUse(i + 1);
                line = &visibleReaders().lines[i];
                Process::armCleanUp();  // registers this object's clean-up for the thread
                break;
            }
        }
        state.line = line;
        return line;
    }

    static ThreadLine& threadLine() noexcept {
        ThreadLine* line = threadState().line;
        return line != nullptr ? *line : *registerThread();
    }

    // A thread given noLine asks again, on a read that found the entry taken,
    // once a line has been returned since it last asked (not after its
    // clean-up).
    [[gnu::noinline]] static bool askedForALineAgain() noexcept {
        const ThreadState& state = threadState();
        if (state.line != &noLine() || state.cleanedUp) return false;
        // Relaxed: a peek; the claim loads the count again, with an acquire.
        if (visibleReaders().linesReturned.load(std::memory_order_relaxed) == state.linesReturnedSeen) return false;  // [order:lines_returned_peek]
        return registerThread() != &noLine();
    }
};

// The process-wide objects of the platform the public names use; each
// block's thread_local with a destructor would otherwise be built in every
// thread beside the other's.
#if defined(__linux__) && !defined(SPIN_RWLOCK_PORTABLE_PLATFORM)
// The table, the line of a thread without one, and the per-thread state, one
// of each per process (linux_process_wide.h says how).
using ThreadLine = BasicThreadLine<LinuxFutexPlatform>;
using VisibleReaders = BasicVisibleReaders<LinuxFutexPlatform>;
using ThreadState = BasicThreadState<LinuxFutexPlatform>;
inline constexpr std::uint32_t kLines = VisibleReaders::kLines;
inline constexpr std::size_t kEntriesPerLine = ThreadLine::kEntriesPerLine;  // 8, or 16
static_assert(std::atomic<Address>::is_always_lock_free);
static_assert(sizeof(ThreadLine) == kCacheLine);
inline std::size_t entryOf(Address lock) { return ThreadLine::entryOf(lock); }

extern VisibleReaders theVisibleReaders __asm__("spin_rwlock_read_mostly_protocol_v1_visible_readers")
    SPIN_RWLOCK_PROCESS_WIDE;
SPIN_RWLOCK_DEFINE_PROCESS_WIDE_TABLE("spin_rwlock_read_mostly_protocol_v1_visible_readers", 0x0201, 64, 66688);
inline constexpr std::uint32_t kVisibleReadersNote = 0x0201;
static_assert(sizeof(VisibleReaders) == 66688 && alignof(VisibleReaders) == 64 && kVisibleReadersNote == 0x0201,
              "as its definition above says");

extern ThreadLine theNoLine __asm__("spin_rwlock_read_mostly_protocol_v1_no_line") SPIN_RWLOCK_PROCESS_WIDE;
SPIN_RWLOCK_DEFINE_PROCESS_WIDE("spin_rwlock_read_mostly_protocol_v1_no_line", ".data", "aw", "progbits", 64, 64,
                                ".fill 64 / " SPIN_RWLOCK_ASM_TEXT(__SIZEOF_POINTER__) ", " SPIN_RWLOCK_ASM_TEXT(
                                    __SIZEOF_POINTER__) ", 1");
static_assert(kNeverFree == 1 && sizeof(ThreadLine) == 64 && sizeof(Address) == __SIZEOF_POINTER__,
              "noLine's definition above: every entry kNeverFree");

extern __thread ThreadState theThreadState __asm__("spin_rwlock_read_mostly_protocol_v1_thread_state")
    SPIN_RWLOCK_PROCESS_WIDE_TLS;
// Two pointers, then 8 bytes.
#define SPIN_RWLOCK_READ_MOSTLY_THREAD_STATE_SIZE 2 * __SIZEOF_POINTER__ + 8
SPIN_RWLOCK_DEFINE_PROCESS_WIDE("spin_rwlock_read_mostly_protocol_v1_thread_state", ".tbss", "awT", "nobits",
                                __SIZEOF_POINTER__, SPIN_RWLOCK_READ_MOSTLY_THREAD_STATE_SIZE,
                                ".zero " SPIN_RWLOCK_ASM_TEXT(SPIN_RWLOCK_READ_MOSTLY_THREAD_STATE_SIZE));
static_assert(sizeof(ThreadState) == SPIN_RWLOCK_READ_MOSTLY_THREAD_STATE_SIZE &&
                  alignof(ThreadState) == __SIZEOF_POINTER__,
              "as its definition above says");

inline VisibleReaders& visibleReaders() noexcept { return theVisibleReaders; }
inline ThreadLine& noLine() noexcept { return theNoLine; }
inline ThreadState& threadState() noexcept { return theThreadState; }

// Slow-path reads since this thread last looked at the clock (the code of
// each object counts its own).
SPIN_RWLOCK_PER_OBJECT inline thread_local std::uint32_t slowReads = 0;

// Whether this object (the executable or a library) has made sure that its
// copy of the table is the only one in use (see useTheProcessTable).
SPIN_RWLOCK_PER_OBJECT inline std::atomic<bool> oneTableHere{false};

[[gnu::noinline, gnu::cold]] inline void checkOneTable() noexcept {
    if (process_wide::anotherCopyInUse(kVisibleReadersNote, visibleReaders().inUse)) {
        static constexpr char kMessage[] =
            "spin_rwlock: two copies of ReadMostlySharedMutex's table of readers are in use in this process: a "
            "writer of one would not see the readers of the other. The executable's own copy is its own unless it "
            "exports it: link it with -rdynamic or -Wl,--export-dynamic-symbol='spin_rwlock_*'\n";
        process_wide::secondCopyInUse(kMessage, sizeof kMessage - 1);
    }
    oneTableHere.store(true, std::memory_order_relaxed);
}

// Before this object's code first publishes in the table, scans it, or
// releases a read for a thread that has no line in it (which another copy's
// code may have taken): one table per process, or the process ends saying
// why. The executable's copy is one with the libraries' only when it
// is exported; it cannot be reached otherwise, since the per-thread state
// that goes with it is the executable's own too.
inline void useTheProcessTable() noexcept {
    if (!oneTableHere.load(std::memory_order_relaxed)) checkOneTable();
}

template <>
struct ProcessWide<LinuxFutexPlatform> {
    static VisibleReaders& visibleReaders() noexcept { return read_mostly_detail::visibleReaders(); }
    static ThreadLine& noLine() noexcept { return read_mostly_detail::noLine(); }
    static ThreadState& threadState() noexcept { return read_mostly_detail::threadState(); }
    static std::uint32_t& slowReads() noexcept { return read_mostly_detail::slowReads; }
    static void armCleanUp() noexcept;
    static void useTheProcessTable() noexcept { read_mostly_detail::useTheProcessTable(); }
};

// The thread's clean-up, run by the C library when the thread exits: a
// thread_local with a destructor, of the object whose code claimed the line.
struct LineReturn {
    bool armed = false;
    ~LineReturn() { ReaderTable<LinuxFutexPlatform>::cleanUp(); }
};
SPIN_RWLOCK_PER_OBJECT inline thread_local LineReturn lineReturn;

inline void ProcessWide<LinuxFutexPlatform>::armCleanUp() noexcept { lineReturn.armed = true; }
#elif defined(_WIN32) && !defined(SPIN_RWLOCK_PORTABLE_PLATFORM)
// One per process (windows_process_wide.h): the table, the line of a thread
// that has none, the state of every thread after its clean-up (never
// written again), the thread-local slot (TlsAlloc) that holds each thread's
// own state, and the slot whose callback cleans up after a thread.
struct WindowsReaders {
    BasicVisibleReaders<WindowsPlatform> visibleReaders;
    BasicThreadLine<WindowsPlatform> noLine;
    BasicThreadState<WindowsPlatform> cleanedUp;
    unsigned long stateSlot;
    unsigned long exitSlot;

    static void prepare(WindowsReaders& readers) noexcept;
    static void discard(WindowsReaders& readers) noexcept {
        windows_thread_state::freeSlot(readers.stateSlot);
        windows_thread_state::freeExitSlot(readers.exitSlot);
    }
};
inline std::atomic<WindowsReaders*> windowsReadersHere{nullptr};
inline WindowsReaders& windowsReaders() noexcept {
    return windows_process_wide::objects(windowsReadersHere, "read_mostly_protocol_v1_visible_readers",
                                         WindowsReaders::prepare, WindowsReaders::discard);
}

// Slow-path reads since this thread last looked at the clock (each module
// counts its own).
inline thread_local std::uint32_t windowsSlowReads = 0;

// A thread's state: allocated from the process's heap at its first read
// (zeroed), named by the thread's slot; the thread's exit then calls
// cleanUpAtExit.
[[gnu::noinline, gnu::cold]] inline BasicThreadState<WindowsPlatform>& newWindowsThreadState() noexcept {
    using State = BasicThreadState<WindowsPlatform>;
    WindowsReaders& readers = windowsReaders();
    void* memory = windows_thread_state::allocate(sizeof(State));
    if (memory == nullptr) return readers.cleanedUp;  // no memory: every read takes the slow path
    State* state = new (memory) State{};
    windows_thread_state::set(readers.stateSlot, state);
    windows_thread_state::callAtExit(readers.exitSlot, state);
    return *state;
}

template <>
struct ProcessWide<WindowsPlatform> {
    static auto& visibleReaders() noexcept { return windowsReaders().visibleReaders; }
    static auto& noLine() noexcept { return windowsReaders().noLine; }
    static BasicThreadState<WindowsPlatform>& threadState() noexcept {
        void* state = windows_thread_state::get(windowsReaders().stateSlot);
        return state != nullptr ? *static_cast<BasicThreadState<WindowsPlatform>*>(state) : newWindowsThreadState();
    }
    static std::uint32_t& slowReads() noexcept { return windowsSlowReads; }
    // Armed with the state (newWindowsThreadState).
    static void armCleanUp() noexcept {}
    static void useTheProcessTable() noexcept {}
};

// The thread's clean-up when it exits; then its state goes back to the heap
// and its slot names cleanedUp, unless a fast read still keeps its line (the
// state is then kept).
inline void __stdcall cleanUpAtExit(void* state) {
    ReaderTable<WindowsPlatform>::cleanUp();
    WindowsReaders& readers = windowsReaders();
    if (static_cast<BasicThreadState<WindowsPlatform>*>(state)->keptLine != nullptr) return;
    windows_thread_state::set(readers.stateSlot, &readers.cleanedUp);
    windows_thread_state::release(state);
}

inline void WindowsReaders::prepare(WindowsReaders& readers) noexcept {
    // Relaxed: published with a release (windows_process_wide.h).
    for (auto& entry : readers.noLine.entries) entry.store(kNeverFree, std::memory_order_relaxed);
    readers.cleanedUp = {&readers.noLine, nullptr, 0, true};
    readers.stateSlot = windows_thread_state::allocateSlot();
    readers.exitSlot = windows_thread_state::allocateExitSlot(cleanUpAtExit);
}
#elif !defined(_WIN32)
// The standard library's platform, where there is no other or where it is
// asked for: inline variables, one per program as any inline variable is;
// the thread's clean-up is a thread_local's destructor, as on Linux. (Not on
// Windows, whose own platform says why such a thread_local does not serve
// there.)
inline BasicVisibleReaders<PortablePlatform> portableVisibleReaders{};
inline thread_local BasicThreadState<PortablePlatform> portableThreadState{};
inline thread_local std::uint32_t portableSlowReads = 0;

template <std::size_t... Entry>
constexpr BasicThreadLine<PortablePlatform> lineNeverFree(std::index_sequence<Entry...>) {
    return {{((void)Entry, kNeverFree)...}};
}
inline BasicThreadLine<PortablePlatform> portableNoLine =
    lineNeverFree(std::make_index_sequence<PortablePlatform::kEntriesPerLine>());

struct PortableLineReturn {
    bool armed = false;
    ~PortableLineReturn() {
        if (armed) ReaderTable<PortablePlatform>::cleanUp();
    }
};
inline thread_local PortableLineReturn portableLineReturn;

template <>
struct ProcessWide<PortablePlatform> {
    static auto& visibleReaders() noexcept { return portableVisibleReaders; }
    static auto& noLine() noexcept { return portableNoLine; }
    static auto& threadState() noexcept { return portableThreadState; }
    static std::uint32_t& slowReads() noexcept { return portableSlowReads; }
    static void armCleanUp() noexcept { portableLineReturn.armed = true; }
    static void useTheProcessTable() noexcept {}
};
#endif

// How a revoking writer waits for a fast reader to leave: nobody wakes it,
// so it spins (the reader is probably about to leave), then yields (the
// reader may need this core), then sleeps, at most kLongestNapNanos (1 ms
// on Linux) at a time.
template <class Platform>
class ReaderWait {
public:
    void pause() {
        if (round_ < kSpins) {
            Platform::pause();
        } else if (round_ < kSpins + kYields) {
            Platform::yield();
        } else {
            Platform::nap(std::chrono::nanoseconds(sleepNanos_));
            sleepNanos_ = std::min<Nanos>(2 * sleepNanos_, kLongestSleepNanos);
        }
        ++round_;
    }

private:
    static constexpr int kSpins = Platform::kScanSpins;
    static constexpr int kYields = Platform::kScanYields;
    static constexpr Nanos kLongestSleepNanos = Platform::kLongestNapNanos;
    int round_ = 0;
    Nanos sleepNanos_ = Platform::kFirstNapNanos;
};

// Deadlines for the scan: never, now, or a caller's time point.
using waiting::AlreadyPassed;
using waiting::Forever;
using waiting::Until;

// The bias word: > 0, on since that time (the lock's clock, in nanoseconds);
// 0, off, and no fast reader inside once the writer inside has scanned;
// kHeldBack, off, set by a writer waiting for the write side: fast readers
// may still be inside, and the next writer inside scans.
inline constexpr Nanos kHeldBack = -1;

// A bias a waiting writer held back: what it was, and when.
struct HeldBias {
    Nanos bias = 0;
    Nanos at = 0;
};

// The re-biasing policy (see the design note).
inline constexpr Nanos kMultiplier = 4;
// A revocation that waited this long found readers descheduled inside (more
// threads than cores): the bias stays off far longer, since the next
// revocation will most likely wait as long.
inline constexpr Nanos kCostlyRevocationNanos = 10'000;
inline constexpr Nanos kCostlyMultiplier = 64;
// A bias that lasted less than this many times its revocation's cost was
// short; two short ones in a row, or one costly one, double the back-off.
inline constexpr Nanos kShortBiasFactor = 2;
inline constexpr int kShortBiasesToBackOff = 2;
inline constexpr std::uint16_t kFirstBackOffMillis = 1;
inline constexpr std::uint16_t kLongestBackOffMillis = 1'000;
// However long a revocation waited (a read held for minutes, say), the bias
// may come back this long after it at most: the next revocation then waits
// as long once more, once a second at most.
inline constexpr Nanos kLongestInhibitionNanos = 1'000'000'000;
#ifdef SPIN_RWLOCK_READ_MOSTLY_EAGER_BIAS
// Tests: the bias comes back on the next slow-path read, so that a stress
// revokes it as often as it can.
inline constexpr std::uint32_t kClockEvery = 1;
inline constexpr bool kEagerBias = true;
#else
inline constexpr std::uint32_t kClockEvery = 8;
inline constexpr bool kEagerBias = false;
#endif

// The lock, written once over the lock it biases (a BasicFairSharedMutex),
// whose platform and clock it uses.
template <class InnerLock>
class SPIN_RWLOCK_CAPABILITY("mutex") alignas(kCacheLine) BasicReadMostlySharedMutex {
public:
    using Inner = InnerLock;
    using Platform = typename Inner::Platform;
    using Clock = typename Inner::Clock;

    constexpr BasicReadMostlySharedMutex() noexcept = default;
    BasicReadMostlySharedMutex(const BasicReadMostlySharedMutex&) = delete;
    BasicReadMostlySharedMutex& operator=(const BasicReadMostlySharedMutex&) = delete;
#if SPIN_RWLOCK_TSAN_ANNOTATIONS
    ~BasicReadMostlySharedMutex() { thread_sanitizer::destroyed(this); }
#endif

    // Returns once the caller holds the write side alone: no fast reader
    // inside, the bias off.
    void lock() noexcept SPIN_RWLOCK_ACQUIRE() {
        const Acquisition acquisition(this, Side::write, Attempt::waits);
        HeldBias heldBack;
        const Nanos before = bias_.load(std::memory_order_seq_cst);  // [order:writer_wait_check_bias]
        // With the bias off, straight to the write side: a failed try costs
        // a transfer of the contended line.
        if (before <= 0 || !inner_.try_lock()) {
            heldBack = holdBackFastReaders(before);
            inner_.lock();
        }
        const Nanos seen = bias_.load(std::memory_order_seq_cst);  // [order:writer_check_bias]
        if (seen != 0) revoke(seen, heldBack, Forever{});
    }
    // Never waits: fails if the write side is taken or a fast reader is
    // inside, leaving the bias as it was.
    [[nodiscard]] bool try_lock() noexcept SPIN_RWLOCK_TRY_ACQUIRE(true) {
        Acquisition acquisition(this, Side::write, Attempt::tries);
        return acquisition.entered(inner_.try_lock() && revokedOrLeft(HeldBias{}, AlreadyPassed{}));
    }
    template <class Rep, class Period>
    [[nodiscard]] bool try_lock_for(const std::chrono::duration<Rep, Period>& timeout)
        SPIN_RWLOCK_TRY_ACQUIRE(true) {
        return try_lock_until(waiting::deadlineAfter<Clock>(timeout));
    }
    // Waits until `deadline` at most, for the write side and then for the
    // fast readers; on false the bias is as before the call.
    template <class UserClock, class Duration>
    [[nodiscard]] bool try_lock_until(const std::chrono::time_point<UserClock, Duration>& deadline)
        SPIN_RWLOCK_TRY_ACQUIRE(true) SPIN_RWLOCK_THREAD_ANNOTATION(no_thread_safety_analysis) {
        Acquisition acquisition(this, Side::write, Attempt::tries);
        const Until<UserClock, Duration> until{deadline};
        const Nanos before = bias_.load(std::memory_order_seq_cst);  // [order:writer_timed_check_bias]
        if (before > 0 && inner_.try_lock()) return acquisition.entered(revokedOrLeft(HeldBias{}, until));
        const HeldBias heldBack = holdBackFastReaders(before);
        if (inner_.try_lock_until(deadline)) return acquisition.entered(revokedOrLeft(heldBack, until));
        giveBackFastReaders(heldBack);
        return acquisition.entered(false);
    }
    // The bias stays off: it comes back on a later slow-path read.
    void unlock() noexcept SPIN_RWLOCK_RELEASE() {
        const Release release(this, Side::write);
        checkRevoked();
        inner_.unlock();
    }

    // Returns once the caller holds the read side.
    void lock_shared() noexcept SPIN_RWLOCK_ACQUIRE_SHARED() {
        const Acquisition acquisition(this, Side::read, Attempt::waits);
        if (!tryFastRead()) {
            inner_.lock_shared();
            mayRestoreBias();
        }
    }
    [[nodiscard]] bool try_lock_shared() noexcept SPIN_RWLOCK_TRY_ACQUIRE_SHARED(true) {
        Acquisition acquisition(this, Side::read, Attempt::tries);
        return acquisition.entered(tryFastRead() || slowReadEntered(inner_.try_lock_shared()));
    }
    template <class Rep, class Period>
    [[nodiscard]] bool try_lock_shared_for(const std::chrono::duration<Rep, Period>& timeout)
        SPIN_RWLOCK_TRY_ACQUIRE_SHARED(true) {
        return try_lock_shared_until(waiting::deadlineAfter<Clock>(timeout));
    }
    template <class UserClock, class Duration>
    [[nodiscard]] bool try_lock_shared_until(const std::chrono::time_point<UserClock, Duration>& deadline)
        SPIN_RWLOCK_TRY_ACQUIRE_SHARED(true) {
        Acquisition acquisition(this, Side::read, Attempt::tries);
        return acquisition.entered(tryFastRead() || slowReadEntered(inner_.try_lock_shared_until(deadline)));
    }
    // A fast-path read touches only the thread's own line: once the entry is
    // clear, a writer may enter and destroy the lock.
    void unlock_shared() noexcept SPIN_RWLOCK_RELEASE_SHARED() {
        const Release release(this, Side::read);
        ThreadLine* line = Table::threadState().line;
        const Address me = address();
        if (line != nullptr) {
            auto& entry = line->entries[ThreadLine::entryOf(me)];
            // Relaxed: only this thread stores to its line. The release is
            // what a revoking writer's scan acquires: the reads come before
            // its writes.
            if (entry.load(std::memory_order_relaxed) == me) {  // [order:release_own_slot]
                entry.store(kNoReader, std::memory_order_release);  // [order:reader_unpublish]
                SPIN_RWLOCK_READ_MOSTLY_AFTER_FAST_RELEASE();
                return;
            }
        } else {
            Table::useTheProcessTable();  // the read may be another copy's: this thread has no line in this one
        }
        if (Table::threadState().keptLine != nullptr && releasedFromKeptLine()) return;
        inner_.unlock_shared();
    }

    // ---- The upgrade hold: FairSharedMutex's, beside fast readers ----

    void lock_upgrade() noexcept SPIN_RWLOCK_ACQUIRE_SHARED() {
        const Acquisition acquisition(this, Side::upgrade, Attempt::waits);
        inner_.lock_upgrade();
    }
    [[nodiscard]] bool try_lock_upgrade() noexcept SPIN_RWLOCK_TRY_ACQUIRE_SHARED(true) {
        Acquisition acquisition(this, Side::upgrade, Attempt::tries);
        return acquisition.entered(inner_.try_lock_upgrade());
    }
    template <class Rep, class Period>
    [[nodiscard]] bool try_lock_upgrade_for(const std::chrono::duration<Rep, Period>& timeout)
        SPIN_RWLOCK_TRY_ACQUIRE_SHARED(true) {
        return try_lock_upgrade_until(waiting::deadlineAfter<Clock>(timeout));
    }
    template <class UserClock, class Duration>
    [[nodiscard]] bool try_lock_upgrade_until(const std::chrono::time_point<UserClock, Duration>& deadline)
        SPIN_RWLOCK_TRY_ACQUIRE_SHARED(true) {
        Acquisition acquisition(this, Side::upgrade, Attempt::tries);
        return acquisition.entered(inner_.try_lock_upgrade_until(deadline));
    }
    void unlock_upgrade() noexcept SPIN_RWLOCK_RELEASE_SHARED() {
        const Release release(this, Side::upgrade);
        inner_.unlock_upgrade();
    }

    // To the write side as lock() takes it: holds fast readers back while
    // it waits for the readers inside, then revokes the bias.
    void unlock_upgrade_and_lock() noexcept SPIN_RWLOCK_RELEASE_SHARED() SPIN_RWLOCK_ACQUIRE() {
        const Conversion conversion(this, Side::upgrade, Side::write, Attempt::waits);
        HeldBias heldBack;
        const Nanos before = bias_.load(std::memory_order_seq_cst);  // [order:converter_wait_check_bias]
        if (!inner_.try_unlock_upgrade_and_lock()) {
            heldBack = holdBackFastReaders(before);
            inner_.unlock_upgrade_and_lock();
        }
        const Nanos seen = bias_.load(std::memory_order_seq_cst);  // [order:converter_check_bias]
        if (seen != 0) revoke(seen, heldBack, Forever{});
    }
    // The try-conversions release their hold only on success, which the
    // analysis cannot say: it is not told of them.
    [[nodiscard]] bool try_unlock_upgrade_and_lock() noexcept SPIN_RWLOCK_THREAD_ANNOTATION(no_thread_safety_analysis) {
        Conversion conversion(this, Side::upgrade, Side::write, Attempt::tries);
        return conversion.entered(inner_.try_unlock_upgrade_and_lock() &&
                                  revokedOr<&Inner::unlock_and_lock_upgrade>(HeldBias{}, AlreadyPassed{}));
    }
    template <class Rep, class Period>
    [[nodiscard]] bool try_unlock_upgrade_and_lock_for(const std::chrono::duration<Rep, Period>& timeout)
        SPIN_RWLOCK_THREAD_ANNOTATION(no_thread_safety_analysis) {
        return try_unlock_upgrade_and_lock_until(waiting::deadlineAfter<Clock>(timeout));
    }
    // On false the caller still holds the upgrade hold, and the bias is as
    // the call found it.
    template <class UserClock, class Duration>
    [[nodiscard]] bool try_unlock_upgrade_and_lock_until(const std::chrono::time_point<UserClock, Duration>& deadline)
        SPIN_RWLOCK_THREAD_ANNOTATION(no_thread_safety_analysis) {
        Conversion conversion(this, Side::upgrade, Side::write, Attempt::tries);
        return conversion.entered(upgradeToWriterUntil(deadline));
    }

    // The downgrades never wait; the bias stays off, and a read kept is a
    // slow one.
    void unlock_and_lock_upgrade() noexcept SPIN_RWLOCK_RELEASE() SPIN_RWLOCK_ACQUIRE_SHARED() {
        const Conversion conversion(this, Side::write, Side::upgrade, Attempt::waits);
        checkRevoked();
        inner_.unlock_and_lock_upgrade();
    }
    void unlock_and_lock_shared() noexcept SPIN_RWLOCK_RELEASE() SPIN_RWLOCK_ACQUIRE_SHARED() {
        const Conversion conversion(this, Side::write, Side::read, Attempt::waits);
        checkRevoked();
        inner_.unlock_and_lock_shared();
    }
    void unlock_upgrade_and_lock_shared() noexcept SPIN_RWLOCK_RELEASE_SHARED() SPIN_RWLOCK_ACQUIRE_SHARED() {
        const Conversion conversion(this, Side::upgrade, Side::read, Attempt::waits);
        inner_.unlock_upgrade_and_lock_shared();
    }

    // From a read, fast or slow: a fast read takes the inner hold first,
    // then clears its entry. On false the caller still reads.
    [[nodiscard]] bool try_unlock_shared_and_lock_upgrade() noexcept
        SPIN_RWLOCK_THREAD_ANNOTATION(no_thread_safety_analysis) {
        Conversion conversion(this, Side::read, Side::upgrade, Attempt::tries);
        return conversion.entered(readToUpgrade(AlreadyPassed{}, [&] { return inner_.try_lock_upgrade(); }));
    }
    template <class Rep, class Period>
    [[nodiscard]] bool try_unlock_shared_and_lock_upgrade_for(const std::chrono::duration<Rep, Period>& timeout)
        SPIN_RWLOCK_THREAD_ANNOTATION(no_thread_safety_analysis) {
        return try_unlock_shared_and_lock_upgrade_until(waiting::deadlineAfter<Clock>(timeout));
    }
    template <class UserClock, class Duration>
    [[nodiscard]] bool try_unlock_shared_and_lock_upgrade_until(
        const std::chrono::time_point<UserClock, Duration>& deadline)
        SPIN_RWLOCK_THREAD_ANNOTATION(no_thread_safety_analysis) {
        Conversion conversion(this, Side::read, Side::upgrade, Attempt::tries);
        return conversion.entered(
            readToUpgrade(Until<UserClock, Duration>{deadline}, [&] { return inner_.try_lock_upgrade_until(deadline); }));
    }
    // From the only read to the write side: a fast read takes the inner
    // write side first, then clears its entry and revokes; if another fast
    // reader stays, it keeps a slow read.
    [[nodiscard]] bool try_unlock_shared_and_lock() noexcept SPIN_RWLOCK_THREAD_ANNOTATION(no_thread_safety_analysis) {
        Conversion conversion(this, Side::read, Side::write, Attempt::tries);
        if (!holdsFastRead()) {
            return conversion.entered(inner_.try_unlock_shared_and_lock() &&
                                      revokedOr<&Inner::unlock_and_lock_shared>(HeldBias{}, AlreadyPassed{}));
        }
        if (!inner_.try_lock()) return conversion.entered(false);
        releaseFastRead();
        return conversion.entered(revokedOr<&Inner::unlock_and_lock_shared>(HeldBias{}, AlreadyPassed{}));
    }
    template <class Rep, class Period>
    [[nodiscard]] bool try_unlock_shared_and_lock_for(const std::chrono::duration<Rep, Period>& timeout)
        SPIN_RWLOCK_THREAD_ANNOTATION(no_thread_safety_analysis) {
        return try_unlock_shared_and_lock_until(waiting::deadlineAfter<Clock>(timeout));
    }
    // Through the upgrade hold, given back as a read if the deadline passes.
    template <class UserClock, class Duration>
    [[nodiscard]] bool try_unlock_shared_and_lock_until(const std::chrono::time_point<UserClock, Duration>& deadline)
        SPIN_RWLOCK_THREAD_ANNOTATION(no_thread_safety_analysis) {
        Conversion conversion(this, Side::read, Side::write, Attempt::tries);
        if (!readToUpgrade(Until<UserClock, Duration>{deadline},
                           [&] { return inner_.try_lock_upgrade_until(deadline); }))
            return conversion.entered(false);
        if (upgradeToWriterUntil(deadline)) return conversion.entered(true);
        inner_.unlock_upgrade_and_lock_shared();
        return conversion.entered(false);
    }

private:
    friend class spin_rwlock::ReadMostlySharedMutexTestAccess;
    // What ThreadSanitizer sees of the lock (thread_sanitizer.h); nothing in
    // other builds.
    using Acquisition = thread_sanitizer::Acquisition;
    using Release = thread_sanitizer::Release;
    using Side = thread_sanitizer::Side;
    using Attempt = thread_sanitizer::Attempt;
    using Conversion = thread_sanitizer::Conversion;

    using Table = ReaderTable<Platform>;
    using ThreadLine = BasicThreadLine<Platform>;
    template <class T>
    using Plain = typename Platform::template Plain<T>;

    Address address() const { return reinterpret_cast<Address>(this); }

    static Nanos nanosNow() {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
    }

    // Holding the write side, after a revocation: the bias is off, and no
    // reader can turn it on (that takes the read side). Checked in a build
    // with SPIN_RWLOCK_CHECK_INVARIANTS.
    void checkRevoked() const noexcept {
#ifdef SPIN_RWLOCK_CHECK_INVARIANTS
        Platform::check(bias_.load(std::memory_order_relaxed) == 0,
                        "ReadMostlySharedMutex's bias is off while a writer holds it");
#endif
    }

    // Publish, then check the bias again: the reader's half of the
    // store-then-load pair (design note).
    bool tryFastRead() noexcept {
        if (bias_.load(std::memory_order_seq_cst) <= 0) return false;  // [order:reader_check_bias]
        const Address me = address();
        auto& entry = Table::threadLine().entries[ThreadLine::entryOf(me)];
        // Only this thread stores a lock's address here.
        if (entry.load(std::memory_order_relaxed) != kNoReader) return entryTaken();  // [order:reader_own_slot]
        entry.store(me, std::memory_order_seq_cst);  // [order:reader_publish]
        if (bias_.load(std::memory_order_seq_cst) > 0) return true;  // [order:reader_recheck_bias]
        // Nothing was read under the entry; release orders it all the same.
        entry.store(kNoReader, std::memory_order_release);  // [order:reader_retract]
        return false;
    }

    // By another lock this thread reads, or every entry when the thread has
    // no line: this read takes the slow path, and a thread without a line
    // may ask for one again.
    static bool entryTaken() noexcept {
        Table::askedForALineAgain();
        return false;
    }

    // A fast-path read held when the thread's clean-up ran, found in the line
    // it kept; the last such release returns the line. False if the read is
    // not there: it took the slow path.
    [[gnu::noinline]] bool releasedFromKeptLine() noexcept {
        ThreadLine* line = Table::threadState().keptLine;
        auto& entry = line->entries[ThreadLine::entryOf(address())];
        // As any fast reader leaves: relaxed in its own line, a release of
        // the entry.
        if (entry.load(std::memory_order_relaxed) != address()) return false;  // [order:kept_own_slot]
        entry.store(kNoReader, std::memory_order_release);  // [order:kept_unpublish]
        SPIN_RWLOCK_READ_MOSTLY_AFTER_FAST_RELEASE();
        if (!Table::holdsAFastRead(*line)) {
            Table::threadState().keptLine = nullptr;
            Table::returnLine(line);
        }
        return true;
    }

    bool slowReadEntered(bool entered) noexcept {
        if (entered) mayRestoreBias();
        return entered;
    }

    // Holding the read side, so no writer is inside: turns the bias back on
    // once the last revocation's inhibition has passed, unless a writer
    // waiting for the write side has held fast readers back. One slow read
    // in kClockEvery reads the clock.
    void mayRestoreBias() noexcept {
        if (bias_.load(std::memory_order_seq_cst) != 0) return;  // [order:restore_check_bias]
        std::uint32_t& slowReads = ProcessWide<Platform>::slowReads();
        if (++slowReads < kClockEvery) return;
        slowReads = 0;
        const Nanos now = nanosNow();
        if (now < biasReturnsAt_) return;
        SPIN_RWLOCK_READ_MOSTLY_BEFORE_BIAS_RESTORE();
        // Only from off: a writer waiting for the write side may have held
        // back a bias another slow reader turned on meanwhile. Sequentially
        // consistent, and made holding the read side: a fast reader's
        // re-check acquires it, so it sees what the last writer wrote (a
        // relaxed one would let it in unordered with that writer).
        Nanos off = 0;
        bias_.compare_exchange_strong(off, std::max<Nanos>(now, 1), std::memory_order_seq_cst);  // [order:bias_restore]
    }

    // A writer that has to wait for the write side turns a bias that is on
    // to kHeldBack, so that new readers queue in FairSharedMutex behind it
    // (as its own writers make them) instead of keeping every core busy while
    // the readers inside the read side wait for one. kHeldBack is not 0:
    // fast readers may still be inside, so whoever next holds the write side
    // must scan: holding back only keeps new readers out early, since a
    // writer enters only after its own clear and scan. `seen` is the bias as
    // the writer last loaded it; returns the bias it replaced and when, or
    // nothing.
    HeldBias holdBackFastReaders(Nanos seen) noexcept {
        if (seen <= 0) return {};
        if (!bias_.compare_exchange_strong(seen, kHeldBack, std::memory_order_seq_cst)) return {};  // [order:writer_hold_back]
        return {seen, nanosNow()};
    }
    // A timed writer that did not get the write side puts back the bias it
    // held back, unless a writer inside has revoked it since.
    void giveBackFastReaders(HeldBias heldBack) noexcept {
        if (heldBack.bias <= 0) return;
        Nanos expected = kHeldBack;
        bias_.compare_exchange_strong(expected, heldBack.bias, std::memory_order_seq_cst);  // [order:writer_give_back]
    }

    // The calling thread's fast-path read of this lock, if it holds one: its
    // entry in the thread's line, or in the line it kept past its clean-up.
    bool holdsFastRead() const noexcept {
        const auto& state = Table::threadState();
        const Address me = address();
        for (ThreadLine* line : {state.line, state.keptLine})
            if (line != nullptr && line->entries[ThreadLine::entryOf(me)].load(std::memory_order_relaxed) == me)  // [order:convert_own_slot]
                return true;
        return false;
    }
    // Releases the fast-path read the thread holds, as unlock_shared does,
    // once it holds the inner upgrade hold or write side. Relaxed: no other
    // writer is inside the inner lock now, and every other writer that scans
    // later enters the inner write side after this thread's next release of
    // it, which this store is sequenced before.
    void releaseFastRead() noexcept {
        if (ThreadLine* line = Table::threadState().line) {
            auto& entry = line->entries[ThreadLine::entryOf(address())];
            if (entry.load(std::memory_order_relaxed) == address()) {  // [order:convert_own_slot]
                entry.store(kNoReader, std::memory_order_relaxed);  // [order:convert_unpublish]
                return;
            }
        }
        releasedFromKeptLine();
    }

    // From a read to the upgrade hold: a slow read converts in the inner
    // lock; a fast one takes the inner hold (`take`), then leaves its entry.
    template <class ScanDeadline, class Take>
    bool readToUpgrade(const ScanDeadline& deadline, Take take) noexcept
        SPIN_RWLOCK_THREAD_ANNOTATION(no_thread_safety_analysis) {
        if (!holdsFastRead()) {
            if constexpr (std::is_same_v<ScanDeadline, AlreadyPassed>) {
                return inner_.try_unlock_shared_and_lock_upgrade();
            } else {
                return inner_.try_unlock_shared_and_lock_upgrade_until(deadline.when);
            }
        }
        if (!take()) return false;
        releaseFastRead();
        return true;
    }

    // The upgrade hold to the write side by `deadline`, as try_lock_until
    // takes it; on false the hold is kept and the bias as it was.
    template <class UserClock, class Duration>
    bool upgradeToWriterUntil(const std::chrono::time_point<UserClock, Duration>& deadline) noexcept
        SPIN_RWLOCK_THREAD_ANNOTATION(no_thread_safety_analysis) {
        const Until<UserClock, Duration> until{deadline};
        const Nanos before = bias_.load(std::memory_order_seq_cst);  // [order:converter_timed_check_bias]
        if (before > 0 && inner_.try_unlock_upgrade_and_lock())
            return revokedOr<&Inner::unlock_and_lock_upgrade>(HeldBias{}, until);
        const HeldBias heldBack = holdBackFastReaders(before);
        if (inner_.try_unlock_upgrade_and_lock_until(deadline))
            return revokedOr<&Inner::unlock_and_lock_upgrade>(heldBack, until);
        giveBackFastReaders(heldBack);
        return false;
    }

    // Holding the write side: revokes the bias if it is on or held back. On
    // false (a fast reader stayed past the deadline) the bias is as the call
    // found it and the write side given up by `giveUp` (a release, or a
    // downgrade to what the caller held before).
    template <void (Inner::*giveUp)(), class ScanDeadline>
    bool revokedOr(HeldBias heldBack, const ScanDeadline& deadline) noexcept
        SPIN_RWLOCK_THREAD_ANNOTATION(no_thread_safety_analysis) {
        const Nanos seen = bias_.load(std::memory_order_seq_cst);  // [order:writer_try_check_bias]
        if (seen == 0 || revoke(seen, heldBack, deadline)) return true;
        (inner_.*giveUp)();
        return false;
    }

    // Holding the write side: revokes the bias if it is on or held back. On
    // false (a fast reader stayed past the deadline) the bias is as the call
    // found it and the write side released.
    // (The analysis cannot follow a release on one branch.)
    template <class ScanDeadline>
    bool revokedOrLeft(HeldBias heldBack, const ScanDeadline& deadline) noexcept
        SPIN_RWLOCK_THREAD_ANNOTATION(no_thread_safety_analysis) {
        return revokedOr<&Inner::unlock>(heldBack, deadline);
    }

    // Turns the bias off and waits for every fast reader of this lock to
    // leave: the writer's half of the store-then-load pair. `seen` is the
    // bias as the writer found it holding the write side, `heldBack` what
    // it replaced while waiting for it, if anything.
    template <class ScanDeadline>
    bool revoke(Nanos seen, HeldBias heldBack, const ScanDeadline& deadline) noexcept {
        Table::useTheProcessTable();
        bias_.store(0, std::memory_order_seq_cst);  // [order:writer_clear_bias]
        const Nanos started = nanosNow();
        if (!fastReadersLeft(deadline)) {
            const Nanos before = seen == kHeldBack && heldBack.bias > 0 ? heldBack.bias : seen;
            bias_.store(before, std::memory_order_seq_cst);  // [order:writer_restore_bias]
            return false;
        }
        inhibitBias(seen, heldBack, started, nanosNow());
        return true;
    }

    template <class ScanDeadline>
    bool fastReadersLeft(const ScanDeadline& deadline) const noexcept {
        const Address me = address();
        const std::size_t entry = ThreadLine::entryOf(me);
        const auto& visibleReaders = Table::visibleReaders();
        const std::uint32_t lines = visibleReaders.linesInUse.load(std::memory_order_seq_cst);  // [order:writer_scan_extent]
        for (std::uint32_t i = 0; i < lines; ++i) {
            const auto& slot = visibleReaders.lines[i].entries[entry];
            for (ReaderWait<Platform> wait; slot.load(std::memory_order_seq_cst) == me;) {  // [order:writer_scan_slot]
                if (deadline.passed()) return false;
                wait.pause();
            }
        }
        return true;
    }

    // Sets when the bias may come back: kMultiplier times the revocation's
    // cost, plus the back-off, which doubles after a revocation that did not
    // pay and halves after one that did. A bias held back ended when it was
    // held back; one held back by another writer counts as short.
    void inhibitBias(Nanos seen, HeldBias heldBack, Nanos started, Nanos finished) noexcept {
        const Nanos cost = finished - started;
        if (kEagerBias) {
            biasReturnsAt_ = 0;
            return;
        }
        const bool costly = cost >= kCostlyRevocationNanos;
        const Nanos cameBack = seen > 0 ? seen : heldBack.bias;  // 0: not known
        const Nanos ended = seen > 0 ? started : heldBack.at;
        const bool shortBias = cameBack <= 0 || ended - cameBack < kShortBiasFactor * cost;
        shortBiasesInARow_ = shortBias ? static_cast<std::uint16_t>(shortBiasesInARow_ + 1) : 0;
        if (costly || shortBiasesInARow_ >= kShortBiasesToBackOff) {
            backOffMillis_ = std::clamp<std::uint16_t>(static_cast<std::uint16_t>(2 * backOffMillis_),
                                                       kFirstBackOffMillis, kLongestBackOffMillis);
            shortBiasesInARow_ = 0;
        } else if (!shortBias) {
            backOffMillis_ = static_cast<std::uint16_t>(backOffMillis_ / 2);
        }
        const Nanos inhibition = (costly ? kCostlyMultiplier : kMultiplier) * cost + Nanos{backOffMillis_} * 1'000'000;
        biasReturnsAt_ = finished + std::min(inhibition, kLongestInhibitionNanos);
    }

    // On since (> 0; 1 for "since the start"), off (0) or held back
    // (kHeldBack): see kHeldBack. Loaded by every reader and writer, stored
    // only when the bias turns: a line of its own, so that loading it does
    // not pull in the line of FairSharedMutex's word, which every slow
    // reader and writer then swaps (a second transfer of a contended line).
    typename Platform::template Atomic<Nanos> bias_{1};
    alignas(kCacheLine) Inner inner_;
    // Written and read by writers, holding the write side.
    Plain<std::uint16_t> backOffMillis_ = 0;
    Plain<std::uint16_t> shortBiasesInARow_ = 0;
    Plain<Nanos> biasReturnsAt_ = 0;  // written by writers, read by slow readers: guarded by inner_
};

// The public name: the lock over FairSharedMutex, on its platform. An
// alias: a forward declaration of the class no longer works.
using ReadMostlySharedMutex = BasicReadMostlySharedMutex<FairSharedMutex>;
static_assert(sizeof(ReadMostlySharedMutex) == 2 * kCacheLine && alignof(ReadMostlySharedMutex) == kCacheLine,
              "the lock's size and alignment as the design note states them");

// Scoped guards that clang's -Wthread-safety follows.
class SPIN_RWLOCK_SCOPED_CAPABILITY ReadMostlyWriteGuard {
public:
    explicit ReadMostlyWriteGuard(ReadMostlySharedMutex& mutex) noexcept SPIN_RWLOCK_ACQUIRE(mutex) : mutex_(mutex) {
        mutex_.lock();
    }
    // Takes over a write side the caller holds.
    ReadMostlyWriteGuard(ReadMostlySharedMutex& mutex, std::adopt_lock_t) noexcept SPIN_RWLOCK_REQUIRES(mutex)
        : mutex_(mutex) {}
    ~ReadMostlyWriteGuard() SPIN_RWLOCK_RELEASE() { mutex_.unlock(); }
    ReadMostlyWriteGuard(const ReadMostlyWriteGuard&) = delete;
    ReadMostlyWriteGuard& operator=(const ReadMostlyWriteGuard&) = delete;

private:
    ReadMostlySharedMutex& mutex_;
};

class SPIN_RWLOCK_SCOPED_CAPABILITY ReadMostlyReadGuard {
public:
    explicit ReadMostlyReadGuard(ReadMostlySharedMutex& mutex) noexcept SPIN_RWLOCK_ACQUIRE_SHARED(mutex)
        : mutex_(mutex) {
        mutex_.lock_shared();
    }
    ~ReadMostlyReadGuard() SPIN_RWLOCK_RELEASE() { mutex_.unlock_shared(); }
    ReadMostlyReadGuard(const ReadMostlyReadGuard&) = delete;
    ReadMostlyReadGuard& operator=(const ReadMostlyReadGuard&) = delete;

private:
    ReadMostlySharedMutex& mutex_;
};

// The upgrade hold for a scope, as FairUpgradeGuard: upgrade() waits for
// the readers inside, fast ones too, and returns the write side.
class SPIN_RWLOCK_SCOPED_CAPABILITY ReadMostlyUpgradeGuard {
public:
    explicit ReadMostlyUpgradeGuard(ReadMostlySharedMutex& mutex) noexcept SPIN_RWLOCK_ACQUIRE_SHARED(mutex)
        : mutex_(&mutex) {
        mutex_->lock_upgrade();
    }
    ~ReadMostlyUpgradeGuard() SPIN_RWLOCK_RELEASE() {
        if (mutex_ != nullptr) mutex_->unlock_upgrade();
    }
    ReadMostlyUpgradeGuard(const ReadMostlyUpgradeGuard&) = delete;
    ReadMostlyUpgradeGuard& operator=(const ReadMostlyUpgradeGuard&) = delete;

    [[nodiscard]] ReadMostlyWriteGuard upgrade() noexcept SPIN_RWLOCK_RELEASE() {
        ReadMostlySharedMutex& mutex = *mutex_;
        mutex_ = nullptr;
        mutex.unlock_upgrade_and_lock();
        return ReadMostlyWriteGuard(mutex, std::adopt_lock);
    }

private:
    ReadMostlySharedMutex* mutex_;
};

}  // namespace read_mostly_detail

using read_mostly_detail::BasicReadMostlySharedMutex;
using read_mostly_detail::ReadMostlyUpgradeGuard;
using read_mostly_detail::ReadMostlyReadGuard;
using read_mostly_detail::ReadMostlySharedMutex;
using read_mostly_detail::ReadMostlyWriteGuard;

}  // namespace SPIN_RWLOCK_READ_MOSTLY_NAMESPACE
}  // namespace spin_rwlock
