// Compiles only if the locks' headers declare nothing of the project's own
// locks outside namespace spin_rwlock, while the spin lock's word and its
// RWLock_ functions stay global, as they always were.
#include <spin_rwlock/fair_shared_mutex.h>
#if defined(__linux__)
#include <spin_rwlock/linux_futex_platform.h>
#include <spin_rwlock/linux_process_wide.h>
#elif defined(_WIN32)
#include <spin_rwlock/windows_platform.h>
#include <spin_rwlock/windows_process_wide.h>
#endif
#include <spin_rwlock/platform.h>
#include <spin_rwlock/read_mostly_shared_mutex.h>
#include <spin_rwlock/spin_rwlock.h>
#include <spin_rwlock/thread_sanitizer.h>
#include <spin_rwlock/wait_table.h>
#include <spin_rwlock/waiting.h>

#include <cstdint>
#include <type_traits>

// A namespace cannot share its name with a class, a using-declaration or a
// variable of the same scope, nor a class with a namespace: so each
// declaration below fails to compile if the headers declare that name at
// global scope. The classes, guards and test access:
namespace SpinSharedMutex {}
namespace SpinReadGuard {}
namespace SpinWriteGuard {}
namespace FairSharedMutex {}
namespace FairReadGuard {}
namespace FairWriteGuard {}
namespace FairUpgradeGuard {}
namespace ReadMostlySharedMutex {}
namespace ReadMostlyReadGuard {}
namespace ReadMostlyWriteGuard {}
namespace ReadMostlyUpgradeGuard {}
namespace FairSharedMutexTestAccess {}
namespace ReadMostlySharedMutexTestAccess {}
// the platform and what the locks share;
namespace LinuxFutexPlatform {}
namespace Limit {}
struct waiting;
struct wait_table;
struct process_wide;
struct thread_sanitizer;
// the process-wide tables and the per-thread state;
namespace waitTable {}
namespace visibleReaders {}
namespace noLine {}
namespace threadState {}
namespace lineReturn {}
namespace processWaitTable {}
namespace ProcessWide {}
namespace ReaderTable {}
// the namespaces the headers used before, and those they use inside
// spin_rwlock.
struct fair_shared_mutex_detail;
struct read_mostly_shared_mutex;
struct fair_detail;
struct read_mostly_detail;
struct spin_protocol_v1;
struct fair_protocol_v2;
struct read_mostly_protocol_v1;
struct linux_futex_v1;
struct wait_table_v1;
struct waiting_v1;
struct process_wide_v1;

static_assert(std::is_class_v<spin_rwlock::SpinSharedMutex> && std::is_class_v<spin_rwlock::FairSharedMutex> &&
              std::is_class_v<spin_rwlock::ReadMostlySharedMutex>);
static_assert(std::is_class_v<spin_rwlock::SpinReadGuard> && std::is_class_v<spin_rwlock::FairReadGuard> &&
              std::is_class_v<spin_rwlock::ReadMostlyReadGuard>);
static_assert(std::is_class_v<spin_rwlock::SpinWriteGuard> && std::is_class_v<spin_rwlock::FairWriteGuard> &&
              std::is_class_v<spin_rwlock::ReadMostlyWriteGuard>);
static_assert(std::is_class_v<spin_rwlock::FairUpgradeGuard> && std::is_class_v<spin_rwlock::ReadMostlyUpgradeGuard>);

static_assert(std::is_same_v<::RWLock, std::atomic<std::int32_t>>);
static_assert(std::is_same_v<decltype(&::RWLock_init), void (*)(::RWLock*)>);
static_assert(std::is_same_v<decltype(&::RWLock_startRead), void (*)(::RWLock*)>);
static_assert(std::is_same_v<decltype(&::RWLock_doneRead), void (*)(::RWLock*)>);
static_assert(std::is_same_v<decltype(&::RWLock_startWrite), void (*)(::RWLock*)>);
static_assert(std::is_same_v<decltype(&::RWLock_doneWrite), void (*)(::RWLock*)>);
static_assert(::RWLock_writerMark == INT32_MIN);
