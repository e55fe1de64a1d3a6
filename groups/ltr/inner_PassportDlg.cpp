/*
 * Keeps tabs 4 and 5; a remembered 2 matches neither, so tab 4 opens.
 */
#include "groups/ltr/inner_PassportDlg.h"

inner_PassportDlg* inner_PassportDlg::New() {
    return new inner_PassportDlg();
}

BOOL inner_PassportDlg::OnInitDialog() {
    PaneSelectorDialog::OnInitDialog();
    KeepTabs(4, 5);
    SelectRememberedTab();
    OnTabSelChange(nullptr, nullptr);
    return TRUE;
}
