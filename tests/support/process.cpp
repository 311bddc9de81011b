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

std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (auto& s : strings) {
        pointers.push_back(s.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// Feeds standard input and drains both outputs until the child closes them, so that
// neither side blocks on a full pipe.
bool Exchange(int in, int out, int err, const std::string& input, ProcessResult& result,
              std::chrono::steady_clock::time_point deadline) {
    std::size_t written = 0;
    if (input.empty()) {
        CloseFd(in);
    }
    while (out >= 0 || err >= 0) {
        pollfd fds[3] = {{in, POLLOUT, 0}, {out, POLLIN, 0}, {err, POLLIN, 0}};
        const int ready = ::poll(fds, 3, 1000);
        if (ready < 0 && errno != EINTR) {
            return false;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        if (in >= 0 && (fds[0].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
            const ssize_t n = ::write(in, input.data() + written, input.size() - written);
            if (n > 0) {
                written += static_cast<std::size_t>(n);
            }
            if (n < 0 || written == input.size()) {
                CloseFd(in);
            }
        }
        char buffer[65536];
        for (auto [fd, index, target] :
             {std::tuple{&out, 1, &result.out}, std::tuple{&err, 2, &result.err}}) {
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
    CloseFd(in);
    return true;
}

} // namespace

ProcessResult RunProcess(const ProcessRun& run) {
    // A child that exits before reading all its input must not kill the test.
    std::signal(SIGPIPE, SIG_IGN);
    ProcessResult result;
    std::vector<std::string> argStrings{run.program.string()};
    argStrings.insert(argStrings.end(), run.args.begin(), run.args.end());
    std::vector<std::string> envStrings = Environment(run);
    std::vector<char*> argv = Pointers(argStrings);
    std::vector<char*> envp = Pointers(envStrings);
    Pipe in, out, err;
    if (!in.Open() || !out.Open() || !err.Open()) {
        result.started = false;
        return result;
    }
    const pid_t pid = ::fork();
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
    CloseFd(in.read);
    CloseFd(out.write);
    CloseFd(err.write);
    if (pid < 0) {
        result.started = false;
        CloseFd(in.write), CloseFd(out.read), CloseFd(err.read);
        return result;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(run.guardSeconds);
    if (!Exchange(in.write, out.read, err.read, run.input, result, deadline)) {
        ::kill(pid, SIGKILL);
        result.hung = true;
    }
    CloseFd(in.write), CloseFd(out.read), CloseFd(err.read);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.signal = WTERMSIG(status);
    }
    return result;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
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
