/*
 * Provides the Global memory calls on malloc, with the address of a Block header as the handle.
 * Blocks do not move, so GlobalLock only counts and gives the address of the bytes behind the
 * header.
 */
#include "win/clipboard.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// A handle is the block's header; its bytes follow it.
struct Block {
    SIZE_T size;
    unsigned locks;
    alignas(std::max_align_t) unsigned char bytes[1];
};

Block* BlockOf(HGLOBAL memory) {
    return static_cast<Block*>(memory);
}

} // namespace

HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes) {
    // A request for 0 bytes still gets one, because the initializer below writes bytes[0]; size
    // keeps the 0.
    void* raw = std::malloc(offsetof(Block, bytes) + (bytes == 0 ? 1 : bytes));
    if (raw == nullptr) {
        return nullptr;
    }
    Block* block = new (raw) Block{bytes, 0, {0}};
    if ((flags & GMEM_ZEROINIT) != 0) {
        std::memset(block->bytes, 0, bytes);
    }
    return block;
}

LPVOID GlobalLock(HGLOBAL memory) {
    if (memory == nullptr) {
        return nullptr;
    }
    ++BlockOf(memory)->locks;
    return BlockOf(memory)->bytes;
}

BOOL GlobalUnlock(HGLOBAL memory) {
    if (memory == nullptr || BlockOf(memory)->locks == 0) {
        return FALSE;
    }
    // TRUE means the block is still locked, so the last unlock returns FALSE, as does one without
    // a lock.
    return --BlockOf(memory)->locks != 0 ? TRUE : FALSE;
}

SIZE_T GlobalSize(HGLOBAL memory) {
    return memory == nullptr ? 0 : BlockOf(memory)->size;
}

HGLOBAL GlobalFree(HGLOBAL memory) {
    std::free(memory);
    return nullptr;
}
