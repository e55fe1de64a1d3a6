/*
 * Lets the user tick areas of the radio's settings and starts a write of those. SelectiveItemTree
 * gives the boxes as a list of rows with levels, in which a group's members are the rows directly
 * after it with a greater level. Whether a box is enabled decides if it counts: the restrictions
 * disable some first, and loading, ticking, saving and the Download button then pass over them. A
 * click spreads down and then up the tree; Download saves the selection, checks it, asks the user
 * and hands over to StartSelectiveWrite.
 */
#include "serial/ui/CSelectDownloadDlg.h"

#include "data/image/RadioImageHolder.h"
#include "platform/sys/core/MessageBoxService.h"
#include "platform/win/controls/CButton.h"
#include "platform/win/graphics/Colors.h"
#include "serial/jobs/HSCommunicationEvent.h"
#include "serial/jobs/SelectiveWriteItemTable.h"
#include "serial/plans/TransferResultTable.h"
#include "serial/protocol/TransferPassword.h"
#include "serial/ui/CSelectDownloadDlg_Restraction.h"
#include "serial/ui/SelectiveItemTree.h"
#include "share/language/Translation.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/help/ContextHelp.h"
#include "ui/panes/WindowPlacement.h"

namespace {

// Shared by restoring and saving, so that both treat the same parts of the placement.
constexpr int kPlacementFlags = kPlacementPosition | kPlacementSize;

bool IsItemControl(int id) {
    return id >= CSelectDownloadDlg::kFirstItemControl && id <= CSelectDownloadDlg::kLastItemControl;
}

} // namespace

CSelectDownloadDlg::CSelectDownloadDlg(RadioDataImage* image, int comPort, int baudRate, CWnd* parent)
    : CDialog(IDD, parent), m_image(image), m_comPort(comPort), m_baudRate(baudRate) {
    ON_CONTROL_RANGE(BN_CLICKED, kFirstItemControl, kLastItemControl, &CSelectDownloadDlg::OnItemClicked);
    ON_BN_CLICKED(kDownloadButton, &CSelectDownloadDlg::OnDownload);
    ON_BN_CLICKED(kClearAllButton, &CSelectDownloadDlg::OnClearAllItems);
    ON_BN_CLICKED(kHelpButtonId, &CSelectDownloadDlg::OnHelpButton);
    ON_WM_DESTROY(&CSelectDownloadDlg::OnDestroy);
    ON_WM_HELPINFO(&CSelectDownloadDlg::OnHelpInfo);
    ON_WM_CTLCOLOR(&CSelectDownloadDlg::OnCtlColor);
}

BOOL CSelectDownloadDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    InitDialogControls(this, 0, IDD);
    if (GetStyle() & WS_THICKFRAME) {
        CRect rect;
        GetWindowRect(&rect);
        PlaceWindowFromProfile(this, kSelectDownloadSection, kPlacementFlags, rect.Size(), rect.Size());
    }
    // The restrictions come first because SetItemCheck passes over disabled boxes; loading before
    // them would tick items that are then hidden. The button comes last, as its state depends on
    // both.
    CSelectDownloadDlg_Restraction(this, m_image).Apply();
    LoadSelection();
    UpdateDownloadButton();
    return TRUE;
}

// ---- the tree ----------------------------------------------------------------

CWnd* CSelectDownloadDlg::EnabledItem(int control) {
    CWnd* window = GetDlgItem(control);
    return window != nullptr && window->IsWindowEnabled() ? window : nullptr;
}

// Looks at the tick alone. A disabled box may still carry one, so callers that decide what is
// written pair this with EnabledItem.
bool CSelectDownloadDlg::IsChecked(int control) {
    CWnd* window = GetDlgItem(control);
    return window != nullptr && static_cast<CButton*>(window)->GetCheck() == BST_CHECKED;
}

void CSelectDownloadDlg::SetItemCheck(int control, bool checked) {
    if (CWnd* window = EnabledItem(control))
        static_cast<CButton*>(window)->SetCheck(checked ? BST_CHECKED : BST_UNCHECKED);
}

void CSelectDownloadDlg::OnItemClicked(UINT id) {
    const std::span<const SelectiveItemRow> tree = SelectiveItemTree();
    const int clicked = FindSelectiveItemRow(static_cast<int>(id));
    if (clicked < 0)
        return;
    const bool checked = IsChecked(static_cast<int>(id));
    const int level = tree[static_cast<std::size_t>(clicked)].level;
    // The first row at the clicked level or a smaller one ends the group, so a row with nothing
    // below it changes no other box here.
    for (std::size_t row = static_cast<std::size_t>(clicked) + 1;
         row < tree.size() && tree[row].level > level; ++row)
        SetItemCheck(tree[row].control, checked);
    // The nearest group is settled first, because a group further up reads the ticks of the groups
    // below it as well as those of the leaves.
    for (int above = level - 1; above >= kTopGroupLevel; --above)
        UpdateParentItemCheck(clicked, above);
    UpdateDownloadButton();
    Invalidate();
}

// The nearest earlier box of the level or higher is ticked when every
// enabled box below it is.
void CSelectDownloadDlg::UpdateParentItemCheck(int row, int level) {
    const std::span<const SelectiveItemRow> tree = SelectiveItemTree();
    // With rows of levels 1, 2, 3, 3 and a click on the last, a call for level 2 skips the third
    // row and stops at the second, testing the last two. A call for level 1 then stops at the
    // first row and tests the three below it.
    int parent = row - 1;
    while (parent >= 0 && tree[static_cast<std::size_t>(parent)].level > level)
        --parent;
    if (parent < 0)
        return;
    const SelectiveItemRow& group = tree[static_cast<std::size_t>(parent)];
    // Stays true when no box below is enabled; SetItemCheck still leaves the group alone if it is
    // disabled itself.
    bool all = true;
    for (std::size_t below = static_cast<std::size_t>(parent) + 1;
         below < tree.size() && tree[below].level > group.level; ++below) {
        if (EnabledItem(tree[below].control) != nullptr && !IsChecked(tree[below].control))
            all = false;
    }
    SetItemCheck(group.control, all);
}

// Ticked groups do not count, so Download becomes available only through an enabled leaf.
bool CSelectDownloadDlg::IsEnabledLeafChecked() {
    for (const SelectiveItemRow& row : SelectiveItemTree()) {
        if (row.level == kLeafLevel && EnabledItem(row.control) != nullptr && IsChecked(row.control))
            return true;
    }
    return false;
}

void CSelectDownloadDlg::UpdateDownloadButton() {
    if (CWnd* download = GetDlgItem(kDownloadButton))
        download->EnableWindow(IsEnabledLeafChecked() ? TRUE : FALSE);
}

void CSelectDownloadDlg::OnClearAllItems() {
    for (const SelectiveItemRow& row : SelectiveItemTree())
        SetItemCheck(row.control, false);
    // No enabled box is left ticked at this point, so the button is disabled without another walk
    // through the tree.
    if (CWnd* download = GetDlgItem(kDownloadButton))
        download->EnableWindow(FALSE);
    Invalidate();
}

// ---- the selection -----------------------------------------------------------

void CSelectDownloadDlg::LoadSelection() {
    // Item 0 belongs to kFirstItemControl and item 5 to the id five higher, so the control ids
    // must stay consecutive and in the order of the flags. A group takes its own stored flag here;
    // it is not worked out from its members.
    SelectDownloadParameter selection;
    ReadSelectionProfile(&selection);
    for (int item = 0; item < SelectDownloadParameter::kItemCount; ++item)
        SetItemCheck(kFirstItemControl + item, selection.IsSelected(item));
}

SelectDownloadParameter CSelectDownloadDlg::CurrentSelection() {
    SelectDownloadParameter selection;
    for (int item = 0; item < SelectDownloadParameter::kItemCount; ++item) {
        const int control = kFirstItemControl + item;
        selection.flags[static_cast<std::size_t>(item)] =
            EnabledItem(control) != nullptr && IsChecked(control) ? 1 : 0;
    }
    return selection;
}

void CSelectDownloadDlg::SaveSelection() {
    WriteSelectionProfile(CurrentSelection().flags.data());
}

// The user is told again that the radio may not take a partial write well.
void CSelectDownloadDlg::OnDownload() {
    CWnd* download = GetDlgItem(kDownloadButton);
    // A command that arrives while the focus is elsewhere starts nothing.
    if (download == nullptr || GetFocus() != download)
        return;
    // Saved before the checks and the question, so the choice is remembered even when no write
    // follows. StartSelectiveWrite is not handed the selection, only the dialog with its image,
    // port and baud rate.
    SaveSelection();
    if (!IsEnabledLeafChecked() || !CheckSelectedChannels(CurrentSelection(), m_image))
        return;
    const std::string question =
        LoadTranslatedString(kCautionText) + "\n\n" + LoadTranslatedString(kStartQuestion);
    if (HSMessageBox(question, std::string(), MB_YESNO) == IDYES)
        StartSelectiveWrite(this);
}

// ---- colours, help, placement --------------------------------------------------

// Ticked items in the button text colour, unticked ones greyed.
HBRUSH CSelectDownloadDlg::OnCtlColor(CDC* dc, CWnd* control, UINT) {
    // The id range is tested before the cast to CButton below, as only ids within it are taken to
    // be check boxes.
    if (control == nullptr || !IsItemControl(control->GetDlgCtrlID()) || !control->IsWindowVisible() ||
        !control->IsWindowEnabled())
        return nullptr;
    const bool checked = static_cast<CButton*>(control)->GetCheck() == BST_CHECKED;
    dc->SetTextColor(GetSysColor(checked ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    dc->SetBkMode(TRANSPARENT);
    return GetStockObject(HOLLOW_BRUSH);
}

void CSelectDownloadDlg::OnDestroy() {
    SaveWindowPlacement(kSelectDownloadSection, this, kPlacementFlags);
}

BOOL CSelectDownloadDlg::OnHelpInfo(HELPINFO*) {
    ShowScreenHelp(IDD, this);
    return TRUE;
}

void CSelectDownloadDlg::OnHelpButton() {
    ShowControlHelp(this, IDD, 0);
}

// The job gets a copy that lives until RunTransferJob returns, so what it changes there stays out
// of the dialog's image. The password comes from the same copy and has to be set before the job
// runs.
bool StartSelectiveWrite(CSelectDownloadDlg* dialog) {
    RadioImageHolder copy;
    CopyRadioImage(copy.Image(), dialog->Image());
    HSCommunicationEvent transfer(dialog->ComPort(), dialog->BaudRate());
    SetTransferPassword(copy.Image(), &transfer);
    return transfer.RunTransferJob(kJobSelectiveWrite, copy.Image());
}
