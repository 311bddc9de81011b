// The classes the platform brings: Edit, Static, Button, ListBox, the dialog and the
// pop-up menu. Each registers itself through one function, called once before any class
// is looked up.
#pragma once

namespace platform::ui {

void RegisterBuiltInClasses();

void RegisterEditClass();
void RegisterStaticClass();
void RegisterButtonClass();
void RegisterListBoxClass();
void RegisterDialogClass();
void RegisterPopupMenuClass();

} // namespace platform::ui
