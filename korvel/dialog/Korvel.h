// The browser of the host's system variables: the modal dialog that the command runs.
#pragma once

#include "stdafx.h"

#include "textio/IxCStdioFile.h"

class CWnd;

// TODO(dialog): derive from CIxUiDialog (template 344) once the host's dialog classes exist.
class CKorvel {
public:
    // No window exists until DoModal; the catalogue can be loaded before.
    explicit CKorvel(CWnd* parent = nullptr);
    virtual ~CKorvel();
    CKorvel(const CKorvel&) = delete;
    CKorvel& operator=(const CKorvel&) = delete;

    // Reads cataloguePath into records. FALSE when the file cannot be opened or a record
    // cannot be made; the reason is on the command line.
    BOOL LoadCatalogue();

    // The catalogue's name; the command replaces it with the full path found.
    CString cataloguePath;
    // TODO(dialog): the controls valueEdit to variableList, maskText, validateOnKillFocus.
    // Reads the catalogue and save files.
    IxCStdioFile textFile;
    // Records after the last successful load; tells whether the list is filtered.
    int catalogueCount;
    // TODO(dialog): lunits, luprec, shownIndex.
    // Owns every record of the catalogue, in the file's order.
    CObList records;
};
