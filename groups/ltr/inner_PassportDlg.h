#pragma once
// The pane selector of a Passport group: "Passport Group" and "Passport System";
// it opens on the tab chosen last, or on the first, and shows its screen.
#include "groups/ltr/PaneSelectorDialog.h"

class inner_PassportDlg : public PaneSelectorDialog {
public:
    static inner_PassportDlg* New();
    BOOL OnInitDialog() override;
};
