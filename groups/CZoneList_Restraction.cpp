/*
 * Decides which controls of a group dialog are shown and enabled, working the answer out from the
 * radio image on each call and keeping no state of its own. One rule only locks or unlocks a check
 * box; the other also shows or hides controls and reports which it did.
 */
#include "groups/CZoneList_Restraction.h"

#include "data/fields/settings/CommonFields.h"
#include "data/groups/ZoneQueries.h"
#include "groups/CZoneInfoDlg.h"
#include "platform/win/windows/CWnd.h"
#include "ui/panes/ZoneInformationPane.h"

namespace {

void Show(CWnd* control, bool shown, bool enabled) {
    control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    control->EnableWindow(enabled ? TRUE : FALSE);
}

} // namespace

void CZoneList_Restraction::RestrictRule(int controlId) {
    CWnd* control = m_pDialog->GetDlgItem(controlId);
    if (control && controlId == kChAnnounceCheck)
        control->EnableWindow(GetCommonWordBit8(m_pImage) == 0 ? TRUE : FALSE);
}

int CZoneList_Restraction::VisibleRule(int controlId) {
    CWnd* control = m_pDialog->GetDlgItem(controlId);
    if (!control)
        return 0;
    switch (controlId) {
    case kZoneTagLabel:
    case kZoneTagEdit:
        Show(control, true, true);
        return 1;
    case kGroupScanLabel:
    case kGroupScanCheck: {
        if (GetZoneCountLimit(m_pImage) == 1) {
            Show(control, false, false);
            return 0;
        }
        const int zone = CurrentZone();
        // With no current group (a negative index) the kind is not looked up; -1 matches neither
        // locked kind, so the check box stays enabled.
        const int kind = zone < 0 ? -1 : GetZoneKind(zone, m_pImage);
        Show(control, true, kind != kZoneKindTrunk && kind != kZoneKindDigitalSearch);
        return 1;
    }
    default:
        return 0;
    }
}

int CZoneList_Restraction::CurrentZone() const {
    // The cast gives null for another kind of dialog, which then falls back to the main window's
    // group.
    auto* pane = dynamic_cast<ZoneInformationPane*>(m_pDialog);
    return pane ? pane->GetSelectedZone() : GetSelectedZone();
}
