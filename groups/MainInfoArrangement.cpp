#include "groups/MainInfoArrangement.h"

#include "groups/CMainInfoDlg.h"
#include "platform/win/windows/CWnd.h"

namespace {

// The strip's frame: the template's one control without an id.
constexpr int kFrameId = IDC_STATIC;

CWnd* Control(CWnd& pane, int id) {
    if (id != kFrameId)
        return pane.GetDlgItem(id);
    for (CWnd* child = pane.GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
        if (child->GetDlgCtrlID() == kFrameId)
            return child;
    return nullptr;
}

// The control's rectangle in the column of another (its left and right),
// a row pitch lower than the rectangle of the row above it.
CRect Below(const CRect& column, const CRect& above, int pitch) {
    return CRect(column.left, above.top + pitch, column.right, above.bottom + pitch);
}

} // namespace

void MainInfoArrangement::Record(CWnd& pane) {
    for (CWnd* child = pane.GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        CRect rect;
        child->GetWindowRect(&rect);
        pane.ScreenToClient(&rect);
        m_wide[child->GetDlgCtrlID()] = rect;
    }
    CRect client;
    pane.GetClientRect(&client);
    m_wideWidth = client.Width();
    m_narrow = m_wide;
    const int pitch = m_wide[kFirmwareText].top - m_wide[kSerialNumberText].top;
    // Product Type below the first column, Destination below the second.
    m_narrow[kProductTypeLabel] = Below(m_wide[kSerialNumberLabel], m_wide[kFirmwareLabel], pitch);
    m_narrow[kProductTypeText] = Below(m_wide[kSerialNumberText], m_wide[kFirmwareText], pitch);
    m_narrow[kDestinationLabel] = Below(m_wide[kMaxChannelLabel], m_wide[kMaxChannelLabel], pitch);
    m_narrow[kDestinationText] = Below(m_wide[kMaxChannelText], m_wide[kMaxChannelText], pitch);
    // The frame keeps its margins around the values.
    const CRect frame = m_wide[kFrameId];
    const int margin = frame.right - m_wide[kProductTypeText].right;
    m_narrow[kFrameId] =
        CRect(frame.left, frame.top, m_narrow[kDestinationText].right + margin, frame.bottom + pitch);
    m_narrowWidth = m_narrow[kFrameId].right + (m_wideWidth - frame.right);
}

void MainInfoArrangement::Apply(CWnd& pane, int width) {
    const bool narrow = width < m_wideWidth;
    if (m_wide.empty() || narrow == m_narrowShown)
        return;
    m_narrowShown = narrow;
    Place(pane, narrow ? m_narrow : m_wide);
}

void MainInfoArrangement::Place(CWnd& pane, const Places& places) {
    for (const auto& [id, rect] : places)
        if (CWnd* control = Control(pane, id))
            control->MoveWindow(rect.left, rect.top, rect.Width(), rect.Height());
    pane.Invalidate();
}
