// A cache that many threads read and few fill: a lookup shares the lock with
// other lookups, a miss takes it alone to add the entry.
#include <spin_rwlock/spin_rwlock.h>

#include <cstdio>
#include <map>
#include <mutex>
#include <shared_mutex>
#include <thread>
#include <vector>

class SquareCache {
public:
    long squareOf(int key) {
        {
            std::shared_lock<spin_rwlock::SpinSharedMutex> reading(mutex_);
            auto found = squares_.find(key);
            if (found != squares_.end()) return found->second;
        }
        std::unique_lock<spin_rwlock::SpinSharedMutex> writing(mutex_);
        // Another thread may have added it between the two locks.
        return squares_.try_emplace(key, long{key} * key).first->second;
    }

    std::size_t size() {
        std::shared_lock<spin_rwlock::SpinSharedMutex> reading(mutex_);
        return squares_.size();
    }

private:
    spin_rwlock::SpinSharedMutex mutex_;
    std::map<int, long> squares_;
};

int main() {
    constexpr int kThreads = 4, kLookups = 10000, kKeys = 100;
    SquareCache cache;
    std::vector<int> wrong_answers(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&cache, &wrong_answers, t] {
            for (int i = 0; i < kLookups; ++i) {
                int key = (i * 7 + t) % kKeys;
                if (cache.squareOf(key) != long{key} * key) ++wrong_answers[t];
            }
        });
    }
    for (auto& thread : threads) thread.join();

    int wrong = 0;
    for (int count : wrong_answers) wrong += count;
    std::printf("%zu squares cached, %d wrong answers\n", cache.size(), wrong);
    return cache.size() == kKeys && wrong == 0 ? 0 : 1;
}
