/*
 * Edits the LTR settings for data calls along two paths. The three combos are described by tables
 * that pair each control with its options, getter and setter and are handed to SettingsDialog. The
 * data system and data group numbers go through kValueFields instead: the overrides here turn the
 * number into a label on loading and the label back into a number on storing, then call the base
 * method for the rest.
 */
#include "settings/ltr/CLtrCommonDlg.h"

#include "data/fields/settings/FlashAreaFields.h"
#include "resources/ResourceIds.h"
#include "settings/ltr/LtrOptionTables.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/controls/NamedDirectEdit.h"

namespace {

constexpr ComboEntry kCombos[] = {
    {CLtrCommonDlg::kPttInterlock, LtrPttInterlockOptions},
    {CLtrCommonDlg::kDataFrame, LtrDataFrameOptions},
    {CLtrCommonDlg::kRetryCounter, LtrRetryCounterOptions},
};

constexpr BindingKind kCombo = BindingKind::Combo;
constexpr BindingEntry kBindings[] = {
    {CLtrCommonDlg::kPttInterlock, kCombo, GetFlashLtrCommonPTTInterlock, SetFlashLtrCommonPTTInterlock},
    {CLtrCommonDlg::kDataFrame, kCombo, GetFlashLtrCommonDataFrame, SetFlashLtrCommonDataFrame},
    {CLtrCommonDlg::kRetryCounter, kCombo, GetFlashLtrCommonRetryCounter, SetFlashLtrCommonRetryCounter},
};

// A value field shows the label of its stored number in its list.
struct ValueField {
    int controlId;
    // A function that yields the table, called anew at each load and store rather than kept as a
    // pointer to the rows.
    OptionTableSource options;
    FieldGetter get;
    FieldSetter set;
};
constexpr ValueField kValueFields[] = {
    {CLtrCommonDlg::kDataSystemValue, LtrDataSystemOptions, GetFlashLtrCommonDataSystem,
     SetFlashLtrCommonDataSystem},
    {CLtrCommonDlg::kDataGroupValue, LtrDataGroupOptions, GetFlashLtrCommonDataGroup,
     SetFlashLtrCommonDataGroup},
};

constexpr VariantCodes kHidden = CodesByVariant(4, 4, 4, 4, 4);
constexpr VariantCodes kShown = CodesByVariant(0, 0, 0, 0, 0);

// The label and the field of one setting carry the same codes, so they are shown or hidden
// together. The end id must stay last.
constexpr RestrictionEntry kRestriction[] = {
    {IDC_LTR_COMMON_DATA_SYSTEM_LABEL, 0, kHidden.codes},
    {CLtrCommonDlg::kDataSystemValue, 1, kHidden.codes},
    {IDC_LTR_COMMON_DATA_GROUP_LABEL, 0, kHidden.codes},
    {CLtrCommonDlg::kDataGroupValue, 1, kHidden.codes},
    {IDC_LTR_COMMON_PTT_INTERLOCK_LABEL, 0, kShown.codes},
    {CLtrCommonDlg::kPttInterlock, 1, kShown.codes},
    {IDC_LTR_COMMON_DATA_FRAME_LABEL, 0, kShown.codes},
    {CLtrCommonDlg::kDataFrame, 1, kShown.codes},
    {IDC_LTR_COMMON_RETRY_COUNTER_LABEL, 0, kShown.codes},
    {CLtrCommonDlg::kRetryCounter, 1, kShown.codes},
    {kRestrictionEndId, 0, nullptr},
};

// The key of the label a value field shows; a text that is no label stores
// all ones, "Disable".
constexpr std::uint32_t kNoLabel = 0xFFFFFFFF;

} // namespace

CLtrCommonDlg::CLtrCommonDlg(RadioDataImage* image, CWnd* parent)
    : SettingsDialog(IDD, parent, image, {kCombos, kBindings, {}, kRestriction}, "LtrCommon") {
    // Inherited, so it can only be set in the body, after the base constructor has run.
    m_hasRelatedWindow = false;
}

// A stored number outside the list shows its first label, "Disable".
void CLtrCommonDlg::LoadFromImage() {
    for (const ValueField& field : kValueFields)
        SetDlgItemText(field.controlId,
                       GetOptionLabelOrFirst(field.options().data(), static_cast<int>(field.get(m_image))));
    SettingsDialog::LoadFromImage();
}

void CLtrCommonDlg::StoreToImage() {
    for (const ValueField& field : kValueFields) {
        // Lives to the end of the loop pass, so it is in place while the setter below writes.
        const NamedDirectEdit named(m_image, ControlLabelWords(this, field.controlId));
        const int key = FindOptionKeyByLabel(field.options().data(), GetDlgItemText(field.controlId));
        // A stored number outside the list comes back as the first label's key, because
        // LoadFromImage has shown that label.
        field.set(m_image, key < 0 ? kNoLabel : static_cast<std::uint32_t>(key));
    }
    SettingsDialog::StoreToImage();
}
