#pragma once
// The open-file dialog of the Language dialog: XML files, existing ones
// only, starting in the folder of the file chosen last (the program's folder
// the first time in a run).
#include "platform/win/dialogs/CFileDialog.h"

#include <string>

// A path whose folder is where the dialog starts; the last chosen file.
extern std::string g_LanguageFileFolder;

class CLanguageFileDialog : public CFileDialog {
public:
    explicit CLanguageFileDialog(const std::string& filter, CWnd* parent = nullptr);
    // Starts in the folder of g_LanguageFileFolder and remembers the file chosen.
    INT_PTR DoModal();
};

// Runs the dialog; the chosen file's full path, or empty when cancelled.
std::string SelectLanguageFile(CWnd* parent = nullptr);
