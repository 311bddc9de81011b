// The host's version handshake.
#pragma once

#include "stdafx.h"

std::uint32_t GetApiVersion(std::uint32_t value);
