// Job 25, writing the radio, against the simulated radio.
#include "CloneCommandBytes.h"
#include "SimulatedLinkFixture.h"

#include "data/alignment/AdjDspChecksum.h"
#include "data/channels/AllocationBits.h"
#include "data/fields/settings/EmergencyFields.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/fields/signalling/DigitalFields.h"
#include "data/groups/ZoneChannelList.h"
#include "data/groups/ZoneQueries.h"
#include "data/radio/ModuleRadioValues.h"
#include "data/radio/OverwriteFlags.h"
#include "data/radio/TransferPlanTables.h"
#include "platform/sys/core/MessageBoxService.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/sys/devices/FixedWallClock.h"
#include "platform/sys/files/PrivateProfile.h"
#include "serial/plans/SelectDownloadParameter.h"
#include "serial/plans/TransferResultTable.h"
#include "serial/plans/TransferStatusTable.h"
#include "share/language/StringResources.h"
#include "share/program/HLogPrint.h"
#include "share/program/XmlProfile.h"
#include "support/FirmwareUpdateTexts.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <sys/stat.h>

namespace {

constexpr std::uint32_t kRadioId = 1234567;

// Answers the narrowband question as the script says.
class AnsweringObserver : public RecordingObserver {
public:
    AnsweringObserver(TransferRecord& record, TransferScript& script, int& answer, int& asked)
        : RecordingObserver(record, script), m_answer(answer), m_asked(asked) {}
    int AskQuestion(int code) override {
        m_asked = code;
        return m_answer;
    }

private:
    int& m_answer;
    int& m_asked;
};

class DownloadJobTest : public SimulatedLinkFixture {
protected:
    void SetUp() override {
        SimulatedLinkFixture::SetUp();
        SetTransferDialogFactory(
            [this] { return std::make_unique<AnsweringObserver>(record, script, answer, asked); });
        SetProfilePath(dir.File("HS730.xml"));
        wallClock.clock.SetLocalDate(2024, 5, 6);
        g_PowerSaveOverwrite = g_RadioIdOverwrite = g_PrimaryIdOverwrite = 0;
    }
    void TearDown() override {
        g_PowerSaveOverwrite = g_RadioIdOverwrite = g_PrimaryIdOverwrite = 0;
        SetMessageBoxResponder({});
        SetProfilePath("");
        SimulatedLinkFixture::TearDown();
    }

    static RadioIdentity Identity(std::uint16_t channels = 100) {
        RadioIdentity identity;
        identity.maxChannels = channels;
        return identity;
    }
    // A radio with its own pattern in every block, radio ID 1,234,567 and
    // plausible group data.
    static SimulatedRadio Radio(const RadioIdentity& identity = Identity()) {
        SimulatedRadio radio = PatternedRadio(identity);
        std::span<std::uint8_t> dmr = radio.DataBlock(101);
        for (int i = 0; i < 4; ++i)
            dmr[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(kRadioId >> (8 * i));
        return radio;
    }
    // A document made on another radio of the same kind: every block has a
    // pattern of its own and the radio information fits the radio.
    void MakeDocument(const RadioIdentity& identity = Identity()) {
        const SimulatedRadio sample(identity);
        for (const DataTypeRow& row : g_DataTypeList) {
            const auto id = static_cast<std::uint16_t>(row.record.id);
            std::uint8_t* block = GetDataAddr(id, document.Image());
            if (block == nullptr)
                continue;
            std::span<const std::uint8_t> own = sample.DataBlock(id);
            for (std::size_t i = 0; i < row.record.size; ++i)
                block[i] = id == 5 ? own[i] : static_cast<std::uint8_t>(id * 11 + i * 5 + 3);
        }
    }
    void SetDocumentDestination(std::uint8_t code) { GetDataAddr(6, document.Image())[8] = code; }
    bool Download() {
        HSCommunicationEvent event(kPort, 460800);
        return event.RunTransferJob(kJobWriteRadio, document.Image());
    }
    // The ids of the ranges, ends included.
    static std::vector<int> IdRanges(std::initializer_list<std::pair<int, int>> ranges) {
        std::vector<int> ids;
        for (const auto& [first, last] : ranges)
            for (int id = first; id <= last; ++id)
                ids.push_back(id);
        return ids;
    }
    static std::vector<int> PlanWrites(int channels) {
        const std::vector<std::uint16_t> plan = WritePlanIds(channels);
        return std::vector<int>(plan.begin(), plan.end());
    }
    std::vector<std::uint8_t> RadioImage() {
        return simulator->WithRadio([](SimulatedRadio& radio) {
            return std::vector<std::uint8_t>(radio.Image()->bytes,
                                             radio.Image()->bytes + RadioDataImage::kSize);
        });
    }
    std::map<std::uint16_t, std::vector<std::uint8_t>> RadioBlocks(std::initializer_list<int> ids) {
        std::map<std::uint16_t, std::vector<std::uint8_t>> blocks;
        for (int id : ids)
            blocks[static_cast<std::uint16_t>(id)] = RadioBlock(static_cast<std::uint16_t>(id));
        return blocks;
    }

    // A module file of the OVERWRITE keys and entries given as key lines,
    // then the blocks, each filled with one byte.
    void WriteModule(const std::string& name, const std::string& keys,
                     std::initializer_list<std::pair<std::uint16_t, std::uint8_t>> blocks = {}) {
        std::filesystem::create_directories(dir.File("Modules"));
        std::string text = keys + "[Fixed Data]\r\n";
        for (const auto& [id, byte] : blocks) {
            const _address_t* info = g_DataTypeList.Find(id);
            text += FormatString("%s:%04X\r\n", info->key, id);
            for (std::uint32_t i = 0; i < info->size; ++i)
                text += FormatString(i % 16 == 0 ? "0x%02X" : ",0x%02X", byte) + (i % 16 == 15 ? "\r\n" : "");
        }
        dir.Write("Modules/" + name, text);
    }
    static RadioIdentity Uhf() {
        RadioIdentity uhf = Identity();
        uhf.bandType = 4; // with frequency type 0 and product type 0: an alignment template exists
        return uhf;
    }

    ScopedFixedWallClock wallClock;
    int answer = IDOK;
    int asked = 0;
};

TEST_F(DownloadJobTest, ReadsIdentityAndResidentDataThenWritesThePlanAndTheDate) {
    StartRadio(InCloneMode(), Radio());
    MakeDocument();
    EXPECT_TRUE(Download());

    EXPECT_EQ(record.caption, 4);
    EXPECT_EQ(record.ShownResult(), kResultDownloadCompleted);
    EXPECT_EQ(LastItem(record.cancelButton), false);
    // The probe, the identity, the destination twice, the resident data, and
    // the read-back of the module step (type 6 alone without modules), with
    // the radio's parts of the channels beyond the 100 written that share
    // blocks with them: the allocation, channels 97-128, the names of
    // channels 97-160 and those of 993-1,024.
    const std::vector<int> reads = {3, 0, 1, 2, 3, 4, 5, 6, 6, 6, 78, 82, 83, 101, 194, 255, 6, 26, 36, 112, 126};
    EXPECT_EQ(Ids(kRead), reads);
    // The groups whole (25-28) with the group scan (30), channel blocks
    // 33-36, the DMR emergency block (102), the names but those of channels
    // 161-992 alone, and the text messages; then the date and the module
    // number, last.
    std::vector<int> writes = IdRanges({{7, 11},
                                        {14, 18},
                                        {20, 36},
                                        {65, 66},
                                        {68, 79},
                                        {100, 102},
                                        {110, 112},
                                        {126, 171},
                                        {173, 185},
                                        {205, 205}});
    writes.push_back(6);
    EXPECT_EQ(Ids(kWrite), writes);
    EXPECT_EQ(FinalRequest(*simulator).command, kEndClone);

    const std::vector<std::uint8_t> pcProgramming = RadioBlock(6);
    EXPECT_EQ(pcProgramming[0], 0x24);
    EXPECT_EQ(pcProgramming[1], 0x20);
    EXPECT_EQ(pcProgramming[2], 0x05);
    EXPECT_EQ(pcProgramming[3], 0x06);
    for (std::uint16_t id : {33, 110, 173, 185})
        EXPECT_EQ(RadioBlock(id), DocumentBlock(id)) << id;
    EXPECT_EQ(DocumentBlock(6), RadioBlock(6)); // the document shows what the radio holds
    // Of channels 97-128 the radio took the data's 97-100 only.
    const std::vector<std::uint8_t> written = RadioBlock(36);
    const std::vector<std::uint8_t> data = DocumentBlock(36);
    EXPECT_TRUE(std::equal(written.begin(), written.begin() + 4 * 64, data.begin()));
}

TEST_F(DownloadJobTest, RadioKeepsAlignmentIdentityAndRadioIdAndTakesTheDocumentsDestination) {
    SimulatedRadio radio = Radio();
    radio.SetDestination(3);
    StartRadio(InCloneMode(), std::move(radio));
    const auto before = RadioBlocks({0, 1, 2, 3, 4, 5, 80, 81, 82, 83, 84, 99, 103, 204});
    MakeDocument();
    SetDocumentDestination(7);
    EXPECT_TRUE(Download());
    EXPECT_EQ(RadioBlocks({0, 1, 2, 3, 4, 5, 80, 81, 82, 83, 84, 99, 103, 204}), before);
    const std::vector<std::uint8_t> dmr = RadioBlock(101);
    EXPECT_EQ(dmr[0] | dmr[1] << 8 | dmr[2] << 16 | dmr[3] << 24, static_cast<int>(kRadioId));
    EXPECT_EQ(dmr[4], DocumentBlock(101)[4]);
    EXPECT_EQ(RadioBlock(6)[8], 7);
    EXPECT_EQ(DocumentBlock(6)[8], 7);
}

TEST_F(DownloadJobTest, RadioIdOverwriteWritesTheDocumentsDmrBlock) {
    StartRadio(InCloneMode(), Radio());
    MakeDocument();
    const std::vector<std::uint8_t> documentDmr = DocumentBlock(101);
    g_RadioIdOverwrite = 1;
    EXPECT_TRUE(Download());
    EXPECT_EQ(RadioBlock(101), documentDmr);
    const std::vector<int> reads = Ids(kRead);
    EXPECT_EQ(std::count(reads.begin(), reads.end(), 101), 0);
}

// Member lists, one per group from group 01 on (none: not used); the
// groups after them are not used, channels 0-10 are in use and no other.
using GroupLists = std::vector<std::vector<std::uint32_t>>;

void SetGroups(RadioDataImage* image, const GroupLists& groups) {
    std::uint32_t position = 0;
    for (int g = 0; g < kZoneCount; ++g) {
        const bool listed = static_cast<std::size_t>(g) < groups.size();
        const std::size_t count = listed ? groups[static_cast<std::size_t>(g)].size() : 0;
        SetZoneAllocation(image, g, count == 0 ? 1 : 0);
        SetZoneMemberCount(image, g, static_cast<std::uint32_t>(count));
        for (std::size_t j = 0; j < count; ++j)
            SetChListEntry(image, static_cast<int>(position++), groups[static_cast<std::size_t>(g)][j]);
    }
    for (int c = 0; c < 1024; ++c)
        SetChAllocBit(image, c, c <= 10 ? 0 : 1);
}

GroupLists Groups(const RadioDataImage* image, std::size_t groups) {
    GroupLists lists(groups);
    for (std::size_t g = 0; g < groups; ++g) {
        const auto count = static_cast<int>(GetZoneMemberCount(image, static_cast<int>(g)));
        for (int j = 0; j < count; ++j)
            lists[g].push_back(GetZoneListEntry(image, static_cast<int>(g), j));
    }
    return lists;
}

// The member each group starts at (its record's bytes 6-7).
std::uint32_t StartMember(const RadioDataImage* image, int g) {
    const std::uint8_t* record = GetDataAddr(25, image) + 16 * g;
    return record[6] | record[7] << 8;
}

// The radio, a display radio of 100 channels, holds groups of its own; the
// document's differ in count, order and members. What the radio holds
// afterwards is the document's, cleaned as the write cleans it: a member
// beyond Max CH or on a channel not in use is emptied, the list behind the
// last group too, and each group starts at its first usable member. The
// document then shows exactly that.
TEST_F(DownloadJobTest, TheDocumentsGroupsReachTheRadioAndTheDocumentShowsWhatItHolds) {
    RadioIdentity display = Identity();
    display.displayType = 0;
    SimulatedRadio radio = Radio(display);
    SetGroups(radio.Image(), {{1, 2, 3, 4, 5, 6, 7, 8}, {9, 10}});
    StartRadio(InCloneMode(), std::move(radio));
    MakeDocument(display);
    SetGroups(document.Image(), {{0, 3, 2, 1}, {150, 5, 4}, {}, {20, 9, 8, 7, 6, 10}});

    EXPECT_TRUE(Download());
    const RadioDataImage* image = document.Image();
    const GroupLists expected = {{0, 3, 2, 1}, {0xFFFF, 5, 4}, {}, {0xFFFF, 9, 8, 7, 6, 10}, {}};
    EXPECT_EQ(Groups(image, 5), expected);
    for (std::uint32_t p = 13; p < 1024; ++p)
        ASSERT_EQ(ReadStoredField(kField_ChListEntry, image->bytes, p), 0xFFFFu) << p;
    EXPECT_EQ(StartMember(image, 0), 0u);
    EXPECT_EQ(StartMember(image, 1), 1u);
    EXPECT_EQ(StartMember(image, 3), 1u);
    for (std::uint16_t id : {7, 25, 26, 27, 28})
        EXPECT_EQ(RadioBlock(id), DocumentBlock(id)) << id;
}

// A group scan value and a DMR emergency value (made from the first
// emergency record) edited in the document reach the radio.
TEST_F(DownloadJobTest, GroupScanAndDmrEmergencyEditsReachTheRadio) {
    StartRadio(InCloneMode(), Radio());
    MakeDocument();
    SetGroupScanRevertCh(document.Image(), 3);
    SetEmergencyByte21(document.Image(), 0, 2);
    EXPECT_TRUE(Download());
    EXPECT_EQ(RadioBlock(30), DocumentBlock(30));
    EXPECT_EQ(RadioBlock(30)[1], 3);
    EXPECT_EQ(RadioBlock(102), DocumentBlock(102));
    EXPECT_EQ(RadioBlock(102)[1], 2);
}

TEST_F(DownloadJobTest, OtherBandOrFrequencyTypeIsRefusedBeforeAnythingIsWritten) {
    for (auto change :
         {+[](RadioIdentity& i) { i.bandType = 4; }, +[](RadioIdentity& i) { i.frequencyType = 3; }}) {
        RadioIdentity other = Identity();
        change(other);
        StartRadio(InCloneMode(), Radio(other));
        record = {};
        MakeDocument();
        EXPECT_FALSE(Download());
        EXPECT_EQ(record.ShownResult(), kResultFrequencyBandMismatched);
        EXPECT_TRUE(Requests(kWrite).empty());
        EXPECT_EQ(FinalRequest(*simulator).command, kEndClone);
    }
}

TEST_F(DownloadJobTest, RadioOfAnotherProductIsRefused) {
    struct Case {
        std::function<void(SimulatedRadio&)> change;
        int result;
    };
    const Case cases[] = {
        {[](SimulatedRadio& r) { r.DataBlock(1)[5] = 1; }, kResultProductTypeError},
        {[](SimulatedRadio& r) { r.DataBlock(3)[0] = 3; }, kResultProductTypeMismatched},
    };
    for (const Case& c : cases) {
        SimulatedRadio radio = Radio();
        c.change(radio);
        StartRadio(InCloneMode(), std::move(radio));
        record = {};
        MakeDocument();
        EXPECT_FALSE(Download());
        EXPECT_EQ(record.ShownResult(), c.result);
        EXPECT_TRUE(Requests(kWrite).empty());
        simulator->Stop();
    }
}

class NarrowbandTest : public DownloadJobTest {
protected:
    // A document for the home market (destination 0) with channel 0 wide at
    // 160 MHz with TX SPL set and channel 1 wide at 300 MHz.
    void MakeWideChannels() {
        MakeDocument();
        SetDocumentDestination(0);
        std::uint8_t* channels = GetDataAddr(33, document.Image());
        for (int ch : {0, 1}) {
            std::uint8_t* record = channels + 64 * ch;
            record[0] &= 0xF3;
            record[8] |= 0x10;
            const std::uint32_t hz = ch == 0 ? 160000000 : 300000000;
            for (int i = 0; i < 4; ++i)
                record[16 + i] = static_cast<std::uint8_t>(hz >> (8 * i));
        }
    }
};

// The rule judges the document's destination, not the radio's (3, another
// market): asked and answered Yes, the radio takes destination 0 and the
// narrow channel; answered No, nothing is written. A radio of destination
// 28 refuses the write before anything is asked.
TEST_F(NarrowbandTest, TheDocumentsDestinationDecidesAndReachesTheRadio) {
    struct Case {
        std::uint8_t radioDestination;
        int answer;
        int asked;
        int result;
    };
    const Case cases[] = {
        {3, IDOK, kResultNarrowbandQuestion, kResultDownloadCompleted},
        {3, IDCANCEL, kResultNarrowbandQuestion, 0},
        {28, IDOK, 0, kResultDestinationChinaSpecial},
    };
    for (const Case& c : cases) {
        SimulatedRadio radio = Radio();
        radio.SetDestination(c.radioDestination);
        StartRadio(InCloneMode(), std::move(radio));
        record = {};
        asked = 0;
        answer = c.answer;
        MakeWideChannels();
        const std::vector<std::uint8_t> radioChannels = RadioBlock(33);
        EXPECT_EQ(Download(), c.result == kResultDownloadCompleted) << int(c.radioDestination);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(record.ShownResult(), c.result);
        EXPECT_EQ(FinalRequest(*simulator).command, kEndClone);
        if (c.result == kResultDownloadCompleted) {
            EXPECT_EQ(RadioBlock(6)[8], 0);
            const std::vector<std::uint8_t> channels = RadioBlock(33);
            EXPECT_EQ((channels[0] >> 2) & 3, 2);
            EXPECT_EQ(channels[8] & 0x10, 0);
            EXPECT_EQ((channels[64] >> 2) & 3, 0);
            EXPECT_EQ(channels[64 + 8] & 0x10, 0x10);
        } else {
            EXPECT_TRUE(Requests(kWrite).empty());
            EXPECT_EQ(RadioBlock(6)[8], c.radioDestination);
            EXPECT_EQ(RadioBlock(33), radioChannels);
        }
    }
}

TEST_F(DownloadJobTest, ModulesAreWrittenAfterThePlanAndRaiseTheModuleNumber) {
    RadioIdentity uhf = Identity();
    uhf.bandType = 4; // with frequency type 0 and product type 0: an alignment template exists
    StartRadio(InCloneMode(), Radio(uhf));
    MakeDocument(uhf);
    const std::vector<std::uint8_t> radioHardware = RadioBlock(80);
    std::filesystem::create_directory(dir.File("Modules"));
    std::string text = "[OVERWRITE]\r\nENTRY_NUM=2\r\nPRD_NAME=*\r\n"
                       "[ENTRY1]\r\nDTID=50\r\nOFFSET=10\r\nSIZE=4\r\n"
                       "[ENTRY2]\r\nDTID=53\r\nOFFSET=20\r\nSIZE=2\r\n[Fixed Data]\r\n";
    for (const auto& [key, id, size] :
         {std::tuple{"FROM_HARDWARE", 0x50, 256}, {"FROM_ADJ_DSP_SET", 0x53, 256}}) {
        text += FormatString("%s:%04X\r\n", key, id);
        for (int i = 0; i < size; ++i)
            text += FormatString(i % 16 == 0 ? "0xAB" : ",0xAB") + (i % 16 == 15 ? "\r\n" : "");
    }
    dir.Write("Modules/xxx7.f482", text);

    EXPECT_TRUE(Download());
    std::vector<int> writes = PlanWrites(100);
    for (int id : {80, 83, 6})
        writes.push_back(id);
    EXPECT_EQ(Ids(kWrite), writes);
    const std::vector<std::uint8_t> hardware = RadioBlock(80);
    for (std::size_t i = 0; i < hardware.size(); ++i)
        EXPECT_EQ(hardware[i], i >= 0x10 && i < 0x14 ? 0xAB : radioHardware[i]) << i;
    RadioImageHolder check;
    std::vector<std::uint8_t> dsp = RadioBlock(83);
    std::memcpy(GetDataAddr(83, check.Image()), dsp.data(), dsp.size());
    EXPECT_EQ(dsp[0x20], 0xAB);
    EXPECT_EQ(UpdateAdjDspChecksum(check.Image()), dsp[0] | dsp[1] << 8);
    const std::vector<std::uint8_t> pcProgramming = RadioBlock(6);
    EXPECT_EQ(pcProgramming[9] | pcProgramming[10] << 8 | pcProgramming[11] << 16, 7);
}

// An entry that copies from data type 90, which has no block in the image,
// plain or conditional, is refused: the download goes on as one without
// the module would, and the module counts as considered.
TEST_F(DownloadJobTest, AnEntryNamingATypeWithoutABlockIsRefused) {
    for (const char* check : {"", "CHECK_OFFSET=0\r\nCHECK_SIZE=1\r\nCHECK_DATA=*\r\n"}) {
        SCOPED_TRACE(check);
        StartRadio(InCloneMode(), Radio(Uhf()));
        MakeDocument(Uhf());
        WriteModule("xxx7.f482", std::string("[OVERWRITE]\r\nENTRY_NUM=1\r\nPRD_NAME=*\r\n"
                                             "[ENTRY1]\r\nDTID=E\r\nOFFSET=0\r\nSIZE=4\r\n"
                                             "COPY_DTID=5A\r\nCOPY_OFFSET=0\r\n") +
                                     check);
        EXPECT_TRUE(Download());
        EXPECT_EQ(record.ShownResult(), kResultDownloadCompleted);
        std::vector<int> writes = PlanWrites(100);
        writes.push_back(6);
        EXPECT_EQ(Ids(kWrite), writes);
        const std::vector<int> reads = Ids(kRead);
        EXPECT_EQ(std::count(reads.begin(), reads.end(), 90), 0);
        const std::vector<std::uint8_t> pcProgramming = RadioBlock(6);
        EXPECT_EQ(pcProgramming[9] | pcProgramming[10] << 8 | pcProgramming[11] << 16, 7);
        simulator->Stop();
    }
}

// A conditional entry of the hardware block (80), which a download writes
// only for the modules: the radio's block after a download with the module
// is its block after one without, but for the entry's span when the check
// matches both the data being written and the radio's data.
TEST_F(DownloadJobTest, AModuleChangesOnlyTheBytesItsAppliedEntriesWrite) {
    StartRadio(InCloneMode(), Radio(Uhf()));
    MakeDocument(Uhf());
    ASSERT_TRUE(Download());
    const std::vector<std::uint8_t> withoutModules = RadioBlock(80);
    ASSERT_NE(withoutModules[0], DocumentBlock(80)[0]);
    const struct {
        const char* name;
        std::string pattern;
        bool applied;
    } cases[] = {
        {"matches neither", "EE", false},
        {"matches the document only", FormatString("%02X", DocumentBlock(80)[0]), false},
        {"matches both", "*", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakeDocument(Uhf());
        WriteModule("xxx7.f482",
                    "[OVERWRITE]\r\nENTRY_NUM=1\r\nPRD_NAME=*\r\nEXECUTE=FORCED\r\n"
                    "[ENTRY1]\r\nDTID=50\r\nOFFSET=10\r\nSIZE=4\r\nCHECK_OFFSET=0\r\nCHECK_SIZE=1\r\n"
                    "CHECK_DATA=" +
                        c.pattern + "\r\n",
                    {{80, 0xAB}});
        ASSERT_TRUE(Download());
        std::vector<std::uint8_t> expected = withoutModules;
        if (c.applied)
            std::fill_n(expected.begin() + 0x10, 4, 0xAB);
        EXPECT_EQ(RadioBlock(80), expected);
    }
}

// A module file rewritten after the download chose it (here while the
// radio's resident data come back) is passed over whole: the radio keeps
// its bytes, the module number stays, and the diagnostic log names the
// module and why. The same file left alone applies.
// What the radio holds after a Download whose reads it refused. Asked
// again, a refusal that passes leaves the Download as it would have been;
// one that stands never goes back as the radio's data: the PC programming
// information refused at first, then given to the destination check, takes
// only the date, the program version and the destination, and a refused
// identity type, destination check, block the radio keeps or block that
// holds its channels beyond the data's 100 (the allocation, names of CH 97-160)
// stops the Download before anything is written: a radio of destination
// 12, which takes no Download, is not let through on a destination nobody
// read.
TEST_F(DownloadJobTest, ARefusedReadIsAskedAgainAndItsBlankNeverGoesToTheRadio) {
    struct Written {
        int id;
        std::uint32_t offset, length;
        bool operator==(const Written&) const = default;
    };
    const Written wholeSix{6, 0, 16};
    const struct {
        const char* fault;
        int result;
        std::vector<Written> last; // the writes after the plan
        std::uint8_t destination = 0;
    } cases[] = {
        // (The clone-mode probe reads type 3 first.)
        {"nak:cmd=F3:id=0", kResultRadioRefusedKeptData, {}},
        {"nak:cmd=F3:id=1", kResultRadioRefusedKeptData, {}},
        {"nak:cmd=F3:id=2", kResultRadioRefusedKeptData, {}},
        {"nak:cmd=F3:id=3:skip=1", kResultRadioRefusedKeptData, {}},
        {"nak:cmd=F3:id=4", kResultRadioRefusedKeptData, {}},
        {"nak:cmd=F3:id=5", kResultRadioRefusedKeptData, {}},
        {"nak:cmd=F3:id=6", kResultRadioRefusedKeptData, {}, 12},
        {"nak:cmd=F3:id=6:times=2", kResultDownloadCompleted, {wholeSix}},
        {"nak:cmd=F3:id=6:times=3", kResultDownloadCompleted, {{6, 0, 6}, {6, 8, 1}}},
        {"nak:cmd=F3:id=6", kResultRadioRefusedKeptData, {}},
        {"nak:cmd=F3:id=101:times=2", kResultDownloadCompleted, {wholeSix}},
        {"nak:cmd=F3:id=101", kResultRadioRefusedKeptData, {}},
        {"nak:cmd=F3:id=26", kResultRadioRefusedKeptData, {}},
        {"nak:cmd=F3:id=112", kResultRadioRefusedKeptData, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        SimulatedRadio radio = Radio();
        // Bytes the write never sets: the module number (9-11) among them.
        for (std::size_t i : {6, 7, 9, 10, 11, 12, 13, 14, 15})
            radio.DataBlock(6)[i] = static_cast<std::uint8_t>(0x30 + i);
        if (c.destination != 0)
            radio.SetDestination(c.destination);
        StartRadio(InCloneMode({c.fault}), std::move(radio));
        MakeDocument();
        SetDocumentDestination(7);
        const std::vector<std::uint8_t> document6 = DocumentBlock(6);
        const std::vector<std::uint8_t> radio6 = RadioBlock(6);
        const std::vector<std::uint8_t> radio101 = RadioBlock(101);
        const std::vector<std::uint8_t> radioImage = RadioImage();

        EXPECT_EQ(Download(), c.result == kResultDownloadCompleted);
        EXPECT_EQ(record.ShownResult(), c.result);
        std::vector<Written> writes;
        for (const RequestRecord& r : Requests(kWrite))
            writes.push_back({r.id, r.offset, r.length});
        const std::size_t plan = c.last.empty() ? 0 : PlanWrites(100).size();
        ASSERT_EQ(writes.size(), plan + c.last.size());
        EXPECT_EQ(std::vector<Written>(writes.begin() + static_cast<std::ptrdiff_t>(plan), writes.end()),
                  c.last);
        EXPECT_EQ(FinalRequest(*simulator).command, kEndClone);

        const std::vector<std::uint8_t> now6 = RadioBlock(6);
        for (std::size_t i = 6; i < now6.size(); ++i) {
            if (i != 8 || c.last.empty()) {
                EXPECT_EQ(now6[i], radio6[i]) << "byte " << i << " of the PC programming information";
            }
        }
        if (!c.last.empty()) {
            EXPECT_EQ(now6[0], 0x24);
            EXPECT_EQ(now6[3], 0x06);
            EXPECT_EQ(now6[8], 7);
        }
        // The document then holds the radio's block, or, where the radio
        // never gave it, its own bytes beside what the write set.
        const std::vector<std::uint8_t> taken6 = DocumentBlock(6);
        const bool given = c.last.size() == 1;
        for (std::size_t i : {6, 7, 9, 10, 11, 12, 13, 14, 15}) {
            if (c.result == kResultDownloadCompleted) {
                EXPECT_EQ(taken6[i], given ? radio6[i] : document6[i])
                    << "byte " << i << " of the document's";
            }
        }
        for (std::size_t i : {0, 1, 2, 3, 4, 5, 8}) {
            if (c.result == kResultDownloadCompleted) {
                EXPECT_EQ(taken6[i], now6[i]) << "byte " << i << " the write set";
            }
        }
        const std::vector<std::uint8_t> now101 = RadioBlock(101);
        EXPECT_EQ(std::vector<std::uint8_t>(now101.begin(), now101.begin() + 4),
                  std::vector<std::uint8_t>(radio101.begin(), radio101.begin() + 4));
        if (c.last.empty()) {
            EXPECT_TRUE(RadioImage() == radioImage) << "the radio's memory changed";
        }
        simulator->Stop();
    }
}

// A module writes four bytes of the hardware block (80), which a Download
// sends only for the modules; the radio refuses, asked again, to give that
// block back. Its blank never reaches the radio: the block is not written.
TEST_F(DownloadJobTest, AModuleNeverWritesABlockTheRadioDidNotGiveBack) {
    StartRadio(InCloneMode({"nak:cmd=F3:id=80"}), Radio(Uhf()));
    MakeDocument(Uhf());
    WriteModule("xxx7.f482",
                "[OVERWRITE]\r\nENTRY_NUM=1\r\nPRD_NAME=*\r\n"
                "[ENTRY1]\r\nDTID=50\r\nOFFSET=10\r\nSIZE=4\r\n",
                {{0x50, 0xAB}});
    const std::vector<std::uint8_t> hardware = RadioBlock(80);
    EXPECT_TRUE(Download());
    const std::vector<int> writes = Ids(kWrite);
    EXPECT_EQ(std::count(writes.begin(), writes.end(), 80), 0);
    EXPECT_EQ(RadioBlock(80), hardware);
}

TEST_F(DownloadJobTest, AModuleRewrittenAfterTheDownloadChoseItIsPassedOver) {
    const auto write = [&](std::uint8_t byte) {
        WriteModule("xxx7.f482",
                    "[OVERWRITE]\r\nENTRY_NUM=2\r\nPRD_NAME=*\r\n"
                    "[ENTRY1]\r\nDTID=50\r\nOFFSET=10\r\nSIZE=4\r\n"
                    "[ENTRY2]\r\nDTID=51\r\nOFFSET=20\r\nSIZE=2\r\nCHECK_OFFSET=0\r\nCHECK_SIZE=1\r\n"
                    "CHECK_DATA=*\r\n",
                    {{80, byte}, {81, byte}});
    };
    dir.Write("HS_LOG.ini", "[LOG_INFO]\r\nDEF_LOG_NAME=hs.log\r\nLOG_LEVEL0=2\r\n");
    ASSERT_TRUE(HLogPrint::InitLog());
    struct LogOff {
        ~LogOff() { HLogPrint::ResetLog(); }
    } logOff;
    for (const bool rewritten : {false, true}) {
        SCOPED_TRACE(rewritten ? "rewritten" : "left alone");
        // The first read past the identity types comes after the modules were chosen.
        bool done = !rewritten;
        StartRadio(InCloneMode(), Radio(Uhf()), [&](const RequestRecord& r) {
            if (!done && r.command == kRead && r.id > 6) {
                write(0xCD);
                done = true;
            }
        });
        MakeDocument(Uhf());
        write(0xAB);
        const auto radio = RadioBlocks({80, 81});
        std::filesystem::remove(dir.File("hs.log"));

        ASSERT_TRUE(Download());
        // A conditional entry adds its type to the plan as it applies.
        std::vector<int> writes = PlanWrites(100);
        for (int id : rewritten ? std::vector<int>{6} : std::vector<int>{81, 80, 6})
            writes.push_back(id);
        EXPECT_EQ(Ids(kWrite), writes);
        std::vector<std::uint8_t> hardware = radio.at(80);
        std::vector<std::uint8_t> more = radio.at(81);
        if (!rewritten) {
            std::fill_n(hardware.begin() + 0x10, 4, 0xAB);
            std::fill_n(more.begin() + 0x20, 2, 0xAB);
        }
        EXPECT_EQ(RadioBlock(80), hardware);
        EXPECT_EQ(RadioBlock(81), more);
        // The radio's erased module number reads 0.
        const std::vector<std::uint8_t> pcProgramming = RadioBlock(6);
        EXPECT_EQ(pcProgramming[9] | pcProgramming[10] << 8 | pcProgramming[11] << 16, rewritten ? 0 : 7);
        const std::string log =
            std::filesystem::exists(dir.File("hs.log")) ? TempDir::Read(dir.File("hs.log")) : "";
        EXPECT_EQ(log.find("[WR] Module xxx7.f482 passed over: its file changed after the write chose it") !=
                      std::string::npos,
                  rewritten)
            << log;
        simulator->Stop();
    }
}

TEST_F(DownloadJobTest, AcceptedFirmwareOfferRunsTheWriterAndRereadsTheFirmwareIdentity) {
    FirmwareUpdateTexts texts;
    StartRadio(InCloneMode(), Radio());
    MakeDocument();
    WriteProfileInt("Configure", "ComPort", 7);
    WriteProfileInt("Configure", "BaudRate", 460800);
    dir.Write("KB482_V0200_0200.ZU7", "no version line\n");
    dir.Write("KB482_BOOT_V0200.ais", "");
    const std::string writer = dir.Write("ZU7", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\n");
    ::chmod(writer.c_str(), 0755);
    std::vector<MessageBoxRequest> asked;
    SetMessageBoxResponder([&](const MessageBoxRequest& request) {
        asked.push_back(request);
        return IDYES;
    });

    EXPECT_TRUE(Download());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].style, MB_YESNO | MB_ICONINFORMATION);
    EXPECT_EQ(TempDir::Read(writer + ".args"), "silent=KB482_V0200_0200.ZU7,KB482_BOOT_V0200.ais,HS730\n");
    EXPECT_EQ(GetPrivateProfileString("Initialize", "COM_PORT", "", dir.File("ZU7.ini")), "7");
    EXPECT_EQ(GetPrivateProfileString("Initialize", "BAUDRATE", "", dir.File("ZU7.ini")), "460800");
    // After the date the port was reopened and the firmware identity read again.
    const std::vector<RequestRecord> all = simulator->Requests();
    std::vector<int> tail;
    for (auto it = std::find_if(all.rbegin(), all.rend(), [](auto& r) { return r.command == kWrite; });
         it != all.rbegin(); --it)
        if ((it - 1)->command == kRead)
            tail.push_back((it - 1)->id);
    EXPECT_EQ(tail, (std::vector<int>{3, 0, 1, 2}));
    EXPECT_EQ(record.ShownResult(), kResultDownloadCompleted);
    // The stand-in wrote nothing and said nothing: after the result, the
    // user learns that the firmware was not updated.
    EXPECT_EQ(record.notes,
              std::vector<std::string>{"The firmware was not updated.\nThe firmware writer gave no reason."});
}

// The radio's firmware identity after an update is read again; a type the
// radio does not give then, or a radio that no longer answers, leaves the
// document's block and flags as they were before the Download, and the user
// hears that the new identity could not be read.
TEST_F(DownloadJobTest, AFirmwareIdentityNotReadAfterTheUpdateKeepsTheDocumentsOwn) {
    FirmwareUpdateTexts texts;
    const struct {
        const char* fault; // on the reads after the update
        std::vector<std::uint16_t> kept;
    } cases[] = {
        {"", {}},
        {"nak:cmd=F3:id=1:times=always", {1}},
        {"noanswer:cmd=F3:id=0:times=always", {0, 1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        record = TransferRecord();
        StartRadio(InCloneMode(), Radio());
        MakeDocument();
        const std::uint16_t firmware[] = {0, 1, 2};
        for (std::uint16_t id : firmware)
            document.Image()->LeaveBlank(id);
        const auto before = std::map<std::uint16_t, std::vector<std::uint8_t>>{
            {0, DocumentBlock(0)}, {1, DocumentBlock(1)}, {2, DocumentBlock(2)}};
        dir.Write("KB482_V0200_0200.ZU7", "no version line\n");
        // The writer faults the radio's answers once it has run.
        const std::string writer = dir.Write("ZU7", "#!/bin/sh\nprintf '[RETURN_CODE]\\nLAST_WRITE=1\\n' > "
                                                    "\"$(dirname \"$0\")/ZU7.ini\"\n");
        ::chmod(writer.c_str(), 0755);
        SetMessageBoxResponder([&](const MessageBoxRequest&) {
            if (*c.fault != '\0')
                simulator->AddFault(Fault(c.fault));
            return IDYES;
        });
        EXPECT_TRUE(Download());
        EXPECT_EQ(record.ShownResult(), kResultDownloadCompleted);
        for (std::uint16_t id : firmware) {
            const bool kept = std::find(c.kept.begin(), c.kept.end(), id) != c.kept.end();
            EXPECT_EQ(DocumentBlock(id), kept ? before.at(id) : RadioBlock(id)) << id;
            EXPECT_EQ(document.Image()->Holds(id), !kept) << id;
            EXPECT_EQ(document.Image()->selected.Has(id), !kept) << id;
        }
        EXPECT_EQ(record.notes, c.kept.empty() ? std::vector<std::string>{}
                                               : std::vector<std::string>{texts.IdentityNotRead()});
        simulator->Stop();
    }
}

TEST_F(DownloadJobTest, TheWritersReasonFollowsTheResultAndACompletedUpdateAddsNothing) {
    FirmwareUpdateTexts texts;
    const struct {
        const char* report;
        const char* end; // how the writer ends after its report
        std::vector<std::string> notes;
    } cases[] = {
        {"LAST_WRITE=0\nLAST_MESSAGE=The file cannot be opened.",
         "",
         {"The firmware was not updated.\nThe file cannot be opened."}},
        {"LAST_WRITE=1\nLAST_MESSAGE=", "", {}},
        // A writer that crashes wrote nothing, whatever it reported before.
        {"LAST_WRITE=1\nLAST_MESSAGE=",
         "kill -SEGV $$\n",
         {"The firmware was not updated.\nThe firmware writer stopped unexpectedly."}},
    };
    ASSERT_EQ(std::size(cases), 3u);
    for (const auto& c : cases) {
        record = TransferRecord();
        StartRadio(InCloneMode(), Radio());
        MakeDocument();
        dir.Write("KB482_V0200_0200.ZU7", "no version line\n");
        const std::string writer =
            dir.Write("ZU7", std::string("#!/bin/sh\nprintf '[RETURN_CODE]\\n") + c.report +
                                 "\\n' > \"$(dirname \"$0\")/ZU7.ini\"\n" + c.end);
        ::chmod(writer.c_str(), 0755);
        SetMessageBoxResponder([](const MessageBoxRequest&) { return IDYES; });
        EXPECT_TRUE(Download());
        EXPECT_EQ(record.ShownResult(), kResultDownloadCompleted);
        EXPECT_EQ(record.notes, c.notes) << c.report;
    }
}

// A write that fails after the radio took part of the data says, with its
// result, that the radio now holds part of them until a Download completes
// them; one that fails before the radio took any keeps the plain result.
TEST_F(DownloadJobTest, AWriteThatFailsPartWaySaysTheRadioHoldsPartOfTheData) {
    SetStringResourceLoader([](unsigned id, std::string* text) {
        if (id != IDS_DOWNLOAD_PART_WRITTEN)
            return false;
        *text = "part written";
        return true;
    });
    std::uint32_t keyFunctionOnly[SelectDownloadParameter::kItemCount] = {};
    keyFunctionOnly[6] = 1;
    WriteSelectionProfile(keyFunctionOnly);
    const struct {
        const char* name;
        int job;
        const char* fault;
        bool partWritten;
    } cases[] = {
        {"Download cut at a read", kJobWriteRadio, "cut:cmd=F3:id=82", false},
        {"Download whose first write is never answered", kJobWriteRadio, "noanswer:cmd=F4", false},
        {"Download cut after five blocks", kJobWriteRadio, "cut:cmd=F4:skip=5", true},
        {"Download whose date the radio refuses", kJobWriteRadio, "nak:cmd=F4:id=6", true},
        {"Select Download cut at a read", kJobSelectiveWrite, "cut:cmd=F3:id=17", false},
        {"Select Download cut after a block", kJobSelectiveWrite, "cut:cmd=F4:skip=1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartRadio(InCloneMode({c.fault}), Radio());
        MakeDocument();
        record = {};
        HSCommunicationEvent event(kPort, 460800);
        EXPECT_FALSE(event.RunTransferJob(c.job, document.Image()));
        EXPECT_EQ(record.ShownResult(), kResultCommunicationError);
        EXPECT_EQ(record.resultText, c.partWritten ? "\npart written" : "");
        const std::vector<RequestRecord> all = FinalRequests(*simulator);
        EXPECT_EQ(std::any_of(all.begin(), all.end(),
                              [](const RequestRecord& r) {
                                  return r.command == kWrite && r.answer == AnswerKind::Ack;
                              }),
                  c.partWritten);
    }
    SetStringResourceLoader({});
}

TEST_F(DownloadJobTest, DeclinedFirmwareOfferLeavesThePortAlone) {
    StartRadio(InCloneMode(), Radio());
    MakeDocument();
    dir.Write("KB482_V0200_0200.ZU7", "");
    SetMessageBoxResponder([](const MessageBoxRequest&) { return IDNO; });
    EXPECT_TRUE(Download());
    // Nothing is read after the write: not the firmware identity either.
    const std::vector<RequestRecord> all = simulator->Requests();
    const auto lastWrite =
        std::find_if(all.rbegin(), all.rend(), [](const RequestRecord& r) { return r.command == kWrite; });
    ASSERT_NE(lastWrite, all.rend());
    EXPECT_TRUE(
        std::none_of(all.rbegin(), lastWrite, [](const RequestRecord& r) { return r.command == kRead; }));
    EXPECT_EQ(record.ShownResult(), kResultDownloadCompleted);
    EXPECT_TRUE(record.notes.empty());
}

} // namespace
