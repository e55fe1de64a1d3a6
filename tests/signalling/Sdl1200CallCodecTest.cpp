// The SDL1200 call records as the call list's cell texts, without a window:
// the ID rules of each call type, names in their custom tags, values
// without a label, the system mask, and the bytes no cell owns.
#include "ImageRoundTrip.h"

#include "data/fields/signalling/Sdl1200CallFields.h"
#include "data/image/RadioImageHolder.h"
#include "data/image/TagNames.h"
#include "data/image/TagText.h"
#include "signalling/sdl1200/Sdl1200CallCodec.h"
#include "signalling/sdl1200/Sdl1200CallOptionTables.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace sdl1200call;

constexpr std::size_t kCalls = 198236;

class Sdl1200CallCodecTest : public ::testing::Test {
protected:
    // Starts from sixteen erased records. The system mask is inverted, a clear bit meaning member,
    // so 0xFF leaves a call in no system.
    void SetUp() override {
        BuildSdl1200RingToneOptions();
        std::memset(image.Image()->bytes + kCalls, 0xFF, 16 * 16);
    }
    RadioDataImage* Image() { return image.Image(); }
    std::uint8_t* Record(int n) { return Image()->bytes + kCalls + 16 * static_cast<std::size_t>(n); }
    // A call in use: the type, ACK on, ring tone "-", member of no system,
    // its own name tag.
    void SetCall(int n, std::uint16_t id, int type) {
        // Only bytes 0 to 5 are written, the ID low byte first and the type shifted up by one bit,
        // so a Group, type 1, gives 0xF2. The system mask keeps the 0xFF from SetUp.
        std::uint8_t* record = Record(n);
        record[0] = static_cast<std::uint8_t>(id & 0xFF);
        record[1] = static_cast<std::uint8_t>(id >> 8);
        record[2] = static_cast<std::uint8_t>(0xF0 | type << 1);
        record[3] = 0;
        record[4] = 0;
        record[5] = 0;
    }
    RadioImageHolder image;
};

TEST_F(Sdl1200CallCodecTest, IdsFollowTheRulesOfTheirType) {
    // FormatCallId first brings the text into the form of its type, and CallIdFits then judges the
    // result, so an ID can be shown and still be refused. Individual refuses 0000 and takes DFFF
    // but not E001; Group refuses E000 and takes EFFF. A number that names no type falls under the
    // Individual rules.
    const struct {
        const char* what;
        int type;
        const char* text;
        const char* shown;
        bool fits;
    } cases[] = {
        {"Individual 12 padded", kIndividual, "12", "0012", true},
        {"E001 is no Individual ID", kIndividual, "E001", "E001", false},
        {"Individual 0000", kIndividual, "0", "0000", false},
        {"lower case shown upper", kIndividual, "dfff", "DFFF", true},
        {"a longer text keeps its last 4", kIndividual, "123456", "3456", true},
        {"Group edited to 12", kGroup, "12", "E012", true},
        {"Group E000", kGroup, "000", "E000", false},
        {"a Group's first digit becomes E", kGroup, "0FFF", "EFFF", true},
        {"ALL Call whatever it held", kAllCall, "1234", "FFFF", true},
        {"ALL Call changed to Individual", kIndividual, "FFFF", "FFFF", false},
        {"no type counts as Individual", -1, "5", "0005", true},
        {"type 3 counts as Individual", 3, "5", "0005", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string shown = FormatCallId(c.type, c.text);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(CallIdFits(c.type, shown), c.fits);
    }
    EXPECT_EQ(CallIdEditText(kGroup, "E012"), "012") << "a Group edits the digits after its E";
    EXPECT_EQ(CallIdEditLength(kGroup), 3);
    EXPECT_EQ(CallIdEditText(kIndividual, "0012"), "0012");
    EXPECT_EQ(CallIdEditLength(kAllCall), 4);
    EXPECT_EQ(FilterCallIdKey('a'), 'A');
    EXPECT_EQ(FilterCallIdKey('7'), '7');
    EXPECT_EQ(FilterCallIdKey('g'), 0);
    EXPECT_EQ(FilterCallIdKey(' '), 0);
}

// What a row's texts store: an ID only when it is all hexadecimal digits,
// the labels by their keys, checks as their flags.
TEST_F(Sdl1200CallCodecTest, EditedTextsStoreTheirFields) {
    SetCall(0, 0x0012, kIndividual);
    // The store takes each text by itself: the bad ID is refused and the old 0x0012 stays, while
    // the new type and the other fields still go in.
    CallRow edited = LoadCallRow(Image(), 0);
    edited.text[kTypeColumn] = "Group";
    edited.text[kIdColumn] = "e0x1";
    edited.text[kAckColumn] = kCheckClearText;
    edited.text[kRingToneColumn] = "J";
    // Offset 15 is the system of the mask's top bit, and checking it clears that bit: 0xFFFF
    // becomes 0x7FFF.
    edited.text[kFirstSystemColumn + 15] = kCheckSetText;
    StoreCallRow(Image(), 0, edited);
    EXPECT_EQ(GetSdl1200CallId(Image(), 0), 0x0012U) << "an ID that is not hexadecimal is not stored";
    EXPECT_EQ(GetSdl1200CallType(Image(), 0), 1U);
    EXPECT_EQ(GetSdl1200CallAckOff(Image(), 0), 1U);
    EXPECT_EQ(GetSdl1200CallRingTone(Image(), 0), 10U);
    EXPECT_EQ(GetSdl1200CallSystemMask(Image(), 0), 0x7FFFU);
}

TEST_F(Sdl1200CallCodecTest, ANameWithoutATagGetsTheCallsOwnTag) {
    SetCall(3, 0x0001, kIndividual);
    // Bytes 4 and 5 hold the tag number, and 0xFFFF means the call has none.
    Record(3)[4] = 0xFF, Record(3)[5] = 0xFF;
    CallRow row = LoadCallRow(Image(), 3);
    EXPECT_EQ(GetSdl1200CallTagNumber(Image(), 3), 0xFFFFU) << "reading stores no number";
    EXPECT_EQ(row.text[kTagColumn], "        ");
    StoreCallRow(Image(), 3, row);
    EXPECT_EQ(GetSdl1200CallTagNumber(Image(), 3), 0xFFFFU) << "nor does a blank name";
    // The same row is stored again, now with a name, and only this store assigns a number: 1163 +
    // 3 = 1166 for call 3.
    row.text[kTagColumn] = "DISPATCH";
    StoreCallRow(Image(), 3, row);
    EXPECT_EQ(GetSdl1200CallTagNumber(Image(), 3), 1166U) << "1163 + n with the first name";
    std::uint8_t stored[kTagNameSize];
    ASSERT_EQ(GetCustomTagText(Image(), 1166, stored), 8);
    // The image holds tag text in a coding of its own, so the expected name is encoded before the
    // bytes are compared.
    std::uint8_t coded[kTagNameSize];
    EncodeTagText("DISPATCH", coded);
    EXPECT_EQ(std::memcmp(stored, coded, 8), 0);
    EXPECT_EQ(LoadCallRow(Image(), 3).text[kTagColumn], "DISPATCH");
}

// Whatever the records hold, a load and store without an edit changes no
// byte but the ID a type rule rewrites and the name tag a record lacked.
TEST_F(Sdl1200CallCodecTest, ALoadAndStoreChangesOnlyTheDocumentedFields) {
    for (const SampleImage sample : {SampleImage::Erased, SampleImage::Zeroed, SampleImage::Random}) {
        SCOPED_TRACE(SampleImageName(sample));
        FillSampleImage(Image(), sample);
        // The rows are read before RoundTripChanges takes its copy, so the changes it lists come
        // from the store alone.
        std::vector<CallRow> rows;
        for (int n = 0; n < kSdl1200CallCount; ++n)
            rows.push_back(LoadCallRow(Image(), n));
        const std::vector<ByteChange> changes = RoundTripChanges(Image(), [&](RadioDataImage* image) {
            for (int n = 0; n < kSdl1200CallCount; ++n)
                StoreCallRow(image, n, rows[static_cast<std::size_t>(n)]);
        });
        for (const ByteChange& change : changes) {
            // Checked first because the offset is unsigned and the subtraction below would wrap
            // for a smaller one. The limit on n likewise guards the index into rows.
            ASSERT_GE(change.offset, kCalls);
            const std::size_t place = (change.offset - kCalls) % 16;
            const int n = static_cast<int>((change.offset - kCalls) / 16);
            ASSERT_LT(n, kSdl1200CallCount) << change.offset;
            // Bytes 0 and 1 of a record are the ID, so a change in one of the other fourteen
            // fails. A changed ID must equal the one the loaded row showed.
            EXPECT_LE(place, 1U) << "call " << n << " byte " << place;
            const std::string id = rows[static_cast<std::size_t>(n)].text[kIdColumn];
            EXPECT_EQ(GetSdl1200CallId(Image(), n), std::stoul(id, nullptr, 16)) << "the ID as shown";
        }
    }
}

} // namespace
