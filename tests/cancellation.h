// cancellation.h: a call made by a thread whose cancellation is already
// pending when it calls, for the tests that no call of a lock is a
// cancellation point. Cancellation is deferred (the default), so it takes
// effect at the first cancellation point the thread reaches: inside the
// call if the lock reached one (the call is noexcept, so the process
// would end in std::terminate), else at the pthread_testcancel() the thread
// makes after its call has returned and it has let go of what it took.
#pragma once

#include <pthread.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

// Runs `child` in a forked child that exits with 0 if it returns true, 1 if
// not; a hang is ended by an alarm. The status as waitpid gives it: a
// process that reached a cancellation point inside a noexcept call ends in
// std::terminate, by SIGABRT.
inline int statusOfChild(const std::function<bool()>& child) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        alarm(30);
        _exit(child() ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

inline bool exitedWith(int status, int code) { return WIFEXITED(status) && WEXITSTATUS(status) == code; }

class CancelledCall {
public:
    // `call` takes the lock (true if it did); `giveBack` lets go of it.
    CancelledCall(std::function<bool()> call, std::function<void()> giveBack)
        : call_(std::move(call)), giveBack_(std::move(giveBack)) {
        pthread_create(&thread_, nullptr, &CancelledCall::run, this);
        while (tid_.load() == 0) std::this_thread::yield();
        pthread_cancel(thread_);  // pending from here on: the thread spins without a cancellation point
        go_ = true;
    }
    CancelledCall(const CancelledCall&) = delete;
    CancelledCall& operator=(const CancelledCall&) = delete;

    pid_t tid() const { return tid_; }
    bool took() const { return took_; }
    bool returned() const { return returned_; }

    // Joins the thread within `limit`: true if it ended by its cancellation
    // (at its pthread_testcancel, after the call returned and it let go).
    bool endedAtItsOwnCancellationPoint(std::chrono::seconds limit) {
        timespec until{};
        clock_gettime(CLOCK_REALTIME, &until);
        until.tv_sec += limit.count();
        void* result = nullptr;
        if (pthread_timedjoin_np(thread_, &result, &until) != 0) return false;  // left running
        return result == PTHREAD_CANCELED && returned_ && gaveBack_ && !pastTestCancel_;
    }

private:
    static void* run(void* self) {
        auto& me = *static_cast<CancelledCall*>(self);
        me.tid_ = static_cast<pid_t>(syscall(SYS_gettid));
        while (!me.go_) sched_yield();  // not a cancellation point
        me.took_ = me.call_();
        me.returned_ = true;
        if (me.took_) me.giveBack_();
        me.gaveBack_ = true;
        pthread_testcancel();
        me.pastTestCancel_ = true;
        return nullptr;
    }

    std::function<bool()> call_;
    std::function<void()> giveBack_;
    pthread_t thread_{};
    std::atomic<pid_t> tid_{0};
    std::atomic<bool> go_{false}, took_{false}, returned_{false}, gaveBack_{false}, pastTestCancel_{false};
};
