#pragma once
// Where the program's files live. The program folder holds what ships with
// the program (default data files, Modules, firmware, help); settings files
// that the program writes go beside it when that folder is writable and
// otherwise into the user's configuration folder.
#include <string>

// Full path of the running executable; empty when it cannot be found. Where
// /proc is not mounted, the name the program was started by, followed to
// the file it names.
std::string GetModulePath();
// Folder of the running executable with one trailing '/'; empty when unknown.
std::string GetProgramFolder();
// Base name of the executable without folder and extension ("HS730").
std::string GetModuleBaseName();

// Where a settings file of the given name is read and written: the program
// folder when it is writable, else $XDG_CONFIG_HOME/hs730 (or
// ~/.config/hs730), created on demand. Both programs use this one rule, so a
// file one writes for the other is found there.
std::string SettingsFilePath(const std::string& fileName);

// Lets tests and tools run as if the executable lay elsewhere; an empty path
// restores the real location.
void SetModulePathOverride(const std::string& path);
