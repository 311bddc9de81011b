// The browser's help topic in the host's help file.
#pragma once

// Opens the topic; false when the help file is not on the support path or the topic could
// not be shown.
bool ShowHelp();
