/*
 * Reads the unit variables through the host's function and makes every result usable. ReadNumber
 * fetches one variable, ReadInteger narrows it to an int, and ValidMode and ValidPrecision bring
 * it into range. The Current functions build whole settings this way, and the Resolve functions
 * lay a caller's own mode and precision over them. Nothing is cached, so a changed variable shows
 * in the next call.
 */
#include "zorn/unit_settings.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>

namespace zorn::units {
namespace {

constexpr int kMaxPrecision = 8;
constexpr LinearSettings kLinearDefaults{};
constexpr AngularSettings kAngularDefaults{};

// Atomic, so that a reader on another thread sees a whole pointer. The two are stored one after
// the other, not as a pair.
std::atomic<int (*)(const wchar_t*, ResultBuffer*)> getVar{nullptr};
std::atomic<void (*)(void*)> freeText{nullptr};

// A numeric variable's value, whatever numeric type the host gives it.
std::optional<double> ReadNumber(const wchar_t* name) {
    // Loaded once, so that the pointer tested for null is the one called.
    const auto read = getVar.load();
    if (read == nullptr) {
        return std::nullopt;
    }
    ResultBuffer value;
    if (read(name, &value) != IX_RTNORM) {
        return std::nullopt;
    }
    switch (value.type) {
    case IX_RTSHORT:
        return value.shortValue;
    case IX_RTLONG:
        return value.longValue;
    case IX_RTREAL:
    case IX_RTANG:
        // An infinite or NaN value counts as a failed read, so it cannot reach the settings.
        return std::isfinite(value.real) ? std::optional<double>(value.real) : std::nullopt;
    case IX_RTSTR:
        // Text is no number, but the string still has to go back through the host's release
        // function before it is dropped.
        if (const auto release = freeText.load(); release != nullptr) {
            release(value.text);
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

int ReadInteger(const wchar_t* name, int fallback) {
    const auto value = ReadNumber(name);
    // Checked before the cast, since converting a double that an int cannot hold is undefined. The
    // cast then cuts towards zero: 2.9 becomes 2.
    if (!value || *value < -1e9 || *value > 1e9) {
        return fallback;
    }
    return static_cast<int>(*value);
}

int ValidMode(int mode, int first, int last, int fallback) {
    return mode >= first && mode <= last ? mode : fallback;
}

int ValidPrecision(int precision, int fallback) {
    return precision < 0 ? fallback : std::min(precision, kMaxPrecision);
}

} // namespace

void SetVariableAccess(const VariableAccess& access) {
    getVar.store(access.getVar);
    freeText.store(access.freeText);
}

LinearSettings CurrentLinearSettings() {
    return {ValidMode(ReadInteger(L"LUNITS", kLinearDefaults.mode), 1, 5, kLinearDefaults.mode),
            ValidPrecision(ReadInteger(L"LUPREC", kLinearDefaults.precision),
                           kLinearDefaults.precision)};
}

AngularSettings CurrentAngularSettings() {
    AngularSettings settings;
    settings.mode =
        ValidMode(ReadInteger(L"AUNITS", kAngularDefaults.mode), 0, 4, kAngularDefaults.mode);
    settings.precision = ValidPrecision(ReadInteger(L"AUPREC", kAngularDefaults.precision),
                                        kAngularDefaults.precision);
    settings.base = ReadNumber(L"ANGBASE").value_or(kAngularDefaults.base);
    settings.clockwise = ReadInteger(L"ANGDIR", 0) != 0;
    return settings;
}

LinearSettings ResolveLinear(int mode, int precision) {
    LinearSettings settings;
    // The host is asked only when an argument is negative. With LUNITS at 4, (-1, 2) gives mode 4
    // with 2 places.
    if (mode < 0 || precision < 0) {
        settings = CurrentLinearSettings();
    }
    if (mode >= 0) {
        settings.mode = ValidMode(mode, 1, 5, kLinearDefaults.mode);
    }
    settings.precision = ValidPrecision(precision, settings.precision);
    return settings;
}

AngularSettings ResolveAngular(int mode, int precision) {
    // Read even when both arguments are given, because the base angle and direction come from the
    // variables alone.
    AngularSettings settings = CurrentAngularSettings();
    if (mode >= 0) {
        settings.mode = ValidMode(mode, 0, 4, kAngularDefaults.mode);
    }
    settings.precision = ValidPrecision(precision, settings.precision);
    return settings;
}

} // namespace zorn::units
