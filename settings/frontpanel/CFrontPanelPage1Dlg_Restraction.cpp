/*
 * Decides which Front Panel controls can be used or seen: one rule disables a control, the other
 * shows or hides it by the radio's display type. Both skip an id the dialog does not have.
 */
#include "settings/frontpanel/CFrontPanelPage1Dlg_Restraction.h"

#include "data/fields/settings/RadioInfoFields.h"
#include "platform/win/windows/CWnd.h"
#include "resources/ResourceIds.h"

#include <algorithm>

namespace {

constexpr int kSelectorRows[] = {
    IDC_FRONT_PANEL_PAGE1_ROTARY_SELECTOR_MODE,      IDC_FRONT_PANEL_PAGE1_CH_SELECTOR_CH_MODE,
    IDC_FRONT_PANEL_PAGE1_ROTARY_SW_ACTION,          IDC_FRONT_PANEL_PAGE1_ROTARY_SELECTOR_MODE_LABEL,
    IDC_FRONT_PANEL_PAGE1_CH_SELECTOR_CH_MODE_LABEL, IDC_FRONT_PANEL_PAGE1_ROTARY_SW_ACTION_LABEL};
constexpr unsigned kSelectorDisplays[] = {2, 5, 6};

bool Contains(const auto& list, auto value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

} // namespace

void CFrontPanelPage1Dlg_Restraction::RestrictRule(int controlId) {
    if (CWnd* control = m_pDialog->GetDlgItem(controlId))
        control->EnableWindow(FALSE);
}

int CFrontPanelPage1Dlg_Restraction::VisibleRule(int controlId) {
    // With display type 3, Rotary SW Action is hidden and the result is 0; with type 5 it shows
    // and the result is 1. PTT Lock gives 1 with either.
    const bool shown =
        !Contains(kSelectorRows, controlId) || Contains(kSelectorDisplays, GetRadioInfoDisplayType(m_pImage));
    if (CWnd* control = m_pDialog->GetDlgItem(controlId)) {
        control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
        // A hidden control that stayed enabled could still be reached by its access key.
        control->EnableWindow(shown);
    }
    return shown ? 1 : 0;
}
