/*
 * Lets the user choose a display language and loads it only on OK. The choice is held in
 * m_LanguageFilePath, where empty stands for the built-in texts; ShowFile and OnDefault set it
 * together with the file line, so the two agree. OnOK then reads the file's language, has the code
 * page confirmed and loads, in that order.
 */
#include "ui/language/CFileLanguageDlg.h"

#include "platform/sys/core/CodePage.h"
#include "platform/sys/files/WinPath.h"
#include "share/language/DisplayLanguage.h"
#include "share/language/LanguageCodePages.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/help/ContextHelp.h"
#include "ui/language/CLanguageFileDialog.h"

#include <filesystem>

namespace {

bool IsExistingFile(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(ToNativePath(path), error);
}

} // namespace

CFileLanguageDlg::CFileLanguageDlg(CWnd* parent) : CDialog(IDD, parent) {
    ON_BN_CLICKED(kDefaultButton, &CFileLanguageDlg::OnDefault);
    ON_BN_CLICKED(kSelectFileButton, &CFileLanguageDlg::OnSelectFile);
    ON_BN_CLICKED(kCancelButton, &CFileLanguageDlg::OnCancel);
    ON_BN_CLICKED(kHelpButtonId, &CFileLanguageDlg::OnHelpButton);
    ON_WM_HELPINFO(&CFileLanguageDlg::OnHelpInfo);
}

BOOL CFileLanguageDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    InitDialogControls(this, 0, IDD);
    const std::string configured = GetLanguageFilePath();
    // A configured file that no longer exists shows as the default; nothing is loaded yet.
    if (IsExistingFile(configured))
        ShowFile(configured);
    else
        OnDefault();
    return TRUE;
}

void CFileLanguageDlg::ShowFile(const std::string& path) {
    SetDlgItemText(kFileLine, PathFileName(path));
    m_LanguageFilePath = path;
}

void CFileLanguageDlg::OnDefault() {
    CWnd* button = GetDlgItem(kDefaultButton);
    // The file line borrows the button's caption, without its mnemonic mark; with no button it is
    // blank.
    SetDlgItemText(kFileLine, RemoveMnemonic(button ? button->GetWindowText() : std::string()));
    m_LanguageFilePath.clear();
}

void CFileLanguageDlg::OnSelectFile() {
    const std::string chosen = SelectLanguageFile(this);
    // Cancelling gives an empty path, which fails this test, so the earlier choice stays.
    if (IsExistingFile(chosen))
        ShowFile(chosen);
}

void CFileLanguageDlg::OnOK() {
    CWnd* ok = GetDlgItem(IDOK);
    // Enter can call OnOK while another control has the focus; such a call must not load anything.
    if (!ok || GetFocus() != ok)
        return;
    const std::string language = GetLanguageFileLang(m_LanguageFilePath);
    if (language.empty()) {
        ShowNotALanguageFile();
        return;
    }
    if (!ConfirmCodePage(language)) {
        // Declining the warning closes the whole dialog and leaves the language in force
        // untouched.
        EndDialog(IDCANCEL);
        return;
    }
    // If the file fails to load, the built-in texts are loaded instead, and the result is still
    // IDOK.
    if (!LoadDisplayLanguage(m_LanguageFilePath))
        LoadDisplayLanguage("");
    EndDialog(IDOK);
}

// A language written in another code page than the one in force may show
// characters wrongly; the user decides.
bool CFileLanguageDlg::ConfirmCodePage(const std::string& language) {
    if (IsLanguageForCodePage(GetSystemCodePage(), language))
        return true;
    return MessageBox(LoadTranslatedString(kCodePageWarningText), GetWindowText(),
                      MB_OKCANCEL | MB_ICONINFORMATION) == IDOK;
}

// The dialog stays open so that the user can choose another file.
void CFileLanguageDlg::ShowNotALanguageFile() {
    MessageBox("\"" + PathFileName(m_LanguageFilePath) +
                   "\" is not a language file: it cannot be read as XML, or it does not name its "
                   "language (xml:lang).\nChoose another file, or Default.",
               GetWindowText(), MB_OK | MB_ICONEXCLAMATION);
}

BOOL CFileLanguageDlg::OnHelpInfo(HELPINFO*) {
    ShowScreenHelp(IDD, this);
    return TRUE;
}

void CFileLanguageDlg::OnHelpButton() {
    ShowControlHelp(this, IDD, 0);
}
