/*
 * Keeps a combo box's list in step with an option table and one flag per row. SetTable, DisableKey
 * and EnableRow change the source or the flags; Rebuild copies the enabled rows into m_rows and
 * refills the list from them, also each time the list is opened. The selection is carried across
 * by key, which is looked up in m_rows by label.
 */
#include "ui/controls/DynamicItemChangeComboBox.h"

#include "ui/controls/DialogHelpers.h"

namespace {

OptionItem EndRow() {
    return OptionItem{kOptionEnd, {}, {}};
}

} // namespace

DynamicItemChangeComboBox::DynamicItemChangeComboBox() {
    ON_WM_SETFOCUS(&DynamicItemChangeComboBox::OnSetFocus);
    AddReflectHandler(MessageMap::Kind::ReflectCommand, CBN_DROPDOWN,
                      [this](MessageCall&) { return OnDropDown() != 0; });
}

void DynamicItemChangeComboBox::RouteSelChange() {
    AddReflectHandler(MessageMap::Kind::ReflectCommand, CBN_SELCHANGE,
                      [this](MessageCall&) { return OnSelChange() != 0; });
}

void DynamicItemChangeComboBox::SetTable(const OptionItem* table) {
    m_source = table;
    m_rowCount = table ? OptionRowCount(table) : 0;
    m_enabled.assign(static_cast<std::size_t>(m_rowCount) + 1, 1);
    // The new rows go in before Rebuild, so the label still shown is looked up in the new table.
    m_rows.assign(table, table + m_rowCount);
    m_rows.push_back(EndRow());
    Rebuild();
}

void DynamicItemChangeComboBox::Rebuild() {
    // Read before m_rows is cleared, because the key comes from those rows.
    const int selectedKey = GetSelectedKey();
    m_rows.clear();
    for (int row = 0; row < m_rowCount; ++row)
        if (m_enabled[static_cast<std::size_t>(row)] != 0)
            m_rows.push_back(m_source[row]);
    // End rows fill the rest: of 5 rows with 2 disabled, 3 rows and 3 end rows remain, so a walk
    // over them still meets an end.
    m_rows.resize(static_cast<std::size_t>(m_rowCount) + 1, EndRow());
    if (!GetSafeHwnd())
        return;
    ResetContent();
    FillComboFromTable(this, GetWorkingRows(), selectedKey);
}

void DynamicItemChangeComboBox::OnSetFocus(CWnd*) {
    Default();
}

int DynamicItemChangeComboBox::OnSelChange() {
    return 1;
}

int DynamicItemChangeComboBox::OnDropDown() {
    Rebuild();
    return 1;
}

void DynamicItemChangeComboBox::DisableKey(int key) {
    for (int row = 0; row < m_rowCount; ++row)
        if (m_source[row].key == key)
            m_enabled[static_cast<std::size_t>(row)] = 0;
}

void DynamicItemChangeComboBox::EnableRow(int row, bool enabled) {
    if (row >= 0 && row < m_rowCount)
        m_enabled[static_cast<std::size_t>(row)] = enabled ? 1 : 0;
}

void DynamicItemChangeComboBox::SelectFirstItemIfNone() {
    if (GetSafeHwnd() && GetCount() > 0 && GetCurSel() < 0)
        SetCurSel(0);
}

void DynamicItemChangeComboBox::DetachTable() {
    m_source = nullptr;
    m_rowCount = 0;
    m_enabled.assign(1, 1);
}

int DynamicItemChangeComboBox::GetSelectedKey() {
    return GetComboSelKey(this, GetWorkingRows());
}

bool DynamicItemChangeComboBox::SelectKey(int key) {
    // Counts only labelled rows, as FillComboFromTable does: with the labels "A", "" and "B", the
    // key of "B" selects item 1.
    int item = 0;
    for (const OptionItem* row = GetWorkingRows(); row && row->key != kOptionEnd; ++row) {
        if (row->label.empty())
            continue;
        if (row->key == key)
            return SetCurSel(item) >= 0;
        ++item;
    }
    SetCurSel(-1);
    return false;
}

bool DynamicItemChangeComboBox::IsRowEnabled(int row) const {
    return row >= 0 && row < m_rowCount && m_enabled[static_cast<std::size_t>(row)] != 0;
}
