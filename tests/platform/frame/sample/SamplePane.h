#pragma once
// One pane of the sample's main screen: a child dialog hosted by a view.
// Panes with an edit box or list take Copy themselves.
#include "platform/win/dialogs/CDialog.h"

class SamplePane : public CDialog {
public:
    explicit SamplePane(UINT templateId);
    int Index() const { return static_cast<int>(m_nIDTemplate) - 201; }

private:
    void OnEditCopy();
};
