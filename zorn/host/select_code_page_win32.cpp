/*
 * Changes nothing; it only compares the request with the active page.
 */
#include "select_code_page.h"

#include <windows.h>

namespace zorn {

bool SelectCodePage(unsigned codePage) {
    return codePage == GetACP();
}

} // namespace zorn
