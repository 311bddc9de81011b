// The owning list of catalogue records.
#pragma once

#include "stdafx.h"

// Deletes every object in the list through its virtual destructor and empties the list.
void DeleteRecords(CObList& records);
