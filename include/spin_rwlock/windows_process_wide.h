// spin_rwlock/windows_process_wide.h: one object per process of each table
// the locks share on Windows (FairSharedMutex's wait table,
// ReadMostlySharedMutex's table of readers with its per-thread state), in
// the executable and in every DLL.
//
// A PE module's inline variables are its own, so each module that includes
// the headers has its own copy of the code and would have its own tables.
// Instead the first copy to need a table allocates it (VirtualAlloc, zeroed
// pages, never freed, so that it outlives any DLL's unloading) and publishes
// its address in a named file mapping of the process ("Local\spin_rwlock.
// NAME.PID", one pointer; its handle and view are kept until the process
// ends, which keeps the name). Every later copy finds that address there and
// keeps it in a variable of its own module, so that each module asks the
// system once per table.
#pragma once

#if !defined(_WIN32)
#error "windows_process_wide.h names objects of a Windows process"
#endif

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>

struct _SECURITY_ATTRIBUTES;
extern "C" {
__declspec(dllimport) void* __stdcall CreateFileMappingA(void* file, struct _SECURITY_ATTRIBUTES* attributes,
                                                        unsigned long protect, unsigned long sizeHigh,
                                                        unsigned long sizeLow, const char* name);
__declspec(dllimport) void* __stdcall MapViewOfFile(void* mapping, unsigned long access, unsigned long offsetHigh,
                                                   unsigned long offsetLow, unsigned long long size);
__declspec(dllimport) void* __stdcall VirtualAlloc(void* address, unsigned long long size, unsigned long type,
                                                  unsigned long protect);
__declspec(dllimport) int __stdcall VirtualFree(void* address, unsigned long long size, unsigned long type);
__declspec(dllimport) unsigned long __stdcall GetCurrentProcessId(void);
__declspec(dllimport) unsigned long __stdcall TlsAlloc(void);
__declspec(dllimport) int __stdcall TlsFree(unsigned long index);
__declspec(dllimport) void* __stdcall TlsGetValue(unsigned long index);
__declspec(dllimport) int __stdcall TlsSetValue(unsigned long index, void* value);
__declspec(dllimport) unsigned long __stdcall FlsAlloc(void(__stdcall* callback)(void*));
__declspec(dllimport) int __stdcall FlsFree(unsigned long index);
__declspec(dllimport) int __stdcall FlsSetValue(unsigned long index, void* value);
__declspec(dllimport) void* __stdcall GetProcessHeap(void);
__declspec(dllimport) void* __stdcall HeapAlloc(void* heap, unsigned long flags, unsigned long long bytes);
__declspec(dllimport) int __stdcall HeapFree(void* heap, unsigned long flags, void* memory);
}

namespace spin_rwlock {
inline namespace windows_process_wide_v1 {
namespace windows_process_wide {

[[noreturn]] inline void fail(const char* what) noexcept {
    std::fprintf(stderr, "spin_rwlock: %s\n", what);
    std::abort();
}

// The process's word for the table `name`: the first pointer of a named
// file mapping of this process (zero when the mapping is new).
inline std::atomic<void*>& publishedAddress(const char* name) noexcept {
    constexpr unsigned long kReadWrite = 0x04;     // PAGE_READWRITE
    constexpr unsigned long kAllAccess = 0xF001F;  // FILE_MAP_ALL_ACCESS
    void* const kNoFile = reinterpret_cast<void*>(static_cast<std::intptr_t>(-1));  // INVALID_HANDLE_VALUE
    char full[128];
    std::snprintf(full, sizeof full, "Local\\spin_rwlock.%s.%lu", name, GetCurrentProcessId());
    void* mapping = CreateFileMappingA(kNoFile, nullptr, kReadWrite, 0, 64, full);
    if (mapping == nullptr) fail("CreateFileMapping failed: the process's tables cannot be found");
    void* view = MapViewOfFile(mapping, kAllAccess, 0, 0, 64);
    if (view == nullptr) fail("MapViewOfFile failed: the process's tables cannot be found");
    static_assert(std::atomic<void*>::is_always_lock_free && sizeof(std::atomic<void*>) == sizeof(void*));
    return *static_cast<std::atomic<void*>*>(view);
}

// The process's Objects named `name`, made ready by `prepare` before they
// are published; `discard` undoes `prepare` for a copy that lost the race
// to publish its own. `here` is the module's own note of them.
template <class Objects>
[[gnu::noinline, gnu::cold]] Objects& find(std::atomic<Objects*>& here, const char* name, void (*prepare)(Objects&),
                                            void (*discard)(Objects&)) noexcept {
    constexpr unsigned long kCommitReserve = 0x3000;  // MEM_COMMIT | MEM_RESERVE
    constexpr unsigned long kReadWrite = 0x04;
    constexpr unsigned long kRelease = 0x8000;  // MEM_RELEASE
    static_assert(alignof(Objects) <= 4096, "VirtualAlloc gives pages");
    std::atomic<void*>& published = publishedAddress(name);
    void* found = published.load(std::memory_order_acquire);
    if (found == nullptr) {
        void* memory = VirtualAlloc(nullptr, sizeof(Objects), kCommitReserve, kReadWrite);
        if (memory == nullptr) fail("VirtualAlloc failed: no memory for a process-wide table");
        Objects* mine = new (memory) Objects{};
        prepare(*mine);
        // Release: a copy that finds the address sees the objects prepared.
        if (published.compare_exchange_strong(found, memory, std::memory_order_acq_rel, std::memory_order_acquire)) {
            found = memory;
        } else {
            discard(*mine);
            VirtualFree(memory, 0, kRelease);
        }
    }
    Objects* objects = static_cast<Objects*>(found);
    here.store(objects, std::memory_order_release);
    return *objects;
}

template <class Objects>
inline void nothingToDo(Objects&) noexcept {}

// The process's Objects named `name`: the module's note of them once it has
// one (acquire: prepared by another thread's find), else found.
template <class Objects>
inline Objects& objects(std::atomic<Objects*>& here, const char* name, void (*prepare)(Objects&) = nothingToDo<Objects>,
                        void (*discard)(Objects&) = nothingToDo<Objects>) noexcept {
    Objects* known = here.load(std::memory_order_acquire);
    return known != nullptr ? *known : find(here, name, prepare, discard);
}

}  // namespace windows_process_wide

// A thread's own state, wherever the process's code runs: a thread-local
// slot of the process (TlsAlloc, whose slots every module shares), and the
// state itself on the process's heap. MinGW's thread_local is each module's
// own and goes through a call into its emulation (a read-mostly read pair
// cost 12.9 ns there against 4.7 ns on Linux in a trial); and a
// thread_local's destructor at a thread's exit read its object's members as
// garbage in a trial (tests/late_release.cpp, as it was), and a second
// inline thread_local with a destructor broke the link (its TLS init
// function defined twice). So the thread's clean-up is a fiber-local slot's callback
// (FlsAlloc), which Windows runs when the thread exits, after the
// thread_locals' destructors (as seen under Wine), while the thread-local
// slot still holds the state.
namespace windows_thread_state {

inline unsigned long allocateSlot() noexcept {
    const unsigned long slot = TlsAlloc();
    if (slot == 0xFFFF'FFFFul) windows_process_wide::fail("TlsAlloc failed: no thread-local slot is left");
    return slot;
}
inline void freeSlot(unsigned long slot) noexcept { TlsFree(slot); }
using ExitCallback = void(__stdcall*)(void*);
inline unsigned long allocateExitSlot(ExitCallback atExit) noexcept {
    const unsigned long slot = FlsAlloc(atExit);
    if (slot == 0xFFFF'FFFFul) windows_process_wide::fail("FlsAlloc failed: no fiber-local slot is left");
    return slot;
}
inline void freeExitSlot(unsigned long slot) noexcept { FlsFree(slot); }
// Runs the slot's callback when this thread exits (given `value`, not null).
inline void callAtExit(unsigned long slot, void* value) noexcept { FlsSetValue(slot, value); }
// The first 64 slots are the thread's TEB's TlsSlots (at gs:0x1480 on
// x86-64, as winternl.h lays the TEB out): read there, a load instead of a
// call (a read-mostly read pair took 4.9-5.1 ns instead of 5.3-5.7 ns
// through TlsGetValue under Wine, and 4.7 ns on Linux).
inline void* get(unsigned long slot) noexcept {
#if defined(__x86_64__)
    if (slot < 64) {
        void* value;
        // Volatile, with memory: never merged with a read before TlsSetValue.
        __asm__ volatile("movq %%gs:0x1480(,%1,8), %0" : "=r"(value) : "r"(static_cast<unsigned long long>(slot)) : "memory");
        return value;
    }
#endif
    return TlsGetValue(slot);
}
inline void set(unsigned long slot, void* value) noexcept { TlsSetValue(slot, value); }
inline void* allocate(std::size_t bytes) noexcept { return HeapAlloc(GetProcessHeap(), 0x08, bytes); }  // zeroed
inline void release(void* memory) noexcept { HeapFree(GetProcessHeap(), 0, memory); }

}  // namespace windows_thread_state
}  // namespace windows_process_wide_v1
}  // namespace spin_rwlock
