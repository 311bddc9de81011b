// The host's string table.
#include "zorn/host_text_ids.h"
#include "zorn/host_text_table.h"

#include <iterator>

namespace {

using namespace zorn::text;

// Each entry pairs a text id with its wording, and callers pass arguments in placeholder order:
// kValueNotReadable takes the rejected value first and the variable's name second. %s takes wide
// text and %hs narrow text, while %d and %u need a matching int or unsigned, so changing a
// placeholder means changing its callers. The kExpr and kFile entries are lower-case clauses
// without a full stop, fitting the "%s." that ends sentences such as kCannotReadExpression. Spaces
// align the help columns. In kCommandOfModule, %-23s pads a five-letter name with 18 spaces, so
// its explanation starts under the others; a name over 23 characters is not cut and shifts it
// right.
const zorn::HostTextEntry kStrings[] = {
    {kUnknownCommand, L"Unknown command \"%s\". Type a command or a variable's name."},
    {kCommandTakesNoOptions, L"%s takes no options on its line."},
    {kCommandFailed, L"Command %s failed and was ended."},
    {kCannotReadExpression, L"Cannot read the line: %s."},
    {kOnlySetvarCalls, L"Only (setvar \"NAME\" value) can be run from the command line."},

    {kVariableValue, L"%s = %s"},
    {kUnknownVariable, L"Unknown variable \"%s\"."},
    {kSetvarUsage, L"Usage: SETVAR NAME shows a value, SETVAR NAME VALUE sets it."},
    {kRefusedReadOnly, L"%s cannot be set: it is read-only."},
    {kRefusedZero, L"%s cannot be set to zero."},
    {kRefusedRange, L"%s cannot be set: the value is out of range."},
    {kRefusedType, L"%s cannot be set: the value is of the wrong type."},
    {kRefusedOther, L"%s cannot be set (error %d)."},
    {kValueNotReadable, L"\"%s\" is not a value for %s."},

    {kModuleNotFound, L"Cannot load module %s: no such file."},
    {kModuleNotLibrary, L"Cannot load module %s: it is not a loadable library."},
    {kModuleNoEntryPoint, L"Cannot load module %s: it has no entry point %hs."},
    {kModuleNoVersion, L"Cannot load module %s: it has no version function %hs."},
    {kModuleWrongVersion,
     L"Cannot load module %s: it was built for host interface %u.%u, this host offers %u.%u."},
    {kModuleHandshakeFailed, L"Cannot load module %s: it failed the version check."},
    {kModuleAlreadyLoaded, L"Module %s is already loaded."},
    {kModuleStartFailed, L"Module %s failed to start (result %u) and was unloaded."},
    {kModuleListHeader, L"Loaded modules:"},
    {kModuleListEntry, L"  %s  %s"},
    {kModuleListEntryLocked, L"  %s  %s  (locked)"},
    {kNoModules, L"No modules are loaded."},
    {kUnloadUsage, L"Usage: UNLOAD NAME"},
    {kModuleNotLoaded, L"No module %s is loaded."},
    {kModuleLocked, L"Module %s is locked and cannot be unloaded."},
    {kModuleBusy, L"Module %s is running a command and cannot be unloaded now."},
    {kModuleUnloaded, L"Module %s unloaded."},

    {kDrawingCannotOpen, L"Cannot open drawing %s: %s."},
    {kDrawingNotFound, L"Drawing %s not found."},
    {kNotADrawing, L"%s is not a drawing."},
    {kLinesIgnored, L"%s: %d entries could not be read and were left out (first at line %d)."},
    {kDrawingSaved, L"Drawing saved as %s."},
    {kDrawingCannotSave, L"Cannot save drawing %s: %s."},
    {kDrawingOpened, L"Drawing %s opened."},
    {kOpenUsage, L"Usage: OPEN FILE"},
    {kChangesNotSaved, L"Changes to %s were not saved."},
    {kNewDrawingNamed, L"Drawing %s does not exist yet: a new drawing of that name is started."},
    {kNewDrawingInstead, L"Starting with a new drawing, %s."},
    {kDrawingWouldReplace, L"%s already exists and is another drawing. SAVE with that name "
                           L"replaces it; SAVE with another name saves elsewhere."},

    {kProfileCannotRead, L"Cannot read the profile %s: %s. The defaults are used."},
    {kNotAProfile, L"%s is not a profile. The defaults are used."},
    {kProfileCannotWrite,
     L"Cannot write the profile %s: %s. The settings are kept and written at the next save."},
    {kProfileSetAside, L"%s is not a profile; it was renamed %s. The defaults are used."},
    {kNoProfile, L"There is no place for a profile: settings are kept for this run only."},
    {kProfileLeftAlone,
     L"Cannot read the profile %s: %s. The defaults are used, and the file is left as it is."},
    {kProfileNotWritten,
     L"The profile %s could not be read, so the settings of this run are not written to it."},

    {kExprUnclosedString, L"a string has no closing double quote"},
    {kExprBadEscape, L"a string holds an unknown escape"},
    {kExprBadPoint, L"a point needs two or three numbers, as '(1.0 2.0)"},
    {kExprExpectedName, L"the variable's name must follow in double quotes"},
    {kExprExpectedValue, L"a value must follow the name"},
    {kExprTrailingText, L"there is more text after the end"},
    {kExprUnclosedCall, L"the closing parenthesis is missing"},
    {kExprBadNumber, L"a value is not a number, a string or a point"},

    {kFileIsFolder, L"it is a folder"},
    {kFileNotRegular, L"it is not a regular file"},
    {kFileTooLarge, L"it is too large"},
    {kLinkToFolder, L"it links to %s, which is a folder"},
    {kLinkToNonRegular, L"it links to %s, which is not a regular file"},

    {kScriptUsage, L"Usage: SCRIPT FILE"},
    {kScriptCannotRead, L"Cannot run script %s: %s."},
    {kScriptLineNotRun, L"%s, line %d: the line was not run."},
    {kScriptLineNotText, L"%s, line %d: the line is no text in code page %u and was not run."},
    {kScriptNested, L"%s, line %d: a script cannot run another script."},

    {kUsage, L"Usage: zorn [DRAWING] [--headless] [--support-path DIRS] [--profile FILE] "
             L"[--load MODULE]... [--codepage N]"},
    {kUnknownOption, L"Unknown option %s."},
    {kOptionNeedsValue, L"Option %s needs a value."},
    {kBadCodePage, L"Code page %s is not a number."},
    {kTwoDrawings, L"Only one drawing can be opened: %s is one too many."},
    {kCodePageUnavailable, L"Code page %u is not available."},
    {kCodePageOutOfRange, L"Code page %s is out of range: no code page has so large a number."},

    {kHelpDrawing,
     L"  DRAWING              the drawing to open; a new one of that name if there is none"},
    {kHelpHeadless,
     L"  --headless           no screen: commands and window actions come from standard input"},
    {kHelpSupportPath,
     L"  --support-path DIRS  folders for support files, separated by ':' (default: %s)"},
    {kHelpProfile, L"  --profile FILE       the file that keeps the settings (default: %s)"},
    {kHelpNoProfile,
     L"  --profile FILE       the file that keeps the settings (default: none, no home folder)"},
    {kHelpLoad, L"  --load MODULE        loads MODULE (name or path) instead of the startup "
                L"modules; repeatable"},
    {kHelpCodePage, L"  --codepage N         the ANSI code page of text files (default: %u)"},
    {kHelpHelp, L"  -h, --help           shows this help"},
    {kHelpEndOfOptions, L"  --                   ends the options: what follows is the drawing"},
    {kHelpOptionValue, L"An option's value follows it as the next argument or after '=', as in "
                       L"--profile=FILE."},

    {kCommandsHeader, L"Commands, in any case:"},
    {kCommandSetvar, L"  SETVAR NAME [VALUE]     shows a system variable's value, or sets it"},
    {kCommandVariable, L"  NAME                    shows the system variable NAME"},
    {kCommandSetvarCall, L"  (setvar \"NAME\" value)   sets a system variable, as in a script"},
    {kCommandOpen, L"  OPEN FILE               opens a drawing"},
    {kCommandSave, L"  SAVE [FILE]             saves the drawing, under another name if given"},
    {kCommandScript, L"  SCRIPT FILE             runs a script of (setvar ...) lines"},
    {kCommandModules, L"  MODULES                 lists the loaded modules"},
    {kCommandUnload, L"  UNLOAD NAME             unloads a module"},
    {kCommandHelp, L"  HELP or ?               lists the commands"},
    {kCommandQuit,
     L"  QUIT or EXIT            ends the host (keeps the settings, not the drawing)"},
    {kCommandOfModule, L"  %-23s a command of the module %s"},
};

} // namespace

// This has to follow the table and stay in the same source file: the unnamed namespace gives
// kStrings internal linkage, so no other file can name it. Code elsewhere asks for a text by its
// id instead, as PrintUsage does with kUsage through HostText, or through FormatHostText when the
// text has placeholders to fill. A wording can therefore change here alone as long as its
// placeholders keep their types and order.
ZORN_DECLARE_HOST_TEXTS(kStrings);
