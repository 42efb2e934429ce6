// read_mostly_check: ReadMostlySharedMutex's protocol under the C++ memory
// model (read_mostly_shared_mutex_model.h, checked by Relacy). The data the
// lock guards is plain (rl::var): a writer adds to it, readers read it, and
// Relacy reports a data race wherever a reader's access and a writer's are
// not ordered by happens-before, that is wherever the lock lets a reader in
// beside a writer under the memory model. Each suite also asserts what the
// data holds at the end, and after its run that it took every path it is
// there for. Exits 0 if every suite passes. A planted copy
// (model/relacy/CMakeLists.txt) takes the name of its fault as argument.
#include <read_mostly_shared_mutex_model.h>

#include <algorithm>
#include <initializer_list>
#include <iostream>

namespace {

using read_mostly_model::PassesAfter;
using read_mostly_model::Path;
using read_mostly_model::Process;
using read_mostly_model::ReadMostlySharedMutex;

// Even, so that its entry (lock % 2) is not noLine's kNeverFree pattern.
constexpr read_mostly_model::Address kLockAddress = 0x40;

template <class Suite, unsigned kThreads>
struct LockSuite : rl::test_suite<Suite, kThreads> {
    Process process;
    ReadMostlySharedMutex mutex{kLockAddress};
    rl::var<int> data;

    void before() {
        read_mostly_model::process = &process;
        process.start();
        data($) = 0;
    }

    void read() {
        mutex.lock_shared();
        RL_ASSERT(data($) >= 0);
        mutex.unlock_shared();
    }

    void write() {
        mutex.lock();
        data($) = data($) + 1;
        mutex.unlock();
    }
};

// Two readers and a writer that writes twice, then reads. With two lines
// for three threads, the last to read first gets noLine (every read on the
// slow path), or the line a reader returned when it exited.
struct ReadersAndWriter : LockSuite<ReadersAndWriter, 3> {
    void thread(unsigned index) {
        if (index <= 1) {
            read();
            read();
        } else {
            write();
            write();
            read();
        }
        read_mostly_model::threadExits();
    }
    void after() { RL_ASSERT(data($) == 2); }
};

// A reader and a writer whose tries may give up: try_lock, and
// try_lock_until with a deadline that passes at its third look; then lock.
struct TimedWriter : LockSuite<TimedWriter, 2> {
    int writes = 0;

    bool tried(bool entered) {
        if (!entered) return false;
        data($) = data($) + 1;
        mutex.unlock();
        ++writes;
        return true;
    }

    void thread(unsigned index) {
        if (index == 0) {
            read();
            read();
            read();
        } else {
            tried(mutex.try_lock());
            tried(mutex.try_lock_until(PassesAfter{2}));
            write();
            ++writes;
        }
        read_mostly_model::threadExits();
    }
    void after() { RL_ASSERT(data($) == writes); }
};

// Two writers and a reader: a writer that finds the write side taken holds
// the fast readers back while it waits; the timed one may give up waiting
// for the write side (and give the bias back) or for the readers.
struct TwoWriters : LockSuite<TwoWriters, 3> {
    int timedWrites = 0;

    void thread(unsigned index) {
        if (index == 0) {
            read();
            read();
        } else if (index == 1) {
            write();
            read();
        } else {
            if (mutex.try_lock_until(PassesAfter{1})) {
                data($) = data($) + 1;
                mutex.unlock();
                ++timedWrites;
            }
            write();
        }
        read_mostly_model::threadExits();
    }
    void after() { RL_ASSERT(data($) == 2 + timedWrites); }
};

// A reader whose thread's clean-up runs while it holds a read (a
// thread_local destroyed later, or a global's destructor, releases it), and
// which then reads again (the slow path); writers beside it. The others
// get the line it returned, or noLine.
struct ReleaseAfterExit : LockSuite<ReleaseAfterExit, 3> {
    void thread(unsigned index) {
        if (index == 0) {
            mutex.lock_shared();
            RL_ASSERT(data($) >= 0);
            read_mostly_model::threadExits();
            mutex.unlock_shared();
            read();
        } else if (index == 1) {
            write();
            read();
            read_mostly_model::threadExits();
        } else {
            read();
            write();
            read_mostly_model::threadExits();
        }
    }
    void after() { RL_ASSERT(data($) == 2); }
};

// A check whose run never took a path proves nothing about it.
bool reachedAll(std::initializer_list<Path> needed) {
    return relacy_check::reachedAll(needed, read_mostly_model::pathsReached, read_mostly_model::kPathNames);
}

}  // namespace

// The argument, in a planted copy only: the fault to plant.
int main(int argc, char** argv) {
    if (argc > 1) relacy_check::plantedFault = argv[1];
    bool passed = relacy_check::check<ReadersAndWriter>("readers and a writer", 200'000) &&
                  reachedAll({Path::kFastRead, Path::kRetracted, Path::kEntryTaken, Path::kSlowRead,
                              Path::kBiasRestored, Path::kScanWaited, Path::kLineReturned, Path::kAskedAgain});
    passed = relacy_check::check<TimedWriter>("a timed writer", 200'000) &&
             reachedAll({Path::kFastRead, Path::kSlowRead, Path::kBiasRestored, Path::kScanWaited,
                         Path::kScanGaveUp}) &&
             passed;
    passed = relacy_check::check<TwoWriters>("two writers", 200'000) &&
             reachedAll({Path::kFastRead, Path::kSlowRead, Path::kBiasRestored, Path::kHeldBack, Path::kGivenBack,
                         Path::kScanWaited, Path::kScanGaveUp}) &&
             passed;
    passed = relacy_check::check<ReleaseAfterExit>("a release after the thread's clean-up", 200'000) &&
             reachedAll({Path::kFastRead, Path::kSlowRead, Path::kKeptLine, Path::kKeptLineReturned,
                         Path::kLineReturned, Path::kScanWaited}) &&
             passed;
    return passed ? 0 : 1;
}
