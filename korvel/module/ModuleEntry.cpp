#include "ModuleEntry.h"

#include "HostServices.h"
#include "KorvelCommand.h"
#include "LoadResString.h"
#include "ModuleState.h"

#include "IxTreskoRes/resource_ids.h"

HINSTANCE resourceLibrary = nullptr;

namespace {
const wchar_t* const commandGroup = L"Vexa:Korvel";
}

std::uint32_t OnLoadMessage(void* appId) {
    resourceLibrary = LoadLibraryW(L"IxTreskoRes.dll");
    if (resourceLibrary == nullptr) {
        return IXRX_RET_ERROR;
    }
    // The host always offers both services; without them there is nothing to register with.
    if (IxRxDynamicLinker* linker = GetDynamicLinker()) {
        linker->unlockModule(appId);
    }
    if (IxRxDynamicLinker* linker = GetDynamicLinker()) {
        linker->registerMultiDocAware(appId);
    }
    IxEdCommandStack* commands = GetCommandStack();
    const CString localName = LoadResString(IDS_COMMAND_LOCAL_NAME);
    if (commands != nullptr) {
        commands->registerCommand(commandGroup, L"KORVEL", localName, 0, OnKorvelCommand, nullptr,
                                  -1, nullptr, nullptr);
    }
    return IXRX_RET_OK;
}

std::uint32_t OnUnloadMessage() {
    if (IxEdCommandStack* commands = GetCommandStack()) {
        commands->removeCommandGroup(commandGroup);
    }
    if (resourceLibrary != nullptr) {
        FreeLibrary(resourceLibrary);
        resourceLibrary = nullptr;
    }
    return IXRX_RET_OK;
}
