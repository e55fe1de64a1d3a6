#pragma once
// Base of every value combo box whose choices depend on other settings. It
// shows the rows of one option table and keeps an enable flag per row; a
// row whose flag is cleared stays out of the list. The list is rebuilt from
// the table and the flags every time the user opens it, so a screen only
// clears flags when its settings change and never edits the items itself.
//
// A subclass:
// 1. adds an operation that takes the table and what its rules read (the
//    image, a linked combo), calls SetTable, clears the flags the settings
//    forbid (DisableKey) and calls Rebuild; the screen calls it when it
//    loads its controls and whenever a setting those rules read changes;
// 2. may override Rebuild to clear fixed keys before calling the base;
// 3. may override OnSelChange (after RouteSelChange in its constructor) to
//    store the chosen key or restrict a linked combo: nonzero keeps
//    CBN_SELCHANGE from the parent dialog, 0 lets the parent handle it too.
//
// The parent never sees CBN_DROPDOWN from these combos. Attach one to a
// dialog's combo box with DDX_Control or SubclassDlgItem.
#include "platform/win/controls/CComboBox.h"
#include "share/tables/OptionItem.h"

#include <cstdint>
#include <vector>

class DynamicItemChangeComboBox : public CComboBox {
public:
    DynamicItemChangeComboBox();

    // Makes the table the source and enables every row, then rebuilds. A
    // table whose first key is -1 (or none) offers nothing. The table is
    // not copied: it must outlive the combo (option tables live for the run).
    virtual void SetTable(const OptionItem* table);
    // The working rows and the list again from the source table and the
    // flags; the selection stays while its key is still offered, else the
    // combo shows no selection and an empty text.
    virtual void Rebuild();
    // WM_SETFOCUS: the default focus handling (the parent hears CBN_SETFOCUS).
    virtual void OnSetFocus(CWnd* oldFocus);
    // The reflected CBN_SELCHANGE of a subclass that routes it; the base returns 1.
    virtual int OnSelChange();
    // The reflected CBN_DROPDOWN, before the list opens: rebuilds (through
    // the virtual Rebuild) and returns 1, keeping the notification from the parent.
    virtual int OnDropDown();

    // Clears the flag of every source row with the key; the list shows it
    // at the next rebuild, at the latest when the user opens it.
    void DisableKey(int key);
    // Sets the flag of one source row (rows outside the table are ignored);
    // shown, like DisableKey, at the next rebuild.
    void EnableRow(int row, bool enabled);

    // The key of the selected label among the working rows (the first row
    // with that label); -1 when nothing is selected or the label is not there.
    int GetSelectedKey();
    // Selects the item of the first working row with the key; no selection
    // when no enabled row has it. True when an item was selected.
    bool SelectKey(int key);

    const OptionItem* GetSourceTable() const { return m_source; }
    // The enabled rows in source order, then end rows: row count + 1 rows.
    const OptionItem* GetWorkingRows() const { return m_rows.empty() ? nullptr : m_rows.data(); }
    int GetRowCount() const { return m_rowCount; }
    bool IsRowEnabled(int row) const;

protected:
    // Routes the reflected CBN_SELCHANGE to OnSelChange (subclasses that react to it).
    void RouteSelChange();
    // After a rebuild: a combo that must always show a choice selects its
    // first item when it has items and none is selected.
    void SelectFirstItemIfNone();
    // Forgets the source table before its owner frees or rebuilds it: the
    // combo keeps its items and its working rows (its own copy), and the
    // next rebuild offers nothing until SetTable gives it a table again.
    void DetachTable();

    const OptionItem* m_source = nullptr;
    OptionTable m_rows;
    std::vector<std::uint8_t> m_enabled;
    int m_rowCount = 0;
};
