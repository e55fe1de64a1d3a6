/*
 * Keeps the pause-time combo in step with the pause code: a selection change enables either its
 * blank row alone or its times alone, then rebuilds the list.
 */
#include "signalling/DTMFPauseCodeCombo.h"

namespace {

// The pause-time row with key 0 and no label: the one row left while the
// list is empty.
constexpr int kEmptyTimeRow = 0;

} // namespace

DTMFPauseCodeCombo::DTMFPauseCodeCombo(DTMFPauseTimeCombo* pauseTime, std::function<void()> onEnabled)
    : m_pauseTime(pauseTime), m_onEnabled(std::move(onEnabled)) {
    RouteSelChange();
}

int DTMFPauseCodeCombo::OnSelChange() {
    if (GetSelectedKey() == kDisable) {
        DisableLinked();
        return 1;
    }
    EnableLinked();
    CWnd* dialog = GetParent();
    // The times are already listed again here, so the callback can select one; while the dialog is
    // still hidden, it is not called.
    if (dialog && dialog->IsWindowVisible() && m_onEnabled)
        m_onEnabled();
    return 1;
}

void DTMFPauseCodeCombo::DisableLinked() {
    for (int row = 0; row < m_pauseTime->GetRowCount(); ++row)
        m_pauseTime->EnableRow(row, row == kEmptyTimeRow);
    m_pauseTime->EnableWindow(FALSE);
    m_pauseTime->Rebuild();
}

void DTMFPauseCodeCombo::EnableLinked() {
    for (int row = 0; row < m_pauseTime->GetRowCount(); ++row)
        m_pauseTime->EnableRow(row, row != kEmptyTimeRow);
    m_pauseTime->EnableWindow(TRUE);
    m_pauseTime->Rebuild();
}
