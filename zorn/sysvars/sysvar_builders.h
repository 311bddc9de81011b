// Short ways of writing the rows of the variable table.
#pragma once

#include "sysvar_def.h"

#include <initializer_list>

namespace zorn::vars::table {

// Short names for the storage classes, so that a row of the table stays on one line.
constexpr Storage kDrawing = Storage::Drawing;
constexpr Storage kViewport = Storage::Viewport;
constexpr Storage kNotSaved = Storage::NotSaved;
constexpr Storage kRegistry = Storage::Registry;

// Sets the two bounds and leaves the other fields of Rule at their defaults; the builders below
// likewise change only what they name.
inline Rule Range(double min, double max) {
    Rule rule;
    rule.min = min;
    rule.max = max;
    return rule;
}
inline Rule AtLeast(double min) {
    // Takes the upper bound from a default Rule, so the meaning of "no limit" is defined in one
    // place.
    return Range(min, Rule{}.max);
}
// Greater than zero: 0 is refused as zero, a negative value as out of range.
inline Rule PositiveUpTo(double max) {
    Rule rule = Range(0, max);
    rule.zero = ZeroRule::Refused;
    return rule;
}
inline Rule Positive() {
    return PositiveUpTo(Rule{}.max);
}
// The bounds keep their defaults, so this adds no sign restriction, unlike Positive.
inline Rule NonZero() {
    Rule rule;
    rule.zero = ZeroRule::Refused;
    return rule;
}
// Uses a zero rule of its own, because a vector is judged as a whole and one zero coordinate does
// not make it a zero vector.
inline Rule NonZeroVector() {
    Rule rule;
    rule.zero = ZeroRule::RefusedVector;
    return rule;
}
inline Rule OneOf(std::initializer_list<std::int32_t> values) {
    Rule rule;
    rule.oneOf = values;
    return rule;
}
inline Rule Length(std::size_t min, std::size_t max) {
    Rule rule;
    rule.minLength = min;
    rule.maxLength = max;
    return rule;
}
inline Rule NotEmpty() {
    return Length(1, Rule{}.maxLength);
}
inline Rule OneCharacter() {
    return Length(1, 1);
}
inline Rule DotClears() {
    Rule rule;
    rule.dotClears = true;
    return rule;
}

// The typed builders below all end here. The initial value is stored as given and not compared
// with the rule, so a row has to be consistent by itself.
inline SysVarDef Def(const wchar_t* name, std::int16_t type, Storage storage, Value initial,
                     Rule rule) {
    SysVarDef def;
    def.name = name;
    def.type = type;
    def.storage = storage;
    def.initial = std::move(initial);
    def.rule = std::move(rule);
    return def;
}

// Short and Long both hold a 32-bit integer in Value; only the type code tells them apart.
inline SysVarDef Short(const wchar_t* name, Storage storage, std::int32_t initial, Rule rule = {}) {
    return Def(name, IX_RTSHORT, storage, initial, std::move(rule));
}
// An on/off variable is a short limited to 0 and 1.
inline SysVarDef Switch(const wchar_t* name, Storage storage, std::int32_t initial) {
    return Short(name, storage, initial, Range(0, 1));
}
inline SysVarDef Long(const wchar_t* name, Storage storage, std::int32_t initial, Rule rule = {}) {
    return Def(name, IX_RTLONG, storage, initial, std::move(rule));
}
inline SysVarDef Real(const wchar_t* name, Storage storage, double initial, Rule rule = {}) {
    return Def(name, IX_RTREAL, storage, initial, std::move(rule));
}
// In radians.
inline SysVarDef Angle(const wchar_t* name, Storage storage, double initial, Rule rule = {}) {
    return Def(name, IX_RTANG, storage, initial, std::move(rule));
}
inline SysVarDef Point2(const wchar_t* name, Storage storage, double x, double y, Rule rule = {}) {
    // A 2D point is stored with three coordinates as well, z being 0.
    return Def(name, IX_RTPOINT, storage, Point{x, y, 0.0}, std::move(rule));
}
inline SysVarDef Point3(const wchar_t* name, Storage storage, double x, double y, double z,
                        Rule rule = {}) {
    return Def(name, IX_RT3DPOINT, storage, Point{x, y, z}, std::move(rule));
}
inline SysVarDef Text(const wchar_t* name, Storage storage, const wchar_t* initial,
                      Rule rule = {}) {
    // The explicit std::wstring makes the value hold text rather than a pointer.
    return Def(name, IX_RTSTR, storage, std::wstring(initial), std::move(rule));
}

// Wraps a finished row, as in ReadOnly(Switch(...)), so it combines with any of the typed
// builders.
inline SysVarDef ReadOnly(SysVarDef def) {
    def.readOnly = true;
    return def;
}
// Sets both marks together, because a value worked out at each read cannot be set by the user.
inline SysVarDef ComputedAs(Computed computed, SysVarDef def) {
    def.readOnly = true;
    def.computed = computed;
    return def;
}

} // namespace zorn::vars::table
