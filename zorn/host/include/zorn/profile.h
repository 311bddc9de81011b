// The profile: Registry variables and dialog data, kept between runs in one file.
#pragma once

#include <filesystem>

namespace zorn {

// $ZORN_PROFILE if set, else $XDG_CONFIG_HOME/zorn/profile, else ~/.config/zorn/profile;
// empty when none of them can be formed.
std::filesystem::path DefaultProfilePath();

// Reads the profile at `file` into the Registry variables and the dialog data. A missing
// file gives the defaults; one that cannot be read gives a message and the defaults, and is
// not written in this run, so that what it holds is not destroyed; one that is no profile at
// all is set aside (renamed, beside earlier ones) and a new one is written. An empty path
// keeps everything for this run only.
void UseProfile(const std::filesystem::path& file);

// Writes the profile when it changed since it was last written. A failure is reported (once
// for the same content unless `reportAgain`) and the values stay in memory for the next try.
bool SaveProfile(bool reportAgain = false);

} // namespace zorn
