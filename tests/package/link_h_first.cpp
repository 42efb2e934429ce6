// A user's <link.h> before the locks' headers.
#include <link.h>

#include <spin_rwlock/fair_shared_mutex.h>
#include <spin_rwlock/read_mostly_shared_mutex.h>

#include "elf_layout.h"
