#pragma once
// The pane selector of the other groups: no tabs.
#include "groups/ltr/PaneSelectorDialog.h"

class inner_VoidDlg : public PaneSelectorDialog {
public:
    static inner_VoidDlg* New();
    BOOL OnInitDialog() override;
};
