#pragma once
// The "Visible" dialog (template 634) of View > Main Items: one check box
// per column item of the main grid, so that the user shows or hides many
// columns at once. The caller gives the items (text, check mark, enabled
// state and command id, as the column menu holds them) and the kind of the
// main grid's pane; OK, and only while the OK button has the focus, writes
// each box's state back into its item. Cancel writes nothing.
#include "platform/win/dialogs/CDialog.h"
#include "resources/ResourceIds.h"

#include <array>
#include <span>
#include <string>

struct VisibleItem {
    std::string text;
    BYTE checked = 0;
    BYTE enabled = 1;
    int key = 0; // the column item's command id
};

class CItemVisible : public CDialog {
public:
    enum { IDD = IDD_ITEM_VISIBLE };
    static constexpr int kFirstCheckBox = IDC_ITEM_VISIBLE_ITEM_1;
    static constexpr int kCheckBoxes = 40;
    // Key of the label table in the display language.
    static constexpr int kLabelTableControl = 3901;

    // Items past the fortieth are left out.
    CItemVisible(std::span<VisibleItem> items, int paneKind, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    struct Row {
        int controlId;
        VisibleItem* item; // null: the row's check box is not in use
    };
    std::array<Row, kCheckBoxes> m_rows;
    int m_paneKind;
};
