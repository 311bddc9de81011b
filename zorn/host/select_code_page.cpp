/*
 * Passes the request to the platform layer and returns its answer.
 */
#include "select_code_page.h"

#include "win/codepage.h"

namespace zorn {

bool SelectCodePage(unsigned codePage) {
    return platform::SetActiveCodePage(codePage);
}

} // namespace zorn
