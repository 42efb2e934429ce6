// late_release.h: a thread_local of a translation unit that does not include
// the locks' headers, whose destructor calls what it is given. A thread's
// first use of any thread_local of a unit sets up every one of that unit's
// that has a destructor, in the order they are defined, so a test's own
// thread_local beside a lock's would be destroyed before it; one of this
// unit, first used before the thread's first read, is destroyed after the
// lock's per-thread clean-up, as one of another library may be.
#pragma once

namespace late_release {

using Action = void (*)(void* argument);

// Calls action(argument) when this thread's thread_locals are destroyed.
void atThisThreadsExit(Action action, void* argument);

}  // namespace late_release
