// The host's number formatting and distance parsing entry points.
#include "ixdb.h"

#include "angle_format.h"
#include "distance_format.h"
#include "distance_parser.h"
#include "ixcore.h"
#include "zorn/unit_settings.h"

#include <string>

namespace {

// Copies ASCII text with its terminator; false, and nothing copied, when it does not fit.
bool WriteText(const std::string& text, wchar_t* buffer, std::size_t bufferChars) {
    if (text.size() >= bufferChars) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        buffer[i] = static_cast<unsigned char>(text[i]);
    }
    buffer[text.size()] = L'\0';
    return true;
}

} // namespace

int ixdbRToS(double value, int unitMode, int precision, wchar_t* buffer, std::size_t bufferChars) {
    using namespace zorn::units;
    if (buffer == nullptr || bufferChars == 0) {
        return IX_RTERROR;
    }
    const LinearSettings settings = ResolveLinear(unitMode, precision);
    // A number too long for the caller's buffer is written in the short scientific form
    // rather than cut into a different number.
    if (WriteText(FormatDistance(value, settings.mode, settings.precision), buffer, bufferChars) ||
        WriteText(FormatDistance(value, kScientific, settings.precision), buffer, bufferChars)) {
        return IX_RTNORM;
    }
    buffer[0] = L'\0';
    return IX_RTERROR;
}

int ixdbAngToS(double value, int unitMode, int precision, wchar_t* buffer,
               std::size_t bufferChars) {
    using namespace zorn::units;
    if (buffer == nullptr || bufferChars == 0) {
        return IX_RTERROR;
    }
    if (WriteText(FormatAngle(value, ResolveAngular(unitMode, precision)), buffer, bufferChars)) {
        return IX_RTNORM;
    }
    buffer[0] = L'\0';
    return IX_RTERROR;
}

int ixdbDisToF(const wchar_t* text, int /*unitMode*/, double* result) {
    if (result == nullptr) {
        return IX_RTERROR;
    }
    *result = 0.0;
    if (text == nullptr) {
        return IX_RTERROR;
    }
    const auto distance = zorn::units::ParseDistance(text);
    if (!distance) {
        return IX_RTERROR;
    }
    *result = *distance;
    return IX_RTNORM;
}
