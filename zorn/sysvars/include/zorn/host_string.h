// Text that the host hands out in result buffers, and gives back to the host to free.
#pragma once

namespace zorn {

// A copy of `text` (null gives an empty text) in host memory, or null when memory runs out.
wchar_t* AllocHostString(const wchar_t* text);
// Frees memory from AllocHostString; null is ignored. zorn_free is this.
void FreeHostString(void* memory);

} // namespace zorn
