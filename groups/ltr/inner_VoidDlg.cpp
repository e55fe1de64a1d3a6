/*
 * The range 0 to -1 holds nothing, so every tab goes.
 */
#include "groups/ltr/inner_VoidDlg.h"

inner_VoidDlg* inner_VoidDlg::New() {
    return new inner_VoidDlg();
}

BOOL inner_VoidDlg::OnInitDialog() {
    PaneSelectorDialog::OnInitDialog();
    KeepTabs(0, -1);
    return TRUE;
}
