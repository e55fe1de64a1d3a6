#pragma once
// A settings dialog opened from the main menu on a copy of the document's
// image: OK (1) stores every control into the copy and closes, Cancel (1096)
// and Escape close without storing, Help (2450) opens the dialog's help
// topic, and Relation (2455) shows or hides the related-items window that
// opens beside the dialog. A dialog with a resizable frame opens where the
// user left it (its profile section). An OK that changes settings of the
// byte or flash area says once that they are not kept (NotKeptCheck.h).
// Along the bottom edge of a resizable frame, Help and Relation keep their
// distance to the bottom and OK and Cancel theirs to the bottom right
// corner, also when the frame opens smaller than its template to fit the
// screen (GridDialogLayout).
//
// A dialog of one page derives from this class:
//
//   constexpr ComboEntry kCombos[] = {{2102, AutoPowerOffOptions}, ...};
//   constexpr BindingEntry kBindings[] = {
//       {2102, BindingKind::Combo, GetPortableAutoPowerOff, SetPortableAutoPowerOff}, ...};
//   CPowerSavingDlg::CPowerSavingDlg(RadioDataImage* image, CWnd* parent)
//       : SettingsDialog(IDD, parent, image, {kCombos, kBindings, kEditFormats, kRestriction}, "PowerSaving")
//       {}
//
// and overrides the steps of SettingsScreen for what its tables cannot say.
#include "resources/ResourceIds.h"
#include "settings/NotKeptCheck.h"
#include "settings/SettingsScreen.h"
#include "ui/controls/GridDialogLayout.h"
#include "ui/related/RelatedWindowOwner.h"

#include <string>

class SettingsDialog : public SettingsScreen {
public:
    static constexpr int kCancelButton = IDC_CANCEL_BUTTON;
    static constexpr int kRelationButton = IDC_RELATION_BUTTON;

    // section: the profile section of the dialog's placement.
    SettingsDialog(UINT templateId, CWnd* parent, RadioDataImage* image, const SettingsScreenTables& tables,
                   std::string section);

    // Placement, display language, edit formats, combos, values, restriction, blanks.
    BOOL OnInitDialog() override;
    // Stores every control, tells about settings that are not kept, derives
    // (OnStored), closes with IDOK.
    void OnOK() override;

    void ShowRelatedItems(int rid) override;
    RelatedWindowOwner& Related() { return m_related; }

protected:
    // What every dialog does as it opens, before its controls are loaded:
    // the snapshot of the byte and flash areas and, for a resizable frame,
    // the placement the user left it in, its controls laid out for it.
    void BeginInit();
    // The layout of a resizable frame, started on its template's client area.
    GridDialogLayout& Layout() { return m_layout; }
    // After a stored OK, before the dialog closes: what the screen derives
    // from the stored settings (no change of the user's, so never reported
    // as not kept).
    virtual void OnStored() {}

    // The dialog shows for the first time; its related-items window, when
    // it has one, exists now.
    virtual void OnFirstShown() {}

    // False for a dialog without a related-items window (and without a
    // Relation button); set in the constructor.
    bool m_hasRelatedWindow = true;
    // What of a resizable frame's placement is kept when it closes
    // (kPlacementPosition, with kPlacementSize for a frame the user sizes);
    // set in the constructor.
    int m_placementKeys;

private:
    void OnHelpButton();
    void OnRelation();
    void OnShowWindow(BOOL show, UINT status);
    void OnMove(int x, int y);
    void OnSize(UINT type, int cx, int cy);
    void OnDestroy();

    std::string m_section;
    NotKeptCheck m_notKept;
    RelatedWindowOwner m_related{this};
    GridDialogLayout m_layout;
    bool m_shown = false;
};
