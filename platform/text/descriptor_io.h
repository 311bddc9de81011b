// Whole reads and writes on a file descriptor: retried when interrupted or short.
#pragma once

#include <cstddef>
#include <sys/types.h>

namespace platform {

// One read: the bytes there are, 0 at the end of the file, or -1 with errno set.
ssize_t ReadSome(int descriptor, void* buffer, std::size_t count);
// Bytes read (fewer than `count` only at the end of the file), or -1 with errno set.
ssize_t ReadFully(int descriptor, void* buffer, std::size_t count);
// False with errno set unless every byte was written.
bool WriteFully(int descriptor, const void* buffer, std::size_t count);

} // namespace platform
