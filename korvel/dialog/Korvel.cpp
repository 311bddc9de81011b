#include "Korvel.h"

#include "catalogue/RecordList.h"

CKorvel::CKorvel(CWnd* /*parent*/) : cataloguePath(L"korvel.dat"), catalogueCount(0), records(10) {}

CKorvel::~CKorvel() {
    DeleteRecords(records);
}
