/*
 * Collects the variables a restore could not set: the constructor builds the log's name from the
 * drawing's, AddFailure opens the file on first need and adds a line, and Close ends it.
 */
#include "RestoreLog.h"

#include "module/LoadResString.h"
#include "values/GetVar.h"

#include "IxTreskoRes/resource_ids.h"

CRestoreLog::CRestoreLog() : baseName(GetVarText(L"DWGNAME")) {
    const int stop = baseName.Find(L'.');
    if (stop >= 0) {
        baseName = baseName.Left(stop);
    }
    logName.Format(LoadResString(IDS_RESTORE_LOG_NAME).GetString(), baseName);
}

void CRestoreLog::AddFailure(const CString& name) {
    ++failures;
    if (!file.IsOpen() && !file.Open(logName)) {
        return;
    }
    file.WriteLine(name + LoadResString(IDS_RESTORE_LOG_LINE));
}

void CRestoreLog::Close() {
    file.Close();
}
