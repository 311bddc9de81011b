// One catalogue entry: a host variable as the browser knows it.
#pragma once

#include "stdafx.h"

class CSysRcd : public CObject {
public:
    CSysRcd();
    ~CSysRcd() override;

    CString name;
    bool readOnly;
    SHORT typeIndex;    // a VariableType
    SHORT storageIndex; // a StorageClass
    CString catalogueValue;
    CString description;
    // The last typed value that the host accepted on trial; set for good at OK.
    CString pendingValue;
    bool hasPendingValue;
};
