#pragma once
// The file pages' folders and remembered files in ZU7.ini, section
// Initialize: CURRENT_DIR_<kind> and CURRENT_FILE_<kind> for the eight
// kinds. All eight are read; only ZU7, DISP, FONT and ANNOUNCE are written
// back, a folder equal to the program folder as an empty value.
#include <string>

namespace zu7 {

class CZU4Dlg;

// profile: the path of ZU7.ini; the dialog's program folder is the default folder.
void LoadPageSettings(CZU4Dlg& dialog, const std::string& profile);
void SavePageSettings(const std::string& profile, CZU4Dlg& dialog);

} // namespace zu7
