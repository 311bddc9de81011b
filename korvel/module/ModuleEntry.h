// The module's answers to the host's load and unload messages.
#pragma once

#include "stdafx.h"

std::uint32_t OnLoadMessage(void* appId);
std::uint32_t OnUnloadMessage();
