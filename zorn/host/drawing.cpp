#include "zorn/drawing.h"

#include "atomic_file.h"
#include "keyed_text.h"
#include "path_text.h"
#include "zorn/code_page.h"
#include "zorn/host_text.h"
#include "zorn/host_text_ids.h"
#include "zorn/sysvars.h"

#include <algorithm>
#include <system_error>

namespace zorn {
namespace {

constexpr std::string_view kHeader = "ZORN DRAWING 1";
constexpr std::wstring_view kVariables = L"Variables";
constexpr std::size_t kSizeLimit = 64u << 20;

bool IsDrawingVariable(const std::wstring& name) {
    const auto storage = SysVars::Instance().StorageOf(name.c_str());
    return storage == Storage::Drawing || storage == Storage::Viewport;
}

struct DrawingState {
    std::filesystem::path path;
    // What the file held that this host does not know: written back unchanged.
    KeyedText unknown;
    // The file's text as last opened or saved.
    std::string savedText;
    // Whether `path` is the drawing's own file: opened from it or saved to it.
    bool hasFile = false;
};

DrawingState& State() {
    static DrawingState state;
    return state;
}

std::string Serialize() {
    KeyedSection variables{std::wstring(kVariables), {}};
    for (const Storage storage : {Storage::Drawing, Storage::Viewport}) {
        for (auto& [name, value] : SysVars::Instance().ToText(storage)) {
            variables.Add(std::move(name), std::move(value));
        }
    }
    return WriteKeyedText(State().unknown, kHeader, variables);
}

void SetHostString(const wchar_t* name, const std::wstring& value) {
    ResultBuffer buffer;
    buffer.type = IX_RTSTR;
    buffer.text = const_cast<wchar_t*>(value.c_str());
    SysVars::Instance().SetByHost(name, buffer);
}

// Sets a time variable of the drawing to the host's clock as DATE reads it.
void SetToNow(const wchar_t* name) {
    ResultBuffer now;
    if (SysVars::Instance().Get(L"DATE", &now) == IX_RTNORM) {
        SysVars::Instance().SetByHost(name, now);
    }
}

// Makes `path` the drawing's name, with DWGNAME and DWGPREFIX following it.
void Rename(const std::filesystem::path& path) {
    State().path = path;
    SetHostString(L"DWGNAME", FromPath(path.filename()));
    SetHostString(L"DWGPREFIX", FromPath(path.parent_path() / ""));
}

void ResetVariables() {
    SysVars::Instance().ResetToDefaults(Storage::Drawing);
    SysVars::Instance().ResetToDefaults(Storage::Viewport);
}

// Applies a drawing's text; entries of unknown variables are kept for the next save, and
// entries that the host refuses are counted with the unreadable lines.
void Apply(KeyedText&& text, const std::filesystem::path& path, int badLines, int firstBadLine) {
    ResetVariables();
    State().unknown = {};
    SysVars& vars = SysVars::Instance();
    KeepWhatIsNotTaken(std::move(text), kVariables, State().unknown, [&](const KeyedEntry& entry) {
        if (!vars.Exists(entry.key.c_str())) {
            return false;
        }
        if (!IsDrawingVariable(entry.key) || !vars.FromText(entry.key, entry.value)) {
            firstBadLine = badLines++ == 0 ? entry.line : std::min(firstBadLine, entry.line);
        }
        return true;
    });
    if (badLines > 0) {
        PrintHostText(text::kLinesIgnored, FromPath(path), badLines, firstBadLine);
    }
}

std::filesystem::path Absolute(const std::filesystem::path& path) {
    std::error_code error;
    auto absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal();
}

void StartNewDrawing(const std::filesystem::path& path) {
    ResetVariables();
    State().unknown = {};
    // A new drawing is written in the code page that the host runs in.
    SetHostString(L"DWGCODEPAGE", CodePageName());
    SetToNow(L"TDCREATE");
    Rename(path);
    State().savedText = Serialize();
    State().hasFile = false;
}

enum class ReadOutcome { Opened, Missing, Failed };

// `replacesOpenDrawing`: a drawing is open, and its unsaved changes are lost once the file
// turns out to be a drawing.
ReadOutcome Read(const std::filesystem::path& path, bool replacesOpenDrawing) {
    const FileRead file = ReadSmallFile(path, kSizeLimit);
    if (file.missing) {
        return ReadOutcome::Missing;
    }
    if (!file.bytes) {
        PrintHostText(text::kDrawingCannotOpen, FromPath(path), file.reason);
        return ReadOutcome::Failed;
    }
    KeyedReadResult read = ReadKeyedText(*file.bytes, kHeader);
    if (!read.text) {
        PrintHostText(text::kNotADrawing, FromPath(path));
        return ReadOutcome::Failed;
    }
    if (replacesOpenDrawing) {
        ReportUnsavedChanges();
    }
    Apply(std::move(*read.text), path, read.badLines, read.firstBadLine);
    Rename(path);
    State().savedText = Serialize();
    State().hasFile = true;
    return ReadOutcome::Opened;
}

} // namespace

void StartDrawing(const std::optional<std::filesystem::path>& file) {
    const std::filesystem::path fallback = Absolute("Drawing1.dwg");
    if (!file) {
        RemoveStaleTemporaries(fallback);
        StartNewDrawing(fallback);
        return;
    }
    const std::filesystem::path path = Absolute(*file);
    RemoveStaleTemporaries(path);
    switch (Read(path, false)) {
    case ReadOutcome::Opened:
        return;
    case ReadOutcome::Missing:
        PrintHostText(text::kNewDrawingNamed, FromPath(path));
        StartNewDrawing(path);
        return;
    case ReadOutcome::Failed:
        // The file is not overwritten by a later SAVE: the new drawing has a name of its own.
        PrintHostText(text::kNewDrawingInstead, FromPath(fallback));
        StartNewDrawing(fallback);
        return;
    }
}

bool OpenDrawing(const std::filesystem::path& file) {
    const std::filesystem::path path = Absolute(file);
    switch (Read(path, true)) {
    case ReadOutcome::Opened:
        PrintHostText(text::kDrawingOpened, FromPath(path));
        return true;
    case ReadOutcome::Missing:
        PrintHostText(text::kDrawingNotFound, FromPath(path));
        return false;
    case ReadOutcome::Failed:
        break;
    }
    return false;
}

bool SaveDrawing(const std::optional<std::filesystem::path>& file) {
    std::filesystem::path path = file ? Absolute(*file) : State().path;
    if (!path.has_extension()) {
        path += ".dwg";
    }
    // A new drawing's name may already be taken by another file, which only a SAVE that
    // names it replaces.
    std::error_code error;
    if (!file && !State().hasFile && std::filesystem::exists(path, error)) {
        PrintHostText(text::kDrawingWouldReplace, FromPath(path));
        return false;
    }
    // The file holds the time of this save; a save that fails keeps the time of the last one.
    ResultBuffer lastSave;
    const bool hasUpdateTime = SysVars::Instance().Get(L"TDUPDATE", &lastSave) == IX_RTNORM;
    SetToNow(L"TDUPDATE");
    const std::string text = Serialize();
    if (const auto failure = WriteFileAtomically(path, text, false)) {
        if (hasUpdateTime) {
            SysVars::Instance().SetByHost(L"TDUPDATE", lastSave);
        }
        PrintHostText(text::kDrawingCannotSave, FromPath(path), *failure);
        return false;
    }
    Rename(path);
    State().savedText = Serialize();
    State().hasFile = true;
    PrintHostText(text::kDrawingSaved, FromPath(path));
    return true;
}

std::filesystem::path CurrentDrawingPath() {
    return State().path;
}

std::filesystem::path CurrentDrawingFolder() {
    return State().path.parent_path();
}

bool DrawingHasUnsavedChanges() {
    return Serialize() != State().savedText;
}

void ReportUnsavedChanges() {
    if (DrawingHasUnsavedChanges()) {
        PrintHostText(text::kChangesNotSaved, FromPath(State().path.filename()));
    }
}

} // namespace zorn
