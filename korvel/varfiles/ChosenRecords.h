// Which records a save or a script writes: the list's choice.
#pragma once

#include "stdafx.h"

#include "afx/controls.h"

#include <vector>

class CSysRcd;

// In list order from the top: nothing when no item is selected, every item of the list
// (only those the filter shows) when exactly one is, else the selected items.
std::vector<CSysRcd*> ChosenRecords(const CListBox& list);
