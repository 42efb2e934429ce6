// on_target.h: the command line that starts one of this build's programs,
// for the tests that start a program themselves: the program as it is, or
// under the cross build's emulator (CMAKE_CROSSCOMPILING_EMULATOR, which
// tests/CMakeLists.txt writes into on_target_emulator.inc).
#pragma once

#include <string>
#include <vector>

inline std::vector<std::string> onTarget(std::vector<std::string> command) {
    const std::vector<std::string> emulator = {
#include "on_target_emulator.inc"
    };
    command.insert(command.begin(), emulator.begin(), emulator.end());
    return command;
}
