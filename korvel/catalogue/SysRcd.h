// One catalogue entry, a host variable as the browser knows it, with the kinds of value and
// storage that an entry names and the words for them.
#pragma once

#include "stdafx.h"

// The kinds of value a catalogue entry names: indexes into typeNames.
enum VariableType {
    vtPoint2D = 0,
    vtPoint3D = 1,
    vtVector3D = 2,
    vtEnum = 3,
    vtInteger = 4,
    vtReal = 5,
    vtShort = 6,
    vtChar = 7,
    vtString = 8,
    vtSwitch = 9,
};

// Where the host keeps a variable's value: indexes into storageNames.
enum StorageClass {
    scDrawing = 0,
    scViewport = 1,
    scNotSaved = 2,
    scRegistry = 3,
};

// The words for each VariableType and StorageClass, as shown to the user and written in the
// catalogue. Each table ends with a null entry; code that walks one stops there.
extern const LPCTSTR typeNames[];
extern const LPCTSTR storageNames[];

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

// Deletes every object in the owning list through its virtual destructor and empties it.
void DeleteRecords(CObList& records);
// How many coordinates a value of the catalogue type has: 2, 3, or 0 for no point.
int PointCoordinates(int typeIndex);
