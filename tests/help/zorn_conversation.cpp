#include "zorn_conversation.h"

#include "json_value.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <sstream>

extern char** environ;

namespace helptest {
namespace {

// A guard against a host that waits for ever, not a measure of speed.
constexpr int kSilenceLimitMs = 120'000;

void Close(int& fd) {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

ZornConversation::ZornConversation(const std::filesystem::path& program,
                                   const std::vector<std::string>& args,
                                   const std::filesystem::path& folder)
    : errorFile_(folder / "stderr") {
    // A host that ends early must not take the test down with its closed input.
    std::signal(SIGPIPE, SIG_IGN);
    int input[2];
    int output[2];
    if (::pipe2(input, O_CLOEXEC) != 0) {
        return;
    }
    if (::pipe2(output, O_CLOEXEC) != 0) {
        ::close(input[0]), ::close(input[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, errorFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    std::vector<std::string> strings{program.string(), "--headless"};
    strings.insert(strings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& s : strings) {
        argv.push_back(s.data());
    }
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    ::close(output[1]);
    in_ = input[1];
    out_ = output[0];
}

ZornConversation::~ZornConversation() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    Close(in_);
    Close(out_);
}

void ZornConversation::Say(const std::string& lines) {
    std::size_t written = 0;
    while (in_ >= 0 && written < lines.size()) {
        const ssize_t n = ::write(in_, lines.data() + written, lines.size() - written);
        if (n < 0 && errno != EINTR) {
            CloseInput();
        } else if (n > 0) {
            written += static_cast<std::size_t>(n);
        }
    }
}

std::optional<std::string> ZornConversation::NextLine() {
    for (;;) {
        const std::size_t end = unread_.find('\n');
        if (end != std::string::npos) {
            std::string line = unread_.substr(0, end);
            unread_.erase(0, end + 1);
            return line;
        }
        if (out_ < 0) {
            return std::nullopt;
        }
        pollfd ready{out_, POLLIN, 0};
        const int polled = ::poll(&ready, 1, kSilenceLimitMs);
        if (polled < 0 && errno == EINTR) {
            continue;
        }
        if (polled == 0) {
            stuck_ = true;
            Close(out_);
            return std::nullopt;
        }
        char buffer[65536];
        const ssize_t n = ::read(out_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            Close(out_);
        } else {
            unread_.append(buffer, static_cast<std::size_t>(n));
        }
    }
}

std::optional<dialogtest::Dump> ZornConversation::NextDump() {
    while (std::optional<std::string> line = NextLine()) {
        std::optional<dialogtest::JsonValue> json = dialogtest::ParseJson(*line);
        if (json && !(*json)["window"].IsNull()) {
            return dialogtest::Dump(std::move(*json));
        }
    }
    return std::nullopt;
}

void ZornConversation::CloseInput() {
    Close(in_);
}

korvel::test::ProcessResult ZornConversation::Finish() {
    korvel::test::ProcessResult result;
    result.started = Started();
    CloseInput();
    while (std::optional<std::string> line = NextLine()) {
        result.out += *line + "\n";
    }
    if (pid_ > 0) {
        if (stuck_) {
            result.hung = true;
            ::kill(pid_, SIGKILL);
        }
        int status = 0;
        pid_t ended = -1;
        while ((ended = ::waitpid(pid_, &status, 0)) < 0 && errno == EINTR) {
        }
        if (ended == pid_ && WIFEXITED(status)) {
            result.exitCode = WEXITSTATUS(status);
        } else if (ended == pid_ && WIFSIGNALED(status)) {
            result.signal = WTERMSIG(status);
        }
        pid_ = -1;
    }
    result.err = ReadFile(errorFile_);
    return result;
}

} // namespace helptest
