// The module's common includes: the platform's class library and the host's interface.
#pragma once

#include "afx/cstring.h"
#include "afx/module_state.h"
#include "afx/object.h"
#include "win/format.h"
#include "win/library.h"
#include "win/resource.h"
#include "win/runtime.h"
#include "win/styles.h"
#include "win/types.h"

#include "ixcore.h"
#include "ixdb.h"
#include "ixed.h"
#include "ixrx.h"
#include "ixut.h"
