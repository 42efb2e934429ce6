// What ThreadSanitizer reports of a program that uses the locks, built with
// -fsanitize=thread and the locks' annotations as a user's program gets them
// (tests/thread_sanitizer/CMakeLists.txt runs it, one case a test, and
// checks its report or the absence of one).
//
//   annotated_use LOCK CASE
//     LOCK  spin | fair | read_mostly
//     CASE  inversion       two threads, one after the other, take two locks
//                           for writing in opposite orders
//           wrong_lock      two threads write one counter, one after the
//                           other, each under another lock
//           correct         readers and writers of one counter under one lock
//           failed_try      a try that fails while another thread holds the
//                           lock, then a lock and unlock of it
//     and for the upgrade-capable locks (fair, read_mostly):
//           upgrade_correct upgraders that read, convert to the write side,
//                           write and step down again, beside readers
//           upgrade_writes  a write under the upgrade hold alone, then a
//                           read under the read side by another thread
//           conversions     one thread walks every conversion, then another
//                           writes after it, told only by a relaxed flag
#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>
#include <type_traits>

#include <spin_rwlock/fair_shared_mutex.h>
#include <spin_rwlock/read_mostly_shared_mutex.h>
#include <spin_rwlock/spin_rwlock.h>

namespace {

int counter = 0;  // plain data: ThreadSanitizer sees every access

// Waits for `flag` without ordering anything: a relaxed load orders nothing
// for ThreadSanitizer, so whatever happens-before it sees comes from the lock.
void awaitRelaxed(const std::atomic<int>& flag, int value) {
    while (flag.load(std::memory_order_relaxed) != value) std::this_thread::yield();
}

template <class Lock>
void inversion() {
    Lock first, second;
    std::thread([&] {
        first.lock();
        second.lock();
        second.unlock();
        first.unlock();
    }).join();
    std::thread([&] {
        second.lock();
        first.lock();
        first.unlock();
        second.unlock();
    }).join();
}

template <class Lock>
void wrongLock() {
    Lock mine, other;
    std::atomic<int> done{0};
    // One after the other, told only by a relaxed flag: ThreadSanitizer
    // misses a race whose two accesses meet at the same moment.
    std::thread one([&] {
        mine.lock();
        ++counter;
        mine.unlock();
        done.store(1, std::memory_order_relaxed);
    });
    std::thread two([&] {
        awaitRelaxed(done, 1);
        other.lock();
        ++counter;
        other.unlock();
    });
    one.join();
    two.join();
}

template <class Lock>
void correct() {
    Lock lock;
    std::thread writers[2], readers[2];
    for (auto& writer : writers)
        writer = std::thread([&] {
            for (int i = 0; i < 100; ++i) {
                lock.lock();
                ++counter;
                lock.unlock();
            }
        });
    for (auto& reader : readers)
        reader = std::thread([&] {
            int seen = 0;
            for (int i = 0; i < 100; ++i) {
                lock.lock_shared();
                if (counter < seen) std::abort();
                seen = counter;
                lock.unlock_shared();
            }
        });
    for (auto& thread : writers) thread.join();
    for (auto& thread : readers) thread.join();
}

template <class Lock>
void failedTry() {
    Lock lock;
    std::atomic<int> step{0};
    std::thread holder([&] {
        lock.lock();
        step.store(1, std::memory_order_relaxed);
        awaitRelaxed(step, 2);
        lock.unlock();
    });
    awaitRelaxed(step, 1);
    if (lock.try_lock()) std::abort();  // held by the other thread
    step.store(2, std::memory_order_relaxed);
    holder.join();
    // Had the failed try counted as an acquisition, this would be a second
    // lock of a lock this thread holds.
    lock.lock();
    ++counter;
    lock.unlock();
}

template <class Lock>
void upgradeCorrect() {
    Lock lock;
    std::thread upgraders[2], readers[2];
    for (auto& upgrader : upgraders)
        upgrader = std::thread([&] {
            for (int i = 0; i < 100; ++i) {
                lock.lock_upgrade();
                const int seen = counter;
                lock.unlock_upgrade_and_lock();
                counter = seen + 1;
                lock.unlock_and_lock_upgrade();
                if (counter != seen + 1) std::abort();
                lock.unlock_upgrade_and_lock_shared();
                lock.unlock_shared();
            }
        });
    for (auto& reader : readers)
        reader = std::thread([&] {
            int seen = 0;
            for (int i = 0; i < 100; ++i) {
                lock.lock_shared();
                if (counter < seen) std::abort();
                seen = counter;
                lock.unlock_shared();
            }
        });
    for (auto& thread : upgraders) thread.join();
    for (auto& thread : readers) thread.join();
}

// The upgrade hold is a read to ThreadSanitizer: a write under it races
// with a reader's read.
template <class Lock>
void upgradeWrites() {
    Lock lock;
    std::atomic<int> done{0};
    std::thread one([&] {
        lock.lock_upgrade();
        ++counter;
        lock.unlock_upgrade();
        done.store(1, std::memory_order_relaxed);
    });
    std::thread two([&] {
        awaitRelaxed(done, 1);
        lock.lock_shared();
        if (counter < 0) std::abort();
        lock.unlock_shared();
    });
    one.join();
    two.join();
}

// Every conversion in turn, each a release of one side and an acquisition
// of the other; the failed tries keep their side. The second thread's write
// is ordered after the first's only by the lock.
template <class Lock>
void conversions() {
    Lock lock;
    std::atomic<int> done{0};
    std::thread one([&] {
        lock.lock_upgrade();
        lock.unlock_upgrade_and_lock();
        ++counter;
        lock.unlock_and_lock_upgrade();
        if (!lock.try_unlock_upgrade_and_lock()) std::abort();
        ++counter;
        lock.unlock_and_lock_shared();
        if (!lock.try_unlock_shared_and_lock_upgrade()) std::abort();
        lock.unlock_upgrade_and_lock_shared();
        if (!lock.try_unlock_shared_and_lock()) std::abort();
        ++counter;
        lock.unlock();
        done.store(1, std::memory_order_relaxed);
    });
    std::thread two([&] {
        awaitRelaxed(done, 1);
        lock.lock();
        ++counter;
        lock.unlock();
    });
    one.join();
    two.join();
}

template <class Lock>
int runUpgrade(const char* which) {
    if (std::strcmp(which, "upgrade_correct") == 0) return upgradeCorrect<Lock>(), 0;
    if (std::strcmp(which, "upgrade_writes") == 0) return upgradeWrites<Lock>(), 0;
    if (std::strcmp(which, "conversions") == 0) return conversions<Lock>(), 0;
    return -1;
}

template <class Lock>
int run(const char* which) {
    if constexpr (!std::is_same_v<Lock, spin_rwlock::SpinSharedMutex>) {
        if (const int result = runUpgrade<Lock>(which); result >= 0) return result;
    }
    if (std::strcmp(which, "inversion") == 0) return inversion<Lock>(), 0;
    if (std::strcmp(which, "wrong_lock") == 0) return wrongLock<Lock>(), 0;
    if (std::strcmp(which, "correct") == 0) return correct<Lock>(), 0;
    if (std::strcmp(which, "failed_try") == 0) return failedTry<Lock>(), 0;
    std::fprintf(stderr, "annotated_use: no case %s\n", which);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: annotated_use spin|fair|read_mostly CASE\n");
        return 2;
    }
    const char* lock = argv[1];
    if (std::strcmp(lock, "spin") == 0) return run<spin_rwlock::SpinSharedMutex>(argv[2]);
    if (std::strcmp(lock, "fair") == 0) return run<spin_rwlock::FairSharedMutex>(argv[2]);
    if (std::strcmp(lock, "read_mostly") == 0) return run<spin_rwlock::ReadMostlySharedMutex>(argv[2]);
    std::fprintf(stderr, "annotated_use: no lock %s\n", lock);
    return 2;
}
