// The text variables that the host clears with a full stop: in a script, and on restore,
// an empty value of theirs is written or set as ".".
#pragma once

#include "stdafx.h"

// PROJECTNAME, UCSBASE and PUCSBASE, in any case.
bool IsClearedByFullStop(const CString& name);
