// The driver of the two-library tests: one lock, made by side a's code, used
// through a's and b's code. The sides are two shared libraries linked to the
// driver (TWO_LIBRARIES_LINKED), two opened with dlopen, or the driver's own
// code (TWO_LIBRARIES_WITH_COPY: the executable has its own copy of the
// headers) and one library it opens.
//
//   driver one|apart fair|read_mostly [local|global LIBRARY...]
//     one:   every check holds (the sides share one table); exit 0
//     apart: some check fails (a planted copy whose sides keep tables of
//            their own, and nothing stops them); exit 0
//   driver stays-loaded read_mostly local|global LIBRARY
//     a thread's first read through the library, then dlclose while the
//     thread lives: the library stays mapped; exit 0
// Any other outcome exits 1. A process that finds two copies of a table in
// use ends itself, with a message the test matches.
#include <dlfcn.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {

struct Side {
    void* (*create)();
    void (*destroy)(void*);
    void (*lock_shared)(void*);
    void (*unlock_shared)(void*);
    void (*lock)(void*);
    bool (*try_lock)(void*);
    void (*unlock)(void*);
};

}  // namespace

#if defined(TWO_LIBRARIES_LINKED) || defined(TWO_LIBRARIES_WITH_COPY)
#define TWO_LIBRARIES_DECLARE(side, lock)                    \
    extern "C" {                                             \
    void* side##_##lock##_create();                          \
    void side##_##lock##_destroy(void*);                     \
    void side##_##lock##_lock_shared(void*);                 \
    void side##_##lock##_unlock_shared(void*);               \
    void side##_##lock##_lock(void*);                        \
    bool side##_##lock##_try_lock(void*);                    \
    void side##_##lock##_unlock(void*);                      \
    }
#define SIDE_OF(side, lock)                                                                                  \
    Side {                                                                                                   \
        side##_##lock##_create, side##_##lock##_destroy, side##_##lock##_lock_shared,                        \
            side##_##lock##_unlock_shared, side##_##lock##_lock, side##_##lock##_try_lock, side##_##lock##_unlock \
    }
TWO_LIBRARIES_DECLARE(a, fair)
TWO_LIBRARIES_DECLARE(a, read_mostly)
#endif
#ifdef TWO_LIBRARIES_LINKED
TWO_LIBRARIES_DECLARE(b, fair)
TWO_LIBRARIES_DECLARE(b, read_mostly)
#endif

namespace {

using namespace std::chrono_literals;

bool fails(const char* what) {
    std::printf("%s\n", what);
    return false;
}

// The side `name` (a or b) of `lock` in the library opened as `library`.
bool sideOf(void* library, const char* name, const std::string& lock, Side& side) {
    const auto find = [&](const char* function) {
        const std::string symbol = std::string(name) + "_" + lock + "_" + function;
        void* found = dlsym(library, symbol.c_str());
        if (found == nullptr) std::printf("no %s\n", symbol.c_str());
        return found;
    };
    side.create = reinterpret_cast<void* (*)()>(find("create"));
    side.destroy = reinterpret_cast<void (*)(void*)>(find("destroy"));
    side.lock_shared = reinterpret_cast<void (*)(void*)>(find("lock_shared"));
    side.unlock_shared = reinterpret_cast<void (*)(void*)>(find("unlock_shared"));
    side.lock = reinterpret_cast<void (*)(void*)>(find("lock"));
    side.try_lock = reinterpret_cast<bool (*)(void*)>(find("try_lock"));
    side.unlock = reinterpret_cast<void (*)(void*)>(find("unlock"));
    return side.create && side.destroy && side.lock_shared && side.unlock_shared && side.lock && side.try_lock &&
           side.unlock;
}

void* open(const char* path, const std::string& mode) {
    void* library = dlopen(path, RTLD_NOW | (mode == "global" ? RTLD_GLOBAL : RTLD_LOCAL));
    if (library == nullptr) std::printf("dlopen: %s\n", dlerror());
    return library;
}

// A read taken through a's code and released through b's leaves the lock
// free for a writer.
bool readInAReleasedInB(const Side& a, const Side& b) {
    void* lock = a.create();
    a.lock_shared(lock);
    b.unlock_shared(lock);
    if (!a.try_lock(lock)) return fails("a read taken in a and released in b left the lock taken");
    a.unlock(lock);
    a.destroy(lock);
    return true;
}

// A read taken through a's code keeps a writer in b out, and once released
// lets it in.
bool readInAExcludesWriterInB(const Side& a, const Side& b) {
    void* lock = a.create();
    a.lock_shared(lock);
    if (b.try_lock(lock)) return fails("a writer in b got in beside a read in a");
    a.unlock_shared(lock);
    if (!b.try_lock(lock)) return fails("a writer in b did not get in once the read had gone");
    b.unlock(lock);
    b.destroy(lock);
    return true;
}

bool asleep(pid_t tid) {
    std::ifstream stat("/proc/self/task/" + std::to_string(tid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const auto nameEnd = line.rfind(')');
    return nameEnd != std::string::npos && nameEnd + 2 < line.size() && line[nameEnd + 2] == 'S';
}

template <class Condition>
bool within(std::chrono::seconds limit, Condition condition) {
    const auto giveUpAt = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUpAt) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// A writer in a that waits, asleep, for a read held through b is let in by
// b's release: the sleeper of one side is woken from the other. One never
// woken is left asleep, its thread detached.
bool writerInAWokenByReleaseInB(const Side& a, const Side& b) {
    void* lock = a.create();
    b.lock_shared(lock);
    std::atomic<pid_t> tid{0};
    std::atomic<bool> entered{false};
    std::thread writer([&a, lock, &tid, &entered] {
        tid = static_cast<pid_t>(syscall(SYS_gettid));
        a.lock(lock);
        entered = true;
        a.unlock(lock);
    });
    // Asleep twice, 50 ms apart: long past any patience, only a wake-up
    // lets it in now.
    within(20s, [&] {
        if (entered) return true;
        if (tid == 0 || !asleep(tid)) return false;
        std::this_thread::sleep_for(50ms);
        return asleep(tid);
    });
    if (entered) {
        b.unlock_shared(lock);
        writer.join();
        return fails("a writer in a got in beside a read in b");
    }
    b.unlock_shared(lock);
    if (!within(5s, [&] { return entered.load(); })) {
        writer.detach();
        return fails("a writer asleep in a was not woken by b's release");
    }
    writer.join();
    a.destroy(lock);
    return true;
}

bool allHold(const Side& a, const Side& b) {
    const bool released = readInAReleasedInB(a, b);
    const bool excluded = readInAExcludesWriterInB(a, b);
    const bool woken = writerInAWokenByReleaseInB(a, b);
    return released && excluded && woken;
}

bool mapped(const char* path) {
    std::ifstream maps("/proc/self/maps");
    const std::string name = std::strrchr(path, '/') ? std::strrchr(path, '/') + 1 : path;
    for (std::string line; std::getline(maps, line);)
        if (line.size() >= name.size() && line.compare(line.size() - name.size(), name.size(), name) == 0) return true;
    return false;
}

// A thread whose first read went through the library keeps it loaded past
// a dlclose, while the thread lives.
bool staysLoaded(const char* path, const std::string& mode) {
    void* library = open(path, mode);
    Side side{};
    if (library == nullptr || !sideOf(library, "a", "read_mostly", side)) return false;
    void* lock = side.create();
    std::atomic<bool> read{false}, letGo{false};
    std::thread reader([&] {
        side.lock_shared(lock);
        side.unlock_shared(lock);
        read = true;
        while (!letGo) std::this_thread::sleep_for(1ms);
    });
    while (!read) std::this_thread::yield();
    side.destroy(lock);
    dlclose(library);
    const bool stayed = mapped(path);
    letGo = true;
    reader.join();
    return stayed || fails("the library was unloaded while a thread that read through it lived");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 1;
    const std::string expect = argv[1], lock = argv[2];
    if (expect == "stays-loaded") return argc == 5 && staysLoaded(argv[4], argv[3]) ? 0 : 1;
    Side a{}, b{};
#if defined(TWO_LIBRARIES_LINKED)
    a = lock == "fair" ? SIDE_OF(a, fair) : SIDE_OF(a, read_mostly);
    b = lock == "fair" ? SIDE_OF(b, fair) : SIDE_OF(b, read_mostly);
#elif defined(TWO_LIBRARIES_WITH_COPY)
    if (argc != 5) return 1;
    void* library = open(argv[4], argv[3]);
    a = lock == "fair" ? SIDE_OF(a, fair) : SIDE_OF(a, read_mostly);
    if (library == nullptr || !sideOf(library, "b", lock, b)) return 1;
#else
    if (argc != 6) return 1;
    void* libraryA = open(argv[4], argv[3]);
    void* libraryB = open(argv[5], argv[3]);
    if (libraryA == nullptr || libraryB == nullptr || !sideOf(libraryA, "a", lock, a) ||
        !sideOf(libraryB, "b", lock, b))
        return 1;
#endif
    const bool one = allHold(a, b);
    std::printf("%s: %s\n", lock.c_str(), one ? "one table" : "tables apart");
    std::fflush(stdout);
    _exit(one == (expect == "one") ? 0 : 1);  // a stranded writer may still sleep
}
