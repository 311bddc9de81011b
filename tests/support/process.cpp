/*
 * Runs a child program over three pipes with POSIX calls and gathers its output and the way it
 * ended. The constructor forks and starts the child. Pump is the one loop that moves data: it
 * feeds pending input and drains both outputs until the caller's condition holds, and writing,
 * waiting for output and finishing differ mainly in that condition. One deadline, fixed at
 * construction, covers all of these calls together rather than each anew. Finish collects the
 * child's status and clears the process id, after which calling it again returns the stored
 * result.
 */
#include "korvel_test/process.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>

extern char** environ;

namespace korvel::test {
namespace {

struct Pipe {
    int read = -1;
    int write = -1;
    bool Open() {
        int fds[2];
        // With O_CLOEXEC the child loses these descriptors on exec and keeps just the copies made
        // by dup2. Otherwise it would hold the write end of its own input and never see that input
        // end.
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
        // The reset to -1 makes a second close harmless and marks the channel as closed for Pump.
        fd = -1;
    }
}

std::vector<std::string> Environment(const ProcessRun& run) {
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const std::size_t equals = text.find('=');
        if (equals != std::string::npos) {
            // Split at the first equals sign, so "A=b=c" gives the name "A" and the value "b=c".
            variables[text.substr(0, equals)] = text.substr(equals + 1);
        }
    }
    for (const auto& name : run.unsetEnv) {
        variables.erase(name);
    }
    // Setting comes after removing, so a name in both lists ends up set.
    for (const auto& [name, value] : run.env) {
        variables[name] = value;
    }
    std::vector<std::string> list;
    for (const auto& [name, value] : variables) {
        list.push_back(name + "=" + value);
    }
    return list;
}

// The pointers lead into `strings`, which must outlive them and stay unchanged. The closing null
// is what execve needs to find the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (auto& s : strings) {
        pointers.push_back(s.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

RunningProcess::RunningProcess(const ProcessRun& run)
    : pending_(run.input),
      deadline_(std::chrono::steady_clock::now() + std::chrono::seconds(run.guardSeconds)) {
    // A child that exits before reading all its input must not kill the test.
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<std::string> argStrings{run.program.string()};
    argStrings.insert(argStrings.end(), run.args.begin(), run.args.end());
    std::vector<std::string> envStrings = Environment(run);
    // Both lists are ready before the fork, so the child has no memory to allocate between fork
    // and exec.
    std::vector<char*> argv = Pointers(argStrings);
    std::vector<char*> envp = Pointers(envStrings);
    Pipe in, out, err;
    if (!in.Open() || !out.Open() || !err.Open()) {
        for (int* fd : {&in.read, &in.write, &out.read, &out.write, &err.read, &err.write}) {
            CloseFd(*fd);
        }
        result_.started = false;
        return;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(in.read, 0);
        ::dup2(out.write, 1);
        ::dup2(err.write, 2);
        // A child that cannot enter the folder or run the program leaves with 127, which arrives
        // as its exit code.
        if (!run.workingFolder.empty() && ::chdir(run.workingFolder.c_str()) != 0) {
            ::_exit(127);
        }
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    // The parent must give up the child's ends: while it held a write end of an output pipe,
    // reading that pipe would never report the end.
    CloseFd(in.read);
    CloseFd(out.write);
    CloseFd(err.write);
    in_ = in.write;
    out_ = out.read;
    err_ = err.read;
    if (pid < 0) {
        result_.started = false;
        CloseFd(in_), CloseFd(out_), CloseFd(err_);
        return;
    }
    pid_ = pid;
}

RunningProcess::~RunningProcess() {
    // The test for a positive id matters, since kill with -1 would signal every process it may
    // reach. Waiting after the kill leaves no zombie behind.
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    CloseFd(in_), CloseFd(out_), CloseFd(err_);
}

// Gives true when `done` holds or both outputs have closed, and false when the deadline passes or
// poll fails. `done` is asked before the descriptors are tested, so text that came with the last
// read is still noticed.
template <typename Done> bool RunningProcess::Pump(Done done) {
    while (!done() && (out_ >= 0 || err_ >= 0)) {
        if (closeInputWhenWritten_ && pending_.empty()) {
            CloseFd(in_);
        }
        // poll skips a negative descriptor. Without this an idle input pipe, which is nearly
        // always writable, would wake the loop at once, again and again.
        const int in = pending_.empty() ? -1 : in_;
        pollfd fds[3] = {{in, POLLOUT, 0}, {out_, POLLIN, 0}, {err_, POLLIN, 0}};
        // The one-second limit brings the loop round to the deadline check even when the child is
        // silent.
        if (::poll(fds, 3, 1000) < 0 && errno != EINTR) {
            return false;
        }
        if (std::chrono::steady_clock::now() > deadline_) {
            return false;
        }
        if (in >= 0 && (fds[0].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
            const ssize_t n = ::write(in_, pending_.data(), pending_.size());
            if (n > 0) {
                pending_.erase(0, static_cast<std::size_t>(n));
            } else if (n < 0 && errno != EINTR && errno != EAGAIN) {
                pending_.clear(); // the program closed its input
                CloseFd(in_);
            }
        }
        char buffer[65536];
        for (auto [fd, index, target] :
             {std::tuple{&out_, 1, &result_.out}, std::tuple{&err_, 2, &result_.err}}) {
            // Any event leads to a read, a hang-up included: what is left in the pipe comes first,
            // and then a read of 0 closes the channel.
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
    return true;
}

void RunningProcess::Write(const std::string& text) {
    if (in_ < 0) {
        return;
    }
    pending_ += text;
    // The wait also ends when the program closes its input, as Pump then drops the text and sets
    // in_ to -1.
    Pump([this] { return pending_.empty() || in_ < 0; });
}

bool RunningProcess::WaitForOutput(const std::string& text) {
    std::size_t found = std::string::npos;
    Pump([&] { return (found = result_.out.find(text, seen_)) != std::string::npos; });
    if (found == std::string::npos) {
        return false;
    }
    // The next search starts behind this match: in "ab ab" a first wait for "ab" sets seen_ to 2,
    // and a second finds the text at 3 and sets it to 5. A failed wait leaves seen_ alone.
    seen_ = found + text.size();
    return true;
}

void RunningProcess::Signal(int signal) {
    if (pid_ > 0) {
        ::kill(pid_, signal);
    }
}

ProcessResult RunningProcess::Finish() {
    if (pid_ <= 0) {
        return result_;
    }
    closeInputWhenWritten_ = true;
    // The condition never holds, so Pump returns true only once both outputs have ended.
    if (!Pump([] { return false; })) {
        ::kill(pid_, SIGKILL);
        result_.hung = true;
    }
    CloseFd(in_), CloseFd(out_), CloseFd(err_);
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    if (WIFEXITED(status)) {
        result_.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        // A child killed by the guard ends up here, with exitCode still at -1.
        result_.signal = WTERMSIG(status);
    }
    return result_;
}

ProcessResult RunProcess(const ProcessRun& run) {
    return RunningProcess(run).Finish();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A line feed at the very end adds no empty line: "a\n" gives one line, while "a\n\nb" gives
    // "a", "" and "b".
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

} // namespace korvel::test
