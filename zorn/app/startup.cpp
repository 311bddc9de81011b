#include "startup.h"

#include "zorn/drawing.h"
#include "zorn/modules.h"
#include "zorn/profile.h"
#include "zorn/session.h"
#include "zorn/support_path.h"

namespace zorn::app {
namespace {

// The modules that the host loads when it is not told which.
const std::vector<std::wstring> kStartupModules = {L"korvel"};

} // namespace

void StartHost(const Options& options) {
    SetSupportPath(options.supportPath);
    UseProfile(options.profile ? *options.profile : DefaultProfilePath());
    StartDrawing(options.drawing);
    for (const std::wstring& module : options.modules.empty() ? kStartupModules : options.modules) {
        LoadModule(module);
    }
}

void StopHost() {
    EndSession();
}

} // namespace zorn::app
