// The host's runtime: the system registry, its services, the module entry-point protocol.
#pragma once

#include "win/types.h"

#include <cstdint>

// Entry-point messages and results.
#define IXRX_INIT_APP_MSG 1
#define IXRX_UNLOAD_APP_MSG 2
#define IXRX_RET_OK 0
#define IXRX_RET_ERROR 3

// What a module exports, by these plain names.
using IxRxEntryPointFn = std::uint32_t (*)(std::uint32_t message, void* appId);
using IxRxGetApiVersionFn = std::uint32_t (*)(std::uint32_t value);
#define IXRX_ENTRY_POINT_NAME "ixrxEntryPoint"
#define IXRX_API_VERSION_NAME "ixrxGetApiVersion"

class IxRxClass {
public:
    virtual ~IxRxClass() = default;
    virtual const wchar_t* name() const = 0;
    virtual bool isDerivedFrom(const IxRxClass* other) const = 0;
};

class IxRxObject {
public:
    virtual ~IxRxObject() = default;
    virtual IxRxClass* classOf() const = 0;
};

class IxRxDictionary : public IxRxObject {
public:
    // The service registered under `key`, or null.
    virtual IxRxObject* lookup(const wchar_t* key) const = 0;
};

// Registered under "DynamicLinker".
class IxRxDynamicLinker : public IxRxObject {
public:
    static IxRxClass* desc();
    // Lets the module be unloaded with UNLOAD.
    virtual bool unlockModule(void* appId) = 0;
    virtual bool registerMultiDocAware(void* appId) = 0;
};

using IxRxFunctionPtr = void (*)();
class IxEdCommand;

// Registered under "ZORN_REGISTERED_COMMANDS".
class IxEdCommandStack : public IxRxObject {
public:
    static IxRxClass* desc();
    // The host runs `handler` when the user enters the global or the local name (any case).
    virtual int registerCommand(const wchar_t* groupName, const wchar_t* globalName,
                                const wchar_t* localName, std::int32_t flags,
                                IxRxFunctionPtr handler, void* uiContext = nullptr,
                                int functionCode = -1, HINSTANCE resourceInstance = nullptr,
                                IxEdCommand** command = nullptr) = 0;
    virtual int removeCommandGroup(const wchar_t* groupName) = 0;
};

extern "C" IxRxDictionary* ixrxSysRegistry();

// The host's main window, the parent of module dialogs.
extern "C" HWND kysw_zornMainWnd();
