# Planted faults in FairSharedMutex, one per entry, each in the header that holds its access
# (include/spin_rwlock/fair_shared_mutex.h unless FILE names wait_table.h, linux_futex_platform.h,
# platform.h or waiting.h): the one list that the test command (the QUICK ones, and under the C++ memory
# model every one that changes memory orders only), and the full sweep (tests/mutation/run_sweep.sh)
# build from. tests/CMakeLists.txt includes it.
#
# fair_mutant(NAME
#   BREAKS "what the fault breaks"
#   EXPECT who must catch it:
#     stress         the plain-data stress (fair_stress_test): a violation or a hang
#     tsan           the same stress under ThreadSanitizer: a data race on the payload
#     static         a static_assert in the header: the mutant does not compile
#     SUITE[:FILTER] a test of one suite (lock, stress, wait_table, edges, clock,
#                    syscall: tests/fair_SUITE_test.cpp) fails; FILTER is the
#                    gtest filter the quick run uses
#     equivalent     no test can catch it: WHY says why it behaves the same
#     speed          it changes only how fast the lock is: WHY says so
#     memory-model   a missing order that neither x86 nor ThreadSanitizer shows:
#                    only a check under the C++ memory model would catch it
#     relacy:NAME    the check under the C++ memory model: its planted copy
#                    relacy_fair_planted_NAME (model/relacy/CMakeLists.txt)
#                    reports the fault, which the stress and ThreadSanitizer
#                    may miss
#   [WHY "the reason, for equivalent, speed, memory-model and relacy"]
#   [QUICK]         built and checked by every run of the test command
#   [CHECKED]       its planted copies are built with SPIN_RWLOCK_CHECK_INVARIANTS
#                   (a fault of the invariants' check, which only such a build runs)
#   [DEFINES ...]   compile definitions for the quick build of the suite
#   [FILE name]     the header in include/spin_rwlock/ (default fair_shared_mutex.h)
#   PATTERN "regex" REPLACEMENT "text")
#
# The pattern is a CMake regular expression over the whole header, and every
# match is replaced; a pattern that no longer matches fails the mutant's test
# ("was not planted"). A mutant whose replacement changes memory orders
# only is also run by the check under the C++ memory model on the real
# headers (model/relacy/CMakeLists.txt: relacy_fair_planted_mutant_NAME).

# ---- Memory orders of entering and leaving ----

fair_mutant(reader_enters_relaxed QUICK EXPECT tsan
  BREAKS "a reader's entry does not acquire: it may read the data before the last writer's stores"
  PATTERN "checked\\(seen \\+ kOneReader\\), std::memory_order_acquire"
  REPLACEMENT "checked(seen + kOneReader), std::memory_order_relaxed")
fair_mutant(writer_enters_relaxed QUICK EXPECT tsan
  BREAKS "a writer's entry does not acquire"
  PATTERN "(kWriterInside|checked\\((enterAsWriter|Role::enter)\\(seen\\)\\)|checked\\(entered\\)), std::memory_order_acquire"
  REPLACEMENT "\\1, std::memory_order_relaxed")
fair_mutant(writer_release_relaxed QUICK EXPECT tsan
  BREAKS "a writer's release does not release: the next holder may miss its stores"
  PATTERN "(seen, 0|checked\\(writerLeaves\\(seen, kept\\)\\)), std::memory_order_release"
  REPLACEMENT "\\1, std::memory_order_relaxed")
fair_mutant(reader_release_relaxed QUICK EXPECT tsan
  BREAKS "a reader's release does not release: a writer may overwrite what the reader still reads"
  PATTERN "fetch_sub\\(kOneReader, std::memory_order_release\\)" REPLACEMENT "fetch_sub(kOneReader, std::memory_order_relaxed)")
fair_mutant(queued_reader_enters_relaxed EXPECT tsan
  BREAKS "a queued reader that lets itself in does not acquire"
  PATTERN "leaveReaderQueue\\(seen\\) \\+ kOneReader\\),\n( +)std::memory_order_acquire, std::memory_order_acquire"
  REPLACEMENT "leaveReaderQueue(seen) + kOneReader),\n\\1std::memory_order_relaxed, std::memory_order_relaxed")
fair_mutant(hand_over_seen_relaxed EXPECT tsan
  BREAKS "a queued reader learns of the hand-over (the flipped phase) by a relaxed load: it reads before the writer's stores are visible"
  PATTERN "seen = word_.load\\(std::memory_order_acquire\\)" REPLACEMENT "seen = word_.load(std::memory_order_relaxed)")
fair_mutant(give_up_reader_relaxed EXPECT relacy:reader_give_up_relaxed
  WHY "ThreadSanitizer sees it only when the stress happens to let a reader's deadline pass while a hand-over flips the phase under its failing swap"
  BREAKS "a timed-out reader whose swap fails on the flipped phase holds the read side without an acquire"
  PATTERN "\\(seen, left, std::memory_order_acquire,\n( +)std::memory_order_acquire\\)"
  REPLACEMENT "(seen, left, std::memory_order_relaxed,\n\\1std::memory_order_relaxed)")
fair_mutant(raise_starving_relaxed EXPECT tsan
  BREAKS "a reader raising the starving flag may see the flipped phase, and so hold the read side, without an acquire"
  PATTERN "seen \\| kReadersStarving\\), std::memory_order_acquire,\n( +)std::memory_order_acquire"
  REPLACEMENT "seen | kReadersStarving), std::memory_order_relaxed,\n\\1std::memory_order_relaxed")
fair_mutant(wait_for_room_relaxed EXPECT relacy:wait_for_room_relaxed
  WHY "the acquire matters only when a hand-over lands while a queued reader yields at the readers limit (254 inside); the stress never fills the readers field, and no test can place a hand-over inside one sched_yield"
  BREAKS "a queued reader that yields at a limit may see the flipped phase by a relaxed load"
  PATTERN "Platform::yield\\(\\);\n        return word_.load\\(std::memory_order_acquire\\)"
  REPLACEMENT "Platform::yield();\n        return word_.load(std::memory_order_relaxed)")

# ---- Memory orders of sleeping and waking (store, then load, on each side) ----

fair_mutant(wake_fence_removed EXPECT relacy:wake_fence_removed FILE wait_table.h
  WHY "on x86 the swap or subtract before it is a full barrier already, and ThreadSanitizer does not model the store-load reordering the fence forbids"
  BREAKS "a waker's look at the sleeper count may be ordered before its change of the word: a lost wake-up on a weakly ordered machine (the fence made relaxed, which has no effect)"
  PATTERN "Platform::fence\\(std::memory_order_seq_cst\\);  // \\[order:waker_fence\\]"
  REPLACEMENT "Platform::fence(std::memory_order_relaxed);  // [order:waker_fence]")
fair_mutant(sleeper_count_relaxed EXPECT relacy:sleeper_count_relaxed FILE wait_table.h
  WHY "a locked add on x86 either way; ThreadSanitizer sees no data race in it"
  BREAKS "the sleeper's count may be ordered after its last look at the word"
  PATTERN "count_.fetch_add\\(1, std::memory_order_seq_cst\\)" REPLACEMENT "count_.fetch_add(1, std::memory_order_relaxed)")
fair_mutant(last_look_relaxed EXPECT tsan
  BREAKS "the sleeper's last look is relaxed: a failed swap there may show the flipped phase without an acquire, and the look may be ordered before the sleeper's count"
  PATTERN "std::memory_order_acq_rel,\n( +)std::memory_order_acquire\\);([^\n]*)\n( +)const Word now = word_.load\\(std::memory_order_seq_cst\\);"
  REPLACEMENT "std::memory_order_relaxed,\n\\1std::memory_order_relaxed);\\2\n\\3const Word now = word_.load(std::memory_order_relaxed);")

# ---- Compare-and-swap ----

fair_mutant(writer_release_weak_swap EXPECT equivalent
  WHY "a spurious failure of the fast release falls into leaveAsWriter, whose loop computes the same free word from the same seen value"
  BREAKS "the uncontended writer release may fail spuriously"
  PATTERN "word_.compare_exchange_strong\\(seen, 0," REPLACEMENT "word_.compare_exchange_weak(seen, 0,")
fair_mutant(writer_entry_weak_swap EXPECT equivalent
  WHY "a spurious failure on a free word is retried by the loop below it, which sees the word still free"
  BREAKS "the uncontended writer entry may fail spuriously"
  PATTERN "compare_exchange_strong\\(seen, kWriterInside," REPLACEMENT "compare_exchange_weak(seen, kWriterInside,")
fair_mutant(queued_reader_skips_queue_count EXPECT stress
  BREAKS "a queued reader that lets itself in stays counted in the queue"
  PATTERN "leaveReaderQueue\\(seen\\) \\+ kOneReader" REPLACEMENT "seen + kOneReader")
fair_mutant(reader_misses_hand_over EXPECT lock
  BREAKS "a queued reader does not notice that a hand-over let it in, and enters a second time"
  PATTERN "if \\(\\(seen & kReaderPhase\\) != phase\\) return true;" REPLACEMENT "")
fair_mutant(timed_reader_drops_hand_over EXPECT relacy:timed_reader_drops_hand_over
  WHY "the stress reaches it only when a hand-over lets a timed reader in between its deadline and its swap out of the queue: it caught it once in the first sweep, and in none of 6 runs since (nor 3 on the header before the word at rest was cleared)"
  BREAKS "a timed-out reader let in by a hand-over while it gave up returns false, holding the read side for ever"
  PATTERN "return !giveUpAsQueuedReader\\(phase\\);" REPLACEMENT "return (giveUpAsQueuedReader(phase), false);")

# ---- Who may enter ----

fair_mutant(writer_ignores_readers QUICK EXPECT stress
  BREAKS "a writer from outside the queue enters beside readers"
  PATTERN "return nobodyInside\\(w\\) && !has\\(w, kWritersClosed\\)" REPLACEMENT "return !writerInside(w) && !has(w, kWritersClosed)")
fair_mutant(writer_barges_closed_queue EXPECT lock
  BREAKS "a writer from outside enters past a closed queue"
  PATTERN "return nobodyInside\\(w\\) && !has\\(w, kWritersClosed\\)" REPLACEMENT "return nobodyInside(w)")
fair_mutant(reader_ignores_yield EXPECT lock
  BREAKS "new readers pass a writer that asked them to yield"
  PATTERN "\\(w & \\(kReadersInside \\| kReadersYield \\| kWritersClosed\\)\\) < kMaxReaders"
  REPLACEMENT "(w & (kReadersInside | kWritersClosed)) < kMaxReaders")
fair_mutant(hand_over_keeps_phase QUICK EXPECT stress
  BREAKS "a hand-over leaves the phase, so the readers it let in still think they are queued"
  PATTERN "\\) \\^ kReaderPhase\\)" REPLACEMENT "))")
fair_mutant(hand_over_miscounts EXPECT lock
  BREAKS "a hand-over moves one reader fewer inside than it takes from the queue"
  PATTERN "\\+ queued \\* kOneReader;" REPLACEMENT "+ (queued - 1) * kOneReader;")
fair_mutant(hand_over_never EXPECT lock
  BREAKS "a leaving writer ignores starving readers"
  PATTERN "if \\(has\\(w, kReadersStarving\\) && queued != 0\\)" REPLACEMENT "if (false && queued != 0)")

# ---- The word at rest: the phase and the generation ----

fair_mutant(entry_keeps_stale_flips QUICK EXPECT lock:Table/FairFastPaths.HoldAfterTheHistory/*
  BREAKS "a writer that enters from outside the queue keeps the phase a hand-over left: its release, and every one after, takes the slow path"
  PATTERN "return withoutStaleFlips\\(w \\| kWriterInside\\);" REPLACEMENT "return w | kWriterInside;")
fair_mutant(stale_flips_never_cleared EXPECT lock:Table/FairFastPaths.HoldAfterTheHistory/*
  BREAKS "no slow path clears the phase or the generation: after a hand-over or an opening every write pair takes both slow paths"
  PATTERN "constexpr Word withoutStaleFlips\\(Word w\\) {\n" REPLACEMENT "constexpr Word withoutStaleFlips(Word w) {\n    return w;\n")
fair_mutant(phase_cleared_while_readers_queued EXPECT stress
  BREAKS "a writer that enters past queued readers clears the phase they read: after a hand-over had set it, they take themselves for inside beside the writer"
  PATTERN "if \\(queuedReaders\\(w\\) == 0 && \\(nobodyInside\\(w\\) \\|\\| writerInside\\(w\\)\\)\\) w &= ~kReaderPhase;"
  REPLACEMENT "if (nobodyInside(w) || writerInside(w)) w &= ~kReaderPhase;")
fair_mutant(phase_cleared_while_readers_inside EXPECT stress
  BREAKS "a waiter that gives up beside the readers of a hand-over clears the phase before they have looked: they take themselves for queued still"
  PATTERN "if \\(queuedReaders\\(w\\) == 0 && \\(nobodyInside\\(w\\) \\|\\| writerInside\\(w\\)\\)\\) w &= ~kReaderPhase;"
  REPLACEMENT "if (queuedReaders(w) == 0) w &= ~kReaderPhase;")
fair_mutant(generation_cleared_while_writers_queued EXPECT lock
  BREAKS "a writer that enters beside writers just moved into the queue clears the generation before they have looked: they take themselves for outside still"
  PATTERN "if \\(queuedWriters\\(w\\) == 0 && writersOutside\\(w\\) == 0\\) w &= ~kOutsideGeneration;"
  REPLACEMENT "if (writersOutside(w) == 0) w &= ~kOutsideGeneration;")
fair_mutant(generation_cleared_while_writers_outside EXPECT equivalent
  WHY "the generation is cleared only in a word with no queued writer, and writers wait outside only a closed queue, which holds a queued writer until the opening that moves them all into it: no word with an empty queue has writers outside"
  BREAKS "the generation is cleared with writers outside the queue"
  PATTERN "if \\(queuedWriters\\(w\\) == 0 && writersOutside\\(w\\) == 0\\) w &= ~kOutsideGeneration;"
  REPLACEMENT "if (queuedWriters(w) == 0) w &= ~kOutsideGeneration;")

# ---- Limits ----

fair_mutant(readers_limit_off_by_one QUICK EXPECT lock:FairLimits.OneThreadTakesTheReadSideUpTo254Times
  BREAKS "a 255th reader enters: the readers field reads as a writer inside"
  PATTERN "kWritersClosed\\)\\) < kMaxReaders" REPLACEMENT "kWritersClosed)) <= kMaxReaders")
fair_mutant(readers_limit_constant EXPECT static
  BREAKS "the readers limit counts the writer's all-ones value as readers"
  PATTERN "kReadersInside / kOneReader - 1;" REPLACEMENT "kReadersInside / kOneReader;")
fair_mutant(queued_readers_limit_off EXPECT lock:FairLimits.QueuedReadersStopAt63
  BREAKS "a 64th reader joins the queue: the count carries into the upgrade hold"
  PATTERN "queuedReaders\\(seen\\) == kMaxQueuedReaders" REPLACEMENT "queuedReaders(seen) > kMaxQueuedReaders")
fair_mutant(queued_writers_limit_off EXPECT lock:FairLimits.QueuedWritersStopAt63
  BREAKS "a 64th writer joins the queue: the count carries into the writers outside"
  PATTERN "queuedWriters\\(seen\\) == kMaxQueuedWriters" REPLACEMENT "queuedWriters(seen) > kMaxQueuedWriters")
fair_mutant(writers_outside_limit_off EXPECT lock:FairLimits.WritersOutsideStopAt7
  BREAKS "an 8th writer counts itself outside a closed queue: the count carries into the generation"
  PATTERN "if \\(writersOutside\\(seen\\) == kMaxWritersOutside\\) {"
  REPLACEMENT "if (writersOutside(seen) > kMaxWritersOutside) {")
fair_mutant(queued_reader_room_off EXPECT edges
  BREAKS "a queued reader lets itself in beside 254 readers: the readers field reads as a writer inside"
  PATTERN "readersInside\\(seen\\) == kMaxReaders" REPLACEMENT "readersInside(seen) > kMaxReaders")

fair_mutant(queued_reader_at_limit_ignores_deadline QUICK
  EXPECT edges:FairLimitEdges.ATimedQueuedReaderLetGoAtTheReadersLimitGivesUpAtItsDeadline
  BREAKS "a timed queued reader let go at the readers limit waits for room past its deadline, as long as the reads inside are held"
  PATTERN "if \\(waiting.deadlinePassed\\(\\)\\) return !giveUpAsQueuedReader\\(phase\\);\n( +)seen = waitForRoom\\(\\);"
  REPLACEMENT "seen = waitForRoom();")

# ---- Wakes ----

fair_mutant(wake_one_not_all EXPECT wait_table:SharedSlot.* FILE linux_futex_platform.h
  BREAKS "a wake-up wakes one sleeper of the slot: it may be another lock's, and this lock's waiter sleeps on"
  PATTERN "FUTEX_WAKE \\| FUTEX_PRIVATE_FLAG, INT_MAX," REPLACEMENT "FUTEX_WAKE | FUTEX_PRIVATE_FLAG, 1,")
fair_mutant(wake_skips_counted_sleepers EXPECT lock FILE wait_table.h
  BREAKS "a wake-up is skipped exactly when someone sleeps"
  PATTERN "load\\(std::memory_order_relaxed\\) == 0\\) return;" REPLACEMENT "load(std::memory_order_relaxed) != 0) return;")
fair_mutant(wake_keeps_ticket EXPECT stress FILE wait_table.h
  BREAKS "a wake-up does not change the slot's word: a sleeper between its ticket and its sleep misses it"
  PATTERN "word.fetch_add\\(1, std::memory_order_relaxed\\);[^\n]*\n    Platform::wakeAll" REPLACEMENT "Platform::wakeAll")
fair_mutant(sleepers_never_counted EXPECT lock FILE wait_table.h
  BREAKS "sleepers are not counted in the slot, so no release wakes them"
  PATTERN "count_.fetch_(add|sub)\\(1, std::memory_order_(seq_cst|relaxed)\\);" REPLACEMENT "(void)count_;")
fair_mutant(sleepers_never_uncounted EXPECT speed FILE wait_table.h
  WHY "a count too high costs a futex call that wakes nobody, as after fork"
  BREAKS "a sleeper stays counted after it wakes"
  PATTERN "~Sleeper\\(\\) { count_.fetch_sub\\(1, std::memory_order_relaxed\\); }" REPLACEMENT "~Sleeper() {}")
fair_mutant(last_reader_never_wakes EXPECT lock
  BREAKS "the last reader out does not wake the parked writer"
  PATTERN "== \\(kOneReader \\| kWritersParked\\)\\)" REPLACEMENT "== kWritersParked)")
fair_mutant(every_reader_wakes EXPECT speed
  WHY "every reader that leaves with a writer parked makes a futex call; the writer wakes, finds readers inside and sleeps again"
  BREAKS "not only the last reader out wakes the parked writers"
  PATTERN "if \\(\\(before & \\(kReadersInside \\| kWritersParked\\)\\) == \\(kOneReader \\| kWritersParked\\)\\)"
  REPLACEMENT "if (has(before, kWritersParked))")
fair_mutant(release_readers_stay_parked EXPECT lock
  BREAKS "a leaving writer frees the queued readers but leaves their parked flag, so nobody wakes them"
  PATTERN "if \\(queued != 0 && !readersHeldBack\\(w\\)\\) return w & ~kReadersParked;"
  REPLACEMENT "if (queued != 0 && !readersHeldBack(w)) return w;")
fair_mutant(hand_over_keeps_parked EXPECT lock
  BREAKS "a hand-over leaves the readers' parked flag, so nobody wakes the readers it let in"
  PATTERN "~\\(kQueuedReaders \\| kReadersParked \\| kReadersStarving\\)" REPLACEMENT "~(kQueuedReaders | kReadersStarving)")
fair_mutant(release_wakes_no_writer EXPECT lock
  BREAKS "a leaving writer with no reader to let in does not wake the parked writer"
  PATTERN "    if \\(writerWantsWaking\\(w\\)\\) w \\|= kWriterWoken;\n    return withoutStaleFlips\\(w\\);"
  REPLACEMENT "    return withoutStaleFlips(w);")
fair_mutant(woken_flag_outlives_the_wake EXPECT lock
  BREAKS "a writer leaving the queue does not spend the woken flag: later releases think a writer is awake"
  PATTERN "w = \\(w - kOneQueuedWriter\\) & ~kWriterWoken;" REPLACEMENT "w = w - kOneQueuedWriter;")
fair_mutant(sleeping_writer_keeps_woken EXPECT lock:FairRules.AWokenWriterThatSleepsAgainIsWokenByTheNextRelease
  BREAKS "a writer goes to sleep with the woken flag still set, so no release wakes it"
  PATTERN "\\(seen \\| kWritersParked \\| Role::kYield\\) & ~kWriterWoken;" REPLACEMENT "(seen | kWritersParked | Role::kYield);")
fair_mutant(writer_release_wakes_again EXPECT speed
  WHY "a second futex call while a woken writer has not acted yet; the sleepers it wakes find the word unchanged and sleep again"
  BREAKS "a writer's release wakes the parked writers even when one was woken already"
  PATTERN "if \\(has\\(left, kWriterWoken\\) && !has\\(seen, kWriterWoken\\)\\) wakeAll\\(slot, kQueuedWriterSleepers\\);\n    }\n\n    bool tryEnterAsWriter"
  REPLACEMENT "if (has(left, kWriterWoken)) wakeAll(slot, kQueuedWriterSleepers);\n    }\n\n    bool tryEnterAsWriter")
fair_mutant(closed_out_never_woken EXPECT lock
  BREAKS "whoever opens the closed queue does not wake the writers waiting outside it"
  PATTERN "SPIN_RWLOCK_FAIR_WRITER_QUEUE_OPENED\\(\\);\n        wakeAll\\(slot\\(\\), kClosedOutSleepers\\);"
  REPLACEMENT "SPIN_RWLOCK_FAIR_WRITER_QUEUE_OPENED();")
fair_mutant(entering_writer_forgets_to_open EXPECT lock
  BREAKS "the last queued writer to enter opens the queue without waking the writers outside it"
  PATTERN "if \\(has\\(seen, kWritersClosed\\) && !has\\(entered, kWritersClosed\\)\\) openWriterQueue\\(\\);"
  REPLACEMENT "")
fair_mutant(closed_out_sleeps_without_look QUICK
  EXPECT lock:FairRules.AWriterOutsideAQueueThatOpensJustBeforeItSleepsEntersAnyway
  BREAKS "a writer outside a closed queue sleeps without its last look: the opening may come between, and it sleeps for ever"
  PATTERN "if \\(\\(seen & kOutsideGeneration\\) == generation\\)\n( +)Waiting" REPLACEMENT "if (true)\n\\1Waiting")
fair_mutant(opening_leaves_writers_outside QUICK EXPECT lock:FairRules.AWriterOutsideAClosedQueueIsInItBeforeItCanCloseAgain
  BREAKS "the queue opens without moving the writers outside into it: they are not in it when it closes again"
  PATTERN "w = admitWritersOutside\\(w & ~" REPLACEMENT "w = (w & ~")
fair_mutant(opening_keeps_generation EXPECT lock:FairRules.AWriterOutsideAClosedQueueIsInItBeforeItCanCloseAgain
  BREAKS "the opening moves the writers outside into the queue but leaves the generation: they never learn they are in"
  PATTERN "\\) \\^ kOutsideGeneration;" REPLACEMENT ");")

# ---- Time-outs ----

fair_mutant(timed_writer_forgets_to_open QUICK EXPECT lock:FairRules.ATimedOutWriterOpensTheQueueItClosed
  BREAKS "a timed-out writer that empties a closed queue does not wake the writers outside it"
  PATTERN "if \\(has\\(seen, kWritersClosed\\) && !has\\(left, kWritersClosed\\)\\) openWriterQueue\\(\\);" REPLACEMENT "")
fair_mutant(timed_out_outside_stays_counted EXPECT lock:FairRules.ATimedOutWriterOutsideTheQueueLeavesTheWordAsItWas
  BREAKS "a timed-out writer outside a closed queue stays counted there: the opening moves a writer that has gone into the queue"
  PATTERN "seen - kOneWriterOutside" REPLACEMENT "seen")
fair_mutant(timed_writer_forgets_readers EXPECT lock
  BREAKS "a timed-out writer frees the readers it held back without waking them"
  PATTERN "wakeReadersIfFreed\\(slot\\(\\), seen, left\\);" REPLACEMENT "")
fair_mutant(timed_writer_keeps_readers_parked EXPECT lock
  BREAKS "a timed-out writer leaves the readers' parked flag, so it does not wake them"
  PATTERN "if \\(readersWantWaking\\(left\\)\\) left &= ~kReadersParked;" REPLACEMENT "")
fair_mutant(timed_writer_forgets_writers EXPECT equivalent
  WHY "the wake-up is never the only one: the parked writer went to sleep with someone inside and readers-yield raised, which stays up while it is queued until a queued writer enters; so the release that left nobody inside since woke it (the last reader out does whenever a writer is parked; a leaving writer does unless it hands over, since readers-yield keeps the queued readers held back), or set the woken flag of a wake-up on its way. The model with the wake-up removed finds no lost wake-up in the whole state space (model/check_fair_long.sh safety_1r2w_timed_writer_forgets_writers)"
  BREAKS "a timed-out writer does not wake the parked writer that could enter now"
  PATTERN "if \\(writerWantsWaking\\(left\\)\\) left \\|= kWriterWoken;" REPLACEMENT "")
fair_mutant(timed_reader_forgets_writer EXPECT equivalent
  WHY "the wake-up is never the only one: a leaving writer frees the queued readers instead of waking a parked writer only while readers-yield is down, and a queued writer that sleeps raises it, which stays up until a queued writer enters; so a writer asleep when the reader gives up was woken by the release that left nobody inside since, or by the one that set the woken flag. The model with the wake-up removed finds no lost wake-up in the whole state space (model/check_fair_long.sh safety_1r2w_timed_reader_forgets_writer)"
  BREAKS "a timed-out reader does not wake the writer it was holding back"
  PATTERN "wakeWritersIfWanted\\(\\);\n                return true;" REPLACEMENT "return true;")
fair_mutant(queued_writer_ignores_deadline EXPECT lock
  BREAKS "a queued timed writer never gives up"
  PATTERN "if \\(waiting.deadlinePassed\\(\\)\\) {\n( +)giveUpAsQueuedWriter" REPLACEMENT "if (false) {\n\\1giveUpAsQueuedWriter")
fair_mutant(queued_reader_ignores_deadline EXPECT lock
  BREAKS "a queued timed reader never gives up"
  PATTERN "if \\(waiting.deadlinePassed\\(\\)\\) return !giveUp([^\n]*)\n( +)if \\(waiting.patienceJustRanOut"
  REPLACEMENT "if (false) return !giveUp\\1\n\\2if (waiting.patienceJustRanOut")
fair_mutant(sit_out_past_the_deadline QUICK EXPECT clock:FairEntitlement.SittingOutEndsByTheCallersDeadline/*
  BREAKS "a waiter that sits out sleeps its whole period even when the caller's deadline is sooner"
  PATTERN "if \\(callers.when < period.when\\) {" REPLACEMENT "if (false) {")
fair_mutant(sit_out_ignores_deadline EXPECT equivalent
  WHY "the loop that sat out checks the deadline again before it sits out or queues; a call whose deadline passed may still take a free lock, which a timed call may do"
  BREAKS "sitting out does not report the caller's deadline"
  PATTERN "deadline\\);  // \\[order:sit_out_ticket\\]\n        return !deadline.passed\\(\\);"
  REPLACEMENT "deadline);  // [order:sit_out_ticket]\n        return true;")
fair_mutant(timeout_overflows EXPECT edges FILE waiting.h
  BREAKS "a timeout too long to add to now wraps into the past: the call gives up at once"
  PATTERN "if \\(std::chrono::duration<double>\\(timeout\\) >= std::chrono::duration<double>\\(TimePoint::max\\(\\) - now\\)\\)\n        return TimePoint::max\\(\\);"
  REPLACEMENT "")
fair_mutant(sleep_forever_on_far_deadline EXPECT edges FILE waiting.h
  BREAKS "a deadline on another clock is not cut to a day per sleep, so its conversion overflows"
  PATTERN "std::min\\(std::max\\(secondsLeft\\(\\), 0.0\\), kLongestSleep\\)" REPLACEMENT "std::max(secondsLeft(), 0.0)")

# ---- Patience ----

fair_mutant(reader_never_out_of_patience EXPECT lock
  BREAKS "a queued reader never raises the starving flag: writers can keep it out for ever"
  PATTERN "Moment::after\\(kReaderPatience\\)" REPLACEMENT "Moment::never()")
fair_mutant(writer_never_out_of_patience EXPECT lock
  BREAKS "a queued writer never closes the queue: arriving writers can keep it out for ever"
  PATTERN "Moment::after\\(kWriterPatience\\)" REPLACEMENT "Moment::never()")
fair_mutant(patience_inverted EXPECT clock
  BREAKS "a queued waiter runs out of patience at once instead of after it"
  PATTERN "if \\(outOfPatience_ \\|\\| !patience_.passed" REPLACEMENT "if (outOfPatience_ || patience_.passed")
fair_mutant(patience_ends_late EXPECT clock FILE waiting.h
  BREAKS "patience ends only after the moment, not at it"
  PATTERN "bool passed\\(typename Clock::time_point now\\) const { return now >= when; }"
  REPLACEMENT "bool passed(typename Clock::time_point now) const { return now > when; }")
fair_mutant(sleep_past_the_patience EXPECT lock
  BREAKS "a queued waiter sleeps past its patience, so it does not claim its turn until someone wakes it"
  PATTERN "outOfPatience_ \\? Moment::never\\(\\) : patience_" REPLACEMENT "Moment::never()")
fair_mutant(starving_without_phase_guard QUICK EXPECT lock:FairRules.AReaderLetInOnItsWayToRaiseStarvingLeavesTheFlagDown
  BREAKS "the starving flag is raised without checking that the reader is still queued"
  PATTERN "while \\(\\(seen & kReaderPhase\\) == phase && !has\\(seen, kReadersStarving\\)\\)"
  REPLACEMENT "while ((void)phase, !has(seen, kReadersStarving))")

# ---- Spinning, yielding, flags ----

fair_mutant(spin_removed EXPECT speed
  WHY "a queued waiter parks at once instead of spinning half a microsecond first"
  BREAKS "the spin stage"
  PATTERN "if \\(stillFor_ == kStillSpins \\|\\| spins_ == kSpinsBeforePark\\) return false;" REPLACEMENT "return false;")
fair_mutant(queued_writer_no_yield EXPECT speed
  WHY "the writer raises readers-yield anyway when it sleeps, a spin (at most 16 pauses) later; readers that arrive in between enter, as they could a moment earlier"
  BREAKS "a writer that queues behind readers does not ask new readers to yield until it sleeps"
  PATTERN "\\| \\(writerInside\\(seen\\) \\? 0 : Role::kYield\\)" REPLACEMENT "")
fair_mutant(sleeping_writer_no_yield EXPECT lock:FairParkedWaiters.AreWokenByTheRelease/WriterBehindAWriter
  BREAKS "a queued writer that sleeps behind a writer does not ask readers to yield"
  PATTERN "\\(seen \\| kWritersParked \\| Role::kYield\\)" REPLACEMENT "(seen | kWritersParked)")
fair_mutant(entering_writer_keeps_yield EXPECT speed
  WHY "readers that arrive while a writer from the queue is inside wait behind the writers still queued instead of going between them; their patience still hands them the read side at the next writer's release, so every bound holds"
  BREAKS "a writer that enters from the queue leaves readers-yield set"
  PATTERN "\\(leaveWriterQueue\\(w\\) & ~kReadersYield\\) \\| kWriterInside" REPLACEMENT "leaveWriterQueue(w) | kWriterInside")
fair_mutant(writer_queue_flags_outlive_it EXPECT lock
  BREAKS "the flags of queued writers stay after the queue empties"
  PATTERN "admitWritersOutside\\(w & ~\\(kReadersYield \\| kWritersClosed \\| kWritersParked\\)\\)"
  REPLACEMENT "admitWritersOutside(w)")
fair_mutant(reader_queue_flags_outlive_it EXPECT lock
  BREAKS "the flags of queued readers stay after the queue empties"
  PATTERN "if \\(queuedReaders\\(w\\) == 0\\) w &= ~\\(kReadersParked \\| kReadersStarving\\);" REPLACEMENT "")

# ---- The restriction: sitting out, entitlement ----

fair_mutant(readers_never_sit_out EXPECT wait_table
  BREAKS "a reader behind a queued reader queues at once"
  PATTERN "if \\(queuedReaders\\(seen\\) != 0 && restriction.sitsOut\\(\\)\\)" REPLACEMENT "if (false && restriction.sitsOut())")
fair_mutant(writers_never_sit_out EXPECT wait_table
  BREAKS "a writer behind a queued waiter queues at once"
  PATTERN "if \\(\\(seen & \\(kQueuedWriters \\| kQueuedReaders\\)\\) != 0 && restriction.sitsOut\\(\\)\\)"
  REPLACEMENT "if (false && restriction.sitsOut())")
fair_mutant(readers_sit_out_behind_writers EXPECT speed
  WHY "a reader behind a queued writer alone sits out its periods instead of queueing; it is entitled after kEntitledAfter and queues then, so every wait stays bounded"
  BREAKS "readers sit out behind queued writers too"
  PATTERN "if \\(queuedReaders\\(seen\\) != 0 && restriction.sitsOut\\(\\)\\)"
  REPLACEMENT "if ((seen & (kQueuedWriters | kQueuedReaders)) != 0 && restriction.sitsOut())")
fair_mutant(never_entitled EXPECT clock
  BREAKS "a waiter that sits out is never entitled to queue"
  PATTERN "return now - arrival_ < kEntitledAfter;" REPLACEMENT "return true;")
fair_mutant(arrival_forgotten EXPECT clock
  BREAKS "each look resets the arrival time, so a waiter is never entitled"
  PATTERN "if \\(arrival_ == Clock::time_point::min\\(\\)\\) arrival_ = now;" REPLACEMENT "arrival_ = now;")
fair_mutant(entitled_late EXPECT clock
  BREAKS "a waiter is entitled only after kEntitledAfter, not at it"
  PATTERN "return now - arrival_ < kEntitledAfter;" REPLACEMENT "return now - arrival_ <= kEntitledAfter;")

fair_mutant(room_sleeper_not_entitled QUICK EXPECT clock:FairSitOutWake.AWriterThatSleptForRoomOutsideQueuesAtTheOpening
  BREAKS "a writer that slept for room outside a closed queue sits out behind the writers the opening moved in, as a newcomer would, while they can close the queue again"
  PATTERN "restriction.entitle\\(\\);" REPLACEMENT "")
fair_mutant(sitters_never_woken QUICK EXPECT clock:FairSitOutWake.AReaderSittingOutBehindAStarvingReaderGetsInWithTheHandOver
  BREAKS "nothing wakes the readers sitting out behind a queued reader: they sleep out their period after it was let in"
  PATTERN "if \\(readersSitOutBehind\\(before\\) && !readersSitOutBehind\\(after\\)\\) wakeAll"
  REPLACEMENT "if ((void)before, (void)after, false) wakeAll")
fair_mutant(plain_release_wakes_sitters QUICK EXPECT clock:FairSitOutWake.APlainReleaseLeavesTheSittersTheirPeriod
  BREAKS "every writer's release that lets the queued readers go wakes the readers sitting out behind them, which then crowd the writer out of a stream of back-to-back readers"
  PATTERN "if \\(handsOver\\(seen, left\\)\\) wakeSittersIfFreed" REPLACEMENT "wakeSittersIfFreed")
fair_mutant(sitters_counted_as_writers EXPECT clock:FairSitOutWake.AReaderSittingOutBehindAStarvingReaderGetsInWithTheHandOver
  BREAKS "a reader sitting out counts itself and sleeps on the writers' sit-out word, which nobody wakes"
  PATTERN "const Sleeper sleeper\\(slot\\(\\), kSittingOutReaderSleepers\\);"
  REPLACEMENT "const Sleeper sleeper(slot(), kSittingOutWriterSleepers);")
fair_mutant(sitter_sleeps_without_look EXPECT relacy:sitter_sleeps_without_look
  WHY "the wake-up it misses comes between its count and its sleep only; then it sleeps out its period (400 us) and looks again: no test can place the release there"
  BREAKS "a reader sitting out sleeps without its last look: the release that lets the queued readers go may come between"
  PATTERN "if \\(readersSitOutBehind\\(seen\\)\\)\n( +)Restriction::sleepAPeriod" REPLACEMENT "if (true)\n\\1Restriction::sleepAPeriod")
fair_mutant(giving_up_reader_forgets_sitters EXPECT speed
  WHY "the readers sitting out behind the last queued reader, which gives up, wake at the end of their period (400 us) and queue then; model/fair_shared_mutex.pml's PLANTED_GIVE_UP_FORGETS_SITTERS shows the wake-up owed"
  BREAKS "the last queued reader to give up does not wake the readers sitting out behind it"
  PATTERN "wakeSittersIfFreed\\(slot\\(\\), seen, left\\);\n                wakeWritersIfWanted" REPLACEMENT "wakeWritersIfWanted")

# ---- Clocks ----

fair_mutant(system_clock_sleeps_monotonic QUICK EXPECT syscall:FairSystemCalls.ASystemClockDeadlineSleepsAgainstTheRealtimeClock
  FILE waiting.h
  BREAKS "a system_clock deadline is slept for on the monotonic clock: a jump of the system clock is seen only when the sleep ends"
  PATTERN "kRealtime = std::is_same_v<UserClock, std::chrono::system_clock>" REPLACEMENT "kRealtime = false")
fair_mutant(other_clock_sleeps_a_day EXPECT syscall:FairSystemCalls.AnotherClocksDeadlineSleepsASecondAtMostAtATime
  FILE waiting.h
  BREAKS "a deadline on a clock the lock does not know is slept for up to a day at a time: a jump of that clock is seen that late"
  PATTERN "\\|\\| kRealtime \\? 86400 : 1;" REPLACEMENT "|| kRealtime ? 86400 : 86400;")

# ---- The wait table ----

fair_mutant(one_slot_for_all EXPECT wait_table:ManyLocks.LandInTheTableAndSpreadOverIt FILE wait_table.h
  BREAKS "the slot hash: every lock shares one slot, costing spurious wake-ups (none is lost)"
  PATTERN "\\(address \\* 0x9E37'79B9'7F4A'7C15u\\) >> \\(64 - kSlotBits\\)" REPLACEMENT "(address & 0)")
fair_mutant(slot_hash_out_of_range QUICK EXPECT wait_table:ManyLocks.LandInTheTableAndSpreadOverIt FILE wait_table.h
  BREAKS "the slot hash keeps one bit too many: half the locks index past the table"
  PATTERN ">> \\(64 - kSlotBits\\)" REPLACEMENT ">> (63 - kSlotBits)")
fair_mutant(futex_call_reads_32bit_time EXPECT edges:FairTimedSleep.* FILE linux_futex_platform.h
  WHY "only where time_t is 64 bits on a 32-bit target, whose build (the test command's i686-time64 step) plants it and checks it; elsewhere the branch is not compiled and the copy is the header"
  BREAKS "a 32-bit target with a 64-bit time_t sleeps through SYS_futex, which reads the deadline's seconds as seconds and nanoseconds: every timed sleep ends at once, and a timed wait spins"
  PATTERN "sizeof\\(std::time_t\\) == 8 \\? SYS_futex_time64 : SYS_futex" REPLACEMENT "SYS_futex")
fair_mutant(sleeper_kinds_share_a_word EXPECT speed FILE wait_table.h
  WHY "every kind sleeps on one futex word: a wake-up of one kind wakes the others, which look and sleep again"
  BREAKS "the sleeper kinds' words in a slot"
  PATTERN "return slot.wakeups\\[__builtin_ctz\\(kind\\)\\];" REPLACEMENT "return (void)kind, slot.wakeups[0];")

# ---- The seam: the platform's limits, the invariants' checks ----

fair_mutant(native_cap_lowers_the_limits EXPECT lock:Table/FairWordAfterOperation.GivesTheResultAndLeavesTheWord/OneBelowTheLimitTryLockShared
  FILE platform.h
  BREAKS "the native platforms cap every count one below its field's limit: the 254th reader is refused"
  PATTERN "std::uint32_t cap\\(std::uint32_t full, Limit\\) noexcept { return full; }"
  REPLACEMENT "std::uint32_t cap(std::uint32_t full, Limit) noexcept { return full - 1; }")
fair_mutant(invariants_unchecked QUICK CHECKED EXPECT lock:FairInvariants.ABuildThatChecksThemStopsAtTheNextChangeOfABrokenWord
  BREAKS "a build with SPIN_RWLOCK_CHECK_INVARIANTS does not check the invariants of the words the lock computes"
  PATTERN "Platform::check\\(keepsInvariants\\(w\\)," REPLACEMENT "(void)(keepsInvariants(w)),(void)(")
fair_mutant(invariants_allow_writers_outside_an_open_queue EXPECT lock:FairInvariants.EachBrokenOneIsFound
  BREAKS "the invariants let writers stand outside a queue that is open"
  PATTERN "\\(writersOutside\\(w\\) == 0 \\|\\| has\\(w, kWritersClosed\\)\\)" REPLACEMENT "true")
fair_mutant(invariants_allow_a_stale_generation EXPECT lock:FairInvariants.EachBrokenOneIsFound
  BREAKS "the invariants let the generation stand with no writer queued or outside, where every slow path clears it"
  PATTERN "\\(!has\\(w, kOutsideGeneration\\) \\|\\| queuedWriters\\(w\\) != 0 \\|\\| writersOutside\\(w\\) != 0\\)"
  REPLACEMENT "true")

# ---- The upgrade hold ----

fair_mutant(upgrade_lets_writer_in QUICK EXPECT stress
  BREAKS "a writer enters beside the upgrade hold: it writes between the upgrader's look and its write, and under its reads"
  PATTERN "freeToWriters\\(w\\) && !has\\(w, kUpgradeHeld\\)" REPLACEMENT "freeToWriters(w)")
fair_mutant(queued_writer_enters_beside_upgrade EXPECT upgrade:FairUpgradeRules.TheHoldSharesWithReadersAndKeepsWritersAndUpgradersOut
  BREAKS "a queued writer enters beside the upgrade hold once the readers have left"
  PATTERN "static constexpr bool mayEnterQueued\\(Word w\\) { return nobodyInside\\(w\\) && !has\\(w, kUpgradeHeld\\); }"
  REPLACEMENT "static constexpr bool mayEnterQueued(Word w) { return nobodyInside(w); }")
fair_mutant(upgrader_enters_beside_writer EXPECT upgrade:Table/FairUpgradeWord.*WriterTryLockUpgrade*
  BREAKS "an upgrader enters while a writer is inside"
  PATTERN "return !writerInside\\(w\\) && !has\\(w, kUpgradeHeld \\| kWritersClosed\\);"
  REPLACEMENT "return !has(w, kUpgradeHeld | kWritersClosed);")
fair_mutant(conversion_lets_readers_pass EXPECT speed
  WHY "the conversion raises readers-yield again when it sleeps, after half a microsecond of spinning (as a queued writer does), so no test here can place a reader in that window; but a reader that enters in it breaks the stated bound (the conversion waits only for the readers inside), which the SPIN model's planted copy of it shows (model branch: model_fair_planted_conversion_joins_without_yield)"
  BREAKS "the converting upgrade hold raises no readers-yield on joining the queue: new readers keep it waiting until it sleeps"
  PATTERN "checked\\(\\(seen \\+ kOneQueuedWriter\\) \\| kReadersYield\\)" REPLACEMENT "checked(seen + kOneQueuedWriter)")
fair_mutant(downgrade_loses_the_hold QUICK EXPECT upgrade:Table/FairUpgradeWord.*UnlockAndLockUpgrade*
  BREAKS "unlock_and_lock_upgrade frees the lock instead of keeping the upgrade hold: another upgrader or a writer gets in"
  PATTERN "leaveAsWriterKeeping\\(word_.load\\(std::memory_order_relaxed\\), kUpgradeHeld\\)"
  REPLACEMENT "leaveAsWriterKeeping(word_.load(std::memory_order_relaxed), 0)")
fair_mutant(upgrade_release_forgets_wake QUICK EXPECT upgrade:Each/FairUpgradeEnds.*
  BREAKS "freeing the upgrade hold wakes nobody: a queued writer out of patience sleeps for ever"
  PATTERN "if \\(has\\(left, kWriterWoken\\) && !has\\(seen, kWriterWoken\\)\\) wakeAll\\(slotOf\\(this\\), kQueuedWriterSleepers\\);"
  REPLACEMENT "")
fair_mutant(upgrade_entry_forgets_readers QUICK EXPECT upgrade:FairUpgradeRules.AnUpgraderThatEmptiesTheQueueLetsTheQueuedReadersGo
  BREAKS "an upgrader that empties the writer queue leaves the queued readers asleep with nothing holding them back"
  PATTERN "if \\(readersWantWaking\\(entered\\)\\) entered &= ~kReadersParked;" REPLACEMENT "")
# The upgrade hold's memory orders (its entries' acquire, its release's
# release, the conversion's acquire) are planted by the check under the C++
# memory model on the real header (model/relacy/, its upgrade suites), which
# plants every row here that changes orders only; the stress under
# ThreadSanitizer catches the first two as well (tests/mutation/results.md).

# ---- Destroyed right after the last unlock ----

fair_mutant(reader_release_touches_the_lock QUICK EXPECT wait_table:*Destroyed* DEFINES FAIR_DESTROY_PLANTED=true
  BREAKS "the last reader out reads the lock's word after the release that let a writer in"
  PATTERN "== \\(kOneReader \\| kWritersParked\\)\\)\n            wakeAll\\(slotOf\\(this\\), kQueuedWriterSleepers\\);"
  REPLACEMENT "== (kOneReader | kWritersParked))\n            wakeWritersIfWanted();")
fair_mutant(writer_release_touches_the_lock QUICK EXPECT wait_table:*Destroyed* DEFINES FAIR_DESTROY_PLANTED=false
  BREAKS "a leaving writer reads the lock's word after the release that let a reader in"
  PATTERN "SPIN_RWLOCK_FAIR_AFTER_WRITER_RELEASE\\(\\);"
  REPLACEMENT "SPIN_RWLOCK_FAIR_AFTER_WRITER_RELEASE(); (void)word_.load(std::memory_order_relaxed);")

# ---- Cancellation ----

fair_mutant(sleep_is_a_cancellation_point QUICK EXPECT edges:FairCancel.* FILE linux_futex_platform.h
  BREAKS "every sleep (queued, sitting out, outside the closed queue) first reaches a cancellation point of the C library: a caller whose cancellation is pending ends in std::terminate inside a noexcept call"
  PATTERN "(std::chrono::time_point<WaitClock, Duration> until\\) noexcept {\n)"
  REPLACEMENT "\\1        { timespec none{}; nanosleep(&none, nullptr); }\n")
fair_mutant(room_wait_is_a_cancellation_point QUICK EXPECT edges:FairCancel.*AtTheLimit
  BREAKS "the wait for room at a limit reaches a cancellation point instead of sched_yield"
  PATTERN "    Word waitForRoom\\(\\) noexcept {\n        Platform::yield\\(\\);"
  REPLACEMENT "    Word waitForRoom() noexcept {\n        { timespec none{}; nanosleep(&none, nullptr); }")
