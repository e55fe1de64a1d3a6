/*
 * Cuts the strip to tabs 1 to 3 before selecting and posting a layout.
 */
#include "groups/ltr/inner_LtrDlg.h"

inner_LtrDlg* inner_LtrDlg::New() {
    return new inner_LtrDlg();
}

BOOL inner_LtrDlg::OnInitDialog() {
    PaneSelectorDialog::OnInitDialog();
    KeepTabs(1, 3);
    SelectRememberedTab();
    OnTabSelChange(nullptr, nullptr);
    return TRUE;
}
