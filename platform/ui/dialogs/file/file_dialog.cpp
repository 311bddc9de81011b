/*
 * Runs the modal Open and Save As dialogs and writes the chosen path back to the caller's
 * OPENFILENAMEW. RunFileDialog builds a template in memory and passes a Session on its stack to
 * FileDialogProc, which keeps the pointer in GWLP_USERDATA and routes the commands. Changes of
 * folder, type or pattern end in Refill, which reloads the listing; OK leads to Accept, where
 * ResolveFileName judges the name and StoreChoice fills the caller's buffers before EndDialog. The
 * error code lives outside the session, so that CommDlgExtendedError can read it after the dialog
 * has gone.
 */
#include "dialogs/file/file_choice.h"
#include "dialogs/file/file_filter.h"
#include "dialogs/file/folder_listing.h"
#include "platform/utf8.h"
#include "win/commdlg.h"
#include "win/controls.h"
#include "win/dialogs.h"
#include "win/format.h"
#include "win/window.h"

#include <filesystem>
#include <unistd.h>

namespace {

using platform::ui::FileChoice;
using platform::ui::FolderEntry;

// Reset at the start of each run and shared by the open and save dialogs, so it describes the
// latest one.
DWORD lastError = 0;

// One run of a file dialog.
struct Session {
    OPENFILENAMEW* ofn = nullptr;
    bool open = true;
    std::vector<platform::ui::FileFilter> filters;
    // While this is not empty it takes precedence over the selected file type.
    std::wstring patternOverride; // a pattern typed as the name
    std::filesystem::path folder;
    // Entry k belongs to row k of the list box; SelectedEntry depends on that match.
    std::vector<FolderEntry> entries;
};

constexpr WORD kStatic = 0xFFFF;
constexpr DWORD kTab = WS_VISIBLE | WS_TABSTOP;

using Item = platform::res::DialogItem;

// Cells to dialog units for the layout below.
constexpr short X(int column) {
    // Whole cells survive the trip back: column 15 is 60 units, which DialogUnitsToCells turns
    // into 15 again.
    return static_cast<short>(column * 4);
}
constexpr short Y(int row) {
    return static_cast<short>(row * 8);
}

// The labels' column holds the longest label, "Files of type:", on one line.
constexpr int kFieldColumn = 15;
constexpr int kFieldWidth = 60 - kFieldColumn;

std::vector<Item> LayoutItems(bool open, bool readOnlyBox) {
    // Tab follows the order of the items, so the name comes first, then the listing, the types and
    // the buttons.
    std::vector<Item> items = {
        {L"Edit", L"", IDC_FILE_NAME, X(kFieldColumn), Y(14), X(kFieldWidth), Y(1),
         kTab | ES_AUTOHSCROLL, 0},
        {L"ListBox", L"", IDC_FILE_LIST, X(0), Y(1), X(60), Y(13),
         kTab | WS_BORDER | WS_VSCROLL | LBS_NOTIFY, 0},
        {L"ListBox", L"", IDC_FILE_TYPES, X(kFieldColumn), Y(15), X(kFieldWidth), Y(3),
         kTab | WS_VSCROLL | LBS_NOTIFY, 0},
        {L"Static", L"Folder:", kStatic, X(0), Y(0), X(8), Y(1), WS_VISIBLE, 0},
        {L"Static", L"", IDC_FILE_FOLDER, X(8), Y(0), X(52), Y(1), WS_VISIBLE | SS_NOPREFIX, 0},
        {L"Static", L"File name:", kStatic, X(0), Y(14), X(kFieldColumn - 1), Y(1), WS_VISIBLE, 0},
        {L"Static", L"Files of type:", kStatic, X(0), Y(15), X(kFieldColumn - 1), Y(1), WS_VISIBLE,
         0},
        {L"Button", open ? L"Open" : L"Save", IDOK, X(36), Y(18), X(11), Y(1),
         kTab | BS_DEFPUSHBUTTON, 0},
        {L"Button", L"Cancel", IDCANCEL, X(48), Y(18), X(11), Y(1), kTab | BS_PUSHBUTTON, 0},
    };
    if (readOnlyBox) {
        // Placed before the last two items, so Tab reaches the box ahead of Open and Cancel.
        items.insert(items.end() - 2, Item{L"Button", L"Open as &read-only", IDC_FILE_READONLY,
                                           X(0), Y(18), X(24), Y(1), kTab | BS_AUTOCHECKBOX, 0});
    }
    return items;
}

// A typed pattern wins over the selected type; with no type selected, or no filters given, the
// pattern is a plain star.
std::wstring CurrentPatterns(const Session& session, HWND dialog) {
    if (!session.patternOverride.empty()) {
        return session.patternOverride;
    }
    const LRESULT at = SendDlgItemMessageW(dialog, IDC_FILE_TYPES, LB_GETCURSEL, 0, 0);
    if (at >= 0 && at < static_cast<LRESULT>(session.filters.size())) {
        return session.filters[static_cast<std::size_t>(at)].patterns;
    }
    return L"*";
}

// The entries and the rows are replaced together and in the same order. The list box has no
// LBS_SORT; sorting it would make a selected row point at the wrong entry.
void Refill(Session& session, HWND dialog) {
    session.entries = platform::ui::ListFolder(session.folder, CurrentPatterns(session, dialog));
    const HWND list = GetDlgItem(dialog, IDC_FILE_LIST);
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    for (const FolderEntry& entry : session.entries) {
        SendMessageW(list, LB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(platform::ui::ShownName(entry).c_str()));
    }
    SetDlgItemTextW(dialog, IDC_FILE_FOLDER, platform::Utf8ToWide(session.folder.string()).c_str());
}

// An initial folder that is missing or is no directory is ignored in favour of the working
// directory.
std::filesystem::path StartFolder(const OPENFILENAMEW& ofn) {
    std::error_code error;
    if (ofn.lpstrInitialDir != nullptr && ofn.lpstrInitialDir[0] != L'\0') {
        const std::filesystem::path initial(platform::WideToUtf8(ofn.lpstrInitialDir));
        if (std::filesystem::is_directory(initial, error)) {
            return std::filesystem::absolute(initial, error).lexically_normal();
        }
    }
    return std::filesystem::current_path(error);
}

void Init(Session& session, HWND dialog) {
    session.folder = StartFolder(*session.ofn);
    const HWND types = GetDlgItem(dialog, IDC_FILE_TYPES);
    for (const auto& filter : session.filters) {
        SendMessageW(types, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(filter.description.c_str()));
    }
    // nFilterIndex counts from 1 and 0 is taken as 1, so 2 selects row 1.
    const DWORD index = session.ofn->nFilterIndex == 0 ? 1 : session.ofn->nFilterIndex;
    SendMessageW(types, LB_SETCURSEL, index - 1, 0);
    std::wstring initialName;
    if (session.ofn->lpstrFile != nullptr && session.ofn->nMaxFile > 0) {
        // wcsnlen stops at nMaxFile, so a buffer without a terminator is not read past its end.
        initialName.assign(session.ofn->lpstrFile,
                           wcsnlen(session.ofn->lpstrFile, session.ofn->nMaxFile));
    }
    if (platform::ui::HasWildcard(initialName)) {
        session.patternOverride = initialName; // a pattern as the name filters the listing
    }
    SetDlgItemTextW(dialog, IDC_FILE_NAME, initialName.c_str());
    // Refill comes last because it reads the type selection and the pattern set above.
    Refill(session, dialog);
}

// The pointer is into session.entries and is invalid once Refill has replaced them. No selection
// gives LB_ERR, which is negative, and so null.
const FolderEntry* SelectedEntry(const Session& session, HWND dialog) {
    const LRESULT at = SendDlgItemMessageW(dialog, IDC_FILE_LIST, LB_GETCURSEL, 0, 0);
    if (at >= 0 && at < static_cast<LRESULT>(session.entries.size())) {
        return &session.entries[static_cast<std::size_t>(at)];
    }
    return nullptr;
}

// A file selected in the listing becomes the name; a folder leaves the name typed alone.
void ListingChanged(const Session& session, HWND dialog) {
    if (const FolderEntry* entry = SelectedEntry(session, dialog); entry && !entry->folder) {
        SetDlgItemTextW(dialog, IDC_FILE_NAME, entry->name.c_str());
    }
}

void EnterFolder(Session& session, HWND dialog, const std::filesystem::path& folder) {
    session.folder = folder;
    // Clearing the typed pattern before Refill puts the selected type back in force for the new
    // folder.
    session.patternOverride.clear();
    Refill(session, dialog);
}

bool StoreChoice(Session& session, HWND dialog, const std::filesystem::path& path) {
    OPENFILENAMEW& ofn = *session.ofn;
    const std::wstring full = platform::Utf8ToWide(path.string());
    // The 1 is the terminator: a path of 259 characters needs an nMaxFile of 260. On failure none
    // of the caller's fields has been touched.
    if (ofn.lpstrFile == nullptr || full.size() + 1 > ofn.nMaxFile) {
        lastError = FNERR_BUFFERTOOSMALL;
        return false;
    }
    platform::CopyToBuffer(full, ofn.lpstrFile, ofn.nMaxFile);
    const std::wstring name = platform::Utf8ToWide(path.filename().string());
    // For /home/a.txt the name starts at 11 - 5 = 6 and the extension at 6 + 1 + 1 = 8, just after
    // the dot.
    ofn.nFileOffset = static_cast<WORD>(full.size() - name.size());
    const std::size_t dot = name.rfind(L'.');
    ofn.nFileExtension =
        dot == std::wstring::npos ? 0 : static_cast<WORD>(ofn.nFileOffset + dot + 1);
    if (ofn.lpstrFileTitle != nullptr && ofn.nMaxFileTitle > 0) {
        platform::CopyToBuffer(name, ofn.lpstrFileTitle, ofn.nMaxFileTitle);
    }
    const bool readOnly =
        SendDlgItemMessageW(dialog, IDC_FILE_READONLY, BM_GETCHECK, 0, 0) == BST_CHECKED;
    ofn.Flags =
        readOnly ? (ofn.Flags | OFN_READONLY) : (ofn.Flags & ~static_cast<DWORD>(OFN_READONLY));
    if ((ofn.Flags & OFN_NOCHANGEDIR) == 0) {
        std::error_code error;
        // Changes the working directory of the whole process; a failure is ignored and the choice
        // stands.
        std::filesystem::current_path(path.parent_path(), error);
    }
    return true;
}

// Nothing, Refuse and a declined replacement leave the dialog open; a folder or a pattern changes
// the listing. What remains is a chosen path, stored before the dialog ends.
void Accept(Session& session, HWND dialog) {
    wchar_t typed[1024];
    GetDlgItemTextW(dialog, IDC_FILE_NAME, typed, 1024);
    const platform::ui::FileChoiceRules rules{session.open, session.ofn->Flags,
                                              session.ofn->lpstrDefExt ? session.ofn->lpstrDefExt
                                                                       : L""};
    const FileChoice choice = platform::ui::ResolveFileName(session.folder, typed, rules);
    switch (choice.kind) {
    case FileChoice::Kind::Nothing:
        return;
    case FileChoice::Kind::OpenFolder:
        SetDlgItemTextW(dialog, IDC_FILE_NAME, L"");
        EnterFolder(session, dialog, choice.path);
        return;
    case FileChoice::Kind::SetFilter:
        session.folder = choice.path / ""; // shown as the start folder is
        session.patternOverride = choice.pattern;
        SetDlgItemTextW(dialog, IDC_FILE_NAME, choice.pattern.c_str());
        Refill(session, dialog);
        // The name is typed next: the pattern is selected, so that typing replaces it.
        SetFocus(GetDlgItem(dialog, IDC_FILE_NAME));
        SendDlgItemMessageW(dialog, IDC_FILE_NAME, EM_SETSEL, 0, -1);
        return;
    case FileChoice::Kind::Refuse:
        MessageBoxW(dialog, choice.message.c_str(), nullptr, MB_ICONEXCLAMATION);
        return;
    case FileChoice::Kind::AskReplace:
        if (MessageBoxW(dialog, choice.message.c_str(), L"Confirm Save As",
                        MB_YESNO | MB_ICONEXCLAMATION) != IDYES) {
            return;
        }
        break;
    case FileChoice::Kind::Choose:
        break;
    }
    // A buffer too small ends the dialog with IDABORT, which RunFileDialog reports as FALSE, with
    // lastError telling it apart from a cancel.
    EndDialog(dialog, StoreChoice(session, dialog, choice.path) ? IDOK : IDABORT);
}

// A folder of the listing is entered; a file is chosen as if typed and OK pressed.
void OpenEntry(Session& session, HWND dialog, const FolderEntry& entry) {
    if (entry.folder) {
        // The new path is a temporary built before EnterFolder runs; entry refers into the entries
        // that Refill replaces and must not be used afterwards.
        EnterFolder(session, dialog,
                    (session.folder / platform::WideToUtf8(entry.name)).lexically_normal());
        return;
    }
    SetDlgItemTextW(dialog, IDC_FILE_NAME, entry.name.c_str());
    Accept(session, dialog);
}

INT_PTR CALLBACK FileDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        // Later messages find the session here; those that come before WM_INITDIALOG find null and
        // are left to the default handling.
        SetWindowLongPtrW(dialog, GWLP_USERDATA, lParam);
        Init(*reinterpret_cast<Session*>(lParam), dialog);
        return TRUE;
    }
    auto* session = reinterpret_cast<Session*>(GetWindowLongPtrW(dialog, GWLP_USERDATA));
    if (message != WM_COMMAND || session == nullptr) {
        return FALSE;
    }
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // Enter arrives here as well, since PressCommand sends the default button's id with
    // BN_CLICKED.
    if (id == IDOK && code == BN_CLICKED) {
        const FolderEntry* entry = SelectedEntry(*session, dialog);
        // Enter in the listing opens the folder selected there, keeping the name typed.
        if (entry != nullptr && entry->folder && GetFocus() == GetDlgItem(dialog, IDC_FILE_LIST)) {
            OpenEntry(*session, dialog, *entry);
        } else {
            Accept(*session, dialog);
        }
    } else if (id == IDC_FILE_LIST && code == LBN_DBLCLK) {
        if (const FolderEntry* entry = SelectedEntry(*session, dialog)) {
            OpenEntry(*session, dialog, *entry);
        }
    } else if (id == IDCANCEL && code == BN_CLICKED) {
        EndDialog(dialog, IDCANCEL);
    } else if (id == IDC_FILE_LIST && code == LBN_SELCHANGE) {
        ListingChanged(*session, dialog);
    } else if (id == IDC_FILE_TYPES && code == LBN_SELCHANGE) {
        // Without this the typed pattern would go on overriding the type just selected.
        session->patternOverride.clear();
        Refill(*session, dialog);
    } else {
        return FALSE;
    }
    return TRUE;
}

BOOL RunFileDialog(LPOPENFILENAMEW ofn, bool open) {
    lastError = 0;
    if (ofn == nullptr) {
        lastError = CDERR_INITIALIZATION;
        return FALSE;
    }
    // The session, the items and the template are locals that the dialog uses by pointer; they
    // last long enough because DialogBoxIndirectParamW returns only after the dialog has ended.
    Session session;
    session.ofn = ofn;
    session.open = open;
    session.filters = platform::ui::ParseFilterList(ofn->lpstrFilter);
    const bool readOnlyBox = open && (ofn->Flags & OFN_HIDEREADONLY) == 0;
    const std::vector<Item> items = LayoutItems(open, readOnlyBox);
    const wchar_t* caption = ofn->lpstrTitle ? ofn->lpstrTitle : (open ? L"Open" : L"Save As");
    const platform::res::DialogTemplate tmpl{WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                             0,
                                             0,
                                             0,
                                             X(60),
                                             Y(19),
                                             caption,
                                             items.data(),
                                             static_cast<UINT>(items.size())};
    HWND owner = ofn->hwndOwner != nullptr ? ofn->hwndOwner : GetActiveWindow();
    const INT_PTR result = DialogBoxIndirectParamW(nullptr, &tmpl, owner, &FileDialogProc,
                                                   reinterpret_cast<LPARAM>(&session));
    return result == IDOK ? TRUE : FALSE;
}

} // namespace

BOOL GetOpenFileNameW(LPOPENFILENAMEW ofn) {
    return RunFileDialog(ofn, true);
}

BOOL GetSaveFileNameW(LPOPENFILENAMEW ofn) {
    return RunFileDialog(ofn, false);
}

// After a FALSE result, 0 means that neither a null structure nor a short buffer was the cause, as
// when the user cancels.
DWORD CommDlgExtendedError() {
    return lastError;
}
