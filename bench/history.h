// history.h: brings a lock into the state a history of waiting leaves it
// in, through its public interface and real threads, and checks through the
// tests' access to the word that the history took place: a hand-over of the
// read side (the reader phase flips) or an opening of the writer queue that
// moves a writer waiting outside it in. For
// ReadMostlySharedMutex, the history of the FairSharedMutex underneath, with
// the bias turned off first by a write.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "../tests/fair_test_access.h"
#include "../tests/read_mostly_test_access.h"

namespace bench {

using FairAccess = spin_rwlock::FairSharedMutexTestAccess;
using ReadMostlyAccess = spin_rwlock::ReadMostlySharedMutexTestAccess;
namespace fair_field = spin_rwlock::fair_detail;

inline fair_field::Word fairWord(const spin_rwlock::FairSharedMutex& mutex) { return FairAccess::word(mutex); }
inline fair_field::Word fairWord(const spin_rwlock::ReadMostlySharedMutex& mutex) {
    return FairAccess::word(ReadMostlyAccess::inner(mutex));
}

// Waits until the lock's word shows `condition`; a history that does not
// come about within a minute ends the program, saying which.
template <class Mutex, class Condition>
void awaitWord(const Mutex& mutex, Condition condition, const char* what) {
    const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!condition(fairWord(mutex))) {
        if (std::chrono::steady_clock::now() > giveUpAt) {
            std::fprintf(stderr, "history: %s did not come about (word %s)\n", what,
                         fair_word::describe(fairWord(mutex)).c_str());
            std::exit(1);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

// Reads of a ReadMostlySharedMutex take FairSharedMutex's read side only
// with the bias off: a write turns it off (and it stays off for the
// history's few reads, none of which looks at the clock).
inline void slowReadsFromNowOn(spin_rwlock::FairSharedMutex&) {}
inline void slowReadsFromNowOn(spin_rwlock::ReadMostlySharedMutex& mutex) {
    mutex.lock();
    mutex.unlock();
}

// A writer holds the lock until a reader queued behind it starves, then
// hands it the read side.
template <class Mutex>
void handOver(Mutex& mutex) {
    slowReadsFromNowOn(mutex);
    const auto phase = fairWord(mutex) & fair_field::kReaderPhase;
    mutex.lock();
    std::thread reader([&] {
        mutex.lock_shared();
        mutex.unlock_shared();
    });
    awaitWord(mutex, [](auto w) { return fair_word::queuedReaders(w) == 1 && fair_word::has(w, fair_field::kReadersStarving); },
              "a starving queued reader");
    mutex.unlock();
    reader.join();
    awaitWord(mutex, [&](auto w) { return (w & fair_field::kReaderPhase) != phase; }, "the hand-over");
}

// A queued writer closes the queue behind a reader; another writer waits
// outside it, counted, and only the opening gets it out of there (it makes
// no timed call): once both are through, the opening has moved it in.
template <class Mutex>
void openTheQueue(Mutex& mutex) {
    slowReadsFromNowOn(mutex);
    mutex.lock_shared();
    std::thread first([&] {
        mutex.lock();
        mutex.unlock();
    });
    awaitWord(mutex, [](auto w) { return fair_word::has(w, fair_field::kWritersClosed); }, "a closed queue");
    std::thread outside([&] {
        mutex.lock();
        mutex.unlock();
    });
    awaitWord(mutex, [](auto w) { return fair_word::writersOutside(w) == 1; }, "a writer outside the queue");
    mutex.unlock_shared();
    first.join();
    outside.join();
}

}  // namespace bench
