/*
 * Fills a tab strip with all six labels, each carrying its row number as item data, and leaves it
 * to the derived dialogs to trim the strip and pick a tab. Tabs are told apart by that data,
 * because positions shift once tabs are deleted. Choosing a tab stores its data in
 * g_SelectedPaneTab and posts the main window the matching layout message.
 */
#include "groups/ltr/PaneSelectorDialog.h"

#include "platform/sys/core/VirtualKeyCodes.h"
#include "platform/win/dialogs/CDataExchange.h"
#include "platform/win/frames/FrameDefs.h"
#include "platform/win/framework/CWinApp.h"
#include "platform/win/messages/WinMessages.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/panes/ZoneInformationPane.h"

int g_SelectedPaneTab = 0;

namespace {

constexpr int kTabRows = 6;
constexpr int kConventionalRid = 3901;
constexpr int kTabHeight = 50;
constexpr int kExtraWidth = 5;
// F2 and F4 here count as steps from the group list.
constexpr int kFromGroupList = 1;

const char* const kTabLabels[kTabRows] = {"Conventional", "LTR RF CH",      "LTR Group",
                                          "LTR System",   "Passport Group", "Passport System"};

} // namespace

PaneSelectorDialog::PaneSelectorDialog()
    : HPainBaseDlg(kPaneSelectorTemplate), m_tabs(std::make_unique<HighlightedTabCtrl>()) {
    ON_WM_SIZE(&PaneSelectorDialog::OnSize);
    ON_NOTIFY(TCN_SELCHANGE, kPaneSelectorTab, &PaneSelectorDialog::OnTabSelChange);
    ON_COMMAND(ID_FILE_PRINT, &PaneSelectorDialog::OnFilePrint);
}

PaneSelectorDialog::~PaneSelectorDialog() = default;

void PaneSelectorDialog::DoDataExchange(CDataExchange* pDX) {
    HPainBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, kPaneSelectorTab, *m_tabs);
}

BOOL PaneSelectorDialog::OnInitDialog() {
    HPainBaseDlg::OnInitDialog();
    // Only "Conventional" is translated; the trunking names stay as they are.
    OptionTable conventional = MakeOptionTable({{0, kTabLabels[0]}});
    SaveOptionBaseTexts(conventional.data());
    TranslateOptionTable(MakeRid(0, kPaneSelectorTemplate, kConventionalRid), conventional.data());
    for (int i = 0; i < kTabRows; ++i) {
        const std::string label = i == 0 ? conventional.front().label : kTabLabels[i];
        m_tabs->InsertItem(TCIF_TEXT | TCIF_PARAM, i, "  " + label + "  ", -1, static_cast<LPARAM>(i));
    }
    InitDialogControls(this, 0, kPaneSelectorTemplate);
    CRect rect;
    GetWindowRect(&rect);
    // Posted, so OnSize lays out the strip after the derived OnInitDialog has trimmed it.
    PostMessage(WM_SIZE, 0, MAKELPARAM(rect.Width(), rect.Height()));
    return TRUE;
}

void PaneSelectorDialog::KeepTabs(int first, int last) {
    // Runs from the end, since deleting an item shifts those after it. With 4..5, items 3, 2, 1
    // and 0 go, and data 4 ends up at position 0.
    for (int i = m_tabs->GetItemCount() - 1; i >= 0; --i) {
        const auto data = static_cast<int>(m_tabs->GetItemData(i));
        if (data < first || data > last)
            m_tabs->DeleteItem(i);
    }
}

// Posts no layout itself; callers follow it with OnTabSelChange.
void PaneSelectorDialog::SelectRememberedTab() {
    for (int i = 0; i < m_tabs->GetItemCount(); ++i)
        if (static_cast<int>(m_tabs->GetItemData(i)) == g_SelectedPaneTab) {
            m_tabs->SetCurSel(i);
            return;
        }
    m_tabs->SetCurSel(0);
}

// Also called directly with null arguments during initialization, hence the check on result. Data
// 2 posts 1056 + 2 = 1058. With no tab selected, -1 is remembered and nothing is posted; as no tab
// carries -1, the next selector falls back to its first.
void PaneSelectorDialog::OnTabSelChange(NMHDR*, LRESULT* result) {
    const int selected = m_tabs->GetCurSel();
    const int data = selected < 0 ? -1 : static_cast<int>(m_tabs->GetItemData(selected));
    if (result)
        *result = 0;
    g_SelectedPaneTab = data;
    if (data < 0 || data >= kTabRows)
        return;
    if (CWnd* main = AfxGetMainWnd())
        main->PostMessage(kMsgFirstPaneLayout + static_cast<UINT>(data));
}

void PaneSelectorDialog::OnSize(UINT, int cx, int) {
    // A size message can arrive before the tab control has its window.
    if (m_tabs->GetSafeHwnd())
        m_tabs->MoveWindow(0, 0, cx + kExtraWidth, kTabHeight);
}

BOOL PaneSelectorDialog::PreTranslateMessage(MSG* msg) {
    if (msg->message == WM_KEYDOWN && (msg->wParam == VK_F2 || msg->wParam == VK_F4)) {
        if (ZoneInformationPane* zones = GetZoneInformationPane())
            msg->wParam == VK_F2 ? zones->SelectNextZone(kFromGroupList)
                                 : zones->SelectPreviousZone(kFromGroupList);
        // The key is consumed even when there is no zone pane to step.
        return TRUE;
    }
    return HPainBaseDlg::PreTranslateMessage(msg);
}

void PaneSelectorDialog::OnFilePrint() {
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_COMMAND, ID_FILE_PRINT);
}
