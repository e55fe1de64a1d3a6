/*
 * Runs four rows of linked combos, in which the group chosen decides the channels on offer. Each
 * group combo is given its row's channel combo, and the channel combos share m_chosen, through
 * which a position taken in one row is kept from the others. FillCombos must attach the tables
 * before LoadFromImage selects anything. RowChannel turns a row's selection into a channel for the
 * related items.
 */
#include "settings/directch/CDirectCHDlg.h"

#include "data/fields/settings/CommonFields.h"
#include "data/groups/ZoneQueries.h"
#include "platform/win/dialogs/CDataExchange.h"
#include "resources/ResourceIds.h"
#include "settings/directch/DirectChOptionTables.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "ui/print/HtmlTag.h"
#include "ui/related/RelatedItemsPane.h"

namespace {

// A binding holds plain function pointers with no room for a row number, so the row is a template
// argument: GetGroup<2> is the getter of the third row.
template <int n> std::uint32_t GetGroup(const RadioDataImage* image) {
    return GetDirectChGroup(image, n);
}
template <int n> int SetGroup(RadioDataImage* image, std::uint32_t value) {
    return SetDirectChGroup(image, n, value);
}
template <int n> std::uint32_t GetChannel(const RadioDataImage* image) {
    return GetDirectChChannel(image, n);
}
template <int n> int SetChannel(RadioDataImage* image, std::uint32_t value) {
    return SetDirectChChannel(image, n, value);
}

// The groups first: loading a group fills its row's channel list, in which
// the stored channel is then looked up.
constexpr BindingKind kCombo = BindingKind::Combo;
constexpr BindingEntry kBindings[] = {
    {IDC_DIRECT_CH_1_GROUP, kCombo, GetGroup<0>, SetGroup<0>},
    {IDC_DIRECT_CH_2_GROUP, kCombo, GetGroup<1>, SetGroup<1>},
    {IDC_DIRECT_CH_3_GROUP, kCombo, GetGroup<2>, SetGroup<2>},
    {IDC_DIRECT_CH_4_GROUP, kCombo, GetGroup<3>, SetGroup<3>},
    {IDC_DIRECT_CH_1_CHANNEL, kCombo, GetChannel<0>, SetChannel<0>},
    {IDC_DIRECT_CH_2_CHANNEL, kCombo, GetChannel<1>, SetChannel<1>},
    {IDC_DIRECT_CH_3_CHANNEL, kCombo, GetChannel<2>, SetChannel<2>},
    {IDC_DIRECT_CH_4_CHANNEL, kCombo, GetChannel<3>, SetChannel<3>},
};

// A radio of variant 0 has no direct channels. Each row's label and combos
// share one array, so the print makes one table row of them.
constexpr VariantCodes kRow1 = CodesByVariant(4, 0, 0, 0, 0);
// The four arrays hold equal codes but stay separate, because the print takes controls that share
// an array as one table row.
constexpr VariantCodes kRow2 = CodesByVariant(4, 0, 0, 0, 0);
constexpr VariantCodes kRow3 = CodesByVariant(4, 0, 0, 0, 0);
constexpr VariantCodes kRow4 = CodesByVariant(4, 0, 0, 0, 0);

constexpr RestrictionEntry kRestriction[] = {
    {IDC_DIRECT_CH_1_LABEL, 0, kRow1.codes},   {IDC_DIRECT_CH_1_GROUP, 1, kRow1.codes},
    {IDC_DIRECT_CH_1_CHANNEL, 1, kRow1.codes}, {IDC_DIRECT_CH_2_LABEL, 0, kRow2.codes},
    {IDC_DIRECT_CH_2_GROUP, 1, kRow2.codes},   {IDC_DIRECT_CH_2_CHANNEL, 1, kRow2.codes},
    {IDC_DIRECT_CH_3_LABEL, 0, kRow3.codes},   {IDC_DIRECT_CH_3_GROUP, 1, kRow3.codes},
    {IDC_DIRECT_CH_3_CHANNEL, 1, kRow3.codes}, {IDC_DIRECT_CH_4_LABEL, 0, kRow4.codes},
    {IDC_DIRECT_CH_4_GROUP, 1, kRow4.codes},   {IDC_DIRECT_CH_4_CHANNEL, 1, kRow4.codes},
    {kRestrictionEndId, 0, nullptr},
};

constexpr int kPrintColumns = 3;

// Works only while the four group ids follow one another without a gap, as DoDataExchange also
// expects.
bool IsGroupControl(int controlId) {
    return controlId >= CDirectCHDlg::kFirstGroup &&
           controlId < CDirectCHDlg::kFirstGroup + CDirectCHDlg::kRows;
}

bool IsChannelControl(int controlId) {
    return controlId >= CDirectCHDlg::kFirstChannel &&
           controlId < CDirectCHDlg::kFirstChannel + CDirectCHDlg::kRows;
}

} // namespace

CDirectCHDlg::CDirectCHDlg(RadioDataImage* image, CWnd* parent)
    : SettingsDialog(IDD, parent, image, {{}, kBindings, {}, kRestriction}, "DirectCH") {
    // The channel combo is made first because its group combo takes a pointer to it. The members
    // are declared in the order m_chosen, m_channels, m_groups, so they are destroyed in reverse,
    // users before what they point to.
    for (std::size_t row = 0; row < kRows; ++row) {
        m_channels[row] = std::make_unique<ChListCombo_DirectCHSpecial>(&m_chosen);
        m_groups[row] = std::make_unique<ZoneListCombo_DirectCHSpecial>(m_channels[row].get());
    }
}

void CDirectCHDlg::DoDataExchange(CDataExchange* pDX) {
    for (int row = 0; row < kRows; ++row) {
        DDX_Control(pDX, kFirstGroup + row, GroupCombo(row));
        DDX_Control(pDX, kFirstChannel + row, ChannelCombo(row));
    }
}

void CDirectCHDlg::FillCombos() {
    const int groupRid = MakeRid(0, IDD, kFirstGroup);
    OptionItem* groupNames =
        TranslateOptionTableForShow(groupRid, DirectChGroupNameTable().data(), &m_groupNamesPrint);
    OptionItem* systemNames =
        TranslateOptionTableForShow(groupRid, DirectChSystemNameTable().data(), &m_systemNamesPrint);
    TranslateOptionTableForShow(MakeRid(0, IDD, kFirstChannel), DirectChChannelLabelTable().data(),
                                &m_channelLabelsPrint);
    FillDirectChZoneNameTable(m_image, groupNames, systemNames);
    for (int row = 0; row < kRows; ++row)
        GroupCombo(row).Attach(DirectChZoneNameTable(), DirectChChannelLabelTable(), m_image);
}

// Asks the combo itself for its rows, because a channel list depends on the group chosen in the
// same row. Other controls get null.
const OptionItem* CDirectCHDlg::GetControlOptions(int controlId) {
    if (IsGroupControl(controlId))
        return GroupCombo(controlId - kFirstGroup).GetWorkingRows();
    if (IsChannelControl(controlId))
        return ChannelCombo(controlId - kFirstChannel).GetWorkingRows();
    return nullptr;
}

// A group is loaded as if the user had chosen it (the dialog hears its
// CBN_SELCHANGE), which fills the row's channel combo. A channel is loaded
// silently but registered, so the other rows leave it out as they would a
// channel the user chose.
void CDirectCHDlg::LoadFromImage() {
    for (const BindingEntry& row : kBindings) {
        CWnd* combo = GetDlgItem(row.controlId);
        // Looked up inside the loop and not ahead of it: a channel's rows are there only after its
        // group's message has been handled.
        const int index = FindOptionIndex(row.get(m_image), row.controlId);
        combo->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index));
        // CB_SETCURSEL sends no CBN_SELCHANGE, so the message is sent by hand. SendMessage returns
        // after the handler has run, so the list is ready when the channel rows come.
        if (IsGroupControl(row.controlId))
            SendMessage(WM_COMMAND, MAKEWPARAM(row.controlId, CBN_SELCHANGE),
                        reinterpret_cast<LPARAM>(combo->GetSafeHwnd()));
        else
            ChannelCombo(row.controlId - kFirstChannel).OnSelChange();
    }
}

int CDirectCHDlg::RowChannel(int row) {
    const int group = GroupCombo(row).GetSelectedKey();
    const int position = ChannelCombo(row).GetSelectedKey();
    // These tests come before the zone list is read, as a negative key or the Disable position is
    // no index into it.
    if (group < 0 || group >= kZoneCount || position < 0 || position == kDirectChDisableChannel)
        return kOptionEnd;
    // An entry past the channel list reads as no channel.
    const auto channel = static_cast<int>(GetZoneListEntry(m_image, group, position));
    return channel < kChannelListLength ? channel : kOptionEnd;
}

void CDirectCHDlg::ShowRelatedItems(int rid) {
    RelatedItemsPane* pane = Related().Table();
    for (int id = kFirstGroup; pane && id < kFirstChannel + kRows; ++id) {
        if (rid != MakeRid(0, IDD, id))
            continue;
        // The remainder gives the row for either kind of combo: with the channel ids right after
        // the group ids, offset 6 is the third channel combo and 6 % 4 = 2 its row. The first ids
        // must lie a multiple of kRows apart.
        const int channel = RowChannel((id - kFirstGroup) % kRows);
        // When the row names no channel, no new one is set on the pane; list 0 is chosen in both
        // cases.
        if (channel >= 0)
            pane->SetCurrentChannel(channel);
        pane->SetCurrentList(0);
    }
    SettingsDialog::ShowRelatedItems(rid);
}

void CDirectCHDlg::BuildHtml(std::string& out, RadioDataImage* image) {
    BuildControlTableHtml(out, image, kPrintColumns, printTable);
}

void CDirectCHDlg::BuildCaptionHtml(std::string& out, RadioDataImage* image, int columns) {
    SettingsDialog::BuildCaptionHtml(out, image, columns);
    // The three cells match kPrintColumns; the one over the row labels holds a non-breaking space
    // so that it is not empty.
    HtmlTag row(&out, "tr");
    for (const std::string& text :
         {std::string("&nbsp;"), GetDlgItemText(kGroupHeading), GetDlgItemText(kChannelHeading)}) {
        HtmlTag heading = HtmlTag::Borderless(&out, "th");
        out.append(text);
    }
}
