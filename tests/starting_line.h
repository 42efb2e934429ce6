// starting_line.h: StartingLine lets a number of threads start together:
// each arrives, then waits until all have. It is std::latch, except with
// MinGW: there std::latch and std::barrier wait through std::atomic::wait,
// whose wake-up libstdc++ 12 can lose (under Wine a thread of the plain-data
// test stayed asleep in std::latch::wait for ever, about one run in 40), so
// the threads yield until the last has arrived.
#pragma once

#ifdef _WIN32
#include <atomic>
#include <thread>

class StartingLine {
public:
    explicit StartingLine(int threads) : waiting_(threads) {}
    void arrive_and_wait() {
        waiting_.fetch_sub(1);
        while (waiting_.load() > 0) std::this_thread::yield();
    }

private:
    std::atomic<int> waiting_;
};
#else
#include <latch>

using StartingLine = std::latch;
#endif
