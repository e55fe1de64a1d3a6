// The SDL1200 block: what an erased record reads, the fields written
// directly (LED colour, Call Alert Decode), the setter that reaches every
// record, and the Telvex ANI numbers with their clamping, beyond the last
// system record.
#include "data/fields/DirectFieldCatalog.h"
#include "data/fields/signalling/Sdl1200Fields.h"
#include "data/image/RadioImageHolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// Row 0 is the common record and rows 1 to 32 are the systems, 32 bytes each: 197132 + 33 * 32 =
// 198188, the end of the last record. The Telvex bytes start 32 bytes after that, still inside the
// block.
constexpr std::uint32_t kCommon = 197132;
constexpr std::uint32_t kBlockEnd = 197132 + 1104;
constexpr std::uint32_t kLastRecordEnd = 198188;
constexpr std::uint32_t kTelvex = 198220;

class Sdl1200Record : public ::testing::Test {
protected:
    // The whole block is erased, the bytes behind the records included, so that a write past the
    // last record shows up as a byte other than 0xFF.
    void SetUp() override { std::memset(image->bytes + kCommon, 0xFF, kBlockEnd - kCommon); }
    std::uint32_t Record(int row) const { return kCommon + 32 * static_cast<std::uint32_t>(row); }
    RadioImageHolder holder;
    RadioDataImage* image = holder.Image();
};

TEST_F(Sdl1200Record, AnErasedRecordReads) {
    // Most fields simply read with all their bits set, 0xFFF for 12 bits or 3 for two. The two
    // emergency times read 0 instead, and the Telvex values pass through their range rules: fleet
    // byte 255 is held at 250 and gives 349, while ID word 0xFFFF counts as 0 and gives 1000.
    const struct {
        const char* field;
        // std::function lets plain getters and lambdas share one table. The lambdas supply row 0,
        // the common record, to getters that take a row.
        std::function<std::uint32_t(const RadioDataImage*)> get;
        std::uint32_t value;
    } cases[] = {
        {"Primary ID", GetSdl1200Word0, 0xFFFF},
        {"Group ID", GetSdl1200Byte2Bits0to11, 0xFFF},
        {"ANI Trans Type", GetSdl1200AniTransType, 3},
        {"PTT Side Tone", GetSdl1200PttSideTone, 255},
        {"Decode LED Mode", GetSdl1200Byte8, 255},
        {"Decode LED Color", [](auto* i) { return GetSdl1200RecordLedColour(i, 0); }, 255},
        {"Beep Tone Type", GetSdl1200Byte11, 255},
        {"Preamble Bit Sync", GetSdl1200Byte14, 255},
        {"Emergency RX Time", GetSdl1200Byte21, 0},
        {"Emergency TX Time", GetSdl1200Byte22, 0},
        {"Call Alert Decode", [](auto* i) { return GetSdl1200RecordCallAlertDecode(i, 0); }, 3},
        {"Stun/Revive Menu", GetSdl1200Byte6Bit3, 1},
        {"Auto Reset Beep", GetSdl1200AutoResetBeep, 1},
        {"Global Times Two", GetSdl1200Byte7Bit7, 1},
        {"Telvex fleet", GetTelvexAniFleet, 349},
        {"Telvex ID", GetTelvexAniId, 1000},
        {"Telvex lead-in", GetTelvexAniLeadInDelay, 2550},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.get(image), c.value) << c.field;
}

TEST_F(Sdl1200Record, CallAlertDecodeAndLedColourAreWrittenInTheRecordOfTheRow) {
    const struct {
        int key;
        // Keys 1 and 2 are stored with their two bits exchanged: key 1 sets bit 2 of the byte
        // (0xFD) and key 2 sets bit 1 (0xFB). The getter undoes this. Key -1 is stored like key 2;
        // it comes after key 1 here, so the change from 0xFD to 0xFB shows that it really is
        // written.
        std::uint8_t byte6; // bits 17-18 of the flags, the rest erased
    } cases[] = {{2, 0xFB}, {0, 0xF9}, {1, 0xFD}, {-1, 0xFB}};
    for (const auto& c : cases) {
        SetSdl1200RecordCallAlertDecode(image, 32, c.key);
        EXPECT_EQ(image->bytes[Record(32) + 6], c.byte6) << c.key;
        EXPECT_EQ(GetSdl1200RecordCallAlertDecode(image, 32),
                  c.key < 0 ? 2u : static_cast<std::uint32_t>(c.key));
    }
    SetSdl1200RecordLedColour(image, 5, 3);
    EXPECT_EQ(image->bytes[Record(5) + 9], 3);
    // The same byte of the neighbouring record proves that the row selects the record.
    EXPECT_EQ(image->bytes[Record(4) + 9], 0xFF);
}

TEST_F(Sdl1200Record, EveryRecordSetterReachesTheCommonAndAll32Systems) {
    // The first template argument writes the common record and the second the systems. The extra
    // parentheses keep the macro from splitting its arguments at the comma between them. 0x123
    // puts 0x23 in byte 2 and 1 in the low half of byte 3.
    EXPECT_EQ((SetSdl1200EveryRecord<SetSdl1200Byte2Bits0to11, SetSdl1200SysGrpId>(image, 0x123)), 1);
    for (int row = 0; row < kSdl1200RecordRows; ++row) {
        EXPECT_EQ(image->bytes[Record(row) + 2], 0x23) << row;
        EXPECT_EQ(image->bytes[Record(row) + 3], 0xF1) << row; // bits 12-15 kept
    }
    // The row count is 33, so the row after the last starts exactly at the end of the records, and
    // its byte 2 must still be erased.
    EXPECT_EQ(Record(kSdl1200RecordRows), kLastRecordEnd);
    EXPECT_EQ(image->bytes[kLastRecordEnd + 2], 0xFF);
}

// No field of the records (common or system, any row) reaches past the last
// system record, so nothing but the Telvex accessors writes the Telvex bytes.
TEST_F(Sdl1200Record, NoRecordFieldReachesPastTheLastSystemRecord) {
    // Without this check an empty or shortened catalog would let the loop below pass with nothing
    // tested.
    ASSERT_GT(AllDirectFields().size(), 700u) << "every field table is listed";
    for (const NamedDirectField& named : AllDirectFields()) {
        const std::string name = named.name;
        // rfind with position 0 is a prefix test. Fields that begin at or after the end of the
        // records belong to the bytes behind them and are skipped.
        if (name.rfind("Sdl1200", 0) != 0 || named.field.offset >= kLastRecordEnd)
            continue;
        const DirectField& f = named.field;
        // End of the field in its last row. A 2-byte field at byte 2 of system 1, with 32 rows 32
        // bytes apart, would end at 197166 + 31 * 32 + 2 = 198160.
        const std::uint32_t end = f.offset + (f.rows - 1) * f.stride + f.ByteCount();
        EXPECT_LE(end, kLastRecordEnd) << name;
        EXPECT_LE(f.rows, 32u) << name;
    }
}

TEST_F(Sdl1200Record, TelvexNumbersAreClampedToTheirRangesBothWays) {
    // Values are limited first and then converted. Fleets 100 to 349 are stored as 1 to 250 (minus
    // 99), IDs 1000 to 4999 as 1 to 4000 (minus 999, low byte first), and lead-ins 10 to 2550 as
    // tens: 1234 gives 123. ID 9999 is held at 4999 and stored as 4000, 0x0FA0.
    const struct {
        const char* what;
        std::function<int(RadioDataImage*)> set;
        std::uint32_t offset;
        std::vector<std::uint8_t> stored;
    } stores[] = {
        {"fleet 349", [](auto* i) { return SetTelvexAniFleet(i, 349); }, kTelvex + 1, {250}},
        {"fleet 0", [](auto* i) { return SetTelvexAniFleet(i, 0); }, kTelvex + 1, {1}},
        {"fleet 999", [](auto* i) { return SetTelvexAniFleet(i, 999); }, kTelvex + 1, {250}},
        {"ID 1000", [](auto* i) { return SetTelvexAniId(i, 1000); }, kTelvex + 2, {1, 0}},
        {"ID 0", [](auto* i) { return SetTelvexAniId(i, 0); }, kTelvex + 2, {1, 0}},
        {"ID 9999", [](auto* i) { return SetTelvexAniId(i, 9999); }, kTelvex + 2, {0xA0, 0x0F}},
        {"lead-in 1234", [](auto* i) { return SetTelvexAniLeadInDelay(i, 1234); }, kTelvex + 4, {123}},
        {"lead-in 0", [](auto* i) { return SetTelvexAniLeadInDelay(i, 0); }, kTelvex + 4, {1}},
        {"lead-in 9999", [](auto* i) { return SetTelvexAniLeadInDelay(i, 9999); }, kTelvex + 4, {255}},
    };
    for (const auto& c : stores) {
        EXPECT_EQ(c.set(image), 1) << c.what;
        EXPECT_EQ(
            std::vector<std::uint8_t>(image->bytes + c.offset, image->bytes + c.offset + c.stored.size()),
            c.stored)
            << c.what;
        EXPECT_EQ(image->bytes[kTelvex], 0xFF) << c.what << ": ANI Trans, PTT Sidetone and bits 3-7";
    }

    // Reading treats values out of range differently by field: fleet byte 251 is held at the top
    // value, but ID 4001 falls back to the lowest, 1000. A stored 0 reads like a stored 1 in all
    // three fields.
    const struct {
        std::vector<std::uint8_t> bytes; // fleet, ID word, lead-in
        std::uint32_t fleet, id, leadIn;
    } reads[] = {
        {{0, 0, 0, 0}, 100, 1000, 10},
        {{1, 1, 0, 1}, 100, 1000, 10},
        {{250, 0xA0, 0x0F, 255}, 349, 4999, 2550},
        {{251, 0xA1, 0x0F, 12}, 349, 1000, 120}, // stored ID 4001 counts as 0
    };
    for (const auto& c : reads) {
        // The bytes are copied in directly because the setters limit their input and could not
        // store 0 or 251.
        std::memcpy(image->bytes + kTelvex + 1, c.bytes.data(), c.bytes.size());
        EXPECT_EQ(GetTelvexAniFleet(image), c.fleet);
        EXPECT_EQ(GetTelvexAniId(image), c.id);
        EXPECT_EQ(GetTelvexAniLeadInDelay(image), c.leadIn);
    }
}

} // namespace
