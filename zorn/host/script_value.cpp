/*
 * Packs a parsed script value into a result buffer, choosing the buffer's type from the value
 * alone. Numbers take the narrowest type that holds them, and strings are lent, not copied.
 */
#include "script_value.h"

#include <cstdint>
#include <limits>

namespace zorn {
namespace {

template <class Int> bool Fits(long long value) {
    return value >= std::numeric_limits<Int>::min() && value <= std::numeric_limits<Int>::max();
}

ResultBuffer NumberBuffer(const ScriptNumber& number) {
    ResultBuffer buffer;
    // 40000 is too big for a short and becomes a long; 3000000000 is too big for both and goes out
    // through `real`, as does 1.0, which is not integral.
    if (number.integral && Fits<std::int16_t>(number.integer)) {
        buffer.type = IX_RTSHORT;
        buffer.shortValue = static_cast<std::int16_t>(number.integer);
    } else if (number.integral && Fits<std::int32_t>(number.integer)) {
        buffer.type = IX_RTLONG;
        buffer.longValue = static_cast<std::int32_t>(number.integer);
    } else {
        buffer.type = IX_RTREAL;
        buffer.real = number.real;
    }
    return buffer;
}

} // namespace

ResultBuffer ToResultBuffer(const ScriptValue& value) {
    switch (value.kind) {
    case ScriptValue::Kind::Number:
        return NumberBuffer(value.number);
    case ScriptValue::Kind::String: {
        ResultBuffer buffer;
        buffer.type = IX_RTSTR;
        // The cast only suits the field's type: the string still belongs to `value`, so this
        // buffer must not be given to zorn_free.
        buffer.text = const_cast<wchar_t*>(value.text.c_str());
        return buffer;
    }
    case ScriptValue::Kind::Point:
        break;
    }
    ResultBuffer buffer;
    buffer.type = value.point.size() == 3 ? IX_RT3DPOINT : IX_RTPOINT;
    for (std::size_t i = 0; i < value.point.size() && i < 3; ++i) {
        buffer.point[i] = value.point[i];
    }
    return buffer;
}

} // namespace zorn
