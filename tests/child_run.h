// child_run.h: runs a test program in a child process with its output in a
// file, for the tests that expect a planted fault to make it fail; in a
// cross build, under its emulator (on Windows, whose programs run under
// Wine, a child starts as Windows starts it: the emulator is outside).
#pragma once

#include <gtest/gtest.h>
#if defined(_WIN32)
#include <windows.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "on_target.h"

#if !defined(_WIN32)
extern char** environ;
#endif

struct ChildRun {
    int status = 0;
    bool killed = false;
    std::string output;
#if defined(_WIN32)
    bool passed() const { return !killed && status == 0; }  // the exit code
#else
    bool passed() const { return !killed && WIFEXITED(status) && WEXITSTATUS(status) == 0; }
#endif
    bool says(std::initializer_list<const char*> markers) const {
        for (const char* marker : markers)
            if (output.find(marker) != std::string::npos) return true;
        return false;
    }
};

inline std::string readAndRemove(const std::string& path) {
    std::string text;
    {
        std::ifstream file(path);
        std::ostringstream read;
        read << file.rdbuf();
        text = read.str();
    }
    std::remove(path.c_str());
    return text;
}

// Runs `program` with `arguments` and the environment plus `settings`
// (NAME=VALUE, replacing any of the same name); kills it past `limit`.
#if defined(_WIN32)
inline ChildRun runChild(const std::string& program, const std::vector<std::string>& arguments,
                         const std::vector<std::string>& settings, std::chrono::seconds limit) {
    const std::string outputPath =
        testing::TempDir() + "child_run_" + std::to_string(GetCurrentProcessId()) + ".txt";
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE output = CreateFileA(outputPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                                CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    std::string commandLine = "\"" + program + "\"";
    for (const std::string& argument : arguments) commandLine += " \"" + argument + "\"";
    // The child inherits this process's environment, with the settings made
    // here for the while it starts.
    std::vector<std::pair<std::string, std::string>> saved;
    for (const std::string& setting : settings) {
        const std::string name = setting.substr(0, setting.find('='));
        const char* before = std::getenv(name.c_str());
        saved.emplace_back(name, before ? before : "");
        SetEnvironmentVariableA(name.c_str(), setting.substr(setting.find('=') + 1).c_str());
    }
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = output;
    startup.hStdError = output;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    PROCESS_INFORMATION child{};
    const BOOL started = CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                        &startup, &child);
    for (const auto& [name, value] : saved)
        SetEnvironmentVariableA(name.c_str(), value.empty() ? nullptr : value.c_str());
    CloseHandle(output);
    ChildRun run;
    if (!started) {
        run.status = -1;
        run.output = "cannot start " + program;
        return run;
    }
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(limit).count();
    if (WaitForSingleObject(child.hProcess, static_cast<DWORD>(milliseconds)) != WAIT_OBJECT_0) {
        TerminateProcess(child.hProcess, 137);
        WaitForSingleObject(child.hProcess, INFINITE);
        run.killed = true;
    }
    DWORD code = 0;
    GetExitCodeProcess(child.hProcess, &code);
    run.status = static_cast<int>(code);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    run.output = readAndRemove(outputPath);
    return run;
}
#else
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
    run.output = readAndRemove(outputPath);
    return run;
}
#endif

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
