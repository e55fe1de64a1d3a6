#include "ui/controls/CPopupDlg.h"

#include "platform/win/controls/CListBox.h"
#include "share/language/LanguageTable.h"
#include "ui/help/ContextHelp.h"
#include "ui/language/ScreenFont.h"
#include "ui/language/WindowTranslation.h"

namespace {

// Private to the chooser: the size is applied once the window is shown,
// when its frame is known, so the dialog gets exactly the size asked for.
constexpr UINT kApplySizeMessage = WM_APP + 1;

} // namespace

CPopupDlg::CPopupDlg(const std::string& title, const OptionItem* rows, int initialIndex, CWnd* parent)
    : CDialog(IDD, parent), m_title(title), m_rows(rows), m_initialIndex(initialIndex) {
    ON_LBN_SELCHANGE(kListId, &CPopupDlg::OnListSelChange);
    ON_LBN_DBLCLK(kListId, &CPopupDlg::OnListDoubleClick);
    ON_WM_HELPINFO(&CPopupDlg::OnHelpInfo);
    ON_MESSAGE(kApplySizeMessage, &CPopupDlg::OnApplySize);
}

CListBox* CPopupDlg::List() const {
    return static_cast<CListBox*>(GetDlgItem(kListId));
}

BOOL CPopupDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    ApplyScreenFont(this);
    for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        if (child->GetDlgCtrlID() > 0)
            TranslateWindowText(child, child->GetDlgCtrlID(), IDD, 0);
    }
    SetWindowText(m_title);
    FillList();
    UpdateOkButton();
    if (m_size)
        PostMessage(kApplySizeMessage);
    return TRUE;
}

// Rows go in at the end of the list, so the list keeps table order even
// when its style sorts.
void CPopupDlg::FillList() {
    CListBox* list = List();
    if (!list || !m_rows)
        return;
    if (m_columnWidth != 0)
        list->SetColumnWidth(m_columnWidth);
    for (const OptionItem* row = m_rows; !row->label.empty(); ++row) {
        const int item = list->InsertString(-1, row->label);
        list->SetItemData(item, static_cast<DWORD_PTR>(row->key));
    }
    if (m_initialIndex >= 0 && m_initialIndex < list->GetCount())
        list->SetCurSel(m_initialIndex);
}

void CPopupDlg::UpdateOkButton() {
    CListBox* list = List();
    CWnd* ok = GetDlgItem(IDOK);
    if (ok)
        ok->EnableWindow(list && list->GetCurSel() >= 0);
}

// The list takes up what the size adds or removes; the buttons keep their
// size and follow the list's bottom right corner.
LRESULT CPopupDlg::OnApplySize(WPARAM, LPARAM) {
    CRect window;
    GetWindowRect(&window);
    const int dx = m_size->cx - window.Width();
    const int dy = m_size->cy - window.Height();
    MoveWindow(window.left, window.top, m_size->cx, m_size->cy);
    auto placeOf = [this](CWnd* control) {
        CRect rect;
        control->GetWindowRect(&rect);
        ScreenToClient(&rect);
        return rect;
    };
    if (CListBox* list = List()) {
        const CRect rect = placeOf(list);
        list->MoveWindow(rect.left, rect.top, rect.Width() + dx, rect.Height() + dy);
    }
    for (int id : {IDOK, IDCANCEL}) {
        if (CWnd* button = GetDlgItem(id)) {
            const CRect rect = placeOf(button);
            button->MoveWindow(rect.left + dx, rect.top + dy, rect.Width(), rect.Height());
        }
    }
    return 0;
}

void CPopupDlg::OnOK() {
    CListBox* list = List();
    if (!list || list->GetCurSel() < 0)
        return;
    m_chosenIndex = list->GetCurSel();
    EndDialog(IDOK);
}

void CPopupDlg::OnListSelChange() {
    UpdateOkButton();
}

void CPopupDlg::OnListDoubleClick() {
    OnOK();
}

BOOL CPopupDlg::OnHelpInfo(HELPINFO*) {
    // Only a list that names a topic with a page of its own has help.
    HelpProvider* help = GetHelpProvider();
    if (m_helpId != 0 && help && help->HasHelpTopic(m_helpId))
        ShowHelpContextOf(m_helpId, this);
    return TRUE;
}

INT_PTR RunPopupDlg(const OptionItem* rows, const std::string& title, int* chosenIndex, int initialIndex,
                    int helpId, const CSize* size, int columnWidth) {
    *chosenIndex = 0;
    CPopupDlg dialog(title, rows, initialIndex);
    if (columnWidth != 0)
        dialog.SetColumnWidth(columnWidth);
    dialog.SetHelpId(helpId);
    if (size)
        dialog.SetSize(*size);
    const INT_PTR result = dialog.DoModal();
    if (result == IDOK)
        *chosenIndex = dialog.GetChosenIndex();
    return result;
}
