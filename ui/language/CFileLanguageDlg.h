#pragma once
// The Language dialog (template 621): shows the language file in use, lets
// the user go back to the built-in English texts or pick a language file,
// warns when the language does not suit the code page in force, and loads
// the chosen language on OK. DoModal gives IDOK once a language was loaded.
#include "platform/win/dialogs/CDialog.h"
#include "resources/ResourceIds.h"

#include <string>

class CFileLanguageDlg : public CDialog {
public:
    enum { IDD = IDD_FILE_LANGUAGE };
    static constexpr int kFileLine = IDC_FILE_LANGUAGE_FILE;
    static constexpr int kDefaultButton = IDC_FILE_LANGUAGE_DEFAULT;
    static constexpr int kSelectFileButton = IDC_FILE_LANGUAGE_SELECT_FILE;
    static constexpr int kCancelButton = IDC_CANCEL_BUTTON;
    // The garble warning.
    static constexpr unsigned kCodePageWarningText = IDS_POSSIBLE_GARBLE;

    explicit CFileLanguageDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    // Loads the chosen language; only while the OK button has the focus.
    void OnOK() override;
    void OnDefault();
    void OnSelectFile();

    // The file the dialog will load; empty for the built-in English texts.
    std::string m_LanguageFilePath;

private:
    void ShowFile(const std::string& path);
    bool ConfirmCodePage(const std::string& language);
    void ShowNotALanguageFile();
    BOOL OnHelpInfo(HELPINFO* info);
    void OnHelpButton();
};
