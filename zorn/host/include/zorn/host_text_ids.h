// Numbers of the host's own texts in its string table. Some numbers are also used by
// modules' resource libraries for texts of their own: each library's table is its own.
#pragma once

namespace zorn::text {

// Command line
inline constexpr unsigned kUnknownCommand = 317;        // %s: what was typed
inline constexpr unsigned kCommandTakesNoOptions = 201; // %s: command
inline constexpr unsigned kCommandFailed = 202;         // %s: command
inline constexpr unsigned kCannotReadExpression = 203;  // %s: the reason
inline constexpr unsigned kOnlySetvarCalls = 204;

// Variables
inline constexpr unsigned kVariableValue = 210;   // %s name, %s value
inline constexpr unsigned kUnknownVariable = 211; // %s name
inline constexpr unsigned kSetvarUsage = 212;
inline constexpr unsigned kRefusedReadOnly = 213;  // %s name
inline constexpr unsigned kRefusedZero = 214;      // %s name
inline constexpr unsigned kRefusedRange = 215;     // %s name
inline constexpr unsigned kRefusedType = 216;      // %s name
inline constexpr unsigned kRefusedOther = 217;     // %s name, %d ERRNO
inline constexpr unsigned kValueNotReadable = 218; // %s text, %s name

// Modules
inline constexpr unsigned kModuleNotFound = 220;        // %s path
inline constexpr unsigned kModuleNotLibrary = 221;      // %s path
inline constexpr unsigned kModuleNoEntryPoint = 222;    // %s path, %hs export
inline constexpr unsigned kModuleNoVersion = 223;       // %s path, %hs export
inline constexpr unsigned kModuleWrongVersion = 224;    // %s path, %u.%u module, %u.%u host
inline constexpr unsigned kModuleHandshakeFailed = 225; // %s path
inline constexpr unsigned kModuleAlreadyLoaded = 226;   // %s name
inline constexpr unsigned kModuleStartFailed = 227;     // %s name, %u result
inline constexpr unsigned kModuleListHeader = 340;
inline constexpr unsigned kModuleListEntry = 228;       // %s name, %s path
inline constexpr unsigned kModuleListEntryLocked = 229; // %s name, %s path
inline constexpr unsigned kNoModules = 230;
inline constexpr unsigned kUnloadUsage = 231;
inline constexpr unsigned kModuleNotLoaded = 232; // %s name
inline constexpr unsigned kModuleLocked = 233;    // %s name
inline constexpr unsigned kModuleBusy = 234;      // %s name
inline constexpr unsigned kModuleUnloaded = 235;  // %s name

// Drawings
inline constexpr unsigned kDrawingCannotOpen = 250; // %s path, %s reason
inline constexpr unsigned kDrawingNotFound = 339;   // %s path
inline constexpr unsigned kNotADrawing = 240;       // %s path
inline constexpr unsigned kLinesIgnored = 241;      // %s path, %d count, %d first line
inline constexpr unsigned kDrawingSaved = 242;      // %s path
inline constexpr unsigned kDrawingCannotSave = 243; // %s path, %s reason
inline constexpr unsigned kDrawingOpened = 244;     // %s path
inline constexpr unsigned kOpenUsage = 245;
inline constexpr unsigned kChangesNotSaved = 246;     // %s drawing name
inline constexpr unsigned kNewDrawingNamed = 247;     // %s path
inline constexpr unsigned kNewDrawingInstead = 248;   // %s path of the new drawing
inline constexpr unsigned kDrawingWouldReplace = 249; // %s path

// Profile
inline constexpr unsigned kProfileCannotRead = 260;  // %s path, %s reason
inline constexpr unsigned kNotAProfile = 261;        // %s path
inline constexpr unsigned kProfileCannotWrite = 262; // %s path, %s reason
inline constexpr unsigned kProfileSetAside = 263;    // %s path, %s new name of the old file
inline constexpr unsigned kNoProfile = 264;
inline constexpr unsigned kProfileLeftAlone = 265;  // %s path, %s reason
inline constexpr unsigned kProfileNotWritten = 266; // %s path

// Reasons why a (setvar ...) line cannot be read
inline constexpr unsigned kExprUnclosedString = 270;
inline constexpr unsigned kExprBadEscape = 271;
inline constexpr unsigned kExprBadPoint = 272;
inline constexpr unsigned kExprExpectedName = 273;
inline constexpr unsigned kExprExpectedValue = 274;
inline constexpr unsigned kExprTrailingText = 275;
inline constexpr unsigned kExprUnclosedCall = 276;
inline constexpr unsigned kExprBadNumber = 277;

// Reasons why a file cannot be read or replaced
inline constexpr unsigned kFileIsFolder = 290;
inline constexpr unsigned kFileNotRegular = 291;
inline constexpr unsigned kFileTooLarge = 292;
inline constexpr unsigned kLinkToFolder = 293;     // %s where the link leads
inline constexpr unsigned kLinkToNonRegular = 294; // %s where the link leads

// Scripts
inline constexpr unsigned kScriptUsage = 295;
inline constexpr unsigned kScriptCannotRead = 296;  // %s file, %s reason
inline constexpr unsigned kScriptLineNotRun = 297;  // %s file, %d line
inline constexpr unsigned kScriptLineNotText = 298; // %s file, %d line, %u code page
inline constexpr unsigned kScriptNested = 299;      // %s file, %d line

// Start-up
inline constexpr unsigned kUsage = 280;
inline constexpr unsigned kUnknownOption = 281;       // %s option
inline constexpr unsigned kOptionNeedsValue = 282;    // %s option
inline constexpr unsigned kBadCodePage = 283;         // %s value
inline constexpr unsigned kTwoDrawings = 284;         // %s second drawing
inline constexpr unsigned kCodePageUnavailable = 285; // %u code page
inline constexpr unsigned kCodePageOutOfRange = 286;  // %s value

// The options explained, a line each
inline constexpr unsigned kHelpDrawing = 300;
inline constexpr unsigned kHelpHeadless = 301;
inline constexpr unsigned kHelpSupportPath = 302; // %s the default folder
inline constexpr unsigned kHelpProfile = 303;     // %s the default file
inline constexpr unsigned kHelpNoProfile = 304;
inline constexpr unsigned kHelpLoad = 305;
inline constexpr unsigned kHelpCodePage = 306; // %u the default code page
inline constexpr unsigned kHelpHelp = 307;
inline constexpr unsigned kHelpEndOfOptions = 308;
inline constexpr unsigned kHelpOptionValue = 309;

// HELP: the commands, a line each
inline constexpr unsigned kCommandsHeader = 310;
inline constexpr unsigned kCommandSetvar = 311;
inline constexpr unsigned kCommandVariable = 312;
inline constexpr unsigned kCommandSetvarCall = 313;
inline constexpr unsigned kCommandOpen = 314;
inline constexpr unsigned kCommandSave = 315;
inline constexpr unsigned kCommandScript = 316;
inline constexpr unsigned kCommandModules = 318;
inline constexpr unsigned kCommandUnload = 319;
inline constexpr unsigned kCommandHelp = 320;
inline constexpr unsigned kCommandQuit = 321;
inline constexpr unsigned kCommandOfModule = 322; // %s command, %s module

} // namespace zorn::text
