/*
 * Asks the user for a password in a modal box. Opening it translates the title and prompt texts,
 * picks the label for m_nKind from each table and caps the edit field at that kind's length. The
 * typed text travels through m_strPassword in DoDataExchange, so a caller sets m_nKind before
 * DoModal and reads m_strPassword once it has returned with OK.
 */
#include "serial/ui/CPassInput2Dlg.h"

#include "platform/win/controls/CEdit.h"
#include "platform/win/dialogs/CDataExchange.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "ui/controls/DialogHelpers.h"

#include <QWidget>

namespace {

constexpr int kTitleControl = 3901;
constexpr int kTextControl = 3902;

struct LengthRow {
    int kind;
    int maximumLength;
};
// Ended by the row of any other kind.
constexpr LengthRow kPasswordLengthTable[] = {{0, 6}, {-1, 30}};

} // namespace

CPassInput2Dlg::CPassInput2Dlg() : CDialog(IDD) {}

OptionTable& CPassInput2Dlg::PasswordPromptTitleOptions() {
    static OptionTable table = MakeOptionTable({{0, "Programming Password"}});
    return table;
}

OptionTable& CPassInput2Dlg::PasswordPromptTextOptions() {
    static OptionTable table = MakeOptionTable({{0, "Input the Programming Password."}});
    return table;
}

// The first matching row wins and the -1 row matches every kind, so kind 0 gives 6 and kind 3
// falls through to 30. A row placed after the -1 row would not be reached.
int CPassInput2Dlg::MaximumLength(int kind) {
    for (const LengthRow& row : kPasswordLengthTable) {
        if (row.kind == kind || row.kind == -1)
            return row.maximumLength;
    }
    return 0;
}

void CPassInput2Dlg::DoDataExchange(CDataExchange* pDX) {
    if (pDX->m_bSaveAndValidate)
        m_strPassword = GetDlgItemText(kPasswordEdit);
    else
        SetDlgItemText(kPasswordEdit, m_strPassword);
}

BOOL CPassInput2Dlg::OnInitDialog() {
    CDialog::OnInitDialog();
    OptionTable& titles = PasswordPromptTitleOptions();
    OptionTable& texts = PasswordPromptTextOptions();
    // Each base text is saved before its translation, because the tables are static and come back,
    // already translated, at the next opening.
    SaveOptionBaseTexts(titles.data());
    TranslateOptionTable(MakeRid(0, IDD, kTitleControl), titles.data());
    SaveOptionBaseTexts(texts.data());
    TranslateOptionTable(MakeRid(0, IDD, kTextControl), texts.data());
    SetWindowText(GetOptionLabel(titles.data(), m_nKind));
    SetDlgItemText(kPromptText, GetOptionLabel(texts.data(), m_nKind));
    InitDialogControls(this, m_nKind, IDD);

    auto* edit = static_cast<CEdit*>(GetDlgItem(kPasswordEdit));
    edit->LimitText(MaximumLength(m_nKind));
    // No input-method composition in the password field.
    if (QWidget* widget = edit->GetWidget())
        widget->setAttribute(Qt::WA_InputMethodEnabled, false);
    return TRUE;
}
