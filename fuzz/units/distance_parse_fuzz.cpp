// ixdbDisToF on any text (UTF-16 code units, two bytes each, low byte first). A text that
// reads as a distance must read the same again once written out in decimal units.
#include "ixcore.h"
#include "ixdb.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::wstring text;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        text += static_cast<wchar_t>(data[i] | (data[i + 1] << 8));
    }
    const int mode = size > 0 ? data[size - 1] % 7 - 1 : 2;
    double value = 0.0;
    if (ixdbDisToF(text.c_str(), mode, &value) != IX_RTNORM) {
        if (value != 0.0) {
            __builtin_trap();
        }
        return 0;
    }
    wchar_t written[256];
    double again = 0.0;
    if (ixdbRToS(value, 2, 8, written, 256) != IX_RTNORM ||
        ixdbDisToF(written, 2, &again) != IX_RTNORM ||
        std::fabs(again - value) > 1e-8 * std::fmax(1.0, std::fabs(value))) {
        __builtin_trap();
    }
    return 0;
}
