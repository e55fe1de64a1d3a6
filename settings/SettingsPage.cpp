/*
 * Makes a tab page work through its container. Creating the window only formats, translates and
 * fills the controls; the stored values come in with InitPage, which therefore needs the window to
 * exist.
 */
#include "settings/SettingsPage.h"

#include "ui/controls/DialogHelpers.h"

SettingsPage::SettingsPage(UINT templateId, SettingsScreen* container, RadioDataImage* image,
                           const SettingsScreenTables& tables)
    : SettingsScreen(templateId, container, image, tables), m_container(container) {}

BOOL SettingsPage::OnInitDialog() {
    CDialog::OnInitDialog();
    FormatEdits();
    SetOwnTexts();
    InitDialogControls(this, 0, static_cast<int>(GetTemplateId()));
    FillCombos();
    return TRUE;
}

void SettingsPage::InitPage() {
    LoadControls();
}

void SettingsPage::OnCancel() {
    // Posted rather than sent, so this handler has returned before the container acts on it.
    m_container->PostMessage(WM_COMMAND, IDCANCEL);
}

void SettingsPage::ShowRelatedItems(int rid) {
    m_container->ShowRelatedItems(rid);
}
