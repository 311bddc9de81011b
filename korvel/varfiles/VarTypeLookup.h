// The catalogue's types by name, for a whole restore: one look-up a line instead of a walk
// through the catalogue.
#pragma once

#include "stdafx.h"

#include <string>
#include <unordered_map>

class CVarTypeLookup {
public:
    // From the records in catalogue order; where several have one name in any case, the
    // first counts.
    explicit CVarTypeLookup(const CObList& records);

    // The type index of the record named `name` in any case (each character compared by its
    // simple upper case, as _wcsicmp does), or -1 when none is.
    int Find(const CString& name) const;

private:
    std::unordered_map<std::wstring, int> types;
};
