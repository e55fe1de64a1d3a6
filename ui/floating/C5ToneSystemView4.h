#pragma once
// The button bar at the bottom of the floating screens (form view 628):
// Help, Relation, OK and Cancel, each handed to the screen that owns the
// bar. It holds no data. Help and Relation stay at the left edge, OK and
// Cancel at the right; Relation is hidden on the 2-Tone and 5-Tone System
// screens, which have no related-items window. The screens make it as
// their last pane from its run-time class and may derive from it.
#include "platform/win/frames/CFormView.h"
#include "platform/win/graphics/CRect.h"
#include "resources/ResourceIds.h"

class CDialogDmy;

constexpr UINT kButtonBarTemplate = IDD_5_TONE_SYSTEM_VIEW4;

class C5ToneSystemView4 : public CFormView {
    HS_DECLARE_DYNCREATE(C5ToneSystemView4)

public:
    static constexpr int kHelpButton = IDC_HELP_BUTTON;
    static constexpr int kRelationButton = IDC_RELATION_BUTTON;
    static constexpr int kOkButton = 1;
    static constexpr int kCancelButton = IDC_CANCEL_BUTTON;

    C5ToneSystemView4();
    ~C5ToneSystemView4() override;

    void OnInitialUpdate() override;
    void OnActivateView(BOOL activate, CView* activateView, CView* deactiveView) override;

    // The floating screen the bar belongs to; null when it has none or its
    // window is gone.
    CDialogDmy* OwnerScreen() const;

protected:
    int OnCreate(LPCREATESTRUCT cs);
    void OnSize(UINT type, int cx, int cy);
    void OnOKButton();
    void OnCancelButton();
    void OnHelpButton();
    void OnRelation();
    void OnButtonSetFocus(UINT id);

private:
    int OnCreateMessage(LPCREATESTRUCT cs) { return OnCreate(cs); }
    void AnchorToTemplate();
    void MoveButton(int id, int dx, int dy);

    CRect m_lastClient;
    bool m_anchored = false;
};
