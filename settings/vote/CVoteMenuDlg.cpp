#include "settings/vote/CVoteMenuDlg.h"

#include "data/fields/ErasedFieldValue.h"
#include "data/fields/settings/FlashAreaFields.h"
#include "platform/win/dialogs/CDataExchange.h"
#include "resources/ResourceIds.h"
#include "settings/vote/VoteMenuOptions.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/controls/NamedDirectEdit.h"

#include <algorithm>

namespace {

constexpr ComboEntry kCombos[] = {
    {IDC_VOTE_MENU_FAST_VOTE_RSSI_LEVEL, FastVoteRssiOptions},
    {IDC_VOTE_MENU_VOTE_SCAN_START_RSSI_LEVEL, VoteScanStartRssiOptions},
    {IDC_VOTE_MENU_RE_VOTE_RESUME_TIME, ReVoteResumeTimeOptions},
    {IDC_VOTE_MENU_FORCED_RE_VOTE_TIME, ForcedReVoteTimeOptions},
    {IDC_VOTE_MENU_RE_VOTE_AFTER_TX, ReVoteAfterTxOptions},
    {IDC_VOTE_MENU_VOTING_WITHOUT_CTCSS, VotingWithoutCtcssOptions},
    {CVoteMenuDlg::kVoteDisplay, VoteDisplayOptions},
};

constexpr BindingKind kCombo = BindingKind::Combo;
constexpr BindingEntry kBindings[] = {
    {IDC_VOTE_MENU_FAST_VOTE_RSSI_LEVEL, kCombo, GetFlashVoteFastVoteRSSILevel,
     SetFlashVoteFastVoteRSSILevel},
    {IDC_VOTE_MENU_VOTE_SCAN_START_RSSI_LEVEL, kCombo, GetFlashVoteVoteScanStartRSSILevel,
     SetFlashVoteVoteScanStartRSSILevel},
    {IDC_VOTE_MENU_RE_VOTE_RESUME_TIME, kCombo, GetFlashVoteReVoteResumeTime, SetFlashVoteReVoteResumeTime},
    {IDC_VOTE_MENU_FORCED_RE_VOTE_TIME, kCombo, GetFlashVoteForcedReVoteTime, SetFlashVoteForcedReVoteTime},
    {IDC_VOTE_MENU_RE_VOTE_AFTER_TX, kCombo, GetFlashVoteReVoteAfterTX, SetFlashVoteReVoteAfterTX},
    {IDC_VOTE_MENU_VOTING_WITHOUT_CTCSS, kCombo, GetFlashVoteVotingWithoutCTCSS,
     SetFlashVoteVotingWithoutCTCSS},
    {CVoteMenuDlg::kVoteDisplay, kCombo, GetFlashVoteVoteDisplay, SetFlashVoteVoteDisplay},
};

constexpr HEditFormat kEditFormats[] = {
    {CVoteMenuDlg::kLetEdit, 4, 0, CVoteMenuDlg::kLetMaxMs, kCharModeDecimal}};

constexpr VariantCodes kShown = CodesByVariant(0, 0, 0, 0, 0);
// A radio of variant 0 has no vote display to choose.
constexpr VariantCodes kVoteDisplay = CodesByVariant(6, 0, 0, 0, 0);

constexpr RestrictionEntry kRestriction[] = {
    {IDC_VOTE_MENU_FAST_VOTE_RSSI_LEVEL_LABEL, 0, kShown.codes},
    {IDC_VOTE_MENU_FAST_VOTE_RSSI_LEVEL, 1, kShown.codes},
    {IDC_VOTE_MENU_VOTE_SCAN_START_RSSI_LEVEL_LABEL, 0, kShown.codes},
    {IDC_VOTE_MENU_VOTE_SCAN_START_RSSI_LEVEL, 1, kShown.codes},
    {IDC_VOTE_MENU_RE_VOTE_RESUME_TIME_LABEL, 0, kShown.codes},
    {IDC_VOTE_MENU_RE_VOTE_RESUME_TIME, 1, kShown.codes},
    {IDC_VOTE_MENU_FORCED_RE_VOTE_TIME_LABEL, 0, kShown.codes},
    {IDC_VOTE_MENU_FORCED_RE_VOTE_TIME, 1, kShown.codes},
    {IDC_VOTE_MENU_LET_LABEL, 0, kShown.codes},
    {CVoteMenuDlg::kLetEdit, 1, kShown.codes},
    {IDC_VOTE_MENU_LET_UNIT, 0, kShown.codes},
    {IDC_VOTE_MENU_RE_VOTE_AFTER_TX_LABEL, 0, kShown.codes},
    {IDC_VOTE_MENU_RE_VOTE_AFTER_TX, 1, kShown.codes},
    {IDC_VOTE_MENU_VOTING_WITHOUT_CTCSS_LABEL, 0, kShown.codes},
    {IDC_VOTE_MENU_VOTING_WITHOUT_CTCSS, 1, kShown.codes},
    {IDC_VOTE_MENU_VOTE_DISPLAY_LABEL, 0, kVoteDisplay.codes},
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
// An empty edit over an erased time keeps it erased. Named by its label for
// the box that tells a refused OK.
void CVoteMenuDlg::StoreToImage() {
    {
        const NamedDirectEdit named(m_image, ControlLabelWords(this, kLetEdit));
        const std::string text = m_let.GetWindowText();
        long long ms = 0;
        const bool keepErased = text.empty() && IsErasedFieldValue(GetFlashVoteLet, m_image);
        if (!keepErased && (text.empty() || ParseWholeLong(text, 10, &ms)))
            SetFlashVoteLet(m_image, static_cast<std::uint32_t>(LetStepsOf(ms)));
    }
    SettingsDialog::StoreToImage();
}
