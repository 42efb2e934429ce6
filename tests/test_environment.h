// test_environment.h: what the stress tests read of the machine and of the
// environment to size themselves.
#pragma once

#include <sched.h>

#include <algorithm>
#include <cstdlib>

// Cores this process may run on (fewer than the machine has under taskset).
inline int usable_cores() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
    return std::max(1, CPU_COUNT(&set));
}

// A positive count from the environment variable `name`, else `fallback`.
inline int count_from_env(const char* name, int fallback) {
    const char* text = std::getenv(name);
    const int value = text ? std::atoi(text) : 0;
    return value > 0 ? value : fallback;
}
