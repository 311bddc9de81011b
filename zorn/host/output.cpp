/*
 * Sends printed lines to one replaceable sink, which is standard output until another is set.
 * PrintText cuts a message into lines and passes each to PrintLine, so a sink receives lines
 * without their line feeds.
 */
#include "output.h"

#include "platform/utf8.h"
#include "zorn/command_line.h"

#include <cstdio>
#include <utility>

namespace zorn {
namespace {

void WriteToStandardOutput(const std::wstring& line) {
    const std::string bytes = platform::WideToUtf8(line) + '\n';
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    // Flushed per line, so output shows at once even when it goes to a pipe.
    std::fflush(stdout);
}

OutputSink& Sink() {
    static OutputSink sink = WriteToStandardOutput;
    return sink;
}

} // namespace

// An empty sink restores standard output, so PrintLine has a target to call.
void SetOutputSink(OutputSink sink) {
    Sink() = sink ? std::move(sink) : OutputSink(WriteToStandardOutput);
}

void PrintLine(const std::wstring& line) {
    Sink()(line);
}

// "\nA\r\nB\n" prints "A" and "B". A lone "\n" loses its line feed at the front and then prints
// one empty line.
void PrintText(std::wstring_view text) {
    if (text.empty()) {
        return;
    }
    if (text.front() == L'\n') {
        text.remove_prefix(1);
    }
    if (!text.empty() && text.back() == L'\n') {
        text.remove_suffix(1);
    }
    while (true) {
        const std::size_t end = text.find(L'\n');
        std::wstring_view line = text.substr(0, end);
        if (!line.empty() && line.back() == L'\r') {
            line.remove_suffix(1);
        }
        PrintLine(std::wstring(line));
        if (end == std::wstring_view::npos) {
            return;
        }
        text.remove_prefix(end + 1);
    }
}

} // namespace zorn
