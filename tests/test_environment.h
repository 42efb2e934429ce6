// test_environment.h: what the stress tests read of the machine and of the
// environment to size themselves.
#pragma once

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <sched.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdlib>

// Cores this process may run on (fewer than the machine has under taskset).
inline int usable_cores() {
#ifdef _WIN32
    DWORD_PTR process = 0, system = 0;
    if (!GetProcessAffinityMask(GetCurrentProcess(), &process, &system)) return 1;
    return std::max(1, __builtin_popcountll(process));
#else
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
    return std::max(1, CPU_COUNT(&set));
#endif
}

// A positive count from the environment variable `name`, else `fallback`.
inline int count_from_env(const char* name, int fallback) {
    const char* text = std::getenv(name);
    const int value = text ? std::atoi(text) : 0;
    return value > 0 ? value : fallback;
}

// How long a stress may run: once it is spent, each worker stops after the
// call it is in, its count not reached, so that a machine busy with other
// work shortens the run instead of failing it. `seconds` from the
// environment variable `name`, else `fallback`; 0 for none. Set before the
// workers start and only read by them; the clock is read every 16th call.
class RunBudget {
public:
    RunBudget(const char* name, int fallback) {
        const char* text = std::getenv(name);
        const int seconds = text ? std::atoi(text) : fallback;
        if (seconds > 0) stopAt_ = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    }
    bool allows(int call) const { return call % 16 != 0 || std::chrono::steady_clock::now() < stopAt_; }

private:
    std::chrono::steady_clock::time_point stopAt_ = std::chrono::steady_clock::time_point::max();
};
