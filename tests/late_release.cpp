// See late_release.h. This unit includes no header of the locks.
#include "late_release.h"

#if defined(_WIN32)
#include <windows.h>
#endif

namespace late_release {
namespace {

#if defined(_WIN32)
// MinGW may free a thread_local's storage before its destructor runs: the
// action is a fiber-local slot's callback instead, which Windows runs when
// the thread exits (after the slot the lock's clean-up uses if that was
// allocated first, as for a thread_local destroyed later).
struct LateAction {
    Action action;
    void* argument;
};
void __stdcall runLateAction(void* late) {
    const LateAction action = *static_cast<LateAction*>(late);
    delete static_cast<LateAction*>(late);
    action.action(action.argument);
}
#else
struct LateAction {
    Action action = nullptr;
    void* argument = nullptr;
    ~LateAction() {
        if (action != nullptr) action(argument);
    }
};
thread_local LateAction lateAction;
#endif

}  // namespace

void atThisThreadsExit(Action action, void* argument) {
#if defined(_WIN32)
    static const DWORD slot = FlsAlloc(runLateAction);
    FlsSetValue(slot, new LateAction{action, argument});
#else
    lateAction.action = action;
    lateAction.argument = argument;
#endif
}

}  // namespace late_release
