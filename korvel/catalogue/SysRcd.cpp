/*
 * Defines the words for the type and storage indexes, a record's starting state, the freeing of a
 * record list and the coordinate count of a type.
 */
#include "SysRcd.h"

const LPCTSTR typeNames[] = {
    L"2D point",         // vtPoint2D
    L"3D point",         // vtPoint3D
    L"3D vector",        // vtVector3D
    L"Enum",             // vtEnum
    L"Integer",          // vtInteger
    L"Real",             // vtReal
    L"Short",            // vtShort
    L"Single character", // vtChar
    L"String",           // vtString
    L"Switch",           // vtSwitch
    nullptr,
};

const LPCTSTR storageNames[] = {
    L"Drawing",                     // scDrawing
    L"Drawing (viewport specific)", // scViewport
    L"Not Saved",                   // scNotSaved
    L"Registry",                    // scRegistry
    nullptr,
};

// Only the count is checked, not the order: vtSwitch is 9, so ten words and the null make 11.
static_assert(sizeof(typeNames) / sizeof(typeNames[0]) == vtSwitch + 2);
static_assert(sizeof(storageNames) / sizeof(storageNames[0]) == scRegistry + 2);

// Index 0 stands for 2D point and Drawing, the same as for a word no table holds.
CSysRcd::CSysRcd() : readOnly(false), typeIndex(0), storageIndex(0), hasPendingValue(false) {}

CSysRcd::~CSysRcd() {}

void DeleteRecords(CObList& records) {
    POSITION position = records.GetHeadPosition();
    while (position != nullptr) {
        // GetNext moves position on before the delete; until RemoveAll the list holds dangling
        // pointers.
        delete records.GetNext(position);
    }
    records.RemoveAll();
}

int PointCoordinates(int typeIndex) {
    switch (typeIndex) {
    case vtPoint2D:
        return 2;
    case vtPoint3D:
    case vtVector3D:
        return 3;
    default:
        return 0;
    }
}
