/*
 * Checks the in-memory radio on its own, with no serial link. The tests reach its memory through
 * numbered data blocks, views that can also be written through, and compare whole images where a
 * change might have spread. Saving and loading go through real files in a temporary folder, and
 * the file name's extension selects the form. A failed load must leave the image untouched, and a
 * load from a partial data file must touch only the blocks it names.
 */
#include "tools/radiosim/radio/SimulatedRadio.h"

#include "data/files/PlainDataFile.h"
#include "data/types/DataTypeRegistry.h"
#include "tools/radiosim/radio/RadioMemoryFile.h"

#include "support/SparseFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies the view into a vector because std::span has no equality operator, so blocks could not be
// compared directly.
Bytes Of(std::span<const std::uint8_t> block) {
    return Bytes(block.begin(), block.end());
}

// The blank radio passes every identity check HS730 makes before a job.
TEST(SimulatedRadioTest, BlankRadioIsAKpr480InTheHomeMarket) {
    // A default-constructed radio is the reference state: later tests measure their changes
    // against it.
    SimulatedRadio radio;
    std::span<const std::uint8_t> arm = radio.DataBlock(1);
    EXPECT_EQ(arm[4], ':');
    EXPECT_EQ(arm[5], 0);
    std::span<const std::uint8_t> product = radio.DataBlock(3);
    EXPECT_NE(product[0], 2);
    EXPECT_NE(product[0], 3);
    // Two-byte values are stored low byte first, and the shift binds tighter than the OR. Bytes
    // 0x82 and 0x04 give 0x0482.
    EXPECT_EQ(product[2] | product[3] << 8, 0x0482);
    std::span<const std::uint8_t> info = radio.DataBlock(5);
    // The same byte order applies here: 1360 is 0x0550, so byte 24 holds 0x50 and byte 25 holds
    // 0x05. The upper value 1740 is 0x06CC.
    EXPECT_EQ(info[24] | info[25] << 8, 1360);
    EXPECT_EQ(info[26] | info[27] << 8, 1740);
    EXPECT_EQ(radio.Destination(), 0);
    EXPECT_EQ(radio.DataBlock(24)[0] & 0x04, 0);
    EXPECT_EQ(Of(radio.DataBlock(33)), Bytes(2048, 0xFF));  // channel data as reset
    EXPECT_EQ(Of(radio.DataBlock(110)), Bytes(2048, 0xFF)); // tags blank
    // A number without a block yields an empty view, not an error, so callers must check for
    // emptiness before indexing.
    EXPECT_TRUE(radio.DataBlock(90).empty());               // no block
    EXPECT_TRUE(radio.DataBlock(203).empty());              // no such type
}

TEST(SimulatedRadioTest, IdentityPasswordAndDestinationGoIntoTheirBlocks) {
    RadioIdentity identity;
    identity.productKind = 2;
    identity.bandType = 3;
    identity.frequencyType = 7;
    identity.firmwareMarker = {'?', 1};
    // The identity is written into the blocks at construction. Kind goes to block 3, band and
    // frequency type to block 5, and the marker to block 1 from byte 4.
    SimulatedRadio radio(identity);
    EXPECT_EQ(radio.DataBlock(3)[0], 2);
    EXPECT_EQ(radio.DataBlock(5)[3], 3);
    EXPECT_EQ(radio.DataBlock(5)[4], 7);
    EXPECT_EQ(radio.DataBlock(1)[4], '?');

    radio.SetPassword({1, 2, 0xA, 0xB, 0, 0xF});
    // Bit 0x04 of byte 0 says whether a password is set. The digits follow from byte 4, one digit
    // to a byte, so 0xA is a single digit and not a packed pair.
    std::span<const std::uint8_t> password = radio.DataBlock(24);
    EXPECT_EQ(password[0] & 0x04, 0x04);
    EXPECT_EQ(Of(password.subspan(4, 6)), (Bytes{1, 2, 0xA, 0xB, 0, 0xF}));
    radio.ClearPassword();
    // Only the flag bit is checked after clearing; what happens to the digit bytes is left open
    // here.
    EXPECT_EQ(radio.DataBlock(24)[0] & 0x04, 0);

    radio.SetDestination(28);
    EXPECT_EQ(radio.DataBlock(6)[8], 28);
}

// A radio with changes in the image, the tag buffer and the flash.
SimulatedRadio ChangedRadio(bool flashToo) {
    // Each change lands in a different storage area, so a file form that loses one of them shows
    // up as a difference in the comparison.
    SimulatedRadio radio;
    radio.DataBlock(27)[5] = 0x12;
    radio.DataBlock(173)[7] = 0x34; // a text message, in the tag buffer
    radio.SetPassword({1, 2, 3, 4, 5, 6});
    if (flashToo)
        radio.Image()->bytes[4096 + 9] = 0x56;
    // The image travels with the returned radio, so the changes made through the views above must
    // survive the return.
    return radio;
}

TEST(SimulatedRadioTest, MemoryRoundTripsThroughEveryFileForm) {
    TempDir dir;
    for (const char* name : {"radio.img", "radio.H730", "radio.k482", "radio.h615"}) {
        const bool raw = RadioMemoryFile::FormatOf(name) == RadioMemoryFile::Format::Raw;
        // The flash byte is changed only for radio.img. With the other three names it would be
        // lost on saving, and the comparison would fail although the form works as intended.
        const SimulatedRadio radio = ChangedRadio(raw); // only a raw image keeps the flash
        std::string error;
        ASSERT_TRUE(radio.SaveMemory(dir.File(name), error)) << name << ": " << error;
        SimulatedRadio loaded;
        // Clears the password flag that the saved radio has set, so a load that does nothing
        // cannot pass as a success.
        loaded.DataBlock(24)[0] = 0x00;
        ASSERT_TRUE(loaded.LoadMemory(dir.File(name), error)) << name << ": " << error;
        EXPECT_EQ(CompareRadioImages(loaded.Image(), radio.Image(), 1), 0) << name;
    }
    // A raw image has one fixed size, which is also how a wrong file is recognised on loading.
    EXPECT_EQ(TempDir::Read(dir.File("radio.img")).size(), RadioMemoryFile::kRawSize);
}

// A data file with a few blocks changes only those: the rest of the radio,
// its identity included, stays as it was, and the radio still holds every
// block.
TEST(SimulatedRadioTest, DataFileReplacesOnlyTheBlocksItHolds) {
    TempDir dir;
    std::string text;
    const Bytes password = {0x04, 0,    0,    0,    9,    8,    7,    6,    5,    4,    0xFF,
                            0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                            0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    // Block 24 is 32 bytes long: flag 0x04, three zeros, the digits 9 8 7 6 5 4, then 22 bytes of
    // 0xFF.
    AppendPlainBlock(text, "FROM_PASS", 24, password.data(), 32);
    const std::string file = dir.Write("part.K482", text);

    SimulatedRadio radio;
    // Kept for comparison, so the copy must have an image of its own; a shared one would change
    // along with the radio.
    const SimulatedRadio before = radio;
    std::string error;
    ASSERT_TRUE(radio.LoadMemory(file, error)) << error;
    EXPECT_EQ(Of(radio.DataBlock(24)), password);
    std::span<const std::uint8_t> blank = before.DataBlock(24);
    // Puts the original block 24 back, after which the two images must match. Any remaining
    // difference would be a block the file did not name.
    std::copy(blank.begin(), blank.end(), radio.DataBlock(24).begin());
    EXPECT_EQ(CompareRadioImages(radio.Image(), before.Image(), 1), 0);
    // The loaded file names one block, yet neither set may shrink to it.
    EXPECT_EQ(radio.Image()->held, DataTypeSet::Every());
    EXPECT_EQ(radio.Image()->selected, DataTypeSet::Every());
}

TEST(SimulatedRadioTest, UnreadableOrForeignFilesLeaveTheRadioAsItWas) {
    TempDir dir;
    SimulatedRadio radio;
    const SimulatedRadio before = radio;
    std::string error;
    EXPECT_FALSE(radio.LoadMemory(dir.File("missing.img"), error));
    EXPECT_EQ(error, "cannot read '" + dir.File("missing.img") + "': No such file or directory");

    // A sparse file has a huge length without filling the disk, so the size limit can be tested
    // cheaply.
    const std::string huge = MakeSparseFile(dir.File("huge.img"));
    EXPECT_FALSE(radio.LoadMemory(huge, error));
    EXPECT_EQ(error, "cannot read '" + huge + "': File too large");

    const std::string shortFile = dir.Write("short.img", std::string(1000, 'x'));
    EXPECT_FALSE(radio.LoadMemory(shortFile, error));
    // The size is spelled out in the expected text, so it has to follow RadioMemoryFile::kRawSize
    // if that changes.
    EXPECT_EQ(error, "'" + shortFile + "' is not a raw radio image: it holds 1000 bytes, a raw image 421048");

    // The extension sends this text to the data file reader, so it is judged by its contents and
    // not by its length.
    const std::string foreign = dir.Write("foreign.H730", "not a data file\r\n");
    EXPECT_FALSE(radio.LoadMemory(foreign, error));
    EXPECT_EQ(error,
              "'" + foreign + "' is not a data file of this radio (no data blocks, or another product)");
    // One comparison after the four failed loads covers them together, since none of them may have
    // left a trace.
    EXPECT_EQ(CompareRadioImages(radio.Image(), before.Image(), 1), 0);

    // Saving does not create missing folders, and unlike a read error the message carries no
    // system reason.
    EXPECT_FALSE(radio.SaveMemory(dir.File("no/such/folder/radio.img"), error));
    EXPECT_EQ(error, "cannot write '" + dir.File("no/such/folder/radio.img") + "'");
}

} // namespace
