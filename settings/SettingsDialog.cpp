/*
 * Carries a settings dialog from opening to closing. BeginInit takes a snapshot of the image and
 * places the window before the controls are loaded, and OnOK stores the controls and compares the
 * image with that snapshot. The window messages drive the related-items window and the layout,
 * while m_shown remembers whether the dialog was ever visible.
 */
#include "settings/SettingsDialog.h"

#include "platform/win/windows/WinStyles.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/help/ContextHelp.h"
#include "ui/panes/WindowPlacement.h"

SettingsDialog::SettingsDialog(UINT templateId, CWnd* parent, RadioDataImage* image,
                               const SettingsScreenTables& tables, std::string section)
    : SettingsScreen(templateId, parent, image, tables), m_placementKeys(kPlacementPosition),
      m_section(std::move(section)) {
    ON_BN_CLICKED(kCancelButton, &SettingsDialog::OnCancel);
    ON_BN_CLICKED(kHelpButtonId, &SettingsDialog::OnHelpButton);
    ON_BN_CLICKED(kRelationButton, &SettingsDialog::OnRelation);
    ON_WM_SHOWWINDOW(&SettingsDialog::OnShowWindow);
    ON_WM_MOVE(&SettingsDialog::OnMove);
    ON_WM_SIZE(&SettingsDialog::OnSize);
    ON_WM_DESTROY(&SettingsDialog::OnDestroy);
}

BOOL SettingsDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    BeginInit();
    InitDialogControls(this, 0, static_cast<int>(GetTemplateId()));
    FormatEdits();
    FillCombos();
    LoadControls();
    return TRUE;
}

void SettingsDialog::BeginInit() {
    // Must come before a control or a rule can write to the image, because OnOK finds the changes
    // against this state.
    m_notKept.Snapshot(m_image);
    // A fixed frame always opens where its template puts it.
    if (!(GetStyle() & WS_THICKFRAME))
        return;
    // Start needs the template's own client area, so it precedes the placement; Follow then fits
    // the controls to the size the window got.
    m_layout.Start(*this);
    PlaceWindowFromProfile(this, m_section, kPlacementPosition, CSize(0, 0), CSize(0, 0));
    m_layout.Follow(*this);
}

void SettingsDialog::OnOK() {
    StoreToImage();
    // The report stands between the two stores: before StoreToImage it would find no change, and
    // after OnStored it would count derived values as the user's.
    m_notKept.ReportChanges(m_image);
    OnStored();
    CDialog::OnOK();
}

void SettingsDialog::ShowRelatedItems(int rid) {
    if (m_hasRelatedWindow)
        m_related.ShowRelatedItems(rid);
}

void SettingsDialog::OnHelpButton() {
    ShowControlHelp(this, static_cast<int>(GetTemplateId()), HelpSubScreen());
}

void SettingsDialog::OnRelation() {
    m_related.ToggleWindow();
}

void SettingsDialog::OnShowWindow(BOOL show, UINT status) {
    Default();
    // Worked out before m_shown is set, so hiding the dialog and showing it again does not run
    // OnFirstShown twice.
    const bool first = show && !m_shown;
    if (show)
        m_shown = true;
    if (m_hasRelatedWindow)
        m_related.OnOwnerShowWindow(show, status);
    if (first)
        OnFirstShown();
}

void SettingsDialog::OnMove(int, int) {
    m_related.OnOwnerMove();
}

void SettingsDialog::OnSize(UINT, int, int) {
    Default();
    m_layout.Follow(*this);
}

// A dialog made only to be printed was never seen: the placement the user
// left stays in the profile.
void SettingsDialog::OnDestroy() {
    m_related.OnOwnerDestroy();
    if (m_shown)
        SaveWindowPlacement(m_section, this, m_placementKeys);
}
