// A parent window that keeps the notification codes its child under test sends it in
// WM_COMMAND, in the order they came.
#pragma once

#include "win/types.h"

#include <vector>

namespace conformance {

// The control id the child under test is made with.
constexpr int kChildId = 100;

// The class of the parent, registered on first use; null if it could not be.
const wchar_t* NotifyingParentClass();
std::vector<int>& Notifications();

} // namespace conformance
