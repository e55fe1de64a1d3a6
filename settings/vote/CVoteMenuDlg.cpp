#include "settings/vote/CVoteMenuDlg.h"

#include "data/fields/ErasedFieldValue.h"
#include "data/fields/settings/FlashAreaFields.h"
#include "platform/win/dialogs/CDataExchange.h"
#include "settings/vote/VoteMenuOptions.h"
#include "ui/controls/DialogHelpers.h"

#include <algorithm>

namespace {

constexpr ComboEntry kCombos[] = {
    {2101, FastVoteRssiOptions},
    {2102, VoteScanStartRssiOptions},
    {2103, ReVoteResumeTimeOptions},
    {2104, ForcedReVoteTimeOptions},
    {2105, ReVoteAfterTxOptions},
    {2106, VotingWithoutCtcssOptions},
    {CVoteMenuDlg::kVoteDisplay, VoteDisplayOptions},
};

constexpr BindingKind kCombo = BindingKind::Combo;
constexpr BindingEntry kBindings[] = {
    {2101, kCombo, GetFlashVoteFastVoteRSSILevel, SetFlashVoteFastVoteRSSILevel},
    {2102, kCombo, GetFlashVoteVoteScanStartRSSILevel, SetFlashVoteVoteScanStartRSSILevel},
    {2103, kCombo, GetFlashVoteReVoteResumeTime, SetFlashVoteReVoteResumeTime},
    {2104, kCombo, GetFlashVoteForcedReVoteTime, SetFlashVoteForcedReVoteTime},
    {2105, kCombo, GetFlashVoteReVoteAfterTX, SetFlashVoteReVoteAfterTX},
    {2106, kCombo, GetFlashVoteVotingWithoutCTCSS, SetFlashVoteVotingWithoutCTCSS},
    {CVoteMenuDlg::kVoteDisplay, kCombo, GetFlashVoteVoteDisplay, SetFlashVoteVoteDisplay},
};

constexpr HEditFormat kEditFormats[] = {
    {CVoteMenuDlg::kLetEdit, 4, 0, CVoteMenuDlg::kLetMaxMs, kCharModeDecimal}};

constexpr VariantCodes kShown = CodesByVariant(0, 0, 0, 0, 0);
// A radio of variant 0 has no vote display to choose.
constexpr VariantCodes kVoteDisplay = CodesByVariant(6, 0, 0, 0, 0);

constexpr RestrictionEntry kRestriction[] = {
    {2001, 0, kShown.codes},
    {2101, 1, kShown.codes},
    {2002, 0, kShown.codes},
    {2102, 1, kShown.codes},
    {2003, 0, kShown.codes},
    {2103, 1, kShown.codes},
    {2004, 0, kShown.codes},
    {2104, 1, kShown.codes},
    {2005, 0, kShown.codes},
    {CVoteMenuDlg::kLetEdit, 1, kShown.codes},
    {3101, 0, kShown.codes},
    {2008, 0, kShown.codes},
    {2105, 1, kShown.codes},
    {2009, 0, kShown.codes},
    {2106, 1, kShown.codes},
    {2007, 0, kVoteDisplay.codes},
    {CVoteMenuDlg::kVoteDisplay, 1, kVoteDisplay.codes},
    {kRestrictionEndId, 0, nullptr},
};

// Milliseconds as the radio can hold them: 0 to 2550 in steps of 10.
int LetStepsOf(long long ms) {
    return static_cast<int>(std::clamp<long long>(ms, 0, CVoteMenuDlg::kLetMaxMs) / CVoteMenuDlg::kLetStepMs);
}

} // namespace

CVoteMenuDlg::CVoteMenuDlg(RadioDataImage* image, CWnd* parent)
    : SettingsDialog(IDD, parent, image, {kCombos, kBindings, kEditFormats, kRestriction}, "VoteMenu") {
    m_hasRelatedWindow = false;
    ON_EN_KILLFOCUS(kLetEdit, &CVoteMenuDlg::OnLetKillFocus);
}

void CVoteMenuDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, kLetEdit, m_let);
}

// An erased time shows empty.
void CVoteMenuDlg::LoadFromImage() {
    SettingsDialog::LoadFromImage();
    if (IsErasedFieldValue(GetFlashVoteLet, m_image))
        SetDlgItemText(kLetEdit, "");
    else
        SetDlgItemValueText(this, kLetEdit, static_cast<int>(GetFlashVoteLet(m_image)) * kLetStepMs, "",
                            "%d");
}

// Leaving the edit shows what will be kept: in range, a multiple of 10
// (an empty edit shows 0 once the user has been in it).
void CVoteMenuDlg::OnLetKillFocus() {
    if (!m_let.GetWindowText().empty())
        m_let.NormalizeText();
    long long ms = 0;
    ParseWholeLong(m_let.GetWindowText(), 10, &ms);
    SetDlgItemValueText(this, kLetEdit, LetStepsOf(ms) * kLetStepMs, "", "%d");
}

// OK may come straight from the edit without a focus change, so the value
// is brought into range here too: 9999 keeps 255, never a byte cut short.
// An empty edit over an erased time keeps it erased.
void CVoteMenuDlg::StoreToImage() {
    const std::string text = m_let.GetWindowText();
    long long ms = 0;
    const bool keepErased = text.empty() && IsErasedFieldValue(GetFlashVoteLet, m_image);
    if (!keepErased && (text.empty() || ParseWholeLong(text, 10, &ms)))
        SetFlashVoteLet(m_image, static_cast<std::uint32_t>(LetStepsOf(ms)));
    SettingsDialog::StoreToImage();
}
