/*
 * Runs a program with its three standard streams on pipes and reads its peak resident memory from
 * /proc while it is still running. The input is sent at once, but its pipe stays open until the
 * marker line has arrived and the peak has been read. Only then does the child get its end of
 * input, after which the remaining output is drained, the child reaped and the outcome judged.
 */
#include "peak_resident.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// A program that has not reached the marker after this long is given up (a guard against a
// hang, not a speed check).
constexpr auto kGuard = std::chrono::minutes(10);

// Owns one descriptor, with -1 for none. Copying is deleted because two owners would close the
// same number twice, and by then it could belong to another file.
class Fd {
public:
    Fd() = default;
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { Close(); }
    int get() const { return fd_; }
    void Reset(int fd) {
        Close();
        fd_ = fd;
    }
    void Close() {
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }

private:
    int fd_ = -1;
};

struct Pipe {
    Fd read;
    Fd write;
};

bool MakePipe(Pipe& pipe) {
    int fds[2];
    // Close-on-exec keeps the child from inheriting the parent's ends. If it held a copy of its
    // own input's write end, it would never see end of input. The dup2 actions in Spawn make
    // copies without the flag, so streams 0 to 2 survive.
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        return false;
    }
    pipe.read.Reset(fds[0]);
    pipe.write.Reset(fds[1]);
    return true;
}

// VmHWM of /proc/<pid>/status, in bytes; 0 when it cannot be read.
double HighWaterMark(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024.0;
        }
        // Skips the rest of the line, so that `key` is the first word of a line each time round.
        status.ignore(1 << 20, '\n');
    }
    return 0;
}

pid_t Spawn(const PeakRun& run, Pipe& in, Pipe& out, Pipe& err) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.read.get(), 0);
    posix_spawn_file_actions_adddup2(&actions, out.write.get(), 1);
    posix_spawn_file_actions_adddup2(&actions, err.write.get(), 2);
    if (!run.workingFolder.empty()) {
        posix_spawn_file_actions_addchdir_np(&actions, run.workingFolder.c_str());
    }
    std::vector<std::string> args{run.program.string()};
    args.insert(args.end(), run.args.begin(), run.args.end());
    // These pointers refer into `args`, which must not grow or change from here until the spawn.
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, run.program.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
        pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Reads what the child writes until `done` says so or both outputs close; false on the
// guard's expiry. Whole lines of standard output go to `lines`.
template <class Done>
bool Drain(Fd& out, Fd& err, std::string& pending, std::string& errText,
           std::vector<std::string>& lines, std::chrono::steady_clock::time_point deadline,
           Done done) {
    while ((out.get() >= 0 || err.get() >= 0) && !done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        // poll skips a negative descriptor and leaves its revents at 0, so a closed output needs
        // no special case. The one-second timeout lets the deadline be checked while the child is
        // silent.
        pollfd fds[2] = {{out.get(), POLLIN, 0}, {err.get(), POLLIN, 0}};
        if (::poll(fds, 2, 1000) < 0 && errno != EINTR) {
            return false;
        }
        char buffer[65536];
        for (auto [fd, index, text] :
             {std::tuple{&out, 0, &pending}, std::tuple{&err, 1, &errText}}) {
            // Any event leads to a read, not just POLLIN: a hang-up may come alone, and the read
            // then returns 0, which closes the descriptor and lets the outer loop end.
            if (fd->get() < 0 || fds[index].revents == 0) {
                continue;
            }
            const ssize_t n = ::read(fd->get(), buffer, sizeof buffer);
            if (n > 0) {
                text->append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                fd->Close();
            }
        }
        // One read may bring several lines or part of one. An unfinished line stays in `pending`
        // for the next read, or for the next call.
        for (std::size_t end = pending.find('\n'); end != std::string::npos;
             end = pending.find('\n')) {
            lines.push_back(pending.substr(0, end));
            pending.erase(0, end + 1);
        }
    }
    return true;
}

} // namespace

PeakResult MeasurePeakResident(const PeakRun& run) {
    // A child that ends before it has read its input must not end this program.
    std::signal(SIGPIPE, SIG_IGN);
    PeakResult result;
    Pipe in;
    Pipe out;
    Pipe err;
    if (!MakePipe(in) || !MakePipe(out) || !MakePipe(err)) {
        result.error = "no pipes";
        return result;
    }
    const pid_t pid = Spawn(run, in, out, err);
    if (pid < 0) {
        result.error = "cannot start " + run.program.string();
        return result;
    }
    // The parent must drop its copies of the child's ends: while it held a write end of an output,
    // that pipe would never report end of file.
    in.read.Close();
    out.write.Close();
    err.write.Close();
    // The input is a few short lines: it fits in the pipe at once.
    const bool written = ::write(in.write.get(), run.input.data(), run.input.size()) ==
                         static_cast<ssize_t>(run.input.size());

    const auto deadline = std::chrono::steady_clock::now() + kGuard;
    std::string pending;
    std::string errText;
    std::vector<std::string> lines;
    bool reached = false;
    const bool inTime = Drain(out.read, err.read, pending, errText, lines, deadline, [&] {
        for (const std::string& line : lines) {
            reached = reached || line.starts_with(run.marker);
        }
        return reached;
    });
    if (reached) {
        // This has to come before the input is closed and the child reaped, since a process that
        // has ended no longer shows its memory figures in /proc.
        result.peakBytes = HighWaterMark(pid);
    }
    in.write.Close();
    if (!inTime) {
        ::kill(pid, SIGKILL);
    }
    // Output after the marker is read so that the child cannot block on a full pipe while ending.
    // Its lines are dropped, but error text still counts against the run.
    std::vector<std::string> after;
    Drain(out.read, err.read, pending, errText, after, deadline, [] { return false; });
    int status = 0;
    ::waitpid(pid, &status, 0);

    // `lines` can hold more than the marker, as the last read may have brought later lines with
    // it; only those before it are reported.
    for (const std::string& line : lines) {
        if (line.starts_with(run.marker)) {
            break;
        }
        result.out.push_back(line);
    }
    // The earliest failure is the one named, because it tends to cause the later ones: a child
    // killed at the deadline also fails the exit status test.
    if (!written || !inTime || !reached) {
        result.error = !written  ? "the input could not be written"
                       : !inTime ? "no answer in time"
                                 : "the program ended before \"" + run.marker + "\"";
    } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        result.error = "the program did not end normally";
    } else if (!errText.empty()) {
        result.error = "the program wrote to its error output: " + errText.substr(0, 200);
    } else if (result.peakBytes <= 0) {
        result.error = "no high-water mark in /proc";
    } else {
        result.ok = true;
    }
    return result;
}
