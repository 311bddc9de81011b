/*
 * Turns the argument text of OPEN and SAVE into a path for the drawing code, whose result is not
 * passed back.
 */
#include "drawing_commands.h"

#include "command_words.h"
#include "path_text.h"
#include "zorn/drawing.h"
#include "zorn/host_text.h"
#include "zorn/host_text_ids.h"

namespace zorn {

void RunOpen(const std::wstring& arguments) {
    const auto file = ReadRequiredArgument(arguments, text::kOpenUsage);
    if (!file) {
        return;
    }
    OpenDrawing(ToPath(*file));
}

void RunSave(const std::wstring& arguments) {
    const auto file = ReadArgument(arguments);
    if (!file) {
        return;
    }
    // SAVE without a name passes no path.
    SaveDrawing(file->empty() ? std::nullopt : std::optional(ToPath(*file)));
}

} // namespace zorn
