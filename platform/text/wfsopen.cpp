/*
 * Opens a file by wide name and wraps its descriptor in a stdio stream, reporting failure through
 * a null result and errno.
 */
#include "file_open.h"

#include "win/runtime_file.h"

#include <cerrno>
#include <unistd.h>

FILE* _wfsopen(const wchar_t* fileName, const wchar_t* mode, int shareFlag) {
    const std::optional<platform::OpenRequest> request = platform::RequestFromMode(mode);
    if (!request || !platform::ShareFlagValid(shareFlag)) {
        errno = EINVAL;
        return nullptr;
    }
    const platform::OpenedFile opened = platform::OpenFile(fileName, *request);
    if (!platform::IsFile(opened.file)) {
        errno = opened.error;
        return nullptr;
    }
    // Derived from the parsed request, not from the caller's text. Reading and writing without
    // append becomes "r+".
    const char* stdioMode = request->read && request->write ? (request->append ? "a+" : "r+")
                                                            : (request->append  ? "a"
                                                               : request->write ? "w"
                                                                                : "r");
    FILE* stream = fdopen(opened.file, stdioMode);
    if (stream == nullptr) {
        const int error = errno;
        // On success the stream owns the descriptor; here nothing does, so it is closed. The saved
        // errno is put back because close may change it.
        close(opened.file);
        errno = error;
    }
    return stream;
}
