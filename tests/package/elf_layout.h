// The process-wide tables' header beside <link.h> (each including file puts
// them in its own order): both compile in one file, declare the same
// dl_iterate_phdr, and the header's layouts place each field it reads where
// the C library's structures have it, for this target's ELF class.
#include <cstddef>
#include <type_traits>

namespace process_wide = spin_rwlock::process_wide;

#define SPIN_RWLOCK_SAME_FIELD(ours, our_field, theirs, their_field)           \
    static_assert(offsetof(ours, our_field) == offsetof(theirs, their_field) && \
                      sizeof(ours::our_field) == sizeof(theirs::their_field),   \
                  #ours "::" #our_field " is not " #theirs "::" #their_field)

// (clang also refuses a second declaration of the C function that differs
// from <link.h>'s; g++ takes it, so the types are compared here.)
static_assert(std::is_same_v<decltype(&process_wide::dl_iterate_phdr), decltype(&::dl_iterate_phdr)>);
static_assert(std::is_same_v<process_wide::VisitObject, int (*)(dl_phdr_info*, size_t, void*)>);

// Copied from the C library's structure, which is at least as long.
static_assert(sizeof(process_wide::ObjectLayout) <= sizeof(dl_phdr_info));
SPIN_RWLOCK_SAME_FIELD(process_wide::ObjectLayout, address, dl_phdr_info, dlpi_addr);
SPIN_RWLOCK_SAME_FIELD(process_wide::ObjectLayout, name, dl_phdr_info, dlpi_name);
SPIN_RWLOCK_SAME_FIELD(process_wide::ObjectLayout, programHeaders, dl_phdr_info, dlpi_phdr);
SPIN_RWLOCK_SAME_FIELD(process_wide::ObjectLayout, programHeaderCount, dl_phdr_info, dlpi_phnum);

// An array of them: the same size, so the same stride.
static_assert(sizeof(process_wide::ProgramHeaderLayout) == sizeof(ElfW(Phdr)));
SPIN_RWLOCK_SAME_FIELD(process_wide::ProgramHeaderLayout, type, ElfW(Phdr), p_type);
SPIN_RWLOCK_SAME_FIELD(process_wide::ProgramHeaderLayout, address, ElfW(Phdr), p_vaddr);
SPIN_RWLOCK_SAME_FIELD(process_wide::ProgramHeaderLayout, memorySize, ElfW(Phdr), p_memsz);
SPIN_RWLOCK_SAME_FIELD(process_wide::ProgramHeaderLayout, align, ElfW(Phdr), p_align);
static_assert(process_wide::kNoteSegment == PT_NOTE);

static_assert(sizeof(process_wide::NoteHeaderLayout) == sizeof(ElfW(Nhdr)));
SPIN_RWLOCK_SAME_FIELD(process_wide::NoteHeaderLayout, nameSize, ElfW(Nhdr), n_namesz);
SPIN_RWLOCK_SAME_FIELD(process_wide::NoteHeaderLayout, descriptorSize, ElfW(Nhdr), n_descsz);
SPIN_RWLOCK_SAME_FIELD(process_wide::NoteHeaderLayout, type, ElfW(Nhdr), n_type);
