/*
 * Tracks running modules as a stack of application ids: the newest entry is the current module,
 * while a search of the whole stack also finds outer ones.
 */
#include "module_context.h"

#include <algorithm>
#include <vector>

namespace zorn {
namespace {

std::vector<void*>& Running() {
    static std::vector<void*> running;
    return running;
}

} // namespace

void* CurrentModule() {
    return Running().empty() ? nullptr : Running().back();
}

bool IsModuleRunning(const void* appId) {
    return std::find(Running().begin(), Running().end(), appId) != Running().end();
}

ModuleContext::ModuleContext(void* appId) {
    Running().push_back(appId);
}

// Pops whatever is last, so contexts must end in reverse order of construction, as scoped locals
// do.
ModuleContext::~ModuleContext() {
    Running().pop_back();
}

} // namespace zorn
