#include "atomic_file.h"

#include "platform/utf8.h"
#include "zorn/host_text.h"
#include "zorn/host_text_ids.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>
#include <utility>

namespace zorn {
namespace {

std::wstring Reason(int error) {
    return platform::Utf8ToWide(std::generic_category().message(error));
}

std::wstring Reason(const std::error_code& error) {
    return platform::Utf8ToWide(error.message());
}

// Closes the descriptor when it goes out of scope, unless released.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

mode_t NewFileMode(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        return st.st_mode & 07777;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The file a link names, so that the link survives the rename.
std::filesystem::path Target(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::is_symlink(path, error)) {
        auto target = std::filesystem::weakly_canonical(path, error);
        if (!error) {
            return target;
        }
    }
    return path;
}

void SyncFolder(const std::filesystem::path& folder) {
    Descriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY));
    if (fd.get() >= 0) {
        ::fsync(fd.get()); // best effort: the rename itself is already atomic
    }
}

} // namespace

FileRead ReadSmallFile(const std::filesystem::path& path, std::size_t limit) {
    FileRead result;
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        result.missing = errno == ENOENT;
        result.reason = Reason(errno);
        return result;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        result.reason = Reason(errno);
        return result;
    }
    if (!S_ISREG(st.st_mode)) {
        result.reason = HostText(S_ISDIR(st.st_mode) ? text::kFileIsFolder : text::kFileNotRegular);
        return result;
    }
    if (static_cast<std::size_t>(st.st_size) > limit) {
        result.reason = HostText(text::kFileTooLarge);
        return result;
    }
    std::string bytes;
    char buffer[65536];
    while (true) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            result.reason = Reason(errno);
            return result;
        }
        if (n == 0) {
            break;
        }
        // The file may grow while it is read.
        if (bytes.size() + static_cast<std::size_t>(n) > limit) {
            result.reason = HostText(text::kFileTooLarge);
            return result;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    result.bytes = std::move(bytes);
    return result;
}

std::optional<std::wstring> WriteFileAtomically(const std::filesystem::path& path,
                                                const std::string& bytes, bool createFolder) {
    const std::filesystem::path target = Target(path);
    const std::filesystem::path folder = target.parent_path();
    // The rename would replace a read-only file too; its mode says that it is not to change.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT) {
        return Reason(errno);
    }
    if (createFolder && !folder.empty()) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) {
            return Reason(error);
        }
    }
    std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    Descriptor fd(::mkstemp(temporary.data()));
    if (fd.get() < 0) {
        return Reason(errno);
    }
    const bool written = ::fchmod(fd.get(), NewFileMode(target)) == 0 &&
                         WriteAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
    const int writeError = errno;
    if (!written || ::close(fd.release()) != 0 ||
        ::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = written ? errno : writeError;
        ::unlink(temporary.c_str());
        return Reason(error);
    }
    SyncFolder(folder);
    return std::nullopt;
}

} // namespace zorn
