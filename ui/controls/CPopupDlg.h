#pragma once
// The popup chooser (template 227): one list box with OK and Cancel, for the
// values that have too many choices for a drop-down list. It shows a title
// and the labels of an option table in table order, preselects a row and
// gives back the list index the user chose. The channel popups that use the
// same template derive from it for its list handling: a double click acts as
// OK, and OK is offered only while a row is selected.
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/graphics/CRect.h"
#include "resources/ResourceIds.h"
#include "share/tables/OptionItem.h"

#include <optional>
#include <string>

class CListBox;

class CPopupDlg : public CDialog {
public:
    enum { IDD = IDD_2_TONE_POPUP };
    static constexpr int kListId = IDC_2_TONE_POPUP_LIST;

    // rows end at the first row whose label is empty; the dialog does not own them.
    CPopupDlg(const std::string& title, const OptionItem* rows, int initialIndex, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    // Ends with IDOK and keeps the list index, only while a row is selected.
    void OnOK() override;

    void SetColumnWidth(int width) { m_columnWidth = width; }
    void SetHelpId(int rid) { m_helpId = rid; }
    // The dialog's size at start, applied at its own top-left corner.
    void SetSize(const CSize& size) { m_size = size; }
    int GetChosenIndex() const { return m_chosenIndex; }

protected:
    CListBox* List() const;
    // OK is enabled while the list has a selected row.
    void UpdateOkButton();
    virtual BOOL OnHelpInfo(HELPINFO* info);

private:
    void FillList();
    LRESULT OnApplySize(WPARAM, LPARAM);
    void OnListSelChange();
    void OnListDoubleClick();

    std::string m_title;
    const OptionItem* m_rows;
    int m_initialIndex;
    int m_chosenIndex = 0;
    int m_columnWidth = 0;
    int m_helpId = 0;
    std::optional<CSize> m_size;
};

// Runs the chooser on rows with the title: chosenIndex is 0 unless the user
// chose a row with OK, then it is that row's list index (the list shows the
// rows in table order). helpId is the screen key F1 opens (0: none), size the
// dialog's size at start (none: the template's), columnWidth a multi-column
// list's column width (0: keep the template's). Returns the dialog's result.
INT_PTR RunPopupDlg(const OptionItem* rows, const std::string& title, int* chosenIndex, int initialIndex,
                    int helpId = 0, const CSize* size = nullptr, int columnWidth = 0);
