// The lock's word after each operation, then its blocking rules with real
// threads. Every wait is bounded, so a broken lock fails here instead of
// hanging the run.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <spin_rwlock/spin_rwlock.h>

namespace {

using namespace std::chrono_literals;

// ---- The word after each operation, on one thread ----

enum class Op { Init, StartRead, DoneRead, StartWrite, DoneWrite };

struct Step {
    Op op;
    std::int32_t word_after;
};

struct WordCase {
    std::string name;
    std::int32_t initial;
    std::vector<Step> steps;
};

void apply(Op op, RWLock* lock) {
    switch (op) {
        case Op::Init: return RWLock_init(lock);
        case Op::StartRead: return RWLock_startRead(lock);
        case Op::DoneRead: return RWLock_doneRead(lock);
        case Op::StartWrite: return RWLock_startWrite(lock);
        case Op::DoneWrite: return RWLock_doneWrite(lock);
    }
}

constexpr std::int32_t kMark = RWLock_writerMark;

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const WordCase& c, std::ostream* out) { *out << c.name; }

class WordAfterEachOperation : public testing::TestWithParam<WordCase> {};

TEST_P(WordAfterEachOperation, LeavesTheExpectedWord) {
    RWLock lock{GetParam().initial};
    for (size_t i = 0; i < GetParam().steps.size(); ++i) {
        const Step& step = GetParam().steps[i];
        apply(step.op, &lock);
        EXPECT_EQ(lock.load(), step.word_after) << "after step " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, WordAfterEachOperation,
    testing::Values(
        WordCase{"InitFreesAReadHeldWord", 3, {{Op::Init, 0}}},
        WordCase{"InitFreesTheWriterMark", kMark, {{Op::Init, 0}}},
        WordCase{"InitFreesAnyOtherValue", -1, {{Op::Init, 0}}},
        WordCase{"ReadOnFreeAndBack", 0, {{Op::StartRead, 1}, {Op::DoneRead, 0}}},
        WordCase{"ReadHoldsCount", 0,
                 {{Op::StartRead, 1}, {Op::StartRead, 2}, {Op::StartRead, 3}, {Op::DoneRead, 2},
                  {Op::DoneRead, 1}, {Op::DoneRead, 0}}},
        WordCase{"WriteOnFreeAndBack", 0, {{Op::StartWrite, kMark}, {Op::DoneWrite, 0}}},
        WordCase{"WriteAfterLastReaderLeft", 0,
                 {{Op::StartRead, 1}, {Op::DoneRead, 0}, {Op::StartWrite, kMark}, {Op::DoneWrite, 0},
                  {Op::StartRead, 1}}},
        WordCase{"ReadUpToTheLimit", INT32_MAX - 1, {{Op::StartRead, INT32_MAX}, {Op::DoneRead, INT32_MAX - 1}}}),
    [](const testing::TestParamInfo<WordCase>& info) { return info.param.name; });

TEST(WriterMark, IsOnlyTheSignBit) {
    EXPECT_EQ(static_cast<std::uint32_t>(RWLock_writerMark), 0x80000000u);
    EXPECT_LT(RWLock_writerMark, 0);
}

// ---- Blocking rules, with real threads ----

constexpr auto kEnterWithin = 10s;  // generous: the machine may be busy
constexpr auto kStaysOutFor = 100ms;  // how long a waiter is watched to stay out

bool eventually(const std::function<bool()>& condition, std::chrono::nanoseconds within = kEnterWithin) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// A thread that takes one side of the lock, says so, and gives it back when
// told. If the lock never lets it in, the test fails and the thread is left
// behind (detached) rather than joined for ever.
class Contender {
public:
    enum class Side { Read, Write };

    Contender(RWLock* lock, Side side)
        : state_(std::make_shared<State>()) {
        std::thread([lock, side, state = state_] {
            side == Side::Read ? RWLock_startRead(lock) : RWLock_startWrite(lock);
            state->entered = true;
            while (!state->release) std::this_thread::yield();
            side == Side::Read ? RWLock_doneRead(lock) : RWLock_doneWrite(lock);
            state->done = true;
        }).detach();
    }
    Contender(const Contender&) = delete;
    Contender& operator=(const Contender&) = delete;
    ~Contender() { finish(); }

    bool entered() const { return state_->entered; }
    bool enters() const { return eventually([&] { return entered(); }); }
    bool stays_out() const { return !eventually([&] { return entered(); }, kStaysOutFor); }

    // Lets it give the lock back as soon as it holds it.
    void let_go() { state_->release = true; }

    // Lets it go and waits until it has given the lock back.
    bool finish() {
        let_go();
        return eventually([&] { return state_->done.load(); });
    }

private:
    struct State {
        std::atomic<bool> entered{false};
        std::atomic<bool> release{false};
        std::atomic<bool> done{false};
    };
    std::shared_ptr<State> state_;
};

using Side = Contender::Side;

// The locks live for the whole test program: a thread left behind by a
// failed test may still touch its lock.
RWLock* fresh_lock() {
    static RWLock locks[16];
    static int used = 0;
    RWLock* lock = &locks[used++ % 16];
    RWLock_init(lock);
    return lock;
}

TEST(Blocking, ThreeReadHoldsKeepAWriterOutUntilTheLastLeaves) {
    RWLock* lock = fresh_lock();
    for (int i = 0; i < 3; ++i) RWLock_startRead(lock);
    ASSERT_EQ(lock->load(), 3);

    Contender writer(lock, Side::Write);
    EXPECT_TRUE(writer.stays_out());
    RWLock_doneRead(lock);
    RWLock_doneRead(lock);
    EXPECT_TRUE(writer.stays_out()) << "entered with one read hold left";
    EXPECT_EQ(lock->load(), 1);

    RWLock_doneRead(lock);
    ASSERT_TRUE(writer.enters());
    EXPECT_EQ(lock->load(), RWLock_writerMark);
    ASSERT_TRUE(writer.finish());
    EXPECT_EQ(lock->load(), 0);
}

TEST(Blocking, AReaderEntersWhileAWriterWaits) {
    RWLock* lock = fresh_lock();
    RWLock_startRead(lock);
    Contender writer(lock, Side::Write);
    ASSERT_TRUE(writer.stays_out());

    Contender reader(lock, Side::Read);
    ASSERT_TRUE(reader.enters()) << "a waiting writer kept a reader out";
    EXPECT_EQ(lock->load(), 2);
    EXPECT_FALSE(writer.entered());

    ASSERT_TRUE(reader.finish());
    EXPECT_TRUE(writer.stays_out()) << "entered with one read hold left";
    RWLock_doneRead(lock);
    EXPECT_TRUE(writer.enters());
}

TEST(Blocking, AReaderMayTakeTheReadSideAgain) {
    RWLock* lock = fresh_lock();
    RWLock_startRead(lock);
    Contender writer(lock, Side::Write);
    ASSERT_TRUE(writer.stays_out());
    RWLock_startRead(lock);  // must not wait for the writer
    EXPECT_EQ(lock->load(), 2);
    RWLock_doneRead(lock);
    RWLock_doneRead(lock);
    EXPECT_TRUE(writer.enters());
}

TEST(Blocking, TheWriterMarkKeepsOutReadersAndASecondWriter) {
    RWLock* lock = fresh_lock();
    RWLock_startWrite(lock);
    Contender first_reader(lock, Side::Read);
    Contender second_reader(lock, Side::Read);
    Contender second_writer(lock, Side::Write);
    EXPECT_TRUE(first_reader.stays_out());
    EXPECT_FALSE(second_reader.entered());
    EXPECT_FALSE(second_writer.entered());
    EXPECT_EQ(lock->load(), RWLock_writerMark);

    // Once the mark is gone, whoever lands first goes in; each gives the
    // lock back at once, so all of them get their turn.
    std::initializer_list<Contender*> contenders = {&first_reader, &second_reader, &second_writer};
    for (Contender* c : contenders) c->let_go();
    RWLock_doneWrite(lock);
    for (Contender* c : contenders) EXPECT_TRUE(c->finish());
    EXPECT_EQ(lock->load(), 0);
}

TEST(Blocking, OfTwoWritersRacingOnAFreeLockExactlyOneEnters) {
    RWLock* lock = fresh_lock();
    Contender first(lock, Side::Write);
    Contender second(lock, Side::Write);
    ASSERT_TRUE(eventually([&] { return first.entered() || second.entered(); }));
    Contender& winner = first.entered() ? first : second;
    Contender& loser = first.entered() ? second : first;
    EXPECT_TRUE(loser.stays_out());
    EXPECT_EQ(lock->load(), RWLock_writerMark);
    ASSERT_TRUE(winner.finish());
    EXPECT_TRUE(loser.enters());
    EXPECT_TRUE(loser.finish());
}

// Many short races: a writer must never find anyone else inside.
TEST(Blocking, RacingWritersNeverOverlap) {
    RWLock* lock = fresh_lock();
    std::atomic<int> inside{0};
    std::atomic<int> overlaps{0};
    constexpr int kRounds = 20000;
    auto work = [&] {
        for (int i = 0; i < kRounds; ++i) {
            RWLock_startWrite(lock);
            if (inside.fetch_add(1) != 0) ++overlaps;
            inside.fetch_sub(1);
            RWLock_doneWrite(lock);
        }
    };
    std::thread a(work), b(work);
    a.join();
    b.join();
    EXPECT_EQ(overlaps.load(), 0);
    EXPECT_EQ(lock->load(), 0);
}

}  // namespace
