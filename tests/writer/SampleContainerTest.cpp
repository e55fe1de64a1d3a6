// The sample firmware container the build writes beside ZU7 and HS730, for
// trying the writer with the simulated radio as the user guide says: the
// writer lists it, shows that it is a sample, and writes it into the radio,
// which then holds its images and reports its version; HS730 never offers
// it after a Download.
#include "WriteFixture.h"

#include "data/files/FirmwareFiles.h"
#include "data/image/RadioImageHolder.h"
#include "data/radio/MarketingInfo.h"
#include "writer/dialog/CUploadDownload.h"
#include "writer/files/FirmwareContainer.h"

#include <filesystem>
#include <sstream>

namespace {

using namespace zu7;

class SampleContainerTest : public WriteFixture {
protected:
    // The build's sample, copied into the programs' folder; its path there.
    std::string CopySample() {
        const std::string name = std::filesystem::path(HS_SAMPLE_FIRMWARE).filename().string();
        std::filesystem::copy_file(HS_SAMPLE_FIRMWARE, dir.File(name));
        return dir.File(name);
    }
};

TEST_F(SampleContainerTest, TheBuildsSampleIsWrittenIntoTheSimulatedRadio) {
    ASSERT_TRUE(std::filesystem::is_regular_file(HS_SAMPLE_FIRMWARE)) << HS_SAMPLE_FIRMWARE;
    const std::string sample = CopySample();
    ContainerImages images;
    ASSERT_EQ(ReadContainerImages(sample, images), 0);
    ASSERT_FALSE(images.cpu.bytes.empty());
    ASSERT_FALSE(images.dsp.bytes.empty());

    StartRadio("01.00/01.00/01.00"); // the guide's radio
    messageBoxes.Answer(IDOK);
    modal.Expect(CUploadDownload::IDD, [](CDialog&) {});
    Run([&](CZU4Dlg& writer) {
        const std::string info = writer.GetDlgItemText(CZU4Dlg::kInfoBox);
        EXPECT_NE(info.find("[FIRM VERSION   ] V01.02"), std::string::npos) << info;
        EXPECT_NE(info.find("[Other 1        ] SAMPLE for trying ZU7 with radiosim"), std::string::npos)
            << info;
        // No line is wider than the rule of stars the box is made for: a
        // wider one would have the whole text cut in its middle.
        std::istringstream lines(info);
        const std::size_t rule = info.find('\n');
        for (std::string line; std::getline(lines, line);)
            EXPECT_LE(line.size(), rule) << line;
        Write(writer);
    });
    EXPECT_EQ(messageBoxes.Last().caption, "Complete");
    EXPECT_EQ(messageBoxes.Last().text, "All data writing are completed.\n"
                                        " CPU \t : Ver.01.00 > Ver.01.02\n"
                                        " DSP \t : Ver.01.00 > Ver.01.02\n");
    EXPECT_EQ(Flashed(0x00), images.cpu.bytes);
    EXPECT_EQ(Flashed(0x01), images.dsp.bytes);
}

// Firmware newer than the radio's that lies beside HS730 is offered after a
// Download, so a sample named as the maker names a container would be
// offered to every radio of older firmware.
TEST_F(SampleContainerTest, HS730NeverOffersTheSampleAfterADownload) {
    CopySample();
    RadioImageHolder holder;
    ResetRadioImage(holder.Image());
    const std::uint8_t version[] = {0x01, 0x00, 0x00, 0x00}; // older than the sample's 01.02
    for (const std::size_t offset : {kBootFirmwareOffset, kCpuFirmwareOffset, kDspFirmwareOffset})
        std::copy(std::begin(version), std::end(version), holder.Image()->bytes + offset);
    std::string container, boot;
    EXPECT_FALSE(FindFirmwareFiles(container, holder.Image(), boot));
    EXPECT_EQ(container, "");
}

} // namespace
