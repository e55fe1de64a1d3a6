#pragma once
// The byte-area and flash-area fields: hardware and option settings, vote
// menu, LTR common and system settings, selectable tones, alignment-point
// rows, channel tuning records and the derived five-tone values, with the
// tag fields, the LTR RF zone members and the bindings of the channel tuning
// calculation built on them.
#include "data/fields/AreaFieldMacros.h"

#include "data/fields/settings/FlashArea.inc"

#include <string>

// 8-character tags inside the rows of a flash-area table: read as text through
// the tag rule, written padded to 8 characters and coded. The writers return 1.
std::string ReadRowTagField(const ImageFieldDescriptor& field, const RadioDataImage* image, int row,
                            std::uint32_t stride);
std::uint32_t WriteRowTagField(const ImageFieldDescriptor& field, RadioDataImage* image, int row,
                               std::uint32_t stride, const std::string& text);
// The same with the selectable tones' row stride of 32.
std::string ReadToneTagField(const ImageFieldDescriptor& field, const RadioDataImage* image, int row);
std::uint32_t WriteToneTagField(const ImageFieldDescriptor& field, RadioDataImage* image, int row,
                                const std::string& text);

// Tag of selectable tone row (0-7) of the first and of the second set.
std::string ReadToneTag(const RadioDataImage* image, int row);
int WriteToneTag(RadioDataImage* image, int row, const std::string& text);
std::string ReadToneTag2(const RadioDataImage* image, int row);
int WriteToneTag2(RadioDataImage* image, int row, const std::string& text);

// Primary (A) and secondary (B) tag of LTR universal ID record n.
std::string GetLtrUniversalIdTagA(const RadioDataImage* image, int n);
int SetLtrUniversalIdTagA(RadioDataImage* image, int n, const std::string& text);
std::string GetLtrUniversalIdTagB(const RadioDataImage* image, int n);
int SetLtrUniversalIdTagB(RadioDataImage* image, int n, const std::string& text);

// Member k (0-31) of LTR RF zone z, 0xFFFF when empty: zones 0-7 here, zones
// 8 and above with the Ext forms.
std::uint32_t GetLtrRfZoneMember(const RadioDataImage* image, int zone, int member);
int SetLtrRfZoneMember(RadioDataImage* image, int zone, int member, std::uint32_t value);
std::uint32_t GetLtrRfZoneMemberExt(const RadioDataImage* image, int zone, int member);
int SetLtrRfZoneMemberExt(RadioDataImage* image, int zone, int member, std::uint32_t value);

using FieldGetter = std::uint32_t (*)(const RadioDataImage*);
using RowFieldGetter = std::uint32_t (*)(const RadioDataImage*, int);
using RowFieldSetter = int (*)(RadioDataImage*, int, std::uint32_t);

// One value kind of the channel tuning calculation: a field of the
// alignment-point rows (flash block 79), the same field of their byte-area
// mirror, and the byte of the channel tuning record it goes to (null for
// kind 0, and for kinds 1-4, which write through ChannelTuningRecordWriters).
struct ChannelTuningKind {
    RowFieldGetter getPoint;
    RowFieldSetter setPoint;
    RowFieldGetter getMirror;
    RowFieldSetter setMirror;
    RowFieldSetter writeRecord;
};
inline constexpr int kChannelTuningKindCount = 20;
extern const ChannelTuningKind ChannelTuningKinds[kChannelTuningKindCount];
// The record writers of kinds 1-4 (record bytes 36-39), in kind order.
extern const RowFieldSetter ChannelTuningRecordWriters[4];

// The single values of block 79 (bytes 480, 483, 486, 489, 492, 495, 496, 497
// and 498), kept together as one table of getters.
extern const FieldGetter FlashB79ByteGetters[9];
