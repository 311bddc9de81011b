// Which platform a conformance test runs on, for the few places where the real one is known
// to behave unlike Windows itself.
#pragma once

namespace conformance {

// Wine's implementation of the Windows API (never true on the stand-in).
bool RunningUnderWine();

} // namespace conformance
