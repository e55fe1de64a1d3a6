// What the document holds decides what a later write sends: a block the
// radio did not give to an Upload, or that the file the document was
// opened from lacked, is blank, and no Download or Select Download writes
// it, builds another block from it or decides on it. The radio keeps its
// own; the job says which.
#include "CloneCommandBytes.h"
#include "SimulatedLinkFixture.h"

#include "data/channels/AllocationBits.h"
#include "data/channels/ChannelRecord.h"
#include "data/fields/settings/CommonFields.h"
#include "data/fields/settings/EmergencyFields.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/groups/ZoneChannelList.h"
#include "data/groups/ZoneQueries.h"
#include "data/files/PlainDataFile.h"
#include "data/radio/OutgoingImagePreparation.h"
#include "data/types/DataTypeNames.h"
#include "platform/sys/devices/FixedWallClock.h"
#include "resources/ResourceIds.h"
#include "serial/plans/ReadPlanTable.h"
#include "serial/plans/SelectDownloadParameter.h"
#include "serial/plans/TransferResultTable.h"
#include "serial/protocol/RadioIdentityChecks.h"
#include "serial/ui/InstalledResources.h"
#include "share/language/Translation.h"
#include "share/program/XmlProfile.h"
#include "support/ChannelsFrom.h"

#include <algorithm>
#include <sstream>

namespace {

enum class Gap {
    UploadRefused, // the radio refused the Upload's reads of the type, asked again
    FileWithout,   // the document was opened from a file without the block
};

class HeldBlocksTest : public SimulatedLinkFixture {
protected:
    static constexpr std::uint8_t kRadioDestination = 7;

    static constexpr std::uint16_t kNoGap = 0xFFFF; // a type id no file lacks

    void SetUp() override {
        SimulatedLinkFixture::SetUp();
        InstallResources();
        SetProfilePath(dir.File("HS730.xml"));
        wallClock.clock.SetLocalDate(2024, 5, 6);
    }
    void TearDown() override {
        SetProfilePath("");
        SetStringResourceLoader({});
        SimulatedLinkFixture::TearDown();
    }

    void StartDestinedRadio(std::vector<const char*> faults = {}, const RadioIdentity& identity = {}) {
        SimulatedRadio radio = PatternedRadio(identity);
        radio.SetDestination(kRadioDestination);
        StartRadio(InCloneMode(std::move(faults)), std::move(radio));
    }
    bool Run(int job) {
        HSCommunicationEvent event(kPort, 460800);
        record = {};
        return event.RunTransferJob(job, document.Image());
    }
    void Select(int item) {
        std::uint32_t flags[SelectDownloadParameter::kItemCount] = {};
        flags[item] = 1;
        WriteSelectionProfile(flags);
    }
    // The document as it is after an Upload of the radio, then changed in
    // every block past the identity so that a write shows, and saved
    // without the block.
    void OpenFileWithout(std::uint16_t missing) {
        ASSERT_TRUE(Run(kJobReadRadio));
        for (const DataTypeRow& row : g_DataTypeList) {
            const auto id = static_cast<std::uint16_t>(row.record.id);
            std::uint8_t* block = GetDataAddr(id, document.Image());
            if (block != nullptr && id > 6 && id != 24)
                for (std::size_t i = 0; i < row.record.size; ++i)
                    block[i] = static_cast<std::uint8_t>(id * 11 + i * 5 + 3);
        }
        document.Image()->selected = DataTypeSet::Every();
        document.Image()->selected.Remove(missing);
        ASSERT_NO_FATAL_FAILURE(SaveAndOpen());
    }
    void SaveAndOpen() {
        ASSERT_EQ(WritePlainDataFile(dir.File("gap.K482"), document.Image()), 1);
        ASSERT_EQ(ReadPlainDataFile(dir.File("gap.K482"), document.Image(), nullptr), 1);
    }
    void MakeGap(Gap gap, std::uint16_t id) {
        if (gap == Gap::FileWithout) {
            StartDestinedRadio();
            OpenFileWithout(id);
            return;
        }
        const std::string fault = "nak:cmd=F3:id=" + std::to_string(id) + ":times=3";
        StartDestinedRadio({fault.c_str()});
        ASSERT_TRUE(Run(kJobReadRadio));
    }

    // The data types the job wrote, after the first writes of the radio.
    std::vector<int> WrittenSince(std::size_t writes) const {
        std::vector<int> written = Ids(kWrite);
        written.erase(written.begin(), written.begin() + static_cast<std::ptrdiff_t>(writes));
        return written;
    }
    // The paragraph of the end message that gives the string's reason, or ""
    // when there is none.
    std::string EndMessageLine(unsigned text) const {
        const std::string reason = LoadTranslatedString(text);
        const std::string opening = reason.substr(0, reason.find("%s"));
        std::istringstream lines(record.resultText);
        std::string line;
        while (std::getline(lines, line)) {
            if (line.rfind(opening, 0) == 0)
                return line;
        }
        return "";
    }
    static bool Names(const std::string& line, std::uint16_t id) {
        return line.find(DataTypeNames(DataTypeSet{id})) != std::string::npos;
    }
    // The radio's channel-allocation bits from channel first on.
    std::vector<int> RadioAllocationBits(int first) {
        return simulator->WithRadio([first](SimulatedRadio& radio) {
            std::vector<int> bits;
            for (int n = first; n < kChannelCount; ++n)
                bits.push_back(GetChAllocBit(radio.Image(), n));
            return bits;
        });
    }
    // A radio whose display has the write tidy the groups and switch off
    // the channels beyond its count in what it sends.
    static RadioIdentity Tidying() {
        RadioIdentity identity;
        identity.displayType = 0;
        return identity;
    }
    // The radio's channel allocation, records and names are its own, none
    // like another patterned radio's.
    static void GiveOwnChannels(SimulatedRadio& radio) {
        for (const DataTypeRow& row : g_DataTypeList) {
            const auto id = static_cast<std::uint16_t>(row.record.id);
            if (id == 26 || (id >= 33 && id <= 64) || (id >= 110 && id <= 126)) {
                for (std::uint8_t& byte : radio.DataBlock(id))
                    byte ^= 0x3C;
            }
        }
    }
    std::vector<std::uint8_t> RadioChannelsFrom(int first) {
        return simulator->WithRadio(
            [first](SimulatedRadio& radio) { return ChannelsFrom(radio.Image(), first); });
    }

    ScopedFixedWallClock wallClock;
};

// The Select Download items: 1 CH List, 6 Key Function, 8 Password.
TEST_F(HeldBlocksTest, AWriteSendsOnlyTheBlocksTheDocumentHolds) {
    const struct {
        Gap gap;
        std::uint16_t id;
        int item;           // 0: a Download
        std::uint16_t also; // a block the same write sends
    } cases[] = {
        {Gap::UploadRefused, 17, 0, 18}, {Gap::UploadRefused, 17, 6, 18},   {Gap::UploadRefused, 33, 0, 25},
        {Gap::UploadRefused, 33, 1, 25}, {Gap::UploadRefused, 101, 0, 100}, {Gap::FileWithout, 17, 0, 18},
        {Gap::FileWithout, 24, 8, 0},    {Gap::FileWithout, 33, 0, 25},     {Gap::FileWithout, 101, 0, 100},
        {Gap::FileWithout, 33, 1, 26},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.gap == Gap::FileWithout ? "file without " : "Upload refused ") << c.id
                     << (c.item != 0 ? ", Select Download item " : ", Download") << c.item);
        ASSERT_NO_FATAL_FAILURE(MakeGap(c.gap, c.id));
        ASSERT_FALSE(document.Image()->Holds(c.id));
        if (c.item != 0)
            Select(c.item);
        const std::vector<std::uint8_t> radioBlock = RadioBlock(c.id);
        const std::vector<std::uint8_t> documentBlock = DocumentBlock(c.id);
        const std::size_t writesBefore = Requests(kWrite).size();

        EXPECT_TRUE(Run(c.item != 0 ? kJobSelectiveWrite : kJobWriteRadio));
        EXPECT_EQ(record.ShownResult(), kResultDownloadCompleted);
        EXPECT_FALSE(record.resultText.empty()); // the job names what it left to the radio
        std::vector<int> written = Ids(kWrite);
        written.erase(written.begin(), written.begin() + static_cast<std::ptrdiff_t>(writesBefore));
        EXPECT_EQ(std::count(written.begin(), written.end(), c.id), 0);
        if (c.also != 0) {
            EXPECT_EQ(std::count(written.begin(), written.end(), c.also), 1);
        }
        EXPECT_EQ(RadioBlock(c.id), radioBlock);
        // The document keeps its blank: it still does not hold the block.
        EXPECT_EQ(DocumentBlock(c.id), documentBlock);
        EXPECT_FALSE(document.Image()->Holds(c.id));
        simulator->Stop();
    }
}

// A block a write builds from others reaches the radio only when the
// document holds every block it is built from; otherwise the radio keeps
// its own, the end message names it, and the document keeps its own too.
// The Select Download items: 7 Emergency, 24 2-Tone System, 28 5-Tone System.
TEST_F(HeldBlocksTest, ABlockIsBuiltOnlyFromBlocksTheDocumentHolds) {
    const struct {
        std::uint16_t built;
        std::uint16_t missing;          // kNoGap: the file holds every block
        int item;                       // the Select Download item that builds it too; 0: only the Download
        std::uint8_t display;           // the radio's display type: its groups are normalised on 0, not on 2
        bool left;                      // left to the radio
        void (*build)(RadioDataImage*); // what the write makes of the file's block, when written
    } cases[] = {
        {9, 70, 24, 2, true, nullptr},
        {10, 75, 28, 2, true, nullptr},
        {11, 77, 28, 2, true, nullptr},
        {102, 23, 7, 2, true, nullptr},
        {7, 25, 0, 2, true, nullptr},
        {7, 26, 0, 2, true, nullptr},
        {7, 27, 0, 2, true, nullptr},
        {25, 26, 0, 2, true, nullptr},
        {25, 27, 0, 2, true, nullptr},
        {27, 25, 0, 0, true, nullptr},
        {27, 26, 0, 0, true, nullptr},
        {28, 25, 0, 0, true, nullptr},
        // Built from blocks the document holds; not built at all for a radio
        // whose groups stay as they are.
        {9, kNoGap, 24, 2, false, FillTwoToneBackup},
        {27, 26, 0, 2, false, nullptr},
    };
    for (const auto& c : cases) {
        const std::vector<int> jobs = c.item != 0 ? std::vector<int>{0, c.item} : std::vector<int>{0};
        for (int item : jobs) {
            SCOPED_TRACE(testing::Message()
                         << c.built << " without " << c.missing
                         << (item != 0 ? ", Select Download item " : ", Download") << item);
            RadioIdentity identity;
            identity.displayType = c.display;
            StartDestinedRadio({}, identity);
            ASSERT_NO_FATAL_FAILURE(OpenFileWithout(c.missing));
            if (item != 0)
                Select(item);
            const std::vector<std::uint8_t> radioBlock = RadioBlock(c.built);
            const std::vector<std::uint8_t> documentBlock = DocumentBlock(c.built);
            RadioImageHolder built;
            CopyRadioImage(built.Image(), document.Image());
            if (c.build != nullptr)
                c.build(built.Image());
            const std::uint8_t* builtBlock = GetDataAddr(c.built, built.Image());
            const std::size_t writes = Requests(kWrite).size();

            EXPECT_TRUE(Run(item != 0 ? kJobSelectiveWrite : kJobWriteRadio));
            EXPECT_EQ(record.ShownResult(), kResultDownloadCompleted);
            const std::vector<int> written = WrittenSince(writes);
            EXPECT_EQ(std::count(written.begin(), written.end(), c.built), c.left ? 0 : 1);
            EXPECT_EQ(Names(EndMessageLine(IDS_DATA_SOURCES_NOT_HELD), c.built), c.left);
            EXPECT_FALSE(Names(EndMessageLine(IDS_DATA_NOT_HELD), c.built));
            if (c.left) {
                EXPECT_EQ(RadioBlock(c.built), radioBlock);
                if (item == 0) { // the Select Download works on a copy the document never takes
                    EXPECT_EQ(DocumentBlock(c.built), documentBlock);
                }
            } else {
                EXPECT_EQ(RadioBlock(c.built),
                          std::vector<std::uint8_t>(builtBlock, builtBlock + radioBlock.size()));
            }
            simulator->Stop();
        }
    }
}

// The destination, the band and the group count are taken only from data
// the document holds: without them the radio's own stand, also where the
// radio refused its PC programming information to the write's read of it
// and gave it only to the destination check. A Download leaves the data
// without the block it did not read whole.
TEST_F(HeldBlocksTest, NoDecisionRestsOnABlockTheDocumentDoesNotHold) {
    const struct {
        std::uint16_t missing;
        int item;          // 0: a Download; 2: Group List, which needs the band and the group count
        const char* fault; // of the radio's reads after the file was made
    } cases[] = {
        {6, 0, nullptr},
        {6, 2, nullptr},
        {5, 0, nullptr},
        {5, 2, nullptr},
        {6, 0, "nak:cmd=F3:id=6:times=3"},        // the identity read's three asks; the check's are given
        {6, 6, "nak:cmd=F3:id=6:skip=2:times=3"}, // the read plan's, after the check's two
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "without " << c.missing << ", item " << c.item << ", "
                                        << (c.fault != nullptr ? c.fault : "no fault"));
        StartDestinedRadio();
        ASSERT_NO_FATAL_FAILURE(OpenFileWithout(c.missing));
        ASSERT_EQ(DocumentBlock(c.missing), std::vector<std::uint8_t>(DocumentBlock(c.missing).size(), 0xFF));
        const std::vector<std::uint8_t> radioInformation = RadioBlock(5);
        if (c.item != 0)
            Select(c.item);
        if (c.fault != nullptr)
            simulator->AddFault(Fault(c.fault));
        EXPECT_TRUE(Run(c.item != 0 ? kJobSelectiveWrite : kJobWriteRadio));
        EXPECT_EQ(record.ShownResult(), kResultDownloadCompleted);
        EXPECT_EQ(RadioBlock(6)[kDestinationByte], kRadioDestination);
        EXPECT_EQ(RadioBlock(5), radioInformation);
        if (c.item == 0) {
            EXPECT_EQ(document.Image()->Holds(c.missing), c.fault == nullptr); // given whole, or not held
        }
        simulator->Stop();
    }
}

// Without the radio information the document names no channel count: the
// radio's own decides which channel blocks a Download or the Select
// Download's channel list (item 1) writes, and the end message names no
// channel block the radio does not have.
TEST_F(HeldBlocksTest, TheRadiosOwnChannelCountDecidesWhichChannelsAreWritten) {
    constexpr std::uint16_t kFirstChannelBlock = 33;
    constexpr std::uint16_t kLastChannelBlock = 64;
    const struct {
        std::uint16_t fileChannels; // of the radio uploaded into the file, which then lacks its information
        std::uint16_t radioChannels;
        int item; // 0: a Download
    } cases[] = {{1024, 100, 0}, {100, 256, 0}, {1024, 100, 1}, {100, 256, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "file of a " << c.fileChannels << "-channel radio to a "
                                        << c.radioChannels << "-channel radio, item " << c.item);
        RadioIdentity uploaded;
        uploaded.maxChannels = c.fileChannels;
        StartDestinedRadio({}, uploaded);
        ASSERT_TRUE(Run(kJobReadRadio));
        // Every channel in use, where the radio written has its own bits.
        std::memset(GetDataAddr(26, document.Image()), 0, g_DataTypeList.Find(26)->size);
        document.Image()->selected.Remove(kRadioInfoId);
        ASSERT_NO_FATAL_FAILURE(SaveAndOpen());
        simulator->Stop();
        RadioIdentity written;
        written.maxChannels = c.radioChannels;
        StartDestinedRadio({}, written);
        if (c.item != 0)
            Select(c.item);
        const std::vector<int> allocationBeyond = RadioAllocationBits(c.radioChannels);

        EXPECT_TRUE(Run(c.item != 0 ? kJobSelectiveWrite : kJobWriteRadio));
        EXPECT_EQ(record.ShownResult(), kResultDownloadCompleted);
        const auto heldEnd = static_cast<std::uint16_t>(kFirstChannelBlock + (c.fileChannels + 31) / 32);
        const auto radioEnd = static_cast<std::uint16_t>(kFirstChannelBlock + (c.radioChannels + 31) / 32);
        std::vector<int> channelBlocks;
        for (int id : WrittenSince(0)) {
            if (id >= kFirstChannelBlock && id <= kLastChannelBlock)
                channelBlocks.push_back(id);
        }
        std::vector<int> expected;
        for (int id = kFirstChannelBlock; id < std::min(heldEnd, radioEnd); ++id)
            expected.push_back(id);
        EXPECT_EQ(channelBlocks, expected);
        const std::string notHeld = EndMessageLine(IDS_DATA_NOT_HELD);
        for (std::uint16_t id = kFirstChannelBlock; id <= kLastChannelBlock; ++id)
            EXPECT_EQ(Names(notHeld, id), id >= heldEnd && id < radioEnd) << id;
        if (c.item != 0) {
            EXPECT_EQ(RadioAllocationBits(c.radioChannels), allocationBeyond);
        }
        simulator->Stop();
    }
}

// A document opened from a file, its channel 200 record carrying 5A A5, is
// replaced by an Upload from a radio of 100 channels: nothing of the file
// stays held, neither a type the Upload never reads nor a channel block of
// channels that radio lacks. Written to a radio of 1,024 channels, 200 to
// 205 in use there, neither a Download nor the Select Download's CH List
// (item 1) changes a byte of that radio's channels beyond the 100 the data
// have, their allocation, records (101-128 share a block with the data's)
// and names, and neither names them. After the Download the data hold what
// they held, of 100 channels, and their channels beyond as they were.
TEST_F(HeldBlocksTest, AnUploadHoldsOnlyTheRadiosBlocksAndTheNextRadioKeepsTheChannelsBeyond) {
    constexpr int kChannel200 = 199;
    constexpr std::uint16_t kFirstChannelBlock = 33;
    constexpr std::uint16_t kLastChannelBlock = 64;
    constexpr int kDataChannels = 100;
    ChannelRecord* fileRecord = GetChannelRecord(document.Image(), kChannel200);
    fileRecord->bytes[0] = 0x5A;
    fileRecord->bytes[1] = 0xA5;
    RadioIdentity fewer;
    fewer.maxChannels = kDataChannels;
    StartDestinedRadio({}, fewer);
    ASSERT_TRUE(Run(kJobReadRadio));
    simulator->Stop();
    const RadioDataImage* uploaded = document.Image();
    int held = 0;
    for (const DataTypeRow& row : g_DataTypeList) {
        const auto id = static_cast<std::uint16_t>(row.record.id);
        const bool read = IsInReadPlan(id, kDataChannels) && GetDataTypeInfo(id) == 1;
        EXPECT_EQ(uploaded->Holds(id), read) << id;
        EXPECT_EQ(uploaded->selected.Has(id), read) << id;
        held += read ? 1 : 0;
        if (!read && GetDataAddr(id, uploaded) != nullptr) {
            EXPECT_EQ(DocumentBlock(id), std::vector<std::uint8_t>(row.record.size, 0xFF)) << id;
        }
    }
    EXPECT_GT(held, 0);
    EXPECT_TRUE(uploaded->Holds(36));  // channels 97-128, the last block of the radio's channels
    EXPECT_FALSE(uploaded->Holds(39)); // channel 200's block
    RadioImageHolder afterUpload;
    CopyRadioImage(afterUpload.Image(), uploaded);

    for (const int item : {0, 1}) {
        SCOPED_TRACE(item != 0 ? "Select Download of the CH List" : "Download");
        CopyRadioImage(document.Image(), afterUpload.Image());
        SimulatedRadio more = PatternedRadio(Tidying());
        more.SetDestination(kRadioDestination);
        GiveOwnChannels(more);
        for (int n = kChannel200; n <= kChannel200 + 5; ++n)
            SetChAllocBit(more.Image(), n, 0);
        StartRadio(InCloneMode(), std::move(more));
        if (item != 0)
            Select(item);
        const std::vector<std::uint8_t> radioBeyond = RadioChannelsFrom(kDataChannels);

        EXPECT_TRUE(Run(item != 0 ? kJobSelectiveWrite : kJobWriteRadio));
        EXPECT_EQ(record.ShownResult(), kResultDownloadCompleted);
        EXPECT_EQ(record.resultText, "");
        EXPECT_EQ(RadioChannelsFrom(kDataChannels), radioBeyond);
        if (item == 0) {
            EXPECT_EQ(GetRadioInfoMaxCh(document.Image()), unsigned{kDataChannels});
            EXPECT_EQ(ChannelsFrom(document.Image(), kDataChannels),
                      ChannelsFrom(afterUpload.Image(), kDataChannels));
            for (std::uint16_t id = kFirstChannelBlock; id <= kLastChannelBlock; ++id)
                EXPECT_EQ(document.Image()->Holds(id), afterUpload.Image()->Holds(id)) << id;
        }
        simulator->Stop();
    }
}

// A document of 1,024 channels, 150 to 152 in use beyond the first 100,
// written to a radio of 100 channels: neither a Download nor the Select
// Download's CH List sends that radio anything of the channels it does not
// have (records 101-128 share a block with the data's, and every name a
// name block): they stay the radio's. The Download names the channels it
// could not write; the data keep them in use, with their records and names
// and their own count of channels, and a save keeps them.
TEST_F(HeldBlocksTest, ARadioOfFewerChannelsTakesNoneOfTheOthersAndTheDataKeepThem) {
    constexpr int kRadioChannels = 100;
    StartDestinedRadio();
    ASSERT_TRUE(Run(kJobReadRadio));
    simulator->Stop();
    for (int n = kRadioChannels; n < kChannelCount; ++n)
        SetChAllocBit(document.Image(), n, n >= 149 && n <= 151 ? 0 : 1);
    RadioImageHolder data;
    CopyRadioImage(data.Image(), document.Image());
    ASSERT_EQ(GetRadioInfoMaxCh(data.Image()), unsigned{kChannelCount});

    for (const int item : {0, 1}) {
        SCOPED_TRACE(item != 0 ? "Select Download of the CH List" : "Download");
        CopyRadioImage(document.Image(), data.Image());
        RadioIdentity fewer = Tidying();
        fewer.maxChannels = kRadioChannels;
        SimulatedRadio radio = PatternedRadio(fewer);
        radio.SetDestination(kRadioDestination);
        GiveOwnChannels(radio);
        StartRadio(InCloneMode(), std::move(radio));
        if (item != 0)
            Select(item);
        const std::vector<std::uint8_t> radioBeyond = RadioChannelsFrom(kRadioChannels);
        ASSERT_NE(radioBeyond, ChannelsFrom(data.Image(), kRadioChannels));

        EXPECT_TRUE(Run(item != 0 ? kJobSelectiveWrite : kJobWriteRadio));
        EXPECT_EQ(record.ShownResult(), kResultDownloadCompleted);
        EXPECT_EQ(RadioChannelsFrom(kRadioChannels), radioBeyond);
        EXPECT_EQ(RadioBlock(33), DocumentBlock(33));
        if (item == 0) {
            EXPECT_EQ(record.resultText, "\nThe radio has 100 channels, so these were not written and the "
                                         "data keep them: CH 150 - 152");
            EXPECT_EQ(GetRadioInfoMaxCh(document.Image()), unsigned{kChannelCount});
            EXPECT_EQ(ChannelsFrom(document.Image(), kRadioChannels),
                      ChannelsFrom(data.Image(), kRadioChannels));
            ASSERT_NO_FATAL_FAILURE(SaveAndOpen());
            for (int n : {149, 150, 151})
                EXPECT_EQ(GetChAllocBit(document.Image(), n), 0) << n;
            EXPECT_EQ(GetRadioInfoMaxCh(document.Image()), unsigned{kChannelCount});
        }
        simulator->Stop();
    }
}

// Group 01 holds CH 1-10, group 02 CH 150-152 where the image has them,
// the other groups none and are not used; those channels are in use and no
// other.
void SetGroupsOfChannels(RadioDataImage* image) {
    std::vector<std::vector<int>> groups = {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}};
    if (GetRadioInfoMaxCh(image) > 151)
        groups.push_back({149, 150, 151});
    for (int c = 0; c < kChannelCount; ++c)
        SetChAllocBit(image, c, 1);
    int position = 0;
    for (int g = 0; g < kZoneCount; ++g) {
        const std::vector<int> none;
        const auto listed = static_cast<std::size_t>(g);
        const std::vector<int>& members = listed < groups.size() ? groups[listed] : none;
        SetZoneAllocation(image, g, members.empty() ? 1 : 0);
        SetZoneMemberCount(image, g, static_cast<std::uint32_t>(members.size()));
        for (int channel : members) {
            SetChListEntry(image, position++, static_cast<std::uint32_t>(channel));
            SetChAllocBit(image, channel, 0);
        }
    }
}

// Data of one channel count written to a radio of another: the write sends
// the channels both have, and of the blocks that hold channels beyond it
// reads back and sends only those it shares with them: the allocation, the
// record and name blocks of the last channel written, and the last name
// block, which holds the DTMF and 2-tone names too (a Select Download's CH
// List reads and sends every name block, the radio's own where it carries
// none of the data). The radio keeps its channels beyond; a radio of 0
// channels gets no channel record. A radio of fewer channels gets the
// groups cut to its channels while the data keep their own, in the file
// too, and the end names the channels in use it has no room for.
TEST_F(HeldBlocksTest, AWriteToARadioOfAnotherSizeSendsAndReadsBackOnlyWhatItShares) {
    const std::vector<int> allNames = {110, 111, 112, 113, 114, 115, 116, 117, 118,
                                       119, 120, 121, 122, 123, 124, 125, 126};
    const std::string fewer = "\nThe radio has 100 channels, so these were not written and the data keep them: ";
    const struct {
        std::uint16_t dataChannels;
        std::uint16_t radioChannels;
        int item;                       // 0: a Download
        std::vector<int> readBack;      // a Download's, after the data the radio keeps
        std::vector<int> channelWrites; // record and name blocks
        std::string end;
    } cases[] = {
        {100, 1024, 0, {26, 36, 112, 126}, {33, 34, 35, 36, 110, 111, 112, 126}, ""},
        {1024, 100, 0, {26, 36, 112, 126}, {33, 34, 35, 36, 110, 111, 112, 126}, fewer + "CH 150 - 152"},
        {1024,
         0,
         0,
         {26, 110, 126},
         {110, 126},
         "\nThe radio has 0 channels, so these were not written and the data keep them: CH 1 - 10, 150 - 152"},
        {1024, 100, 1, {}, {33, 34, 35, 36, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122,
                            123, 124, 125, 126},
         fewer + "CH 150 - 152"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dataChannels << " channels to a radio of " << c.radioChannels
                                        << ", item " << c.item);
        RadioIdentity uploaded;
        uploaded.maxChannels = c.dataChannels;
        StartDestinedRadio({}, uploaded);
        ASSERT_TRUE(Run(kJobReadRadio));
        simulator->Stop();
        SetGroupsOfChannels(document.Image());
        RadioImageHolder data;
        CopyRadioImage(data.Image(), document.Image());
        RadioIdentity written = Tidying();
        written.maxChannels = c.radioChannels;
        SimulatedRadio radio = PatternedRadio(written);
        radio.SetDestination(kRadioDestination);
        GiveOwnChannels(radio);
        StartRadio(InCloneMode(), std::move(radio));
        if (c.item != 0)
            Select(c.item);
        const int both = std::min(c.dataChannels, c.radioChannels);
        const std::vector<std::uint8_t> radioBeyond = RadioChannelsFrom(both);

        EXPECT_TRUE(Run(c.item != 0 ? kJobSelectiveWrite : kJobWriteRadio));
        EXPECT_EQ(record.ShownResult(), kResultDownloadCompleted);
        EXPECT_EQ(record.resultText, c.end);
        EXPECT_EQ(RadioChannelsFrom(both), radioBeyond);
        std::vector<int> channelWrites;
        for (int id : WrittenSince(0)) {
            if ((id >= 33 && id <= 64) || (id >= 110 && id <= 126))
                channelWrites.push_back(id);
        }
        EXPECT_EQ(channelWrites, c.channelWrites);
        if (c.item == 0) {
            const std::vector<int> reads = Ids(kRead);
            const auto resident = std::find(reads.begin(), reads.end(), 255);
            ASSERT_NE(resident, reads.end());
            // The read-back of the module step, type 6 alone without modules, first.
            std::vector<int> readBack = {6};
            readBack.insert(readBack.end(), c.readBack.begin(), c.readBack.end());
            EXPECT_EQ(std::vector<int>(resident + 1, reads.end()), readBack);
        }
        if (c.item == 0 && c.radioChannels < c.dataChannels) {
            for (std::uint16_t id : {25, 27, 28}) {
                const std::uint8_t* own = GetDataAddr(id, data.Image());
                EXPECT_EQ(DocumentBlock(id), std::vector<std::uint8_t>(own, own + g_DataTypeList.Find(id)->size))
                    << id;
            }
            ASSERT_NO_FATAL_FAILURE(SaveAndOpen());
            for (int j = 0; j < 3; ++j) {
                EXPECT_EQ(GetZoneListEntry(document.Image(), 1, j), 149u + static_cast<std::uint32_t>(j));
                EXPECT_EQ(simulator->WithRadio([j](SimulatedRadio& r) { return GetZoneListEntry(r.Image(), 1, j); }),
                          0xFFFFu);
            }
            EXPECT_EQ(GetZoneAllocation(document.Image(), 1), 0u);
        }
        simulator->Stop();
    }
}

// Radio to Radio Clone, on in the data, goes to the radio off wherever the
// radio's programming password is on once the write is done: the data's
// password where they hold it (the write sends it), else the radio's own,
// which the write reads for it. The radio's password stays its own where
// the data lack theirs.
TEST_F(HeldBlocksTest, NoWriteTurnsTheCloneOnBesideAPassword) {
    const struct {
        bool dataHoldPassword; // on; else the data lack it
        bool radioPassword;
        int item; // 0: a Download; 11: Select Download's Miscellaneous
        bool cloneOn;
    } cases[] = {
        {false, true, 0, false}, {false, false, 0, true}, {false, true, 11, false},
        {false, false, 11, true}, {true, false, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "data " << (c.dataHoldPassword ? "with" : "without")
                                        << " the password, radio password " << c.radioPassword << ", item "
                                        << c.item);
        StartDestinedRadio();
        ASSERT_TRUE(Run(kJobReadRadio));
        simulator->Stop();
        SetCommonRadioToRadioClone(document.Image(), 0);
        if (c.dataHoldPassword) {
            SetPasswordProgrammingPassword(document.Image(), 1);
        } else {
            document.Image()->selected.Remove(kPasswordId);
            ASSERT_NO_FATAL_FAILURE(SaveAndOpen());
            ASSERT_FALSE(document.Image()->Holds(kPasswordId));
        }
        SimulatedRadio radio = PatternedRadio();
        radio.SetDestination(kRadioDestination);
        if (c.radioPassword)
            radio.SetPassword({1, 2, 3, 4, 5, 6});
        StartRadio(InCloneMode(), std::move(radio));
        if (c.item != 0)
            Select(c.item);
        const std::vector<std::uint8_t> radioPassword = RadioBlock(kPasswordId);

        EXPECT_TRUE(Run(c.item != 0 ? kJobSelectiveWrite : kJobWriteRadio));
        EXPECT_EQ(record.ShownResult(), kResultDownloadCompleted);
        constexpr std::size_t kCloneByte = 8;
        constexpr std::uint8_t kCloneOff = 0x20;
        EXPECT_EQ((RadioBlock(14)[kCloneByte] & kCloneOff) == 0, c.cloneOn);
        if (!c.dataHoldPassword) {
            EXPECT_EQ(RadioBlock(kPasswordId), radioPassword);
        }
        if (c.item == 0) {
            EXPECT_EQ(GetCommonRadioToRadioClone(document.Image()) == 0, c.cloneOn); // what the radio holds
        }
        simulator->Stop();
    }
}

// A Download makes no block held that it neither read nor wrote, and
// changes none it did not write. Its preparation resets the ID records
// (5-tone, DTMF ANI and digital), which it does not write: the radio keeps
// its own, and the document keeps what it had, bytes and flags, so a block
// the file lacked stays out of the next save and one the user set stays
// the user's. A block the radio keeps that it refused to give, asked again,
// was not read: the data that lacked it still lack it.
TEST_F(HeldBlocksTest, ADownloadLeavesEveryBlockItNeitherReadNorWroteAsTheDocumentHadIt) {
    constexpr std::uint16_t kAlignment = 82; // read back from the radio, never written
    const struct {
        std::uint16_t missing;
        const char* fault;
    } cases[] = {
        {12, nullptr},
        {172, nullptr},
        {kNoGap, nullptr},
        {kAlignment, "nak:cmd=F3:id=82:times=3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "file without " << c.missing);
        StartDestinedRadio();
        ASSERT_NO_FATAL_FAILURE(OpenFileWithout(c.missing));
        if (c.missing != kNoGap) {
            ASSERT_FALSE(document.Image()->Holds(c.missing));
        }
        if (c.fault != nullptr)
            simulator->AddFault(Fault(c.fault));
        RadioImageHolder before;
        CopyRadioImage(before.Image(), document.Image());
        std::vector<std::uint16_t> checked = {12, 13, 172};
        if (c.missing == kAlignment)
            checked.push_back(kAlignment);
        std::vector<std::vector<std::uint8_t>> radioBlocks;
        for (std::uint16_t id : checked)
            radioBlocks.push_back(RadioBlock(id));

        EXPECT_TRUE(Run(kJobWriteRadio));
        EXPECT_EQ(record.ShownResult(), kResultDownloadCompleted);
        ASSERT_EQ(WritePlainDataFile(dir.File("sent.K482"), document.Image()), 1);
        RadioImageHolder saved;
        ASSERT_EQ(ReadPlainDataFile(dir.File("sent.K482"), saved.Image(), nullptr), 1);
        for (std::size_t i = 0; i < checked.size(); ++i) {
            const std::uint16_t id = checked[i];
            SCOPED_TRACE(id);
            EXPECT_EQ(RadioBlock(id), radioBlocks[i]);
            const std::uint8_t* own = GetDataAddr(id, before.Image());
            const std::vector<std::uint8_t> ownBlock(own, own + g_DataTypeList.Find(id)->size);
            EXPECT_EQ(DocumentBlock(id), ownBlock);
            EXPECT_EQ(document.Image()->Holds(id), id != c.missing);
            EXPECT_EQ(document.Image()->selected.Has(id), before.Image()->selected.Has(id));
            EXPECT_EQ(saved.Image()->Holds(id), id != c.missing);
            if (id != c.missing) {
                const std::uint8_t* kept = GetDataAddr(id, saved.Image());
                EXPECT_EQ(std::vector<std::uint8_t>(kept, kept + ownBlock.size()), ownBlock);
            }
        }
        simulator->Stop();
    }
}

} // namespace
