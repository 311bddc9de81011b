// The run of the host from start to QUIT.
#pragma once

namespace zorn {

void RequestQuit();
bool QuitRequested();

// The end of the run (QUIT or the end of input): every module gets the unload message, the
// profile is written, and unsaved changes of the drawing are mentioned. Runs once.
void EndSession();

} // namespace zorn
