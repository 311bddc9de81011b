// A control that includes a header of the dialogs above it: the layer check must refuse it.
#pragma once

#include "core/below.h"
#include "dialogs/dialog_part.h"
