/*
 * Frees the objects a list owns, then drops their pointers.
 */
#include "RecordList.h"

void DeleteRecords(CObList& records) {
    POSITION position = records.GetHeadPosition();
    while (position != nullptr) {
        delete records.GetNext(position);
    }
    records.RemoveAll();
}
