// A file of a test's temporary folder named as the platform's wide file functions take it.
#pragma once

#include "korvel_test/temp_folder.h"

#include <string>

inline std::wstring WidePath(const korvel::test::TempFolder& folder, const std::string& name) {
    const std::string path = (folder / name).string();
    return std::wstring(path.begin(), path.end()); // test names are ASCII
}
