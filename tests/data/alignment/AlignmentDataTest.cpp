// The DSP set-data checksum and the alignment template of a radio.
#include "data/alignment/AdjDspChecksum.h"
#include "data/alignment/AlignmentTemplates.h"
#include "data/image/RadioImageHolder.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Checks two helpers that work on a radio image. One adds up a 256-byte block and writes the sum,
// low byte first, into the first two bytes of that block. The other maps product, band, frequency
// and selector to a file name, tested first with keys passed in and then with keys read from the
// image.
constexpr std::uint32_t kDspSetData = 204668;

TEST(AdjDspChecksum, SumsBytesTwoToTheEndIntoTheFirstTwo) {
    RadioImageHolder holder;
    RadioDataImage* image = holder.Image();
    ResetRadioImage(image);
    // 254 * 255 = 64770 = 0xFD02, which still fits 16 bits; the two bytes that take the sum are
    // left out of it.
    EXPECT_EQ(UpdateAdjDspChecksum(image), 0xFD02); // 254 bytes of 0xFF
    EXPECT_EQ(image->bytes[kDspSetData], 0x02);
    EXPECT_EQ(image->bytes[kDspSetData + 1], 0xFD);

    std::memset(image->bytes + kDspSetData, 0, 256);
    image->bytes[kDspSetData + 2] = 1;
    image->bytes[kDspSetData + 255] = 2;
    image->bytes[kDspSetData + 256] = 100; // the next block never counts
    EXPECT_EQ(UpdateAdjDspChecksum(image), 3);
    EXPECT_EQ(image->bytes[kDspSetData], 3);
    EXPECT_EQ(image->bytes[kDspSetData + 1], 0);
}

struct TemplateCase {
    std::uint32_t product, band, frequency, selector;
    const char* expected;
};

// For product 0, selectors 45 and 255 pick the name with h, while 0, 10 and 44 pick the one with
// m. The last four cases fit no row and give an empty name.
TEST(AlignmentTemplates, FirstRowWhoseKeysAndSelectorMatch) {
    const TemplateCase cases[] = {
        {0, 3, 2, 45, "mvch.v482"}, {0, 1, 2, 44, "mvcm.v482"},
        {0, 2, 2, 0, "mvcm.v482"},  {0, 4, 0, 255, "muah.v482"},
        {0, 4, 0, 44, "muam.v482"}, {0, 4, 3, 45, "mudh.v482"},
        {0, 4, 3, 10, "mudm.v482"}, {2, 3, 2, 0, "hvc.v482"},
        {2, 4, 0, 200, "hua.v482"}, {2, 4, 3, 5, "hud.v482"},
        {2, 4, 8, 5, "hui.v482"},   {2, 4, 10, 255, "huk.v482"},
        {1, 3, 2, 45, ""},          {3, 4, 0, 45, ""},
        {0, 4, 8, 45, ""},          {2, 0, 2, 5, ""},
    };
    for (const TemplateCase& c : cases)
        EXPECT_EQ(GetAlignmentTemplateFileName(c.product, c.band, c.frequency, c.selector), c.expected)
            << c.product << "/" << c.band << "/" << c.frequency << "/" << c.selector;
}

TEST(AlignmentTemplates, RadioKeysComeFromTheRadioInformation) {
    RadioImageHolder holder;
    RadioDataImage* image = holder.Image();
    ResetRadioImage(image);
    image->bytes[119200] = 0;
    image->bytes[119203] = 4;
    image->bytes[119204] = 3;
    // 50 lies above 45, so the h name is due.
    image->bytes[119210] = 50;
    EXPECT_EQ(GetRadioAlignmentTemplateFileName(image), "mudh.v482");
    image->bytes[119200] = 7; // reads as 255
    EXPECT_EQ(GetRadioAlignmentTemplateFileName(image), "");
}

} // namespace
