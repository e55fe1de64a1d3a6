#pragma once
// Registers the standard window classes: Button, Edit, Static, ComboBox,
// ListBox, the list view, ScrollBar, the progress bar, the up-down control, the tab
// control and the dialog class.
void RegisterBuiltInClasses();
