// No system call on FairSharedMutex's uncontended path. A child process
// installs a seccomp filter on its main thread that traps every futex call on
// the mutex's word or on its slot of the wait table, and every sched_yield; a SIGSYS handler counts them (and
// makes the futex call after all, marked so that the filter lets it through).
// A million uncontended pairs of each kind must make none; a parked waiter
// woken and a caller at the readers' limit must make some, which shows that
// the trap sees the lock's calls.
#include <gtest/gtest.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/futex.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <thread>
#include <vector>

#include "fair_test_access.h"

using spin_rwlock::FairSharedMutex;

namespace {

using namespace std::chrono_literals;
using Access = spin_rwlock::FairSharedMutexTestAccess;

#if defined(__x86_64__)
constexpr std::uint32_t kArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr std::uint32_t kArch = AUDIT_ARCH_AARCH64;
#elif defined(__i386__)
constexpr std::uint32_t kArch = AUDIT_ARCH_I386;
#endif

#if defined(__x86_64__) || defined(__aarch64__) || defined(__i386__)

// The futex calls the lock may make: a 32-bit target with a 64-bit time_t
// has a second one.
#if defined(SYS_futex_time64)
constexpr long kFutexCalls[] = {SYS_futex, SYS_futex_time64};
#else
constexpr long kFutexCalls[] = {SYS_futex};
#endif
constexpr std::size_t kFutexCallCount = sizeof kFutexCalls / sizeof kFutexCalls[0];

std::atomic<long> futexCalls{0};
std::atomic<long> yieldCalls{0};
// Of the trapped timed waits: how many sleep against each clock, and the
// longest time left until the end of one, when it was asked for.
std::atomic<long> realtimeWaits{0}, monotonicWaits{0};
std::atomic<long> longestRealtimeWaitNs{0}, longestMonotonicWaitNs{0};
// The end of the latest wait against the realtime clock, in nanoseconds
// since the epoch.
std::atomic<long long> latestRealtimeEndNs{0};

// A futex call the handler makes on the trapped caller's behalf carries this
// in its fifth argument, which the lock's futex operations ignore.
constexpr std::uint32_t kForwarded = 0x5ecc0;

long argument(const ucontext_t* context, int index) {
#if defined(__x86_64__)
    static constexpr int kRegisters[] = {REG_RDI, REG_RSI, REG_RDX, REG_R10, REG_R8, REG_R9};
    return static_cast<long>(context->uc_mcontext.gregs[kRegisters[index]]);
#elif defined(__i386__)
    static constexpr int kRegisters[] = {REG_EBX, REG_ECX, REG_EDX, REG_ESI, REG_EDI, REG_EBP};
    return static_cast<long>(context->uc_mcontext.gregs[kRegisters[index]]);
#else
    return static_cast<long>(context->uc_mcontext.regs[index]);
#endif
}

void setResult(ucontext_t* context, long result) {
#if defined(__x86_64__)
    context->uc_mcontext.gregs[REG_RAX] = result;
#elif defined(__i386__)
    context->uc_mcontext.gregs[REG_EAX] = result;
#else
    context->uc_mcontext.regs[0] = result;
#endif
}

long long nanosecondsOf(const timespec& time) { return time.tv_sec * 1'000'000'000LL + time.tv_nsec; }

void raiseTo(std::atomic<long>& most, long value) {
    long seen = most.load();
    while (value > seen && !most.compare_exchange_weak(seen, value)) {
    }
}

// A FUTEX_WAIT_BITSET with a deadline: which clock it sleeps against, and
// how long it may sleep from now.
void noteTimedWait(const ucontext_t* context) {
    const long operation = argument(context, 1);
    const auto* end = reinterpret_cast<const timespec*>(argument(context, 3));
    if ((operation & FUTEX_CMD_MASK) != FUTEX_WAIT_BITSET || end == nullptr) return;
    const bool realtime = (operation & FUTEX_CLOCK_REALTIME) != 0;
    timespec now;
    clock_gettime(realtime ? CLOCK_REALTIME : CLOCK_MONOTONIC, &now);
    const long left = static_cast<long>(nanosecondsOf(*end) - nanosecondsOf(now));
    if (realtime) {
        ++realtimeWaits;
        raiseTo(longestRealtimeWaitNs, left);
        latestRealtimeEndNs = nanosecondsOf(*end);
    } else {
        ++monotonicWaits;
        raiseTo(longestMonotonicWaitNs, left);
    }
}

void onTrappedCall(int, siginfo_t* info, void* untypedContext) {
    auto* context = static_cast<ucontext_t*>(untypedContext);
    const int savedErrno = errno;
    if (info->si_syscall == SYS_sched_yield) {
        ++yieldCalls;
        setResult(context, 0);
    } else {
        ++futexCalls;
        noteTimedWait(context);
        const long result = syscall(info->si_syscall, argument(context, 0), argument(context, 1), argument(context, 2),
                                    argument(context, 3), kForwarded, argument(context, 5));
        setResult(context, result == -1 ? -errno : result);
    }
    errno = savedErrno;
}

// An address range [begin, end) of futex words that must not straddle a
// 4 GB boundary (the filter compares 32-bit halves).
struct Words {
    const void* begin;
    const void* end;
};

// Traps, on the calling thread only, sched_yield and the futex calls on the
// given words that the handler has not made itself.
bool trapLockCalls(const std::vector<Words>& trapped) {
    struct sigaction action = {};
    action.sa_sigaction = onTrappedCall;
    action.sa_flags = SA_SIGINFO;
    if (sigaction(SIGSYS, &action, nullptr) != 0) return false;

    constexpr std::uint32_t kArgs = offsetof(seccomp_data, args);
    constexpr std::uint32_t kLowHalf = 0, kHighHalf = 4;  // of a 64-bit argument, on a little-endian machine
    const auto jump = [](std::uint32_t test, std::uint32_t value, std::size_t ifTrue, std::size_t ifFalse) {
        return sock_filter BPF_JUMP(BPF_JMP | test | BPF_K, value, static_cast<unsigned char>(ifTrue),
                                    static_cast<unsigned char>(ifFalse));
    };
    // Jumps count the instructions they skip: each futex call's test is
    // one, each range five, and the forwarded check and the two returns
    // close the program.
    std::vector<sock_filter> program = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        jump(BPF_JEQ, kArch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        jump(BPF_JEQ, SYS_sched_yield, kFutexCallCount + 5 * trapped.size() + 4, 0),  // to the trap
    };
    for (std::size_t i = 0; i < kFutexCallCount; ++i)
        program.push_back(jump(BPF_JEQ, static_cast<std::uint32_t>(kFutexCalls[i]), kFutexCallCount - i, 0));
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    std::size_t rangesLeft = trapped.size();
    for (const Words& words : trapped) {
        const auto first = reinterpret_cast<std::uint64_t>(words.begin);
        const auto last = reinterpret_cast<std::uint64_t>(words.end) - 1;
        if ((first >> 32) != (last >> 32)) return false;
        --rangesLeft;
        const std::size_t toForwardedCheck = 5 * rangesLeft + 1;  // past the allow
        program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kArgs + kLowHalf));
        program.push_back(jump(BPF_JGE, static_cast<std::uint32_t>(first), 0, 3));      // below: next range
        program.push_back(jump(BPF_JGE, static_cast<std::uint32_t>(last) + 1, 2, 0));   // past: next range
        program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kArgs + kHighHalf));
        program.push_back(jump(BPF_JEQ, static_cast<std::uint32_t>(first >> 32), toForwardedCheck, 0));
    }
    // In no range: allow. In one: trap unless the handler forwards it.
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kArgs + 4 * sizeof(std::uint64_t) + kLowHalf));
    program.push_back(jump(BPF_JEQ, kForwarded, 1, 0));
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRAP));
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    sock_fprog filter = {static_cast<unsigned short>(program.size()), program.data()};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &filter) == 0;
}

[[noreturn]] void reportAndExit(bool asExpected) {
    std::fprintf(stderr, "futex calls on the lock: %ld, sched_yield calls: %ld\n", futexCalls.load(),
                 yieldCalls.load());
    std::fflush(stderr);
    std::_Exit(asExpected ? 0 : 1);
}

fair_word::Word look(const FairSharedMutex& mutex) { return Access::word(mutex); }

// The lock's own word and its slot of the wait table, where its waiters sleep.
std::vector<Words> lockWords(const FairSharedMutex& mutex) {
    const auto* word = static_cast<const char*>(Access::wordAddress(mutex));
    return {{word, word + sizeof(fair_word::Word)}, {Access::slotBegin(mutex), Access::slotEnd(mutex)}};
}

constexpr int kPairs = 1'000'000;

// Every pair succeeds, or the child fails.
void uncontendedPairs() {
    FairSharedMutex mutex;
    if (!trapLockCalls(lockWords(mutex))) reportAndExit(false);
    long failed = 0;
    for (int i = 0; i < kPairs; ++i) {
        mutex.lock();
        mutex.unlock();
        mutex.lock_shared();
        mutex.unlock_shared();
        failed += !mutex.try_lock();
        mutex.unlock();
        failed += !mutex.try_lock_shared();
        mutex.unlock_shared();
        failed += !mutex.try_lock_for(1s);
        mutex.unlock();
        failed += !mutex.try_lock_shared_until(std::chrono::steady_clock::now() + 1s);
        mutex.unlock_shared();
    }
    if (failed != 0) std::fprintf(stderr, "%ld tries failed on a free mutex\n", failed);
    reportAndExit(failed == 0 && futexCalls == 0 && yieldCalls == 0 && look(mutex) == fair_word::kFree);
}

// The main thread holds the write side until a waiter, whose calls are not
// trapped, is asleep; then, trapped, it lets the waiter in, and asks for the
// read side past the readers' limit.
void contendedCalls() {
    static FairSharedMutex mutex;
    mutex.lock();
    std::atomic<pid_t> waiterThread{0};
    std::thread waiter([&] {
        waiterThread = static_cast<pid_t>(syscall(SYS_gettid));
        mutex.lock();
        mutex.unlock();
    });
    const auto giveUpAt = std::chrono::steady_clock::now() + 10s;
    while (!(fair_word::has(look(mutex), spin_rwlock::fair_detail::kWritersParked) && waiterThread != 0 &&
             sleepingInTheKernel(waiterThread))) {
        if (std::chrono::steady_clock::now() > giveUpAt) reportAndExit(false);
        std::this_thread::sleep_for(1ms);
    }
    if (!trapLockCalls(lockWords(mutex))) reportAndExit(false);
    mutex.unlock();
    waiter.join();
    const long wakeCalls = futexCalls;

    for (fair_word::Word i = 0; i < spin_rwlock::fair_detail::kMaxReaders; ++i) mutex.lock_shared();
    const bool refused = !mutex.try_lock_shared_for(1ms);
    reportAndExit(wakeCalls > 0 && refused && yieldCalls > 0);
}

// A clock of the program's own, which the lock knows nothing of: here it
// reads the system clock.
struct WallClock {
    using rep = std::chrono::system_clock::rep;
    using period = std::chrono::system_clock::period;
    using duration = std::chrono::system_clock::duration;
    using time_point = std::chrono::time_point<WallClock>;
    [[maybe_unused]] static constexpr bool is_steady = false;
    static time_point now() { return time_point(std::chrono::system_clock::now().time_since_epoch()); }
};

[[noreturn]] void reportWaitsAndExit(bool asExpected) {
    std::fprintf(stderr,
                 "timed waits against the realtime clock: %ld, the longest %.3f s; against the monotonic clock: "
                 "%ld, the longest %.3f s\n",
                 realtimeWaits.load(), longestRealtimeWaitNs.load() / 1e9, monotonicWaits.load(),
                 longestMonotonicWaitNs.load() / 1e9);
    std::fflush(stderr);
    std::_Exit(asExpected ? 0 : 1);
}

// Another thread holds the write side; the trapped main thread makes a timed
// call, which gives up at its deadline.
template <class Call>
bool timesOutBehindAWriter(FairSharedMutex& mutex, Call call) {
    std::atomic<bool> held{false}, done{false};
    std::thread writer([&] {
        mutex.lock();
        held = true;
        while (!done) std::this_thread::sleep_for(1ms);
        mutex.unlock();
    });
    while (!held) std::this_thread::sleep_for(1ms);
    const bool trapped = trapLockCalls(lockWords(mutex));
    const bool gaveUp = trapped && !call(mutex);
    done = true;
    writer.join();
    return gaveUp;
}

// A deadline on the system clock is slept for against the realtime clock,
// with the deadline itself as the futex's end: a jump of that clock is
// noticed when the kernel sees it, not when some other sleep ends.
void systemClockDeadline() {
    static FairSharedMutex mutex;
    const auto deadline = std::chrono::system_clock::now() + 300ms;
    const bool gaveUp = timesOutBehindAWriter(mutex, [&](FairSharedMutex& m) { return m.try_lock_shared_until(deadline); });
    const long long deadlineNs = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline.time_since_epoch()).count();
    reportWaitsAndExit(gaveUp && realtimeWaits > 0 && latestRealtimeEndNs == deadlineNs);
}

// A deadline on a clock the lock does not know is read again after each
// sleep, and no sleep lasts more than a second.
void otherClockDeadline() {
    static FairSharedMutex mutex;
    const auto deadline = WallClock::now() + 1500ms;
    const bool gaveUp = timesOutBehindAWriter(mutex, [&](FairSharedMutex& m) { return m.try_lock_until(deadline); });
    reportWaitsAndExit(gaveUp && monotonicWaits > 0 && longestMonotonicWaitNs <= 1'000'000'000);
}

class FairSystemCalls : public testing::Test {
protected:
    // A fresh process for each child: the filter cannot be taken off, and a
    // plain fork of a process with threads is unsafe.
    void SetUp() override {
#ifdef SPIN_RWLOCK_TEST_UNDER_QEMU_USER
        GTEST_SKIP() << "not run under qemu-user, which refuses seccomp filters and cannot exec the program again";
#endif
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
};

TEST_F(FairSystemCalls, NoneOnTheUncontendedPath) {
    EXPECT_EXIT(uncontendedPairs(), testing::ExitedWithCode(0), "futex calls on the lock: 0, sched_yield calls: 0");
}

TEST_F(FairSystemCalls, SomeWhenAParkedWaiterIsWokenOrTheReadersAreFull) {
    EXPECT_EXIT(contendedCalls(), testing::ExitedWithCode(0), "futex calls on the lock: [1-9]");
}

TEST_F(FairSystemCalls, ASystemClockDeadlineSleepsAgainstTheRealtimeClock) {
    EXPECT_EXIT(systemClockDeadline(), testing::ExitedWithCode(0), "timed waits against the realtime clock: [1-9]");
}

TEST_F(FairSystemCalls, AnotherClocksDeadlineSleepsASecondAtMostAtATime) {
    EXPECT_EXIT(otherClockDeadline(), testing::ExitedWithCode(0), "against the monotonic clock: [1-9]");
}

#else

TEST(FairSystemCalls, NeedsX86OrArm) { GTEST_SKIP() << "the seccomp filter reads x86 or AArch64 registers"; }

#endif

}  // namespace
