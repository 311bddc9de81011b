// The host's support path: the folders where ixedFindFile looks after the drawing's folder.
#pragma once

#include <filesystem>
#include <vector>

namespace zorn {

// The shipped support folder: "support" beside the folder of the running program.
std::filesystem::path DefaultSupportFolder();

// Empty folders are dropped; an empty list means the default.
void SetSupportPath(const std::vector<std::filesystem::path>& folders);
std::vector<std::filesystem::path> SupportPath();

} // namespace zorn
