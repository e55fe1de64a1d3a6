#pragma once
// The pane selector of an LTR group: "LTR RF CH", "LTR Group" and "LTR System";
// it opens on the tab chosen last, or on the first, and shows its screen.
#include "groups/ltr/PaneSelectorDialog.h"

class inner_LtrDlg : public PaneSelectorDialog {
public:
    static inner_LtrDlg* New();
    BOOL OnInitDialog() override;
};
