// Compiles only if the locks' headers bring none of <link.h>'s and <elf.h>'s
// names into a user's code: each name below is a macro, a type or an
// enumerator of those headers (or of <dlfcn.h>, which <link.h> includes),
// and a user's own declaration of it fails to compile, or means something
// else, where the header is there.
#include <spin_rwlock/fair_shared_mutex.h>
#include <spin_rwlock/linux_futex_platform.h>
#include <spin_rwlock/linux_process_wide.h>
#include <spin_rwlock/platform.h>
#include <spin_rwlock/read_mostly_shared_mutex.h>
#include <spin_rwlock/spin_rwlock.h>
#include <spin_rwlock/thread_sanitizer.h>
#include <spin_rwlock/wait_table.h>
#include <spin_rwlock/waiting.h>

// The macros: a user's enumerators of the same names.
enum UserNames {
    PT_NOTE,
    PT_LOAD,
    EM_X86_64,
    EM_AARCH64,
    DT_NEEDED,
    ELFMAG,
    EI_NIDENT,
    STB_GLOBAL,
    SHT_NOTE,
    NT_GNU_BUILD_ID,
    R_X86_64_64,
    AT_PAGESZ,
    LAV_CURRENT,
    RTLD_LAZY,
    RTLD_DEFAULT,
};
// A function-like macro, called as a user's function would be.
int ElfW(int word);
// The types and enumerators at global scope: a namespace cannot share its
// name with either.
namespace Elf32_Phdr {}
namespace Elf64_Phdr {}
namespace Elf64_Addr {}
namespace Elf64_Nhdr {}
namespace link_map {}
namespace r_debug {}
namespace LA_ACT_ADD {}
namespace Dl_info {}
