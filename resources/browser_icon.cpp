#include "resource_tables.h"

namespace ixtresko {

// Cyan.
const platform::res::IconTemplate kBrowserIcon = {L"[K]", 6};

} // namespace ixtresko
