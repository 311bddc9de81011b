// The resources of the class library's Windows test.
#pragma once

#define IDD_TEST_DIALOG 100
#define IDC_TEST_NAME 1001
#define IDC_TEST_LIST 1002
#define IDC_TEST_COUNT 1003
#define IDR_TEST_MENU 110
#define ID_TEST_FIRST 2001
#define ID_TEST_SECOND 2002
#define IDS_TEST_GREETING 120
