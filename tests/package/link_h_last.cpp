// A user's <link.h> after the locks' headers.
#include <spin_rwlock/fair_shared_mutex.h>
#include <spin_rwlock/read_mostly_shared_mutex.h>

#include <link.h>

#include "elf_layout.h"
