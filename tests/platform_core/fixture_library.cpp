// A library that holds a few resources and serves exports by number.
#include "win/library.h"
#include "win/resource.h"
#include "win/styles.h"

namespace {

// The ids are not in ascending order, so a lookup cannot count on sorted entries.
const platform::res::StringEntry strings[] = {
    {250, L"fixture text 250: %s"},
    {17, L"fixture text 17"},
};

const platform::res::MenuItem popupItems[] = {
    {MF_STRING, 32767, L"All", nullptr, 0},
};
const platform::res::MenuItem menuItems[] = {
    {MF_POPUP, 0, L"Popup", popupItems, 1},
};
const platform::res::MenuTemplate menu = {menuItems, 1};

const platform::res::Entry entries[] = {
    {RT_MENU, 177, &menu},
};

// The counts are written by hand and must change with the arrays above.
const platform::res::Directory directory = {strings, 2, entries, 1};

int Fifteen() {
    return 15;
}
int Sixteen() {
    return 16;
}

// Both functions have internal linkage, so a caller reaches them through this table and not by
// name.
const platform::OrdinalExport ordinals[] = {
    {15, reinterpret_cast<FARPROC>(&Fifteen)},
    {16, reinterpret_cast<FARPROC>(&Sixteen)},
};

} // namespace

KORVEL_DECLARE_RESOURCES(directory)
KORVEL_DECLARE_ORDINAL_TABLE(ordinals);

// C linkage keeps the name unmangled, so it can be looked up as written.
extern "C" KORVEL_EXPORT int FixtureByName() {
    return 42;
}
