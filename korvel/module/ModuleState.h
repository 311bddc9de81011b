// What the module keeps for its whole time in the host's process.
#pragma once

#include "stdafx.h"

// The loaded resource library; set at load, freed at unload.
extern HINSTANCE resourceLibrary;
