/*
 * Runs a child program with its standard streams on pipes and lets a test talk to it from a single
 * thread. Construction forks the child and queues the initial input; no byte moves until a later
 * call enters the shared poll loop, which feeds queued input and gathers both outputs together.
 * Those calls differ in the condition that stops the loop and share one deadline, counted from
 * construction. Finishing drains the outputs, reaps the child and forgets its pid, so that later
 * calls leave the process alone.
 */
#include "korvel_test/process.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <tuple>

extern char** environ;

namespace korvel::test {
namespace {

struct Pipe {
    int read = -1;
    int write = -1;
    bool Open() {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) {
            return false;
        }
        read = fds[0];
        write = fds[1];
        return true;
    }
};

void CloseFd(int& fd) {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

// Order matters: names are unset before the run's own values go in, so a name in both unsetEnv and
// env ends up set. The map keeps one entry per name.
std::vector<std::string> Environment(const ProcessRun& run) {
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const std::size_t equals = text.find('=');
        if (equals != std::string::npos) {
            variables[text.substr(0, equals)] = text.substr(equals + 1);
        }
    }
    for (const auto& name : run.unsetEnv) {
        variables.erase(name);
    }
    for (const auto& [name, value] : run.env) {
        variables[name] = value;
    }
    std::vector<std::string> list;
    for (const auto& [name, value] : variables) {
        list.push_back(name + "=" + value);
    }
    return list;
}

// The pointers lead into the given strings, which must outlive them and stay unchanged. The
// closing null is how execve finds the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (auto& s : strings) {
        pointers.push_back(s.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

struct RunningProcess::Channels {
    // Moves input and output until `done` holds or both outputs close; false when the
    // guard's time ran out.
    template <typename Done> bool Pump(Done done);

    pid_t pid = -1;
    int in = -1;
    int out = -1;
    int err = -1;
    std::string pending; // input not yet taken
    bool closeInputWhenWritten = false;
    std::chrono::steady_clock::time_point deadline;
    ProcessResult result;
};

RunningProcess::RunningProcess(const ProcessRun& run) : channels_(std::make_unique<Channels>()) {
    Channels& c = *channels_;
    c.pending = run.input;
    c.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(run.guardSeconds);
    // A child that exits before reading all its input must not kill the test.
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<std::string> argStrings{run.program.string()};
    argStrings.insert(argStrings.end(), run.args.begin(), run.args.end());
    std::vector<std::string> envStrings = Environment(run);
    std::vector<char*> argv = Pointers(argStrings);
    std::vector<char*> envp = Pointers(envStrings);
    Pipe in, out, err;
    if (!in.Open() || !out.Open() || !err.Open()) {
        // A pipe that was not opened still holds -1, which CloseFd skips.
        for (int* fd : {&in.read, &in.write, &out.read, &out.write, &err.read, &err.write}) {
            CloseFd(*fd);
        }
        c.result.started = false;
        return;
    }
    const pid_t pid = ::fork();
    // The copies made by dup2 lack the close-on-exec flag, so they survive execve while the
    // original pipe ends close. A failed chdir or execve shows up as exit code 127, with started()
    // still true.
    if (pid == 0) {
        ::dup2(in.read, 0);
        ::dup2(out.write, 1);
        ::dup2(err.write, 2);
        if (!run.workingFolder.empty() && ::chdir(run.workingFolder.c_str()) != 0) {
            ::_exit(127);
        }
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    // If the parent kept the write ends of the outputs, its reads would never reach end of file,
    // even after the child had gone.
    CloseFd(in.read);
    CloseFd(out.write);
    CloseFd(err.write);
    c.in = in.write;
    c.out = out.read;
    c.err = err.read;
    if (pid < 0) {
        c.result.started = false;
        CloseFd(c.in), CloseFd(c.out), CloseFd(c.err);
        return;
    }
    c.pid = pid;
}

RunningProcess::~RunningProcess() {
    Channels& c = *channels_;
    // Finish sets pid to -1, so a child already reaped is not signalled here, when its number may
    // belong to another process.
    if (c.pid > 0) {
        ::kill(c.pid, SIGKILL);
        ::waitpid(c.pid, nullptr, 0);
    }
    CloseFd(c.in), CloseFd(c.out), CloseFd(c.err);
}

template <typename Done> bool RunningProcess::Channels::Pump(Done done) {
    while (!done() && (out >= 0 || err >= 0)) {
        if (closeInputWhenWritten && pending.empty()) {
            CloseFd(in);
        }
        // poll skips a negative descriptor. With nothing to write, an open input pipe would report
        // itself writable at once and turn the loop into a busy spin.
        const int input = pending.empty() ? -1 : in;
        pollfd fds[3] = {{input, POLLOUT, 0}, {out, POLLIN, 0}, {err, POLLIN, 0}};
        // The one-second limit lets a silent child still be checked against the deadline.
        if (::poll(fds, 3, 1000) < 0 && errno != EINTR) {
            return false;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        if (input >= 0 && (fds[0].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
            const ssize_t n = ::write(in, pending.data(), pending.size());
            if (n > 0) {
                pending.erase(0, static_cast<std::size_t>(n));
            } else if (n < 0 && errno != EINTR && errno != EAGAIN) {
                pending.clear(); // the program closed its input
                CloseFd(in);
            }
        }
        char buffer[65536];
        for (auto [fd, index, target] :
             {std::tuple{&out, 1, &result.out}, std::tuple{&err, 2, &result.err}}) {
            // A hangup counts as well as data: reading goes on until read returns 0, so output
            // left in the pipe by an ended child is still collected.
            if (*fd >= 0 && fds[index].revents != 0) {
                const ssize_t n = ::read(*fd, buffer, sizeof buffer);
                if (n > 0) {
                    target->append(buffer, static_cast<std::size_t>(n));
                } else if (n == 0 || errno != EINTR) {
                    CloseFd(*fd);
                }
            }
        }
    }
    // This is also reached when both outputs closed before `done` held, so a caller that needs the
    // condition must check it itself.
    return true;
}

bool RunningProcess::started() const {
    return channels_->pid > 0;
}

unsigned long RunningProcess::id() const {
    return channels_->pid > 0 ? static_cast<unsigned long>(channels_->pid) : 0;
}

void RunningProcess::Write(const std::string& text) {
    Channels& c = *channels_;
    if (c.in < 0) {
        return;
    }
    c.pending += text;
    c.Pump([&c] { return c.pending.empty() || c.in < 0; });
}

// Each search starts after the previous match. With "ready ready" in the output, the first wait
// for "ready" moves seen_ to 5 and the second finds it at 6 and moves seen_ to 11. A failed wait
// leaves seen_ as it was.
bool RunningProcess::WaitForOutput(const std::string& text) {
    Channels& c = *channels_;
    std::size_t found = std::string::npos;
    c.Pump([&] { return (found = c.result.out.find(text, seen_)) != std::string::npos; });
    if (found == std::string::npos) {
        return false;
    }
    seen_ = found + text.size();
    return true;
}

void RunningProcess::Signal(int signal) {
    if (channels_->pid > 0) {
        ::kill(channels_->pid, signal);
    }
}

ProcessResult RunningProcess::Finish() {
    Channels& c = *channels_;
    if (c.pid <= 0) {
        return c.result;
    }
    c.closeInputWhenWritten = true;
    // The condition never holds, so the loop ends when both outputs close, or returns false at the
    // deadline or on a poll error.
    if (!c.Pump([] { return false; })) {
        ::kill(c.pid, SIGKILL);
        c.result.hung = true;
    }
    CloseFd(c.in), CloseFd(c.out), CloseFd(c.err);
    int status = 0;
    while (::waitpid(c.pid, &status, 0) < 0 && errno == EINTR) {
    }
    // With the pid forgotten, a second Finish just returns the stored result.
    c.pid = -1;
    if (WIFEXITED(status)) {
        c.result.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        c.result.signal = WTERMSIG(status);
    }
    return c.result;
}

std::string RunningProcess::out() const {
    return channels_->result.out;
}

} // namespace korvel::test
