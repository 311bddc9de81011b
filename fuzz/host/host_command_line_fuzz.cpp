// The words of a command line and (setvar ...) calls, as typed or read from a script.
#include "command_words.h"
#include "setvar_call.h"
#include "platform/utf8.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::wstring line =
        platform::Utf8ToWide(std::string_view(reinterpret_cast<const char*>(data), size));
    const auto parsed = zorn::ParseSetvarCall(line);
    // Null when the line did not parse as a call; the value check is then skipped and the line
    // still goes through the splitter.
    if (const auto* call = std::get_if<zorn::SetvarCall>(&parsed)) {
        const ResultBuffer value = zorn::ToResultBuffer(call->value);
        if (value.type == IX_RTSTR && value.text != call->value.text.c_str()) {
            std::abort();
        }
    }
    const zorn::CommandWords words = zorn::SplitCommand(line);
    // Splitting may drop characters but not add them: from a line of 3 characters, command and
    // rest together hold at most 3.
    if (words.command.size() + words.rest.size() > line.size()) {
        std::abort();
    }
    return 0;
}
