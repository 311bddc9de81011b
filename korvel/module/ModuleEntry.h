// The module's frame: the host's load and unload messages, the version handshake, the
// command KORVEL, and the resource library that holds every text, the dialog, icon and menu.
#pragma once

#include "stdafx.h"

// The loaded resource library; set at load, freed at unload.
extern HINSTANCE resourceLibrary;

// Makes the resource library the framework's source of resources while it lives.
class ResourceScope {
public:
    ResourceScope();
    ~ResourceScope();
    ResourceScope(const ResourceScope&) = delete;
    ResourceScope& operator=(const ResourceScope&) = delete;

private:
    HINSTANCE resourceHandle;
    HINSTANCE previousHandle;
};

// A string-table text of the resource library; empty when the library lacks it.
CString LoadResString(UINT id);

// The answers to the host's load and unload messages.
std::uint32_t OnLoadMessage(void* appId);
std::uint32_t OnUnloadMessage();
// The host's version handshake.
std::uint32_t GetApiVersion(std::uint32_t value);
// The handler of the command KORVEL.
void OnKorvelCommand();
