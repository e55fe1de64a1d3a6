/*
 * Gives names to tags and zone members inside flash-area tables, and gathers the channel tuning
 * accessors into tables of function pointers. A tag call picks a descriptor and a row stride,
 * ImageFieldOffset finds the bytes, and the tag routines convert the text. Zone member calls
 * flatten zone and member into one row number. In ChannelTuningKinds the array index is the kind,
 * so the order of entries must stay. Kinds 10 to 13 share one record writer, as do 6 with 7 and 8
 * with 9, so only the row passed can keep their writes apart.
 */
#include "data/fields/settings/FlashAreaFields.h"

namespace {

// Bytes from one row's tag to the next; a wrong stride would put tag text over other fields of the
// table.
constexpr std::uint32_t kToneRowStride = 32;
constexpr std::uint32_t kUniversalIdStride = 40;
constexpr std::uint32_t kZoneMembers = 32;
// The Ext table starts with this zone, so zone 8 is its first.
constexpr int kFirstExtZone = 8;

// Tag fields: block, offset within the block, 8 bytes.
constexpr ImageFieldDescriptor kToneTag{82, 16, 8, 0, 0};
// Offset 272 is 16 + 8 * 32, so the second set follows directly after the eight rows of the first.
constexpr ImageFieldDescriptor kToneTag2{82, 272, 8, 0, 0};
// Tags use only the block and offset of a descriptor. The zero masks would make a numeric read
// return 0, so these must not be passed to ReadImageField.
constexpr ImageFieldDescriptor kUniversalIdTagA{192, 8, 8, 0, 0};
// Lies 16 bytes after tag A in the same 40-byte record, so the two 8-byte tags do not overlap.
constexpr ImageFieldDescriptor kUniversalIdTagB{192, 24, 8, 0, 0};

// Members of a zone are adjacent rows: zone 2, member 5 is row 69. A member of 32 or more would
// land in the next zone.
std::uint32_t MemberRow(int zone, int member) {
    return kZoneMembers * static_cast<std::uint32_t>(zone) + static_cast<std::uint32_t>(member);
}

} // namespace

// Row 3 of the secondary universal ID tag, with stride 40, is read at 4096 + 98304 + 24 + 120 =
// 102544. A negative row would wrap when cast, so rows start at 0.
std::string ReadRowTagField(const ImageFieldDescriptor& field, const RadioDataImage* image, int row,
                            std::uint32_t stride) {
    return ReadTagBytes(image->bytes + ImageFieldOffset(field, stride, static_cast<std::uint32_t>(row)));
}

// Finds the same address as ReadRowTagField, so a reader and writer given the same field, row and
// stride meet on the same bytes. Text the field already reads as is not written again.
std::uint32_t WriteRowTagField(const ImageFieldDescriptor& field, RadioDataImage* image, int row,
                               std::uint32_t stride, const std::string& text) {
    return WriteTagBytes(image->bytes + ImageFieldOffset(field, stride, static_cast<std::uint32_t>(row)),
                         text);
}

std::string ReadToneTagField(const ImageFieldDescriptor& field, const RadioDataImage* image, int row) {
    return ReadRowTagField(field, image, row, kToneRowStride);
}

std::uint32_t WriteToneTagField(const ImageFieldDescriptor& field, RadioDataImage* image, int row,
                                const std::string& text) {
    return WriteRowTagField(field, image, row, kToneRowStride, text);
}

std::string ReadToneTag(const RadioDataImage* image, int row) {
    return ReadToneTagField(kToneTag, image, row);
}

int WriteToneTag(RadioDataImage* image, int row, const std::string& text) {
    return static_cast<int>(WriteToneTagField(kToneTag, image, row, text));
}

std::string ReadToneTag2(const RadioDataImage* image, int row) {
    return ReadToneTagField(kToneTag2, image, row);
}

int WriteToneTag2(RadioDataImage* image, int row, const std::string& text) {
    return static_cast<int>(WriteToneTagField(kToneTag2, image, row, text));
}

std::string GetLtrUniversalIdTagA(const RadioDataImage* image, int n) {
    return ReadRowTagField(kUniversalIdTagA, image, n, kUniversalIdStride);
}

int SetLtrUniversalIdTagA(RadioDataImage* image, int n, const std::string& text) {
    return static_cast<int>(WriteRowTagField(kUniversalIdTagA, image, n, kUniversalIdStride, text));
}

std::string GetLtrUniversalIdTagB(const RadioDataImage* image, int n) {
    return ReadRowTagField(kUniversalIdTagB, image, n, kUniversalIdStride);
}

int SetLtrUniversalIdTagB(RadioDataImage* image, int n, const std::string& text) {
    return static_cast<int>(WriteRowTagField(kUniversalIdTagB, image, n, kUniversalIdStride, text));
}

std::uint32_t GetLtrRfZoneMember(const RadioDataImage* image, int zone, int member) {
    return ReadAreaField(kArea_LtrRfZoneMembers, image, MemberRow(zone, member));
}

int SetLtrRfZoneMember(RadioDataImage* image, int zone, int member, std::uint32_t value) {
    return WriteAreaField(kArea_LtrRfZoneMembers, image, value, MemberRow(zone, member));
}

// Zone 9, member 3 is row 35 of the Ext table. A zone below 8 would give a negative zone number
// that wraps to a huge row.
std::uint32_t GetLtrRfZoneMemberExt(const RadioDataImage* image, int zone, int member) {
    return ReadAreaField(kArea_LtrRfZoneMembersExt, image, MemberRow(zone - kFirstExtZone, member));
}

// Takes the full zone number, as the getter does; callers must not subtract 8 themselves.
int SetLtrRfZoneMemberExt(RadioDataImage* image, int zone, int member, std::uint32_t value) {
    return WriteAreaField(kArea_LtrRfZoneMembersExt, image, value, MemberRow(zone - kFirstExtZone, member));
}

// clang-format off
const ChannelTuningKind ChannelTuningKinds[kChannelTuningKindCount] = {
    {GetFlashB79U16At64, SetFlashB79U16At64, GetByteAreaWord128, SetByteAreaWord128, nullptr},
    {GetFlashB79Byte66, SetFlashB79Byte66, GetByteArea130, SetByteArea130, nullptr},
    {GetFlashB79Byte67, SetFlashB79Byte67, GetByteArea131, SetByteArea131, nullptr},
    {GetFlashB79Byte68, SetFlashB79Byte68, GetByteArea132, SetByteArea132, nullptr},
    {GetFlashB79Byte69, SetFlashB79Byte69, GetByteArea133, SetByteArea133, nullptr},
    {GetFlashB79Byte70, SetFlashB79Byte70, GetByteArea134, SetByteArea134, SetFlashB88Byte45},
    {GetFlashB79Byte72, SetFlashB79Byte72, GetByteArea136, SetByteArea136, SetFlashB88Byte40},
    {GetFlashB79Byte73, SetFlashB79Byte73, GetByteArea137, SetByteArea137, SetFlashB88Byte40},
    {GetFlashB79Byte74, SetFlashB79Byte74, GetByteArea138, SetByteArea138, SetFlashB88Byte41},
    {GetFlashB79Byte75, SetFlashB79Byte75, GetByteArea139, SetByteArea139, SetFlashB88Byte41},
    {GetFlashB79Byte76, SetFlashB79Byte76, GetByteArea140, SetByteArea140, SetFlashB88Byte42},
    {GetFlashB79Byte77, SetFlashB79Byte77, GetByteArea141, SetByteArea141, SetFlashB88Byte42},
    {GetFlashB79Byte78, SetFlashB79Byte78, GetByteArea142, SetByteArea142, SetFlashB88Byte42},
    {GetFlashB79Byte79, SetFlashB79Byte79, GetByteArea143, SetByteArea143, SetFlashB88Byte42},
    {GetFlashB79Byte80, SetFlashB79Byte80, GetByteArea144, SetByteArea144, SetFlashB88Byte46},
    {GetFlashB79Byte81, SetFlashB79Byte81, GetByteArea145, SetByteArea145, SetFlashB88Byte47},
    {GetFlashB79Byte82, SetFlashB79Byte82, GetByteArea146, SetByteArea146, SetFlashB88Byte43},
    {GetFlashB79Byte83, SetFlashB79Byte83, GetByteArea147, SetByteArea147, SetFlashB88Byte44},
    {GetFlashB79Byte84, SetFlashB79Byte84, GetByteArea148, SetByteArea148, SetFlashB88Byte23Bits3to6},
    {GetFlashB79Byte85, SetFlashB79Byte85, GetByteArea149, SetByteArea149, SetFlashB88Byte29Bits3to6},
};
// clang-format on

const RowFieldSetter ChannelTuningRecordWriters[4] = {SetFlashB88Byte36, SetFlashB88Byte37, SetFlashB88Byte38,
                                                      SetFlashB88Byte39};

// Callers pick a value by position: entries 0 to 5 are 3 bytes apart, so entry n is byte 480 + 3n,
// and entries 6 to 8 are bytes 496 to 498.
const FieldGetter FlashB79ByteGetters[9] = {
    GetFlashB79Byte480, GetFlashB79Byte483, GetFlashB79Byte486, GetFlashB79Byte489, GetFlashB79Byte492,
    GetFlashB79Byte495, GetFlashB79Byte496, GetFlashB79Byte497, GetFlashB79Byte498,
};
