/*
 * Replaces the document with the default data of a chosen frequency band. The band combo starts on
 * the band of the image handed in; OK turns the selection into a variant's file path, checks that
 * the file exists, offers to save the current document and then has the document open the file.
 * The dialog ends with IDOK only when that load succeeds.
 */
#include "app/document/CFileNewDlg.h"

#include "app/document/CHestaraDoc.h"
#include "data/radio/RadioVariant.h"
#include "platform/win/controls/CComboBox.h"
#include "resources/ResourceIds.h"
#include "share/language/Translation.h"
#include "share/program/SystemHelpers.h"
#include "share/tables/RadioModelTables.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/help/ContextHelp.h"
#include "ui/language/WindowTranslation.h"

#include <filesystem>
#include <system_error>

namespace {

constexpr unsigned kNoDefaultFileText = IDS_NO_DEFAULT_FILE;
constexpr int kModelRows[] = {IDC_FILE_NEW_PRODUCT_TYPE_LABEL, IDC_FILE_NEW_PRODUCT_TYPE,
                              IDC_FILE_NEW_LCD_TYPE_LABEL,     IDC_FILE_NEW_LCD_TYPE,
                              IDC_FILE_NEW_KEYPAD_TYPE_LABEL,  IDC_FILE_NEW_KEYPAD_TYPE};

} // namespace

CFileNewDlg::CFileNewDlg(const RadioDataImage* image, CHestaraDoc* document, CWnd* parent)
    : CDialog(IDD, parent), m_image(image), m_document(document) {
    ON_WM_HELPINFO(&CFileNewDlg::OnHelpInfo);
    ON_BN_CLICKED(kHelpButtonId, &CFileNewDlg::OnHelpButton);
    ON_BN_CLICKED(kCancelButton, &CFileNewDlg::OnCancelButton);
}

CComboBox* CFileNewDlg::BandCombo() {
    return static_cast<CComboBox*>(GetDlgItem(kBandCombo));
}

BOOL CFileNewDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    InitDialogControls(this, 0, IDD);
    FillComboTranslated(NewBandTable().data(), BandCombo(), IDD, 0, GetFreqBandKey(m_image));
    for (const int id : kModelRows)
        GetDlgItem(id)->ShowWindow(SW_HIDE);
    return TRUE;
}

std::string CFileNewDlg::ChosenDefaultFile() {
    const int band = GetComboSelKey(BandCombo(), NewBandTable().data());
    // Band type and frequency type must both match, and the first such row wins. A negative key
    // means no band is selected; testing it first keeps it out of the band lookups, and the result
    // is then empty.
    for (const RadioVariantRow& row : RadioVariantTable())
        if (band >= 0 && row.bandType == GetFreqBandType(band) &&
            row.frequencyType == GetFreqBandFrequencyType(band))
            return GetModuleFolder() + GetDefaultDataFileName(row.id, 0);
    return {};
}

// Enter confirms wherever the focus is, the band's list included, as the OK
// button does.
void CFileNewDlg::OnOK() {
    if (GetComboSelKey(BandCombo(), NewBandTable().data()) < 0)
        return;
    // Without the chosen band's file nothing is replaced: another variant's
    // file would give the user a radio he did not ask for.
    const std::string path = ChosenDefaultFile();
    // With an error_code the check returns false instead of throwing, so a path that cannot be
    // examined ends in the same message as a missing file.
    std::error_code error;
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) {
        TellNoDefaultFile();
        return;
    }
    // Asked after the file check, so nobody has to decide about saving for a file that is not
    // there. A cancelled question or a failed save leaves the dialog open.
    if (!m_document->PromptSaveChanges())
        return;
    // A result of 1 closes the dialog and 0 shows the message; other results leave it open with no
    // message from here.
    const int result = m_document->OpenDataFile(path, 0);
    if (result == 1)
        EndDialog(IDOK);
    else if (result == 0)
        TellNoDefaultFile();
}

void CFileNewDlg::TellNoDefaultFile() {
    MessageBox(LoadTranslatedString(kNoDefaultFileText), "", MB_OK | MB_ICONEXCLAMATION);
}

BOOL CFileNewDlg::OnHelpInfo(HELPINFO*) {
    ShowScreenHelp(IDD, this);
    return TRUE;
}

void CFileNewDlg::OnHelpButton() {
    ShowControlHelp(this, IDD, 0);
}

void CFileNewDlg::OnCancelButton() {
    OnCancel();
}
