// read_mostly_check: ReadMostlySharedMutex under the C++ memory model, its
// header as it ships (include/spin_rwlock/read_mostly_shared_mutex.h, over
// the real FairSharedMutex) instantiated on the Relacy platform
// (relacy_platform.h): its thread_local state is the platform's per-fiber
// state, and each test thread's exit returns its line as the Linux
// platform's thread_local destructor does. The data the lock guards is plain
// (rl::var): a writer adds to it, readers read it, and Relacy reports a data
// race wherever a reader's access and a writer's are not ordered by
// happens-before, that is wherever the lock lets a reader in beside a writer
// under the memory model; and so are the lock's own policy fields
// (Platform::Plain). The bias comes back on the next slow read
// (SPIN_RWLOCK_READ_MOSTLY_EAGER_BIAS), so that a run revokes as often as it
// can. Each suite also asserts what the data holds at the end, and after its
// run that it took every path it is there for (counted from what the
// platform saw). Exits 0 if every suite passes. A planted copy
// (model/relacy/CMakeLists.txt) takes the name of its fault as argument.
#include "relacy_planted.h"

#include <spin_rwlock/read_mostly_shared_mutex.h>

#include "relacy_platform.h"

#include <initializer_list>
#include <iostream>

namespace spin_rwlock {
// What the check reads of a lock: its bias word and its address.
class ReadMostlySharedMutexTestAccess {
public:
    template <class Lock>
    static const void* bias(const Lock& lock) {
        return &lock.bias_;
    }
    template <class Lock>
    static std::uintptr_t address(const Lock& lock) {
        return lock.address();
    }
};
}  // namespace spin_rwlock

namespace {

namespace detail = spin_rwlock::read_mostly_detail;
using relacy_platform::Event;
using relacy_platform::EventKind;
using Access = spin_rwlock::ReadMostlySharedMutexTestAccess;
using Clock = relacy_platform::Clock;
using Platform = relacy_platform::RelacyPlatform<>;
using Lock = spin_rwlock::BasicReadMostlySharedMutex<spin_rwlock::BasicFairSharedMutex<Platform>>;
using ThreadLine = detail::BasicThreadLine<Platform>;

// The paths a run took, over all iterations.
enum class Path {
    kFastRead,
    kRetracted,
    kEntryTaken,
    kSlowRead,
    kBiasRestored,
    kHeldBack,
    kGivenBack,
    kScanWaited,
    kScanGaveUp,
    kLineReturned,
    kKeptLine,
    kKeptLineReturned,
    kAskedAgain,
    kFastReadToUpgrade,
    kUpgradeToWriter,
    kCount
};
const char* const kPathNames[] = {"fast-path read",
                                  "published, then retracted",
                                  "entry taken: slow path",
                                  "slow-path read",
                                  "bias restored",
                                  "held back by a waiting writer",
                                  "given back by a writer that gave up waiting",
                                  "revocation waited for a reader",
                                  "timed writer gave up on the readers",
                                  "line returned at exit",
                                  "line kept at exit for a read held",
                                  "kept line returned by the last release",
                                  "a thread without a line got one on asking again",
                                  "a fast-path read became the upgrade hold",
                                  "the upgrade hold became the writer"};
unsigned long pathsReached[static_cast<int>(Path::kCount)];
void reached(Path path) { ++pathsReached[static_cast<int>(path)]; }

// What the observer knows of the running suite, and which call each thread
// is in.
enum class Call { kNone, kRead, kReadRelease, kWrite };
struct Watched {
    const void* bias = nullptr;
    std::uintptr_t lock = 0;
    relacy_platform::Process<Platform>* process = nullptr;
    Call call[relacy_check::kMostThreads] = {};
};
Watched watched;

template <class Object, std::size_t kCount>
bool within(const void* object, const Object (&objects)[kCount]) {
    const auto* at = static_cast<const char*>(object);
    return at >= reinterpret_cast<const char*>(objects) && at < reinterpret_cast<const char*>(objects + kCount);
}
bool isEntry(const void* object) { return within(object, watched.process->visibleReaders.lines); }
bool isNoLineEntry(const void* object) { return within(object, watched.process->noLine.entries); }

void sawChange(const Event& event) {
    const Call call = watched.call[event.thread];
    const auto before = static_cast<std::int64_t>(event.before);
    const auto after = static_cast<std::int64_t>(event.after);
    if (event.object == watched.bias) {
        if (after == detail::kHeldBack) reached(Path::kHeldBack);
        if (before == detail::kHeldBack && after > 0) reached(Path::kGivenBack);
        if (before == 0 && after != 0) reached(call == Call::kRead ? Path::kBiasRestored : Path::kScanGaveUp);
    } else if (isEntry(event.object)) {
        if (call == Call::kRead && event.before == watched.lock && event.after == detail::kNoReader)
            reached(Path::kRetracted);
    } else if (within(event.object, watched.process->visibleReaders.claimed)) {
        // A line returned by a release is the line a clean-up kept; a claim
        // by a thread whose line is noLine, one it got on asking again.
        if (event.before != 0 && event.after == 0)
            reached(call == Call::kReadRelease ? Path::kKeptLineReturned : Path::kLineReturned);
        if (event.before == 0 && event.after != 0 && Platform::threadState().line == &watched.process->noLine)
            reached(Path::kAskedAgain);
    }
}

void sawLoad(const Event& event) {
    const Call call = watched.call[event.thread];
    if (call == Call::kRead && isNoLineEntry(event.object)) reached(Path::kEntryTaken);
    if (call == Call::kWrite && isEntry(event.object) && event.after == watched.lock) reached(Path::kScanWaited);
}

void observe(const Event& event) {
    if (event.kind == EventKind::kModification) sawChange(event);
    if (event.kind == EventKind::kLoad) sawLoad(event);
}

// A call of the suite's, as the observer sees it.
struct InCall {
    explicit InCall(Call call) { watched.call[rl::thread_index()] = call; }
    ~InCall() { watched.call[rl::thread_index()] = Call::kNone; }
};

template <class Suite, unsigned kThreads>
struct LockSuite : rl::test_suite<Suite, kThreads> {
    // The tables' lines are aligned to 64 bytes.
    relacy_platform::Aligned<relacy_platform::Process<Platform>> alignedProcess;
    relacy_platform::Process<Platform>& process = alignedProcess.object();
    relacy_platform::Aligned<Lock> alignedLock;  // the lock is aligned to 64 bytes
    Lock& mutex = alignedLock.object();
    rl::var<int> data;
    int writes = 0;

    void before() {
        RL_ASSERT(reinterpret_cast<std::uintptr_t>(&mutex) % alignof(Lock) == 0);
        relacy_platform::begin(process);
        watched = Watched{};
        watched.bias = Access::bias(mutex);
        watched.lock = Access::address(mutex);
        watched.process = &process;
        data($) = 0;
    }
    void after() { RL_ASSERT(data($) == writes); }

    // Whether this thread holds the lock through its line (a fast-path read).
    bool holdsFast() const {
        const ThreadLine* line = Platform::threadState().line;
        if (line == nullptr) return false;
        return line->entries[ThreadLine::entryOf(watched.lock)].newest() == watched.lock;
    }
    void readHeld() {
        reached(holdsFast() ? Path::kFastRead : Path::kSlowRead);
        RL_ASSERT(data($) >= 0);
        InCall releasing(Call::kReadRelease);
        mutex.unlock_shared();
    }
    void read() {
        {
            InCall reading(Call::kRead);
            mutex.lock_shared();
        }
        readHeld();
    }
    void writeHeld() {
        data($) = data($) + 1;
        ++writes;
        InCall releasing(Call::kWrite);
        mutex.unlock();
    }
    void write() {
        {
            InCall writing(Call::kWrite);
            mutex.lock();
        }
        writeHeld();
    }
    // A timed call whose deadline passes in some iterations and not in
    // others, as the virtual clock moves.
    template <class Try>
    void tryWrite(Try attempt) {
        bool entered;
        {
            InCall writing(Call::kWrite);
            entered = attempt();
        }
        if (entered) writeHeld();
    }
    static Clock::time_point soon() { return Clock::now() + std::chrono::microseconds(60); }
    // The thread's clean-up (its exit, or a clean-up that runs before a
    // later thread_local's destructor releases a read).
    void exits() {
        relacy_platform::threadExits<Platform>();
        if (Platform::threadState().keptLine != nullptr) reached(Path::kKeptLine);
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
        exits();
    }
};

// A reader and a writer whose tries may give up: try_lock, and
// try_lock_until with a deadline that passes at the clock's choice; then
// lock.
struct TimedWriter : LockSuite<TimedWriter, 2> {
    void thread(unsigned index) {
        if (index == 0) {
            read();
            read();
            read();
        } else {
            tryWrite([&] { return mutex.try_lock(); });
            tryWrite([&] { return mutex.try_lock_until(soon()); });
            write();
        }
        exits();
    }
};

// Two writers and a reader: a writer that finds the write side taken holds
// the fast readers back while it waits; the timed one may give up waiting
// for the write side (and give the bias back) or for the readers.
struct TwoWriters : LockSuite<TwoWriters, 3> {
    void thread(unsigned index) {
        if (index == 0) {
            read();
            read();
        } else if (index == 1) {
            write();
            read();
        } else {
            tryWrite([&] { return mutex.try_lock_until(soon()); });
            write();
        }
        exits();
    }
};

// A reader whose thread's clean-up runs while it holds a read (a
// thread_local destroyed later, or a global's destructor, releases it), and
// which then reads again (the slow path); writers beside it. The others
// get the line it returned, or noLine.
struct ReleaseAfterExit : LockSuite<ReleaseAfterExit, 3> {
    void thread(unsigned index) {
        if (index == 0) {
            {
                InCall reading(Call::kRead);
                mutex.lock_shared();
            }
            RL_ASSERT(data($) >= 0);
            exits();
            {
                InCall releasing(Call::kReadRelease);
                mutex.unlock_shared();
            }
            read();
        } else if (index == 1) {
            write();
            read();
            exits();
        } else {
            read();
            write();
            exits();
        }
    }
};

// The upgrade hold beside fast readers: a fast-path read that becomes the
// upgrade hold (it takes the inner hold, then leaves its entry) and then
// the writer; an upgrader whose conversion revokes the bias and waits for
// the fast readers; a writer after them.
struct Upgrades : LockSuite<Upgrades, 3> {
    void upgradeToWrite() {
        RL_ASSERT(data($) >= 0);
        {
            InCall writing(Call::kWrite);
            mutex.unlock_upgrade_and_lock();
        }
        reached(Path::kUpgradeToWriter);
        writeHeld();
    }
    void thread(unsigned index) {
        if (index == 0) {
            {
                InCall reading(Call::kRead);
                mutex.lock_shared();
            }
            const bool fast = holdsFast();
            RL_ASSERT(data($) >= 0);
            if (mutex.try_unlock_shared_and_lock_upgrade()) {
                if (fast) reached(Path::kFastReadToUpgrade);
                upgradeToWrite();
            } else {
                InCall releasing(Call::kReadRelease);
                mutex.unlock_shared();
            }
        } else if (index == 1) {
            mutex.lock_upgrade();
            upgradeToWrite();
            read();
        } else {
            read();
            write();
        }
        exits();
    }
};

// A check whose run never took a path proves nothing about it.
bool reachedAll(std::initializer_list<Path> needed) {
    return relacy_check::reachedAll(needed, pathsReached, kPathNames);
}

}  // namespace

// The argument, in a planted copy only: the fault to plant.
int main(int argc, char** argv) {
    if (argc > 1) relacy_check::plantedFault = argv[1];
    relacy_platform::observer = observe;
    bool passed = relacy_platform::check<ReadersAndWriter>("readers and a writer", 200'000) &&
                  reachedAll({Path::kFastRead, Path::kRetracted, Path::kEntryTaken, Path::kSlowRead,
                              Path::kBiasRestored, Path::kScanWaited, Path::kLineReturned, Path::kAskedAgain});
    passed = relacy_platform::check<TimedWriter>("a timed writer", 200'000) &&
             reachedAll({Path::kFastRead, Path::kSlowRead, Path::kBiasRestored, Path::kScanWaited,
                         Path::kScanGaveUp}) &&
             passed;
    passed = relacy_platform::check<TwoWriters>("two writers", 200'000) &&
             reachedAll({Path::kFastRead, Path::kSlowRead, Path::kBiasRestored, Path::kHeldBack, Path::kGivenBack,
                         Path::kScanWaited, Path::kScanGaveUp}) &&
             passed;
    passed = relacy_platform::check<ReleaseAfterExit>("a release after the thread's clean-up", 200'000) &&
             reachedAll({Path::kFastRead, Path::kSlowRead, Path::kKeptLine, Path::kKeptLineReturned,
                         Path::kLineReturned, Path::kScanWaited}) &&
             passed;
    passed = relacy_platform::check<Upgrades>("the upgrade hold beside fast readers", 100'000) &&
             reachedAll({Path::kFastRead, Path::kFastReadToUpgrade, Path::kUpgradeToWriter, Path::kScanWaited,
                         Path::kBiasRestored}) &&
             passed;
    return passed ? 0 : 1;
}
