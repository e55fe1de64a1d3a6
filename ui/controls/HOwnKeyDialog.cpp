/*
 * Raises a flag around TranslateAccelerator, during which OnCmdMsg records whether this dialog
 * handled the key's command.
 */
#include "ui/controls/HOwnKeyDialog.h"

HOwnKeyDialog::HOwnKeyDialog(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

bool HOwnKeyDialog::TranslateOwnKey(HACCEL table, MSG* msg) {
    if (!table)
        return false;
    m_translatingKey = true;
    m_keyHandled = false;
    const bool matched = TranslateAccelerator(GetSafeHwnd(), table, msg) != 0;
    m_translatingKey = false;
    return matched && m_keyHandled;
}

BOOL HOwnKeyDialog::OnCmdMsg(UINT id, int code, void* extra) {
    if (!m_translatingKey)
        return CDialog::OnCmdMsg(id, code, extra);
    // Calls CWnd's version directly, passing over CDialog's routing.
    m_keyHandled = CWnd::OnCmdMsg(id, code, extra) != FALSE;
    return TRUE;
}
