#include "digital/CDmrCommonDlg.h"

#include "data/fields/signalling/DigitalFields.h"
#include "data/radio/OverwriteFlags.h"
#include "digital/CDmrCommonDlg_Restraction.h"
#include "digital/CDmrCommonPage1Dlg.h"
#include "digital/CDmrCommonPage2Dlg.h"
#include "digital/CDmrCommonPage3Dlg.h"
#include "digital/DmrOptionTables.h"
#include "platform/win/controls/CComboBox.h"
#include "resources/ResourceIds.h"
#include "share/language/MessageBoxWithCaptions.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/print/PrintHost.h"
#include "ui/related/RelatedItemsPane.h"

#include <iterator>

namespace {

constexpr ComboEntry kCombos[] = {{CDmrCommonDlg::kPrivacyType, DmrPrivacyTypeOptions}};

constexpr BindingEntry kBindings[] = {
    {CDmrCommonDlg::kPrivacyType, BindingKind::Combo, GetDmrCommonPrivacyType, SetDmrCommonPrivacyType}};

constexpr VariantCodes kPrivacy = CodesByVariant(5, 5, 5, 5, 5);
constexpr RestrictionEntry kRestriction[] = {
    {IDC_DMR_COMMON_PRIVACY_TYPE_LABEL, 0, kPrivacy.codes},
    {CDmrCommonDlg::kPrivacyType, 1, kPrivacy.codes},
    {kRestrictionEndId, 0, nullptr},
};

// The tabs' pages, and where the pages lie: below the privacy type.
enum Tab { kCommonTab, kDecodeTab, kPrivacyTab };
constexpr int kPageOffsetX = 16;
constexpr int kPageOffsetY = 76;

// The switches one page hands to the related items of the other: the
// decode switches for the Common page (0-2), the Common page's for the
// Decode page (3-5).
constexpr int kDecodeSwitches[] = {CDmrCommonPage2Dlg::kRadioDisableDecode,
                                   CDmrCommonPage2Dlg::kPrivateCallReceiveTone,
                                   CDmrCommonPage2Dlg::kPrivateCallHangUpTone};
constexpr int kCommonSwitches[] = {CDmrCommonPage1Dlg::kPrivateCall, CDmrCommonPage1Dlg::kRadioEnableMenu,
                                   CDmrCommonPage1Dlg::kRadioDisableMenu};
constexpr int kFirstCommonSwitch = 3;

} // namespace

CDmrCommonDlg::CDmrCommonDlg(RadioDataImage* image, CWnd* parent)
    : SettingsTabContainer(IDD, parent, image, "DmrCommon", {"Common", "Decode", "Privacy"},
                           {kCombos, kBindings, {}, kRestriction}) {
    m_pageOffset = CPoint(kPageOffsetX, kPageOffsetY);
    ON_CBN_SELCHANGE(kPrivacyType, &CDmrCommonDlg::OnPrivacyTypeChange);
    ON_NOTIFY(TCN_SELCHANGING, kTabControl, &CDmrCommonDlg::OnTabSelChanging);
}

std::unique_ptr<SettingsPage> CDmrCommonDlg::MakePage(int index) {
    switch (index) {
    case kCommonTab:
        return std::make_unique<CDmrCommonPage1Dlg>(this, GetImage());
    case kDecodeTab:
        return std::make_unique<CDmrCommonPage2Dlg>(this, GetImage());
    default:
        return std::make_unique<CDmrCommonPage3Dlg>(this, GetImage());
    }
}

CDmrCommonPage1Dlg* CDmrCommonDlg::Page1() const {
    return static_cast<CDmrCommonPage1Dlg*>(Page(kCommonTab));
}

CDmrCommonPage2Dlg* CDmrCommonDlg::Page2() const {
    return static_cast<CDmrCommonPage2Dlg*>(Page(kDecodeTab));
}

CDmrCommonPage3Dlg* CDmrCommonDlg::Page3() const {
    return static_cast<CDmrCommonPage3Dlg*>(Page(kPrivacyTab));
}

std::unique_ptr<CRestraction> CDmrCommonDlg::MakeRestraction() {
    return std::make_unique<CDmrCommonDlg_Restraction>(this, m_image);
}

// The Privacy page learns the stored type, also one the combo has no row
// for, then the one chosen.
void CDmrCommonDlg::OnLoaded() {
    Page3()->SetPrivacyType(static_cast<int>(GetDmrCommonPrivacyType(m_image)));
    Page3()->ApplyRestrictions();
    OnPrivacyTypeChange();
}

// Only the privacy page hears of a new type; the image waits for OK.
void CDmrCommonDlg::OnPrivacyTypeChange() {
    int type =
        GetComboSelKey(static_cast<CComboBox*>(GetDlgItem(kPrivacyType)), DmrPrivacyTypeOptions().data());
    if (type == kOptionEnd)
        return;
    if (type < 0 || type > 3)
        type = 0;
    Page3()->SetPrivacyType(type);
    Page3()->ApplyRestrictions();
}

// The leaving page's edit loses the focus (and is brought into range)
// before the page hides.
void CDmrCommonDlg::OnTabSelChanging(NMHDR*, LRESULT* result) {
    Tabs().SetFocus();
    *result = 0;
}

void CDmrCommonDlg::OnTabChanged(int index) {
    RelatedItemsPane* pane = Related().Table();
    if (!pane)
        return;
    if (index == kCommonTab) {
        for (int i = 0; i < static_cast<int>(std::size(kDecodeSwitches)); ++i)
            pane->SetDmrContext(i, Page2()->InvertedCheckValue(kDecodeSwitches[i]));
    } else if (index == kDecodeTab) {
        for (int i = 0; i < static_cast<int>(std::size(kCommonSwitches)); ++i)
            pane->SetDmrContext(kFirstCommonSwitch + i, Page1()->InvertedCheckValue(kCommonSwitches[i]));
    }
}

// The window starts with the decode switches as stored.
void CDmrCommonDlg::OnFirstShown() {
    if (RelatedItemsPane* pane = Related().Table()) {
        pane->SetDmrContext(0, static_cast<int>(GetDmrCommonRadioDisableDecode(m_image)));
        pane->SetDmrContext(1, static_cast<int>(GetDmrCommonPrivateCallReceiveTone(m_image)));
        pane->SetDmrContext(2, static_cast<int>(GetDmrCommonPrivateCallHangUpTone(m_image)));
    }
}

// Cancel from a page takes the focus to the Cancel button first, so the
// focused edit is left as the user leaves it.
BOOL CDmrCommonDlg::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_COMMAND && LOWORD(pMsg->wParam) == IDCANCEL)
        if (CWnd* cancel = GetDlgItem(IDCANCEL))
            cancel->SetFocus();
    return SettingsTabContainer::PreTranslateMessage(pMsg);
}

// Enter in a field reaches OK too: only the OK button itself accepts.
void CDmrCommonDlg::OnOK() {
    if (!IsDlgItemFocused(this, IDOK))
        return;
    const std::string message = Page1()->CheckCallKeyContacts();
    if (!message.empty()) {
        MessageBoxWithCaptions(message, MB_OK | MB_ICONEXCLAMATION, 0);
        return;
    }
    SettingsTabContainer::OnOK();
}

void CDmrCommonDlg::StoreToImage() {
    SettingsDialog::StoreToImage();
    Page(kCommonTab)->StoreToImage();
    g_RadioIdOverwrite = Page1()->IsOverWriteTicked() ? 1 : 0;
    Page(kDecodeTab)->StoreToImage();
    Page(kPrivacyTab)->StoreToImage();
}

void CDmrCommonDlg::BuildHtml(std::string& out, RadioDataImage* image) {
    BuildControlTableHtml(out, image, 2, kRestriction);
}

void CDmrCommonDlg::GetHtml(std::string& out, RadioDataImage* image, bool* more, bool createWindow) {
    const int part = printPart++;
    if (part == 0) {
        if (createWindow)
            CreateScreenWindow(this);
        TitlePagesForPrint();
        BuildHtml(out, image);
    } else if (part <= PageCount()) {
        Page(part - 1)->GetHtml(out, image, more, false);
    } else if (part == PageCount() + 1 && more) {
        *more = false;
    }
}
