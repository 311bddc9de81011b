// Numbers of the resources in IxTreskoRes, shared by the library and the module.
#pragma once

// Menus, dialogs, icons.
#define IDR_LIST_MENU 177
#define IDD_KORVEL 344
#define IDI_KORVEL 345

// Context menu commands.
#define ID_SELECT_NONE 32760
#define ID_SELECT_ALL 32767

// Texts.
#define IDS_CANNOT_OPEN_FILE 250 // one string: the path
#define IDS_SAVE_FILTER 266
#define IDS_NO_MEMORY 316 // one string: the path
#define IDS_COMMAND_LOCAL_NAME 317
#define IDS_RESTORE_CAPTION 318
#define IDS_REINIT_VALUE 319
#define IDS_SWITCH_ON 320
#define IDS_SWITCH_OFF 321
#define IDS_CANNOT_WRITE_FILE 322 // one string: the path or log name
#define IDS_READ_ONLY_VALUE 323
#define IDS_WORD_0 324
#define IDS_WORD_1 325
#define IDS_DRAGMODE_2 326
#define IDS_UCSICON_2 327
#define IDS_RESTORE_FAILED 328 // an integer (the count), then a string (the log's full path)
#define IDS_RESTORE_LOG_LINE 329 // follows a variable's name in a log line
#define IDS_RESTORE_ALL_SET 330
#define IDS_REFUSED_RANGE 331
#define IDS_REFUSED_ZERO 332
#define IDS_REFUSED_READ_ONLY 333
#define IDS_REFUSED_OTHER 334
#define IDS_POINT_SEPARATOR 335
#define IDS_WRITE_INCOMPLETE 336 // two strings: the path, the names left out
#define IDS_RESTORE_LOG_NAME 337 // one string: the drawing's base name
#define IDS_CATALOGUE_NOT_FOUND 339 // one string: the file name
#define IDS_SAVE_ONE_ALL 340
#define IDS_SAVE_SELECTED 341
#define IDS_SAVE_ONE_FILTERED 342
#define IDS_LOAD_FILTER 343
#define IDS_SAVE_WRONG_ENDING 350 // one string: the path
#define IDS_LOAD_WRONG_ENDING 351 // one string: the path
#define IDS_RESTORE_NOTHING 352 // one string: the path
#define IDS_RESTORE_FAILED_ONE 353 // one string: the log's full path
#define IDS_RESTORE_FAILED_NO_LOG 354 // an integer (the count), then a string (the log's path)
#define IDS_RESTORE_FAILED_ONE_NO_LOG 355 // one string: the log's full path
#define IDS_MORE_NAMES 356 // an integer: how many names are not shown
#define IDS_WRITE_FAILED 357 // one string: the path
#define IDS_NOT_REGULAR_FILE 358 // one string: the path
#define IDS_FILE_WRITTEN 359 // one string: the path
#define IDS_PENDING_MARK 360
#define IDS_PENDING_COUNT 361 // an integer: how many values OK will set

// Controls of the browser dialog.
#define IDC_CURRENT_VALUE 1190
#define IDC_DESCRIPTION 1191
#define IDC_CATALOGUE_VALUE 1192
#define IDC_MASK 1193
#define IDC_MESSAGE 1194
#define IDC_LOAD 1195
#define IDC_SAVE 1196
#define IDC_STORAGE 1197
#define IDC_TYPE 1203
#define IDC_VARIABLE_LIST 1204
#define IDC_NEW_VALUE 1206
#define IDC_PENDING_MARK 1207
#define IDC_PENDING_COUNT 1208
