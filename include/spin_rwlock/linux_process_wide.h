// spin_rwlock/linux_process_wide.h: one object per process of each table the
// locks share on Linux (FairSharedMutex's wait table, ReadMostlySharedMutex's
// table of readers and per-thread state), in the executable and in every
// shared library of either visibility, linked or opened with dlopen
// (RTLD_LOCAL too), built by g++ or clang.
//
// Each object is defined by the assembler, the same for every compiler: a
// unique symbol (STB_GNU_UNIQUE) in a COMDAT group, which glibc's dynamic
// linker binds to one definition for every shared library, whatever its
// visibility and however it was loaded. The compiler sees extern
// declarations with default visibility. Code built for an executable
// (without -fPIC, or with -fPIE) reaches the per-thread state by its offset
// from the thread pointer, as it does its own thread_locals. A table has a
// note beside it, by which a library finds the executable's copy (which the
// executable exports only when linked to a library that has one, or with
// -rdynamic) and any copy finds the others: a second copy in use, where the
// dynamic linker would not bind them to one, ends the process with a message.
// Each lock's header defines its objects with these macros (their symbols
// name its protocol) and reaches them through its ProcessWide.
#pragma once

#if !defined(__linux__)
#error "linux_process_wide.h defines ELF symbols and notes"
#endif

#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#define SPIN_RWLOCK_PROCESS_WIDE __attribute__((visibility("default")))
#if !defined(__PIC__) || defined(__PIE__)
#define SPIN_RWLOCK_PROCESS_WIDE_TLS SPIN_RWLOCK_PROCESS_WIDE __attribute__((tls_model("local-exec")))
#else
#define SPIN_RWLOCK_PROCESS_WIDE_TLS SPIN_RWLOCK_PROCESS_WIDE
#endif
// Per object (the executable, or one shared library): not shared with others.
#define SPIN_RWLOCK_PER_OBJECT __attribute__((visibility("hidden")))
// A macro argument as assembler text, expanded first (so that a size may be
// an expression of __SIZEOF_POINTER__, which the assembler then computes).
#define SPIN_RWLOCK_ASM_TEXT(x) SPIN_RWLOCK_ASM_TEXT_EXPANDED(x)
#define SPIN_RWLOCK_ASM_TEXT_EXPANDED(x) #x
// SYMBOL, of SIZE bytes aligned to ALIGN, whose CONTENTS are assembler
// directives, in a section of the given name prefix, flags and type.
#define SPIN_RWLOCK_DEFINE_PROCESS_WIDE(symbol, section, flags, type, align, size, contents)                \
    __asm__(".pushsection " section "." symbol ",\"" flags "G\",%" type "," symbol ",comdat\n"              \
            ".weak " symbol "\n.type " symbol ", %gnu_unique_object\n.size " symbol ", " SPIN_RWLOCK_ASM_TEXT( \
                size) "\n.balign " SPIN_RWLOCK_ASM_TEXT(align) "\n" symbol ":\n" contents "\n.popsection")
// A table, zero at load, and beside it in its group a note (PT_NOTE, owner
// "spin_rwlock", of type NOTE) whose descriptor is the 32-bit offset from
// itself to the table.
#define SPIN_RWLOCK_DEFINE_PROCESS_WIDE_TABLE(symbol, note, align, size)                            \
    __asm__(".pushsection .bss." symbol ",\"awG\",%nobits," symbol ",comdat\n"                    \
            ".weak " symbol "\n.type " symbol ", %gnu_unique_object\n.size " symbol ", " #size "\n" \
            ".balign " #align "\n" symbol ":\n.L" symbol ".here:\n.zero " #size "\n"                \
            ".pushsection .note.spin_rwlock." symbol ",\"aG\",%note," symbol ",comdat\n"            \
            ".balign 4\n.long 12\n.long 4\n.long " #note "\n.asciz \"spin_rwlock\"\n"               \
            ".long .L" symbol ".here - .\n.popsection\n.popsection")

// The C library's description of a loaded object, named as <link.h> names
// it and read only through the layouts below: <link.h> would bring <elf.h>'s
// thousands of macros into every file that includes a lock.
struct dl_phdr_info;

namespace spin_rwlock {
// Versioned as the protocols are: a change of the notes or of the look for
// another copy gets a new name, so two versions in one program fail to link.
inline namespace process_wide_v1 {
namespace process_wide {

using VisitObject = int (*)(::dl_phdr_info* object, std::size_t size, void* data);
// The C library's function, declared with <link.h>'s types: a user who
// includes <link.h> as well declares the same function twice, which is fine.
extern "C" int dl_iterate_phdr(VisitObject visit, void* data);

// The C library's structures, as far as the fields read, for the objects'
// ELF class, which is the pointer's (tests/package/elf_layout.h checks every
// field read against <link.h>'s). Copied out with std::memcpy, never read
// through a pointer of another type.
using ElfWord = std::uintptr_t;  // an address, offset or size of the class
struct ObjectLayout {            // the start of dl_phdr_info, which goes on
    ElfWord address;             // where the object is loaded
    const char* name;
    const void* programHeaders;
    std::uint16_t programHeaderCount;
};
#if __SIZEOF_POINTER__ == 8
struct ProgramHeaderLayout {  // Elf64_Phdr
    std::uint32_t type;
    std::uint32_t flags;
    ElfWord offset, address, physicalAddress, fileSize, memorySize, align;
};
static_assert(sizeof(ProgramHeaderLayout) == 56);
#elif __SIZEOF_POINTER__ == 4
struct ProgramHeaderLayout {  // Elf32_Phdr
    std::uint32_t type;
    ElfWord offset, address, physicalAddress, fileSize, memorySize;
    std::uint32_t flags;
    ElfWord align;
};
static_assert(sizeof(ProgramHeaderLayout) == 32);
#else
#error "linux_process_wide.h reads ELF32 or ELF64 program headers"
#endif
struct NoteHeaderLayout {  // ElfW(Nhdr), the same in both classes
    std::uint32_t nameSize, descriptorSize, type;
};
constexpr std::uint32_t kNoteSegment = 4;  // PT_NOTE

inline ObjectLayout objectLayout(const ::dl_phdr_info* object) noexcept {
    ObjectLayout layout;
    std::memcpy(&layout, object, sizeof layout);
    return layout;
}

inline ProgramHeaderLayout programHeader(const ObjectLayout& object, std::size_t index) noexcept {
    ProgramHeaderLayout header;
    std::memcpy(&header, static_cast<const char*>(object.programHeaders) + index * sizeof header, sizeof header);
    return header;
}

// The tables that an object's notes of `type` give, each passed to `visit`.
template <class Visit>
void forEachTableNote(const ::dl_phdr_info* info, std::uint32_t type, Visit visit) noexcept {
    constexpr char kOwner[] = "spin_rwlock";
    const ObjectLayout object = objectLayout(info);
    for (std::size_t i = 0; i < object.programHeaderCount; ++i) {
        const ProgramHeaderLayout segment = programHeader(object, i);
        if (segment.type != kNoteSegment) continue;
        const std::size_t align = segment.align == 8 ? 8 : 4;
        const auto padded = [align](std::uint32_t size) { return (size + align - 1) & ~(align - 1); };
        const char* note = reinterpret_cast<const char*>(object.address + segment.address);
        const char* const end = note + segment.memorySize;
        while (end - note >= static_cast<std::ptrdiff_t>(sizeof(NoteHeaderLayout))) {
            NoteHeaderLayout header;
            std::memcpy(&header, note, sizeof header);
            const char* name = note + sizeof header;
            const char* descriptor = name + padded(header.nameSize);
            // The offset is 32 bits on every target (a 32-bit one has no
            // 64-bit relocation relative to the place): the table lies within
            // 2 GB of its note, in the same object.
            if (header.type == type && header.nameSize == sizeof kOwner && header.descriptorSize == 4 &&
                std::memcmp(name, kOwner, sizeof kOwner) == 0) {
                std::int32_t offset;
                std::memcpy(&offset, descriptor, sizeof offset);
                visit(static_cast<const void*>(descriptor + offset));
            }
            note = descriptor + padded(header.descriptorSize);
        }
    }
}

// The executable's copy of a table, or null: the first object that
// dl_iterate_phdr visits is the executable.
inline const void* copyInTheExecutable(std::uint32_t type) noexcept {
    struct Search {
        std::uint32_t type;
        const void* found;
    } search{type, nullptr};
    dl_iterate_phdr(
        [](::dl_phdr_info* object, std::size_t, void* data) {
            auto& s = *static_cast<Search*>(data);
            forEachTableNote(object, s.type, [&s](const void* table) { s.found = table; });
            return 1;
        },
        &search);
    return search.found;
}

// Marks `mine` (a table's in-use word) in use, then looks for another copy
// of that table in use in any loaded object. Two copies that do this at
// once both see the other: each stores, then loads, sequentially
// consistent. (The lookup of the tables is not part of the locks' protocol:
// the check under the C++ memory model does not run it.)
inline bool anotherCopyInUse(std::uint32_t type, std::atomic<std::uint32_t>& mine) noexcept {
    mine.store(1, std::memory_order_seq_cst);
    struct Search {
        std::uint32_t type;
        const void* mine;
        bool found;
    } search{type, &mine, false};
    dl_iterate_phdr(
        [](::dl_phdr_info* object, std::size_t, void* data) {
            auto& s = *static_cast<Search*>(data);
            forEachTableNote(object, s.type, [&s](const void* table) {
                const auto* inUse = static_cast<const std::atomic<std::uint32_t>*>(table);
                if (table != s.mine && inUse->load(std::memory_order_seq_cst) != 0) s.found = true;
            });
            return 0;
        },
        &search);
    return search.found;
}

// A second copy of a process-wide table in use: exclusion or a wake-up
// would be lost between them, so the process ends here, saying why.
[[noreturn]] inline void secondCopyInUse(const char* message, std::size_t length) noexcept {
    [[maybe_unused]] const auto written = write(STDERR_FILENO, message, length);
    std::abort();
}

}  // namespace process_wide
}  // namespace process_wide_v1
}  // namespace spin_rwlock
