// child_run.h: runs a test program in a child process with its output in a
// file, for the tests that expect a planted fault to make it fail; in a
// cross build, under its emulator.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "on_target.h"

extern char** environ;

struct ChildRun {
    int status = 0;
    bool killed = false;
    std::string output;
    bool passed() const { return !killed && WIFEXITED(status) && WEXITSTATUS(status) == 0; }
    bool says(std::initializer_list<const char*> markers) const {
        for (const char* marker : markers)
            if (output.find(marker) != std::string::npos) return true;
        return false;
    }
};

// Runs `program` with `arguments` and the environment plus `settings`
// (NAME=VALUE, replacing any of the same name); kills it past `limit`.
inline ChildRun runChild(const std::string& program, const std::vector<std::string>& arguments,
                         const std::vector<std::string>& settings, std::chrono::seconds limit) {
    const std::string outputPath = testing::TempDir() + "child_run_" + std::to_string(getpid()) + ".txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);

    std::vector<std::string> args = onTarget({program});
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = settings;
    auto replaced = [&](const std::string& entry) {
        for (const std::string& setting : settings)
            if (entry.compare(0, setting.find('=') + 1, setting, 0, setting.find('=') + 1) == 0) return true;
        return false;
    };
    for (char** e = environ; *e; ++e)
        if (!replaced(*e)) env.push_back(*e);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    ChildRun run;
    pid_t child = 0;
    const int spawned = posix_spawn(&child, args.front().c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        run.status = -1;
        run.output = "cannot start " + program;
        return run;
    }
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (waitpid(child, &run.status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &run.status, 0);
            run.killed = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::ifstream file(outputPath);
    std::ostringstream text;
    text << file.rdbuf();
    run.output = text.str();
    std::remove(outputPath.c_str());
    return run;
}

// A planted copy's stress, run until it fails (a fault shows only when the
// threads interleave at the wrong moment, and a run on a busy machine may
// miss it): the first failing run and its number, or run 0 and the last
// passing run if all `runs` passed. A run that was killed at the limit, or
// that says its fault was not planted, ends the search too.
struct PlantedRun {
    int run = 0;
    ChildRun child;
};

inline PlantedRun runUntilCaught(const std::string& program, const std::vector<std::string>& arguments,
                                 const std::vector<std::string>& environment, std::chrono::seconds limit,
                                 int runs) {
    PlantedRun result;
    for (int run = 1; run <= runs; ++run) {
        result.child = runChild(program, arguments, environment, limit);
        if (result.child.killed || result.child.says({"was not planted"})) return result;
        if (!result.child.passed()) {
            result.run = run;
            return result;
        }
    }
    return result;
}
