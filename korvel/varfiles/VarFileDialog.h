// The file dialogs of the browser's Load and Save buttons.
#pragma once

#include "stdafx.h"

// Lets the user choose a save file to open (Load) or a name to save under (Save), starting
// in the drawing's folder. The full path chosen, or an empty text when the user cancels.
CString ChooseVarFile(bool openFile);
