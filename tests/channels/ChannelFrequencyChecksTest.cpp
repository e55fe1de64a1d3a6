// A channel's frequencies in MHz and the checks that store a PLL divider and
// refresh the clock-shift flag of their side.
#include "data/ImageRulesFixture.h"

#include "channels/rows/ChannelFrequencyChecks.h"
#include "data/channels/CalcPLLFrequency.h"

#include <cstring>

namespace {

constexpr std::size_t kBlock0 = 4096;
constexpr std::size_t kBlock1 = 4096 + 512;
constexpr std::size_t kFlashChannels = 49152;

class ChannelFrequencyChecksTest : public ImageRulesFixture {
protected:
    void SetUp() override {
        ImageRulesFixture::SetUp();
        const std::uint16_t referenceKhz = 19200;
        const std::uint32_t ifKhz = 45000;
        image->bytes[kBlock0 + 176] = 0xF1; // high-side injection
        std::memcpy(image->bytes + kBlock0 + 177, &ifKhz, 4);
        std::memcpy(image->bytes + kBlock0 + 181, &referenceKhz, 2);
        image->bytes[kBlock1 + 168] = 1; // TX clock-shift window +-10 ppm
        image->bytes[kBlock1 + 167] = 1;
    }
    // Divider indexes 8-15 select divider 1; index 1 selects divider byte 1,
    // which is 0 here and refuses every frequency.
    void SetDividerIndex(int n, int rx, int tx) {
        image->bytes[kFlashChannels + 64 * n + 19] = static_cast<std::uint8_t>(rx << 4 | tx);
    }
    std::uint8_t& Word0Low(int n) { return image->bytes[126432 + 64 * n]; }
};

TEST_F(ChannelFrequencyChecksTest, MegahertzAsStoredWithoutRounding) {
    SetChannelTxFrequency(image, 3, 446006250);
    SetChannelRxFrequency(image, 3, 0xFFFFFFFF);
    EXPECT_DOUBLE_EQ(GetChannelTxFreqMHz(image, 3), 446.00625);
    EXPECT_DOUBLE_EQ(GetChannelRxFreqMHz(image, 3), 4294.967295) << "an erased field is not 0";
}

TEST_F(ChannelFrequencyChecksTest, TxCheckStoresTheDividerAndRefreshesBit7) {
    SetDividerIndex(0, 8, 8);
    SetChannelTxFrequency(image, 0, 149990400); // harmonic 1,302 of the 115,200 Hz baud clock
    Word0Low(0) = 0x3F;
    EXPECT_TRUE(CheckChannelTxFrequency(image, 0, 150.0));
    EXPECT_EQ(Word0Low(0), 0xBF) << "bit 7 from the stored frequency, the other bits untouched";
    const PllDivider divider = ReadPllDivider(kPllTx, 0, image);
    EXPECT_EQ(divider.n, 8u);
    EXPECT_EQ(divider.f, 0x34000u);
}

TEST_F(ChannelFrequencyChecksTest, RefusedFrequencyStillRefreshesTheFlag) {
    SetDividerIndex(0, 1, 1);
    SetChannelTxFrequency(image, 0, 150000000);
    Word0Low(0) = 0xFF;
    EXPECT_FALSE(CheckChannelTxFrequency(image, 0, 150.0));
    EXPECT_EQ(Word0Low(0), 0x7F);
    EXPECT_EQ(ReadPllDivider(kPllTx, 0, image).n, 0u) << "nothing stored";

    Word0Low(0) = 0xFF;
    EXPECT_FALSE(CheckChannelRxFrequency(image, 0, 150.0));
    EXPECT_EQ(Word0Low(0) & 0x80, 0x80) << "the RX check leaves bit 7";
    EXPECT_EQ(Word0Low(0) & 0x3F, 0x3F);
}

} // namespace
