/*
 * Works out the text for one row of the related-items pane, given the setting that is focused. The
 * setting's id is turned into a list number, a table built on first use maps list and row to a
 * rule, and the rule reads the radio image and the pane's context. Rules are small function
 * objects put together from factories for labels, keys, LEDs, frequencies and conditions, so most
 * rows are one entry in the table. Rows of one list are linked through the shared RelatedRowFlags:
 * a row can depend on an earlier one having been shown, or on being armed by it. The rows of a
 * list therefore have to be asked for in ascending order with the same flags object. Some rules
 * also write to the context, so a call is not a pure read.
 */
#include "ui/related/RelatedValueRules.h"

#include "data/channels/ChannelRecord.h"
#include "data/digital/ContactQueries.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/CommonFields.h"
#include "data/fields/settings/EmergencyFields.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/fields/settings/RecordAreaFields.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/fields/signalling/DigitalFields.h"
#include "data/fields/signalling/DtmfTwoToneFields.h"
#include "data/fields/signalling/FiveToneFields.h"
#include "data/groups/ZoneChannelList.h"
#include "data/image/TagNames.h"
#include "data/radio/RadioBand.h"
#include "data/types/HeldReads.h"
#include "platform/sys/core/TextUtil.h"
#include "share/language/Translation.h"
#include "share/program/DefaultSplit.h"
#include "ui/options/PowerSavingOptionTables.h"
#include "ui/options/RelatedItemTables.h"
#include "ui/options/ScanDisplayOptions.h"
#include "ui/related/RelatedImageFields.h"
#include "ui/related/RelatedItemRegistry.h"
#include "ui/related/RelatedValueForms.h"
#include "ui/related/RelatedValueTables.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace {

using Tables = RelatedValueTables;
using related_fields::kSdl1200CallId;
using related_fields::kSdl1200CallTag;

// Sizes the lookup array of IndexListRules, which writes to it without a range check. The highest
// list number in the rule table, 368 at present, has to stay below this value.
constexpr int kListCount = RelatedItemTables::kListCount;
// Max CH, the band and the TX power the radio information holds.
constexpr std::uint16_t kRadioInformation = 5;
// Stored in place of an emergency system's selected channel when none is set;
// EmergencySelectedChannel shows the "No CH" word for it.
constexpr std::uint32_t kNoEntry = 0xFFFF;
// The emergency systems a channel can name (the emergency grid's rows).
constexpr std::uint32_t kEmergencySystems = 17;
// A channel record holding this value is treated by EmergencySystem as naming system 0. It has to
// be translated before the range check, since 255 is above the 17 systems allowed.
constexpr std::uint32_t kNoEmergencySystem = 255;
// The emergency channel choice that makes row 3 of list 22 appear.
constexpr std::uint32_t kSelectedChannel = 3;
// The one power-on condition for which list 36 shows its third row; with other conditions that row
// stays hidden.
constexpr std::uint32_t kGroupScanPowerOn = 17;
// Eight digits of four bits each fill the 32-bit accumulator in FiveToneCode exactly. A larger
// count would push the first digits out of it.
constexpr int kFiveToneDigits = 8;
// Ends a 5-tone code that is shorter than eight digits.
constexpr std::uint32_t kNoDigit = 255;

// What a rule reads: the image, the pane's context, the list the focused
// setting selected and the row being filled.
struct RuleCall {
    // Borrowed for the length of one call, like the two references below; no rule may keep hold of
    // the RuleCall.
    const RadioDataImage* image;
    // Not const because some rules write to it: RxGroupMember sets labelNumber, and the ANI and
    // SDL1200 rules can correct currentCode.
    RelatedItemContext& context;
    // The list number, not the id of the setting. Rules shared by a run of lists subtract the
    // first list of the run from it to pick their key or port.
    int list;
    // Handed on as the rid under which RelatedLabel and RelatedLed translate their tables.
    int code;
    // Counts from 1, so rules that read an indexed item subtract 1 or a larger offset.
    int row;
    // Shared by the rows of one list: shown is set by FormatRelatedItemValue, armed by the rule of
    // an earlier row.
    RelatedRowFlags& flags;
};

// A row's value; none when the row is not shown.
using Value = std::optional<std::string>;
using Rule = std::function<Value(RuleCall&)>;
// A number a label is looked up with; none when there is nothing to read
// (no current channel, a group list number out of range).
using Number = std::function<std::optional<std::uint32_t>(const RuleCall&)>;
using Condition = std::function<bool(const RuleCall&)>;
using Table = OptionTable& (*)();

// ---- numbers -----------------------------------------------------------------

// A setting of the current group's scan list.
Number ScanSetting(const DirectField& field) {
    // The field is captured by reference, here and in the other factories that take a DirectField.
    // It has to be an object that lives as long as the rules, which stay in static storage; a
    // temporary would leave the rule with a dangling reference.
    return [&field](const RuleCall& c) { return GetFieldRow(field, c.image, c.context.currentList); };
}

// A field of the current channel's record, as stored.
Number ChannelField(const DirectField& field) {
    return [&field](const RuleCall& c) { return ReadFieldRow(field, c.image, c.context.currentChannel); };
}

Number CurrentCode() {
    return [](const RuleCall& c) { return static_cast<std::uint32_t>(c.context.currentCode); };
}

// The index is not checked against the array. The rule table uses 0 to 8, so dmrContext needs at
// least nine elements.
Number DmrContext(int index) {
    return [index](const RuleCall& c) { return static_cast<std::uint32_t>(c.context.dmrContext[index]); };
}

// ---- rules -------------------------------------------------------------------

// L(x; T) under the row's code.
Rule Label(Table table, Number number) {
    // The table is captured as a function and fetched when the rule runs, so building the rules
    // touches no option table.
    return [table, number](RuleCall& c) -> Value {
        const std::optional<std::uint32_t> value = number(c);
        // Having no number hides the row. This differs from a number the table does not know,
        // where RelatedLabel gives " " and the row stays visible but blank.
        if (!value)
            return std::nullopt;
        return RelatedLabel(table(), static_cast<int>(*value), c.code);
    };
}

// A setting of one field, by its label: blank where the data lack its block.
Rule StoredLabel(Table table, std::uint32_t (*getter)(const RadioDataImage*)) {
    return [table, getter](RuleCall& c) -> Value {
        // Tested before the getter is called, so the getter runs only for a block the image holds.
        // The row is shown blank here, not hidden as in Label.
        if (!HoldsSetting(c.image, getter))
            return " ";
        return RelatedLabel(table(), static_cast<int>(getter(c.image)), c.code);
    };
}

// A value worked out of the block: blank where the data lack it.
Rule HeldIn(std::uint16_t block, Rule rule) {
    // The wrapped rule does not run when the block is absent, so its getters may assume that the
    // block is there. The row still counts as shown, because " " is a value.
    return [block, rule](RuleCall& c) -> Value { return c.image->Holds(block) ? rule(c) : Value(" "); };
}

Rule Key(int function) {
    return [function](RuleCall& c) -> Value { return DescribeKeyAssignment(c.image, function); };
}

Rule Led(int ledRow) {
    return [ledRow](RuleCall& c) -> Value { return RelatedLed(c.image, ledRow, c.code); };
}

Rule Text(std::function<std::string(RuleCall&)> text) {
    // Adapts a function that returns plain text. Such a row has no way to hide itself; wrap it in
    // When if it must depend on something.
    return [text](RuleCall& c) -> Value { return text(c); };
}

Rule Blank() {
    return [](RuleCall&) -> Value { return " "; };
}

Rule When(Condition condition, Rule rule) {
    // The condition is tested first, and when it fails the rule is not run at all, so its writes
    // to flags or context do not happen either.
    return [condition, rule](RuleCall& c) -> Value { return condition(c) ? rule(c) : std::nullopt; };
}

Rule Frequency(bool transmit) {
    return Text(
        [transmit](RuleCall& c) { return RelatedFrequency(c.image, c.context.currentChannel, transmit); });
}

Rule ChannelTag() {
    return Text([](RuleCall& c) { return RelatedChannelTag(c.image, c.context.currentChannel); });
}

// KF(r - offset): the settings of the function chosen for the focused key.
Rule KeyFunctionSetting(int offset) {
    // The offset is the row number of the first setting. With offset 2, row 2 asks for setting 0
    // and row 11 for setting 9; rows beyond the function's last setting report false and are
    // hidden.
    return [offset](RuleCall& c) -> Value {
        std::string value;
        if (!FormatKeyFunctionSetting(c.image, c.context.currentCode, c.row - offset, &value))
            return std::nullopt;
        return value;
    };
}

// ANI(r - 1): the ANI settings of the current channel.
Rule ChannelAni() {
    // Row 1 asks for index 0, the one that sets aniNameKey, and row 8 for index 7. The context is
    // passed on because the call may change it.
    return [](RuleCall& c) -> Value {
        std::string value;
        if (!FormatChannelAniSetting(c.context, c.image, c.row - 1, &value))
            return std::nullopt;
        return value;
    };
}

// ---- conditions --------------------------------------------------------------

// The current channel's receive (bit 0) or transmit (bit 1) Dig/Ana bit: set for analog.
Condition ChannelBit(const DirectField& field, std::uint32_t value) {
    return [&field, value](const RuleCall& c) {
        // Without a current channel the read gives no value, which equals neither 0 nor 1. The
        // analog and the digital condition are then both false, so one is not simply the negation
        // of the other.
        return ReadFieldRow(field, c.image, c.context.currentChannel) == value;
    };
}
const Condition kAnalogRx = ChannelBit(kField_ChannelDigAna, 1);
const Condition kDigitalRx = ChannelBit(kField_ChannelDigAna, 0);
const Condition kAnalogTx = ChannelBit(kField_ChannelDigAnaBit1, 1);

Condition RowNotShown(int row) {
    // Only meaningful once the named row has been evaluated with the same flags. Asked earlier,
    // the row would count as not shown and both alternatives could appear.
    return [row](const RuleCall& c) { return !c.flags.shown[static_cast<std::size_t>(row)]; };
}

// True when an earlier row's rule has set the armed flag of the row now being filled.
bool Armed(const RuleCall& c) {
    return c.flags.armed[static_cast<std::size_t>(c.row)];
}

// Display types 2, 5 and 6 have the keys a dot-matrix display offers.
bool HasDotDisplay(const RuleCall& c) {
    const std::uint32_t display = GetRadioInfoDisplayType(c.image);
    return display == 2 || display == 5 || display == 6;
}

// ---- rules of one list ---------------------------------------------------------

// A frequency limit stored in tenths of MHz.
std::string Megahertz(std::uint32_t tenths) {
    // The width of 5 pads short values on the left: 4000 gives "400.0" and 995 gives " 99.5".
    return FormatString("%5.1f", tenths / 10.0);
}

// List 3 and 4: the band of the radio.
std::vector<Rule> BandRows() {
    return {
        HeldIn(kRadioInformation,
               Text([](RuleCall& c) { return Megahertz(GetRadioInfoMinFrequency(c.image)); })),
        HeldIn(kRadioInformation,
               Text([](RuleCall& c) { return Megahertz(GetRadioInfoMaxFrequency(c.image)); })),
        HeldIn(kRadioInformation,
               [](RuleCall& c) -> Value {
                   // The destination picks which channel step table is used, and the band type is
                   // then the key in it. Without a destination there is no table to choose, so the
                   // row is hidden instead of blank.
                   const std::optional<std::uint8_t> destination = GetDestinationCode(c.image);
                   if (!destination)
                       return std::nullopt;
                   return RelatedLabel(Tables::ChannelStep(*destination),
                                       static_cast<int>(GetRadioInfoBandType(c.image)), c.code);
               }),
        Text([](RuleCall&) { return FormatString("%3.1f", LoadDefaultSplit() / 10.0); }),
    };
}

// List 7: the members of the channel's RX group list, each "contact/tag".
// Only a contact number the contact list holds is read.
Value RxGroupMember(RuleCall& c) {
    // Row 1 reads member 0 and row 9 member 8. A channel with no list, or with a list number that
    // HasLowEntry rejects, hides all of these rows.
    const std::optional<std::uint32_t> list =
        ReadFieldRow(kField_ChannelRxGroupList, c.image, c.context.currentChannel);
    if (!list || !HasLowEntry(static_cast<int>(*list), c.image))
        return std::nullopt;
    // The context keeps the list number counted from 1, so stored list 0 becomes 1. It is set
    // before the member is checked, so it is updated even when this member turns out to be empty
    // and its row is hidden.
    c.context.labelNumber = static_cast<int>(*list) + 1;
    const std::optional<std::uint32_t> contact =
        ReadFieldRow(kField_RxGroupListMember, c.image, static_cast<int>(*list), c.row - 1);
    // This check has to come before the tag read below, which uses the contact number as a row of
    // the contact data.
    if (!contact || *contact >= static_cast<std::uint32_t>(kContactCount))
        return std::nullopt;
    const std::uint32_t tagNumber = ReadStoredField(kField_ContactTagIndex, c.image->bytes, *contact);
    // Stays a single blank when the contact names no custom tag, so contact 4 shows as "5/ "
    // without a tag and as "5/ABC" with the tag "ABC".
    std::string tag = " ";
    if (tagNumber < kCustomTagCount) {
        tag = RelatedTag(c.image, tagNumber);
        TrimTrailingBlanks(&tag);
    }
    return FormatString("%u/%s", *contact + 1, tag.c_str());
}

// List 9: the contact of the channel grid's contact cell; "-" (or any
// number that is no contact) shows the rows without values.
Value ContactSetting(RuleCall& c) {
    // The cast to unsigned turns a negative code into a very large number, so the one comparison
    // below rejects both negative and too large codes.
    const auto contact = static_cast<std::uint32_t>(c.context.currentCode);
    if (contact >= static_cast<std::uint32_t>(kContactCount))
        return " ";
    switch (c.row) {
    case 1: {
        std::string tag =
            RelatedTag(c.image, ReadStoredField(kField_ContactTagIndex, c.image->bytes, contact));
        TrimTrailingBlanks(&tag);
        return tag;
    }
    case 2: {
        const std::uint32_t type = ReadStoredField(kField_ContactTxIdType, c.image->bytes, contact);
        // Stored type 3 is looked up under key 255, the key the option table uses for that choice;
        // the other types are their own keys.
        return RelatedLabel(Tables::TxIdType(), type == 3 ? 255 : static_cast<int>(type), c.code);
    }
    case 3:
        return FormatString("%d",
                            static_cast<int>(ReadStoredField(kField_ContactCallId, c.image->bytes, contact)));
    // Row 4, the last of the four rows the rule table gives this list.
    default:
        return RelatedLabel(Tables::ContactTone(),
                            static_cast<int>(GetDirectField(kField_ContactToneType, c.image->bytes, contact)),
                            c.code);
    }
}

// List 13: the SDL1200 entry of currentCode, kept to 0-127.
Value Sdl1200Entry(RuleCall& c) {
    // May reset currentCode in the context to entry 0, so the entry used here is within the 128
    // that exist and later readers of the context see the same one.
    const auto entry = static_cast<std::uint32_t>(BoundSdl1200Entry(c.context));
    // The call id is shown in hexadecimal without a prefix or leading zeros, so 255 appears as
    // "ff".
    if (c.row == 1)
        return FormatString("%x", ReadStoredField(kSdl1200CallId, c.image->bytes, entry));
    return RelatedTag(c.image, ReadStoredField(kSdl1200CallTag, c.image->bytes, entry));
}

// List 15, row 1: the RSSI threshold of the digital channel's auto search
// list, which arms row 2.
std::optional<int> AutoSearchList(const RuleCall& c) {
    const int channel = c.context.currentChannel;
    const std::optional<std::uint32_t> off = ReadFieldRow(kField_ChannelAutoSearchOff, c.image, channel);
    const std::optional<std::uint32_t> list = ReadFieldRow(kField_ChannelAutoSearch, c.image, channel);
    // The presence tests come before the dereferences and have to stay in that order. The list is
    // used only if the channel receives digitally, its auto search off flag is 0 and the list
    // number is 0 to 31.
    if (!kDigitalRx(c) || !off || !list || *off != 0 || *list >= 32)
        return std::nullopt;
    return static_cast<int>(*list);
}

Value RssiThreshold(RuleCall& c) {
    const std::optional<int> list = AutoSearchList(c);
    if (!list)
        return std::nullopt;
    // Arms the research time in row 2. If this row is hidden, the flag is left alone and row 2
    // stays hidden as well.
    c.flags.armed[2] = true;
    return FormatString(" %u", GetScanListRssiThreshold(c.image, *list));
}

Value ResearchTime(RuleCall& c) {
    const std::optional<int> list = AutoSearchList(c);
    // Needs row 1 to have run first with the same flags. The list is looked up again because only
    // the flag, not the list number, is passed between the rows.
    if (!Armed(c) || !list)
        return std::nullopt;
    // Stored in tenths of a second: 25 gives "2.5 sec".
    return FormatString("%2.1f sec", GetScanListResearchTime(c.image, *list) * 0.1);
}

// List 22, rows 2 and 3: the channel's emergency system; "SEL" arms row 3,
// which names the selected channel.
std::optional<std::uint32_t> EmergencySystem(const RuleCall& c) {
    std::optional<std::uint32_t> system =
        ReadFieldRow(kField_ChannelEmergencySystem, c.image, c.context.currentChannel);
    // An empty optional does not compare equal to a number, so a missing channel is not turned
    // into system 0 here and is dropped by the test below. Values 17 to 254 are dropped there too.
    if (system == kNoEmergencySystem)
        system = 0;
    if (!system || *system >= kEmergencySystems)
        return std::nullopt;
    return system;
}

Value EmergencyChannelChoice(RuleCall& c) {
    const std::optional<std::uint32_t> system = EmergencySystem(c);
    if (!system)
        return std::nullopt;
    const std::uint32_t choice = GetEmergencyChannel(c.image, static_cast<int>(*system));
    // Only this choice makes row 3 worth showing, since that row names the selected channel.
    if (choice == kSelectedChannel)
        c.flags.armed[3] = true;
    return RelatedLabel(Tables::EmergencyChannel(), static_cast<int>(choice), c.code);
}

Value EmergencySelectedChannel(RuleCall& c) {
    const std::optional<std::uint32_t> system = EmergencySystem(c);
    if (!Armed(c) || !system)
        return std::nullopt;
    const std::uint32_t channel = GetEmergencySelectCh(c.image, static_cast<int>(*system));
    // Channels are stored from 0 and shown from 1 with at least two digits: 0 gives "01" and 99
    // gives "100". The 0xFFFF marker is tested first, as otherwise it would be printed as channel
    // 65536.
    return channel == kNoEntry ? GetCommonWordText("No CH") : FormatString("%02u", channel + 1);
}

// List 35, row 3: "None" while no channel announces itself; blank without
// the radio's channel count.
Value NoAnnouncement(RuleCall& c) {
    if (!c.image->Holds(kRadioInformation))
        return " ";
    // Limited to kChannelCount so that a larger channel count in the radio information cannot
    // drive the loop past the channel records.
    const int count = std::min(static_cast<int>(GetRadioInfoMaxCh(c.image)), kChannelCount);
    for (int channel = 0; channel < count; ++channel) {
        const std::uint32_t setting = ReadStoredField(kField_ChannelAnnounceType, c.image->bytes, channel);
        // One channel with setting 1 or 2 is enough to hide the row. If the count is 0, the loop
        // does not run and "None" is shown.
        if (setting == 1 || setting == 2)
            return std::nullopt;
    }
    return TranslateRelatedText("None", 1);
}

// List 37, row 8: the scan display of the current group's scan list.
Value ScanDisplay(RuleCall& c) {
    // A scratch table shared with its other users and refilled on each call. The label has to be
    // taken from it before anything else builds its own options there.
    OptionTable& options = RelatedItemTables::RelatedScratchOptions();
    BuildScanDisplayOptions(&options, c.image, 0, kZoneCount);
    const std::optional<std::uint32_t> display =
        GetFieldRow(kField_ScanListScanDisplay, c.image, c.context.currentList);
    if (!display)
        return std::nullopt;
    return RelatedLabel(options, static_cast<int>(*display), c.code);
}

// Lists 53-55: the key that drives the panel LED chosen on the page.
Value PanelLedKey(RuleCall& c) {
    // A code that belongs to no panel LED gives no row, and the pane then shows a blank, not a
    // missing line.
    const PanelLedKeyRow* row = RelatedItemTables::FindPanelLedKey(c.context.currentCode);
    return row ? DescribeKeyAssignment(c.image, row->keyFunction) : " ";
}

// Lists 247-251, row 2: the encode code of the 5-tone entry the page is on,
// one hexadecimal digit per stored digit.
Value FiveToneCode(RuleCall& c) {
    std::uint32_t code = 0;
    int count = 0;
    for (; count < kFiveToneDigits; ++count) {
        // currentChannel serves as the row of the 5-tone encode table here, and count selects the
        // digit within that entry.
        const std::optional<std::uint32_t> digit =
            GetFieldRow(kField_FiveToneEncCodeDigit, c.image, c.context.currentChannel, count);
        if (!digit || *digit == kNoDigit)
            break;
        code = code * 16 + *digit;
    }
    // Without any digit the format built below would have a width of 0, so an empty code is
    // answered with a blank first.
    if (count == 0)
        return " ";
    // The inner call builds the format from the digit count, which keeps leading zeros. Digits 0,
    // 1, 2 and then 255 give code 0x12 and count 3, so the format is "%03X" and the text "012".
    return FormatString(FormatString("%%0%dX", count).c_str(), code);
}

// ---- the table -------------------------------------------------------------------

// The rules of lists first to last, by row number from 1; an empty rule
// shows no row.
struct ListRules {
    // Both ends of the run are included; a single list has first equal to last.
    int first;
    int last;
    // The position decides the row: element 0 is row 1. Leaving out an empty rule would move the
    // rows after it up by one.
    std::vector<Rule> rows;
};

// The first vector is taken by value, so the append changes only the copy.
std::vector<Rule> Then(std::vector<Rule> rows, const std::vector<Rule>& more) {
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

std::vector<Rule> Repeat(Rule rule, int count) {
    // Copies one rule into several rows. The copies tell themselves apart by the row number in the
    // RuleCall.
    return std::vector<Rule>(static_cast<std::size_t>(count), rule);
}

// This rule and the ones below it appear in more than one list or would be long to repeat, and
// BuildListRules copies them. They are initialised at program start, so the rule table must not be
// built from another static initialiser, which might run before them and copy empty rules.
const Rule kPriCheckTime = Label(Tables::PriCheckTime, ScanSetting(kField_ScanListPriCheckTime));
const Rule kCtcssTailElimination = StoredLabel(Tables::CtcssTailElimination, GetCommonCtcssTailElimination);
const Rule kTimeOutTimer = Label(Tables::TimeOutTimer, ChannelField(kField_ChannelTot));
const Rule kTxPowerType =
    HeldIn(kRadioInformation,
           Text([](RuleCall& c) { return FormatString("%u W", GetRadioInfoTxPowerType(c.image)); }));
const Rule kScanRevert = Label(Tables::ScanRevertCh, ScanSetting(kField_ScanListScanRevertCh));
const Rule kLighting = StoredLabel(Tables::DisableEnable, GetSetModeLighting);
const Rule kKeyBeep = StoredLabel(Tables::DisableEnable, GetCommonKeyBeep);
const Rule kBeepLevel = StoredLabel(Tables::Numbers0To15, GetSetModeBeepLevel);
const Rule kKeyHoldingTime = StoredLabel(Tables::KeyHoldingTime, GetCommonKeyHoldingTime);
const Rule kPrivateCall = StoredLabel(Tables::EnableDisable, GetDmrCommonPrivateCall);
const Rule kScanTalkBack = Label(Tables::EnableDisable, ScanSetting(kField_ScanListTalkBack));
const Rule kScanBeep = Label(Tables::EnableDisable, ScanSetting(kField_ScanListScanBeep));
const Rule kScanEdit = Label(Tables::EnableDisable, ScanSetting(kField_ScanListScanEdit));
const Rule kCurrentCodeEnabled = Label(Tables::EnableDisable, CurrentCode());

Rule DmrEnabled(int index) {
    return Label(Tables::EnableDisable, DmrContext(index));
}

Rule ResumeTime(const DirectField& field) {
    return [&field](RuleCall& c) -> Value {
        const std::optional<std::uint32_t> time = GetFieldRow(field, c.image, c.context.currentList);
        if (!time)
            return std::nullopt;
        // Stored in quarter seconds: 10 gives "2.50 sec".
        return FormatString("%2.2f sec", *time * 0.25);
    };
}

// A key per list of a run: the call keys 1-5, the direct channel keys 1-4.
Rule KeyOfList(int firstList, int firstFunction, int period) {
    return [=](RuleCall& c) -> Value {
        // The remainder restarts the keys after each period. With first list 265, first function
        // 65 and period 5, list 272 is 7 lists in, 7 % 5 is 2, and the function is 67. With period
        // 4, lists 156 and 160 both give function 42.
        return DescribeKeyAssignment(c.image, firstFunction + (c.list - firstList) % period);
    };
}

// The default ports of the accessory connector, two lists each.
Rule AccDefaultPort() {
    return [](RuleCall& c) -> Value {
        static std::uint32_t (*const kPorts[])(const RadioDataImage*) = {
            GetBackupAccDefaultPort1, GetBackupAccDefaultPort2, GetBackupAccDefaultPort3,
            GetBackupAccDefaultPort4};
        // Integer division pairs the lists: 164 and 165 use port 1, 167 gives 3 / 2 = 1 and so
        // port 2, and 171 gives port 4. The rule may only be used for lists 164 to 171, because
        // the array index is not checked.
        return StoredLabel(Tables::OffOn, kPorts[(c.list - 164) / 2])(c);
    };
}

std::vector<ListRules> BuildListRules() {
    // An empty std::function that holds the place of a row which is not shown. Calling it would
    // throw, so RuleOf filters it out.
    const Rule none;
    // Where rows are alternatives, the order inside a list matters. In list 3, rows 1 to 4 are the
    // band, row 5 is the LED for analog receive, and row 6 shows the other LED only if row 5 was
    // not shown; list 17 does the same with rows 3 and 4. In list 294, dmrContext[7] chooses
    // between row 4 with the key number and rows 5 and 6, which are shown but blank. Inserting a
    // row means adjusting such row numbers and the offsets given to KeyFunctionSetting.
    return {
        // Main screen: channel grid, channel information, group list and information, ANI screens.
        {0, 0, {HeldIn(kRadioInformation, Text([](RuleCall& c) {
                           return std::to_string(GetRadioInfoMaxCh(c.image));
                       }))}},
        {1, 1, {kPriCheckTime, Key(50)}},
        {2, 2, {StoredLabel(Tables::DisplayType, GetRadioInfoDisplayType)}},
        {3, 3, Then(BandRows(), {When(kAnalogRx, Led(2)), When(RowNotShown(5), Led(12))})},
        {4, 4, Then(BandRows(), {When(kAnalogTx, Led(1)), When(RowNotShown(5), Led(11))})},
        {5,
         5,
         {Label(Tables::Numbers0To15, ChannelField(kField_ChannelColorCodeLow)), none, none, none, Led(12)}},
        {6,
         6,
         {Label(Tables::Numbers0To15, ChannelField(kField_ChannelColorCodeHigh)), none, kPrivateCall, Key(75),
          Led(11)}},
        {7, 7, Repeat(RxGroupMember, 9)},
        {8, 8, {kPrivateCall, StoredLabel(Tables::EnableDisable, GetDmrCommonPrivateCallReceiveTone)}},
        {9, 9, Repeat(ContactSetting, 4)},
        {10, 10, {kCtcssTailElimination, StoredLabel(Tables::DisableEnable, GetSetModeBell), Key(1)}},
        {11, 11, {kCtcssTailElimination}},
        {12, 12, Repeat(ChannelAni(), 8)},
        {13, 13, Repeat(Sdl1200Entry, 2)},
        {14, 14, {Led(4)}},
        {15, 15, {RssiThreshold, ResearchTime}},
        {16, 16, {Key(101)}},
        {17, 17, {kTimeOutTimer, kTxPowerType, When(kAnalogTx, Led(1)), When(RowNotShown(3), Led(11))}},
        {18, 18, {kTimeOutTimer, Key(4), Led(6)}},
        {19, 19, {kTimeOutTimer, kTxPowerType, Key(4), Led(6)}},
        {20,
         20,
         {ResumeTime(kField_ScanListScanResumeTime1), ResumeTime(kField_ScanListScanResumeTime2),
          kScanTalkBack, kScanRevert, kScanBeep, Key(48)}},
        {21, 21, {When(HasDotDisplay, Key(9))}},
        {22, 22, {Key(24), EmergencyChannelChoice, EmergencySelectedChannel}},
        {23,
         23,
         {StoredLabel(Tables::MicGain, GetCommonIntMicGain),
          StoredLabel(Tables::MicGain, GetCommonExtMicGain1)}},
        {24,
         24,
         {Key(12), When(HasDotDisplay, Key(13)), StoredLabel(Tables::VoxOffset, GetSetModeVoxOffset), none,
          Led(8)}},
        {25, 25, {Key(85)}},
        {26,
         26,
         {Key(5), When(kAnalogRx, StoredLabel(Tables::EncrCarrierFrequency, GetCommonEncrCarrierFreq)),
          When(kDigitalRx, StoredLabel(Tables::PrivacyType, GetDmrCommonPrivacyType)), Led(7)}},
        {28,
         28,
         {StoredLabel(Tables::PrxsMode, GetCommonPrxsMode),
          StoredLabel(Tables::DisableEnable, GetCommonPrxsBeep),
          StoredLabel(Tables::PrxsTxTime, GetCommonPrxsTxTime)}},
        {29, 29, {kLighting}},
        {30, 30, {kKeyBeep, kBeepLevel}},
        {32, 32, {StoredLabel(Tables::AfOutputLevel, GetCommonAfOutputLevel)}},
        {33,
         33,
         {Key(56), Led(10),
          When(kDigitalRx, StoredLabel(Tables::TaHangTime, GetDmrCommonTaGroupCallHangTime)),
          When(kDigitalRx, StoredLabel(Tables::TaHangTime, GetDmrCommonTaPrivateCallHangTime))}},
        {35, 35, {StoredLabel(Tables::DisableEnable, GetCommonWordBit8), Key(21), NoAnnouncement}},
        {36,
         36,
         {none, none,
          When([](const RuleCall& c) { return GetCommonPowerOnCondition(c.image) == kGroupScanPowerOn; },
               StoredLabel(Tables::PowerOnCondition, GetCommonPowerOnCondition)),
          none, kScanEdit}},
        {37, 37, {Key(48), Key(53), Led(4), kScanTalkBack, kScanRevert, kScanBeep, kScanEdit, ScanDisplay}},
        {38,
         38,
         {Key(39), Key(40), Key(41), StoredLabel(Tables::DisableEnable, GetCommonPri2ChBeep), kPriCheckTime}},

        // Power Saving, Front Panel pages 1 and 2, Key Function.
        {39, 39, {Led(1), Led(2), Led(11), Led(12), Led(6), Led(8), Led(3), Led(4), Led(7), Led(10), Led(0)}},
        {40, 42, {Key(3)}},
        {43, 45, {Led(0)}},
        {46, 48, {Key(102)}},
        {49, 49, {Key(46), Key(72), Key(73), Key(74), Key(75)}},
        {50, 50, {Key(12)}},
        {51, 51, {Key(13)}},
        {52, 52, {Key(22)}},
        {53, 55, {PanelLedKey}},
        {56, 56, {kLighting}},
        {57, 57, {kLighting, Key(8)}},
        {58, 59, {kLighting}},
        {60, 60, {kLighting, Key(4)}},
        {61, 61, {kLighting, Key(12)}},
        {62, 62, {kLighting, Key(32)}},
        {63, 63, {kLighting, Key(1), Key(2)}},
        {64, 64, {kLighting, Key(48)}},
        {65, 65, {kLighting, Key(5)}},
        {66, 66, {kLighting, Key(56)}},
        {67,
         67,
         {kLighting, StoredLabel(Tables::DisableEnable, GetPortableLowBatteryAlert),
          StoredLabel(Tables::DisableEnable, GetPortableTxLowBatteryAlert),
          StoredLabel(LowBatteryAlertIntervalOptions, GetPortableLowBatteryAlertInterval)}},
        {68, 78, Then({kKeyBeep}, Repeat(KeyFunctionSetting(2), 10))},
        {79, 89, Then({kKeyHoldingTime, kKeyBeep}, Repeat(KeyFunctionSetting(3), 10))},
        {90, 101, {kKeyBeep}},
        {102, 113, {kKeyHoldingTime, kKeyBeep}},

        // Emergency grid and screen, password, Direct CH, accessory ports,
        // Miscellaneous, CH Announcement, screens 208 and 209.
        {114, 114, {Key(24), Frequency(false), Frequency(true)}},
        {115, 115, {Key(24)}},
        {116, 116, {Key(24), Frequency(false), Frequency(true)}},
        {117, 132, {Key(24)}},
        {133, 134, {Key(24), kLighting}},
        {135, 148, {Key(24)}},
        {149, 150, {Key(24), kLighting}},
        {151, 154, {Key(24)}},
        {155, 155, {StoredLabel(Tables::EnableDisable, GetCommonRadioToRadioClone)}},
        {156, 163, {ChannelTag(), Frequency(false), Frequency(true), KeyOfList(156, 42, 4), Key(46)}},
        {164, 171, {AccDefaultPort()}},
        {172, 203, {ChannelTag(), Frequency(false), Frequency(true)}},
        {204, 204, {Key(5), Led(7)}},
        {205, 205, {Frequency(false), Frequency(true)}},
        {206, 207, {Key(10)}},
        {208, 208, {Key(15)}},
        {209, 209, {StoredLabel(Tables::OffOn, GetPasswordProgrammingPassword)}},
        {211, 211, {Key(50)}},
        {212, 212, {Key(51)}},
        {213, 214, {Key(10), Label(Tables::Numbers0To15, CurrentCode())}},
        {215, 215, {Label(Tables::Numbers0To15, CurrentCode())}},
        {218, 219, {Key(17)}},
        {220, 220, {Key(21)}},
        {221,
         221,
         {StoredLabel(Tables::EnableDisable, GetSetModeKeyLock),
          StoredLabel(Tables::EnableDisable, GetSetModePttLock)}},
        {222, 222, {Key(1)}},
        {223, 223, {Key(8)}},
        {224, 224, {Key(4), Led(6)}},
        {225, 225, {Key(15), Text([](RuleCall& c) { return std::to_string(GetSetModeByte2(c.image)); })}},
        {226, 226, {kKeyBeep, Key(10)}},
        {227, 227, {kBeepLevel}},
        {228, 228, {Key(9)}},
        {229, 229, {kLighting}},
        {230, 230, {Key(5)}},
        {231, 231, {Key(23)}},
        {232,
         232,
         {Key(25), Label(Tables::LoneWorkerTimer,
                         [](const RuleCall& c) { return GetEmergencyLoneWorkerTimer(c.image, 0); })}},
        {233, 233, {Key(39)}},
        {234, 234, {Key(56), Led(10)}},
        {235, 235, {Key(53)}},
        {236, 236, {Key(54)}},
        {237, 238, {Key(102)}},

        // DTMF, 2-tone, 5-tone, SDL1200 and digital pages, the digital list screen.
        {239, 239, {Text([](RuleCall& c) { return DtmfAniCodeText(c.image); })}},
        {240, 242, {KeyOfList(240, 65, 5)}},
        {243,
         246,
         {Label(Tables::AccPortOutput,
                [](const RuleCall& c) { return GetAccPortOutput(c.image, c.list - 243); })}},
        {247, 249, {KeyOfList(247, 65, 5), FiveToneCode}},
        {250,
         250,
         {KeyOfList(247, 65, 5), FiveToneCode, StoredLabel(Tables::DisableEnable, GetMobileOffHookCall4)}},
        {251,
         251,
         {KeyOfList(247, 65, 5), FiveToneCode, StoredLabel(Tables::DisableEnable, GetMobileOnHookCall5)}},
        {252, 252, {Key(24)}},
        {253, 254, {kLighting}},
        {255, 255, {Key(5)}},
        {257, 257, {DmrEnabled(1), DmrEnabled(2)}},
        {258, 260, {Key(75)}},
        {261, 262, {Key(75), kCurrentCodeEnabled, DmrEnabled(0)}},
        {263, 264, {Key(75)}},
        {265, 279, {KeyOfList(265, 65, 5)}},
        {280, 280, {DmrEnabled(4), DmrEnabled(5)}},
        {281, 282, {Label(Tables::RemoteMonitorDuration, CurrentCode())}},
        {283, 283, {DmrEnabled(3), kCurrentCodeEnabled}},
        {286, 286, {DmrEnabled(3), kCurrentCodeEnabled}},
        {287, 287, {kCurrentCodeEnabled}},
        {288, 289, {kLighting}},
        {292, 293, {Key(5)}},
        {294,
         294,
         {DmrEnabled(6), Key(5), Led(7),
          When([](const RuleCall& c) { return c.context.dmrContext[7] == 0; },
               Label(Tables::PrivacyKeyNumber, DmrContext(8))),
          When([](const RuleCall& c) { return c.context.dmrContext[7] == 1; }, Blank()),
          When([](const RuleCall& c) { return c.context.dmrContext[7] == 1; }, Blank())}},
        {296, 311, {Key(5)}},
        {313, 361, {Key(5)}},
        {362, 365, {Blank(), Blank()}},
        {366, 368, {Blank()}},
    };
}

// The rules of each list number; null for a list without rules.
std::array<const ListRules*, kListCount> IndexListRules() {
    // Static because the returned array points into this vector. It must not be changed after it
    // is built, or the pointers would dangle.
    static const std::vector<ListRules> rules = BuildListRules();
    // The braces set each entry to null, which is how lists between the runs, such as 27 or 31,
    // end up without rules.
    std::array<const ListRules*, kListCount> byList{};
    // Each list of a run points to the same entry. If two runs overlapped, the later one in the
    // table would win.
    for (const ListRules& run : rules)
        for (int list = run.first; list <= run.last; ++list)
            byList[static_cast<std::size_t>(list)] = &run;
    return byList;
}

const Rule* RuleOf(int list, int row) {
    // Built on the first call, after the shared rules above have been initialised in normal
    // program flow, and reused from then on.
    static const std::array<const ListRules*, kListCount> byList = IndexListRules();
    // The range is checked before the array is read, so an id that maps to no list number in range
    // simply gives no rule.
    if (list < 0 || list >= kListCount || byList[static_cast<std::size_t>(list)] == nullptr)
        return nullptr;
    const std::vector<Rule>& rows = byList[static_cast<std::size_t>(list)]->rows;
    // Also rejects the empty placeholder rules, so a pointer returned from here can be called.
    if (row < 1 || static_cast<std::size_t>(row) > rows.size() || !rows[static_cast<std::size_t>(row - 1)])
        return nullptr;
    return &rows[static_cast<std::size_t>(row - 1)];
}

} // namespace

std::string FormatRelatedItemValue(const RadioDataImage* image, RelatedItemContext& context, int id, int code,
                                   int row, RelatedRowFlags& flags) {
    // Several settings may share a list; from here on only the list number decides which rule
    // applies.
    const int list = RelatedListOf(id);
    const Rule* rule = RuleOf(list, row);
    // An empty string tells the caller that the row is not shown, the same answer as for a rule
    // that yields no value.
    if (rule == nullptr)
        return "";
    RuleCall call{image, context, list, code, row, flags};
    // Running the rule may also arm a later row or update the context, even if it then yields no
    // value.
    std::optional<std::string> value = (*rule)(call);
    if (!value)
        return "";
    // Set only after a value exists, so that a later RowNotShown condition sees the true outcome.
    // Flags are set here but not cleared, so a fresh set is needed for each new fill of the list.
    flags.shown[static_cast<std::size_t>(row)] = true;
    // Keeps the two results apart: a shown row whose text is empty comes back as " ", because ""
    // means that there is no row.
    return value->empty() ? " " : *value;
}
