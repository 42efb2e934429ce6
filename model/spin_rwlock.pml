/*
 * spin_rwlock.pml: the lock of include/spin_rwlock/spin_rwlock.h, one step of the model per
 * atomic access of the C++ code, run by the demonstration's five readers and
 * two writers, each taking its side again and again.
 *
 * Each inline has the name and the steps of the C++ function it models:
 *   seen = lock                 the atomic load into a local value
 *   seen < 0 / seen != 0        the test of that local value
 *   seen = 0 and go round       sched_yield(): the only effect another thread
 *                               can see is that this one looks again
 *   atomic { lock == seen ...}  the compare-and-swap, one indivisible step
 *   lock = lock - 1             the fetch-and-subtract
 *   lock = 0                    the store of 0
 * A local is reset to 0 once used, so that states that differ only in a dead
 * value are stored once.
 *
 * Ghost counters, updated in the same atomic step as the access that enters
 * or leaves, count who is inside. Every step that changes the word or a
 * counter asserts the invariant, so the invariant holds in every reachable
 * state. A reader that enters beside another passes a statement of its own,
 * so that a model whose readers never share leaves it unreached, which
 * check.sh reports like any other unreached code of a worker.
 *
 * Planted faults (each must make the check fail):
 *   -DPLANTED_WRITER_ENTERS_ON_READERS    startWrite tests seen < 0, not != 0
 *   -DPLANTED_READER_IGNORES_MARK         startRead never sees the writer mark
 *   -DPLANTED_READER_WAITS_ON_FREE        startRead waits on seen <= 0: no reader enters
 *   -DPLANTED_READERS_EXCLUDE_EACH_OTHER  startRead waits on seen != 0: no two readers share
 *   -DPLANTED_WRITER_NEVER_ENTERS         startWrite waits on every word
 *   -DPLANTED_NO_PROGRESS                 both wait on every word: nobody ever enters
 */

#define NREADERS 5
#define NWRITERS 2

#define RWLock_writerMark (-2147483647 - 1)

int rwlock;
byte readers_inside;
byte writers_inside;

/* The word equals the number of read holds, or is the writer mark with
 * exactly one writer and no reader inside. */
#define lock_consistent \
    ((writers_inside == 0 && rwlock == readers_inside) || \
     (writers_inside == 1 && readers_inside == 0 && rwlock == RWLock_writerMark))

#if defined(PLANTED_WRITER_ENTERS_ON_READERS)
#define writer_blocked(v) (v < 0)
#elif defined(PLANTED_WRITER_NEVER_ENTERS) || defined(PLANTED_NO_PROGRESS)
#define writer_blocked(v) true
#else
#define writer_blocked(v) (v != 0)
#endif

#if defined(PLANTED_READER_IGNORES_MARK)
#define reader_blocked(v) false
#elif defined(PLANTED_READER_WAITS_ON_FREE)
#define reader_blocked(v) (v <= 0)
#elif defined(PLANTED_READERS_EXCLUDE_EACH_OTHER)
#define reader_blocked(v) (v != 0)
#elif defined(PLANTED_NO_PROGRESS)
#define reader_blocked(v) true
#else
#define reader_blocked(v) (v < 0)
#endif

inline RWLock_init(lock) {
    lock = 0
}

inline RWLock_startRead(lock, seen) {
    do
    :: do
       :: atomic { seen = lock;
                   if
                   :: reader_blocked(seen) -> seen = 0   /* sched_yield() */
                   :: else -> break
                   fi }
       od;
       if
       :: atomic { lock == seen -> lock = seen + 1; readers_inside++;
                   assert(lock_consistent);
                   if
                   :: readers_inside > 1 -> skip   /* entered beside another reader */
                   :: else -> skip
                   fi;
                   seen = 0 };
          break
       :: atomic { lock != seen -> seen = 0 }   /* lost: look again at once */
       fi
    od
}

inline RWLock_doneRead(lock) {
    atomic { lock = lock - 1; readers_inside--; assert(lock_consistent) }
}

inline RWLock_startWrite(lock, seen) {
    do
    :: do
       :: atomic { seen = lock;
                   if
                   :: writer_blocked(seen) -> seen = 0   /* sched_yield() */
                   :: else -> break
                   fi }
       od;
       if
       :: atomic { lock == seen -> lock = RWLock_writerMark; writers_inside++;
                   assert(lock_consistent); seen = 0 };
          break
       :: atomic { lock != seen -> seen = 0 }   /* lost: look again at once */
       fi
    od
}

inline RWLock_doneWrite(lock) {
    atomic { lock = 0; writers_inside--; assert(lock_consistent) }
}

proctype reader() {
    int seen;
wants_read:
    RWLock_startRead(rwlock, seen);
reading:
    RWLock_doneRead(rwlock);
    goto wants_read
}

proctype writer() {
    int seen;
wants_write:
    RWLock_startWrite(rwlock, seen);
writing:
    RWLock_doneWrite(rwlock);
    goto wants_write
}

/* The driver: the lock is set free before any worker starts. Readers get
 * pids 1 to 5, writers 6 and 7. */
init {
    atomic {
        RWLock_init(rwlock);
        byte i;
        for (i : 1 .. NREADERS) { run reader() };
        for (i : 1 .. NWRITERS) { run writer() };
        i = 0
    }
}

/* Liveness, checked one at a time with pan -a -N NAME (and -f for weak
 * fairness). The first holds: at every moment, someone is inside again
 * later, so the lock as a whole never stops. The other two fail: a given
 * writer or reader may wait for ever (see the README). */
ltl someone_inside_again { [] <> (readers_inside > 0 || writers_inside > 0) }
ltl writer_enters { [] (writer[6]@wants_write -> <> writer[6]@writing) }
ltl reader_enters { [] (reader[1]@wants_read -> <> reader[1]@reading) }
