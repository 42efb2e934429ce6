// Five readers and two writers take turns on one counter under one RWLock.
// Each worker prints a line while it holds the lock and keeps the lock for a
// while after printing, so the order of the lines shows the lock at work:
// several readers inside at once, a writer alone.
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include <spin_rwlock/spin_rwlock.h>

RWLock rwlock;
std::int32_t shared_resource;  // guarded by rwlock

namespace {

constexpr int kIterations = 5;
constexpr useconds_t kReadHoldUs = 100000;
constexpr useconds_t kWriteHoldUs = 150000;
constexpr useconds_t kPauseUs = 50000;

constexpr int kReaders = 5;
constexpr int kWriters = 2;

// The reason of the first write to standard output that failed, or 0. It is
// taken from the call that failed: on a terminal each line is written when it
// is printed, and once a write has failed the stream holds nothing, so the
// final flush fails, if at all, without a reason.
std::atomic<int> first_write_error{0};

void note_write_error() {
    int none = 0;
    if (errno != 0) first_write_error.compare_exchange_strong(none, errno);
}

[[gnu::format(printf, 1, 2)]] void print_line(const char* format, ...) {
    va_list args;
    va_start(args, format);
    errno = 0;
    const int printed = std::vprintf(format, args);
    va_end(args);
    if (printed < 0) note_write_error();
}

}  // namespace

void* reader(void* arg) {
    const std::int32_t id = *static_cast<const std::int32_t*>(arg);
    for (int i = 0; i < kIterations; ++i) {
        RWLock_startRead(&rwlock);
        print_line("Reader %d is reading. Shared value: %d\n", id, shared_resource);
        usleep(kReadHoldUs);
        RWLock_doneRead(&rwlock);
        usleep(kPauseUs);
    }
    return nullptr;
}

void* writer(void* arg) {
    const std::int32_t id = *static_cast<const std::int32_t*>(arg);
    for (int i = 0; i < kIterations; ++i) {
        RWLock_startWrite(&rwlock);
        ++shared_resource;
        print_line("Writer %d is writing. New shared value: %d\n", id, shared_resource);
        usleep(kWriteHoldUs);
        RWLock_doneWrite(&rwlock);
        usleep(kPauseUs);
    }
    return nullptr;
}

namespace {

constexpr const char* kProgram = "spin_rwlock_demo";

struct Worker {
    const char* kind;
    void* (*body)(void*);
    std::int32_t id;
    pthread_t thread;
    bool started;
};

// Starts workers in order and stops at the first that cannot be created,
// since the ones after it would most likely fail the same way. Returns
// whether all of them started.
bool start_workers(Worker* workers, int count) {
    for (int i = 0; i < count; ++i) {
        Worker& w = workers[i];
        const int error = pthread_create(&w.thread, nullptr, w.body, &w.id);
        if (error != 0) {
            std::fprintf(stderr, "%s: cannot start %s %d: %s\n", kProgram, w.kind, w.id,
                         std::strerror(error));
            return false;
        }
        w.started = true;
    }
    return true;
}

// Joins, in order, every worker that started. Returns whether all joins worked.
bool join_workers(Worker* workers, int count) {
    bool ok = true;
    for (int i = 0; i < count; ++i) {
        Worker& w = workers[i];
        if (!w.started) continue;
        const int error = pthread_join(w.thread, nullptr);
        if (error != 0) {
            std::fprintf(stderr, "%s: cannot join %s %d: %s\n", kProgram, w.kind, w.id,
                         std::strerror(error));
            ok = false;
        }
    }
    return ok;
}

// The lines are buffered until the end when standard output is not a
// terminal, so a full disk or a closed descriptor shows only here.
bool flush_output() {
    errno = 0;
    if (std::fflush(stdout) != 0) note_write_error();
    if (!std::ferror(stdout)) return true;
    if (const int error = first_write_error.load(); error != 0) {
        std::fprintf(stderr, "%s: cannot write standard output: %s\n", kProgram, std::strerror(error));
    } else {
        std::fprintf(stderr, "%s: cannot write standard output\n", kProgram);
    }
    return false;
}

}  // namespace

int main() {
    RWLock_init(&rwlock);

    // Readers first, ids 0 to 4, then writers, ids 0 and 1: the order in
    // which they are created and joined.
    Worker workers[kReaders + kWriters] = {};
    for (int i = 0; i < kReaders; ++i) workers[i] = {"reader", reader, i, {}, false};
    for (int j = 0; j < kWriters; ++j) workers[kReaders + j] = {"writer", writer, j, {}, false};

    const bool started = start_workers(workers, kReaders + kWriters);
    const bool joined = join_workers(workers, kReaders + kWriters);

    print_line("Final shared resource value: %d\n", shared_resource);
    const bool written = flush_output();
    return started && joined && written ? 0 : 1;
}
