#include "atomic_file.h"

#include "path_text.h"
#include "platform/utf8.h"
#include "zorn/host_text.h"
#include "zorn/host_text_ids.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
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

// Why `path` cannot be replaced by a file: `found` is there, a folder or a device, pipe or
// socket, and the place it holds is left alone.
std::wstring NotRegular(const std::filesystem::path& path, const std::filesystem::path& found,
                        bool folder) {
    if (found == path) {
        return HostText(folder ? text::kFileIsFolder : text::kFileNotRegular);
    }
    return FormatHostText(folder ? text::kLinkToFolder : text::kLinkToNonRegular, FromPath(found));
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

// Where a write to `path` lands: `path` itself, or the end of the chain of links it starts,
// so that a link survives the rename. A dangling link leads to the place its target would be.
struct WritePlace {
    std::filesystem::path path;
    bool exists = false; // something is there: a regular file unless `refusal` says otherwise
    std::optional<std::wstring> refusal;
};

WritePlace FindWritePlace(const std::filesystem::path& path) {
    constexpr int kMaxLinks = 40; // as the system's own limit on links in a path
    WritePlace place;
    place.path = path;
    for (int links = 0; links <= kMaxLinks; ++links) {
        struct stat st {};
        if (::lstat(place.path.c_str(), &st) != 0) {
            if (errno != ENOENT) {
                place.refusal = Reason(errno);
            }
            return place;
        }
        place.exists = true;
        if (!S_ISLNK(st.st_mode)) {
            if (!S_ISREG(st.st_mode)) {
                place.refusal = NotRegular(path, place.path, S_ISDIR(st.st_mode));
            }
            return place;
        }
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(place.path, error);
        if (error) {
            place.refusal = Reason(error);
            return place;
        }
        place.path = target.is_absolute() ? target : place.path.parent_path() / target;
        place.exists = false;
    }
    place.refusal = Reason(ELOOP);
    return place;
}

void SyncFolder(const std::filesystem::path& folder) {
    Descriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY));
    if (fd.get() >= 0) {
        ::fsync(fd.get()); // best effort: the rename itself is already atomic
    }
}

// The temporary file of a write to NAME is ".NAME.zorn-" and the six characters that
// mkstemp chooses: a name that no user's file has by chance, so that only the host's own
// are ever taken for stale.
std::string TemporaryPrefix(const std::string& file) {
    return "." + file + ".zorn-";
}

bool IsTemporaryName(const std::string& name, const std::string& file) {
    constexpr std::size_t kUnique = 6;
    const std::string prefix = TemporaryPrefix(file);
    return name.size() == prefix.size() + kUnique && name.starts_with(prefix) &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0; });
}

// Removes a temporary file of ours that no process holds: a writer holds its lock on it
// until it has renamed it.
void RemoveIfStale(const std::filesystem::path& temporary) {
    Descriptor fd(::open(temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat held {};
    struct stat named {};
    if (fd.get() < 0 || ::fstat(fd.get(), &held) != 0 || !S_ISREG(held.st_mode) ||
        held.st_uid != ::geteuid() || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
        return;
    }
    // Still the file that was locked, not one made under the same name since.
    if (::lstat(temporary.c_str(), &named) == 0 && named.st_dev == held.st_dev &&
        named.st_ino == held.st_ino) {
        ::unlink(temporary.c_str());
    }
}

// A new temporary file beside `target`, locked; -1 on failure, with errno set.
int MakeTemporary(const std::filesystem::path& target, std::string& temporary) {
    constexpr int kTries = 10;
    const std::string pattern =
        (target.parent_path() / (TemporaryPrefix(target.filename().string()) + "XXXXXX")).string();
    for (int tries = 0; tries < kTries; ++tries) {
        temporary = pattern;
        Descriptor fd(::mkstemp(temporary.data()));
        if (fd.get() < 0) {
            return -1;
        }
        // Where the file system has no locks the write goes on unlocked; a starting host,
        // which cannot lock the file either, then leaves it alone.
        while (::flock(fd.get(), LOCK_EX) != 0 && errno == EINTR) {
        }
        // A host starting meanwhile may have taken it for a stale one and removed it.
        struct stat held {};
        if (::fstat(fd.get(), &held) == 0 && held.st_nlink > 0) {
            return fd.release();
        }
    }
    errno = EEXIST;
    return -1;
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
    const WritePlace place = FindWritePlace(path);
    if (place.refusal) {
        return place.refusal;
    }
    const std::filesystem::path& target = place.path;
    const std::filesystem::path folder = target.parent_path();
    // The rename would replace a read-only file too; its mode says that it is not to change.
    if (place.exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        return Reason(errno);
    }
    if (createFolder && !folder.empty()) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) {
            return Reason(error);
        }
    }
    std::string temporary;
    Descriptor fd(MakeTemporary(target, temporary));
    if (fd.get() < 0) {
        return Reason(errno);
    }
    const bool written = ::fchmod(fd.get(), NewFileMode(target)) == 0 &&
                         WriteAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
    const int writeError = errno;
    // The descriptor, and with it the lock, is kept until the rename, so that no host takes
    // the file for a stale one; the fsync has already reported any failure to write.
    if (!written || ::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = written ? errno : writeError;
        ::unlink(temporary.c_str());
        return Reason(error);
    }
    SyncFolder(folder);
    return std::nullopt;
}

void RemoveStaleTemporaries(const std::filesystem::path& path) {
    const WritePlace place = FindWritePlace(path);
    const std::filesystem::path folder = place.path.parent_path();
    const std::string file = place.path.filename().string();
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, error), end;
         !error && it != end; it.increment(error)) {
        if (IsTemporaryName(it->path().filename().string(), file)) {
            RemoveIfStale(it->path());
        }
    }
}

} // namespace zorn
