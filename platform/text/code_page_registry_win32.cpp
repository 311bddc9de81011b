#include "code_page_registry.h"

#include "system_charset.h"

#include <map>
#include <memory>
#include <mutex>

namespace platform {

const Charset* FindCharset(UINT codePage) {
    static std::mutex guard;
    static std::map<UINT, std::unique_ptr<const SystemCharset>> made;
    if (codePage == CP_ACP) {
        codePage = ActiveCodePage();
    }
    const std::lock_guard<std::mutex> lock(guard);
    auto found = made.find(codePage);
    if (found == made.end()) {
        found = made.emplace(codePage, SystemCharset::Make(codePage)).first;
    }
    return found->second.get();
}

// The system's ANSI code page; the host does not choose it on Windows.
UINT ActiveCodePage() {
    return GetACP();
}

} // namespace platform
