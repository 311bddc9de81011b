#include "zorn/session.h"

#include "zorn/drawing.h"
#include "zorn/modules.h"
#include "zorn/profile.h"

namespace zorn {
namespace {

bool quitRequested = false;
bool ended = false;

} // namespace

void RequestQuit() {
    quitRequested = true;
}

bool QuitRequested() {
    return quitRequested;
}

void EndSession() {
    if (ended) {
        return;
    }
    ended = true;
    quitRequested = true;
    UnloadAllModules();
    // After the modules, which may store dialog data as they go.
    SaveProfile(true);
    ReportUnsavedChanges();
}

} // namespace zorn
