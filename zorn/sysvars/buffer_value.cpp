/*
 * Converts between result buffers and the variables' stored values, with the variable's definition
 * deciding the type in both directions. Inward, a buffer of another type is accepted only where a
 * reader allows it, such as a short for a real. Outward, the buffer gets exactly the defined type,
 * and the stored value must already hold the matching alternative.
 */
#include "buffer_value.h"

#include "zorn/host_string.h"

namespace zorn::vars {

namespace {

// Reals are refused even when whole, so 1.0 does not set an integer variable. On failure `value`
// is left as it was.
bool ReadInteger(const ResultBuffer& buffer, Value* value) {
    switch (buffer.type) {
    case IX_RTSHORT:
        *value = std::int32_t{buffer.shortValue};
        return true;
    case IX_RTLONG:
        *value = buffer.longValue;
        return true;
    default:
        return false;
    }
}

bool ReadReal(const ResultBuffer& buffer, Value* value) {
    switch (buffer.type) {
    case IX_RTREAL:
    case IX_RTANG:
        *value = buffer.real;
        return true;
    // The cast makes the value hold a double. Stored as an integer, it would not be found by
    // BufferFromValue when it looks for the real.
    case IX_RTSHORT:
        *value = static_cast<double>(buffer.shortValue);
        return true;
    case IX_RTLONG:
        *value = static_cast<double>(buffer.longValue);
        return true;
    default:
        return false;
    }
}

// A 2D buffer's third element is whatever the caller left there, so it is never read.
bool ReadPoint(const ResultBuffer& buffer, bool threeD, Value* value) {
    if (buffer.type != IX_RTPOINT && buffer.type != IX_RT3DPOINT) {
        return false;
    }
    // Z counts only when both sides are 3D: (1,2,3) given to a 2D variable is stored as (1,2,0),
    // and a 2D buffer gives a 3D variable a Z of 0.
    const bool hasZ = buffer.type == IX_RT3DPOINT && threeD;
    *value = Point{buffer.point[0], buffer.point[1], hasZ ? buffer.point[2] : 0.0};
    return true;
}

bool ReadText(const SysVarDef& def, const ResultBuffer& buffer, Value* value) {
    if (buffer.type != IX_RTSTR || buffer.text == nullptr) {
        return false;
    }
    std::wstring text(buffer.text);
    // Only a string that is exactly "." clears; ".5" is kept as text.
    if (def.rule.dotClears && text == L".") {
        text.clear();
    }
    *value = std::move(text);
    return true;
}

} // namespace

// Judges the type alone, not the range: a long of 40000 passes here for a short variable.
IxSetVarError ValueFromBuffer(const SysVarDef& def, const ResultBuffer& buffer, Value* value) {
    bool read = false;
    switch (def.type) {
    case IX_RTSHORT:
    case IX_RTLONG:
        read = ReadInteger(buffer, value);
        break;
    case IX_RTREAL:
    case IX_RTANG:
        read = ReadReal(buffer, value);
        break;
    case IX_RTPOINT:
    case IX_RT3DPOINT:
        read = ReadPoint(buffer, def.type == IX_RT3DPOINT, value);
        break;
    case IX_RTSTR:
        read = ReadText(def, buffer, value);
        break;
    default:
        break;
    }
    return read ? IX_SETVAR_OK : IX_SETVAR_TYPE;
}

bool BufferFromValue(const SysVarDef& def, const Value& value, ResultBuffer* buffer) {
    // The type is written even if the conversion then fails, so callers must go by the result and
    // not by the buffer.
    buffer->type = def.type;
    const auto* integer = std::get_if<std::int32_t>(&value);
    const auto* real = std::get_if<double>(&value);
    const auto* point = std::get_if<Point>(&value);
    const auto* text = std::get_if<std::wstring>(&value);
    switch (def.type) {
    case IX_RTSHORT:
        if (integer != nullptr) {
            // The cast keeps just the low 16 bits, so the stored integer must already be within a
            // short's range.
            buffer->shortValue = static_cast<std::int16_t>(*integer);
        }
        return integer != nullptr;
    case IX_RTLONG:
        if (integer != nullptr) {
            buffer->longValue = *integer;
        }
        return integer != nullptr;
    case IX_RTREAL:
    case IX_RTANG:
        if (real != nullptr) {
            buffer->real = *real;
        }
        return real != nullptr;
    case IX_RTPOINT:
    case IX_RT3DPOINT:
        if (point != nullptr) {
            buffer->point[0] = (*point)[0];
            buffer->point[1] = (*point)[1];
            buffer->point[2] = def.type == IX_RT3DPOINT ? (*point)[2] : 0.0;
        }
        return point != nullptr;
    case IX_RTSTR:
        // The caller gets its own copy to free. Null covers both a value that holds no string and
        // a failed allocation, and either gives false.
        buffer->text = text != nullptr ? AllocHostString(text->c_str()) : nullptr;
        return buffer->text != nullptr;
    default:
        return false;
    }
}

} // namespace zorn::vars
