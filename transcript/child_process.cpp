/*
 * Forks and execs a program, gathers what it writes to its two output streams under a time limit,
 * and reaps it. run_program opens three channels before the fork: output, error, and one that
 * carries errno back if the exec fails. The parent closes its copies of the child's ends, waits
 * for the exec report, polls both streams until they close or the limit passes, and then collects
 * the exit status. One start time, taken just before the fork, serves the line stamps, the limit
 * and the duration.
 */
#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace demo {
namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string errno_text(const char* what, int error) {
    return std::string(what) + ": " + std::strerror(error);
}

// The read end of a channel and the end the child writes to.
struct Channel {
    // Here -1 means not open. close_fd restores it and poll skips a negative descriptor, which is
    // how collect_output drops a finished stream.
    int parent = -1;
    int child = -1;
};

bool open_terminal(Channel& channel) {
    if (openpty(&channel.parent, &channel.child, nullptr, nullptr, nullptr) != 0) return false;
    // Raw output: no "\r\n" for "\n", no echo, nothing added or taken away.
    termios mode{};
    tcgetattr(channel.child, &mode);
    cfmakeraw(&mode);
    tcsetattr(channel.child, TCSANOW, &mode);
    return true;
}

bool open_pipe(Channel& channel, int flags = 0) {
    int ends[2];
    if (pipe2(ends, flags) != 0) return false;
    channel.parent = ends[0];
    channel.child = ends[1];
    return true;
}

void close_fd(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

[[noreturn]] void exec_child(const std::vector<std::string>& argv, const RunOptions& options,
                             const Channel& out, const Channel& err, const Channel& exec_report) {
    const int null_input = open("/dev/null", O_RDONLY);
    if (null_input >= 0) dup2(null_input, STDIN_FILENO);
    dup2(out.child, STDOUT_FILENO);
    dup2(err.child, STDERR_FILENO);
    // The child must not keep the parent's ends: while it held a reading end itself, its writes
    // would not fail once the parent closed its copy. Descriptors 0 to 2 are spared because they
    // are its streams by now, and exec_report.child stays open for the report below.
    for (int fd : {out.parent, out.child, err.parent, err.child, exec_report.parent})
        if (fd > STDERR_FILENO) close(fd);
    if (options.in_child) options.in_child();

    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());

    // errno is saved before write can change it. _exit leaves without flushing stdio buffers
    // copied from the parent, whose contents could otherwise come out twice.
    const int error = errno;
    [[maybe_unused]] ssize_t ignored = write(exec_report.child, &error, sizeof error);
    _exit(127);
}

// Splits what arrives on standard output into lines stamped on arrival.
class LineCollector {
public:
    LineCollector(std::vector<TimedLine>& lines, const std::function<void(const TimedLine&)>& on_line)
        : lines_(lines), on_line_(on_line) {}

    void add(const char* data, size_t size, double ms) {
        // pending_ carries an unfinished line over to the next chunk. If "a\nb" arrives at 5 ms
        // and "c\n" at 9 ms, the lines are "a" at 5 and "bc" at 9.
        for (size_t i = 0; i < size; ++i) {
            if (data[i] == '\n') {
                push(ms);
            } else {
                pending_ += data[i];
            }
        }
        last_ms_ = ms;
    }

    void finish() {
        if (!pending_.empty()) push(last_ms_);
    }

private:
    void push(double ms) {
        lines_.push_back({ms, pending_});
        pending_.clear();
        if (on_line_) on_line_(lines_.back());
    }

    std::vector<TimedLine>& lines_;
    const std::function<void(const TimedLine&)>& on_line_;
    std::string pending_;
    double last_ms_ = 0;
};

// Reads a descriptor until end of file. A terminal whose other side is
// closed reports EIO rather than end of file.
bool drain(int fd, const std::function<void(const char*, size_t)>& sink) {
    char buffer[4096];
    // Each call makes one read, so both streams get their turn. The result says whether to keep
    // the descriptor; after an interrupted read the caller simply polls again.
    const ssize_t count = read(fd, buffer, sizeof buffer);
    if (count > 0) {
        sink(buffer, static_cast<size_t>(count));
        return true;
    }
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) return true;
    return false;
}

void collect_output(pid_t child, Channel& out, Channel& err, RunResult& result, Clock::time_point start,
                    const RunOptions& options) {
    const double timeout_ms = options.timeout_ms;
    LineCollector collector(result.lines, options.on_line);
    while (out.parent >= 0 || err.parent >= 0) {
        const double left = timeout_ms - ms_since(start);
        if (left <= 0) {
            kill(child, SIGKILL);
            result.timed_out = true;
            break;
        }
        pollfd fds[2] = {{out.parent, POLLIN, 0}, {err.parent, POLLIN, 0}};
        // Rounded up: with 0.4 ms left, a timeout of 0 would make the loop spin until the limit.
        const int ready = poll(fds, 2, static_cast<int>(left) + 1);
        if (ready < 0 && errno != EINTR) break;
        if (ready <= 0) continue;
        // Any event counts, not just POLLIN: a hang-up has to reach read, which reports the end
        // and gets the descriptor closed.
        if (fds[0].revents && !drain(out.parent, [&](const char* data, size_t size) {
                collector.add(data, size, ms_since(start));
            }))
            close_fd(out.parent);
        // One chunk can hold several lines, so result.lines may end up longer than this limit.
        if (options.close_output_after_lines > 0 && result.lines.size() >= options.close_output_after_lines)
            close_fd(out.parent);
        if (fds[1].revents && !drain(err.parent, [&](const char* data, size_t size) {
                result.standard_error.append(data, size);
            }))
            close_fd(err.parent);
    }
    collector.finish();
}

void reap(pid_t child, RunResult& result, Clock::time_point start, double timeout_ms) {
    int status = 0;
    // The output can end before the program does (it may close its streams).
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (ms_since(start) > timeout_ms) {
            kill(child, SIGKILL);
            result.timed_out = true;
            waitpid(child, &status, 0);
            break;
        }
        usleep(1000);
    }
    result.duration_ms = ms_since(start);
    if (WIFEXITED(status)) result.exit_status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
}

// Reads the child's report of a failed exec: nothing means it ran.
int exec_error(Channel& exec_report) {
    int error = 0;
    ssize_t count;
    // The child's end is close-on-exec, so a successful exec closes it and read returns 0, while a
    // failed one delivers an int.
    do count = read(exec_report.parent, &error, sizeof error);
    while (count < 0 && errno == EINTR);
    return count == sizeof error ? error : 0;
}

}  // namespace

RunResult run_program(const std::vector<std::string>& argv, const RunOptions& options) {
    RunResult result;
    if (argv.empty()) {
        result.error = "no program given";
        return result;
    }
    Channel out, err, exec_report;
    const bool opened = (options.channel == OutputChannel::Terminal ? open_terminal(out) : open_pipe(out)) &&
                        open_pipe(err) && open_pipe(exec_report, O_CLOEXEC);
    if (!opened) {
        result.error = errno_text("cannot open the output channels", errno);
        for (Channel* c : {&out, &err, &exec_report}) close_fd(c->parent), close_fd(c->child);
        return result;
    }
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) exec_child(argv, options, out, err, exec_report);
    const int fork_error = errno;
    // This must come before exec_error: while the parent held a writing end itself, its read would
    // not see the end of file and would block.
    for (Channel* c : {&out, &err, &exec_report}) close_fd(c->child);
    if (child < 0) {
        result.error = errno_text("cannot fork", fork_error);
        for (Channel* c : {&out, &err, &exec_report}) close_fd(c->parent);
        return result;
    }

    const int error = exec_error(exec_report);
    close_fd(exec_report.parent);
    // There is no early return here, because the child still has to be reaped after a failed exec.
    if (error != 0) result.error = errno_text(("cannot run " + argv[0]).c_str(), error);
    result.started = error == 0;

    collect_output(child, out, err, result, start, options);
    // A break out of the collecting loop can leave these open. Closing them before reap means a
    // child that goes on writing gets an error rather than blocking on a full channel.
    close_fd(out.parent);
    close_fd(err.parent);
    reap(child, result, start, options.timeout_ms);
    return result;
}

}  // namespace demo
