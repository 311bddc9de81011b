// The host's services, looked up in its registry by key and checked by class.
#pragma once

#include "stdafx.h"

IxRxDynamicLinker* GetDynamicLinker();
IxEdCommandStack* GetCommandStack();
