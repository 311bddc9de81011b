// The platform's file handles and file names: the calls with which a program replaces a file
// safely (writes a new file beside it and puts that in its place) and finds out what a name
// stands for before it writes there.
//
// Paths are wide (UTF-16) and name files as the operating system does here: '/' separates
// folders, and there are no drives. Every call sets the thread's last error on failure
// (GetLastError, win/library.h); the numbers are the platform's (ERROR_...).
//
// A handle is an open file; close it with CloseHandle. Share modes and security attributes
// are accepted and not enforced: this system has no mandatory file locks and no access lists.
#pragma once

#include "win/library.h"
#include "win/types.h"

// On Windows all of this is kernel32's own.
#ifndef _WIN32

#define MAX_PATH 260

#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-1)))
#define INVALID_FILE_ATTRIBUTES (static_cast<DWORD>(-1))

#define GENERIC_READ 0x80000000UL
#define GENERIC_WRITE 0x40000000UL

#define FILE_SHARE_READ 0x00000001
#define FILE_SHARE_WRITE 0x00000002
#define FILE_SHARE_DELETE 0x00000004

#define CREATE_NEW 1
#define CREATE_ALWAYS 2
#define OPEN_EXISTING 3
#define OPEN_ALWAYS 4
#define TRUNCATE_EXISTING 5

#define FILE_ATTRIBUTE_READONLY 0x00000001
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010
#define FILE_ATTRIBUTE_ARCHIVE 0x00000020
#define FILE_ATTRIBUTE_NORMAL 0x00000080
#define FILE_ATTRIBUTE_REPARSE_POINT 0x00000400
#define FILE_FLAG_BACKUP_SEMANTICS 0x02000000

#define FILE_TYPE_UNKNOWN 0x0000
#define FILE_TYPE_DISK 0x0001
#define FILE_TYPE_CHAR 0x0002
#define FILE_TYPE_PIPE 0x0003

#define FILE_NAME_NORMALIZED 0x0
#define VOLUME_NAME_DOS 0x0

#define MOVEFILE_REPLACE_EXISTING 0x00000001
#define MOVEFILE_WRITE_THROUGH 0x00000008

#define ERROR_NOT_SUPPORTED 50L
#define ERROR_FILE_EXISTS 80L
#define ERROR_BUFFER_OVERFLOW 111L
#define ERROR_ALREADY_EXISTS 183L
#define ERROR_UNABLE_TO_REMOVE_REPLACED 1175L

struct SECURITY_ATTRIBUTES;
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;

// Opens or creates a file. `access` is GENERIC_READ, GENERIC_WRITE, both, or 0 to ask about
// the file without reading or writing it (which opens a pipe or a device without waiting for
// its other end). The disposition: CREATE_NEW fails with ERROR_FILE_EXISTS when the name is
// taken (a link counts, and is not followed); CREATE_ALWAYS and TRUNCATE_EXISTING empty the
// file; OPEN_EXISTING and OPEN_ALWAYS keep it. A link is followed otherwise. A folder opens
// only with FILE_FLAG_BACKUP_SEMANTICS (else ERROR_ACCESS_DENIED). A pipe that nobody reads
// cannot be opened for writing. A new file gets FILE_ATTRIBUTE_READONLY's meaning from
// `flagsAndAttributes` (no write permission); other attributes are accepted.
// INVALID_HANDLE_VALUE on failure.
HANDLE CreateFileW(LPCWSTR fileName, DWORD access, DWORD shareMode, LPSECURITY_ATTRIBUTES security,
                   DWORD creationDisposition, DWORD flagsAndAttributes, HANDLE templateFile);
BOOL CloseHandle(HANDLE handle);
// FILE_TYPE_DISK for a file on a drive (and a folder), FILE_TYPE_CHAR for a device (this
// system's character and block devices alike), FILE_TYPE_PIPE for a pipe or a socket;
// FILE_TYPE_UNKNOWN with ERROR_INVALID_HANDLE for a handle that is not open.
DWORD GetFileType(HANDLE file);
// Puts what was written to the file on the disk before it returns.
BOOL FlushFileBuffers(HANDLE file);
// The full path of the open file with every link resolved: the file that was reached, not
// the name that was used. Here it has no "\\?\" prefix, for there are no drives. Gives the
// length without the terminator, or, when `size` characters are too few, the size needed
// with the terminator (and nothing written). 0 on failure. Only FILE_NAME_NORMALIZED with
// VOLUME_NAME_DOS is supported.
DWORD GetFinalPathNameByHandleW(HANDLE file, LPWSTR path, DWORD size, DWORD flags);

// What the name stands for, not following a link: FILE_ATTRIBUTE_REPARSE_POINT for a link,
// FILE_ATTRIBUTE_DIRECTORY for a folder, FILE_ATTRIBUTE_ARCHIVE for a file (with
// FILE_ATTRIBUTE_READONLY when its owner may not write it), FILE_ATTRIBUTE_NORMAL for
// anything else (a device or a pipe: open it and ask GetFileType to tell which).
// INVALID_FILE_ATTRIBUTES when nothing has that name, or it cannot be asked about.
DWORD GetFileAttributesW(LPCWSTR fileName);
// `fileName` made absolute against the current folder, with "." and ".." taken out as
// written (links are not resolved). Gives the length as GetFinalPathNameByHandleW does;
// `filePart`, when given, points at the last element of the result.
DWORD GetFullPathNameW(LPCWSTR fileName, DWORD size, LPWSTR buffer, LPWSTR* filePart);
// Creates a new empty file named `pathName`/PREuuuu.TMP (PRE the first three characters of
// `prefix`, uuuu `unique` in hexadecimal) and gives the number used. With `unique` 0 a
// number is chosen whose file does not exist yet; otherwise only the name is made (no file
// is created). The name is written to `tempFileName`, MAX_PATH characters: a longer one
// fails with ERROR_BUFFER_OVERFLOW. 0 on failure.
UINT GetTempFileNameW(LPCWSTR pathName, LPCWSTR prefix, UINT unique, LPWSTR tempFileName);
// Removes a file (a link itself, not what it names); a folder is refused with
// ERROR_ACCESS_DENIED.
BOOL DeleteFileW(LPCWSTR fileName);
// Renames a file, in one step. An existing `newFileName` is replaced only with
// MOVEFILE_REPLACE_EXISTING (else ERROR_ALREADY_EXISTS) and only when it is a file or a link
// (a link itself is replaced, not what it names; anything else fails with
// ERROR_ACCESS_DENIED). MOVEFILE_WRITE_THROUGH returns only when the rename is on the disk.
// Other flags fail with ERROR_INVALID_PARAMETER.
BOOL MoveFileExW(LPCWSTR existingFileName, LPCWSTR newFileName, DWORD flags);
// Puts `replacementFileName` in the place of `replacedFileName` in one step, keeping the
// replaced file's attributes: its permissions, and its owner where this process may give
// them. The replaced file must exist (ERROR_FILE_NOT_FOUND) and be a file, not a link or
// anything else (ERROR_UNABLE_TO_REMOVE_REPLACED). Neither a backup name nor any flag is
// supported (ERROR_NOT_SUPPORTED); `exclude` and `reserved` must be null.
BOOL ReplaceFileW(LPCWSTR replacedFileName, LPCWSTR replacementFileName, LPCWSTR backupFileName,
                  DWORD replaceFlags, LPVOID exclude, LPVOID reserved);

#endif
