/*
 * Translates fopen-style strings, CFile flags and stream open modes into one OpenRequest, and
 * refuses a bad combination before a file is touched. Stream modes are first turned into an
 * fopen-style string, so both share one set of rules. OpenWithFlags goes the whole way for CFile:
 * it builds the request, hands it to OpenFile and passes a failure at either step to
 * ReportOpenFailure.
 */
#include "file_open.h"

#include "afx/file.h"
#include "os_error.h"
#include "os_file.h"
#include "win/runtime_file.h"

namespace platform {
namespace {

// CFile's share bits as the runtime's share flags; the compatibility mode is exclusive.
int ShareFlagFromFlags(UINT flags) {
    // A share value that no case names falls to the default as well, and so gets the strictest
    // sharing.
    switch (flags & 0x70) {
    case CFile::shareDenyWrite:
        return _SH_DENYWR;
    case CFile::shareDenyRead:
        return _SH_DENYRD;
    case CFile::shareDenyNone:
        return _SH_DENYNO;
    default:
        return _SH_DENYRW;
    }
}

} // namespace

// The first letter sets the base and the rest modify it in any order, so "w+b" creates, truncates,
// reads and writes in binary. An empty string fails on its first character, before the loop could
// step past the terminator.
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
    // Modifiers may repeat, and the last of t and b wins: "rbt" is text.
    for (const wchar_t* p = mode + 1; *p != L'\0'; ++p) {
        switch (*p) {
        case L'+':
            // Adds the missing direction and keeps the rest, so "r+" still does not create a file
            // and "a+" still appends.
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
    // Access 3 is neither read, write nor both, and a file cannot be text and binary at once.
    if (access == 3 || (flags & types) == types) {
        return std::nullopt;
    }
    OpenRequest request;
    request.read = access != CFile::modeWrite;
    request.write = access != CFile::modeRead;
    request.create = (flags & CFile::modeCreate) != 0;
    // modeNoTruncate counts only together with modeCreate; without modeCreate an existing file is
    // never emptied.
    request.truncate = request.create && (flags & CFile::modeNoTruncate) == 0;
    // Text is the default: with neither type flag the file opens in text mode.
    request.text = (flags & CFile::typeBinary) == 0;
    request.shareFlag = ShareFlagFromFlags(flags);
    return request;
}

std::optional<OpenRequest> RequestFromOpenMode(std::ios_base::openmode mode) {
    using std::ios_base;
    const bool binary = (mode & ios_base::binary) != 0;
    // `ate` is dropped because a request has no starting position; it neither changes the mode nor
    // causes a refusal.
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
        // Combinations with no fopen counterpart end here, such as `trunc` without `out`, or
        // `trunc` with `app`.
        return std::nullopt;
    }
    // Each string chosen above is one that RequestFromMode accepts, so the result can be used
    // unchecked. None carries t or b, so the text setting comes from `binary` alone.
    std::optional<OpenRequest> request = RequestFromMode(stdioMode);
    request->text = !binary;
    return request;
}

bool ShareFlagValid(int shareFlag) {
    return shareFlag == _SH_DENYRW || shareFlag == _SH_DENYWR || shareFlag == _SH_DENYRD ||
           shareFlag == _SH_DENYNO;
}

std::optional<FlagsOpened> OpenWithFlags(const wchar_t* fileName, UINT flags,
                                         CFileException* error) {
    const std::optional<OpenRequest> request = RequestFromFlags(flags);
    if (!request) {
        // No path has been made yet, and this error does not need one to be sorted.
        ReportOpenFailure(InvalidArgumentError(), nullptr, fileName, error);
        return std::nullopt;
    }
    const OpenedFile opened = OpenFile(fileName, *request);
    if (!IsFile(opened.file)) {
        // The converted path lets the report tell a missing folder from a missing file.
        ReportOpenFailure(opened.error, opened.path.c_str(), fileName, error);
        return std::nullopt;
    }
    return FlagsOpened{opened.file, *request};
}

} // namespace platform
