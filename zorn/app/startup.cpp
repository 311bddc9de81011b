#include "startup.h"

#include "zorn/code_page.h"
#include "zorn/drawing.h"
#include "zorn/host_text.h"
#include "zorn/host_text_ids.h"
#include "zorn/modules.h"
#include "zorn/profile.h"
#include "zorn/session.h"
#include "zorn/support_path.h"
#include "zorn/unit_settings.h"

#include "ixed.h"

namespace zorn::app {
namespace {

// The modules that the host loads when it is not told which.
const std::vector<std::wstring> kStartupModules = {L"korvel"};

} // namespace

bool StartHost(const Options& options, std::wstring& error) {
    if (options.codePage && !UseCodePage(*options.codePage)) {
        error = FormatHostText(text::kCodePageUnavailable, *options.codePage);
        return false;
    }
    // The number formatting reads the drawing's unit settings through the host's own API.
    units::SetVariableAccess({&ixedGetVar, &zorn_free});
    SetSupportPath(options.supportPath);
    UseProfile(options.profile ? *options.profile : DefaultProfilePath());
    StartDrawing(options.drawing);
    for (const std::wstring& module : options.modules.empty() ? kStartupModules : options.modules) {
        LoadModule(module);
    }
    return true;
}

void StopHost() {
    EndSession();
}

} // namespace zorn::app
