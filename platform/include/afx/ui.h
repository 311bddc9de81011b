// Everything of the class library's window classes, for a module's common header.
#pragma once

#include "afx/controls.h"
#include "afx/ddx.h"
#include "afx/dialog.h"
#include "afx/filedialog.h"
#include "afx/geometry.h"
#include "afx/menu.h"
#include "afx/msgmap.h"
#include "afx/wnd.h"
#include "win/commdlg.h"
#include "win/controls.h"
#include "win/dialogs.h"
#include "win/menus.h"
#include "win/messages.h"
#include "win/window.h"
