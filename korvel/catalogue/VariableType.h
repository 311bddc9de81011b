// The kinds of value a catalogue entry names: indexes into typeNames.
#pragma once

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
