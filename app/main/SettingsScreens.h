#pragma once
// The settings screens of the main menu, each registered for its command,
// with the views of the floating screens among them and the option tables
// they fill once. The program registers them at start; the test that opens
// every settings screen registers the same set.
void BuildSettingsScreenTables();
void RegisterSettingsScreens();
