#include "file_open.h"

#include "afx/file.h"
#include "os_error.h"
#include "os_path.h"
#include "win/runtime_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

int OsFlags(const OpenRequest& request) {
    int flags = O_CLOEXEC;
    flags |= request.read && request.write ? O_RDWR : request.write ? O_WRONLY : O_RDONLY;
    if (request.create) {
        flags |= O_CREAT;
    }
    if (request.truncate) {
        flags |= O_TRUNC;
    }
    if (request.append) {
        flags |= O_APPEND;
    }
    return flags;
}

} // namespace

std::optional<OpenRequest> RequestFromMode(const wchar_t* mode) {
    if (mode == nullptr) {
        return std::nullopt;
    }
    OpenRequest request;
    switch (mode[0]) {
    case L'r':
        request.read = true;
        break;
    case L'w':
        request.write = request.create = request.truncate = true;
        break;
    case L'a':
        request.write = request.create = request.append = true;
        break;
    default:
        return std::nullopt;
    }
    for (const wchar_t* p = mode + 1; *p != L'\0'; ++p) {
        switch (*p) {
        case L'+':
            request.read = request.write = true;
            break;
        case L't':
            request.text = true;
            break;
        case L'b':
            request.text = false;
            break;
        default:
            return std::nullopt;
        }
    }
    return request;
}

std::optional<OpenRequest> RequestFromFlags(UINT flags) {
    const UINT access = flags & 3;
    const UINT types = CFile::typeText | CFile::typeBinary;
    if (access == 3 || (flags & types) == types) {
        return std::nullopt;
    }
    OpenRequest request;
    request.read = access != CFile::modeWrite;
    request.write = access != CFile::modeRead;
    request.create = (flags & CFile::modeCreate) != 0;
    request.truncate = request.create && (flags & CFile::modeNoTruncate) == 0;
    request.text = (flags & CFile::typeBinary) == 0;
    return request;
}

std::optional<OpenRequest> RequestFromOpenMode(std::ios_base::openmode mode) {
    using std::ios_base;
    const bool binary = (mode & ios_base::binary) != 0;
    mode &= ~(ios_base::binary | ios_base::ate);
    const wchar_t* stdioMode = nullptr;
    if (mode == ios_base::out || mode == (ios_base::out | ios_base::trunc)) {
        stdioMode = L"w";
    } else if (mode == ios_base::app || mode == (ios_base::out | ios_base::app)) {
        stdioMode = L"a";
    } else if (mode == ios_base::in) {
        stdioMode = L"r";
    } else if (mode == (ios_base::in | ios_base::out)) {
        stdioMode = L"r+";
    } else if (mode == (ios_base::in | ios_base::out | ios_base::trunc)) {
        stdioMode = L"w+";
    } else if (mode == (ios_base::in | ios_base::app) ||
               mode == (ios_base::in | ios_base::out | ios_base::app)) {
        stdioMode = L"a+";
    } else {
        return std::nullopt;
    }
    std::optional<OpenRequest> request = RequestFromMode(stdioMode);
    request->text = !binary;
    return request;
}

bool ShareFlagValid(int shareFlag) {
    return shareFlag == _SH_DENYRW || shareFlag == _SH_DENYWR || shareFlag == _SH_DENYRD ||
           shareFlag == _SH_DENYNO;
}

OpenedFile OpenFile(const wchar_t* fileName, const OpenRequest& request) {
    OpenedFile opened;
    const std::optional<std::string> path = OsPath(fileName, opened.error);
    if (!path) {
        return opened;
    }
    opened.path = *path;
    // Without O_NONBLOCK, opening a pipe waits for the other end, for ever if none comes;
    // with it a pipe without a writer reads as empty, and one without a reader is refused.
    // Reads and writes wait as usual once the file is open.
    const int descriptor = ::open(opened.path.c_str(), OsFlags(request) | O_NONBLOCK, 0666);
    if (descriptor < 0) {
        opened.error = errno;
        return opened;
    }
    struct stat info {};
    int error = 0;
    if (fstat(descriptor, &info) != 0) {
        error = errno;
    } else if (S_ISDIR(info.st_mode)) {
        error = EISDIR;
    } else if (const int status = ::fcntl(descriptor, F_GETFL);
               status < 0 || ::fcntl(descriptor, F_SETFL, status & ~O_NONBLOCK) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::close(descriptor);
        opened.error = error;
        return opened;
    }
    opened.descriptor = descriptor;
    return opened;
}

std::optional<FlagsOpened> OpenWithFlags(const wchar_t* fileName, UINT flags,
                                         CFileException* error) {
    const std::optional<OpenRequest> request = RequestFromFlags(flags);
    if (!request) {
        ReportOpenFailure(EINVAL, nullptr, fileName, error);
        return std::nullopt;
    }
    const OpenedFile opened = OpenFile(fileName, *request);
    if (opened.descriptor < 0) {
        ReportOpenFailure(opened.error, opened.path.c_str(), fileName, error);
        return std::nullopt;
    }
    return FlagsOpened{opened.descriptor, *request};
}

} // namespace platform
