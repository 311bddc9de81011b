/*
 * Keeps a clipboard inside the process: one static object maps each format to a memory handle that
 * it owns and frees. A writer opens it, empties it, sets data and closes it again. Reading data
 * also needs it open, while asking whether a format is present does not.
 */
#include "win/clipboard.h"

#include "win/window.h"

#include <map>

namespace {

struct Clipboard {
    bool open = false;
    HWND opener = nullptr;
    HWND owner = nullptr;
    std::map<UINT, HANDLE> data;

    void FreeData() {
        for (const auto& entry : data) {
            GlobalFree(entry.second);
        }
        data.clear();
    }
    // What the clipboard holds goes with the process.
    ~Clipboard() { FreeData(); }
};

Clipboard& TheClipboard() {
    static Clipboard clipboard;
    return clipboard;
}

} // namespace

BOOL OpenClipboard(HWND owner) {
    Clipboard& clipboard = TheClipboard();
    // The same opener may open again. No count is kept, so one close ends it however often it was
    // opened.
    if (clipboard.open && clipboard.opener != owner) {
        return FALSE;
    }
    clipboard.open = true;
    clipboard.opener = owner;
    return TRUE;
}

BOOL CloseClipboard() {
    Clipboard& clipboard = TheClipboard();
    if (!clipboard.open) {
        return FALSE;
    }
    clipboard.open = false;
    clipboard.opener = nullptr;
    return TRUE;
}

BOOL EmptyClipboard() {
    Clipboard& clipboard = TheClipboard();
    if (!clipboard.open) {
        return FALSE;
    }
    clipboard.FreeData();
    clipboard.owner = clipboard.opener;
    return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE memory) {
    Clipboard& clipboard = TheClipboard();
    if (!clipboard.open || memory == nullptr) {
        return nullptr;
    }
    // A new format gets a null slot here, so just a replaced handle is freed. Setting the same
    // handle again must not free it, or the slot would name freed memory.
    HANDLE& slot = clipboard.data[format];
    if (slot != nullptr && slot != memory) {
        GlobalFree(slot);
    }
    slot = memory;
    return memory;
}

HANDLE GetClipboardData(UINT format) {
    Clipboard& clipboard = TheClipboard();
    if (!clipboard.open) {
        return nullptr;
    }
    const auto found = clipboard.data.find(format);
    // The handle still belongs to the clipboard: the caller must not free it, and it dies when the
    // data is emptied or replaced.
    return found == clipboard.data.end() ? nullptr : found->second;
}

BOOL IsClipboardFormatAvailable(UINT format) {
    return TheClipboard().data.count(format) != 0 ? TRUE : FALSE;
}
