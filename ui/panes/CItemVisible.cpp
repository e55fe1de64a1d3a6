#include "ui/panes/CItemVisible.h"

#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "share/tables/StaticTables.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/panes/HPainBaseDlg.h"

#include <algorithm>

namespace {

// Labels that replace some column items' menu texts. The LTR grids' items
// carry texts of their own and keep them.
const OptionItem* LabelTable(int paneKind) {
    static const OptionTable none = MakeOptionTable({});
    if (paneKind == kPaneKindLtrRfChannelGrid || paneKind == kPaneKindLtrGroupChannelGrid)
        return none.data();
    OptionTable& labels = VisibleItemTable();
    SaveOptionBaseTexts(labels.data());
    TranslateOptionTable(MakeRid(0, CItemVisible::IDD, CItemVisible::kLabelTableControl), labels.data());
    return labels.data();
}

} // namespace

CItemVisible::CItemVisible(std::span<VisibleItem> items, int paneKind, CWnd* parent)
    : CDialog(IDD, parent), m_paneKind(paneKind) {
    const std::size_t used = std::min(items.size(), m_rows.size());
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i] = {kFirstCheckBox + static_cast<int>(i), i < used ? &items[i] : nullptr};
}

BOOL CItemVisible::OnInitDialog() {
    CDialog::OnInitDialog();
    // The check boxes are translated too, but take their texts from the items below.
    InitDialogControls(this, 0, IDD);
    const OptionItem* labels = LabelTable(m_paneKind);
    for (const Row& row : m_rows) {
        CWnd* box = GetDlgItem(row.controlId);
        if (box == nullptr)
            continue;
        if (row.item == nullptr) {
            box->ShowWindow(SW_HIDE);
            continue;
        }
        const std::string label = GetOptionLabelOrEmpty(labels, row.item->key);
        box->SetWindowText(label.empty() ? row.item->text : label);
        box->EnableWindow(row.item->enabled ? TRUE : FALSE);
        CheckDlgButton(row.controlId, row.item->checked ? BST_CHECKED : BST_UNCHECKED);
    }
    return TRUE;
}

void CItemVisible::OnOK() {
    // Enter in a check box reaches here too: it neither closes nor stores.
    if (!IsDlgItemFocused(this, IDOK))
        return;
    for (const Row& row : m_rows)
        if (row.item != nullptr)
            row.item->checked = IsDlgButtonChecked(row.controlId) == BST_CHECKED ? 1 : 0;
    EndDialog(IDOK);
}
