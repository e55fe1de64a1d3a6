/*
 * Describes the Telvex ANI page as constant tables and hands them to SettingsPage through the
 * constructor. kCombos gives the combos their rows, kBindings pairs a control with its getter and
 * setter, kEditFormats bounds what an edit takes, and kRestriction lists codes per radio variant.
 * Two steps are coded by hand: an edit is normalized when it loses the focus, and StoreToImage
 * follows the base store with a pass over the emptied edits.
 */
#include "signalling/CTelvexAniPage1Dlg.h"

#include "data/fields/ErasedFieldValue.h"
#include "data/fields/signalling/Sdl1200Fields.h"
#include "resources/ResourceIds.h"
#include "ui/edits/HEditBase.h"

namespace {

// The lead-in delay is kept in units of 10 ms.
constexpr int kDurationUnit = 10;

// Tables of the page's own: a combo stores the key of its label, so no other
// screen may translate its rows under another key meanwhile.
OptionTable& AniTransOptions() {
    // Rows stand in display order, not key order: the second row, "Pressed", has key 2. Key 3,
    // "Both", is keys 1 and 2 combined.
    static OptionTable table =
        MakeOptionTable({{0, "Disable"}, {2, "Pressed"}, {1, "Released"}, {3, "Both"}});
    return table;
}
OptionTable& PttSidetoneOptions() {
    static OptionTable table = MakeOptionTable({{0, "Enable"}, {1, "Disable"}});
    return table;
}

constexpr ComboEntry kCombos[] = {
    {IDC_TELVEX_ANI_PAGE1_TRANS, AniTransOptions},
    {IDC_TELVEX_ANI_PAGE1_PTT_SIDETONE, PttSidetoneOptions},
};

constexpr BindingKind kCombo = BindingKind::Combo;
constexpr BindingKind kEdit = BindingKind::Edit;
// Edit rows end with a second getter for the stored value, which StoreToImage needs to tell an
// erased number from an emptied one; combo rows leave it out. The formats pad with zeros, so an ID
// of 7 reads 0007 and a fleet of 7 reads 007.
constexpr BindingEntry kBindings[] = {
    {CTelvexAniPage1Dlg::kId, kEdit, GetTelvexAniId, SetTelvexAniId, "%04d", 1, GetTelvexAniStoredId},
    {CTelvexAniPage1Dlg::kFleet, kEdit, GetTelvexAniFleet, SetTelvexAniFleet, "%03d", 1,
     GetTelvexAniStoredFleet},
    {CTelvexAniPage1Dlg::kLeadInDelay, kEdit, GetTelvexAniLeadInDelay, SetTelvexAniLeadInDelay, "%d", 1,
     GetTelvexAniStoredLeadIn},
    {IDC_TELVEX_ANI_PAGE1_TRANS, kCombo, GetTelvexAniTrans, SetTelvexAniTrans},
    {IDC_TELVEX_ANI_PAGE1_PTT_SIDETONE, kCombo, GetTelvexPttSidetone, SetTelvexPttSidetone},
};

constexpr HEditFormat kEditFormats[] = {
    {CTelvexAniPage1Dlg::kId, 4, kTelvexIdMin, kTelvexIdMax, kCharModeDecimal},
    {CTelvexAniPage1Dlg::kFleet, 3, kTelvexFleetMin, kTelvexFleetMax, kCharModeDecimal},
    {CTelvexAniPage1Dlg::kLeadInDelay, 4, kTelvexLeadInMin, kTelvexLeadInMax, kCharModeDecimal},
};

// Every setting shows and prints, on every radio.
constexpr VariantCodes kFleetCodes = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kIdCodes = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kAniTransCodes = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kPttSidetoneCodes = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kLeadInCodes = CodesByVariant(0, 0, 0, 0, 0);

// The row with kRestrictionEndId closes the table, so new rows go above it.
constexpr RestrictionEntry kRestriction[] = {
    {IDC_TELVEX_ANI_PAGE1_FLEET_LABEL, 0, kFleetCodes.codes},
    {CTelvexAniPage1Dlg::kFleet, 1, kFleetCodes.codes},
    {IDC_TELVEX_ANI_PAGE1_ID_LABEL, 0, kIdCodes.codes},
    {CTelvexAniPage1Dlg::kId, 1, kIdCodes.codes},
    {IDC_TELVEX_ANI_PAGE1_TRANS_LABEL, 0, kAniTransCodes.codes},
    {IDC_TELVEX_ANI_PAGE1_TRANS, 1, kAniTransCodes.codes},
    {IDC_TELVEX_ANI_PAGE1_PTT_SIDETONE_LABEL, 0, kPttSidetoneCodes.codes},
    {IDC_TELVEX_ANI_PAGE1_PTT_SIDETONE, 1, kPttSidetoneCodes.codes},
    {IDC_TELVEX_ANI_PAGE1_LEAD_IN_DELAY_TIME_LABEL, 0, kLeadInCodes.codes},
    {CTelvexAniPage1Dlg::kLeadInDelay, 1, kLeadInCodes.codes},
    {kRestrictionEndId, 0, nullptr},
};

} // namespace

CTelvexAniPage1Dlg::CTelvexAniPage1Dlg(SettingsScreen* container, RadioDataImage* image)
    : SettingsPage(IDD, container, image, {kCombos, kBindings, kEditFormats, kRestriction}) {
    // The range covers the control ids from kId to kLeadInDelay, so the three edits must keep ids
    // within it.
    ON_CONTROL_RANGE(EN_KILLFOCUS, kId, kLeadInDelay, &CTelvexAniPage1Dlg::OnKillFocusEdit);
}

void CTelvexAniPage1Dlg::OnKillFocusEdit(UINT id) {
    auto* edit = dynamic_cast<HEditBase*>(GetDlgItem(static_cast<int>(id)));
    // The cast also gives null when the id belongs to no HEditBase, and such a control is left
    // alone.
    if (!edit)
        return;
    if (static_cast<int>(id) == kLeadInDelay)
        NormalizeToMultiple(edit, kDurationUnit);
    else
        edit->NormalizeText();
}

// The setters bring 0 up to the lowest fleet, ID or delay; an erased
// number left empty stays erased.
void CTelvexAniPage1Dlg::StoreToImage() {
    SettingsPage::StoreToImage();
    // Runs after the base store, so the 0 is the last value written for an emptied edit. The kind
    // is tested first because combo rows carry no stored getter.
    for (const BindingEntry& row : kBindings)
        if (row.kind == BindingKind::Edit && GetDlgItemText(row.controlId).empty() &&
            !IsErasedFieldValue(row.stored, m_image))
            row.set(m_image, 0);
}
