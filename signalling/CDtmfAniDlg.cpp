#include "signalling/CDtmfAniDlg.h"

#include "data/fields/signalling/DtmfTwoToneFields.h"
#include "platform/win/dialogs/CDataExchange.h"
#include "resources/ResourceIds.h"
#include "signalling/CDtmfAniDlg_Restraction.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/controls/NamedDirectEdit.h"
#include "ui/options/DtmfAniOptionTables.h"

#include <algorithm>
#include <iterator>

namespace {

using D = CDtmfAniDlg;

// The code is read with the four bytes after it (the start of the page
// block), as far as the edit shows it.
constexpr int kCodeBytesRead = 20;

constexpr ComboEntry kCombos[] = {
    {D::kAniType, DtmfAniTypeOptions},        {D::kTransmit, DtmfAniTransmitOptions},
    {D::kDelayTime, DtmfAniDelayTimeOptions}, {D::kSpeed, DtmfAniSpeedOptions},
    {D::kIdRecord, DtmfAniIdRecordOptions},
};

constexpr BindingKind kCombo = BindingKind::Combo;
// The ANI type is shown by no radio and never stored.
constexpr BindingEntry kBindings[] = {
    {D::kAniType, kCombo, ZeroFieldValue, IgnoreFieldValue},
    {D::kTransmit, kCombo, GetDtmfAniTransmit, SetDtmfAniTransmit},
    {D::kDelayTime, kCombo, GetDtmfAniDelayTime, SetDtmfAniDelayTime},
    {D::kSpeed, kCombo, GetDtmfAniSpeed, SetDtmfAniSpeed},
    {D::kIdRecord, kCombo, GetDtmfAniIdRecord, SetDtmfAniIdRecord},
};

constexpr HEditFormat kEditFormats[] = {{D::kCode, D::kCodeDigits, 0, 0, kCharModeDtmf}};

// 3 hides and disables; 5 hands the control to the dialog's rule.
constexpr VariantCodes kNeverShown = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kShown[] = {CodesByVariant(0, 0, 0, 0, 0), CodesByVariant(0, 0, 0, 0, 0),
                                   CodesByVariant(0, 0, 0, 0, 0), CodesByVariant(0, 0, 0, 0, 0)};
constexpr VariantCodes kIdRecordCodes = CodesByVariant(5, 5, 5, 5, 5);

constexpr RestrictionEntry kRestriction[] = {
    {IDC_DTMF_ANI_TYPE_LABEL, 0, kNeverShown.codes},
    {D::kAniType, 1, kNeverShown.codes},
    {IDC_DTMF_ANI_TRANSMIT_LABEL, 0, kShown[0].codes},
    {D::kTransmit, 1, kShown[0].codes},
    {IDC_DTMF_ANI_DELAY_TIME_LABEL, 0, kShown[1].codes},
    {D::kDelayTime, 1, kShown[1].codes},
    {IDC_DTMF_ANI_SPEED_LABEL, 0, kShown[2].codes},
    {D::kSpeed, 1, kShown[2].codes},
    {IDC_DTMF_ANI_CODE_LABEL, 0, kShown[3].codes},
    {D::kCode, 1, kShown[3].codes},
    {IDC_DTMF_ANI_ID_RECORD_LABEL, 0, kIdRecordCodes.codes},
    {D::kIdRecord, 1, kIdRecordCodes.codes},
    {kRestrictionEndId, 0, nullptr},
};

} // namespace

CDtmfAniDlg::CDtmfAniDlg(RadioDataImage* image, CWnd* parent)
    : SettingsDialog(IDD, parent, image, {kCombos, kBindings, kEditFormats, kRestriction}, "DTMF_ANI") {
    m_hasRelatedWindow = false;
}

INT_PTR CDtmfAniDlg::RunModal(RadioDataImage* image, int, CWnd* parent) {
    CDtmfAniDlg dialog(image, parent);
    return dialog.DoModal();
}

void CDtmfAniDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, kCode, m_code);
}

std::unique_ptr<CRestraction> CDtmfAniDlg::MakeRestraction() {
    return std::make_unique<CDtmfAniDlg_Restraction>(this, m_image);
}

void CDtmfAniDlg::LoadFromImage() {
    if (HoldsOwnSetting(kCode, kField_DtmfAniCodeDigit)) {
        std::uint8_t digits[kCodeBytesRead];
        for (int d = 0; d < kCodeBytesRead; ++d)
            digits[d] = static_cast<std::uint8_t>(GetDtmfAniCodeDigit(m_image, d));
        SetDtmfEditCodes(&m_code, digits, kCodeBytesRead);
    }
    SettingsDialog::LoadFromImage();
}

void CDtmfAniDlg::StoreToImage() {
    std::uint8_t digits[kCodeDigits];
    std::fill(std::begin(digits), std::end(digits), 0xFF);
    GetDtmfEditCodes(digits, kCodeDigits, &m_code);
    if (!IsNotHeld(kCode)) {
        const NamedDirectEdit named(m_image, ControlLabelWords(this, kCode));
        for (int d = 0; d < kCodeDigits; ++d)
            SetDtmfAniCodeDigit(m_image, d, digits[d]);
    }
    SettingsDialog::StoreToImage();
}
