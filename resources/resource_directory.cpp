/*
 * Ties the string table and the numbered dialog, menu and icon together in a single directory,
 * which is handed to the closing macro as the library's resources.
 */
#include "IxTreskoRes/resource_ids.h"
#include "resource_tables.h"

namespace ixtresko {
namespace {

const platform::res::Entry kEntries[] = {
    {RT_DIALOG, IDD_KORVEL, &kBrowserDialog},
    {RT_MENU, IDR_LIST_MENU, &kListMenu},
    {RT_GROUP_ICON, IDI_KORVEL, &kBrowserIcon},
};

const platform::res::Directory kDirectory = {kStrings, kStringCount, kEntries,
                                             sizeof(kEntries) / sizeof(kEntries[0])};

} // namespace
} // namespace ixtresko

KORVEL_DECLARE_RESOURCES(ixtresko::kDirectory)
