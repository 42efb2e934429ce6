// A program that crashes on purpose, for the check that a crash fails its
// test in a cross build (tests/check_planted_crash.cmake): an emulator's
// crash handler can turn a crash into exit 0, as Wine's default one did (in
// a program that had started a thread, as the tests do).
//   planted_crash segfault|abort|throw   prints "crashing: HOW", then does,
//                                        after a thread of its own has run
//   planted_crash segfault_in_a_thread   the same, in the thread
//   planted_crash                        prints "not crashing", exits 0
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace {
int* volatile nowhere = nullptr;  // volatile: the compiler cannot see the null
}

int main(int argc, char** argv) {
    const char* how = argc > 1 ? argv[1] : "";
    std::printf(*how ? "crashing: %s\n" : "not crashing%s\n", how);
    std::fflush(stdout);
    std::thread([how] {
        if (std::strcmp(how, "segfault_in_a_thread") == 0) *nowhere = 1;
    }).join();
    if (std::strcmp(how, "segfault") == 0) *nowhere = 1;
    if (std::strcmp(how, "abort") == 0) std::abort();
    if (std::strcmp(how, "throw") == 0) throw std::runtime_error("planted");
    return 0;
}
