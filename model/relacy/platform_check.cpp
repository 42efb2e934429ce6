// platform_check: the Relacy platform (relacy_platform.h, relacy_memory.h)
// does what the kernel and the memory model promise and no more.
//   - The futex stand-in: a wake reaches a waiter that compared the word
//     before the store (no lost wake-up, Relacy finds no deadlock); without
//     the wake the waiter sleeps for ever (Relacy reports the deadlock); and
//     waking orders nothing: a waiter that takes its wake-up for the store,
//     and reads what the waker wrote without an acquire of the word, races
//     with it (Relacy's own wait would order the two), as does one whose
//     waker publishes with a relaxed store.
//   - The seq_cst fence rules: store-buffering with a seq_cst fence between
//     one side's store and relaxed load, and seq_cst operations on the
//     other, never has both loads miss the other's store. Without the fence
//     it can, and without either rule the platform adds, Relacy lets it.
// Run with the name of a fault it plants it, and must fail.
#include "relacy_planted.h"

#include "relacy_platform.h"

namespace {

using relacy_check::planted;
using relacy_platform::Atomic;
using relacy_platform::FutexWaitResult;
using RelacyPlatform = relacy_platform::RelacyPlatform<>;
using Clock = relacy_platform::Clock;

// A one-shot event: the waker writes the data, stores the word and wakes;
// the waiter sleeps while the word is 0, then reads the data.
struct Event : rl::test_suite<Event, 2> {
    Atomic<std::uint32_t> word;
    rl::var<int> data;

    void before() { data($) = 0; }

    void thread(unsigned index) {
        if (index == 0) {
            data($) = 1;
            word.store(1, planted("publish-relaxed") ? std::memory_order::relaxed : std::memory_order::release);
            if (!planted("no-wake")) RelacyPlatform::wakeAll(word);
        } else {
            while (word.load(std::memory_order::acquire) == 0) {
                const FutexWaitResult result = RelacyPlatform::wait<Clock>(word, 0, Clock::time_point::max());
                if (result == FutexWaitResult::kWoken && planted("wake-orders-nothing")) break;
            }
            RL_ASSERT(data($) == 1);
        }
    }
};

// Store-buffering: each thread stores its flag, then loads the other's.
struct StoreBuffering : rl::test_suite<StoreBuffering, 2> {
    Atomic<unsigned> flags[2];
    unsigned seen[2] = {0, 0};

    void after() { RL_ASSERT(seen[0] == 1 || seen[1] == 1); }

    void thread(unsigned index) {
        if (index == 0) {
            flags[0].store(1, std::memory_order::relaxed);
            if (!planted("no-fence")) RelacyPlatform::fence(std::memory_order::seq_cst);
            seen[0] = flags[1].load(std::memory_order::relaxed);
        } else {
            flags[1].store(1, std::memory_order::seq_cst);
            seen[1] = flags[0].load(std::memory_order::seq_cst);
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) relacy_check::plantedFault = argv[1];
    const bool event = relacy_platform::check<Event>("a futex event", 100'000);
    const bool fence = relacy_platform::check<StoreBuffering>("store-buffering with one seq_cst fence", 10'000);
    return event && fence ? 0 : 1;
}
