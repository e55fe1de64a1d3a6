/*
 * Forms the value texts of related items from the image: option labels, frequencies, tags, digit
 * strings and key assignments. Settings of key functions and of channel ANI types sit in two
 * tables of small functions, which FormatKeyFunctionSetting and FormatChannelAniSetting search by
 * number and index. The option tables are shared and changed in place, by translation and by
 * rebuilding the channel choice, so labels are returned as copies. A value that cannot be told is
 * mostly a single space, because ComputeRelatedItems drops a row whose text is empty.
 */
#include "ui/related/RelatedValueForms.h"

#include "data/channels/AllocationBits.h"
#include "data/channels/ChannelRecord.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/CommonFields.h"
#include "data/fields/settings/EmergencyFields.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/fields/signalling/DtmfTwoToneFields.h"
#include "data/fields/signalling/Sdl1200Fields.h"
#include "data/groups/ZoneQueries.h"
#include "data/image/TagNames.h"
#include "data/image/TagText.h"
#include "data/radio/RadioVariantRules.h"
#include "data/types/DataTypeRegistry.h"
#include "platform/sys/core/TextUtil.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "share/text/TextHelpers.h"
#include "ui/options/RelatedItemTables.h"
#include "ui/related/RelatedImageFields.h"
#include "ui/related/RelatedValueTables.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace {

using Tables = RelatedValueTables;
using namespace related_fields;
using Image = const RadioDataImage*;

constexpr int kValueText = 1;
constexpr int kTagWidth = 8;
// Serves both as the stored selection that means no channel and as the key of the blank first row
// of the channel options.
constexpr int kNoKey = 0xFFFF;
constexpr int kZoneCount = 32;
constexpr int kSpeedDialDigits = 15;
constexpr int kDtmfAniDigits = 16;

// LED bytes of 8 or more have no colour (the key no table holds).
constexpr std::uint32_t kFirstUnusedLed = 8;
constexpr int kNoLed = 255;

std::string None() {
    return TranslateRelatedText("None", kValueText);
}

// ---- keys --------------------------------------------------------------------

// The keys a radio variant has, in the order they are looked at.
struct KeySet {
    std::span<const std::string_view> names;
    std::span<const int> slots;
    const DirectField* press;
    const DirectField* hold;
    std::size_t matches; // how many keys are named at most
};

// Slot numbers are rows of the press and hold fields and run parallel to the key names. Variants
// 0, 1 and 2 use the first 3, 7 or 9 of them, so variant 0 looks at slots 0, 2 and 3; a new key
// must keep both orders in step.
constexpr int kPortableSlots[] = {0, 2, 3, 10, 11, 12, 13, 14, 15};
constexpr std::size_t kPortableKeyCounts[] = {3, 7, 9};
constexpr int kMobileSlots[] = {0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15};

// Variants 3 and 4 share the mobile keys and may name two of them, variants 0 to 2 name one
// portable key. Any other variant has no key set, which DescribeKeyAssignment shows as "None".
std::optional<KeySet> KeysOf(const RadioDataImage* image) {
    const int variant = GetRadioVariant(image);
    if (variant == 3 || variant == 4)
        return KeySet{RelatedItemTables::RelatedMicKeyNames(), kMobileSlots, &kMobilePress, &kMobileHold, 2};
    if (variant < 0 || variant > 2)
        return std::nullopt;
    const std::size_t count = kPortableKeyCounts[variant];
    // Names and slots are cut to the same count, so that name k still belongs to slot k.
    return KeySet{RelatedItemTables::RelatedKeyNames().first(count), std::span(kPortableSlots).first(count),
                  &kPortablePress, &kPortableHold, 1};
}

// ---- key-function settings ---------------------------------------------------

std::string Pri1Channel(const RadioDataImage* image) {
    // The options are rebuilt from this image first, because FindPri1ChannelKey accepts only a
    // channel that is listed in them.
    BuildRelatedChannelOptions(image);
    const OptionTable& options = RelatedItemTables::RelatedChannelOptions();
    const int key = FindPri1ChannelKey(image);
    // The blank first row also has the key kNoKey, so it is passed over here; otherwise an unset
    // channel would show as an empty label instead of "None".
    const int row = key == kNoKey ? -1 : FindOptionRowByKey(options.data(), key);
    return row < 0 ? None() : options[static_cast<std::size_t>(row)].label;
}

std::string SpeedDialCode(const RadioDataImage* image, int entry) {
    std::uint8_t digits[kSpeedDialDigits];
    for (int k = 0; k < kSpeedDialDigits; ++k)
        digits[k] = static_cast<std::uint8_t>(GetSpeedDialCodeDigit(image, entry, k));
    std::string text = DtmfDigitsToText(kSpeedDialDigits, digits) + " : ";
    // A row that cannot be read becomes kCustomTagCount, which fails the next test just as a bad
    // stored number does. The text then ends after the colon.
    const std::uint32_t tag = ReadFieldRow(kSpeedDialTag, image, entry).value_or(kCustomTagCount);
    if (tag < kCustomTagCount)
        text += RelatedTag(image, tag);
    return text;
}

// The settings a key function uses, index by index.
struct KeyFunctionSetting {
    int function;
    int firstIndex;
    int lastIndex;
    std::string (*value)(const RadioDataImage* image, int index);
};

// Each entry answers for a function and a range of indexes. Function 50 has four entries for
// indexes 0 to 3, while function 73 has one for 0 to 9 that uses the index as the speed-dial
// entry. The long number given with a label is the resource id its option table is translated
// under.
const KeyFunctionSetting kKeyFunctionSettings[] = {
    {3, 0, 0,
     [](Image image, int) {
         return RelatedLabel(Tables::DisableEnable(), GetSetModeLighting(image), 3542110);
     }},
    {3, 1, 1,
     [](Image image, int) {
         return RelatedLabel(Tables::LcdKeyBackLight(), GetPortableLcdKeyBackLight(image), 3542106);
     }},
    {4, 0, 0, [](Image image, int) { return RelatedLed(image, 6, 3572107); }},
    {5, 0, 0, [](Image image, int) { return RelatedLed(image, 7, 3572114); }},
    {8, 0, 0, [](Image image, int) { return RelatedLed(image, 2, 3572103); }},
    {10, 0, 0,
     [](Image image, int) {
         return RelatedLabel(Tables::Numbers0To15(), GetSetModeBeepLevel(image), 6112105);
     }},
    {15, 0, 0, [](Image image, int) { return std::to_string(GetSetModeByte2(image)); }},
    {24, 0, 0,
     [](Image image, int) {
         return RelatedLabel(Tables::EmergencyKeyHoldTime(), GetEmergencyKeyHoldTime(image, 0), 6112105);
     }},
    {25, 0, 0,
     [](Image image, int) {
         return RelatedLabel(Tables::LoneWorkerTimer(), GetEmergencyLoneWorkerTimer(image, 0), 6542117);
     }},
    {38, 0, 0, [](Image image, int) { return Pri1Channel(image); }},
    {39, 0, 0,
     [](Image image, int) {
         return RelatedLabel(Tables::DisableEnable(), GetCommonPri2ChBeep(image), 6112117);
     }},
    {48, 0, 0, [](Image image, int) { return RelatedLed(image, 4, 3572105); }},
    {50, 0, 0,
     [](Image image, int) { return RelatedLabel(Tables::PriCheckTime(), GetDualWatchTime(image), 6112111); }},
    {50, 1, 1,
     [](Image image, int) {
         return RelatedLabel(Tables::EnableDisable(), GetDualWatchTalkBack(image), 6112114);
     }},
    {50, 2, 2,
     [](Image image, int) {
         return RelatedLabel(Tables::DualWatchRevertCh(), GetDualWatchRevertCh(image), 6112118);
     }},
    {50, 3, 3,
     [](Image image, int) {
         return RelatedLabel(Tables::EnableDisable(), GetDualWatchBeep(image), 6112115);
     }},
    {51, 0, 0,
     [](Image image, int) {
         return RelatedLabel(Tables::EnableDisable(), GetCommonFmScanPri2Overwrite(image), 6112116);
     }},
    {73, 0, 9, [](Image image, int index) { return SpeedDialCode(image, index); }},
    {102, 0, 0,
     [](Image image, int) {
         return RelatedLabel(Tables::EnableDisable(), GetSetModePttLock(image), 3562101);
     }},
    {102, 1, 1,
     [](Image image, int) {
         return RelatedLabel(Tables::EnableDisable(), GetSetModeKeyLock(image), 3562103);
     }},
};

// ---- channel ANI -------------------------------------------------------------

std::string AniTypeLabel(RelatedItemContext& context, int type) {
    // Leaves the type in the context, where the names pass looks up the row names that go with it.
    context.aniNameKey = type;
    return RelatedLabel(Tables::AniType(), type, 2232101);
}

struct AniSetting {
    int type;
    int index;
    std::string (*value)(RelatedItemContext& context, const RadioDataImage* image);
};

// Entries are matched on the channel's ANI type and the index together. Index 0 of each type
// passes that same type to AniTypeLabel, so forming this value is also what selects the matching
// row names.
const AniSetting kAniSettings[] = {
    {1, 0, [](RelatedItemContext& context, Image) { return AniTypeLabel(context, 1); }},
    {1, 1,
     [](RelatedItemContext& context, Image image) {
         return RelatedLabel(Tables::EnableDisable(), GetChannelAniMonitor(image, context.currentChannel),
                             2232103);
     }},
    {1, 2,
     [](RelatedItemContext&, Image image) {
         return RelatedLabel(Tables::DtmfAniTransmit(), GetDtmfAniTransmit(image), 4012102);
     }},
    {1, 3,
     [](RelatedItemContext&, Image image) {
         return RelatedLabel(Tables::DtmfAniDelayTime(), GetDtmfAniDelayTime(image), 4012106);
     }},
    {1, 4,
     [](RelatedItemContext&, Image image) {
         return RelatedLabel(Tables::DtmfAniSpeed(), GetDtmfAniSpeed(image), 4012107);
     }},
    {1, 5, [](RelatedItemContext&, Image image) { return DtmfAniCodeText(image); }},
    {1, 6,
     [](RelatedItemContext&, Image image) {
         return RelatedLabel(Tables::EnableDisable(), GetDtmfAniIdRecord(image), 4012109);
     }},
    {2, 0, [](RelatedItemContext& context, Image) { return AniTypeLabel(context, 2); }},
    {2, 1,
     [](RelatedItemContext& context, Image image) {
         return RelatedLabel(Tables::Sdl1200Call(), GetChannelSdl1200Ani(image, context.currentChannel),
                             2232102);
     }},
    {2, 2,
     [](RelatedItemContext& context, Image image) {
         // The entry comes from what a screen reported, so it is bounded before it selects a row.
         // The id is shown in lower-case hex without leading zeros: 0x00AB gives "ab".
         const int entry = BoundSdl1200Entry(context);
         return FormatString("%x", ReadStoredField(kSdl1200CallId, image->bytes, entry));
     }},
    {2, 3,
     [](RelatedItemContext& context, Image image) {
         return RelatedTag(image, ReadStoredField(kSdl1200CallTag, image->bytes, BoundSdl1200Entry(context)));
     }},
    {2, 4,
     [](RelatedItemContext&, Image image) {
         return RelatedLabel(Tables::Sdl1200AniTransType(), GetSdl1200AniTransType(image), 6432104);
     }},
    {2, 5,
     [](RelatedItemContext&, Image image) {
         return RelatedLabel(Tables::Sdl1200PttSideTone(), GetSdl1200PttSideTone(image), 6432105);
     }},
    {2, 6,
     [](RelatedItemContext&, Image image) {
         return RelatedLabel(Tables::EnableDisable(), GetSdl1200CourtesyTone(image), 6432106);
     }},
    {2, 7,
     [](RelatedItemContext&, Image image) {
         return RelatedLabel(Tables::EnableDisable(), GetSdl1200SubAudioTransmit(image), 6432207);
     }},
    {3, 0, [](RelatedItemContext& context, Image) { return AniTypeLabel(context, 3); }},
    {3, 1, [](RelatedItemContext&, Image image) { return FormatString("%03u", GetTelvexAniFleet(image)); }},
    {3, 2, [](RelatedItemContext&, Image image) { return FormatString("%04u", GetTelvexAniId(image)); }},
    {3, 3,
     [](RelatedItemContext&, Image image) {
         return RelatedLabel(Tables::TelvexAniTrans(), GetTelvexAniTrans(image), 6642102);
     }},
    {3, 4,
     [](RelatedItemContext&, Image image) {
         return RelatedLabel(Tables::EnableDisable(), GetTelvexPttSidetone(image), 6642103);
     }},
    {3, 5,
     [](RelatedItemContext&, Image image) { return FormatString("%u", GetTelvexAniLeadInDelay(image)); }},
};

// ---- PRI-1 channel choice ----------------------------------------------------

// Either every channel in use may be chosen or none: a group of a
// conventional, trunked or digital-search kind must exist and the stored
// selection must be a channel or none.
bool ChannelsMayBeChosen(const RadioDataImage* image) {
    // One group of kind 0, 4 or 6 among the 32 is enough, wherever it stands.
    bool listKind = false;
    for (int zone = 0; zone < kZoneCount; ++zone) {
        const std::uint32_t type = ReadStoredField(kField_ZoneStatus, image->bytes, zone);
        listKind = listKind || type == 0 || type == 4 || type == 6;
    }
    // A stored number from kChannelCount up to 0xFFFE is neither a channel nor none, and leaves
    // the choice with its blank row only.
    const std::uint32_t selected = GetSelectedChannel(image);
    return listKind && (selected < static_cast<std::uint32_t>(kChannelCount) || selected == kNoKey);
}

std::string ChannelChoiceTag(const RadioDataImage* image, int channel) {
    // A channel without a usable tag number gets eight blanks, the width tags are padded to, so
    // that it still has a label in the list.
    const std::uint32_t tag = ReadStoredField(kField_ChannelTagIndex, image->bytes, channel);
    return tag < kCustomTagCount ? EllipsizeText(RelatedTag(image, tag), kTagWidth)
                                 : std::string(kTagWidth, ' ');
}

} // namespace

// Puts the text in a temporary option row, as label and as base text, so that a single text can go
// through the option translation. n is the last part of the resource id: 1 for value texts here,
// 11 for the row names of a list.
std::string TranslateRelatedText(const std::string& text, int n) {
    OptionItem row{0, text, text};
    TranslateOptionRow(&row, MakeRid(0, 133, n));
    return row.label;
}

// Saves the table's base texts before translation writes its labels, then looks the key up. One
// table can be used under several resource ids, so it is translated again on each call. A key the
// table lacks, such as a damaged stored value, gives a space.
std::string RelatedLabel(OptionTable& table, int key, int rid) {
    SaveOptionBaseTexts(table.data());
    TranslateOptionTable(rid, table.data());
    const int row = FindOptionRowByKey(table.data(), key);
    return row < 0 ? " " : table[static_cast<std::size_t>(row)].label;
}

// The row is checked before it is read, and a block the data lack gives a space. A stored 3 is
// looked up as key 3, but a stored 9 becomes 255, finds no row and also ends as a space.
std::string RelatedLed(const RadioDataImage* image, int ledRow, int rid) {
    if (!HoldsFieldRow(image, kField_FrontLedColor, static_cast<std::uint32_t>(ledRow)))
        return " ";
    const std::uint32_t led =
        ReadStoredField(kField_FrontLedColor, image->bytes, static_cast<std::uint32_t>(ledRow));
    return RelatedLabel(Tables::LedColor(), led >= kFirstUnusedLed ? kNoLed : static_cast<int>(led), rid);
}

// Frequencies are stored in hertz and shown in megahertz with five decimals: 446006250 gives
// "446.00625". A channel number outside the field gives a space.
std::string RelatedFrequency(const RadioDataImage* image, int channel, bool transmit) {
    const std::optional<std::uint32_t> hertz =
        ReadFieldRow(transmit ? kField_ChannelTxFrequency : kField_ChannelRxFrequency, image, channel);
    return hertz ? FormatString("%.5f", *hertz / 1000000.0) : " ";
}

// The number is tested while still unsigned, before the cast to int and the read, so callers may
// pass a stored tag number unchecked.
std::string RelatedTag(const RadioDataImage* image, std::uint32_t tagNumber) {
    if (tagNumber >= kCustomTagCount)
        return " ";
    std::uint8_t bytes[kTagNameSize];
    const int count = GetCustomTagText(image, static_cast<int>(tagNumber), bytes);
    return PadText(count, bytes, kTagWidth);
}

// Two numbers can be bad here: the channel, which the checked read refuses, and its stored tag
// number, which RelatedTag refuses. Both give a space.
std::string RelatedChannelTag(const RadioDataImage* image, int channel) {
    const std::optional<std::uint32_t> tag = ReadFieldRow(kField_ChannelTagIndex, image, channel);
    return tag ? RelatedTag(image, *tag) : " ";
}

// Searches the variant's keys in order, press before hold for each key, for the function's code.
// The search ends at the allowed number of matches, so a portable names only its first key, while
// a mobile can give two, joined as "A(Press)/B(Press & Hold)". Without a match the result is
// "None".
std::string DescribeKeyAssignment(const RadioDataImage* image, int function) {
    const std::optional<KeySet> keys = KeysOf(image);
    // Keys the data lack assign nothing anyone can tell.
    if (keys && !HoldsFieldRow(image, *keys->press, 0))
        return " ";
    std::vector<std::string> found;
    // Testing keys first makes the loop do nothing for an unknown variant. The count is tested in
    // both loops, since one key can match on press and on hold and would otherwise exceed the
    // limit.
    for (std::size_t k = 0; keys && k < keys->names.size() && found.size() < keys->matches; ++k) {
        const DirectField* kinds[] = {keys->press, keys->hold};
        for (std::size_t kind = 0; kind < 2 && found.size() < keys->matches; ++kind) {
            if (ReadStoredField(*kinds[kind], image->bytes, keys->slots[k]) !=
                static_cast<std::uint32_t>(function))
                continue;
            const std::string name = TranslateRelatedText(std::string(keys->names[k]), kValueText);
            const std::string how =
                TranslateRelatedText(std::string(RelatedItemTables::RelatedPressKinds()[kind]), kValueText);
            found.push_back(name + "(" + how + ")");
        }
    }
    if (found.empty())
        return None();
    // No key set allows more than two matches, so the first two are all there are.
    return found.size() == 1 ? found[0] : found[0] + "/" + found[1];
}

// The index counts within the function and both ends of an entry's range belong to it: function 73
// with index 4 shows speed-dial entry 4. A pair without an entry, such as function 50 with index
// 4, returns false and leaves out unchanged.
bool FormatKeyFunctionSetting(const RadioDataImage* image, int function, int index, std::string* out) {
    for (const KeyFunctionSetting& setting : kKeyFunctionSettings) {
        if (setting.function == function && index >= setting.firstIndex && index <= setting.lastIndex) {
            *out = setting.value(image, index);
            return true;
        }
    }
    return false;
}

bool FormatChannelAniSetting(RelatedItemContext& context, const RadioDataImage* image, int index,
                             std::string* out) {
    // The checked read also protects the entries below, which pass currentChannel on to the
    // getters as it is: a channel outside the field stops here with false.
    const std::optional<std::uint32_t> type =
        ReadFieldRow(kField_ChannelAniType, image, context.currentChannel);
    if (!type)
        return false;
    // Only types 1 to 3 have entries, so any other stored type returns false for every index and
    // leaves out unchanged.
    for (const AniSetting& setting : kAniSettings) {
        if (setting.type == static_cast<int>(*type) && setting.index == index) {
            *out = setting.value(context, image);
            return true;
        }
    }
    return false;
}

// Rewrites the shared table from its first row: a blank row, the channels in use if they may be
// chosen, then the end row. The table therefore needs room for kChannelCount + 2 rows. Any result
// of an earlier build is replaced, so a row number must not be kept across calls.
void BuildRelatedChannelOptions(const RadioDataImage* image) {
    OptionTable& options = RelatedItemTables::RelatedChannelOptions();
    std::size_t row = 0;
    options[row++] = OptionItem{kNoKey, "", ""};
    if (ChannelsMayBeChosen(image)) {
        // The image's own channel maximum is capped, so a larger stored number can push neither
        // the channel loop nor the rows past their limit.
        const int count = std::min(static_cast<int>(GetRadioInfoMaxCh(image)), kChannelCount);
        for (int channel = 0; channel < count; ++channel) {
            // A set allocation bit marks a channel that is not in use, so only channels with a
            // clear bit are listed.
            if (GetChAllocBit(image, channel) != 0)
                continue;
            // The key stays counted from 0 while the label counts from 1: channel 4 has key 4 and
            // begins "No.005 :".
            options[row++] = OptionItem{
                channel, FormatString("No.%03d :", channel + 1) + ChannelChoiceTag(image, channel), ""};
        }
    }
    // Ends the list right after the last row written, which hides rows left over from a longer
    // earlier build.
    options[row] = OptionItem{kOptionEnd, "", ""};
}

// Works on the options as last built, so BuildRelatedChannelOptions has to run for the same image
// first. A selected channel that is not listed, for example one no longer in use, counts as no
// selection.
int FindPri1ChannelKey(const RadioDataImage* image) {
    const std::uint32_t selected = GetSelectedChannel(image);
    const OptionTable& options = RelatedItemTables::RelatedChannelOptions();
    if (selected < static_cast<std::uint32_t>(kChannelCount) &&
        FindOptionRowByKey(options.data(), static_cast<int>(selected)) >= 0)
        return static_cast<int>(selected);
    return kNoKey;
}

// Writes the bounded number back to the context, so a currentCode of -1 becomes 0 and stays 0 for
// whatever reads it next.
int BoundSdl1200Entry(RelatedItemContext& context) {
    if (context.currentCode < 0 || context.currentCode >= kSdl1200Entries)
        context.currentCode = 0;
    return context.currentCode;
}

// All 16 digits are read, but the text is shorter when a value above 15 ends the code.
std::string DtmfAniCodeText(const RadioDataImage* image) {
    std::uint8_t digits[kDtmfAniDigits];
    for (int k = 0; k < kDtmfAniDigits; ++k)
        digits[k] = static_cast<std::uint8_t>(GetDtmfAniCodeDigit(image, k));
    return DtmfDigitsToText(kDtmfAniDigits, digits);
}

// For a text of blanks only the search gives npos, and adding 1 wraps it to 0, so everything is
// erased. "AB  " is cut from position 2, and a text without trailing blanks keeps its length.
void TrimTrailingBlanks(std::string* text) {
    text->erase(text->find_last_not_of(' ') + 1);
}

// The first value above 15 ends the text, which also keeps the index inside the 16 characters.
// Values 1, 10, 14, 255 give "1A*". The count is tested first, so nothing beyond the given digits
// is read.
std::string DtmfDigitsToText(int count, const std::uint8_t* digits) {
    static constexpr char kDigits[] = "0123456789ABCD*#";
    std::string text;
    for (int k = 0; k < count && digits[k] <= 15; ++k)
        text += kDigits[digits[k]];
    return text;
}
