// What zorn --help and a wrong command line print.
#pragma once

#include <cstdio>

namespace zorn::app {

// The usage line.
void PrintUsage(std::FILE* stream);
// The usage line and every option explained, a line each, with the defaults of this run.
void PrintHelp(std::FILE* stream);

} // namespace zorn::app
