// Opening a file by its wide path: the one place where the platform's ways to name an open
// (fopen-style mode strings, the class library's flags, the standard streams' open modes)
// become the operating system's.
#pragma once

#include "os_file.h"
#include "win/runtime_file.h"
#include "win/types.h"

class CFileException;

#include <ios>
#include <optional>
#include <string>

namespace platform {

struct OpenRequest {
    bool read = false;
    bool write = false;
    bool create = false;        // create the file when it is missing
    bool truncate = false;      // empty an existing file
    bool append = false;        // every write goes to the end
    bool text = true;           // the platform's text mode
    int shareFlag = _SH_DENYNO; // what others may do with the file meanwhile (Windows only)
};

// Null for a mode, a flag combination or a share flag that the platform refuses.
std::optional<OpenRequest> RequestFromMode(const wchar_t* mode);
std::optional<OpenRequest> RequestFromFlags(UINT flags);
std::optional<OpenRequest> RequestFromOpenMode(std::ios_base::openmode mode);
bool ShareFlagValid(int shareFlag);

struct OpenedFile {
    OsFile file = NoFile();
    int error = 0;    // the file error when there is no file
    std::string path; // the path as the operating system names it (UTF-8)
};

OpenedFile OpenFile(const wchar_t* fileName, const OpenRequest& request);

// The class library's open: the file opened for the request that CFile's `flags` make. On
// failure nothing, and the cause in `error` (when given) and in the thread's last error.
struct FlagsOpened {
    OsFile file = NoFile();
    OpenRequest request;
};
std::optional<FlagsOpened> OpenWithFlags(const wchar_t* fileName, UINT flags,
                                         CFileException* error);

} // namespace platform
