/*
 * Answers type look-ups from a hash map that the constructor fills once; both sides upper-case the
 * name, which makes the match ignore case.
 */
#include "VarTypeLookup.h"

#include "catalogue/SysRcd.h"

namespace {

std::wstring Key(const CString& name) {
    CString upper = name;
    return upper.MakeUpper().str();
}

} // namespace

CVarTypeLookup::CVarTypeLookup(const CObList& records) {
    types.reserve(static_cast<std::size_t>(records.GetCount()));
    POSITION position = records.GetHeadPosition();
    while (position != nullptr) {
        const auto* record = static_cast<const CSysRcd*>(records.GetNext(position));
        // emplace leaves an existing key alone, so the first of several equal names wins.
        types.emplace(Key(record->name), record->typeIndex);
    }
}

int CVarTypeLookup::Find(const CString& name) const {
    const auto found = types.find(Key(name));
    return found == types.end() ? -1 : found->second;
}
