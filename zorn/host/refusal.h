// Why the host refused a value, in words.
#pragma once

#include <string>

namespace zorn {

// Prints the reason that ERRNO holds after a refused set of `name`.
void ReportRefusal(const std::wstring& name);

} // namespace zorn
