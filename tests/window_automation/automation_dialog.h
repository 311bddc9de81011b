// The ids of the plain dialog that the runner's tests drive.
#pragma once

#define IDD_AUTOMATION 100
#define IDC_NAME 101
#define IDC_ITEMS 102
#define IDC_BEEP 103
#define IDC_ASK 104
#define IDM_FIRST 201
#define IDM_SECOND 202
