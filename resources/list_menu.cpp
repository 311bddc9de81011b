/*
 * Describes a menu with a single popup whose two commands select everything or nothing; each array
 * precedes the one pointing at it, and its length is taken with sizeof.
 */
#include "IxTreskoRes/resource_ids.h"
#include "resource_tables.h"

#include "win/styles.h"

namespace ixtresko {
namespace {

const platform::res::MenuItem kSelectionCommands[] = {
    {MF_STRING, ID_SELECT_ALL, L"Select all", nullptr, 0},
    {MF_STRING, ID_SELECT_NONE, L"Select none", nullptr, 0},
};

const platform::res::MenuItem kBar[] = {
    {MF_POPUP, 0, L"List", kSelectionCommands,
     sizeof(kSelectionCommands) / sizeof(kSelectionCommands[0])},
};

} // namespace

const platform::res::MenuTemplate kListMenu = {kBar, sizeof(kBar) / sizeof(kBar[0])};

} // namespace ixtresko
