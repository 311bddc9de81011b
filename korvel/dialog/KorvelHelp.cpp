#include "Korvel.h"

#include "ShowHelp.h"

// Both ways to ask for help show the same topic; the base classes' help is never asked.
void CKorvel::OnHelp() {
    ShowHelp();
}

BOOL CKorvel::OnHelpInfo(HELPINFO*) {
    ShowHelp();
    return TRUE;
}
