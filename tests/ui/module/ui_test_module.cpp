// The test module: the command UITEST runs the test dialog.
#include "afx/module_state.h"
#include "ixrx.h"
#include "ixrx_version.h"
#include "ixut.h"
#include "ui_test_dialog.h"
#include "win/library.h"

namespace {

HINSTANCE resources = nullptr;

// Finds the host's command stack by its registry name. The class is checked before the
// static_cast, because the registry hands back a plain IxRxObject. The result is null when the
// entry is absent or of another class, so callers test it.
IxEdCommandStack* Commands() {
    IxRxObject* found = ixrxSysRegistry()->lookup(L"ZORN_REGISTERED_COMMANDS");
    if (found == nullptr || !found->classOf()->isDerivedFrom(IxEdCommandStack::desc())) {
        return nullptr;
    }
    return static_cast<IxEdCommandStack*>(found);
}

void OnUiTestCommand() {
    const HINSTANCE previous = AfxGetResourceHandle();
    // Set before the dialog is constructed and put back after DoModal returns, so that the command
    // leaves the resource handle as it found it.
    AfxSetResourceHandle(resources);
    CUiTestDialog dialog(CWnd::FromHandle(kysw_zornMainWnd()));
    const INT_PTR result = dialog.DoModal();
    ixutPrintf(L"result %d", static_cast<int>(result));
    AfxSetResourceHandle(previous);
}

} // namespace

extern "C" KORVEL_EXPORT std::uint32_t ixrxEntryPoint(std::uint32_t message, void*) {
    if (message == IXRX_INIT_APP_MSG) {
        resources = LoadLibraryW(L"UiTestRes.dll");
        IxEdCommandStack* commands = Commands();
        if (resources == nullptr || commands == nullptr) {
            return IXRX_RET_ERROR;
        }
        commands->registerCommand(L"Vexa:UiTest", L"UITEST", L"UITEST", 0, &OnUiTestCommand);
    } else if (message == IXRX_UNLOAD_APP_MSG) {
        if (IxEdCommandStack* commands = Commands()) {
            // The command goes before the library is freed, as OnUiTestCommand uses that handle.
            commands->removeCommandGroup(L"Vexa:UiTest");
        }
        if (resources != nullptr) {
            FreeLibrary(resources);
        }
    }
    return IXRX_RET_OK;
}

// The host's handshake, answered as a module of this host release does.
extern "C" KORVEL_EXPORT std::uint32_t ixrxGetApiVersion(std::uint32_t value) {
    // Zero means that no handshake is under way. The first call then returns kIxApiVersion and
    // seeds the state from its value; later calls XOR their value in and return the new state.
    // With state 0x10, a value of 3 gives 0x13.
    static std::uint32_t state = 0;
    std::uint32_t result = kIxApiVersion;
    if (state != 0) {
        state ^= value;
        result = state;
    } else {
        state = IxHandshakeFirstState(value);
    }
    // Zero ends the sequence: XOR with 0 returns the state unchanged once more, and the next call
    // starts afresh.
    if (value == 0) {
        state = 0;
    }
    return result;
}
