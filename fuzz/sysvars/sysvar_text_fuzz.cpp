// Text that reaches the variables from files and from the command line: the exact form
// must read back to itself, and typed input must give a buffer that Set takes or refuses
// with a reason.
//
// Input: a variable's name, a line feed, then the text. A name that the host does not know
// picks a variable by its hash, so that every variable gets its share. Bytes of the text
// are Latin-1 characters, except that 0xFF takes the next three bytes as one element.
#include "zorn/host_string.h"
#include "zorn/sysvars.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace {

std::wstring DecodeText(const std::uint8_t* data, std::size_t size) {
    std::wstring text;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0xFF && i + 3 < size) {
            text += static_cast<wchar_t>(data[i + 1] << 16 | data[i + 2] << 8 | data[i + 3]);
            i += 3;
        } else {
            text += static_cast<wchar_t>(data[i]);
        }
    }
    return text;
}

// The table's spelling of the name typed, or a variable picked by the name's hash.
std::wstring PickName(const zorn::SysVars& vars, const std::wstring& typed) {
    static const std::vector<std::wstring> names = vars.Names();
    std::wstring upper = typed;
    for (wchar_t& c : upper) {
        c = c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c;
    }
    for (const std::wstring& name : names) {
        if (name == upper) {
            return name;
        }
    }
    return names[std::hash<std::wstring>{}(typed) % names.size()];
}

// Variables shared by all inputs, each one set back to its default after use, so that an
// input does not pay for building the whole set.
struct Scratch {
    zorn::SysVars vars;
    std::map<std::wstring, std::wstring> defaults;

    Scratch() {
        for (const zorn::Storage storage : {zorn::Storage::Drawing, zorn::Storage::Viewport,
                                            zorn::Storage::NotSaved, zorn::Storage::Registry}) {
            for (const auto& [name, text] : vars.ToText(storage)) {
                defaults[name] = text;
            }
        }
    }
    void Restore(const std::wstring& name) {
        const auto found = defaults.find(name);
        if (found != defaults.end()) {
            vars.FromText(name, found->second);
        }
        vars.FromText(L"ERRNO", L"0");
    }
};

void CheckExactForm(Scratch& first, Scratch& second, const std::wstring& name,
                    const std::wstring& text) {
    if (!first.vars.FromText(name, text)) {
        return;
    }
    const std::wstring written = first.vars.ExactText(name.c_str());
    if (!second.vars.FromText(name, written) || second.vars.ExactText(name.c_str()) != written) {
        __builtin_trap();
    }
    first.Restore(name);
    second.Restore(name);
}

void CheckTypedInput(Scratch& scratch, const std::wstring& name, const std::wstring& text) {
    zorn::SysVars& vars = scratch.vars;
    ResultBuffer value;
    if (!vars.ParseTyped(name.c_str(), text, &value)) {
        return;
    }
    if (value.type != *vars.TypeOf(name.c_str()) && value.type != IX_RTLONG) {
        __builtin_trap();
    }
    if (vars.Set(name.c_str(), value) != IX_RTNORM) {
        ResultBuffer reason;
        vars.Get(L"ERRNO", &reason);
        if (reason.shortValue < 20 || reason.shortValue > 23) {
            __builtin_trap();
        }
    }
    if (vars.Describe(name.c_str()).empty()) {
        __builtin_trap();
    }
    if (value.type == IX_RTSTR) {
        zorn::FreeHostString(value.text);
    }
    scratch.Restore(name);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::size_t nameEnd = 0;
    while (nameEnd < size && data[nameEnd] != '\n') {
        ++nameEnd;
    }
    static Scratch first;
    static Scratch second;
    const std::wstring name = PickName(first.vars, DecodeText(data, nameEnd));
    const std::size_t textStart = nameEnd < size ? nameEnd + 1 : size;
    const std::wstring text = DecodeText(data + textStart, size - textStart);
    CheckExactForm(first, second, name, text);
    CheckTypedInput(first, name, text);
    return 0;
}
