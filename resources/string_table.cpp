#include "IxTreskoRes/resource_ids.h"
#include "resource_tables.h"

namespace ixtresko {

// A text used as a format takes exactly the arguments noted beside its number.
const platform::res::StringEntry kStrings[] = {
    {IDS_CANNOT_OPEN_FILE, L"The file %s cannot be opened."},
    {IDS_SAVE_FILTER, L"Save files (*.svf)|*.svf|Scripts (*.scr)|*.scr|All files (*.*)|*.*||"},
    {IDS_NO_MEMORY, L"Not enough memory to load the variable catalogue."},
    {IDS_COMMAND_LOCAL_NAME, L"KORVEL"},
    {IDS_RESTORE_CAPTION, L"Restore System Variables"},
    {IDS_REINIT_VALUE, L"(no stored value)"},
    // The value check reads these two words back as 1 and 0.
    {IDS_SWITCH_ON, L"On"},
    {IDS_SWITCH_OFF, L"Off"},
    {IDS_CANNOT_WRITE_FILE, L"The file %s cannot be written."},
    {IDS_READ_ONLY_VALUE, L"(read-only)"},
    {IDS_WORD_0, L"Off"},
    {IDS_WORD_1, L"On"},
    {IDS_DRAGMODE_2, L"Auto"},
    {IDS_UCSICON_2, L"Origin"},
    {IDS_RESTORE_FAILED,
     L"%d variables could not be restored; they are listed in the restore log of %s."},
    {IDS_RESTORE_LOG_LINE, L": the value was refused."},
    {IDS_RESTORE_ALL_SET, L"All variables were restored."},
    {IDS_REFUSED_RANGE, L"The value is out of range."},
    {IDS_REFUSED_ZERO, L"The value must not be zero."},
    {IDS_REFUSED_READ_ONLY, L"The variable is read-only."},
    {IDS_REFUSED_OTHER, L"The value was not accepted."},
    // Coordinates are read back by cutting at commas and blanks.
    {IDS_POINT_SEPARATOR, L", "},
    {IDS_WRITE_INCOMPLETE, L"%s could not be written completely."},
    {IDS_RESTORE_LOG_NAME, L"%s_korvel.log"},
    {IDS_CATALOGUE_NOT_FOUND, L"The variable catalogue %s is not on the support path."},
    {IDS_SAVE_ONE_ALL, L"Save all..."},
    {IDS_SAVE_SELECTED, L"Save selected..."},
    {IDS_SAVE_ONE_FILTERED, L"Save filtered..."},
    {IDS_LOAD_FILTER, L"Save files (*.svf)|*.svf|All files (*.*)|*.*||"},
};

const std::size_t kStringCount = sizeof(kStrings) / sizeof(kStrings[0]);

} // namespace ixtresko
