/*
 * Keeps the current values of the system variables and serves reads and writes by name. Find turns
 * a name into a table position, and that position picks both the definition in SysVarTable and the
 * value in State, so the two must keep the same length and order. Writes convert their input first
 * and then pass through Accept, which checks the rule; a reset copies the initial values directly.
 * Among the writes, only Set honours the read-only flag and records a refusal in ERRNO. Computed
 * variables are worked out from the clock at each read and take no part in saving or loading as
 * text.
 */
#include "zorn/sysvars.h"

#include "buffer_value.h"
#include "clock_values.h"
#include "command_text.h"
#include "exact_text.h"
#include "name_key.h"
#include "sysvar_def.h"
#include "value_check.h"

#include <unordered_map>

namespace zorn {

using vars::SysVarDef;
using vars::SysVarTable;
using vars::Value;

namespace {

// Table positions by name key, shared by every set of values.
const std::unordered_map<std::wstring, std::size_t>& TableIndex() {
    // Built once, on the first call. Table names go in as they stand while Find looks up what
    // NameKey returns, so a table name must already have the form NameKey gives, or it is not
    // found.
    static const auto index = [] {
        std::unordered_map<std::wstring, std::size_t> byName;
        const auto& table = SysVarTable();
        for (std::size_t i = 0; i < table.size(); ++i) {
            // emplace keeps the entry that came first, so a second variable with the same name
            // could not be reached by name.
            byName.emplace(table[i].name, i);
        }
        return byName;
    }();
    return index;
}

} // namespace

// values[i] belongs to SysVarTable()[i]. A computed variable has a slot too, which is not read and
// only keeps the positions aligned.
struct SysVars::State {
    std::vector<Value> values;
    std::size_t errnoIndex = 0;
    Clock clock = [] { return std::chrono::system_clock::now(); };

    std::optional<std::size_t> Find(const wchar_t* name) const {
        if (name == nullptr) {
            return std::nullopt;
        }
        const auto& index = TableIndex();
        const auto found = index.find(vars::NameKey(name));
        if (found == index.end()) {
            return std::nullopt;
        }
        return found->second;
    }

    Value Current(std::size_t i) const {
        const SysVarDef& def = SysVarTable()[i];
        if (def.computed != vars::Computed::None) {
            return vars::ComputedValue(def.computed, clock());
        }
        return values[i];
    }

    // Keeps `value` when the variable's rule allows it.
    IxSetVarError Accept(std::size_t i, Value value) {
        // The check comes before the move, so a refused value leaves the old one in place.
        const IxSetVarError error = vars::CheckValue(SysVarTable()[i], value);
        if (error == IX_SETVAR_OK) {
            values[i] = std::move(value);
        }
        return error;
    }

    IxSetVarError Store(std::size_t i, const ResultBuffer& buffer) {
        Value value;
        const IxSetVarError error = vars::ValueFromBuffer(SysVarTable()[i], buffer, &value);
        return error == IX_SETVAR_OK ? Accept(i, std::move(value)) : error;
    }

    int Refuse(IxSetVarError reason) {
        // Written straight to the slot and not through Accept, so neither ERRNO's rule nor its
        // read-only flag can block the report.
        values[errnoIndex] = std::int32_t{reason};
        return IX_RTERROR;
    }
};

SysVars& SysVars::Instance() {
    static SysVars vars;
    return vars;
}

SysVars::SysVars() : state_(std::make_unique<State>()) {
    state_->values.reserve(SysVarTable().size());
    for (const SysVarDef& def : SysVarTable()) {
        state_->values.push_back(def.initial);
    }
    // at() throws when the table has no ERRNO, so that mistake shows at construction and not at
    // the first refusal.
    state_->errnoIndex = TableIndex().at(L"ERRNO");
}

// Defaulted here, where State is complete, because unique_ptr needs the full type to delete it.
SysVars::~SysVars() = default;

int SysVars::Get(const wchar_t* name, ResultBuffer* value) const {
    const std::optional<std::size_t> i = state_->Find(name);
    if (!i || value == nullptr) {
        return IX_RTERROR;
    }
    return vars::BufferFromValue(SysVarTable()[*i], state_->Current(*i), value) ? IX_RTNORM
                                                                                : IX_RTERROR;
}

int SysVars::Set(const wchar_t* name, const ResultBuffer& value) {
    const std::optional<std::size_t> i = state_->Find(name);
    if (!i) {
        return state_->Refuse(IX_SETVAR_UNKNOWN);
    }
    // Tested before the value, so a read-only variable gives this reason even when the buffer is
    // of the wrong kind too.
    if (SysVarTable()[*i].readOnly) {
        return state_->Refuse(IX_SETVAR_READONLY);
    }
    if (const IxSetVarError error = state_->Store(*i, value); error != IX_SETVAR_OK) {
        return state_->Refuse(error);
    }
    return IX_RTNORM;
}

// Passes over the read-only flag but not the rule. A failure shows only in the result; ERRNO stays
// as it was.
bool SysVars::SetByHost(const wchar_t* name, const ResultBuffer& value) {
    const std::optional<std::size_t> i = state_->Find(name);
    return i && SysVarTable()[*i].computed == vars::Computed::None &&
           state_->Store(*i, value) == IX_SETVAR_OK;
}

bool SysVars::Exists(const wchar_t* name) const {
    return state_->Find(name).has_value();
}

std::optional<Storage> SysVars::StorageOf(const wchar_t* name) const {
    const std::optional<std::size_t> i = state_->Find(name);
    if (!i) {
        return std::nullopt;
    }
    return SysVarTable()[*i].storage;
}

std::optional<int> SysVars::TypeOf(const wchar_t* name) const {
    const std::optional<std::size_t> i = state_->Find(name);
    if (!i) {
        return std::nullopt;
    }
    return SysVarTable()[*i].type;
}

bool SysVars::IsReadOnly(const wchar_t* name) const {
    const std::optional<std::size_t> i = state_->Find(name);
    return i && SysVarTable()[*i].readOnly;
}

std::vector<std::wstring> SysVars::Names() const {
    std::vector<std::wstring> names;
    for (const SysVarDef& def : SysVarTable()) {
        names.push_back(def.name);
    }
    return names;
}

std::vector<std::pair<std::wstring, std::wstring>> SysVars::ToText(Storage storage) const {
    std::vector<std::pair<std::wstring, std::wstring>> texts;
    const auto& table = SysVarTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].storage == storage && table[i].computed == vars::Computed::None) {
            texts.emplace_back(table[i].name, vars::FormatExact(table[i], state_->values[i]));
        }
    }
    return texts;
}

// Takes back what ToText gives, read-only variables included. On false the old value stays,
// whether the name is unknown or computed, the text does not parse or the rule refuses the value.
bool SysVars::FromText(const std::wstring& name, const std::wstring& text) {
    const std::optional<std::size_t> i = state_->Find(name.c_str());
    if (!i || SysVarTable()[*i].computed != vars::Computed::None) {
        return false;
    }
    std::optional<Value> value = vars::ParseExact(SysVarTable()[*i], text);
    return value && state_->Accept(*i, std::move(*value)) == IX_SETVAR_OK;
}

// Reads the stored slot, so a computed variable gives empty text here, while Describe shows its
// current value.
std::wstring SysVars::ExactText(const wchar_t* name) const {
    const std::optional<std::size_t> i = state_->Find(name);
    if (!i || SysVarTable()[*i].computed != vars::Computed::None) {
        return {};
    }
    return vars::FormatExact(SysVarTable()[*i], state_->values[*i]);
}

// Variables of another storage kind keep their values.
void SysVars::ResetToDefaults(Storage storage) {
    const auto& table = SysVarTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].storage == storage) {
            state_->values[i] = table[i].initial;
        }
    }
}

std::wstring SysVars::Describe(const wchar_t* name) const {
    const std::optional<std::size_t> i = state_->Find(name);
    if (!i) {
        return {};
    }
    return vars::DescribeValue(SysVarTable()[*i], state_->Current(*i));
}

// Only fills the buffer; the variable itself does not change until the result is passed to a
// setter.
bool SysVars::ParseTyped(const wchar_t* name, const std::wstring& text, ResultBuffer* value) const {
    const std::optional<std::size_t> i = state_->Find(name);
    return i && value != nullptr && vars::ParseCommandInput(SysVarTable()[*i], text, value);
}

void SysVars::SetClock(Clock clock) {
    // An empty clock is ignored and the earlier one kept, because Current calls the clock without
    // testing it.
    if (clock) {
        state_->clock = std::move(clock);
    }
}

} // namespace zorn
