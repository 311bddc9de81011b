#include "ModuleEntry.h"

#include "dialog/Korvel.h"
#include "ixrx_version.h"
#include "win/fileapi.h"

#include "IxTreskoRes/resource_ids.h"

#include <string>

HINSTANCE resourceLibrary = nullptr;

namespace {

const wchar_t* const commandGroup = L"Vexa:Korvel";

std::uint32_t apiHandshakeState = 0;

// Stored apart from the code, as the host release lays it out; it never holds the marker
// in a released module.
volatile const std::uint32_t storedMarker = 0;

// The service under `key` if it is of class `wanted`.
IxRxObject* LookupService(const wchar_t* key, const IxRxClass* wanted) {
    IxRxObject* service = ixrxSysRegistry()->lookup(key);
    if (service == nullptr || !service->classOf()->isDerivedFrom(wanted)) {
        return nullptr;
    }
    return service;
}

IxRxDynamicLinker* GetDynamicLinker() {
    return static_cast<IxRxDynamicLinker*>(
        LookupService(L"DynamicLinker", IxRxDynamicLinker::desc()));
}

IxEdCommandStack* GetCommandStack() {
    return static_cast<IxEdCommandStack*>(
        LookupService(L"ZORN_REGISTERED_COMMANDS", IxEdCommandStack::desc()));
}

} // namespace

ResourceScope::ResourceScope()
    : resourceHandle(resourceLibrary),
      previousHandle(AfxGetModuleState()->m_hCurrentResourceHandle) {
    AfxGetModuleState()->m_hCurrentResourceHandle = resourceHandle;
}

ResourceScope::~ResourceScope() {
    AfxGetModuleState()->m_hCurrentResourceHandle = previousHandle;
}

CString LoadResString(UINT id) {
    CString text;
    ResourceScope scope;
    text.LoadString(id);
    return text;
}

namespace {

// The resource library beside this module, by its full path: under its bare name the system
// would also take one from the current folder or along PATH.
std::wstring ResourceLibraryPath() {
    HMODULE self = nullptr;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCWSTR>(&ResourceLibraryPath), &self)) {
        return std::wstring();
    }
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(self, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0) {
            return std::wstring();
        }
        if (n + 1 < path.size()) { // a cut name fills the buffer
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring()
                                       : path.substr(0, slash + 1) + L"IxTreskoRes.dll";
}

} // namespace

std::uint32_t OnLoadMessage(void* appId) {
    const std::wstring resourcePath = ResourceLibraryPath();
    resourceLibrary = resourcePath.empty() ? nullptr : LoadLibraryW(resourcePath.c_str());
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

std::uint32_t GetApiVersion(std::uint32_t value) {
    std::uint32_t result;
    if (apiHandshakeState != 0) {
        apiHandshakeState ^= value;
        result = apiHandshakeState;
    } else {
        apiHandshakeState = value;
        if (storedMarker != kIxHandshakeMarker) {
            for (unsigned i = 0; i < sizeof kIxHandshakeTable / sizeof kIxHandshakeTable[0]; ++i) {
                apiHandshakeState ^= static_cast<std::uint32_t>(kIxHandshakeTable[i])
                                     << IxHandshakeShift(i);
            }
            apiHandshakeState ^= IxHandshakeExtraValue();
        }
        apiHandshakeState ^= kIxApiVersion;
        result = kIxApiVersion;
    }
    if (value == 0) {
        apiHandshakeState = 0;
    }
    return result;
}

void OnKorvelCommand() {
    // The dialog, its icon, its menu and every text come from the resource library.
    ResourceScope scope;
    CKorvel dialog(CWnd::FromHandle(kysw_zornMainWnd()));
    TCHAR found[260] = {};
    if (ixedFindFile(dialog.cataloguePath, found, 260) == IX_RTNORM) {
        dialog.cataloguePath = found;
        dialog.DoModal();
    } else {
        ixutPrintf(LoadResString(IDS_CATALOGUE_NOT_FOUND), dialog.cataloguePath);
    }
}
