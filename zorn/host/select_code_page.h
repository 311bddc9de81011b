// Making a code page the process's active (ANSI) one.
#pragma once

namespace zorn {

// False, leaving the active one, when `codePage` cannot be made active: on Linux one without
// a converter; on Windows any but the system's own, which is a setting of the system.
bool SelectCodePage(unsigned codePage);

} // namespace zorn
