/*
 * Runs the modal popups that edit one channel cell. Open maps the cell to a popup kind, runs that
 * popup on a copy of the radio image and commits the copy only if the outcome is ok. An outcome
 * can name a follow-up kind and column, which the loop then runs on a fresh copy, so a later popup
 * sees what an earlier one committed and cancelling it does not undo that. The pane is redrawn
 * after each popup.
 */
#include "channels/pane/ChannelCellPopups.h"

#include "channels/cells/ChannelCellColumns.h"
#include "channels/cells/ChannelCellOptions.h"
#include "channels/cells/ChannelColumnTable.h"
#include "channels/options/ChannelPopupOptionTables.h"
#include "channels/pane/ChannelFollowUpDialogs.h"
#include "channels/pane/ChannelList.h"
#include "channels/pane/ChannelPaneHost.h"
#include "channels/popups/CCHSetupANI.h"
#include "channels/popups/CCHSetupTOT.h"
#include "channels/popups/CChSetupPopup.h"
#include "channels/popups/CChSetupSubAudio.h"
#include "channels/rows/ChannelGridCells.h"
#include "data/channels/ChannelDATA.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/CommonFields.h"
#include "data/groups/ZoneSelectionRules.h"
#include "data/image/RadioImageCommit.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "ui/controls/CPopupDlg.h"
#include "ui/controls/ChangesNotKept.h"
#include "ui/controls/NamedDirectEdit.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/grid/GridCellState.h"

namespace {

constexpr std::uint32_t kSignalingOff = 0;
constexpr std::uint32_t kSignalingNoPrivacy = 5; // the privacy popup is not offered
constexpr std::uint32_t kAnnounceUser = 2;
constexpr std::uint32_t kPrxsSignaling = 2; // 5-tone: no PRXS "Disable" text
// "ANI Setting" ends the ANI popup with its result base plus the ANI type.
constexpr int kAniResultFirst = CCHSetupANI::kAniSettingResult;
constexpr int kAniResultDtmf = kAniResultFirst + kAniTypeDtmf;
constexpr int kAniResultSdl1200 = kAniResultFirst + kAniTypeSdl1200;
constexpr int kAniResultTelvex = kAniResultFirst + kAniTypeTelvex;
// Numbers 0 to 31 are kept as they are; RunSignalingNo reads and writes larger ones as 255.
constexpr std::uint32_t kLastSignalingNo = 31;
constexpr std::uint32_t kNoSignalingNo = 255;
constexpr int kFirstUnknownAnnounceNo = 256;
constexpr std::uint32_t kInvalidPrxs = 3;
constexpr std::uint32_t kPrxsOne = 1;
constexpr std::uint32_t kPrxsModeEncoder = 2;

// The image passed in matters: KindOf reads the pane's image, while the Run methods read the copy
// that their popup edits.
std::uint32_t Field(const DirectField& field, const RadioDataImage* image, int channel) {
    return ReadStoredField(field, image->bytes, static_cast<std::uint32_t>(channel));
}

// A chooser's title: the table's labels, translated under the grid's key,
// joined by a blank.
std::string ChooserTitle(std::initializer_list<std::pair<int, const char*>> words) {
    // A table local to the call, so translating it leaves the shared tables alone. Untranslated,
    // {0, "Signaling"} and {1, "No."} give "Signaling No.".
    OptionTable table = MakeOptionTable(words);
    SaveOptionBaseTexts(table.data());
    TranslateOptionTable(MakeRid(0, kChannelListTemplate, kChannelGridId), table.data());
    std::string title;
    for (int i = 0; i < OptionRowCount(table.data()); ++i)
        title += (i == 0 ? "" : " ") + table[static_cast<std::size_t>(i)].label;
    return title;
}

// A key without a row selects row 0, so a chooser opens on an existing row even when the stored
// value is not on offer.
int RowOrFirst(const OptionTable& rows, std::uint32_t key) {
    const int row = FindOptionRowByKey(rows.data(), static_cast<int>(key));
    return row < 0 ? 0 : row;
}

} // namespace

// The pane is held by reference and has to outlive this object.
ChannelCellPopups::ChannelCellPopups(ChannelList& pane) : m_pane(pane) {}

// Decides from the pane's current data, before a copy exists. Some columns have a popup only in
// certain channel states, and kNone makes Open do nothing.
int ChannelCellPopups::KindOf(int channel, int column) const {
    const RadioDataImage* image = m_pane.Image();
    const ChannelDATA& row = m_pane.Rows()->Row(channel);
    switch (column) {
    case ChannelColumn::kScanGroup:
    case ChannelColumn::kEmergencySystem:
    case ChannelColumn::kVox:
        return kList;
    case ChannelColumn::kPrivacy:
        return row.GetSignalingType() == kSignalingNoPrivacy ? kNone : kList;
    case ChannelColumn::kInfo:
        return kChannelInformation;
    case ChannelColumn::kTot:
        return kTimeOut;
    case ChannelColumn::kAni:
        return kAni;
    case ChannelColumn::kSignalingNo:
        return row.GetSignalingType() != kSignalingOff ? kSignalingNo : kNone;
    case ChannelColumn::kSubAudioDec:
        // Without a sub-audio type the cell opens nothing. RunPrxs chains to the same popup
        // without passing this test.
        return Field(kField_ChannelSubAudioDecType, image, channel) != 0 ? kSubAudio : kNone;
    case ChannelColumn::kSubAudioEnc:
        return Field(kField_ChannelSubAudioEncType, image, channel) != 0 ? kSubAudio : kNone;
    case ChannelColumn::kPrxs:
        return kPrxs;
    case ChannelColumn::kAnnounceNo:
        return row.GetAnnounceType() == kAnnounceUser ? kAnnounceNo : kNone;
    case ChannelColumn::kContactNo:
        return kContact;
    default:
        return kNone;
    }
}

// What the cell's key reads of the data before its popups' copies are
// taken is the cell's too.
int ChannelCellPopups::Open(int channel, int column) {
    const NamedDirectEdit named(m_pane.Image(), m_pane.Editing().CellSetting(channel, column));
    if (!m_pane.IsCellEditable(column, channel))
        return 0;
    // Only the first popup is chosen by column; later ones come from the outcome.
    int kind = KindOf(channel, column);
    int acted = 0;
    // Picking DTMF in the ANI popup, for example, runs kAni, commits it, then runs kDtmfAni. The
    // loop ends when an outcome names kNone as its next kind.
    while (kind != kNone) {
        // Taken anew in each round, so a follow-up starts from the committed data. If the popup is
        // cancelled, the copy is dropped at the end of the round.
        EditCopy copy(m_pane.Image());
        const Outcome outcome = RunNamed(kind, copy.Image(), channel, column);
        if (outcome.ok)
            Commit(copy, channel, column);
        // The sub-audio popup counts as acted on even when it is cancelled.
        if (outcome.ok || kind == kSubAudio)
            acted = 1;
        // Comes after the commit, because it redraws from the pane's data.
        ShowResult(kind, outcome.ok, channel, column);
        // Kind and column move on only now, since Commit and ShowResult need those of the popup
        // that just ran.
        kind = outcome.next;
        column = outcome.nextColumn;
    }
    return acted;
}

// What the popup changes is the cell's setting, where the popup's own
// fields do not name it.
ChannelCellPopups::Outcome ChannelCellPopups::RunNamed(int kind, RadioDataImage* copy, int channel,
                                                       int column) {
    const NamedDirectEdit named(copy, m_pane.Editing().CellSetting(channel, column));
    return Run(kind, copy, channel, column);
}

ChannelCellPopups::Outcome ChannelCellPopups::Run(int kind, RadioDataImage* copy, int channel, int column) {
    Outcome outcome;
    switch (kind) {
    case kList:
        outcome.result = CChSetupPopup(copy, channel, GetPopupListKind(column), &m_pane).DoModal();
        break;
    case kContact:
        outcome.result =
            CChSetupPopup(copy, channel, GetPopupListKind(ChannelColumn::kContactNo), &m_pane).DoModal();
        break;
    case kTimeOut:
        outcome.result = CCHSetupTOT(copy, channel, &m_pane).DoModal();
        break;
    case kSubAudio:
        // The column picks the side: the decoder column passes true and any other column means the
        // encoder. A follow-up therefore depends on RunPrxs having set nextColumn.
        outcome.result =
            CChSetupSubAudio(copy, channel, column == ChannelColumn::kSubAudioDec, &m_pane).DoModal();
        break;
    case kAni:
        // This helper and the ones below set ok themselves and skip the IDOK test at the end; for
        // ANI, more results than IDOK count as success.
        return RunAni(copy, channel);
    case kSignalingNo:
        return RunSignalingNo(copy, channel);
    case kAnnounceNo:
        return RunAnnounceNo(copy, channel);
    case kPrxs:
        return RunPrxs(copy, channel);
    default:
        return RunFollowUp(kind, copy, channel);
    }
    outcome.ok = outcome.result == IDOK;
    return outcome;
}

ChannelCellPopups::Outcome ChannelCellPopups::RunAni(RadioDataImage* copy, int channel) {
    Outcome outcome;
    outcome.result = CCHSetupANI(copy, channel, &m_pane).DoModal();
    // The setting results, from the base (type 0) to base + 3 (Telvex), also count as ok, so Open
    // commits the chosen ANI type before the follow-up opens. The base itself has no follow-up.
    outcome.ok =
        outcome.result == IDOK || (outcome.result >= kAniResultFirst && outcome.result <= kAniResultTelvex);
    if (outcome.result == kAniResultDtmf)
        outcome.next = kDtmfAni;
    else if (outcome.result == kAniResultTelvex)
        outcome.next = kTelvexAni;
    // The SDL1200 settings open only for an entry the radio has.
    else if (outcome.result == kAniResultSdl1200 && CCHSetupANI::Sdl1200AniFollowUpEntry(copy, channel) >= 0)
        outcome.next = kSdl1200Ani;
    // Follow-ups stay with the ANI cell, so RunNamed files their edits under that cell's setting.
    outcome.nextColumn = ChannelColumn::kAni;
    return outcome;
}

ChannelCellPopups::Outcome ChannelCellPopups::RunFollowUp(int kind, RadioDataImage* copy, int channel) {
    Outcome outcome;
    ChannelFollowUpDialogs* dialogs = GetChannelFollowUpDialogs();
    // With no dialogs registered, nothing is run and the outcome keeps its defaults.
    if (!dialogs)
        return outcome;
    // For the SDL1200 settings the entry is worked out again, because an outcome carries only a
    // kind and a column. This round's copy was taken after the ANI choice was committed, so it
    // gives the entry just chosen.
    if (kind == kChannelInformation)
        outcome.result = dialogs->RunChannelInformation(copy, channel, &m_pane);
    else if (kind == kDtmfAni)
        outcome.result = dialogs->RunDtmfAni(copy, &m_pane);
    else if (kind == kSdl1200Ani)
        outcome.result = dialogs->RunSdl1200AniSettings(
            copy, CCHSetupANI::Sdl1200AniFollowUpEntry(copy, channel), &m_pane);
    else if (kind == kTelvexAni)
        outcome.result = dialogs->RunTelvexAni(copy, &m_pane);
    outcome.ok = outcome.result == IDOK;
    return outcome;
}

ChannelCellPopups::Outcome ChannelCellPopups::RunSignalingNo(RadioDataImage* copy, int channel) {
    const OptionTable rows = BuildSignalingNoOptions(*m_pane.Rows(), channel);
    std::uint32_t stored = Field(kField_ChannelSystemNo, copy, channel);
    // Folds 32 to 254 into 255, so a stored 40 is looked up as 255; if the list has no such row,
    // RowOrFirst selects row 0.
    if (stored > kLastSignalingNo)
        stored = kNoSignalingNo;
    int chosen = 0;
    Outcome outcome;
    outcome.result = RunPopupDlg(rows.data(), ChooserTitle({{0, "Signaling"}, {1, "No."}}), &chosen,
                                 RowOrFirst(rows, stored));
    outcome.ok = outcome.result == IDOK;
    if (outcome.ok) {
        // The popup returns a row index, which has to be turned into the key before anything is
        // stored.
        const int key = rows[static_cast<std::size_t>(chosen)].key;
        WriteStoredField(kField_ChannelSystemNo, copy->bytes,
                         key > static_cast<int>(kLastSignalingNo) ? kNoSignalingNo
                                                                  : static_cast<std::uint32_t>(key),
                         static_cast<std::uint32_t>(channel));
    }
    return outcome;
}

ChannelCellPopups::Outcome ChannelCellPopups::RunAnnounceNo(RadioDataImage* copy, int channel) {
    const OptionTable rows = BuildAnnounceNoOptions(*m_pane.Rows(), channel);
    int chosen = 0;
    Outcome outcome;
    outcome.result = RunPopupDlg(rows.data(), ChooserTitle({{0, "Announce"}, {1, "No."}}), &chosen,
                                 RowOrFirst(rows, Field(kField_ChannelAnnounceNo, copy, channel)));
    outcome.ok = outcome.result == IDOK;
    if (outcome.ok) {
        const int key = rows[static_cast<std::size_t>(chosen)].key;
        // Keys from 256 up are list entries without a storable number, and 0 is written for them.
        SetChannelAnnounceNo(copy, channel,
                             key >= kFirstUnknownAnnounceNo ? 0 : static_cast<std::uint32_t>(key));
    }
    return outcome;
}

ChannelCellPopups::Outcome ChannelCellPopups::RunPrxs(RadioDataImage* copy, int channel) {
    // Takes the label of key 0 from the grid's own column table, so that the popup and the cell
    // read alike; without a table the label is empty.
    const OptionItem* prxsTable = ChannelColumnTable()[ChannelColumn::kPrxs].options;
    const std::string firstLabel = prxsTable ? prxsTable[0].label : std::string();
    OptionTable rows;
    // A DigAna value of 0 leaves a single row, so PRXS-1 cannot be chosen for such a channel.
    if (Field(kField_ChannelDigAna, copy, channel) != 0) {
        const bool fiveTone = Field(kField_ChannelSignalingType, copy, channel) == kPrxsSignaling;
        rows = {{0, fiveTone ? firstLabel : GetCommonWordText("Disable"), ""}, {1, "PRXS-1", ""}};
    } else {
        rows = {{0, firstLabel, ""}};
    }
    rows.push_back({kOptionEnd, "", ""});
    std::uint32_t stored = Field(kField_ChannelPrxs, copy, channel);
    // A stored 3 becomes 255, which no row has, so the popup opens on row 0.
    if (stored == kInvalidPrxs)
        stored = 255;
    const int initial = RowOrFirst(rows, stored);
    int chosen = 0;
    Outcome outcome;
    outcome.result = RunPopupDlg(rows.data(), ChooserTitle({{0, "PRXS"}}), &chosen, initial,
                                 MakeRid(ChannelColumn::kPrxs, kChannelListTemplate, kChannelGridId));
    outcome.ok = outcome.result == IDOK;
    if (!outcome.ok)
        return outcome;
    const auto key = static_cast<std::uint32_t>(rows[static_cast<std::size_t>(chosen)].key);
    // Writes to the popup's copy; Open commits it before a sub-audio follow-up runs, so cancelling
    // that popup leaves PRXS set.
    ChannelDATA(copy, channel, &m_pane).SetPrxs(key);
    // PRXS needs a sub-audio code: the decoder's or, in encoder mode, the
    // encoder's.
    if (chosen != initial && key == kPrxsOne) {
        // Reached only when the choice has moved to PRXS-1; confirming a row that was already
        // selected opens no second popup.
        outcome.next = kSubAudio;
        // Modes 0 and 1 lead to the decoder cell, and 2 or above to the encoder cell.
        outcome.nextColumn = GetCommonPrxsMode(copy) < kPrxsModeEncoder ? ChannelColumn::kSubAudioDec
                                                                        : ChannelColumn::kSubAudioEnc;
    }
    return outcome;
}

void ChannelCellPopups::Commit(const EditCopy& copy, int channel, int column) {
    // The commit runs first, as an argument, and its result is passed on together with the pane's
    // image and the edited copy.
    TellChangesNotKept(m_pane.Image(), CommitRadioImage(m_pane.Image(), copy, true), copy.Image());
    if (column != ChannelColumn::kContactNo)
        return;
    // Only a contact change gets this far. The number is read from the pane's rows after the
    // commit, and the related pane is skipped if there is no host or the host has none.
    ChannelPaneHost* host = GetChannelPaneHost();
    if (host && host->HasRelatedItemsPane())
        host->SetRelatedCurrentCode(static_cast<int>(m_pane.Rows()->Row(channel).GetContactNo()));
    // The cell help is refreshed whether or not a related pane exists.
    m_pane.ShowCellHelp(channel, ChannelColumn::kContactNo);
}

// VOX and privacy change which cells of other channels apply; so does the
// channel information window.
void ChannelCellPopups::ShowResult(int kind, bool ok, int channel, int column) {
    // The information window needs ok for a rebuild, but the VOX and privacy lists rebuild even
    // after a cancel, since ok is not tested for them.
    const bool rebuild =
        (kind == kChannelInformation && ok) ||
        (kind == kList && (column == ChannelColumn::kVox || column == ChannelColumn::kPrivacy));
    if (rebuild) {
        // The pane rereads the image and rebuilds its group list before the zone selection is
        // validated. This path returns early, so it neither refills the single row nor moves the
        // focus.
        m_pane.RefreshFromImage();
        m_pane.RebuildGroupList();
        ValidateZoneSelection(m_pane.Image());
        return;
    }
    // For the other popups, redrawing the channel's own row is enough; the focus then goes back to
    // the grid.
    m_pane.FillRow(channel);
    m_pane.GotoDlgCtrl(m_pane.Grid());
}
