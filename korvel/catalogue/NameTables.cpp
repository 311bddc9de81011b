/*
 * Defines the words for the type and storage indexes; a word's position is its enum value, so both
 * must change together.
 */
#include "NameTables.h"

#include "StorageClass.h"
#include "VariableType.h"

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

// vtSwitch is 9, so the table needs 11 entries: ten words and the null. Two swapped words would
// still pass.
static_assert(sizeof(typeNames) / sizeof(typeNames[0]) == vtSwitch + 2);
static_assert(sizeof(storageNames) / sizeof(storageNames[0]) == scRegistry + 2);
