// LTR group rows: the rules of LtrGroupDATA that keep a row consistent, and
// the row clipboard with its paste, delete and insert operations.
#include "data/fields/settings/FlashAreaFields.h"
#include "data/fields/signalling/LtrGroupFields.h"
#include "data/groups/LtrGroupClipboard.h"
#include "data/groups/LtrGroupDATA.h"
#include "data/image/RadioImageHolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Checks LTR group rows at byte level: values go in through the row object, which is bound to row
// 4, and the raw bytes of the image show what was stored. Settings share bytes and constrain each
// other, so a setter may clear a neighbouring field or refuse a value, and the order of calls
// matters. The clipboard tests number all rows and follow byte 0 and the tag as rows move. The
// clipboard is one shared instance that outlives a test, so a copy or a delete has to fill it
// before a paste or an insert.
class LtrGroup : public ::testing::Test {
protected:
    void SetUp() override {
        ResetRadioImage(image);
        // Starting from zeroed rows lets the tests compare whole bytes, not just the bits they
        // set.
        std::memset(Row(0), 0, kLtrGroupRowSize * kLtrGroupRowCount);
    }
    std::uint8_t* Row(int r) { return image->bytes + kLtrGroupTableOffset + kLtrGroupRowSize * r; }
    // Gives every row distinct bytes and the tag "ROW<r>".
    void NumberRows() {
        // Row numbers end at 249 and so fit the byte that fills the row. The tag goes in second,
        // because the fill covers its bytes too.
        for (int r = 0; r < kLtrGroupRowCount; ++r) {
            std::memset(Row(r), r, kLtrGroupRowSize);
            SetLtrGroupTag(image, r, "ROW" + std::to_string(r));
        }
    }
    RadioImageHolder holder;
    RadioDataImage* image = holder.Image();
    // Declared last because it takes image, which in turn comes from holder.
    LtrGroupDATA row{image, 4, nullptr};
};

TEST_F(LtrGroup, IdTxFollowsIdRx) {
    // Setting Rx overwrites Tx as well, so a pair that differs needs Rx set first.
    row.SetIdRx(12);
    EXPECT_EQ(Row(4)[14], 12);
    EXPECT_EQ(Row(4)[15], 12);
    row.SetIdTx(13);
    EXPECT_EQ(Row(4)[14], 12);
    EXPECT_EQ(Row(4)[15], 13);
}

TEST_F(LtrGroup, TxPowerKindsAndLevelClamp) {
    // Byte 1 holds H in bits 7-6 and L in bits 5-4. 256 is no level of its own: H's bits take over
    // the 2 given to L, while the getter still answers 256.
    row.SetTxPwrH(256); // H follows L
    row.SetTxPwrL(2);
    EXPECT_EQ(Row(4)[1] >> 6, 2);
    EXPECT_EQ(row.GetTxPwrH(), 256u);

    struct Case {
        std::uint32_t h, l, storedL;
    };
    // L is kept above H, with 3 as the ceiling: H 1 with L 0 stores 2, H 2 with L 1 stores 3, and
    // H 3 with L 2 stores 3 too.
    for (const Case& c : {Case{0, 0, 1}, Case{1, 0, 2}, Case{1, 3, 3}, Case{2, 1, 3}, Case{3, 2, 3}}) {
        row.SetTxPwrH(c.h);
        row.SetTxPwrL(c.l);
        EXPECT_EQ((Row(4)[1] >> 4) & 3, static_cast<int>(c.storedL)) << "H " << c.h << " L " << c.l;
        EXPECT_EQ(row.GetTxPwrH(), c.h);
    }
    // The setting is bit 1 of the byte and reads back as 1, not as the mask value 2.
    Row(4)[0] = 0x02;
    EXPECT_EQ(row.GetTxPwr2nd(), 1u);
}

TEST_F(LtrGroup, SignalingNumberFollowsTheType) {
    struct Case {
        std::uint32_t optionUnit, type, number;
        bool valid;
    };
    // Many of the cases sit on an edge: type 1 ends at 15, type 3 at 9, and type 5 with option
    // unit 0 at 3. Under type 5 the option unit decides as well: 133 refuses 0 and takes 1, 135
    // does the reverse.
    const Case cases[] = {
        {0, 0, 0, true},    {0, 0, 1, false},  {0, 1, 15, true},  {0, 1, 16, false}, {0, 2, 31, true},
        {0, 3, 9, true},    {0, 3, 10, false}, {0, 4, 1, false},  {0, 5, 3, true},   {0, 5, 4, false},
        {133, 5, 0, false}, {133, 5, 1, true}, {134, 5, 3, true}, {135, 5, 0, true}, {135, 5, 1, false},
        {136, 5, 0, true},  {0, 7, 31, true},  {132, 5, 0, true},
    };
    for (const Case& c : cases) {
        SetByteArea519(image, c.optionUnit);
        // The type fills the upper three bits, so type 3 gives 0x60 and number 9 then 0x69.
        // Writing the whole byte also puts the number back to 0, which is what a refused number
        // must read as.
        Row(4)[5] = static_cast<std::uint8_t>(c.type << 5);
        EXPECT_EQ(row.IsSignalingNoValid(c.number), c.valid)
            << c.optionUnit << "/" << c.type << "/" << c.number;
        row.SetSignalingNo(c.number);
        EXPECT_EQ(Row(4)[5] & 0x1F, c.valid ? static_cast<int>(c.number) : 0);
    }

    // The loop left option unit 132 in the image.
    SetByteArea519(image, 0);
    row.SetSignalingType(1);
    row.SetSignalingNo(12);
    // 12 is in range for types 1 and 2 and survives this change; a type whose range it exceeds
    // resets it to 0.
    row.SetSignalingType(2);
    EXPECT_EQ(row.GetSignalingNo(), 12u);
    row.SetSignalingType(3); // 12 > 9
    EXPECT_EQ(Row(4)[5] & 0x1F, 0);
    EXPECT_EQ(row.GetSignalingType(), 3u);
}

TEST_F(LtrGroup, SignalingTypeClearsWhatItExcludes) {
    Row(4)[1] = 0x0C; // encryption 3
    Row(4)[2] = 0xE0; // ANI 3 and the ANI option bit
    Row(4)[3] = 0x55;
    Row(4)[7] = 0x33; // decode LED mode 3, colour 3
    row.SetSignalingType(0);
    EXPECT_EQ(Row(4)[7], 0x33); // type 0 leaves the decode LED alone
    // Type 5 drops the encryption, bytes 2 and 3 and the LED mode. Of 0x33 only the colour in the
    // low bits is left, 0x03.
    row.SetSignalingType(5);
    EXPECT_EQ(Row(4)[1] & 0x0C, 0);
    EXPECT_EQ(Row(4)[2], 0x00);
    EXPECT_EQ(Row(4)[3], 0x00);
    EXPECT_EQ(Row(4)[7], 0x03);
    row.SetEncr(2); // refused under type 5
    EXPECT_EQ(Row(4)[1] & 0x0C, 0);
    SetLtrGroupByte1Bits23(image, 4, 2); // the plain setter does not check
    EXPECT_EQ(Row(4)[1] & 0x0C, 0x08);

    row.SetSignalingType(4);
    // Neither setter refuses here: the one called last wins and resets the other.
    row.SetAniType(2); // ANI 2 excludes type 4
    EXPECT_EQ(row.GetSignalingType(), 0u);
    row.SetSignalingType(4);
    EXPECT_EQ(Row(4)[2] >> 6, 0); // and type 4 clears ANI 2
}

TEST_F(LtrGroup, DecodeLedModeAndColour) {
    // 16 does not fit the three mode bits. It is stored as mode 1 with colour 0, and that pair
    // reads back as 16.
    row.SetDecodeLedMode(16);
    EXPECT_EQ((Row(4)[7] >> 4) & 7, 1);
    EXPECT_EQ(Row(4)[7] & 3, 0);
    EXPECT_EQ(row.GetDecodeLedMode(), 16u);
    row.SetDecodeLedColor(2); // refused while the mode reads 16
    EXPECT_EQ(row.GetDecodeLedColor(), 0u);
    row.SetDecodeLedMode(2); // a mode without colour gets colour 3
    EXPECT_EQ(row.GetDecodeLedColor(), 3u);
    row.SetDecodeLedColor(1);
    EXPECT_EQ(row.GetDecodeLedMode(), 2u);
    EXPECT_EQ(Row(4)[7] & 3, 1);
}

TEST_F(LtrGroup, PairedBitsAndAnnounce) {
    // Comp fills the bits 0x18 and Emp the bits 0x60, together 0x78. A Comp of 5 sets both of its
    // bits and is not stored as a number.
    row.SetComp(5);
    row.SetEmp(1);
    EXPECT_EQ(Row(4)[4], 0x78);
    row.SetComp(0);
    EXPECT_EQ(Row(4)[4], 0x60);
    row.SetAnnounceType(1);
    // 0x80 for type 1 plus 21, which is 0x15, gives 0x95. Going back to type 0 takes the number
    // away as well.
    row.SetAnnounceNo(21);
    EXPECT_EQ(Row(4)[6], 0x95);
    row.SetAnnounceType(0);
    EXPECT_EQ(Row(4)[6], 0x00);
    // A tag is stored in capitals and padded with spaces to the eight bytes 16 to 23.
    row.SetTag("grp 4");
    EXPECT_EQ(row.GetTag(), "GRP 4   ");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(Row(4) + 16), 8), "GRP 4   ");
}

TEST_F(LtrGroup, PasteUsesTheRowsAsTheyWereAtTheCopy) {
    NumberRows();
    const int one[] = {10};
    SaveLtrGroupClipboard(1, image, one);
    Row(10)[0] = 0xEE; // changed after the copy
    const int five[] = {20, 21, 22, 23, 24};
    // A single copied row is repeated over all the targets.
    PasteLtrGroupRows(image, five, 5);
    for (int t : five)
        EXPECT_EQ(Row(t)[0], 10) << t;

    const int three[] = {1, 2, 3};
    SaveLtrGroupClipboard(3, image, three);
    const int two[] = {100, 101};
    // With more rows copied than targets the surplus is dropped, so row 102 keeps its bytes.
    PasteLtrGroupRows(image, two, 2);
    EXPECT_EQ(Row(100)[0], 1);
    EXPECT_EQ(Row(101)[0], 2);
    EXPECT_EQ(Row(102)[0], 102);
}

TEST_F(LtrGroup, DeleteMovesTheRowsUp) {
    NumberRows();
    const int rows[] = {3, 7};
    // Both indices mean the rows as they were before the call. Rows 3 to 5 take the next row, and
    // from 6 on the row two further down, so 247 gets 249.
    DeleteLtrGroupRows(2, rows, image);
    EXPECT_EQ(Row(2)[0], 2);
    EXPECT_EQ(Row(3)[0], 4);
    EXPECT_EQ(Row(5)[0], 6);
    EXPECT_EQ(Row(6)[0], 8); // 7 is gone as well
    EXPECT_EQ(GetLtrGroupTag(image, 6), "ROW8    ");
    EXPECT_EQ(Row(247)[0], 249);
    EXPECT_EQ(GetLtrGroupTag(image, 247), "ROW249  ");
    EXPECT_EQ(Row(249)[0], 249);                       // the last row keeps its bytes ...
    EXPECT_EQ(GetLtrGroupTag(image, 249), "        "); // ... with an empty tag
    EXPECT_EQ(LtrGroupClipboard::Instance().Count(), 2);
    EXPECT_EQ(LtrGroupClipboard::Instance().RowBytes(1)[0], 7); // cut rows can be pasted
}

TEST_F(LtrGroup, InsertStaysInsideTheTable) {
    NumberRows();
    // Taken before the first insert, to show further down that inserts at the end of the table
    // write nothing here.
    const std::vector<std::uint8_t> after(image->bytes + 102208, image->bytes + 102208 + 1024);
    const int three[] = {0, 1, 2};
    SaveLtrGroupClipboard(3, image, three);

    InsertLtrGroupRows(10, image);
    EXPECT_EQ(Row(9)[0], 9);
    EXPECT_EQ(Row(10)[0], 0);
    EXPECT_EQ(Row(12)[0], 2);
    EXPECT_EQ(Row(13)[0], 10);
    EXPECT_EQ(Row(249)[0], 246); // the last three rows dropped

    // Row 247 keeps the 244 that the first insert moved there.
    InsertLtrGroupRows(248, image); // room for two of the three
    EXPECT_EQ(Row(247)[0], 244);
    EXPECT_EQ(Row(248)[0], 0);
    EXPECT_EQ(Row(249)[0], 1);
    // 250 is one past the last row, so neither call may write anything.
    InsertLtrGroupRows(250, image);
    InsertNewLtrGroupRow(image, 250);
    EXPECT_EQ(std::vector<std::uint8_t>(image->bytes + 102208, image->bytes + 102208 + 1024), after);

    // The new row is a copy of row 5 with a blank tag, while the old one moves to 6 with its name.
    // Row 249 takes the 0 that the insert at 248 put into row 248.
    InsertNewLtrGroupRow(image, 5);
    EXPECT_EQ(Row(5)[0], 5);
    EXPECT_EQ(GetLtrGroupTag(image, 5), "        ");
    EXPECT_EQ(Row(6)[0], 5);
    EXPECT_EQ(GetLtrGroupTag(image, 6), "ROW5    ");
    EXPECT_EQ(Row(249)[0], 0);
}

} // namespace
