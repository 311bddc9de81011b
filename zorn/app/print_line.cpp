/*
 * Converts a wide line to UTF-8 and writes it with its newline in a single call; it does not flush
 * the stream.
 */
#include "print_line.h"

#include "platform/utf8.h"

namespace zorn::app {

void PrintLine(std::FILE* stream, const std::wstring& text) {
    const std::string bytes = platform::WideToUtf8(text) + '\n';
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
}

} // namespace zorn::app
