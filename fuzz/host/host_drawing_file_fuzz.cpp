// Opening a drawing file of any content: read, applied to the variables, written back.
#include "file_input.h"
#include "zorn/drawing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = WriteInput(data, size, "input.dwg");
    if (zorn::OpenDrawing(path)) {
        // What was read must write back and read again.
        if (!zorn::SaveDrawing(path) || !zorn::OpenDrawing(path) ||
            zorn::DrawingHasUnsavedChanges()) {
            std::abort();
        }
    }
    return 0;
}
