// wait_table_check: the wait table's sleep and wake-up
// (include/spin_rwlock/wait_table.h, as it ships) under the C++ memory model.
// A sleeper counts itself in its slot, takes its ticket, looks at a flag a
// last time and sleeps; a waker sets the flag and wakes the slot's sleepers
// of that kind. Whatever the interleaving, the sleeper wakes (a lost
// wake-up is a thread asleep for ever, which Relacy reports as a deadlock)
// and sees what the waker wrote before the flag (else a data race). The
// lock's own use of the table is checked with the lock (fair_check.cpp);
// this one shows the table's part alone, and runs in a fraction of a second.
#include "relacy_planted.h"

#include <spin_rwlock/wait_table.h>

#include "relacy_platform.h"

namespace {

using relacy_platform::Atomic;
using RelacyPlatform = relacy_platform::RelacyPlatform<>;
using Clock = relacy_platform::Clock;
namespace table = spin_rwlock::wait_table;

// Two sleepers of different kinds in the one slot, each woken by its own
// waker: a wake-up of one kind must not stand in for the other's.
struct Handshake : rl::test_suite<Handshake, 4> {
    relacy_platform::Process<RelacyPlatform> process;
    Atomic<std::uint32_t> flags[2];
    rl::var<int> data[2];

    void before() {
        relacy_platform::begin(process);
        data[0]($) = 0;
        data[1]($) = 0;
    }

    static std::uint32_t kindOf(unsigned pair) {
        return pair == 0 ? table::kQueuedReaderSleepers : table::kQueuedWriterSleepers;
    }

    void sleep(unsigned pair) {
        auto& slot = table::slotOf(RelacyPlatform::waitTable(), &flags[pair]);
        while (flags[pair].load(std::memory_order::acquire) == 0) {
            const table::Sleeper<RelacyPlatform> sleeper(slot, kindOf(pair));
            if (flags[pair].load(std::memory_order::seq_cst) != 0) break;  // the last look
            RelacyPlatform::wait<Clock>(sleeper.word(), sleeper.ticket(), Clock::time_point::max());
        }
        RL_ASSERT(data[pair]($) == 1);
    }

    void wake(unsigned pair) {
        data[pair]($) = 1;
        flags[pair].store(1, std::memory_order::release);
        table::wakeAll(table::slotOf(RelacyPlatform::waitTable(), &flags[pair]), kindOf(pair));
    }

    void thread(unsigned index) {
        if (index < 2)
            sleep(index);
        else
            wake(index - 2);
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) relacy_check::plantedFault = argv[1];
    return relacy_platform::check<Handshake>("two sleepers and their wakers in one slot", 100'000) ? 0 : 1;
}
