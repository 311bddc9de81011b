/*
 * Finds the handler entry for a message by searching a class's map, then those of its bases, so
 * the most derived match wins. CCmdTarget's own map is empty and has no base, which ends the walk.
 */
#include "afx/msgmap.h"

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const {
    return GetThisMessageMap();
}

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    // WM_NULL ends a table, so no entry can handle that message itself.
    static const AFX_MSGMAP_ENTRY entries[] = {{WM_NULL, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {nullptr, entries};
    return &map;
}

namespace {

bool Matches(const AFX_MSGMAP_ENTRY& entry, UINT message, WPARAM wParam) {
    if (entry.message != message) {
        return false;
    }
    if (message != WM_COMMAND) {
        return true;
    }
    // Both halves must match: wParam 0x00010064 needs code 1 and id 100.
    return entry.code == HIWORD(wParam) && entry.id == LOWORD(wParam);
}

} // namespace

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT message, WPARAM wParam) const {
    for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr;
         map = map->baseMap ? map->baseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* entry = map->entries; entry->message != WM_NULL; ++entry) {
            if (Matches(*entry, message, wParam)) {
                return entry;
            }
        }
    }
    return nullptr;
}
