// The numbers shared by the test module and its resource library.
#pragma once

#define IDD_UI_TEST 100
#define IDR_UI_TEST_MENU 200
#define IDI_UI_TEST 300
#define IDC_NAME 1001
#define IDC_ITEMS 1002
#define IDC_VALUE 1003
#define IDC_MESSAGE 1004
#define IDC_ASK 1005
#define IDC_OPEN 1006
#define IDC_SAVE 1007
#define ID_SELECT_ALL 32767
#define ID_SELECT_NONE 32760
#define WM_CHECK_VALUE (WM_USER + 100)
