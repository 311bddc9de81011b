// ixutPrintf: formatted output on the command line.
#include "ixut.h"
#include "output.h"

#include <span>

// Returns the length of the formatted text before PrintText trims it: "\nok\n" gives 4. With null
// args the count is ignored.
extern "C" int ixutPrintfArgs(const wchar_t* format, const platform::FormatArg* args,
                              std::size_t count) {
    if (format == nullptr) {
        return 0;
    }
    const std::wstring text =
        platform::FormatWide(format, std::span(args, args == nullptr ? 0 : count));
    zorn::PrintText(text);
    return static_cast<int>(text.size());
}
