/*
 * Serves variables from an in-memory table to the unit code through two callbacks, one that looks
 * up a name and one that frees a text handed out. SetUp empties the table and installs the
 * callbacks, the test then fills it with the Set methods, and TearDown removes the callbacks. The
 * table, the texts and the counter outlive a single test, so SetUp must reset them.
 */
#include "host_variables.h"

#include <cwchar>

namespace {

std::map<std::wstring, ResultBuffer> table;
std::map<std::wstring, std::wstring> texts;

int GetVar(const wchar_t* name, ResultBuffer* value) {
    const auto found = table.find(name);
    if (found == table.end()) {
        return IX_RTERROR;
    }
    *value = found->second;
    if (value->type == IX_RTSTR) {
        const std::wstring& text = texts[name];
        // Each read hands out its own copy, terminator included; the receiver owns it and returns
        // it through FreeText, whose delete[] matches this new[].
        value->text = new wchar_t[text.size() + 1];
        std::wmemcpy(value->text, text.c_str(), text.size() + 1);
    }
    return IX_RTNORM;
}

void FreeText(void* memory) {
    delete[] static_cast<wchar_t*>(memory);
    ++HostVariables::freedTexts;
}

} // namespace

int HostVariables::freedTexts = 0;

void HostVariables::SetUp() {
    table.clear();
    texts.clear();
    freedTexts = 0;
    zorn::units::SetVariableAccess({&GetVar, &FreeText});
}

void HostVariables::TearDown() {
    zorn::units::SetVariableAccess({});
}

void HostVariables::SetShort(const std::wstring& name, short value) {
    ResultBuffer buffer;
    buffer.type = IX_RTSHORT;
    buffer.shortValue = value;
    table[name] = buffer;
}

void HostVariables::SetReal(const std::wstring& name, double value) {
    ResultBuffer buffer;
    buffer.type = IX_RTREAL;
    buffer.real = value;
    table[name] = buffer;
}

void HostVariables::SetText(const std::wstring& name, const std::wstring& value) {
    ResultBuffer buffer;
    buffer.type = IX_RTSTR;
    // The stored buffer carries only the type; GetVar fills in the pointer at each read.
    table[name] = buffer;
    texts[name] = value;
}
