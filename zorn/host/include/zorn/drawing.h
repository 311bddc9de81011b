// The open drawing: its file and the variables stored in it (Drawing and Viewport ones).
#pragma once

#include <filesystem>
#include <optional>

namespace zorn {

// At start: the named drawing (a name that does not exist yet starts a new drawing of that
// name), or without one a new "Drawing1.dwg" in the current folder. A drawing that cannot be
// read gives a message and a new drawing with the defaults.
void StartDrawing(const std::optional<std::filesystem::path>& file);

// OPEN: a drawing that cannot be read gives a message and leaves the open one as it is;
// before another drawing takes its place, the open one's unsaved changes are reported lost.
bool OpenDrawing(const std::filesystem::path& file);
// SAVE: under the drawing's name, or under `file`, which becomes the drawing's name (".dwg"
// is added to a name without an ending). A new drawing that was never saved does not replace
// another file of its name unless `file` names it.
bool SaveDrawing(const std::optional<std::filesystem::path>& file);

std::filesystem::path CurrentDrawingPath();
std::filesystem::path CurrentDrawingFolder();
// True when the drawing's variables differ from what was last opened or saved.
bool DrawingHasUnsavedChanges();
// Says that the drawing's changes were not saved, when it has any: as the session ends, or
// as another drawing is opened in its place.
void ReportUnsavedChanges();

} // namespace zorn
