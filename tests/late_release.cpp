// See late_release.h. This unit includes no header of the locks.
#include "late_release.h"

namespace late_release {
namespace {

struct LateAction {
    Action action = nullptr;
    void* argument = nullptr;
    ~LateAction() {
        if (action != nullptr) action(argument);
    }
};
thread_local LateAction lateAction;

}  // namespace

void atThisThreadsExit(Action action, void* argument) {
    lateAction.action = action;
    lateAction.argument = argument;
}

}  // namespace late_release
