/*
 * Gives panes a common base that records the dialog's opening size during initialization and
 * answers the other calls with neutral results: they do nothing or return a fixed value, without
 * touching the image or any control.
 */
#include "ui/panes/HPainBaseDlg.h"

HPainBaseDlg::HPainBaseDlg(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

BOOL HPainBaseDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    WINDOWPLACEMENT placement;
    GetWindowPlacement(&placement);
    // The normal position is the restored rectangle, so a minimized or maximized window still
    // yields its ordinary size.
    const CRect normal(placement.rcNormalPosition);
    m_initialHeight = normal.Height();
    m_initialWidth = normal.Width();
    return TRUE;
}

int HPainBaseDlg::GetNarrowestWidth() {
    return 0;
}

int HPainBaseDlg::GetPaneKind() {
    return kPaneKindOther;
}

void HPainBaseDlg::RefreshFromImage() {}

void HPainBaseDlg::OnGridSelChange() {}

void HPainBaseDlg::RebuildList() {}

// Channels count from 0, so this result is also a real channel number and cannot be read as "no
// channel".
int HPainBaseDlg::GetRowChannel(int) {
    return 0;
}

int HPainBaseDlg::GetCurrentChannel() {
    return 0;
}

int HPainBaseDlg::GetColumnRestriction(int) {
    return 0;
}

void HPainBaseDlg::StoreListCell(int, int) {}

void HPainBaseDlg::RefreshTagColumn() {}

bool HPainBaseDlg::IsSelectedRowEmpty() {
    return false;
}

void HPainBaseDlg::SetSelectedRowChannel(int) {}

void HPainBaseDlg::InsertChannelsAtSelection(const int*, int) {}

void HPainBaseDlg::OnChannelChanged(int) {}

void HPainBaseDlg::ShowSelectedChannel(int) {}

void HPainBaseDlg::RefreshSelectedChannel() {}

void HPainBaseDlg::RefreshPriorityMark() {}

void HPainBaseDlg::ResetHomePosition(int) {}

void HPainBaseDlg::ExtendList(int) {}

bool HPainBaseDlg::IsGridAtFirstColumn() {
    return false;
}

void HPainBaseDlg::AppendColumnMenu(CMenu*) {}

bool HPainBaseDlg::IsColumnHidden(int) {
    return false;
}

void HPainBaseDlg::GoToFirstCell() {}
