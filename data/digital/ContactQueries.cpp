/*
 * Answers questions about contacts and RX group lists from the stored fields, and builds option
 * rows labelled with contact or text message text. Numbering differs between functions:
 * IsValidGroupContact and RemoveContactFromRxGroups take contact numbers from 1, while
 * IsContactInUse and FormatContactLabel take record indexes from 0. Both contact tests share
 * HasCallId and differ in the types they accept. The two table builders empty the destination
 * first and close it with a kOptionEnd row, the same key that ends their source.
 */
#include "data/digital/ContactQueries.h"

#include "data/channels/ChannelRecord.h"
#include "data/digital/TextMessages.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/RecordAreaFields.h"
#include "data/fields/signalling/DigitalFields.h"
#include "data/groups/ZoneChannelList.h"
#include "data/image/TagNames.h"
#include "data/image/TagText.h"
#include "platform/sys/core/TextUtil.h"
#include "share/language/Translation.h"
#include "share/text/TextHelpers.h"

namespace {

constexpr std::uint32_t kNoCallId = 0;
constexpr std::uint32_t kBlankCallId = 0xFFFFFFFF;
constexpr std::uint32_t kEmptyEntry = 0xFFFF;
constexpr int kRxGroupListEntries = 16;
constexpr int kLowEntriesChecked = 15;
constexpr std::uint32_t kHighestLowEntry = 32;
constexpr int kContactTagWidth = 8;
constexpr int kTextMessageRows = 25;

bool HasCallId(const RadioDataImage* image, std::uint32_t contact) {
    const std::uint32_t id = ReadStoredField(kField_ContactCallId, image->bytes, contact);
    return id != kNoCallId && id != kBlankCallId;
}

std::uint32_t RxGroupEntry(const RadioDataImage* image, int list, int k) {
    return ReadStoredField(kField_RxGroupListMember, image->bytes, static_cast<std::uint32_t>(list),
                           static_cast<std::uint32_t>(k));
}

} // namespace

bool IsContactInUse(const RadioDataImage* image, std::uint32_t contact) {
    // The range test has to come first, since the other two read the record at this index. A
    // negative number turned unsigned is huge and fails here too.
    return contact < kContactCount && GetContactTxIdType(image, static_cast<int>(contact)) <= 2 &&
           HasCallId(image, contact);
}

bool IsValidGroupContact(const RadioDataImage* image, int number) {
    if (number < 1 || number > kContactCount)
        return false;
    const auto contact = static_cast<std::uint32_t>(number - 1);
    // Number 1 is record 0. Only type 0 passes, where IsContactInUse also accepts 1 and 2.
    return GetContactTxIdType(image, number - 1) == 0 && HasCallId(image, contact);
}

bool IsChannelContactGroupCall(int channel, const RadioDataImage* image) {
    if (image == nullptr || GetChannelRecord(image, channel) == nullptr)
        return false;
    const std::uint32_t contact =
        ReadStoredField(kField_ChannelContactNo, image->bytes, static_cast<std::uint32_t>(channel));
    // The channel stores a record index, so a stored 5 is checked as contact number 6. A value
    // such as 0xFFFF is refused before the addition.
    return contact < kContactCount && IsValidGroupContact(image, static_cast<int>(contact) + 1);
}

void RemoveContactFromRxGroups(int contact, RadioDataImage* image) {
    // Contact 7 is stored as 6. Matching entries are emptied in place and later ones do not move
    // up, so a list can be left with gaps.
    const auto entry = static_cast<std::uint32_t>(contact - 1);
    for (int list = 0; list < kRxGroupListCount; ++list) {
        for (int k = 0; k < kRxGroupListEntries; ++k) {
            if (RxGroupEntry(image, list, k) == entry)
                SetRxGroupListMember(image, list, k, kEmptyEntry);
        }
    }
}

bool HasLowEntry(int list, const RadioDataImage* image) {
    if (list < 0 || list >= kRxGroupListCount)
        return false;
    for (int k = 0; k < kLowEntriesChecked; ++k) {
        // An empty entry is 0xFFFF and fails this comparison, so a list with nothing in its first
        // 15 entries gives false.
        if (RxGroupEntry(image, list, k) <= kHighestLowEntry)
            return true;
    }
    return false;
}

void FormatContactLabel(const RadioDataImage* image, std::string* text, int contact) {
    // These blanks stay when the index is out of range or the contact has no tag, which keeps the
    // label at its usual width.
    std::string tag(kContactTagWidth, ' ');
    const std::uint32_t tagNumber =
        contact >= 0 && contact < kContactCount
            ? ReadStoredField(kField_ContactTagIndex, image->bytes, static_cast<std::uint32_t>(contact))
            : kNoCustomTag;
    if (tagNumber < kNoCustomTag) {
        std::uint8_t bytes[kTagNameSize] = {};
        const int count = GetCustomTagText(image, static_cast<int>(tagNumber), bytes);
        tag = EllipsizeText(PadText(count, bytes, kContactTagWidth), kContactTagWidth);
    }
    *text = FormatString("%-3d:%s", contact + 1, tag.c_str());
}

int BuildOptionTableWithDisable(OptionTable* destination, const OptionItem* source, int limit,
                                const RadioDataImage* image) {
    // The source must not point into the destination, whose rows are gone after this call.
    destination->clear();
    // The first source row is read even when it is the end row, so the source needs at least that
    // one row.
    destination->push_back({0xFFFF, GetCommonWordText("Disable"), source->baseText});
    int copied = 0;
    // The limit counts source rows only: a limit of 2 gives up to four rows, with Disable and the
    // end row around them. A limit of 0 leaves just those two.
    for (const OptionItem* row = source; row->key != kOptionEnd && copied < limit; ++row, ++copied) {
        OptionItem item = *row;
        // The key serves as the record index, so a row with key 0 is labelled "1  :" and the tag.
        // Key and base text are copied unchanged.
        FormatContactLabel(image, &item.label, row->key);
        destination->push_back(item);
    }
    destination->push_back({kOptionEnd, "", ""});
    return copied;
}

int BuildTextMessageOptionTable(const OptionItem* source, const RadioDataImage* image,
                                OptionTable* destination) {
    destination->clear();
    int copied = 0;
    for (const OptionItem* row = source; row->key != kOptionEnd && copied < kTextMessageRows;
         ++row, ++copied) {
        OptionItem item = *row;
        // Width and precision are the same, so a short message is padded and a long one cut.
        // Number and message both come from the row's position, not from its key.
        item.label = FormatString("%-3d:%-*.*s", copied + 1, kTextMessageLength, kTextMessageLength,
                                  GetTextMessageText(image, copied).c_str());
        destination->push_back(item);
    }
    destination->push_back({kOptionEnd, "", ""});
    return copied;
}
