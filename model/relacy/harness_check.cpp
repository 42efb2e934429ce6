// harness_check: relacy_harness.h's futex stand-in does what the kernel
// promises and no more. A wake reaches a waiter that compared the word
// before the store (no lost wake-up, Relacy finds no deadlock); without the
// wake the waiter sleeps for ever (Relacy reports the deadlock); and waking
// orders nothing: a waiter that returns from its wait and reads what the
// waker wrote before a relaxed store races with it (Relacy reports the data
// race). Run with "no-wake" or "wake-orders-nothing" it plants the fault,
// and must fail.
#include <relacy_harness.h>

namespace {

using relacy_check::futexWait;
using relacy_check::futexWake;
using relacy_check::FutexWaitResult;

bool wakes = true;
rl::memory_order publish = rl::mo_release;

// A one-shot event: the waker writes the data, stores the word and wakes;
// the waiter sleeps while the word is 0, then reads the data.
struct Event : rl::test_suite<Event, 2> {
    rl::atomic<unsigned> word;
    rl::var<int> data;

    void before() {
        word($) = 0;
        data($) = 0;
    }

    void thread(unsigned index) {
        if (index == 0) {
            data($) = 1;
            word.store(1, publish, $);
            if (wakes) futexWake(word, 1);
        } else {
            while (word.load(rl::mo_acquire, $) == 0) futexWait(word, 0u, false);
            RL_ASSERT(data($) == 1);
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) relacy_check::plantedFault = argv[1];
    if (relacy_check::planted("no-wake")) wakes = false;
    if (relacy_check::planted("wake-orders-nothing")) publish = rl::mo_relaxed;
    return relacy_check::check<Event>("a futex event", 100'000) ? 0 : 1;
}
