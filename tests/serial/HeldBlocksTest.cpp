// What the document holds decides what a later write sends: a block the
// radio did not give to an Upload, or that the file the document was
// opened from lacked, is blank, and no Download or Select Download writes
// it or decides on it. The radio keeps its own; the job says which.
#include "CloneCommandBytes.h"
#include "SimulatedLinkFixture.h"

#include "data/files/PlainDataFile.h"
#include "platform/sys/devices/FixedWallClock.h"
#include "serial/plans/SelectDownloadParameter.h"
#include "serial/plans/TransferResultTable.h"
#include "share/program/XmlProfile.h"

#include <algorithm>

namespace {

enum class Gap {
    UploadRefused, // the radio refused the Upload's reads of the type, asked again
    FileWithout,   // the document was opened from a file without the block
};

class HeldBlocksTest : public SimulatedLinkFixture {
protected:
    static constexpr std::uint8_t kRadioDestination = 7;

    void SetUp() override {
        SimulatedLinkFixture::SetUp();
        SetProfilePath(dir.File("HS730.xml"));
        wallClock.clock.SetLocalDate(2024, 5, 6);
    }
    void TearDown() override {
        SetProfilePath("");
        SimulatedLinkFixture::TearDown();
    }

    void StartDestinedRadio(std::vector<const char*> faults = {}) {
        SimulatedRadio radio = PatternedRadio();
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

    ScopedFixedWallClock wallClock;
};

// The Select Download items: 1 CH List, 6 Key Function, 8 Password.
TEST_F(HeldBlocksTest, AWriteSendsOnlyTheBlocksTheDocumentHolds) {
    const struct {
        Gap gap;
        std::uint16_t id;
        int item;          // 0: a Download
        std::uint16_t also; // a block the same write sends
    } cases[] = {
        {Gap::UploadRefused, 17, 0, 18},  {Gap::UploadRefused, 17, 6, 18},  {Gap::UploadRefused, 33, 0, 25},
        {Gap::UploadRefused, 33, 1, 25},  {Gap::UploadRefused, 101, 0, 100}, {Gap::FileWithout, 17, 0, 18},
        {Gap::FileWithout, 24, 8, 0},     {Gap::FileWithout, 33, 0, 25},     {Gap::FileWithout, 101, 0, 100},
        {Gap::FileWithout, 33, 1, 26},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.gap == Gap::FileWithout ? "file without " : "Upload refused ") << c.id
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

// The destination, the band and the group count are taken only from data
// the document holds: without them the radio's own stand.
TEST_F(HeldBlocksTest, NoDecisionRestsOnABlockTheDocumentDoesNotHold) {
    const struct {
        std::uint16_t missing;
        int item; // 0: a Download; 2: Group List, which needs the band and the group count
    } cases[] = {{6, 0}, {6, 2}, {5, 0}, {5, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "without " << c.missing << ", item " << c.item);
        StartDestinedRadio();
        ASSERT_NO_FATAL_FAILURE(OpenFileWithout(c.missing));
        ASSERT_EQ(DocumentBlock(c.missing), std::vector<std::uint8_t>(DocumentBlock(c.missing).size(), 0xFF));
        const std::vector<std::uint8_t> radioInformation = RadioBlock(5);
        if (c.item != 0)
            Select(c.item);
        EXPECT_TRUE(Run(c.item != 0 ? kJobSelectiveWrite : kJobWriteRadio));
        EXPECT_EQ(record.ShownResult(), kResultDownloadCompleted);
        EXPECT_EQ(RadioBlock(6)[kDestinationByte], kRadioDestination);
        EXPECT_EQ(RadioBlock(5), radioInformation);
        simulator->Stop();
    }
}

} // namespace
