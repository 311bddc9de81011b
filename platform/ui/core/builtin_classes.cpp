/*
 * Registers the built-in window classes on the first call; a static flag, set before the
 * registering starts, makes later calls return at once.
 */
#include "core/builtin_classes.h"

namespace platform::ui {

void RegisterBuiltInClasses() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    RegisterEditClass();
    RegisterStaticClass();
    RegisterButtonClass();
    RegisterListBoxClass();
    RegisterDialogClass();
    RegisterPopupMenuClass();
}

} // namespace platform::ui
