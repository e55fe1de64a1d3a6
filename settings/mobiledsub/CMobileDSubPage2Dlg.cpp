/*
 * Edits the table that assigns a group and a channel to each accessory channel code, one row of
 * two linked combos per code. The constructor makes the pairs, FillCombos attaches them to the
 * option tables and the image, and LoadFromImage selects groups first and channels after them.
 * StoreToImage reads the selections back through each combo's working rows, which can differ from
 * row to row.
 */
#include "settings/mobiledsub/CMobileDSubPage2Dlg.h"

#include "data/channels/ChannelClipboard.h"
#include "data/fields/settings/CommonFields.h"
#include "platform/win/dialogs/CDataExchange.h"
#include "resources/ResourceIds.h"
#include "settings/SettingsDialog.h"
#include "settings/mobiledsub/MobileDSubOptionTables.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/controls/NamedDirectEdit.h"
#include "ui/language/WindowTranslation.h"
#include "ui/related/RelatedItemsPane.h"

#include <array>

namespace {

constexpr int kNotUsedTextId = 3901;
constexpr int kFirstLabel = IDC_MOBILE_D_SUB_PAGE2_ACC_CH_0_LABEL;
constexpr int kControlIdsPerScreen = 10000;
// The channel numbers the related items know.
constexpr int kChannelLimit = 1024;

constexpr VariantCodes kMobileRow = CodesByVariant(4, 4, 4, 0, 0);
// Each row's label and combos share one array of their own, which is how
// the print pairs them.
constexpr std::array<VariantCodes, CMobileDSubPage2Dlg::kCodes> kRowCodes = [] {
    std::array<VariantCodes, CMobileDSubPage2Dlg::kCodes> rows{};
    rows.fill(kMobileRow);
    return rows;
}();

constexpr std::array<RestrictionEntry, 3 * CMobileDSubPage2Dlg::kCodes + 1> kRestriction = [] {
    std::array<RestrictionEntry, 3 * CMobileDSubPage2Dlg::kCodes + 1> rows{};
    for (int code = 0; code < CMobileDSubPage2Dlg::kCodes; ++code) {
        const std::uint8_t* codes = kRowCodes[static_cast<std::size_t>(code)].codes;
        // Three slots per code: code 2 fills 6, 7 and 8, and the one slot left over takes the end
        // row. The ids are computed, so labels, group combos and channel combos must each be
        // numbered without gaps.
        const auto at = static_cast<std::size_t>(3 * code);
        rows[at] = {kFirstLabel + code, 0, codes};
        rows[at + 1] = {CMobileDSubPage2Dlg::kFirstZoneCombo + code, 1, codes};
        rows[at + 2] = {CMobileDSubPage2Dlg::kFirstChannelCombo + code, 1, codes};
    }
    rows.back() = {kRestrictionEndId, 0, nullptr};
    return rows;
}();

} // namespace

CMobileDSubPage2Dlg::CMobileDSubPage2Dlg(SettingsScreen* container, RadioDataImage* image)
    : MobileDSubPage(IDD, container, image, {{}, {}, {}, kRestriction.data()},
                     {IDC_MOBILE_D_SUB_PAGE2_ACC_CH_LABEL, IDC_MOBILE_D_SUB_PAGE2_GROUP_NO_LABEL,
                      IDC_MOBILE_D_SUB_PAGE2_CH_NO_LABEL}),
      m_notUsedText("Not Used") {
    for (int code = 0; code < kCodes; ++code) {
        // The channel combo comes first because its group combo takes a pointer to it. The combos
        // are held by unique_ptr, so that pointer stays good while the vectors grow. All channel
        // combos share m_used.
        m_channels.push_back(std::make_unique<ChListCombo_MobileDsub2Special>(&m_used, &m_notUsedText));
        m_zones.push_back(
            std::make_unique<ZoneListCombo_MobileDsub2Special>(m_channels.back().get(), &m_notUsedText));
    }
}

CMobileDSubPage2Dlg::~CMobileDSubPage2Dlg() = default;

BOOL CMobileDSubPage2Dlg::OnInitDialog() {
    OptionItem notUsed{0, "Not Used", "Not Used"};
    TranslateSingleOption(&notUsed, MakeRid(0, static_cast<int>(IDD), kNotUsedTextId));
    // The combos hold a pointer to this text, so it is replaced before the base class sets up the
    // page and they find the translated words.
    m_notUsedText = notUsed.label;
    return MobileDSubPage::OnInitDialog();
}

void CMobileDSubPage2Dlg::DoDataExchange(CDataExchange* pDX) {
    for (int code = 0; code < kCodes; ++code) {
        DDX_Control(pDX, kFirstZoneCombo + code, ZoneCombo(code));
        DDX_Control(pDX, kFirstChannelCombo + code, ChannelCombo(code));
    }
}

void CMobileDSubPage2Dlg::FillCombos() {
    OptionTable& groups = AccGroupNumberOptions();
    OptionTable& channels = AccChannelLabelOptions();
    // The first row's combos stand in for all rows while the shared tables are filled in; the loop
    // then empties them like the rest.
    FillComboTranslated(groups.data(), &ZoneCombo(0), static_cast<int>(IDD), 0, 0);
    FillComboTranslated(channels.data(), &ChannelCombo(0), static_cast<int>(IDD), 0, 0);
    for (int code = 0; code < kCodes; ++code) {
        ZoneCombo(code).ResetContent();
        ChannelCombo(code).ResetContent();
        ZoneCombo(code).Attach(groups, channels, m_image);
    }
}

// The stored group first, shown through the group's handling, then the stored position among what the group
// offers.
void CMobileDSubPage2Dlg::LoadFromImage() {
    for (int code = 0; code < kCodes; ++code) {
        const int id = kFirstZoneCombo + code;
        ZoneCombo(code).SetCurSel(FindOptionIndex(GetChSwitchZone(m_image, code), id));
        // The handler itself, not the user's path: a group that is not
        // offered must leave the row blank rather than fall back to a group.
        ZoneCombo(code).OnSelChange();
    }
    // A second pass, since the rows of a channel combo depend on its group. No position is looked
    // up until every group has been through its handler, which also matters because the channel
    // combos share m_used.
    for (int code = 0; code < kCodes; ++code) {
        const int id = kFirstChannelCombo + code;
        ChannelCombo(code).SetCurSel(FindOptionIndex(GetChSwitchChannel(m_image, code), id));
    }
}

const OptionItem* CMobileDSubPage2Dlg::GetControlOptions(int controlId) {
    // With 16 codes, offsets 0 to 15 are group combos and 16 to 31 channel combos: offset 18 is
    // the channel of code 2. Other controls get null.
    const int code = controlId - kFirstZoneCombo;
    if (code >= 0 && code < kCodes)
        return ZoneCombo(code).GetWorkingRows();
    if (code >= kCodes && code < 2 * kCodes)
        return ChannelCombo(code - kCodes).GetWorkingRows();
    return nullptr;
}

// A combo without a selection leaves its field as it was. Each is named by
// its column and row ("CH No. :(TAG) of ACC CH 0") for the box that tells a
// refused OK.
void CMobileDSubPage2Dlg::StoreToImage() {
    const std::string accCh = GetDlgItemText(IDC_MOBILE_D_SUB_PAGE2_ACC_CH_LABEL);
    for (int code = 0; code < kCodes; ++code) {
        // The group combo's id finds the row label for both names, since the two combos share one
        // row.
        const std::string row = HeadingWords(accCh, RowLabelWords(this, kFirstZoneCombo + code));
        {
            // The inner block ends this name before the channel's is made, so each write is
            // reported under its own column.
            const NamedDirectEdit named(
                m_image, SettingOfRow(GetDlgItemText(IDC_MOBILE_D_SUB_PAGE2_GROUP_NO_LABEL), row));
            // Group and channel are stored independently: a blank channel does not hold back the
            // group, nor the other way round.
            const int zone = GetComboSelKey(&ZoneCombo(code), ZoneCombo(code).GetWorkingRows());
            if (zone != kOptionEnd)
                SetChSwitchZone(m_image, code, static_cast<std::uint32_t>(zone));
        }
        const NamedDirectEdit named(m_image,
                                    SettingOfRow(GetDlgItemText(IDC_MOBILE_D_SUB_PAGE2_CH_NO_LABEL), row));
        const int channel = GetComboSelKey(&ChannelCombo(code), ChannelCombo(code).GetWorkingRows());
        if (channel != kOptionEnd)
            SetChSwitchChannel(m_image, code, static_cast<std::uint32_t>(channel));
    }
}

void CMobileDSubPage2Dlg::ShowRelatedItems(int rid) {
    // The control id is the part of rid below 10000, so 3660042 would give 42.
    const int id = rid % kControlIdsPerScreen;
    // A row's group and channel combos lie 16 ids apart.
    const int offset = id - kFirstZoneCombo;
    // The cast gives null under any other kind of parent; the base class call at the end still
    // runs.
    auto* dialog = dynamic_cast<SettingsDialog*>(GetParent());
    if (offset >= 0 && offset < 2 * kCodes && dialog)
        if (RelatedItemsPane* table = dialog->Related().Table()) {
            // Both combos of a row lead to the same code: offsets 3 and 19 give 3. A result of -1
            // or one from 1024 up leaves the pane's current channel as it was. The channel is set
            // before the base class shows the items.
            const int channel = RowChannel(offset % kCodes);
            if (channel >= 0 && channel < kChannelLimit)
                table->SetCurrentChannel(channel);
        }
    MobileDSubPage::ShowRelatedItems(rid);
}

// Turns the row's selections into a channel number, or -1 when there is none.
int CMobileDSubPage2Dlg::RowChannel(int code) {
    const int zone = GetComboSelKey(&ZoneCombo(code), ZoneCombo(code).GetWorkingRows());
    const int position = GetComboSelKey(&ChannelCombo(code), ChannelCombo(code).GetWorkingRows());
    if (zone == kOptionEnd || zone == kChSwitchNotUsedZone || position == kOptionEnd ||
        position == kNoChannelKey)
        return -1;
    // The channel combo's key is a position within the group, not a channel number, so it is
    // resolved through the group's members. The tests above come first so that no end or "Not
    // Used" key is looked up.
    const int channel = GetZoneMemberChannel(ChannelCombo(code), zone, position);
    return channel == kNoChannelKey ? -1 : channel;
}
